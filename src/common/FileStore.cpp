#include "common/FileStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "common/ErrorReport.h"
#include "common/TextCodec.h"

namespace quovix {

namespace fs = std::filesystem;

namespace {

// Errors the platform reports carry a source that is not a number.
const std::string kPlatformSource(kFileStoreErrorSource);

[[noreturn]] void raiseFor(long number, const char* text, const fs::path& path) {
    raiseError(number, std::string(text) + ": '" + path.string() + "'", kPlatformSource);
}

// The same with what the system said, so that the user reads the cause in its own words.
[[noreturn]] void raiseFor(long number, const char* text, const fs::path& path, int errnoValue) {
    raiseError(number, std::string(text) + ": '" + path.string() + "' (" + std::strerror(errnoValue) + ")",
               kPlatformSource);
}

// Closes a descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, so that a failing close is seen.
    int close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

Descriptor openOrRaise(const fs::path& path, int flags, mode_t mode = 0) {
    requireAbsolutePath(path);
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) raiseFileError(errno, path);
    return Descriptor(fd);
}

void writeAll(int fd, std::string_view bytes, const fs::path& path) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            raiseFileError(errno, path);
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

// Writes the bytes to a new temporary file, synced. A failure names the file being saved, the one the
// user knows; the temporary goes with the failure.
void writeTemporary(const fs::path& temporary, std::string_view bytes, const fs::path& file) {
    int fd;
    do {
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) raiseFileError(errno, file);
    Descriptor descriptor(fd);
    writeAll(descriptor.get(), bytes, file);
    if (::fsync(descriptor.get()) != 0) raiseFileError(errno, file);
    if (descriptor.close() != 0) raiseFileError(errno, file);
}

void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // the data is safe in the file; the folder sync is a bonus
    ::fsync(fd);
    ::close(fd);
}

// The process that wrote a temporary of temporaryBeside's naming
// (".<name>.<pid>.<n>.tmp"); nothing for any other name.
std::optional<pid_t> temporaryWriter(std::string_view name) {
    constexpr std::string_view kEnding = ".tmp";
    if (name.size() < 2 || name.front() != '.' || !name.ends_with(kEnding)) return std::nullopt;
    name.remove_suffix(kEnding.size());
    const auto digitsBefore = [](std::string_view text, std::size_t end) {
        std::size_t start = end;
        while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9') --start;
        return start;
    };
    const std::size_t counter = digitsBefore(name, name.size());
    if (counter == name.size() || counter == 0 || name[counter - 1] != '.') return std::nullopt;
    const std::size_t pid = digitsBefore(name, counter - 1);
    if (pid == counter - 1 || pid == 0 || name[pid - 1] != '.' || counter - 1 - pid > 9) return std::nullopt;
    return static_cast<pid_t>(std::stol(std::string(name.substr(pid, counter - 1 - pid))));
}

// A process that has gone: kill(pid, 0) finds no such process. One that only
// refuses the signal lives.
bool processGone(pid_t pid) {
    return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH;
}

char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool endsWithIgnoringCase(std::string_view name, std::string_view tail) {
    return tail.size() <= name.size() && namesEqualIgnoringCase(name.substr(name.size() - tail.size()), tail);
}

enum class EntryKind { File, Folder };

std::vector<std::string> listEntries(const fs::path& folder, EntryKind kind, std::string_view extension) {
    requireAbsolutePath(folder);
    std::error_code error;
    fs::directory_iterator it(folder, error);
    // A missing folder is a missing path, whatever its parent holds.
    if (error) raiseFileError(error.value() == ENOENT ? ENOTDIR : error.value(), folder);
    std::vector<std::string> names;
    for (; it != fs::directory_iterator(); it.increment(error)) {
        if (error) raiseFileError(error.value(), folder);
        std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        std::error_code ignored;
        const bool wanted = kind == EntryKind::Folder ? fs::is_directory(it->symlink_status(ignored))
                                                      : fs::is_regular_file(it->status(ignored));
        if (wanted && endsWithIgnoringCase(name, extension)) names.push_back(std::move(name));
    }
    if (error) raiseFileError(error.value(), folder);
    sortNamesForListing(names);
    return names;
}

}  // namespace

