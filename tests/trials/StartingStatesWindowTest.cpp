/*
 * Drives the starting-states window through its controls as a user would, then checks both what it
 * shows and what it writes into the shared globals (CurrentQuosGP, lngTrialsGP, dblTrialValuesGP).
 * The fixture creates the Playground environment before each test. Its helpers open the window,
 * take steps one and two, and click grid cells the way a real click leaves the grid. Each property
 * row holds Fixed, Random and Rand Range marks in columns 6 to 8, and these are compared against
 * three one-hot patterns. The tests cover the fill-in, the count rules, grid marking after a sort,
 * the range entry box, Continue handing over to the naming window, a save and read-back at the
 * Library's extremes, Reset, and grid sizing.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "display/TrialSetNaming.h"
#include "display/frmTrialPlayerSave.h"
#include "engine/Random.h"
#include "forms/libFormHandler.h"
#include "language/EnvironmentService.h"
#include "library/prjFileHandlingRoutines.h"
#include "trials/StaticTrialGenerator.h"
#include "trials/TrialRecords.h"
#include "trials/TrialWindowsFixture.h"
#include "trials/frmObjectStartingStates.h"
#include "ui/Colours.h"

namespace quovix::test {
namespace {

// Each test gets the window fresh from the fixture and goes through the same accessors the form
// exposes, so any assertion on a control reads the live form state.
class StartingStatesWindow : public TrialWindowsTest {
protected:
    // The base fixture runs first, and lngMethodClassGP is set before the environment is created.
    // Because the check is an ASSERT, a failed creation stops the test before any window opens.
    void SetUp() override {
        TrialWindowsTest::SetUp();
        lngMethodClassGP = 11;
        ASSERT_TRUE(CurrentQuosCreation("Playground"));
    }

    // Fetches the form instance and shows it; every test reaches the window through this helper or
    // through onObject.
    FrmObjectStartingStates& opened() {
        FrmObjectStartingStates& states = frmObjectStartingStates();
        states.Show();
        return states;
    }

    // Step 1 "No - I will do it", the count confirmed and an object chosen.
    FrmObjectStartingStates& onObject(int index) {
        // optEasySetup[1] opens the count, chkTrials confirms it, and only then does choosing an
        // object take effect. The index is zero-based: optObject[0] is object 1.
        FrmObjectStartingStates& states = opened();
        states.optEasySetup[1].setValue(true);
        states.chkTrials.setValue(1);
        states.optObject[index].setValue(true);
        return states;
    }

    // The grid model behind MyGrid, where text, marks, colours and the current cell are read and
    // set.
    static GridModel& grid(FrmObjectStartingStates& states) { return states.MyGrid.grid(); }

    // A click on a body cell as the user makes it.
    static void click(FrmObjectStartingStates& states, int row, int col) {
        // Both the current cell and the pointer's cell are set to the same cell before onClick
        // runs, as a real click would leave them.
        grid(states).setRow(row);
        grid(states).setCol(col);
        states.MyGrid.setMouseCell(row, col);
        states.MyGrid.onClick();
    }

    // A real double-click raises a click first, so the single click is replayed before onDblClick.
    static void doubleClick(FrmObjectStartingStates& states, int row, int col) {
        click(states, row, col);
        states.MyGrid.onDblClick();
    }

    // Columns 6, 7 and 8 hold the Fixed, Random and Rand Range marks, in the same order as the
    // three patterns below.
    static std::vector<CellMark> marks(FrmObjectStartingStates& states, int row) {
        return {grid(states).CellMarkAt(row, 6), grid(states).CellMarkAt(row, 7),
                grid(states).CellMarkAt(row, 8)};
    }

    // Object k of the current environment, numbered as the window numbers objects: optObject[i]
    // corresponds to object(i + 1).
    static const CurrentObjectRecord& object(int k) {
        return CurrentQuosGP.Objects[static_cast<std::size_t>(k)];
    }

    // One pattern per choice; in each, exactly one of the three mark cells is chosen.
    static const std::vector<CellMark> kFixed, kRandom, kRange;
};

const std::vector<CellMark> StartingStatesWindow::kFixed = {CellMark::chosen, CellMark::notChosen,
                                                            CellMark::notChosen};
const std::vector<CellMark> StartingStatesWindow::kRandom = {CellMark::notChosen, CellMark::chosen,
                                                             CellMark::notChosen};
const std::vector<CellMark> StartingStatesWindow::kRange = {CellMark::notChosen, CellMark::notChosen,
                                                            CellMark::chosen};

// Before any step is taken, only Frame1 is enabled, the grid shows its 11 columns with headers
// only, and all seven of Playground's objects are offered.
TEST_F(StartingStatesWindow, OpensOnTheEnvironmentsObjectsWithOnlyStepOneOpen) {
    FrmObjectStartingStates& states = opened();
    EXPECT_EQ(states.lblTitle.Caption(), "Create a Set of STATIC Trials in the Environment 'Playground'");
    EXPECT_TRUE(
        states.lblGudance[0].Caption().contains("objects in the environment 'Playground'. These can then"));
    EXPECT_TRUE(states.lblGudance[1].Caption().contains("In a future version"));
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(states.optObject[i].Visible()) << i;
    EXPECT_EQ(states.optObject[0].Caption(), "RedBall");
    EXPECT_EQ(states.optObject[6].Caption(), "OrgBall");
    EXPECT_EQ(grid(states).Cols(), 11);
    EXPECT_EQ(grid(states).Rows(), 15);
    EXPECT_EQ(grid(states).TextMatrix(0, 8), "Rand Range");
    EXPECT_TRUE(states.Frame1.isEnabled());
    EXPECT_FALSE(states.Frame2.isEnabled());
    EXPECT_FALSE(states.Frame3.isEnabled());
    EXPECT_FALSE(states.cmdContinue.isEnabled());
    EXPECT_FALSE(states.txtCellEntry.Visible());
}

// The fill-in confirms a count of 10, picks the first object and locks step two. The grid then has
// 7 rows: the header plus one row per property, down to Angle at row 6. X and Y are ranged over 0
// to 1280 and 0 to 720, with their From and To cells shaded. The loop checks that all seven
// objects, not only the shown one, got these choices and stored ranges.
TEST_F(StartingStatesWindow, TheFillInConfirmsTenTrialsRangesThePlaceAndVariesSpeedAndSize) {
    FrmObjectStartingStates& states = opened();
    states.optEasySetup[0].setValue(true);
    EXPECT_EQ(states.chkTrials.Value(), 1);
    EXPECT_EQ(lngTrialsGP, 10);
    EXPECT_TRUE(states.optObject[0].Value()) << "it ends on the first object";
    EXPECT_FALSE(states.Frame2.isEnabled()) << "the count is final once an object is chosen";
    EXPECT_EQ(states.cmdContinue.BackColor(), ui::colourActNext);
    EXPECT_EQ(grid(states).Rows(), 7);
    EXPECT_EQ(grid(states).TextMatrix(1, 2), "XAxis");
    EXPECT_EQ(marks(states, kBallX), kRange);
    EXPECT_EQ(marks(states, kBallY), kRange);
    EXPECT_EQ(marks(states, kBallSpeed), kRandom);
    EXPECT_EQ(marks(states, kBallRadius), kRandom);
    EXPECT_EQ(marks(states, kBallColour), kFixed);
    EXPECT_EQ(grid(states).TextMatrix(kBallX, 9), "0");
    EXPECT_EQ(grid(states).TextMatrix(kBallX, 10), "1280");
    EXPECT_EQ(grid(states).CellBackColorAt(kBallX, 9), kRangeCellColour);
    EXPECT_EQ(grid(states).CellBackColorAt(kBallSpeed, 9), GridModel::defaultBackColor);
    for (int k = 1; k <= 7; ++k) {
        EXPECT_TRUE(states.startOptions().chosen(k, kBallY, kStatesColumnRange)) << k;
        EXPECT_TRUE(states.startOptions().chosen(k, kBallRadius, kStatesColumnRandom)) << k;
        EXPECT_TRUE(object(k).blnRangeSet[kBallX]) << k;
        EXPECT_EQ(object(k).dblRangeTo[kBallY], 720) << k;
    }
}

// Each bad entry is replaced by 10 when confirmed: over 20, non-numeric, zero, a lone sign, or
// empty. Unticking reopens the text box and closes step three, restoring its bare caption and
// dimming the fixed header colours.
TEST_F(StartingStatesWindow, TheCountIsAWholeNumberFromOneToTwentyAndCanBeWithdrawnUntilAnObjectIsChosen) {
    FrmObjectStartingStates& states = opened();
    states.optEasySetup[1].setValue(true);
    EXPECT_TRUE(states.txtTrials.isEnabled());
    for (const char* typed : {"25", "word", "0", "-", ""}) {
        states.txtTrials.setText(QString::fromLatin1(typed));
        states.chkTrials.setValue(1);
        EXPECT_EQ(states.txtTrials.Text(), "10") << typed;
        EXPECT_EQ(lngTrialsGP, 10) << typed;
        EXPECT_FALSE(states.txtTrials.isEnabled());
        EXPECT_TRUE(states.Frame3.isEnabled());
        EXPECT_TRUE(states.Frame3.Caption().startsWith("  Step 3  Please select the RedBall or the BluBall"));
        states.chkTrials.setValue(0);
        EXPECT_TRUE(states.txtTrials.isEnabled());
        EXPECT_FALSE(states.Frame3.isEnabled());
        EXPECT_EQ(states.Frame3.Caption(), "  Step 3  ");
        EXPECT_EQ(grid(states).ForeColorFixed(), 0x808080u);
        EXPECT_EQ(grid(states).GridColorFixed(), 0xC0C0C0u);
    }
    // 20 is the top of the accepted range and is kept as typed.
    states.txtTrials.setText(QStringLiteral("20"));
    states.chkTrials.setValue(1);
    EXPECT_EQ(lngTrialsGP, 20);
}

TEST_F(StartingStatesWindow, GridClicksMarkTheRowsPropertyAlsoAfterASort) {
    FrmObjectStartingStates& states = onObject(0);
    // Clears queued and recorded message boxes so that only this test's messages are compared.
    ui::clearModalScript();
    click(states, kBallSpeed, 3);
    // Column 3 is read-only, and column 9 (From) refuses input until the row is ranged; the two
    // messages arrive in that order.
    click(states, kBallSpeed, 9);
    EXPECT_EQ(messageBoxTexts(), (std::vector<QString>{QString::fromLatin1(kStatesReadOnlyMessage),
                                                       QString::fromLatin1(kStatesRangeFirstMessage)}));

    // Sorted by the short name, descending after a second click: YAxis, XAxis, Speed, Radius, Colour.
    states.MyGrid.setMouseCell(0, 2);
    // Two header clicks sort by the short name and then reverse it, so the rows no longer match
    // property numbers.
    states.MyGrid.onClick();
    states.MyGrid.onClick();
    ASSERT_EQ(grid(states).TextMatrix(1, 2), "YAxis");
    ASSERT_EQ(grid(states).TextMatrix(3, 2), "Speed");
    // After the sort, row 3 shows Speed, and the mark is stored against Speed's property number,
    // not against row 3.
    click(states, 3, kStatesColumnRandom);
    EXPECT_TRUE(states.startOptions().chosen(1, kBallSpeed, kStatesColumnRandom));
    EXPECT_FALSE(states.startOptions().chosen(1, 3 + 0, kStatesColumnFixed)) << "property 3 is Speed";
    EXPECT_TRUE(states.startOptions().chosen(1, kBallY, kStatesColumnFixed))
        << "the property that row 3 had before";
    EXPECT_EQ(marks(states, 3), kRandom);
    // A Random click leaves the current column on the clicked column.
    EXPECT_EQ(grid(states).Col(), kStatesColumnRandom);

    click(states, 1, kStatesColumnRange);  // YAxis
    EXPECT_TRUE(states.startOptions().chosen(1, kBallY, kStatesColumnRange));
    EXPECT_EQ(grid(states).TextMatrix(1, 10), "720");
    // Ranging a row fills From and To from its limits (To is 720 for YAxis) and moves the current
    // column to To, ready for entry.
    EXPECT_EQ(grid(states).Col(), kStatesColumnTo);

    // Switching objects keeps every object's marks.
    states.optObject[1].setValue(true);
    // Object 2's Speed is still at its default Fixed mark, while object 1 keeps the Random and
    // Range marks made above.
    EXPECT_EQ(marks(states, kBallSpeed), kFixed);
    states.optObject[0].setValue(true);
    EXPECT_EQ(marks(states, kBallSpeed), kRandom);
    EXPECT_EQ(marks(states, kBallY), kRange);
}

TEST_F(StartingStatesWindow, TheRangeEntryOpensOnlyOnARangedRowsFromAndToAndStoresWhatIsTyped) {
    FrmObjectStartingStates& states = onObject(0);
    ui::clearModalScript();
    // A double-click on From before the row is ranged opens no box and shows the gate message
    // instead.
    doubleClick(states, kBallRadius, 9);
    EXPECT_FALSE(states.txtCellEntry.Visible());
    EXPECT_EQ(messageBoxTexts().back(), QString::fromLatin1(kStatesRangeEntryGateMessage));

    click(states, kBallRadius, kStatesColumnRange);
    // Ranging Radius fills From with its lower limit of 2.
    EXPECT_EQ(grid(states).TextMatrix(kBallRadius, 9), "2");
    doubleClick(states, kBallRadius, 9);
    ASSERT_TRUE(states.txtCellEntry.Visible());
    // The box opens holding the cell's text, with the cursor after its one character.
    EXPECT_EQ(states.txtCellEntry.Text(), "2") << "opened on the cell's text";
    EXPECT_EQ(states.txtCellEntry.cursorPosition(), 1);
    // The box is placed over the clicked cell, within 15 units of the cell's left edge.
    EXPECT_NEAR(states.txtCellEntry.Left(), states.MyGrid.Left() + states.MyGrid.CellLeft(), 15);
    states.txtCellEntry.setText(QStringLiteral("55.5"));
    // Return commits the entry to both the grid and object 1's stored range, and leaves the To end
    // untouched.
    QTest::keyClick(&states.txtCellEntry, Qt::Key_Return);
    EXPECT_FALSE(states.txtCellEntry.Visible());
    EXPECT_EQ(grid(states).TextMatrix(kBallRadius, 9), "55.5");
    EXPECT_EQ(object(1).dblRangeFrom[kBallRadius], 55.5);
    EXPECT_EQ(object(1).dblRangeTo[kBallRadius], 250) << "the other end as stored";

    // A typed character opens the box holding it.
    grid(states).setCol(10);
    int key = '1';
    // Typing a printable key on the To column opens the box already holding that key.
    states.MyGrid.onKeyPress(key);
    ASSERT_TRUE(states.txtCellEntry.Visible());
    EXPECT_EQ(states.txtCellEntry.Text(), "1");
    // Entering 1 on To falls below the 2 to 250 limits, so the message names both limits, the cell
    // keeps 250 and the box closes.
    states.EditKeyCode(13);
    EXPECT_EQ(messageBoxTexts().back(),
              "The new entry of '1' appears to be OUTSIDE the limits of '2' to '250'");
    EXPECT_EQ(grid(states).TextMatrix(kBallRadius, 10), "250");
    EXPECT_FALSE(states.txtCellEntry.Visible());

    for (const char* typed : {"abc", "-", "1E"}) {
        // Code 32 (space) opens the box on the current cell; each of these entries is refused as
        // non-numeric.
        states.MyGridEdit(32);
        states.txtCellEntry.setText(QString::fromLatin1(typed));
        states.EditKeyCode(13);
        EXPECT_EQ(messageBoxTexts().back(), QStringLiteral("The new entry of '%1' appears to be non-numeric")
                                                .arg(QString::fromLatin1(typed)));
    }
    // 27 is the Escape key code.
    key = 27;  // Escape opens nothing
    states.MyGrid.onKeyPress(key);
    EXPECT_FALSE(states.txtCellEntry.Visible());
    // Both ends of the limits are inclusive. Since 250 is typed last, the stored To ends at 250
    // and From stays at 55.5.
    for (const char* typed : {"2", "250"}) {
        states.MyGridEdit(32);
        states.txtCellEntry.setText(QString::fromLatin1(typed));
        states.EditKeyCode(13);
        EXPECT_EQ(grid(states).TextMatrix(kBallRadius, 10), typed) << "the limits are allowed";
    }
    EXPECT_EQ(object(1).dblRangeFrom[kBallRadius], 55.5);
    EXPECT_EQ(object(1).dblRangeTo[kBallRadius], 250);
}

TEST_F(StartingStatesWindow, ASecondRandRangeKeepsTheRangeAndZeroToZeroIsARange) {
    FrmObjectStartingStates& states = onObject(0);
    // Sets X to a 0-to-0 range, then clicks Rand Range again. The second click must not refill the
    // row from the limits, and 0 to 0 counts as a set range.
    click(states, kBallX, kStatesColumnRange);
    for (int column : {9, 10}) {
        grid(states).setCol(column);
        states.MyGridEdit(32);
        states.txtCellEntry.setText(QStringLiteral("0"));
        states.EditKeyCode(13);
    }
    click(states, kBallX, kStatesColumnRange);
    EXPECT_EQ(grid(states).TextMatrix(kBallX, 9), "0");
    EXPECT_EQ(grid(states).TextMatrix(kBallX, 10), "0");
    states.optObject[1].setValue(true);
    states.optObject[0].setValue(true);
    EXPECT_EQ(grid(states).TextMatrix(kBallX, 10), "0") << "what is shown is what is drawn from";
    // Choosing Fixed blanks the From cell and removes its range shading.
    click(states, kBallX, kStatesColumnFixed);
    EXPECT_EQ(grid(states).TextMatrix(kBallX, 9), "");
    EXPECT_EQ(grid(states).CellBackColorAt(kBallX, 9), GridModel::defaultBackColor);
    click(states, kBallX, kStatesColumnRange);
    // Ranging again shows the stored range, 0, rather than the property's upper limit.
    EXPECT_EQ(grid(states).TextMatrix(kBallX, 10), "0") << "the stored range, not the limits";
}

TEST_F(StartingStatesWindow, UpAndDownCommitAndMoveButNeverPastTheEnds) {
    FrmObjectStartingStates& states = onObject(0);
    // X at row 1 and Angle at row 6 are the first and last body rows, and both are ranged so their
    // From cells accept entry.
    click(states, kBallX, kStatesColumnRange);
    click(states, kBallAngle, kStatesColumnRange);
    grid(states).setRow(kBallX);
    grid(states).setCol(9);
    states.MyGridEdit('7');
    // 38 is Up and 40 is Down. Either key commits the box; on the first or last row the current
    // row does not move.
    states.EditKeyCode(38);
    EXPECT_EQ(grid(states).TextMatrix(kBallX, 9), "7");
    EXPECT_EQ(grid(states).Row(), kBallX) << "the first row stays";
    grid(states).setRow(kBallAngle);
    states.MyGridEdit('8');
    states.EditKeyCode(40);
    EXPECT_EQ(grid(states).TextMatrix(kBallAngle, 9), "8");
    EXPECT_EQ(grid(states).Row(), kBallAngle) << "the last row stays";
    states.MyGridEdit('9');
    // From Angle, Up commits and moves to Colour at row 5.
    states.EditKeyCode(38);
    EXPECT_EQ(grid(states).Row(), kBallColour);
}

TEST_F(StartingStatesWindow, OnlyADoubleClickedEntryIsCommittedByThePointerLeavingIt) {
    FrmObjectStartingStates& states = onObject(0);
    click(states, kBallX, kStatesColumnRange);
    grid(states).setCol(9);
    // A box opened by a key is not committed by pointer movement; only leaving the cell commits
    // it.
    states.MyGridEdit('3');
    states.MyGrid_MouseMove(0, 0, 0, 0);
    EXPECT_TRUE(states.txtCellEntry.Visible()) << "opened by a key";
    states.MyGrid_LeaveCell();
    EXPECT_FALSE(states.txtCellEntry.Visible());
    EXPECT_EQ(grid(states).TextMatrix(kBallX, 9), "3");

    doubleClick(states, kBallX, 10);
    states.txtCellEntry.setText(QStringLiteral("4"));
    // The point given is 10 units inside the box, measured relative to the grid, so the pointer is
    // still over the box.
    states.MyGrid_MouseMove(0, 0, states.txtCellEntry.Left() - states.MyGrid.Left() + 10,
                            states.txtCellEntry.Top() - states.MyGrid.Top() + 10);
    EXPECT_TRUE(states.txtCellEntry.Visible()) << "still over the box";
    // Moving away from a box opened by a double-click commits it to both the grid and the object's
    // range.
    states.MyGrid_MouseMove(0, 0, 0, 0);
    EXPECT_FALSE(states.txtCellEntry.Visible());
    EXPECT_EQ(grid(states).TextMatrix(kBallX, 10), "4");
    EXPECT_EQ(object(1).dblRangeTo[kBallX], 4);
}

TEST_F(StartingStatesWindow, ContinueGeneratesTheTrialsHandsThemOverAndTheWindowGoes) {
    ui::QuovixForm opener(QStringLiteral("frmOpener"));
    FrmObjectStartingStates& states = opened();
    states.frmCalledByFP = &opener;
    states.optEasySetup[0].setValue(true);
    // The options are captured before Continue, because the window is unloaded by it.
    const StartOptions chosen = states.startOptions();
    // Trial 11 lies beyond the count of 10, so this value must survive generation.
    dblTrialValuesGP(1, kBallX, 11, 1) = -1;
    engine::Random32BitWordSeed(7, 8, 9);
    // With a fixed seed, the window's draws can be replayed below through generateStaticTrials
    // with the same options, objects 1 to 7 and 10 trials.
    states.cmdContinue.setValue(true);
    EXPECT_EQ(lngTrialsGP, 10);
    EXPECT_EQ(lngStepsGP, 1);
    // Continue unloads the window, so the next visit starts with a new instance.
    EXPECT_FALSE(ui::loadedInstance<FrmObjectStartingStates>()) << "unloaded: the next visit starts afresh";
    FrmTrialPlayerSave& naming = frmTrialPlayerSave();
    EXPECT_TRUE(naming.isVisible());
    EXPECT_EQ(naming.lngTrialsFP, 10);
    EXPECT_EQ(naming.lngStepsFP, 1);
    EXPECT_EQ(naming.txtName.Text(), "");
    EXPECT_EQ(naming.frmCalledByFP, &opener) << "the window that opened the starting states";
    EXPECT_EQ(lngTypeOfFileWriteGP, 1);

    TrialValueArray expected;
    // Reseeding with the same words repeats the draw sequence, so every value for objects 1 to 7,
    // properties 1 to 5 and trials 1 to 10 must match exactly.
    engine::Random32BitWordSeed(7, 8, 9);
    generateStaticTrials(CurrentQuosGP, chosen, {1, 2, 3, 4, 5, 6, 7}, 10, expected);
    for (int t = 1; t <= 10; ++t) {
        for (int k = 1; k <= 7; ++k) {
            for (int p = 1; p <= 5; ++p) EXPECT_EQ(dblTrialValuesGP(k, p, t, 1), expected(k, p, t, 1));
        }
    }
    EXPECT_GE(dblTrialValuesGP(3, kBallX, 4, 1), 0);
    EXPECT_LE(dblTrialValuesGP(3, kBallX, 4, 1), 1280);
    EXPECT_EQ(dblTrialValuesGP(1, kBallX, 11, 1), -1);
}

// Library values and limits as far apart as the Library accepts: the X range
// spans them, Speed and Radius stand at the largest magnitudes and move by up
// to 30 per cent. Every generated value is a number, and the naming window
// saves the set as one that reads back.
TEST_F(StartingStatesWindow, LimitsAtTheLibrarysExtremesGiveASetThatIsSavedAndReadsBack) {
    // This value sits slightly below the largest double, so a 30 per cent upward move overflows
    // it.
    constexpr double kLargest = 1.7976931348623E+308;
    // Slot 0 is skipped; the loop changes every object the environment lists from 1 on.
    for (std::size_t k = 1; k < CurrentQuosGP.Objects.size(); ++k) {
        CurrentObjectRecord& ball = CurrentQuosGP.Objects[k];
        ball.dblMinimum[kBallX] = -kLargest;
        ball.dblMaximum[kBallX] = kLargest;
        ball.dblValues[kBallSpeed] = kLargest;
        ball.dblMinimum[kBallRadius] = -kLargest;
        ball.dblValues[kBallRadius] = -kLargest;
    }
    FrmObjectStartingStates& states = opened();
    states.optEasySetup[0].setValue(true);
    // The From cell shows the lower limit in the same exponent form the Library uses.
    EXPECT_EQ(grid(states).TextMatrix(kBallX, 9), "-1.7976931348623E+308");
    engine::Random32BitWordSeed(7, 8, 9);
    states.cmdContinue.setValue(true);
    ASSERT_EQ(lngTrialsGP, 10);
    for (int t = 1; t <= 10; ++t) {
        for (int k = 1; k <= 7; ++k) {
            for (int p : {kBallX, kBallSpeed, kBallRadius}) {
                const double v = dblTrialValuesGP(k, p, t, 1);
                // Ranging X across both extremes and moving Speed and Radius by up to 30 per cent
                // must never give infinity or NaN.
                ASSERT_TRUE(std::isfinite(v)) << "trial " << t << " object " << k << " property " << p;
                if (p == kBallX) {
                    EXPECT_GE(v, -kLargest);
                    EXPECT_LE(v, kLargest);
                }
            }
        }
    }
    // A copy is kept because resetTrialData below clears the globals before the read-back.
    const TrialValueArray generated = dblTrialValuesGP;

    FrmTrialPlayerSave& naming = frmTrialPlayerSave();
    naming.txtName.setText(QStringLiteral("Far Apart"));
    advice.shown.clear();
    // The save must log no error and show exactly one advice message.
    naming.cmdContinue.click();
    EXPECT_TRUE(recordedErrors().empty()) << recordedErrors().front().description;
    ASSERT_EQ(advice.shown.size(), 1u);
    EXPECT_EQ(advice.shown[0].calledFrom, "SLEICSOL") << advice.shown[0].text;

    std::vector<std::string> files;
    // The saved file is found by its name containing the typed title; exactly one file must match.
    for (const auto& entry : std::filesystem::directory_iterator(staticFolder())) {
        if (entry.path().filename().string().find("Far Apart") != std::string::npos)
            files.push_back(entry.path().filename().string());
    }
    ASSERT_EQ(files.size(), 1u);
    resetTrialData();
    TrialSetNames names = trialSetNamesOf(CurrentQuosGP);
    TrialSetHeader header;
    std::int32_t trials = 0, steps = 0, counter = 0;
    // Reading the file refills dblTrialValuesGP, which is then compared value by value with the
    // copy.
    ASSERT_TRUE(
        ProcessTrialSetReaderPFHR({}, staticFolder() / files[0], trials, steps, counter, names, header));
    EXPECT_EQ(trials, 10);
    for (int t = 1; t <= 10; ++t) {
        for (int k = 1; k <= 7; ++k) {
            for (int p = 1; p <= 5; ++p) EXPECT_EQ(dblTrialValuesGP(k, p, t, 1), generated(k, p, t, 1));
        }
    }
}

TEST_F(StartingStatesWindow, ResetClearsTheChoicesButKeepsRangesAndTheCount) {
    FrmObjectStartingStates& states = opened();
    states.optEasySetup[0].setValue(true);
    // The reset's question is answered No before the command runs.
    ui::queueModalAnswer(vbNo);
    states.cmdReset.setValue(true);
    // Reset clears the tick, step one's choice and the chosen object (OptionButtonNumberSetLFH
    // gives -1 when no option in the frame is set). It leaves the count text, lngTrialsGP and
    // every object's stored range as they were.
    EXPECT_EQ(states.chkTrials.Value(), 0);
    EXPECT_EQ(states.txtTrials.Text(), "10");
    EXPECT_FALSE(states.optEasySetup[0].Value());
    EXPECT_EQ(OptionButtonNumberSetLFH(states, states.Frame3), -1);
    EXPECT_TRUE(states.Frame1.isEnabled());
    EXPECT_FALSE(states.Frame3.isEnabled());
    EXPECT_FALSE(states.cmdContinue.isEnabled());
    // The grid returns to its 15-row empty body, headers kept.
    EXPECT_EQ(grid(states).Rows(), 15);
    EXPECT_EQ(grid(states).TextMatrix(1, 2), "");
    EXPECT_EQ(grid(states).TextMatrix(0, 10), "To");
    EXPECT_FALSE(states.startOptions().chosen(1, kBallX, kStatesColumnRange));
    EXPECT_FALSE(states.startOptions().chosen(1, kBallColour, kStatesColumnFixed));
    EXPECT_EQ(lngTrialsGP, 10);
    EXPECT_TRUE(object(1).blnRangeSet[kBallX]);
}

TEST_F(StartingStatesWindow, AnObjectWithoutPropertiesShowsTheTitlesAndOneWithManyScrolls) {
    // Replaces the environment with two objects: Bare has no properties and Busy has 20.
    CurrentQuosGP = ballsRecord({"Bare", "Busy"});
    CurrentQuosGP.Objects[1] = objectRecord({});
    std::vector<PropertyDesign> many;
    for (int i = 1; i <= 20; ++i)
        many.push_back({"200-000-0" + std::to_string(10 + i), "P" + std::to_string(i), 1, 0, 2});
    CurrentQuosGP.Objects[2] = objectRecord(many);
    FrmObjectStartingStates& states = onObject(0);
    // Only as many object options are shown as the environment has objects.
    EXPECT_FALSE(states.optObject[2].Visible());
    // An object without properties gives only the header row.
    EXPECT_EQ(grid(states).Rows(), 1);
    states.optObject[1].setValue(true);
    EXPECT_EQ(grid(states).Rows(), 21);
    // With 20 body rows, the grid's height stops at 15 rows plus 70, and the width gains 260
    // beyond the columns, each of which is counted with 20 added.
    EXPECT_EQ(grid(states).Height(), grid(states).RowHeight(1) * 15 + 70);
    int columns = 0;
    for (int c = 0; c < 11; ++c) columns += grid(states).ColWidth(c) + 20;
    EXPECT_EQ(grid(states).Width(), columns + 260) << "room for the scroll bar";
}

}  // namespace
}  // namespace quovix::test
