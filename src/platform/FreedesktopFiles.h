#pragma once
// The freedesktop.org files that tie the data-file extensions to this program:
// a MIME package ($XDG_DATA_HOME/mime/packages/quovix.xml) that names a type
// for each extension, and a desktop entry ($XDG_DATA_HOME/applications/
// quovix.desktop) that opens those types. Also the look-up of the program that
// opens an extension, through the shared MIME database and mimeapps.list.
// Plain text in and out; the folders are the caller's.

#include <array>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quovix::platform {

inline constexpr const char* kMimePackageName = "quovix.xml";
inline constexpr const char* kDesktopEntryName = "quovix.desktop";

// ".qpkt", ".qsct", ".qtxt", ".qthd": the order in which they are offered.
const std::array<std::string, 4>& dataFileExtensions();

// Blanks trimmed, lower case, with a leading full stop: "qPKT " -> ".qpkt".
std::string dottedExtension(std::string_view extension);
bool isDataFileExtension(std::string_view dottedExtension);

// "application/x-quovix-qpkt" for ".qpkt".
std::string mimeTypeOf(std::string_view dottedExtension);

// --- writing

std::string mimePackageText(const std::set<std::string>& dottedExtensions);

// The program as the first argument of an Exec key: always quoted, with the
// escapes of the Desktop Entry standard (quoting, then the string
// escapes, and "%%" for a literal percent sign). None when the path holds a
// control character, which no Exec line can carry.
std::optional<std::string> execProgramArgument(std::string_view programPath);

// Opens the types of the extensions with `execProgram` (an argument made by
// execProgramArgument) followed by "%f".
std::string desktopEntryText(std::string_view execProgram, const std::set<std::string>& dottedExtensions);

// --- reading

// The extensions of this program's types that a MIME package declares.
std::set<std::string> extensionsInMimePackage(std::string_view packageText);

// The raw value of a key in a group of a key file (desktop entry,
// mimeapps.list, mimeinfo.cache); none when it is missing.
std::optional<std::string> keyFileValue(std::string_view text, std::string_view group, std::string_view key);

// The entries of a list value ("a;b;c;").
std::vector<std::string> listEntries(std::string_view value);

// The program that an Exec value starts: its first argument, unescaped and
// unquoted.
std::string execProgramOf(std::string_view execValue);

// The MIME type that a globs2 file gives to names ending in the extension:
// the entry of highest weight; none when no glob matches.
std::optional<std::string> mimeTypeForExtension(std::string_view globs2Text,
                                                std::string_view dottedExtension);

// A desktop-file id read from a file that may name a file of ours to read:
// one plain name ending in ".desktop".
bool isPlainDesktopId(std::string_view id);

// --- looking up

struct XdgFolders {
    std::vector<std::filesystem::path> data;    // $XDG_DATA_HOME first, then $XDG_DATA_DIRS
    std::vector<std::filesystem::path> config;  // $XDG_CONFIG_HOME first, then $XDG_CONFIG_DIRS
};

// The folders without the user's own ($XDG_DATA_HOME and $XDG_CONFIG_HOME,
// wherever they also stand in the lists).
XdgFolders systemFolders(const XdgFolders& folders);

// The desktop entry that opens files of the MIME type: the user's and the
// system's mimeapps.list defaults first, else the MIME cache of the installed
// applications. Empty when none does.
std::filesystem::path desktopEntryForMimeType(const XdgFolders& folders, std::string_view mimeType);

// The program that opens files of the extension, by the shared MIME database;
// empty when there is none.
std::string programForExtension(const XdgFolders& folders, std::string_view dottedExtension);

// --- this program's own entries, in the user's data folder (folders.data[0])

std::filesystem::path ourMimePackagePath(const XdgFolders& folders);
std::filesystem::path ourDesktopEntryPath(const XdgFolders& folders);

// The extensions our MIME package declares.
std::set<std::string> ourExtensions(const XdgFolders& folders);

// The program our desktop entry starts; empty when there is no entry.
std::string ourProgram(const XdgFolders& folders);

// True when our package declares the extension, our desktop entry opens its
// type with a program that exists, and no other entry is the user's default.
bool associatedWithUs(const XdgFolders& folders, std::string_view dottedExtension);

// Rewrites our package and desktop entry for exactly these extensions (both
// files removed when there are none). True only when every file was written;
// nothing is reported, a failure (a full or read-only disk among them) simply
// leaves the extension unassociated and the two files agreeing as they did.
bool writeOurEntries(const XdgFolders& folders, std::string_view programPath,
                     const std::set<std::string>& dottedExtensions);

}  // namespace quovix::platform
