#include "ShellTestSupport.h"
#include "display/frmStores.h"
#include "factory/frmFactory.h"
#include "shell/frmReception.h"
#include "ui/Colours.h"
#include "ui/KeyCodes.h"

namespace quovix::test {
namespace {

using ReceptionTest = ShellTest;

TEST_F(ReceptionTest, TickingAPlaceAndContinueOpensItsWindowWithReceptionAsCaller) {
    FrmReception& reception = frmReception();
    reception.Show();
    EXPECT_EQ(reception.optMain[2].Caption(), "Factory and Simulator");
    reception.optMain[2].setValue(true);
    EXPECT_EQ(reception.frmNextFP.data(), &frmFactory());
    EXPECT_EQ(reception.cmdContinue.BackColor(), ui::colourActNext);
    reception.cmdContinue.click();
    EXPECT_FALSE(reception.Visible());
    EXPECT_TRUE(frmFactory().Visible());
    EXPECT_EQ(frmFactory().frmCalledByFP.data(), &reception);
}

TEST_F(ReceptionTest, ContinueEndsAWalkBackUnlessAScriptPlays) {
    FrmReception& reception = frmReception();
    reception.optMain[0].setValue(true);
    for (int scriptMode : {2, 0}) {
        blnTimeTravellerGP = true;
        lngScriptModeGP = scriptMode;
        reception.cmdContinue_Click();
        EXPECT_EQ(blnTimeTravellerGP, scriptMode != 0) << scriptMode;
        EXPECT_TRUE(frmStores().Visible());
    }
}

TEST_F(ReceptionTest, EscapeOnlySaysThatReceptionIsTheFirstWindow) {
    FrmReception& reception = frmReception();
    reception.Show();
    int key = ui::vbKeyEscape;
    reception.Form_KeyDown(key, 0);
    ASSERT_EQ(ui::modalTranscript().size(), 1u);
    EXPECT_EQ(ui::modalTranscript()[0].title, "QUOVIX: Message to Time Travellers");
    EXPECT_TRUE(reception.Visible());
    key = ui::vbKeyEscape;
    reception.Form_KeyDown(key, 1);
    EXPECT_EQ(ui::modalTranscript().size(), 1u) << "Shift+Escape does nothing";
}

}  // namespace
}  // namespace quovix::test
