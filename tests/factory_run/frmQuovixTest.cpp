/*
 * Tests the run window, where a Method is set up and searched for or pasted in and stepped
 * through. Each test opens the shared window with openFor, answers its steps through the controls'
 * setters or the click handlers, and checks captions, enabled states, the global run settings and
 * the script records. RunWindowSearch runs real searches on the "Double" problem. It changes them
 * only through the window's adjustSearchSettings hook, which wraps onScreen, onSuccess or
 * onPeriodicCheck so the test can act or stop the runner between pages; cmdContinue_Click returns
 * once the run has ended. RunWindowReview pastes short Methods and drives the review stepper with
 * the function keys. Message boxes are read back from the modal transcript, and each fixture
 * resets the global state its tests touch in both SetUp and TearDown.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "SearchTestSupport.h"
#include "common/FileStore.h"
#include "common/OfficeValues.h"
#include "common/libFilehandling.h"
#include "common/libStringHandling.h"
#include "copies/QuovixCopiesStarter.h"
#include "copies/ScriptPlayer.h"
#include "copies/prjQuovixCopies.h"
#include "display/DisplayTestSupport.h"
#include "display/frmDisplay.h"
#include "display/prjObjectDisplay.h"
#include "engine/BuiltinMethods.h"
#include "engine/CopyTable.h"
#include "factory_run/LineLibraryPool.h"
#include "factory_run/ReviewDisplay.h"
#include "factory_run/ReviewEntry.h"
#include "factory_run/RunSetupSteps.h"
#include "factory_run/SuccessMethodFile.h"
#include "factory_run/frmLineLibrary.h"
#include "factory_run/frmQuovix.h"
#include "factory_run/frmQuovixState.h"
#include "forms/libFormHandler.h"
#include "forms/prjGeneralNavigation.h"
#include "language/CurrentEnvironment.h"
#include "language/CurrentNumberLookups.h"
#include "language/LanguageEnvFixture.h"
#include "language/PageListingWriter.h"
#include "language/ScreenProperties.h"
#include "language/prjGeneral.h"
#include "library/prjPublicConstantsPseudo.h"
#include "platform/FakeServices.h"
#include "platform/PlatformServices.h"
#include "services/SoundResources.h"
#include "services/prjMainState.h"
#include "shell/frmOffice.h"
#include "startup/ExitRoutine.h"
#include "startup/frmAdvice.h"
#include "support/PlatformKeys.h"
#include "support/QtTestSupport.h"
#include "support/TestEnvironment.h"
#include "ui/Colours.h"
#include "ui/ModalHelper.h"
#include "ui/QuovixForm.h"
#include "ui/ToolkitHooks.h"

namespace quovix {
namespace {

namespace fs = std::filesystem;

// Collects the regular files in the Success Method folder, which a successful run writes into. The
// vector is empty when the folder does not exist yet, so a test may call this before any success
// has created it (std::filesystem::directory_iterator throws on a missing folder). Subfolders are
// skipped.
std::vector<fs::path> successFiles() {
    std::vector<fs::path> files;
    if (!fs::exists(successMethodFolder())) return files;
    for (const auto& entry : fs::directory_iterator(successMethodFolder())) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
}

// Keeps, in the order they were raised, only the texts of records whose window is "MsgBox";
// advices and other modal windows are left out. So back() is the latest message box, and callers
// check for an empty list before using it.
std::vector<QString> messageTexts() {
    std::vector<QString> texts;
    for (const ui::ModalRecord& record : ui::modalTranscript()) {
        if (record.window == QStringLiteral("MsgBox")) texts.push_back(record.text);
    }
    return texts;
}

// The advice level the user chose on the advice window (0 Introductory, 2 Expert).
void chooseAdviceLevel(int level) {
    // The level getter returns the captured value each time it is asked, so code that reads the
    // level when a key arrives sees whatever this was last called with. setLevel ignores what it
    // is given, and no fatal error is ever reported, so the advice window cannot change the level
    // the test chose.
    AdviceWindowState state;
    state.level = [level] { return level; };
    state.setLevel = [](int) {};
    state.fatalError = [] { return false; };
    state.clearFatalError = [] {};
    hooks::setAdviceWindowState(state);
}

// Each test starts with its own copy table file in a fresh folder, the toolkit hooks installed, an
// empty modal script, no recording, create mode and class 1. TearDown unloads every window before
// it resets the shared state and detaches the copy table, so no window outlives its test or sees
// another test's settings.
class RunWindow : public test::LanguageEnvTest {
protected:
    void SetUp() override {
        LanguageEnvTest::SetUp();
        // The folder name is fixed, but test::freshFolder gives an empty one each time, so copies
        // counted in one test are not seen by the next.
        engine::useCopyTableFile(test::freshFolder("run-window-copies") + "/copies");
        ui::installToolkitHooks();
        // The run window's End goes to the exit routine, as start-up installs it.
        setExitRoutine([](ui::QuovixForm* window, bool restart) { EnderLUVB(window, restart); });
        ui::clearModalScript();
        resetTrialData();
        resetRunSetupState();
        resetScriptState();
        resetCopiesState();
        // 0 is the mode in which nothing is recorded; startRecording switches to 1 and the script
        // player tests use 2.
        lngScriptModeGP = 0;
        blnReviewMethodGP = false;
        lngMethodClassGP = 1;
    }
    void TearDown() override {
        ui::QuovixForm::unloadAll();
        ui::clearModalScript();
        resetTrialData();
        resetRunSetupState();
        resetScriptState();
        resetCopiesState();
        resetNavigationState();
        setExitRoutine({});
        resetOfficeValues();
        lngScriptModeGP = 0;
        blnReviewMethodGP = false;
        engine::useCopyTableFile({});
        LanguageEnvTest::TearDown();
    }

    // The window for a class, opened as the Factory opens it.
    FrmQuovix& openFor(std::int32_t methodClass) {
        // The class is set both in the global the run set-up reads and in the window's own field,
        // because the window is a single shared instance that may already be loaded.
        lngMethodClassGP = methodClass;
        FrmQuovix& run = frmQuovix();
        run.lngMethodClassFP = methodClass;
        return run;
    }

    // Steps 1 to 5 of a class-1 run: create, no Line Library, 12 places, 2 lines, all trials.
    // A recording begins on the Factory: its first record (the script tick) is never played.
    static void startRecording() {
        // Recording mode is 1. The chkScript tick stored here becomes record 0, so the window's
        // own records start at index 1 in every test that checks ScriptRecordsGP.
        lngScriptModeGP = 1;
        ScriptRecorderPQC("frmFactory", "chkScript", 0, "1", "");
    }

    // Worked through the checks elsewhere: decimals option 6 gives a success score of 1e12,
    // page-lines index 1 gives 2 lines (index i is i + 1 lines), and the last trials entry takes
    // every trial. That is 10 for "Double", or index 19 when lngTrialsGP is 20.
    static void answerClassOneSteps(FrmQuovix& run) {
        run.optSpecificMethod[0].setValue(true);
        run.optLineLibrary[0].setValue(true);
        run.optDecimals[6].setValue(true);
        run.cmbPageLines.setListIndex(1);
        run.cmbMathsTrials.setListIndex(run.cmbMathsTrials.ListCount() - 1);
    }
};

// A freshly loaded window shows only the first step and the background information. Both choices
// of step 1 are unticked and Continue stays off until every step is answered.
TEST_F(RunWindow, LoadsInTheSetUpLayout) {
    FrmQuovix& run = openFor(1);
    EXPECT_TRUE(run.isVisible());
    EXPECT_EQ(run.lblTitle.Caption(), "Create or Review a Class 1 Method");
    EXPECT_TRUE(run.Frame1.isVisible());
    EXPECT_TRUE(run.FrameA.isVisible());
    for (ui::Frame* hidden : {&run.Frame2, &run.Frame3, &run.Frame4, &run.Frame5, &run.Frame6, &run.Frame8})
        EXPECT_FALSE(hidden->isVisible()) << hidden->Name().toStdString();
    EXPECT_FALSE(run.optSpecificMethod[0].Value());
    EXPECT_FALSE(run.optSpecificMethod[1].Value());
    EXPECT_FALSE(run.cmdContinue.isEnabled());
    // The lines list runs from "1" to "32", so a list index is one less than the number of lines.
    ASSERT_EQ(run.cmbPageLines.ListCount(), 32);
    EXPECT_EQ(run.cmbPageLines.List(31), "32");
    EXPECT_EQ(run.lblBackValue[3].Caption(), "=   N/A");
    EXPECT_EQ(run.chkBackgroundInfoShow.Caption(), "Tick to Hide");
    EXPECT_TRUE(run.lblBackTitle[11].isVisible());
}

// Twenty trials make the trials list hold "1" to "20". That list stays on its prompt text, and
// Continue stays off, until a trial count is chosen.
TEST_F(RunWindow, ClassOneStepsLeadToAGreenContinueAndAreRecorded) {
    lngTrialsGP = 20;
    startRecording();
    FrmQuovix& run = openFor(1);

    run.optSpecificMethod[0].setValue(true);
    EXPECT_FALSE(blnReviewMethodGP);
    EXPECT_EQ(run.lblTitle.Caption(), "Create a Class 1 Method");
    for (ui::Frame* shown : {&run.Frame2, &run.Frame3, &run.Frame4, &run.Frame5})
        EXPECT_TRUE(shown->isVisible()) << shown->Name().toStdString();
    EXPECT_TRUE(run.Frame2.isEnabled());
    // Only the next step to answer is enabled; the later frames are shown but wait for the step
    // before.
    EXPECT_FALSE(run.Frame3.isEnabled());

    run.optLineLibrary[1].setValue(true);
    EXPECT_EQ(run.lblBackValue[3].Caption(), "=   Yes");
    EXPECT_TRUE(run.optDecimals[0].isEnabled());

    // Decimals option 7 gives 1e15, shown in exponent form. Option 4 gives 1e10, shown with all
    // its digits, and that is the score the run keeps because it was chosen last.
    run.optDecimals[7].setValue(true);
    EXPECT_EQ(dblSuccessScoreGP, 1e15);
    EXPECT_EQ(run.lblLiveValue[21].Caption(), "=   1E+15");
    run.optDecimals[4].setValue(true);
    EXPECT_EQ(dblSuccessScoreGP, 1e10);
    EXPECT_EQ(run.lblLiveValue[21].Caption(), "=   10000000000");
    EXPECT_TRUE(run.cmbPageLines.isEnabled());

    run.cmbPageLines.setListIndex(7);
    EXPECT_EQ(run.lblBackValue[10].Caption(), "=   8");
    ASSERT_EQ(run.cmbMathsTrials.ListCount(), 20);
    EXPECT_EQ(run.cmbMathsTrials.List(0), "1");
    EXPECT_EQ(run.cmbMathsTrials.List(19), "20");
    EXPECT_EQ(run.cmbMathsTrials.Text(), "  Step 5   Select Number of Trials. Choose '10'  if in doubt  ");
    EXPECT_FALSE(run.cmdContinue.isEnabled());

    run.cmbMathsTrials.setListIndex(9);
    EXPECT_TRUE(run.cmdContinue.isEnabled());
    EXPECT_EQ(run.cmdContinue.BackColor(), ui::colourActNext);

    // Both decimals clicks are recorded, not only the last, so a replay passes through the same
    // intermediate score.
    const std::vector<std::string> recorded = {"optSpecificMethod", "optLineLibrary", "optDecimals",
                                               "optDecimals",       "cmbPageLines",   "cmbMathsTrials"};
    ASSERT_EQ(ScriptRecordsGP.size(), recorded.size() + 1);
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        EXPECT_EQ(ScriptRecordsGP[i + 1].strFormName, "frmQuovix");
        EXPECT_EQ(ScriptRecordsGP[i + 1].strControlName, recorded[i]);
    }
    // Record 3 is the first decimals click with its option index 7. Records 5 and 6 store the list
    // indexes of lines (7, that is 8 lines) and trials (9, that is 10 trials) as text.
    EXPECT_EQ(ScriptRecordsGP[3].lngIndex, 7);
    EXPECT_EQ(ScriptRecordsGP[5].strValue, "7");
    EXPECT_EQ(ScriptRecordsGP[6].strValue, "9");
}

// Class 3 has a single trial (the background shows 1), so the trials step never appears and
// Continue is enabled as soon as the lines are chosen.
TEST_F(RunWindow, ClassThreeEnablesContinueAtTheLinesStep) {
    FrmQuovix& run = openFor(3);
    run.optSpecificMethod[0].setValue(true);
    EXPECT_FALSE(run.Frame5.isVisible());
    EXPECT_EQ(run.lblBackValue[12].Caption(), "=   1");
    run.optLineLibrary[0].setValue(true);
    EXPECT_EQ(run.lblBackValue[3].Caption(), "=   No");
    run.optDecimals[4].setValue(true);
    run.cmbPageLines.setListIndex(3);
    EXPECT_TRUE(run.cmdContinue.isEnabled());
    EXPECT_FALSE(run.Frame5.isVisible());
}

// In a simulation class, step 2 is a typed score, decimals are not offered, and the frames are
// renumbered. The single-or-multiple step choice waits until the lines are chosen.
TEST_F(RunWindow, SimulationStepsTakeATypedScoreThatMustBeAboveZero) {
    startRecording();
    FrmQuovix& run = openFor(34);
    run.optSpecificMethod[0].setValue(true);
    EXPECT_FALSE(run.Frame2.isVisible());
    EXPECT_EQ(run.Frame3.Caption(), "  Step 2   Please enter a Score which would constitute 'Success' ");
    EXPECT_EQ(run.Frame4.Caption(),
              "  Step 3   Select Number of Lines of Code  in the Method. Choose 8 if in doubt  ");
    EXPECT_EQ(run.Frame5.Caption(),
              "  Step 4   Use Single or Multiple Step Methods. Choose Multiple if in doubt  ");
    EXPECT_EQ(run.txtScoreSuccess.Text(), "Value");
    EXPECT_FALSE(run.optDecimals[0].isVisible());
    EXPECT_FALSE(run.optSingleStep[0].isEnabled());

    // Typing a score counts as answering it: step 1 is locked and the lines list opens, even for a
    // score of 0, which is refused only on Continue.
    run.txtScoreSuccess.setText(QStringLiteral("0"));
    EXPECT_FALSE(run.Frame1.isEnabled());
    EXPECT_TRUE(run.cmbPageLines.isEnabled());
    run.cmbPageLines.setListIndex(4);
    EXPECT_TRUE(run.optSingleStep[0].isEnabled());
    // Option 1 of the step choice sets the single-step flag.
    run.optSingleStep[1].setValue(true);
    EXPECT_TRUE(blnSingleStepGP);
    EXPECT_TRUE(run.cmdContinue.isEnabled());
    ASSERT_GE(ScriptRecordsGP.size(), 2u);
    // Record 1 is the create choice, so the typed score is record 2, stored as typed.
    EXPECT_EQ(ScriptRecordsGP[2].strControlName, "txtScoreSuccess");
    EXPECT_EQ(ScriptRecordsGP[2].strValue, "0");

    // A score of 0 would make every page a success: Continue sends the user back to the score.
    run.cmdContinue_Click();
    // The refusal clears the lines choice and turns Continue off, so the user has to answer the
    // later steps again before Continue can be pressed. The "abc" case below does exactly that
    // before pressing it.
    ASSERT_FALSE(messageTexts().empty());
    EXPECT_EQ(messageTexts().back(), "The Success Score MUST be a value above 0.");
    EXPECT_FALSE(run.cmdContinue.isEnabled());
    EXPECT_FALSE(blnRunStartedGP);
    EXPECT_EQ(run.cmbPageLines.ListIndex(), -1);
    run.txtScoreSuccess.setText(QStringLiteral("abc"));
    run.cmbPageLines.setListIndex(4);
    run.optSingleStep[0].setValue(true);
    run.cmdContinue_Click();
    // A text that is not a number gets its own message, checked by the same Continue handler.
    EXPECT_EQ(messageTexts().back(), "The Success Score MUST be a numeric value.");
}

// After the refusal the user types a number and answers Steps 3 and 4 again,
// as a user does: pressing the option chosen before, which the refusal cleared.
TEST_F(RunWindow, AfterTheTypedScoreIsRefusedTheUserCorrectsItAndGoesOn) {
    // Unlike the test above, this uses click() on the option and on Continue, as a user would,
    // rather than setValue and the handler.
    FrmQuovix& run = openFor(34);
    run.optSpecificMethod[0].setValue(true);
    run.txtScoreSuccess.setText(QStringLiteral("ten"));
    run.cmbPageLines.setListIndex(4);
    run.optSingleStep[1].click();
    ASSERT_TRUE(run.cmdContinue.isEnabled());
    run.cmdContinue.click();
    EXPECT_EQ(messageTexts().back(), "The Success Score MUST be a numeric value.");
    EXPECT_FALSE(run.cmdContinue.isEnabled());
    // The refusal unticks the step-4 option and disables it again until a lines choice is made.
    EXPECT_FALSE(run.optSingleStep[1].Value()) << "Step 4 is to be answered again";
    EXPECT_FALSE(run.optSingleStep[1].isEnabled()) << "after the lines";

    // Choosing the lines again re-enables step 4, and pressing the same option as before is
    // accepted again.
    run.txtScoreSuccess.setText(QStringLiteral("10"));
    run.cmbPageLines.setListIndex(4);
    EXPECT_TRUE(run.optSingleStep[1].isEnabled());
    run.optSingleStep[1].click();
    EXPECT_TRUE(blnSingleStepGP);
    EXPECT_TRUE(run.cmdContinue.isEnabled());
    EXPECT_EQ(run.cmdContinue.BackColor(), ui::colourActNext);
    // Continue only turns green; no run starts until it is pressed.
    EXPECT_FALSE(blnRunStartedGP);
}

// The handlers are called with no option ticked and no list entry chosen. Only the recording tick
// is in the script, no frame opens, and the Line Library value keeps its "N/A".
TEST_F(RunWindow, StepHandlersDoNothingWithoutAChoice) {
    startRecording();
    FrmQuovix& run = openFor(1);
    run.optSpecificMethod_Click(0);
    run.optLineLibrary_Click(1);
    run.cmbPageLines_Click();
    EXPECT_EQ(ScriptRecordsGP.size(), 1u);
    EXPECT_FALSE(run.Frame2.isVisible());
    EXPECT_EQ(run.lblBackValue[3].Caption(), "=   N/A");
}

// Review mode turns step 1 into the Method box: the frame grows by about 2500 (within 15), and the
// trial choice appears without a step list for class 1. Going back to create restores the loaded
// height exactly and hides the box.
TEST_F(RunWindow, ReviewAndCreateSwitchTheLayout) {
    FrmQuovix& run = openFor(1);
    const long loadedHeight = run.Frame1.Height();
    run.optSpecificMethod[1].setValue(true);
    EXPECT_TRUE(blnReviewMethodGP);
    EXPECT_EQ(run.lblTitle.Caption(), "Review a Class 1 Method");
    EXPECT_EQ(run.Frame1.Caption(),
              "  Step 1  Press 'Clear Text Box' and then paste the Method into the box below  ");
    EXPECT_TRUE(run.rtbProg.isVisible());
    EXPECT_TRUE(run.Frame8.isVisible());
    EXPECT_EQ(run.lblTrial.Caption(), "Set Trial Number");
    EXPECT_FALSE(run.cmbStep.isVisible());
    EXPECT_EQ(run.lblBackValue[6].Caption(), "=   1");
    EXPECT_NEAR(run.Frame1.Height(), loadedHeight + 2500, 15);

    run.optSpecificMethod[0].setValue(true);
    EXPECT_FALSE(blnReviewMethodGP);
    EXPECT_EQ(run.Frame1.Caption(),
              "  Step 1   Do you wish to Review a Particular Method? Tick 'No' if in doubt  ");
    EXPECT_EQ(run.Frame1.Height(), loadedHeight);
    EXPECT_FALSE(run.rtbProg.isVisible());
    EXPECT_FALSE(run.Frame8.isVisible());
}

// Hiding the background information shrinks its frame to a strip of about 700 that keeps only the
// tick box, and the set-up frames move up into the space. Showing it again restores the loaded
// height.
TEST_F(RunWindow, BackgroundInformationHidesToAStrip) {
    FrmQuovix& run = openFor(1);
    const long loaded = run.FrameA.Height();
    run.chkBackgroundInfoShow.setValue(0);
    EXPECT_EQ(run.chkBackgroundInfoShow.Caption(), "Tick to Show");
    EXPECT_NEAR(run.FrameA.Height(), 700, 15);
    EXPECT_TRUE(run.chkBackgroundInfoShow.isVisible());
    EXPECT_FALSE(run.lblBackTitle[0].isVisible());
    EXPECT_LT(run.Frame1.Top(), run.FrameA.Top() + loaded);
    run.chkBackgroundInfoShow.setValue(1);
    EXPECT_EQ(run.FrameA.Height(), loaded);
    EXPECT_TRUE(run.lblBackTitle[11].isVisible());
}

// The run window set up for the standard problem "Double" runs the search and saves what it finds.
class RunWindowSearch : public RunWindow {
protected:
    // The standard "Double" problem has 10 trials. An ASSERT in SetUp ends the test before its
    // body when the environment or the problem cannot be loaded.
    void SetUp() override {
        RunWindow::SetUp();
        ASSERT_TRUE(test::chooseClassOneEnvironment());
        trials = test::loadMathsProblem(test::standardProblem(root, "Double"));
        ASSERT_EQ(trials, 10);
        strProblemDescriptionGP = "Double";
    }

    // A repeatable run that refreshes its statistics often.
    static void smallRun(SearchSettings& settings) {
        // The fixed seed makes each run the same pages in the same order, so the counts and the
        // saved Method's identifier checked below repeat from one run to the next.
        settings.seed = 20261214;
        settings.run.pDO_STATS = 100;
        settings.run.pPAGES_SINCE_SCREEN_UPDATE = 1000;
        // A cap on pages, so a run that is never stopped still ends.
        settings.maxPages = 2000000;
    }

    // The next run is a small one that never succeeds (the test ends it) and calls `eachScreen` after
    // every screen of statistics the run window shows.
    static void runWithoutSuccess(FrmQuovix& run, std::function<void()> eachScreen) {
        // The window's own onScreen runs first, so its captions are up to date when eachScreen
        // looks at them. A success score of 1e300 is one no page reaches, so only a stop or the
        // page cap ends the run. The hook stays on the window until it is cleared.
        run.adjustSearchSettings = [eachScreen = std::move(eachScreen)](SearchSettings& settings) {
            smallRun(settings);
            settings.successScore = 1e300;
            settings.onScreen = [eachScreen, screen = settings.onScreen](const LiveSnapshot& snapshot) {
                screen(snapshot);
                eachScreen();
            };
        };
    }

    // Runs the search without success until its third screen of statistics;
    // the user's action arrives after the first, between pages, delivered by
    // the runner's event pump. Returns the screens shown.
    static int runForThreeScreens(FrmQuovix& run, std::function<void()> userAction) {
        // Posting the action with a zero-delay timer makes it arrive through the runner's event
        // pump between pages, not from inside the statistics callback. Stopping on the third
        // screen shows whether the run went on after the action.
        int screens = 0;
        runWithoutSuccess(run, [&] {
            ++screens;
            if (screens == 1) {
                QTimer::singleShot(0, &run, userAction);
            } else if (screens == 3) {
                run.searchRunner()->stop();
            }
        });
        run.cmdContinue_Click();
        // The hook refers to this function's locals, so it is cleared before they go out of scope;
        // a later Continue then runs without the wrapper.
        run.adjustSearchSettings = {};
        return screens;
    }

    std::int32_t trials = 0;
};

// A full class-1 run that stops at its first success. Each check ties a step answer or the
// Office's format to something the run shows, plays or saves.
TEST_F(RunWindowSearch, ClassOneRunShowsLiveStatisticsAndSavesTheSuccess) {
    platform::fakes().sound.played.clear();
    // The Office's instruction format decides the format of the listing in the saved Method file,
    // which is checked against a binary listing below.
    ui::formInstance<FrmOffice>().lngInstructionFormatFP = kInstructionFormatBinary;
    FrmQuovix& run = openFor(1);
    answerClassOneSteps(run);
    ASSERT_TRUE(run.cmdContinue.isEnabled());
    run.blnStopAfterSuccessFP = true;
    std::vector<std::string> pagesShown;
    bool runningLayout = false;
    RunPage successPage{};
    // The settings checked here come from the step answers: all 10 trials of "Double", 2 lines
    // from index 1, and 1e12 from decimals option 6.
    run.adjustSearchSettings = [&](SearchSettings& settings) {
        smallRun(settings);
        const auto success = settings.onSuccess;
        // The success callback keeps a copy of the page found before passing it on, so the file's
        // listing can be rebuilt from the same page.
        settings.onSuccess = [&, success](const SuccessFound& found) {
            successPage = found.page;
            success(found);
        };
        EXPECT_EQ(settings.trials, 10);
        EXPECT_EQ(settings.pageLines, 2);
        EXPECT_EQ(settings.successScore, 1e12);
        const auto screen = settings.onScreen;
        // The running layout is sampled on each screen, while the search runs: statistics frame
        // and Pause shown, Information turned into Pool Save, Reset off, and the set-up frame
        // gone.
        settings.onScreen = [&, screen](const LiveSnapshot& snapshot) {
            screen(snapshot);
            pagesShown.push_back(run.lblLiveValue[7].Caption().toStdString());
            runningLayout = run.Frame6.isVisible() && run.cmdPause.isVisible() &&
                            run.cmdInformation.Caption() == QStringLiteral("Pool Save") &&
                            !run.cmdReset.isEnabled() && !run.Frame1.isVisible();
        };
    };

    run.cmdContinue_Click();

    EXPECT_TRUE(blnRunStartedGP);
    EXPECT_EQ(run.lastRunEnd().reason, RunEndReason::successReached) << run.lastRunEnd().text;
    ASSERT_FALSE(pagesShown.empty()) << "the live statistics were shown while the search ran";
    EXPECT_TRUE(runningLayout);
    EXPECT_EQ(run.lngProgLinesFP, 2);
    // The background shows the trial count taken from the problem, not from the list.
    EXPECT_EQ(run.lblBackValue[12].Caption(), "=   10");
    EXPECT_EQ(run.lblLiveValue[20].Caption(), "=   300");
    EXPECT_EQ(run.lblLiveValue[11].Caption(), "=   1");
    EXPECT_EQ(run.successCount(), 1);
    // The colour is packed with red in the low byte (red + 256 * green + 65536 * blue), so this is
    // red 198, green 255, blue 198.
    EXPECT_EQ(run.BackColor(), 198 + 256 * 255 + 65536 * 198);
    EXPECT_EQ(run.cmdReset.BackColor(), run.BackColor()) << "the controls turn green with the window";
    ASSERT_EQ(platform::fakes().sound.played.size(), 1u) << "a success is heard";
    EXPECT_EQ(platform::fakes().sound.played[0], *customSoundResource(kSuccessSoundResource));
    const std::vector<fs::path> saved = successFiles();
    ASSERT_EQ(saved.size(), 1u);
    // The name carries the identifier the save reports in strSavedMethodIDGP.
    EXPECT_EQ(saved[0].filename().string(), "Method 600-001-001.qthd");
    // The Method is listed in the Office's instruction format.
    std::string binaryListing;
    // The listing is rebuilt from the page the success callback kept, with 2 lines in binary
    // format; the saved file must hold that text somewhere.
    PageSaveToDiskPFHR(binaryListing, successPage, 2, false, 1, kInstructionFormatBinary);
    EXPECT_NE(readTextFile(saved[0]).find(binaryListing), std::string::npos);
    EXPECT_EQ(strSavedMethodIDGP, "600-001-001");
    // The runner is released once the run ends, so searchRunner() is null after Continue returns.
    EXPECT_EQ(run.searchRunner(), nullptr);

    // The copies timer runs from the start of the run and counts the running copies.
    EXPECT_TRUE(run.Timer1.Enabled());
    // The copies timer fires every 1000 ms. Calling its handler directly shows the current count
    // of running copies in the background.
    EXPECT_EQ(run.Timer1.Interval(), 1000);
    run.Timer1_Timer();
    EXPECT_EQ(run.lblBackValue[6].Caption().toStdString(), "=   " + std::to_string(engine::CopiesRunning()));
}

// Pause and Pool Save are pressed from inside the statistics callback, where the search is between
// pages.
TEST_F(RunWindowSearch, PauseHoldsTheRunAndPoolSaveWritesThePool) {
    FrmQuovix& run = openFor(1);
    answerClassOneSteps(run);
    bool sawPause = false;
    bool resumed = false;
    int screens = 0;
    runWithoutSuccess(run, [&] {
        ++screens;
        if (screens == 1) {
            run.cmdPause_Click();
            // Pausing is seen both on the window and on the runner, and the button's caption turns
            // to "Continue".
            sawPause = run.paused() && run.searchRunner()->paused() &&
                       run.cmdPause.Caption() == QStringLiteral("Continue");
            // The user presses the button again a moment later; the paused run pumps events meanwhile.
            QTimer::singleShot(30, &run, [&] {
                // This fires 30 ms later only because the paused run keeps pumping events; a pause
                // that blocked the event loop would never be lifted, and the test would hang.
                run.cmdPause_Click();
                resumed = !run.paused() && run.cmdPause.Caption() == QStringLiteral("Pause");
            });
        } else if (screens == 2) {
            // Pool Save writes the pool and leaves the run paused until Pause is pressed again.
            run.cmdInformation_Click();
            EXPECT_TRUE(run.paused());
            // The stop also comes through the event pump, while the run is held by Pool Save's
            // pause.
            QTimer::singleShot(30, &run, [&] { run.searchRunner()->stop(); });
        }
    });

    run.cmdContinue_Click();

    EXPECT_TRUE(sawPause);
    EXPECT_TRUE(resumed);
    EXPECT_EQ(run.lastRunEnd().reason, RunEndReason::stopped);
    // Pool Save writes into the Pool folder under Factory/Methods, and a stopped run saves no
    // Success Method.
    const fs::path pool = root / "Factory" / "Methods" / "Pool";
    ASSERT_TRUE(fs::exists(pool));
    EXPECT_FALSE(fs::is_empty(pool));
    EXPECT_TRUE(successFiles().empty());
}

TEST_F(RunWindowSearch, EndIsAnsweredBetweenPagesAndDecliningItKeepsTheRunGoing) {
    FrmQuovix& run = openFor(1);
    answerClassOneSteps(run);
    std::size_t questionsBefore = 0;
    // The "No" is queued before End is clicked, so the exit question End raises is answered at
    // once.
    const int screens = runForThreeScreens(run, [&] {
        questionsBefore = ui::modalTranscript().size();
        ui::queueModalAnswer(vbNo);
        run.cmdEnd.click();
    });

    EXPECT_GE(screens, 3) << "the run went on after End was declined";
    ASSERT_GT(ui::modalTranscript().size(), questionsBefore) << "End asked the exit question";
    // No answer is left queued, so the exit question was raised exactly once and took the "No".
    EXPECT_EQ(ui::pendingModalAnswers(), 0u);
    EXPECT_EQ(run.lastRunEnd().reason, RunEndReason::stopped);
}

// Once a search runs there is no walking back: Escape only says so, and at the
// Expert level not even that.
TEST_F(RunWindowSearch, EscapeDuringARunOnlySaysThereIsNoGoingBack) {
    // Each level gets its own caller window and a freshly opened run window; the unload and reset
    // at the end of each pass keep the first level's run away from the second.
    for (int level : {0, 2}) {
        SCOPED_TRACE(level);
        chooseAdviceLevel(level);
        ui::clearModalScript();
        ui::QuovixForm caller(QStringLiteral("frmCaller"));
        FrmQuovix& run = openFor(1);
        run.frmCalledByFP = &caller;
        answerClassOneSteps(run);
        const int screens = runForThreeScreens(run, [&run] { test::platformKeyClick(run, Qt::Key_Escape); });

        EXPECT_GE(screens, 3);
        const std::vector<QString> expected =
            level == 2 ? std::vector<QString>{}
                       : std::vector<QString>{"Sorry! Once QUOVIX is running you cannot go back ..."};
        std::vector<QString> texts = messageTexts();
        // Messages starting "You have a Processor" are the offer of further copies that comes at
        // the end of a run, which has nothing to do with Escape.
        std::erase_if(texts, [](const QString& text) { return text.startsWith("You have a Processor"); });
        EXPECT_EQ(texts, expected);
        EXPECT_TRUE(run.isVisible());
        // Escape neither goes back to the caller nor sets the time-travel flag: the caller stays
        // hidden and the run window stays up.
        EXPECT_FALSE(caller.isVisible());
        EXPECT_FALSE(blnTimeTravellerGP);
        ui::QuovixForm::unloadAll();
        resetRunSetupState();
    }
}

// What a user would see flicker or lose: the window taken down and shown again, or made active.
class WindowChangeCounter : public QObject {
public:
    // The filter sees the window's Show, Hide and activation events, and the application's
    // focusWindowChanged signal counts every change of the focused window.
    explicit WindowChangeCounter(QWidget& window) : window_(&window) {
        window.installEventFilter(this);
        connection_ = QObject::connect(qApp, &QGuiApplication::focusWindowChanged, this,
                                       [this](QWindow*) { ++focusChanges; });
    }
    ~WindowChangeCounter() override {
        // The window is held in a QPointer, so a counter that outlives the window does not reach
        // into a destroyed widget.
        if (window_) window_->removeEventFilter(this);
        QObject::disconnect(connection_);
    }
    int shows = 0;
    int hides = 0;
    int activations = 0;
    int focusChanges = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Show:
                ++shows;
                break;
            case QEvent::Hide:
                ++hides;
                break;
            case QEvent::WindowActivate:
            case QEvent::WindowDeactivate:
                ++activations;
                break;
            default:
                break;
        }
        // Returning false lets every event go on to the window; the counter only watches.
        return false;
    }

private:
    QPointer<QWidget> window_;
    QMetaObject::Connection connection_;
};

// The run window is not taken down and shown again while it runs: the copies' timer, the
// statistics and the green of each success change it in place, and it never takes the focus.
TEST_F(RunWindowSearch, TheRunWindowChangesInPlaceThroughARunWithSeveralSuccesses) {
    // The first copy number taken is 1; it is set back to 0 at the end so later tests run as no
    // copy.
    lngCopyNumberGP = engine::TakeCopyNumber();  // a copy that runs, alone: its window's turn on top
    ASSERT_EQ(lngCopyNumberGP, 1);
    FrmQuovix& run = openFor(1);
    answerClassOneSteps(run);
    // The run goes on after each success, so several successes are found in one run and the test
    // decides when it ends.
    run.blnStopAfterSuccessFP = false;
    ASSERT_TRUE(run.isVisible());
    std::optional<WindowChangeCounter> counter;
    int successes = 0;
    run.adjustSearchSettings = [&](SearchSettings& settings) {
        smallRun(settings);
        const auto screen = settings.onScreen;
        settings.onScreen = [&, screen](const LiveSnapshot& snapshot) {
            screen(snapshot);
            // The counter starts on the first statistics screen, once the window has changed into
            // the running layout, so the change from the set-up layout is not counted.
            if (!counter) counter.emplace(run);  // from the first screen of the running layout on
            run.Timer1_Timer();                  // the copies' timer between pages
        };
        const auto success = settings.onSuccess;
        settings.onSuccess = [&, success](const SuccessFound& found) {
            success(found);
            // Two copies-timer ticks after each success, and the runner is stopped on the third
            // success.
            for (int tick = 0; tick < 2; ++tick) run.Timer1_Timer();
            if (++successes == 3) run.searchRunner()->stop();
        };
    };

    run.cmdContinue_Click();

    ASSERT_EQ(successes, 3) << "the run found several Methods";
    ASSERT_TRUE(counter.has_value());
    EXPECT_EQ(counter->shows, 0);
    EXPECT_EQ(counter->hides, 0);
    EXPECT_EQ(counter->activations, 0);
    EXPECT_EQ(counter->focusChanges, 0);
    EXPECT_TRUE(run.isVisible());
    // After one success the same packing gives red and blue 198; after three it is 194.
    EXPECT_EQ(run.BackColor(), 194 + 256 * 255 + 65536 * 194) << "three successes, three greens";
    // The counter is destroyed here, while the window is still loaded, so it stops filtering
    // before TearDown unloads the window.
    counter.reset();
    lngCopyNumberGP = 0;
}

// An advice or a question that a run raises is above the run window, kept on top as it is, and
// has the focus, however often the copies' timer comes round meanwhile.
TEST_F(RunWindowSearch, AnAdviceOrQuestionDuringARunIsAboveTheRunWindowAndActive) {
    // The Office and the advice window are loaded and the advice hooks installed, so hooks::advice
    // below shows the real advice window rather than the fixture's default.
    lngCopyNumberGP = engine::TakeCopyNumber();
    frmOffice();
    frmAdvice();
    installAdviceWindowHooks();
    FrmQuovix& run = openFor(1);
    answerClassOneSteps(run);
    struct Seen {
        bool shown = false;
        bool above = false;
        bool active = false;
    };
    Seen advice;
    Seen question;
    // Each modal action lets the copies timer come round three times while the box is up, then
    // records whether the box is visible, kept on top and active. It returns 1 as the box's
    // answer.
    const auto look = [&run](Seen& seen) {
        return [&run, &seen](QWidget& box) {
            for (int tick = 0; tick < 3; ++tick) run.Timer1_Timer();
            seen.shown = box.isVisible();
            seen.above = box.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            seen.active = QApplication::activeWindow() == &box;
            return 1;
        };
    };
    runWithoutSuccess(run, [&] {
        // One tick first gives the run window its turn on top, so the boxes raised next are shown
        // while the run window is held on top.
        run.Timer1_Timer();  // the run window's turn on top
        ui::queueModalAction(look(advice));
        hooks::advice(AdviceRequest{"Continue", "Print", "", "Something to say", 0, "TESTADV", false});
        ui::queueModalAction(look(question));
        ui::messageBox(QStringLiteral("Something to ask?"), ui::vbYesNo);
        // The advice, the question and the stop all happen on the first screen; Continue returns
        // once the stop has taken effect.
        run.searchRunner()->stop();
    });

    run.cmdContinue_Click();

    EXPECT_TRUE(run.windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << "the run window's turn on top";
    for (const Seen* seen : {&advice, &question}) {
        SCOPED_TRACE(seen == &advice ? "advice" : "question");
        EXPECT_TRUE(seen->shown);
        EXPECT_TRUE(seen->above);
        EXPECT_TRUE(seen->active);
    }

    lngCopyNumberGP = 0;
}

// A run that reaches its page limit hands the buttons back; the engine knows the built-in Methods.
TEST_F(RunWindowSearch, ARunThatEndsByItselfLeavesTheRunningLayoutAndRegistersTheBuiltins) {
    // The built-in table is emptied first, so the slots checked at the end can only have been
    // registered by this run's start.
    engine::processBuiltinTable().clear();
    FrmOffice& office = ui::formInstance<FrmOffice>();
    office.lngAutoTileFP = 1;
    office.lngInstructionFormatFP = 2;
    FrmQuovix& run = openFor(1);
    answerClassOneSteps(run);
    // The flag starts false, so a true seen after a periodic check was set by that check.
    run.blnRefreshFormSequenceFP = false;
    bool refreshedAtCheck = false;
    run.adjustSearchSettings = [&](SearchSettings& settings) {
        smallRun(settings);
        // No success is possible and the cap is 500 pages, so the run ends by its page limit.
        settings.successScore = 1e300;
        settings.maxPages = 500;
        const auto check = settings.onPeriodicCheck;
        // An ASSERT inside this lambda returns only from the lambda, so a missing check handler is
        // reported as a failure while the run still goes ahead without the wrapper.
        ASSERT_TRUE(check) << "the window answers the periodic check";
        settings.onPeriodicCheck = [&, check] {
            check();
            // The first check always sees the copies change and, tiling on, asks for the order again.
            refreshedAtCheck = refreshedAtCheck || run.blnRefreshFormSequenceFP;
        };
    };
    const std::size_t messagesBefore = messageTexts().size();
    // The "No" answers the offer of further copies made at the end of the run.
    ui::queueModalAnswer(vbNo);

    run.cmdContinue_Click();

    EXPECT_EQ(run.lastRunEnd().reason, RunEndReason::pageLimit);
    EXPECT_TRUE(refreshedAtCheck);
    // Only the offer of further copies was shown (declined, so Reset may ask its question).
    ASSERT_EQ(messageTexts().size(), messagesBefore + 1) << "a page limit is no news to the user";
    EXPECT_TRUE(messageTexts().back().startsWith(QStringLiteral("You have a Processor")));
    EXPECT_FALSE(run.cmdPause.isVisible());
    EXPECT_FALSE(run.paused());
    EXPECT_EQ(run.cmdInformation.Caption(), "Information");
    EXPECT_TRUE(run.cmdReset.isEnabled());
    EXPECT_TRUE(run.cmdContinue.isVisible());
    EXPECT_EQ(run.cmdContinue.Caption(), "Continue");
    EXPECT_FALSE(run.cmdContinue.isEnabled());
    EXPECT_EQ(run.searchRunner(), nullptr);
    // With the run over, Pause leaves the window unpaused.
    run.cmdPause_Click();
    EXPECT_FALSE(run.paused()) << "nothing is left to pause";

    // Pages calling NextStep or Constant are run natively: the run start told the engine their slots.
    const std::vector<std::string>& names = CurrentQuosGP.strMethodNames;
    bool builtinSeen = false;
    // Names start at slot 1. Each slot whose name is a built-in must hold that same kind in the
    // engine's table; other names are skipped.
    for (std::size_t slot = 1; slot < names.size(); ++slot) {
        const engine::BuiltinKind kind = engine::builtinKindOfName(names[slot]);
        if (kind == engine::BuiltinKind::none) continue;
        builtinSeen = true;
        EXPECT_EQ(engine::processBuiltinTable().kind(static_cast<int>(slot)), kind) << names[slot];
    }
    EXPECT_TRUE(builtinSeen) << "the Playground holds the built-in Methods";
    // The lookup goes the other way too: each of these four kinds has a slot above 0, and the
    // Playground's name in that slot is the built-in's name.
    for (engine::BuiltinKind kind : {engine::BuiltinKind::nextStep, engine::BuiltinKind::constant,
                                     engine::BuiltinKind::sine, engine::BuiltinKind::angleSubtended}) {
        const int slot = engine::processBuiltinTable().slotOf(kind);
        ASSERT_GT(slot, 0) << engine::builtinName(kind);
        EXPECT_EQ(names[static_cast<std::size_t>(slot)], engine::builtinName(kind));
    }
    // And which properties are an object's X and Y: with no associations made, the Environment's XAxis
    // and YAxis.
    const engine::PositionProperties position{QuoCurrentNumberFromShortNamePVBS("PROPERTIES", "XAxis"),
                                              QuoCurrentNumberFromShortNamePVBS("PROPERTIES", "YAxis")};
    // The position properties are looked up by the Environment's short names and must be found, so
    // a comparison of two empty values cannot pass.
    EXPECT_TRUE(position.given());
    EXPECT_EQ(engine::processBuiltinTable().positionProperties(), position);

    // Reset ("No": reset without a restart) leads back to the set-up.
    ui::queueModalAnswer(vbNo);
    run.cmdReset_Click();
    EXPECT_TRUE(run.Frame1.isVisible());
    EXPECT_FALSE(run.Frame6.isVisible());
    EXPECT_TRUE(run.optSpecificMethod[0].isVisible());
}

// The Office unloads itself on Continue; a run started afterwards still mixes its pages by the
// user's settings, not by the built-in ones.
TEST_F(RunWindowSearch, TheOfficesMutationSettingsOutliveTheOfficeWindow) {
    // The mutation settings are set on the Office and the Office is then unloaded, so the run can
    // only take them from what outlives the window.
    FrmOffice& office = ui::formInstance<FrmOffice>();
    office.lngRandomLinesFP = 25;
    office.lngLinesMutatedFP = 55;
    office.lngMutationsPerLineFP = 7;
    office.Unload();
    ASSERT_EQ(ui::loadedInstance<FrmOffice>(), nullptr);
    FrmQuovix& run = openFor(1);
    answerClassOneSteps(run);
    engine::MixSettings mix;
    run.adjustSearchSettings = [&](SearchSettings& settings) {
        smallRun(settings);
        settings.successScore = 1e300;
        // A short run that cannot succeed; the mix it was given is captured before it starts.
        settings.maxPages = 50;
        mix = settings.mix;
    };
    // The "No" answers the offer of further copies at the end of the short run.
    ui::queueModalAnswer(vbNo);

    run.cmdContinue_Click();

    EXPECT_EQ(mix.randomLinesPercent, 25);
    EXPECT_EQ(mix.linesMutatedPercent, 55);
    EXPECT_EQ(mix.mutationsPerLine, 7);
}

TEST_F(RunWindowSearch, TheLineLibraryPoolComesFromTheLineLibraryWindow) {
    FrmQuovix& run = openFor(1);
    run.optSpecificMethod[0].setValue(true);
    run.optLineLibrary[1].setValue(true);
    run.optDecimals[6].setValue(true);
    run.cmbPageLines.setListIndex(1);
    run.cmbMathsTrials.setListIndex(run.cmbMathsTrials.ListCount() - 1);
    // The pool is emptied first, so words found after Continue were handed over by the Line
    // Library window during this run.
    curLineLibraryWordsGP.clear();
    std::vector<std::int64_t> poolGiven;
    run.adjustSearchSettings = [&](SearchSettings& settings) {
        smallRun(settings);
        settings.successScore = 1e300;
        settings.maxPages = 200;
        // The words the search receives are captured and compared with the pool the Line Library
        // window filled.
        poolGiven = settings.lineLibraryWords;
    };

    run.cmdContinue_Click();

    FrmLineLibrary* library = ui::loadedInstance<FrmLineLibrary>();
    ASSERT_NE(library, nullptr);
    ASSERT_FALSE(curLineLibraryWordsGP.empty()) << "the Library holds class-1 lines";
    EXPECT_EQ(poolGiven, curLineLibraryWordsGP);
    // The window shows each word it handed over beside its line.
    int wordsShown = 0;
    const GridModel& grid = library->Grid1.grid();
    // Row 0 is skipped. A word counts as shown when column 6 of its row is not empty; the count
    // must match the pool's size.
    for (int r = 1; r < grid.Rows(); ++r) {
        if (!grid.TextMatrix(r, 6).empty()) ++wordsShown;
    }
    EXPECT_EQ(wordsShown, static_cast<int>(curLineLibraryWordsGP.size()));
}

// Twenty trials make index 19 the last entry of the trials list.
TEST_F(RunWindow, AScriptRecordedOnTheWindowReplaysTheSameSetUp) {
    lngTrialsGP = 20;
    startRecording();
    FrmQuovix& run = openFor(1);
    answerClassOneSteps(run);
    const std::vector<ScriptRecord> recorded = ScriptRecordsGP;
    // Six records: the recording tick and the five step answers.
    ASSERT_EQ(recorded.size(), 6u);

    // A fresh window, the script played onto it as the player plays a stored script.
    run.FormResetLayout();
    EXPECT_FALSE(run.cmdContinue.isEnabled());
    // Mode 2 plays the script.
    lngScriptModeGP = 2;
    ScriptPlayerPQC(false, "", "", "", -1);

    EXPECT_TRUE(run.optSpecificMethod[0].Value());
    EXPECT_TRUE(run.optLineLibrary[0].Value());
    EXPECT_TRUE(run.optDecimals[6].Value());
    // The replayed decimals choice sets the success score again, just as the click did.
    EXPECT_EQ(dblSuccessScoreGP, 1e12);
    EXPECT_EQ(run.cmbPageLines.ListIndex(), 1);
    EXPECT_EQ(run.cmbMathsTrials.ListIndex(), 19);
    EXPECT_TRUE(run.cmdContinue.isEnabled());
    // The replayed script compares equal to the recording, so the play added no records of its
    // own.
    EXPECT_EQ(ScriptRecordsGP, recorded) << "the play records nothing of its own";
}

// The example SquareRoot Method pasted into the Method box and stepped with the function keys.
class RunWindowReview : public RunWindow {
protected:
    // Three trials with inputs 16, 2 and 100 and targets their square roots (4, about 1.414, 10),
    // which the SquareRoot example is reviewed against.
    void SetUp() override {
        RunWindow::SetUp();
        ASSERT_TRUE(test::chooseClassOneEnvironment());
        lngTrialsGP = 3;
        const double inputs[] = {16.0, 2.0, 100.0};
        for (int t = 1; t <= 3; ++t) {
            dblTrialInputsGP(1, t) = inputs[t - 1];
            dblTrialTargetsGP(0, 0, t) = std::sqrt(inputs[t - 1]);
        }
        objectsOnASmallDisplay();
    }
    void TearDown() override {
        setReviewDisplayHooks({});
        resetScreenProperties();
        displayColoursGP = {};
        bytDisplayPixelsGP.resize(0, 0);
        RunWindow::TearDown();
    }

    // Object classes are reviewed with the display's pictures: three objects
    // on a small screen, the property associations made, the display put
    // behind the review as start-up puts it.
    void objectsOnASmallDisplay() {
        // The fake screen is 320 by 240 pixels, the size the state window's picture is checked
        // against.
        platform::fakes().screen.screen = platform::PixelRect{0, 0, kScreenWidth, kScreenHeight};
        setReviewDisplayHooks({displayReviewPicture, showDisplayForReview});
        test::screenPropertiesOneToFour({"Red", "Green", "Blue"});
        blnPropertyAssociationsDoneGP = true;
        // Three objects, three trials and five steps. Properties 1 and 2 take the positions from
        // objectX and objectY, property 3 the object's colour, and property 4 is 10 throughout.
        for (int o = 1; o <= 3; ++o) {
            for (int t = 1; t <= 3; ++t) {
                for (int s = 1; s <= 5; ++s) {
                    dblTrialValuesGP(o, 1, t, s) = objectX(o, t, s);
                    dblTrialValuesGP(o, 2, t, s) = objectY(o, t, s);
                    dblTrialValuesGP(o, 3, t, s) = kColours[o - 1];
                    dblTrialValuesGP(o, 4, t, s) = 10;
                }
            }
        }
    }
    // Object 1, trial 1, step 1 is at x = 60 + 20 + 7 = 87 and y = 50 + 30 + 10 + 5 = 95. The
    // largest values, for object 3, trial 3, step 5, are 275 and 195, both inside 320 by 240.
    static int objectX(int o, int t, int s) { return 60 * o + 20 * t + 7 * s; }
    static int objectY(int o, int t, int s) { return 50 + 30 * o + 10 * t + 5 * s; }

    // The state window's picture shows each object's colour at its centre.
    static void expectPictureOf(const FrmQuovixState& state, int trial, int step) {
        // The state window's picture has the screen's size, so a position on the screen is a pixel
        // of the picture.
        const QImage picture = state.Image1.pixmap().toImage();
        ASSERT_EQ(picture.size(), QSize(kScreenWidth, kScreenHeight));
        for (int o = 1; o <= 3; ++o) {
            // The colour's low byte is red, so 0x00FF00 becomes qRgb(0, 255, 0).
            const QRgb colour =
                qRgb(kColours[o - 1] & 0xFF, (kColours[o - 1] >> 8) & 0xFF, kColours[o - 1] >> 16);
            // y counts up from the bottom of the screen while image rows count down, so y = 95 is
            // row 240 - 1 - 95 = 144.
            EXPECT_EQ(picture.pixel(objectX(o, trial, step), kScreenHeight - 1 - objectY(o, trial, step)),
                      colour)
                << "object " << o << ", trial " << trial << ", step " << step;
        }
    }

    static constexpr int kScreenWidth = 320;
    static constexpr int kScreenHeight = 240;
    static constexpr std::int32_t kColours[3] = {0x0000FF, 0x00FF00, 0xFF0000};

    // The example listing with its comments and blank lines left out.
    static std::string squareRootMethod() {
        // Each line is cut at its first apostrophe and trimmed, and lines left empty are dropped;
        // what remains is joined with CRLF. An apostrophe inside code would cut that line too.
        std::string text;
        for (std::string line : splitText(ReviewMethodAsStringPG(1), "\r\n")) {
            line = trimSpaces(line.substr(0, line.find('\'')));
            if (!line.empty()) text += line + "\r\n";
        }
        return text;
    }

    // Class 1 in review: the help text is cleared, the Method pasted and ticked. Ticking offers
    // the three trials, trial 1 is chosen, and Continue starts the stepper.
    FrmQuovix& startReview() {
        FrmQuovix& run = openFor(1);
        run.optSpecificMethod[1].setValue(true);
        run.cmdClearRTB_Click();
        run.rtbProg.setText(QString::fromStdString(squareRootMethod()));
        run.chkContinue.setValue(1);
        EXPECT_EQ(run.cmbTrial.ListCount(), 3);
        run.cmbTrial.setListIndex(0);
        run.cmdContinue_Click();
        return run;
    }

    // The key code goes through an int variable because Form_KeyDown takes it by reference; the
    // shift state is 0.
    static void press(FrmQuovix& run, int key) {
        int code = key;
        run.Form_KeyDown(code, 0);
    }

    // All six boxes the user reads must show what the stepper's display holds, four register
    // values among them.
    static void expectBoxesShowTheStepper(FrmQuovix& run) {
        const ReviewDisplay& display = run.reviewStepper().display();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(run.txtValue[i].Text().toStdString(), display.values[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(run.txtScore.Text().toStdString(), display.score);
        EXPECT_EQ(run.txtMessage.Text().toStdString(), display.message);
        EXPECT_EQ(run.txtCurrentLine.Text().toStdString(), display.currentLine);
        EXPECT_EQ(run.txtTopLines.Text().toStdString(), display.topLines);
        EXPECT_EQ(run.txtF7F8Presses.Text().toStdString(), display.f7f8Presses);
    }
};

// Once the review starts, a 100 ms timer runs and the key legend is shown.
TEST_F(RunWindowReview, FunctionKeysStepTheMethodAndTheBoxesShowTheRegisters) {
    FrmQuovix& run = startReview();
    ASSERT_TRUE(run.reviewStepper().started());
    EXPECT_TRUE(run.Timer2.Enabled());
    EXPECT_EQ(run.Timer2.Interval(), 100);
    EXPECT_TRUE(run.rtbButtons.isVisible());

    // F8 moves forward one line and F7 back one, as the press count shows: three F8 presses make
    // 3, then one F7 makes 2.
    press(run, kReviewKeyF8);
    EXPECT_EQ(run.reviewStepper().fKeyState(), 8);
    expectBoxesShowTheStepper(run);
    EXPECT_FALSE(run.txtCurrentLine.Text().isEmpty());
    press(run, kReviewKeyF8);
    press(run, kReviewKeyF8);
    expectBoxesShowTheStepper(run);
    EXPECT_EQ(run.txtF7F8Presses.Text().trimmed(), "3");
    press(run, kReviewKeyF7);
    expectBoxesShowTheStepper(run);
    EXPECT_EQ(run.txtF7F8Presses.Text().trimmed(), "2");

    // F9 clears; F5 then runs to the end: the square root of 16 is in ax.
    press(run, kReviewKeyF9);
    press(run, kReviewKeyF5);
    expectBoxesShowTheStepper(run);
    EXPECT_EQ(run.reviewStepper().resultCode(), 0.0);
    EXPECT_NEAR(run.reviewStepper().registers()[0], 4.0, 1e-9);
    const std::optional<double> ax = numberFromText(run.txtValue[0].Text().trimmed().toStdString());
    ASSERT_TRUE(ax) << run.txtValue[0].Text().toStdString();
    EXPECT_NEAR(*ax, 4.0, 1e-6);
}

// F7 before any step only says so; whichever key closes that box (held long
// enough to repeat), the rest of it never reaches the run window to open it again.
TEST_F(RunWindowReview, AKeyThatClosesTheF7BoxNeverOpensItAgain) {
    // Focus is put on a tick box first, so the F7 goes to a run window whose focus is on a child
    // control.
    FrmQuovix& run = startReview();
    run.chkBackgroundInfoShow.setFocus();
    for (Qt::Key closing : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space}) {
        ui::clearModalScript();
        // The key is held on the box long enough to repeat, with the run window as the place its
        // repeats would reach. The box must be closed by then, and 1 is returned as the box's OK.
        ui::queueModalAction([&](QWidget& box) {
            test::holdKeyOnBox(box, run, closing);
            EXPECT_FALSE(box.isVisible()) << closing;
            return static_cast<int>(vbOK);
        });
        test::platformKeyClick(run, Qt::Key_F7);
        const std::vector<QString> texts = messageTexts();
        // Exactly one message per closing key: the repeats of the key never reached the window's
        // F7 handler.
        ASSERT_EQ(texts.size(), 1u) << closing;
        EXPECT_TRUE(texts[0].startsWith("You cannot go back until you start moving through the Method!"));
        EXPECT_EQ(ui::pendingModalAnswers(), 0u);
        EXPECT_TRUE(run.isVisible()) << "Escape closed the box, not the review";
    }
}

// The review start says what the Method box now holds, offers a word on the
// keys (not to Experts) and makes the key legend flash before it settles,
// yellow and bold, or plain for Experts.
TEST_F(RunWindowReview, TheReviewStartCaptionsTheMethodAdvisesAndFlashesTheLegend) {
    const std::string advice =
        "Please Press F4, F5, F7 or F8 to Run your Review Method and F9 to Clear\r\n\r\n"
        "A summary of these actions appears at the bottom left hand side of this form and will flash once "
        "you "
        "press the 'Continue' button\r\n\r\n"
        "We recommend that you start by pressing F8 and leave F4 to last once you are familiar with F5, F7 "
        "and "
        "F8\r\n\r\n"
        "If these buttons do not seem to work then please return focus to this window by clicking where "
        "indicated in red\r\n";
    // The advice level is chosen before the review starts. The advice sink and the event pump are
    // replaced for each pass, and the window is unloaded at the end of each, so every pass starts
    // its own review.
    for (int level : {0, 2}) {
        SCOPED_TRACE(level);
        chooseAdviceLevel(level);
        std::vector<AdviceRequest> advised;
        hooks::setAdviceSink([&advised](const AdviceRequest& request) {
            advised.push_back(request);
            return 1;
        });
        bool flashedRed = false;
        // The review start pumps events while the legend flashes, so the pump looks at the
        // legend's first character each time round and remembers whether it was ever red.
        hooks::setEventPump([&] {
            if (FrmQuovix* run = ui::loadedInstance<FrmQuovix>(); run && run->rtbButtons.isVisible()) {
                QTextCursor cursor(run->rtbButtons.document());
                cursor.setPosition(1);
                flashedRed = flashedRed || cursor.charFormat().foreground().color() == QColor(Qt::red);
            }
            QCoreApplication::processEvents();
        });

        FrmQuovix& run = startReview();

        EXPECT_EQ(run.Frame1.Caption(), "  This is the Edited Review Method you input - see lower left  ");
        if (level == 2) {
            EXPECT_TRUE(advised.empty());
        } else {
            ASSERT_EQ(advised.size(), 1u);
            EXPECT_EQ(advised[0].text, advice);
            EXPECT_EQ(advised[0].calledFrom, "WINVWIUN");
            EXPECT_EQ(advised[0].type, 0);
            EXPECT_EQ(advised[0].caption1, "Continue");
            EXPECT_EQ(advised[0].caption2, "Print");
            EXPECT_FALSE(advised[0].force);
        }
        EXPECT_TRUE(flashedRed) << "the legend flashed";
        // The background is packed with red in the low byte: 0x00FFFF is yellow for non-experts,
        // and 0xFFFFFF is white for Experts.
        EXPECT_EQ(run.rtbButtons.BackColor(), level == 2 ? 0xFFFFFF : 0x00FFFF);
        QTextCursor cursor(run.rtbButtons.document());
        cursor.setPosition(1);
        EXPECT_EQ(cursor.charFormat().fontWeight() >= QFont::Bold, level != 2);
        for (ui::Control* gone :
             {static_cast<ui::Control*>(&run.optSpecificMethod[1]),
              static_cast<ui::Control*>(&run.chkContinue), static_cast<ui::Control*>(&run.cmdClearRTB),
              static_cast<ui::Control*>(&run.cmdInformation)})
            EXPECT_FALSE(gone->Visible()) << gone->Name().toStdString();
        // The create choice, the tick, the clear button and Information are hidden, and the Method
        // box moves up to the top of step 1.
        EXPECT_EQ(run.rtbProg.Top(), run.optSpecificMethod[0].Top());
        ui::QuovixForm::unloadAll();
        // The toolkit hooks are installed again, as SetUp installs them, before the next level
        // opens its window.
        ui::installToolkitHooks();
    }
}

// The level is read when a key comes, not once: Experts get no word on the
// keys before Continue, whenever they chose the level.
TEST_F(RunWindowReview, BeforeContinueTheFunctionKeysSayNothingToExperts) {
    // The Method is pasted and ticked but Continue is not pressed, so each function key only gives
    // its message before Continue.
    FrmQuovix& run = openFor(1);
    run.optSpecificMethod[1].setValue(true);
    run.rtbProg.setText(QString::fromStdString(squareRootMethod()));
    run.chkContinue.setValue(1);
    for (int level : {0, 2}) {
        chooseAdviceLevel(level);
        ui::clearModalScript();
        // Each of the five keys gives one message at level 0 and none at level 2. The script is
        // cleared for each level, so the counts are per level.
        for (int key : {kReviewKeyF4, kReviewKeyF5, kReviewKeyF7, kReviewKeyF8, kReviewKeyF9})
            press(run, key);
        EXPECT_EQ(messageTexts().size(), level == 2 ? 0u : 5u) << level;
    }
    // The last pass was at level 2, so no message was left.
    EXPECT_EQ(messageTexts(), std::vector<QString>{});
    chooseAdviceLevel(0);
    // Set back to the Introductory level, the same window speaks again at once, which shows the
    // level is read when the key comes.
    press(run, kReviewKeyF7);
    EXPECT_EQ(messageTexts(),
              std::vector<QString>{
                  "You cannot use the F7 Key at this point\r\n\r\nPlease click the Green Control"});
}

// A review ends the recording: the script says it was a review, and a script
// the player could not replay from the Factory is not left behind.
TEST_F(RunWindowReview, AReviewEndsTheScriptAndKeepsItOnlyWhenItCanBeReplayed) {
    // Each pass starts with no scripts on disk and a fixed start stamp, so the only script name
    // that can appear is the one built from the stamp and the title.
    for (bool factoryChoices : {true, false}) {
        SCOPED_TRACE(factoryChoices);
        resetScriptState();
        fs::remove_all(scriptFolderPath());
        strStartStampGP = "2017-02-20@09.12.43";
        startRecording();
        // The Factory choice gives the script a record the player can replay from the Factory; the
        // other pass records nothing on the Factory besides the tick.
        if (factoryChoices) ScriptRecorderPQC("frmFactory", "optMethodType", 0, "0", "");
        strScriptTitleGP = "Class 01 Square Root";
        ScriptChangeFileNamePQC(0);

        startReview();

        // Starting the review sets the script mode to 0, which ends the recording.
        EXPECT_EQ(lngScriptModeGP, 0);
        std::vector<std::string> names;
        FilesInFolderLF(scriptFolderPath(), names);
        // The first entry the folder listing fills is dropped before the names are compared.
        names.erase(names.begin());
        if (factoryChoices) {
            // The kept script's title gains "REVIEW" after its class, so it is named as a review.
            EXPECT_EQ(names, std::vector<std::string>{
                                 "Script 2017-02-20@09.12.43 Class 01 REVIEW Square Root.qsct"});
        } else {
            EXPECT_TRUE(names.empty()) << names.front();
        }
        // Nothing after the start is recorded.
        const std::size_t records = ScriptRecordsGP.size();
        // With the mode at 0, a record offered after the review start is not stored.
        ScriptRecorderPQC("frmAdvice", "cmd1", 0, "0", "");
        EXPECT_EQ(ScriptRecordsGP.size(), records);
        ui::QuovixForm::unloadAll();
    }
    strStartStampGP.clear();
}

// The Method is pasted and ticked, Continue is turned off and the step number set to 4, so the
// trial choice alone has to turn Continue on and set the step back.
TEST_F(RunWindowReview, ATrialChosenBeforeContinueFillsTheBoxesAndIsRecorded) {
    FrmQuovix& run = openFor(1);
    run.optSpecificMethod[1].setValue(true);
    run.rtbProg.setText(QString::fromStdString(squareRootMethod()));
    run.chkContinue.setValue(1);
    run.cmdContinue.setEnabled(false);
    run.lngStepNumberFP = 4;
    startRecording();

    // Index 2 is trial 3, whose input is 100. The step number goes back to 1, and the choice is
    // recorded as the list index "2".
    run.cmbTrial.setListIndex(2);

    EXPECT_EQ(run.txtRandS[0].Text().trimmed(), "100") << "trial 3's input";
    EXPECT_TRUE(run.cmdContinue.isEnabled());
    EXPECT_EQ(run.cmdContinue.BackColor(), ui::colourActNext);
    EXPECT_EQ(run.lngStepNumberFP, 1);
    ASSERT_FALSE(ScriptRecordsGP.empty());
    EXPECT_EQ(ScriptRecordsGP.back().strControlName, "cmbTrial");
    EXPECT_EQ(ScriptRecordsGP.back().strValue, "2");
    EXPECT_FALSE(run.reviewStepper().started());

    // The review then starts on the chosen trial.
    run.cmdContinue_Click();
    ASSERT_TRUE(run.reviewStepper().started());
    EXPECT_EQ(run.reviewStepper().trial(), 3);
}

// The step list of a dynamic class's review sets the targets of the step chosen, as Process Control
// would, without Process Control being loaded: the reviewed Method's score follows the step.
TEST_F(RunWindowReview, ADynamicStepChosenInTheReviewSetsItsTargetsAndTheScoreFollows) {
    // One trial of three steps. The Green object (object 2) has Speed 3 and moves from 6100 to
    // 6103 and then to 6110. Object 2 is made the primary object, and only property 1 is marked as
    // a target; the targets vector is one longer than the property names so that index 1 exists.
    lngTrialsGP = 1;
    lngStepsGP = 3;
    // The Green object moves by its Speed (3) from step 1 to 2, then by 7.
    const double x[] = {6100, 6103, 6110};
    for (int s = 1; s <= 3; ++s) {
        dblTrialValuesGP(2, 1, 1, s) = x[s - 1];
        dblTrialValuesGP(2, 3, 1, s) = 3;
    }
    lngPrimaryObjectGP = 2;
    CurrentQuosGP.lngPropertyTargets.assign(CurrentQuosGP.strPropertyNames.size() + 1, 0);
    CurrentQuosGP.lngPropertyTargets[1] = 1;
    FrmQuovix& run = openFor(21);
    run.optSpecificMethod[1].setValue(true);
    run.cmdClearRTB_Click();
    run.rtbProg.setText(QStringLiteral("1: ax = R.XAxis + R.Speed\r\n2: ax ==> NextStep(R.XAxis)\r\n"));
    run.chkContinue.setValue(1);
    // Three steps give two entries, because step 3 has no step after it.
    EXPECT_EQ(run.cmbStep.ListCount(), 2) << "the last step has no next step to learn";
    run.cmbTrial.setListIndex(0);
    run.cmbStep.setListIndex(0);
    // Choosing step 1 sets the target to the object's x at step 2, 6103, without Process Control
    // being loaded.
    EXPECT_EQ(dblTrialTargetsGP(2, 1, 1), 6103);
    EXPECT_EQ(dblTrialInputsGP(1, 1), 2);
    EXPECT_EQ(ui::QuovixForm::findLoaded(QStringLiteral("frmProcessControl")), nullptr);
    run.cmdContinue_Click();
    ASSERT_TRUE(run.reviewStepper().started());
    press(run, kReviewKeyF5);
    const QString exact = run.txtScore.Text();
    // The Method's 6100 + 3 hits the 6103 target exactly, and the score shown is the largest one.
    EXPECT_EQ(exact.trimmed(), "1E+16") << "R.XAxis + R.Speed is step 2 exactly";

    // Step 2 sets the target to step 3's x, 6110. The stepper clears for the new step once events
    // are processed, so F5 runs again from the start.
    run.cmbStep.setListIndex(1);
    EXPECT_EQ(dblTrialTargetsGP(2, 1, 1), 6110);
    QCoreApplication::processEvents();  // the stepper clears for the new step
    press(run, kReviewKeyF5);
    // From step 2 the Method gives 6103 + 3 = 6106, 4 short of 6110, and the score falls to 1.75.
    EXPECT_EQ(run.txtScore.Text().trimmed(), "1.75") << "4 short of the 7 the ball moves to step 3";
    EXPECT_TRUE(recordedErrors().empty());
}

// The step list is filled by hand with three steps and locked, so the trial choice alone must
// unlock it.
TEST_F(RunWindowReview, ADynamicClassTrialLeadsToTheStepListAndTheStepToContinue) {
    FrmQuovix& run = openFor(24);
    run.optSpecificMethod[1].setValue(true);
    run.rtbProg.setText(QStringLiteral("1: ax = R\r\n"));
    run.chkContinue.setValue(1);
    run.cmbStep.Clear();
    for (int step = 1; step <= 3; ++step) run.cmbStep.AddItem(QString::number(step));
    run.cmbStep.setEnabled(false);
    run.cmdContinue.setEnabled(false);

    // Index 1 is trial 2, whose input is 2. The step list opens and turns green as the next thing
    // to answer.
    run.cmbTrial.setListIndex(1);
    EXPECT_TRUE(run.cmbStep.isEnabled());
    EXPECT_EQ(run.cmbStep.BackColor(), ui::colourActNext);
    EXPECT_EQ(run.txtRandS[0].Text().trimmed(), "2") << "trial 2's input";

    // Index 2 is step 3. Continue becomes the next thing to answer, and the step list goes back to
    // white.
    run.cmbStep.setListIndex(2);
    EXPECT_EQ(run.lngStepNumberFP, 3);
    EXPECT_TRUE(run.cmdContinue.isEnabled());
    EXPECT_EQ(run.cmdContinue.BackColor(), ui::colourActNext);
    EXPECT_EQ(run.cmbStep.BackColor(), 0xFFFFFF);
}

// Class 12 takes object numbers as R and S.
TEST_F(RunWindowReview, TypedObjectNumbersAreVettedAndNamedSafely) {
    FrmQuovix& run = openFor(12);
    run.optSpecificMethod[1].setValue(true);
    run.rtbProg.setText(QStringLiteral("1: ax = R\r\n"));
    run.chkContinue.setValue(1);
    ASSERT_TRUE(run.Frame8.isEnabled());
    const std::vector<std::string>& names = CurrentQuosGP.strObjectNames;
    ASSERT_GE(names.size(), 3u);

    // A 9 is turned into 1 in the box, and the background names object 1 with its number. "2.5" is
    // kept as typed and names object 2.
    run.txtRandS[0].setText(QStringLiteral("9"));
    EXPECT_EQ(run.txtRandS[0].Text(), "1");
    EXPECT_EQ(run.lblBackValue[7].Caption().toStdString(), "=   " + names[1] + " (1)");
    run.txtRandS[1].setText(QStringLiteral("2.5"));
    EXPECT_EQ(run.txtRandS[1].Text(), "2.5");
    EXPECT_EQ(run.lblBackValue[9].Caption().toStdString(), "=   " + names[2] + " (2)");
    // A number beyond the Environment's objects names no object and stops nothing.
    if (names.size() <= 7) {
        run.txtRandS[1].setText(QStringLiteral("7"));
        EXPECT_EQ(run.lblBackValue[9].Caption(), "=   (no such object) (7)");
    }

    // Classes without parameters have no R or S to type.
    run.optSpecificMethod[0].setValue(true);
    lngMethodClassGP = 13;
    run.optSpecificMethod[1].setValue(true);
    EXPECT_FALSE(run.txtRandS[0].isEnabled());
    EXPECT_FALSE(run.txtRandS[1].isEnabled());
}

// An object class's review shows the state window with its picture and loads the display, hidden,
// behind it.
TEST_F(RunWindowReview, AnObjectClassReviewShowsTheStateWindowBesideIt) {
    FrmQuovix& run = openFor(12);
    run.optSpecificMethod[1].setValue(true);
    run.rtbProg.setText(QStringLiteral("1: ax = R\r\n"));
    run.chkContinue.setValue(1);
    run.cmbTrial.setListIndex(0);
    run.cmdContinue_Click();
    ASSERT_TRUE(run.reviewStepper().started());
    FrmQuovixState* state = ui::loadedInstance<FrmQuovixState>();
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(state->isVisible());
    EXPECT_EQ(state->lblTitle.Caption(), "Values shown are for Step 1");
    FrmDisplay* display = ui::loadedInstance<FrmDisplay>();
    ASSERT_NE(display, nullptr) << "the display is loaded behind the review";
    EXPECT_FALSE(display->isVisible());
    expectPictureOf(*state, 1, 1);
    // Choosing trial 3 redraws the picture for trial 3, step 1.
    run.cmbTrial.setListIndex(2);
    expectPictureOf(*state, 3, 1);

    // A click on the picture switches to the display; Escape, or a click, back.
    QTest::mouseClick(&state->Image1, Qt::LeftButton);
    EXPECT_TRUE(display->isVisible());
    EXPECT_FALSE(state->isVisible());
    EXPECT_FALSE(run.isVisible());
    QTest::keyClick(display, Qt::Key_Escape);
    EXPECT_FALSE(display->isVisible());
    EXPECT_TRUE(state->isVisible());
    EXPECT_TRUE(run.isVisible());
    QTest::mouseClick(&state->Image1, Qt::LeftButton);
    ASSERT_TRUE(display->isVisible());
    QTest::mouseClick(&display->picDisplay, Qt::LeftButton);
    EXPECT_FALSE(display->isVisible());
    EXPECT_TRUE(state->isVisible());
    EXPECT_TRUE(run.isVisible());
}

// A dynamic class with four steps in the list, starting from trial 2 and the first step.
TEST_F(RunWindowReview, ADynamicReviewsPictureFollowsTheStepChosen) {
    FrmQuovix& run = openFor(24);
    run.optSpecificMethod[1].setValue(true);
    run.rtbProg.setText(QStringLiteral("1: ax = R\r\n"));
    run.chkContinue.setValue(1);
    run.cmbStep.Clear();
    for (int step = 1; step <= 4; ++step) run.cmbStep.AddItem(QString::number(step));
    run.cmbTrial.setListIndex(1);
    run.cmbStep.setListIndex(0);
    run.cmdContinue_Click();
    ASSERT_TRUE(run.reviewStepper().started());
    FrmQuovixState* state = ui::loadedInstance<FrmQuovixState>();
    ASSERT_NE(state, nullptr);
    // A dynamic class shows the step after the one it starts from.
    expectPictureOf(*state, 2, 2);
    run.cmbStep.setListIndex(2);
    expectPictureOf(*state, 2, 4);
}

// F5 in a simulation replays the steps it ran: the step list steps through
// them with the state grid rebuilt and the picture drawn at each; an F9 in
// the middle stops the replay.
TEST_F(RunWindowReview, FiveInASimulationReplaysItsStepsAndNineStopsTheReplay) {
    // The picture hook records each step drawn. While the flag is set it presses F9 when step 3 is
    // drawn; the flag is cleared before the key is sent, so the press happens only once.
    std::vector<std::int32_t> drawn;
    FrmQuovix* review = nullptr;
    bool nineAtStepThree = false;
    ReviewDisplayHooks display;
    display.drawStep = [&](std::int32_t trial, std::int32_t step) {
        EXPECT_EQ(trial, 1);
        drawn.push_back(step);
        // The user presses F9 while step 3 of a long replay shows.
        if (nineAtStepThree && step == 3) {
            nineAtStepThree = false;
            test::platformKeyClick(*review, Qt::Key_F9);
        }
        return ReviewPicture{QImage(4, 4, QImage::Format_RGB32), 0xFF};
    };
    display.showDisplay = [](ui::QuovixForm&) {};
    setReviewDisplayHooks(display);

    // Forty steps and class 34, a simulation, reviewed with a Method that runs one line.
    lngStepsGP = 40;
    FrmQuovix& run = openFor(34);
    review = &run;
    run.optSpecificMethod[1].setValue(true);
    run.rtbProg.setText(QStringLiteral("Private Sub Mover()\r\n1: ax = 1\r\nOut:\r\n"));
    run.chkContinue.setValue(1);
    run.cmdContinue_Click();
    ASSERT_TRUE(run.reviewStepper().started());
    FrmQuovixState* state = ui::loadedInstance<FrmQuovixState>();
    ASSERT_NE(state, nullptr);
    ASSERT_FALSE(drawn.empty()) << "the review start draws its step";

    // The simulator is replaced with one that reports how many steps it ran. F9 clears the stepper
    // before each F5, and processing events lets the replay that follows F5 finish.
    for (std::int32_t stepsRun : {4, 30}) {
        SCOPED_TRACE(stepsRun);
        run.reviewStepper().setSimulator([stepsRun](ReviewSimulation& simulation) {
            simulation.stepsRun = stepsRun;
            simulation.linesRun = 1;
            return 0.0;
        });
        press(run, kReviewKeyF9);
        drawn.clear();
        nineAtStepThree = stepsRun == 30;
        press(run, kReviewKeyF5);
        QCoreApplication::processEvents();
        // After 4 steps the last four steps drawn are 1 to 4, and the step list, the state title
        // and the F-key state are left at step 4 and F5.
        if (stepsRun == 4) {
            const std::vector<std::int32_t> replay(drawn.end() - 4, drawn.end());
            EXPECT_EQ(replay, (std::vector<std::int32_t>{1, 2, 3, 4}));
            EXPECT_EQ(run.cmbStep.ListIndex(), 3);
            EXPECT_EQ(state->lblTitle.Caption(), "Values shown are for Step 4");
            EXPECT_EQ(run.reviewStepper().fKeyState(), 5);
        } else {
            // After 30 steps with F9 pressed at step 3, the stepper is cleared and no step up to
            // 30 was drawn.
            EXPECT_EQ(run.reviewStepper().fKeyState(), kReviewCleared);
            EXPECT_LT(*std::max_element(drawn.begin(), drawn.end()), 30) << "F9 stopped the replay";
        }
    }
    setReviewDisplayHooks({});
}

// The Method box before Continue: help, clearing, ticking and the refusals.
TEST_F(RunWindowReview, TheHelpTextIsClearedAndBroughtBackAndOffersTheExampleWhenTicked) {
    // Clearing toggles the box between empty and the help text, and the button's caption between
    // its two actions; while the box is empty the trial frame is disabled.
    FrmQuovix& run = openFor(1);
    run.optSpecificMethod[1].setValue(true);
    EXPECT_EQ(run.rtbProg.Text().toStdString(), rtbMessage(1));
    EXPECT_EQ(run.cmdClearRTB.Caption(), "Clear Text Box");

    run.cmdClearRTB_Click();
    EXPECT_EQ(run.cmdClearRTB.Caption(), "Show Message");
    EXPECT_TRUE(run.rtbProg.Text().isEmpty());
    EXPECT_FALSE(run.Frame8.isEnabled());
    run.cmdClearRTB_Click();
    EXPECT_EQ(run.cmdClearRTB.Caption(), "Clear Text Box");
    EXPECT_EQ(run.rtbProg.Text().toStdString(), rtbMessage(1));
    EXPECT_EQ(run.chkContinue.Value(), 0);
    EXPECT_EQ(run.chkContinue.BackColor(), ui::colourActNext);

    // Ticking is recorded, and the rewritten Method is put back in the box: the example, passed
    // through RtbLineEditor, must match the box's text.
    startRecording();
    run.chkContinue.setValue(1);
    std::string example = ReviewMethodAsStringPG(1);
    RtbLineEditor(example);
    EXPECT_EQ(run.rtbProg.Text().toStdString(), example) << "comments, rules and legend fall away";
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_EQ(run.chkContinue.Caption(), "Continue");
    EXPECT_FALSE(run.cmdClearRTB.isEnabled());
    // The trial list offers the three trials with none chosen and is the next thing to answer, so
    // Continue stays off.
    ASSERT_EQ(run.cmbTrial.ListCount(), 3);
    EXPECT_EQ(run.cmbTrial.List(2), "3");
    EXPECT_EQ(run.cmbTrial.ListIndex(), -1);
    EXPECT_EQ(run.cmbTrial.Text(), "Trial");
    EXPECT_TRUE(run.cmbTrial.isEnabled());
    EXPECT_EQ(run.cmbTrial.BackColor(), ui::colourActNext);
    EXPECT_FALSE(run.cmdContinue.isEnabled());
    // The count is taken on the help text, whose numbered lines are the example's.
    EXPECT_EQ(run.lblBackValue[10].Caption().toStdString(), "=   " + LinesOfCodeInReview(rtbMessage(1)));
    ASSERT_FALSE(ScriptRecordsGP.empty());
    EXPECT_EQ(ScriptRecordsGP.back().strControlName, "chkContinue");
    EXPECT_EQ(ScriptRecordsGP.back().strValue, "1");

    // Clearing unticks: the Method is being entered again.
    run.cmdClearRTB.setEnabled(true);
    // Clearing unticks, empties the line count and locks the trial list again, and the untick is
    // recorded as "0".
    run.cmdClearRTB_Click();
    EXPECT_EQ(run.chkContinue.Value(), 0);
    EXPECT_EQ(run.chkContinue.Caption(), "Continue?");
    EXPECT_EQ(run.lblBackValue[10].Caption(), "=   ");
    EXPECT_EQ(run.cmbTrial.ListIndex(), -1);
    EXPECT_FALSE(run.cmbTrial.isEnabled());
    EXPECT_EQ(ScriptRecordsGP.back().strValue, "0");
}

TEST_F(RunWindowReview, RefusedMethodsKeepTheTickAndContinueStaysOff) {
    // A header and 33 numbered lines, one more than the 32 a Method may have.
    std::string tooLong = "Private Function Long(ByVal R As Double) As Double\r\n";
    for (int line = 1; line <= 33; ++line) tooLong += std::to_string(line) + ":  ax  = R  ' line\r\n";
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"", "Please put a Method in the Box"},
        {"Private Function F() As Double\r\n' nothing numbered\r\n", "Please input a Method to be run!"},
        {tooLong, "Only 32 lines of code are permitted. You have entered 33 lines!"},
    };
    FrmQuovix& run = openFor(1);
    run.optSpecificMethod[1].setValue(true);
    run.cmdClearRTB_Click();
    // Each case is unticked, pasted and ticked again. The refusal keeps the tick and its caption
    // and disables the clear button, but leaves Continue off.
    for (const Case& c : cases) {
        ui::clearModalScript();
        run.chkContinue.setValue(0);
        run.rtbProg.setText(QString::fromStdString(c.text));
        run.chkContinue.setValue(1);
        ASSERT_EQ(messageTexts().size(), 1u) << c.text;
        EXPECT_EQ(messageTexts()[0].toStdString(), c.message);
        EXPECT_EQ(run.chkContinue.Value(), 1);
        EXPECT_EQ(run.chkContinue.Caption(), "Continue");
        EXPECT_FALSE(run.cmdClearRTB.isEnabled());
        EXPECT_FALSE(run.cmdContinue.isEnabled());
    }
    // The box keeps the rewritten Method that was refused.
    const std::string kept = run.rtbProg.Text().toStdString();
    // The refused Method was rewritten without comments or double blanks and still has its header
    // and all 33 lines.
    EXPECT_EQ(kept.find('\''), std::string::npos);
    EXPECT_EQ(kept.find("  "), std::string::npos);
    EXPECT_EQ(reviewTextLines(kept).size(), 34u);
}

// With one trial, class 3's trial is chosen and locked and Continue turns green at once; the line
// count is 1 from the single numbered line.
TEST_F(RunWindowReview, ClassThreeTakesItsOnlyTrialAndClassThirtyFourTheSimulatorTrial) {
    lngTrialsGP = 1;
    FrmQuovix& run = openFor(3);
    run.optSpecificMethod[1].setValue(true);
    run.cmdClearRTB_Click();
    run.rtbProg.setText(QStringLiteral("Private Function F() As Double\r\n1: ax = 180\r\nOut: ax\r\n"));
    run.chkContinue.setValue(1);
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_EQ(run.cmbTrial.ListIndex(), 0);
    EXPECT_FALSE(run.cmbTrial.isEnabled());
    EXPECT_TRUE(run.cmdContinue.isEnabled());
    EXPECT_EQ(run.cmdContinue.BackColor(), ui::colourActNext);
    EXPECT_EQ(run.lblBackValue[10].Caption(), "=   1") << "line 1; Out hands back the result";

    // Going to create and back to review with class 34 and four trials rebuilds the review for a
    // simulation: trial 1 is chosen and locked, and the step list is disabled.
    run.optSpecificMethod[0].setValue(true);
    lngMethodClassGP = 34;
    lngTrialsGP = 4;
    run.optSpecificMethod[1].setValue(true);
    run.cmdClearRTB_Click();
    run.rtbProg.setText(QStringLiteral("Private Function G() As Double\r\n1: ax = 1\r\n"));
    run.chkContinue.setValue(1);
    EXPECT_EQ(run.cmbTrial.ListIndex(), 0);
    EXPECT_EQ(run.cmbTrial.Text(), "1");
    EXPECT_FALSE(run.cmbTrial.isEnabled());
    EXPECT_FALSE(run.cmbStep.isEnabled());
    EXPECT_TRUE(run.cmdContinue.isEnabled());
    EXPECT_EQ(run.cmdContinue.BackColor(), ui::colourActNext);
}

}  // namespace
}  // namespace quovix
