#pragma once
// The data root and the one path builder. Every file the program touches lives
// under the data root; every path to it is built here from named parts, so a
// name taken from a record, a file or the user can never leave the root.
//
// Shape of the answers: a path that cannot be built is reported through the
// error logger (error 800, source "113": serious, the program goes on; module
// "DataRoot", procedure "dataPath" or "dataPathFromWindows") and comes back
// EMPTY. Callers test `.empty()` before touching the disk; every file routine
// also refuses an empty path.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace quovix {

// $QUOVIX_ROOT when set and not empty, else ~/QUOVIX (from $HOME, or the
// password database when $HOME is unset). Absolute and normalised, without a
// trailing separator. Read afresh on every call, so tests may point it elsewhere.
std::filesystem::path dataRoot();

// True when `part` may name one file or folder: not empty, not "." or "..",
// no "/" or "\", no NUL or other control character (below 0x20, or 0x7F).
// Checking is silent; use it to vet a name before offering it.
bool isSafePathComponent(std::string_view part);

// The root joined with each part in turn, e.g.
//   dataPath({"Factory", "Trials", shortName + ".qtri"})
// Empty (and reported) when a part is unsafe or the result would leave the root.
// No parts at all gives the root itself.
std::filesystem::path dataPath(std::initializer_list<std::string_view> parts);
std::filesystem::path dataPath(const std::vector<std::string>& parts);

// Maps a path written the Windows way under the program's fixed folder onto the
// data root: "C:\QUOVIX\Error Log\Error Log.qtxt" -> <root>/Error Log/Error Log.qtxt.
// The drive and "QUOVIX" are matched case-insensitively; one trailing "\" (a
// folder named with its separator) is allowed; every other part is checked as
// dataPath does. A path outside "C:\QUOVIX" gives an empty (reported) result.
std::filesystem::path dataPathFromWindows(std::string_view windowsPath);

// The parts of a Windows path below "C:\QUOVIX" (without checking them), or
// false when the path is not under that folder. "C:\QUOVIX\" gives no parts.
bool splitWindowsDataPath(std::string_view windowsPath, std::vector<std::string>& parts);

// True when `path`, made absolute and normalised lexically, is the data root or
// lies below it. Symbolic links are not followed.
bool isUnderDataRoot(const std::filesystem::path& path);

// True when `path` lies below the data root, not the root itself, both as
// written and with symbolic links resolved: the test before anything is deleted.
bool isStrictlyInsideDataRoot(const std::filesystem::path& path);

}  // namespace quovix
