#pragma once
// The Library editor's column layouts and layout codes, as data and
// arithmetic: which titles and width shares a grid takes for a kind, how
// wide each column is for a grid width, and what a three-digit layout code
// shows (edit boxes, how many grids, the method box) and how tall it lets
// each grid grow.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quovix {

// The six column layouts.
enum class LibraryListLayout {
    MethodsLibrary,      // a Library list of Methods
    MethodsAttached,     // the Methods of an Object or Environment
    Objects,             // either list of Objects
    PropertiesLibrary,   // a Library list of Properties (also the value layout)
    PropertiesAttached,  // the Properties of an Object or Environment
    Environments,        // either list of Environments
};

struct LibraryColumn {
    std::string title;
    int percent;  // share of the grid's usable width
};

// The layout of a kind word: live asks for a record's own list. Objects and
// Environments have one layout either way; nothing for any other word.
std::optional<LibraryListLayout> libraryListLayout(std::string_view kind, bool live);

// The columns of a layout, "Row" first. Column 6 of the attached Methods is
// "Select Secondary Object" while Objects are the kind chosen, else "Attached".
std::vector<LibraryColumn> libraryListColumns(LibraryListLayout layout, bool objectsChosen);

// A column's width in a grid `gridWidth` twips wide: the share of the usable
// width (the grid's width less 300), in whole twips, halves to the even one.
int libraryColumnWidth(int gridWidth, int percent);

// The widths of a layout's columns in a grid `gridWidth` twips wide, from the
// room there is and what the columns' texts need (`needed`, twips, one entry
// a column; for the last column its title's need alone). Every column but the
// last takes its share, or its need where that is more, so that no value is
// shortened on a narrow screen; the last, free-text column takes the usable
// width that is left, or its need where that is more.
std::vector<int> libraryColumnWidths(int gridWidth, const std::vector<LibraryColumn>& columns,
                                     const std::vector<int>& needed);

// What a layout code arranges.
struct LibraryLayoutCode {
    int editBoxes = 0;             // hundreds digit: 1 hides the edit boxes, 2 shows them
    int grids = 0;                 // tens digit: how many grids show, Grid1 first
    bool methodBox = false;        // units digit
    std::array<int, 4> maxRows{};  // the most rows each shown grid shows
    int firstGap = 90;             // between Grid1 and Grid2 (100 for 120 and 220)
};

// The digits of any code (what GridsAndRtbSetter applies).
LibraryLayoutCode libraryLayoutDigits(int code);
// The full arrangement of one of the sixteen codes; nothing for any other.
std::optional<LibraryLayoutCode> libraryLayoutCode(int code);

// The gap between stacked grids and the method box.
inline constexpr int kLibraryLayoutGap = 90;

}  // namespace quovix
