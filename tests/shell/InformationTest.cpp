// The Information window: what it shows of the running program, Return and
// the walk back with Escape, the constants window, and the program's pages.

#include <QCoreApplication>
#include <QFileInfo>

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
        QCoreApplication::setApplicationVersion(QString());
        ShellTest::TearDown();
    }

    // Reception's Information button, as the user presses it.
    static FrmInformation& informationFromReception() {
        FrmReception& reception = frmReception();
        reception.Show();
        reception.cmdInformation.click();
        return frmInformation();
    }

    static void press(ui::QuovixForm& form, int key, int shift = 0) { form.Form_KeyDown(key, shift); }
};

TEST_F(InformationTest, LoadingShowsTheRunningProgramsFileVersionAndFolder) {
    QCoreApplication::setApplicationVersion(QStringLiteral("1.01"));
    FrmInformation& information = frmInformation();
    EXPECT_EQ(information.lblAppValue[0].Caption(),
              QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    EXPECT_FALSE(information.lblAppValue[0].Caption().endsWith(QStringLiteral(".exe")));
    EXPECT_EQ(information.lblAppValue[1].Caption(), "1.1.0");
    EXPECT_EQ(information.lblAppValue[2].Caption(), QCoreApplication::applicationDirPath());
    EXPECT_EQ(information.lblApp[1].Caption(), "Version:");
    EXPECT_EQ(information.txtURL.Text(), "https://www.quovix.invalid/");
    EXPECT_TRUE(information.txtURL.Locked());
    EXPECT_EQ(information.lblContact.Caption(),
              "Before contacting us with requests for assistance, please go to the Office and set the advice "
              "level to Introductory Mode. Also read the website.  Failing that, please press the button on "
              "the right");
    EXPECT_EQ(information.cmdReturn.BackColor(), 0x00FF00);
    EXPECT_LT(information.cmdReturn.Left(), information.cmdEnd.Left());
}

TEST_F(InformationTest, ReturnShowsTheCallerAndDoesNothingBeforeAnyCaller) {
    FrmInformation& alone = frmInformation();
    alone.Show();
    alone.cmdReturn.click();
    EXPECT_TRUE(alone.Visible()) << "no caller was ever recorded";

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
    press(information, ui::vbKeyEscape, 1);
    EXPECT_TRUE(information.Visible()) << "Shift+Escape does nothing";

    press(information, ui::vbKeyEscape);
    EXPECT_FALSE(information.Visible());
    EXPECT_TRUE(frmReception().Visible());
    EXPECT_TRUE(blnTimeTravellerGP);
    EXPECT_EQ(frmReception().frmNextFP.data(), &information);

    frmReception().cmdContinue.click();
    EXPECT_TRUE(information.Visible());
    information.cmdReturn.click();
    EXPECT_TRUE(frmReception().Visible()) << "Return still goes to the caller";
}

TEST_F(InformationTest, TheConstantsWindowOpensWithInformationAsItsCallerAndWalksBackToIt) {
    FrmInformation& information = informationFromReception();
    information.cmdProgramConstants.click();
    FrmQuovixConstants& constants = frmQuovixConstants();
    EXPECT_FALSE(information.Visible());
    EXPECT_TRUE(constants.Visible());
    EXPECT_EQ(constants.frmCalledByFP.data(), &information);

    constants.cmdReturn.click();
    EXPECT_TRUE(information.Visible());
    information.cmdReturn.click();
    EXPECT_TRUE(frmReception().Visible()) << "Information's own Return still goes to its caller";

    information.Show();
    information.cmdProgramConstants_Click();
    press(constants, ui::vbKeyEscape);
    EXPECT_TRUE(information.Visible());
    EXPECT_FALSE(constants.Visible());
    EXPECT_EQ(information.frmNextFP.data(), &constants) << "the walk back records the way forward";
}

TEST_F(InformationTest, TheWebsiteAndContactButtonsHandTheirAddressesToTheWebOpener) {
    FrmInformation& information = frmInformation();
    auto& web = platform::fakes().web;
    web.result = false;  // no browser: nothing is reported
    information.cmdOnlineHelp.click();
    information.cmdContact.click();
    ASSERT_EQ(web.opened.size(), 2u);
    EXPECT_EQ(web.opened[0], kQuovixWebsiteAddress);
    EXPECT_EQ(web.opened[1], "https://www.quovix.invalid/contact");
    EXPECT_TRUE(ui::modalTranscript().empty());
    EXPECT_TRUE(recordedErrors().empty());

    press(information, ui::vbKeyF1, 2);
    EXPECT_EQ(web.opened.size(), 2u) << "F1 with Ctrl does nothing";
    press(information, ui::vbKeyF1);
    ASSERT_EQ(web.opened.size(), 3u);
    EXPECT_NE(web.opened[2].find("information"), std::string::npos) << web.opened[2];
}

}  // namespace
}  // namespace quovix::test
