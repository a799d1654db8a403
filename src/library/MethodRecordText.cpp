/*
 * Recognises a pasted text as one whole Method record and gives back its identifier, name, class
 * and listing. It trims the space around the text and checks that it begins with the separator. It
 * then reads the text with the Library record reader, checks the section and header line counts,
 * the identifier and a whole-number class, and rebuilds the listing from section 2.
 */
#include "library/MethodRecordText.h"

#include "common/TextCodec.h"
#include "common/libStringHandling.h"
#include "library/LibraryRecordFile.h"
#include "library/prjLibrary.h"
#include "services/prjMainState.h"

namespace quovix {

namespace {

constexpr std::size_t kMethodRecordIdLine = 0;
constexpr std::size_t kMethodRecordNameLine = 1;
constexpr std::size_t kMethodRecordClassLine = 4;

// Blanks, tabs, CR and LF before the first and after the last character that
// is none of them.
std::string_view withoutSurroundingSpace(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    const std::size_t first = text.find_first_not_of(space);
    // A text of space alone gives an empty view, which then fails the separator test.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

}  // namespace

std::optional<MethodRecordText> methodRecordFromText(std::string_view text) {
    const std::string_view core = withoutSurroundingSpace(text);
    if (!core.starts_with(kRecordSeparator)) return std::nullopt;
    const std::optional<LibraryRecordFile> record =
        LibraryRecordFile::fromText(normaliseLineEndsToCrLf(core) + std::string(kRecordLineBreak));
    const LibraryKindInfo& kind = *libraryKind("METHODS");
    if (!record || static_cast<int>(record->sections.size()) != kind.separators - 1) return std::nullopt;
    const auto& header = record->sections[0];
    if (static_cast<int>(header.size()) != kind.headerLines) return std::nullopt;
    const std::string identifier = trimSpaces(header[kMethodRecordIdLine]);
    const std::optional<std::int32_t> methodClass = wholeNumberFromText(header[kMethodRecordClassLine]);
    if (!isRecordIdentifier(kind, identifier) || !methodClass) return std::nullopt;

    MethodRecordText method;
    method.identifier = identifier;
    method.name = trimSpaces(header[kMethodRecordNameLine]);
    method.methodClass = *methodClass;
    // Each listing line gets its CR LF back, so a listing with lines always ends in a line break;
    // an empty section 2 gives an empty listing.
    for (const std::string& line : record->sections[1]) {
        method.listing += line;
        method.listing += kRecordLineBreak;
    }
    return method;
}

}  // namespace quovix
