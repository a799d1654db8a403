#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace quovix::test {

// Points QUOVIX_ROOT and the XDG folders into a fresh temporary folder for
// this process. Called by the test mains before anything else runs.
void makeHermeticEnvironment();

// The temporary folder made for this process.
const std::string& processTempFolder();

// A fresh empty folder under the process folder, for one test.
std::string freshFolder(const std::string& name);

// The bytes of a file as they stand on disk (empty when it cannot be read).
std::string fileBytes(const std::filesystem::path& path);

// The names of everything in a folder, hidden ones too, in byte order.
std::vector<std::string> folderEntries(const std::filesystem::path& folder);

}  // namespace quovix::test
