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

// The three Office settings, as the sliders give them.
struct MixSettings {
    std::int32_t randomLinesPercent = 10;
    std::int32_t linesMutatedPercent = 30;
    std::int32_t mutationsPerLine = 3;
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

// The classic call, drawing from the engine's shared generator.
void PageMixer(std::span<Word> child, std::span<const Word> pool, std::int32_t lines, std::int32_t parent1,
               std::int32_t parent2, std::int32_t randomLinesPercent, std::int32_t linesMutatedPercent,
               std::int32_t mutationsPerLine);

}  // namespace quovix::engine
