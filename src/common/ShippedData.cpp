/*
 * Reads the executable's path from /proc/self/exe and tries share/quovix/<name> in its folder,
 * then in each parent in turn; without a readable path nothing is found.
 */
#include "common/ShippedData.h"

#include <system_error>

namespace quovix {

namespace fs = std::filesystem;

namespace {

// The installed program sits one folder below share/quovix; a test program two.
constexpr int kShippedDataLevelsUp = 3;

fs::path executableFolder() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : executable.parent_path();
}

}  // namespace

fs::path shippedDataFolder(std::string_view name) {
    fs::path folder = executableFolder();
    for (int level = 0; !folder.empty() && level <= kShippedDataLevelsUp; ++level) {
        std::error_code error;
        const fs::path candidate = folder / "share" / "quovix" / name;
        if (fs::is_directory(candidate, error)) return candidate;
        // The root is its own parent, so the climb stops there.
        if (folder == folder.parent_path()) break;
        folder = folder.parent_path();
    }
    return {};
}

}  // namespace quovix
