/*
 * Drives the Factory window's Continue button and checks where each kind of method class leads. A
 * maths class opens the run window at once, with the problem titled and a script file named after
 * it. An object class goes through the property associations before its targets are worked out,
 * the classes chosen with upToTrialFile(2, …) open process control, and the simulator opens its
 * set-up. Each test builds the Factory up to a step with the fixture helpers, presses Continue,
 * and reads back the next form, the pointers that link the forms, the globals the run uses, and
 * the recorded controls, errors and advice. Other tests check that Escape followed by Continue
 * reuses the earlier work, and that bad files and inputs are refused while the Factory stays
 * usable.
 */
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "FactoryWindowTestSupport.h"
#include "common/DataRoot.h"
#include "common/libFilehandling.h"
#include "display/frmPropertyAssociations.h"
#include "factory/frmProcessControl.h"
#include "language/prjStringReturn.h"
#include "simulator/frmSimulatorSetup.h"
#include "ui/Colours.h"

namespace quovix::test {
namespace {

namespace fs = std::filesystem;
using L = StepLook;

// Returns the files in the script folder without the listing's first entry. The test compares what
// remains with the one script name it expects.
std::vector<std::string> scriptFiles() {
    std::vector<std::string> files;
    FilesInFolderLF(scriptFolderPath(), files);
    return std::vector<std::string>(files.begin() + 1, files.end());
}

TEST_F(FactoryWindowTest, ContinueOnAMathsClassOpensTheRunWindowWithTheProblemTitled) {
    FrmFactory& factory = upToEnvironment(0, 0);
    // Option 0 chooses the standard problems, which Background Information later shows as a
    // Standard Problem from Disk File. Option 1 chooses the user's stored problems, as the last
    // test shows.
    factory.optObjectAndProblem[0].setValue(true);
    choose(factory.cmbProblem, "Double");
    factory.cmdContinue.setValue(true);

    FrmQuovix* run = ui::loadedInstance<FrmQuovix>();
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(run->isVisible());
    EXPECT_FALSE(factory.isVisible());
    // The forms are linked both ways. The Escape test relies on this link to go back from the run
    // window to the Factory and forward again.
    EXPECT_EQ(factory.frmNextFP.data(), run);
    EXPECT_EQ(run->frmCalledByFP.data(), &factory);
    EXPECT_EQ(run->lngMethodClassFP, 1);
    EXPECT_EQ(strProblemDescriptionGP, "'01    Double'");
    EXPECT_EQ(strScriptTitleGP, "Class 01 '01    Double'");
    // The script's name carries the class and the problem title, with the title's run of spaces
    // cut to a single space.
    EXPECT_EQ(scriptFiles(),
              std::vector<std::string>{"Script 2026-12-14@11.40.00 Class 01 '01 Double'.qsct"});
    EXPECT_EQ(recordedControls().back(), "cmdContinue");
    EXPECT_EQ(engine::ScriptListIndexReadWrite(0, 0), 0) << "the renamed script's place in the list";
    // What the run window's Background Information shows of the set-up.
    EXPECT_EQ(run->lblBackValue[0].Caption(), "=   Solar");
    EXPECT_EQ(run->lblBackValue[1].Caption(), "=   Not applicable");
    EXPECT_EQ(run->lblBackValue[2].Caption(), "=   '01    Double'");
    EXPECT_EQ(run->lblBackValue[4].Caption(), "=   Standard Problem from Disk File");
    EXPECT_EQ(run->lblBackValue[5].Caption(), "=   Not applicable");
    EXPECT_EQ(run->lblBackValue[7].Caption(), "=   Not applicable");
    EXPECT_EQ(run->lblBackValue[8].Caption(), "=   No Script - user input");
    EXPECT_TRUE(noFatalRecord());
}

TEST_F(FactoryWindowTest, AnObjectClassGoesThroughTheAssociationsAndThenWorksOutItsTargets) {
    FrmFactory& factory = upToTrialFile(1, 0);
    factory.cmbBox1.setListIndex(2);  // 03 Moon
    factory.cmbProblem.setListIndex(0);
    // associationsMade() has not been called in this test, so Continue first leads to the
    // associations, as its caption says. Tests that call it first go straight on.
    EXPECT_EQ(factory.cmdContinue.Caption(), "Do Property Associations");
    factory.cmdContinue.setValue(true);

    FrmPropertyAssociations* associations = ui::loadedInstance<FrmPropertyAssociations>();
    ASSERT_NE(associations, nullptr);
    EXPECT_TRUE(associations->isVisible());
    EXPECT_FALSE(factory.isVisible());
    EXPECT_EQ(associations->frmCalledByFP.data(), &factory);
    // The Factory's forward link stays empty while the associations are open. It is set only once
    // the run window opens, as the check further down shows.
    EXPECT_EQ(factory.frmNextFP.data(), nullptr);
    for (ui::Frame* frame : {&factory.Frame4, &factory.Frame5, &factory.Frame6})
        EXPECT_EQ(stepLook(*frame), L::disabled) << frame->Name().toStdString();

    // Solar has X and Y only: the user makes the rows by hand.
    for (int row = 0; row < 5; ++row) associations->chkScreenProperty[row].setValue(1);
    // All five rows are ticked. Row 1 is given the second physical property in the list, and every
    // other row the first.
    for (int row = 0; row < 5; ++row) associations->cmbPhysicalProperty[row].setListIndex(row == 1 ? 1 : 0);
    associations->cmdContinue.setValue(true);

    EXPECT_TRUE(blnPropertyAssociationsDoneGP);
    FrmQuovix* run = ui::loadedInstance<FrmQuovix>();
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(run->isVisible());
    EXPECT_EQ(factory.frmNextFP.data(), run);
    EXPECT_EQ(run->lngMethodClassFP, 11);
    EXPECT_EQ(strProblemDescriptionGP, "'01  Find Object 4's X-coord Squared'");
    EXPECT_EQ(lngTrialsGP, 3);
    const double moonX[] = {7300, 2500, 1200};
    for (int t = 1; t <= 3; ++t) {
        // Input 1 of each trial holds 3, the Moon chosen in cmbBox1.
        EXPECT_EQ(dblTrialInputsGP(1, t), 3) << t;
        // Each target is the Moon's X value squared for that trial. Trial 1, for example, gives
        // 7300 × 7300 = 53,290,000.
        EXPECT_EQ(dblTrialTargetsGP(0, 0, t), moonX[t - 1] * moonX[t - 1]) << t;
    }
    const std::vector<std::string> controls = recordedControls();
    const auto continues = std::count(controls.begin(), controls.end(), "cmdContinue");
    EXPECT_EQ(continues, 3) << "the Factory's twice and the associations' once";
    EXPECT_EQ(controls.back(), "cmdContinue");
    EXPECT_EQ(run->lblBackValue[1].Caption(), QString::fromStdString("=   " + solarStatic));
    EXPECT_EQ(run->lblBackValue[4].Caption(), "=   Not applicable");
    EXPECT_EQ(run->lblBackValue[7].Caption(), "=   Moon (3)");
    EXPECT_EQ(run->lblBackValue[9].Caption(), "=   Not applicable");
    EXPECT_TRUE(noFatalRecord());
}

TEST_F(FactoryWindowTest, TheDynamicClassesOpenProcessControlWithTheFactorysObjects) {
    associationsMade();
    struct Case {
        int specific;
        std::string title;
        std::string primary;
        std::string secondary;
    };
    for (const Case& c : {Case{0, "'Primary Object is 03 (Moon)'", " Moon", " Not applicable"},
                          Case{1, "Object 1 is 03 (Moon) and Object 2 is 01 (Sun)", " Moon", " Sun"},
                          Case{2, "'No Primary Object (Class 23)'", " All", " Not applicable"}}) {
        SCOPED_TRACE(c.title);
        // Each case starts with no loaded forms and no modal script, so a form left over from the
        // case before cannot be picked up.
        ui::QuovixForm::unloadAll();
        ui::clearModalScript();
        FrmFactory& factory = upToTrialFile(2, c.specific);
        // Only boxes that the chosen case leaves enabled are set. In the No Primary Object case
        // the expected primary is All and the secondary is Not applicable.
        if (factory.cmbBox1.isEnabled()) factory.cmbBox1.setListIndex(2);
        if (factory.cmbBox2.isEnabled()) factory.cmbBox2.setListIndex(0);
        ASSERT_TRUE(factory.cmdContinue.isEnabled());
        factory.cmdContinue.setValue(true);
        EXPECT_EQ(messageBoxTexts(), std::vector<QString>{});
        FrmProcessControl* control = ui::loadedInstance<FrmProcessControl>();
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->isVisible());
        EXPECT_FALSE(factory.isVisible());
        EXPECT_EQ(factory.frmNextFP.data(), control);
        EXPECT_EQ(control->frmCalledByFP.data(), &factory);
        EXPECT_EQ(strProblemDescriptionGP, c.title);
        EXPECT_EQ(control->txtDetails[3].Text().toStdString(), c.primary);
        EXPECT_EQ(control->txtDetails[6].Text().toStdString(), c.secondary);
        // These classes stop at process control, and the run window is not opened yet.
        EXPECT_EQ(ui::loadedInstance<FrmQuovix>(), nullptr);
    }
    EXPECT_TRUE(noFatalRecord());
}

TEST_F(FactoryWindowTest, TheSimulatorsContinueOpensTheSimulatorSetUp) {
    associationsMade();
    FrmFactory& factory = upToTrialFile(3, 3);
    factory.cmbBox1.setListIndex(2);  // 03 Moon, the intelligent object
    factory.cmdContinue.setValue(true);

    FrmSimulatorSetup* setup = ui::loadedInstance<FrmSimulatorSetup>();
    ASSERT_NE(setup, nullptr);
    EXPECT_TRUE(setup->isVisible());
    EXPECT_FALSE(factory.isVisible());
    EXPECT_EQ(factory.frmNextFP.data(), setup);
    EXPECT_EQ(setup->frmCalledByFP.data(), &factory);
    EXPECT_EQ(setup->cmbTrials.ListCount(), 3) << "the trials of the Solar set";
    EXPECT_EQ(setup->lblExplanation.Caption(),
              "In this mode, the simulator is actually being used to derive a Method eg 'Optimal Strategy to "
              "avoid being eaten in the environment Solar'.");
    EXPECT_EQ(strEnvironmentIDGP, CurrentQuosGP.strEnvironmentID);
    // In this mode the Factory passes on neither a primary nor a secondary object.
    EXPECT_EQ(strPrimaryObjectIDGP, "Not applicable");
    EXPECT_EQ(lngSecondaryObjectGP, 0);
    EXPECT_EQ(ui::loadedInstance<FrmQuovix>(), nullptr) << "the set-up opens the run window";
    EXPECT_TRUE(messageBoxTexts().empty());
    EXPECT_TRUE(noFatalRecord());
}

TEST_F(FactoryWindowTest, WalkingForwardAfterEscapeNeitherRecomputesNorRecords) {
    associationsMade();
    FrmFactory& factory = upToTrialFile(1, 0);
    factory.cmbBox1.setListIndex(0);
    factory.cmbProblem.setListIndex(0);
    factory.cmdContinue.setValue(true);
    FrmQuovix* run = ui::loadedInstance<FrmQuovix>();
    ASSERT_NE(run, nullptr);
    const std::string title = strProblemDescriptionGP;
    // -5 marks the target. If Continue worked the targets out again, this value would be
    // overwritten.
    dblTrialTargetsGP(0, 0, 1) = -5;
    const std::size_t records = ScriptRecordsGP.size();

    int escape = 27;
    // Escape in the run window hides it and shows the Factory again through the link between the
    // forms.
    run->Form_KeyDown(escape, 0);
    EXPECT_TRUE(factory.isVisible());
    EXPECT_FALSE(run->isVisible());
    factory.cmdContinue.setValue(true);

    EXPECT_TRUE(run->isVisible());
    EXPECT_FALSE(factory.isVisible());
    EXPECT_EQ(dblTrialTargetsGP(0, 0, 1), -5) << "the targets are not worked out again";
    // Walking forward again adds no script record.
    EXPECT_EQ(ScriptRecordsGP.size(), records);
    EXPECT_EQ(strProblemDescriptionGP, title);
}

// Each input the user or a file can get wrong is refused without ending the
// program: the Factory stays shown and usable, and nothing fatal is logged.
TEST_F(FactoryWindowTest, BadInputsAreRefusedAndTheFactoryStaysUsable) {
    const fs::path statics = dataPath({"Factory", "Trials", kSolarShortName, "Static"});
    const fs::path userProblems = dataPath({"Library", "Problems User", "Class 1"});
    struct Case {
        const char* name;
        std::function<void(FrmFactory&)> act;
        std::string expected;  // in the reported text
        bool problemFile = false;
        // A file the user put in a folder is refused as the user's error: the
        // advice names it, and nothing goes to the error log.
        bool userFile = false;
    };
    // Returns an action that brings the Factory to the trial-file step and then chooses the named
    // trial set.
    const auto chooseFile = [this](const std::string& file) {
        return [this, file](FrmFactory& factory) {
            upToEnvironment(1, 0);
            choose(factory.cmbFile, QString::fromStdString(file));
        };
    };
    // Returns an action that switches to the user's stored problems and then chooses the named
    // one.
    const auto chooseUserProblem = [this](const std::string& file) {
        return [this, file](FrmFactory& factory) {
            upToEnvironment(0, 0);
            factory.optObjectAndProblem[1].setValue(true);
            choose(factory.cmbProblem, QString::fromStdString(file));
        };
    };
    // Every file is written before any case loads the Factory, so the lists show them. The Gone
    // file is removed inside its own case, after the list already holds it.
    FileSaveFromStringLF("Trial 001\r\nThe Box is here", statics / "2017-01-01@00.00.00 Broken V001.qpkt");
    FileSaveFromStringLF("", statics / "2017-01-01@00.00.00 Empty V001.qpkt");
    FileSaveFromStringLF("", statics / "2017-01-01@00.00.00 Gone V001.qpkt");
    FileSaveFromStringLF("a, 1, 2, 3\r\nb, 1, x, 3\r\n", userProblems / "Broken.qtxt");
    FileSaveFromStringLF("", userProblems / "Empty.qtxt");
    // The set holds -9 among its values. The square-root problem refuses it on trial 2 only after
    // Continue is pressed.
    const std::string negative =
        writeSolarTrialSet("Static", "Solar Negative V001.qpkt", {{5000, 7000, 7300}, {-4, -9, 3}});
    // With the associations already made, the object class in the square-root case reaches target
    // working as soon as Continue is pressed.
    associationsMade();
    const std::vector<Case> cases{
        {"a trial set that has gone",
         [this, statics](FrmFactory& factory) {
             upToEnvironment(1, 0);
             const std::string gone = "2017-01-01@00.00.00 Gone V001.qpkt";
             fs::remove(statics / gone);
             choose(factory.cmbFile, QString::fromStdString(gone));
         },
         "cannot be found"},
        {"a malformed trial set", chooseFile("2017-01-01@00.00.00 Broken V001.qpkt"),
         "The trial set '2017-01-01@00.00.00 Broken V001.qpkt' cannot be used. Line 2 of the trial set file: "
         "the line 'The Box is here' is not a line a trial set holds.",
         false, true},
        {"an empty trial set", chooseFile("2017-01-01@00.00.00 Empty V001.qpkt"),
         "The trial set '2017-01-01@00.00.00 Empty V001.qpkt' cannot be used. The trial set file holds no "
         "trial.",
         false, true},
        {"a malformed problem", chooseUserProblem("Broken"),
         "The problem 'Broken.qtxt' cannot be used. Line 2 of the problem file: field 3 (S) 'x'", true, true},
        {"an empty problem", chooseUserProblem("Empty"),
         "The problem 'Empty.qtxt' cannot be used. The problem file holds no trial.", true, true},
        {"a problem without a target rule",
         [this](FrmFactory& factory) {
             upToTrialFile(1, 2);
             factory.cmbProblem.setListIndex(1);
         },
         "Case 2 not yet set up!"},
        {"a negative square root",
         [this, negative](FrmFactory& factory) {
             upToEnvironment(1, 0);
             choose(factory.cmbFile, QString::fromStdString(negative));
             factory.cmbBox1.setListIndex(1);
             factory.cmbProblem.setListIndex(3);  // the square root of X
             ASSERT_TRUE(factory.cmdContinue.isEnabled());
             factory.cmdContinue.setValue(true);
         },
         "Trial 2: the square root of -9 cannot be taken"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::QuovixForm::unloadAll();
        clearRecordedErrors();
        advice.shown.clear();
        // 17 marks the trial count, so the problem-file cases can show that a refused problem
        // leaves it as it was.
        lngTrialsGP = 17;
        FrmFactory& factory = frmFactory();
        c.act(factory);
        // A bad file that the user put in a folder is reported as advice of type 112, and the
        // advice text must begin with the expected words. Every other case must instead log an
        // error whose description contains them somewhere.
        if (c.userFile) {
            EXPECT_TRUE(recordedErrors().empty()) << recordedErrors().front().description;
            ASSERT_FALSE(advice.shown.empty());
            EXPECT_EQ(advice.shown.back().text.find(c.expected), 0u) << advice.shown.back().text;
            EXPECT_EQ(advice.shown.back().type, 112);
        } else {
            ASSERT_FALSE(recordedErrors().empty());
            EXPECT_NE(recordedErrors().back().description.find(c.expected), std::string::npos)
                << recordedErrors().back().description;
        }
        EXPECT_TRUE(noFatalRecord());
        EXPECT_TRUE(factory.isVisible());
        EXPECT_TRUE(factory.isEnabled());
        EXPECT_TRUE(factory.cmdReset.isEnabled());
        // After each refusal Continue stays disabled until a usable choice is made.
        EXPECT_FALSE(factory.cmdContinue.isEnabled()) << "Continue is not ready";
        EXPECT_EQ(ui::loadedInstance<FrmQuovix>(), nullptr);
        if (c.problemFile) {
            EXPECT_EQ(lngTrialsGP, 17) << "a refused problem changes nothing";
        }
    }
    // After the refused square root the steps are as they were before Continue.
    FrmFactory& factory = frmFactory();
    // Frame5 is back to disabled and Frame6 to faded, which is how they looked before Continue.
    EXPECT_EQ(stepLook(factory.Frame5), L::disabled);
    EXPECT_EQ(stepLook(factory.Frame6), L::faded);
    EXPECT_TRUE(factory.cmbProblem.isEnabled());
    // Choosing the first problem again enables Continue, so the refusal did not lock the problem
    // step.
    factory.cmbProblem.setListIndex(0);
    EXPECT_TRUE(factory.cmdContinue.isEnabled()) << "another problem can be chosen";
}

TEST_F(FactoryWindowTest, AFolderOfAHundredProblemsStillGivesARunTitle) {
    const fs::path userProblems = dataPath({"Library", "Problems User", "Class 1"});
    for (int i = 1; i <= 100; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "P%03d.qtxt", i);
        // The files are named P001 to P100, and each holds a single valid trial line.
        FileSaveFromStringLF("a, 1, 0, 2\r\n", userProblems / name);
    }
    FrmFactory& factory = upToEnvironment(0, 0);
    factory.optObjectAndProblem[1].setValue(true);
    ASSERT_EQ(factory.cmbProblem.ListCount(), 100);
    // A list entry is its position counted from 1, then four spaces, then the file name without
    // its extension. At position 100 the number takes three digits where the standard list showed
    // two, as in 01 Double.
    EXPECT_EQ(factory.cmbProblem.List(99), "100    P100");
    factory.cmbProblem.setListIndex(99);
    factory.cmdContinue.setValue(true);
    // The run title is built from that three-digit entry just as it is from a two-digit one.
    EXPECT_EQ(strProblemDescriptionGP, "'100    P100'");
    ASSERT_NE(ui::loadedInstance<FrmQuovix>(), nullptr);
    EXPECT_EQ(ui::loadedInstance<FrmQuovix>()->lblBackValue[4].Caption(),
              "=   Problem Stored by User on Disk File");
    EXPECT_TRUE(noFatalRecord());
}

}  // namespace
}  // namespace quovix::test
