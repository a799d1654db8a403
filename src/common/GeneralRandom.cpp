#include "common/GeneralRandom.h"

#include <unistd.h>
#include <chrono>
#include <cmath>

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

std::int32_t generalRandomRange(std::int32_t low, std::int32_t high) {
    // The span is taken in double precision, so no range overflows; with r
    // below 1 the result always lies between the bounds.
    const double r = generalRandomFraction();
    const double span = static_cast<double>(high) - static_cast<double>(low) + 1.0;
    return static_cast<std::int32_t>(std::floor(r * span + static_cast<double>(low)));
}

}  // namespace quovix
