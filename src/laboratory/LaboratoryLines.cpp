#include "laboratory/LaboratoryLines.h"

#include <algorithm>

#include "common/RichTextModel.h"
#include "common/libStringHandling.h"
#include "forms/NumericEntry.h"
#include "language/CompilerText.h"

namespace quovix {

namespace {

constexpr std::string_view kLinesCrLf = "\r\n";
constexpr std::string_view kLineNumberMark = ": ";
constexpr long kLineNumberStartHighest = 999;

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

std::string lineNumberPrefix(long number, LineNumberStyle style) {
    const std::string digits = std::to_string(number);
    if (style == LineNumberStyle::C) return "line" + digits + std::string(kLineNumberMark);
    // Basic style pads to two digits: 7 gives "07: ", 12 gives "12: " and 100 gives "100: ". The C
    // style never pads.
    return (digits.size() < 2 ? "0" + digits : digits) + std::string(kLineNumberMark);
}

}  // namespace

bool LineIsNotAllowed(std::string_view line) {
    const std::string lower = lowerCaseText(trimSpaces(line));
    // Catches text that is empty after trimming or holds only blanks, CR and LF.
    if (lower.find_first_not_of(" \r\n") == std::string::npos) return true;
    for (std::string_view prefix : {"'", "private", "dim", "out", "end"}) {
        if (startsWith(lower, prefix)) return true;
    }
    return false;
}

std::vector<std::string> boxTextLines(std::string_view text) {
    std::vector<std::string> lines = crLfPieces(text);
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

std::string boxTextFromLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += kLinesCrLf;
    }
    return text;
}

AllowedLines splitIntoAllowedLines(std::string_view boxText) {
    AllowedLines allowed;
    // The CR LF added after trimming ends the last line, so the final piece is always empty and
    // gets dropped. Example: "'note\r\nax = 1\r\n\r\ndim a" keeps only "ax = 1".
    for (std::string& line : boxTextLines(trimSpaces(boxText) + std::string(kLinesCrLf))) {
        if (!LineIsNotAllowed(line)) allowed.lines.push_back(std::move(line));
    }
    allowed.boxText = boxTextFromLines(allowed.lines);
    return allowed;
}

std::string tooManyLinesMessage(long count) {
    return "Only " + std::to_string(kLaboratoryLinesMax) + " lines of code are permitted. You have entered " +
           std::to_string(count) + " lines!";
}

std::string lineWithoutComment(std::string_view line) {
    return trimSpaces(RemoveAllToRightOfLSH(line, "'"));
}

std::string lineNumberStartText(std::string_view typed) {
    return numericEntryCommitted(std::string(typed), {1, kLineNumberStartHighest, "1", false});
}

LineNumbering addLineNumbers(std::string_view boxText, std::string_view typedStart, LineNumberStyle style) {
    LineNumbering numbering;
    const std::vector<std::string> lines = boxTextLines(boxText);
    if (!lines.empty() && lines[0].find(kLineNumberMark) != std::string::npos) return numbering;
    numbering.startText = lineNumberStartText(typedStart);
    const long count = static_cast<long>(lines.size());
    // The committed text reads as the number it means: ".5E1" starts at 5.
    const long typed = wholeNumericTextValue(numbering.startText).value_or(1);
    // Caps the start so that the last number is at most 32. Example: 5 lines with a start of 30
    // are numbered 28 to 32.
    const long start = std::min(typed, kLaboratoryLinesMax + 1 - count);
    std::vector<std::string> numbered;
    for (long j = 0; j < count; ++j) {
        numbered.push_back(lineNumberPrefix(start + j, style) + lines[static_cast<std::size_t>(j)]);
    }
    numbering.changed = true;
    numbering.boxText = boxTextFromLines(numbered);
    return numbering;
}

LineNumbering stripLineNumbers(std::string_view boxText) {
    LineNumbering numbering;
    std::vector<std::string> lines = boxTextLines(boxText);
    if (lines.empty() || lines[0].find(kLineNumberMark) == std::string::npos) return numbering;
    for (std::string& line : lines) line = trimSpaces(SplitRightLSH(line, kLineNumberMark));
    numbering.changed = true;
    numbering.boxText = boxTextFromLines(lines);
    return numbering;
}

std::string numberedLinesText(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        // Numbers always run from 1 and are never padded, unlike the Basic style of
        // addLineNumbers.
        text += std::to_string(n + 1) + std::string(kLineNumberMark) + lines[n] + std::string(kLinesCrLf);
    }
    return trimSpaces(text);
}

}  // namespace quovix
