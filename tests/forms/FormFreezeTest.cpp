/*
 * Exercises FormDisableRestoreToLastLFH, which freezes a pattern window while a disk is read and
 * later puts it back from a FormSnapshot. A freeze fills the snapshot with one entry per control.
 * It disables every control except End and its button frame, sets their back colour to button face
 * and stops the timer. It also turns the title into a bold, centred banner. A restore with the
 * same snapshot writes the recorded settings back, and seen captures the six properties a freeze
 * may change so two states can be compared. Freezes and restores must pair up: two freezes and one
 * restore leave the window frozen, and a restore with no freeze logs an error.
 */
#include "PatternTestForm.h"
#include "ui/Colours.h"

namespace quovix::test {
namespace {

// A window that reads trial files: a play button, a text box, a check box
// disabled from the start, a step frame with its own text box, a timer.
class StoresForm : public PatternForm {
public:
    // The colours and captions set here give each value a freeze could overwrite a known starting
    // point before any snapshot is taken.
    StoresForm() : PatternForm(QStringLiteral("frmStores")) {
        cmdPlay.setCaption(QStringLiteral("Play"));
        cmdPlay.setBackColor(0x123456);
        cmdEnd.setBackColor(0x00FF00);
        cmdEnd.setCaption(QStringLiteral("End QUOVIX"));
        lblTitle.setBackColor(0x445566);
        // chkLocked starts disabled so a restore can be shown to bring back a disabled control
        // rather than enabling everything.
        chkLocked.setEnabled(false);
        // A disabled frame whose text box keeps its own Enabled setting.
        Frame2.setEnabled(false);
        patternFormLoad(*this);
    }

