// The lines a page of the search may hold (how each rule reads against the program's compiler is shown by
// the language tests' SearchPagesReadBack): a page with any other line is refused before it runs, with the
// run code of its first such line, even where no trial would reach that line.

#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "engine/PageRules.h"

namespace quovix::engine {
namespace {

using namespace quovix::engine::testing;

// Library slots and their classes in these tests.
enum : std::int32_t {
    kSquare = 1,          // class 1
    kSum = 2,             // class 2
    kTen = 3,             // class 3
    kDistance = 4,        // class 11
    kBetween = 5,         // class 12
    kClosest = 6,         // class 13
    kRun = 7,             // class 21
    kOrbit = 8,           // class 22
    kHeadWest = 9,        // class 23
    kRulesConstant = 10,  // built-ins from here
    kRulesNextStep = 11,
    kRulesObjectNumber = 12,
    kRulesWait = 13,
    kRulesVirtual = 14,
    kRulesSimulator = 15,
};
// Six properties per object: a line reading property 6 runs, while one reading property 7 is
// refused with kRunPropertyFirst, as the cases below check.
constexpr std::int32_t kProperties = 6;
// Three Environment properties, so Constant(E.3) runs and Constant(E.4) is refused with
// kRunEnvPropertyOutOfRange.
constexpr std::int32_t kEnvProperties = 3;

// Bundles the method arrays, the built-in table and the scorer; each case builds a fresh one, so
// no page left in slot 0 by an earlier case carries over.
struct PageRun {
    EngineArrays a;
    BuiltinTable builtins;
    PageScorer scorer;

    PageRun() {
        // Every slot, built-ins included, gets a class and the same one-line body, so any call the
        // rules allow has something to run; the built-in slots are also registered by kind below.
        const std::pair<std::int32_t, std::int32_t> classes[] = {
            {kSquare, 1},        {kSum, 2},           {kTen, 3},
            {kDistance, 11},     {kBetween, 12},      {kClosest, 13},
            {kRun, 21},          {kOrbit, 22},        {kHeadWest, 23},
            {kRulesConstant, 1}, {kRulesNextStep, 1}, {kRulesObjectNumber, 1},
            {kRulesWait, 21},    {kRulesVirtual, 3},  {kRulesSimulator, 34}};
        for (const auto& [slot, methodClass] : classes)
            a.setMethod(slot, methodClass, {assign(ax, one, plus, one)});
        builtins.set(kRulesConstant, BuiltinKind::constant);
        builtins.set(kRulesNextStep, BuiltinKind::nextStep);
        builtins.set(kRulesObjectNumber, BuiltinKind::objectNumber);
        builtins.set(kRulesWait, BuiltinKind::wait);
        builtins.set(kRulesVirtual, BuiltinKind::virtualMethod);
        builtins.set(kRulesSimulator, BuiltinKind::simulator);
        // The scorer is handed the address of this run's own table, which is a member of the same
        // object as the scorer.
        scorer.setBuiltins(&builtins);
        // Two trials with the same values; with two lines reached per trial, a running page
        // reports 2 * 2 lines.
        for (int t = 1; t <= 2; ++t) a.setTrial(t, 2.0, 3.0, 10.0);
    }

