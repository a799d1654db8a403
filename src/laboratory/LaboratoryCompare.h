#pragma once
// Compare and Contrast: one line of this box, shown as 64 binary digits, set
// against the whole Method in the other box.
//
// Compare finds the longest runs of bits (chunks) of the chosen line that
// also occur in the other box's text; up to seven of them get a colour each,
// the longest first and, among equally long ones, the leftmost. Contrast
// colours every character of every line of the other box green where it
// equals the chosen line's character at that position and red where not.
//
// The results are coloured spans as data; positions are box positions, from
// 0, a line break counting two characters.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quovix {

// The colours of chunks 1 to 7: green, orange, yellow, red, blue, light
// cyan and magenta (0x00BBGGRR).
inline constexpr std::array<long, 8> lngChunkColour{0,   65280,    33023,    65535,
                                                    255, 16711680, 16777088, 16711935};
inline constexpr int kMostChunks = 7;
inline constexpr long kContrastEqualColour = 65280;
inline constexpr long kContrastDifferentColour = 255;

// A run of characters with one colour (bold); chunk is 0 for Contrast.
struct ColourSpan {
    long start = 0;
    long length = 0;
    long colour = 0;
    int chunk = 0;
    bool operator==(const ColourSpan&) const = default;
};

// The line a press works on. With "Do Line Number" ticked the typed text
// (trimmed) is taken when it is a number from 1 to 32: rounded to a whole
// number, halves to the even neighbour, and the box rewritten when that
// differs from what was typed; otherwise the box gets "1" and the line is 1.
// Unticked, each press takes the next line.
struct CompareLineChoice {
    long line = 1;
    std::optional<std::string> txtLine;  // what txtLine is to show, when it changes
};
CompareLineChoice chooseCompareLine(bool doLineNumber, const std::string& typed, long currentLine);

// The line to use when the box has fewer lines: line 1 (the box keeps its text).
long compareLineWithin(long line, long lineCount);

// The chosen line of a text (piece `line` of its CR LF pieces, from 1).
std::string chosenLineText(std::string_view text, long line);

struct CompareResult {
    std::vector<ColourSpan> thisBox;   // each chunk once, in the order found
    std::vector<ColourSpan> otherBox;  // runs of the other box's colour array
};

// The chunk search of Compare: the chosen line `line` (from 1) of this
// box's text against the other box's whole text.
CompareResult compareSpans(std::string_view thisText, long line, std::string_view otherText);

// Contrast: the chosen line all green in this box, then the other box's
// lines position by position, green where equal and red where not.
struct ContrastResult {
    ColourSpan chosenLine;
    std::vector<ColourSpan> otherBox;
};
ContrastResult contrastSpans(std::string_view thisText, long line, std::string_view otherText);

// The steps of the chunk search that compareSpans takes, on 1-based areas of
// the chosen line (0 free, 1 taken) and the other text's 0-based colour array.
long PermittedChunkLengthMaximum(std::string_view line, const std::vector<long>& permittedArea);
bool PermittedToSearchFromHere(const std::vector<long>& permittedArea, long start, long length);
void SetPermittedArea(std::vector<long>& permittedArea, long start, long length);
bool RtbColourArraySet(std::vector<long>& colourArray, long start, long length, int chunk);
bool RtbChunkHighlighter(std::string_view otherText, std::string_view chunk, std::vector<long>& colourArray,
                         int chunkNumber);

}  // namespace quovix
