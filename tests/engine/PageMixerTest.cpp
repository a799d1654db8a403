#include "engine/PageMixer.h"
#include "engine/PageRules.h"
#include "engine/Words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <set>
#include <utility>
#include <vector>

namespace quovix::engine {
namespace {

constexpr std::uint64_t kSpareBits = ~kFieldBitsMask;

// A pool of three entries (0 unused) whose lines are easy to tell apart.
class PageMixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        pool.assign(4 * kPageWords, 0);
        for (int entry = 1; entry <= 3; ++entry)
            for (int line = 1; line < kPageWords; ++line)
                pool[entry * kPageWords + line] = lineOf(entry, line);
        child.fill(kUntouched);
    }
    // Field bits only, different for every entry and line.
    static Word lineOf(int entry, int line) {
        return static_cast<Word>((static_cast<std::uint64_t>(entry) * 0x9E3779B97F4A7C15ull * line) &
                                 kFieldBitsMask);
    }
    static constexpr Word kUntouched = 0x5555;
    std::vector<Word> pool;
    std::array<Word, kPageWords> child{};
    Xoshiro256 random{1, 2, 3};
};

TEST_F(PageMixerTest, ClassicCrossoverTakesEachLineFromEitherParent) {
    int fromFirst = 0, fromSecond = 0;
    for (int round = 0; round < 50; ++round) {
        mixPage(child, pool, 32, 1, 3, classicMixSettings(0, 0, 3), random);
        for (int line = 1; line <= 32; ++line) {
            if (child[line] == lineOf(1, line))
                ++fromFirst;
            else if (child[line] == lineOf(3, line))
                ++fromSecond;
            else
                ADD_FAILURE() << "line " << line << " from neither parent";
        }
    }
    EXPECT_EQ(fromFirst + fromSecond, 1600);
    EXPECT_GT(fromFirst, 650);
    EXPECT_GT(fromSecond, 650);
}

TEST_F(PageMixerTest, WritesOnlyTheRequestedLines) {
    mixPage(child, pool, 8, 2, 2, {0, 0, 0}, random);
    EXPECT_EQ(child[0], kUntouched);
    for (int line = 1; line <= 8; ++line) EXPECT_EQ(child[line], lineOf(2, line));
    for (int line = 9; line < kPageWords; ++line) EXPECT_EQ(child[line], kUntouched);
}

TEST_F(PageMixerTest, MutationFlipsExactlyThatManyFieldBits) {
    for (int mutations : {0, 1, 3, 10, 46}) {
        mixPage(child, pool, 32, 2, 2, {0, 100, mutations}, random);
        for (int line = 1; line <= 32; ++line) {
            const auto changed = static_cast<std::uint64_t>(child[line] ^ lineOf(2, line));
            EXPECT_EQ(std::popcount(changed), mutations) << "line " << line;
            EXPECT_EQ(changed & kSpareBits, 0u);
        }
    }
}

TEST_F(PageMixerTest, MutatedShareFollowsTheSetting) {
    int mutated = 0;
    for (int round = 0; round < 100; ++round) {
        mixPage(child, pool, 32, 1, 1, {0, 30, 2}, random);
        for (int line = 1; line <= 32; ++line) mutated += child[line] != lineOf(1, line);
    }
    EXPECT_NEAR(mutated / 3200.0, 0.30, 0.04);
}

// The classic operators draw as they always did, at every percentage: a chance is a whole number 0 to 99
// drawn below the percentage (none drawn at 0 or 100), a parent by the top bit of a draw, the flips as
// flipFieldBits draws them. Written out here draw by draw, the children and the generator must agree.
TEST_F(PageMixerTest, TheClassicOperatorsDrawTheirChancesExactlyAtEveryPercentage) {
    auto chance = [](std::int32_t percent, Xoshiro256& drawn) {
        if (percent <= 0) return false;
        if (percent >= 100) return true;
        return drawn.range(0, 99) < percent;
    };
    for (std::int32_t percent = 0; percent <= 100; ++percent) {
        const std::int32_t freshPercent = percent / 3;
        const std::int32_t mutatedPercent = 100 - percent;
        Xoshiro256 expected = random;
        std::array<Word, kPageWords> written = child;
        for (int line = 1; line <= 12; ++line) {
            Word& word = written[static_cast<std::size_t>(line)];
            if (chance(freshPercent, expected)) {
                word = expected.word();
                continue;
            }
            word = (expected.next() >> 63) ? lineOf(3, line) : lineOf(1, line);
            if (chance(mutatedPercent, expected)) word = flipFieldBits(word, 3, expected);
        }
        mixPage(child, pool, 12, 1, 3, classicMixSettings(freshPercent, mutatedPercent, 3), random);
        ASSERT_EQ(child, written) << "percent " << percent;
        ASSERT_EQ(random, expected) << "percent " << percent;
    }
}

