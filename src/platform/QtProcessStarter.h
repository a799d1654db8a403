#pragma once
// Starts this program's own executable (from /proc/self/exe, through
// QCoreApplication) detached, with an argument list and no shell.

#include <QString>
#include <QStringList>
#include <functional>

#include "platform/ProcessStarter.h"

namespace quovix::platform {

class QtProcessStarter : public ProcessStarter {
public:
    // What starts the process; QProcess::startDetached unless a test records.
    using Launcher = std::function<bool(const QString& program, const QStringList& arguments)>;

    explicit QtProcessStarter(Launcher launcher = {});

    std::string ownProgramPath() override;
    bool startOwnProgram(const std::vector<std::string>& arguments) override;

private:
    Launcher launcher_;
};

}  // namespace quovix::platform
