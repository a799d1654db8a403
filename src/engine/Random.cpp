/*
 * Seeds generators and holds the process-wide generator behind the classic calls. Three seeds fold
 * into one 64-bit key, splitmix64 expands that key into the four state words, and each classic
 * call draws from one function-local static Xoshiro256.
 */
#include "engine/Random.h"

namespace quovix::engine {

namespace {

constexpr std::uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ull;

// splitmix64: turns one 64-bit key into well-spread state words.
std::uint64_t splitMix64(std::uint64_t& key) {
    std::uint64_t z = (key += kGoldenGamma);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

Xoshiro256& processGenerator() {
    // Built on first use with the seeds 0, 0, 0; the calls that use it take no lock.
    static Xoshiro256 generator;
    return generator;
}

}  // namespace

void Xoshiro256::seed(std::int32_t a, std::int32_t b, std::int32_t c) {
    const std::uint64_t high = static_cast<std::uint32_t>(a);
    const std::uint64_t low = static_cast<std::uint32_t>(b);
    // Example: seeds 0, 0, 1 give the key kGoldenGamma itself, since the high and low halves are
    // both zero.
    const std::uint64_t spread = static_cast<std::uint64_t>(static_cast<std::uint32_t>(c)) * kGoldenGamma;
    seed(((high << 32) | low) ^ spread);
}

void Xoshiro256::seed(std::uint64_t key) {
    // splitMix64 advances key on each call, so the four words get different outputs.
    for (std::uint64_t& word : state_) word = splitMix64(key);
    // An all-zero state would only ever give zeros.
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = kGoldenGamma;
}

void Random32BitWordSeed(std::int32_t a, std::int32_t b, std::int32_t c) {
    processGenerator().seed(a, b, c);
}

std::int32_t Random32BitWordRange(std::int32_t lo, std::int32_t hi) {
    return processGenerator().range(lo, hi);
}

Word Random64BitWord() {
    return processGenerator().word();
}

}  // namespace quovix::engine
