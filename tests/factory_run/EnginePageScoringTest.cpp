#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/PageUnpack.h"
#include "engine/RunCodes.h"
#include "engine/Words.h"
#include "engine/PageRules.h"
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

// Only a page that ran is said to have run and keeps its score; a page stopped by a run error or refused
// before it runs is not, and a target of 0 is told apart for the search to stop on.
TEST(EnginePageScoring, OnlyAPageThatRanIsSaidToHaveRunAndAZeroTargetIsToldApart) {
    constexpr std::int32_t kDivide = 3, kNoSuchSlot = 9;
    struct Case {
        const char* what;
        engine::Word line;
        bool zeroTargets;
        bool ran;
        bool zeroTarget;
    };
    for (const Case& c : std::vector<Case>{
             {"ran", epsLine(0, kEpsAx, kEpsR, 1, kEpsTimes, kEpsTwo), false, true, false},
             {"divided by bx, 0", epsLine(0, kEpsAx, kEpsR, 1, kDivide, kEpsBx), false, false, false},
             {"calls an empty slot", epsLine(7, kEpsAx, kEpsR, 1, kEpsPlus, 0, kNoSuchSlot), false, false,
              false},
             {"a target of 0", epsLine(0, kEpsAx, kEpsR, 1, kEpsTimes, kEpsTwo), true, false, true}}) {
        EpsEnvironment env;
        if (c.zeroTargets)
            for (int t = 1; t <= kEpsTrials; ++t) env.targets(0, 0, t) = 0.0;
        const PageScore scored = env.score(1, {c.line});
        EXPECT_EQ(scored.ran, c.ran) << c.what;
        EXPECT_EQ(scored.ran, scored.code == engine::kScoreRan) << c.what;
        EXPECT_EQ(scored.zeroTarget, c.zeroTarget) << c.what;
        EXPECT_EQ(scored.score > 0.0, c.ran) << c.what;
    }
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

// The scorer alone, without any of the promises the run's scoring makes (its trials kept, only the page
// changing, the page given by its words): each page unpacked into the table's records and scored afresh.
class EpsPlainScoring : public PageScoring {
public:
    EpsPlainScoring(std::int32_t methodClass, std::int32_t trials, std::int32_t step, EpsEnvironment& env)
        : methodClass_(methodClass), trials_(trials), step_(step), env_(env) {
        lines_ = scoringSlotList(env.environment.lngMethodLines);
        classes_ = scoringSlotList(env.environment.lngMethodClasses);
        builtins_.setNames(env.environment.strMethodNames);
        scorer_.setBuiltins(&builtins_);
    }
    // Breeds as the run's own scoring does, so that only the scoring differs.
    engine::BreedingRules breedingRules() const override {
        return engine::BreedingRules(methodClass_, classes_.data(), &builtins_,
                                     engine::PageRuleCounts{2, 2, 3});
    }
    PageScore scorePage(const RunPage& page, std::int32_t lines, double weakestPoolScore) override {
        engine::MethodZeroArrayFromCurrencyArray(env_.methods.data(), page.data(), lines, methodClass_);
        lines_[0] = lines;
        classes_[0] = methodClass_;
        engine::ScoreRequest q;
        q.trialValues = env_.values->data();
        q.methodTable = env_.methods.data();
        q.methodLines = lines_.data();
        q.methodClasses = classes_.data();
        q.trialInputs = env_.inputs.data();
        q.trialTargets = env_.targets.data();
        q.trials = trials_;
        q.step = step_;
        q.weakestPoolScore = weakestPoolScore;
        q.envProperties = env_.environment.dblEnvPropertyValues.data();
        q.envPropertyCount = 2;
        q.objects = 3;
        q.properties = 2;
        q.propertyTargets = env_.environment.lngPropertyTargets.data();
        q.propertyTargetCount = static_cast<std::int32_t>(env_.environment.lngPropertyTargets.size());
        const engine::ScoreResult r = scorer_.score(q);
        PageScore scored;
        scored.code = r.code;
        scored.ran = r.code == engine::kScoreRan;
        scored.linesRun = r.linesRun;
        scored.score = scored.ran ? r.score : 0.0;
        return scored;
    }

private:
    std::int32_t methodClass_;
    std::int32_t trials_;
    std::int32_t step_;
    EpsEnvironment& env_;
    std::vector<std::int32_t> lines_;
    std::vector<std::int32_t> classes_;
    engine::BuiltinTable builtins_;
    engine::PageScorer scorer_;
};

// The run's scoring copies only the step it scores, and keeps what it works out from the trials: a page
// reading obj.prop at another step than the first scores as the scorer scores it from every step's values.
TEST(EnginePageScoring, AStepOtherThanTheFirstIsTheOneRead) {
    EpsEnvironment env;
    for (int t = 1; t <= kEpsTrials; ++t) {
        for (int step = 1; step <= 4; ++step) (*env.values)(2, 1, t, step) = 10.0 * step + t;
    }
    const std::vector<engine::Word> page = {epsLine(0, kEpsAx, kEpsR, 1, kEpsTimes, kEpsTwo)};
    RunPage words{};
    words[1] = page[0];
    for (std::int32_t step : {1, 3, 4}) {
        EnginePageScoring scoring({11, kEpsTrials, step, {}}, env.environment, env.methods, *env.values,
                                  env.inputs, env.targets);
        EpsPlainScoring plain(11, kEpsTrials, step, env);
        const PageScore viaRun = scoring.scorePage(words, 1, 0.0);
        const PageScore viaPlain = plain.scorePage(words, 1, 0.0);
        EXPECT_EQ(viaRun.code, engine::kScoreRan);
        EXPECT_EQ(viaRun.score, viaPlain.score) << "step " << step;
        EXPECT_EQ(viaRun.score, scoring.scorePage(words, 1, 0.0).score) << "again, step " << step;
    }
}

// A seeded search through the run's scoring repeats, and makes, scores and keeps exactly the pages a search
// through the scorer without its promises makes: random pages, then pages bred from the pool.
TEST(EnginePageScoring, ASeededSearchRepeatsAndThePromisesChangeNothing) {
    EpsEnvironment env;
    for (int t = 1; t <= kEpsTrials; ++t) {
        env.inputs(1, t) = 1 + t;
        for (int o = 1; o <= 3; ++o) (*env.values)(o, 1, t, 1) = 2.5 * o + t;
        env.targets(0, 0, t) = 7.5 * t + 1.0;
    }
    auto search = [&env](PageScoring& scoring) {
        SearchSettings settings;
        settings.methodClass = 11;
        settings.pageLines = 6;
        settings.trials = kEpsTrials;
        settings.successScore = 1e30;
        settings.seed = 99;
        settings.run.pPOOL_POPULATION = 40;
        settings.run.pSYNTHETIC_PAGES_LIMIT = 1500;
        settings.run.pDO_STATS = 100;
        settings.maxPages = 4000;
        settings.pumpEvents = false;
        settings.onNotice = [](const std::string&) {};
        SearchRunner runner(settings, scoring);
        runner.run();
        return runner.state();
    };
    EnginePageScoring first({11, kEpsTrials, 1, {}}, env.environment, env.methods, *env.values, env.inputs,
                            env.targets);
    EnginePageScoring again({11, kEpsTrials, 1, {}}, env.environment, env.methods, *env.values, env.inputs,
                            env.targets);
    EpsPlainScoring plain(11, kEpsTrials, 1, env);
    const RunState a = search(first);
    const RunState b = search(again);
    const RunState c = search(plain);
    EXPECT_GT(a.positivePoolScores(), 10);
    for (const RunState* other : {&b, &c}) {
        EXPECT_EQ(a.dblPoolScores, other->dblPoolScores);
        EXPECT_EQ(a.wrdPoolPages, other->wrdPoolPages);
        EXPECT_EQ(a.dblStats, other->dblStats);
    }
}

}  // namespace
}  // namespace quovix
