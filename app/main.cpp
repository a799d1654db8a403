#include <QApplication>

#include "platform/QtPlatform.h"
#include "shell/frmWizard.h"
#include "ui/Fonts.h"
#include "ui/QuovixForm.h"
#include "ui/ToolkitHooks.h"

// Start-up proper comes later; for now the program shows its first window.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // One style everywhere, so that the buttons' back colours show.
    QApplication::setStyle(QStringLiteral("Fusion"));
    quovix::ui::installFontSubstitutions();
    quovix::ui::installToolkitHooks();
    quovix::platform::installQtServices();
    quovix::frmWizard().Show();
    const int exitCode = QApplication::exec();
    quovix::ui::QuovixForm::unloadAll();
    return exitCode;
}