fs::path temporaryBeside(const fs::path& file) {
    static std::atomic<unsigned> counter{0};
    const std::string tail = "." + std::to_string(::getpid()) + "." + std::to_string(counter++) + ".tmp";
    // A name near the 255 bytes a file name may hold leaves no room for the tail: its start stands for it,
    // cut between characters.
    std::string name = file.filename().string();
    const std::size_t room = kFileNameMostBytes - 1 - tail.size();
    if (name.size() > room) name.resize(characterBoundaryAtOrBefore(name, room));
    return file.parent_path() / ("." + name + tail);
}

void removeStaleTemporaries(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator it(folder, error); !error && it != fs::directory_iterator();
         it.increment(error)) {
        const std::optional<pid_t> writer = temporaryWriter(it->path().filename().string());
        if (!writer || *writer == ::getpid() || !processGone(*writer)) continue;
        ::unlink(it->path().c_str());
    }
}

void requireAbsolutePath(const fs::path& path) {
    if (!path.is_absolute()) raiseFor(76, "Path not found", path);
}

[[noreturn]] void raiseReadOnlyError(const fs::path& path) {
    raiseFor(75, "Path/File access error (read-only)", path);
}

[[noreturn]] void raiseFileError(int errnoValue, const fs::path& path) {
    switch (errnoValue) {
        case ENOENT: {
            std::error_code ignored;
            const bool folderThere = fs::is_directory(path.parent_path(), ignored);
            raiseFor(folderThere ? 53 : 76, folderThere ? "File not found" : "Path not found", path);
        }
        case ENOTDIR:
        case ENAMETOOLONG:
            raiseFor(76, "Path not found", path);
        case EEXIST:
        case ENOTEMPTY:
            raiseFor(58, "File already exists", path);
        case ENOSPC:
        case EDQUOT:
            raiseFor(61, "Disk full", path, errnoValue);
        case EACCES:
        case EPERM:
            raiseFor(70, "Permission denied", path, errnoValue);
        default:
            raiseError(75,
                       "Path/File access error: '" + path.string() + "' (" + std::strerror(errnoValue) + ")",
                       kPlatformSource);
    }
}

std::string readFileBytes(const fs::path& file) {
    Descriptor fd = openOrRaise(file, O_RDONLY);
    std::string bytes;
    struct stat info {};
    if (::fstat(fd.get(), &info) == 0 && info.st_size > 0) bytes.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    while (true) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            raiseFileError(errno, file);
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<size_t>(got));
    }
    return bytes;
}

std::string readTextFile(const fs::path& file) {
    return decodeFileText(readFileBytes(file));
}

