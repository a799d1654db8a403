/*
 * Checks the frame routines that lead a user through steps. They emphasise, fade or disable a
 * frame's caption and controls, and switch every direct member on or off. They also disable, hide
 * or show controls by array index, by kind or by position to the right of a reference control.
 * Each test builds its own StepsForm, so no state carries from one test to the next. Results are
 * read back through each control's Enabled, Visible, ForeColor, FontBold and BackColor, and
 * several tests end by checking that no error was recorded.
 */
#include "PatternTestForm.h"
#include "forms/FormControlRules.h"
#include "ui/Colours.h"

namespace quovix::test {
namespace {

// Two step frames and a frame of criteria rows: rows 0 to 2 of four control
// arrays standing in columns, a label outside any array, and a frame nested
// in step 2. A timer comes first, so every routine meets a control without a
// container before any other.
class StepsForm : public BareForm {
public:
    // The member initialisers below run before this body, so Frame1, FrameRows and FrameOther
    // already exist when the arrays are filled. Row i gets Top 300 + 400 × i, giving 300, 700 and
    // 1100, and the four columns start at Left 150, 1050, 2100 and 3000.
    StepsForm() : BareForm(QStringLiteral("frmSteps")) {
        Frame1.setCaption(QStringLiteral("Step 1"));
        Frame2.setCaption(QStringLiteral("Step 2"));
        for (int i = 0; i < 3; ++i) {
            optMain.add(new ui::OptionButton(&Frame1, "optMain", i));
            const double top = 300 + 400 * i;
            lblRow.add(new ui::Label(&FrameRows, "lblRow", i)).Move(150, top, 600, 300);
            txtRow.add(new ui::TextBox(&FrameRows, "txtRow", i)).Move(1050, top, 600, 300);
            chkRow.add(new ui::CheckBox(&FrameRows, "chkRow", i)).Move(2100, top, 600, 300);
            cmbRow.add(new ui::ComboBox(&FrameRows, "cmbRow", i)).Move(3000, top, 900, 300);
        }
        // lblLoose has no index and Left 1500, which is right of txtRow's 1050, so position
        // routines reach it while row routines pass it by.
        lblLoose.Move(1500, 1500, 300, 300);
        lblTwin.Move(1050, 1500, 300, 300);  // row 1, at the same Left as txtRow
        // A row-1 control in another frame, to show that row routines stay inside the frame they
        // are given.
        txtOther.add(new ui::TextBox(&FrameOther, "txtOther", 1));
    }

