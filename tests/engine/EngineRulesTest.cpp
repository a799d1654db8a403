/*
 * Checks the rules the interpreter and scorer apply while running a page: property indices against
 * the environment's property count, object numbers for operands and call arguments, where a review
 * run stops, and how a transferred object count reaches the classic Scorer. Each case builds fresh
 * EngineArrays and runs method 0 in one of three ways: through a new Interpreter at trial 1, step
 * 1, through PageScorer, or through the classic Scorer call. Tests that set process-wide state,
 * meaning the method names and the transferred object count, reset it before they return.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/BuiltinMethods.h"
#include "engine/Simulator.h"

namespace quovix::engine {
namespace {

using namespace quovix::engine::testing;

// Both operands read object R, so each case moves only the two property indices, and the returned
// code shows which one was refused.
Line readsProperties(std::int32_t prop1, std::int32_t prop2) {
    Line l = assign(ax, codeR, plus, codeR);  // ax = R.prop1 + R.prop2
    l.prop1 = prop1;
    l.prop2 = prop2;
    return l;
}

// A new Interpreter per run means nothing carries over between cases. The view's values pointer is
// moved to the block of trial 1, step 1.
RunOutcome runWith(EngineArrays& a, const TrialView& base, const RunStop& stop = {}) {
    Interpreter interpreter;
    interpreter.attach(a.table.data(), a.lines.data(), a.classes.data());
    TrialView view = base;
    view.values = a.values.data() + kTrialBlock * (1 + 21 * 1);
    return interpreter.run(0, view, stop);
}

TEST(EngineRules, PropertyReadsStayWithinTheEnvironmentsProperties) {
    struct Case {
        std::int32_t properties, prop1, prop2;
        double code;
    };
    const Case cases[] = {
        {5, 5, 1, 0.0},
        {5, 6, 1, kRunPropertyFirst},
        {5, 1, 6, kRunPropertySecond},
        {0, 32, 1, 0.0},   // not given: 32
        {-3, 32, 1, 0.0},  // the same
        {40, 32, 1, 0.0},  // never beyond 32
        {40, 33, 1, kRunPropertyFirst},
    };
    for (const Case& c : cases) {
        EngineArrays a;
        a.setMethod(0, 11, {readsProperties(c.prop1, c.prop2)});
        TrialView view;
        view.paramR = 2;
        view.properties = c.properties;
        // Each case runs with R = 2 and the given property count; the expected code names the
        // operand whose index went beyond it.
        EXPECT_EQ(runWith(a, view).code, c.code) << c.properties << " " << c.prop1 << " " << c.prop2;
    }

    // The scorer passes the count on, the classic call from its property upper bound.
    EngineArrays a;
    a.setMethod(0, 11, {readsProperties(4, 1)});
    a.setTrial(1, 2, 0, 1.0);
    ScoreRequest q = a.request(1);
    // Three properties make the read of property 4 fail with the first operand's code; four let
    // the page run.
    q.properties = 3;
    PageScorer scorer;
    EXPECT_EQ(scorer.score(q).code, kRunPropertyFirst);
    q.properties = 4;
    EXPECT_EQ(scorer.score(q).code, kScoreRan);
    // ub is the classic call's property upper bound, and 3 and 4 repeat the two PageScorer cases
    // above.
    for (const std::int32_t ub : {3, 4}) {
        std::int32_t lines = 0;
        double score = 0.0;
        const double code =
            Scorer(a.values.data(), nullptr, 0, a.table.data(), a.lines.data(), 0, a.classes.data(), 0,
                   a.inputs.data(), a.targets.data(), lines, 7, ub, nullptr, 1, 1, 0.0, score);
        EXPECT_EQ(code, ub == 3 ? kRunPropertyFirst : kScoreRan) << ub;
    }
}

TEST(EngineRules, EveryObjectNumberIsCheckedTheSameWay) {
    // objectNumberCode returns 0 for a whole number in range. It returns the caller's code, here
    // 9, for 0, for 8 against OBJECTS_MAX and for NaN. A fraction gets kRunNonIntegerObject
    // whatever code is passed.
    EXPECT_EQ(objectNumberCode(3.0, OBJECTS_MAX, 9.0), 0.0);
    EXPECT_EQ(objectNumberCode(0.0, OBJECTS_MAX, 9.0), 9.0);
    EXPECT_EQ(objectNumberCode(8.0, OBJECTS_MAX, 9.0), 9.0);
    EXPECT_EQ(objectNumberCode(std::nan(""), OBJECTS_MAX, 9.0), 9.0);
    EXPECT_EQ(objectNumberCode(2.5, OBJECTS_MAX, 9.0), kRunNonIntegerObject);
    EXPECT_EQ(objectNumberCode(4.0, 3, 9.0), 9.0);  // strict: beyond the environment's objects

    // Object arguments of a call: out of range has a code per argument, not whole is the common one.
    struct Case {
        const char* what;
        std::int32_t callee;
        Line line;
        double code;
    };
    const Case cases[] = {
        {"first 0", 11, call(bx, 1, ax), kRunBoundObjectFirst},
        {"first not whole", 11, call(bx, 1, dx), kRunNonIntegerObject},
        {"second 0", 12, call(bx, 1, codeR, ax), kRunBoundObjectSecond},
        {"second not whole", 12, call(bx, 1, codeR, dx), kRunNonIntegerObject},
        {"both fine", 12, call(bx, 1, codeR, one), 0.0},
    };
    for (const Case& c : cases) {
        EngineArrays a;
        // Method 1 is an empty callee of the given class. The class 11 cases vary only the first
        // argument; the class 12 cases keep R as a valid first and vary the second.
        a.setMethod(1, c.callee, {});
        a.setMethod(0, 11, {assign(dx, one, divide, two), assign(dx, dx, plus, one), c.line});  // dx = 1.5
        TrialView view;
        view.paramR = 2;
        // An out-of-range argument gets a code naming its position, while a fraction gets the same
        // code in either position.
        EXPECT_EQ(runWith(a, view).code, c.code) << c.what;
    }
}

TEST(EngineRules, AReviewStopsAfterItsPressesAndZeroPressesStopBeforeLineOne) {
    struct Case {
        std::int32_t mode, line, presses;
        std::int32_t atLine, after;
    };
    for (const Case& c :
         {Case{4, 3, 9, 3, kRunNoStop}, Case{4, -1, 0, 0, kRunNoStop}, Case{5, 3, 3, 0, kRunNoStop},
          Case{7, -1, 0, 0, 0}, Case{8, -1, 2, 0, 2}, Case{8, -1, -4, 0, 0}, Case{0, 3, 3, 0, kRunNoStop}}) {
        // In these cases mode 4 stops at the given line, or at none for -1. Mode 7 stops after 0
        // top-level lines. Mode 8 stops after its presses, with -4 taken as 0. Modes 5 and 0 set
        // no stop.
        const RunStop stop = reviewRunStop(c.mode, c.line, c.presses);
        EXPECT_EQ(stop.atLine, c.atLine) << c.mode;
        EXPECT_EQ(stop.afterTopLevelLines, c.after) << c.mode;
        // any() is expected true exactly when a line stop is set or the after-count is not
        // negative.
        EXPECT_EQ(stop.any(), c.atLine > 0 || c.after >= 0) << c.mode;
    }
    EXPECT_FALSE(RunStop{}.any());

    EngineArrays a;
    // ax = 2, bx = 4, cx = 6: three top-level lines with distinct results, so the line reached and
    // the registers show how far a run got.
    a.setMethod(0, 1, {assign(ax, one, plus, one), assign(bx, two, plus, two), assign(cx, ax, plus, bx)});
    a.setTrial(1, 0, 0, 6.0);
    EXPECT_EQ(runWith(a, TrialView{}).topLevelLinesRun, 3);
    RunOutcome out = runWith(a, TrialView{}, reviewRunStop(7, -1, 0));
    EXPECT_EQ(out.lineReached, 1);
    EXPECT_EQ(out.topLevelLinesRun, 0);

    // The scorer stops its review the same way; its score is still that of the whole page.
    PageScorer scorer;
    scorer.setReview(ReviewSettings{1, 0, 7, -1, 0, 1});
    const ScoreResult r = scorer.score(a.request(1));
    EXPECT_EQ(r.code, kScoreRan);
    EXPECT_DOUBLE_EQ(r.score, 1.5);  // ax = 2 against 6
    EXPECT_EQ(scorer.lastState().lineReached, 1);
    EXPECT_EQ(scorer.lastState().topLevelLines, 0);
    EXPECT_EQ(scorer.lastState().registers[0], 0.0);
    scorer.setReview(ReviewSettings{1, 0, 8, -1, 2, 1});
    scorer.score(a.request(1));
    EXPECT_EQ(scorer.lastState().lineReached, 3);
    EXPECT_EQ(scorer.lastState().registers[1], 4.0);
}

// The review transfer's object count reaches the classic Scorer when the call itself gives none.
TEST(EngineRules, TheClassicScorerTakesTheTransferredObjectCount) {
    // Method slot 1 is named NumberOfObjects and has class 3 with no lines. Method 0, of class 1,
    // calls it into ax, so the answer is the object count that call sees.
    std::vector<std::string> names(3);
    names[1] = "NumberOfObjects";
    BuildMethodNameArray(names);
    EngineArrays a;
    a.setMethod(1, 3, {});
    a.setMethod(0, 1, {call(ax, 1)});
    a.setTrial(1, 0, 0, 1.0);
    // Runs the classic Scorer with the given object upper bound and reads the review registers
    // back. Register 0 is ax, which holds the count the call returned.
    auto answer = [&](std::int32_t objectsUb) {
        std::int32_t lines = 0;
        double score = 0.0;
        Scorer(a.values.data(), nullptr, 0, a.table.data(), a.lines.data(), 0, a.classes.data(), 0,
               a.inputs.data(), a.targets.data(), lines, objectsUb, 0, nullptr, 1, 1, 0.0, score);
        double registers[4] = {};
        std::int32_t reached = 0, total = 0, top = 0;
        ReviewStateReadBack(registers, reached, total, top);
        return registers[0];
    };
    // The transfer sets the process object count to 4. An upper bound of 0 falls back to that
    // count, while 6 is used as given.
    GlobalLevelTransferToDLL(1, 4, 5, -1, 0, 1);
    EXPECT_EQ(processObjectCount(), 4);
    EXPECT_EQ(answer(0), 4.0);
    EXPECT_EQ(answer(6), 6.0);
    // Restores OBJECTS_MAX as the process object count and clears the method names, so later tests
    // do not see this test's values.
    GlobalLevelTransferToDLL(0, OBJECTS_MAX, 0, -1, 0, 0);
    BuildMethodNameArray({});
}

}  // namespace
}  // namespace quovix::engine
