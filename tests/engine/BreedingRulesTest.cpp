// What the breeder may write into a line, which lines of a page count, and what a Chapter remembers of its
// breeding.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "EngineFixture.h"
#include "engine/BreedingRules.h"
#include "engine/PageRules.h"

namespace quovix::engine {
namespace {

using namespace quovix::engine::testing;

// Packs a Line into a record with a leading 0 and the fields in record order, then encodes it as
// one Word.
Word breedingWord(const Line& c) {
    const InstructionRecord r = {0,       c.type, c.lhs,   c.eprp, c.opr,    c.rhs1,
                                 c.prop1, c.rhs2, c.prop2, c.go,   c.method, c.steps};
    return InstructionsToCurrency(r);
}

// A Library of every kind of callee, and an Environment of a few objects and properties.
struct BreedingEnvironment {
    // Maps each slot to its method class. Slot 0 and any slot without an entry stay class 0.
    std::vector<std::int32_t> classes = std::vector<std::int32_t>(METHODS_MAX + 1, 0);
    BuiltinTable builtins;
    PageRuleCounts counts{5, 3, 4};

    BreedingEnvironment() {
        // The entry for slot 0 is skipped by the loop. For example, slot 4 is class 11 and slot 1
        // is class 1. Slots 13 to 19 are also given built-in kinds below.
        const std::int32_t slotClasses[] = {0,  1,  2,  3, 11, 12, 13, 14, 21, 22,
                                            23, 24, 34, 1, 11, 3,  21, 3,  34, 1};
        for (std::size_t slot = 1; slot < std::size(slotClasses); ++slot) classes[slot] = slotClasses[slot];
        builtins.set(13, BuiltinKind::constant);
        builtins.set(14, BuiltinKind::nextStep);
        builtins.set(15, BuiltinKind::reset);
        builtins.set(16, BuiltinKind::wait);
        builtins.set(17, BuiltinKind::virtualMethod);
        builtins.set(18, BuiltinKind::simulator);
        builtins.set(19, BuiltinKind::objectNumber);
    }

