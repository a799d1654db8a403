// The road of a class-34 run, walked from a fresh start through the program's own windows: the Wizard,
// Reception, the Factory's steps for the Simulator with the Playground's static trial set and Green Ball as
// the intelligent object, the property associations, the Simulator set-up and the run window, up to a
// search that saves a Success Method and the simulated trial set.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/DataRoot.h"
#include "common/libFilehandling.h"
#include "copies/QuovixCopiesStarter.h"
#include "copies/ScriptPlayer.h"
#include "copies/prjQuovixCopies.h"
#include "display/frmPropertyAssociations.h"
#include "engine/Random.h"
#include "engine/Simulator.h"
#include "factory/FactoryRoadSupport.h"
#include "factory/frmFactory.h"
#include "factory_run/FactoryChoices.h"
#include "factory_run/RunSetupSteps.h"
#include "factory_run/SimulatorScoring.h"
#include "factory_run/frmQuovix.h"
#include "library/prjFileHandlingRoutines.h"
#include "shell/frmReception.h"
#include "shell/frmWizard.h"
#include "simulator/frmSimulatorSetup.h"
#include "startup/MainTestSupport.h"
#include "startup/prjMain.h"
#include "ui/KeyCodes.h"

namespace quovix::test {
namespace {

namespace fs = std::filesystem;

constexpr int kGreenBall = 3;
constexpr int kXAxis = 1, kYAxis = 2;
constexpr int kGreater = 3, kGreaterEqual = 4;  // list indexes of "04  > " and "05  >="
constexpr int kAnd = 0, kOr = 1, kDone = 2;

class SimulatorRoad : public FactoryRoadTest {
protected:
    // Row i: Green Ball's property, a relation, a typed number, the connector.
    static void row(FrmSimulatorSetup& s, int i, int property, int relation, double value, int connector) {
        s.cmbObjectA[i].setListIndex(kGreenBall - 1);
        s.cmbPropertyA[i].setListIndex(property - 1);
        s.cmbRelationship[i].setListIndex(relation);
        s.chkQ1[i].setValue(1);
        s.txtValue[i].setText(QString::number(value));
        s.cmbAndOr[i].setListIndex(connector);
    }

    static void completed(FrmSimulatorSetup& s) {
        // The question comes unless the advice level is Expert.
        if (hooks::adviceLevel() != 2) ui::queueModalAnswer(vbYes);
        s.chkCompleted.setValue(1);
    }

    // Wizard, Reception, the Factory for class 34 and the property associations, up to the set-up.
    FrmSimulatorSetup& upToTheSimulatorSetUp(bool recordScript) {
        FrmFactory& factory = throughReceptionToTheFactory();
        if (recordScript) factory.chkScript.setValue(1);
        factory.optMethodType[3].setValue(true);
        factory.optClass[3].setValue(true);
        EXPECT_EQ(lngMethodClassGP, 34);
        choose(factory.cmbEnvironment, "Playground");
        EXPECT_EQ(factory.cmbFile.ListCount(), 1) << "the first-run static trial set";
        factory.cmbFile.setListIndex(0);
        EXPECT_EQ(lngTrialsGP, 10);
        choose(factory.cmbBox1, "03 GrnBall");
        factory.cmdContinue.setValue(true);
        FrmPropertyAssociations& associations = frmPropertyAssociations();
        EXPECT_TRUE(associations.isVisible());
        associations.chkDoThisForm.setValue(1);
        associations.cmbPhysicalProperty[4].setListIndex(2);  // the angle, chosen by hand
        associations.cmdContinue.setValue(true);
        EXPECT_TRUE(shown<FrmSimulatorSetup>());
        EXPECT_FALSE(factory.isVisible());
        return frmSimulatorSetup();
    }

    // Where Green Ball succeeds: 125 right of and 125 above where trial 1 starts it, five of its steps each
    // way.
    struct SimulatorRegion {
        double x = 0;
        double y = 0;
    };

