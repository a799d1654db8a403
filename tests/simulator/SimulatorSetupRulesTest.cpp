// The rules of the Simulator Setup window, case by case: the Steps box, the row resets, the connectors on
// the first and the last row, the "?" boxes and typed numbers, Done?, completing a set, Reset, walking
// back from the run window, a new trial set, and resizing.

#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "SimulatorSetupWindowSupport.h"
#include "factory_run/frmQuovix.h"
#include "simulator/SimulatorCriteria.h"
#include "ui/KeyCodes.h"

namespace quovix::test {
namespace {

// Each case types one or more strings into the Steps box, in order, and checks the final text,
// lngNumberOfStepsFP and whether the failure option opens. A whole number in range is kept as
// typed, so "+7" stays shown and stores 7. Anything else shows "99" and stores 99, as with "150",
// "5.5", "-3" and "abc". A "0", a lone sign or an emptied box leaves the stored number as it was
// and keeps the option shut.
TEST_F(SimulatorSetupTest, TheStepsBoxTakesOnlyAWholeNumberFromOneToAHundred) {
    struct Case {
        std::vector<QString> typed;
        QString shown;
        int steps;  // lngNumberOfStepsFP afterwards (100 before any)
        // Mirrors optCriteria[0].Enabled(): the first criteria set opens only once a trial is
        // chosen and the steps are usable.
        bool stepTwoOpen;
    };
    for (const Case& c :
         {Case{{"150"}, "99", 99, true}, Case{{"5.5"}, "99", 99, true}, Case{{"-3"}, "99", 99, true},
          Case{{"abc"}, "99", 99, true}, Case{{"100"}, "100", 100, true}, Case{{"+7"}, "+7", 7, true},
          Case{{"2", "25"}, "25", 25, true}, Case{{"0"}, "0", 100, false}, Case{{"0", "05"}, "05", 5, true},
          Case{{"-"}, "-", 100, false}, Case{{"+"}, "+", 100, false}, Case{{"7", ""}, "", 7, false}}) {
        // The trace names the last string typed, so a failing case can be told apart in the loop.
        SCOPED_TRACE(c.typed.back().toStdString());
        // Unloading every window and resetting the set-up makes each case start from the 100-step
        // default. Without this, a stored 99 from one case would hide the outcome of the next.
        ui::QuovixForm::unloadAll();
        resetSimulatorSetup();
        FrmSimulatorSetup& s = opened();
        // A trial is chosen first, so that the steps box decides alone whether the failure option
        // opens.
        s.cmbTrials.setListIndex(0);
        // Later strings replace earlier ones as successive edits. {"0", "05"} ends at 5 with the
        // option open, while {"7", ""} keeps 7 but closes it.
        for (const QString& text : c.typed) s.txtSteps.setText(text);
        EXPECT_EQ(s.txtSteps.Text(), c.shown);
        EXPECT_EQ(s.lngNumberOfStepsFP, c.steps);
        EXPECT_EQ(s.optCriteria[0].Enabled(), c.stepTwoOpen);
        // Continue stays off in every case, because no criteria set has been completed.
        EXPECT_FALSE(s.cmdContinue.Enabled());
    }
}

TEST_F(SimulatorSetupTest, ARowResetBlanksOnlyWhatLiesRightOfTheChangedChoice) {
    // Completing a blank failure set and a blank success set walks straight to the end-state set,
    // where rows carry the award part.
    FrmSimulatorSetup& s = throughStepOne(1, "10");
    s.optCriteria[0].setValue(true);
    completed(s);  // a blank failure set
    completed(s);  // and a blank success set
    ASSERT_TRUE(s.optCriteria[2].Value());
    typedRow(s, 0, kGreenBall, kXAxis, kEqualRow, "1", kAnd);
    typedRow(s, 1, kGreenBall, kYAxis, kEqualRow, "2", kAnd);
    typedRow(s, 2, kRedBall, kXAxis, kGreaterRow, "5", kDone);
    // Unticking the second "?" picks a property award, so Object C and Property C are chosen
    // instead of a typed award.
    s.chkQ2[2].setValue(0);
    s.cmbObjectC[2].setListIndex(kGreenBall);
    s.cmbPropertyC[2].setListIndex(kSpeed);
    s.chkDone[2].setValue(1);
    ASSERT_TRUE(s.chkCompleted.Enabled());
    // Row 1's value is kept as text so the later check can show that the reset stayed within row
    // 2.
    const std::string rowOneValue = s.txtValue[1].Text().toStdString();

    // Changing Property A on row 2 blanks every later column of that row back to its placeholder.
    // The tick boxes go to 2, the grey state. Object A, Property A, Object C and Property C keep
    // what they showed.
    s.cmbPropertyA[2].setListIndex(kYAxis);
    EXPECT_EQ(s.cmbRelationship[2].Text(), "Relationship");
    EXPECT_EQ(s.chkQ1[2].Value(), 2);
    EXPECT_EQ(s.cmbObjectB[2].Text(), "Object");
    EXPECT_EQ(s.txtValue[2].Text(), "Value");
    EXPECT_EQ(s.cmbAndOr[2].Text(), "And/Or");
    EXPECT_EQ(s.chkQ2[2].Value(), 2);
    EXPECT_EQ(s.txtAward[2].Text(), "Value");
    EXPECT_EQ(s.chkDone[2].Value(), 2);
    EXPECT_EQ(s.chkDone[2].Caption(), "Done?");
    EXPECT_TRUE(s.chkDone[2].Visible()) << "the award part stays in the end-state set";
    EXPECT_EQ(s.cmbObjectC[2].Text(), "3 GrnBall") << "Object C and Property C keep their choice";
    EXPECT_EQ(s.cmbPropertyC[2].Text(), "3 Speed");
    EXPECT_EQ(s.cmbObjectA[2].Text(), "1 RedBall");
    EXPECT_EQ(s.cmbPropertyA[2].Text(), "2 YAxis");
    // The reset row offers its Relationship next, and its "?" waits until a relation is chosen.
    EXPECT_TRUE(s.cmbRelationship[2].Enabled());
    EXPECT_FALSE(s.chkQ1[2].Enabled());
    EXPECT_EQ(s.txtValue[1].Text().toStdString(), rowOneValue) << "no other row changes";
    EXPECT_TRUE(s.chkCompleted.Enabled()) << "a change right of Object A leaves All Completed? offered";
    // ... but the set cannot be completed so: the check refuses it and exports nothing.
    const SimulatorCriteriaArray before = dblSimulatorSetupGP;
    // Row indexes are 0-based, but the message counts from 1, so row index 2 is reported as "Row
    // 3". The refusal unticks the box and leaves the exported array and Continue as they were.
    s.chkCompleted.setValue(1);
    EXPECT_EQ(messageBoxTexts().back(),
              "Row 3 of the criteria is not complete: please choose its Relationship.");
    EXPECT_EQ(s.chkCompleted.Value(), 0);
    EXPECT_EQ(dblSimulatorSetupGP, before);
    EXPECT_FALSE(s.cmdContinue.Enabled());
    // A new Object A withdraws it.
    s.cmbObjectA[2].setListIndex(kGreenBall);
    EXPECT_FALSE(s.chkCompleted.Enabled());
}

TEST_F(SimulatorSetupTest, ConnectorsOpenTheNextRowOrCloseTheSetOnTheFirstAndTheLastRow) {
    FrmSimulatorSetup& s = throughStepOne(1, "10");
    s.optCriteria[0].setValue(true);
    // An empty failure set can be completed at once. The points box stays empty and disabled,
    // because no DONE has closed any row yet.
    EXPECT_TRUE(marked(s.chkCompleted)) << "a blank failure set may be completed";
    EXPECT_EQ(s.txtPointsPerStep.Text(), "");
    EXPECT_FALSE(s.txtPointsPerStep.Enabled());
    // AND on row 0 shows row 1 plain, with no If label and no brackets.
    typedRow(s, 0, kGreenBall, kXAxis, kGreaterRow, "1", kAnd);
    EXPECT_FALSE(s.chkCompleted.Enabled()) << "Object A withdraws it";
    EXPECT_TRUE(s.cmbObjectA[1].Visible());
    EXPECT_FALSE(s.lblIf[1].Visible());
    EXPECT_FALSE(s.lblBracket1[1].Visible());
    EXPECT_FALSE(s.lblBracket2[0].Visible());
    EXPECT_FALSE(s.cmbObjectA[2].Visible());
    // Switching to OR adds the If label and an opening bracket on row 1, and a closing bracket on
    // row 0.
    s.cmbAndOr[0].setListIndex(kOr);
    EXPECT_TRUE(s.lblIf[1].Visible());
    EXPECT_TRUE(s.lblBracket1[1].Visible());
    EXPECT_TRUE(s.lblBracket2[0].Visible());
    typedRow(s, 1, kGreenBall, kYAxis, kGreaterRow, "1", kAnd);
    // Filling row 1 locks row 0, so only the newest row can be edited.
    EXPECT_FALSE(s.cmbObjectA[0].Enabled()) << "the row above is locked";
    // DONE on row 2 hides every later row and opens the points box as the next step.
    typedRow(s, 2, kGreenBall, kYAxis, kLessRow, "3", kDone);
    for (int r = 3; r < kCriteriaGridRows; ++r) EXPECT_FALSE(s.cmbObjectA[r].Visible()) << r;
    EXPECT_TRUE(marked(s.txtPointsPerStep));
    EXPECT_TRUE(s.txtPointsPerStep.Enabled());
    EXPECT_TRUE(s.lblPoints1.Enabled());

    // Down to the last row: AND there opens nothing; DONE still closes the set.
    s.cmbAndOr[2].setListIndex(kAnd);
    // Rows 3 to 8 are all joined by AND. The AND on row 8 has no row after it, and the empty error
    // list shows that it opens nothing and raises nothing.
    for (int r = 3; r < kCriteriaGridRows; ++r) typedRow(s, r, kRedBall, kXAxis, kGreaterRow, "0", kAnd);
    EXPECT_TRUE(recordedErrors().empty());
    EXPECT_FALSE(s.lblPoints1.Enabled()) << "AND takes the points per step back";
    EXPECT_FALSE(marked(s.txtPointsPerStep));
    // Each filled row locks the one above it, up to row 8.
    EXPECT_FALSE(s.cmbObjectA[7].Enabled()) << "row 7 locked by the connector of row 8";
    s.cmbAndOr[8].setListIndex(kDone);
    EXPECT_TRUE(s.txtPointsPerStep.Enabled());
    EXPECT_TRUE(s.lblBracket2[8].Visible());
    s.txtPointsPerStep.setText("2");
    completed(s);
    EXPECT_TRUE(s.optCriteria[1].Value()) << "a set of nine conditions is completed";
    // The first argument of simulatorCriteriaIndex counts sets from 1, so set 1 is the failure set
    // completed just now. Row 8's And/Or cell holds the DONE code.
    EXPECT_EQ(dblSimulatorSetupGP[simulatorCriteriaIndex(1, 8, kColumnAndOr)], kConnectorDone);
    EXPECT_EQ(s.dblPointsPerStepFailureFP, 2.0);

    // The end-state set: Then on row 0 opens its award; on row 8 as well.
    completed(s);
    // DONE on row 0 of the end-state set shows the award "?" as the next step. Object C stays
    // disabled, and row 1 shows a greyed If and bracket.
    typedRow(s, 0, kGreenBall, kXAxis, kGreaterRow, "1", kDone);
    EXPECT_TRUE(s.chkQ2[0].Visible());
    EXPECT_TRUE(marked(s.chkQ2[0]));
    EXPECT_FALSE(s.cmbObjectC[0].Enabled());
    EXPECT_TRUE(s.lblIf[1].Visible());
    EXPECT_FALSE(s.lblIf[1].Enabled()) << "greyed If and ( on the next row";
    s.cmbAndOr[0].setListIndex(kAnd);
    EXPECT_FALSE(s.chkQ2[0].Visible()) << "AND takes the award part away";
    // Rows 1 to 7 use OR, and row 8 closes with DONE. The award part on row 8 shows and is
    // enabled, even though it is the last row.
    for (int r = 1; r < kCriteriaGridRows - 1; ++r) typedRow(s, r, kRedBall, kXAxis, kGreaterRow, "0", kOr);
    typedRow(s, 8, kRedBall, kXAxis, kGreaterRow, "0", kDone);
    EXPECT_TRUE(s.chkQ2[8].Visible());
    EXPECT_TRUE(s.chkQ2[8].Enabled());
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(SimulatorSetupTest, TheQuestionBoxesChooseBetweenAPropertyAndATypedNumber) {
    FrmSimulatorSetup& s = throughStepOne(1, "10");
    s.optCriteria[0].setValue(true);
    s.cmbObjectA[0].setListIndex(kGreenBall);
    s.cmbPropertyA[0].setListIndex(kXAxis);
    s.cmbRelationship[0].setListIndex(kGreaterRow);
    // Once a relation is chosen, the first "?" is marked and bold as the next choice.
    EXPECT_TRUE(marked(s.chkQ1[0]));
    EXPECT_TRUE(s.chkQ1[0].FontBold());
    // The record count is taken here, so the check below sees only the records made by the tick.
    const std::size_t before = setupRecords().size();
    // Ticking "?" switches the row from comparing with a property to comparing with a typed
    // number. Object B and Property B close, and the value box is emptied and marked. The
    // connector waits for a number.
    s.chkQ1[0].setValue(1);
    EXPECT_EQ(s.cmbObjectB[0].Text(), "Object");
    EXPECT_FALSE(s.cmbObjectB[0].Enabled());
    EXPECT_FALSE(s.cmbPropertyB[0].Enabled());
    EXPECT_EQ(s.txtValue[0].Text(), "");
    EXPECT_TRUE(marked(s.txtValue[0]));
    EXPECT_FALSE(s.cmbAndOr[0].Enabled());
    EXPECT_FALSE(s.lblBracket2[0].Visible());
    EXPECT_FALSE(marked(s.chkQ1[0]));
    // The tick records exactly two entries: the tick itself and the emptied value, which has
    // nothing after its space.
    const std::vector<std::string> records = setupRecords();
    EXPECT_EQ(std::vector<std::string>(records.begin() + static_cast<long>(before), records.end()),
              (std::vector<std::string>{"chkQ1 0 1", "txtValue 0 "}));

    struct Typed {
        QString text;
        QString shown;
        bool connector;
    };
    // "12a" is cut back to its leading number "1". "-" and "1E" are kept as numbers still being
    // typed, and they already open the connector. An empty box closes the connector and marks the
    // box again.
    for (const Typed& t : {Typed{"12a", "1", true}, Typed{"-", "-", true}, Typed{"1E", "1E", true},
                           Typed{"", "", false}, Typed{"-2.5", "-2.5", true}}) {
        s.txtValue[0].setText(t.text);
        EXPECT_EQ(s.txtValue[0].Text(), t.shown) << t.text.toStdString();
        EXPECT_EQ(s.cmbAndOr[0].Enabled(), t.connector) << t.text.toStdString();
        EXPECT_EQ(marked(s.txtValue[0]), !t.connector) << t.text.toStdString();
    }

    // Unticking puts back the grey "Value" placeholder and reopens Object B. Property B opens only
    // after Object B is chosen.
    s.chkQ1[0].setValue(0);
    EXPECT_EQ(s.txtValue[0].Text(), "Value");
    EXPECT_FALSE(s.txtValue[0].Enabled());
    EXPECT_TRUE(s.cmbObjectB[0].Enabled());
    EXPECT_FALSE(s.cmbPropertyB[0].Enabled());
    s.cmbObjectB[0].setListIndex(kRedBall);
    s.cmbPropertyB[0].setListIndex(kXAxis);
    EXPECT_TRUE(s.cmbAndOr[0].Enabled());
    // The connector opens unmarked here, unlike the typed-number case where the value box was
    // marked.
    EXPECT_FALSE(marked(s.cmbAndOr[0])) << "the connector comes next, neither green nor focused";
    EXPECT_FALSE(s.txtValue[0].Enabled());

    // A placeholder, a grey box and "Value" set by the program are no choice: nothing recorded.
    const std::size_t quiet = setupRecords().size();
    // Each of these three settings puts a placeholder or grey state back. None of them adds a
    // record.
    s.txtValue[0].setText("Value");
    s.chkQ1[1].setValue(2);
    s.cmbObjectA[1].setText("Object");
    EXPECT_EQ(setupRecords().size(), quiet);

    // The award box in the end-state set.
    s.cmbAndOr[0].setListIndex(kDone);
    s.txtPointsPerStep.setText("1");
    completed(s);
    completed(s);
    typedRow(s, 0, kGreenBall, kXAxis, kGreaterRow, "1", kDone);
    // With the award "?" ticked, Done? waits for an award. Typing 50 enables it, its label and its
    // bold mark.
    s.chkQ2[0].setValue(1);
    EXPECT_FALSE(s.chkDone[0].Enabled());
    s.txtAward[0].setText("50");
    EXPECT_TRUE(s.lblPoints[0].Enabled());
    EXPECT_TRUE(s.chkDone[0].Enabled());
    EXPECT_TRUE(marked(s.chkDone[0]));
    EXPECT_TRUE(s.chkDone[0].FontBold());
    // Clearing the award greys Done? again.
    s.txtAward[0].setText("");
    EXPECT_FALSE(s.lblPoints[0].Enabled());
    EXPECT_FALSE(s.chkDone[0].Enabled());
    EXPECT_FALSE(s.chkDone[0].FontBold());
    // An empty, disabled award box is no work at all.
    s.chkQ2[0].setValue(0);
    const std::size_t awardQuiet = setupRecords().size();
    s.txtAward[0].setText("");
    EXPECT_EQ(setupRecords().size(), awardQuiet);
}

TEST_F(SimulatorSetupTest, DoneEndsTheSetOrOpensTheNextRowAlsoOnTheLastRow) {
    FrmSimulatorSetup& s = throughStepOne(1, "10");
    s.optCriteria[0].setValue(true);
    completed(s);
    completed(s);
    // Rows 0 to 2 are joined by AND, and row 3 closes with DONE and an award of 5.
    for (int r = 0; r < 3; ++r) typedRow(s, r, kRedBall, kXAxis, kGreaterRow, "0", kAnd);
    typedRow(s, 3, kRedBall, kXAxis, kGreaterRow, "0", kDone);
    s.chkQ2[3].setValue(1);
    s.txtAward[3].setText("5");
    // Ticking Done changes the caption to "Done", offers completion and keeps later rows hidden.
    s.chkDone[3].setValue(1);
    EXPECT_EQ(s.chkDone[3].Caption(), "Done");
    EXPECT_TRUE(marked(s.chkCompleted));
    for (int r = 4; r < kCriteriaGridRows; ++r) EXPECT_FALSE(s.cmbObjectA[r].Visible()) << r;
    // Unticking Done turns it back into a question. Only the next row, row 4, opens, and
    // completion is withdrawn.
    s.chkDone[3].setValue(0);
    EXPECT_EQ(s.chkDone[3].Caption(), "Done?");
    EXPECT_TRUE(s.cmbObjectA[4].Visible());
    EXPECT_TRUE(s.cmbObjectA[4].Enabled());
    EXPECT_FALSE(s.cmbObjectA[5].Visible());
    EXPECT_FALSE(s.chkCompleted.Enabled());

    // Every row from 4 to 8 is ticked and unticked in turn, so each one opens the row after it.
    // Unticking on row 8 has no row to open and raises no error.
    for (int r = 4; r < kCriteriaGridRows; ++r) {
        typedRow(s, r, kRedBall, kXAxis, kGreaterRow, "0", kDone);
        s.chkQ2[r].setValue(1);
        s.txtAward[r].setText("1");
        s.chkDone[r].setValue(1);
        s.chkDone[r].setValue(0);
    }
    EXPECT_TRUE(recordedErrors().empty()) << "no row after the last";
    EXPECT_FALSE(s.chkCompleted.Enabled());
    // Ticking Done on row 8 ends the set, and completion is offered again.
    s.chkDone[8].setValue(1);
    EXPECT_EQ(s.chkDone[8].Caption(), "Done");
    EXPECT_TRUE(s.chkCompleted.Enabled());
    completed(s);
    EXPECT_TRUE(s.cmdContinue.Enabled());
    // The end-state set is set 3. Row 8's Done column is exported as 1.0.
    EXPECT_EQ(dblSimulatorSetupGP[simulatorCriteriaIndex(3, 8, kColumnDone)], 1.0);
}

TEST_F(SimulatorSetupTest, CompletingASetAsksFirstAndKeepsBlankAndUnfinishedSetsApart) {
    FrmSimulatorSetup& s = throughStepOne(1, "10");
    // Points left over from an earlier set-up must not survive the completion of a blank set.
    SimulatorSetupGP.dblPointsPerStepFailureFP = 5.0;  // left from an earlier set-up
    s.optCriteria[0].setValue(true);
    // No: nothing changes, the box stays ticked.
    ui::queueModalAnswer(vbNo);
    s.chkCompleted.setValue(1);
    EXPECT_EQ(s.chkCompleted.Value(), 1);
    EXPECT_TRUE(s.optCriteria[0].Value());
    EXPECT_EQ(setupRecords().back(), "optCriteria 0 0") << "a refused completion is not recorded";
    s.chkCompleted.setValue(0);
    completed(s);
    // The blank set completed with Yes stores 0 points, replacing the leftover 5.
    EXPECT_EQ(s.dblPointsPerStepFailureFP, 0.0) << "a blank set earns nothing";
    EXPECT_TRUE(s.optCriteria[1].Value());

    // Points that are no number yet send the user back to the box; the set stays open.
    typedRow(s, 0, kGreenBall, kXAxis, kGreaterRow, "1", kDone);
    // A lone "-" is not yet a number. Completion asks nothing: it clears and marks the points box,
    // unticks and disables the box, and keeps the end-state option closed.
    s.txtPointsPerStep.setText("-");
    EXPECT_TRUE(s.chkCompleted.Enabled());
    const std::size_t questions = messageBoxTexts().size();
    s.chkCompleted.setValue(1);
    EXPECT_EQ(messageBoxTexts().size(), questions) << "no question for a set that stays open";
    EXPECT_EQ(s.txtPointsPerStep.Text(), "");
    EXPECT_TRUE(marked(s.txtPointsPerStep));
    EXPECT_FALSE(s.chkCompleted.Enabled());
    EXPECT_EQ(s.chkCompleted.Value(), 0);
    EXPECT_FALSE(s.optCriteria[2].Value());
    // "1E-" stays as a number still being typed, while "abc" is replaced by "1".
    s.txtPointsPerStep.setText("1E-");
    EXPECT_EQ(s.txtPointsPerStep.Text(), "1E-");
    s.txtPointsPerStep.setText("1E-2");
    s.txtPointsPerStep.setText("abc");
    EXPECT_EQ(s.txtPointsPerStep.Text(), "1") << "letters become 1";
    s.txtPointsPerStep.setText("-2.5");

    // Expert: no question.
    AdviceWindowState expert;
    // Advice level 2 makes completion skip its question, so the message count stays at its earlier
    // value.
    expert.level = [] { return 2; };
    hooks::setAdviceWindowState(expert);
    s.chkCompleted.setValue(1);
    EXPECT_EQ(messageBoxTexts().size(), questions);
    EXPECT_EQ(s.dblPointsPerStepSuccessFP, -2.5);
    EXPECT_TRUE(s.optCriteria[2].Value());

    // The end-state set needs a group: a blank one is refused.
    EXPECT_FALSE(s.chkCompleted.Enabled());
    // The box is enabled by hand, as a replayed script may find it. The blank end-state set must
    // still be refused by the completion check itself.
    s.chkCompleted.setEnabled(true);  // as a replayed script may find it
    s.chkCompleted.setValue(1);
    EXPECT_EQ(messageBoxTexts().back(),
              "Please give at least one condition and its award before this set is completed.");
    EXPECT_FALSE(s.cmdContinue.Enabled());
}

TEST_F(SimulatorSetupTest, ResetGoesBackToStepOneAndKeepsTheArray) {
    FrmSimulatorSetup& s = throughStepOne(2, "30");
    s.optCriteria[0].setValue(true);
    typedRow(s, 0, kGreenBall, kXAxis, kGreaterRow, "1", kDone);
    s.txtPointsPerStep.setText("3");
    completed(s);
    const SimulatorCriteriaArray exported = dblSimulatorSetupGP;
    // Completing the failure set exported its row 0 Object A at once, as 3.0.
    ASSERT_EQ(exported[simulatorCriteriaIndex(1, 0, kColumnObjectA)], 3.0);

    // Cancel changes nothing.
    ui::queueModalAnswer(vbCancel);
    s.cmdReset.setValue(true);
    EXPECT_TRUE(s.optCriteria[1].Value());
    EXPECT_TRUE(s.Frame3.Enabled());

    // No resets in place. Step one returns to its placeholders, with the trial list refilled to 10
    // entries. The stored 30 steps, the exported array and the visible rows stay, and the rows are
    // disabled. The reset is recorded as "frmSimulatorSetup 0 0".
    ui::queueModalAnswer(vbNo);  // reset in place
    s.cmdReset.setValue(true);
    EXPECT_EQ(s.cmbTrials.Text(), "Trial");
    EXPECT_EQ(s.cmbTrials.ListIndex(), -1);
    EXPECT_EQ(s.cmbTrials.ListCount(), 10);
    EXPECT_TRUE(s.cmbTrials.Enabled());
    EXPECT_EQ(s.txtSteps.Text(), "Steps");
    EXPECT_EQ(s.lngNumberOfStepsFP, 30);
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(s.optCriteria[k].Enabled());
        EXPECT_FALSE(s.optCriteria[k].Value());
    }
    EXPECT_FALSE(s.Frame3.Enabled());
    EXPECT_TRUE(s.cmbObjectA[5].Visible());
    EXPECT_FALSE(s.cmbObjectA[0].Enabled());
    EXPECT_EQ(s.cmbObjectA[0].Text(), "Object");
    EXPECT_FALSE(s.cmdContinue.Enabled());
    EXPECT_EQ(dblSimulatorSetupGP, exported) << "the array keeps its values";
    EXPECT_EQ(setupRecords().back(), "frmSimulatorSetup 0 0");

    // The sequence starts again from Step 1.
    s.cmbTrials.setListIndex(0);
    s.txtSteps.setText("12");
    EXPECT_TRUE(marked(s.optCriteria[0]));

    // While a script plays, a reset is refused.
    lngScriptModeGP = 2;
    s.cmdReset.setValue(true);
    EXPECT_EQ(messageBoxTexts().back(),
              "You cannot reset QUOVIX while playing a Script\r\n\r\nPlease close down and start again");
    EXPECT_TRUE(s.optCriteria[0].Enabled());
}

// Escape on the run window before its search walks back here: every set is offered, its last entry is
// shown read-only, and Continue walks forward again.
TEST_F(SimulatorSetupTest, WalkingBackFromTheRunWindowShowsTheCriteriaReadOnly) {
    // A first failure set, then a reset in place: only the later entry is shown again.
    FrmSimulatorSetup& first = throughStepOne(1, "10");
    first.optCriteria[0].setValue(true);
    // This entry is completed and then dropped by the reset in place. The checks below expect
    // wholeCourse's values, not 42 or 9.
    typedRow(first, 0, kRedBall, kSpeed, kEqualRow, "42", kDone);
    first.txtPointsPerStep.setText("9");
    completed(first);
    ui::queueModalAnswer(vbNo);
    first.cmdReset.setValue(true);
    FrmSimulatorSetup& s = wholeCourse();
    const SimulatorCriteriaArray exported = dblSimulatorSetupGP;
    s.cmdContinue.setValue(true);
    FrmQuovix& run = frmQuovix();
    ASSERT_TRUE(run.isVisible());
    // The script record count is taken before Escape, so the checks can show that walking back and
    // forward records nothing.
    const std::size_t records = ScriptRecordsGP.size();

    int escape = ui::vbKeyEscape;
    run.Form_KeyDown(escape, 0);
    EXPECT_TRUE(s.isVisible());
    EXPECT_FALSE(run.isVisible());
    EXPECT_TRUE(blnTimeTravellerGP);
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(s.optCriteria[k].Enabled()) << k;
        EXPECT_FALSE(marked(s.optCriteria[k])) << k;
        EXPECT_FALSE(s.optCriteria[k].Value()) << k;
    }

