/*
 * Tests the control wrappers: option groups, list boxes, check boxes, command buttons, text boxes,
 * labels and timers, on a TestForm whose handlers append a line to form.calls. Handlers run the
 * same way whether a value is set from code or comes from a click or key press, and only when the
 * value actually changes. An invalid index or value raises a numbered error, checked through
 * raisedNumber. Geometry is given in twips and stored in whole pixels, and colour numbers are kept
 * apart from the palette that paints them.
 */
#include <QImage>
#include <QTest>

#include "TestForm.h"
#include "common/ErrorReport.h"
#include "ui/Colours.h"

namespace quovix::test {
namespace {

using ControlsTest = UiTest;

TEST_F(ControlsTest, SelectingAnOptionFromCodeRunsItsHandlerOnce) {
    TestForm form;
    // Only the first and third calls change the selection, so two handler calls are expected.
    form.optMain[1].setValue(true);
    form.optMain[1].setValue(true);  // already selected: nothing runs
    form.optMain[2].setValue(true);
    // The handler already sees the earlier option cleared.
    const std::vector<std::string> expected{"optMain_Click 1 selected 1", "optMain_Click 2 selected 2"};
    EXPECT_EQ(form.calls, expected);
    EXPECT_FALSE(form.optMain[1].Value());
}

TEST_F(ControlsTest, UserClickOnAnOptionRunsTheSameHandler) {
    TestForm form;
    form.Show();
    form.calls.clear();
    QTest::mouseClick(&form.optMain[0], Qt::LeftButton);
    EXPECT_EQ(form.calls, std::vector<std::string>{"optMain_Click 0 selected 0"});
}

TEST_F(ControlsTest, OptionGroupMayHaveNoneSelectedAndStaysExclusive) {
    TestForm form;
    form.optMain[0].setValue(true);
    form.optMain[0].setValue(false);
    // Deselecting the only selected option leaves the group with none selected.
    for (ui::OptionButton* option : form.optMain.members()) EXPECT_FALSE(option->Value());

    form.optMain[2].click();
    form.optMain[0].click();
    EXPECT_TRUE(form.optMain[0].Value());
    EXPECT_FALSE(form.optMain[2].Value());
    form.optMain[0].click();  // clicking the selected option keeps it selected
    EXPECT_TRUE(form.optMain[0].Value());
}

TEST_F(ControlsTest, SettingAListIndexRunsTheClickHandlerWhenItChanges) {
    TestForm form;
    for (const char* item : {"Red", "Green", "Blue"}) form.cmbList.AddItem(item);
    EXPECT_EQ(form.cmbList.ListIndex(), -1);  // adding chooses nothing
    form.cmbList.setListIndex(2);
    form.cmbList.setListIndex(2);
    // Moving to -1 is a change, so it runs the handler. The repeated 2 does not.
    form.cmbList.setListIndex(-1);
    const std::vector<std::string> expected{"cmbList_Click 2", "cmbList_Click -1"};
    EXPECT_EQ(form.calls, expected);
    // With 3 rows the valid indexes are -1 to 2, so 3 and -2 both raise 380.
    EXPECT_EQ(raisedNumber([&] { form.cmbList.setListIndex(3); }), 380);
    EXPECT_EQ(raisedNumber([&] { form.cmbList.setListIndex(-2); }), 380);
}

TEST_F(ControlsTest, ListRowsTextAndRemoval) {
    TestForm form;
    form.cmbList.AddItem("B");
    // An index puts the row at that position, giving A, B, C.
    form.cmbList.AddItem("A", 0);
    form.cmbList.AddItem("C");
    EXPECT_EQ(form.cmbList.ListCount(), 3);
    EXPECT_EQ(form.cmbList.List(0), "A");
    // An index past the end gives an empty string, not an error.
    EXPECT_EQ(form.cmbList.List(3), "");

    form.cmbList.setText("C");  // a listed text chooses its row
    EXPECT_EQ(form.cmbList.ListIndex(), 2);
    EXPECT_EQ(form.cmbList.Text(), "C");
    // Removing the chosen row clears the choice without running the handler; calls keeps only the
    // earlier click.
    form.cmbList.RemoveItem(2);
    EXPECT_EQ(form.cmbList.ListIndex(), -1);

    form.cmbList.setText("Select Property by clicking the down arrow");
    EXPECT_EQ(form.cmbList.ListIndex(), -1);
    EXPECT_EQ(form.cmbList.Text(), "Select Property by clicking the down arrow");
    form.cmbList.Clear();
    EXPECT_EQ(form.cmbList.ListCount(), 0);
    // Setting text, removing rows and Clear run no click handler here.
    EXPECT_EQ(form.calls, std::vector<std::string>{"cmbList_Click 2"});
}

TEST_F(ControlsTest, CheckBoxValuesAndHandler) {
    TestForm form;
    // 0, 1 and 2 are the accepted values. The repeated 1 runs no handler.
    form.chkBox.setValue(1);
    form.chkBox.setValue(1);
    form.chkBox.setValue(2);
    form.chkBox.click();  // a greyed box ticks
    form.chkBox.click();  // a ticked box clears
    const std::vector<std::string> expected{"chkBox_Click 1", "chkBox_Click 2", "chkBox_Click 1",
                                            "chkBox_Click 0"};
    EXPECT_EQ(form.calls, expected);
    // 3 is outside 0 to 2 and raises 380.
    EXPECT_EQ(raisedNumber([&] { form.chkBox.setValue(3); }), 380);
}

TEST_F(ControlsTest, CommandButtonValueTruePressesIt) {
    TestForm form;
    int presses = 0;
    form.cmdContinue.onClick = [&] { ++presses; };
    form.cmdContinue.setValue(true);
    // Setting the value to false presses nothing.
    form.cmdContinue.setValue(false);
    EXPECT_EQ(presses, 1);
}

TEST_F(ControlsTest, EnterPressesTheFocusedButtonOnly) {
    TestForm form;
    int presses = 0;
    form.cmdContinue.onClick = [&] { ++presses; };
    form.Show();
    // Return in a text box does not press the form's button. Only the focused button reacts to it.
    QTest::keyClick(&form.txtEntry, Qt::Key_Return);
    EXPECT_EQ(presses, 0);
    QTest::keyClick(&form.cmdContinue, Qt::Key_Return);
    EXPECT_EQ(presses, 1);
}

TEST_F(ControlsTest, TextBoxChangeRunsOnEveryChange) {
    TestForm form;
    form.Show();
    form.calls.clear();
    form.txtEntry.setText("12");
    // The same text again is no change. Typing "3" appends to give "123".
    form.txtEntry.setText("12");
    QTest::keyClicks(&form.txtEntry, "3");
    const std::vector<std::string> expected{"txtEntry_Change 12", "txtEntry_Change 123"};
    EXPECT_EQ(form.calls, expected);
}

TEST_F(ControlsTest, TextBoxKeysReachKeyDownThenKeyPressWhichMayKeepThemOut) {
    TestForm form;
    form.Show();
    // KeyCode is passed by reference, and KeyPress may set KeyAscii to 0 to keep the character out
    // of the text.
    form.txtEntry.onKeyDown = [&](int& KeyCode, int Shift) {
        form.log("KeyDown " + std::to_string(KeyCode) + " " + std::to_string(Shift));
    };
    form.txtEntry.onKeyPress = [&](int& KeyAscii) {
        form.log("KeyPress " + std::to_string(KeyAscii));
        if (KeyAscii == 13 || KeyAscii == 'x') KeyAscii = 0;
    };
    form.calls.clear();
    QTest::keyClick(&form.txtEntry, Qt::Key_5);
    QTest::keyClick(&form.txtEntry, Qt::Key_X);
    QTest::keyClick(&form.txtEntry, Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(&form.txtEntry, Qt::Key_Return);
    QTest::keyClick(&form.txtEntry, Qt::Key_Backspace);
    // "5" runs KeyDown 53, KeyPress 53, then Change. X has virtual key 88 but types 'x' (120),
    // which is zeroed, so no Change. Shift+Up gives KeyDown 16 for Shift and then 38, both with
    // shift state 1, and no KeyPress. Return (13) is zeroed. Backspace (8) deletes the 5, so
    // Change runs with empty text.
    const std::vector<std::string> expected{"KeyDown 53 0", "KeyPress 53",  "txtEntry_Change 5",
                                            "KeyDown 88 0", "KeyPress 120", "KeyDown 16 1",
                                            "KeyDown 38 1", "KeyDown 13 0", "KeyPress 13",
                                            "KeyDown 8 0",  "KeyPress 8",   "txtEntry_Change "};
    EXPECT_EQ(form.calls, expected);
    EXPECT_EQ(form.txtEntry.Text(), "");
}

TEST_F(ControlsTest, MultiLineTextKeepsCrLfLineEnds) {
    TestForm form;
    auto& box = *new ui::MultiLineTextBox(&form, "rtbText");
    int changes = 0;
    box.onChange = [&] { ++changes; };
    box.setText("one\r\ntwo");
    box.setText("one\r\ntwo");
    // The widget holds LF line ends, while Text() returns CRLF. The repeated setText is no change,
    // so onChange runs once.
    EXPECT_EQ(box.toPlainText(), "one\ntwo");
    EXPECT_EQ(box.Text(), "one\r\ntwo");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(box.kindCode(), 6);
}

// A non-breaking space stays one (Qt's own plain text makes it a blank), so that a text set again is
// no change.
TEST_F(ControlsTest, MultiLineTextKeepsEveryCharacter) {
    TestForm form;
    auto& box = *new ui::MultiLineTextBox(&form, "rtbText");
    int changes = 0;
    box.onChange = [&] { ++changes; };
    // An accented letter, the non-breaking space, CJK characters and an emoji outside the basic
    // plane, which needs a surrogate pair.
    const QString text = QString::fromUtf8("caf\u00E9\u00A0au lait\r\n\u65E5\u672C \U0001F600");
    box.setText(text);
    box.setText(text);
    EXPECT_EQ(box.Text(), text);
    EXPECT_EQ(changes, 1);
}

TEST_F(ControlsTest, EnabledAndVisibleAreTheControlsOwnSettings) {
    TestForm form;
    // Enabled() is the control's own setting, while isEnabled() also reflects the parent frame. A
    // disabled frame greys its options without changing their own setting.
    form.Frame1.setEnabled(false);
    EXPECT_TRUE(form.optMain[0].Enabled());
    EXPECT_FALSE(form.optMain[0].isEnabled());
    form.optMain[0].setEnabled(false);
    form.Frame1.setEnabled(true);
    EXPECT_FALSE(form.optMain[0].Enabled());
    EXPECT_TRUE(form.optMain[1].isEnabled());

    // Visible() reports the control's own setting, which stays false once set, even after the
    // window is shown.
    EXPECT_TRUE(form.lblTitle.Visible());  // the window is not shown yet
    form.lblTitle.setVisible(false);
    form.Show();
    EXPECT_FALSE(form.lblTitle.Visible());
    EXPECT_TRUE(form.optMain[2].Visible());
    EXPECT_TRUE(form.optMain[2].isVisible());
}

TEST_F(ControlsTest, ControlAddedWhileTheWindowShowsStartsHidden) {
    TestForm form;
    form.Show();
    // Index 3 extends the optMain array. A control added after showing starts hidden, yet is bound
    // to the same click handler.
    ui::OptionButton& added = form.optMain.add(new ui::OptionButton(&form.Frame1, "optMain", 3));
    EXPECT_FALSE(added.Visible());
    added.setValue(true);  // bound to the array's handler like the others
    EXPECT_EQ(form.calls.back(), "optMain_Click 3 selected 3");
    EXPECT_EQ(form.optMain.UBound(), 3);
    // Index 7 is not in the array, so the lookup raises 340.
    EXPECT_EQ(raisedNumber([&] { form.optMain[7]; }), 340);
}

TEST_F(ControlsTest, GeometryIsInTwipsSnappedToPixels) {
    TestForm form;
    // Twips are divided by 15 and rounded to whole pixels: 353.5 becomes 23.57 and rounds to 24,
    // 233 gives 16, 2505.33 gives 167 and 588 gives 39. The getters multiply back, giving 360,
    // 240, 2505 and 585.
    form.cmdContinue.Move(353.5, 233, 2505.33, 588);
    EXPECT_EQ(form.cmdContinue.geometry(), QRect(24, 16, 167, 39));
    EXPECT_EQ(form.cmdContinue.Left(), 360);
    EXPECT_EQ(form.cmdContinue.Top(), 240);
    EXPECT_EQ(form.cmdContinue.Width(), 2505);
    EXPECT_EQ(form.cmdContinue.Height(), 585);
    // 1500 twips is 100 pixels. Moving the left edge leaves the width as it was.
    form.cmdContinue.setLeft(1500);
    EXPECT_EQ(form.cmdContinue.x(), 100);
    EXPECT_EQ(form.cmdContinue.Width(), 2505);
    // A timer has no geometry, so its Left is 0.
    EXPECT_EQ(form.tmrTick.Left(), 0);
}

TEST_F(ControlsTest, ColoursKeepTheirNumbersAndPaintTheControl) {
    TestForm form;
    EXPECT_EQ(form.cmdContinue.BackColor(), ui::vbButtonFace);
    EXPECT_EQ(form.txtEntry.BackColor(), ui::vbWindowBackground);
    form.cmdContinue.setBackColor(ui::colourActNext);
    // The number is kept as set. Its low byte is red: 0x00 red, 0xEE (238) green, 0x10 (16) blue.
    EXPECT_EQ(form.cmdContinue.BackColor(), 0x10EE00);
    EXPECT_EQ(form.cmdContinue.palette().color(QPalette::Button), QColor(0, 238, 16));
    form.lblTitle.setForeColor(-2147483633);  // &H8000000F read as a Long
    // The same number as vbButtonFace, so it reads back as that constant.
    EXPECT_EQ(form.lblTitle.ForeColor(), ui::vbButtonFace);

    // A frame's caption colour and weight stay with the frame.
    form.Frame1.setForeColor(ui::colourStepCaption);
    form.Frame1.setFontBold(true);
    // The child option keeps its own font weight and the default button-text colour.
    EXPECT_FALSE(form.optMain[0].FontBold());
    EXPECT_EQ(form.optMain[0].palette().color(QPalette::WindowText), ui::colourFromValue(ui::vbButtonText));
}

// A button that cannot be pressed is not marked as the one to press next: greyed, it keeps the
// desktop's face, so its caption stays readable; enabled again, it shows its colour.
TEST_F(ControlsTest, AGreyedButtonShowsTheFaceNotItsColour) {
    TestForm form;
    form.cmdContinue.setCaption(QStringLiteral("Continue"));
    form.cmdContinue.Move(0, 0, 1500, 450);
    form.cmdContinue.setBackColor(ui::colourActNext);
    form.Show();
    // Green anywhere across its face and its edge.
    const auto greenAt = [&form] {
        const QImage image = form.cmdContinue.grab().toImage();
        bool green = false;
        for (int x : {0, 1, 8}) {
            const QColor colour = image.pixelColor(x, image.height() / 2);
            green = green || colour.green() - colour.red() > 60;
        }
        return green;
    };
    EXPECT_TRUE(greenAt());
    form.cmdContinue.setEnabled(false);
    EXPECT_FALSE(greenAt());
    // The disabled button paints the system face but keeps its stored colour.
    EXPECT_EQ(form.cmdContinue.BackColor(), ui::colourActNext) << "its colour is kept for when it is enabled";
    form.cmdContinue.setEnabled(true);
    EXPECT_TRUE(greenAt());
}

TEST_F(ControlsTest, ALabelsChangeRunsWhenItsCaptionChanges) {
    TestForm form;
    int changes = 0;
    form.lblTitle.onChange = [&] { ++changes; };
    form.lblTitle.setCaption(QStringLiteral("A caption"));
    // The same caption again is no change, so onChange runs once.
    form.lblTitle.setCaption(QStringLiteral("A caption"));
    EXPECT_EQ(changes, 1);
    form.lblTitle.setCaption(QStringLiteral("Another"));
    EXPECT_EQ(changes, 2);
}

TEST_F(ControlsTest, TimerRunsWhileEnabledWithAnInterval) {
    TestForm form;
    int ticks = 0;
    form.tmrTick.onTimer = [&] { ++ticks; };
    EXPECT_FALSE(form.tmrTick.isActive());  // enabled, but no interval yet
    form.tmrTick.setInterval(5);
    // With a 5 ms interval, two ticks should arrive within qWaitFor's timeout.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }));
    // Disabling the timer stops it and clears its own Enabled setting.
    form.tmrTick.setEnabled(false);
    EXPECT_FALSE(form.tmrTick.isActive());
    EXPECT_FALSE(form.tmrTick.Enabled());
}

}  // namespace
}  // namespace quovix::test
