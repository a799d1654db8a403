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

// The places a partial shuffle of the field bits still draws from at its step i: 46 - i.
constexpr std::array<std::uint32_t, kMixerFieldBitCount> kMixerPlacesLeft = [] {
    std::array<std::uint32_t, kMixerFieldBitCount> left{};
    for (int i = 0; i < kMixerFieldBitCount; ++i) left[static_cast<std::size_t>(i)] = kMixerFieldBitCount - i;
    return left;
}();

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

}  // namespace

namespace {

// Inlined where the mixer mutates, so that the generator stays in the processor's registers.
// `count` is held to 0..46 by the caller.
[[gnu::always_inline]] inline Word mixerFlippedFieldBits(Word word, std::int32_t count, Xoshiro256& random) {
    // A partial shuffle picks distinct positions, so no flip undoes another. The pick is range(i, 45), draw
    // for draw; the position it lands on is flipped, and only the position it leaves behind is kept, as the
    // places up to i are never picked again.
    // (The number of places left is looked up, not counted down: counted, the compiler carries it as a
    // 128-bit number beside the draw's product.)
    std::array<std::uint8_t, kMixerFieldBitCount> positions = kMixerFieldBits;
    auto bits = static_cast<std::uint64_t>(word);
    for (int i = 0; i < count; ++i) {
        const auto pick =
            static_cast<std::size_t>(i - 1 + random.oneTo(kMixerPlacesLeft[static_cast<std::size_t>(i)]));
        bits ^= std::uint64_t{1} << positions[pick];
        positions[pick] = positions[static_cast<std::size_t>(i)];
    }
    return static_cast<Word>(bits);
}

}  // namespace

Word flipFieldBits(Word word, std::int32_t count, Xoshiro256& random) {
    return mixerFlippedFieldBits(word, std::clamp(count, 0, kMixerFieldBitCount), random);
}

Word redrawFields(Word word, std::int32_t count, bool compilerTypes, Xoshiro256& random) {
    static constexpr std::array<std::uint64_t, 4> kMixerCompilerTypes = {0, 2, 3, 7};
    count = std::clamp(count, 0, kMixerFieldBitCount);
    auto bits = static_cast<std::uint64_t>(word);
    for (int i = 0; i < count; ++i) {
        const int f = random.range(fieldType, fieldSteps);
        const FieldLayout field = kFieldLayout[static_cast<std::size_t>(f)];
        const std::uint64_t mask = fieldMaskInPlace(f);
        std::uint64_t value = random.next() >> (64 - field.width);
        if (compilerTypes && field.lowBit == kFieldLayout[fieldType].lowBit && random.range(0, 3) < 3)
            value = kMixerCompilerTypes[static_cast<std::size_t>(random.range(0, 3))];
        bits = (bits & ~mask) | (value << field.lowBit);
    }
    return static_cast<Word>(bits);
}

