#pragma once
// Records the web addresses that would have been opened.

#include <string>
#include <vector>

#include "platform/WebOpener.h"

namespace quovix::platform {

class FakeWebOpener : public WebOpener {
public:
    bool openWebAddress(const std::string& address) override;

    std::vector<std::string> opened;
    bool result = true;
};

}  // namespace quovix::platform
