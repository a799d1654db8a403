#pragma once
// Small pieces shared by the compiler's passes: letter case, words of a line,
// the shape of every pass's report and the advice that shows one.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Words.h"

namespace quovix {

// Line break of a report.
inline constexpr const char* kCrLf = "\r\n";
inline constexpr const char* kBlankLine = "\r\n\r\n";

// The identifier that the Laboratory and the review put into entry 0.
inline constexpr const char* kVirtualMethodID = "600-000-000";

// A compiled Method: records for lines 0 to 32 (0 unused).
inline constexpr int kCompiledLineSlots = 33;
using InstructionTable = std::array<engine::InstructionRecord, kCompiledLineSlots>;

// The text with A to Z in lower case (other characters unchanged).
std::string lowerCaseText(std::string_view text);

// The words of a line split at single blanks, each trimmed of blanks; a line
// that is empty once trimmed has no words.
std::vector<std::string> compilerWords(std::string_view line);

// Words first to last (clamped to what exists) joined by single blanks.
std::string joinedWords(const std::vector<std::string>& words, std::size_t first, std::size_t last);

// The word at position i, or the empty text where the line is shorter.
const std::string& wordAt(const std::vector<std::string>& words, std::size_t i);

// A text's value rounded to a whole number, when it is a number that a
// 32-bit integer holds.
std::optional<std::int32_t> compilerWholeNumber(std::string_view text);

// The short name of the Method with that identifier as report titles show
// it; empty for the virtual Method and for identifiers the Library lacks.
std::string compiledMethodOwnName(const std::string& methodId);

// "Line 3 reads: '...'" followed by a blank line.
std::string reportLineEntry(std::size_t lineNumber, std::string_view line);

// A pass's title block: the title, the Method's name, identifier and class.
std::string reportTitleLines(std::string_view title, const std::string& methodId, std::int32_t methodClass);

// Shows a pass's report in the advice window.
void showCompilerReport(const std::string& report, long adviceType, const std::string& reference);

}  // namespace quovix
