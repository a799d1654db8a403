/*
 * Exercises the form-handler helpers that act on the controls of one frame, a named control array,
 * or the whole window. Each test builds a GroupsForm, calls helpers that take the form and usually
 * a frame, then checks control state. It also checks the click log the form's handlers fill and
 * the errors the PatternTest fixture captures through recordedErrors and errorsOf. Where a test
 * expects a failure, it asserts how many errors were logged under that helper's name and, in one
 * case, the module name.
 */
#include "PatternTestForm.h"
#include "ui/Colours.h"

namespace quovix::test {
namespace {

// An option group in Frame1, a second frame with check, combo and text boxes
// and a button, a loose check box and combo box on the window, and Continue.
class GroupsForm : public BareForm {
public:
    // Frame1 holds only the three optLevel buttons, indices 0 to 2. Each combo gets two items, so
    // list indices 0 and 1 are valid.
    GroupsForm() : BareForm(QStringLiteral("frmGroups")) {
        for (int i = 0; i < 3; ++i) optLevel.add(new ui::OptionButton(&Frame1, "optLevel", i));
        optLevel.onClick([this](int Index) { clicks.push_back("optLevel_Click " + std::to_string(Index)); });
        chkOne.onClick = [this] { clicks.push_back("chkOne_Click"); };
        chkLoose.onClick = [this] { clicks.push_back("chkLoose_Click"); };
        for (ui::ComboBox* box : {&cmbOne, &cmbLoose}) {
            box->AddItem(QStringLiteral("first"));
            box->AddItem(QStringLiteral("second"));
        }
        cmdContinue.setCaption(QStringLiteral("Continue"));
    }

