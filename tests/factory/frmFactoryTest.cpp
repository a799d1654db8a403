/*
 * Drives the Factory window through its six steps with the FactoryWindowTest helpers: shownFactory
 * for a fresh window, and upToEnvironment and upToTrialFile to walk it to a given method type and
 * class row. Each test then checks how every step frame looks through stepLook, and which globals
 * the clicks leave behind: script mode, method class, pool and pace parameters, trial arrays and
 * script records. Clicks must follow the window's order: the script tick opens Step 2, the method
 * type opens Step 3, and the class opens the Environment list. Tests that loop over cases call
 * ui::QuovixForm::unloadAll first and set any shared state, such as the advice level or copy
 * status, before showing the window again. That way each case starts from a freshly loaded window.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "FactoryWindowTestSupport.h"
#include "common/DataRoot.h"
#include "common/libFilehandling.h"
#include "display/frmPropertyAssociations.h"
#include "language/prjStringReturn.h"
#include "ui/Colours.h"

namespace quovix::test {
namespace {

namespace fs = std::filesystem;
using L = StepLook;

// --- loading and Step 1

TEST_F(FactoryWindowTest, LoadsWithOnlyStepOneOpen) {
    FrmFactory& factory = shownFactory();
    EXPECT_EQ(factory.Caption(), QString::fromUtf8("QUOVIX\u00AE Factory"));
    // The window's height follows its button frame, ending 700 below that frame's bottom edge,
    // give or take 15.
    EXPECT_NEAR(factory.Height(), factory.FrameButtons.Top() + factory.FrameButtons.Height() + 700, 15);
    EXPECT_EQ(factory.Width(), 14325);
    EXPECT_EQ(stepLook(factory.Frame1), L::emphasised);
    // At load only Step 1 may be used, so every later frame shows as disabled.
    for (ui::Frame* frame :
         {&factory.Frame2, &factory.Frame3, &factory.Frame4, &factory.Frame5, &factory.Frame6})
        EXPECT_EQ(stepLook(*frame), L::disabled) << frame->Name().toStdString();
    EXPECT_TRUE(factory.chkScript.isEnabled());
    EXPECT_TRUE(factory.cmbScript.isEnabled());
    EXPECT_EQ(factory.optClass[2].Caption(), "Method based on ...");
    EXPECT_EQ(factory.lblClass[3].Caption(), "Class X4");
    EXPECT_EQ(factory.cmbEnvironment.Text(),
              "Please select an EXISTING Type of Environment from the Library  ");
    EXPECT_EQ(factory.Frame5.Caption(), "  Step 5  Please select a File  ");
    // "Not applicable" stands in the file name until a Step 5 choice replaces it, as the class 11
    // case below shows with solarStatic.
    EXPECT_EQ(factory.strFileNameFP, "Not applicable");
    EXPECT_FALSE(factory.cmdContinue.isEnabled());
    // A disabled Continue keeps the button face colour. Once enabled it turns 1109504, as the
    // later tests expect.
    EXPECT_EQ(factory.cmdContinue.BackColor(), ui::vbButtonFace);
    for (const char* name : {"cmdContinue", "cmdInformation", "cmdReset", "cmdEnd"})
        EXPECT_NE(factory.control(name), nullptr) << name;
    EXPECT_EQ(factory.cmdReset.Caption(), "Reset this Form");
    // The reset layout of Step 6 shows all three boxes: R, S, then the problem.
    EXPECT_TRUE(factory.cmbBox1.isVisibleTo(&factory.Frame6));
    EXPECT_LT(factory.cmbBox1.Top(), factory.cmbBox2.Top());
    EXPECT_LT(factory.cmbBox2.Top(), factory.cmbProblem.Top());
}

TEST_F(FactoryWindowTest, TickingTheScriptBoxAdvisesByLevelAndStartsARecording) {
    // One stored script exists before the window opens, so the new recording's list index has a
    // script to follow.
    FileSaveFromStringLF("x", dataPath({"Factory", "Scripts", "Script 2017-01-01@00.00.00 Old.qsct"}));
    struct Case {
        int level;
        const char* reference;
    };
    // Levels 0 and 1 each show exactly one advice, under the given reference. An empty reference
    // marks level 2, where nothing is advised.
    for (const Case& c : {Case{0, "WLVWOVC"}, Case{1, "WVCWOICVW"}, Case{2, ""}}) {
        SCOPED_TRACE(c.level);
        // Unloading and clearing the captured advice lets each level start from a newly shown
        // window with no advice left over from the last case.
        ui::QuovixForm::unloadAll();
        advice.shown.clear();
        setAdviceLevel(c.level);
        FrmFactory& factory = shownFactory();
        factory.chkScript.setValue(1);
        if (*c.reference == '\0') {
            EXPECT_TRUE(advice.shown.empty());
        } else {
            ASSERT_EQ(advice.shown.size(), 1u);
            EXPECT_EQ(advice.shown[0].calledFrom, c.reference);
            EXPECT_EQ(advice.shown[0].type, 0);
        }
        if (c.level == 0) {
            // Only level 0 checks the text. The ASSERT above has already made sure that
            // advice.shown[0] exists at this level.
            EXPECT_NE(advice.shown[0].text.find(scriptFolderPath().string()), std::string::npos)
                << "the long advice names the data root's script folder";
        }
        // The tick sets script mode 1. Unticking, in the next test, leaves mode 2.
        EXPECT_EQ(lngScriptModeGP, 1);
        EXPECT_EQ(strProblemDescriptionGP, "Temporary Title");
        EXPECT_EQ(strScriptNameGP, "No Script - user input");
        EXPECT_EQ(stepLook(factory.Frame1), L::faded);
        EXPECT_EQ(stepLook(factory.Frame2), L::emphasised);
        EXPECT_FALSE(factory.cmbScript.isEnabled());
        EXPECT_EQ(engine::ScriptListIndexReadWrite(0, 0), 1) << "the new script follows the one stored";
    }
}

TEST_F(FactoryWindowTest, UntickingResetsTheWindowAndListsEachScriptOnce) {
    // The two names differ only in the case of their last letter, so a case-sensitive sort would
    // put "B" before "a".
    for (const char* name : {"Script 2017-01-01@00.00.00 B.qsct", "Script 2017-01-01@00.00.00 a.qsct"})
        FileSaveFromStringLF("x", dataPath({"Factory", "Scripts", name}));
    FrmFactory& factory = shownFactory();
    factory.chkScript.setValue(1);
    factory.optMethodType[0].setValue(true);
    factory.chkScript.setValue(0);
    EXPECT_EQ(lngScriptModeGP, 2);
    EXPECT_TRUE(factory.cmbScript.isEnabled());
    // Three rows: the two files stored above plus the script that the tick began before it was
    // taken back.
    ASSERT_EQ(factory.cmbScript.ListCount(), 3) << "the two stored and the one the tick began";
    EXPECT_EQ(factory.cmbScript.List(0), "1    Script 2017-01-01@00.00.00 a.qsct")
        << "sorted without regard to case";
    EXPECT_EQ(factory.cmbScript.List(1), "2    Script 2017-01-01@00.00.00 B.qsct");
    EXPECT_EQ(stepLook(factory.Frame2), L::disabled);
    // Unticking resets the window, so the method type chosen at Step 2 no longer holds.
    EXPECT_FALSE(factory.optMethodType[0].Value());
}

TEST_F(FactoryWindowTest, AStoredScriptIsReplayedAndOnlyAFirstCopyPublishesIt) {
    // The problem description is the part of this name between the time stamp and ".qsct", namely
    // "Class 01 '01    Double'", as checked below.
    const std::string name = "Script 2017-02-20@09.12.43 Class 01 '01    Double'.qsct";
    FileSaveFromStringLF("x", dataPath({"Factory", "Scripts", "Script 2017-01-01@00.00.00 Old.qsct"}));
    FileSaveFromStringLF("x", dataPath({"Factory", "Scripts", name}));
    std::vector<std::string> replayed;
    // The replayer is swapped for a collector, so choosing a row only records which script would
    // be played.
    setScriptReplayer([&replayed](const std::string& script) { replayed.push_back(script); });
    for (const bool startedByAnother : {false, true}) {
        SCOPED_TRACE(startedByAnother);
        ui::QuovixForm::unloadAll();
        replayed.clear();
        // The shared script list index is preset to 7 before each case, so the check at the end
        // shows whether this copy overwrote it.
        engine::ScriptListIndexReadWrite(1, 7);
        // Copy status 0 makes this copy the first one; status 5 makes it a copy started by
        // another.
        engine::CopyStatusReadWrite(1, lngCopyNumberGP, startedByAnother ? 5 : 0);
        FrmFactory& factory = shownFactory();
        // Row 1 is the named script: "2017-01-01" sorts before "2017-02-20", so "Old" takes row 0.
        factory.cmbScript.setListIndex(1);
        EXPECT_EQ(replayed, std::vector<std::string>{name});
        EXPECT_EQ(lngScriptModeGP, 2);
        EXPECT_EQ(strScriptNameGP, name);
        EXPECT_EQ(strProblemDescriptionGP, "Class 01 '01    Double'");
        EXPECT_EQ(stepLook(factory.Frame2), L::emphasised);
        // Only the first copy replaces the preset 7 with the chosen script's number, 1. A copy
        // started by another leaves the 7 in place.
        EXPECT_EQ(engine::ScriptListIndexReadWrite(0, 0), startedByAnother ? 7 : 1);
    }
    // The file list may have given one record at most. The choice of a script adds none.
    EXPECT_TRUE(ScriptRecordsGP.size() <= 1) << "choosing a script records nothing";
}

// --- Steps 2 and 3

TEST_F(FactoryWindowTest, StepTwoRewritesStepThreeAndSetsThePoolWhileStepThreeSetsThePace) {
    FrmFactory& factory = shownFactory();
    factory.chkScript.setValue(1);
    factory.optMethodType[0].setValue(true);
    // Choosing the method type alone leaves the class unset at -1 until a Step 3 row is clicked.
    EXPECT_EQ(lngMethodClassGP, -1);
    EXPECT_TRUE(blnCriticalLocationsSetGP);
    EXPECT_EQ(stepLook(factory.Frame1), L::disabled);
    EXPECT_EQ(stepLook(factory.Frame2), L::faded);
    EXPECT_EQ(stepLook(factory.Frame3), L::emphasised);
    EXPECT_EQ(factory.lblClass[0].Caption(), "Class 1");
    EXPECT_FALSE(factory.optClass[3].isVisibleTo(&factory.Frame3));
    EXPECT_FALSE(factory.cmbFile.isVisibleTo(&factory.Frame5));
    // Maths gives a pool of 300. Simulator halves it to 150 below, and Static sets it back to 300.
    EXPECT_EQ(pPOOL_POPULATION, 300);

    // Maths then Simulator while Step 2 is still open.
    factory.optMethodType[3].setValue(true);
    EXPECT_EQ(pPOOL_POPULATION, 150);
    EXPECT_EQ(pPAGES_SINCE_POOL_ENTRY, 30000);
    EXPECT_TRUE(factory.optClass[3].isVisibleTo(&factory.Frame3));
    // Simulator offers only row 3 of Step 3 and hides the other three.
    for (int row = 0; row < 3; ++row) EXPECT_FALSE(factory.optClass[row].isVisibleTo(&factory.Frame3)) << row;
    EXPECT_TRUE(factory.cmbFile.isVisibleTo(&factory.Frame5));
    // The caption leaves a blank where the Environment's name goes, because none has been built
    // yet. Compare the Solar caption in the class 34 test.
    EXPECT_EQ(factory.Frame5.Caption(), "  Step 5  Please select the Source of the STATIC Trials set in   ")
        << "no Environment built yet";

    // Simulator then Static.
    factory.optMethodType[1].setValue(true);
    EXPECT_EQ(pPOOL_POPULATION, 300);
    for (int row = 0; row < 4; ++row) {
        EXPECT_TRUE(factory.optClass[row].isVisibleTo(&factory.Frame3)) << row;
        EXPECT_TRUE(factory.optClass[row].isEnabled()) << row;
    }
    EXPECT_EQ(factory.optClass[3].Caption(), "ONE OBJECT and Consider ALL CURRENT OBJECTS");
    EXPECT_EQ(factory.cmbFile.Text(), "Please select a STATIC File");

    // Class 13 then class 11: the class, the Environment list and Step 6 follow.
    factory.optClass[2].setValue(true);
    // As these tests show, the class reads as method type then row + 1: type 1 with row 2 gives
    // 13, row 0 gives 11, and type 3 with row 3 gives 34.
    EXPECT_EQ(lngMethodClassGP, 13);
    EXPECT_EQ(stepLook(factory.Frame4), L::emphasised);
    EXPECT_EQ(factory.Frame6.Caption(),
              "  Step 6  Please select a suitable Problem for which you require a Method  ");
    factory.optClass[0].setValue(true);
    EXPECT_EQ(lngMethodClassGP, 11);
    EXPECT_GE(rowEndingWith(factory.cmbEnvironment, "Solar"), 0);
    // The Environment list is rebuilt for the class: Solar stays, while the Virtual Environment is
    // left out for class 11.
    EXPECT_EQ(rowEndingWith(factory.cmbEnvironment, "VrtlEnv"), -1)
        << "the Virtual Environment offers only 1 to 3";
    // Class 11 needs no secondary object, so box 2 is hidden in Step 6.
    EXPECT_FALSE(factory.cmbBox2.isVisibleTo(&factory.Frame6));
    // The pace for class 11 is 1000, 20000 and 50000. Class 34 in the next test uses 10, 40 and
    // 500 instead.
    EXPECT_EQ(pDO_STATS, 1000);
    EXPECT_EQ(pPAGES_SINCE_SCREEN_UPDATE, 20000);
    EXPECT_EQ(pSYNTHETIC_PAGES_LIMIT, 50000);
    // Three method type clicks and two class clicks give five records in click order.
    EXPECT_EQ(recordedControls(), (std::vector<std::string>{"optMethodType", "optMethodType", "optMethodType",
                                                            "optClass", "optClass"}))
        << "the tick itself records nothing";
}

TEST_F(FactoryWindowTest, ClassThirtyFourSetsThePaceAndTheIntelligentObjectPrompt) {
    // Method type 3 with class row 3 gives class 34.
    FrmFactory& factory = upToEnvironment(3, 3);
    EXPECT_EQ(lngMethodClassGP, 34);
    EXPECT_EQ(pDO_STATS, 10);
    EXPECT_EQ(pPAGES_SINCE_SCREEN_UPDATE, 40);
    EXPECT_EQ(pSYNTHETIC_PAGES_LIMIT, 500);
    EXPECT_EQ(factory.Frame5.Caption(),
              "  Step 5  Please select the Source of the STATIC Trials set in Solar  ")
        << "the Environment just built";
    choose(factory.cmbFile, QString::fromStdString(solarStatic));
    // Once the trial file is read, box 1 prompts for the intelligent object instead of an ordinary
    // primary object.
    EXPECT_EQ(factory.cmbBox1.Text(), "Please Select the INTELLIGENT Object");
}

// --- the steps each class opens

TEST_F(FactoryWindowTest, EachClassOpensItsStepsInTurn) {
    // With the associations already made, class 13 below would show a plain Continue. The flag is
    // therefore cleared before that case.
    associationsMade();
    // Class 1: Step 4 opens the problem folders.
    {
        FrmFactory& factory = upToEnvironment(0, 0);
        EXPECT_EQ(stepLook(factory.Frame3), L::disabled);
        EXPECT_EQ(stepLook(factory.Frame4), L::faded);
        // Class 1 skips the file step, so Step 5 stays disabled while Step 6 takes the focus.
        EXPECT_EQ(stepLook(factory.Frame5), L::disabled);
        EXPECT_EQ(stepLook(factory.Frame6), L::emphasised);
        EXPECT_FALSE(factory.cmbProblem.isEnabled());
        EXPECT_TRUE(factory.optObjectAndProblem[1].isEnabled());
        EXPECT_EQ(lngObjectCountGP, 3);
        // Option 0 lists the standard problems. Of the two rows it gives, "Double" comes first.
        factory.optObjectAndProblem[0].setValue(true);
        EXPECT_TRUE(factory.cmbProblem.isEnabled());
        ASSERT_EQ(factory.cmbProblem.ListCount(), 2);
        EXPECT_EQ(factory.cmbProblem.List(0), "1    Double");
        EXPECT_FALSE(factory.cmdContinue.isEnabled());
        // Choosing a problem finishes Step 6. Continue then turns green, and the problem's trials
        // are read: 10 of them, with trial 3's input 3 and target 6.
        factory.cmbProblem.setListIndex(0);
        EXPECT_EQ(stepLook(factory.Frame4), L::disabled);
        EXPECT_EQ(stepLook(factory.Frame6), L::faded);
        EXPECT_TRUE(factory.cmdContinue.isEnabled());
        EXPECT_EQ(factory.cmdContinue.BackColor(), 1109504);
        EXPECT_EQ(factory.cmdContinue.Caption(), "Continue");
        EXPECT_EQ(lngTrialsGP, 10);
        EXPECT_EQ(dblTrialInputsGP(1, 3), 3);
        EXPECT_EQ(dblTrialTargetsGP(0, 0, 3), 6);
    }
    ui::QuovixForm::unloadAll();
    // Class 11: file, then R, then the problem.
    {
        // Class 11 reads the Solar static trial set, which has 3 trials of 1 step each.
        FrmFactory& factory = upToTrialFile(1, 0);
        EXPECT_EQ(factory.strFileNameFP, solarStatic);
        EXPECT_EQ(lngTrialsGP, 3);
        EXPECT_EQ(lngStepsGP, 1);
        EXPECT_EQ(stepLook(factory.Frame4), L::disabled);
        EXPECT_EQ(stepLook(factory.Frame5), L::faded);
        EXPECT_EQ(stepLook(factory.Frame6), L::emphasised);
        EXPECT_FALSE(factory.cmbProblem.isEnabled());
        EXPECT_TRUE(factory.cmbBox1.isEnabled());
        // Row 2 is "03 Moon", so lngBox1_FP takes the item's number 3 rather than the row index.
        factory.cmbBox1.setListIndex(2);
        EXPECT_EQ(factory.lngBox1_FP, 3);
        EXPECT_EQ(stepLook(factory.Frame5), L::disabled);
        EXPECT_EQ(stepLook(factory.Frame6), L::faded);
        EXPECT_TRUE(factory.cmbProblem.isEnabled());
        // The problem box opens only after R is chosen, and offers four problems.
        EXPECT_EQ(factory.cmbProblem.ListCount(), 4);
        EXPECT_EQ(factory.cmbProblem.List(0), "01  Find Object 4's X-coord Squared");
        EXPECT_FALSE(factory.cmdContinue.isEnabled());
        factory.cmbProblem.setListIndex(0);
        EXPECT_TRUE(factory.cmdContinue.isEnabled());
        EXPECT_EQ(factory.cmdContinue.Caption(), "Continue");
    }
    ui::QuovixForm::unloadAll();
    // With the associations undone, class 13's Continue asks for them instead of saying
    // "Continue".
    blnPropertyAssociationsDoneGP = false;
    // Class 13: the problem list at once; the caption asks for the associations.
    {
        FrmFactory& factory = upToTrialFile(1, 2);
        EXPECT_FALSE(factory.cmbBox1.isEnabled());
        EXPECT_FALSE(factory.cmbBox2.isEnabled());
        EXPECT_TRUE(factory.cmbProblem.isEnabled());
        EXPECT_EQ(factory.cmbProblem.ListCount(), 4);
        factory.cmbProblem.setListIndex(0);
        EXPECT_EQ(factory.cmdContinue.Caption(), "Do Property Associations");
        EXPECT_EQ(factory.cmdContinue.BackColor(), 1109504);
    }
    ui::QuovixForm::unloadAll();
    // Class 22: R, then S, then Continue; no problem box.
    {
        // Class 22 asks for R and then S, and has no problem box. Box 2 stays disabled until box 1
        // has a choice.
        FrmFactory& factory = upToTrialFile(2, 1);
        EXPECT_FALSE(factory.cmbProblem.isVisibleTo(&factory.Frame6));
        EXPECT_FALSE(factory.cmbBox2.isEnabled());
        factory.cmbBox1.setListIndex(0);
        EXPECT_TRUE(factory.cmbBox2.isEnabled());
        EXPECT_FALSE(factory.cmdContinue.isEnabled());
        factory.cmbBox2.setListIndex(2);
        EXPECT_EQ(factory.lngBox2_FP, 3);
        EXPECT_EQ(stepLook(factory.Frame6), L::faded);
        EXPECT_TRUE(factory.cmdContinue.isEnabled());
    }
    ui::QuovixForm::unloadAll();
    // Class 23: Continue ready as soon as the trial set is read.
    {
        // Class 23 needs nothing in Step 6, so reading the trial set alone enables Continue.
        FrmFactory& factory = upToTrialFile(2, 2);
        EXPECT_EQ(stepLook(factory.Frame6), L::disabled);
        EXPECT_TRUE(factory.cmdContinue.isEnabled());
    }
    ui::QuovixForm::unloadAll();
    // Class 34: R is the intelligent object; Continue follows it.
    {
        FrmFactory& factory = upToTrialFile(3, 3);
        EXPECT_EQ(factory.Frame6.Caption(),
                  "  Step 6  Please select the Intelligent Object for which you wish to Run the Simulator  ");
        factory.cmbBox1.setListIndex(1);
        // Row 1 is item 2. The same number reaches the shared Factory choices that the run window
        // reads.
        EXPECT_EQ(factory.lngBox1_FP, 2);
        EXPECT_TRUE(factory.cmdContinue.isEnabled());
        EXPECT_EQ(factoryChoices().lngBox1, 2) << "what the run window reads";
    }
    EXPECT_TRUE(noFatalRecord());
}

TEST_F(FactoryWindowTest, ThePrimaryListLeavesOutTheChosenSecondaryObjectAndItemsKeepTheirNumbers) {
    associationsMade();
    FrmFactory& factory = upToTrialFile(1, 1);
    // Before any choice the primary list holds all three objects: 01 Sun, 02 Earth, 03 Moon.
    ASSERT_EQ(factory.cmbBox1.ListCount(), 3);
    EXPECT_EQ(factory.cmbBox1.List(0), "01 Sun");
    EXPECT_EQ(factory.cmbBox1.List(2), "03 Moon");
    factory.cmbBox1.setListIndex(0);
    ASSERT_EQ(factory.cmbBox2.ListCount(), 3) << "the secondary list holds every object, R too";
    // Row 2 makes Moon, object 3, the secondary object.
    factory.cmbBox2.setListIndex(2);
    EXPECT_EQ(factory.lngBox1_FP, 1);
    EXPECT_EQ(factory.lngBox2_FP, 3);
    // Clearing the file choice first makes choosing the same file again count as a new choice, so
    // box 1 is rebuilt.
    factory.cmbFile.setListIndex(-1);
    choose(factory.cmbFile, QString::fromStdString(solarStatic));
    // The rebuilt primary list drops Moon, the chosen secondary object, and keeps 2 rows. Earth
    // keeps its number "02" even though it is now the last row.
    ASSERT_EQ(factory.cmbBox1.ListCount(), 2);
    EXPECT_EQ(factory.cmbBox1.List(0), "01 Sun");
    EXPECT_EQ(factory.cmbBox1.List(1), "02 Earth");
    factory.cmbBox1.setListIndex(1);
    EXPECT_EQ(factory.lngBox1_FP, 2);
}

TEST_F(FactoryWindowTest, PromptRowsAndNoChoiceDoNothing) {
    FrmFactory& factory = upToEnvironment(1, 0);
    const std::size_t records = ScriptRecordsGP.size();
    // A choice of -1 records nothing and does not open Step 6.
    factory.cmbFile.setListIndex(-1);
    EXPECT_EQ(ScriptRecordsGP.size(), records);
    EXPECT_EQ(stepLook(factory.Frame6), L::disabled);
    choose(factory.cmbFile, QString::fromStdString(solarStatic));
    factory.cmbBox1.setListIndex(1);
    EXPECT_EQ(factory.lngBox1_FP, 2);
    const std::size_t afterR = ScriptRecordsGP.size();
    // Clearing box 1 resets lngBox1_FP to 0. No script record is added and no error is logged.
    factory.cmbBox1.setListIndex(-1);
    EXPECT_EQ(factory.lngBox1_FP, 0);
    EXPECT_EQ(ScriptRecordsGP.size(), afterR);
    EXPECT_TRUE(recordedErrors().empty());
}

// --- Reset

TEST_F(FactoryWindowTest, ResetClearsTheAssociationsAndKeepsTheScriptMode) {
    associationsMade();
    FrmFactory& factory = upToTrialFile(1, 0);
    ui::queueModalAnswer(vbNo);  // the reset of this window, not a restart
    factory.cmdReset.setValue(true);
    EXPECT_FALSE(blnPropertyAssociationsDoneGP);
    // The reset unticks the box but leaves script mode at 1. Unticking the box by hand sets mode
    // 2.
    EXPECT_EQ(lngScriptModeGP, 1);
    EXPECT_EQ(factory.chkScript.Value(), 0);
    EXPECT_FALSE(blnTimeTravellerGP);
    EXPECT_EQ(stepLook(factory.Frame1), L::emphasised);
    EXPECT_EQ(stepLook(factory.Frame4), L::disabled);
    EXPECT_FALSE(factory.cmdContinue.isEnabled());
    EXPECT_EQ(factory.strFileNameFP, "Not applicable");
    // The reset puts back the class row captions that were shown at load.
    EXPECT_EQ(factory.optClass[0].Caption(), "Method based on ...");
}

}  // namespace
}  // namespace quovix::test
