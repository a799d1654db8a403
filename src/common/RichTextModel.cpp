/*
 * Converts between byte offsets, box positions and document positions of a CR LF text by walking
 * its UTF-8 bytes and skipping continuation bytes, so each character counts once. Box positions
 * count every lead byte, so a CR LF counts two; document positions skip the LF of a pair and count
 * a four-byte character as two units. The line and selection helpers find lines by searching for
 * CR LF, and RtbTextSplitterLRTB builds on crLfPieces to drop lines made only of blanks.
 */
#include "common/RichTextModel.h"

#include <algorithm>
#include <stdexcept>

#include "common/ErrorReport.h"
#include "common/libStringHandling.h"

namespace quovix {

namespace {

const char* const kRichTextModelModule = "libRTBs";

// A byte of the form 10xxxxxx continues a sequence and starts no character, so every count here
// skips it.
bool isUtf8Continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The LF of a CR LF pair: a box position of its own, nothing in the document.
bool isPairedLineFeed(std::string_view text, std::size_t i) {
    // The i > 0 test keeps text[i - 1] inside the text when an LF opens it; such an LF counts as a
    // character of its own.
    return text[i] == '\n' && i > 0 && text[i - 1] == '\r';
}

// UTF-16 units of the character that starts with this byte: two for a
// four-byte sequence (a surrogate pair), else one.
long documentUnitsOf(char leadByte) {
    // Lead bytes of 0xF0 and above start four-byte sequences.
    return static_cast<unsigned char>(leadByte) >= 0xF0 ? 2 : 1;
}

// The byte where line n (from 0) starts; out_of_range when there is none.
std::size_t lineStartByte(std::string_view text, long lineNumber) {
    if (lineNumber < 0 || text.empty()) throw std::out_of_range("rich-text line");
    std::size_t start = 0;
    for (long line = 0; line < lineNumber; ++line) {
        const std::size_t lineEnd = text.find("\r\n", start);
        if (lineEnd == std::string_view::npos) throw std::out_of_range("rich-text line");
        start = lineEnd + 2;
    }
    return start;
}

}  // namespace

std::vector<std::string> crLfPieces(std::string_view text) { return splitText(text, "\r\n"); }

long boxLength(std::string_view text) {
    return boxPositionOfByte(text, text.size());
}

long boxPositionOfByte(std::string_view text, std::size_t offset) {
    // An offset past the end is clamped, so it gives the whole length.
    const std::string_view before = text.substr(0, std::min(offset, text.size()));
    return static_cast<long>(
        std::count_if(before.begin(), before.end(), [](char b) { return !isUtf8Continuation(b); }));
}

long documentPositionOf(std::string_view text, long boxPosition) {
    long box = 0;
    long document = 0;
    // In "a\r\nb", box position 3 walks a (document 1), CR (2) and the paired LF (no unit), giving
    // 2.
    for (std::size_t i = 0; i < text.size() && box < boxPosition; ++i) {
        if (isUtf8Continuation(text[i])) continue;
        ++box;
        if (!isPairedLineFeed(text, i)) document += documentUnitsOf(text[i]);
    }
    return document;
}

long boxPositionOf(std::string_view text, long documentPosition) {
    long box = 0;
    long document = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isUtf8Continuation(text[i])) continue;
        const bool pairedLineFeed = isPairedLineFeed(text, i);
        // A paired LF is always passed, so a document position just after a line break lands after
        // the LF: in "a\r\nb", document 2 gives box 3.
        if (!pairedLineFeed && document >= documentPosition) break;
        ++box;
        if (!pairedLineFeed) document += documentUnitsOf(text[i]);
    }
    return box;
}

long lineOfBoxPosition(std::string_view text, long boxPosition) {
    long box = 0;
    long line = 0;
    for (std::size_t i = 0; i < text.size() && box < boxPosition; ++i) {
        if (isUtf8Continuation(text[i])) continue;
        if (isPairedLineFeed(text, i)) ++line;
        ++box;
    }
    return line;
}

BoxSelection actualLineSelection(std::string_view text, long lineNumber) {
    const std::size_t start = lineStartByte(text, lineNumber);
    const std::size_t lineEnd = text.find("\r\n", start);
    const std::string_view line =
        text.substr(start, lineEnd == std::string_view::npos ? lineEnd : lineEnd - start);
    // find_first_not_of gives npos for a line of only blanks; min turns that into the line's end.
    const std::size_t firstNonBlank = std::min(line.find_first_not_of(' '), line.size());
    return {boxPositionOfByte(text, start + firstNonBlank), boxLength(trimSpaces(line))};
}

std::vector<long> phraseStarts(std::string_view text, std::string_view phrase) {
    std::vector<long> starts;
    if (phrase.empty()) return starts;
    long box = 0;
    std::size_t counted = 0;
    // Searching again from at + 1 lets matches overlap ("aaa" with "aa" gives 0 and 1), and only
    // the bytes since the previous match are counted each time.
    for (std::size_t at = text.find(phrase); at != std::string_view::npos; at = text.find(phrase, at + 1)) {
        box += boxLength(text.substr(counted, at - counted));
        counted = at;
        starts.push_back(box);
    }
    return starts;
}

void RtbTextSplitterLRTB(std::string& text, std::vector<std::string>& lines, long& count) {
    try {
        text = trimSpaces(text) + "\r\n";
        lines = crLfPieces(text);
        // The lines move up to stand from 1; element 0 keeps the first.
        const long pieces = static_cast<long>(lines.size()) - 1;
        for (long i = pieces; i >= 1; --i) lines[i] = lines[i - 1];
        count = pieces;
        long i = 1;
        while (i <= count) {
            // A line of blanks is dropped by shifting lines i + 1 to count down one; i stays put
            // to check the line that moved in.
            if (StringContainsOnlyLSH(lines[i], " \r\n")) {
                std::copy(lines.begin() + i + 1, lines.begin() + count + 1, lines.begin() + i);
                --count;
            } else {
                ++i;
            }
        }
    } catch (...) {
        // Any exception is reported, not rethrown, leaving text, lines and count as far as they
        // had got.
        reportCurrentException("RtbTextSplitterLRTB", kRichTextModelModule);
    }
}

}  // namespace quovix
