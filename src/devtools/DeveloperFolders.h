#pragma once
// The folders typed into the developer windows for their output: a whole
// path, and never the program's own data root or anything in it.

#include <filesystem>
#include <string>

namespace quovix {

// Why the folder may not take output; empty when it may.
std::string outputFolderRefusal(const std::filesystem::path& folder);

// True when the two paths name one folder (links followed).
bool sameFolder(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace quovix