    // Trial 1, 30 steps, and the thresholds taken from Green Ball's place in that trial (its Library values
    // XAxis 720 and YAxis 260 would give failure beyond 970, success from 845 and 385). Continue opens
    // the run window.
    static SimulatorRegion setUpTheSimulator(FrmSimulatorSetup& s) {
        const double x0 = dblTrialValuesGP(kGreenBall, kXAxis, 1, 1);
        const double y0 = dblTrialValuesGP(kGreenBall, kYAxis, 1, 1);
        EXPECT_GT(x0, 0);
        const SimulatorRegion region{x0 + 125, y0 + 125};
        s.cmbTrials.setListIndex(0);
        s.txtSteps.setText("30");
        // Failure, 1 point a step: its XAxis passes x0 + 250 or its YAxis y0 + 500.
        s.optCriteria[0].setValue(true);
        row(s, 0, kXAxis, kGreater, x0 + 250, kOr);
        row(s, 1, kYAxis, kGreater, y0 + 500, kDone);
        s.txtPointsPerStep.setText("1");
        completed(s);
        // Success, -0.5 points a step: it reaches the region.
        row(s, 0, kXAxis, kGreaterEqual, region.x, kAnd);
        row(s, 1, kYAxis, kGreaterEqual, region.y, kDone);
        s.txtPointsPerStep.setText("-0.5");
        completed(s);
        // End state: the same region awards 1000.
        row(s, 0, kXAxis, kGreaterEqual, region.x, kAnd);
        row(s, 1, kYAxis, kGreaterEqual, region.y, kDone);
        s.chkQ2[1].setValue(1);
        s.txtAward[1].setText("1000");
        s.chkDone[1].setValue(1);
        completed(s);
        EXPECT_TRUE(s.cmdContinue.Enabled());
        s.cmdContinue.setValue(true);
        return region;
    }

    // A new Method of 8 lines, single steps, success at a score of 1000.
    static void answerTheRunSteps(FrmQuovix& run) {
        run.optSpecificMethod[0].setValue(true);
        run.txtScoreSuccess.setText("1000");
        run.cmbPageLines.setListIndex(7);
        run.optSingleStep[1].setValue(true);
    }
};

TEST_F(SimulatorRoad, AClassThirtyFourSearchFromAFreshStartSavesAMethodAndItsSimulation) {
    Main();
    FrmSimulatorSetup& s = upToTheSimulatorSetUp(false);
    const SimulatorRegion region = setUpTheSimulator(s);
    FrmQuovix& run = frmQuovix();
    ASSERT_TRUE(run.isVisible());
    EXPECT_EQ(run.lngIntelligentObjectFP, kGreenBall);
    // Escape before the search walks back to the set-up, which offers its three sets again.
    int escape = ui::vbKeyEscape;
    run.Form_KeyDown(escape, 0);
    ASSERT_TRUE(s.isVisible());
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(s.optCriteria[k].Enabled()) << k;
        EXPECT_FALSE(s.optCriteria[k].Value()) << k;
    }
    s.optCriteria[1].setValue(true);
    EXPECT_EQ(s.txtPointsPerStep.Text(), "-0.5");
    EXPECT_FALSE(s.cmbObjectA[0].Enabled());
    s.cmdContinue.setValue(true);
    ASSERT_TRUE(run.isVisible());

    answerTheRunSteps(run);
    RunPage found{};
    run.blnStopAfterSuccessFP = true;
    run.adjustSearchSettings = [&found](SearchSettings& settings) {
        settings.maxPages = 200000;
        const auto shown = settings.onSuccess;
        settings.onSuccess = [&found, shown](const SuccessFound& success) {
            found = success.page;
            if (shown) shown(success);
        };
    };
    engine::Random32BitWordSeed(2026, 12, 14);
    run.cmdContinue.setValue(true);