namespace {

// A classic mutation of one line, from the caller's local copy of the generator (see mixByLines): field bits
// flipped in place, a whole-field re-draw through a copy handed over and back.
[[gnu::always_inline]] inline Word mixerMutate(Word word, std::int32_t mutations, MixMutation kind,
                                               Xoshiro256& local) {
    if (kind == MixMutation::fieldBits) return mixerFlippedFieldBits(word, mutations, local);
    Xoshiro256 handed = local;
    word = redrawFields(word, mutations, kind == MixMutation::wholeFieldsCompilerTypes, handed);
    local = handed;
    return word;
}

// The classic mixer, draw for draw as it always was: line after line, either made afresh, or taken from
// either parent (or by the one-point cut) and then perhaps mutated.
[[gnu::always_inline]] inline void mixClassic(std::span<Word> child, int lastLine,
                                              std::span<const Word> first, std::span<const Word> second,
                                              const PageBreeder& breeder, Xoshiro256& random) {
    const MixerChance freshChance = breeder.fresh;
    const MixerChance mutatedChance = breeder.mutated;
    const std::int32_t mutations = breeder.mutations;
    Xoshiro256 local = random;  // kept in the processor's registers: see mixerBreed
    // The one-point cut: lines before it come from the first parent. Drawn only for that operator, so the
    // classic operators draw exactly as they always have.
    const bool onePoint = breeder.crossover == MixCrossover::onePoint;
    const int cut = onePoint ? local.range(1, lastLine + 1) : 0;
    for (int line = 1; line <= lastLine; ++line) {
        Word word;
        if (freshChance.happens(local)) {
            word = local.word();
        } else {
            // Both parents are read so that the choice compiles to a select, not a branch.
            const Word fromFirst = first[static_cast<std::size_t>(line)];
            const Word fromSecond = second[static_cast<std::size_t>(line)];
            if (onePoint)
                word = line < cut ? fromFirst : fromSecond;
            else
                word = (local.next() >> 63) ? fromSecond : fromFirst;
            if (mutatedChance.happens(local)) word = mixerMutate(word, mutations, breeder.mutation, local);
        }
        child[static_cast<std::size_t>(line)] = word;
    }
    random = local;
}

// The lines from..to of a page as bits (none when from is beyond to).
constexpr std::uint64_t mixerLineRun(int from, int to) {
    return ((std::uint64_t{2} << to) - 1) & ~((std::uint64_t{1} << from) - 1);
}

// The lines a breeding takes from the donor, drawn before its lines: the standard segment between two
// points drawn evenly, or every line from a cut drawn from 1 to lines + 1; none for the uniform crossover,
// which draws at each line.
template <MixCrossover crossover>
[[gnu::always_inline]] inline std::uint64_t mixerDonorLines(int lastLine, Xoshiro256& local) {
    if constexpr (crossover == MixCrossover::onePoint) {
        return mixerLineRun(local.range(1, lastLine + 1), lastLine);
    } else if constexpr (crossover == MixCrossover::twoPointSegment) {
        if (lastLine < 1) return 0;
        const int a = local.oneTo(static_cast<std::uint32_t>(lastLine));
        const int b = local.oneTo(static_cast<std::uint32_t>(lastLine));
        // The lines up to each point differ in the lines after the lower up to the higher; with the two
        // points themselves that is the run, whichever is the lower (as good as random to the processor: no
        // branch asks).
        const std::uint64_t atA = std::uint64_t{1} << a;
        const std::uint64_t atB = std::uint64_t{1} << b;
        return ((2 * atA - 1) ^ (2 * atB - 1)) | atA | atB;
    } else {
        return 0;
    }
}

// The line made valid by the rules (madeValid), drawing from `local`, handed to `shared` only where a part
// is drawn again, so that `local` can stay in the processor's registers.
[[gnu::always_inline]] inline Word mixerMadeValid(Word line, const BreedingRules& rules, Xoshiro256& local,
                                                  Xoshiro256& shared) {
    if (rules.allowedAsItIs(line)) [[likely]]
        return line;
    shared = local;
    line = rules.madeValid(line, shared);
    local = shared;
    return line;
}

// One of the lines that count, `effective`, drawn evenly for the mutation of a line that does not count.
// Out of line: one mutated line in nine or so passes its mutation on.
[[gnu::noinline]] int mixerLineThatCounts(std::uint64_t effective, Xoshiro256& random) {
    return random.setBit(effective);
}

// The standard mutation of the lines marked in `mutated`, each passing its mutation to one of the lines
// that count, `effective`, when it does not count itself. Returns the last line whose flow's bits a mutation
// changed (0: none; always 0 unless `tracking`). Draws from `local`, handed to `shared` where a part is
// drawn again.
[[gnu::always_inline]] inline int mixerMutateLinesThatCount(Word* child, std::uint64_t mutated,
                                                            std::uint64_t effective, std::int32_t mutations,
                                                            const BreedingRules& rules, bool tracking,
                                                            Xoshiro256& local, Xoshiro256& shared) {
    int changed = 0;
    for (; mutated != 0; mutated &= mutated - 1) {
        int line = std::countr_zero(mutated);
        if (effective != 0 && ((effective >> line) & 1u) == 0) [[unlikely]] {
            shared = local;
            line = mixerLineThatCounts(effective, shared);
            local = shared;
        }
        Word& word = child[line];
        const Word before = word;
        const Word after =
            mixerMadeValid(mixerFlippedFieldBits(before, mutations, local), rules, local, shared);
        word = after;
        // Whether the flow changed is judged by the bits it is read from, not by working out both flows: a
        // line passed again needlessly is passed to the same result.
        const bool flowChanged = (static_cast<std::uint64_t>(before ^ after) & line_flow::kFlowBits) != 0;
        if (tracking && flowChanged) changed = std::max(changed, line);
    }
    return changed;
}

// What every breeding of one child reads, settled once for the child.
struct MixerBreeding {
    Word* child;
    int lastLine;
    const Word* base;  // the lines outside the donor's (uniform crossover: every line, from either parent)
    std::ptrdiff_t toDonor;  // the donor's lines, from the base's (both are in the pool)
    MixerChance fresh;
    MixerChance mutated;
    std::int32_t mutations;
    const BreedingRules* rules;  // usable rules, else null
    MixMutation mutation;        // the standard without rules flips field bits
};

// One breeding: the crossover, with the lines made afresh, then the mutations, drawing from `local`, handed
// to `shared` where the rules draw a part. With `counting` (and usable rules), it holds on return the lines
// that count of the child as bred.
template <MixCrossover crossover>
[[gnu::always_inline]] inline void mixByLines(const MixerBreeding& b, Xoshiro256& local, Xoshiro256& shared,
                                              LinesThatCount* counting) {
    const std::uint64_t donorLines = mixerDonorLines<crossover>(b.lastLine, local);
    std::uint64_t mutated = 0;
    for (int line = 1; line <= b.lastLine; ++line) {
        Word& word = b.child[line];
        if (b.fresh.happens(local)) {
            // A fresh line as BreedingRules::freshLine makes it.
            word = local.word();
            if (b.rules != nullptr) word = mixerMadeValid(word, *b.rules, local, shared);
            continue;
        }
        // The parent is chosen by a mask on the distance from the base to the donor: which parent gives a
        // line is as good as random to the processor, and a select of the parent compiles to a branch.
        std::uint64_t fromDonor;
        if constexpr (crossover == MixCrossover::uniformLines)
            fromDonor = local.next() >> 63;
        else
            fromDonor = (donorLines >> line) & 1u;
        word = b.base[line + (b.toDonor & -static_cast<std::ptrdiff_t>(fromDonor))];
        mutated |= b.mutated.bit(local) << line;
    }
    const std::span<const Word> page(b.child, static_cast<std::size_t>(b.lastLine) + 1);
    if (b.mutation != MixMutation::effectiveFieldBits || mutated == 0) [[unlikely]] {
        if (mutated != 0) {
            shared = local;
            for (; mutated != 0; mutated &= mutated - 1) {
                Word& word = b.child[std::countr_zero(mutated)];
                word = mixerMutate(word, b.mutations, b.mutation, shared);
            }
            local = shared;
        }
        if (counting != nullptr) b.rules->passLines(*counting, page, b.lastLine);
        return;
    }
    // A change to a line that does not count could change no score: its mutation goes to one that does.
    // The lines that count are found once, before the mutations, and passed again only from the last line
    // whose flow's bits a mutation changed.
    LinesThatCount unkept;
    LinesThatCount& pass = counting != nullptr ? *counting : unkept;
    b.rules->passLines(pass, page, b.lastLine);
    const int changed = mixerMutateLinesThatCount(b.child, mutated, pass.lines(), b.mutations, *b.rules,
                                                  counting != nullptr, local, shared);
    if (changed != 0) b.rules->passAgain(pass, page, changed);
}

// A child the Chapter has bred already is bred again at most this many times; the last one stands.
constexpr int kMixerRebreeds = 3;

// Breeds the child, again while the Chapter's memory (null: nothing remembered) has bred it already.
template <MixCrossover crossover>
void mixerBreed(const MixerBreeding breeding, BreedingMemory* memory, Xoshiro256& random) {
    const std::span<const Word> page(breeding.child, static_cast<std::size_t>(breeding.lastLine) + 1);
    LinesThatCount counting;
    // A local copy of the generator, which can stay in the processor's registers: a word stored into the
    // child might otherwise be the generator's state, to the compiler, and be read back at every draw.
    Xoshiro256 local = random;
    for (int round = 0;; ++round) {
        // The last breeding stands whatever it breeds.
        const bool judged = memory != nullptr && round < kMixerRebreeds;
        mixByLines<crossover>(breeding, local, random, judged ? &counting : nullptr);
        if (!judged || !memory->seenBefore(breeding.rules->signatureOf(page, counting.lines()))) break;
    }
    random = local;
}

}  // namespace

