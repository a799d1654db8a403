/*
 * Resolves the data root from the environment or the home folder and builds every path below it
 * from checked parts, so that a name cannot climb out with "..", a separator or a control
 * character. Both dataPath overloads go through buildDataPath, which vets each part, joins it to
 * the root and checks the lexical result. Any failure is raised as error 800 with source "113",
 * reported through the error logger and turned into an empty path. The root is computed afresh on
 * each call.
 */
#include "common/DataRoot.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <iterator>
#include <system_error>

#include "common/ErrorReport.h"
#include "common/FileStore.h"
#include "common/libStringHandling.h"

namespace quovix {

namespace fs = std::filesystem;

namespace {

const char* const kDataRootModule = "DataRoot";

std::string homeFolder() {
    // $HOME wins when set and not empty. The password entry of the real user is the fallback, and
    // "." is the last resort, which normalised then makes absolute against the working folder.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir)
        return entry->pw_dir;
    return ".";
}

// Absolute and lexically normal, without a trailing separator, so that
// paths compare part by part.
fs::path normalised(const fs::path& path) {
    std::error_code ignored;
    fs::path result = fs::absolute(path, ignored).lexically_normal();
    // For example, "/a/b/" normalises with an empty filename; its parent_path "/a/b" then compares
    // part by part with "/a/b". The root "/" has no relative path and stays as it is.
    if (!result.has_filename() && result.has_relative_path()) result = result.parent_path();
    return result;
}

// How many parts `path` lies below `root` (both normalised): 0 for the root
// itself, -1 for a path outside it.
int depthBelow(const fs::path& path, const fs::path& root) {
    auto p = path.begin();
    // Walks both in step. For example, root /home/u/QUOVIX against /home/u/QUOVIX/Factory/x
    // matches every root part and leaves p at "Factory", giving 2. Against /home/u/QUOVIXa the
    // last part differs, and a shorter path runs out first; both give -1.
    for (auto r = root.begin(); r != root.end(); ++r, ++p) {
        if (p == path.end() || *r != *p) return -1;
    }
    return static_cast<int>(std::distance(p, path.end()));
}

template <typename Parts>
fs::path buildDataPath(const Parts& parts) {
    // Every exception, raised or not, is reported here under "dataPath" and becomes an empty path,
    // so callers never see one thrown.
    try {
        fs::path result = dataRoot();
        for (const auto& part : parts) {
            std::string_view view(part);
            if (!isSafePathComponent(view)) {
                raiseError(800, "The name '" + printableText(view) + "' cannot be used for a file or folder",
                           "113");
            }
            result /= fs::path(std::string(view));
        }
        if (!isUnderDataRoot(result)) {
            raiseError(800, "The path '" + result.string() + "' lies outside the QUOVIX folder", "113");
        }
        return result;
    } catch (...) {
        reportCurrentException("dataPath", kDataRootModule);
        return {};
    }
}

}  // namespace

fs::path dataRoot() {
    const char* root = std::getenv("QUOVIX_ROOT");
    if (root && *root) return normalised(root);
    return normalised(fs::path(homeFolder()) / "QUOVIX");
}

bool isSafePathComponent(std::string_view part) {
    if (part.empty() || part == "." || part == "..") return false;
    for (unsigned char c : part) {
        // NUL and the other controls fall below 0x20. Bytes 0x80 and up, as in UTF-8 names, pass
        // because c is unsigned.
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\') return false;
    }
    return true;
}

fs::path dataPath(std::initializer_list<std::string_view> parts) {
    return buildDataPath(parts);
}

fs::path dataPath(const std::vector<std::string>& parts) {
    return buildDataPath(parts);
}

bool splitWindowsDataPath(std::string_view windowsPath, std::vector<std::string>& parts) {
    parts.clear();
    std::vector<std::string> fields;
    size_t start = 0;
    // For example, "C:\QUOVIX\Factory\" gives the fields "C:", "QUOVIX", "Factory" and "". A
    // forward slash is not split on, so "C:/QUOVIX" is a single field and is refused.
    while (true) {
        size_t end = windowsPath.find('\\', start);
        // When no separator is left, end is npos and substr takes the rest of the string.
        fields.emplace_back(windowsPath.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (fields.size() < 2 || !namesEqualIgnoringCase(fields[0], "C:") ||
        !namesEqualIgnoringCase(fields[1], "QUOVIX")) {
        return false;
    }
    // "C:\QUOVIX\Factory\" names the folder with its separator: one empty
    // last field is that separator, not a part.
    if (fields.size() > 2 && fields.back().empty()) fields.pop_back();
    // An empty field in the middle, as in "C:\QUOVIX\\x", is kept here and refused later by
    // dataPath. "C:\QUOVIX" alone gives no parts, so it maps to the root.
    parts.assign(fields.begin() + 2, fields.end());
    return true;
}

fs::path dataPathFromWindows(std::string_view windowsPath) {
    std::vector<std::string> parts;
    if (!splitWindowsDataPath(windowsPath, parts)) {
        // Raised and caught at once, so the report carries this procedure's name and has the same
        // shape as dataPath's failures.
        try {
            raiseError(800, "The path '" + printableText(windowsPath) + "' is not in the QUOVIX folder",
                       "113");
        } catch (...) {
            reportCurrentException("dataPathFromWindows", kDataRootModule);
        }
        return {};
    }
    return dataPath(parts);
}

bool isUnderDataRoot(const fs::path& path) {
    return !path.empty() && depthBelow(normalised(path), dataRoot()) >= 0;
}

bool isStrictlyInsideDataRoot(const fs::path& path) {
    // The lexical test first refuses the root itself (depth 0) and anything outside. The second
    // test resolves symbolic links in both the path and the root, so the path is judged by where
    // it really lands.
    if (path.empty() || depthBelow(normalised(path), dataRoot()) < 1) return false;
    std::error_code ignored;
    const fs::path resolved = normalised(fs::weakly_canonical(path, ignored));
    const fs::path resolvedRoot = normalised(fs::weakly_canonical(dataRoot(), ignored));
    return depthBelow(resolved, resolvedRoot) >= 1;
}

}  // namespace quovix
