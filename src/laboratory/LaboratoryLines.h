#pragma once
// The lines of a Laboratory box: which lines the reader never sees, the split
// of a box into at most 32 of the others, cutting comments, and adding or
// stripping line numbers.
//
// A box's text has CR LF line ends. Splitting drops the piece after the last
// CR LF only when it is empty, so a last line without a line end is kept.

#include <string>
#include <string_view>
#include <vector>

namespace quovix {

// The lines a Method may have.
inline constexpr long kLaboratoryLinesMax = 32;

// True for a line the reader drops: empty once trimmed, made only of blanks,
// CR and LF, or beginning (in any case) with "'", "private", "dim", "out" or
// "end". Prefix tests: "output = 1" and "ending" are dropped too.
bool LineIsNotAllowed(std::string_view line);

// The lines of a text split at CR LF (see above).
std::vector<std::string> boxTextLines(std::string_view text);

// The lines each followed by CR LF.
std::string boxTextFromLines(const std::vector<std::string>& lines);

// The box's allowed lines in order (all of them, however many) and the text
// the box is rewritten to: those lines, each followed by CR LF.
struct AllowedLines {
    std::vector<std::string> lines;
    std::string boxText;
};
AllowedLines splitIntoAllowedLines(std::string_view boxText);

// "Only 32 lines of code are permitted. You have entered <count> lines!"
std::string tooManyLinesMessage(long count);

// The line up to and including its last apostrophe, trimmed; a line without
// one only trimmed.
std::string lineWithoutComment(std::string_view line);

// Line numbers in the style of the Basic view ("07: ") or of the C view ("line7: ").
enum class LineNumberStyle { Basic, C };

// What numbering or stripping does to a box: its new text when it changes,
// and (numbering) what the start box is to show.
struct LineNumbering {
    bool changed = false;
    std::string boxText;
    std::string startText;
};

// The typed start when it is a whole number from 1 to 999 in any form the
// numeric test admits (".5E1", "2E1", "9.99E2"), else "1"; a number that is
// not whole ("2.5") gives "1" too.
std::string lineNumberStartText(std::string_view typed);

// Numbers the lines from the number the start means (at most 33 - n, so the
// last is at most 32) unless line 1 already holds ": ".
LineNumbering addLineNumbers(std::string_view boxText, std::string_view typedStart, LineNumberStyle style);

// When line 1 holds ": ", every line becomes the part after its first ": ",
// trimmed (a line without one becomes empty); otherwise nothing changes.
LineNumbering stripLineNumbers(std::string_view boxText);

// The lines numbered "1: ", "2: " ... each followed by CR LF, then trimmed of
// leading and trailing blanks, as the reader shows Basic lines.
std::string numberedLinesText(const std::vector<std::string>& lines);

}  // namespace quovix
