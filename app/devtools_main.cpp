#include <QApplication>
#include <cstdio>

#include "devtools/DeveloperWindows.h"
#include "ui/ProgramStyle.h"
#include "ui/QuovixForm.h"

// quovix-devtools <window>: opens one of the developer windows by name.
int main(int argc, char** argv) {
    constexpr int kUsageExitCode = 2;
    // The name is checked before the application object, which needs a display.
    if (argc != 2 || quovix::developerWindowName(QString::fromLocal8Bit(argv[1])).isEmpty()) {
        std::fputs(quovix::developerToolsUsage().toLocal8Bit().constData(), stderr);
        return kUsageExitCode;
    }
    QApplication app(argc, argv);
    quovix::ui::installProgramStyle();
    quovix::installDeveloperToolsServices();
    quovix::openDeveloperWindow(QString::fromLocal8Bit(argv[1]));
    const int exitCode = QApplication::exec();
    quovix::ui::QuovixForm::unloadAll();
    return exitCode;
}
