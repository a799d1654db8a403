#pragma once
// General file and folder operations. Every routine traps its own errors,
// hands them to the error logger and returns what it held when the error
// struck; a missing file or folder is no error where said below.
//
// Paths are absolute data-root paths from the path builder (DataRoot.h):
//   FileEntireContentAsStringLF(dataPath({"Error Log", "Error Log.qtxt"}))
//   FolderCreateLF(dataPathFromWindows("C:\\QUOVIX\\Factory\\Scripts\\"))
// A relative path (a Windows path that never went through the builder) is
// refused with a logged error. A folder path needs no trailing separator, so
// the routines never change their caller's path.
//
// Text files are UTF-8 in memory; on disk they are as the file store writes
// them (TextCodec.h): Windows-1252 where that holds the whole text, as every
// file written so far, else UTF-8 after a byte-order mark; lines end in CR LF.
// Listings leave hidden entries (names starting with ".") out and come
// sorted by name, case-insensitively, so every copy sees one order.
// A folder is a real folder (not a link to one); a file is a regular file.
//
// Name lists: index 0 exists and is empty, the names stand at 1 to n.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quovix {

// What a combo box shows: its text and its items (the window fills itself
// from this).
struct ComboBoxContent {
    std::string text;
    std::vector<std::string> items;
    // For a list of files: the whole file name behind each item, so that a
    // choice is never read back from the text shown.
    std::vector<std::string> files;
};

// Deletes the file if it exists; a missing file is no error. A read-only file
// is not deleted (the error is logged).
void FileDeleterLF(const std::filesystem::path& file);

// The same for a caller that reports its own failure (a save's handler): the
// file store's error (a read-only file or disk, in the system's words) is
// thrown, not logged.
void removeFile(const std::filesystem::path& file);

// The whole file, line ends included; the empty text for a missing file.
std::string FileEntireContentAsStringLF(const std::filesystem::path& file);

// True only for an existing file (a folder gives false). Blanks around the
// path are trimmed first.
bool FileExistsLF(const std::filesystem::path& file);

// The bare name of the newest file of the folder by last-modified time (whole
// seconds); of equal times the first listed wins. Files modified on or before
// 12 February 1985 are never chosen. Empty when there is none.
std::string FileLatestFindLF(const std::filesystem::path& folder);

// Moves the file to the complete new path, never over an existing file. False
// after a logged error.
bool FileRenameLF(const std::filesystem::path& from, const std::filesystem::path& to);

// Replaces the file's whole content with `text` followed by one CR LF,
// making the folders above it where missing. The file is replaced atomically
// (a temporary file renamed over it), so a crash never leaves half of it.
void FileSaveFromStringLF(std::string_view text, const std::filesystem::path& file);

// Resets `names` to index 0 alone, then lists the folder's files at 1 to n.
// A missing folder gives the empty list.
void FilesInFolderLF(const std::filesystem::path& folder, std::vector<std::string>& names);

// The number of files in the folder; 0 for a missing or empty folder.
long FilesInFolderNumberLF(const std::filesystem::path& folder);

// Fills `box` from the folder's files: the text becomes `prompt` and each file
// gives "<position>    <name less its last five characters>", the position
// padded with "0" to the digits of the number of files (a name of fewer than
// five characters is shown whole).
void FilesToComboBoxLF(const std::filesystem::path& folder, ComboBoxContent& box, std::string_view prompt);

// Fills `box` from file names at 1 to n: the text becomes `prompt`, each name
// gives "<position>    <name>" (the name less its extension when asked), the
// position padded with "0" to the digits of the number of files, and
// box.files the whole names in the same order.
void FileNamesToComboBoxLF(const std::vector<std::string>& names, ComboBoxContent& box,
                           std::string_view prompt, bool withoutExtensions);

// The number of files in the folder and all its sub-folders, at any depth
// (breadth first); 0 for a missing folder.
long FolderAndSubFolderSearchLF(const std::filesystem::path& folder);

// Makes every missing level of the folder path; levels that exist are left alone.
void FolderCreateLF(const std::filesystem::path& folder);

// The same for a save that reports its own failure: the file store's error
// (a full or read-only disk, in the system's words) is thrown, not logged.
void makeFolders(const std::filesystem::path& folder);

// Empty when a file can be made in the folder (made when missing, then tried
// with a hidden file that is removed at once), else why not, in the system's
// words ("Read-only file system", "No space left on device").
std::string folderWriteProblem(const std::filesystem::path& folder);

// Deletes the folder with everything in it when it exists; a missing folder is
// no error. Without `force` nothing is deleted when the tree holds a read-only
// file or folder (the error is logged); with it those go too. Only a folder
// strictly inside the data root is ever deleted: any other is refused and the
// refusal logged.
void FolderDeleteLF(const std::filesystem::path& folder, bool force);

// The same for a caller that reports its own failure: the error is thrown, not logged.
void removeFolder(const std::filesystem::path& folder, bool force);

// True when the folder exists; false for a file. The path is not trimmed.
bool FolderExistsLF(const std::filesystem::path& folder);

// Appends the names of the folder's sub-folders to `names` (not reset first;
// an empty vector gains its index 0). A folder without sub-folders, or a
// missing one, leaves the list as it was.
void FolderFinderLF(const std::filesystem::path& folder, std::vector<std::string>& names);

// Moves the folder with its whole content to the complete new path, never
// over an existing one. False after a logged error.
bool FolderRenameLF(const std::filesystem::path& from, const std::filesystem::path& to);

// The name the copy-th file of one name takes beside the first, so that
// neither replaces nor adds to the other: `file` itself for copy 1, else the
// name with " (copy)" before its extension ("Pool.qtxt", 2: "Pool (2).qtxt").
std::filesystem::path numberedFileName(const std::filesystem::path& file, int copy);

}  // namespace quovix
