/*
 * Drives the dynamic trial generator window as a user does, and checks what it shows, what it asks
 * and what it writes to the program's globals. The fixture makes Playground the current
 * environment, with seven objects and ten static trials, and opens the window from a plain opener
 * form. Helpers confirm step 1 with two numbers and confirm one action row. Each call changes
 * which controls are live, so the calls must keep the order a user follows: step 1 first, then the
 * rows from the top. TearDown unloads every form and puts back the file-write type that Continue
 * sets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "display/TrialSetNaming.h"
#include "display/frmTrialPlayerSave.h"
#include "display/prjObjectDisplay.h"
#include "language/EnvironmentService.h"
#include "language/SolarEnvironment.h"
#include "trials/MovementRules.h"
#include "trials/TrialRecords.h"
#include "trials/TrialWindowsFixture.h"
#include "trials/frmDynamicTrialGenerator.h"
#include "ui/Colours.h"

namespace quovix::test {
namespace {

// Each test starts from the Playground environment; the globals set here are what the window reads
// when it opens.
class DynamicGeneratorWindow : public TrialWindowsTest {
protected:
    void SetUp() override {
        TrialWindowsTest::SetUp();
        lngMethodClassGP = 21;
        // ASSERT ends SetUp on failure, so no test runs against another environment's objects.
        ASSERT_TRUE(CurrentQuosCreation("Playground"));
        // Seven objects give the seven list entries and the seven rows the tests count.
        lngObjectCountGP = 7;
        // Ten bounds the Trials box: 12 is refused at confirmation, and 25 is put back to 10.
        lngTrialsGP = 10;  // the static set read in the Workshop
        opener = new ui::QuovixForm(QStringLiteral("frmOpener"));
    }
    void TearDown() override {
        // Unloads every form, then sets back to 0 the file-write type that Continue sets to 2.
        ui::QuovixForm::unloadAll();
        lngTypeOfFileWriteGP = 0;
        // When the form is already gone, the QPointer reads null and the delete does nothing.
        delete opener.data();
        TrialWindowsTest::TearDown();
    }

    FrmDynamicTrialGenerator& opened() {
        // The same window object serves every call; each call opens it again from the same opener.
        FrmDynamicTrialGenerator& generator = frmDynamicTrialGenerator();
        generator.OpenFrom(*opener, true);
        return generator;
    }

    // Step 1 confirmed with these numbers.
    FrmDynamicTrialGenerator& confirmed(const char* trials, const char* steps) {
        FrmDynamicTrialGenerator& generator = opened();
        generator.txtTrials.setText(QString::fromLatin1(trials));
        generator.txtSteps.setText(QString::fromLatin1(steps));
        // Ticking the check box confirms step 1, and the window reads both boxes at that moment,
        // so they are filled first.
        generator.chkTrialsAndSteps.setValue(1);
        return generator;
    }

    // Row i: the object, the action and its destination or number, confirmed.
    static void rowConfirmed(FrmDynamicTrialGenerator& generator, int i, const char* object, int action,
                             const char* third = nullptr) {
        // The object is chosen first because the action list is enabled only once the row has an
        // object.
        choose(generator.cmbObjectsLive[i], QString::fromLatin1(object));
        generator.cmbAction[i].setListIndex(action);
        // Actions 0 to 5 take a destination object and 6 and 7 a number. For example, action 7
        // with "2" fills txtDegrees, while action 0 with "BluBall" chooses the destination.
        if (third && action < 6) choose(generator.cmbDestinationObject[i], QString::fromLatin1(third));
        if (third && action >= 6) generator.txtDegrees[i].setText(QString::fromLatin1(third));
        // Ticking Done last confirms the row, and that reveals the next one.
        generator.chkDone[i].setValue(1);
    }

    static void usePlaygroundAssociations() {
        // Sets screen X, Y and Radius to properties 1, 2 and 4 and marks the associations done;
        // without them, Continue refuses to generate.
        dblScreenPropertyXGP = 1;
        dblScreenPropertyYGP = 2;
        dblScreenPropertyRadiusGP = 4;
        blnPropertyAssociationsDoneGP = true;
    }

    // A QPointer, so that a form deleted elsewhere reads as null instead of dangling.
    QPointer<ui::QuovixForm> opener;
};

// The window opens with only step 1 live: the first row is shown but locked, and Continue is off.
TEST_F(DynamicGeneratorWindow, OpensWithStepOneAndOneRowAndAsksForTheTrialsOfTheStaticSet) {
    FrmDynamicTrialGenerator& generator = opened();
    EXPECT_EQ(generator.lblTitle.Caption(), "Generate Dynamic Trials in the Environment Playground");
    EXPECT_EQ(generator.frmCalledByFP, opener.data());
    EXPECT_EQ(generator.txtTrials.Text(), "0");
    EXPECT_EQ(generator.txtSteps.Text(), "15");
    // Sizes are compared with a tolerance of 15 either way.
    EXPECT_NEAR(generator.Height(), 5160, 15);
    EXPECT_NEAR(generator.Width(), 10920, 15);
    EXPECT_TRUE(generator.Frame1[1].Visible());
    EXPECT_FALSE(generator.cmbObjectsLive[1].isEnabled());
    EXPECT_FALSE(generator.Frame1[2].Visible());
    EXPECT_FALSE(generator.txtDegrees[1].Visible());
    EXPECT_FALSE(generator.cmdContinue.isEnabled());
    EXPECT_EQ(generator.chkTrialsAndSteps.BackColor(), ui::colourActNext);
    EXPECT_EQ(listed(generator.cmbObjectsLive[1]).size(), 7u);
    EXPECT_FALSE(generator.cmbObjectsLive[1].isEditable()) << "a list only";
    EXPECT_EQ(generator.cmbAction[1].ListCount(), 8);

    // Trials still reads 0, outside the allowed 1 to 10, so the tick is refused, taken back, and
    // the message names the static set's 10 trials.
    generator.chkTrialsAndSteps.setValue(1);
    EXPECT_EQ(
        messageBoxTexts(),
        std::vector<QString>{QStringLiteral(
            "Please set the Number of Trials at an integer value between 1 and 10. You can, in principle, "
            "have "
            "up to 20 Trials but the Static Trial you have used as a starting point only has 10 Trials.")});
    EXPECT_EQ(generator.chkTrialsAndSteps.Value(), 0);
    EXPECT_TRUE(generator.txtTrials.isEnabled()) << "Step 1 stays open";
}

TEST_F(DynamicGeneratorWindow, NumberBoxesPutBackTheirDefaultAndAnyEditWithdrawsStepOne) {
    // 12 is above the static set's 10, so this first confirmation fails with one message and
    // leaves step 1 open for the next edit.
    FrmDynamicTrialGenerator& generator = confirmed("12", "30");
    EXPECT_EQ(messageBoxTexts().size(), 1u) << "12 is more than the static set's 10";
    generator.txtTrials.setText(QStringLiteral("8"));
    generator.chkTrialsAndSteps.setValue(1);
    EXPECT_EQ(lngTrialsGP, 8);
    EXPECT_EQ(lngStepsGP, 30);
    EXPECT_FALSE(generator.txtTrials.isEnabled());
    EXPECT_TRUE(generator.cmbObjectsLive[1].isEnabled());
    struct Case {
        ui::TextBox* box;
        const char* typed;
        const char* shown;
    };
    // Step 1 is reopened so that the boxes accept edits again; each case types a value and reads
    // back what the box keeps.
    generator.EnableTrialsAndSteps(true);
    // Trials out of range or not whole falls back to 10, and Steps above 100 falls back to 15; 100
    // and an empty box stay as typed.
    for (const Case& c : {Case{&generator.txtTrials, "25", "10"}, Case{&generator.txtTrials, "-3", "10"},
                          Case{&generator.txtTrials, "2.5", "10"}, Case{&generator.txtTrials, "", ""},
                          Case{&generator.txtSteps, "101", "15"}, Case{&generator.txtSteps, "100", "100"}}) {
        c.box->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(c.box->Text(), c.shown) << c.typed;
    }
    EXPECT_EQ(generator.chkTrialsAndSteps.Value(), 0) << "withdrawn by the edit";
    EXPECT_EQ(generator.chkTrialsAndSteps.BackColor(), ui::colourActNext);
}

TEST_F(DynamicGeneratorWindow, TheTrialLimitIsTheStaticSetsAlsoAfterAWithdrawnStepOne) {
    // Confirming 5 and then withdrawing it must not make 5 the new limit: 10 is then accepted with
    // no message.
    FrmDynamicTrialGenerator& generator = confirmed("5", "15");
    EXPECT_EQ(lngTrialsGP, 5);
    generator.chkTrialsAndSteps.setValue(0);
    generator.txtTrials.setText(QStringLiteral("10"));
    // Earlier messages are cleared so the check below sees only this confirmation.
    ui::clearModalScript();
    generator.chkTrialsAndSteps.setValue(1);
    EXPECT_TRUE(messageBoxTexts().empty());
    EXPECT_EQ(lngTrialsGP, 10);
}

TEST_F(DynamicGeneratorWindow, RowsOfferWhatIsFreeAndARowIsConfirmedOnceItsThirdBoxIsFilled) {
    FrmDynamicTrialGenerator& generator = confirmed("10", "30");
    choose(generator.cmbObjectsLive[1], "RedBall");
    EXPECT_TRUE(generator.cmbAction[1].isEnabled());
    // Action 6 fills the number box with 270, and 360 typed there is shown as 0; action 7 fills it
    // with 2.
    generator.cmbAction[1].setListIndex(6);
    EXPECT_EQ(generator.txtDegrees[1].Text(), "270");
    EXPECT_TRUE(generator.chkDone[1].isEnabled());
    generator.txtDegrees[1].setText(QStringLiteral("360"));
    EXPECT_EQ(generator.txtDegrees[1].Text(), "0");
    // An empty number box leaves the row unconfirmable.
    generator.txtDegrees[1].setText(QString());
    EXPECT_FALSE(generator.chkDone[1].isEnabled()) << "an empty number box";
    generator.cmbAction[1].setListIndex(7);
    EXPECT_EQ(generator.txtDegrees[1].Text(), "2");
    EXPECT_TRUE(generator.chkDone[1].isEnabled());

    generator.cmbAction[1].setListIndex(0);  // "towards the" after a number
    EXPECT_FALSE(generator.chkDone[1].isEnabled()) << "a destination first";
    EXPECT_FALSE(generator.txtDegrees[1].isVisible());
    EXPECT_TRUE(generator.cmbDestinationObject[1].isVisible());
    // The destination list leaves out the row's own object, so it holds 6 of the 7.
    const std::vector<std::string> destinations = listed(generator.cmbDestinationObject[1]);
    EXPECT_EQ(destinations.size(), 6u);
    EXPECT_EQ(std::count(destinations.begin(), destinations.end(), "RedBall"), 0);
    choose(generator.cmbDestinationObject[1], "BluBall");
    EXPECT_TRUE(generator.chkDone[1].isEnabled());
    generator.chkDone[1].setValue(1);

    EXPECT_EQ(generator.confirmedRows(), 1);
    EXPECT_TRUE(generator.cmdContinue.isEnabled());
    EXPECT_EQ(generator.cmdContinue.BackColor(), ui::colourActNext);
    EXPECT_FALSE(generator.chkTrialsAndSteps.isEnabled());
    EXPECT_FALSE(generator.cmbObjectsLive[1].isEnabled()) << "the row is locked";
    EXPECT_TRUE(generator.Frame1[2].Visible());
    // Confirming a row shows the next frame and grows the window by 840, from 5160 to 6000.
    EXPECT_NEAR(generator.Height(), 6000, 15);
    EXPECT_NEAR(generator.FrameButtons.Top(), 4320, 15);
    // The second row's object list leaves out RedBall, which row 1 already uses.
    const std::vector<std::string> second = listed(generator.cmbObjectsLive[2]);
    EXPECT_EQ(second.size(), 6u);
    EXPECT_EQ(std::count(second.begin(), second.end(), "RedBall"), 0);

    choose(generator.cmbObjectsLive[2], "GrnBall");
    EXPECT_FALSE(generator.cmdContinue.isEnabled()) << "until the new row is confirmed";
    // Unticking row 1 while row 2 is being filled takes row 2 away and shrinks the window back.
    generator.chkDone[1].setValue(0);
    EXPECT_EQ(generator.confirmedRows(), 0);
    EXPECT_FALSE(generator.Frame1[2].Visible());
    EXPECT_TRUE(generator.cmbObjectsLive[1].isEnabled());
    EXPECT_NEAR(generator.Height(), 5160, 15);
}

TEST_F(DynamicGeneratorWindow, SevenRowsFillTheWindowAndTheSeventhRevealsNothing) {
    FrmDynamicTrialGenerator& generator = confirmed("10", "15");
    const char* balls[] = {"RedBall", "BluBall", "GrnBall", "YlwBall", "WhtBall", "BlkBall", "OrgBall"};
    // The seven rows use all seven balls, so no eighth frame appears; six rows of 840 on top of
    // 5160 give 10200.
    for (int i = 1; i <= 7; ++i) {
        rowConfirmed(generator, i, balls[i - 1], 6, "90");
        if (i > 1) {
            EXPECT_FALSE(generator.chkDone[i - 1].isEnabled()) << "only the last row reopens";
        }
    }
    EXPECT_EQ(generator.confirmedRows(), 7);
    EXPECT_NEAR(generator.Height(), 10200, 15);
    EXPECT_NEAR(generator.FrameButtons.Top(), 8640, 15);
    // Reset asks a question first; with the queued No, it still clears every row, as checked
    // below, and keeps the step 1 numbers.
    ui::queueModalAnswer(vbNo);
    generator.cmdReset.setValue(true);
    EXPECT_NEAR(generator.Height(), 5160, 15);
    EXPECT_EQ(generator.txtTrials.Text(), "10") << "Reset keeps the numbers";
    EXPECT_EQ(generator.cmbObjectsLive[1].Text(), "Choose an Object");
    EXPECT_EQ(generator.cmbAction[1].Text(), "Choose Action");
    EXPECT_EQ(generator.chkTrialsAndSteps.Value(), 0);
    EXPECT_TRUE(generator.txtTrials.isEnabled());
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(generator.chkDone[i].Value(), 0) << i;
        EXPECT_FALSE(generator.chkDone[i].isEnabled()) << i;
    }
    EXPECT_FALSE(generator.cmdContinue.isEnabled());
}

TEST_F(DynamicGeneratorWindow, AnotherEnvironmentSetsTheWindowUpAgainWithoutADeadRow) {
    FrmDynamicTrialGenerator& generator = confirmed("10", "15");
    rowConfirmed(generator, 1, "RedBall", 6, "0");
    // Hiding keeps the confirmed row; the next OpenFrom decides whether it stays.
    generator.Hide();

    // Solar joins the library and becomes current, with 3 objects and 4 static trials, so opening
    // again must rebuild every list.
    addSolarToTheLibrary(root);
    resetEnvironmentService();
    FillEnvironmentComboBox(lngMethodClassGP);
    ASSERT_TRUE(CurrentQuosCreation(kSolarShortName));
    lngObjectCountGP = 3;
    lngTrialsGP = 4;
    generator.OpenFrom(*opener, true);
    EXPECT_EQ(generator.lblTitle.Caption(), "Generate Dynamic Trials in the Environment Solar");
    EXPECT_EQ(listed(generator.cmbObjectsLive[1]), (std::vector<std::string>{"Sun", "Earth", "Moon"}));
    // Row 4 gets no actions, since Solar has only three objects.
    EXPECT_EQ(generator.cmbAction[4].ListCount(), 0);
    EXPECT_EQ(generator.confirmedRows(), 0);
    EXPECT_EQ(generator.txtTrials.Text(), "0");
    EXPECT_NEAR(generator.Height(), 5160, 15);
    EXPECT_FALSE(generator.cmdContinue.isEnabled());

    generator.txtTrials.setText(QStringLiteral("4"));
    generator.chkTrialsAndSteps.setValue(1);
    // The three rows use all three objects, so no fourth frame shows and the buttons take its
    // place: 5160 plus two rows of 840 gives 6840.
    rowConfirmed(generator, 1, "Sun", 7, "2");
    rowConfirmed(generator, 2, "Earth", 3, "Sun");
    rowConfirmed(generator, 3, "Moon", 0, "Earth");
    EXPECT_FALSE(generator.Frame1[4].Visible()) << "no object is left for a fourth row";
    EXPECT_NEAR(generator.Height(), 6840, 15);
    EXPECT_NEAR(generator.FrameButtons.Top(), generator.Frame1[4].Top(), 15);

    // The same Environment again: the window keeps its rows.
    generator.Hide();
    generator.OpenFrom(*opener, true);
    EXPECT_EQ(generator.confirmedRows(), 3);
}

TEST_F(DynamicGeneratorWindow, ContinueRefusesWhatTheRulesCannotDoAndChangesNothing) {
    FrmDynamicTrialGenerator& generator = confirmed("10", "15");
    rowConfirmed(generator, 1, "RedBall", 0, "BluBall");
    // A marked value in the trial array shows whether Continue wrote anything.
    dblTrialValuesGP(1, 1, 1, 2) = -7;
    ui::clearModalScript();
    // No property associations are set in this test, so Continue must stop at its message and
    // leave the window and its buttons as they were.
    generator.cmdContinue.setValue(true);
    EXPECT_EQ(messageBoxTexts(),
              std::vector<QString>{
                  QStringLiteral("Please make the Property Associations first: the Screen X, Y and Radius "
                                 "properties are not set")});
    EXPECT_TRUE(generator.isVisible());
    EXPECT_TRUE(generator.cmdContinue.isEnabled());
    EXPECT_TRUE(generator.cmdReset.isEnabled());
    EXPECT_TRUE(generator.lblTitle.isVisible());
    EXPECT_EQ(dblTrialValuesGP(1, 1, 1, 2), -7) << "nothing written";
}

TEST_F(DynamicGeneratorWindow, WhileItGeneratesTheWindowIsLockedButForEndAndShowsItsProgress) {
    usePlaygroundAssociations();
    FrmDynamicTrialGenerator& generator = confirmed("2", "3");
    rowConfirmed(generator, 1, "RedBall", 6, "90");
    std::vector<std::string> seen;
    // The event pump runs while the window generates; each state of the progress boxes and of the
    // enabled controls is recorded once, where it differs from the last.
    hooks::setEventPump([&] {
        const std::string state = generator.txtTrialProgress.Text().toStdString() + " " +
                                  generator.txtStepProgress.Text().toStdString() +
                                  (generator.cmdReset.isEnabled() ? " reset" : "") +
                                  (generator.cmdContinue.isEnabled() ? " continue" : "") +
                                  (generator.cmbObjectsLive[1].isEnabled() ? " rows" : "") +
                                  (generator.cmdEnd.isEnabled() ? " end" : "") +
                                  (generator.lblTitle.isVisible() ? " title" : "");
        if (seen.empty() || seen.back() != state) seen.push_back(state);
    });
    generator.cmdContinue.setValue(true);
    // Cleared so that no later call runs this lambda, whose captures are locals of this test.
    hooks::setEventPump({});
    // Two trials of three steps give two states: only End stays enabled, the title is hidden, and
    // the step box is blank in the first state.
    EXPECT_EQ(seen, (std::vector<std::string>{"Trial 1  end", "Trial 2 Step 2 end"}));
    EXPECT_EQ(generator.txtTrialProgress.BackColor(), ui::vbButtonFace);
    EXPECT_FALSE(generator.txtTrialProgress.Visible());
}

TEST_F(DynamicGeneratorWindow, ContinueMovesTheObjectsByTheRowsAndHandsTheSetOver) {
    usePlaygroundAssociations();
    std::int32_t counter = 0;
    TrialSetNames names;
    TrialSetHeader header;
    // The static set is read first, so the test holds the same starting states the window starts
    // from.
    ASSERT_TRUE(ProcessTrialSetReaderPFHR({},
                                          staticFolder() / "2017-02-20@09.12.00 Playground Start V001.qpkt",
                                          lngTrialsGP, lngStepsGP, counter, names, header));
    const TrialValueArray startingStates = dblTrialValuesGP;
    FrmDynamicTrialGenerator& generator = confirmed("3", "6");
    rowConfirmed(generator, 1, "RedBall", 0, "BluBall");
    rowConfirmed(generator, 2, "GrnBall", 3, "RedBall");
    rowConfirmed(generator, 3, "WhtBall", 7, "2");
    generator.cmdContinue.setValue(true);

    EXPECT_EQ(lngTrialsGP, 3);
    EXPECT_EQ(lngStepsGP, 6);
    EXPECT_FALSE(generator.cmdContinue.isEnabled());
    EXPECT_TRUE(generator.lblTitle.Visible());
    EXPECT_FALSE(generator.txtTrialProgress.Visible());
    EXPECT_TRUE(generator.cmdReset.isEnabled()) << "unlocked after the generation";
    // Continue hides the generator and opens the naming window with the same counts, pointing back
    // at the generator.
    EXPECT_FALSE(generator.isVisible());
    FrmTrialPlayerSave& naming = frmTrialPlayerSave();
    EXPECT_TRUE(naming.isVisible());
    EXPECT_EQ(naming.lngTrialsFP, 3);
    EXPECT_EQ(naming.lngStepsFP, 6);
    EXPECT_EQ(naming.frmCalledByFP, &generator);
    EXPECT_EQ(lngTypeOfFileWriteGP, 2);

    const TrialValueArray generated = dblTrialValuesGP;
    // The expected result is built on its own: the same three rows as a plan over objects 1, 3 and
    // 5, run from the starting states after SetupAllTrialsPOD.
    const MovementPlan plan = ballsPlan(3, 6, {{1, 0, 2, 0}, {3, 3, 1, 0}, {5, 7, 0, 2}});
    dblTrialValuesGP = startingStates;
    SetupAllTrialsPOD();
    generateDynamicTrials(plan, dblTrialValuesGP);
    // Every object, property, trial and step must match the window's generation exactly: 7
    // objects, 5 properties, 3 trials and 6 steps.
    for (int t = 1; t <= 3; ++t) {
        for (int s = 1; s <= 6; ++s) {
            for (int k = 1; k <= 7; ++k) {
                for (int p = 1; p <= 5; ++p) EXPECT_EQ(generated(k, p, t, s), dblTrialValuesGP(k, p, t, s));
            }
        }
    }
    EXPECT_NE(generated(1, 1, 1, 6), generated(1, 1, 1, 1)) << "RedBall moved";
    // Action 7 with 2 expands the radius by 2% a step, so at step 3 it is the starting radius
    // times 1.02 twice.
    EXPECT_DOUBLE_EQ(generated(5, kBallRadius, 2, 3), startingStates(5, kBallRadius, 2, 1) * 1.02 * 1.02)
        << "WhtBall expanded";
}

}  // namespace
}  // namespace quovix::test
