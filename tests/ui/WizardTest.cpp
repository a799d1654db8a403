#include <QApplication>
#include <QTimer>

#include "TestForm.h"
#include "shell/frmWizard.h"

namespace quovix::test {
namespace {

using WizardTest = UiTest;

TEST_F(WizardTest, FirstWindowShowsItsCaptionAndEndButton) {
    FrmWizard& wizard = frmWizard();
    wizard.Show();
    EXPECT_EQ(wizard.Caption(), QString::fromUtf8("QUOVIX\u00AE Wizard"));
    EXPECT_EQ(wizard.control("cmdEnd"), &wizard.cmdEnd);
    EXPECT_EQ(wizard.cmdEnd.Caption(), "End");
    EXPECT_EQ(wizard.cmdEnd.Container(), &wizard.FrameButtons);
}

// The program's event loop ends when End is pressed, and when the application
// is told to quit, although the windows refuse to be closed.
TEST_F(WizardTest, EndButtonOrQuitEndsTheEventLoop) {
    for (bool viaEnd : {true, false}) {
        frmWizard().Show();
        QTimer::singleShot(0, [viaEnd] {
            if (viaEnd) {
                frmWizard().cmdEnd.setValue(true);
            } else {
                QCoreApplication::quit();
            }
        });
        QTimer guard;  // a refusal to quit fails the test instead of hanging it
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guard.start(5000);
        EXPECT_EQ(QApplication::exec(), 0) << (viaEnd ? "End" : "quit");
        ui::QuovixForm::unloadAll();
        EXPECT_EQ(ui::loadedInstance<FrmWizard>(), nullptr);
    }
}

}  // namespace
}  // namespace quovix::test
