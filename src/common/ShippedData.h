#pragma once
// The read-only data that ships with the program (the first-run Library, the
// help pages) lies in share/quovix in the folder above the executable's, as
// `cmake --install` lays it out and as every build folder repeats it. The
// programs of a build's test folders find it a few folders further up.

#include <filesystem>
#include <string_view>

namespace quovix {

// share/quovix/<name> in the executable's folder or the nearest of the three
// folders above it that has one; empty when none has.
std::filesystem::path shippedDataFolder(std::string_view name);

}  // namespace quovix