TEST_F(PageMixerTest, FreshLinesAreRandomWords) {
    std::uint64_t spareSeen = 0;
    int fresh = 0;
    for (int round = 0; round < 20; ++round) {
        mixPage(child, pool, 32, 1, 2, {100, 100, 3}, random);
        for (int line = 1; line <= 32; ++line) {
            spareSeen |= static_cast<std::uint64_t>(child[line]) & kSpareBits;
            fresh += std::popcount(static_cast<std::uint64_t>(child[line] ^ lineOf(1, line))) != 3 &&
                     std::popcount(static_cast<std::uint64_t>(child[line] ^ lineOf(2, line))) != 3;
        }
    }
    EXPECT_EQ(spareSeen, kSpareBits);  // random words carry anything in the spare bits
    EXPECT_GT(fresh, 600);
}

TEST_F(PageMixerTest, TheStandardCrossoverTakesOneRunOfLinesFromTheWeakerParent) {
    std::set<std::pair<int, int>> runs;
    for (int round = 0; round < 400; ++round) {
        // Entry 1 is the stronger whichever parent it is drawn as.
        const bool swapped = round % 2 == 1;
        mixPage(child, pool, 8, swapped ? 3 : 1, swapped ? 1 : 3, {0, 0, 3}, random);
        int from = 9, to = 0;
        for (int line = 1; line <= 8; ++line) {
            if (child[line] != lineOf(3, line)) continue;
            from = std::min(from, line);
            to = std::max(to, line);
        }
        ASSERT_LE(from, to) << "the weaker parent gives at least one line";
        for (int line = 1; line <= 8; ++line)
            ASSERT_EQ(child[line], line >= from && line <= to ? lineOf(3, line) : lineOf(1, line)) << line;
        runs.insert({from, to});
    }
    EXPECT_EQ(runs.size(), 36u);  // every run of 1 to 8 lines, at every place
}

// The run's class and Environment: slot 1 a Method of class 1, objects of five properties.
struct MixerRules {
    std::vector<std::int32_t> classes = std::vector<std::int32_t>(METHODS_MAX + 1, 0);
    PageRuleCounts counts{5, 2, 3};
    MixerRules() { classes[1] = 1; }
    BreedingRules rules(std::int32_t methodClass) const {
        return BreedingRules(methodClass, classes.data(), nullptr, counts);
    }
};

// A pool whose one entry holds these lines, from line 1 on.
std::vector<Word> poolOfOnePage(std::initializer_list<InstructionRecord> lines) {
    std::vector<Word> pool(2 * kPageWords, 0);
    std::size_t at = kPageWords;
    for (const InstructionRecord& line : lines) pool[++at] = InstructionsToCurrency(line);
    return pool;
}

TEST_F(PageMixerTest, BredLinesAreLinesThePageRulesAllow) {
    const MixerRules env;
    for (const std::int32_t methodClass : {1, 13, 22}) {
        const BreedingRules rules = env.rules(methodClass);
        std::vector<Word> valid(4 * kPageWords, 0);
        for (std::size_t i = kPageWords; i < valid.size(); ++i) valid[i] = rules.freshLine(random);
        MixSettings settings{30, 60, 3};
        settings.rules = &rules;
        MixSettings classic = classicMixSettings(30, 60, 3);
        int refusedClassic = 0;
        for (int round = 0; round < 300; ++round) {
            mixPage(child, valid, 32, random.range(1, 3), random.range(1, 3), settings, random);
            for (int line = 1; line <= 32; ++line)
                ASSERT_TRUE(rules.lineAllowed(child[line])) << "class " << methodClass << " line " << line;
            mixPage(child, valid, 32, random.range(1, 3), random.range(1, 3), classic, random);
            for (int line = 1; line <= 32; ++line) refusedClassic += rules.lineAllowed(child[line]) ? 0 : 1;
        }
        EXPECT_GT(refusedClassic, 100) << "the classic mixer's lines of any bits, for contrast";
    }
}

