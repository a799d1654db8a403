/*
 * Checks the random generator, both the seeded global functions and Xoshiro256 objects that a run
 * owns. The same seed must repeat a sequence, and an object seeded with the same three values must
 * follow the global stream word for word. Range draws must stay inside inclusive bounds, reach
 * every value of a small range, swap reversed bounds and show no low-end bias over a large span,
 * while oneTo must match range from 1 draw for draw. bitCount must agree with std::popcount, and
 * setBit must take exactly one draw. Each test that uses the global generator seeds it first.
 */
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cstdint>
#include <set>
#include <vector>

#include "engine/Random.h"

namespace quovix::engine {
namespace {

// Draws from the shared global generator, so what it returns depends on the last global seeding.
std::vector<std::int64_t> drawWords(int count) {
    std::vector<std::int64_t> words;
    for (int i = 0; i < count; ++i) words.push_back(Random64BitWord());
    return words;
}

TEST(RandomNumbers, TheSameSeedRepeatsTheSequence) {
    Random32BitWordSeed(86400, 123456789, 4242);
    const auto first = drawWords(100);
    Random32BitWordSeed(86400, 123456789, 4242);
    EXPECT_EQ(drawWords(100), first);
    // Changing only the third seed value, from 4242 to 4243, changes the sequence.
    Random32BitWordSeed(86400, 123456789, 4243);
    EXPECT_NE(drawWords(100), first);
}

TEST(RandomNumbers, AGeneratorOwnedByARunRepeatsFromItsSeedAndFollowsTheClassicCalls) {
    Xoshiro256 run(7, 8, 9);
    // The copy carries the generator's state, so both give the same draws and still compare equal
    // afterwards.
    Xoshiro256 replay = run;
    for (int i = 0; i < 50; ++i) EXPECT_EQ(run.range(-5, 5), replay.range(-5, 5));
    EXPECT_EQ(run, replay);

    // Seeding the global generator and a Xoshiro256 with the same three values gives the same
    // stream of words.
    Random32BitWordSeed(7, 8, 9);
    Xoshiro256 same(7, 8, 9);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Random64BitWord(), same.word());
    // Single-value seeds 1 and 2 give different first draws.
    EXPECT_NE(Xoshiro256(std::uint64_t{1}).next(), Xoshiro256(std::uint64_t{2}).next());
}

struct RangeCase {
    std::int32_t lo;
    std::int32_t hi;
};

// Small ranges, including both ends of the 32-bit range: every value turns up
// and nothing falls outside.
TEST(RandomNumbers, EveryValueOfASmallRangeIsReachedAndNoneOutside) {
    const RangeCase cases[] = {
        {1, 1}, {1, 6}, {-3, 3}, {1100, 1107}, {INT32_MAX - 2, INT32_MAX}, {INT32_MIN, INT32_MIN + 2},
    };
    Random32BitWordSeed(1, 2, 3);
    for (const RangeCase& c : cases) {
        std::set<std::int32_t> seen;
        for (int i = 0; i < 2000; ++i) {
            const std::int32_t value = Random32BitWordRange(c.lo, c.hi);
            ASSERT_GE(value, c.lo);
            ASSERT_LE(value, c.hi);
            seen.insert(value);
        }
        // For example, 1..6 must show all 6 values and INT32_MAX - 2..INT32_MAX all 3, within 2000
        // draws each.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(static_cast<std::int64_t>(c.hi) - c.lo + 1))
            << c.lo << ".." << c.hi;
    }
}

TEST(RandomNumbers, TheWholeRangeGivesValuesOfBothSignsAndAllBits) {
    Random32BitWordSeed(4, 5, 6);
    std::uint32_t ored = 0;
    std::uint32_t anded = ~0u;
    int negative = 0;
    // Over 4000 draws every bit must be set at least once (OR gives all ones) and cleared at least
    // once (AND gives zero), and about half the values, 2000 within 200, must be negative.
    for (int i = 0; i < 4000; ++i) {
        const std::int32_t value = Random32BitWordRange(INT32_MIN, INT32_MAX);
        ored |= static_cast<std::uint32_t>(value);
        anded &= static_cast<std::uint32_t>(value);
        if (value < 0) ++negative;
    }
    EXPECT_EQ(ored, ~0u);
    EXPECT_EQ(anded, 0u);
    EXPECT_NEAR(negative, 2000, 200);
}

TEST(RandomNumbers, BoundsGivenTheWrongWayRoundAreSwapped) {
    Xoshiro256 forward(11, 12, 13);
    Xoshiro256 backward = forward;
    // Reversed bounds must give the very same draw, so both copies also stay in step.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(backward.range(6, 1), forward.range(1, 6));
    EXPECT_EQ(backward.range(INT32_MAX, INT32_MIN), forward.range(INT32_MIN, INT32_MAX));
}

TEST(RandomNumbers, FromOneDrawsAsTheRangeFromOne) {
    // Counts reach INT32_MAX, which still fits the unsigned argument of oneTo.
    for (const std::int32_t count : {1, 2, 3, 7, 32, 100, 1 << 30, INT32_MAX}) {
        Xoshiro256 ranged(11, 12, 13);
        Xoshiro256 counted = ranged;
        for (int i = 0; i < 500; ++i)
            ASSERT_EQ(counted.oneTo(static_cast<std::uint32_t>(count)), ranged.range(1, count)) << count;
        EXPECT_EQ(counted, ranged) << "the same draws taken, thrown back ones too";
    }
}

// A span of three quarters of 2^32 is where folding a 32-bit draw with a
// remainder would make the lowest third twice as likely as the rest.
TEST(RandomNumbers, ALargeSpanIsNotBiasedTowardsItsLowEnd) {
    const std::int32_t lo = INT32_MIN;
    // The span is 3 * 2^30 values, from -2^31 to 2^30 - 1, so its first 2^30 values should take a
    // third of 30000 draws, within 0.015.
    const std::int32_t hi = (1 << 30) - 1;  // lo + 3 * 2^30 - 1
    const std::int64_t third = (1ll << 30);
    Xoshiro256 generator(21, 22, 23);
    int lowThird = 0;
    constexpr int kDraws = 30000;
    for (int i = 0; i < kDraws; ++i)
        if (static_cast<std::int64_t>(generator.range(lo, hi)) - lo < third) ++lowThird;
    EXPECT_NEAR(static_cast<double>(lowThird) / kDraws, 1.0 / 3.0, 0.015);
}

// Counted in line, the set bits are what the library counts; a set bit is drawn by one range draw among
// them, each as likely.
TEST(RandomNumbers, SetBitsAreCountedAsTheLibraryCountsThemAndDrawnEvenly) {
    Xoshiro256 words(31, 32, 33);
    constexpr std::uint64_t kWords[] = {
        0, 1, ~std::uint64_t{0}, std::uint64_t{1} << 63, 0x8000000000000001, 0xECF99FE7F9E7F0FE};
    // Edge words: no bits, the lowest bit, all 64 bits, the top bit alone, both ends, and a mixed
    // pattern.
    for (const std::uint64_t word : kWords) EXPECT_EQ(bitCount(word), std::popcount(word)) << word;
    for (int i = 0; i < 1000; ++i) {
        // Shifting by i % 64 gives words with fewer and fewer high bits set.
        const std::uint64_t word = words.next() >> (i % 64);
        ASSERT_EQ(bitCount(word), std::popcount(word)) << word;
    }
    // Bits 1, 6, 12, 13 and 15 are set, so over 4000 draws each should come up about 800 times.
    const std::uint64_t mask = 0b1011'0000'0100'0010;
    Xoshiro256 generator(34, 35, 36);
    std::vector<int> times(64, 0);
    for (int i = 0; i < 4000; ++i) {
        // A copy advanced by one plain draw must match the generator after setBit, which shows
        // that setBit takes exactly one draw.
        Xoshiro256 alone = generator;
        const int bit = generator.setBit(mask);
        ASSERT_TRUE((mask >> bit) & 1u) << bit;
        alone.next();
        ASSERT_EQ(alone, generator);  // one draw, no more
        ++times[static_cast<std::size_t>(bit)];
    }
    for (const int bit : {1, 6, 12, 13, 15})
        EXPECT_NEAR(times[static_cast<std::size_t>(bit)], 800, 120) << bit;
}

}  // namespace
}  // namespace quovix::engine
