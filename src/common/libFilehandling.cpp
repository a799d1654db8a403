/*
 * Deletes, reads, finds, renames, saves, lists, counts and creates files and folders, given
 * absolute paths. It also checks whether a folder can be written, and numbers copies of a file
 * name. The helpers without the LF suffix (removeFile, makeFolders, removeFolder) raise their
 * errors. Each LF wrapper catches any exception, reports it under its own name and this module's,
 * and returns "", false, 0 or what it had so far. Name lists for the caller are 1-based: index 0
 * holds an empty placeholder, which FileNamesToComboBoxLF skips. Folder deletion refuses any
 * folder not strictly inside the data root.
 */
#include "common/libFilehandling.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <deque>

#include "common/DataRoot.h"
#include "common/ErrorReport.h"
#include "common/FileStore.h"
#include "common/libStringHandling.h"
#include "common/libTime.h"

namespace quovix {

namespace fs = std::filesystem;

namespace {

const char* const kFilehandlingModule = "libFilehandling";

// Files modified on or before this moment are never the newest.
const DateTime kOldestLatestFile{1985, 2, 12, 0, 0, 0};

// The name less its last five characters (its extension with the dot); a
// shorter name is kept whole.
std::string withoutExtension(const std::string& name) {
    // The cut walks back five characters, skipping UTF-8 continuation bytes (10xxxxxx) so it lands
    // on a character start. "plan.abcd" gives "plan", and a name of exactly five characters gives
    // "".
    size_t cut = name.size();
    for (int characters = 0; characters < 5; ++characters) {
        // A name shorter than five characters runs out here and is returned whole.
        if (cut == 0) return name;
        --cut;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    }
    return name.substr(0, cut);
}

// True when a file or folder of the tree (the folder itself included) may not
// be changed; links are not followed.
bool treeHoldsReadOnly(const fs::path& folder) {
    if (isReadOnly(folder)) return true;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Symlinks are skipped, so a read-only file they point to elsewhere does not block
        // deletion.
        if (!entry.is_symlink() && isReadOnly(entry.path())) return true;
    }
    return false;
}

// Lets every folder of the tree be emptied, so that forced deletion also
// removes read-only entries.
void makeTreeWritable(const fs::path& folder) {
    const auto allowWrite = [](const fs::path& path) {
        // Write permission is added to the existing bits. Only folders need it, since removing an
        // entry needs write access to the folder holding it.
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
    };
    allowWrite(folder);
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_directory() && !entry.is_symlink()) allowWrite(entry.path());
    }
}

}  // namespace

void removeFile(const fs::path& file) {
    requireAbsolutePath(file);
    // A missing path, or one that is not a regular file, is left alone without an error.
    if (!isRegularFile(file)) return;
    if (isReadOnly(file)) raiseReadOnlyError(file);
    std::error_code error;
    fs::remove(file, error);
    if (error) raiseFileError(error.value(), file);
}

void FileDeleterLF(const fs::path& file) {
    try {
        // FileExistsLF reports a relative path itself and returns false, so the path is reported
        // once and nothing is removed.
        if (!FileExistsLF(file)) return;
        removeFile(file);
    } catch (...) {
        reportCurrentException("FileDeleterLF", kFilehandlingModule);
    }
}

std::string FileEntireContentAsStringLF(const fs::path& file) {
    try {
        if (!FileExistsLF(file)) return {};
        return readTextFile(file);
    } catch (...) {
        reportCurrentException("FileEntireContentAsStringLF", kFilehandlingModule);
        return {};
    }
}

bool FileExistsLF(const fs::path& file) {
    try {
        // Unlike the other functions, spaces around the path text are trimmed before it is
        // checked.
        const fs::path trimmed = trimSpaces(file.string());
        requireAbsolutePath(trimmed);
        return isRegularFile(trimmed);
    } catch (...) {
        reportCurrentException("FileExistsLF", kFilehandlingModule);
        return false;
    }
}