TEST_F(PageMixerTest, MutationsChangeOnlyLinesThatCount) {
    const MixerRules env;
    const BreedingRules rules = env.rules(1);
    // Lines 1 and 3 write registers nothing reads; lines 2 and 4 make the answer.
    const std::vector<Word> parent = poolOfOnePage({{0, 0, 3, 0, 0, 4, 0, 6, 0, 0, 0, 0},
                                                    {0, 0, 0, 0, 0, 4, 0, 6, 0, 0, 0, 0},
                                                    {0, 0, 1, 0, 2, 4, 0, 4, 0, 0, 0, 0},
                                                    {0, 0, 0, 0, 2, 0, 0, 4, 0, 0, 0, 0}});
    ASSERT_EQ(rules.effectiveLines(std::span<const Word>(parent).subspan(kPageWords), 4), 0b10100u);
    MixSettings settings{0, 100, 3};
    settings.rules = &rules;
    int changed = 0;
    for (int round = 0; round < 200; ++round) {
        mixPage(child, parent, 4, 1, 1, settings, random);
        EXPECT_EQ(child[1], parent[kPageWords + 1]);
        EXPECT_EQ(child[3], parent[kPageWords + 3]);
        changed += (child[2] != parent[kPageWords + 2]) + (child[4] != parent[kPageWords + 4]);
        for (int line = 1; line <= 4; ++line) ASSERT_TRUE(rules.lineAllowed(child[line]));
    }
    EXPECT_GT(changed, 300);
}

TEST_F(PageMixerTest, AChildTheChapterHasBredIsBredAgain) {
    const MixerRules env;
    const BreedingRules rules = env.rules(1);
    // One parent, ax = ((R + 1) * R + 1) * R, every line of which counts; with one change a line, many
    // children do what it or an earlier child does.
    const std::vector<Word> parent = poolOfOnePage({{0, 0, 0, 0, 0, 4, 0, 6, 0, 0, 0, 0},
                                                    {0, 0, 0, 0, 2, 0, 0, 4, 0, 0, 0, 0},
                                                    {0, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0, 0},
                                                    {0, 0, 0, 0, 2, 0, 0, 4, 0, 0, 0, 0}});
    auto repeats = [&](BreedingMemory* memory) {
        MixSettings settings{0, 60, 1};
        settings.rules = &rules;
        settings.memory = memory;
        std::set<std::uint64_t> seen = {
            rules.signature(std::span<const Word>(parent).subspan(kPageWords), 4)};
        int repeated = 0;
        Xoshiro256 own(4, 5, 6);
        for (int round = 0; round < 20; ++round) {
            mixPage(child, parent, 4, 1, 1, settings, own);
            repeated += seen.insert(rules.signature(child, 4)).second ? 0 : 1;
        }
        return repeated;
    };
    BreedingMemory memory;
    memory.restart(rules, parent, 4);
    const int forgetful = repeats(nullptr);
    const int remembering = repeats(&memory);
    EXPECT_GE(forgetful, 8);
    EXPECT_LE(remembering * 3, forgetful);
}

TEST_F(PageMixerTest, SameSeedBreedsSameChild) {
    std::array<Word, kPageWords> again = child;
    Xoshiro256 twin = random;
    mixPage(child, pool, 32, 1, 3, {10, 30, 3}, random);
    mixPage(again, pool, 32, 1, 3, {10, 30, 3}, twin);
    EXPECT_EQ(child, again);

    // With the run's rules and the Chapter's memory, a run of children repeats child for child.
    const MixerRules env;
    const BreedingRules rules = env.rules(1);
    std::vector<Word> valid(4 * kPageWords, 0);
    for (std::size_t i = kPageWords; i < valid.size(); ++i) valid[i] = rules.freshLine(random);
    std::vector<std::array<Word, kPageWords>> runs[2];
    for (auto& run : runs) {
        BreedingMemory memory;
        memory.restart(rules, valid, 4);
        MixSettings settings{10, 30, 3};
        settings.rules = &rules;
        settings.memory = &memory;
        Xoshiro256 own(9, 9, 9);
        for (int i = 0; i < 50; ++i) {
            mixPage(child, valid, 4, own.range(1, 3), own.range(1, 3), settings, own);
            run.push_back(child);
        }
    }
    EXPECT_EQ(runs[0], runs[1]);

    Random32BitWordSeed(7, 8, 9);
    PageMixer(child, pool, 32, 1, 3, 10, 30, 3);
    Random32BitWordSeed(7, 8, 9);
    PageMixer(again, pool, 32, 1, 3, 10, 30, 3);
    EXPECT_EQ(child, again);
}