    // Default member initializers run in declaration order, so each frame exists before any
    // control that takes its address. The constructor body, which fills optLevel, runs after all
    // of them.
    ui::Frame& Frame1 = add<ui::Frame>(this, "Frame1");
    ui::Frame& Frame2 = add<ui::Frame>(this, "Frame2");
    ui::CheckBox& chkOne = add<ui::CheckBox>(&Frame2, "chkOne");
    ui::ComboBox& cmbOne = add<ui::ComboBox>(&Frame2, "cmbOne");
    ui::TextBox& txtOne = add<ui::TextBox>(&Frame2, "txtOne");
    // A single option with index 0 in Frame2: a second group that Frame1 helpers must not touch,
    // and a one-member array for ControlIsArrayLFH.
    ui::OptionButton& optPair = add<ui::OptionButton>(&Frame2, "optPair", 0);
    ui::CommandButton& cmdOne = add<ui::CommandButton>(&Frame2, "cmdOne");
    ui::CheckBox& chkLoose = add<ui::CheckBox>(this, "chkLoose");
    ui::ComboBox& cmbLoose = add<ui::ComboBox>(this, "cmbLoose");
    ui::TextBox& txtLoose = add<ui::TextBox>(this, "txtLoose");
    ui::CommandButton& cmdContinue = add<ui::CommandButton>(this, "cmdContinue");
    // Filled in the constructor rather than through add, and is the only group inside Frame1.
    ui::ControlArray<ui::OptionButton> optLevel;
    // Handlers append here in firing order, so tests can compare exact sequences.
    std::vector<std::string> clicks;
};

using ControlGroupsTest = PatternTest;

TEST_F(ControlGroupsTest, ReadingSettingAndClearingAnOptionGroup) {
    GroupsForm form;
    // -1 means no option in the frame is selected.
    EXPECT_EQ(OptionButtonNumberSetLFH(form, form.Frame1), -1);

    OptionButtonSetterLFH(form, form.Frame1, 2);
    EXPECT_EQ(OptionButtonNumberSetLFH(form, form.Frame1), 2);
    // The setter fires the array's click handler with the chosen index.
    EXPECT_EQ(form.clicks, std::vector<std::string>{"optLevel_Click 2"});  // as if the user had clicked

    OptionButtonSetterLFH(form, form.Frame1, 7);  // no such option: nothing changes
    EXPECT_EQ(OptionButtonNumberSetLFH(form, form.Frame1), 2);

    OptionButtonSetterLFH(form, form.Frame1, 0);
    EXPECT_EQ(OptionButtonNumberSetLFH(form, form.Frame1), 0);
    // Selecting option 0 clears option 2, keeping at most one selected.
    EXPECT_FALSE(form.optLevel[2].Value());

    // Returns the group to no selection, reported as -1, without logging errors.
    OptionButtonResetToBlankLFH(form, form.Frame1);
    EXPECT_EQ(OptionButtonNumberSetLFH(form, form.Frame1), -1);
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(ControlGroupsTest, ASelectedOptionOutsideAnyArrayIsAnError) {
    BareForm form;
    auto& frame = form.add<ui::Frame>(&form, "Frame1");
    form.add<ui::OptionButton>(&frame, "optSolo").setValue(true);
    // The selected option belongs to no control array, so the helper logs one error under
    // libFormHandler and reports 0.
    EXPECT_EQ(OptionButtonNumberSetLFH(form, frame), 0);
    const std::vector<ErrorInfo> errors = errorsOf("OptionButtonNumberSetLFH");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].module, "libFormHandler");
}

TEST_F(ControlGroupsTest, ColouringMarksTheSelectedOption) {
    GroupsForm form;
    form.optLevel[0].setFontBold(true);
    form.optLevel[0].setBackColor(0x0000FF);
    form.optLevel[1].setValue(true);
    // With the back-colour flag set, only the selected option 1 gets 0xFF7444. Options 0 and 2 are
    // restored to plain text on button-face, undoing option 0's bold red setup.
    OptionButtonColourerLFH(form, form.Frame1, 0xFF7444, true, false);
    EXPECT_EQ(form.optLevel[1].BackColor(), 0xFF7444);
    for (int i : {0, 2}) {
        EXPECT_FALSE(form.optLevel[i].FontBold());
        EXPECT_EQ(form.optLevel[i].ForeColor(), ui::vbButtonText);
        EXPECT_EQ(form.optLevel[i].BackColor(), ui::vbButtonFace);
    }

    // With only the bold flag set, the selected option becomes bold in the given fore colour, and
    // its back colour stays unchanged.
    OptionButtonColourerLFH(form, form.Frame1, 0x0000FF, false, true);
    EXPECT_TRUE(form.optLevel[1].FontBold());
    EXPECT_EQ(form.optLevel[1].ForeColor(), 0x0000FF);
    EXPECT_EQ(form.optLevel[1].BackColor(), 0xFF7444);  // left as it was
}

TEST_F(ControlGroupsTest, EnablingAndRevealingARange) {
    GroupsForm form;
    // The range 0 to 1 is inclusive, and only options in Frame1 are affected.
    OptionButtonEnableLFH(form, form.Frame1, false, 0, 1);
    EXPECT_FALSE(form.optLevel[0].Enabled());
    EXPECT_FALSE(form.optLevel[1].Enabled());
    EXPECT_TRUE(form.optLevel[2].Enabled());
    EXPECT_TRUE(form.optPair.Enabled());  // another frame

    // Controls outside the range get the opposite of the flag. With first 2 and last 1, no index
    // is in range, so all three are hidden.
    OptionButtonRevealLFH(form, form.Frame1, true, 2, 1);  // first above last: all out of range
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(form.optLevel[i].Visible());
    OptionButtonRevealLFH(form, form.Frame1, true, 1, 2);
    EXPECT_FALSE(form.optLevel[0].Visible());
    EXPECT_TRUE(form.optLevel[2].Visible());
}

TEST_F(ControlGroupsTest, ClearingCheckBoxesComboBoxesAndTextBoxes) {
    GroupsForm form;
    form.chkOne.setValue(1);
    form.chkLoose.setValue(2);
    form.chkLoose.setBackColor(0x00FF00);
    form.clicks.clear();

    // With false and a frame, only check boxes in Frame2 are cleared, and chkLoose keeps value 2.
    CheckBoxesResetToBlankLFH(form, false, &form.Frame2);
    EXPECT_EQ(form.chkOne.Value(), 0);
    EXPECT_EQ(form.chkLoose.Value(), 2);

    // With true and nullptr, the whole window is cleared and back colours are reset to
    // button-face. The log was cleared after setup, so only clicks caused by the resets are
    // compared.
    CheckBoxesResetToBlankLFH(form, true, nullptr);
    EXPECT_EQ(form.chkLoose.Value(), 0);
    EXPECT_EQ(form.chkLoose.BackColor(), ui::vbButtonFace);
    EXPECT_EQ(form.chkOne.BackColor(), ui::vbButtonFace);
    // A box already clear is not set again, so its handler does not run twice.
    EXPECT_EQ(form.clicks, (std::vector<std::string>{"chkOne_Click", "chkLoose_Click"}));

    form.cmbOne.setListIndex(1);
    form.cmbLoose.setListIndex(0);
    // A frame pointer limits the reset to that frame, and nullptr extends it to the whole form. A
    // reset combo ends with no selection, -1.
    ComboBoxesResetLFH(form, &form.Frame2);
    EXPECT_EQ(form.cmbOne.ListIndex(), -1);
    EXPECT_EQ(form.cmbLoose.ListIndex(), 0);
    ComboBoxesResetLFH(form, nullptr);
    EXPECT_EQ(form.cmbLoose.ListIndex(), -1);

    form.txtOne.setText(QStringLiteral("inside"));
    form.txtLoose.setText(QStringLiteral("outside"));
    // This helper takes a frame reference, so it always works inside one frame.
    TextBoxesResetToBlankLFH(form, form.Frame2);
    EXPECT_TRUE(form.txtOne.Text().isEmpty());
    EXPECT_EQ(form.txtLoose.Text(), QStringLiteral("outside"));
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(ControlGroupsTest, ButtonEnablerLeavesCommandButtonsAlone) {
    GroupsForm form;
    // Disables check, option and text boxes inside Frame2 only. The combo box, the command button
    // and controls outside the frame keep their state.
    ButtonEnablerLFH(form, form.Frame2, false);
    EXPECT_FALSE(form.chkOne.Enabled());
    EXPECT_FALSE(form.optPair.Enabled());
    EXPECT_FALSE(form.txtOne.Enabled());
    EXPECT_TRUE(form.cmbOne.Enabled());
    EXPECT_TRUE(form.cmdOne.Enabled());
    EXPECT_TRUE(form.chkLoose.Enabled());
    ButtonEnablerLFH(form, form.Frame2, true);
    EXPECT_TRUE(form.chkOne.Enabled());
}

TEST_F(ControlGroupsTest, SwitchingContinue) {
    GroupsForm form;
    // Enabling applies the given back colour, and an empty caption leaves the current caption as
    // it is.
    ContinueButtonEnabledLFH(form, 1109504, true, QString());
    EXPECT_TRUE(form.cmdContinue.Enabled());
    EXPECT_EQ(form.cmdContinue.BackColor(), 1109504);
    EXPECT_EQ(form.cmdContinue.Caption(), QStringLiteral("Continue"));

    // Disabling resets the back colour to button-face and applies the non-empty caption.
    ContinueButtonEnabledLFH(form, 1109504, false, QStringLiteral("Return"));
    EXPECT_FALSE(form.cmdContinue.Enabled());
    EXPECT_EQ(form.cmdContinue.BackColor(), ui::vbButtonFace);
    EXPECT_EQ(form.cmdContinue.Caption(), QStringLiteral("Return"));
    EXPECT_TRUE(recordedErrors().empty());

    BareForm without;
    // A form with no cmdContinue logs one error for this helper.
    ContinueButtonEnabledLFH(without, 1109504, true, QString());
    EXPECT_EQ(errorsOf("ContinueButtonEnabledLFH").size(), 1u);
}

TEST_F(ControlGroupsTest, FindingControlsByName) {
    GroupsForm form;
    // Matches by array name, so every optLevel member is disabled and optPair is not.
    EnableControlArray(form, QStringLiteral("optLevel"), false);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(form.optLevel[i].Enabled());
    EXPECT_TRUE(form.optPair.Enabled());

    // Index -1 checks only the name. The match is case-sensitive, and a missing name returns false
    // without an error.
    EXPECT_TRUE(ControlExistsLFH(form, QStringLiteral("optLevel"), -1));
    EXPECT_TRUE(ControlExistsLFH(form, QStringLiteral("cmdContinue"), -1));
    EXPECT_TRUE(ControlExistsLFH(form, QStringLiteral("optLevel"), 2));
    EXPECT_FALSE(ControlExistsLFH(form, QStringLiteral("optLevel"), 3));
    EXPECT_FALSE(ControlExistsLFH(form, QStringLiteral("CMDCONTINUE"), -1));
    EXPECT_FALSE(ControlExistsLFH(form, QStringLiteral("FrameButtons"), -1));
    EXPECT_TRUE(recordedErrors().empty());

    // An index asked of a control outside any array is an error.
    EXPECT_FALSE(ControlExistsLFH(form, QStringLiteral("cmdContinue"), 0));
    // Passing an index for a control that is not in an array returns false and logs one error.
    EXPECT_EQ(errorsOf("ControlExistsLFH").size(), 1u);

    // True only for a member of an array with more than one element. A one-member array and a
    // plain control both give false.
    EXPECT_TRUE(ControlIsArrayLFH(form, form.optLevel[1]));
    EXPECT_FALSE(ControlIsArrayLFH(form, form.optPair));  // the only member of its array
    EXPECT_FALSE(ControlIsArrayLFH(form, form.cmdContinue));
}

}  // namespace
}  // namespace quovix::test
