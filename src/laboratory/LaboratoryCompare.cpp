/*
 * Carries out the Laboratory's Compare and Contrast on box texts and returns coloured spans for
 * the caller to paint. chooseCompareLine and compareLineWithin settle which line of this box is
 * used, and chosenLineOf finds that line's text and byte offset. Compare walks chunk lengths
 * downward over the chosen line. A 1-based permitted area keeps this line's chunks apart, and a
 * per-byte colour array over the other text keeps their occurrences apart; both are then turned
 * into spans. Contrast keeps no shared state and compares characters line by line.
 */
#include "laboratory/LaboratoryCompare.h"

#include <algorithm>

#include "common/RichTextModel.h"
#include "common/libStringHandling.h"
#include "forms/FormLayout.h"
#include "laboratory/LaboratoryLines.h"

namespace quovix {

namespace {

constexpr double kCompareLineLowest = 1;
constexpr double kCompareLineHighest = 32;
constexpr long kShortestChunk = 2;

struct ChosenLine {
    std::string text;
    std::size_t offset = 0;  // of its first byte in the box's text
};

// Pieces count from 1 and each is followed by a two-byte CR LF, so the offset of piece 3 is the
// sizes of pieces 1 and 2 plus 4. A line below 1 or past the last piece gives empty text at offset
// 0.
ChosenLine chosenLineOf(std::string_view text, long line) {
    ChosenLine chosen;
    std::size_t offset = 0;
    long piece = 1;
    for (const std::string& each : crLfPieces(text)) {
        if (piece == line) {
            chosen.text = each;
            chosen.offset = offset;
            return chosen;
        }
        offset += each.size() + 2;
        ++piece;
    }
    return chosen;
}

// A span over bytes [from, to) of the text, in box positions.
ColourSpan spanOver(std::string_view text, std::size_t from, std::size_t to, long colour, int chunk) {
    const long start = boxPositionOfByte(text, from);
    return {start, boxPositionOfByte(text, to) - start, colour, chunk};
}

// Runs of equal, non-zero entries of the colour array.
std::vector<ColourSpan> colourArrayRuns(std::string_view text, const std::vector<long>& colourArray) {
    std::vector<ColourSpan> runs;
    std::size_t k = 0;
    while (k < colourArray.size()) {
        const long chunk = colourArray[k];
        std::size_t end = k + 1;
        while (end < colourArray.size() && colourArray[end] == chunk) ++end;
        // An entry of 0 marks an uncoloured byte and gives no span. Example: [0,1,1,0,2] gives
        // chunk 1 over bytes 1 and 2 and chunk 2 over byte 4.
        if (chunk > 0) {
            runs.push_back(spanOver(text, k, end, lngChunkColour[static_cast<std::size_t>(chunk)],
                                    static_cast<int>(chunk)));
        }
        k = end;
    }
    return runs;
}

void appendOrExtend(std::vector<ColourSpan>& runs, const ColourSpan& span) {
    // Merges only when the colour matches and the new span begins exactly where the last one ends;
    // the chunk field is not compared.
    if (!runs.empty() && runs.back().colour == span.colour &&
        runs.back().start + runs.back().length == span.start) {
        runs.back().length += span.length;
        return;
    }
    runs.push_back(span);
}

}  // namespace

CompareLineChoice chooseCompareLine(bool doLineNumber, const std::string& typed, long currentLine) {
    CompareLineChoice choice;
    if (!doLineNumber) {
        // When the box is unticked, txtLine stays unset, so the box keeps its text.
        choice.line = currentLine + 1;
        return choice;
    }
    const std::optional<double> value = numericTextValue(typed);
    if (!value || *value < kCompareLineLowest || *value > kCompareLineHighest) {
        // The line stays at its default of 1 while the box is reset.
        choice.txtLine = "1";
        return choice;
    }
    choice.line = roundToWholeHalfEven(*value);
    // Example: 2.5 rounds to 2 and the box is rewritten to "2", and 3.5 gives 4. A typed "7" gives
    // 7 with no rewrite.
    if (static_cast<double>(choice.line) != *value) choice.txtLine = std::to_string(choice.line);
    return choice;
}

long compareLineWithin(long line, long lineCount) {
    // Only a line that is too high falls back to 1; nothing here guards the lower end.
    return line > lineCount ? 1 : line;
}

std::string chosenLineText(std::string_view text, long line) {
    return chosenLineOf(text, line).text;
}

long PermittedChunkLengthMaximum(std::string_view line, const std::vector<long>& permittedArea) {
    long longest = 0;
    long run = 0;
    const long length = static_cast<long>(line.size());
    for (long position = 1; position <= length && position < static_cast<long>(permittedArea.size());
         ++position) {
        // Index 0 of the area is never read, and a taken place (1) restarts the run. Example: an
        // 8-character line with places 3 and 4 taken has free runs of 2 and 4, giving 4.
        run = permittedArea[static_cast<std::size_t>(position)] == 0 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

bool PermittedToSearchFromHere(const std::vector<long>& permittedArea, long start, long length) {
    const long last = start + length - 1;
    // A stretch that reaches outside places 1 to size-1 counts as not permitted, so a chunk never
    // runs past the line's end.
    if (start < 1 || last >= static_cast<long>(permittedArea.size())) return false;
    for (long position = start; position <= last; ++position) {
        if (permittedArea[static_cast<std::size_t>(position)] == 1) return false;
    }
    return true;
}

void SetPermittedArea(std::vector<long>& permittedArea, long start, long length) {
    for (long position = start; position < start + length; ++position) {
        if (position >= 1 && position < static_cast<long>(permittedArea.size())) {
            permittedArea[static_cast<std::size_t>(position)] = 1;
        }
    }
}

bool RtbColourArraySet(std::vector<long>& colourArray, long start, long length, int chunk) {
    const long end = std::min(start + length, static_cast<long>(colourArray.size()));
    for (long k = std::max(start, 0L); k < end; ++k) {
        const long held = colourArray[static_cast<std::size_t>(k)];
        // A place of an earlier chunk keeps its colour.
        if (held != 0 && held < chunk) return false;
    }
    // This point is reached only when no place held an earlier chunk, so the occurrence is written
    // whole. Places already holding this same chunk, from an overlapping occurrence, are simply
    // rewritten.
    for (long k = std::max(start, 0L); k < end; ++k) colourArray[static_cast<std::size_t>(k)] = chunk;
    return true;
}

bool RtbChunkHighlighter(std::string_view otherText, std::string_view chunk, std::vector<long>& colourArray,
                         int chunkNumber) {
    bool marked = false;
    if (chunk.empty()) return false;
    // 1-based, as the search always ran; the next occurrence may share the
    // last character of the one before.
    std::size_t position = 1;
    while (position < otherText.size()) {
        const std::size_t found = otherText.find(chunk, position - 1);
        if (found == std::string_view::npos) break;
        if (RtbColourArraySet(colourArray, static_cast<long>(found), static_cast<long>(chunk.size()),
                              chunkNumber)) {
            marked = true;
        }
        // Example: the chunk "010" in "0101010" matches at 0, then at 2 and then at 4. The loop
        // ends once position reaches the text's size.
        position = found + chunk.size();
    }
    return marked;
}

CompareResult compareSpans(std::string_view thisText, long line, std::string_view otherText) {
    CompareResult result;
    const ChosenLine chosen = chosenLineOf(thisText, line);
    const long length = static_cast<long>(chosen.text.size());
    // The area has one place per character plus an unused place 0, all free. The colour array has
    // one entry per byte of the other text, all 0.
    std::vector<long> permittedArea(static_cast<std::size_t>(length) + 1, 0);
    std::vector<long> colourArray(otherText.size(), 0);
    int chunkNumber = 1;
    // The starting length is the whole line's length, since nothing is taken yet. It is computed
    // once and only decreases after that.
    for (long chunkLength = PermittedChunkLengthMaximum(chosen.text, permittedArea);
         chunkLength >= kShortestChunk && chunkNumber <= kMostChunks; --chunkLength) {
        for (long start = 1; start <= length && chunkNumber <= kMostChunks; ++start) {
            if (!PermittedToSearchFromHere(permittedArea, start, chunkLength)) continue;
            const std::string_view chunk =
                std::string_view(chosen.text)
                    .substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(chunkLength));
            // A chunk with no colourable occurrence in the other text is skipped without using up
            // a chunk number or taking its places.
            if (!RtbChunkHighlighter(otherText, chunk, colourArray, chunkNumber)) continue;
            const std::size_t from = chosen.offset + static_cast<std::size_t>(start - 1);
            result.thisBox.push_back(spanOver(thisText, from, from + chunk.size(),
                                              lngChunkColour[static_cast<std::size_t>(chunkNumber)],
                                              chunkNumber));
            ++chunkNumber;
            // Taking the places keeps later, shorter chunks from overlapping this one. Example:
            // for line "1100" against "0110", length 4 is not found. "110" from place 1 becomes
            // chunk 1 and takes places 1 to 3, leaving no free stretch of 2.
            SetPermittedArea(permittedArea, start, chunkLength);
        }
    }
    // The other box's spans are read from the colour array only after all chunks are placed. An
    // occurrence refused for overlapping an earlier chunk therefore leaves no colour.
    result.otherBox = colourArrayRuns(otherText, colourArray);
    return result;
}

ContrastResult contrastSpans(std::string_view thisText, long line, std::string_view otherText) {
    ContrastResult result;
    const ChosenLine chosen = chosenLineOf(thisText, line);
    result.chosenLine =
        spanOver(thisText, chosen.offset, chosen.offset + chosen.text.size(), kContrastEqualColour, 0);
    // Every line of the other Method against the same chosen line.
    std::size_t offset = 0;
    for (const std::string& otherLine : boxTextLines(otherText)) {
        // Characters beyond the shorter of the two lines get no colour. Example: chosen "1010"
        // against "1001" gives a green span of 2, then a red span of 2.
        const std::size_t compared = std::min(otherLine.size(), chosen.text.size());
        for (std::size_t k = 0; k < compared; ++k) {
            const long colour =
                otherLine[k] == chosen.text[k] ? kContrastEqualColour : kContrastDifferentColour;
            appendOrExtend(result.otherBox, spanOver(otherText, offset + k, offset + k + 1, colour, 0));
        }
        // Adds two for the CR LF that boxTextLines removed. Those bytes are never coloured, so
        // spans do not merge across lines.
        offset += otherLine.size() + 2;
    }
    return result;
}

}  // namespace quovix
