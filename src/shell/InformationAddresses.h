#pragma once
// The program's web pages, which the Information window opens in the user's
// browser and shows for copying. One fixed address, never built from data.

#include <string>
#include <string_view>

namespace quovix {

inline constexpr const char* kQuovixWebsiteAddress = "https://www.quovix.invalid/";

inline std::string quovixContactAddress() {
    return std::string(kQuovixWebsiteAddress) + "contact";
}

// False for an address no browser reaches: none, or one under the reserved
// ".invalid" domain, which stands in for a website the program has not got.
// The window then shows no address and no button that would open it.
inline bool websiteAddressReachable(std::string_view address) {
    const std::size_t scheme = address.find("://");
    std::string_view host = scheme == std::string_view::npos ? address : address.substr(scheme + 3);
    host = host.substr(0, host.find('/'));
    constexpr std::string_view kReserved = ".invalid";
    return !host.empty() &&
           !(host.size() >= kReserved.size() && host.substr(host.size() - kReserved.size()) == kReserved);
}

}  // namespace quovix
