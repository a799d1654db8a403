#include "engine/Simulator.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "EngineFixture.h"
#include "engine/PageUnpack.h"
#include "engine/Random.h"
#include "engine/Scorer.h"

namespace quovix::engine {
namespace {

using namespace quovix::engine::testing;

// Slots of the little Library every test uses.
constexpr int kNextStep = 1;
constexpr int kWait = 2;
constexpr int kMoveRight = 3;  // class 21: R.X + 1 ==> NextStep(R.X)
constexpr int kMoveLeft = 4;   // class 21: R.X - 1 ==> NextStep(R.X)
constexpr int kChase = 5;      // class 22: S.X ==> NextStep(R.X)
constexpr int kBusy = 6;       // class 21: loops R.Y times, 2 lines a turn, changes nothing
constexpr int kSum = 7;        // class 1: not callable from a page
constexpr int kTrial = 3;
constexpr int kX = 1;
constexpr int kY = 2;

Line propertyLine(std::int32_t lhs, std::int32_t code, std::int32_t prop, std::int32_t opr, std::int32_t b) {
    Line l = assign(lhs, code, opr, b);
    l.prop1 = prop;
    return l;
}

Line nextStepLine(std::int32_t reg, std::int32_t objectCode, std::int32_t prop) {
    Line l = call(reg, kNextStep, objectCode);
    l.prop1 = prop;
    return l;
}

// A page line "Method object, second for steps steps".
Line pageCall(int method, int object, int steps, int second = 1) {
    Line l;
    l.type = 7;
    l.method = method;
    l.rhs1 = object - 1;
    l.rhs2 = second - 1;
    l.steps = steps - 1;
    return l;
}

struct Criteria {
    std::vector<double> cells = std::vector<double>(kCriteriaSize, 0.0);
    std::array<int, kCriteriaSets> rows{};

    double& cell(int set, int row, int column) {
        return cells[set + kCriteriaSets * (row + kCriteriaRows * column)];
    }

    // obj.prop rel typed value, then the connector (1 AND, 2 OR, 3 DONE/Then).
    Criteria& typed(int set, int object, int prop, int relation, double value, int connector) {
        const int r = rows[set]++;
        cell(set, r, 1) = object;
        cell(set, r, 2) = prop;
        cell(set, r, 3) = relation;
        cell(set, r, 4) = 1;
        cell(set, r, 7) = value;
        cell(set, r, 8) = connector;
        return *this;
    }
    Criteria& compared(int set, int object, int prop, int relation, int objectB, int propB, int connector) {
        typed(set, object, prop, relation, 0.0, connector);
        const int r = rows[set] - 1;
        cell(set, r, 4) = 0;
        cell(set, r, 5) = objectB;
        cell(set, r, 6) = propB;
        return *this;
    }
    // The award of the end-state row just added: typed, or obj.prop when object > 0.
    Criteria& award(double value, bool done, int object = 0, int prop = 0) {
        const int r = rows[kCriteriaEndState] - 1;
        cell(kCriteriaEndState, r, 9) = object > 0 ? 0 : 1;
        cell(kCriteriaEndState, r, 10) = object;
        cell(kCriteriaEndState, r, 11) = prop;
        cell(kCriteriaEndState, r, 12) = value;
        cell(kCriteriaEndState, r, 13) = done ? 1 : 0;
        return *this;
    }
};

constexpr int kEqual = 1, kLess = 2, kGreaterEqual = 5;

// Criteria that never end a run early and award nothing unless told.
Criteria quietCriteria() {
    Criteria c;
    c.typed(kCriteriaFailure, 7, kY, kGreaterEqual, 1e9, 3);
    c.typed(kCriteriaSuccess, 7, kY, kGreaterEqual, 1e9, 3);
    c.typed(kCriteriaEndState, 7, kY, kGreaterEqual, 1e9, 3).award(1000, true);
    return c;
}

struct SimulationFixture {
    EngineArrays a;
    BuiltinTable builtins;
    Criteria criteria = quietCriteria();
    std::vector<std::int32_t> objectMethods = std::vector<std::int32_t>(kObjectMethodTableSize, 0);
    std::vector<std::int32_t> attached = std::vector<std::int32_t>(METHODS_MAX, 0);
    std::vector<double> env = std::vector<double>(ENV_PROPERTIES_MAX + 1, 0.0);
    std::unique_ptr<PageSimulator> simulator = std::make_unique<PageSimulator>();
    SimulationSetup setup;

