#pragma once
// Random numbers of the engine: one fast seedable generator (xoshiro256**).
// The classic calls share one process-wide generator; engine code that must
// repeat a run from its seed (the mixer, the scorer) owns its own Xoshiro256.

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/Words.h"

namespace quovix::engine {

// The set bits of a word, counted in line: std::popcount is a library call on baseline x86-64, which has no
// instruction for it.
constexpr int bitCount(std::uint64_t x) {
    x -= (x >> 1) & 0x5555555555555555ull;
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int>((x * 0x0101010101010101ull) >> 56);
}

// xoshiro256** with its state filled by splitmix64. A small value type: copy it
// to fork a stream, keep it per run so that the run repeats from its seed.
class Xoshiro256 {
public:
    using result_type = std::uint64_t;

    // The state a generator has before anyone seeds it: the three seeds 0, 0, 0.
    Xoshiro256() { seed(0, 0, 0); }
    Xoshiro256(std::int32_t a, std::int32_t b, std::int32_t c) { seed(a, b, c); }
    explicit Xoshiro256(std::uint64_t key) { seed(key); }

    // The three 32-bit seeds make one 64-bit key: a in the high half, b in the
    // low half, c spread over all 64 bits and mixed in with exclusive or.
    void seed(std::int32_t a, std::int32_t b, std::int32_t c);
    void seed(std::uint64_t key);

    std::uint64_t next() {
        const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
        const std::uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = rotl(state_[3], 45);
        return result;
    }

    // A whole number from lo to hi inclusive, every value equally likely, over
    // the whole 32-bit range. When hi is below lo the bounds are swapped.
    // Inline: breeding draws several per line.
    std::int32_t range(std::int32_t lo, std::int32_t hi) {
        if (hi < lo) std::swap(lo, hi);
        // From 1 to 2^32 values.
        const std::uint64_t span =
            std::uint64_t{static_cast<std::uint32_t>(hi) - static_cast<std::uint32_t>(lo)} + 1;
        // Below the span, so within 32 bits: added to lo with wrap-around it lands on lo to hi.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(lo) + below(span));
    }

    // range(1, count) for a count of at least 1, draw for draw, without the work of the bounds' signs.
    std::int32_t oneTo(std::uint32_t count) { return static_cast<std::int32_t>(1 + below(count)); }

    // A word of 64 random bits.
    Word word() { return static_cast<Word>(next()); }

    // The place of one of the set bits of a non-zero mask, each as likely (one draw).
    int setBit(std::uint64_t mask) {
        for (int skip = range(0, bitCount(mask) - 1); skip > 0; --skip) mask &= mask - 1;
        return std::countr_zero(mask);
    }

    // Lets the generator serve the standard distributions and algorithms.
    result_type operator()() { return next(); }
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }

    friend bool operator==(const Xoshiro256&, const Xoshiro256&) = default;

private:
    // A whole number below span (1 to 2^32), every value equally likely: the 64-bit multiply-and-shift maps
    // a 64-bit draw onto the span, and draws from the short biased stretch are thrown back.
    std::uint32_t below(std::uint64_t span) {
        unsigned __int128 product = static_cast<unsigned __int128>(next()) * span;
        if (static_cast<std::uint64_t>(product) < span) [[unlikely]] {
            const std::uint64_t threshold = (0 - span) % span;
            while (static_cast<std::uint64_t>(product) < threshold)
                product = static_cast<unsigned __int128>(next()) * span;
        }
        return static_cast<std::uint32_t>(product >> 64);
    }

    static constexpr std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::array<std::uint64_t, 4> state_{};
};

// Seeds the process-wide generator from three values (start-up does this once).
// Until then it runs from the seeds 0, 0, 0. Meant for the user-interface
// thread: the classic calls do not lock.
void Random32BitWordSeed(std::int32_t a, std::int32_t b, std::int32_t c);

// A whole number from lo to hi inclusive (bounds swapped when hi < lo).
std::int32_t Random32BitWordRange(std::int32_t lo, std::int32_t hi);

// A word of 64 random bits.
Word Random64BitWord();

}  // namespace quovix::engine
