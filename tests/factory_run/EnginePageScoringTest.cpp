#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/RunCodes.h"
#include "engine/Words.h"
#include "factory_run/EnginePageScoring.h"
#include "factory_run/ScoringCopies.h"
#include "language/ScreenProperties.h"

namespace quovix {
namespace {

constexpr std::int32_t kEpsNextStepSlot = 3;
constexpr std::int32_t kEpsConstantSlot = 4;
constexpr std::int32_t kEpsAngleSlot = 5;
constexpr std::int32_t kEpsTrials = 3;
// Operand codes and operators of a compiled line.
constexpr std::int32_t kEpsAx = 0, kEpsBx = 1, kEpsR = 4, kEpsS = 5, kEpsOne = 6, kEpsTwo = 7;
constexpr std::int32_t kEpsPlus = 0, kEpsTimes = 2;

engine::Word epsLine(std::int32_t type, std::int32_t lhs, std::int32_t rhs1, std::int32_t prop1,
                     std::int32_t opr, std::int32_t rhs2, std::int32_t method = 0, std::int32_t envProp = 0) {
    engine::InstructionRecord r{};
    r[engine::fieldType] = type;
    r[engine::fieldLHS] = lhs;
    r[engine::fieldEPrp] = envProp;
    r[engine::fieldOpr] = opr;
    r[engine::fieldRHS1] = rhs1;
    r[engine::fieldProp1] = prop1;
    r[engine::fieldRHS2] = rhs2;
    r[engine::fieldMethod] = method;
    return engine::InstructionsToCurrency(r);
}

// ax = R.1 + b, then NextStep(R.1) = ax.
std::vector<engine::Word> epsMoveR(std::int32_t b) {
    return {epsLine(0, kEpsAx, kEpsR, 1, kEpsPlus, b),
            epsLine(7, kEpsAx, kEpsR, 1, kEpsPlus, 0, kEpsNextStepSlot)};
}

// Three objects, two properties, environment properties 5 and 2, property 1 the one that counts; object R
// (2) moves property 1 from 10 to 12 on every trial.
struct EpsEnvironment {
    CurrentQuosRecord environment;
    MethodInstructionTable methods;
    std::unique_ptr<TrialValueArray> values = std::make_unique<TrialValueArray>();
    TrialInputArray inputs;
    TrialTargetArray targets;

