// The road of a dynamic class from a fresh start through the program's own
// windows: Reception, the Factory with the example Environment's dynamic
// trial set, the property associations, Process Control and the run windows
// its sequence opens, up to the closing advice and the program's orderly end.

#include <QPointer>
#include <QTest>
#include <functional>
#include <map>

#include "FactoryRoadSupport.h"
#include "ProcessControlTestSupport.h"
#include "common/ErrorReport.h"
#include "display/frmPropertyAssociations.h"
#include "engine/CopyTable.h"
#include "engine/Random.h"
#include "factory/frmProcessControl.h"
#include "factory_run/ReviewDisplay.h"
#include "factory_run/SuccessMethodFile.h"
#include "forms/libFormHandler.h"
#include "language/prjStringReturn.h"
#include "platform/FakeServices.h"
#include "platform/PlatformServices.h"
#include "shell/StartupWindowOpeners.h"
#include "startup/ProgramHooks.h"

namespace quovix::test {
namespace {

namespace fs = std::filesystem;

// What a run window of the sequence showed once its search was under way.
struct RunSeen {
    std::int32_t step = 0;
    QString found;  // lblBackValue(11)
    bool bold = false;
    long colour = 0;
    bool stopsAtSuccess = false;
    std::vector<std::int32_t> flags;
    double target = 0;  // the Yellow Ball's XAxis target in trial 1
};

class ProcessControlRoad : public FactoryRoadTest {
protected:
    void SetUp() override {
        FactoryRoadTest::SetUp();
        // The program's own installation (its orderly end after the sequence, the copies' offer that
        // reads the mode), but for the errors, recorded for the test, and the process end, which records
        // and, since the program never comes back from it, unwinds to the event loop's handler that took
        // the sequence's last transition.
        installProgramHooks();
        setErrorSink({});
        hooks::setProcessEnd([this](int code) {
            ++processEnds;
            endedWith = code;
            throw MainTestStop();
        });
    }
    void TearDown() override {
        setExitRoutine({});
        setOrderlyEnd({});
        setScriptReplayer({});
        setInformationWindow({});
        setStartupWindowOpeners({});
        setReviewDisplayHooks({});
        FactoryRoadTest::TearDown();
    }

    // A fresh start at the advice level, the dynamic trial set in the Playground's folder, the advice
    // recorded from here on (the level stays the advice window's).
    void start(int level) {
        storeOfficeSettings(level, "0");
        Main();
        installMovesTrialSet(root());
        hooks::setAdviceSink([this](const AdviceRequest& request) {
            advices.push_back(request);
            return 1;
        });
    }

    // The Factory's steps for the class with the Yellow Ball, recorded as a new script, and the
    // property associations filled in (the angle by hand).
    FrmProcessControl& processControlFor(int specific) {
        FrmFactory& factory = throughReceptionToTheFactory();
        factory.chkScript.setValue(1);
        factory.optMethodType[2].setValue(true);
        factory.optClass[specific].setValue(true);
        choose(factory.cmbEnvironment, "Playground");
        choose(factory.cmbFile, kMovesTrialSet);
        if (factory.cmbBox1.isEnabled()) choose(factory.cmbBox1, "04 YlwBall");
        factory.cmdContinue.setValue(true);
        FrmPropertyAssociations& associations = frmPropertyAssociations();
        EXPECT_TRUE(associations.isVisible());
        associations.chkDoThisForm.setValue(1);
        associations.cmbPhysicalProperty[4].setListIndex(2);
        associations.cmdContinue.setValue(true);
        FrmProcessControl* control = ui::loadedInstance<FrmProcessControl>();
        EXPECT_TRUE(control && control->isVisible());
        return frmProcessControl();
    }

    // Proceed, the mode of Step 3 (0 Sequential, 1 Simultaneous) and Continue, on a fresh start.
    FrmProcessControl& sequenceStarted(int level, int specific, int mode) {
        start(level);
        FrmProcessControl& control = processControlFor(specific);
        control.optProceed[1].setValue(true);
        control.optMethodMode[mode].setValue(true);
        control.cmdContinue.setValue(true);
        return control;
    }

    static FrmQuovix& runWindowShown() {
        EXPECT_TRUE(shown<FrmQuovix>());
        return frmQuovix();
    }

    // Create a Method, no Line Library, 10 places, that many lines of code.
    static void answerTheRunSteps(FrmQuovix& run, int lines) {
        run.optSpecificMethod[0].setValue(true);
        run.optLineLibrary[0].setValue(true);
        run.optDecimals[4].setValue(true);
        run.cmbPageLines.setListIndex(lines - 1);
    }

