// The first-run Library's example movers, compiled from the Library as the
// program compiles them and run with the built-in functions they call: each
// moves its objects as its comment says.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Interpreter.h"
#include "engine/Words.h"
#include "factory_run/EnginePageScoring.h"
#include "factory_run/ScoringCopies.h"
#include "language/CurrentNumberLookups.h"
#include "language/LanguageEnvFixture.h"

namespace quovix {
namespace {

constexpr double kMoversSpeed = 100.0;

double moversRadians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// The Playground compiled, and one trial's step: every object's X, Y and Speed, and the next step the
// Methods predict.
class ExampleMovers : public test::LanguageEnvTest {
protected:
    void SetUp() override {
        LanguageEnvTest::SetUp();
        resetTrialData();
        lngMethodClassGP = 22;
        FillEnvironmentComboBox(22);
        ASSERT_TRUE(CurrentQuosCreation("Playground") && FillCurrentMethodArray());
        x = QuoCurrentNumberFromShortNamePVBS("PROPERTIES", "XAxis");
        y = QuoCurrentNumberFromShortNamePVBS("PROPERTIES", "YAxis");
        speed = QuoCurrentNumberFromShortNamePVBS("PROPERTIES", "Speed");
        ASSERT_GT(x, 0);
        ASSERT_GT(y, 0);
        ASSERT_GT(speed, 0);
        lines = scoringSlotList(CurrentQuosGP.lngMethodLines);
        classes = scoringSlotList(CurrentQuosGP.lngMethodClasses);
        builtins.setNames(CurrentQuosGP.strMethodNames);
        builtins.setPositionProperties(scoringPositionProperties(CurrentQuosGP, {}));
        interpreter.setBuiltins(&builtins);
        interpreter.attach(lngMethodInstructionsGP.data(), lines.data(), classes.data());
        for (int o = 1; o <= engine::OBJECTS_MAX; ++o) place(o, 1000.0 * o, 2000.0 + 300.0 * o);
    }
    void TearDown() override {
        resetTrialData();
        LanguageEnvTest::TearDown();
    }

    void place(int object, double atX, double atY) {
        now[static_cast<std::size_t>(object + 8 * x)] = atX;
        now[static_cast<std::size_t>(object + 8 * y)] = atY;
        now[static_cast<std::size_t>(object + 8 * speed)] = kMoversSpeed;
    }
    double X(const std::vector<double>& block, int object) const {
        return block[static_cast<std::size_t>(object + 8 * x)];
    }
    double Y(const std::vector<double>& block, int object) const {
        return block[static_cast<std::size_t>(object + 8 * y)];
    }

    // Runs the example named `name` for object r (and s) on the current step; the prediction becomes the
    // current step, as the next step of a trial would.
    void step(const std::string& name, double r, double s = 0.0) {
        const std::vector<double>& env = CurrentQuosGP.dblEnvPropertyValues;
        const std::int32_t slot = QuoCurrentNumberFromShortNamePVBS("METHODS", name);
        ASSERT_GT(slot, 0) << name;
        next = now;
        engine::TrialView view;
        view.values = now.data();
        view.next = next.data();
        view.paramR = r;
        view.paramS = s;
        view.objects = engine::OBJECTS_MAX;
        view.envProperties = env.data();
        view.envPropertyCount = static_cast<std::int32_t>(env.size()) - 1;
        interpreter.setTotalBudget(engine::LRM_PER_TRIALS);
        const engine::RunOutcome out = interpreter.run(slot, view);
        ASSERT_EQ(out.code, 0.0) << name;
        now = next;
    }

