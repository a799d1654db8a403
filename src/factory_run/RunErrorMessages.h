#pragma once
// Two small services around the engine (module prjQuovix): the one-line text
// the review shows for an engine run-error code, and the highest Method
// identifier among the file names of a folder, from which new Success Methods
// are numbered.

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

namespace quovix {

// The message for an engine result code. A whole number n is a top-level
// error: "Error n. Top Level Error n : <text>". Any other code is a line-level
// error numbered c = (code - 1) * 1000, rounded half to even (1.101 is 101,
// 2.022 is 1022): "Error c. <text>", most texts followed by the trace hint
// "Trace with F7 or F8.". Empty after a logged error.
std::string ErrorReportPQ(double code);

// The highest identifier, as a number, among the names of the ordinary files
// of `folder`, each read from its 8th character for 11 characters (the
// identifier after "Method "); 0 when the folder is missing or holds none.
// Names without an identifier there never raise the result, nor do numbers
// above `ceiling`. 0 after a logged error.
std::int32_t FileFindHighestID_PQ(const std::filesystem::path& folder,
                                  std::int32_t ceiling = std::numeric_limits<std::int32_t>::max());

}  // namespace quovix