    ui::Timer& tmrTick = add<ui::Timer>(this, "tmrTick");
    ui::Frame& Frame1 = add<ui::Frame>(this, "Frame1");
    ui::CheckBox& chkStep1 = add<ui::CheckBox>(&Frame1, "chkStep1");
    ui::TextBox& txtStep1 = add<ui::TextBox>(&Frame1, "txtStep1");
    ui::CommandButton& cmdStep1 = add<ui::CommandButton>(&Frame1, "cmdStep1");
    ui::Frame& Frame2 = add<ui::Frame>(this, "Frame2");
    ui::ComboBox& cmbStep2 = add<ui::ComboBox>(&Frame2, "cmbStep2");
    // Nested in Frame2, so it is itself a direct member of Frame2 while chkNested is not.
    ui::Frame& FrameNested = add<ui::Frame>(&Frame2, "FrameNested");
    ui::CheckBox& chkNested = add<ui::CheckBox>(&FrameNested, "chkNested");
    ui::Frame& FrameRows = add<ui::Frame>(this, "FrameRows");
    ui::Label& lblLoose = add<ui::Label>(&FrameRows, "lblLoose");
    ui::Label& lblTwin = add<ui::Label>(&FrameRows, "lblTwin", 1);
    ui::Frame& FrameOther = add<ui::Frame>(this, "FrameOther");
    ui::ControlArray<ui::OptionButton> optMain;
    ui::ControlArray<ui::Label> lblRow;
    ui::ControlArray<ui::TextBox> txtRow;
    ui::ControlArray<ui::CheckBox> chkRow;
    ui::ControlArray<ui::ComboBox> cmbRow;
    ui::ControlArray<ui::TextBox> txtOther;
};

using StepFramesTest = PatternTest;

TEST_F(StepFramesTest, EmphasisingADisabledFrameEnablesOnlyTheStepsKind) {
    StepsForm form;
    // Disabling first means any control left enabled afterwards was enabled by the emphasis;
    // 1152000 is the caption colour the emphasis leaves, compared as a plain number.
    FrameDisableLFH(form, form.Frame1);
    FrameEmphasiseLFH(form, form.Frame1, kKindOptionButton);

    EXPECT_TRUE(form.Frame1.Enabled());
    EXPECT_EQ(form.Frame1.ForeColor(), 1152000);
    EXPECT_TRUE(form.Frame1.FontBold());
    // Only the option buttons are of the kind passed, so all three optMain members come on while
    // the check box, text box and button stay off.
    for (ui::OptionButton* option : form.optMain.members()) EXPECT_TRUE(option->Enabled());
    EXPECT_FALSE(form.chkStep1.Enabled());
    EXPECT_FALSE(form.txtStep1.Enabled());
    EXPECT_FALSE(form.cmdStep1.Enabled());
    // The frame's own font change does not spread to its controls.
    EXPECT_FALSE(form.chkStep1.FontBold());
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(StepFramesTest, KindOutsideTheCodesEnablesNoControl) {
    StepsForm form;
    FrameDisableLFH(form, form.Frame1);
    // None of 0, 7 or 101 is a kind code, yet each call still enables, colours and emboldens the
    // frame itself.
    for (int code : {0, 7, 101}) FrameEmphasiseLFH(form, form.Frame1, code);
    EXPECT_TRUE(form.Frame1.Enabled());
    EXPECT_EQ(form.Frame1.ForeColor(), 1152000);
    EXPECT_TRUE(form.Frame1.FontBold());
    // Covers every control whose container is Frame1, option buttons included, and streams the
    // name out so a failure shows which control stayed on.
    for (ui::Control* c : form.controls()) {
        if (c->Container() == form.Frame1.widget()) {
            EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
        }
    }
}

TEST_F(StepFramesTest, FadingChangesOnlyTheCaption) {
    StepsForm form;
    FrameDisableLFH(form, form.Frame2);
    // Fading a disabled frame resets only its caption colour and boldness, so the frame and its
    // combo box stay disabled.
    FrameFadeLFH(form, form.Frame2);
    EXPECT_FALSE(form.Frame2.Enabled());
    EXPECT_EQ(form.Frame2.ForeColor(), ui::vbButtonText);
    EXPECT_FALSE(form.Frame2.FontBold());
    EXPECT_FALSE(form.cmbStep2.Enabled());

    FrameEmphasiseLFH(form, form.Frame1, kKindCheckBox);
    // After an emphasis, fading keeps both the frame and the check box the emphasis enabled
    // switched on.
    FrameFadeLFH(form, form.Frame1);
    EXPECT_TRUE(form.Frame1.Enabled());
    EXPECT_TRUE(form.chkStep1.Enabled());
}

TEST_F(StepFramesTest, DisablingReachesDirectMembersOnly) {
    StepsForm form;
    FrameEmphasiseLFH(form, form.Frame2, kKindComboBox);
    // The emphasis before makes the effect visible: disabling sets ForeColor to 0 and drops the
    // bold as well as disabling the frame.
    FrameDisableLFH(form, form.Frame2);
    EXPECT_FALSE(form.Frame2.Enabled());
    EXPECT_EQ(form.Frame2.ForeColor(), 0);
    EXPECT_FALSE(form.Frame2.FontBold());
    EXPECT_FALSE(form.cmbStep2.Enabled());
    EXPECT_FALSE(form.FrameNested.Enabled());  // the nested frame is a member
    EXPECT_TRUE(form.chkNested.Enabled());     // its own controls are not
    // The timer lives in the window, not in Frame2, so it is left enabled.
    EXPECT_TRUE(form.tmrTick.Enabled());
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(StepFramesTest, OneCallMovesTheUserToTheNextStep) {
    StepsForm form;
    FrameEmphasiseLFH(form, form.Frame1, kKindOptionButton);
    // The frames are taken as disable, fade, emphasise: FrameRows and its rows go off, Frame1
    // stays enabled but loses the emphasis colour, and Frame2 takes that colour with its combo box
    // enabled.
    FrameDisableFadeEmphasiseLFH(form, form.FrameRows, form.Frame1, form.Frame2, kKindComboBox);
    EXPECT_FALSE(form.FrameRows.Enabled());
    EXPECT_FALSE(form.txtRow[0].Enabled());
    EXPECT_EQ(form.Frame1.ForeColor(), ui::vbButtonText);
    EXPECT_TRUE(form.Frame1.Enabled());
    EXPECT_EQ(form.Frame2.ForeColor(), 1152000);
    EXPECT_TRUE(form.cmbStep2.Enabled());
}

TEST_F(StepFramesTest, WholeFrameSwitches) {
    StepsForm form;
    form.Frame1.setEnabled(false);
    // With false every direct member of Frame1 is disabled, option buttons included, while neither
    // the frame nor the window changes.
    FrameControlDisablerLFH(form, form.Frame1, false);
    EXPECT_FALSE(form.Frame1.Enabled());  // false leaves the frame as it was
    EXPECT_TRUE(form.isEnabled());
    EXPECT_FALSE(form.chkStep1.Enabled());
    EXPECT_FALSE(form.optMain[2].Enabled());

    form.setEnabled(false);
    // With true the window, the frame and the members all come back on, although the window was
    // disabled just before the call.
    FrameControlDisablerLFH(form, form.Frame1, true);
    EXPECT_TRUE(form.isEnabled());
    EXPECT_TRUE(form.Frame1.Enabled());
    EXPECT_TRUE(form.chkStep1.isEnabled());

    // Display hides the members only; the frame itself stays visible.
    FrameControlDisplayLFH(form, form.Frame1, false);
    EXPECT_FALSE(form.txtStep1.Visible());
    EXPECT_TRUE(form.Frame1.Visible());

    form.Frame1.setEnabled(false);
    // Frame1 was disabled just before, so the first call enables the frame as well as showing and
    // enabling txtStep1.
    FrameControlDisplayAndEnableLFH(form, form.Frame1, true, true);
    EXPECT_TRUE(form.Frame1.Enabled());
    EXPECT_TRUE(form.txtStep1.Visible());
    EXPECT_TRUE(form.txtStep1.Enabled());
    // With false, false the members are hidden and disabled, but the frame keeps the enabled state
    // the previous call gave it.
    FrameControlDisplayAndEnableLFH(form, form.Frame1, false, false);
    EXPECT_TRUE(form.Frame1.Enabled());
    EXPECT_FALSE(form.txtStep1.Visible());
    EXPECT_FALSE(form.txtStep1.Enabled());
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(StepFramesTest, KindSwitchesStopAtATimerAsTheyAlwaysDid) {
    StepsForm form;
    FrameCheckBoxDisablerLFH(form, form.Frame1, false);
    EXPECT_TRUE(form.chkStep1.Enabled());  // the timer, first in the window, stopped the visit
    // Exactly one error is recorded under the routine's name, and FrameControlExistsLFH stops at
    // the timer the same way, so it reports false even for a direct member.
    ASSERT_EQ(errorsOf("FrameCheckBoxDisablerLFH").size(), 1u);
    EXPECT_FALSE(FrameControlExistsLFH(form, form.Frame1, form.chkStep1));

    // The same routines on a window without a timer.
    BareForm plain;
    auto& frame = plain.add<ui::Frame>(&plain, "Frame1");
    auto& check = plain.add<ui::CheckBox>(&frame, "chkA");
    auto& option = plain.add<ui::OptionButton>(&frame, "optA", 0);
    auto& text = plain.add<ui::TextBox>(&frame, "txtA");
    auto& nestedFrame = plain.add<ui::Frame>(&frame, "FrameNested");
    auto& nested = plain.add<ui::CheckBox>(&nestedFrame, "chkNested");
    // Clears the error from the first half so the final check covers only the plain window.
    clearRecordedErrors();
    // Each kind routine touches only its own kind: the option button stays enabled until the
    // option button routine runs.
    FrameCheckBoxDisablerLFH(plain, frame, false);
    EXPECT_FALSE(check.Enabled());
    EXPECT_TRUE(option.Enabled());
    FrameOptionButtonDisablerLFH(plain, frame, false);
    EXPECT_FALSE(option.Enabled());
    FrameTextBoxDisablerLFH(plain, frame, false);
    EXPECT_FALSE(text.Enabled());
    // chkNested sits in FrameNested, not directly in frame, so no routine reaches it and
    // FrameControlExistsLFH reports false for it.
    EXPECT_TRUE(nested.Enabled());
    EXPECT_TRUE(FrameControlExistsLFH(plain, frame, check));
    EXPECT_FALSE(FrameControlExistsLFH(plain, frame, nested));
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(StepFramesTest, ArrayIndexExistsInTheFrameOnly) {
    StepsForm form;
    EXPECT_TRUE(FrameControlArrayIndexExistsLFH(form, form.FrameRows, 0));
    EXPECT_TRUE(FrameControlArrayIndexExistsLFH(form, form.FrameRows, 2));
    EXPECT_FALSE(FrameControlArrayIndexExistsLFH(form, form.FrameRows, 3));
    EXPECT_FALSE(FrameControlArrayIndexExistsLFH(form, form.FrameRows, -1));  // lblLoose counts for nothing
    // Frame2 holds no array controls, so even index 0 is absent.
    EXPECT_FALSE(FrameControlArrayIndexExistsLFH(form, form.Frame2, 0));
}

TEST_F(StepFramesTest, DisablingOneRowRecoloursByKind) {
    StepsForm form;
    // A marked colour on a row-1 option button in another frame shows that neither its state nor
    // its colour is touched.
    form.optMain[1].setBackColor(0x111111);
    // Row 1 of FrameRows is disabled and recoloured by kind: labels and check boxes take
    // vbButtonFace, text boxes and combo boxes vbWindowBackground.
    FrameDisableOneLineIfValidLFH(form, form.FrameRows, 1);
    EXPECT_FALSE(form.lblRow[1].Enabled());
    EXPECT_EQ(form.lblRow[1].BackColor(), ui::vbButtonFace);
    EXPECT_FALSE(form.chkRow[1].Enabled());
    EXPECT_EQ(form.chkRow[1].BackColor(), ui::vbButtonFace);
    EXPECT_FALSE(form.txtRow[1].Enabled());
    EXPECT_EQ(form.txtRow[1].BackColor(), ui::vbWindowBackground);
    EXPECT_FALSE(form.cmbRow[1].Enabled());
    EXPECT_EQ(form.cmbRow[1].BackColor(), ui::vbWindowBackground);
    // Other rows, other frames and other kinds keep their state.
    EXPECT_TRUE(form.txtRow[0].Enabled());
    EXPECT_TRUE(form.txtRow[2].Enabled());
    EXPECT_TRUE(form.txtOther[1].Enabled());
    EXPECT_TRUE(form.optMain[1].Enabled());
    EXPECT_EQ(form.optMain[1].BackColor(), 0x111111);

    // Indexes just outside 0 to 2 change nothing; each index gets a fresh form so that one case
    // cannot mask the other.
    for (int index : {-1, 3}) {
        StepsForm fresh;
        FrameDisableOneLineIfValidLFH(fresh, fresh.FrameRows, index);
        for (ui::Control* c : fresh.controls()) EXPECT_TRUE(c->Enabled()) << index;
    }
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(StepFramesTest, RightOfAReferenceControl) {
    StepsForm form;
    // txtRow[1] has Left 1050, so in row 1 only chkRow[1] at 2100 and cmbRow[1] at 3000 lie
    // strictly to its right; lblRow[1] at 150 lies left of it.
    FrameDisableOneLineRightOfLFH(form, form.FrameRows, form.txtRow[1], 1);
    EXPECT_FALSE(form.chkRow[1].Enabled());
    EXPECT_FALSE(form.cmbRow[1].Enabled());
    EXPECT_TRUE(form.txtRow[1].Enabled());  // the reference itself
    EXPECT_TRUE(form.lblTwin.Enabled());    // the same Left is not right of it
    EXPECT_TRUE(form.lblRow[1].Enabled());
    EXPECT_TRUE(form.chkRow[0].Enabled());
    // lblLoose at 1500 is right of 1050 but has no index, so a row-1 call passes it by.
    EXPECT_TRUE(form.lblLoose.Enabled());

    // Without an index the hide reaches every row and the loose label: anything in FrameRows with
    // Left above 1050 is hidden, while txtRow[2] at exactly 1050 stays.
    FrameHideRightOfControlLFH(form, form.FrameRows, form.txtRow[0], false);
    for (ui::Control* c :
         {static_cast<ui::Control*>(&form.chkRow[0]), static_cast<ui::Control*>(&form.cmbRow[2]),
          static_cast<ui::Control*>(&form.lblLoose)}) {
        EXPECT_FALSE(c->Visible()) << c->Name().toStdString();
    }
    EXPECT_TRUE(form.txtRow[2].Visible());
    EXPECT_TRUE(form.lblTwin.Visible());
    // true shows the same controls again.
    FrameHideRightOfControlLFH(form, form.FrameRows, form.txtRow[0], true);
    EXPECT_TRUE(form.lblLoose.Visible());
    EXPECT_TRUE(form.chkRow[0].Visible());

    // Index -1 means the frame's controls outside any array.
    FrameHideRightOfControlOneLineLFH(form, form.FrameRows, form.lblRow[0], false, -1);
    EXPECT_FALSE(form.lblLoose.Visible());
    EXPECT_TRUE(form.chkRow[0].Visible());
    FrameDisableOneLineRightOfLFH(form, form.FrameRows, form.lblRow[0], -1);
    EXPECT_FALSE(form.lblLoose.Enabled());
    EXPECT_TRUE(form.txtRow[0].Enabled());
}

TEST_F(StepFramesTest, RowsAfterAnIndex) {
    StepsForm form;
    // Rows with an index above 0 are hidden; lblLoose has no index and txtOther lies in another
    // frame, so both stay visible.
    FrameHideRowsAfterIndexLFH(form, form.FrameRows, false, 0);
    EXPECT_TRUE(form.txtRow[0].Visible());
    EXPECT_FALSE(form.txtRow[1].Visible());
    EXPECT_FALSE(form.cmbRow[2].Visible());
    EXPECT_TRUE(form.lblLoose.Visible());
    EXPECT_TRUE(form.txtOther[1].Visible());

    // Every row index is above -1, so showing with -1 brings txtRow[1] back.
    FrameHideRowsAfterIndexLFH(form, form.FrameRows, true, -1);
    EXPECT_TRUE(form.txtRow[1].Visible());
    // The loose label stands at index -1, which is above -2, so it is hidden along with row 0.
    FrameHideRowsAfterIndexLFH(form, form.FrameRows, false, -2);  // now the loose label counts
    EXPECT_FALSE(form.lblLoose.Visible());
    EXPECT_FALSE(form.txtRow[0].Visible());
    EXPECT_TRUE(recordedErrors().empty());
}

}  // namespace
}  // namespace quovix::test
