// The Process Control window as the Factory opens it for the dynamic classes,
// on the example Environment's dynamic trial set: the Background, Experiment
// and Proceed with their rows, steps and values, the vetting of typed steps
// and trials, Step 3, the script records, Reset and what Continue refuses.

#include <QString>
#include <string>
#include <vector>

#include "FactoryWindowTestSupport.h"
#include "ProcessControlTestSupport.h"
#include "factory/frmProcessControl.h"
#include "language/prjStringReturn.h"
#include "ui/Colours.h"

namespace quovix::test {
namespace {

// Tests on top of the Factory fixture with the moves trial set installed under the data root. The
// associations are made in advance, so Continue on a dynamic class goes straight to this window.
class ProcessControlWindow : public FactoryWindowTest {
protected:
    void SetUp() override {
        FactoryWindowTest::SetUp();
        installMovesTrialSet(root);
        associationsMade();
    }

    // The Factory's six steps for a dynamic class of the Playground, then its Continue.
    FrmProcessControl& openedFor(int specific, const QString& primary = "04 YlwBall") {
        // Method type 2 on the Playground gives classes 21, 22 and 23 for specific rows 0, 1 and
        // 2.
        FrmFactory& factory = upToEnvironment(2, specific, "Playground");
        choose(factory.cmbFile, kMovesTrialSet);
        // R and S are chosen only where the class enables their boxes, so the same walk serves
        // classes with and without them.
        if (factory.cmbBox1.isEnabled()) choose(factory.cmbBox1, primary);
        if (factory.cmbBox2.isEnabled()) choose(factory.cmbBox2, "01 RedBall");
        factory.cmdContinue.setValue(true);
        // Whether the window is loaded is checked before it is used. An EXPECT rather than an
        // ASSERT lets the function still return the window when the check fails.
        FrmProcessControl* control = ui::loadedInstance<FrmProcessControl>();
        EXPECT_TRUE(control && control->isVisible());
        return frmProcessControl();
    }

    // Each row shown: caption, property, First Step, its value, Second Step, its value.
    static std::vector<std::string> rowsShown(FrmProcessControl& control) {
        std::vector<std::string> rows;
        for (int i = 0; i < kProcessControlRows; ++i) {
            // Hidden rows are skipped, so the result holds only the rows that Proceed listed, in
            // order.
            if (!control.chkProperty[i].Visible()) continue;
            QString row = control.chkProperty[i].Caption();
            for (ui::TextBox* box : {&control.txtProperty[i], &control.txtStepA[i], &control.txtValueA[i],
                                     &control.txtStepB[i], &control.txtValueB[i]})
                row += " | " + box->Text();
            rows.push_back(row.toStdString());
        }
        return rows;
    }

    // The window's records from element `from` on, as "control(index)=value".
    static std::vector<std::string> recordsFrom(std::size_t from) {
        std::vector<std::string> records;
        for (std::size_t i = from; i < ScriptRecordsGP.size(); ++i) {
            const ScriptRecord& r = ScriptRecordsGP[i];
            // Records from other windows, such as the Factory's, are filtered out.
            if (r.strFormName != "frmProcessControl") continue;
            records.push_back(r.strControlName + "(" + std::to_string(r.lngIndex) + ")=" + r.strValue);
        }
        return records;
    }