namespace {

// The lines of the child a call breeds: limited to the page and to the child.
[[gnu::always_inline]] inline int mixerLastLine(std::span<Word> child, std::int32_t lines) {
    return std::min(
        {static_cast<int>(std::max(lines, 0)), kPageWords - 1, static_cast<int>(child.size()) - 1});
}

// The classic operators and the others' children, each path on its own, so that neither carries the other's
// set-up.
[[gnu::noinline]] void mixClassicPage(std::span<Word> child, std::span<const Word> pool, std::int32_t lines,
                                      std::int32_t parent1, std::int32_t parent2, const PageBreeder& breeder,
                                      Xoshiro256& random) {
    mixClassic(child, mixerLastLine(child, lines), mixerParentPage(pool, parent1),
               mixerParentPage(pool, parent2), breeder, random);
}

[[gnu::noinline]] void mixBredPage(std::span<Word> child, std::span<const Word> pool, std::int32_t lines,
                                   std::int32_t parent1, std::int32_t parent2, const PageBreeder& breeder,
                                   Xoshiro256& random) {
    // The segment comes from the weaker parent: the pool is in descending order of score. (Which parent is
    // stronger is as good as random: chosen by an index, not a branch.)
    const std::array<const Word*, 2> parents = {mixerParentPage(pool, parent1).data(),
                                                mixerParentPage(pool, parent2).data()};
    const auto secondStronger =
        static_cast<std::size_t>(breeder.crossover == MixCrossover::twoPointSegment && parent2 < parent1);
    const MixerBreeding breeding{child.data(),
                                 mixerLastLine(child, lines),
                                 parents[secondStronger],
                                 parents[secondStronger ^ 1u] - parents[secondStronger],
                                 breeder.fresh,
                                 breeder.mutated,
                                 breeder.mutations,
                                 breeder.rules,
                                 breeder.bredMutation};
    switch (breeder.crossover) {
        case MixCrossover::twoPointSegment:
            mixerBreed<MixCrossover::twoPointSegment>(breeding, breeder.memory, random);
            break;
        case MixCrossover::onePoint:
            mixerBreed<MixCrossover::onePoint>(breeding, breeder.memory, random);
            break;
        case MixCrossover::uniformLines:
            mixerBreed<MixCrossover::uniformLines>(breeding, breeder.memory, random);
            break;
    }
}

const BreedingRules* usableRules(const MixSettings& settings) {
    return settings.rules != nullptr && settings.rules->usable() ? settings.rules : nullptr;
}

}  // namespace

