#pragma once
// Breeding: a child page made from two pool pages. Each line of the child is
// made afresh with the chance of the random-lines setting; otherwise it comes
// from a parent by the crossover and is then, with the chance of the
// lines-mutated setting, mutated by that many changes. The settings keep this
// meaning whichever operators breed; the operators are the engine's choice
// (README, Breeding pages).

#include <array>
#include <cstdint>
#include <span>

#include "engine/BreedingRules.h"
#include "engine/Random.h"
#include "engine/Words.h"

namespace quovix::engine {

// The 46 bits that carry instruction fields; the other 18 are spare.
inline constexpr std::uint64_t kFieldBitsMask = 0xECF99FE7F9E7F0FEull;

// How a child takes its lines from the parents. The standard: one run of consecutive lines, between two
// points drawn evenly, from the weaker parent, at the same places, the other lines from the stronger (the
// pool entry of the lower number). The classic mixer's: each line from either parent. Or the lines before
// one cut point from the first parent and the rest from the second.
enum class MixCrossover : std::uint8_t { uniformLines, onePoint, twoPointSegment };

// What one change of a mutated line does. The standard: flip one of the 46 field bits, the line drawn for
// mutation passing its mutation to a line that counts when it does not count itself, and the parts the
// page rules would refuse drawn again from the values they allow (needs the run's BreedingRules; without
// them it is fieldBits). The classic mixer's: flip one of the 46 field bits. Or re-draw one whole field; or
// the same with a re-drawn Type favouring the types the compiler writes (0, 2, 3, 7).
enum class MixMutation : std::uint8_t {
    fieldBits,
    wholeFields,
    wholeFieldsCompilerTypes,
    effectiveFieldBits
};

// The three Office settings, as the sliders give them, the operators, what a line of the run may hold
// (null: the mixer knows no class, and fresh lines are random words) and what the Chapter has bred (null:
// nothing is remembered). With both, a child whose lines that count the memory already holds is bred
// again, a few times at most: within a Chapter it could never enter the pool.
struct MixSettings {
    std::int32_t randomLinesPercent = 10;
    std::int32_t linesMutatedPercent = 30;
    std::int32_t mutationsPerLine = 3;
    MixCrossover crossover = MixCrossover::twoPointSegment;
    MixMutation mutation = MixMutation::effectiveFieldBits;
    const BreedingRules* rules = nullptr;
    BreedingMemory* memory = nullptr;
};

// The classic mixer's operators with the given settings: each line from either parent, field bits flipped.
constexpr MixSettings classicMixSettings(std::int32_t randomLinesPercent, std::int32_t linesMutatedPercent,
                                         std::int32_t mutationsPerLine) {
    return {randomLinesPercent,
            linesMutatedPercent,
            mutationsPerLine,
            MixCrossover::uniformLines,
            MixMutation::fieldBits,
            nullptr,
            nullptr};
}

// A chance of percent in 100 (held to 0..100), drawn exactly as a whole number 0 to 99 below the percentage
// from Xoshiro256::range: a draw x gives the value floor(100x / 2^64), which is below the percentage when x
// is below ceil(percent * 2^64 / 100), so one comparison settles it; the draws range throws back (100x below
// 16, modulo 2^64) are thrown back here too. No draw at 0 or 100.
class MixerChance {
public:
    explicit MixerChance(std::int32_t percent)
        : drawn_(percent > 0 && percent < 100),
          certain_(percent >= 100),
          below_(drawn_ ? kBelow[static_cast<std::size_t>(percent)] : 0) {}

    // 1 when it happens, else 0: as a number it can be used without branching on the outcome.
    [[gnu::always_inline]] std::uint64_t bit(Xoshiro256& random) const {
        if (!drawn_) [[unlikely]]
            return certain_;
        std::uint64_t draw = random.next();
        while (draw * 100 < kThrownBack) [[unlikely]] draw = random.next();
        return draw < below_;
    }
    [[gnu::always_inline]] bool happens(Xoshiro256& random) const { return bit(random) != 0; }

private:
    static constexpr std::uint64_t kThrownBack = (0 - std::uint64_t{100}) % 100;
    // ceil(percent * 2^64 / 100) for the percentages that are drawn.
    static constexpr std::array<std::uint64_t, 100> kBelow = [] {
        std::array<std::uint64_t, 100> below{};
        for (unsigned percent = 1; percent < 100; ++percent)
            below[percent] =
                static_cast<std::uint64_t>(((static_cast<unsigned __int128>(percent) << 64) + 99) / 100);
        return below;
    }();
    bool drawn_;
    bool certain_;
    std::uint64_t below_;
};

// A breeder of children with settings, operators, rules and memory that stay as they are: the settings held
// to their ranges and the operators chosen once, not at every child. Prepare it again when the memory
// restarts (a Chapter's first breeding). breed() is mixPage with these settings.
struct PageBreeder {
    explicit PageBreeder(const MixSettings& settings = {});
    void breed(std::span<Word> child, std::span<const Word> pool, std::int32_t lines, std::int32_t parent1,
               std::int32_t parent2, Xoshiro256& random) const;

    MixerChance fresh;
    MixerChance mutated;
    std::int32_t mutations;
    MixCrossover crossover;
    MixMutation mutation;        // as the settings give it: the classic operators'
    MixMutation bredMutation;    // the standard without rules flips field bits
    const BreedingRules* rules;  // usable rules, else null
    BreedingMemory* memory;      // an active memory with usable rules, else null
    bool classic;                // neither the segment nor the standard mutation: the classic path
};

// Writes lines 1 to `lines` of `child` bred from pool entries `parent1` and
// `parent2` (entry k is the 33 words at 33 * k). Every input is checked: lines
// are limited to the page and to `child`, a parent outside the pool is clamped
// into 1..last entry (an empty pool reads as an empty page), percentages are held to 0..100 and mutations to
// 0..46. Word 0 and the lines beyond are left as they were. Allocates nothing.
void mixPage(std::span<Word> child, std::span<const Word> pool, std::int32_t lines, std::int32_t parent1,
             std::int32_t parent2, const MixSettings& settings, Xoshiro256& random);

// Flips `count` distinct bits chosen among the field bits of `word` (count held to 0..46).
Word flipFieldBits(Word word, std::int32_t count, Xoshiro256& random);
// Re-draws `count` fields chosen evenly among the eleven (a field may be chosen again); spare bits are kept.
// With `compilerTypes` a re-drawn Type is one of 0, 2, 3, 7 three times in four.
Word redrawFields(Word word, std::int32_t count, bool compilerTypes, Xoshiro256& random);

// The classic call, drawing from the engine's shared generator, with the classic mixer's operators: it
// knows no class to draw valid lines for, and breeds as it always has.
void PageMixer(std::span<Word> child, std::span<const Word> pool, std::int32_t lines, std::int32_t parent1,
               std::int32_t parent2, std::int32_t randomLinesPercent, std::int32_t linesMutatedPercent,
               std::int32_t mutationsPerLine);

}  // namespace quovix::engine