    // Puts the page under test in slot 0 with the given class and scores it; the flag vector has
    // one entry for each property index from 0 to 6, each set to 1.
    ScoreResult score(std::int32_t methodClass, std::initializer_list<Line> page) {
        // Slot 0 holds the page itself, so a call to slot 0 is the case refused with
        // kRunCalledItself.
        a.setMethod(0, methodClass, page);
        ScoreRequest q = a.request(2);
        q.properties = kProperties;
        q.envPropertyCount = kEnvProperties;
        q.objects = 7;
        std::vector<std::int32_t> flags(kProperties + 1, 1);
        q.propertyTargets = flags.data();
        q.propertyTargetCount = kProperties + 1;
        return scorer.score(q);
    }
};

// Sets the one or two property numbers a line carries; the second defaults to 0.
Line withProperties(Line l, std::int32_t prop1, std::int32_t prop2 = 0) {
    l.prop1 = prop1;
    l.prop2 = prop2;
    return l;
}

// A call of the Constant built-in that names its Environment property through eprp.
Line constantOf(std::int32_t envProp) {
    Line l = call(ax, kRulesConstant);
    l.eprp = envProp;
    return l;
}

TEST(PageRules, ALineTheCompilerWouldNotReadBackRefusesThePageBeforeItRuns) {
    struct Case {
        const char* what;
        std::int32_t methodClass;
        Line line;
        double code;  // 0: the page runs
    };
    // Each case pairs a class with one line: for example, class 1 calling class 1 and class 3
    // calling class 2 run, while class 1 calling class 11 or 12 is refused with kRunLowCallsHigh.
    const Case cases[] = {
        {"class 1 calls class 1", 1, call(ax, kSquare, codeR), 0.0},
        {"class 1 calls class 11", 1, call(ax, kDistance, codeR), kRunLowCallsHigh},
        {"class 1 calls class 12", 1, call(bx, kBetween, cx, cx), kRunLowCallsHigh},
        {"class 3 calls class 2", 3, call(ax, kSum, one, two), 0.0},
        {"the page calls itself", 1, call(ax, 0), kRunCalledItself},
        {"a slot beyond the table", 1, call(ax, 60), kRunUnknownCallee},
        {"VirtualMethod", 3, call(ax, kRulesVirtual), kRunUnknownCallee},
        {"Simulator", 22, call(ax, kRulesSimulator), kRunUnknownCallee},
        {"class 21 calls Sub 23", 21, call(ax, kHeadWest), kRunCallNotAllowed},
        {"class 22 calls Sub 21", 22, call(ax, kRun, two), 0.0},
        {"class 11 calls Sub 21", 11, call(ax, kRun, two), kRunObjectCallsDynamic11Standalone},
        {"Wait outside the Simulator", 22, call(ax, kRulesWait, one), kRunCallNotAllowed},
        {"a property beyond the Environment's, read", 11, withProperties(assign(ax, codeR, plus, one), 7),
         kRunPropertyFirst},
        {"and as second operand", 12, withProperties(assign(ax, one, plus, codeS), 0, 0), kRunPropertySecond},
        {"a property of the Environment", 11, withProperties(assign(ax, codeR, plus, one), 6), 0.0},
        {"a number argument written R", 11, call(ax, kSquare, codeR), kRunCallParameterNotAllowed},
        {"a number argument R.p", 11, withProperties(call(ax, kSquare, codeR), 2), 0.0},
        {"a number argument written cx", 13, call(ax, kSquare, cx), kRunCallParameterNotAllowed},
        {"ObjectNumber(R) in class 14", 14, call(ax, kRulesObjectNumber, codeR), 0.0},
        {"ObjectNumber(R) in class 11", 11, call(ax, kRulesObjectNumber, codeR), kRunCallParameterNotAllowed},
        {"an object argument keeps no property", 11, withProperties(call(ax, kDistance, codeR), 0), 0.0},
        {"Constant(E.3)", 1, constantOf(3), 0.0},
        {"Constant(E.4)", 1, constantOf(4), kRunEnvPropertyOutOfRange},
        {"NextStep(R.p)", 21, withProperties(call(ax, kRulesNextStep, codeR), 1), 0.0},
        {"NextStep(ax): no property to write", 21, withProperties(call(ax, kRulesNextStep, ax), 1),
         kRunCallParameterNotAllowed},
        {"NextStep in class 1", 1, call(ax, kRulesNextStep, codeR), kRunCallParameterNotAllowed},
        {"class 22 names R standalone", 22, call(ax, kRun, codeR), kRunCallParameterNotAllowed},
        {"class 24 names cx standalone", 24, call(ax, kRun, cx), kRunCallParameterNotAllowed},
        {"class 23 names 4 standalone", 23, call(ax, kRun, codeR), 0.0},
    };
    for (const Case& c : cases) {
        // A fresh run per case, so each page is scored against the same library and the same
        // trials.
        PageRun run;
        // The line stands last, behind a jump past the end, so no trial reaches it.
        const ScoreResult r =
            run.score(c.methodClass, {assign(bx, one, plus, two), jump(2, ax, one, plus, one, 4), c.line});
        // A page the rules accept runs its first two lines on each of the two trials.
        if (c.code == 0.0) {
            EXPECT_EQ(r.code, kScoreRan) << c.what;
            EXPECT_EQ(r.linesRun, 2 * 2) << c.what;
            continue;
        }
        // A refused page reports the code of the offending line, a score of 0 and no lines run,
        // even though that line is unreachable.
        EXPECT_EQ(r.code, c.code) << c.what;
        EXPECT_EQ(r.score, 0.0) << c.what;
        EXPECT_EQ(r.linesRun, 0) << c.what;  // nothing ran
        // The reached line is 3, the position of the refused line, and not any line a trial got
        // to.
        EXPECT_EQ(r.lastRun.lineReached, 3) << c.what;
    }
}

}  // namespace
}  // namespace quovix::engine