    SimulationFixture() {
        a.setMethod(kNextStep, 1, {});
        a.setMethod(kWait, 21, {});
        a.setMethod(kMoveRight, 21, {propertyLine(ax, codeR, kX, plus, one), nextStepLine(ax, codeR, kX)});
        a.setMethod(kMoveLeft, 21, {propertyLine(ax, codeR, kX, minus, one), nextStepLine(ax, codeR, kX)});
        a.setMethod(kChase, 22, {propertyLine(ax, codeS, kX, plus, ax), nextStepLine(ax, codeR, kX)});
        a.setMethod(kBusy, 21, {assign(bx, bx, plus, one), propertyLine(bx, codeR, kY, plus, ax)});
        // line 2 above is rewritten as the loop test "if bx < R.Y + ax then goto 1"
        std::int32_t* loop = a.record(kBusy, 2);
        loop[fieldType] = 2;
        loop[fieldLHS] = bx;
        loop[fieldRHS1] = codeR;
        loop[fieldProp1] = kY;
        loop[fieldRHS2] = ax;
        loop[fieldGoto] = 0;
        a.setMethod(kSum, 1, {});
        a.classes[0] = 34;
        builtins.set(kNextStep, BuiltinKind::nextStep);
        builtins.set(kWait, BuiltinKind::wait);
        simulator->setBuiltins(&builtins);
        setup.intelligentObject = 1;
        setup.trial = kTrial;
        setup.steps = 6;
        setup.failurePoints = 1.0;
        setup.successPoints = -0.5;
    }

    void page(std::initializer_list<Line> lines) { a.setMethod(0, 34, lines); }
    void objectMethod(int object, int index, int method, int secondary = 0) {
        objectMethods[objectMethodIndex(object, 1, index)] = method;
        if (method >= 0 && method < kObjectMethodIndices)
            objectMethods[objectMethodIndex(object, 2, method)] = secondary;
    }
    double x(int object, int step) { return a.value(object, kX, kTrial, step); }