// A breeder prepared once for a Chapter breeds, child for child, what mixPage breeds with the same settings
// at every call: for each pair of operators, with the run's rules and the Chapter's memory.
TEST_F(PageMixerTest, ABreederPreparedOnceBreedsWhatEachCallBreeds) {
    const MixerRules env;
    const BreedingRules rules = env.rules(1);
    std::vector<Word> valid(4 * kPageWords, 0);
    for (std::size_t i = kPageWords; i < valid.size(); ++i) valid[i] = rules.freshLine(random);
    const std::pair<MixCrossover, MixMutation> operators[] = {
        {MixCrossover::twoPointSegment, MixMutation::effectiveFieldBits},
        {MixCrossover::uniformLines, MixMutation::fieldBits},
        {MixCrossover::onePoint, MixMutation::wholeFields},
        {MixCrossover::uniformLines, MixMutation::effectiveFieldBits},
        {MixCrossover::twoPointSegment, MixMutation::wholeFieldsCompilerTypes}};
    for (const auto& [crossover, mutation] : operators) {
        std::vector<std::array<Word, kPageWords>> runs[2];
        for (int prepared = 0; prepared < 2; ++prepared) {
            BreedingMemory memory;
            memory.restart(rules, valid, 12);
            MixSettings settings{10, 30, 3, crossover, mutation, &rules, &memory};
            const PageBreeder breeder(settings);
            Xoshiro256 own(9, 9, 9);
            for (int i = 0; i < 200; ++i) {
                const std::int32_t first = own.range(1, 3), second = own.range(1, 3);
                if (prepared != 0)
                    breeder.breed(child, valid, 12, first, second, own);
                else
                    mixPage(child, valid, 12, first, second, settings, own);
                runs[prepared].push_back(child);
            }
        }
        EXPECT_EQ(runs[0], runs[1]) << static_cast<int>(crossover) << " " << static_cast<int>(mutation);
    }
}

// A long run of children with the run's rules and the Chapter's memory, as a search breeds them: a pool of
// valid lines that takes some children in (so the memory and the pool both change), summed child by child.
std::uint64_t standardChildrenSum(std::int32_t methodClass, std::int32_t lines, MixSettings settings,
                                  int children) {
    std::vector<std::int32_t> classes(METHODS_MAX + 1, 0);
    classes[1] = 1;
    classes[2] = 11;
    classes[3] = 21;
    const BreedingRules rules(methodClass, classes.data(), nullptr, PageRuleCounts{5, 2, 3});
    constexpr int kEntries = 40;
    std::vector<Word> pool(static_cast<std::size_t>(kEntries + 1) * kPageWords, 0);
    Xoshiro256 random(21, 22, static_cast<std::int32_t>(methodClass));
    for (std::size_t i = kPageWords; i < pool.size(); ++i) pool[i] = rules.freshLine(random);
    BreedingMemory memory;
    memory.restart(rules, pool, lines);
    settings.rules = &rules;
    settings.memory = &memory;
    const PageBreeder breeder(settings);
    std::array<Word, kPageWords> child{};
    std::uint64_t sum = 0;
    for (int i = 0; i < children; ++i) {
        const std::int32_t first = random.range(1, kEntries);
        const std::int32_t second = random.range(1, kEntries);
        breeder.breed(child, pool, lines, first, second, random);
        for (Word word : child) sum = sum * 0x100000001B3ull + static_cast<std::uint64_t>(word);
        // Every seventh child takes a pool place, as children entering the pool do.
        if (i % 7 == 0)
            std::copy(child.begin(), child.end(),
                      pool.begin() + static_cast<std::ptrdiff_t>(random.range(1, kEntries) * kPageWords));
    }
    return sum;
}

// The children a breeder makes are pinned: any rework of the breeding must breed these very children, draw
// for draw, in classes with and without calls and in dynamic ones, at the search's settings and at others.
TEST(PageMixerChildren, TheStandardOperatorsBreedTheSameChildren) {
    struct Case {
        std::int32_t methodClass;
        std::int32_t lines;
        MixSettings settings;
        std::uint64_t sum;
    };
    const Case cases[] = {
        {1, 4, {10, 30, 3}, 0x6f07fc3c990cd048ull},   {1, 12, {10, 30, 3}, 0x198a8046ee7af1b8ull},
        {11, 8, {20, 60, 5}, 0x95459606da72398aull},  {22, 6, {10, 30, 3}, 0x6e7f41d469ac2205ull},
        {1, 32, {0, 100, 10}, 0x8ca66fc31f4c7fc4ull}, {13, 4, {50, 50, 1}, 0xf640005a21d4bef1ull},
    };
    for (const Case& c : cases)
        EXPECT_EQ(standardChildrenSum(c.methodClass, c.lines, c.settings, 4000), c.sum)
            << "class " << c.methodClass << ", " << c.lines << " lines";
}

