#pragma once
// The Library record file: one text file per Method, Object, Property or
// Environment. Pure text work here (no disk): the kind table, the section
// layout, the identifier a file name carries, and the exact reader and writer
// of the layout.
//
// Layout: the file begins with a separator line ("----------") and ends with
// one; between the separators stand the sections 1, 2, ... as lines, every
// line ended by CR LF. A Method has 3 separators (sections 1 and 2), an Object
// 4, a Property 2 and an Environment 5. Section 1 holds the header values, one
// per line; no line may hold ten hyphens in a row, since every reader cuts the
// whole text at each occurrence of them.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quovix {

inline constexpr std::string_view kRecordSeparator = "----------";
inline constexpr std::string_view kRecordLineBreak = "\r\n";

// Everything that follows from a kind word.
struct LibraryKindInfo {
    std::string_view kindWord;   // "METHODS"
    std::string_view typeWord;   // "Method": file names, messages
    std::string_view folder;     // "Methods"
    std::string_view extension;  // ".qthd"
    char digit;                  // first digit of its identifiers
    std::string_view virtualId;  // "600-000-000"
    int separators;              // separator lines in a file
    int headerLines;             // lines of section 1
    int shortNameLimit;          // characters
};

// The kind of an exact (upper-case) kind word; nullptr for any other text.
const LibraryKindInfo* libraryKind(std::string_view kindWord);

// The four kinds in the order the program always takes them: METHODS,
// OBJECTS, PROPERTIES, ENVIRONMENTS.
const std::vector<const LibraryKindInfo*>& libraryKinds();

// The identifier a record file's name carries: the 11 characters in front of
// its 5-character extension ("Method 600-000-001.qthd" gives 600-000-001).
// A shorter name gives what stands there; the identifier test refuses it.
std::string identifierFromFileName(std::string_view fileName);

// "Method 600-000-001.qthd".
std::string recordFileName(const LibraryKindInfo& kind, std::string_view id);

// Section `section` of a record's whole text as every reader takes it: the
// text between the section's separators, less the first CR LF it holds,
// trimmed of blanks. Section 0 is the (empty) text before the first
// separator. Throws std::out_of_range beyond the last section.
std::string recordSectionText(std::string_view recordText, long section);

// The text cut at every occurrence of the delimiter, as the classic Split
// does: n occurrences give n + 1 pieces, empty ones included.
std::vector<std::string> recordTextPieces(std::string_view text, std::string_view delimiter);

// The lines of a section text: cut at CR LF, the empty rest after the last
// line break dropped (a text without a final line break keeps its last piece).
std::vector<std::string> recordSectionLines(std::string_view sectionText);

// True when a line may stand in a record: no CR, no LF, no ten hyphens in a row.
bool isStorableRecordLine(std::string_view line);

// True when every character of the line is one a record file holds as text:
// any character a user types (日本, Łódź, an emoji), but no control character
// (a TAB, a NUL byte, a backspace ...: a TAB would split the line's grid row
// into cells), no Unicode line separator and no byte that is not UTF-8. The
// lines the program writes keep to it, and the start-up check refuses a
// stored line that does not.
bool holdsOnlyRecordCharacters(std::string_view line);

// How a message names a character that holdsOnlyRecordCharacters refuses,
// since it cannot be shown: "TAB" for a tab, otherwise its code ("U+0090",
// "U+2028"); a byte that begins no UTF-8 character as "byte 0xC3".
std::string refusedRecordCharacterName(char32_t codePoint, std::string_view bytes);

// The names of the characters of the line that no record line holds, each
// once, in the order they first stand ("U+0090", "TAB").
std::vector<std::string> refusedRecordCharacters(std::string_view line);

// The names as a sentence lists them: "TAB", "TAB and U+0090", "TAB, U+0090
// and U+0081", with `conjunction` ("and", "or") before the last.
std::string recordCharacterList(const std::vector<std::string>& names, std::string_view conjunction);

// The line as a message shows it: each character no record line holds named
// between angle brackets where it stands ("one<TAB>two"), every other
// character as typed, so that the message stays on one line and the user sees
// what to take out.
std::string recordLineShown(std::string_view line);

// The line of the file (counted from 1, as an editor counts) that holds line
// `index` (from 0) of section `section` of a record's whole text, as the
// readers cut it; 0 when the text has no such section.
long recordFileLineNumber(std::string_view recordText, long section, std::size_t index);

// A record as its sections of lines: sections[0] is section 1.
struct LibraryRecordFile {
    std::vector<std::vector<std::string>> sections;

    // The record read exactly, every line as it stands (blanks kept), or
    // nothing when the text does not follow the layout: it must begin with a
    // separator line, every separator must end its line, and nothing may
    // follow the last separator's line break. Bare LF line ends are read as
    // CR LF.
    static std::optional<LibraryRecordFile> fromText(std::string_view text);

    // The text of the record: a separator line, then each section's lines
    // followed by a separator line, every line ended by CR LF. Throws
    // std::invalid_argument when a line is not storable, so a record is never
    // written that would read back differently.
    std::string toText() const;

    friend bool operator==(const LibraryRecordFile&, const LibraryRecordFile&) = default;
};

}  // namespace quovix