    s.optCriteria[0].setValue(true);
    EXPECT_EQ(s.cmbObjectA[0].Text(), "3 GrnBall");
    EXPECT_EQ(s.txtValue[0].Text(), "8000");
    EXPECT_EQ(s.cmbAndOr[0].Text(), "02  OR");
    EXPECT_EQ(s.cmbObjectB[1].Text(), "1 RedBall");
    EXPECT_EQ(s.cmbAndOr[1].Text(), "03  DONE");
    EXPECT_EQ(s.txtPointsPerStep.Text(), "1");
    // Each entry shown is disabled, so it can be looked at but not changed.
    for (ui::Control* control :
         {static_cast<ui::Control*>(&s.cmbObjectA[0]), static_cast<ui::Control*>(&s.txtValue[0]),
          static_cast<ui::Control*>(&s.cmbAndOr[1]), static_cast<ui::Control*>(&s.txtPointsPerStep),
          static_cast<ui::Control*>(&s.chkCompleted)})
        EXPECT_FALSE(control->Enabled()) << control->Name().toStdString();
    EXPECT_TRUE(s.cmdContinue.Enabled());
    EXPECT_TRUE(marked(s.cmdContinue));
    // The end-state set also shows its stored award, Property C and the "Done" caption, all
    // read-only.
    s.optCriteria[2].setValue(true);
    EXPECT_EQ(s.txtAward[0].Text(), "1000");
    EXPECT_EQ(s.cmbPropertyC[1].Text(), "2 YAxis");
    EXPECT_EQ(s.chkDone[1].Caption(), "Done");
    EXPECT_FALSE(s.chkDone[1].Enabled());
    EXPECT_EQ(ScriptRecordsGP.size(), records) << "nothing is recorded while walking back";
    EXPECT_EQ(dblSimulatorSetupGP, exported);

