// The shell from the program itself: a fresh start shows the Wizard, which
// leads to Reception; Reception leads to the Office and back; the Information
// buttons of the workplaces open the Information window and Return comes back.

#include <QApplication>

#include "ShellRoadSupport.h"
#include "shell/frmInformation.h"
#include "shell/frmWizard.h"
#include "ui/Controls.h"

namespace quovix::test {
namespace {

using ShellRoad = ShellRoadTest;

// Walks the program's own start road. The ASSERT stops the test at once if the start did not leave
// the Wizard showing, so no click lands on a hidden window.
TEST_F(ShellRoad, TheWizardLeadsToReceptionWhichLeadsToTheOfficeAndBack) {
    FrmWizard& wizard = frmWizard();
    ASSERT_TRUE(wizard.Visible());
    EXPECT_TRUE(wizard.optTodo[kWizardGoToReception].Value());
    wizard.cmdContinue.click();

    FrmReception& reception = frmReception();
    EXPECT_TRUE(reception.Visible());
    EXPECT_TRUE(reception.optMain[kReceptionStores].Value());
    EXPECT_EQ(QApplication::focusWidget(), &reception.cmdContinue);

    reception.optMain[kReceptionOffice].click();
    reception.cmdContinue.click();
    FrmOffice& office = frmOffice();
    ASSERT_TRUE(office.Visible());
    // Office records Reception as its caller, and Reception is the window that Office's Continue
    // shows again at the end of this test.
    EXPECT_EQ(office.frmCalledByFP.data(), &reception);
    EXPECT_TRUE(office.optAdvice[0].Value());
    EXPECT_TRUE(office.optInstructionFormat[1].Value());
    EXPECT_EQ(office.sldSetting[1].Value(), 30);
    // The fake settings store is emptied here so that the count of nine below covers only what
    // Office's Continue saves, and nothing the start wrote.
    platform::fakes().settings.values.clear();

    office.cmdContinue.click();
    EXPECT_EQ(platform::fakes().settings.values.size(), 9u);
    EXPECT_EQ(platform::fakes().settings.values["Frame 06"], "2") << "the start used one chance";
    EXPECT_TRUE(reception.Visible());
    EXPECT_EQ(errorsText(), "");
}

// Reception itself (place -1) is shown directly, and every other workplace is reached from
// Reception through continueFromReception. In each one, Information must hide the workplace and
// record it as the Information window's caller. Return must then hide Information and show the
// workplace again.
TEST_F(ShellRoad, EachWorkplacesInformationButtonOpensInformationAndReturnComesBack) {
    struct Workplace {
        int place;  // -1: Reception itself
        const char* window;
    };
    for (const Workplace& workplace :
         {Workplace{-1, "frmReception"}, Workplace{kReceptionLibrary, "frmLibrary"},
          Workplace{kReceptionLineLibrary, "frmLineLibrary"},
          Workplace{kReceptionQualityControl, "frmQualityControl"}}) {
        SCOPED_TRACE(workplace.window);
        if (workplace.place >= 0) {
            continueFromReception(workplace.place);
        } else {
            frmReception().Show();
        }
        ui::QuovixForm* window = ui::QuovixForm::findLoaded(QString::fromLatin1(workplace.window));
        ASSERT_TRUE(window && window->Visible());

        // The control is looked up by name and then cast. A workplace whose cmdInformation is
        // missing, or is not a CommandButton, fails the ASSERT instead of crashing on the click.
        auto* information =
            dynamic_cast<ui::CommandButton*>(window->control(QStringLiteral("cmdInformation")));
        ASSERT_NE(information, nullptr);
        information->click();
        EXPECT_FALSE(window->Visible());
        EXPECT_TRUE(frmInformation().Visible());
        EXPECT_EQ(frmInformation().frmCalledByFP.data(), window);

        frmInformation().cmdReturn.click();
        EXPECT_FALSE(frmInformation().Visible());
        EXPECT_TRUE(window->Visible());
        // The workplace is hidden so that the next pass starts with none of this pass's windows
        // showing.
        window->Hide();
    }
    EXPECT_EQ(errorsText(), "");
}

}  // namespace
}  // namespace quovix::test
