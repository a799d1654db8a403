// The road of a Factory run, walked from a fresh start through the program's
// own windows: the Wizard, Reception, the Factory's six steps, the property
// associations and the run window, up to a search that saves a Method.

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "FactoryRoadSupport.h"
#include "common/DataRoot.h"
#include "common/libFilehandling.h"
#include "common/libStringHandling.h"
#include "copies/QuovixCopiesStarter.h"
#include "copies/ScriptPlayer.h"
#include "copies/prjQuovixCopies.h"
#include "display/frmPropertyAssociations.h"
#include "engine/Random.h"
#include "factory/frmFactory.h"
#include "factory_run/FactoryChoices.h"
#include "factory_run/ReviewStepper.h"
#include "factory_run/RunSetupSteps.h"
#include "factory_run/frmQuovix.h"
#include "language/ScreenProperties.h"
#include "language/prjStringReturn.h"
#include "library/FirstRunLibrary.h"
#include "shell/frmReception.h"
#include "shell/frmWizard.h"
#include "startup/MainTestSupport.h"
#include "startup/prjMain.h"

namespace quovix::test {
namespace {

namespace fs = std::filesystem;

// Adds to FactoryRoadTest the road steps these tests share: the class-1 road to the run window,
// the answers to the run window's steps and the settings that make a search end the same way each
// time.
class FactoryRoad : public FactoryRoadTest {
protected:
    // The road of a class-1 run on the standard problem "Double", recorded as a script.
    FrmQuovix& classOneRoad() {
        // Ticking chkScript before any other choice makes the road a recorded script;
        // ARecordedScriptReplaysTheRoad later finds exactly one script file in the scripts folder.
        FrmFactory& factory = throughReceptionToTheFactory();
        factory.chkScript.setValue(1);
        factory.optMethodType[0].setValue(true);
        factory.optClass[0].setValue(true);
        choose(factory.cmbEnvironment, "Playground");
        factory.optObjectAndProblem[0].setValue(true);
        choose(factory.cmbProblem, "Double");
        // Choosing the problem makes the Factory read it at once, so the trial count and the tenth
        // trial's target are already set before Continue is pressed.
        EXPECT_EQ(lngTrialsGP, 10) << "the Factory read the problem";
        EXPECT_EQ(dblTrialTargetsGP(0, 0, 10), 178);
        factory.cmdContinue.setValue(true);
        EXPECT_TRUE(shown<FrmQuovix>());
        return frmQuovix();
    }

    // Answers the run window as a user would; `lines` picks a row counted from 1, so lines = 2
    // sets list index 1.
    static void answerTheRunSteps(FrmQuovix& run, bool lineLibrary, int lines) {
        run.optSpecificMethod[0].setValue(true);
        run.optLineLibrary[lineLibrary ? 1 : 0].setValue(true);
        run.optDecimals[6].setValue(true);
        run.cmbPageLines.setListIndex(lines - 1);
        // The maths-trials box is shown only for some runs, so it is answered only when visible,
        // always with its last row.
        if (run.cmbMathsTrials.isVisible())
            run.cmbMathsTrials.setListIndex(run.cmbMathsTrials.ListCount() - 1);
    }

