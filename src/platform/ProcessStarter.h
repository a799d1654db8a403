#pragma once
// Starts further processes of this program's own executable (further copies,
// a restart). Nothing else is ever started, and never through a shell.

#include <string>
#include <vector>

namespace quovix::platform {

class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;

    // Absolute path of the running executable.
    virtual std::string ownProgramPath() = 0;

    // Starts the executable with the arguments, each passed as it stands;
    // does not wait for it. False when it could not be started.
    virtual bool startOwnProgram(const std::vector<std::string>& arguments) = 0;
};

}  // namespace quovix::platform
