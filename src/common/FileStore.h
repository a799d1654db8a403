#pragma once
// Whole-file reads and writes at the file boundary. In memory a text is UTF-8;
// on disk it is Windows-1252, or UTF-8 where 1252 would not hold it or would
// not read back as written (TextCodec.h), with the line ends the caller put in the text. Paths
// come from the path builder (DataRoot.h).
//
// Failures throw RaisedError with the classic numbers and texts ("File not
// found" 53, "File already exists" 58, "Disk full" 61, "Permission denied" 70,
// "Path/File access error" 75, "Path not found" 76) followed by the path, so the
// calling procedure's handler reports them under its own name.
//
// Every path must be absolute: a relative one (an empty path, or a Windows path
// such as "C:\QUOVIX\..." that was never put through the path builder) fails
// with 76 instead of touching a file relative to the working folder.
//
// A "read-only" file is one without the owner's write permission: saving over
// it or deleting it without force is refused (75), as on the program's home
// platform. Names starting with "." are hidden: listings leave them out (the
// temporary files of an atomic save among them).

#include <cstddef>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quovix {

// --- reading

// The whole file, decoded by the rule in TextCodec.h (a byte-order mark, or
// valid UTF-8 with high bytes, is UTF-8; anything else Windows-1252). Line ends are kept as stored.
std::string readTextFile(const std::filesystem::path& file);

// The whole file, byte for byte.
std::string readFileBytes(const std::filesystem::path& file);

// --- writing

// Replaces the file whole, atomically: a hidden temporary file in the same
// folder, written, fsync'ed and renamed over the old one; the folder is synced
// too. The bytes written are `utf8Text` encoded by fileBytesFromUtf8, so that
// readTextFile gives back storedText(utf8Text). The folder must exist; a
// read-only file is not replaced (75).
void saveTextFileAtomically(const std::filesystem::path& file, std::string_view utf8Text);

// The same with the bytes given as they are.
void saveBytesAtomically(const std::filesystem::path& file, std::string_view bytes);

// Writes the bytes whole to a new file that appears under its name only when
// complete: a hidden temporary file beside it, written, fsync'ed and moved to
// the name without replacing anything; the folder is synced too. A name that
// is taken (by another copy, too) fails with 58 and leaves that file as it was.
void saveBytesWithoutReplacing(const std::filesystem::path& file, std::string_view bytes);

// Writes the bytes whole to a new hidden temporary beside `file` (temporaryBeside's naming), fsync'ed, and
// answers its path, for the caller to move to the name it chooses. A failure names `file`, the one the user
// knows, never the temporary, and leaves no temporary behind. The saves above are made so.
std::filesystem::path writeTemporaryBeside(const std::filesystem::path& file, std::string_view bytes);

// Whether a save sweeps its folder of stale temporaries afterwards. A sweep
// lists the whole folder; a writer that saves often into a folder that grows
// without end sweeps it once itself and saves with `leaveToCaller`, so that a
// save costs the same however many files the folder holds.
enum class TemporarySweep { afterSave, leaveToCaller };
void saveBytesWithoutReplacing(const std::filesystem::path& file, std::string_view bytes,
                               TemporarySweep sweep);

// The most bytes a file system of this platform takes in one file name.
inline constexpr std::size_t kFileNameMostBytes = 255;

// The hidden name of a temporary file beside `file` that no other save of this
// or another copy picks at the same moment: ".<name>.<process id>.<n>.tmp",
// the name cut between characters where the whole would pass the 255 bytes a
// file name may hold.
std::filesystem::path temporaryBeside(const std::filesystem::path& file);

// Removes the temporaries of that naming in the folder whose process has gone
// (a copy killed in the middle of a save); never one of a live process. The
// saves above do it after each save, so no folder keeps them for long.
void removeStaleTemporaries(const std::filesystem::path& folder);

// --- appending to files that several copies share
//
// The error log, the run reports and the key-stroke scripts are appended to
// by every copy: each entry with one write() under an exclusive flock. A copy
// killed in the middle of that write (or a disk that fills) leaves the file
// ending inside an entry. So every locked append first looks, under the same
// lock, at how the file ends: when that is not where one of its entries ends,
// the file is cut back to the end of its last whole entry (to nothing when it
// has none) before the new entry goes in. A write that fails cuts its own part
// back at once, and removes the file when no entry is left in it (a first
// append on a full disk leaves no empty file behind); a copy that was waiting
// for the lock of the file removed makes it anew. The next reader or writer
// never meets half an entry left by another copy's append.
//
// Each file says where its entries end: given the file's bytes up to a line
// end ('\n'), true when a whole entry ends there. The test sees at least the
// lines that start within the last kEntryEndLookBack bytes, from a line start
// (the whole file when it is shorter), so it decides from the last lines.
using EntryEndTest = bool (*)(std::string_view textUpToLineEnd);
inline constexpr std::size_t kEntryEndLookBack = 4096;