    static std::vector<std::string> backgroundShown(FrmProcessControl& control) {
        std::vector<std::string> texts;
        // Details 1 to 8 are read; element 0 is not part of the Background shown.
        for (int i = 1; i <= 8; ++i) texts.push_back(control.txtDetails[i].Text().toStdString());
        return texts;
    }
};

TEST_F(ProcessControlWindow, ClassTwentyOneProceedsWithThePrimaryObjectsRowsStepsAndValues) {
    FrmProcessControl& control = openedFor(0);
    EXPECT_EQ(control.lblTitle.Caption(), "Welcome to Process Method Control - Class 21");
    // The primary object is 04 YlwBall, so the background names it and lngPrimaryObjectGP becomes
    // 4.
    EXPECT_EQ(backgroundShown(control),
              (std::vector<std::string>{" Playground", " 100-000-001", " YlwBall", " 300-000-004", " 4",
                                        " Not applicable", " Not applicable", ""}));
    EXPECT_EQ(lngPrimaryObjectGP, 4);
    EXPECT_TRUE(control.Frame2.FontBold());
    EXPECT_EQ(control.Frame2.ForeColor(), 0x00FF00) << "Step 1 waits in bright green";
    EXPECT_FALSE(control.Frame3.Visible());
    EXPECT_FALSE(control.Frame4.Visible());
    EXPECT_FALSE(control.cmdContinue.isEnabled());
    // Row 3 of the seven listed objects is object 04, the primary one.
    EXPECT_EQ(control.cmbObjects.ListCount(), 7);
    EXPECT_EQ(control.cmbObjects.List(3), "04    YlwBall");

    const std::size_t before = ScriptRecordsGP.size();
    // Proceed on a class with a primary object fixes the object list on that object, then lists
    // its changing properties.
    control.optProceed[1].setValue(true);
    EXPECT_EQ(control.cmbObjects.Text(), "04    YlwBall");
    EXPECT_FALSE(control.cmbObjects.isEnabled());
    // XAxis first changes at step 1 (6100 to 6103 in trial 1), and YAxis at step 2 (4700 to 4703).
    EXPECT_EQ(rowsShown(control), (std::vector<std::string>{"YlwBall.XAxis | 1 | 1 | 6100 | 2 | 6103",
                                                            "YlwBall.YAxis | 2 | 2 | 4700 | 3 | 4703"}));
    EXPECT_EQ(control.Frame3.Caption().trimmed(),
              "Step 2  Examine Values for Different Objects if you wish, this is for interest only - it will "
              "have NO effect");
    EXPECT_EQ(control.chkProperty[0].Value(), 1);
    EXPECT_EQ(control.chkProperty[1].Value(), 1);
    EXPECT_EQ(control.Label5.Caption(), "Value in Trial # 1");
    EXPECT_EQ(stepLook(control.Frame4), StepLook::emphasised);
    EXPECT_TRUE(control.optMethodMode[0].isEnabled());
    EXPECT_FALSE(control.cmdContinue.isEnabled()) << "Continue waits for a mode";
    const std::vector<std::string> records = recordsFrom(before);
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front(), "optProceed(1)=0");
    for (const char* expected :
         {"chkSelectAll(1)=0", "chkProperty(0)=1", "chkProperty(1)=1", "txtTrial(0)=1"})
        EXPECT_NE(std::find(records.begin(), records.end(), expected), records.end()) << expected;
    EXPECT_TRUE(messageBoxTexts().empty());

