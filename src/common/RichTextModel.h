#pragma once
// The text of a rich-text box as the program sees it, and the arithmetic the
// rich-text helpers do on it.
//
// A box's text has CR LF line ends. A box position counts characters from 0,
// a line break counting two (CR and LF), as the original box counted; a
// character is a UTF-8 sequence. The box's document keeps one separator per
// line break and counts UTF-16 units: the box's adapter converts with
// documentPositionOf and boxPositionOf, so the arithmetic stays here.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quovix {

// The pieces of a text between its CR LFs: one more than it has CR LFs.
std::vector<std::string> crLfPieces(std::string_view text);

// Characters in the text (CR LF counting two).
long boxLength(std::string_view text);

// The box position of the character that starts at byte `offset`.
long boxPositionOfByte(std::string_view text, std::size_t offset);

// The document position of a box position; beyond the text gives its end. A
// position between CR and LF falls after the line break.
long documentPositionOf(std::string_view text, long boxPosition);

// The box position of a document position; beyond the text gives its end.
long boxPositionOf(std::string_view text, long documentPosition);

// The line (from 0, lines ending at CR LF) that holds the box position.
long lineOfBoxPosition(std::string_view text, long boxPosition);

struct BoxSelection {
    long start = 0;
    long length = 0;
    bool operator==(const BoxSelection&) const = default;
};

// Line n (from 0) of the text without its leading and trailing blanks.
// Throws std::out_of_range when the text has no line n (an empty text has none).
BoxSelection actualLineSelection(std::string_view text, long lineNumber);

// Where every occurrence of the phrase starts, overlapping ones included,
// searched case-sensitively from the start. None for an empty phrase.
std::vector<long> phraseStarts(std::string_view text, std::string_view phrase);

// The text becomes its blank-trimmed form followed by CR LF. lines is filled
// with its CR LF pieces: lines 1 to count are the lines that are not made only
// of blanks, CRs and LFs (an empty line stays); lines(0) keeps a copy of the
// first piece, and entries above count are left-overs the caller does not read.
void RtbTextSplitterLRTB(std::string& text, std::vector<std::string>& lines, long& count);

}  // namespace quovix
