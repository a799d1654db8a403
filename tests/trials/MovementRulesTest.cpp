/*
 * Tests the step-by-step movement rules for dynamic trials against positions worked out by hand.
 * Objects are placed at step 1 of dblTrialValuesGP, SetupAllTrialsPOD spreads that step over the
 * later steps, and generateDynamicTrials then applies the plan rows in every trial, reading step s
 * and writing step s+1. planDynamicTrials is checked on its own: it turns a MovementRequest of
 * object names and typed numbers into a MovementPlan of object and property numbers, or gives a
 * message and no plan. Every test starts and ends on cleared trial data, so values placed in one
 * test never reach the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "display/prjObjectDisplay.h"
#include "engine/Geometry.h"
#include "library/TrialData.h"
#include "trials/DynamicGeneratorRules.h"
#include "trials/MovementRules.h"
#include "trials/TrialRecords.h"

namespace quovix::test {
namespace {

// Positions come out of square roots and trigonometry, so they are compared within a tolerance;
// 1e-9 is far below the values of about ten used here.
constexpr double kNear = 1e-9;

class MovementRules : public ::testing::Test {
protected:
    // The table is global, so it is cleared on both sides of each test.
    void SetUp() override { resetTrialData(); }
    void TearDown() override { resetTrialData(); }

    // Object k at (x, y) with its speed and radius at step 1 of trial t.
    static void place(int k, double x, double y, double speed, double radius = 10, int t = 1) {
        // Only step 1 is written here; the later steps receive these values when run spreads step
        // 1.
        dblTrialValuesGP(k, kBallX, t, 1) = x;
        dblTrialValuesGP(k, kBallY, t, 1) = y;
        dblTrialValuesGP(k, kBallSpeed, t, 1) = speed;
        dblTrialValuesGP(k, kBallRadius, t, 1) = radius;
    }

    static MovementPlan plan(std::int32_t trials, std::int32_t steps, std::vector<MovementRow> rows) {
        return ballsPlan(trials, steps, std::move(rows));
    }

    // Spread step 1, then move, as the window does.
    static void run(const MovementPlan& p) {
        // Spreading comes first so that values no row changes, such as speed and radius, are
        // already present at every later step the rows read from.
        SetupAllTrialsPOD();
        generateDynamicTrials(p, dblTrialValuesGP);
    }

    static double x(int k, int s, int t = 1) { return dblTrialValuesGP(k, kBallX, t, s); }
    static double y(int k, int s, int t = 1) { return dblTrialValuesGP(k, kBallY, t, s); }
    static double radius(int k, int s, int t = 1) { return dblTrialValuesGP(k, kBallRadius, t, s); }
    static double distance(int a, int b, int s) {
        return engine::DistanceBetweenTwoPoints(x(a, s), y(a, s), x(b, s), y(b, s));
    }

    // Two trials of five steps, with the ball properties associated as screen X, Y and Radius;
    // index 0 of objectNames is empty, so object numbers start at 1.
    static MovementRequest request(std::vector<MovementRowEntry> rows) {
        MovementRequest r;
        r.trials = 2;
        r.steps = 5;
        r.screenX = kBallX;
        r.screenY = kBallY;
        r.screenRadius = kBallRadius;
        r.speedProperty = kBallSpeed;
        r.objectNames = {"", "RedBall", "BluBall", "GrnBall"};
        r.rows = std::move(rows);
        return r;
    }
};

TEST_F(MovementRules, EachActionMovesAsWorkedByHand) {
    // The fields are the action and its number, the mover's x, y, speed and radius, the
    // destination's x, y and radius, and the expected x, y at step 2. For towards, (3,4) lies 5
    // from (0,0), so a speed of 5 lands exactly on it, and away mirrors this to (-3,-4). Angle 0
    // moves along +y, 90 along +x and 270 along -x.
    struct Case {
        const char* name;
        int action;
        double number;
        double moverX, moverY, speed, moverRadius;
        double destX, destY, destRadius;
        double expectX, expectY;
    };
    // The tangents start at (0,10) with radii 3+3=6 against a distance of 10, and the step of 5 to
    // (3,6) is (3,-4), turned from straight at the centre by an angle whose sine is 6/10. With
    // radii 6+4=10 the discs touch and the step goes square, (5,0). The orbits stay 10 from the
    // centre, since (9.6,2.8) is 10 from the origin and 12 from (0,10), which is the speed. At a
    // distance of 4 a chord of 10 cannot fit the circle, whose diameter is 8.
    const Case cases[] = {
        {"towards", kActionTowards, 0, 0, 0, 5, 10, 3, 4, 10, 3, 4},
        {"away", kActionAway, 0, 0, 0, 5, 10, 3, 4, 10, -3, -4},
        {"clockwise tangent", kActionClockwiseTangent, 0, 0, 10, 5, 3, 0, 0, 3, 3, 6},
        {"anti-clockwise tangent", kActionAntiClockwiseTangent, 0, 0, 10, 5, 3, 0, 0, 3, -3, 6},
        {"tangent with the discs touching turns square", kActionClockwiseTangent, 0, 0, 10, 5, 6, 0, 0, 4, 5,
         10},
        {"anti-clockwise tangent touching", kActionAntiClockwiseTangent, 0, 0, 10, 5, 6, 0, 0, 4, -5, 10},
        {"clockwise orbit", kActionClockwiseOrbit, 0, 0, 10, 12, 1, 0, 0, 1, 9.6, 2.8},
        {"anti-clockwise orbit", kActionAntiClockwiseOrbit, 0, 0, 10, 12, 1, 0, 0, 1, -9.6, 2.8},
        {"clockwise orbit too close turns square", kActionClockwiseOrbit, 0, 0, 4, 10, 1, 0, 0, 1, 10, 4},
        {"anti-clockwise orbit too close heads straight in", kActionAntiClockwiseOrbit, 0, 0, 4, 10, 1, 0, 0,
         1, 0, -6},
        {"angle 270", kActionAngle, 270, 0, 0, 5, 1, 0, 0, 1, -5, 0},
        {"angle 0", kActionAngle, 0, 0, 0, 5, 1, 0, 0, 1, 0, 5},
        {"angle 90", kActionAngle, 90, 0, 0, 5, 1, 0, 0, 1, 5, 0},
        {"towards a destination closer than the speed overshoots", kActionTowards, 0, 0, 0, 10, 1, 3, 4, 1, 6,
         8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes objects 1 and 2 into the same global table, so the table is cleared
        // between cases.
        resetTrialData();
        place(1, c.moverX, c.moverY, c.speed, c.moverRadius);
        // The destination has speed 0, so it stays put while the mover goes.
        place(2, c.destX, c.destY, 0, c.destRadius);
        run(plan(1, 2, {{1, c.action, 2, c.number}}));
        EXPECT_NEAR(x(1, 2), c.expectX, kNear);
        EXPECT_NEAR(y(1, 2), c.expectY, kNear);
        EXPECT_NEAR(x(1, 1), c.moverX, kNear) << "step 1 stays";
        EXPECT_DOUBLE_EQ(radius(1, 2), c.moverRadius) << "a move leaves the radius";
    }
}

TEST_F(MovementRules, AnOvershootHeadsBackAtTheNextStep) {
    // The first step of 10 from (0,0) towards (3,4) passes it and ends at (6,8). From there (3,4)
    // is 5 back, so the next step of 10 returns to (0,0).
    place(1, 0, 0, 10);
    place(2, 3, 4, 0);
    run(plan(1, 3, {{1, kActionTowards, 2, 0}}));
    EXPECT_NEAR(x(1, 3), 0, kNear);
    EXPECT_NEAR(y(1, 3), 0, kNear);
}

TEST_F(MovementRules, ExpansionGrowsTheRadiusByItsRateEachStepAndLeavesThePlace) {
    // A rate of 2 compounds by 2 percent a step: 100, then 102, then 104.04, then 100 times 1.02
    // cubed. The speed of 5 does not move an object whose only row is an expansion.
    place(1, 50, 60, 5, 100);
    place(2, 0, 0, 5, 100);
    run(plan(1, 4, {{1, kActionExpand, 0, 2}, {2, kActionExpand, 0, 0}}));
    EXPECT_DOUBLE_EQ(radius(1, 2), 102);
    EXPECT_DOUBLE_EQ(radius(1, 3), 104.04);
    EXPECT_NEAR(radius(1, 4), 100 * std::pow(1.02, 3), kNear);
    EXPECT_DOUBLE_EQ(radius(2, 4), 100) << "a rate of 0 keeps the radius";
    EXPECT_DOUBLE_EQ(x(1, 4), 50);
    EXPECT_DOUBLE_EQ(y(1, 4), 60);
}

TEST_F(MovementRules, AnOrbitKeepsItsDistanceOverTwentyNineSteps) {
    // Both movers start 1000 from the still centre at speed 120, and each chord keeps that
    // distance to within 1e-6 over steps 2 to 30.
    place(1, 0, 1000, 120);
    place(2, 0, 0, 0);
    place(3, 0, -1000, 120);
    run(plan(1, 30, {{1, kActionClockwiseOrbit, 2, 0}, {3, kActionAntiClockwiseOrbit, 2, 0}}));
    for (int s = 2; s <= 30; ++s) {
        EXPECT_NEAR(distance(1, 2, s), 1000, 1e-6) << s;
        EXPECT_NEAR(distance(3, 2, s), 1000, 1e-6) << s;
    }
    EXPECT_GT(x(1, 2), 0) << "clockwise from the top goes right";
    EXPECT_GT(x(3, 2), 0) << "anti-clockwise from the bottom goes right too";
}

TEST_F(MovementRules, EveryRowReadsStepSAndWritesStepSPlusOne) {
    // The destination moves in the same step: the mover aims at where it was.
    place(1, 0, 0, 5);
    place(2, 0, 10, 5);
    // Row 1 moves object 2 from (0,10) to (5,10), yet row 2 still aims object 1 at (0,10), the
    // step-1 place, so object 1 reaches (0,5).
    run(plan(1, 2, {{2, kActionAngle, 0, 90}, {1, kActionTowards, 2, 0}}));
    EXPECT_NEAR(x(1, 2), 0, kNear);
    EXPECT_NEAR(y(1, 2), 5, kNear);
    EXPECT_NEAR(x(2, 2), 5, kNear);
}

TEST_F(MovementRules, OfTwoRowsOnOneMoverTheLaterMoveWinsAndAnExpansionAddsToIt) {
    place(1, 0, 0, 5, 100);
    // Angle 90 and then angle 0 act on one mover, and only the later move, 5 along +y, is kept.
    // The expansion of 10 percent then takes the radius from 100 to 110 on top of that move.
    run(plan(1, 2, {{1, kActionAngle, 0, 90}, {1, kActionAngle, 0, 0}, {1, kActionExpand, 0, 10}}));
    EXPECT_NEAR(x(1, 2), 0, kNear);
    EXPECT_NEAR(y(1, 2), 5, kNear);
    EXPECT_DOUBLE_EQ(radius(1, 2), 110);
}

TEST_F(MovementRules, UntouchedObjectsAndPropertiesKeepStepOneAndSpeedNeverChanges) {
    place(1, 0, 0, 5);
    // Object 3 is placed only in trial 2 and has no row. Object 1's colour is set in trial 2,
    // where object 1 was never placed.
    place(3, 7, 8, 9, 11, 2);
    dblTrialValuesGP(1, kBallColour, 2, 1) = 255;
    dblTrialValuesGP(0, kBallX, 2, 7) = -1;  // index 0 is left alone by the spread
    run(plan(2, 30, {{1, kActionAngle, 0, 0}}));
    // Steps are checked up to 100, well past the plan's 30, so the spread is expected to reach at
    // least that far.
    for (int s = 1; s <= 100; ++s) {
        EXPECT_DOUBLE_EQ(x(3, s, 2), 7) << s;
        EXPECT_DOUBLE_EQ(radius(3, s, 2), 11) << s;
        EXPECT_DOUBLE_EQ(dblTrialValuesGP(1, kBallColour, 2, s), 255) << s;
        EXPECT_DOUBLE_EQ(dblTrialValuesGP(1, kBallSpeed, 1, s), 5) << s;
    }
    EXPECT_DOUBLE_EQ(dblTrialValuesGP(0, kBallX, 2, 7), -1);
    // 29 moves of 5 along +y give 145 at step 30. Step 31 lies beyond the plan and keeps step 1's
    // value.
    EXPECT_NEAR(y(1, 30), 145, kNear);
    EXPECT_NEAR(y(1, 31), 0, kNear) << "steps after S keep the starting state";
}

TEST_F(MovementRules, OneStepComputesNothing) {
    place(1, 0, 0, 5);
    int trials = 0;
    int steps = 0;
    SetupAllTrialsPOD();
    // The trial callback fires for each of the 3 trials even with nothing to compute. With one
    // step there is no step to move from, so the step callback never fires and step 2 keeps the
    // spread value 0.
    generateDynamicTrials(
        plan(3, 1, {{1, kActionAngle, 0, 90}}), dblTrialValuesGP, [&](std::int32_t) { ++trials; },
        [&](std::int32_t) { ++steps; });
    EXPECT_EQ(trials, 3);
    EXPECT_EQ(steps, 0);
    EXPECT_DOUBLE_EQ(x(1, 2), 0);
}

TEST_F(MovementRules, AnswersEachTrialAndStepAsItBegins) {
    std::vector<std::string> heard;
    // With 3 steps the step callback reports only s = 1 and 2, the steps moved from, each after
    // its trial's own report.
    generateDynamicTrials(
        plan(2, 3, {}), dblTrialValuesGP,
        [&](std::int32_t t) { heard.push_back("Trial " + std::to_string(t)); },
        [&](std::int32_t s) { heard.push_back("Step " + std::to_string(s)); });
    EXPECT_EQ(heard,
              (std::vector<std::string>{"Trial 1", "Step 1", "Step 2", "Trial 2", "Step 1", "Step 2"}));
}

TEST_F(MovementRules, ObjectNumbersAreFoundByTheirWholeExactName) {
    // Matching is exact and case-sensitive, and the first of two equal names wins, giving 1 rather
    // than 3. The empty name at index 0 is never matched.
    const std::vector<std::string> names = {"", "RedBall", "BluBall", "RedBall"};
    EXPECT_EQ(objectNumber(names, "RedBall"), 1);
    EXPECT_EQ(objectNumber(names, "BluBall"), 2);
    EXPECT_EQ(objectNumber(names, "redball"), -1);
    EXPECT_EQ(objectNumber(names, "RedBall "), -1);
    EXPECT_EQ(objectNumber(names, "Choose an Object"), -1);
    EXPECT_EQ(objectNumber(names, ""), -1);
}

TEST_F(MovementRules, APlanTheRulesCannotCarryOutIsRefusedBeforeAnythingIsWritten) {
    place(1, 0, 0, 5, 10, 1);
    place(2, 0, 10, 5, 10, 1);
    place(1, 0, 0, 5, 10, 2);
    place(2, 0, 10, 5, 10, 2);
    struct Case {
        const char* message;
        std::function<void(MovementRequest&)> change;
    };
    const Case cases[] = {
        {"There is no property called 'Speed' in this Environment, so no Object can move",
         [](MovementRequest& r) { r.speedProperty = -1; }},
        {"Please make the Property Associations first: the Screen X, Y and Radius properties are not set",
         [](MovementRequest& r) { r.screenRadius = 0; }},
        {"Please make the Property Associations first: the Screen X, Y and Radius properties are not set",
         [](MovementRequest& r) { r.screenX = 33; }},
        {"The Object 'PnkBall' on row 1 is not in this Environment",
         [](MovementRequest& r) { r.rows[0].mover = "PnkBall"; }},
        {"The Object 'redball' on row 2 is not in this Environment",
         [](MovementRequest& r) { r.rows[1].destination = "redball"; }},
        {"Please complete the number on row 3", [](MovementRequest& r) { r.rows[2].number = "-"; }},
        {"Please complete the number on row 3", [](MovementRequest& r) { r.rows[2].number = "0+"; }},
        {"Please complete the number on row 3", [](MovementRequest& r) { r.rows[2].number = ""; }},
        {"The Object 'BluBall' on row 2 has a negative Speed in Trial 2 and cannot orbit",
         [](MovementRequest&) { dblTrialValuesGP(2, kBallSpeed, 2, 1) = -1; }},
        {"The Objects on row 1 have a negative Radius in Trial 1 and cannot move on a tangent",
         [](MovementRequest&) { dblTrialValuesGP(2, kBallRadius, 1, 1) = -1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Two cases write into the global table, so the speed and radius they change are restored
        // before every case.
        dblTrialValuesGP(2, kBallSpeed, 2, 1) = 5;
        dblTrialValuesGP(2, kBallRadius, 1, 1) = 10;
        // A negative value in a single trial is enough to refuse the plan, and the message names
        // that trial and the row that needs the value.
        MovementRequest r = request({{"RedBall", kActionClockwiseTangent, "BluBall", ""},
                                     {"BluBall", kActionAntiClockwiseOrbit, "RedBall", ""},
                                     {"GrnBall", kActionExpand, "", "2"}});
        c.change(r);
        // Each case expects its refusal message and no plan.
        const MovementPlanning planning = planDynamicTrials(r, dblTrialValuesGP);
        EXPECT_EQ(planning.message, c.message);
        EXPECT_FALSE(planning.plan.has_value());
    }
}

TEST_F(MovementRules, AGoodPlanNamesItsObjectsNumbersAndProperties) {
    // The number text " 270 " is trimmed to 270. GrnBall and RedBall become objects 3 and 1 by
    // their places in objectNames.
    const MovementPlanning planning = planDynamicTrials(
        request({{"GrnBall", kActionTowards, "RedBall", ""}, {"RedBall", kActionAngle, "", " 270 "}}),
        dblTrialValuesGP);
    ASSERT_TRUE(planning.plan) << planning.message;
    const MovementPlan& p = *planning.plan;
    EXPECT_EQ(p.trials, 2);
    EXPECT_EQ(p.steps, 5);
    EXPECT_EQ(p.propertySpeed, kBallSpeed);
    EXPECT_EQ(p.propertyRadius, kBallRadius);
    ASSERT_EQ(p.rows.size(), 2u);
    EXPECT_EQ(p.rows[0].mover, 3);
    EXPECT_EQ(p.rows[0].destination, 1);
    EXPECT_EQ(p.rows[1].number, 270);
}

}  // namespace
}  // namespace quovix::test
