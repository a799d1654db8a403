// The Information window: what it shows of the running program, Return and
// the walk back with Escape, the constants window, and the program's pages.

#include <QCoreApplication>
#include <QFileInfo>
#include <utility>

#include "ShellTestSupport.h"
#include "shell/InformationAddresses.h"
#include "shell/frmInformation.h"
#include "shell/frmReception.h"
#include "startup/frmQuovixConstants.h"
#include "ui/KeyCodes.h"

namespace quovix::test {
namespace {

class InformationTest : public ShellTest {
protected:
    void TearDown() override {
        // Clears the process-wide application version before the base teardown, because the
        // loading test sets it through QCoreApplication and later tests would otherwise still see
        // "1.01".
        QCoreApplication::setApplicationVersion(QString());
        ShellTest::TearDown();
    }

    // Reception's Information button, as the user presses it.
    static FrmInformation& informationFromReception() {
        FrmReception& reception = frmReception();
        // Reception is shown first so the button press comes from a visible window; that press is
        // what records Reception as Information's caller, which the Return test reads from
        // frmCalledByFP.
        reception.Show();
        reception.cmdInformation.click();
        return frmInformation();
    }

    // Calls the form's key handler directly with a key code and shift state; these tests pass 1
    // for Shift and 2 for Ctrl.
    static void press(ui::QuovixForm& form, int key, int shift = 0) { form.Form_KeyDown(key, shift); }
};

TEST_F(InformationTest, LoadingShowsTheRunningProgramsFileVersionAndFolder) {
    // The version must be set before frmInformation() loads the window, since loading reads it;
    // the text "1.01" is expected to appear as "1.1.0", and the file name without an ".exe"
    // ending.
    QCoreApplication::setApplicationVersion(QStringLiteral("1.01"));
    FrmInformation& information = frmInformation();
    EXPECT_EQ(information.lblAppValue[0].Caption(),
              QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    EXPECT_FALSE(information.lblAppValue[0].Caption().endsWith(QStringLiteral(".exe")));
    EXPECT_EQ(information.lblAppValue[1].Caption(), "1.1.0");
    EXPECT_EQ(information.lblAppValue[2].Caption(), QCoreApplication::applicationDirPath());
    EXPECT_EQ(information.lblApp[1].Caption(), "Version:");
    EXPECT_TRUE(information.txtURL.Locked());
    EXPECT_EQ(information.lblContact.Caption(),
              "Before contacting us with requests for assistance, please go to the Office and set the advice "
              "level to Introductory Mode.");
    // Return is expected green and placed to the left of End.
    EXPECT_EQ(information.cmdReturn.BackColor(), 0x00FF00);
    EXPECT_LT(information.cmdReturn.Left(), information.cmdEnd.Left());
}

TEST_F(InformationTest, ReturnShowsTheCallerAndDoesNothingBeforeAnyCaller) {
    FrmInformation& alone = frmInformation();
    // Shown directly, with no caller recorded, Return has nowhere to go, so the window stays
    // visible instead of hiding.
    alone.Show();
    alone.cmdReturn.click();
    EXPECT_TRUE(alone.Visible()) << "no caller was ever recorded";

    // Reaching Information through Reception hides Reception; Return then hides Information and
    // shows Reception again.
    FrmInformation& information = informationFromReception();
    EXPECT_FALSE(frmReception().Visible());
    EXPECT_TRUE(information.Visible());
    EXPECT_EQ(information.frmCalledByFP.data(), &frmReception());
    information.cmdReturn.click();
    EXPECT_FALSE(information.Visible());
    EXPECT_TRUE(frmReception().Visible());
}

TEST_F(InformationTest, EscapeWalksBackToTheCallerWhoseContinueComesBackHere) {
    FrmInformation& information = informationFromReception();
    // Only an unshifted Escape walks back, so Shift+Escape leaves the window as it is.
    press(information, ui::vbKeyEscape, 1);
    EXPECT_TRUE(information.Visible()) << "Shift+Escape does nothing";

    // Escape hides Information, shows Reception, raises the global time-traveller flag and sets
    // Reception's next form to Information, so Reception's Continue leads forward here again.
    press(information, ui::vbKeyEscape);
    EXPECT_FALSE(information.Visible());
    EXPECT_TRUE(frmReception().Visible());
    EXPECT_TRUE(blnTimeTravellerGP);
    EXPECT_EQ(frmReception().frmNextFP.data(), &information);

    frmReception().cmdContinue.click();
    EXPECT_TRUE(information.Visible());
    // The caller recorded at the first opening survives the walk back and forward.
    information.cmdReturn.click();
    EXPECT_TRUE(frmReception().Visible()) << "Return still goes to the caller";
}

TEST_F(InformationTest, TheConstantsWindowOpensWithInformationAsItsCallerAndWalksBackToIt) {
    FrmInformation& information = informationFromReception();
    // The constants button hides Information and records it as the constants window's caller, so
    // that window's Return comes back here.
    information.cmdProgramConstants.click();
    FrmQuovixConstants& constants = frmQuovixConstants();
    EXPECT_FALSE(information.Visible());
    EXPECT_TRUE(constants.Visible());
    EXPECT_EQ(constants.frmCalledByFP.data(), &information);

    constants.cmdReturn.click();
    EXPECT_TRUE(information.Visible());
    // Opening the constants window does not replace Information's own caller, so its Return still
    // reaches Reception.
    information.cmdReturn.click();
    EXPECT_TRUE(frmReception().Visible()) << "Information's own Return still goes to its caller";

    information.Show();
    // The click handler is called directly this time; Escape on the constants window then walks
    // back and records it as Information's next form, as Escape did between Reception and
    // Information.
    information.cmdProgramConstants_Click();
    press(constants, ui::vbKeyEscape);
    EXPECT_TRUE(information.Visible());
    EXPECT_FALSE(constants.Visible());
    EXPECT_EQ(information.frmNextFP.data(), &constants) << "the walk back records the way forward";
}

// The program's website is a stand-in under the reserved ".invalid" domain:
// the window shows no address, and no button opens one.
TEST_F(InformationTest, AWebsiteNoBrowserReachesIsNeitherShownNorOpened) {
    FrmInformation& information = informationFromReception();
    // The hidden-control checks below mean something only if the configured address counts as
    // unreachable.
    ASSERT_FALSE(websiteAddressReachable(kQuovixWebsiteAddress));
    EXPECT_FALSE(information.txtURL.isVisible());
    EXPECT_FALSE(information.cmdOnlineHelp.isVisible());
    EXPECT_FALSE(information.cmdContact.isVisible());
    // The explanations must not point the user at an address or a button that is hidden.
    EXPECT_FALSE(information.lblExplanation[0].Caption().contains(QStringLiteral("URL")));
    EXPECT_FALSE(information.lblContact.Caption().contains(QStringLiteral("button")));
    // The fake web service records each address it is asked to open, so opens can be counted
    // without a browser.
    auto& web = platform::fakes().web;
    // F1 with Ctrl opens nothing; plain F1 opens exactly one page, whose address contains
    // "information", and records no error.
    press(information, ui::vbKeyF1, 2);
    EXPECT_TRUE(web.opened.empty()) << "F1 with Ctrl does nothing";
    press(information, ui::vbKeyF1);
    ASSERT_EQ(web.opened.size(), 1u);
    EXPECT_NE(web.opened[0].find("information"), std::string::npos) << web.opened[0];
    EXPECT_TRUE(recordedErrors().empty());
}

TEST(InformationAddresses, OnlyAnAddressOutsideTheReservedDomainIsReachable) {
    // The cases show the check goes by the host name rather than plain text: any host under the
    // reserved domain is unreachable whatever its path, while a host that is just "invalid" or a
    // path ending in ".invalid" counts as reachable.
    const std::pair<const char*, bool> cases[] = {
        {"https://www.quovix.invalid/", false},
        {"https://www.quovix.invalid/contact", false},
        {"http://invalid/", true},
        {"https://www.example.org/", true},
        {"https://www.example.org/help.invalid", true},
        {"", false},
    };
    // The address is streamed into the failure message so a failing row names itself.
    for (const auto& [address, reachable] : cases)
        EXPECT_EQ(websiteAddressReachable(address), reachable) << address;
}

}  // namespace
}  // namespace quovix::test
