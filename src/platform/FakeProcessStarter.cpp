/*
 * Logs each start's arguments, even when result makes the start report failure.
 */
#include "platform/FakeProcessStarter.h"

namespace quovix::platform {

bool FakeProcessStarter::startOwnProgram(const std::vector<std::string>& arguments) {
    started.push_back(arguments);
    return result;
}

}  // namespace quovix::platform
