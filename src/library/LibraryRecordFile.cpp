/*
 * Describes the four Library record kinds and reads and writes record text. A record is a
 * separator line followed, for each section, by that section's lines and another separator line,
 * each line ended by kRecordLineBreak. recordTextPieces cuts such text, recordSectionText and
 * recordSectionLines pull one section out, and LibraryRecordFile::fromText and toText convert
 * whole text to and from lists of lines. The remaining helpers map file names to identifiers and
 * back, name characters a record line may not hold, and turn a section line into its line number
 * in the file.
 */
#include "library/LibraryRecordFile.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>

#include "common/TextCodec.h"
#include "common/libStringHandling.h"

namespace quovix {

namespace {

// libraryKind and libraryKinds hand out pointers into this array, which stay valid for the whole
// run.
constexpr std::array<LibraryKindInfo, 4> kRecordKinds{{
    {"METHODS", "Method", "Methods", ".qthd", '6', "600-000-000", 3, 7, 15},
    {"OBJECTS", "Object", "Objects", ".qtxt", '3', "300-000-000", 4, 6, 7},
    {"PROPERTIES", "Property", "Properties", ".qtxt", '2', "200-000-000", 2, 9, 7},
    {"ENVIRONMENTS", "Environment", "Environments", ".qtxt", '1', "100-000-000", 5, 7, 20},
}};

// Byte offset of character `index` (UTF-8) in text; text.size() past the end.
std::size_t recordCharacterOffset(std::string_view text, std::size_t index) {
    // Counts only bytes that are not UTF-8 continuation bytes (10xxxxxx): for "éa", bytes C3 A9
    // 61, character 1 is at offset 2.
    std::size_t offset = 0;
    for (std::size_t seen = 0; offset < text.size(); ++offset) {
        if ((static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80) continue;
        if (seen++ == index) return offset;
    }
    return text.size();
}

}  // namespace

const LibraryKindInfo* libraryKind(std::string_view kindWord) {
    // Exact, case-sensitive match on kindWord; an unknown word gives nullptr.
    for (const LibraryKindInfo& kind : kRecordKinds) {
        if (kind.kindWord == kindWord) return &kind;
    }
    return nullptr;
}

const std::vector<const LibraryKindInfo*>& libraryKinds() {
    // Built once on the first call, in the array's order.
    static const std::vector<const LibraryKindInfo*> kinds{&kRecordKinds[0], &kRecordKinds[1],
                                                           &kRecordKinds[2], &kRecordKinds[3]};
    return kinds;
}

// n delimiters give n + 1 pieces: empty text gives one empty piece, and adjacent delimiters give
// an empty piece between them.
std::vector<std::string> recordTextPieces(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t at = text.find(delimiter); at != std::string_view::npos;
         at = text.find(delimiter, start)) {
        pieces.emplace_back(text.substr(start, at - start));
        start = at + delimiter.size();
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

std::string identifierFromFileName(std::string_view fileName) {
    // Counts characters, not bytes, and keeps those from 16 before the end up to 5 before it. For
    // "Method 600-000-001.qthd", 23 characters long, that is characters 7 to 17, "600-000-001". A
    // name under 16 characters starts at its first character, and one of 5 or fewer gives empty
    // text.
    const std::size_t length = characterCount(fileName);
    const std::size_t first = length > 16 ? length - 16 : 0;
    const std::size_t end = length > 5 ? length - 5 : 0;
    const std::size_t from = recordCharacterOffset(fileName, first);
    return std::string(fileName.substr(from, recordCharacterOffset(fileName, end) - from));
}

std::string recordFileName(const LibraryKindInfo& kind, std::string_view id) {
    // Type word, a space, the identifier and the extension: the layout identifierFromFileName
    // reads back for an 11-character identifier and a 5-character extension.
    return std::string(kind.typeWord) + " " + std::string(id) + std::string(kind.extension);
}

std::string recordSectionText(std::string_view recordText, long section) {
    // Piece 0 is whatever precedes the first separator, so section 1 is the text after the first
    // separator; a section past the last piece throws std::out_of_range.
    const std::vector<std::string> pieces = recordTextPieces(recordText, kRecordSeparator);
    if (section < 0 || static_cast<std::size_t>(section) >= pieces.size()) {
        throw std::out_of_range("record section");
    }
    // The first line break in the piece is the one ending the separator's own line; it is removed
    // before trimming.
    return trimSpaces(
        RemoveFirstAppearanceOfNeedleLSH(pieces[static_cast<std::size_t>(section)], kRecordLineBreak));
}

std::vector<std::string> recordSectionLines(std::string_view sectionText) {
    std::vector<std::string> lines = recordTextPieces(sectionText, kRecordLineBreak);
    // Only an empty last piece is dropped, so "a\r\nb\r\n" gives a and b, "a\r\nb" still keeps b,
    // and empty text gives no lines.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

bool isStorableRecordLine(std::string_view line) {
    // A line holding a line break or the separator could not be written by toText and read back as
    // the same single line.
    return line.find_first_of("\r\n") == std::string_view::npos &&
           line.find(kRecordSeparator) == std::string_view::npos;
}

bool holdsOnlyRecordCharacters(std::string_view line) {
    return refusedRecordCharacters(line).empty();
}

std::string refusedRecordCharacterName(char32_t codePoint, std::string_view bytes) {
    std::array<char, 16> text{};
    // Malformed bytes are named by their first byte, tabs as TAB, and any other code point as U+
    // with at least four hex digits, for instance U+0007.
    if (codePoint == kMalformedCodePoint) {
        std::snprintf(text.data(), text.size(), "byte 0x%02X",
                      bytes.empty() ? 0u : static_cast<unsigned>(static_cast<unsigned char>(bytes.front())));
        return text.data();
    }
    if (codePoint == U'\t') return "TAB";
    std::snprintf(text.data(), text.size(), "U+%04X", static_cast<unsigned>(codePoint));
    return text.data();
}

namespace {

// Calls refused(name) for each character of the line that no record line holds, and kept(bytes) for each
// other one, in order.
template <typename Refused, typename Kept>
void forEachRecordCharacter(std::string_view line, Refused refused, Kept kept) {
    forEachCodePoint(line, [&](char32_t codePoint, std::string_view bytes) {
        // Malformed sequences and control characters are refused; every other character is passed
        // on with its bytes unchanged.
        if (codePoint == kMalformedCodePoint || isControlCharacter(codePoint)) {
            refused(refusedRecordCharacterName(codePoint, bytes));
        } else {
            kept(bytes);
        }
    });
}

}  // namespace

std::vector<std::string> refusedRecordCharacters(std::string_view line) {
    std::vector<std::string> names;
    forEachRecordCharacter(
        line,
        [&names](std::string name) {
            // Each name is kept once, in order of first appearance, so a line with three tabs
            // yields a single TAB.
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
        },
        [](std::string_view) {});
    return names;
}

std::string recordCharacterList(const std::vector<std::string>& names, std::string_view conjunction) {
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The last name is joined by the conjunction and the others by commas: A, B, C with "and"
        // gives "A, B and C", two names give "A and B", and one name stands alone.
        if (i > 0) list += i + 1 == names.size() ? " " + std::string(conjunction) + " " : ", ";
        list += names[i];
    }
    return list;
}

std::string recordLineShown(std::string_view line) {
    std::string shown;
    shown.reserve(line.size());
    forEachRecordCharacter(
        line, [&shown](const std::string& name) { shown += "<" + name + ">"; },
        [&shown](std::string_view bytes) { shown += bytes; });
    return shown;
}

long recordFileLineNumber(std::string_view recordText, long section, std::size_t index) {
    // A section below 1 has no separator of its own and gives 0, as does a section beyond the
    // file's separators.
    if (section < 1) return 0;
    const std::string text = normaliseLineEndsToCrLf(recordText);
    std::size_t at = std::string::npos;
    for (long k = 0; k < section; ++k) {
        // Finds the section-th separator, each search starting just past the one found before.
        at = text.find(kRecordSeparator, at == std::string::npos ? 0 : at + kRecordSeparator.size());
        if (at == std::string::npos) return 0;
    }
    // The separator's own line, then the section's lines one by one.
    const long separatorLine = StringCountLSH(std::string_view(text).substr(0, at), kRecordLineBreak) + 1;
    return separatorLine + 1 + static_cast<long>(index);
}

std::optional<LibraryRecordFile> LibraryRecordFile::fromText(std::string_view text) {
    const std::string crlfText = normaliseLineEndsToCrLf(text);
    const std::vector<std::string> pieces = recordTextPieces(crlfText, kRecordSeparator);
    // Nothing before the first separator, nothing after the last one's line break.
    if (pieces.size() < 2 || !pieces.front().empty() || pieces.back() != kRecordLineBreak)
        return std::nullopt;

    LibraryRecordFile record;
    // The pieces between the first and the last are the sections; text holding one separator line
    // only yields a record with no sections.
    for (std::size_t k = 1; k + 1 < pieces.size(); ++k) {
        std::string_view piece = pieces[k];
        if (!piece.starts_with(kRecordLineBreak)) return std::nullopt;  // a separator inside a line
        piece.remove_prefix(kRecordLineBreak.size());
        // A non-empty section must end with a line break, so its last line ends before the next
        // separator. The lines separator, A, separator give one section holding A, while two
        // separator lines give one empty section.
        if (!piece.empty() && !piece.ends_with(kRecordLineBreak)) return std::nullopt;
        std::vector<std::string> lines = recordSectionLines(piece);
        for (const std::string& line : lines) {
            if (!isStorableRecordLine(line)) return std::nullopt;
        }
        record.sections.push_back(std::move(lines));
    }
    return record;
}

std::string LibraryRecordFile::toText() const {
    // Writes the layout fromText accepts: an opening separator line, then each section's lines
    // followed by a separator line. A line that isStorableRecordLine refuses throws
    // std::invalid_argument, and no text is returned.
    std::string text(kRecordSeparator);
    text += kRecordLineBreak;
    for (const std::vector<std::string>& section : sections) {
        for (const std::string& line : section) {
            if (!isStorableRecordLine(line)) {
                throw std::invalid_argument("A record line may not hold a line break or '----------'");
            }
            text += line;
            text += kRecordLineBreak;
        }
        text += kRecordSeparator;
        text += kRecordLineBreak;
    }
    return text;
}

}  // namespace quovix