    // A run that ends after its first success, within a cap on the pages.
    static void repeatableRun(FrmQuovix& run, std::int32_t& pool) {
        // A fixed seed makes the search take the same path on every run; the replay test reseeds
        // the same way so that it finds the same Method.
        engine::Random32BitWordSeed(2026, 12, 14);
        run.blnStopAfterSuccessFP = true;
        // The hook runs when the search is set up: it copies the pool size into the caller's
        // `pool` by reference and caps the pages, so a search that never succeeds still ends.
        run.adjustSearchSettings = [&pool](SearchSettings& settings) {
            pool = settings.run.pPOOL_POPULATION;
            settings.maxPages = 20000000;
        };
    }
};

// The whole class-1 road from a fresh data root, ending with the first Method saved under id
// 600-001-001 and one summary file.
TEST_F(FactoryRoad, ClassOneFromAFreshStartFindsAMethod) {
    Main();
    FrmQuovix& run = classOneRoad();
    // The back labels show the choices the Factory passed on, prefixed by "=   ".
    EXPECT_EQ(run.lblBackValue[0].Caption(), "=   Playground");
    EXPECT_EQ(run.lblBackValue[2].Caption(), "=   '01    Double'");
    EXPECT_EQ(run.lblBackValue[4].Caption(), "=   Standard Problem from Disk File");
    std::int32_t pool = 0;
    repeatableRun(run, pool);
    answerTheRunSteps(run, false, 2);
    run.cmdContinue.setValue(true);

    // pool was written by the adjustSearchSettings hook during Continue, so it still reads 0 if
    // that hook never ran.
    EXPECT_EQ(pool, 300) << "the Factory's pool";
    EXPECT_EQ(run.lastRunEnd().reason, RunEndReason::successReached) << run.lastRunEnd().text;
    EXPECT_TRUE(fs::exists(successFile("600-001-001")));
    // After a single success the summary folder must hold exactly one file, and that file must not
    // be empty.
    const std::vector<std::string> summaries = filesIn(dataPath({"Factory", "Methods", "Success Summary"}));
    ASSERT_EQ(summaries.size(), 1u);
    EXPECT_NE(FileEntireContentAsStringLF(dataPath({"Factory", "Methods", "Success Summary", summaries[0]})),
              "");
    EXPECT_EQ(errorsText(), "");
}

// Static class road: choosing a trial file sets the trials and steps, an object and a problem make
// Continue lead to the property associations form, and only after it does the run window open.
TEST_F(FactoryRoad, StaticClassWithPropertyAssociationsFindsAMethod) {
    Main();
    FrmFactory& factory = throughReceptionToTheFactory();
    factory.chkScript.setValue(1);
    factory.optMethodType[1].setValue(true);
    factory.optClass[0].setValue(true);
    choose(factory.cmbEnvironment, "Playground");
    // A fresh data root lists exactly one static trial file, so index 0 is the only choice.
    ASSERT_EQ(factory.cmbFile.ListCount(), 1) << "the first-run static trial set";
    factory.cmbFile.setListIndex(0);
    EXPECT_EQ(lngTrialsGP, 10);
    EXPECT_EQ(lngStepsGP, 1);
    choose(factory.cmbBox1, "04 YlwBall");
    factory.cmbProblem.setListIndex(0);
    // The caption tells which window Continue opens next; with a static class it must be the
    // associations form, not the run window.
    ASSERT_EQ(factory.cmdContinue.Caption(), "Do Property Associations");
    factory.cmdContinue.setValue(true);

    FrmPropertyAssociations& associations = frmPropertyAssociations();
    ASSERT_TRUE(associations.isVisible());
    // While the associations form is open the Factory is hidden, and its steps 4 and 6 are
    // disabled.
    EXPECT_FALSE(factory.isVisible());
    EXPECT_FALSE(factory.Frame4.isEnabled());
    EXPECT_FALSE(factory.Frame6.isEnabled());
    // Clearing the modal script first means messageBoxTexts holds only the boxes raised by ticking
    // chkDoThisForm.
    ui::clearModalScript();
    associations.chkDoThisForm.setValue(1);
    EXPECT_TRUE(messageBoxTexts().empty()) << "the example Environment fills the form in whole";
    EXPECT_EQ(associations.cmbPhysicalProperty[4].ListIndex(), 5);
    associations.cmdContinue.setValue(true);

    // Continue on the associations form stores which trial column each screen property comes from.
    EXPECT_EQ(dblScreenPropertyXGP, 1);
    EXPECT_EQ(dblScreenPropertyYGP, 2);
    EXPECT_EQ(dblScreenPropertyColourGP, 5);
    EXPECT_EQ(dblScreenPropertyRadiusGP, 4);
    EXPECT_EQ(dblScreenPropertyAngleGP, 6);
    ASSERT_TRUE(shown<FrmQuovix>());
    EXPECT_EQ(strProblemDescriptionGP, "'01  Find Object 4's X-coord Squared'");
    // For each of the ten trials, input 1 must be object 4, and the target must be the square of
    // that object's value rounded to a whole number; for example, a value of 3.0 gives a target of
    // 9.
    for (int t = 1; t <= 10; ++t) {
        EXPECT_EQ(dblTrialInputsGP(1, t), 4) << t;
        const double x = std::nearbyint(dblTrialValuesGP(4, 1, t, 1));
        EXPECT_EQ(dblTrialTargetsGP(0, 0, t), x * x) << t;
    }
    FrmQuovix& run = frmQuovix();
    EXPECT_EQ(run.lblBackValue[7].Caption(), "=   YlwBall (4)");
    std::int32_t pool = 0;
    repeatableRun(run, pool);
    answerTheRunSteps(run, true, 3);
    run.cmdContinue.setValue(true);

    EXPECT_EQ(run.lastRunEnd().reason, RunEndReason::successReached) << run.lastRunEnd().text;
    EXPECT_TRUE(fs::exists(successFile("600-001-001")));
    EXPECT_EQ(errorsText(), "");
}

// Records a run, starts the program again on the same data root, and replays the script from the
// Factory's script box until a second Method is saved.
TEST_F(FactoryRoad, ARecordedScriptReplaysTheRoad) {
    Main();
    FrmQuovix& first = classOneRoad();
    std::int32_t pool = 0;
    repeatableRun(first, pool);
    answerTheRunSteps(first, false, 2);
    first.cmdContinue.setValue(true);
    ASSERT_TRUE(fs::exists(successFile("600-001-001")));
    // The recorded script is named from the run's start stamp and the class title, so the folder
    // must hold exactly that one name.
    const std::string script = "Script " + strStartStampGP + " Class 01 '01 Double'.qsct";
    ASSERT_EQ(filesIn(scriptFolderPath()), std::vector<std::string>{script});

    startAgainOnTheSameDataRoot();
    FrmFactory& factory = throughReceptionToTheFactory();
    // The seed is set again before the replay, so that the replayed search draws the same random
    // numbers as the recorded one.
    engine::Random32BitWordSeed(2026, 12, 14);
    // The first run saved 600-001-001, so the replay's Method is the next id, 600-001-002; the
    // watch stops the search once that file exists.
    replayUntilSaved(factory, script, "600-001-002");

    EXPECT_EQ(strScriptNameGP, script);
    EXPECT_TRUE(fs::exists(successFile("600-001-002")));
    // Checked first so that the equality below cannot pass on two empty line lists.
    EXPECT_FALSE(methodLines(successFile("600-001-001")).empty());
    EXPECT_EQ(methodLines(successFile("600-001-002")), methodLines(successFile("600-001-001")))
        << "seeded alike, the replayed run finds the same Method";
    ASSERT_TRUE(shown<FrmQuovix>());
    EXPECT_EQ(frmQuovix().lblBackValue[2].Caption(), "=   '01    Double'");
    // Label 8 names the script that drove the run.
    EXPECT_EQ(frmQuovix().lblBackValue[8].Caption(), QString::fromStdString("=   " + script));
    EXPECT_EQ(errorsText(), "");
}

// A script recorded across "Reset this Form" plays back as it was recorded:
// the player resets the window where the user did, so each later choice meets
// the window as it was made on it, the same Environment in another row of the
// list included.
TEST_F(FactoryRoad, AScriptRecordedAcrossAResetPlaysBackAsRecorded) {
    // Method type 2 lists Playground in row 0, while after the reset method type 0 lists it in row
    // 1; the recording must therefore hold the reset for its later choice to hit the right row.
    Main();
    FrmFactory& factory = throughReceptionToTheFactory();
    factory.chkScript.setValue(1);
    factory.optMethodType[2].setValue(true);
    factory.optClass[0].setValue(true);
    ASSERT_EQ(factory.cmbEnvironment.List(0), "1    100-000-001    Playground") << "class 21";
    choose(factory.cmbEnvironment, "Playground");
    // The queued No is taken by the confirmation that Reset raises, which keeps the window in
    // place.
    ui::queueModalAnswer(vbNo);  // the window reset in place
    factory.cmdReset.setValue(true);
    factory.chkScript.setValue(1);
    factory.optMethodType[0].setValue(true);
    factory.optClass[0].setValue(true);
    ASSERT_EQ(factory.cmbEnvironment.List(1), "2    100-000-001    Playground") << "class 1";
    choose(factory.cmbEnvironment, "Playground");
    // What the window shows once the recording has set it up.
    const auto setUp = [&factory] {
        std::vector<std::string> shown{std::to_string(lngMethodClassGP),
                                       factory.cmbEnvironment.Text().toStdString(),
                                       CurrentQuosGP.strEnvironmentName};
        for (const ui::Frame* frame : {&factory.Frame1, &factory.Frame2, &factory.Frame3, &factory.Frame4,
                                       &factory.Frame5, &factory.Frame6})
            shown.push_back(!frame->Enabled() ? "disabled" : frame->FontBold() ? "emphasised" : "faded");
        shown.push_back(factory.optObjectAndProblem[1].isEnabled() ? "problem offered" : "no problem");
        return shown;
    };
    const std::vector<std::string> recorded = setUp();
    const std::string script = scriptFileBeingRecorded();
    ASSERT_FALSE(script.empty());

    factory.chkScript.setValue(0);  // the recorded scripts are offered
    ui::clearModalScript();
    // Choosing the script replays it on the open window; a choice that meets a row other than the
    // recorded one must not throw.
    EXPECT_NO_THROW(choose(factory.cmbScript, QString::fromStdString(script)));
    EXPECT_EQ(setUp(), recorded);
    // No message box may report that a recorded choice points at a combo box entry.
    for (const ui::ModalRecord& box : ui::modalTranscript())
        EXPECT_EQ(box.text.indexOf("refers to a combo box entry"), -1) << box.text.toStdString();
    EXPECT_EQ(errorsText(), "");
}

// A Method file of classes 1 to 3 given on the command line is reviewed on
// the Environment and the problem the Factory sets up for it: F8 steps it to
// its end and F5 runs it whole, on the first trial's R and S, without an error.
TEST_F(FactoryRoad, AFirstRunMethodGivenOnTheCommandLineIsReviewedWithoutAnError) {
    // Each case opens one first-run Method from the command line and checks the registers it
    // leaves after F5.
    struct Case {
        const char* id;
        double ax;  // what the Method leaves in ax and cx for the first trial of the first standard problem
        double cx;
    };
    // Square Root on R = 1 (Double's first trial): the loop settles at 1.
    double ax = 1 + 2;
    double cx = 0;
    do {
        cx = 1 / ax;
        ax = (ax + cx) / 2;
    } while (cx < 1 / ax);
    for (const Case& c : {Case{"600-000-014", ax, cx}, Case{"600-000-015", 1 * 1 + 2 * 2, 2 * 2},
                          Case{"600-000-016", 4 * 3 * (3 + 4 * 3), 3 + 4 * 3}}) {
        SCOPED_TRACE(c.id);
        // Every case runs Main afresh in the same fixture, so windows, modal answers, script state
        // and recorded errors are cleared first.
        ui::QuovixForm::unloadAll();
        ui::clearModalScript();
        resetState();
        resetScriptState();
        clearRecordedErrors();
        setCommandLineFile(
            (firstRunFolder() / "Library" / "Methods" / (std::string("Method ") + c.id + ".qthd")).string());
        // Queues a Yes for a modal question asked while Main handles the command-line file.
        ui::queueModalAnswer(vbYes);
        Main();

        ASSERT_TRUE(shown<FrmQuovix>());
        FrmQuovix& run = frmQuovix();
        ReviewStepper& stepper = run.reviewStepper();
        ASSERT_TRUE(stepper.started());
        EXPECT_EQ(stepper.trial(), 1);
        EXPECT_EQ(stepper.reviewInput(1, 1), dblTrialInputsGP(1, 1)) << "R of the problem the Factory read";
        // presses starts at -1, so the first F8 is always sent; the loop ends when a press no
        // longer advances the stepper, or after 200 presses.
        std::int32_t presses = -1;
        for (int i = 0; i < 200 && stepper.presses() != presses; ++i) {
            presses = stepper.presses();
            int key = kReviewKeyF8;
            run.Form_KeyDown(key, 0);
            // A nonzero result code fails the check, and the message box text is printed with it.
            EXPECT_EQ(stepper.resultCode(), 0.0) << run.txtMessage.Text().toStdString();
        }
        int key = kReviewKeyF5;
        run.Form_KeyDown(key, 0);
        EXPECT_EQ(stepper.resultCode(), 0.0) << run.txtMessage.Text().toStdString();
        // registers()[0] and [2] are compared with the expected ax and cx to within 1e-9.
        EXPECT_NEAR(stepper.registers()[0], c.ax, 1e-9);
        EXPECT_NEAR(stepper.registers()[2], c.cx, 1e-9);
        EXPECT_EQ(errorsText(), "");
        EXPECT_FALSE(blnFatalErrorGP);
        EXPECT_FALSE(endedWith.has_value());
    }
}

// The run window refuses, and says which trial, a run scored against an
// answer of 0: no problem loaded, or one whose third answer is 0.
TEST_F(FactoryRoad, TheRunWindowRefusesToStartOnAnAnswerOfZero) {
    Main();
    FrmFactory& factory = throughReceptionToTheFactory();
    // A user problem of four trials whose third line ends in 0 while the others end in 2, 4 and 8.
    FileSaveFromStringLF("a, 1, 0, 2\r\nb, 2, 0, 4\r\nc, 3, 0, 0\r\nd, 4, 0, 8\r\n",
                         dataPath({"Library", "Problems User", "Class 1", "Zero.qtxt"}));
    // The unloaded case runs first, then the same checks run on the problem read from the file.
    for (const bool problemLoaded : {false, true}) {
        SCOPED_TRACE(problemLoaded);
        FrmQuovix* run = nullptr;
        if (problemLoaded) {
            factory.chkScript.setValue(1);
            factory.optMethodType[0].setValue(true);
            factory.optClass[0].setValue(true);
            choose(factory.cmbEnvironment, "Playground");
            factory.optObjectAndProblem[1].setValue(true);
            choose(factory.cmbProblem, "Zero");
            factory.cmdContinue.setValue(true);
            run = &frmQuovix();
        } else {
            // With no problem read, every answer is 0, and the class is set both globally and on
            // the window so that the run window checks class 1.
            resetTrialData();  // nothing loaded: every answer 0
            lngMethodClassGP = 1;
            run = &frmQuovix();
            run->lngMethodClassFP = 1;
        }
        ui::clearModalScript();
        answerTheRunSteps(*run, false, 2);
        run->cmdContinue.setValue(true);
        // The refusal names the first trial with a 0 answer: trial 1 when nothing is loaded, trial
        // 3 for the file.
        const std::string trial = problemLoaded ? "3" : "1";
        ASSERT_FALSE(messageBoxTexts().empty());
        // rfind at position 0 returning 0 means the last box text starts with the expected
        // sentence.
        EXPECT_EQ(messageBoxTexts().back().toStdString().rfind(
                      "Trial " + trial + " of the problem has the answer 0", 0),
                  0u)
            << messageBoxTexts().back().toStdString();
        // Neither the started flag nor a search runner may exist once the run is refused.
        EXPECT_FALSE(blnRunStartedGP);
        EXPECT_EQ(run->searchRunner(), nullptr);
        EXPECT_TRUE(run->cmdContinue.isVisible()) << "the run window stays as it was";
        EXPECT_EQ(errorsText(), "");
        EXPECT_FALSE(endedWith.has_value());
        // Unloading the run window lets the next case open a new one through the Factory.
        run->Unload();
    }
}

}  // namespace
}  // namespace quovix::test
