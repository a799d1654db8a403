#pragma once
// Web addresses open in the user's browser through QDesktopServices.

#include "platform/WebOpener.h"

namespace quovix::platform {

class QtWebOpener : public WebOpener {
public:
    bool openWebAddress(const std::string& address) override;
    bool desktopShowsLocalPages() override;
};

}  // namespace quovix::platform
