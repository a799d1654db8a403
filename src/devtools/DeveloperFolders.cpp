#include "devtools/DeveloperFolders.h"

#include <system_error>

#include "common/DataRoot.h"

namespace quovix {

namespace fs = std::filesystem;

namespace {

// The path with links resolved as far as it exists, without a final separator.
fs::path realPath(const fs::path& path) {
    std::error_code ignored;
    const fs::path real = fs::weakly_canonical(path, ignored);
    fs::path normal = (real.empty() ? path : real).lexically_normal();
    if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
    return normal;
}

bool isWithin(const fs::path& path, const fs::path& folder) {
    const fs::path relative = path.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

std::string outputFolderRefusal(const fs::path& folder) {
    if (folder.empty() || !folder.is_absolute()) {
        return "Please type the whole path of the folder, beginning with \"/\".";
    }
    // Written or reached through links, the data root stays the program's own.
    if (isUnderDataRoot(folder) || isWithin(realPath(folder), realPath(dataRoot()))) {
        return "The folder " + folder.string() + " is inside QUOVIX's own data folder " +
               dataRoot().string() + ". Please choose a folder outside it.";
    }
    return {};
}

bool sameFolder(const fs::path& a, const fs::path& b) {
    return realPath(a) == realPath(b);
}

}  // namespace quovix
