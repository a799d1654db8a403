#pragma once
// Records the web addresses that would have been opened.

#include <string>
#include <vector>

#include "platform/WebOpener.h"

namespace quovix::platform {

class FakeWebOpener : public WebOpener {
public:
    bool openWebAddress(const std::string& address) override;
    bool desktopShowsLocalPages() override { return showsLocalPages; }

    std::vector<std::string> opened;
    bool result = true;
    bool showsLocalPages = true;
};

}  // namespace quovix::platform
