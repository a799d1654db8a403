#pragma once
// Breeding: a child page made from two pool pages. For each line of the child:
// a fresh random word with the chance of the random-lines setting; otherwise
// the same line of either parent, each equally likely, which then, with the
// chance of the lines-mutated setting, has that many distinct field bits
// flipped. Spare bits are never flipped.

#include <cstdint>
#include <span>

#include "engine/Random.h"
#include "engine/Words.h"

namespace quovix::engine {

// Words in one page: word 0 is unused, lines are 1 to 32.
inline constexpr int kPageWords = 33;

// The 46 bits that carry instruction fields; the other 18 are spare.
inline constexpr std::uint64_t kFieldBitsMask = 0xECF99FE7F9E7F0FEull;

// How a child takes its lines from the parents: each line from either parent (the standard), or the lines
// before one cut point from the first parent and the rest from the second.
enum class MixCrossover : std::uint8_t { uniformLines, onePoint };

// What one mutation does: flip one of the 46 field bits (the standard); re-draw one whole field; or re-draw
// one whole field, a re-drawn Type favouring the types the compiler writes (0, 2, 3, 7).
enum class MixMutation : std::uint8_t { fieldBits, wholeFields, wholeFieldsCompilerTypes };

// The three Office settings, as the sliders give them, and the operators (kept for experiments; the
// standard ones unless changed).
struct MixSettings {
    std::int32_t randomLinesPercent = 10;
    std::int32_t linesMutatedPercent = 30;
    std::int32_t mutationsPerLine = 3;
    MixCrossover crossover = MixCrossover::uniformLines;
    MixMutation mutation = MixMutation::fieldBits;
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

// The classic call, drawing from the engine's shared generator.
void PageMixer(std::span<Word> child, std::span<const Word> pool, std::int32_t lines, std::int32_t parent1,
               std::int32_t parent2, std::int32_t randomLinesPercent, std::int32_t linesMutatedPercent,
               std::int32_t mutationsPerLine);

}  // namespace quovix::engine