PageBreeder::PageBreeder(const MixSettings& settings)
    : fresh(std::clamp(settings.randomLinesPercent, 0, 100)),
      mutated(std::clamp(settings.linesMutatedPercent, 0, 100)),
      mutations(std::clamp(settings.mutationsPerLine, 0, kMixerFieldBitCount)),
      crossover(settings.crossover),
      mutation(settings.mutation),
      bredMutation(settings.mutation == MixMutation::effectiveFieldBits && usableRules(settings) == nullptr
                       ? MixMutation::fieldBits
                       : settings.mutation),
      rules(usableRules(settings)),
      memory(settings.memory != nullptr && settings.memory->active() && rules != nullptr ? settings.memory
                                                                                         : nullptr),
      classic(settings.crossover != MixCrossover::twoPointSegment &&
              settings.mutation != MixMutation::effectiveFieldBits) {}

void PageBreeder::breed(std::span<Word> child, std::span<const Word> pool, std::int32_t lines,
                        std::int32_t parent1, std::int32_t parent2, Xoshiro256& random) const {
    if (classic)
        mixClassicPage(child, pool, lines, parent1, parent2, *this, random);
    else
        mixBredPage(child, pool, lines, parent1, parent2, *this, random);
}

void mixPage(std::span<Word> child, std::span<const Word> pool, std::int32_t lines, std::int32_t parent1,
             std::int32_t parent2, const MixSettings& settings, Xoshiro256& random) {
    PageBreeder(settings).breed(child, pool, lines, parent1, parent2, random);
}

void PageMixer(std::span<Word> child, std::span<const Word> pool, std::int32_t lines, std::int32_t parent1,
               std::int32_t parent2, std::int32_t randomLinesPercent, std::int32_t linesMutatedPercent,
               std::int32_t mutationsPerLine) {
    // One draw from the shared generator seeds this call's own stream, so a
    // seeded program breeds the same children.
    Xoshiro256 random(static_cast<std::uint64_t>(Random64BitWord()));
    mixPage(child, pool, lines, parent1, parent2,
            classicMixSettings(randomLinesPercent, linesMutatedPercent, mutationsPerLine), random);
}

}  // namespace quovix::engine
