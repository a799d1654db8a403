/*
 * Gives the test process a private folder under the system temp folder, removed at process exit,
 * and points QUOVIX_ROOT, the XDG folders and HOME at subfolders of it. freshFolder hands each
 * case an emptied subfolder under "cases". makeHermeticEnvironment must run first, because
 * g_folder stays empty until then.
 */
#include "support/TestEnvironment.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace quovix::test {

namespace fs = std::filesystem;

namespace {
std::string g_folder;

// Registered with atexit. It does nothing if no folder was made, and removal errors are ignored.
void cleanUp() {
    if (g_folder.empty()) return;
    std::error_code ec;
    fs::remove_all(g_folder, ec);
}
}  // namespace

void makeHermeticEnvironment() {
    std::string pattern = (fs::temp_directory_path() / "quovix-test-XXXXXX").string();
    // mkdtemp overwrites the trailing XXXXXX in place and creates the folder, so pattern ends up
    // holding its path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    g_folder = pattern;
    std::atexit(cleanUp);
    const auto sub = [](const char* name) {
        fs::path p = fs::path(g_folder) / name;
        fs::create_directories(p);
        ::chmod(p.c_str(), 0700);
        return p.string();
    };
    setenv("QUOVIX_ROOT", sub("root").c_str(), 1);
    setenv("XDG_CONFIG_HOME", sub("config").c_str(), 1);
    setenv("XDG_DATA_HOME", sub("data").c_str(), 1);
    setenv("XDG_CACHE_HOME", sub("cache").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", sub("runtime").c_str(), 1);
    setenv("HOME", sub("home").c_str(), 1);
}

const std::string& processTempFolder() { return g_folder; }

std::string freshFolder(const std::string& name) {
    fs::path p = fs::path(g_folder) / "cases" / name;
    // Emptied first, so a name reused in one process starts clean.
    fs::remove_all(p);
    fs::create_directories(p);
    return p.string();
}

std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::vector<std::string> folderEntries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // Directory iteration order is unspecified, so sorting makes comparisons repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace quovix::test