    // Notes each run window of the sequence once its search runs.
    void watchTheRuns() {
        QObject::connect(&watch, &QTimer::timeout, [this] {
            FrmQuovix* run = ui::loadedInstance<FrmQuovix>();
            if (!run || !run->searchRunner() || seen.count(run)) return;
            RunSeen s;
            s.step = run->lngStepNumberFP;
            s.found = run->lblBackValue[11].Caption();
            s.bold = run->lblBackValue[11].FontBold();
            s.colour = run->lblBackValue[11].ForeColor();
            s.stopsAtSuccess = run->blnStopAfterSuccessFP;
            s.flags = CurrentQuosGP.lngPropertyTargets;
            s.target = dblTrialTargetsGP(4, 1, 1);
            seen[run] = s;
            order.push_back(s);
        });
        watch.start(5);
    }

    // The closing advice, when it was given.
    const AdviceRequest* closingAdvice() const {
        for (const AdviceRequest& advice : advices) {
            if (advice.calledFrom == "FGFDSFGS") return &advice;
        }
        return nullptr;
    }

    std::vector<AdviceRequest> advices;
    int processEnds = 0;
    QTimer watch;
    std::map<const FrmQuovix*, RunSeen> seen;
    std::vector<RunSeen> order;
};

// Two rows, Sequential: the first run window is set up by hand; the second is set up and started by
// the script's partial replay; each finds its Sub Method, then the program tells where they are and ends.
TEST_F(ProcessControlRoad, SequentialRunsOneFreshRunWindowPerRowAndEndsTheProgram) {
    FrmProcessControl& control = sequenceStarted(1, 0, 0);
    EXPECT_EQ(strProblemDescriptionGP, "'Primary Object is 04 (YlwBall) Sequential'");
    // The script being recorded is marked as a Sequential one.
    const std::string script = scriptFileBeingRecorded();
    EXPECT_NE(script.find(" Class 21 Sequential 'Primary Object is 04 (YlwBall)'.qsct"), std::string::npos)
        << script;

    QPointer<FrmQuovix> first = &runWindowShown();
    EXPECT_FALSE(control.isVisible());
    watchTheRuns();
    engine::Random32BitWordSeed(2026, 12, 14);
    answerTheRunSteps(*first, 4);
    platform::fakes().settings.values.clear();
    first->cmdContinue.setValue(true);
    ASSERT_EQ(first->lastRunEnd().reason, RunEndReason::successReached) << first->lastRunEnd().text;

    // The rest happens through the event loop: the end of the first run closes its window, the second
    // opens and replays the first one's set-up, its search runs and the sequence ends the program.
    EXPECT_TRUE(QTest::qWaitFor([this] { return processEnds > 0; }, 120000));
    watch.stop();
    EXPECT_TRUE(first.isNull() || !first->isLoaded()) << "the first run window was closed";
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0].step, 1);
    EXPECT_EQ(order[0].found, "=   YlwBall.XAxis");
    EXPECT_EQ(order[0].flags, (std::vector<std::int32_t>{0, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(order[0].target, 6103) << "XAxis one step after step 1";
    EXPECT_EQ(order[1].step, 2);
    EXPECT_EQ(order[1].found, "=   YlwBall.YAxis");
    EXPECT_EQ(order[1].flags, (std::vector<std::int32_t>{0, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(order[1].target, 6106) << "XAxis one step after step 2";
    for (const RunSeen& s : order) {
        EXPECT_TRUE(s.bold);
        EXPECT_EQ(s.colour, 0x0000FF);
        EXPECT_TRUE(s.stopsAtSuccess);
    }
    EXPECT_TRUE(fs::exists(successFile("600-001-001")));
    EXPECT_TRUE(fs::exists(successFile("600-001-002")));

    const AdviceRequest* closing = closingAdvice();
    ASSERT_NE(closing, nullptr);
    EXPECT_EQ(closing->type, 103);
    EXPECT_EQ(closing->caption1, "Continue");
    EXPECT_EQ(closing->text,
              "QUOVIX will now terminate to enable you to evaluate the results which are to be found "
              "here:\r\n\r\n" +
                  successMethodFolder().string());
    EXPECT_EQ(processEnds, 1);
    EXPECT_EQ(endedWith, 0);
    EXPECT_EQ(control.sequence().state(), SequenceState::ended) << "the last transition ran to its end";
    EXPECT_LT(engine::CopyStatusReadWrite(0, lngCopyNumberGP, 0), 0) << "this copy is marked ended";
    EXPECT_FALSE(platform::fakes().settings.values.empty()) << "the Office settings were written";
    EXPECT_EQ(errorsText(), "");
}

// Class 24, Simultaneous: one run window with both properties flagged at the common step, which goes on
// searching after each success until the page limit ends it; then the end follows.
TEST_F(ProcessControlRoad, SimultaneousRunsOneWindowThatGoesOnAfterItsSuccesses) {
    FrmProcessControl& control = sequenceStarted(1, 3, 1);
    EXPECT_EQ(strProblemDescriptionGP, "ALL objects and Object 1 is 04 (YlwBall) Simultaneous");
    EXPECT_NE(scriptFileBeingRecorded().find(" Class 24 Simultaneous ALL objects"), std::string::npos)
        << scriptFileBeingRecorded();

    FrmQuovix& run = runWindowShown();
    EXPECT_EQ(run.lngStepNumberFP, 2);
    EXPECT_FALSE(run.blnStopAfterSuccessFP);
    EXPECT_FALSE(run.lblBackValue[11].FontBold()) << "no single Sub Method is named";
    EXPECT_EQ(CurrentQuosGP.lngPropertyTargets, (std::vector<std::int32_t>{0, 1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(lngSequentialRunGP, 0);
    // The primary object, the only one that moves, is to stay where it is at the common step, and the
    // others do not move: a page that moves nothing is a success, so a few pages give several.
    EXPECT_EQ(dblTrialTargetsGP(4, 1, 1), 6103);
    const std::function<void(SearchSettings&)> sequence = run.adjustSearchSettings;
    run.adjustSearchSettings = [sequence](SearchSettings& settings) {
        sequence(settings);
        settings.maxPages = 6;
    };
    engine::Random32BitWordSeed(2026, 12, 14);
    // One line a page: a line that calls a Method is always run, so every success can be listed.
    answerTheRunSteps(run, 1);
    run.cmdContinue.setValue(true);
    EXPECT_EQ(run.lastRunEnd().reason, RunEndReason::pageLimit) << run.lastRunEnd().text;
    EXPECT_GE(run.successCount(), 2);
    EXPECT_TRUE(fs::exists(successFile("600-001-001")));
    EXPECT_TRUE(fs::exists(successFile("600-001-002")));

    EXPECT_TRUE(QTest::qWaitFor([this] { return processEnds > 0; }, 20000));
    EXPECT_EQ(ui::loadedInstance<FrmQuovix>(), &run) << "the one run window stays";
    ASSERT_NE(closingAdvice(), nullptr);
    EXPECT_EQ(closingAdvice()->type, 103);
    EXPECT_LT(engine::CopyStatusReadWrite(0, lngCopyNumberGP, 0), 0);
    EXPECT_EQ(processEnds, 1);
    EXPECT_EQ(control.sequence().state(), SequenceState::ended);
    EXPECT_EQ(errorsText(), "");
}

// Reviewing a Method on the run window abandons a Sequential sequence: the user is told at the
// Introductory level; the run window goes on reviewing and the program goes on.
class ProcessControlAbandon : public ProcessControlRoad, public ::testing::WithParamInterface<int> {};

TEST_P(ProcessControlAbandon, AReviewOnTheRunWindowAbandonsTheSequence) {
    const int level = GetParam();
    FrmProcessControl& control = sequenceStarted(level, 0, 0);
    FrmQuovix& run = runWindowShown();
    run.optSpecificMethod[1].setValue(true);
    run.cmdClearRTB_Click();
    run.rtbProg.setText("1: ax = R.XAxis + R.Speed\r\n2: ax ==> NextStep(R.XAxis)\r\n");
    run.chkContinue.setValue(1);
    run.cmbTrial.setListIndex(0);
    run.cmbStep.setListIndex(0);
    run.cmdContinue_Click();
    ASSERT_TRUE(run.reviewStepper().started());

    EXPECT_TRUE(
        QTest::qWaitFor([&control] { return control.sequence().state() == SequenceState::abandoned; }, 5000));
    EXPECT_TRUE(control.blnAbortSequenceFP);
    std::vector<AdviceRequest> abandoned;
    for (const AdviceRequest& advice : advices) {
        if (advice.calledFrom == "SECWLIUCNU") abandoned.push_back(advice);
    }
    if (level == 2) {
        EXPECT_TRUE(abandoned.empty()) << "nothing at the Expert level";
    } else {
        ASSERT_EQ(abandoned.size(), 1u);
        EXPECT_EQ(abandoned[0].type, 0);
        EXPECT_EQ(abandoned[0].caption1, "Continue");
        EXPECT_EQ(abandoned[0].caption2, "Print");
        EXPECT_EQ(
            abandoned[0].text,
            "The sequence of Sub Methods sought via Process Control has been abandoned since you have just "
            "irrevocably chosen to examine a Review Method. \r\n\r\nThis means that you can now ONLY "
            "measure the effectiveness of your Review Method in regard to just ONE Property=   "
            "YlwBall.XAxis\r\n\r\nThere is no harm done and this message is for information only\r\n");
    }
    EXPECT_FALSE(control.isVisible());
    EXPECT_TRUE(run.isVisible());
    EXPECT_TRUE(run.reviewStepper().started());
    EXPECT_EQ(processEnds, 0) << "the program goes on";
    EXPECT_EQ(errorsText(), "");
}

INSTANTIATE_TEST_SUITE_P(IntroductoryAndExpert, ProcessControlAbandon, ::testing::Values(0, 2));

}  // namespace
}  // namespace quovix::test