std::string FileLatestFindLF(const fs::path& folder) {
    std::string latest;
    try {
        requireAbsolutePath(folder);
        if (!isDirectory(folder)) return latest;
        // Starting from the cutoff, only a file modified later can win. The strict comparison
        // keeps the first of equally new files; with none the result is "".
        long long latestTime = kOldestLatestFile.serialSeconds();
        for (const std::string& name : listFiles(folder)) {
            const long long modified = DateTime::fromTimeT(lastModifiedTime(folder / name)).serialSeconds();
            if (modified > latestTime) {
                latestTime = modified;
                latest = name;
            }
        }
        return latest;
    } catch (...) {
        reportCurrentException("FileLatestFindLF", kFilehandlingModule);
        return latest;
    }
}

bool FileRenameLF(const fs::path& from, const fs::path& to) {
    try {
        requireAbsolutePath(from);
        // A source that is not a regular file is raised as ENOENT before any rename is tried.
        if (!isRegularFile(from)) raiseFileError(ENOENT, from);
        renameWithoutReplacing(from, to);
        return true;
    } catch (...) {
        reportCurrentException("FileRenameLF", kFilehandlingModule);
        return false;
    }
}

void FileSaveFromStringLF(std::string_view text, const fs::path& file) {
    try {
        requireAbsolutePath(file);
        // FolderCreateLF reports its own failure, and the save is still attempted afterwards.
        if (!isDirectory(file.parent_path())) FolderCreateLF(file.parent_path());
        std::string content(text);
        // The saved file always ends at a line end, as appending to it requires.
        content += "\r\n";
        saveTextFileAtomically(file, content);
    } catch (...) {
        reportCurrentException("FileSaveFromStringLF", kFilehandlingModule);
    }
}

void FilesInFolderLF(const fs::path& folder, std::vector<std::string>& names) {
    try {
        // The list is reset to the single placeholder first, so a missing folder or an error still
        // leaves index 0 empty.
        names.assign(1, std::string());
        requireAbsolutePath(folder);
        if (!isDirectory(folder)) return;
        for (std::string& name : listFiles(folder)) names.push_back(std::move(name));
    } catch (...) {
        reportCurrentException("FilesInFolderLF", kFilehandlingModule);
    }
}

long FilesInFolderNumberLF(const fs::path& folder) {
    try {
        requireAbsolutePath(folder);
        if (!isDirectory(folder)) return 0;
        return static_cast<long>(listFiles(folder).size());
    } catch (...) {
        reportCurrentException("FilesInFolderNumberLF", kFilehandlingModule);
        return 0;
    }
}

void FilesToComboBoxLF(const fs::path& folder, ComboBoxContent& box, std::string_view prompt) {
    try {
        std::vector<std::string> names;
        FilesInFolderLF(folder, names);
        FileNamesToComboBoxLF(names, box, prompt, true);
    } catch (...) {
        reportCurrentException("FilesToComboBoxLF", kFilehandlingModule);
    }
}

void FileNamesToComboBoxLF(const std::vector<std::string>& names, ComboBoxContent& box,
                           std::string_view prompt, bool withoutExtensions) {
    box.items.clear();
    box.files.clear();
    box.text = std::string(prompt);
    // The placeholder is not counted, and an empty vector gives 0 items.
    const size_t count = names.empty() ? 0 : names.size() - 1;
    // Numbers are padded to the digit count of the total, so with 12 names the first item reads
    // "01    " and the name.
    const long width = static_cast<long>(std::to_string(count).size());
    for (size_t i = 1; i <= count; ++i) {
        box.items.push_back(StringPackOnLeftLSH(std::to_string(i), width, "0") + "    " +
                            (withoutExtensions ? withoutExtension(names[i]) : names[i]));
        // files keeps the full names in step with items, so an item's index finds its file.
        box.files.push_back(names[i]);
    }
}

long FolderAndSubFolderSearchLF(const fs::path& folder) {
    long count = 0;
    try {
        requireAbsolutePath(folder);
        if (!isDirectory(folder)) return 0;
        // Folders are visited breadth first. Each adds its file count and queues its subfolders;
        // after an exception the count so far is returned.
        std::deque<fs::path> queue{folder};
        while (!queue.empty()) {
            const fs::path current = std::move(queue.front());
            queue.pop_front();
            count += static_cast<long>(listFiles(current).size());
            for (const std::string& name : listFolders(current)) queue.push_back(current / name);
        }
        return count;
    } catch (...) {
        reportCurrentException("FolderAndSubFolderSearchLF", kFilehandlingModule);
        return count;
    }
}