    SimulationResult run(double weakest = 0.0) {
        setup.criteria = criteria.cells.data();
        setup.objectMethods = objectMethods.data();
        setup.attachedMethods = attached.data();
        setup.envProperties = env.data();
        setup.envPropertiesUb = ENV_PROPERTIES_MAX;
        simulator->configure(setup);
        return again(weakest);
    }
    SimulationResult again(double weakest = 0.0) {
        SimulationRequest request;
        request.trialValues = a.values.data();
        request.methodTable = a.table.data();
        request.methodLines = a.lines.data();
        request.methodClasses = a.classes.data();
        request.weakestPoolScore = weakest;
        return simulator->run(request);
    }
};

// Step by step: other objects act, then the page's current call; a call stays current for its steps and
// the page starts again from line 1 after its last line.
TEST(Simulator, PageCallsLastTheirStepsAndWrap) {
    SimulationFixture f;
    f.objectMethod(2, 1, kMoveRight);
    f.page({pageCall(kMoveRight, 1, 2), pageCall(kMoveLeft, 1, 1)});
    const SimulationResult r = f.run();
    EXPECT_EQ(r.status, kSimulationRanToEnd);
    EXPECT_EQ(r.stepsRun, 6);
    const double expectedObject1[] = {0, 1, 2, 1, 2, 3};
    for (int s = 1; s <= 6; ++s) {
        EXPECT_EQ(f.x(1, s), expectedObject1[s - 1]) << "step " << s;
        EXPECT_EQ(f.x(2, s), s - 1) << "step " << s;
    }
    // Each simulated step: the page line and the callee's two lines.
    EXPECT_EQ(r.linesRun, 5 * 3);
    EXPECT_DOUBLE_EQ(r.score, 5 * 0.5);
    EXPECT_EQ(f.simulator->lastState().topLevelLines, 5);
}

TEST(Simulator, WaitStandsStillAndStepsStillCount) {
    SimulationFixture f;
    f.page({pageCall(kWait, 1, 3), pageCall(kMoveRight, 1, 1)});
    f.a.value(1, kX, kTrial, 1) = 10.0;
    const SimulationResult r = f.run();
    const double expected[] = {10, 10, 10, 10, 11, 11};
    for (int s = 1; s <= 6; ++s) EXPECT_EQ(f.x(1, s), expected[s - 1]) << "step " << s;
    EXPECT_EQ(r.linesRun, 5 + 2);  // one line a step, and MoveRight's two
}

// Everyone reads state s; a later writer of the same cell wins.
TEST(Simulator, MethodsReadTheStepBeforeAndTheLaterWriterWins) {
    SimulationFixture f;
    f.a.value(2, kX, kTrial, 1) = 5.0;
    f.objectMethod(3, 1, kChase, 2);   // object 3 takes object 2's X of the step before
    f.objectMethod(2, 1, kMoveRight);  // object 2 moves on
    f.objectMethod(2, 2, kMoveLeft);   // and back, read from the same state: its left move wins
    f.setup.steps = 3;
    f.page({});
    f.run();
    EXPECT_EQ(f.x(2, 2), 4.0);
    EXPECT_EQ(f.x(3, 2), 5.0);
    EXPECT_EQ(f.x(3, 3), 4.0);
}

TEST(Simulator, FailureIsTestedBeforeSuccess) {
    SimulationFixture f;
    f.criteria = Criteria{};
    f.criteria.typed(kCriteriaFailure, 1, kX, kGreaterEqual, 2, 3);
    f.criteria.typed(kCriteriaSuccess, 1, kX, kGreaterEqual, 2, 3);
    f.criteria.typed(kCriteriaEndState, 1, kX, kEqual, 2, 3).award(50, true);
    f.page({pageCall(kMoveRight, 1, 1)});
    const SimulationResult r = f.run();
    EXPECT_EQ(r.status, kSimulationFailed);
    EXPECT_EQ(r.stepsRun, 3);
    EXPECT_DOUBLE_EQ(r.score, 2 * 0.5 + 50);
}

TEST(Simulator, SuccessEndsTheRunEarly) {
    SimulationFixture f;
    f.criteria.cell(kCriteriaSuccess, 0, 3) = kEqual;
    f.criteria.cell(kCriteriaSuccess, 0, 1) = 1;
    f.criteria.cell(kCriteriaSuccess, 0, 2) = kX;
    f.criteria.cell(kCriteriaSuccess, 0, 7) = 3;
    f.page({pageCall(kMoveRight, 1, 1)});
    const SimulationResult r = f.run();
    EXPECT_EQ(r.status, kSimulationSucceeded);
    EXPECT_EQ(r.stepsRun, 4);
    EXPECT_EQ(f.x(1, 4), 3.0);
}

// AND binds tighter than OR: a set is an OR of AND-chains.
TEST(Simulator, AndBindsTighterThanOr) {
    struct Case {
        std::array<bool, 3> conditions;
        std::array<int, 2> connectors;  // 1 AND, 2 OR between them
        bool holds;
    };
    const Case cases[] = {
        {{true, false, false}, {2, 1}, true},   // T OR (F AND F)
        {{false, true, true}, {1, 2}, true},    // (F AND T) OR T
        {{true, false, false}, {1, 2}, false},  // (T AND F) OR F
        {{false, true, true}, {2, 1}, true},    // F OR (T AND T)
        {{true, true, false}, {1, 1}, false},   // T AND T AND F
        {{false, false, true}, {2, 2}, true},   // F OR F OR T
    };
    for (const Case& c : cases) {
        SimulationFixture f;
        f.a.value(4, kY, kTrial, 1) = 5.0;
        f.criteria = quietCriteria();
        f.criteria.rows[kCriteriaSuccess] = 0;
        for (int i = 0; i < 3; ++i)
            f.criteria.typed(kCriteriaSuccess, 4, kY, kEqual, c.conditions[i] ? 5.0 : 6.0,
                             i < 2 ? c.connectors[i] : 3);
        f.setup.steps = 2;
        f.page({});
        EXPECT_EQ(f.run().status, c.holds ? kSimulationSucceeded : kSimulationRanToEnd)
            << c.conditions[0] << c.conditions[1] << c.conditions[2] << " " << c.connectors[0]
            << c.connectors[1];
    }
}

TEST(Simulator, EndStateGroupsAwardTypedOrPropertyValues) {
    SimulationFixture f;
    f.a.value(4, kY, kTrial, 1) = 5.0;
    f.a.value(5, kY, kTrial, 1) = 7.0;
    f.criteria.rows[kCriteriaEndState] = 0;
    f.criteria.typed(kCriteriaEndState, 4, kY, kEqual, 5, 3).award(50, false);         // holds
    f.criteria.typed(kCriteriaEndState, 4, kY, kLess, 5, 3).award(20, false);          // does not
    f.criteria.typed(kCriteriaEndState, 4, kY, kEqual, 5, 1);                          // holds AND
    f.criteria.compared(kCriteriaEndState, 5, kY, 4, 4, kY, 3).award(0, true, 5, kY);  // 7 > 5: award 7
    f.criteria.typed(kCriteriaEndState, 4, kY, kEqual, 5, 3).award(1000, true);  // after the end: ignored
    f.setup.steps = 2;
    f.page({});
    const SimulationResult r = f.run();
    EXPECT_EQ(r.status, kSimulationRanToEnd);
    EXPECT_DOUBLE_EQ(r.score, 0.5 + 50 + 7);
}

// Every kind of criterion the set-up can write: each relation against a typed value or another object's
// property, and what a set left blank means.
TEST(Simulator, EachRelationComparesWithATypedValueOrAProperty) {
    constexpr int kLessEqual = 3, kGreater = 4, kNotEqual = 6;
    struct Case {
        int relation;
        double right;  // object 4's Y is 5
        bool holds;
    };
    const Case cases[] = {
        {kEqual, 5, true},        {kEqual, 6, false},        {kLess, 6, true},     {kLess, 5, false},
        {kLessEqual, 5, true},    {kLessEqual, 4, false},    {kGreater, 4, true},  {kGreater, 5, false},
        {kGreaterEqual, 5, true}, {kGreaterEqual, 6, false}, {kNotEqual, 4, true}, {kNotEqual, 5, false},
    };
    for (const Case& c : cases) {
        for (const bool typed : {true, false}) {
            SimulationFixture f;
            f.a.value(4, kY, kTrial, 1) = 5.0;
            f.a.value(5, kY, kTrial, 1) = c.right;
            f.criteria.rows[kCriteriaSuccess] = 0;
            if (typed)
                f.criteria.typed(kCriteriaSuccess, 4, kY, c.relation, c.right, 3);
            else
                f.criteria.compared(kCriteriaSuccess, 4, kY, c.relation, 5, kY, 3);
            f.setup.steps = 2;
            f.page({});
            EXPECT_EQ(f.run().status, c.holds ? kSimulationSucceeded : kSimulationRanToEnd)
                << "relation " << c.relation << " against " << c.right << (typed ? " typed" : " property");
        }
    }
}

// A set whose row 0 names no object was left blank: a blank failure or success set never ends the run, a
// blank end-state set awards nothing, and what its other rows hold is never read.
TEST(Simulator, BlankSetsNeverHoldAndAwardNothing) {
    auto blank = [](Criteria& c, int set) {
        for (int r = 0; r < kCriteriaRowsUsed; ++r)
            for (int column = 1; column <= 13; ++column) c.cell(set, r, column) = 0;
    };
    struct Case {
        const char* what;
        bool failureBlank, successBlank, endStateBlank;
        double status;
        double score;  // 0.5 points a step, and the end-state awards
    };
    const Case cases[] = {
        {"nothing blank", false, false, false, kSimulationSucceeded, 2 * 0.5 + 50},
        {"failure blank", true, false, false, kSimulationSucceeded, 2 * 0.5 + 50},
        {"success blank", false, true, false, kSimulationRanToEnd, 5 * 0.5 + 50},
        {"end state blank", false, false, true, kSimulationSucceeded, 2 * 0.5},
        {"all three blank", true, true, true, kSimulationRanToEnd, 5 * 0.5},
    };
    for (const Case& c : cases) {
        SimulationFixture f;
        f.criteria = Criteria{};
        f.criteria.typed(kCriteriaFailure, 1, kX, kGreaterEqual, 1e9, 3);
        f.criteria.typed(kCriteriaSuccess, 1, kX, kGreaterEqual, 2, 3);
        f.criteria.typed(kCriteriaEndState, 1, kX, kGreaterEqual, 0, 3).award(50, true);
        for (const auto& [set, isBlank] :
             {std::pair{kCriteriaFailure, c.failureBlank}, std::pair{kCriteriaSuccess, c.successBlank},
              std::pair{kCriteriaEndState, c.endStateBlank}}) {
            if (!isBlank) continue;
            blank(f.criteria, set);
            // What an earlier entry left in a row the blank set never reaches, out of range too.
            f.criteria.cell(set, 1, 1) = 9;
            f.criteria.cell(set, 1, 3) = 77;
        }
        f.page({pageCall(kMoveRight, 1, 1)});
        const SimulationResult r = f.run();
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_DOUBLE_EQ(r.score, c.score) << c.what;
    }
}

TEST(Simulator, ReviewStopsAfterItsStepsWithStatusNotConcluded) {
    SimulationFixture f;
    f.setup.steps = 10;
    f.page({pageCall(kMoveRight, 1, 2), pageCall(kWait, 1, 1)});
    f.simulator->setReview({7, 0, 3});
    SimulationResult r = f.run();
    EXPECT_EQ(r.status, kSimulationNotConcluded);
    EXPECT_EQ(r.stepsRun, 4);
    EXPECT_EQ(f.simulator->lastState().topLevelLines, 3);
    EXPECT_EQ(f.simulator->lastState().lineReached, 1);  // Wait done, line 1 comes next
    EXPECT_DOUBLE_EQ(r.score, 3 * 0.5);                  // no end-state awards before the end
    // Mode 4: stops when the page is about to start line 2.
    f.simulator->setReview({4, 2, 0});
    r = f.again();
    EXPECT_EQ(r.status, kSimulationNotConcluded);
    EXPECT_EQ(r.stepsRun, 3);
    EXPECT_EQ(f.simulator->lastState().lineReached, 2);
    // Enough presses to reach the end, and mode 5: the run's own status.
    f.simulator->setReview({8, 0, 9});
    EXPECT_EQ(f.again().status, kSimulationRanToEnd);
    f.simulator->setReview({5, 0, 0});
    EXPECT_EQ(f.again().stepsRun, 10);
    // No presses yet: stopped before the first step.
    f.simulator->setReview({7, 0, 0});
    r = f.again();
    EXPECT_EQ(r.status, kSimulationNotConcluded);
    EXPECT_EQ(r.stepsRun, 1);
    EXPECT_EQ(f.simulator->lastState().topLevelLines, 0);
}

// With the environment's property count given, every property a Method or a criterion names must lie
// within it.
TEST(Simulator, PropertiesBeyondTheEnvironmentsCountAreErrors) {
    constexpr int kReadsThird = 20;  // class 21: R.3 + 1 ==> NextStep(R.X)
    SimulationFixture f;
    f.a.setMethod(kReadsThird, 21, {propertyLine(ax, codeR, 3, plus, one), nextStepLine(ax, codeR, kX)});
    f.page({pageCall(kReadsThird, 1, 1)});
    f.setup.properties = 3;
    EXPECT_EQ(f.run().status, kSimulationRanToEnd);
    f.setup.properties = 2;
    EXPECT_EQ(f.run().status, kRunPropertyFirst);
    f.page({pageCall(kMoveRight, 1, 1)});
    f.objectMethod(2, 1, kReadsThird);
    EXPECT_EQ(f.run().status, kRunPropertyFirst);
    f.objectMethod(2, 1, 0);
    EXPECT_EQ(f.run().status, kSimulationRanToEnd);
    // A criterion on property 3 is refused when the parameters are taken.
    f.criteria.cell(kCriteriaFailure, 0, 2) = 3;
    EXPECT_EQ(f.run().status, kRunPropertyFirst);
    f.setup.properties = 0;  // not given: 32
    EXPECT_EQ(f.run().status, kSimulationRanToEnd);
}

TEST(Simulator, EveryLineCountsAgainstTheSimulationLimit) {
    SimulationFixture f;
    f.a.value(2, kY, kTrial, 1) = 240.0;  // 480 lines a run of kBusy
    for (int i = 1; i <= 30; ++i) f.objectMethod(2, i, kBusy);
    f.setup.steps = STEPS_MAX;
    f.page({pageCall(kWait, 1, 1)});
    const SimulationResult r = f.run();
    EXPECT_EQ(r.status, kRunSimulationLimit);
    EXPECT_EQ(r.score, 0.0);
    EXPECT_LT(r.stepsRun, STEPS_MAX);
    EXPECT_GT(r.stepsRun, 60);
}

// The page does not change the trial's starting state: every page starts from the state the run began with.
TEST(Simulator, EveryPageStartsFromTheTrialAsItWas) {
    SimulationFixture f;
    f.a.value(1, kX, kTrial, 1) = 100.0;
    f.page({pageCall(kMoveRight, 1, 1)});
    f.run();
    EXPECT_EQ(f.x(1, 6), 105.0);
    f.a.value(1, kX, kTrial, 1) = -7.0;  // another writer
    f.again();
    EXPECT_EQ(f.x(1, 1), 100.0);
    EXPECT_EQ(f.x(1, 6), 105.0);
}

// Every simulated step goes back to the caller whole: the properties the Environment has as simulated, the
// values beyond them as step 1 holds them. A caller may ask for the steps later, as the last run left them.
TEST(Simulator, TheSimulatedStepsGoBackWholeAtOnceOrWhenAsked) {
    SimulationFixture f;
    f.setup.properties = 2;
    f.a.value(1, kX, kTrial, 1) = 100.0;
    f.a.value(1, 3, kTrial, 1) = 33.0;  // beyond the Environment's properties
    f.a.value(6, 32, kTrial, 1) = -1.5;
    f.page({pageCall(kMoveRight, 1, 1)});
    EXPECT_EQ(f.run().stepsRun, 6);
    for (int s = 1; s <= 6; ++s) {
        EXPECT_EQ(f.x(1, s), 99.0 + s) << s;
        EXPECT_EQ(f.a.value(1, 3, kTrial, s), 33.0) << s;
        EXPECT_EQ(f.a.value(6, 32, kTrial, s), -1.5) << s;
    }
    const std::vector<double> written = f.a.values;

    f.page({pageCall(kMoveLeft, 1, 1)});
    SimulationRequest request;
    request.trialValues = f.a.values.data();
    request.methodTable = f.a.table.data();
    request.methodLines = f.a.lines.data();
    request.methodClasses = f.a.classes.data();
    request.writeBack = false;
    EXPECT_EQ(f.simulator->run(request).stepsRun, 6);
    EXPECT_EQ(f.a.values, written);  // nothing written yet
    f.simulator->writeBack(f.a.values.data());
    for (int s = 1; s <= 6; ++s) {
        EXPECT_EQ(f.x(1, s), 101.0 - s) << s;
        EXPECT_EQ(f.a.value(1, 3, kTrial, s), 33.0) << s;
    }
}

TEST(Simulator, PageThatCannotGainIsAbandoned) {
    SimulationFixture f;
    f.setup.failurePoints = 0.0;
    f.setup.successPoints = -1.0;
    f.criteria.cell(kCriteriaEndState, 0, 12) = -5.0;
    f.page({pageCall(kMoveRight, 1, 1)});
    const SimulationResult r = f.run(2.0);
    EXPECT_TRUE(r.abandoned);
    EXPECT_EQ(r.stepsRun, 2);
    EXPECT_LE(r.score, 0.0);
    // Not abandoned while a typed award could still lift it.
    f.criteria.cell(kCriteriaEndState, 0, 12) = 5.0;
    EXPECT_FALSE(f.run(2.0).abandoned);
}

// Bad numbers from the Library or the criteria give a code, never a read outside an array.
TEST(Simulator, BadInputGivesItsCode) {
    struct Case {
        const char* what;
        void (*change)(SimulationFixture&);
        double code;
    };
    const Case cases[] = {
        {"failure object 0 after row 0",
         [](SimulationFixture& f) {
             f.criteria.cell(1, 0, 8) = 1;
             f.criteria.cell(1, 1, 1) = 0;
         },
         kRunFailureCriteriaObject},
        {"success object 8", [](SimulationFixture& f) { f.criteria.cell(2, 0, 1) = 8; },
         kRunSuccessCriteriaObject},
        {"end-state object B 9",
         [](SimulationFixture& f) {
             f.criteria.cell(3, 0, 4) = 0;
             f.criteria.cell(3, 0, 5) = 9;
             f.criteria.cell(3, 0, 6) = 1;
         },
         kRunEndStateCriteriaObject},
        {"award object 0",
         [](SimulationFixture& f) {
             f.criteria.cell(3, 0, 9) = 0;
             f.criteria.cell(3, 0, 10) = 0;
         },
         kRunAwardObject},
        {"property 33", [](SimulationFixture& f) { f.criteria.cell(1, 0, 2) = 33; }, kRunPropertyFirst},
        {"object 2.5", [](SimulationFixture& f) { f.criteria.cell(2, 0, 1) = 2.5; },
         kRunSuccessCriteriaObject},
        {"relation 7", [](SimulationFixture& f) { f.criteria.cell(1, 0, 3) = 7; }, kScoreInconsistent},
        {"set never done",
         [](SimulationFixture& f) {
             f.criteria.rows[kCriteriaEndState] = 0;
             for (int r = 0; r < kCriteriaRowsUsed; ++r)
                 f.criteria.typed(kCriteriaEndState, 2, kX, kEqual, 0, 3).award(1, false);
         },
         kScoreInconsistent},
        {"intelligent object 0", [](SimulationFixture& f) { f.setup.intelligentObject = 0; },
         kRunIntelligentObject},
        {"trial 21", [](SimulationFixture& f) { f.setup.trial = 21; }, kScoreInconsistent},
        {"steps 101", [](SimulationFixture& f) { f.setup.steps = 101; }, kScoreInconsistent},
        {"page not class 34", [](SimulationFixture& f) { f.a.classes[0] = 1; }, kScoreClassNotScored},
        {"page of 40 lines", [](SimulationFixture& f) { f.a.lines[0] = 40; }, kScoreInconsistent},
        {"page calls class 1", [](SimulationFixture& f) { f.page({pageCall(kSum, 1, 1)}); },
         kRunSimulationCalls},
        {"page calls itself", [](SimulationFixture& f) { f.page({pageCall(0, 1, 1)}); }, kRunCalledItself},
        {"page calls slot 300", [](SimulationFixture& f) { f.page({pageCall(300, 1, 1)}); },
         kRunUnknownCallee},
        {"page object 8", [](SimulationFixture& f) { f.page({pageCall(kMoveRight, 8, 1)}); },
         kRunCallFirstObject},
        {"second object 0", [](SimulationFixture& f) { f.page({pageCall(kChase, 1, 1, 0)}); },
         kRunCallSecondObject},
        {"secondary object 0", [](SimulationFixture& f) { f.objectMethod(2, 1, kChase, 0); },
         kRunSecondaryObject},
        {"object Method -4", [](SimulationFixture& f) { f.objectMethod(2, 1, -4); }, kRunUnknownCallee},
        {"attached Method 999", [](SimulationFixture& f) { f.attached[1] = 999; }, kRunUnknownCallee},
        // A page line that no step command reads as is refused before the page runs, though it never would.
        {"line not a call",
         [](SimulationFixture& f) {
             f.page({pageCall(kMoveRight, 1, 99), assign(ax, one, plus, one)});
         },
         kRunSimulationCalls},
        {"101 steps",
         [](SimulationFixture& f) {
             f.page({pageCall(kMoveRight, 1, 99), pageCall(kMoveRight, 1, 101)});
         },
         kRunSimulationSteps},
        {"object beyond the Environment's",
         [](SimulationFixture& f) {
             f.setup.objects = 3;
             f.page({pageCall(kChase, 1, 1, 4)});
         },
         kRunCallSecondObject},
    };
    for (const Case& c : cases) {
        SimulationFixture f;
        f.page({pageCall(kMoveRight, 1, 1)});
        c.change(f);
        EXPECT_EQ(f.run().status, c.code) << c.what;
    }
}

// A fault of the object or attached tables stops the first step where the step reaches it: the Methods
// before it have run (their lines count), none after it. Wait and Methods of other classes are passed over.
TEST(Simulator, ATableFaultIsMetWhereTheStepReachesIt) {
    struct Case {
        const char* what;
        void (*change)(SimulationFixture&);
        double code;
        std::int32_t lines;
    };
    const Case cases[] = {
        {"after a Method", [](SimulationFixture& f) { f.objectMethod(3, 1, kChase, 0); }, kRunSecondaryObject,
         2},
        {"after two", [](SimulationFixture& f) { f.objectMethod(2, 2, kMoveLeft), f.objectMethod(2, 3, -4); },
         kRunUnknownCallee, 4},
        {"first", [](SimulationFixture& f) { f.objectMethod(2, 1, -4); }, kRunUnknownCallee, 0},
        {"after Wait and a function",
         [](SimulationFixture& f) {
             f.objectMethod(2, 1, kWait), f.objectMethod(2, 2, kSum), f.objectMethod(2, 3, 999);
         },
         kRunUnknownCallee, 0},
        {"attached, after the objects",
         [](SimulationFixture& f) { f.attached[1] = kWait, f.attached[2] = 999; }, kRunUnknownCallee, 2},
    };
    for (const Case& c : cases) {
        SimulationFixture f;
        f.objectMethod(2, 1, kMoveRight);
        f.page({pageCall(kMoveRight, 1, 1)});
        c.change(f);
        const SimulationResult r = f.run();
        EXPECT_EQ(r.status, c.code) << c.what;
        EXPECT_EQ(r.stepsRun, 1) << c.what;
        EXPECT_EQ(f.simulator->lastState().total, c.lines) << c.what;
    }
}

TEST(Simulator, MethodNumbersBeyondTheTableWrap) {
    EXPECT_EQ(simulationMethodNumber(130, 29), 14);
    EXPECT_EQ(simulationMethodNumber(28, 29), 28);
    EXPECT_EQ(simulationMethodNumber(130, 0), 130);
    InstructionRecord in{};
    in[fieldType] = 7;
    in[fieldRHS1] = 2;
    in[fieldMethod] = 100;
    in[fieldSteps] = 38;
    InstructionRecord out{};
    simulationUnpack(out, InstructionsToCurrency(in), 40);
    EXPECT_EQ(out[fieldMethod], 20);
    EXPECT_EQ(out[fieldSteps], 38);
    simulationUnpack(out, InstructionsToCurrency(in), 129);
    EXPECT_EQ(out, in);
}

// Pages of random words, objects with random Methods, random criteria: codes, never a crash.
TEST(Simulator, RandomPagesNeverCrash) {
    SimulationFixture f;
    Xoshiro256 random(20261214);
    f.a.value(2, kY, kTrial, 1) = 3.0;
    for (int o = 2; o <= 7; ++o)
        for (int i = 1; i <= 3; ++i) f.objectMethod(o, i, random.range(1, 7), random.range(1, 7));
    f.setup.steps = STEPS_MAX;
    int ran = 0;
    for (int p = 0; p < 3000; ++p) {
        if (p % 500 == 0) {
            for (int set = 1; set <= 3; ++set)
                for (int r = 0; r < 9; ++r)
                    for (int col = 1; col <= 13; ++col)
                        f.criteria.cell(set, r, col) =
                            p == 0 ? f.criteria.cell(set, r, col) : random.range(0, 4);
            f.run();
        }
        std::array<Word, 33> page{};
        const int lines = random.range(0, 32);
        for (int l = 1; l <= lines; ++l) {
            page[l] = static_cast<Word>(random.next());
            // Every other page calls only the little Library's slots, so its runs go further.
            if (p % 2 == 1) page[l] = (page[l] & ~(Word{0x7F} << 12)) | (Word{random.range(0, 8)} << 12);
        }
        MethodZeroArrayFromCurrencyArray(f.a.table.data(), page.data(), lines, 34);
        f.a.lines[0] = lines;
        const SimulationResult r = f.again();
        EXPECT_GE(r.stepsRun, 0);
        EXPECT_LE(r.stepsRun, STEPS_MAX);
        EXPECT_LE(r.linesRun, LRM_PER_SIMULATION + 1);
        const bool known = r.status == kSimulationRanToEnd || r.status == kSimulationFailed ||
                           r.status == kSimulationSucceeded || r.status == kScoreInconsistent ||
                           (r.status > 1.1 && r.status < 2.03);
        EXPECT_TRUE(known) << r.status;
        if (r.status == kSimulationRanToEnd) ++ran;
    }
    EXPECT_GT(ran, 0);
}

TEST(Simulator, SimulatingAllocatesNothingAfterWarmUp) {
    SimulationFixture f;
    f.objectMethod(2, 1, kMoveRight);
    f.objectMethod(3, 1, kChase, 2);
    f.page({pageCall(kMoveRight, 1, 2), pageCall(kChase, 1, 1, 3), pageCall(kWait, 1, 4)});
    f.setup.steps = STEPS_MAX;
    f.run();
    gAllocCount = 0;
    gAllocWatching = true;
    double sum = 0.0;
    for (int i = 0; i < 200; ++i) sum += f.again().score;
    gAllocWatching = false;
    EXPECT_EQ(gAllocCount.load(), 0);
    EXPECT_GT(sum, 0.0);
}

// The classic calls: parameters once, then one call per page.
TEST(Simulator, ClassicCallsKeepTheParameters) {
    SimulationFixture f;
    f.page({pageCall(kMoveRight, 1, 1)});
    ModuleLevelParametersSender(f.criteria.cells.data(), f.env.data(), f.attached.data(),
                                f.objectMethods.data(), f.a.lines.data(), f.a.classes.data(), 1, kTrial, 1, 5,
                                ENV_PROPERTIES_MAX, 2.0, 0.0, 0, 0, 34);
    processSimulator().setBuiltins(&f.builtins);
    std::int32_t linesRun = -1;
    std::int32_t scratch = 0;
    std::int32_t stepsRun = -1;
    double score = -1.0;
    std::vector<double> work(kTrialBlock, 0.0);
    const double status =
        Simulator(f.a.values.data(), f.a.table.data(), linesRun, scratch, stepsRun, 0.0, score, work.data());
    EXPECT_EQ(status, kSimulationRanToEnd);
    EXPECT_EQ(stepsRun, 5);
    EXPECT_EQ(linesRun, 4 * 3);
    EXPECT_DOUBLE_EQ(score, 4 * 2.0);
    EXPECT_EQ(f.x(1, 5), 4.0);

    // The review transfer at the simulation's level steps the simulator, and the read-back is its own.
    GlobalLevelTransferToDLL(kTrial, 3, 8, -1, 2, kSimulationReviewLevel);
    EXPECT_EQ(
        Simulator(f.a.values.data(), f.a.table.data(), linesRun, scratch, stepsRun, 0.0, score, work.data()),
        kSimulationNotConcluded);
    std::array<double, 4> registers{};
    std::int32_t lineReached = 0, total = 0, topLevel = 0;
    ReviewStateReadBack(registers.data(), lineReached, total, topLevel);
    EXPECT_EQ(topLevel, 2);
    EXPECT_EQ(total, 2 * 3);
    // Back at level 0 the simulator runs to its end again.
    GlobalLevelTransferToDLL(0, 0, 0, -1, 0, 0);
    EXPECT_EQ(
        Simulator(f.a.values.data(), f.a.table.data(), linesRun, scratch, stepsRun, 0.0, score, work.data()),
        kSimulationRanToEnd);
}

// The classic path takes the object count from the review transfer and the method-table size from the
// names, whichever order they come in.
TEST(Simulator, ClassicCallsTakeTheObjectCountAndTheTableSize) {
    constexpr int kCountObjects = 8;  // class 21: ax = NumberOfObjects; ax ==> NextStep(R.X)
    constexpr int kObjectsBuiltin = 9;
    SimulationFixture f;
    f.a.setMethod(kObjectsBuiltin, 3, {});
    f.builtins.set(kObjectsBuiltin, BuiltinKind::numberOfObjects);
    f.a.setMethod(kCountObjects, 21, {call(ax, kObjectsBuiltin), nextStepLine(ax, codeR, kX)});
    f.page({pageCall(kCountObjects, 1, 1)});
    std::int32_t linesRun = 0, scratch = 0, stepsRun = 0;
    double score = 0.0;
    std::vector<double> work(kTrialBlock, 0.0);
    auto simulate = [&] {
        return Simulator(f.a.values.data(), f.a.table.data(), linesRun, scratch, stepsRun, 0.0, score,
                         work.data());
    };
    GlobalLevelTransferToDLL(0, 3, 0, -1, 0, 0);
    ModuleLevelParametersSender(f.criteria.cells.data(), f.env.data(), f.attached.data(),
                                f.objectMethods.data(), f.a.lines.data(), f.a.classes.data(), 1, kTrial, 1, 5,
                                ENV_PROPERTIES_MAX, 2.0, 0.0, 0, 0, 34);
    processSimulator().setBuiltins(&f.builtins);
    EXPECT_EQ(simulate(), kSimulationRanToEnd);
    EXPECT_EQ(f.x(1, 2), 3.0);
    GlobalLevelTransferToDLL(0, 5, 0, -1, 0, 0);
    EXPECT_EQ(simulate(), kSimulationRanToEnd);
    EXPECT_EQ(f.x(1, 2), 5.0);

    // Method 18 is beyond the table: unknown until the names say the table has 10 entries, then it is
    // Method 8 (and 13 is Method 3).
    f.page({pageCall(kCountObjects + 10, 1, 1)});
    EXPECT_EQ(simulate(), kRunUnknownCallee);
    const std::vector<std::string> names(10, "Any");
    BuildMethodNameArray(names);
    processSimulator().setBuiltins(&f.builtins);
    EXPECT_EQ(processMethodTableSize(), 10);
    EXPECT_EQ(simulate(), kSimulationRanToEnd);
    EXPECT_EQ(f.x(1, 2), 5.0);
    f.page({pageCall(kMoveRight + 10, 1, 1)});
    EXPECT_EQ(simulate(), kSimulationRanToEnd);
    EXPECT_EQ(f.x(1, 2), f.x(1, 1) + 1.0);
    BuildMethodNameArray({});
    GlobalLevelTransferToDLL(0, OBJECTS_MAX, 0, -1, 0, 0);
}

}  // namespace
}  // namespace quovix::engine