    // These member initialisers run before the constructor body, so the controls already exist
    // when it sets their properties. Frame2 must come before txtInner, which is parented to it.
    ui::CommandButton& cmdPlay = add<ui::CommandButton>(this, "cmdPlay");
    ui::TextBox& txtFile = add<ui::TextBox>(this, "txtFile");
    ui::CheckBox& chkLocked = add<ui::CheckBox>(this, "chkLocked");
    ui::Frame& Frame2 = add<ui::Frame>(this, "Frame2");
    ui::TextBox& txtInner = add<ui::TextBox>(&Frame2, "txtInner");
    ui::Timer& tmrPlay = add<ui::Timer>(this, "tmrPlay");
};

// Everything a freeze may change, control by control.
struct SeenControl {
    // Compared with the defaulted ==, so a restore must bring back all six values on every
    // control.
    bool enabled;
    long backColour;
    QString caption;
    bool bold;
    long left;
    long width;
    bool operator==(const SeenControl&) const = default;
};

// gtest calls this PrintTo, so a failing comparison shows readable fields instead of raw bytes.
void PrintTo(const SeenControl& c, std::ostream* os) {
    *os << "{enabled " << c.enabled << ", colour " << c.backColour << ", '" << c.caption.toStdString()
        << "', bold " << c.bold << ", left " << c.left << ", width " << c.width << "}";
}

// Controls are captured in the order form.controls() yields them, so comparing two captures also
// needs the same controls in the same order.
std::vector<SeenControl> seen(const ui::QuovixForm& form) {
    std::vector<SeenControl> all;
    for (const ui::Control* c : form.controls()) {
        all.push_back({c->Enabled(), c->BackColor(), c->Caption(), c->FontBold(), c->Left(), c->Width()});
    }
    return all;
}

using FormFreezeTest = PatternTest;

TEST_F(FormFreezeTest, FreezeLeavesOnlyEndLiveAndShowsTheBanner) {
    StoresForm form;
    FormSnapshot snapshot;
    FormDisableRestoreToLastLFH(form, true, snapshot, true);

    // The snapshot has exactly one entry per control on the form.
    EXPECT_EQ(snapshot.size(), form.controls().size());
    // Play, the file box and Continue all end disabled and button-faced, whatever colour each had
    // beforehand.
    for (ui::Control* c : {static_cast<ui::Control*>(&form.cmdPlay), static_cast<ui::Control*>(&form.txtFile),
                           static_cast<ui::Control*>(&form.cmdContinue)}) {
        EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
        EXPECT_EQ(c->BackColor(), ui::vbButtonFace) << c->Name().toStdString();
    }
    EXPECT_FALSE(form.tmrPlay.Enabled());
    EXPECT_TRUE(form.cmdEnd.Enabled());
    // End keeps the colour set in the constructor rather than taking the button face.
    EXPECT_EQ(form.cmdEnd.BackColor(), 0x00FF00);
    EXPECT_TRUE(form.FrameButtons.Enabled());
    // QWidget::isEnabled is false when any parent widget is disabled, so this also shows that
    // FrameButtons and the window stay live.
    EXPECT_TRUE(form.cmdEnd.isEnabled());  // usable, not merely flagged

    EXPECT_TRUE(form.lblTitle.FontBold());
    EXPECT_EQ(form.lblTitle.BackColor(), 0x10EE00);
    EXPECT_TRUE(form.lblTitle.Enabled());
    EXPECT_EQ(form.lblTitle.Caption(), QStringLiteral("Reading Disk please wait ..."));
    // The banner is centred within one pixel (15 twips) of half the form width less the label
    // width.
    EXPECT_NEAR(static_cast<double>(form.lblTitle.Left()),
                (static_cast<double>(form.Width()) - static_cast<double>(form.lblTitle.Width())) / 2, 15.0);
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(FormFreezeTest, RestorePutsBackEveryControlAsItWas) {
    StoresForm form;
    const std::vector<SeenControl> before = seen(form);
    FormSnapshot snapshot;
    FormDisableRestoreToLastLFH(form, true, snapshot, true);
    FormDisableRestoreToLastLFH(form, false, snapshot, true);

    // Every control's six captured properties match the state before the freeze.
    EXPECT_EQ(seen(form), before);
    EXPECT_FALSE(form.chkLocked.Enabled());  // disabled before, disabled after
    // The explicit settings come back, not the states inherited from a
    // disabled frame: the inner box is enabled again once its frame is.
    EXPECT_FALSE(form.Frame2.Enabled());
    // The stored Enabled flag of txtInner was true even though its disabled frame made it
    // unusable, and that stored flag is what comes back.
    EXPECT_TRUE(form.txtInner.Enabled());
    form.Frame2.setEnabled(true);
    EXPECT_TRUE(form.txtInner.isEnabled());
    // The timer that the freeze stopped runs again after the restore.
    EXPECT_TRUE(form.tmrPlay.Enabled());
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(FormFreezeTest, TwoFreezesAndOneRestoreLeaveTheWindowFrozen) {
    StoresForm form;
    FormSnapshot snapshot;
    FormDisableRestoreToLastLFH(form, true, snapshot, true);
    // After a second freeze, the one restore leaves the controls disabled and the banner caption
    // in place, while the title's bold comes back off.
    FormDisableRestoreToLastLFH(form, true, snapshot, true);
    FormDisableRestoreToLastLFH(form, false, snapshot, true);

    EXPECT_FALSE(form.cmdPlay.Enabled());
    EXPECT_EQ(form.cmdPlay.BackColor(), ui::vbButtonFace);
    EXPECT_FALSE(form.txtFile.Enabled());
    EXPECT_FALSE(form.cmdContinue.Enabled());
    EXPECT_TRUE(form.cmdEnd.Enabled());
    EXPECT_TRUE(form.FrameButtons.Enabled());
    EXPECT_EQ(form.lblTitle.Caption(), QStringLiteral("Reading Disk please wait ..."));
    EXPECT_FALSE(form.lblTitle.FontBold());
}

// The name cmdEnd alone does not exempt a control: this label is frozen like any other, while the
// title stays enabled to carry the banner.
TEST_F(FormFreezeTest, ALabelNamedCmdEndIsFrozenLikeAnyOther) {
    BareForm form;
    auto& title = form.add<ui::Label>(&form, "lblTitle");
    auto& impostor = form.add<ui::Label>(&form, "cmdEnd");
    impostor.setBackColor(0x0000FF);
    FormSnapshot snapshot;
    FormDisableRestoreToLastLFH(form, true, snapshot, true);
    EXPECT_FALSE(impostor.Enabled());
    EXPECT_EQ(impostor.BackColor(), ui::vbButtonFace);
    EXPECT_TRUE(title.Enabled());
    EXPECT_TRUE(recordedErrors().empty());
}

// A window with no FrameButtons still freezes and restores without errors, and its title caption
// returns unchanged.
TEST_F(FormFreezeTest, WindowWithoutButtonFrameFreezesAndRestores) {
    BareForm form;
    form.add<ui::Label>(&form, "lblTitle").setCaption(QStringLiteral("Trial Player"));
    auto& play = form.add<ui::CommandButton>(&form, "cmdPlay");
    FormSnapshot snapshot;
    FormDisableRestoreToLastLFH(form, true, snapshot, true);
    EXPECT_FALSE(play.Enabled());
    FormDisableRestoreToLastLFH(form, false, snapshot, true);
    EXPECT_TRUE(play.Enabled());
    EXPECT_EQ(form.control(QStringLiteral("lblTitle"))->Caption(), QStringLiteral("Trial Player"));
    EXPECT_TRUE(recordedErrors().empty());
}

// With an empty snapshot, the restore stops before changing anything: Play stays as disabled as it
// was set, and exactly one error, numbered 9, is logged under the procedure's name.
TEST_F(FormFreezeTest, RestoreWithoutAFreezeStopsWithALoggedError) {
    StoresForm form;
    FormSnapshot snapshot;
    form.cmdPlay.setEnabled(false);
    FormDisableRestoreToLastLFH(form, false, snapshot, true);
    EXPECT_FALSE(form.cmdPlay.Enabled());
    const std::vector<ErrorInfo> errors = errorsOf("FormDisableRestoreToLastLFH");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].number, 9);
}

// With no lblTitle, controls are still disabled before the banner step, and that step logs exactly
// one error.
TEST_F(FormFreezeTest, BannerNeedsATitle) {
    BareForm form;
    auto& play = form.add<ui::CommandButton>(&form, "cmdPlay");
    FormSnapshot snapshot;
    FormDisableRestoreToLastLFH(form, true, snapshot, true);
    EXPECT_FALSE(play.Enabled());  // frozen up to the banner step
    EXPECT_EQ(errorsOf("FormDisableRestoreToLastLFH").size(), 1u);
}

}  // namespace
}  // namespace quovix::test
