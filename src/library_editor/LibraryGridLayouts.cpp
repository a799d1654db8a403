/*
 * Sets out the Library editor's list columns and the sizing of its grids. libraryListLayout picks
 * a layout from the kind word and whether the list is the attached (live) one. libraryListColumns
 * copies that layout's table of titles and percentage shares, and libraryColumnWidths turns the
 * shares into widths for a given grid width. libraryLayoutCode decodes a window's number into its
 * count of edit boxes, count of grids, method-box flag and each grid's row limit.
 */
#include "library_editor/LibraryGridLayouts.h"

#include <algorithm>

#include "forms/FormLayout.h"

namespace quovix {

namespace {

// What a grid's width keeps back from its columns (the vertical scroll bar).
constexpr int kLibraryGridAllowance = 300;

// The fixed part of each layout; the attached Methods' column 6 is filled in.
const std::vector<LibraryColumn>& libraryLayoutTable(LibraryListLayout layout) {
    // Each entry is a title and a share of the grid in percent; libraryColumnWidths never uses the
    // last column's share, since that column takes what the others leave.
    static const std::vector<LibraryColumn> methodsLibrary{
        {"Row", 3},           {"ID Number", 7},        {"Name of Method", 13},
        {"Short Name", 10},   {"Method Category", 15}, {"Class", 5},
        {"Date Changed", 11}, {"Comments", 39}};
    // The empty title of column 6 is the one libraryListColumns fills in.
    static const std::vector<LibraryColumn> methodsAttached{
        {"Row", 3},         {"ID Number", 7},        {"Name of Method", 13},
        {"Short Name", 10}, {"Method Category", 11}, {"Method Class", 9},
        {"", 12},           {"Date Changed", 10},    {"Comments", 28}};
    static const std::vector<LibraryColumn> objects{
        {"Row", 3},        {"ID Number", 7},        {"Name of Object", 12},
        {"Short Name", 7}, {"Object Category", 10}, {"Date Changed", 11},
        {"Comments", 55}};
    static const std::vector<LibraryColumn> propertiesLibrary{
        {"Row", 3},           {"ID Number", 7},          {"Name of Property", 12},
        {"Short Name", 7},    {"Property Category", 10}, {"TYPICAL Value", 11},
        {"Minimum Value", 8}, {"Maximum Value", 8},      {"Date Changed", 10},
        {"Comments", 29}};
    static const std::vector<LibraryColumn> propertiesAttached{
        {"Row", 3},           {"ID Number", 7},          {"Name of Property", 12},
        {"Short Name", 7},    {"Property Category", 10}, {"ACTUAL Value", 11},
        {"Date Changed", 10}, {"Comments", 46}};
    static const std::vector<LibraryColumn> environments{
        {"Row", 3},      {"ID Number", 7},       {"Name of Environment", 14}, {"Short Name", 13},
        {"Category", 7}, {"Method Classes", 17}, {"Date Changed", 10},        {"Comments", 33}};
    switch (layout) {
        case LibraryListLayout::MethodsLibrary:
            return methodsLibrary;
        case LibraryListLayout::MethodsAttached:
            return methodsAttached;
        case LibraryListLayout::Objects:
            return objects;
        case LibraryListLayout::PropertiesLibrary:
            return propertiesLibrary;
        case LibraryListLayout::PropertiesAttached:
            return propertiesAttached;
        case LibraryListLayout::Environments:
            // Environments, and any value outside the listed ones, leave the switch and get the
            // Environments table.
            break;
    }
    return environments;
}

}  // namespace

// Only these exact upper-case words match; any other kind gives no layout.
std::optional<LibraryListLayout> libraryListLayout(std::string_view kind, bool live) {
    if (kind == "METHODS")
        return live ? LibraryListLayout::MethodsAttached : LibraryListLayout::MethodsLibrary;
    if (kind == "OBJECTS") return LibraryListLayout::Objects;
    if (kind == "PROPERTIES")
        return live ? LibraryListLayout::PropertiesAttached : LibraryListLayout::PropertiesLibrary;
    if (kind == "ENVIRONMENTS") return LibraryListLayout::Environments;
    return std::nullopt;
}

std::vector<LibraryColumn> libraryListColumns(LibraryListLayout layout, bool objectsChosen) {
    // A copy, so the title written below never changes the shared static table.
    std::vector<LibraryColumn> columns = libraryLayoutTable(layout);
    if (layout == LibraryListLayout::MethodsAttached)
        columns[6].title = objectsChosen ? "Select Secondary Object" : "Attached";
    return columns;
}

int libraryColumnWidth(int gridWidth, int percent) {
    if (gridWidth <= 0) return 0;
    const double width = gridWidth;
    const double factor = (width - kLibraryGridAllowance) / width;
    return static_cast<int>(roundToWholeHalfEven(factor * (percent / 100.0) * width));
}

std::vector<int> libraryColumnWidths(int gridWidth, const std::vector<LibraryColumn>& columns,
                                     const std::vector<int>& needed) {
    std::vector<int> widths(columns.size(), 0);
    if (columns.empty() || gridWidth <= 0) return widths;
    const auto need = [&](std::size_t c) { return c < needed.size() ? needed[c] : 0; };
    const std::size_t last = columns.size() - 1;
    int taken = 0;
    for (std::size_t c = 0; c < last; ++c) {
        // A column gets the larger of its share and its needed width; a needed list shorter than
        // the columns counts the rest as 0.
        widths[c] = std::max({libraryColumnWidth(gridWidth, columns[c].percent), need(c), 0});
        taken += widths[c];
    }
    // With width 10300 and 9000 taken, the last column gets 1000 unless it needs more, so large
    // needs can make the total pass the grid width.
    widths[last] = std::max({gridWidth - kLibraryGridAllowance - taken, need(last), 0});
    return widths;
}

// The hundreds and above give the edit boxes, the tens the grids, the units the method box: 211
// gives 2, 1 and true, and 1211 gives 12 edit boxes.
LibraryLayoutCode libraryLayoutDigits(int code) {
    LibraryLayoutCode digits;
    digits.editBoxes = code / 100;
    digits.grids = (code / 10) % 10;
    digits.methodBox = code % 10 > 0;
    return digits;
}

std::optional<LibraryLayoutCode> libraryLayoutCode(int code) {
    LibraryLayoutCode layout = libraryLayoutDigits(code);
    if (layout.editBoxes != 1 && layout.editBoxes != 2) return std::nullopt;
    // The units digit must be 0 or 1 here, whereas libraryLayoutDigits on its own treats any
    // non-zero digit as a method box.
    if (code % 10 > 1) return std::nullopt;
    // The last two digits pick the grids' row limits; with a method box each grid gets fewer rows,
    // so 121 gives two grids of 6 and 8 rows, and 120 gives 6 and 18.
    switch (code % 100) {
        case 10:
            layout.maxRows = {24, 0, 0, 0};
            break;
        case 11:
            layout.maxRows = {12, 0, 0, 0};
            break;
        case 20:
            layout.maxRows = {6, 18, 0, 0};
            // Only the two-grid layout without a method box sets a first gap.
            layout.firstGap = 100;
            break;
        case 21:
            layout.maxRows = {6, 8, 0, 0};
            break;
        case 30:
            layout.maxRows = {5, 6, 12, 0};
            break;
        case 31:
            layout.maxRows = {5, 5, 6, 0};
            break;
        case 40:
            layout.maxRows = {5, 5, 5, 7};
            break;
        case 41:
            layout.maxRows = {5, 2, 2, 4};
            break;
        default:
            return std::nullopt;
    }
    return layout;
}

}  // namespace quovix
