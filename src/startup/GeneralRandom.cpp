/*
 * Keeps one process-wide generator, which is made on first use and seeded from the steady clock;
 * the seed functions reseed it, and generalRandomFraction turns its top 24 bits into a float in
 * [0, 1).
 */
#include "startup/GeneralRandom.h"

#include <unistd.h>
#include <chrono>

#include "engine/Random.h"

namespace quovix {

namespace {

engine::Xoshiro256& generalGenerator() {
    static engine::Xoshiro256 generator(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}

}  // namespace

void generalRandomSeedFromClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    // Shifting the PID above bit 40 gives processes started in the same clock tick different
    // seeds.
    generalGenerator().seed(static_cast<std::uint64_t>(now) ^ (static_cast<std::uint64_t>(::getpid()) << 40));
}

void generalRandomSeed(std::uint64_t seed) {
    generalGenerator().seed(seed);
}

float generalRandomFraction() {
    // The top 24 bits fill a float's mantissa exactly, so the result is never 1.
    constexpr float kStep = 1.0f / 16777216.0f;
    return static_cast<float>(generalGenerator().next() >> 40) * kStep;
}

}  // namespace quovix
