#pragma once
// Opens a web address in the user's browser.

#include <string>

namespace quovix::platform {

class WebOpener {
public:
    virtual ~WebOpener() = default;

    // Only http and https addresses, and local web pages (an existing .html or
    // .htm file), are opened; false for any other address or when no browser
    // could be started.
    virtual bool openWebAddress(const std::string& address) = 0;

    // Whether the desktop has a program that shows local web pages; a desktop
    // without one takes a page without complaint and shows nothing.
    virtual bool desktopShowsLocalPages() = 0;
};

}  // namespace quovix::platform