// The last `count` lines of a text that ends with a line end, oldest first,
// without their line ends (CR LF or LF); fewer when the text holds fewer.
std::vector<std::string_view> lastLines(std::string_view text, std::size_t count);

// Appends one entry to a file that several copies of the program share:
// O_APPEND, one write() under an exclusive flock, after the check above. The
// file is created when missing. The caller puts any line end in the entry.
// The entry is encoded under the lock to suit the file as it then reads
// (appendedBytesFromUtf8), so the file reads as before and the entry reads back
// as storedText(utf8Record). That look reads the file from its start until a
// byte-order mark or a byte that UTF-8 cannot read settles it; a file of ASCII
// or UTF-8 without a mark is read whole, from the page cache in the usual case
// (a few milliseconds for 10 MB). A file that cannot take the entry as it is
// (a file of 1252 and a character 1252 cannot hold) is rewritten once, under
// the lock, as its whole entries in UTF-8 after a byte-order mark followed by
// the entry, and replaces the old one atomically (as saveBytesAtomically does);
// from then on it is marked and takes every entry as it is.
void appendTextLocked(const std::filesystem::path& file, std::string_view utf8Record, EntryEndTest entryEnds);

// The same with the bytes given as they are.
void appendBytesLocked(const std::filesystem::path& file, std::string_view bytes, EntryEndTest entryEnds);

// Appends an entry as appendTextLocked does, with `utf8Header` before it when
// the file is empty at the moment of the locked write (after any cut), so that
// of several copies appending to one new file exactly one writes the header.
void appendTextLockedWithHeader(const std::filesystem::path& file, std::string_view utf8Header,
                                std::string_view utf8Record, EntryEndTest entryEnds);

// --- folders

// True only for a directory (following symbolic links), false for anything
// else, including a missing path.
bool isDirectory(const std::filesystem::path& path);

// True only for a regular file (following symbolic links).
bool isRegularFile(const std::filesystem::path& path);

// True for an existing file or folder without the owner's write permission.
bool isReadOnly(const std::filesystem::path& path);

// The file's last modification, whole seconds of the system clock.
std::time_t lastModifiedTime(const std::filesystem::path& path);

// --- moving

// Moves a file or folder to a new path, never over an existing one (58 when
// the new path is taken; both are then left as they were).
void renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

// The same move for file systems whose rename cannot refuse to replace: a
// file is linked to the new name (which fails when it is taken) and then
// unlinked from the old. A folder, or a file system without hard links, is
// checked and then renamed, which another copy could race.
void renameByLinkWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

// --- errors, for the few callers that check before they act

// Throws 76 for a relative (or empty) path.
void requireAbsolutePath(const std::filesystem::path& path);

// Throws the file-system error (as above) for an `errnoValue` met while working on `path`.
[[noreturn]] void raiseFileError(int errnoValue, const std::filesystem::path& path);

// Throws 75 for a read-only file or folder that may not be changed.
[[noreturn]] void raiseReadOnlyError(const std::filesystem::path& path);

// The order every copy lists names in: case-insensitive (ASCII letters), with
// a case-sensitive byte order to break ties.
bool namesInListingOrder(std::string_view a, std::string_view b);
// True when the names differ at most in the case of ASCII letters.
bool namesEqualIgnoringCase(std::string_view a, std::string_view b);
void sortNamesForListing(std::vector<std::string>& names);

// Names of the regular files in `folder` (following links), hidden ones left
// out, in listing order. With `extension` (e.g. ".qtri", matched
// case-insensitively) only files whose names end so. A missing folder throws (76).
std::vector<std::string> listFiles(const std::filesystem::path& folder, std::string_view extension = {});

// Names of the sub-folders of `folder`, in listing order: real folders only, not
// links to folders (so a walk down the tree can never loop), hidden ones left out.
std::vector<std::string> listFolders(const std::filesystem::path& folder);

}  // namespace quovix
