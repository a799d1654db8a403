#pragma once
// Records the processes that would have been started.

#include <string>
#include <vector>

#include "platform/ProcessStarter.h"

namespace quovix::platform {

class FakeProcessStarter : public ProcessStarter {
public:
    std::string ownProgramPath() override { return programPath; }
    bool startOwnProgram(const std::vector<std::string>& arguments) override;

    std::string programPath = "/opt/quovix/quovix";
    std::vector<std::vector<std::string>> started;  // the arguments of each start
    bool result = true;
};

}  // namespace quovix::platform
