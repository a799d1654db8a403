/*
 * Tests for the Darkroom window: Reception opens it through its fifth main option, Return unloads
 * it rather than hiding it, and Reception can load it again. Reset only asks its question, and
 * Escape goes back to the calling form.
 */
#include "LaboratoryWindowSupport.h"
#include "laboratory/frmDarkroom.h"
#include "shell/frmReception.h"
#include "ui/KeyCodes.h"

namespace quovix::test {
namespace {

using Darkroom = LaboratoryWindowTest;

// Return unloads the Darkroom, so no instance is left; a second Continue must create a new one and
// link it to Reception again.
TEST_F(Darkroom, ReceptionOpensItReturnUnloadsItAndReceptionOpensItAgain) {
    FrmReception& reception = frmReception();
    reception.Show();
    reception.optMain[4].setValue(true);
    reception.cmdContinue.click();
    FrmDarkroom* darkroom = ui::loadedInstance<FrmDarkroom>();
    ASSERT_NE(darkroom, nullptr);
    EXPECT_TRUE(darkroom->Visible());
    EXPECT_FALSE(reception.Visible());
    EXPECT_EQ(darkroom->frmCalledByFP.data(), &reception);
    EXPECT_EQ(darkroom->lblAnnouncement.Caption(), "Under construction ");
    EXPECT_TRUE(darkroom->lblAnnouncement.FontBold());
    EXPECT_EQ(darkroom->lblAnnouncement.FontSize(), 36);
    EXPECT_TRUE(darkroom->lblExplanation.Caption().endsWith("This task we have called 'Film to Trials'"));
    EXPECT_EQ(darkroom->cmdContinue.Caption(), "Return");

    darkroom->cmdContinue.click();
    EXPECT_EQ(ui::loadedInstance<FrmDarkroom>(), nullptr) << "Return unloads the Darkroom";
    EXPECT_TRUE(reception.Visible());

    // The place is still ticked: Continue loads the Darkroom afresh.
    reception.cmdContinue.click();
    FrmDarkroom* again = ui::loadedInstance<FrmDarkroom>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->Visible());
    EXPECT_EQ(again->frmCalledByFP.data(), &reception);
    EXPECT_FALSE(reception.Visible());
}

// With No queued, the reset question is asked and answered, and the window stays open with its
// title unchanged.
TEST_F(Darkroom, ResetChangesNothingAndEscapeShowsReception) {
    FrmReception& reception = frmReception();
    FrmDarkroom& darkroom = frmDarkroom();
    darkroom.frmCalledByFP = &reception;
    darkroom.Show();
    ui::queueModalAnswer(vbNo);
    darkroom.cmdReset.click();
    EXPECT_TRUE(darkroom.Visible());
    EXPECT_EQ(darkroom.lblTitle.Caption(), "Welcome to the QUOVIX Darkroom");
    // Zero answers pending shows that the queued answer was used by the question.
    EXPECT_EQ(ui::pendingModalAnswers(), 0u) << "the reset question was asked";
    int key = ui::vbKeyEscape;
    darkroom.Form_KeyDown(key, 0);
    EXPECT_TRUE(reception.Visible());
    EXPECT_FALSE(darkroom.Visible());
}

}  // namespace
}  // namespace quovix::test