    EpsEnvironment() {
        environment.strMethodNames.assign(10, "");
        environment.strMethodNames[kEpsNextStepSlot] = "NextStep";
        environment.strMethodNames[kEpsConstantSlot] = "Constant";
        environment.strMethodNames[kEpsAngleSlot] = "AnglSbtnddBy2Ob";
        environment.lngMethodLines.assign(10, 0);
        environment.lngMethodClasses.assign(10, 0);
        environment.lngMethodClasses[kEpsNextStepSlot] = 1;
        environment.lngMethodClasses[kEpsConstantSlot] = 1;
        environment.lngMethodClasses[kEpsAngleSlot] = 12;
        environment.strObjectNames = {"", "A", "B", "C"};
        environment.strPropertyNames = {"", "X", "Y"};
        environment.dblEnvPropertyValues = {0.0, 5.0, 2.0};
        environment.lngPropertyTargets = {0, 1, 0};
        for (int t = 1; t <= kEpsTrials; ++t) {
            inputs(1, t) = 2.0;
            (*values)(2, 1, t, 1) = 10.0;
            (*values)(2, 2, t, 1) = 4.0;
            targets(2, 1, t) = 12.0;
            targets(0, 0, t) = 20.0;
        }
    }
    PageScore score(std::int32_t methodClass, const std::vector<engine::Word>& lines,
                    engine::PositionProperties associated = {}) {
        EnginePageScoring scoring({methodClass, kEpsTrials, 1, associated}, environment, methods, *values,
                                  inputs, targets);
        RunPage page{};
        std::int32_t n = 0;
        for (const engine::Word w : lines) page[static_cast<std::size_t>(++n)] = w;
        return scoring.scorePage(page, n, 0.0);
    }
};

TEST(EnginePageScoring, StaticAndDynamicPagesScoreWithTheEnvironmentsCountsAndFlags) {
    EpsEnvironment env;
    // Class 11: ax = R.1 * 2 against a target of 20.
    const PageScore staticPage = env.score(11, {epsLine(0, kEpsAx, kEpsR, 1, kEpsTimes, kEpsTwo)});
    EXPECT_EQ(staticPage.code, engine::kScoreRan);
    EXPECT_TRUE(staticPage.ran);
    EXPECT_TRUE(std::isfinite(staticPage.score));
    EXPECT_GT(staticPage.score, 0.0);

    const PageScore exact = env.score(21, epsMoveR(kEpsTwo));
    const PageScore halfWay = env.score(21, epsMoveR(kEpsOne));
    EXPECT_EQ(exact.code, engine::kScoreRan);
    EXPECT_EQ(halfWay.code, engine::kScoreRan);
    EXPECT_TRUE(std::isfinite(exact.score));
    EXPECT_GT(exact.score, halfWay.score);

    // Without the flags the dynamic page cannot be scored at all.
    env.environment.lngPropertyTargets = {0, 999};
    EXPECT_NE(env.score(21, epsMoveR(kEpsTwo)).code, engine::kScoreRan);
}

TEST(EnginePageScoring, ConstantReadsTheEnvironmentsPropertyValues) {
    EpsEnvironment env;
    // bx = Constant(2) = 2; ax = R.1 + bx; NextStep(R.1) = ax: the exact move.
    const engine::Word constant = epsLine(7, kEpsBx, 0, 0, kEpsPlus, 0, kEpsConstantSlot, 2);
    const PageScore withConstant =
        env.score(21, {constant, epsLine(0, kEpsAx, kEpsR, 1, kEpsPlus, kEpsBx),
                       epsLine(7, kEpsAx, kEpsR, 1, kEpsPlus, 0, kEpsNextStepSlot)});
    EXPECT_EQ(withConstant.code, engine::kScoreRan);
    EXPECT_DOUBLE_EQ(withConstant.score, env.score(21, epsMoveR(kEpsTwo)).score);

    // Property 3 is beyond the environment's values.
    const engine::Word beyond = epsLine(7, kEpsBx, 0, 0, kEpsPlus, 0, kEpsConstantSlot, 3);
    EXPECT_NE(env.score(11, {beyond, epsLine(0, kEpsAx, kEpsR, 1, kEpsTimes, kEpsTwo)}).code,
              engine::kScoreRan);
}

// The X and Y of the angle between two objects: the associations when the set-up gives both, else the
// properties named XAxis and YAxis, whatever their case.
TEST(EnginePageScoring, TheAngleBetweenObjectsReadsTheSetUpsXAndY) {
    struct Case {
        std::vector<std::string> names;
        engine::PositionProperties associated, expected;
    };
    const Case cases[] = {
        {{"", "Speed", "XAxis", "YAxis"}, {}, {2, 3}},
        {{"", "yaxis", "XAXIS"}, {}, {2, 1}},
        {{"", "Speed", "XAxis", "YAxis"}, {1, 3}, {1, 3}},
        {{"", "Speed", "XAxis", "YAxis"}, {1, 0}, {2, 3}},
        {{"", "Speed", "XAxis", "YAxis"}, {1, 33}, {2, 3}},
        {{"", "X", "Y"}, {}, {0, 0}},
        {{}, {}, {0, 0}},
    };
    for (const Case& c : cases) {
        CurrentQuosRecord environment;
        environment.strPropertyNames = c.names;
        EXPECT_EQ(scoringPositionProperties(environment, c.associated), c.expected)
            << c.names.size() << " " << c.associated.x << "," << c.associated.y;
    }

    // The associations the user made are read as they stand: none until they are done.
    resetScreenProperties();
    dblScreenPropertyXGP = 4;
    dblScreenPropertyYGP = 6;
    EXPECT_EQ(associatedPositionProperties(), (engine::PositionProperties{0, 0}));
    blnPropertyAssociationsDoneGP = true;
    EXPECT_EQ(associatedPositionProperties(), (engine::PositionProperties{4, 6}));
    dblScreenPropertyYGP = 40;
    EXPECT_EQ(associatedPositionProperties(), (engine::PositionProperties{4, 0}));
    resetScreenProperties();

    // Class 12 against a target of 90: object 2 lies along +X from object 1 (properties "X" and "Y").
    EpsEnvironment env;
    for (int t = 1; t <= kEpsTrials; ++t) {
        env.inputs(1, t) = 1.0;
        env.inputs(2, t) = 2.0;
        (*env.values)(1, 1, t, 1) = 3.0;
        (*env.values)(1, 2, t, 1) = 4.0;
        (*env.values)(2, 2, t, 1) = 4.0;
        env.targets(0, 0, t) = 90.0;
    }
    const std::vector<engine::Word> page = {epsLine(7, kEpsAx, kEpsR, 0, kEpsPlus, kEpsS, kEpsAngleSlot)};
    EXPECT_EQ(env.score(12, page).code, engine::kRunPropertyFirst) << "no XAxis and no associations";
    const PageScore associated = env.score(12, page, {1, 2});
    EXPECT_EQ(associated.code, engine::kScoreRan);
    EXPECT_GT(associated.score, 1e12);
}

}  // namespace
}  // namespace quovix
