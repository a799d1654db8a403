#include "engine/PageMixer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

namespace quovix::engine {

namespace {

constexpr int kMixerFieldBitCount = std::popcount(kFieldBitsMask);
static_assert(kMixerFieldBitCount == 46);

// The positions of the field bits, lowest first.
constexpr std::array<std::uint8_t, kMixerFieldBitCount> kMixerFieldBits = [] {
    std::array<std::uint8_t, kMixerFieldBitCount> positions{};
    int next = 0;
    for (int bit = 0; bit < 64; ++bit)
        if ((kFieldBitsMask >> bit) & 1u) positions[next++] = static_cast<std::uint8_t>(bit);
    return positions;
}();

// True with a chance of percent in 100 (percent already held to 0..100).
bool mixerChance(std::int32_t percent, Xoshiro256& random) {
    if (percent <= 0) return false;
    if (percent >= 100) return true;
    return random.range(0, 99) < percent;
}

// Stands in for a parent when the pool holds no entry at all.
constexpr std::array<Word, kPageWords> kMixerEmptyPage{};

// The words of one pool entry; a number outside the pool is clamped into 1..last entry.
std::span<const Word> mixerParentPage(std::span<const Word> pool, std::int32_t entry) {
    const std::size_t entries = pool.size() / kPageWords;
    if (entries < 2) return kMixerEmptyPage;
    const auto last = static_cast<std::int64_t>(entries) - 1;
    const auto clamped = static_cast<std::size_t>(std::clamp<std::int64_t>(entry, 1, last));
    return pool.subspan(clamped * kPageWords, kPageWords);
}

Word mixerMutate(Word word, std::int32_t mutations, MixMutation kind, Xoshiro256& random);

}  // namespace

Word flipFieldBits(Word word, std::int32_t count, Xoshiro256& random) {
    count = std::clamp(count, 0, kMixerFieldBitCount);
    // A partial shuffle picks distinct positions, so no flip undoes another.
    std::array<std::uint8_t, kMixerFieldBitCount> positions = kMixerFieldBits;
    auto bits = static_cast<std::uint64_t>(word);
    for (int i = 0; i < count; ++i) {
        const int pick = random.range(i, kMixerFieldBitCount - 1);
        std::swap(positions[static_cast<std::size_t>(i)], positions[static_cast<std::size_t>(pick)]);
        bits ^= std::uint64_t{1} << positions[static_cast<std::size_t>(i)];
    }
    return static_cast<Word>(bits);
}

Word redrawFields(Word word, std::int32_t count, bool compilerTypes, Xoshiro256& random) {
    static constexpr std::array<std::uint64_t, 4> kMixerCompilerTypes = {0, 2, 3, 7};
    count = std::clamp(count, 0, kMixerFieldBitCount);
    auto bits = static_cast<std::uint64_t>(word);
    for (int i = 0; i < count; ++i) {
        const FieldLayout field = kFieldLayout[static_cast<std::size_t>(random.range(fieldType, fieldSteps))];
        const std::uint64_t mask = ((std::uint64_t{1} << field.width) - 1) << field.lowBit;
        std::uint64_t value = random.next() >> (64 - field.width);
        if (compilerTypes && field.lowBit == kFieldLayout[fieldType].lowBit && random.range(0, 3) < 3)
            value = kMixerCompilerTypes[static_cast<std::size_t>(random.range(0, 3))];
        bits = (bits & ~mask) | (value << field.lowBit);
    }
    return static_cast<Word>(bits);
}

void mixPage(std::span<Word> child, std::span<const Word> pool, std::int32_t lines, std::int32_t parent1,
             std::int32_t parent2, const MixSettings& settings, Xoshiro256& random) {
    const int lastLine =
        std::min({static_cast<int>(std::max(lines, 0)), kPageWords - 1, static_cast<int>(child.size()) - 1});
    const std::int32_t randomPercent = std::clamp(settings.randomLinesPercent, 0, 100);
    const std::int32_t mutatedPercent = std::clamp(settings.linesMutatedPercent, 0, 100);
    const std::int32_t mutations = std::clamp(settings.mutationsPerLine, 0, kMixerFieldBitCount);
    const std::span<const Word> first = mixerParentPage(pool, parent1);
    const std::span<const Word> second = mixerParentPage(pool, parent2);
    // The one-point cut: lines before it come from the first parent. Drawn only for that operator, so the
    // standard operators draw exactly as they always have.
    const bool onePoint = settings.crossover == MixCrossover::onePoint;
    const int cut = onePoint ? random.range(1, lastLine + 1) : 0;
    for (int line = 1; line <= lastLine; ++line) {
        Word word;
        if (mixerChance(randomPercent, random)) {
            word = random.word();
        } else {
            // Both parents are read so that the choice compiles to a select, not a branch.
            const Word fromFirst = first[static_cast<std::size_t>(line)];
            const Word fromSecond = second[static_cast<std::size_t>(line)];
            if (onePoint)
                word = line < cut ? fromFirst : fromSecond;
            else
                word = (random.next() >> 63) ? fromSecond : fromFirst;
            if (mixerChance(mutatedPercent, random))
                word = mixerMutate(word, mutations, settings.mutation, random);
        }
        child[static_cast<std::size_t>(line)] = word;
    }
}

namespace {

Word mixerMutate(Word word, std::int32_t mutations, MixMutation kind, Xoshiro256& random) {
    if (kind == MixMutation::fieldBits) return flipFieldBits(word, mutations, random);
    return redrawFields(word, mutations, kind == MixMutation::wholeFieldsCompilerTypes, random);
}

}  // namespace

void PageMixer(std::span<Word> child, std::span<const Word> pool, std::int32_t lines, std::int32_t parent1,
               std::int32_t parent2, std::int32_t randomLinesPercent, std::int32_t linesMutatedPercent,
               std::int32_t mutationsPerLine) {
    // One draw from the shared generator seeds this call's own stream, so a
    // seeded program breeds the same children.
    Xoshiro256 random(static_cast<std::uint64_t>(Random64BitWord()));
    mixPage(child, pool, lines, parent1, parent2, {randomLinesPercent, linesMutatedPercent, mutationsPerLine},
            random);
}

}  // namespace quovix::engine
