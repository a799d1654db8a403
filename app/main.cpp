#include <QApplication>
#include <QStringList>
#include <QWidget>
#include <algorithm>

#include "platform/QtPlatform.h"
#include "services/libUtilitiesVB.h"
#include "services/prjMainState.h"
#include "shell/frmOffice.h"
#include "startup/ProgramHooks.h"
#include "startup/prjMain.h"
#include "ui/Fonts.h"
#include "ui/ProgramStyle.h"
#include "ui/QuovixForm.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(QUOVIX_VERSION));
    quovix::ui::installProgramStyle();
    quovix::ui::installFontSubstitutions();
    quovix::platform::installQtServices();
    quovix::installProgramHooks();

    // The desktop opens a data file by giving its path; a path with blanks may
    // arrive as several arguments, so they are joined again.
    quovix::setCommandLineFile(QApplication::arguments().mid(1).join(QLatin1Char(' ')).toStdString());
    quovix::Main();
    // A start-up that stopped before any window was shown leaves nothing to
    // wait for.
    const QWidgetList windows = QApplication::topLevelWidgets();
    const bool anyShown = std::any_of(windows.begin(), windows.end(),
                                      [](const QWidget* window) { return window->isVisible(); });
    const int exitCode = anyShown ? QApplication::exec() : 0;

    // The event loop ends when the last way out closes it; the Office keeps
    // its settings and the copy is marked ended as on every other way out.
    if (quovix::FrmOffice* office = quovix::ui::loadedInstance<quovix::FrmOffice>()) {
        office->SaveOfficeSettings(true);
    }
    quovix::ui::QuovixForm::unloadAll();
    quovix::StopProcessNow(exitCode);
}