    std::int32_t x = 0, y = 0, speed = 0;
    std::vector<std::int32_t> lines, classes;
    engine::BuiltinTable builtins;
    engine::Interpreter interpreter;
    std::vector<double> now = std::vector<double>(engine::kTrialBlock, 0.0);
    std::vector<double> next = std::vector<double>(engine::kTrialBlock, 0.0);
};

TEST_F(ExampleMovers, ObjectRunsAt37DegreesMovesItsSpeedAlongThatBearing) {
    const std::vector<double> before = now;
    step("ObjctRnsAt37Dgr", 3);
    EXPECT_NEAR(X(now, 3) - X(before, 3), kMoversSpeed * std::sin(moversRadians(37)), 1e-9);
    EXPECT_NEAR(Y(now, 3) - Y(before, 3), kMoversSpeed * std::cos(moversRadians(37)), 1e-9);
    EXPECT_NEAR(engine::AngleAbsolute(X(before, 3), Y(before, 3), X(now, 3), Y(now, 3)), 37.0, 1e-9);
    for (int o : {1, 2, 4, 7}) EXPECT_EQ(X(now, o), X(before, o));
}

// R circles S clockwise (the bearing from S to R grows, as the movement rules count clockwise) and keeps
// its distance within the small drift of the example's arc-tangent correction.
TEST_F(ExampleMovers, ROrbitsSClockwiseKeepingItsDistance) {
    place(1, 5000, 5000);
    place(2, 6000, 5000);
    double swept = 0.0;
    double bearing = engine::AngleAbsolute(6000, 5000, 5000, 5000);
    for (int s = 1; s <= 20; ++s) {
        step("R_Orbts_S_Clckw", 1, 2);
        const double distance = engine::DistanceBetweenTwoPoints(X(now, 2), Y(now, 2), X(now, 1), Y(now, 1));
        EXPECT_NEAR(distance, 1000.0, 1.0) << "step " << s;
        const double fresh = engine::AngleAbsolute(X(now, 2), Y(now, 2), X(now, 1), Y(now, 1));
        const double turn = std::fmod(fresh - bearing + 360.0, 360.0);
        EXPECT_GT(turn, 5.0) << "step " << s;  // a step of 100 on a circle of 1000: about 5.7 degrees
        EXPECT_LT(turn, 6.5) << "step " << s;
        swept += turn;
        bearing = fresh;
    }
    EXPECT_GT(swept, 100.0);
    EXPECT_EQ(X(now, 2), 6000.0);  // S stays
}

// R runs straight at S, or straight away from it, by its speed; S stays.
TEST_F(ExampleMovers, RMovesToAndFromSAlongTheLineBetweenThem) {
    const struct {
        const char* name;
        double closer;  // how much nearer S a step takes R
    } movers[] = {{"R_MovesTo_S_Fll", kMoversSpeed}, {"R_MvsFrm_S_Fll", -kMoversSpeed}};
    for (const auto& mover : movers) {
        place(2, 3000, 4000);
        place(5, 3600, 4800);  // 1000 away from R
        step(mover.name, 2, 5);
        EXPECT_NEAR(engine::DistanceBetweenTwoPoints(X(now, 2), Y(now, 2), 3600, 4800), 1000.0 - mover.closer,
                    1e-9)
            << mover.name;
        // Still on the line through the two: the move is parallel to (600, 800).
        EXPECT_NEAR((X(now, 2) - 3000) * 800 - (Y(now, 2) - 4000) * 600, 0.0, 1e-6) << mover.name;
        EXPECT_EQ(X(now, 5), 3600.0) << mover.name;
        EXPECT_EQ(Y(now, 5), 4800.0) << mover.name;
    }
}

// West is the Environment's angle in degrees: every object steps its speed towards smaller X.
TEST_F(ExampleMovers, ObjectsHeadWestBySpeed) {
    const std::vector<double> before = now;
    step("ObjectsHeadWest", 0);
    for (int o = 1; o <= engine::OBJECTS_MAX; ++o) {
        EXPECT_NEAR(X(now, o), X(before, o) - kMoversSpeed, 1e-9) << o;
        EXPECT_NEAR(Y(now, o), Y(before, o), 1e-9) << o;
    }
}

// Every other object runs from R along X at its speed; R stays.
TEST_F(ExampleMovers, AllRunFromRAwayAlongX) {
    const std::vector<double> before = now;
    const int r = 4;
    step("AllRunFromRFull", r);
    EXPECT_EQ(X(now, r), X(before, r));
    for (int o = 1; o <= engine::OBJECTS_MAX; ++o) {
        if (o == r) continue;
        const double b =
            moversRadians(engine::AngleAbsolute(X(before, o), Y(before, o), X(before, r), Y(before, r)));
        EXPECT_NEAR(X(now, o), X(before, o) - kMoversSpeed * std::sin(b), 1e-9) << o;
        EXPECT_GT(std::fabs(X(now, o) - X(now, r)), std::fabs(X(before, o) - X(before, r))) << o;
        EXPECT_EQ(Y(now, o), Y(before, o)) << o;
    }
}

// The run's own scoring gets the built-in functions and the X and Y properties from its set-up: a page
// holding the 37-degree example's lines answers targets worked out from the geometry exactly.
TEST_F(ExampleMovers, TheRunsScoringComputesTheBuiltInsOfAnExample) {
    const std::int32_t slot = QuoCurrentNumberFromShortNamePVBS("METHODS", "ObjctRnsAt37Dgr");
    CurrentQuosGP.lngPropertyTargets.assign(CurrentQuosGP.strPropertyNames.size(), 0);
    CurrentQuosGP.lngPropertyTargets[static_cast<std::size_t>(x)] = 1;
    CurrentQuosGP.lngPropertyTargets[static_cast<std::size_t>(y)] = 1;
    constexpr std::int32_t kTrials = 3;
    for (int t = 1; t <= kTrials; ++t) {
        const int r = t + 1;
        dblTrialInputsGP(1, t) = r;
        for (int o = 1; o <= engine::OBJECTS_MAX; ++o) {
            dblTrialValuesGP(o, x, t, 1) = X(now, o) + t;
            dblTrialValuesGP(o, y, t, 1) = Y(now, o);
            dblTrialValuesGP(o, speed, t, 1) = kMoversSpeed;
        }
        dblTrialTargetsGP(r, x, t) = X(now, r) + t + kMoversSpeed * std::sin(moversRadians(37));
        dblTrialTargetsGP(r, y, t) = Y(now, r) + kMoversSpeed * std::cos(moversRadians(37));
    }
    // A class-21 page may not call a Sub, so the page is the example's own lines.
    const std::int32_t lines = CurrentQuosGP.lngMethodLines[static_cast<std::size_t>(slot)];
    RunPage page{};
    for (std::int32_t l = 1; l <= lines; ++l) {
        engine::InstructionRecord record{};
        for (int f = 1; f <= engine::INSTRUCTIONS_IN_LINE; ++f)
            record[static_cast<std::size_t>(f)] = lngMethodInstructionsGP.at(f, l, slot);
        page[static_cast<std::size_t>(l)] = engine::InstructionsToCurrency(record);
    }
    EnginePageScoring scoring({21, kTrials, 1, {}});
    const PageScore score = scoring.scorePage(page, lines, 0.0);
    ASSERT_TRUE(score.ran) << score.code;
    EXPECT_GT(score.score, 1e9);  // every error below a millionth of the step
}

}  // namespace
}  // namespace quovix
