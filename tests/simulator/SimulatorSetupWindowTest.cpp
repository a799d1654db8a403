/*
 * Drives the Simulator Setup window through its whole course, from opening it to handing the
 * criteria to the run window. It uses the fixture's helpers to fill the grid and answer each "All
 * Completed?" question. Along the way it checks how each step enables and marks the next control.
 * It then builds the expected criteria block cell by cell and compares it with
 * dblSimulatorSetupGP, with the run window's input, and with the script records the window wrote.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <array>
#include <string>
#include <vector>

#include "SimulatorSetupWindowSupport.h"
#include "factory_run/frmQuovix.h"
#include "simulator/SimulatorCriteria.h"

namespace quovix::test {
namespace {

// Row r of set s in an expected criteria block, column 1 first.
void expectRow(SimulatorCriteriaArray& block, int set, int row, std::array<double, 13> cells) {
    // Columns are 1-based, so cells[0] lands in column 1 and cells[12] in column 13 of row `row`
    // of set `set`.
    for (int column = 1; column <= 13; ++column)
        block[simulatorCriteriaIndex(set, row, column)] = cells[column - 1];
}

// Every row of the three sets blank, as choosing a set leaves them.
SimulatorCriteriaArray blankSets() {
    // Braces value-initialise every cell to zero, so cells outside the three sets stay 0.
    SimulatorCriteriaArray block{};
    for (int set = 1; set <= 3; ++set)
        for (int row = 0; row < kCriteriaGridRows; ++row)
            expectRow(block, set, row, {0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 2});
    return block;
}

// The whole course, control by control: Step 1, the failure set of two rows joined by OR, the success set
// of two rows joined by AND, the end-state set of two groups, each completed with the question answered.
TEST_F(SimulatorSetupTest, TheWholeCourseFillsTheCriteriaArrayThatTheRunWindowHandsOver) {
    // opened() both shows the window and calls SimulatorBeginSetUp, so the trial list is filled
    // before these checks.
    FrmSimulatorSetup& s = opened();
    EXPECT_EQ(s.Caption(), "QUOVIX® Simulator Setup");
    EXPECT_EQ(s.lblTitle.Caption(), "Set up the Simulator to find a Class 34 Method");
    ASSERT_EQ(s.cmbTrials.ListCount(), 10);
    EXPECT_EQ(s.cmbTrials.Text(), "Trial");
    EXPECT_FALSE(s.txtSteps.Enabled());
    EXPECT_FALSE(s.cmdContinue.Enabled());
    // Index 8 is just one grid row past any used here; every grid check box is expected to start
    // at 2, not 0.
    EXPECT_EQ(s.chkDone[8].Value(), 2) << "the grid's check boxes start grey";
    // List index 2 is the third trial, so both globals below read 3.
    s.cmbTrials.setListIndex(2);
    EXPECT_EQ(lngSimulatorTrialGP, 3);
    EXPECT_EQ(lngCurrentTrialGP, 3);
    EXPECT_TRUE(s.txtSteps.Enabled());
    EXPECT_EQ(s.txtSteps.Text(), "");
    s.txtSteps.setText("2");
    // The steps count is taken on each edit, not only when the text is complete: "2" is already
    // stored before "25" replaces it.
    EXPECT_EQ(s.lngNumberOfStepsFP, 2) << "Step 2 opens at the first key";
    s.txtSteps.setText("25");
    EXPECT_EQ(s.lngNumberOfStepsFP, 25);
    EXPECT_EQ(lngStepsGP, 25);
    // With steps entered, only the failure option is enabled and marked as the next action;
    // success and end state wait their turn.
    EXPECT_TRUE(s.optCriteria[0].Enabled());
    EXPECT_TRUE(marked(s.optCriteria[0]));
    EXPECT_TRUE(s.optCriteria[0].FontBold());
    EXPECT_FALSE(s.optCriteria[0].Value());
    EXPECT_FALSE(s.optCriteria[1].Enabled());
    EXPECT_FALSE(s.optCriteria[2].Enabled());

    s.optCriteria[0].setValue(true);
    EXPECT_TRUE(s.Frame3.Caption().startsWith(" Step 3  Define the Criteria of FAILURE"));
    EXPECT_FALSE(s.cmbObjectA[1].Visible());
    EXPECT_EQ(s.cmbObjectA[0].List(2), "3 GrnBall");
    failureSet(s);
    // Only the failure set's completion has run so far, so the last message box shown is the
    // completion question that completed() queued a Yes for.
    EXPECT_EQ(messageBoxTexts().back().toStdString(), criteriaCompletionQuestion());
    EXPECT_EQ(s.dblPointsPerStepFailureFP, 1.0);

    // The success set is selected at once.
    EXPECT_TRUE(s.optCriteria[1].Value());
    EXPECT_EQ(s.Frame3.Caption(),
              " Step 4  Define the Criteria of SUCCESS which can end the Simulation prematurely AND award "
              "Points per "
              "Step  ");
    EXPECT_EQ(s.cmbObjectA[0].Text(), "Object") << "the grid is blank again";
    EXPECT_FALSE(s.chkCompleted.Value());
    successSet(s);
    EXPECT_EQ(s.dblPointsPerStepSuccessFP, -0.5);

    EXPECT_TRUE(s.optCriteria[2].Value());
    // The end-state set awards through txtAward, so there is no points-per-step box, and its third
    // connector reads "Then" rather than "DONE".
    EXPECT_FALSE(s.txtPointsPerStep.Visible());
    EXPECT_EQ(s.cmbAndOr[0].List(2), "03  Then");
    endStateSet(s);

    EXPECT_FALSE(s.optCriteria[0].Enabled() || s.optCriteria[1].Enabled() || s.optCriteria[2].Enabled());
    EXPECT_EQ(s.chkCompleted.Value(), 1);
    EXPECT_FALSE(s.chkCompleted.Enabled());
    EXPECT_TRUE(s.cmdContinue.Enabled());
    EXPECT_TRUE(marked(s.cmdContinue));
    // One completion question per set, three in all, and no other message box.
    EXPECT_EQ(messageBoxTexts().size(), 3u);

    SimulatorCriteriaArray expected = blankSets();
    // Each cell is a list index plus one: Green Ball 2 gives 3, XAxis 0 gives 1, ">" at row 3
    // gives 4, OR 1 gives 2. Column 4 is chkQ1 ticked, and 8000 is the typed value in column 7.
    expectRow(expected, 1, 0, {3, 1, 4, 1, 0, 0, 8000, 2, 2, 0, 0, 0, 2});
    // Compared row: chkQ1 is 0, so columns 5 and 6 hold Red Ball 0+1 and YAxis 1+1, column 7 stays
    // 0, and DONE 2 gives 3.
    expectRow(expected, 1, 1, {3, 2, 4, 0, 1, 2, 0, 3, 2, 0, 0, 0, 2});
    expectRow(expected, 2, 0, {3, 1, 5, 1, 0, 0, 7000, 1, 2, 0, 0, 0, 2});
    expectRow(expected, 2, 1, {3, 2, 5, 1, 0, 0, 5000, 3, 2, 0, 0, 0, 2});
    expectRow(expected, 3, 0, {3, 1, 5, 1, 0, 0, 7000, 3, 1, 0, 0, 1000, 0});
    // Red Ball, Speed, "<>" (5+1=6), value 0, then columns 10 and 11 give Green Ball and YAxis as
    // the award source, with column 12 at 0 since no fixed award is typed.
    expectRow(expected, 3, 1, {1, 3, 6, 1, 0, 0, 0, 3, 0, 3, 2, 0, 1});
    EXPECT_EQ(dblSimulatorSetupGP, expected);

    // Continue loads FrmQuovix, hides this window, records itself as the caller and disables
    // Reset.
    s.cmdContinue.setValue(true);
    FrmQuovix* run = ui::loadedInstance<FrmQuovix>();
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(run->isVisible());
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(run->frmCalledByFP.data(), &s);
    EXPECT_FALSE(s.cmdReset.Enabled());
    // The run window's input carries the same block, trial, steps and both points-per-step values.
    const SimulationRunInput input = run->simulationInput();
    EXPECT_EQ(input.setup.dblSimulatorSetupGP, expected);
    EXPECT_EQ(input.lngSimulatorTrialGP, 3);
    EXPECT_EQ(input.setup.lngNumberOfStepsFP, 25);
    EXPECT_EQ(input.setup.dblPointsPerStepFailureFP, 1.0);
    EXPECT_EQ(input.setup.dblPointsPerStepSuccessFP, -0.5);

    // Combo records append the item text after its number ("3 GrnBall" records as "GrnBall"). Each
    // typed value or award is preceded by a record with an empty value.
    const std::vector<std::string> records = {
        "cmbTrials 0 2", "txtSteps 0 2", "txtSteps 0 25", "optCriteria 0 0",
        // failure
        "cmbObjectA 0 2 GrnBall", "cmbPropertyA 0 0 XAxis", "cmbRelationship 0 3", "chkQ1 0 1", "txtValue 0 ",
        "txtValue 0 8000", "cmbAndOr 0 1", "cmbObjectA 1 2 GrnBall", "cmbPropertyA 1 1 YAxis",
        "cmbRelationship 1 3", "chkQ1 1 0", "cmbObjectB 1 0 RedBall", "cmbPropertyB 1 1 YAxis",
        "cmbAndOr 1 2", "txtPointsPerStep 0 1", "chkCompleted 0 1", "optCriteria 1 0",
        // success
        "cmbObjectA 0 2 GrnBall", "cmbPropertyA 0 0 XAxis", "cmbRelationship 0 4", "chkQ1 0 1", "txtValue 0 ",
        "txtValue 0 7000", "cmbAndOr 0 0", "cmbObjectA 1 2 GrnBall", "cmbPropertyA 1 1 YAxis",
        "cmbRelationship 1 4", "chkQ1 1 1", "txtValue 1 ", "txtValue 1 5000", "cmbAndOr 1 2",
        "txtPointsPerStep 0 -0.5", "chkCompleted 0 1", "optCriteria 2 0",
        // end state
        "cmbObjectA 0 2 GrnBall", "cmbPropertyA 0 0 XAxis", "cmbRelationship 0 4", "chkQ1 0 1", "txtValue 0 ",
        "txtValue 0 7000", "cmbAndOr 0 2", "chkQ2 0 1", "txtAward 0 ", "txtAward 0 1000", "chkDone 0 1",
        "chkDone 0 0", "cmbObjectA 1 0 RedBall", "cmbPropertyA 1 2 Speed", "cmbRelationship 1 5", "chkQ1 1 1",
        "txtValue 1 ", "txtValue 1 0", "cmbAndOr 1 2", "chkQ2 1 0", "cmbObjectC 1 2 GrnBall",
        "cmbPropertyC 1 1 YAxis", "chkDone 1 1", "chkCompleted 0 1", "cmdContinue 0 0"};
    EXPECT_EQ(setupRecords(), records);
    EXPECT_TRUE(recordedErrors().empty());
}

}  // namespace
}  // namespace quovix::test