fs::path writeTemporaryBeside(const fs::path& file, std::string_view bytes) {
    requireAbsolutePath(file);
    const fs::path temporary = temporaryBeside(file);
    try {
        writeTemporary(temporary, bytes, file);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    return temporary;
}

namespace {
// Moves a temporary written beside the file over it, with the given permissions when asked; the folder is
// synced and swept. A failure takes the temporary away and leaves the file as it was.
void moveTemporaryOver(const fs::path& temporary, const fs::path& file, std::optional<mode_t> mode = {}) {
    try {
        if (mode && ::chmod(temporary.c_str(), *mode) != 0) raiseFileError(errno, file);
        if (::rename(temporary.c_str(), file.c_str()) != 0) raiseFileError(errno, file);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    syncFolder(file.parent_path());
    removeStaleTemporaries(file.parent_path());
}
}  // namespace

void saveBytesAtomically(const fs::path& file, std::string_view bytes) {
    requireAbsolutePath(file);
    if (isReadOnly(file)) raiseReadOnlyError(file);
    moveTemporaryOver(writeTemporaryBeside(file, bytes), file);
}

void saveBytesWithoutReplacing(const fs::path& file, std::string_view bytes) {
    saveBytesWithoutReplacing(file, bytes, TemporarySweep::afterSave);
}

void saveBytesWithoutReplacing(const fs::path& file, std::string_view bytes, TemporarySweep sweep) {
    const fs::path temporary = writeTemporaryBeside(file, bytes);
    try {
        renameWithoutReplacing(temporary, file);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    syncFolder(file.parent_path());
    if (sweep == TemporarySweep::afterSave) removeStaleTemporaries(file.parent_path());
}

void saveTextFileAtomically(const fs::path& file, std::string_view utf8Text) {
    saveBytesAtomically(file, fileBytesFromUtf8(utf8Text));
}

std::vector<std::string_view> lastLines(std::string_view text, std::size_t count) {
    std::vector<std::string_view> lines;
    if (text.empty() || text.back() != '\n') return lines;
    std::size_t end = text.size() - 1;  // the line end of the line being taken
    while (lines.size() < count) {
        const std::size_t before = end == 0 ? std::string_view::npos : text.rfind('\n', end - 1);
        const std::size_t start = before == std::string_view::npos ? 0 : before + 1;
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        if (start == 0) break;
        end = before;
    }
    std::reverse(lines.begin(), lines.end());
    return lines;
}

namespace {

// The bytes [from, from + length) of an open file.
std::string readBytesAt(int fd, off_t from, std::size_t length, const fs::path& path) {
    std::string bytes(length, '\0');
    std::size_t got = 0;
    while (got < length) {
        const ssize_t n = ::pread(fd, bytes.data() + got, length - got, from + static_cast<off_t>(got));
        if (n < 0) {
            if (errno == EINTR) continue;
            raiseFileError(errno, path);
        }
        if (n == 0) break;  // shorter than it was a moment ago
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

// The length of the file's first bytes that end with its last whole entry:
// all `size` bytes when the file ends as an entry ends, 0 when no entry ends
// in it. Reads back from the end only as far as the last whole entry.
off_t wholeEntriesLength(int fd, off_t size, EntryEndTest entryEnds, const fs::path& path) {
    std::string window;  // the file's bytes [start, size)
    off_t start = size;
    const auto readMore = [&] {
        const auto more =
            std::max<off_t>(static_cast<off_t>(kEntryEndLookBack) * 2, static_cast<off_t>(window.size()));
        const off_t from = std::max<off_t>(0, start - more);
        window.insert(0, readBytesAt(fd, from, static_cast<std::size_t>(start - from), path));
        start = from;
    };
    off_t end = size;  // the end being tested: [0, end)
    bool tested = false;
    while (end > 0) {
        if (start > 0 && end - start < static_cast<off_t>(kEntryEndLookBack) * 2) {
            readMore();
            continue;
        }
        const std::string_view before(window.data(), static_cast<std::size_t>(end - start));
        if (!tested && before.back() == '\n') {
            // From a line start: a line cut by the window's start is left out (it is long, never empty).
            const std::size_t from = start == 0 ? 0 : before.find('\n') + 1;
            if (entryEnds(before.substr(from))) return end;
        }
        const std::size_t lineEnd =
            before.size() < 2 ? std::string_view::npos : before.rfind('\n', before.size() - 2);
        if (lineEnd == std::string_view::npos) {
            if (start == 0) return 0;
            readMore();
            tested = true;
            continue;
        }
        end = start + static_cast<off_t>(lineEnd) + 1;
        tested = false;
    }
    return 0;
}

void truncateOrRaise(int fd, off_t length, const fs::path& path) {
    while (::ftruncate(fd, length) != 0) {
        if (errno != EINTR) raiseFileError(errno, path);
    }
}

// What an append writes: the header only into an empty file, then the record. Texts (UTF-8) are encoded
// to suit the file as it reads at the moment of the write; bytes are written as they are.
struct AppendedEntry {
    std::string_view header;
    std::string_view record;
    bool text = false;
};

// How the file's first `length` bytes read (TextCodec.h), read in pieces and only as far as it takes.
FileTextReading fileTextReadingOf(int fd, off_t length, const fs::path& path) {
    constexpr off_t kPiece = 1 << 16;
    FileTextReadingScan scan;
    for (off_t from = 0; from < length && !scan.settled(); from += kPiece) {
        const std::string piece =
            readBytesAt(fd, from, static_cast<std::size_t>(std::min(kPiece, length - from)), path);
        scan.add(piece);
    }
    return scan.reading();
}

// The bytes the append writes into the file whose first `whole` bytes are its whole entries; nothing when
// the file must first be rewritten in UTF-8 for the entry (TextCodec.h).
std::optional<std::string> appendedBytes(int fd, off_t whole, const AppendedEntry& entry,
                                         const fs::path& path) {
    std::string joined;
    if (whole == 0) joined.append(entry.header);
    joined.append(entry.record);
    if (!entry.text) return joined;
    const FileTextReading reads = whole == 0 ? FileTextReading::ascii : fileTextReadingOf(fd, whole, path);
    return appendedBytesFromUtf8(joined, reads, whole == 0);
}

// A file that cannot take the entry as it is (a file of 1252 and a character 1252 cannot hold, say): the
// file is replaced, under its lock, by its whole entries rewritten in UTF-8 after a byte-order mark and
// followed by the entry, atomically, so that a copy killed meanwhile
// leaves the old file whole. A copy waiting for the lock finds the file no longer under its name and opens
// the new one.
void rewriteInUtf8WithEntry(int fd, off_t whole, const struct stat& info, std::string_view utf8Record,
                            const fs::path& file) {
    std::string bytes = utf8FileBytes(readBytesAt(fd, 0, static_cast<std::size_t>(whole), file));
    bytes += *appendedBytesFromUtf8(utf8Record, FileTextReading::markedUtf8, false);
    moveTemporaryOver(writeTemporaryBeside(file, bytes), file, info.st_mode & 07777);
}

// The append itself, the file's lock held: the torn tail cut, the header when the file is empty, then
// the entry in one write.
void appendUnderLock(Descriptor& fd, const fs::path& file, const struct stat& info,
                     const AppendedEntry& entry, EntryEndTest entryEnds) {
    const off_t whole = info.st_size > 0 ? wholeEntriesLength(fd.get(), info.st_size, entryEnds, file) : 0;
    if (whole < info.st_size) truncateOrRaise(fd.get(), whole, file);
    const std::optional<std::string> bytes = appendedBytes(fd.get(), whole, entry, file);
    if (!bytes) {
        rewriteInUtf8WithEntry(fd.get(), whole, info, entry.record, file);
    } else {
        // One write for the entry, so that a reader never sees half of it
        // between two copies' entries; a short write (a full disk) goes on, and
        // one that fails leaves nothing of the entry behind.
        try {
            writeAll(fd.get(), *bytes, file);
        } catch (...) {
            // The caller hears of the failed write; a failed cut leaves the tail to the next append. A file
            // left with no entry at all (the first append's, on a full disk) goes: it would only stand empty.
            // A copy waiting for the lock sees it gone and makes it anew.
            if (whole > 0 || ::unlink(file.c_str()) != 0) {
                [[maybe_unused]] const int cut = ::ftruncate(fd.get(), whole);
            }
            throw;
        }
    }
    ::flock(fd.get(), LOCK_UN);
    if (fd.close() != 0) raiseFileError(errno, file);
}

// Whether the open file is still the one under its name. A file removed (or replaced) by another copy
// while this one waited for its lock would take an entry that nobody reads.
bool stillUnderItsName(int fd, const fs::path& file, struct stat& info) {
    if (::fstat(fd, &info) != 0) raiseFileError(errno, file);
    struct stat named {};
    if (::stat(file.c_str(), &named) != 0) {
        if (errno == ENOENT) return false;
        raiseFileError(errno, file);
    }
    return info.st_nlink > 0 && named.st_dev == info.st_dev && named.st_ino == info.st_ino;
}

// Gives up on a file that is removed again each time it is opened anew.
constexpr int kLockedAppendOpenings = 100;

// The header goes in only when the file is empty once the lock is held (and
// any torn tail cut): the copy that takes the lock first writes it.
void appendEntryLocked(const fs::path& file, const AppendedEntry& entry, EntryEndTest entryEnds) {
    for (int opening = 1;; ++opening) {
        Descriptor fd = openOrRaise(file, O_RDWR | O_APPEND | O_CREAT, 0666);
        while (::flock(fd.get(), LOCK_EX) != 0) {
            if (errno != EINTR) raiseFileError(errno, file);
        }
        struct stat info {};
        if (!stillUnderItsName(fd.get(), file, info)) {
            if (opening >= kLockedAppendOpenings) raiseFileError(ENOENT, file);
            continue;
        }
        appendUnderLock(fd, file, info, entry, entryEnds);
        return;
    }
}
}  // namespace

void appendBytesLocked(const fs::path& file, std::string_view bytes, EntryEndTest entryEnds) {
    appendEntryLocked(file, {{}, bytes, false}, entryEnds);
}

void appendTextLockedWithHeader(const fs::path& file, std::string_view utf8Header,
                                std::string_view utf8Record, EntryEndTest entryEnds) {
    appendEntryLocked(file, {utf8Header, utf8Record, true}, entryEnds);
}

void appendTextLocked(const fs::path& file, std::string_view utf8Record, EntryEndTest entryEnds) {
    appendEntryLocked(file, {{}, utf8Record, true}, entryEnds);
}

bool isDirectory(const fs::path& path) {
    std::error_code ignored;
    return !path.empty() && fs::is_directory(path, ignored);
}

bool isRegularFile(const fs::path& path) {
    std::error_code ignored;
    return !path.empty() && fs::is_regular_file(path, ignored);
}

bool isReadOnly(const fs::path& path) {
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0) return false;
    return (info.st_mode & S_IWUSR) == 0;
}

std::time_t lastModifiedTime(const fs::path& path) {
    requireAbsolutePath(path);
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) raiseFileError(errno, path);
    return info.st_mtime;
}

namespace {
// A missing path is the old one when that is gone, else the new one's folder.
[[noreturn]] void raiseRenameError(int error, const fs::path& from, const fs::path& to) {
    std::error_code ignored;
    const bool fromThere = fs::exists(fs::symlink_status(from, ignored));
    raiseFileError(error, error == ENOENT && !fromThere ? from : to);
}
}  // namespace

void renameWithoutReplacing(const fs::path& from, const fs::path& to) {
    requireAbsolutePath(from);
    requireAbsolutePath(to);
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
    if (errno != EINVAL && errno != ENOSYS) raiseRenameError(errno, from, to);
    renameByLinkWithoutReplacing(from, to);
}

void renameByLinkWithoutReplacing(const fs::path& from, const fs::path& to) {
    requireAbsolutePath(from);
    requireAbsolutePath(to);
    std::error_code ignored;
    // The link is made only when the new name is free, whatever another copy does meanwhile.
    if (::link(from.c_str(), to.c_str()) == 0) {
        if (::unlink(from.c_str()) != 0) raiseRenameError(errno, from, to);
        return;
    }
    const int linkError = errno;
    if (linkError != EPERM && linkError != EOPNOTSUPP && linkError != EMLINK)
        raiseRenameError(linkError, from, to);
    // A folder, or no hard links here: check, then move.
    if (fs::exists(fs::symlink_status(to, ignored))) raiseFileError(EEXIST, to);
    if (::rename(from.c_str(), to.c_str()) != 0) raiseRenameError(errno, from, to);
}

bool namesInListingOrder(std::string_view a, std::string_view b) {
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        const auto x = static_cast<unsigned char>(lowerAscii(a[i]));
        const auto y = static_cast<unsigned char>(lowerAscii(b[i]));
        if (x != y) return x < y;
    }
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

bool namesEqualIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

void sortNamesForListing(std::vector<std::string>& names) {
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return namesInListingOrder(a, b); });
}

std::vector<std::string> listFiles(const fs::path& folder, std::string_view extension) {
    return listEntries(folder, EntryKind::File, extension);
}

std::vector<std::string> listFolders(const fs::path& folder) {
    return listEntries(folder, EntryKind::Folder, {});
}

}  // namespace quovix
