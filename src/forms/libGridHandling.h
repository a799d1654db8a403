#pragma once
// Helpers over the flex grid (GridModel) that the Library editor, the Line
// Library, the static-trial editor and the Library checks share. They keep
// nothing between calls: the sort direction lives only in the colour of a
// column's header cell and the selected row only in the colour of its cells.
//
// The grid layout every caller keeps: row 0 is the single fixed row with the
// column titles; rows 1 to Rows - 1 are the data rows; column 0 holds the row
// number ("1", "2", ...) and, in the Library grids, column 1 the identifier
// NNN-NNN-NNN. Every helper reports its own errors and then returns what its
// result held; a helper that walks cells leaves the current cell (Row, Col)
// where its walk ended.
//
// The wheel routine MouseWheelLGH decides here what a wheel turn does; the
// window side (libWheelHook) finds the grid under the cursor.

#include <cstdint>
#include <string>

#include "common/GridModel.h"

namespace quovix {

// The colours of a selected row and of the header cell of a sorted column.
inline constexpr std::uint32_t kGridHighlightColour = 0xFF7444;
inline constexpr std::uint32_t kGridSortedAscendingColour = 0xDCDCDC;
inline constexpr std::uint32_t kGridSortedDescendingColour = 0xB4B4B4;

// --- colours and the selected row

// Makes (row, col) the current cell and paints it.
void GridCellColourItLGH(GridModel& grid, int row, int col, std::uint32_t colour);
// Paints the column's data cells; the header cell is left alone.
void GridColumnColourLGH(GridModel& grid, int col, std::uint32_t colour);
// Paints every cell of one row (row 0 allowed).
void GridRowColourItLGH(GridModel& grid, int row, std::uint32_t colour);
// Paints every data row whose column-0 cell is not already the colour.
void GridRowsColourAllLGH(GridModel& grid, std::uint32_t colour);
// Selects the row (clearing every other highlight), or clears the selection
// when the row already has the colour.
void GridRowColourToggleLGH(GridModel& grid, std::uint32_t colour, int row);
// The first data row whose column-0 cell has the highlight colour; 0 when none.
int GridRowHighlightedFindLGH(GridModel& grid);
// Scrolls the selected row into the middle of the rows in view.
void GridRowHighlightedToMiddleLGH(GridModel& grid);

// --- columns

// Aligns every column left, vertically centred.
void GridColumnAlignmentLGH(GridModel& grid);
// Sets every column to the width.
void GridColumnWidthSettingLGH(GridModel& grid, int width);
// Copies the source column's text into the target column in every data row,
// then empties the source when blank is true.
void GridColumnCopyLGH(GridModel& grid, int sourceCol, int targetCol, bool blank);
// Length in characters of the column's longest data text; 0 without data rows.
int GridColumnWidestStringLGH(GridModel& grid, int col);

// --- size

// The height that shows n rows: RowHeight(1) * min(n, Rows) + 70, and 260
// more for the scroll bar below them when the columns are wider than the grid.
int GridHeightFinderLGH(GridModel& grid, int n);
// Fits Height to n rows, or to all rows; leaves a grid already as tall as all its rows alone.
void GridHeightSetterLGH(GridModel& grid, int n);
// Width of all columns (each plus 20), plus 260 for the scroll bar when n is
// between 1 and Rows - 1.
void GridWidthSetterLGH(GridModel& grid, int n);

// --- rows

// Leaves the header and one row: "1", "0" and "Nul" in every further column.
void GridEmptierLGH(GridModel& grid);
// The first data row whose cell in col equals text exactly; -1 when none does.
int GridRowFromColumnEntryLGH(GridModel& grid, int col, const std::string& text);
// The first data row whose identifier (column 1) equals id exactly; 0 when none does.
int GridRowFromID_LGH(GridModel& grid, const std::string& id);
// Writes each data row's index into its column 0.
void GridRowNumbersRedo(GridModel& grid);
// Sorts by identifier (column 1, text ascending) and renumbers column 0.
void GridRowsRenumberLGH(GridModel& grid);
// Writes text into every cell of the rectangle; nothing for an empty range.
void GridSetCellsInRangeLGH(GridModel& grid, int firstRow, int lastRow, int firstCol, int lastCol,
                            const std::string& text);
// Removes one data row; refuses, with a message, to remove the only one.
void GridRowDeleteLGH(GridModel& grid, int row);
// The number held in the row's column 0: its place in the numbered order.
int GridRowCorrectedForSortLGH(GridModel& grid, int row);

// --- identifiers

// The highest identifier of column 1 (texts that are no identifier count as
// 0 or -1); 000-000-000 without data rows.
std::string GridHighestIDLGH(GridModel& grid);
// The identifier n further on. Refuses, with an advice and an empty result,
// when the result would be of another kind (another first digit), would not
// have nine digits, or when id is not an identifier.
std::string GridIDplusLongLGH(const std::string& id, int n);

// --- searching and sorting

// Looks for text (trimmed in place) among the column's trimmed data cells and
// appends one line per match to message ("The Value '...' ALREADY appears in
// Row ..."), without a final line end. The last matching row, 0 when none.
int GridColumnEntryFoundLGH(GridModel& grid, int col, std::string& text, std::string& message);
// Sorts by the column: mode 1 ascending, 2 descending, 3 the other way from
// the header's mark (a header click), any other ascending; marks the header
// cell and scrolls the selected row to the middle.
void GridColumnSortLGH(GridModel& grid, int col, int mode);
// How the column's data rows stand: 1 in ascending order, 2 when the first
// pair descends, 3 when a later pair is the first to descend.
int GridColumnSortStatus123LGH(GridModel& grid, int col);

// --- the mouse wheel

// What MouseWheelLGH needs of a window.
class GridWheelWindow {
public:
    virtual ~GridWheelWindow() = default;
    // Scrolls the first visible grid, in the window's control order, whose
    // rectangle holds the screen point (edges included) by one wheel step;
    // false when there is none.
    virtual bool scrollGridUnder(int Rotation, int Xpos, int Ypos) = 0;
    virtual void setCaption(const std::string& caption) = 0;
};

// Scrolls the visible grid under the cursor or, when there is none, sets the
// window's caption to "Form Scroll Up" or "Form Scroll Down". MouseKeys is
// not used.
void MouseWheelLGH(GridWheelWindow& window, int MouseKeys, int Rotation, int Xpos, int Ypos);

// The rows one wheel turn moves a grid: Int(Height / RowHeight(0) / 10) + 1,
// worked in single precision.
int gridWheelStep(const GridModel& grid);
// Moves TopRow one wheel step: up (not above row 1) for a rotation above 0,
// else down (not below Rows - 1), whatever the size of the rotation.
void scrollGridByWheel(GridModel& grid, int rotation);

}  // namespace quovix
