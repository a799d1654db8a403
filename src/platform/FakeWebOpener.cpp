/*
 * Logs each address, whatever result the call reports.
 */
#include "platform/FakeWebOpener.h"

namespace quovix::platform {

bool FakeWebOpener::openWebAddress(const std::string& address) {
    opened.push_back(address);
    return result;
}

}  // namespace quovix::platform