    // Another trial shows that trial's values.
    control.txtTrial.setText("2");
    EXPECT_EQ(control.Label5.Caption(), "Value in Trial # 2");
    EXPECT_EQ(rowsShown(control)[0], "YlwBall.XAxis | 1 | 1 | 6400 | 2 | 6403");
    EXPECT_TRUE(noFatalRecord());
}

TEST_F(ProcessControlWindow, ATypedStepOrTrialOutsideTheSetBecomesOne) {
    FrmProcessControl& control = openedFor(0);
    control.optProceed[1].setValue(true);
    struct Case {
        const char* typed;
        const char* row;
        std::vector<std::string> records;
    };
    // Six steps: a First Step needs a next step, so 5 is the last one offered.
    const Case steps[] = {
        {"5", "YlwBall.XAxis | 1 | 5 | 6112 | 6 | 6115", {"txtStepA(0)=5", "txtStepB(0)=6"}},
        {"6", "YlwBall.XAxis | 1 | 1 | 6100 | 2 | 6103", {"txtStepA(0)=6", "txtStepA(0)=1", "txtStepB(0)=2"}},
        {"0", "YlwBall.XAxis | 1 | 1 | 6100 | 2 | 6103", {"txtStepA(0)=0", "txtStepA(0)=1"}},
        {"101", "YlwBall.XAxis | 1 | 1 | 6100 | 2 | 6103", {"txtStepA(0)=101", "txtStepA(0)=1"}},
        {"2.5", "YlwBall.XAxis | 1 | 1 | 6100 | 2 | 6103", {"txtStepA(0)=2.5", "txtStepA(0)=1"}},
        {"x", "YlwBall.XAxis | 1 | 1 | 6100 | 2 | 6103", {"txtStepA(0)=x", "txtStepA(0)=1"}},
    };
    for (const Case& c : steps) {
        SCOPED_TRACE(c.typed);
        const std::size_t before = ScriptRecordsGP.size();
        control.txtStepA[0].setText(c.typed);
        EXPECT_EQ(rowsShown(control)[0], c.row);
        EXPECT_EQ(recordsFrom(before), c.records);
    }
    // An empty box waits for the typing to go on: nothing recorded, nothing vetted.
    const std::size_t before = ScriptRecordsGP.size();
    // After the empty box is checked, typing 1 puts the First Step back for the trial checks.
    control.txtStepA[0].setText("");
    EXPECT_EQ(recordsFrom(before), std::vector<std::string>{});
    control.txtStepA[0].setText("1");

    // The trial box accepts 4 but turns 5, 21 and 0 back into 1, so the set holds four trials.
    for (const char* trial : {"5", "21", "0"}) {
        SCOPED_TRACE(trial);
        control.txtTrial.setText(trial);
        EXPECT_EQ(control.txtTrial.Text(), "1");
        EXPECT_EQ(control.Label5.Caption(), "Value in Trial # 1");
    }
    control.txtTrial.setText("4");
    EXPECT_EQ(control.Label5.Caption(), "Value in Trial # 4");
    EXPECT_TRUE(messageBoxTexts().empty());
}

TEST_F(ProcessControlWindow, StepFourGivesTheModeAGreenContinueAndSimultaneousOneCommonStep) {
    FrmProcessControl& control = openedFor(0);
    control.optProceed[1].setValue(true);
    const std::size_t before = ScriptRecordsGP.size();
    // Mode row 1 stores 2: rows 0 and 1 give 1 and 2, and the reset leaves 0.
    control.optMethodMode[1].setValue(true);
    EXPECT_EQ(control.lngUsualSeqntSimul_012FP, 2);
    EXPECT_TRUE(control.cmdContinue.isEnabled());
    EXPECT_EQ(control.cmdContinue.BackColor(), ui::colourActNext);
    // The YAxis first changes at step 2, where both properties change in every trial.
    EXPECT_EQ(rowsShown(control), (std::vector<std::string>{"YlwBall.XAxis | 1 | 2 | 6103 | 3 | 6106",
                                                            "YlwBall.YAxis | 2 | 2 | 4700 | 3 | 4703"}));
    EXPECT_EQ(recordsFrom(before).front(), "optMethodMode(1)=0");

    // Sequential afterwards keeps the common step, which the user may retype.
    control.optMethodMode[0].setValue(true);
    EXPECT_EQ(control.lngUsualSeqntSimul_012FP, 1);
    EXPECT_EQ(control.txtStepA[0].Text(), "2");

    // Unticking a row clears the options but keeps the mode and Continue.
    control.chkProperty[1].setValue(0);
    // Unticking clears both option buttons, but the stored mode stays 1 and Continue stays
    // enabled.
    EXPECT_FALSE(control.optMethodMode[0].Value());
    EXPECT_FALSE(control.optMethodMode[1].Value());
    EXPECT_EQ(control.lngUsualSeqntSimul_012FP, 1);
    EXPECT_TRUE(control.cmdContinue.isEnabled());
    EXPECT_FALSE(control.txtStepA[1].isEnabled()) << "an unticked row's boxes are disabled";
    EXPECT_EQ(recordsFrom(before).back(), "chkProperty(1)=0");
}

TEST_F(ProcessControlWindow, SimultaneousWithUnequalStepsIsRefusedBeforeAnythingChanges) {
    FrmProcessControl& control = openedFor(0);
    control.optProceed[1].setValue(true);
    control.optMethodMode[1].setValue(true);
    // Row 1's First Step becomes 3 while row 0 keeps 2, which breaks the common step that
    // simultaneous mode needs.
    control.txtStepA[1].setText("3");
    const std::string title = strProblemDescriptionGP;
    const std::size_t before = ScriptRecordsGP.size();
    control.cmdContinue.setValue(true);
    EXPECT_EQ(messageBoxTexts(),
              std::vector<QString>{"Please ensure that ALL 'First Step' entries are the SAME"});
    // The refusal comes before any change: the title is unchanged, no record is added, no sequence
    // starts, and no run window is loaded.
    EXPECT_EQ(strProblemDescriptionGP, title);
    EXPECT_EQ(recordsFrom(before), std::vector<std::string>{});
    EXPECT_FALSE(control.sequence().active());
    EXPECT_TRUE(control.isVisible());
    EXPECT_EQ(ui::loadedInstance<FrmQuovix>(), nullptr);
}

TEST_F(ProcessControlWindow, ClassTwentyThreeProceedsWithAllObjectsAndNoSingleValues) {
    // Class 23 works on all objects at once, so the background shows "All" with no primary object
    // or number.
    FrmProcessControl& control = openedFor(2);
    EXPECT_EQ(backgroundShown(control),
              (std::vector<std::string>{" Playground", " 100-000-001", " All", " Not applicable", "",
                                        " Not applicable", " Not applicable", ""}));
    control.optProceed[1].setValue(true);
    // The Red Ball, chosen first, changes nothing: the full listing follows without a word.
    EXPECT_TRUE(messageBoxTexts().empty());
    EXPECT_EQ(control.cmbObjects.Text(), "ALL Changing Objects Selected");
    EXPECT_EQ(rowsShown(control),
              (std::vector<std::string>{"All.XAxis | 1 | 1 | Not Applicable | 2 | Not Applicable",
                                        "All.YAxis | 2 | 2 | Not Applicable | 3 | Not Applicable"}));
    EXPECT_EQ(control.lblTitle.Caption(), "Welcome to Process Method Control - Class 23");
}

TEST_F(ProcessControlWindow, ExperimentListsAnyObjectForInterestOnly) {
    FrmProcessControl& control = openedFor(0);
    control.optProceed[0].setValue(true);
    EXPECT_TRUE(control.cmbObjects.isEnabled());
    EXPECT_FALSE(control.Frame3.Visible());
    // Object row 0 has no changing property. The message is shown and the prompt comes back, with
    // Step 2 still hidden.
    control.cmbObjects.setListIndex(0);
    EXPECT_EQ(messageBoxTexts(),
              std::vector<QString>{"No properties change for this Object - please try another selection!"});
    EXPECT_FALSE(control.Frame3.Visible());
    EXPECT_EQ(control.cmbObjects.Text(), "Please select an Object of Interest");
    const std::size_t before = ScriptRecordsGP.size();
    // Row 3, the Yellow Ball, lists its two rows. Step 3 is shown but its options stay disabled
    // until Proceed.
    control.cmbObjects.setListIndex(3);
    EXPECT_TRUE(control.Frame3.Visible());
    EXPECT_EQ(rowsShown(control).size(), 2u);
    EXPECT_TRUE(control.Frame4.Visible());
    EXPECT_FALSE(control.optMethodMode[0].isEnabled()) << "Step 3 shows but waits for Proceed";
    EXPECT_FALSE(control.cmdContinue.isEnabled());
    // No record from this window starts with cmbObjects, so Experiment choices are not scripted.
    for (const std::string& record : recordsFrom(before))
        EXPECT_EQ(record.rfind("cmbObjects", 0), std::string::npos);
}

TEST_F(ProcessControlWindow, ResetReturnsToStepTwoAndForgetsTheMode) {
    FrmProcessControl& control = openedFor(0);
    control.optProceed[1].setValue(true);
    control.optMethodMode[0].setValue(true);
    ui::queueModalAnswer(vbNo);  // reset this window, no restart
    control.cmdReset.setValue(true);
    // The reset clears Proceed, the rows, the mode and both sequence flags, so only the Background
    // is left standing.
    EXPECT_FALSE(control.optProceed[0].Value());
    EXPECT_FALSE(control.optProceed[1].Value());
    EXPECT_FALSE(control.Frame3.Visible());
    EXPECT_EQ(control.cmbObjects.Text(), "Please select an Object of Interest");
    EXPECT_EQ(control.chkProperty[0].Value(), 0);
    EXPECT_EQ(control.txtStepA[0].Text(), "");
    EXPECT_FALSE(control.cmdContinue.isEnabled());
    EXPECT_EQ(control.lngUsualSeqntSimul_012FP, 0);
    EXPECT_FALSE(control.blnAbortSequenceFP);
    EXPECT_FALSE(control.blnProceedToNextMethodFP);
    // Proceed again lists the rows afresh.
    control.optProceed[1].setValue(true);
    EXPECT_EQ(rowsShown(control).size(), 2u);
}

TEST_F(ProcessControlWindow, EveryRowIsInsideStepThreeForTheFrameHelpersAndByName) {
    FrmProcessControl& control = openedFor(0);
    // There are 32 rows, and row 31 can be found by name and index.
    EXPECT_EQ(control.chkProperty.Count(), 32);
    EXPECT_EQ(control.control("chkProperty", 31), &control.chkProperty[31]);
    // The last row's boxes sit inside Step 3's frame, so the frame helper reaches row 31 too.
    EXPECT_EQ(control.txtStepA[31].Container(), control.Frame3.widget());
    FrameCheckBoxDisablerLFH(control, control.Frame3, true);
    EXPECT_TRUE(control.chkProperty[31].Enabled());
    FrameCheckBoxDisablerLFH(control, control.Frame3, false);
    EXPECT_FALSE(control.chkProperty[31].Enabled());
}

TEST_F(ProcessControlWindow, ContinueOpensTheFirstRowsRunWindowSetUpForThatRowAlone) {
    FrmProcessControl& control = openedFor(0);
    control.optProceed[1].setValue(true);
    control.optMethodMode[0].setValue(true);
    // Sequential mode runs one property row at a time, starting with the first.
    control.cmdContinue.setValue(true);
    EXPECT_FALSE(control.isVisible());
    FrmQuovix* run = ui::loadedInstance<FrmQuovix>();
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(run->isVisible());
    // The run window keeps this window as its caller, at step 1, stopping after success.
    EXPECT_EQ(run->frmCalledByFP.data(), &control);
    EXPECT_EQ(run->lngStepNumberFP, 1);
    EXPECT_TRUE(run->blnStopAfterSuccessFP);
    EXPECT_EQ(run->lblBackValue[11].Caption(), "=   YlwBall.XAxis");
    EXPECT_TRUE(run->lblBackValue[11].FontBold());
    EXPECT_EQ(run->lblBackValue[11].ForeColor(), 0x0000FF);
    EXPECT_TRUE(run->lblBackValue[11].Visible());
    // Only the flag at index 1 is set, so the run targets the first row alone.
    EXPECT_EQ(CurrentQuosGP.lngPropertyTargets, (std::vector<std::int32_t>{0, 1, 0, 0, 0, 0, 0, 0}));
    // 6103 matches the XAxis Second Step value shown for trial 1. The input of 4 matches the
    // primary object's number.
    EXPECT_EQ(dblTrialTargetsGP(4, 1, 1), 6103);
    EXPECT_EQ(dblTrialInputsGP(1, 1), 4);
    EXPECT_EQ(lngSequentialRunGP, 1);
    EXPECT_EQ(strProblemDescriptionGP, "'Primary Object is 04 (YlwBall) Sequential'");
    EXPECT_EQ(recordsFrom(0).back(), "cmdContinue(0)=0");
    // The file of the recording under way carries the mode in its name.
    EXPECT_NE(scriptFileBeingRecorded().find(" Sequential "), std::string::npos) << scriptFileBeingRecorded();
    EXPECT_TRUE(control.sequence().active());
    // Continue is not taken twice while the sequence runs.
    control.cmdContinue_Click();
    EXPECT_EQ(control.sequence().currentRunId(), 1u);
    EXPECT_TRUE(noFatalRecord());
}

}  // namespace
}  // namespace quovix::test