    // The page rules' own answer for a page of this one line.
    bool allowed(Word line, std::int32_t methodClass) const {
        std::vector<std::int32_t> table(static_cast<std::size_t>(kRecordStride) * 2, 0);
        InstructionRecord record{};
        InstructionsFromCurrency(record, line, methodClass);
        std::copy(record.begin(), record.end(), table.begin() + kRecordStride);
        DecodedMethod page;
        decodeMethod(page, table.data(), 0, 1, methodClass);
        return decodedLineRefusal(page, 1, classes.data(), &builtins, counts) == 0.0;
    }
};

// Classes 0 and 34 are missing here because BreedingRules is not usable for them.
constexpr std::int32_t kBreedingClasses[] = {1, 2, 3, 11, 12, 13, 14, 21, 22, 23, 24};

// For every class and 6000 words, four things must hold. lineAllowed must agree with the
// reference. madeValid must always produce an allowed line and must return an allowed line
// unchanged. freshLine must always be allowed. Between 300 and 6000 lines must be allowed, so both
// outcomes are exercised.
TEST(BreedingRules, AllowWhatThePageRulesAllowAndMakeEveryLineValid) {
    const BreedingEnvironment env;
    Xoshiro256 random(5, 6, 7);
    for (const std::int32_t methodClass : kBreedingClasses) {
        const BreedingRules rules(methodClass, env.classes.data(), &env.builtins, env.counts);
        ASSERT_TRUE(rules.usable());
        int allowed = 0;
        for (int i = 0; i < 6000; ++i) {
            Word line = random.word();
            // Half of them calls of the Library's slots, which random words seldom are.
            if (i % 2 == 1) {
                // Sets bits 61 to 63 to 7, which makes the line a call. It then replaces the 7-bit
                // field at bit 12 with a random slot number.
                line = static_cast<Word>((static_cast<std::uint64_t>(line) | (std::uint64_t{7} << 61)) &
                                         ~(std::uint64_t{0x7F} << 12)) |
                       (static_cast<Word>(random.range(0, 20)) << 12);
            }
            const bool expected = env.allowed(line, methodClass);
            ASSERT_EQ(rules.lineAllowed(line), expected) << "class " << methodClass << " line " << line;
            allowed += expected ? 1 : 0;
            const Word made = rules.madeValid(line, random);
            ASSERT_TRUE(env.allowed(made, methodClass)) << "class " << methodClass << " line " << line;
            if (expected) {
                EXPECT_EQ(made, line);
            }
            ASSERT_TRUE(env.allowed(rules.freshLine(random), methodClass));
        }
        EXPECT_GT(allowed, 300) << "class " << methodClass;
        EXPECT_LT(allowed, 6000) << "class " << methodClass;
    }
}

// A class-1 page calling slot 4 is rewritten into a non-call, so its type is no longer 7. A call
// of slot 1 is kept exactly.
TEST(BreedingRules, ACallOfASlotThePageMayNotCallBecomesAnotherLine) {
    const BreedingEnvironment env;
    const BreedingRules rules(1, env.classes.data(), &env.builtins, env.counts);
    Xoshiro256 random(1, 1, 1);
    for (int i = 0; i < 200; ++i) {
        // Slot 4 is of class 11, which a class-1 page may not call; slot 1 it may, with any number.
        InstructionRecord record{};
        InstructionsFromCurrency(record, rules.madeValid(breedingWord(call(ax, 4, codeR)), random), 1);
        EXPECT_NE(record[fieldType], 7);
        EXPECT_EQ(rules.madeValid(breedingWord(call(bx, 1, dx)), random), breedingWord(call(bx, 1, dx)));
    }
    const std::vector<std::int32_t> classes(METHODS_MAX + 1, 0);
    // A class the breeder makes no lines for: the simulator's, or none known.
    EXPECT_FALSE(BreedingRules(34, classes.data(), nullptr, PageRuleCounts{}).usable());
    EXPECT_FALSE(BreedingRules(0, classes.data(), nullptr, PageRuleCounts{}).usable());
    EXPECT_FALSE(BreedingRules().usable());
}

TEST(BreedingRules, EffectiveLinesAreThoseWhoseResultReachesTheAnswer) {
    const BreedingEnvironment env;
    struct Case {
        const char* what;
        std::int32_t methodClass;
        std::vector<Line> page;
        std::uint64_t effective;  // bit l: line l
    };
    const Case cases[] = {
        {"a chain into ax", 1, {assign(ax, codeR, plus, one), assign(ax, ax, times, codeR)}, 0b110},
        {"a register never read", 1, {assign(dx, codeR, plus, one), assign(ax, codeR, times, codeR)}, 0b100},
        {"overwritten before it is read",
         1,
         {assign(ax, codeR, plus, one), assign(ax, codeR, times, two)},
         0b100},
        {"read through another register",
         1,
         {assign(bx, codeR, plus, one), assign(cx, bx, times, bx), assign(ax, cx, minus, one)},
         0b1110},
        {"nothing reaches ax", 1, {assign(bx, codeR, plus, one), assign(cx, bx, times, bx)}, 0},
        {"a jump that skips a line that counts",
         1,
         {jump(3, bx, codeR, plus, one, 3), assign(ax, codeR, plus, one), assign(bx, one, plus, one)},
         0b0110},
        {"a jump to the next line changes nothing",
         1,
         {jump(2, bx, codeR, plus, one, 2), assign(ax, codeR, plus, one)},
         0b100},
        {"a jump that skips only what does not count",
         1,
         {jump(2, bx, codeR, plus, one, 3), assign(dx, codeR, plus, one), assign(ax, codeR, plus, one)},
         0b1000},
        {"a loop back over a line that counts",
         1,
         {assign(ax, ax, plus, one), jump(2, ax, codeR, plus, codeR, 1)},
         0b110},
        {"a call writes its LHS", 1, {call(bx, 1, codeR), assign(ax, bx, plus, one)}, 0b110},
        {"Reset clears every register", 1, {assign(ax, codeR, plus, one), call(dx, 15)}, 0b100},
        {"in a dynamic class the calls are the answer",
         21,
         {assign(bx, one, plus, one), call(bx, 14, codeR), assign(ax, one, plus, one)},
         0b110},
    };
    for (const Case& c : cases) {
        const BreedingRules rules(c.methodClass, env.classes.data(), &env.builtins, env.counts);
        std::array<Word, kPageWords> page{};
        // page[0] stays zero, so line l sits at index l.
        for (std::size_t l = 0; l < c.page.size(); ++l) page[l + 1] = breedingWord(c.page[l]);
        EXPECT_EQ(rules.effectiveLines(page, static_cast<std::int32_t>(c.page.size())), c.effective)
            << c.what;
    }
}

// The breeder passes a mutated page again only from the last line whose flow a change altered, and not at
// all when no flow changed: either way its lines count as a fresh pass over the changed page counts them.
TEST(BreedingRules, APagePassedAgainFromItsLastChangedFlowCountsAsAFreshPass) {
    const BreedingEnvironment env;
    Xoshiro256 random(8, 9, 10);
    int passedAgain = 0;
    int flowsKept = 0;
    for (const std::int32_t methodClass : kBreedingClasses) {
        const BreedingRules rules(methodClass, env.classes.data(), &env.builtins, env.counts);
        for (int round = 0; round < 400; ++round) {
            // Valid lines: assignments, jumps forward and back, calls.
            const std::int32_t lines =
                round % 2 == 0 ? random.range(1, 6) : random.range(1, METHOD_LINES_MAX);
            std::array<Word, kPageWords> page{};
            for (std::int32_t l = 1; l <= lines; ++l)
                page[static_cast<std::size_t>(l)] = rules.freshLine(random);
            LinesThatCount pass;
            rules.passLines(pass, page, lines);
            ASSERT_EQ(pass.lines(), rules.effectiveLines(page, lines));
            int changed = 0;
            for (int change = random.range(1, 3); change > 0; --change) {
                Word& line = page[static_cast<std::size_t>(random.range(1, lines))];
                const Word before = line;
                line = static_cast<Word>(static_cast<std::uint64_t>(line) ^
                                         (std::uint64_t{1} << random.range(0, 63)));
                if (rules.lineFlow(line) != rules.lineFlow(before))
                    changed = std::max(changed, static_cast<int>(&line - page.data()));
            }
            if (changed != 0) rules.passAgain(pass, page, changed);
            ++(changed != 0 ? passedAgain : flowsKept);
            ASSERT_EQ(pass.lines(), rules.effectiveLines(page, lines))
                << "class " << methodClass << " round " << round << " changed " << changed;
        }
    }
    EXPECT_GT(passedAgain, 500);
    EXPECT_GT(flowsKept, 500);
}

// The breeder judges whether a mutation changed a line's flow by the bits the flow is read from, and passes
// a page again from the last line changed in them: that is never below the last line whose flow changed, and
// a line passed again needlessly is passed to the same result.
TEST(BreedingRules, AFlowIsReadOnlyFromItsFlowBits) {
    const BreedingEnvironment env;
    Xoshiro256 random(11, 12, 13);
    int passedHigher = 0;
    for (const std::int32_t methodClass : kBreedingClasses) {
        const BreedingRules rules(methodClass, env.classes.data(), &env.builtins, env.counts);
        for (int round = 0; round < 2000; ++round) {
            // Lines the breeder makes and lines of any bits, with any bits outside the flow's changed.
            const Word line = round % 2 == 0 ? rules.freshLine(random) : random.word();
            const Word other =
                static_cast<Word>(static_cast<std::uint64_t>(line) ^ (random.next() & ~line_flow::kFlowBits));
            ASSERT_EQ(rules.lineFlow(other), rules.lineFlow(line)) << "class " << methodClass;
        }
        for (int round = 0; round < 300; ++round) {
            const std::int32_t lines = random.range(1, 8);
            std::array<Word, kPageWords> page{};
            for (std::int32_t l = 1; l <= lines; ++l)
                page[static_cast<std::size_t>(l)] = rules.freshLine(random);
            LinesThatCount pass;
            rules.passLines(pass, page, lines);
            const int l = random.range(1, lines);
            page[static_cast<std::size_t>(l)] ^= static_cast<Word>(std::uint64_t{1} << random.range(0, 63));
            // From the changed line, or from any line above it.
            const int from = random.range(l, lines);
            passedHigher += from > l ? 1 : 0;
            rules.passAgain(pass, page, from);
            ASSERT_EQ(pass.lines(), rules.effectiveLines(page, lines)) << "class " << methodClass;
        }
    }
    EXPECT_GT(passedHigher, 500);
}

// The signature depends only on code that counts. Unused fields of an assignment (go, prop1,
// method) and the assignment's type leave it unchanged. A different operand changes it. The same
// counting line placed after a line that does not count also changes it, so position matters.
TEST(BreedingRules, ASignatureIsTheCodeThatCounts) {
    const BreedingEnvironment env;
    const BreedingRules rules(1, env.classes.data(), &env.builtins, env.counts);
    auto pageOf = [](std::initializer_list<Line> lines) {
        std::array<Word, kPageWords> page{};
        std::size_t l = 0;
        for (const Line& line : lines) page[++l] = breedingWord(line);
        return page;
    };
    const auto base = pageOf({assign(ax, codeR, plus, one), assign(ax, ax, times, codeR)});
    Line unusedFields = assign(ax, ax, times, codeR);
    unusedFields.go = 9;
    unusedFields.prop1 = 4;
    unusedFields.method = 77;
    const auto sameCode = pageOf({assign(ax, codeR, plus, one), unusedFields});
    Line assignType4 = assign(ax, codeR, plus, one, 4);
    const auto otherType = pageOf({assignType4, assign(ax, ax, times, codeR)});
    const auto otherCode = pageOf({assign(ax, codeR, plus, two), assign(ax, ax, times, codeR)});
    const auto otherPlace = pageOf({assign(dx, one, plus, one), assign(ax, codeR, plus, one)});
    EXPECT_EQ(rules.signature(base, 2), rules.signature(sameCode, 2));
    EXPECT_EQ(rules.signature(base, 2), rules.signature(otherType, 2));
    EXPECT_NE(rules.signature(base, 2), rules.signature(otherCode, 2));
    EXPECT_NE(rules.signature(pageOf({assign(ax, codeR, plus, one)}), 1), rules.signature(otherPlace, 2));
}

TEST(BreedingRules, AMemoryRemembersItsPoolAndWhatItIsToldOfUntilItRestarts) {
    const BreedingEnvironment env;
    const BreedingRules rules(1, env.classes.data(), &env.builtins, env.counts);
    // A pool of three pages, with a single counting line in pages 1 and 2 and page 0 empty.
    std::vector<Word> pool(3 * kPageWords, 0);
    pool[kPageWords + 1] = breedingWord(assign(ax, codeR, plus, one));
    pool[2 * kPageWords + 1] = breedingWord(assign(ax, codeR, times, codeR));
    const std::span<const Word> first = std::span<const Word>(pool).subspan(kPageWords, kPageWords);

    BreedingMemory memory;
    EXPECT_FALSE(memory.active());
    // Before restart the memory is inactive and answers false for everything.
    EXPECT_FALSE(memory.seenBefore(rules.signature(first, 1)));  // not started: remembers nothing
    memory.restart(rules, pool, 1);
    EXPECT_TRUE(memory.active());
    EXPECT_TRUE(memory.seenBefore(rules.signature(first, 1)));
    // seenBefore both checks and records: 12345 is false the first time and true the second.
    EXPECT_FALSE(memory.seenBefore(12345));
    EXPECT_TRUE(memory.seenBefore(12345));
    // A restart forgets everything added since the last one.
    memory.restart(rules, std::vector<Word>(kPageWords, 0), 1);
    EXPECT_FALSE(memory.seenBefore(12345));
    // Without rules nothing is remembered.
    memory.restart(BreedingRules(), pool, 1);
    EXPECT_FALSE(memory.active());
    EXPECT_FALSE(memory.seenBefore(12345));
}

}  // namespace
}  // namespace quovix::engine
