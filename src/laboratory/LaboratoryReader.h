#pragma once
// Reading a Laboratory box into a page of instruction words.
//
// The box's text is tidied into at most 32 lines (dropped lines, line
// numbers and comments go), the format in which every line is written is
// recognised, and that format's reader turns the lines into words. Formats,
// in the order they are tried on the lines in lower case:
//
//   QUOVIX Basic        " = " or "if " in every line ("for" or "steps" in class 34)
//   64-digit binary     64 characters of "01", blanks, CR and LF
//   Currency            at most 21 characters of "-0123456789.", blanks, CR and LF
//   binary fields       exactly the shape of the "As BINARY Instructions" view
//   decimal fields      at least 30 blanks, otherwise only digits, CR and LF
//   hexadecimal         "&h" somewhere, otherwise only hex digits, "&Hh", blanks, CR and LF
//
// Each reader checks a line in full before it converts it, so pasted text
// never reaches a conversion that would end the program: a line it cannot
// read refuses the whole box (the all-zero page), as a page of zero words is.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "language/PageListingWriter.h"

namespace quovix {

// A page whose words 1 to 32 are zero.
Page PageSetAtZero();
// Words 1 to 32 equal; word 0 is not compared.
bool PagesIdentical(const Page& first, const Page& second);

// The view (0 to 7) of the first format that every line passes, -1 for none.
// No lines pass as QUOVIX Basic.
int recognisedView(const std::vector<std::string>& lines, std::int32_t methodClass);

// The readers. Each reads lines 0 to n - 1 into words 1 to n (at most 32
// lines) and gives the all-zero page when a line cannot be read.
// Basic: compiles in the Laboratory's way (no line numbers, reports as
// trivial advice) as the Method "600-000-000"; the lines are tidied in place.
Page CurrencyPageFromQuovixBasicOnly(std::vector<std::string>& lines, std::int32_t methodClass);
// The next three trim their lines in place.
Page CurrencyPageFrom64BitBinaryString(std::vector<std::string>& lines);
Page CurrencyPageFromCurrency(std::vector<std::string>& lines);
Page CurrencyPageFromHex(std::vector<std::string>& lines, std::vector<std::string>& messages);
Page CurrencyPageFromBinaryInstructions(const std::vector<std::string>& lines);
Page CurrencyPageFromDecimalInstructions(const std::vector<std::string>& lines);
// Lines that carry their word as a trailing comment "'&H" + 16 hex digits.
Page CurrencyPageFromQuovixBasicAndHex(const std::vector<std::string>& lines);

// The word a Currency line stands for (its value times 10,000, rounded to
// four decimals with halves to the even neighbour), if it is one.
bool wordFromCurrencyText(std::string_view text, std::int64_t& word);

// Everything one press of the Blue button reads from a box's text.
struct LaboratoryRead {
    Page page{};    // all zero when the box is refused
    int view = -1;  // the view of the format recognised, -1 for none
    // Every allowed line was counted, also beyond 32 (lngBoxLines).
    long lineCount = 0;
    // The lines as the format's reader left them: at most 32 (strBoxLine 1 to n).
    std::vector<std::string> lines;
    // The texts written into the box in order; the last is what the box shows.
    std::vector<std::string> boxTexts;
    // The message boxes to show, in order (the refusal last).
    std::vector<std::string> messages;

    bool refused() const { return PagesIdentical(page, PageSetAtZero()); }
};

// Reads a box that is not empty: split, number strip, second split, comment
// cut, recognition and reading. A whole Method file pasted in is read as the
// listing it holds. The compiler shows its own reports.
LaboratoryRead readLaboratoryBox(std::string_view boxText, std::int32_t methodClass);

}  // namespace quovix
