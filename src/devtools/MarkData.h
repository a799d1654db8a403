#pragma once
// The two mark-up rules: a copy of a web-page include file, line by line,
// with chosen entries put in bold red. Every test for a text inside a line
// and every replacement is case-sensitive, and a replacement replaces every
// occurrence in the line.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quovix {

inline constexpr const char* kMarkOpen = "<font color='red'><b>";
inline constexpr const char* kMarkClose = "</b></font>";

// The marker line of the object whose Radius line MarkData1 marks.
inline constexpr const char* kMarkData1Marker = "03 Ball, 300-000-015<br>";
inline constexpr const char* kMarkData1Radius = "5 Radius,  200-000-008, ";
inline constexpr const char* kMarkData2Section = "The&nbsp;Environment&nbsp;AND&nbsp;these&nbsp;Objects";

// Gets the number of every 100th line as MarkData1 reaches it.
using MarkProgress = std::function<void(std::int32_t lineNumber)>;

// MarkData1: a marker line arms the rule; the next line that holds the
// Radius text is marked from behind that text up to its line break, and the
// rule is disarmed.
std::vector<std::string> markData1Lines(const std::vector<std::string>& lines, const MarkProgress& progress);

// MarkData2: lines holding a Method identifier ("600-") get their entry
// marked. Before the environment section the entry is the text behind the
// line's last "&nbsp;" less its "<br>"s; from the section's heading on it is
// the fourth "/"-field of the line once each "&nbsp;" is a "/" and runs of
// "/" are one. A line without an entry (none, empty, or fewer than four
// fields) stays as it is.
std::vector<std::string> markData2Lines(const std::vector<std::string>& lines);

// The text split at CR LF (an empty text has no lines), and lines joined
// again with a CR LF after every one.
std::vector<std::string> markLinesOf(const std::string& text);
std::string markTextOf(const std::vector<std::string>& lines);

}  // namespace quovix
