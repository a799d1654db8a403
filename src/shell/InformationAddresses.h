#pragma once
// The program's web pages, which the Information window opens in the user's
// browser and shows for copying. One fixed address, never built from data.

#include <string>

namespace quovix {

inline constexpr const char* kQuovixWebsiteAddress = "https://www.quovix.invalid/";

inline std::string quovixContactAddress() {
    return std::string(kQuovixWebsiteAddress) + "contact";
}

}  // namespace quovix
