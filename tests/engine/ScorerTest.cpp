#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "engine/Random.h"

namespace quovix::engine {
namespace {

using namespace quovix::engine::testing;

TEST(Scorer, ReturnOneEightyGivesOneEighty) {
    EngineArrays a;
    // bx = 4 * 3; cx = bx + 3; ax = bx * cx   (class 3: codes 4 and 5 are 4 and 3)
    a.setMethod(0, 3,
                {assign(bx, codeR, times, codeS), assign(cx, bx, plus, codeS), assign(ax, bx, times, cx)});
    a.setTrial(1, 0.0, 0.0, 180.0);
    PageScorer scorer;
    const ScoreResult r = scorer.score(a.request(1));
    EXPECT_EQ(r.code, kScoreRan);
    EXPECT_EQ(r.lastRun.result, 180.0);
    EXPECT_EQ(r.linesRun, 3);
    EXPECT_DOUBLE_EQ(r.score, scoreFromErrors(1, 1e-16));
}

TEST(Scorer, SquareRootReachesFifteenPlaces) {
    EngineArrays a;
    // Newton's method from R, 30 rounds: dx = 27; ax = R; { bx = R / ax; bx = bx + ax; ax = bx / 2;
    // cx = cx + 1; if cx < dx + 3 goto 4 }
    a.setMethod(0, 1,
                {assign(dx, codeS, times, codeS), assign(dx, dx, times, codeS), assign(ax, codeR, plus, ax),
                 assign(bx, codeR, divide, ax), assign(bx, bx, plus, ax), assign(ax, bx, divide, two),
                 assign(cx, cx, plus, one), jump(2, cx, dx, plus, codeS, 4)});
    const double inputs[] = {2.0, 10.0, 12345.0, 0.25, 1e6, 3.0, 7.5};
    int t = 0;
    for (double r : inputs) a.setTrial(++t, r, 0.0, std::sqrt(r));
    PageScorer scorer;
    const ScoreResult result = scorer.score(a.request(t));
    ASSERT_EQ(result.code, kScoreRan);
    // every trial within 1e-15 of its target, relatively
    EXPECT_GE(result.score, scoreFromErrors(t, t * 1e-15));
}

TEST(Scorer, ADoNothingPageScoresExactlyTheNumberOfTrials) {
    for (int n : {1, 7, 10, 20}) {
        EngineArrays a;
        a.setMethod(0, 1, {});
        for (int t = 1; t <= n; ++t) a.setTrial(t, t, 0.0, 3.5 * t - 100.0);
        PageScorer scorer;
        const ScoreResult r = scorer.score(a.request(n));
        EXPECT_EQ(r.code, kScoreRan);
        EXPECT_EQ(r.score, static_cast<double>(n));
    }
}

TEST(Scorer, TrialErrorIsRelativeToTheTarget) {
    EXPECT_DOUBLE_EQ(trialError(90.0, 100.0), 0.1);
    EXPECT_DOUBLE_EQ(trialError(-110.0, -100.0), 0.1);
    EXPECT_DOUBLE_EQ(trialError(0.5, 0.0), 0.5);  // no target to scale by
    EXPECT_EQ(trialError(4.0, 4.0), 1e-16);
    EXPECT_EQ(trialError(std::nan(""), 4.0), HUGE_VAL);
    EXPECT_EQ(scoreFromErrors(3, HUGE_VAL), 0.0);
}

TEST(Scorer, RunErrorsStopTheScoringWithTheirCode) {
    EngineArrays a;
    a.setMethod(0, 1, {jump(2, ax, one, plus, one, 1)});
    a.setTrial(1, 1, 0, 1);
    a.setTrial(2, 1, 0, 1);
    std::int32_t lines = -1;
    double score = -1;
    const double code =
        Scorer(a.values.data(), nullptr, 0, a.table.data(), a.lines.data(), 0, a.classes.data(), 0,
               a.inputs.data(), a.targets.data(), lines, 0, 0, nullptr, 2, 1, 0.0, score);
    EXPECT_EQ(code, kRunSelfJumpLess);
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(score, 0.0);
}

TEST(Scorer, LinesOfAllTrialsAndCallsCountAgainstTheTrialSetLimit) {
    EngineArrays a;
    // The callee counts to 243 (490 lines); the page calls it again and again.
    a.setMethod(1, 1,
                {assign(dx, codeS, times, codeS), assign(dx, dx, times, codeS), assign(dx, dx, times, codeS),
                 assign(dx, dx, times, codeS), assign(bx, bx, plus, one), jump(2, bx, dx, plus, ax, 5)});
    a.setMethod(0, 1, {call(bx, 1), jump(3, bx, ax, minus, ax, 1)});
    a.setTrial(1, 1, 0, 1);
    PageScorer scorer;
    const ScoreResult r = scorer.score(a.request(1));
    EXPECT_EQ(r.code, kRunTrialsLimit);
    EXPECT_EQ(r.linesRun, LRM_PER_TRIALS);
}

TEST(Scorer, APageThatCannotBeatTheWeakestIsAbandonedEarly) {
    EngineArrays a;
    a.setMethod(0, 1, {assign(ax, codeR, plus, ax)});
    for (int t = 1; t <= 10; ++t) a.setTrial(t, 1.0, 0.0, 2.0);  // every trial half wrong
    PageScorer scorer;
    const ScoreResult full = scorer.score(a.request(10));
    EXPECT_DOUBLE_EQ(full.score, 20.0);
    EXPECT_FALSE(full.abandoned);
    const ScoreResult cut = scorer.score(a.request(10, 1e17));
    EXPECT_TRUE(cut.abandoned);
    EXPECT_LT(cut.score, 1e17);
    EXPECT_EQ(cut.linesRun, 1);
    const ScoreResult equal = scorer.score(a.request(10, 20.0));  // equal cannot enter the pool either
    EXPECT_TRUE(equal.abandoned);
    EXPECT_DOUBLE_EQ(equal.score, 20.0);
    EXPECT_FALSE(scorer.score(a.request(10, 19.999)).abandoned);
}

TEST(Scorer, PagesThatCannotBeScoredGetTheirWholeNumberCode) {
    struct Case {
        const char* what;
        std::int32_t methodClass;
        std::int32_t lines;
        double r, s, target;
        double code;
    };
    const Case cases[] = {
        {"zero target, class 1", 1, 1, 2.0, 0.0, 0.0, kScoreZeroTarget},
        {"zero target, class 3", 3, 1, 0.0, 0.0, 0.0, kScoreZeroTarget},
        {"zero target, class 13: absolute error instead", 13, 1, 0.0, 0.0, 0.0, kScoreRan},
        {"object R beyond 7", 11, 1, 8.0, 0.0, 1.0, kScoreObjectOutOfRange},
        {"object R not whole", 14, 1, 2.5, 0.0, 1.0, kScoreObjectOutOfRange},
        {"object S below 1", 12, 1, 1.0, 0.0, 1.0, kScoreObjectOutOfRange},
        {"class 13 takes no objects", 13, 1, 0.0, 0.0, 1.0, kScoreRan},
        {"class 34", 34, 1, 1.0, 1.0, 1.0, kScoreClassNotScored},
        {"unknown class", 99, 1, 1.0, 1.0, 1.0, kScoreClassNotScored},
        {"too many lines", 1, 33, 1.0, 1.0, 1.0, kScoreInconsistent},
    };
    for (const Case& c : cases) {
        EngineArrays a;
        a.setMethod(0, c.methodClass, {assign(bx, one, plus, one)});
        a.lines[0] = c.lines;
        a.setTrial(1, c.r, c.s, c.target);
        PageScorer scorer;
        const ScoreResult r = scorer.score(a.request(1));
        EXPECT_EQ(r.code, c.code) << c.what;
        if (c.code == kScoreRan)
            EXPECT_GE(r.score, 1.0) << c.what;
        else
            EXPECT_EQ(r.score, 0.0) << c.what;
    }
}

TEST(Scorer, AReviewStopsWhereAskedAndReadsBack) {
    EngineArrays a;
    a.setMethod(0, 1,
                {assign(ax, one, plus, one), assign(bx, two, plus, two), assign(cx, ax, plus, bx),
                 assign(dx, cx, plus, one)});
    a.setTrial(1, 0, 0, 4);
    a.setTrial(2, 0, 0, 1);
    a.setTrial(3, 0, 0, 4);
    struct Case {
        std::int32_t mode, line, presses;
        std::int32_t reached;
        double cx;
    };
    for (const Case& c : {Case{4, 3, 0, 3, 0.0}, Case{7, 0, 3, 4, 6.0}, Case{5, 0, 0, 5, 6.0}}) {
        GlobalLevelTransferToDLL(2, 0, c.mode, c.line, c.presses, 1);
        std::int32_t lines = 0;
        double score = 0;
        Scorer(a.values.data(), nullptr, 0, a.table.data(), a.lines.data(), 0, a.classes.data(), 0,
               a.inputs.data(), a.targets.data(), lines, 0, 0, nullptr, 3, 1, 0.0, score);
        double registers[4] = {};
        std::int32_t reached = 0, total = 0, top = 0;
        ReviewStateReadBack(registers, reached, total, top);
        EXPECT_EQ(reached, c.reached) << "mode " << c.mode;
        EXPECT_EQ(registers[0], 2.0);
        EXPECT_EQ(registers[2], c.cx) << "mode " << c.mode;
        EXPECT_EQ(top, reached - 1);
        // The score is still that of every trial (errors 0.5, 1, 0.5), whatever the stop.
        EXPECT_DOUBLE_EQ(score, 4.5) << "mode " << c.mode;
        EXPECT_EQ(lines, 12);
    }
    // A page refused whole never ran: the read-back shows nothing of the step before.
    a.setTrial(2, 0, 0, 0);
    std::int32_t lines = 0;
    double score = 0;
    EXPECT_EQ(Scorer(a.values.data(), nullptr, 0, a.table.data(), a.lines.data(), 0, a.classes.data(), 0,
                     a.inputs.data(), a.targets.data(), lines, 0, 0, nullptr, 3, 1, 0.0, score),
              kScoreZeroTarget);
    double registers[4] = {1, 1, 1, 1};
    std::int32_t reached = -1, total = -1, top = -1;
    ReviewStateReadBack(registers, reached, total, top);
    EXPECT_EQ(registers[0], 0.0);
    EXPECT_EQ(reached, 0);
    EXPECT_EQ(top, 0);
    GlobalLevelTransferToDLL(0, 0, 0, -1, 0, 0);
}

TEST(Scorer, KeepingTheLibraryDecodedScoresTheSameAsDecodingAfresh) {
    EngineArrays a;
    a.setMethod(1, 2, {assign(ax, codeR, times, codeS)});
    for (int t = 1; t <= 5; ++t) a.setTrial(t, t, 3.0, 6.0 * t);
    PageScorer kept;
    PageScorer fresh;
    ScoreRequest q = a.request(5);
    q.onlyPageChanged = true;
    for (std::int32_t second : {codeS, codeR, two, one}) {
        a.setMethod(0, 2, {call(bx, 1, codeR, second), assign(ax, bx, plus, bx)});  // only the page changes
        const ScoreResult k = kept.score(q);
        const ScoreResult f = fresh.score(a.request(5));
        EXPECT_EQ(k.score, f.score);
        EXPECT_EQ(k.linesRun, f.linesRun);
    }
    // Without the promise a changed Library Method is seen at once.
    a.setMethod(1, 2, {assign(ax, codeR, plus, codeS)});
    EXPECT_EQ(kept.score(a.request(5)).score, fresh.score(a.request(5)).score);
}

// The interpreter's shortcuts (all trials of a page of assignments at once, a page that only goes on
// without line counting, the fast loop that tests results rather than operands), decoding straight from
// the words and running a page of fresh words as each line is decoded must give exactly what the careful
// loop gives from the compiled records: codes, lines, scores, abandonment and where the last trial stopped.
// Pages of every shape, values that overflow, zero divisors, a NaN input, the line limits, Library calls and
// built-ins.
TEST(Scorer, TheShortcutsScoreExactlyAsTheCarefulLoop) {
    Xoshiro256 rng(std::uint64_t{77001});
    auto pick = [&rng](std::int32_t n) {
        return static_cast<std::int32_t>(rng.next() % static_cast<std::uint64_t>(n));
    };
    EngineArrays a;
    const double magnitudes[] = {0.0, 1.0, 0.5, 3.0, 1e6, 1e80, 1e100, 1e140, 1e151, -2.0, -1e149, 1e-160};
    for (double& v : a.values) v = magnitudes[pick(12)] * (pick(2) ? 1 : -1) + pick(5);
    std::vector<double> env(ENV_PROPERTIES_MAX + 1, 1e149);
    std::vector<std::int32_t> flags(PROPERTIES_MAX + 2, 1);
    std::vector<std::string> names(METHODS_MAX);
    names[5] = "Constant";
    names[6] = "NextStep";
    names[7] = "RandomInteger";
    names[8] = "Reset";
    names[9] = "Sin";
    BuiltinTable table;
    table.setNames(names);
    a.setMethod(5, 1, {});
    a.setMethod(6, 1, {});
    a.setMethod(7, 2, {});
    a.setMethod(8, 3, {});
    a.setMethod(9, 1, {});
    a.setMethod(10, 2, {assign(ax, codeR, times, codeS), jump(2, ax, codeR, plus, one, 1)});  // loops a while
    a.setMethod(11, 1, {assign(ax, codeR, divide, two)});
    const std::int32_t classes[] = {1, 2, 3, 11, 12, 13, 14, 21, 22, 23, 24};
    PageScorer shortcuts;
    PageScorer fromRecords;
    PageScorer careful;
    PageScorer mixed;     // words and records in turn: a page kept from the words is never taken for another
    PageScorer fresh;     // every page's words said to be drawn afresh, every other one scored as any page
    PageScorer allFresh;  // every page said so, as the search says it of all its pages
    PageScorer unread;    // as the search asks: every page fresh, the last trial's outcome not read, ...
    ScoreResult unreadInto;  // ... scored into one result kept for all of them
    PageScorer intoKept;     // every page fresh, scored into one result kept for all of them
    ScoreResult keptInto;
    int mixedTurn = 0;
    for (PageScorer* s :
         {&shortcuts, &fromRecords, &careful, &mixed, &fresh, &allFresh, &unread, &intoKept}) {
        s->setBuiltins(&table);
        s->setSeed(5);
    }
    careful.setCarefulOnly(true);
    std::vector<Word> words(kLinesPerMethod);
    auto agree = [&](const ScoreRequest& base, int page) {
        ScoreRequest q = base;
        q.pageWords = nullptr;
        const ScoreResult expected = careful.score(q);
        const ScoreResult viaRecords = fromRecords.score(q);
        q.pageWords = words.data();
        const ScoreResult viaWords = shortcuts.score(q);
        q.pageWords = (++mixedTurn / 2) % 2 == 0 ? words.data() : nullptr;
        const ScoreResult viaMixed = mixed.score(q);
        q.pageWords = words.data();
        q.freshPage = mixedTurn % 2 == 0;
        const ScoreResult viaFresh = fresh.score(q);
        q.freshPage = true;
        const ScoreResult viaAllFresh = allFresh.score(q);
        intoKept.score(q, keptInto);
        const ScoreResult& viaKept = keptInto;
        q.lastRunWanted = false;
        unread.score(q, unreadInto);
        const ScoreResult& viaUnread = unreadInto;
        for (const ScoreResult* r :
             {&viaRecords, &viaWords, &viaMixed, &viaFresh, &viaAllFresh, &viaUnread, &viaKept}) {
            ASSERT_EQ(r->code, expected.code) << "page " << page;
            ASSERT_EQ(r->linesRun, expected.linesRun) << "page " << page;
            ASSERT_EQ(r->score, expected.score) << "page " << page;
            ASSERT_EQ(r->abandoned, expected.abandoned) << "page " << page;
            if (r == &viaUnread) continue;
            ASSERT_EQ(r->lastRun.code, expected.lastRun.code) << "page " << page;
            ASSERT_EQ(r->lastRun.lineReached, expected.lastRun.lineReached) << "page " << page;
            ASSERT_EQ(r->lastRun.linesRun, expected.lastRun.linesRun) << "page " << page;
            ASSERT_EQ(r->lastRun.topLevelLinesRun, expected.lastRun.topLevelLinesRun) << "page " << page;
            for (int k = 0; k < 4; ++k)
                ASSERT_EQ(
                    std::memcmp(&r->lastRun.registers[k], &expected.lastRun.registers[k], sizeof(double)), 0)
                    << "page " << page << " register " << k;
        }
    };
    // Pages made to reach each edge: a result beyond the limits read by a later line (in each shape), a
    // zero divisor, a jump to its own line, a loop that meets the limit of one visit; loops that come round
    // to the same registers for ever, from the start, after a count R decides (for ever when it is large),
    // and after a count longer than a first look at the loop.
    const std::vector<std::vector<Line>> edges = {
        {assign(ax, codeR, times, codeR), assign(ax, ax, times, two)},
        {assign(bx, codeR, times, codeR), assign(ax, bx, plus, one), assign(bx, one, plus, one)},
        {assign(ax, codeR, times, codeR), jump(3, cx, one, plus, one, 3), assign(ax, ax, plus, one)},
        {assign(ax, codeR, times, codeR), jump(2, ax, ax, plus, one, 1)},
        {assign(ax, codeR, divide, bx)},
        {assign(bx, codeR, minus, codeR), jump(2, ax, codeR, divide, bx, 3), assign(ax, two, plus, two)},
        {assign(ax, codeR, plus, one), jump(3, ax, one, plus, one, 2)},
        {assign(ax, ax, plus, one), jump(2, ax, ax, plus, one, 1)},
        {assign(ax, ax, plus, codeR), jump(2, ax, codeR, times, codeR, 1), assign(bx, ax, times, ax)},
        {assign(bx, ax, times, two), jump(2, ax, bx, plus, one, 1)},
        {assign(cx, cx, plus, one), jump(2, cx, codeR, times, two, 1), assign(bx, ax, plus, one),
         jump(2, ax, bx, plus, one, 3)},
        {assign(bx, codeR, times, codeR), assign(bx, bx, times, bx), assign(cx, cx, plus, one),
         jump(2, cx, bx, plus, ax, 3), assign(dx, ax, minus, one), jump(3, ax, dx, times, two, 5)},
        // A call, then a loop that comes round to the same registers for ever, or after a count R decides.
        {call(bx, 11, codeR), assign(cx, bx, plus, one), jump(2, ax, cx, plus, one, 2)},
        {call(bx, 11, codeR), assign(cx, cx, plus, one), jump(2, cx, codeR, plus, one, 2),
         assign(dx, dx, plus, one), jump(2, dx, two, plus, one, 2)},
        // A loop whose pass is longer than the run before the first look at it.
        {assign(ax, codeR, plus, one), assign(bx, ax, times, two), assign(dx, bx, minus, ax),
         assign(ax, dx, times, dx), assign(bx, ax, plus, codeR), assign(dx, dx, plus, one),
         assign(ax, bx, minus, dx), assign(bx, ax, times, two), assign(dx, bx, divide, two),
         assign(ax, dx, plus, one), jump(2, cx, two, plus, one, 1)},
        // A zero divisor the first trial meets before any value left the limits, in a jump; one the first
        // trial jumps past while a later trial meets it; one met after a value left the limits in another
        // trial.
        {jump(2, ax, codeR, divide, bx, 3), assign(ax, one, plus, one)},
        {jump(2, ax, codeR, minus, one, 3), assign(bx, codeR, divide, cx), assign(ax, two, plus, two)},
        {assign(ax, codeR, times, codeR), assign(ax, ax, times, ax), assign(bx, one, divide, cx)},
    };
    for (std::size_t e = 0; e < edges.size(); ++e) {
        a.setMethod(0, 1, {});
        for (const Line& line : edges[e]) {
            a.setMethod(99, 1, {line});
            std::copy(a.record(99, 1), a.record(99, 1) + kRecordStride, a.record(0, ++a.lines[0]));
            InstructionRecord rec{};
            std::copy(a.record(99, 1), a.record(99, 1) + kRecordStride, rec.begin());
            words[static_cast<std::size_t>(a.lines[0])] = InstructionsToCurrency(rec);
        }
        // R of the second trial, then of the first, at each edge of the limits.
        for (const int edgeTrial : {2, 1}) {
            for (const double r : {2.0, 1e80, 1e100, 1e160, 0.0, -1e76}) {
                for (int t = 1; t <= 3; ++t) a.setTrial(t, t == edgeTrial ? r : 3.0, 1.0, 7.0);
                agree(a.request(3), -static_cast<int>(e));
                if (::testing::Test::HasFatalFailure()) return;
            }
        }
    }
    for (int page = 0; page < 20000; ++page) {
        const std::int32_t c = classes[pick(11)];
        const std::int32_t lines = 1 + pick(page % 3 == 0 ? 12 : 5);
        for (int l = 1; l <= lines; ++l) {
            InstructionRecord rec{};
            const std::int32_t roll = pick(20);
            rec[fieldType] = roll < 12   ? std::array{0, 1, 4, 5}[pick(4)]
                             : roll < 17 ? std::array{2, 3, 6}[pick(3)]
                                         : 7;
            rec[fieldLHS] = pick(4);
            rec[fieldOpr] = pick(4);
            rec[fieldRHS1] = pick(8);
            rec[fieldRHS2] = pick(8);
            rec[fieldProp1] = pick(32);
            rec[fieldProp2] = pick(32);
            rec[fieldEPrp] = pick(4);
            rec[fieldGoto] = pick(16) % (lines + 2);
            // Now and then a slot no page may call (the page itself, an empty slot): the page is refused
            // there, unless an earlier line refuses it first.
            rec[fieldMethod] = pick(10) == 0 ? std::array{0, 3, 12, 127}[pick(4)] : 5 + pick(7);
            words[static_cast<std::size_t>(l)] = InstructionsToCurrency(rec);
            InstructionsFromCurrency(rec, words[static_cast<std::size_t>(l)], c);
            std::copy(rec.begin(), rec.end(), a.record(0, l));
        }
        a.lines[0] = lines;
        a.classes[0] = c;
        const std::int32_t trials = 1 + pick(TRIALS_MAX);
        for (int t = 1; t <= trials; ++t) {
            const bool objects = c >= 11;
            a.setTrial(t, objects ? 1 + pick(7) : magnitudes[pick(12)] + pick(3),
                       objects ? 1 + pick(7) : magnitudes[pick(12)] - pick(3), 1.0 + pick(9));
            for (int o = 1; o <= OBJECTS_MAX; ++o)
                for (int p = 1; p <= 3; ++p)
                    a.targets[static_cast<std::size_t>(o + 8 * (p + 33 * t))] = pick(50);
        }
        if (page % 97 == 0) a.setTrial(1 + pick(trials), std::nan(""), 1.0, 2.0);
        ScoreRequest q = a.request(trials, page % 4 == 0 ? 0.0 : std::array{0.5, 3.0, 1e9}[pick(3)]);
        q.envProperties = env.data();
        q.envPropertyCount = 3;
        q.objects = OBJECTS_MAX;
        q.properties = 4 + pick(29);
        q.propertyTargets = flags.data();
        q.propertyTargetCount = 5;
        q.onlyPageChanged = true;
        agree(q, page);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

// The words of a page's lines, for a request that gives them.
std::vector<Word> scorerTestWords(EngineArrays& a, int m) {
    std::vector<Word> words(kLinesPerMethod);
    for (int l = 1; l <= a.lines[m]; ++l) {
        InstructionRecord rec{};
        std::copy(a.record(m, l), a.record(m, l) + kRecordStride, rec.begin());
        words[static_cast<std::size_t>(l)] = InstructionsToCurrency(rec);
    }
    return words;
}

// Slot 0 of class 1 made of `page`'s lines, and their words.
std::vector<Word> scorerTestPage(EngineArrays& a, const std::vector<Line>& page) {
    a.setMethod(0, 1, {});
    for (const Line& line : page) {
        a.setMethod(99, 1, {line});
        std::copy(a.record(99, 1), a.record(99, 1) + kRecordStride, a.record(0, ++a.lines[0]));
    }
    return scorerTestWords(a, 0);
}

// `q` for a page of `words` in a run of fresh pages, as the search gives them.
ScoreRequest scorerTestFreshRun(ScoreRequest q, const std::vector<Word>& words) {
    q.pageWords = words.data();
    q.onlyPageChanged = true;
    q.sameTrials = true;
    q.freshPage = true;
    return q;
}

// What the careful loop alone gives `q`.
ScoreResult scorerTestCarefully(const ScoreRequest& q) {
    PageScorer careful;
    careful.setCarefulOnly(true);
    return careful.score(q);
}

bool scorerTestSame(const ScoreResult& a, const ScoreResult& b) {
    return a.code == b.code && a.linesRun == b.linesRun &&
           std::memcmp(&a.score, &b.score, sizeof a.score) == 0 && a.abandoned == b.abandoned &&
           a.lastRun.code == b.lastRun.code && a.lastRun.lineReached == b.lastRun.lineReached &&
           std::memcmp(a.lastRun.registers.data(), b.lastRun.registers.data(), sizeof(double) * 4) == 0;
}

// A page whose calls are calls of Library Methods of assignments and jumps runs them for all its trials at
// once; it must score as the careful loop scores it, trial by trial: the called lines counted in the lines
// run and not in the page's own, calls reached by some trials only, a call whose answer goes to one of its
// operands, a Method of no lines, and what must still run one by one (a zero divisor, a loop, a value beyond
// the limits, a Method that calls another, a Method bound to objects, a call the page may not make).
TEST(Scorer, CallsOfLibraryMethodsScoreAsTheCarefulLoop) {
    EngineArrays a;
    a.setMethod(1, 1, {assign(ax, codeR, times, two)});
    a.setMethod(2, 2,
                {assign(ax, codeR, minus, codeS), jump(2, ax, one, plus, one, 4), assign(ax, ax, times, ax)});
    a.setMethod(3, 2, {});
    a.setMethod(4, 2, {assign(ax, codeR, divide, codeS)});
    a.setMethod(5, 1, {assign(ax, ax, plus, one), jump(2, ax, codeR, plus, one, 1)});
    a.setMethod(6, 1, {assign(ax, codeR, times, codeR)});
    a.setMethod(8, 2, {call(ax, 1, codeR), assign(ax, ax, plus, codeS)});
    a.setMethod(9, 11, {assign(ax, one, plus, one)});
    struct Page {
        std::int32_t methodClass;
        std::vector<Line> lines;
    };
    const std::vector<Page> pages = {
        {2, {call(bx, 1, codeR), assign(ax, bx, plus, codeS)}},
        {2, {call(ax, 2, codeR, codeS)}},
        {2, {jump(2, ax, codeR, minus, two, 3), call(ax, 2, codeS, codeR), assign(bx, ax, plus, one)}},
        {2, {call(ax, 2, ax, codeR), call(ax, 1, ax), call(cx, 3, codeR, codeS), assign(ax, ax, plus, cx)}},
        {2, {call(ax, 4, codeR, codeS)}},
        {2, {call(ax, 5, codeR)}},
        {2, {call(ax, 6, codeR), assign(ax, ax, times, ax)}},
        {2, {call(ax, 8, codeR, codeS)}},
        {2, {call(ax, 0, codeR)}},
        {11, {call(ax, 1, bx), call(bx, 9, codeR), assign(ax, ax, plus, bx)}},
    };
    PageScorer careful;
    careful.setCarefulOnly(true);
    PageScorer fromRecords;
    PageScorer fromWords;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        a.setMethod(0, pages[p].methodClass, {});
        for (std::size_t l = 0; l < pages[p].lines.size(); ++l) {
            a.setMethod(99, 1, {pages[p].lines[l]});
            std::copy(a.record(99, 1), a.record(99, 1) + kRecordStride, a.record(0, static_cast<int>(l) + 1));
        }
        a.lines[0] = static_cast<std::int32_t>(pages[p].lines.size());
        const std::vector<Word> words = scorerTestWords(a, 0);
        // Trials alike, then one with a divisor of 0 and one with R far beyond the limits.
        for (const bool edges : {false, true}) {
            for (int t = 1; t <= 5; ++t)
                a.setTrial(t, edges && t == 4 ? 1e100 : t, edges && t == 2 ? 0.0 : 2.5 * t - 6.0, 7.0);
            for (const double weakest : {0.0, 2.0}) {
                ScoreRequest q = a.request(5, weakest);
                const ScoreResult expected = careful.score(q);
                const ScoreResult viaRecords = fromRecords.score(q);
                q.pageWords = words.data();
                q.freshPage = true;
                const ScoreResult viaWords = fromWords.score(q);
                for (const ScoreResult* r : {&viaRecords, &viaWords}) {
                    EXPECT_TRUE(scorerTestSame(*r, expected)) << "page " << p << " edges " << edges;
                    EXPECT_EQ(r->lastRun.linesRun, expected.lastRun.linesRun) << "page " << p;
                    EXPECT_EQ(r->lastRun.topLevelLinesRun, expected.lastRun.topLevelLinesRun) << "page " << p;
                }
            }
        }
    }
}

// A Library Method whose lines only go on, called by a page whose trials run one by one, runs apart from
// the activation a call would start; it must score as the careful loop: its lines counted in each trial's
// and taken from the budget, which runs out inside a call at every offset, its forward jumps taken or not,
// and what it leaves to the activation (a divisor too small, a result beyond the limits, R or S beyond the
// limits, a Method of no lines).
TEST(Scorer, CallsOfMethodsWhoseLinesOnlyGoOnScoreAsTheCarefulLoop) {
    EngineArrays a;
    const auto setLines = [&a](int m, const std::vector<Line>& code) {
        a.setMethod(m, 2, {});
        for (const Line& line : code) {
            a.setMethod(99, 1, {line});
            std::copy(a.record(99, 1), a.record(99, 1) + kRecordStride, a.record(m, ++a.lines[m]));
        }
    };
    setLines(1, std::vector<Line>(31, assign(ax, ax, plus, codeR)));
    setLines(2, {jump(3, ax, codeR, minus, two, 3), assign(ax, codeR, times, codeS),
                 assign(bx, ax, plus, one), assign(ax, codeS, divide, codeS)});
    setLines(3, {assign(ax, codeR, times, codeR), assign(ax, ax, times, codeR), assign(bx, ax, plus, one)});
    setLines(4, {});
    struct Case {
        int callee;
        std::vector<Line> page;
        std::vector<std::pair<double, double>> rs;  // R and S of every trial in turn
    };
    // The first pages call 31 lines R times a trial (S of 1), or for ever, coming round to the same registers
    // (S of 0): their ten trials need more lines than the budget, and a loop comes round with the budget
    // wide or narrow.
    const std::vector<Line> counting = {call(bx, 1, codeR, codeS), assign(cx, cx, plus, codeS),
                                        jump(2, cx, codeR, plus, ax, 1)};
    const std::vector<Line> thrice = {call(bx, 0, codeR, codeS), assign(dx, dx, plus, bx),
                                      assign(cx, cx, plus, one), jump(2, cx, two, plus, one, 1)};
    std::vector<Case> cases;
    for (int r = 146; r <= 158; ++r) {
        cases.push_back({1, counting, {{r, 1.0}}});
        std::vector<std::pair<double, double>> lastForEver(9, {r, 1.0});
        lastForEver.push_back({1.0, 0.0});
        cases.push_back({1, counting, lastForEver});
    }
    cases.push_back({1, counting, {{150.0, 1.0}, {1.0, 0.0}}});
    // Each edge in the third trial of its own run, as a run error ends the scoring.
    const std::pair<double, double> edges[] = {{2.5, 1e-160}, {-4.0, 0.0},   {1e60, 1.0},
                                               {1e120, 2.0},  {1e160, 1.0},  {-1e160, 1.0},
                                               {1.0, -1e155}, {3.0, 1e-140}, {3.0, 2.0}};
    for (const int callee : {2, 3, 4})
        for (const auto& edge : edges) cases.push_back({callee, thrice, {{1.0, 2.0}, {2.0, -1.0}, edge}});
    int budgetRanOut = 0;
    for (const Case& c : cases) {
        std::vector<Line> page = c.page;
        page[0].method = page[0].method == 0 ? c.callee : page[0].method;
        setLines(0, page);
        const std::vector<Word> words = scorerTestWords(a, 0);
        for (int t = 1; t <= 10; ++t) {
            const auto [r, s] = c.rs[static_cast<std::size_t>(t - 1) % c.rs.size()];
            a.setTrial(t, r, s, 7.0);
        }
        for (const double weakest : {0.0, 2.0}) {
            const ScoreRequest q = a.request(10, weakest);
            const ScoreResult expected = scorerTestCarefully(q);
            PageScorer fromRecords;
            PageScorer fromWords;
            const ScoreResult viaRecords = fromRecords.score(q);
            const ScoreResult viaWords = fromWords.score(scorerTestFreshRun(q, words));
            budgetRanOut += expected.code == kRunTrialsLimit ? 1 : 0;
            for (const ScoreResult* got : {&viaRecords, &viaWords}) {
                EXPECT_TRUE(scorerTestSame(*got, expected))
                    << "callee " << c.callee << " R " << c.rs[0].first;
                EXPECT_EQ(got->lastRun.linesRun, expected.lastRun.linesRun) << "callee " << c.callee;
                EXPECT_EQ(got->lastRun.topLevelLinesRun, expected.lastRun.topLevelLinesRun);
            }
        }
    }
    EXPECT_GE(budgetRanOut, 10);
}

// A page scored from its words after another of the same class and lines decodes only the lines whose
// words changed, and scores exactly as a page decoded afresh: lines that become jumps, calls of a
// Library Method or of a built-in, a call the page rules refuse, and back.
TEST(Scorer, OfAPageLikeTheLastOnlyTheChangedLinesAreDecoded) {
    EngineArrays a;
    std::vector<std::string> names(METHODS_MAX);
    names[3] = "Reset";
    BuiltinTable table;
    table.setNames(names);
    a.setMethod(1, 1, {assign(ax, codeR, times, two)});
    a.setMethod(3, 3, {});
    for (int t = 1; t <= 6; ++t) a.setTrial(t, t, 0.0, 2.0 * t + 1.0);
    PageScorer kept;
    kept.setBuiltins(&table);
    const std::vector<std::vector<Line>> pages = {
        {assign(bx, codeR, plus, one), assign(ax, bx, times, two), assign(cx, ax, minus, one),
         assign(ax, ax, plus, cx)},
        {assign(bx, codeR, plus, one), assign(ax, bx, times, two), assign(cx, ax, minus, one),
         assign(ax, ax, minus, cx)},  // line 4 changed
        {assign(bx, codeR, plus, one), jump(2, ax, bx, times, two, 4), assign(cx, ax, minus, one),
         assign(ax, ax, minus, cx)},  // line 2 a jump forward
        {assign(bx, codeR, plus, one), jump(2, ax, bx, times, two, 1), assign(cx, ax, minus, one),
         assign(ax, ax, minus, cx)},  // now back to line 1
        {call(bx, 1, codeR), jump(2, ax, bx, times, two, 1), assign(cx, ax, minus, one),
         assign(ax, ax, minus, cx)},  // line 1 calls a Library Method
        {call(bx, 3), jump(2, ax, bx, times, two, 1), assign(cx, ax, minus, one),
         assign(ax, ax, minus, cx)},  // a built-in, which class 1 may not call: refused
        {call(bx, 1, codeR), jump(2, ax, bx, times, two, 1), assign(cx, ax, minus, one),
         assign(ax, ax, minus, cx)},
        {call(bx, 1, codeR), jump(2, ax, bx, times, two, 1), assign(cx, ax, minus, one),
         assign(ax, ax, minus, cx)},  // the very same page
    };
    const std::int64_t changed[] = {4, 1, 1, 1, 1, 1, 1, 0};
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const std::vector<Word> words = scorerTestPage(a, pages[p]);
        for (double weakest : {0.0, 0.5}) {
            ScoreRequest q = a.request(6, weakest);
            q.pageWords = words.data();
            q.onlyPageChanged = true;
            const std::int64_t before = kept.pageLinesDecoded();
            const ScoreResult viaKept = kept.score(q);
            EXPECT_EQ(kept.pageLinesDecoded() - before, weakest == 0.0 ? changed[p] : 0) << "page " << p;
            PageScorer fresh;
            fresh.setBuiltins(&table);
            EXPECT_TRUE(scorerTestSame(viaKept, fresh.score(a.request(6, weakest)))) << "page " << p;
        }
    }
    // Another class decodes the whole page again.
    const std::vector<Word> words = scorerTestWords(a, 0);
    a.classes[0] = 2;
    ScoreRequest q = a.request(6);
    q.pageWords = words.data();
    const std::int64_t before = kept.pageLinesDecoded();
    kept.score(q);
    EXPECT_EQ(kept.pageLinesDecoded() - before, 4);
}

// A Chapter's random pages scored against one set of trials while the weakest pool score changes: a page
// that writes no answer is judged, and abandoned, exactly as by a scorer that sees it for the first time,
// whatever the pages and weakest scores before it (a page whose first trial stops, one that runs every
// trial, one that writes an answer).
TEST(Scorer, APageWritingNoAnswerIsJudgedAsAfreshWhateverCameBefore) {
    EngineArrays a;
    for (int t = 1; t <= 10; ++t) a.setTrial(t, t, 0.0, 3.0 * t - 14.0);
    const std::vector<std::vector<Line>> pages = {
        {assign(bx, codeR, plus, one), assign(cx, bx, times, two)},           // every trial, no answer
        {assign(bx, codeR, divide, cx)},                                      // the first trial stops
        {assign(ax, codeR, times, two), assign(ax, ax, minus, codeR)},        // an answer
        {jump(2, bx, codeR, minus, two, 3), assign(cx, codeR, plus, codeR)},  // some trials jump
    };
    PageScorer kept;
    for (const double weakest : {0.0, 12.0, 50.0, 12.0, 9.5, 0.0, 1e9, 12.0}) {
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const std::vector<Word> words = scorerTestPage(a, pages[p]);
            const ScoreResult viaKept = kept.score(scorerTestFreshRun(a.request(10, weakest), words));
            const ScoreResult expected = scorerTestCarefully(a.request(10, weakest));
            EXPECT_TRUE(scorerTestSame(viaKept, expected)) << "page " << p << " against " << weakest;
            EXPECT_EQ(viaKept.score, expected.score) << "page " << p << " against " << weakest;
        }
    }
}

// A page whose trials ran all at once is abandoned after the very trial, with the very bound, that trial by
// trial gives, when the weakest pool score lies at the edge for some trial: each trial's least reachable
// sum, a hair either side of it and either side of the margin the abandonment allows. Trials of exact
// answers (every error the floor), of errors that come late, and of errors from the first trial on; 20 of
// them, and 7.
TEST(Scorer, APageAtTheEdgeOfTheWeakestIsAbandonedAsTrialByTrial) {
    const auto square = [](int t) { return static_cast<double>(t) * t; };
    const std::vector<std::pair<const char*, double (*)(int)>> targetSets = {
        {"exact", [](int t) { return static_cast<double>(t) * t; }},
        {"late", [](int t) { return t <= 14 ? static_cast<double>(t) * t : 1.5 * t * t; }},
        {"early", [](int t) { return t * t + 0.25 * t; }},
    };
    for (const auto& [name, target] : targetSets) {
        for (const int n : {20, 7}) {
            EngineArrays a;
            for (int t = 1; t <= n; ++t) a.setTrial(t, t, 0.0, target(t));
            const std::vector<Word> words = scorerTestPage(a, {assign(ax, codeR, times, codeR)});
            PageScorer fresh;
            int abandoned = 0;
            int kept = 0;
            double errorSum = 0.0;
            for (int t = 1; t <= n; ++t) {
                errorSum += trialError(square(t), target(t));
                const double edge = scoreFromErrors(n, errorSum + (n - t) * 1e-16);
                for (const double weakest : {edge, edge * (1.0 - 1e-9), edge * (1.0 + 1e-9)}) {
                    for (const double ulps : {-2.0, -1.0, 0.0, 1.0, 2.0}) {
                        const double w = weakest + ulps * (std::nextafter(weakest, HUGE_VAL) - weakest);
                        const ScoreResult viaWords = fresh.score(scorerTestFreshRun(a.request(n, w), words));
                        const ScoreResult expected = scorerTestCarefully(a.request(n, w));
                        ASSERT_TRUE(scorerTestSame(viaWords, expected))
                            << name << " trial " << t << " against " << w;
                        (expected.abandoned ? abandoned : kept) += 1;
                    }
                }
            }
            // The edges are edges: some pages stop there, some run on.
            EXPECT_GT(abandoned, 0) << name;
            EXPECT_GT(kept, 0) << name;
        }
    }
}

// Fresh pages of one request that promises only its page changes run from their words with their set-up
// worked out once; a call in between for another Library or other trials (a page not fresh) is seen by the
// next fresh page, which scores as a careful scorer scores it.
TEST(Scorer, FreshPagesSeeTheLibraryAndTrialsAnyOtherCallChanged) {
    EngineArrays arrays[2];
    for (int t = 1; t <= 10; ++t) {
        arrays[0].setTrial(t, t, 0.0, t * t + 1.0);
        arrays[1].setTrial(t, -t, 1.0, 2.0 * t);
    }
    arrays[0].setMethod(1, 1, {assign(ax, codeR, times, codeR)});
    arrays[1].setMethod(1, 0, {});  // no Method: a call of it is refused
    const std::vector<std::vector<Line>> pages = {
        {assign(ax, codeR, times, codeR), assign(ax, ax, plus, one)},
        {call(bx, 1, codeR), assign(ax, bx, plus, one)},
    };
    struct Step {
        const char* what;
        int library;  // the arrays whose Library (and page) the request gives
        int trials;   // the arrays whose trials it gives
        std::size_t page;
        bool fresh;                  // a fresh page, with the promises that only the page changed
        std::int32_t pageClass = 1;  // slot 0's class
    };
    const Step steps[] = {
        {"first", 0, 0, 0, true},
        {"settled", 0, 0, 0, true},
        {"a call of slot 1", 0, 0, 1, true},
        {"another Library", 1, 0, 1, false},
        {"back to the first Library", 0, 0, 1, true},
        {"other trials", 0, 1, 0, false},
        {"back to the first trials", 0, 0, 0, true},
        {"another Library and other trials", 1, 1, 0, false},
        {"back to both", 0, 0, 1, true},
        {"a page of a class not scored", 0, 0, 0, false, 34},
        {"back to the first class", 0, 0, 0, true},
    };
    PageScorer kept;
    ScoreRequest fresh;  // the one request of the fresh pages
    for (const Step& step : steps) {
        EngineArrays& library = arrays[step.library];
        const std::vector<Word> words = scorerTestPage(library, pages[step.page]);
        ScoreRequest q = arrays[step.trials].request(10, 2.0);
        q.methodTable = library.table.data();
        q.methodLines = library.lines.data();
        library.classes[0] = step.pageClass;
        q.methodClasses = library.classes.data();
        PageScorer careful;
        careful.setCarefulOnly(true);
        const ScoreResult expected = careful.score(q);
        q.pageWords = words.data();
        q.freshPage = step.fresh;
        q.onlyPageChanged = true;
        q.sameTrials = true;
        ScoreResult viaKept;
        if (step.fresh) {
            fresh = q;
            viaKept = kept.score(fresh);
        } else {
            viaKept = kept.score(q);
        }
        EXPECT_TRUE(scorerTestSame(viaKept, expected)) << step.what;
        EXPECT_EQ(viaKept.code, expected.code) << step.what;
        EXPECT_EQ(viaKept.linesRun, expected.linesRun) << step.what;
    }
}

// A trial's error is |answer - target| / |target| to the last bit: worked out once per target, an exact
// answer or a target whose size is a power of two needs no division, and the score is the same as the
// formula's, on trials run together and one by one. Targets at the ends of what an answer can reach, a
// subnormal one (whose inverse is not exact), and answers just off them; the error alone at the ends of
// the range.
TEST(Scorer, ErrorsWithoutADivisionAreTheFormulasToTheLastBit) {
    const double targets[] = {0.5, 2.0, 1024.0, -8.0, 0x1p-1022, 0x1p400, 0x1p-1070, 3.0, 0.1, 1e-300, 1e140};
    auto formula = [](double answer, double target) {
        double e = std::fabs(answer - target) / std::fabs(target);
        if (std::isnan(e)) e = HUGE_VAL;
        return std::max(e, 1e-16);
    };
    for (const double target : {0x1p1022, 0x1p1023, -1e300, 0x1p-1074})
        for (const double answer : {target, target * 0.75, 0.0, 1e300})
            EXPECT_EQ(trialError(answer, target), formula(answer, target)) << target << " " << answer;
    for (const double off : {0.0, 1.0, 0x1p-30, -3e-310}) {
        EngineArrays a;
        const int n = static_cast<int>(std::size(targets));
        double sum = 0.0;
        for (int t = 1; t <= n; ++t) {
            const double target = targets[t - 1];
            const double answer = target + off * std::fabs(target) + (off == -3e-310 ? off : 0.0);
            a.setTrial(t, answer, 0.0, target);
            sum += formula(answer, target);
            EXPECT_EQ(trialError(answer, target), formula(answer, target)) << target << " " << off;
        }
        const double expected = scoreFromErrors(n, sum);
        // ax = R (all trials at once); the same with a jump back that is never taken (one by one).
        for (const std::vector<Line>& page :
             {std::vector<Line>{assign(ax, codeR, plus, ax)},
              std::vector<Line>{assign(ax, codeR, plus, ax), jump(2, bx, ax, minus, ax, 1)}}) {
            a.setMethod(0, 1, {});
            for (const Line& line : page) {
                a.setMethod(99, 1, {line});
                std::copy(a.record(99, 1), a.record(99, 1) + kRecordStride, a.record(0, ++a.lines[0]));
            }
            PageScorer scorer;
            ScoreRequest q = a.request(n);
            q.sameTrials = true;
            const ScoreResult r = scorer.score(q);
            ASSERT_EQ(r.code, kScoreRan);
            EXPECT_EQ(std::memcmp(&r.score, &expected, sizeof expected), 0) << off << " " << page.size();
            EXPECT_TRUE(scorerTestSame(r, scorer.score(q)));  // and the same again from the kept trials
        }
    }
    // A target of 0 (classes 11 to 14) is measured absolutely.
    EXPECT_EQ(trialError(0.25, 0.0), 0.25);
    EXPECT_EQ(trialError(0.0, 0.0), 1e-16);
    EXPECT_EQ(trialError(std::nan(""), 4.0), HUGE_VAL);
}

// What the scorer works out from the trials is kept only while the caller promises them unchanged; the
// values of the scored step alone may be given in place of every step's.
TEST(Scorer, TheTrialsAreKeptOnlyUnderThePromiseAndOneStepServesAsAll) {
    EngineArrays a;
    a.setMethod(0, 11, {assign(ax, codeR, times, two, 0)});
    a.record(0, 1)[fieldRHS1] = codeR;
    a.record(0, 1)[fieldProp1] = 2;  // ax = R.2 * 2
    for (int t = 1; t <= 4; ++t) {
        a.setTrial(t, 1 + t % 7, 0.0, 10.0 * t);
        for (int step = 1; step <= 3; ++step) a.value(1 + t % 7, 2, t, step) = 5.0 * t + step;
    }
    PageScorer kept;
    ScoreRequest q = a.request(4);
    q.step = 3;
    q.sameTrials = true;
    const ScoreResult first = kept.score(q);
    EXPECT_EQ(first.code, kScoreRan);
    EXPECT_TRUE(scorerTestSame(first, kept.score(q)));
    // Only the scored step, trial t's block at kTrialBlock·t.
    std::vector<double> step(a.values.begin() + kTrialBlock * (TRIALS_MAX + 1) * 3,
                             a.values.begin() + kTrialBlock * (TRIALS_MAX + 1) * 4);
    ScoreRequest fromStep = q;
    fromStep.trialValues = nullptr;
    fromStep.stepValues = step.data();
    PageScorer other;
    EXPECT_TRUE(scorerTestSame(first, other.score(fromStep)));
    // New targets without the promise are seen at once.
    a.setTrial(2, 1 + 2 % 7, 0.0, 12.0);
    q.sameTrials = false;
    PageScorer fresh;
    const ScoreResult changed = kept.score(q);
    EXPECT_NE(changed.score, first.score);
    EXPECT_TRUE(scorerTestSame(changed, fresh.score(q)));
}

}  // namespace
}  // namespace quovix::engine
