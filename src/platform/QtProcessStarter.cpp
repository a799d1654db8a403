/*
 * Starts this executable again, detached, through a replaceable launcher that defaults to
 * QProcess::startDetached.
 */
#include "platform/QtProcessStarter.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

namespace quovix::platform {

QtProcessStarter::QtProcessStarter(Launcher launcher) : launcher_(std::move(launcher)) {
    // An empty launcher is replaced, so launcher_ can always be called.
    if (!launcher_) {
        launcher_ = [](const QString& program, const QStringList& arguments) {
            return QProcess::startDetached(program, arguments);
        };
    }
}

std::string QtProcessStarter::ownProgramPath() {
    // encodeName turns the path into the local file-name encoding before it becomes a std::string.
    return QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
}

bool QtProcessStarter::startOwnProgram(const std::vector<std::string>& arguments) {
    const QString program = QCoreApplication::applicationFilePath();
    // An empty application path returns false without calling the launcher.
    if (program.isEmpty()) return false;
    QStringList list;
    for (const std::string& argument : arguments) list << QString::fromStdString(argument);
    return launcher_(program, list);
}

}  // namespace quovix::platform