void makeFolders(const fs::path& folder) {
    requireAbsolutePath(folder);
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) raiseFileError(error.value(), folder);
    // A path that is still no folder after creation came back without an error, so it is raised as
    // EEXIST.
    if (!isDirectory(folder)) raiseFileError(EEXIST, folder);
}

void FolderCreateLF(const fs::path& folder) {
    try {
        makeFolders(folder);
    } catch (...) {
        reportCurrentException("FolderCreateLF", kFilehandlingModule);
    }
}

namespace {

// Empty when the file could be made, written and synced to the disk (a full disk may give the name but
// not the byte); else what the system said. The file goes again either way.
std::string probeWriteProblem(const fs::path& probe) {
    // O_EXCL never opens an existing file, so nothing already there is overwritten.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return std::strerror(errno);
    int failure = 0;
    // errno is taken before close and unlink, which could change it.
    if (::write(fd, "x", 1) != 1 || ::fsync(fd) != 0) failure = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    return failure == 0 ? std::string() : std::strerror(failure);
}

}  // namespace

// The user reads only the system's words: the hidden file tried is no name of theirs.
std::string folderWriteProblem(const std::filesystem::path& folder) {
    // A relative path is answered with text and creates nothing.
    if (!folder.is_absolute()) return "Path not found: '" + folder.string() + "'";
    std::error_code error;
    // The folder is created first, so a missing folder counts as a problem only when it cannot be
    // made.
    fs::create_directories(folder, error);
    if (error) return error.message();
    return probeWriteProblem(temporaryBeside(folder / "write test"));
}

void removeFolder(const fs::path& folder, bool force) {
    requireAbsolutePath(folder);
    if (!isDirectory(folder)) return;
    // Deletion is the one operation that could destroy what is not the program's.
    if (!isStrictlyInsideDataRoot(folder)) {
        raiseError(800,
                   "The folder '" + folder.string() + "' is not inside the QUOVIX folder and is not deleted",
                   "113");
    }
    if (force) {
        try {
            // A filesystem error from the permission change is raised again as a file error on the
            // path it names.
            makeTreeWritable(folder);
        } catch (const fs::filesystem_error& error) {
            raiseFileError(error.code().value(), error.path1());
        }
    } else if (treeHoldsReadOnly(folder)) {
        raiseReadOnlyError(folder);
    }
    std::error_code error;
    fs::remove_all(folder, error);
    if (error) raiseFileError(error.value(), folder);
}

void FolderDeleteLF(const fs::path& folder, bool force) {
    try {
        if (!FolderExistsLF(folder)) return;
        removeFolder(folder, force);
    } catch (...) {
        reportCurrentException("FolderDeleteLF", kFilehandlingModule);
    }
}

bool FolderExistsLF(const fs::path& folder) {
    try {
        requireAbsolutePath(folder);
        return isDirectory(folder);
    } catch (...) {
        reportCurrentException("FolderExistsLF", kFilehandlingModule);
        return false;
    }
}

void FolderFinderLF(const fs::path& folder, std::vector<std::string>& names) {
    try {
        // Unlike FilesInFolderLF, existing names are kept and a placeholder is added only to an
        // empty list, so repeated calls add up.
        if (names.empty()) names.emplace_back();
        requireAbsolutePath(folder);
        if (!isDirectory(folder)) return;
        for (std::string& name : listFolders(folder)) names.push_back(std::move(name));
    } catch (...) {
        reportCurrentException("FolderFinderLF", kFilehandlingModule);
    }
}

bool FolderRenameLF(const fs::path& from, const fs::path& to) {
    try {
        requireAbsolutePath(from);
        // A source that is not a folder is raised as ENOTDIR.
        if (!isDirectory(from)) raiseFileError(ENOTDIR, from);
        renameWithoutReplacing(from, to);
        return true;
    } catch (...) {
        reportCurrentException("FolderRenameLF", kFilehandlingModule);
        return false;
    }
}

fs::path numberedFileName(const fs::path& file, int copy) {
    // Copy 1 or below keeps the name. Otherwise "/d/a.txt" with 3 gives "/d/a (3).txt", and
    // "x.tar.gz" with 2 gives "x.tar (2).gz".
    if (copy <= 1) return file;
    return file.parent_path() /
           (file.stem().string() + " (" + std::to_string(copy) + ")" + file.extension().string());
}

}  // namespace quovix