    s.cmdContinue.setValue(true);
    EXPECT_TRUE(run.isVisible());
    EXPECT_FALSE(s.isVisible());
    EXPECT_FALSE(blnTimeTravellerGP);
    EXPECT_EQ(ScriptRecordsGP.size(), records);
    // The run window's simulation input carries the same criteria array that was exported before
    // Escape.
    EXPECT_EQ(run.simulationInput().setup.dblSimulatorSetupGP, exported);
    EXPECT_TRUE(recordedErrors().empty());
}

// Opened again for another trial set or Environment, the window starts again at Step 1: criteria numbered
// for other objects must not reach the engine.
TEST_F(SimulatorSetupTest, AnotherTrialSetStartsTheSetUpAgain) {
    FrmSimulatorSetup& s = wholeCourse();
    s.cmdContinue.setValue(true);
    frmQuovix().Hide();
    // Opening the window again with the same trial set keeps the finished set-up and its Continue.
    opened();
    EXPECT_TRUE(s.cmdContinue.Enabled()) << "the same trial set: the set-up stands";
    EXPECT_TRUE(s.cmdReset.Enabled());
    // A different trial count makes opening start again at step one. The trial list is refilled to
    // 4 entries and Continue is taken away.
    lngTrialsGP = 4;
    opened();
    EXPECT_EQ(s.cmbTrials.ListCount(), 4);
    EXPECT_EQ(s.cmbTrials.Text(), "Trial");
    EXPECT_FALSE(s.cmdContinue.Enabled());
    EXPECT_FALSE(s.optCriteria[0].Enabled());
    EXPECT_TRUE(s.cmbTrials.Enabled());
}

TEST_F(SimulatorSetupTest, ResizingScalesPlacesAndKeepsFonts) {
    FrmSimulatorSetup& s = opened();
    const long left = s.cmbAndOr[3].Left(), width = s.cmbAndOr[3].Width(), top = s.cmbAndOr[3].Top();
    const long height = s.cmbAndOr[3].Height();
    const double font = s.lblTitle.FontSize();
    // Widening by 1.5 scales left and width within 15 units. Top, height and the title font size
    // stay as they were.
    s.Move(s.Left(), s.Top(), s.Width() * 1.5, s.Height());
    EXPECT_NEAR(s.cmbAndOr[3].Left(), left * 1.5, 15);
    EXPECT_NEAR(s.cmbAndOr[3].Width(), width * 1.5, 15);
    EXPECT_NEAR(s.cmbAndOr[3].Top(), top, 15);
    EXPECT_NEAR(s.cmbAndOr[3].Height(), height, 15);
    EXPECT_EQ(s.lblTitle.FontSize(), font);
    // Minimising and restoring before shrinking back still returns the connector box close to its
    // first place and width.
    s.showMinimized();
    s.showNormal();
    s.Move(s.Left(), s.Top(), s.Width() / 1.5, s.Height());
    EXPECT_NEAR(s.cmbAndOr[3].Left(), left, 15);
    EXPECT_NEAR(s.cmbAndOr[3].Width(), width, 15);
}

}  // namespace
}  // namespace quovix::test