TEST_F(PageMixerTest, HostileArgumentsStayInBounds) {
    struct Case {
        std::int32_t lines, parent1, parent2, randomPct, mutatedPct, mutations;
    };
    const Case cases[] = {{32, 0, 0, 0, 0, 0},
                          {32, -1, 4, 0, 0, 0},
                          {32, INT32_MIN, INT32_MAX, 0, 0, 0},
                          {-5, 1, 2, 0, 0, 0},
                          {INT32_MAX, 1, 2, 0, 0, 0},
                          {32, 1, 2, -50, 500, 99},
                          {32, 1, 2, INT32_MIN, 0, INT32_MIN}};
    for (const Case& c : cases) {
        std::vector<Word> guarded(kPageWords + 4, kUntouched);
        mixPage(std::span(guarded).first(kPageWords), pool, c.lines, c.parent1, c.parent2,
                {c.randomPct, c.mutatedPct, c.mutations}, random);
        EXPECT_EQ(guarded[0], kUntouched);
        for (int i = kPageWords; i < kPageWords + 4; ++i) EXPECT_EQ(guarded[i], kUntouched);
    }
    // A parent outside the pool is clamped into it: 0 and below is entry 1, beyond is the last entry.
    mixPage(child, pool, 32, 0, 0, {0, 0, 0}, random);
    for (int line = 1; line <= 32; ++line) EXPECT_EQ(child[line], lineOf(1, line));
    mixPage(child, pool, 32, INT32_MAX, 4, {0, 0, 0}, random);
    for (int line = 1; line <= 32; ++line) EXPECT_EQ(child[line], lineOf(3, line));
    // Mutations beyond the field bits flip all of them once.
    mixPage(child, pool, 32, 1, 1, {0, 100, 99}, random);
    EXPECT_EQ(static_cast<std::uint64_t>(child[5] ^ lineOf(1, 5)), kFieldBitsMask);
    // A child shorter than the page gets only the lines it holds.
    std::vector<Word> shortChild(5, kUntouched);
    mixPage(shortChild, pool, 32, 1, 1, {0, 0, 0}, random);
    EXPECT_EQ(shortChild[4], lineOf(1, 4));
    // An empty pool is not read.
    mixPage(child, std::span<const Word>{}, 32, 1, 1, {0, 0, 0}, random);
    EXPECT_EQ(child[1], 0);
}

TEST_F(PageMixerTest, TheAlternativeOperatorsStayWithinTheirRules) {
    // One-point crossover: the first parent's lines up to a cut, the second's after it.
    MixSettings onePoint{0, 0, 3};
    onePoint.crossover = MixCrossover::onePoint;
    std::array<int, 34> cuts{};
    for (int round = 0; round < 300; ++round) {
        mixPage(child, pool, 32, 1, 3, onePoint, random);
        int cut = 1;
        while (cut <= 32 && child[cut] == lineOf(1, cut)) ++cut;
        for (int line = cut; line <= 32; ++line) ASSERT_EQ(child[line], lineOf(3, line));
        ++cuts[static_cast<std::size_t>(cut)];
    }
    EXPECT_GT(cuts[1], 0);   // all from the second parent
    EXPECT_GT(cuts[33], 0);  // all from the first
    EXPECT_GT(cuts[17], 0);

    // Whole-field mutation keeps the spare bits and changes only the fields it re-draws.
    const Word spare = static_cast<Word>(kSpareBits);
    for (int round = 0; round < 500; ++round) {
        const Word out = redrawFields(spare, 4, false, random);
        ASSERT_EQ(static_cast<std::uint64_t>(out) & kSpareBits, kSpareBits);
    }
    // Favouring the compiler's types: a Type re-drawn many times is mostly 0, 2, 3 or 7.
    int compilerTypes = 0;
    for (int round = 0; round < 2000; ++round) {
        InstructionRecord rec{};
        InstructionsFromCurrency(rec, redrawFields(Word{0x2000000000000000}, 40, true, random), 1);
        if (rec[fieldType] == 0 || rec[fieldType] == 2 || rec[fieldType] == 3 || rec[fieldType] == 7)
            ++compilerTypes;
    }
    EXPECT_GT(compilerTypes, 1700);  // 7/8 expected, against 1/2 unbiased

    // The mutation kinds run through the mixer too.
    MixSettings fields{0, 100, 2};
    fields.mutation = MixMutation::wholeFieldsCompilerTypes;
    mixPage(child, pool, 32, 1, 1, fields, random);
    int changed = 0;
    for (int line = 1; line <= 32; ++line) changed += child[line] != lineOf(1, line) ? 1 : 0;
    EXPECT_GT(changed, 16);
}

}  // namespace
}  // namespace quovix::engine
