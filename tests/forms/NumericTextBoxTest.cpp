/*
 * Tests numeric rules bound to live text boxes. Each change of text is vetted, and leaving a box
 * commits it. NumbersForm binds one whole-number box and one decimal box to the two fields. The
 * steps box also gets a predicate that pauses vetting while settingUp is true. The tests drive the
 * boxes with setText, simulated keystrokes and a sent focus-out event, then read back the text the
 * box holds.
 */
#include <QFocusEvent>
#include <QTest>

#include "PatternTestForm.h"

namespace quovix::test {
namespace {

// The Simulator set-up's steps (whole, 1 to 100, fallback 99) and the run
// window's object numbers R and S (decimals, 0 to 7, fallback 1).
const NumericField kStepsField{1, 100, "99", false};
// A NumericField here gives, in order, the lowest value, the highest value, the fallback text and
// whether decimals are allowed.
const NumericField kObjectField{0, 7, "1", true};

class NumbersForm : public BareForm {
public:
    NumbersForm() : BareForm(QStringLiteral("frmNumbers")) {
        // The lambda is asked before each vetting; while it answers true, any text stands
        // unvetted.
        bindNumericTextBox(txtSteps, kStepsField, [this] { return settingUp; });
        bindNumericTextBox(txtRandS, kObjectField);
    }

    ui::TextBox& txtSteps = add<ui::TextBox>(this, "txtSteps");
    ui::TextBox& txtRandS = add<ui::TextBox>(this, "txtRandS");
    bool settingUp = false;
};

// Sends the focus-out event straight to the box, so its handler has run before the call returns.
void loseFocus(ui::TextBox& box) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(&box, &out);
}

using NumericTextBoxTest = PatternTest;

// TextBoxNumericVetLFH trims the box and answers the text it should hold. "5E+9" is answered as it
// stands because its exponent has one digit, even though 5E+9 is far above 7.
TEST_F(NumericTextBoxTest, VettingTrimsTheBoxAndAnswersTheTextToHold) {
    BareForm form;
    auto& box = form.add<ui::TextBox>(&form, "txtValue");
    box.setText(QStringLiteral(" 42 "));
    EXPECT_EQ(TextBoxNumericVetLFH(box, 1, 100, QStringLiteral("99"), false), QStringLiteral("42"));
    EXPECT_EQ(box.Text(), QStringLiteral("42"));
    box.setText(QStringLiteral("101"));
    EXPECT_EQ(TextBoxNumericVetLFH(box, 1, 100, QStringLiteral("99"), false), QStringLiteral("99"));
    box.setText(QStringLiteral("5E+9"));
    EXPECT_EQ(TextBoxNumericVetLFH(box, 0, 7, QStringLiteral("1"), true), QStringLiteral("5E+9"));
}

// Typing "1" after "10" gives "101", which is above 100, so the box shows "99" with the cursor at
// its end, position 2.
TEST_F(NumericTextBoxTest, EveryKeystrokeIsVetted) {
    NumbersForm form;
    form.Show();
    QTest::keyClicks(&form.txtSteps, QStringLiteral("10"));
    EXPECT_EQ(form.txtSteps.Text(), QStringLiteral("10"));
    QTest::keyClicks(&form.txtSteps, QStringLiteral("1"));
    EXPECT_EQ(form.txtSteps.Text(), QStringLiteral("99"));
    EXPECT_EQ(form.txtSteps.cursorPosition(), 2);

    form.txtSteps.setText(QString());
    // "4" stands, "4." falls back to "99" in a whole field, and the final "5" makes "995", which
    // falls back to "99" again.
    QTest::keyClicks(&form.txtSteps, QStringLiteral("4.5"));
    EXPECT_EQ(form.txtSteps.Text(), QStringLiteral("99"));  // "4." fell back to 99, and so did "995"
}

// While settingUp is true, "abc" stays in the box; once it is false, the next change is vetted and
// falls back.
TEST_F(NumericTextBoxTest, VettingWaitsWhileTheWindowSetsItselfUp) {
    NumbersForm form;
    form.settingUp = true;
    form.txtSteps.setText(QStringLiteral("abc"));
    EXPECT_EQ(form.txtSteps.Text(), QStringLiteral("abc"));
    form.settingUp = false;
    form.txtSteps.setText(QStringLiteral("abcd"));
    EXPECT_EQ(form.txtSteps.Text(), QStringLiteral("99"));
}

// setText passes through the keystroke rule, so partial texts stay in the box.
// commitNumericTextBox then both answers the committed text and writes it into the box.
TEST_F(NumericTextBoxTest, PartialEntriesNeverReachTheLogic) {
    NumbersForm form;
    struct Case {
        ui::TextBox* box;
        const NumericField* field;
        QString typed;
        QString committed;
    };
    const Case cases[] = {
        {&form.txtSteps, &kStepsField, QStringLiteral("0"), QStringLiteral("99")},
        {&form.txtSteps, &kStepsField, QStringLiteral("-"), QStringLiteral("99")},
        {&form.txtSteps, &kStepsField, QStringLiteral("42"), QStringLiteral("42")},
        {&form.txtRandS, &kObjectField, QStringLiteral("5E+9"), QStringLiteral("1")},
        {&form.txtRandS, &kObjectField, QStringLiteral("1E"), QStringLiteral("1")},
        {&form.txtRandS, &kObjectField, QStringLiteral("6.5"), QStringLiteral("6.5")},
    };
    for (const Case& c : cases) {
        c.box->setText(c.typed);
        EXPECT_EQ(c.box->Text(), c.typed);  // the keystroke rule lets it stand
        EXPECT_EQ(commitNumericTextBox(*c.box, *c.field), c.committed) << c.typed.toStdString();
        EXPECT_EQ(c.box->Text(), c.committed);
    }
}

// On focus-out, "5E+9" is committed and, being above 7, becomes "1". "7" is within 1 to 100, so it
// is still there after Return.
TEST_F(NumericTextBoxTest, LeavingTheBoxCommitsIt) {
    NumbersForm form;
    form.Show();
    form.txtRandS.setText(QString());
    QTest::keyClicks(&form.txtRandS, QStringLiteral("5E+9"));
    EXPECT_EQ(form.txtRandS.Text(), QStringLiteral("5E+9"));
    loseFocus(form.txtRandS);
    EXPECT_EQ(form.txtRandS.Text(), QStringLiteral("1"));

    form.txtSteps.setText(QString());
    QTest::keyClicks(&form.txtSteps, QStringLiteral("7"));
    QTest::keyClick(&form.txtSteps, Qt::Key_Return);
    EXPECT_EQ(form.txtSteps.Text(), QStringLiteral("7"));
}

}  // namespace
}  // namespace quovix::test
