#include "library/FirstRunLibrary.h"

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "common/DataRoot.h"
#include "common/ErrorReport.h"
#include "common/FileStore.h"
#include "common/ShippedData.h"
#include "common/libFilehandling.h"
#include "library/prjLibrary.h"

namespace quovix {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFirstRunModule = "prjLibrary";

struct FirstRunCount {
    std::vector<fs::path> copied;
    bool failed = false;
};

// Copies one file unless its place in the data root is taken. A file that cannot be written is thrown to the
// install, which says it once.
void firstRunCopyFile(const fs::path& source, const std::vector<std::string>& parts, FirstRunCount& count) {
    const fs::path target = dataPath(parts);
    if (target.empty()) {
        count.failed = true;  // the path builder has reported the name
        return;
    }
    std::error_code error;
    if (fs::exists(target, error)) return;
    makeFolders(target.parent_path());
    saveBytesAtomically(target, readFileBytes(source));
    count.copied.push_back(target);
}

// A Library installed in part would stop every later start at its missing records, and would not be
// installed again (it holds records): what this install copied goes, so that a start with room installs it
// whole.
void firstRunTakeBack(const FirstRunCount& count) {
    for (const fs::path& file : count.copied) {
        std::error_code ignored;
        fs::remove(file, ignored);
    }
}

void firstRunCopyFolder(const fs::path& source, std::vector<std::string>& parts, FirstRunCount& count) {
    for (const std::string& name : listFiles(source)) {
        parts.push_back(name);
        firstRunCopyFile(source / name, parts, count);
        parts.pop_back();
    }
    for (const std::string& name : listFolders(source)) {
        parts.push_back(name);
        firstRunCopyFolder(source / name, parts, count);
        parts.pop_back();
    }
}

}  // namespace

fs::path firstRunFolder() {
    if (const char* chosen = std::getenv("QUOVIX_FIRST_RUN_DIR"); chosen && *chosen) {
        return fs::absolute(chosen).lexically_normal();
    }
    return shippedDataFolder("first-run");
}

bool libraryHoldsNoRecords() {
    for (const LibraryKindInfo* kind : libraryKinds()) {
        const fs::path folder = libraryRecordFolder("Library", *kind);
        if (!folder.empty() && isDirectory(folder) && !listFiles(folder).empty()) return false;
    }
    return true;
}

long installFirstRunLibrary() {
    try {
        if (!libraryHoldsNoRecords()) return 0;
        const fs::path source = firstRunFolder();
        if (source.empty() || !isDirectory(source)) {
            raiseError(
                800,
                "The first-run Library cannot be found" + (source.empty() ? "" : " in " + source.string()),
                "113");
        }
        FirstRunCount count;
        std::vector<std::string> parts;
        try {
            firstRunCopyFolder(source, parts, count);
        } catch (...) {
            // A full or read-only disk is a serious problem, said once in the system's words.
            reportFailedSave("installFirstRunLibrary", kFirstRunModule);
            firstRunTakeBack(count);
            return -1;
        }
        return count.failed ? -1 : static_cast<long>(count.copied.size());
    } catch (...) {
        reportCurrentException("installFirstRunLibrary", kFirstRunModule);
        return -1;
    }
}

}  // namespace quovix
