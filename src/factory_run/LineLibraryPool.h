#pragma once
// The Line Library: every numbered code line of every Library Method of a
// class a Factory run can search for, with the number of times the identical
// line occurs in the whole Library; and the line pool, the lines of one class
// as instruction words, from which a run builds its synthetic pages.
//
// Words are kept as signed 64-bit integers throughout; their texts are for
// display only.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quovix {

// The line pool of the last run that used the Line Library: the words of its
// class's lines (first line at index 0), as the search runner takes them.
extern std::vector<std::int64_t> curLineLibraryWordsGP;

// What the Line Library is, in two paragraphs (a blank line between): the
// window's explanation until Reception gives it its own.
extern const char* const kLineLibraryIntroduction;
extern const char* const kLineLibraryUse;

// One line of a Library Method.
struct LineLibraryRow {
    std::string methodClass;  // the class as its record file writes it
    std::string name;         // the Method's short name
    std::string id;           // the Method's Library identifier
    std::string code;         // the line without label, colon and comment, trimmed
    std::int32_t copies = 1;  // rows of the whole Library with the identical code
};

// The class texts whose Methods give rows.
bool lineLibraryAcceptedClass(const std::string& classText);

// The code of one line of a Method's code section, or nothing when the line
// gives no row: the comment goes at the first apostrophe, the label is the
// text before the first ":" and must be a number from 1 to 32, and something
// must follow it.
std::optional<std::string> lineLibraryCode(const std::string& line);

// The rows of one Method file's content, in line order. False, with `problem`
// saying why, when the file lacks the record layout (no separator, no class
// line, or an accepted class without a code section). A class that is not
// accepted gives no rows and true.
bool lineLibraryRowsFromFile(const std::string& content, std::vector<LineLibraryRow>& rows,
                             std::string& problem);

// Sets every row's copies to the number of rows whose code is identical
// (letter case and inner blanks count).
void lineLibraryMarkDuplicates(std::vector<LineLibraryRow>& rows);

// The rows of every file of the folder, files in name order, rows ordered by
// class (numerically, stable) and their copies counted. A malformed file is
// skipped and logged; its name is added to `skipped`.
std::vector<LineLibraryRow> lineLibraryLoad(const std::filesystem::path& folder,
                                            std::vector<std::string>* skipped);
// The Library's Methods folder under the data root.
std::filesystem::path lineLibraryMethodsFolder();

// The word of a line for a page of `pageLines` lines: a Method text of that
// many copies of the line, translated for the class; the packing of line 1.
std::int64_t lineLibraryWord(const std::string& code, std::int32_t methodClass, std::int32_t pageLines);

// The pool for a run: the words of the rows of the class, in row order, one
// word per row (a line that occurs three times is drawn three times as often).
// Empty when the class has no rows.
std::vector<std::int64_t> lineLibraryPool(const std::vector<LineLibraryRow>& rows, std::int32_t methodClass,
                                          std::int32_t pageLines);

// Whether a row belongs to the class (its class text read as a number).
bool lineLibraryRowOfClass(const LineLibraryRow& row, std::int32_t methodClass);

// A word as the grid's hidden hexadecimal column shows it: "&H" with 16
// hexadecimal digits (the other column is currencyTextFromWord).
std::string lineLibraryWordHex(std::int64_t word);

}  // namespace quovix