    ASSERT_EQ(run.lastRunEnd().reason, RunEndReason::successReached) << run.lastRunEnd().text;
    EXPECT_TRUE(fs::exists(successFile("600-001-001")));
    // The found page, scored again as the run scores it, ends in success.
    SimulatorScoring again(run.simulationInput());
    const PageScore score = again.scorePage(found, 8, 0.0);
    EXPECT_EQ(score.code, engine::kSimulationSucceeded);
    EXPECT_GE(score.score, 1000.0);

    // The simulated trial set, in the Playground's Simulation folder, ends inside the success region.
    const fs::path folder = dataPath({"Factory", "Trials", "Playground", "Simulation"});
    const std::vector<std::string> saved = filesIn(folder);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_NE(FileEntireContentAsStringLF(folder / saved[0]).find("From Method ID,    600-001-001"),
              std::string::npos);
    resetTrialData();
    std::int32_t trials = 0, steps = 0, counter = 0;
    TrialSetNames names;
    TrialSetHeader header;
    ASSERT_TRUE(ProcessTrialSetReaderPFHR({}, folder / saved[0], trials, steps, counter, names, header));
    EXPECT_EQ(steps, 30);
    EXPECT_GE(dblTrialValuesGP(kGreenBall, kXAxis, 1, steps), region.x);
    EXPECT_GE(dblTrialValuesGP(kGreenBall, kYAxis, 1, steps), region.y);
    EXPECT_EQ(errorsText(), "");
}

// The same road recorded as a script: started again, the program replays it through the Simulator set-up
// and finds the same Method.
TEST_F(SimulatorRoad, ARecordedScriptReplaysTheSimulatorsRoad) {
    Main();
    setUpTheSimulator(upToTheSimulatorSetUp(true));
    FrmQuovix& first = frmQuovix();
    answerTheRunSteps(first);
    first.blnStopAfterSuccessFP = true;
    engine::Random32BitWordSeed(2026, 12, 14);
    first.cmdContinue.setValue(true);
    ASSERT_TRUE(fs::exists(successFile("600-001-001")));
    const std::vector<std::string> scripts = filesIn(scriptFolderPath());
    ASSERT_EQ(scripts.size(), 1u);

    startAgainOnTheSameDataRoot();
    FrmFactory& factory = throughReceptionToTheFactory();
    engine::Random32BitWordSeed(2026, 12, 14);
    replayUntilSaved(factory, scripts[0], "600-001-002");

    EXPECT_TRUE(fs::exists(successFile("600-001-002")));
    EXPECT_FALSE(methodLines(successFile("600-001-001")).empty());
    EXPECT_EQ(methodLines(successFile("600-001-002")), methodLines(successFile("600-001-001")))
        << "seeded alike, the replayed run finds the same Method";
    const FrmSimulatorSetup& s = frmSimulatorSetup();
    EXPECT_EQ(s.lngNumberOfStepsFP, 30);
    EXPECT_EQ(s.dblPointsPerStepSuccessFP, -0.5);
    EXPECT_EQ(errorsText(), "");
}

// Without a completed set-up (a class-34 run window reached another way) a search is refused: no page could
// ever score.
TEST_F(SimulatorRoad, TheRunWindowRefusesASearchWithNothingSetUp) {
    Main();
    upToTheSimulatorSetUp(false);
    FrmQuovix& run = frmQuovix();
    run.lngMethodClassFP = 34;
    run.lngIntelligentObjectFP = kGreenBall;
    run.Show();
    run.optSpecificMethod[0].setValue(true);
    run.txtScoreSuccess.setText("10");
    run.cmbPageLines.setListIndex(3);
    run.optSingleStep[0].setValue(true);
    ui::clearModalScript();
    run.cmdContinue_Click();
    EXPECT_EQ(
        messageBoxTexts(),
        std::vector<QString>{"The Simulator has not been set up, so no simulation could ever score. Please "
                             "set up the Simulator from the Factory first."});
    EXPECT_EQ(run.lastRunEnd().reason, RunEndReason::notStarted);
}

}  // namespace
}  // namespace quovix::test
