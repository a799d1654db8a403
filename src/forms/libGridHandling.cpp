/*
 * Helpers for a flex-style grid whose row 0 is the header and whose data rows start at 1. Column 0
 * holds row numbers and column 1 holds record identifiers. The grid's cell colours carry shared
 * state between these helpers: a data row counts as selected when its column-0 cell has the
 * highlight colour, and the sort column's header cell records the sort direction, which a later
 * toggling sort reads back. Most routines move the grid's current cell with setRow/setCol, so
 * callers cannot rely on it afterwards. Each public routine reports its own errors under this
 * module and then returns a neutral value (0, -1 or empty).
 */
#include "forms/libGridHandling.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "common/libStringHandling.h"
#include "library/prjLibrary.h"
#include "services/libUtilitiesVB.h"

namespace quovix {

namespace {

// The module name given with every error report from this file.
constexpr std::string_view kGridModule = "libGridHandling";
// Added to every computed height, and also to the column total when deciding whether the columns
// overflow the grid's width.
constexpr int kGridHeightAllowance = 70;
// Added once for each column when the grid's width is summed.
constexpr int kGridColumnAllowance = 20;
// Extra height when the columns overflow the width, and extra width when the grid is to show fewer
// rows than it holds.
constexpr int kGridScrollBarAllowance = 260;
// The largest identifier accepted, the highest nine-digit value.
constexpr std::int32_t kGridLargestIdentifier = 999'999'999;
// The kind of an identifier is its value divided by this, so 123,456,789 is of kind 1 and
// 200,000,000 of kind 2.
constexpr std::int32_t kGridIdentifiersPerKind = 100'000'000;

// Painting stays off for a helper's bulk work and comes on again when it
// ends, even when it fails, so that a grid never stops repainting.
class GridPaintingPause {
public:
    explicit GridPaintingPause(GridModel& grid) : grid_(grid) { grid_.setRedraw(false); }
    // A destructor must not throw, so a failure to turn painting back on is reported here and not
    // passed on.
    ~GridPaintingPause() {
        try {
            grid_.setRedraw(true);
        } catch (...) {
            reportCurrentException("GridPaintingPause", kGridModule);
        }
    }
    // Copying is barred so that each pause turns painting on exactly once.
    GridPaintingPause(const GridPaintingPause&) = delete;
    GridPaintingPause& operator=(const GridPaintingPause&) = delete;

private:
    GridModel& grid_;
};

// A row number read from a cell, as a whole number; a text without one is a
// type mismatch.
int gridCellWholeNumber(const std::string& text) {
    const std::optional<double> value = numberFromText(trimSpaces(text));
    // Error 13 is raised when the trimmed text holds no number.
    if (!value) raiseError(13, "Type mismatch", "");
    // Rounds to the nearest whole number, so "3.6" gives 4.
    const double rounded = std::nearbyint(*value);
    // The negated range test also rejects NaN.
    if (!(rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max())) {
        throw std::overflow_error("row number");
    }
    return static_cast<int>(rounded);
}

// The text of the column's first data row; empty in a grid without data rows.
std::string gridFirstDataText(const GridModel& grid, int col) {
    // Rows() > 1 means at least one row exists below the header.
    return grid.Rows() > 1 ? grid.TextMatrix(1, col) : std::string();
}

void adviseGridRefusal(const std::string& caption, const std::string& text, long type,
                       const std::string& reference) {
    AdviceRequest request;
    request.caption1 = caption;
    request.text = text;
    request.type = type;
    request.calledFrom = reference;
    hooks::advice(request);
}

void adviseIdentifierRefused(const std::string& text) {
    // Every identifier refusal shares the caption "Continue", type 112 and reference "QGHIDSTEP".
    adviseGridRefusal("Continue", text, 112, "QGHIDSTEP");
}

// True when the earlier cell of a pair sorts after the later one.
bool gridPairDescends(const std::string& earlier, const std::string& later, bool numeric, int width) {
    if (numeric) {
        // Cells without a number follow every number, as the numeric sort puts them.
        const std::optional<double> a = GridModel::sortNumber(earlier);
        const std::optional<double> b = GridModel::sortNumber(later);
        // A pair with one non-number descends only when the earlier cell is that non-number; two
        // non-numbers never descend.
        if (!a || !b) return !a && b;
        return *a > *b;
    }
    // Both cells are packed on the right with "z" to the column's widest length before they are
    // compared.
    return StringPackOnRightLSH(earlier, width, "z") > StringPackOnRightLSH(later, width, "z");
}

}  // namespace

// --- colours and the selected row ------------------------------------------------

void GridCellColourItLGH(GridModel& grid, int row, int col, std::uint32_t colour) {
    try {
        grid.setRow(row);
        grid.setCol(col);
        grid.setCellBackColor(colour);
    } catch (...) {
        reportCurrentException("GridCellColourItLGH", kGridModule);
    }
}

void GridColumnColourLGH(GridModel& grid, int col, std::uint32_t colour) {
    try {
        // Covers data rows only, so the header keeps its colour; painting is not paused here.
        for (int r = 1; r < grid.Rows(); ++r) {
            grid.setRow(r);
            grid.setCol(col);
            grid.setCellBackColor(colour);
        }
    } catch (...) {
        reportCurrentException("GridColumnColourLGH", kGridModule);
    }
}

void GridRowColourItLGH(GridModel& grid, int row, std::uint32_t colour) {
    try {
        GridPaintingPause paused(grid);
        grid.setRow(row);
        for (int c = 0; c < grid.Cols(); ++c) {
            grid.setCol(c);
            grid.setCellBackColor(colour);
        }
    } catch (...) {
        reportCurrentException("GridRowColourItLGH", kGridModule);
    }
}

// A row whose column-0 cell already has the colour is skipped whole, so every row is treated as
// one colour across.
void GridRowsColourAllLGH(GridModel& grid, std::uint32_t colour) {
    try {
        GridPaintingPause paused(grid);
        for (int r = 1; r < grid.Rows(); ++r) {
            grid.setRow(r);
            grid.setCol(0);
            if (grid.CellBackColor() == colour) continue;
            for (int c = 0; c < grid.Cols(); ++c) {
                grid.setCol(c);
                grid.setCellBackColor(colour);
            }
        }
    } catch (...) {
        reportCurrentException("GridRowsColourAllLGH", kGridModule);
    }
}

// Clears every other row and colours this one, or clears all rows when this row already has the
// colour. The test at column 0 decides: once the rows are cleared, later cells hold the back
// colour unless the colour is the back colour itself.
void GridRowColourToggleLGH(GridModel& grid, std::uint32_t colour, int row) {
    try {
        GridPaintingPause paused(grid);
        grid.setRow(row);
        bool cleared = false;
        for (int c = 0; c < grid.Cols(); ++c) {
            grid.setCol(c);
            if (grid.CellBackColor() == colour) {
                // A click on the selected row leaves no row selected.
                GridRowsColourAllLGH(grid, grid.BackColor());
                return;
            }
            if (!cleared) {
                GridRowsColourAllLGH(grid, grid.BackColor());
                // Clearing moved the current cell, so the row and column are set again before the
                // cell is coloured.
                grid.setRow(row);
                grid.setCol(c);
                cleared = true;
            }
            grid.setCellBackColor(colour);
        }
    } catch (...) {
        reportCurrentException("GridRowColourToggleLGH", kGridModule);
    }
}

// Returns the first selected data row, judged by column 0 only, or 0 when there is none.
int GridRowHighlightedFindLGH(GridModel& grid) {
    int found = 0;
    try {
        GridPaintingPause paused(grid);
        for (int r = 1; r < grid.Rows(); ++r) {
            grid.setRow(r);
            grid.setCol(0);
            if (grid.CellBackColor() == kGridHighlightColour) {
                found = r;
                break;
            }
        }
    } catch (...) {
        reportCurrentException("GridRowHighlightedFindLGH", kGridModule);
    }
    return found;
}

void GridRowHighlightedToMiddleLGH(GridModel& grid) {
    try {
        const int selected = GridRowHighlightedFindLGH(grid);
        if (selected == 0) return;
        GridPaintingPause paused(grid);
        int inView = 0;
        for (int r = 1; r < grid.Rows(); ++r) {
            if (grid.RowIsVisible(r)) ++inView;
        }
        // With row 40 selected and 11 rows in view, the top row becomes 40 - 5 = 35, which puts
        // row 40 sixth of eleven; the result is never above row 1.
        grid.setTopRow(std::max(1, selected - (inView - 1) / 2));
    } catch (...) {
        reportCurrentException("GridRowHighlightedToMiddleLGH", kGridModule);
    }
}

// --- columns ------------------------------------------------------------------

void GridColumnAlignmentLGH(GridModel& grid) {
    try {
        // Includes column 0.
        for (int c = 0; c < grid.Cols(); ++c) grid.setColAlignment(c, GridModel::flexAlignLeftCenter);
    } catch (...) {
        reportCurrentException("GridColumnAlignmentLGH", kGridModule);
    }
}

void GridColumnWidthSettingLGH(GridModel& grid, int width) {
    try {
        for (int c = 0; c < grid.Cols(); ++c) grid.setColWidth(c, width);
    } catch (...) {
        reportCurrentException("GridColumnWidthSettingLGH", kGridModule);
    }
}

// Copies data rows only. When source and target are the same column and blank is set, that column
// ends up empty.
void GridColumnCopyLGH(GridModel& grid, int sourceCol, int targetCol, bool blank) {
    try {
        for (int r = 1; r < grid.Rows(); ++r) {
            grid.setTextMatrix(r, targetCol, grid.TextMatrix(r, sourceCol));
            if (blank) grid.setTextMatrix(r, sourceCol, "");
        }
    } catch (...) {
        reportCurrentException("GridColumnCopyLGH", kGridModule);
    }
}

// Counts characters, not display width, and leaves out the header. Gives 0 when there are no data
// rows.
int GridColumnWidestStringLGH(GridModel& grid, int col) {
    int widest = 0;
    try {
        for (int r = 1; r < grid.Rows(); ++r) {
            widest = std::max(widest, static_cast<int>(characterCount(grid.TextMatrix(r, col))));
        }
    } catch (...) {
        reportCurrentException("GridColumnWidestStringLGH", kGridModule);
    }
    return widest;
}

// --- size -------------------------------------------------------------------------

int GridHeightFinderLGH(GridModel& grid, int n) {
    try {
        // Columns wider than the grid bring a scroll bar below the rows, which
        // would otherwise hide the last of them (a grid of one row, all of it).
        int columns = 0;
        for (int c = 0; c < grid.Cols(); ++c) columns += grid.ColWidth(c);
        const int scrollBar = columns + kGridHeightAllowance > grid.Width() ? kGridScrollBarAllowance : 0;
        return grid.RowHeight(1) * std::min(n, grid.Rows()) + kGridHeightAllowance + scrollBar;
    } catch (...) {
        reportCurrentException("GridHeightFinderLGH", kGridModule);
        return 0;
    }
}

void GridHeightSetterLGH(GridModel& grid, int n) {
    try {
        const int full = GridHeightFinderLGH(grid, grid.Rows());
        // A grid already at its full height is left alone, whatever n asks for.
        if (grid.Height() == full) return;
        // An n outside 1 to Rows() - 1 gives the full height.
        grid.setHeight(n > 0 && n < grid.Rows() ? GridHeightFinderLGH(grid, n) : full);
    } catch (...) {
        reportCurrentException("GridHeightSetterLGH", kGridModule);
    }
}

void GridWidthSetterLGH(GridModel& grid, int n) {
    try {
        int sum = 0;
        // With three columns of 1000 the width is 3060, or 3320 when n is between 1 and Rows() -
        // 1.
        for (int c = 0; c < grid.Cols(); ++c) sum += grid.ColWidth(c) + kGridColumnAllowance;
        grid.setWidth(n > 0 && n < grid.Rows() ? sum + kGridScrollBarAllowance : sum);
    } catch (...) {
        reportCurrentException("GridWidthSetterLGH", kGridModule);
    }
}

// --- rows -------------------------------------------------------------------------

void GridEmptierLGH(GridModel& grid) {
    // Leaves the header and a single data row: number "1", "0" in column 1 and "Nul" in each later
    // column.
    try {
        grid.setRows(2);
        grid.setTextMatrix(1, 0, "1");
        grid.setTextMatrix(1, 1, "0");
        for (int c = 2; c < grid.Cols(); ++c) grid.setTextMatrix(1, c, "Nul");
    } catch (...) {
        reportCurrentException("GridEmptierLGH", kGridModule);
    }
}

// An exact match with no trimming; the first match wins, and -1 means none, unlike the identifier
// search below, which gives 0.
int GridRowFromColumnEntryLGH(GridModel& grid, int col, const std::string& text) {
    try {
        for (int r = 1; r < grid.Rows(); ++r) {
            if (grid.TextMatrix(r, col) == text) return r;
        }
    } catch (...) {
        reportCurrentException("GridRowFromColumnEntryLGH", kGridModule);
    }
    return -1;
}

int GridRowFromID_LGH(GridModel& grid, const std::string& id) {
    try {
        for (int r = 1; r < grid.Rows(); ++r) {
            if (grid.TextMatrix(r, 1) == id) return r;
        }
    } catch (...) {
        reportCurrentException("GridRowFromID_LGH", kGridModule);
    }
    return 0;
}

void GridRowNumbersRedo(GridModel& grid) {
    try {
        // Numbers the rows by position, 1 to Rows() - 1.
        for (int r = 1; r < grid.Rows(); ++r) grid.setTextMatrix(r, 0, std::to_string(r));
    } catch (...) {
        reportCurrentException("GridRowNumbersRedo", kGridModule);
    }
}

void GridRowsRenumberLGH(GridModel& grid) {
    try {
        // The sort uses the current column, so column 1 is chosen first and the row numbers are
        // rewritten to match the new order.
        grid.setCol(1);
        grid.setSort(GridModel::flexSortStringAscending);
        GridRowNumbersRedo(grid);
    } catch (...) {
        reportCurrentException("GridRowsRenumberLGH", kGridModule);
    }
}

void GridSetCellsInRangeLGH(GridModel& grid, int firstRow, int lastRow, int firstCol, int lastCol,
                            const std::string& text) {
    try {
        GridPaintingPause paused(grid);
        // Both bounds are inclusive, and painting stays off until every cell is written.
        for (int r = firstRow; r <= lastRow; ++r) {
            for (int c = firstCol; c <= lastCol; ++c) grid.setTextMatrix(r, c, text);
        }
    } catch (...) {
        reportCurrentException("GridSetCellsInRangeLGH", kGridModule);
    }
}

void GridRowDeleteLGH(GridModel& grid, int row) {
    try {
        // Rows() <= 2 means at most one data row, which is never removed.
        if (grid.Rows() <= 2) {
            // A plain notice with one OK button: the core has no OK-only box, so the advice window shows it.
            hooks::message("You CANNOT delete the only Row in a Grid");
        } else if (row < grid.Rows()) {
            // Column 0 keeps its numbers: callers renumber.
            grid.RemoveItem(row);
        } else {
            raiseError(800, "Error in GridRowDeleteLGH: Attempt to delete a Row past the end Row", "114");
        }
    } catch (...) {
        reportCurrentException("GridRowDeleteLGH", kGridModule);
    }
}

// Gives the number column 0 still holds for the row. A sort moves rows together with their
// numbers, so this is the row's place before the sort: a row first numbered 7 that now sits at row
// 2 gives 7. Rows outside 1 to Rows() - 1 raise error 800, and 0 follows any error.
int GridRowCorrectedForSortLGH(GridModel& grid, int row) {
    try {
        const int last = grid.Rows() - 1;
        if (row < 1 || row > last) {
            raiseError(800,
                       "Row must be between 1 and " + std::to_string(last) + ", so " + std::to_string(row) +
                           " is unacceptable.",
                       "113");
        }
        return gridCellWholeNumber(grid.TextMatrix(row, 0));
    } catch (...) {
        reportCurrentException("GridRowCorrectedForSortLGH", kGridModule);
        return 0;
    }
}

// --- identifiers -------------------------------------------------------------------

std::string GridHighestIDLGH(GridModel& grid) {
    try {
        // Starting at 0 means a grid without data rows, or one holding only negative
        // (non-identifier) values, yields the string made from 0.
        std::int32_t highest = 0;
        for (int r = 1; r < grid.Rows(); ++r) {
            highest = std::max(highest, FileLongIDfromStringPL(grid.TextMatrix(r, 1)));
        }
        return FileStringIDfromLongPL(highest);
    } catch (...) {
        reportCurrentException("GridHighestIDLGH", kGridModule);
        return {};
    }
}

std::string GridIDplusLongLGH(const std::string& id, int n) {
    try {
        const std::int32_t value = FileLongIDfromStringPL(id);
        // A negative value marks a text that is not an identifier.
        if (value < 0) {
            adviseIdentifierRefused("'" + id +
                                    "' is not an identifier, so no identifier can be made from it.");
            return {};
        }
        // The sum is taken in 64 bits so that any int n cannot overflow. For example, 100,000,005
        // + 3 gives 100,000,008.
        const std::int64_t next = static_cast<std::int64_t>(value) + n;
        if (next < 0 || next > kGridLargestIdentifier) {
            adviseIdentifierRefused("Adding " + std::to_string(n) + " to the identifier " + id +
                                    " would not give an identifier of nine digits, so no identifier has "
                                    "been made.");
            return {};
        }
        const auto nextValue = static_cast<std::int32_t>(next);
        // 199,999,999 + 1 gives 200,000,000, which moves from kind 1 to kind 2 and is refused.
        if (nextValue / kGridIdentifiersPerKind != value / kGridIdentifiersPerKind) {
            adviseIdentifierRefused("Adding " + std::to_string(n) + " to the identifier " + id +
                                    " would give " + FileStringIDfromLongPL(nextValue) +
                                    ", which belongs to another kind of record, so no identifier has been "
                                    "made.");
            return {};
        }
        return FileStringIDfromLongPL(nextValue);
    } catch (...) {
        reportCurrentException("GridIDplusLongLGH", kGridModule);
        return {};
    }
}

// --- searching and sorting -------------------------------------------------------

int GridColumnEntryFoundLGH(GridModel& grid, int col, std::string& text, std::string& message) {
    int found = 0;
    try {
        if (grid.Rows() < 2) return 0;
        text = trimSpaces(text);
        for (int r = 1; r < grid.Rows(); ++r) {
            const std::string& cell = grid.TextMatrix(r, col);
            if (trimSpaces(cell) != text) continue;
            message += "The Value '" + text + "' ALREADY appears in Row " +
                       std::to_string(gridCellWholeNumber(grid.TextMatrix(r, 0))) + " with the " +
                       grid.TextMatrix(0, col) + " of '" + cell + "'\r\n";
            found = r;
        }
        // Trailing line breaks are removed from the whole message, including any the caller's text
        // already ended with.
        RemoveAllTrailingCharactersLSH(message, "\r\n");
    } catch (...) {
        reportCurrentException("GridColumnEntryFoundLGH", kGridModule);
    }
    return found;
}

// Mode 2 sorts descending. Mode 3 reverses the direction marked in the header, and for an unmarked
// column it sorts descending only when the column is already ascending. Any other mode sorts
// ascending.
void GridColumnSortLGH(GridModel& grid, int col, int mode) {
    try {
        bool descending = false;
        if (mode == 2) {
            descending = true;
        } else if (mode == 3) {
            grid.setRow(0);
            grid.setCol(col);
            const std::uint32_t mark = grid.CellBackColor();
            if (mark == kGridSortedAscendingColour) {
                descending = true;
            } else if (mark != kGridSortedDescendingColour) {
                descending = GridColumnSortStatus123LGH(grid, col) == 1;
            }
        }

        // Resets every header cell to the fixed colour, which also moves the current cell, so the
        // sort column's header is chosen again below.
        GridRowColourItLGH(grid, 0, grid.BackColorFixed());
        grid.setRow(0);
        grid.setCol(col);
        // Only the first data cell decides whether the sort is numeric.
        const bool numeric = NumericVetLUVB(gridFirstDataText(grid, col));
        if (descending) {
            grid.setCellBackColor(kGridSortedDescendingColour);
            grid.setSort(numeric ? GridModel::flexSortNumericDescending
                                 : GridModel::flexSortStringDescending);
        } else {
            grid.setCellBackColor(kGridSortedAscendingColour);
            grid.setSort(numeric ? GridModel::flexSortNumericAscending : GridModel::flexSortStringAscending);
        }
        // Sorting moves the selected row, so it is brought back into the middle of the view.
        GridRowHighlightedToMiddleLGH(grid);
    } catch (...) {
        reportCurrentException("GridColumnSortLGH", kGridModule);
    }
}

// Gives 1 when no adjacent pair descends (0 or 1 data rows included). Gives 2 whenever the first
// pair descends, whatever follows, so 3,1,2 gives 2. Gives 3 when the first pair holds but a later
// pair descends, as in 1,3,2. Gives 0 after an error.
int GridColumnSortStatus123LGH(GridModel& grid, int col) {
    int status = 0;
    try {
        const int width = GridColumnWidestStringLGH(grid, col);
        // A numeric comparison needs at least two data rows and a number in the first.
        const bool numeric = grid.Rows() > 2 && NumericVetLUVB(grid.TextMatrix(1, col));
        bool descended = false;
        for (int i = 2; i < grid.Rows(); ++i) {
            if (!gridPairDescends(grid.TextMatrix(i - 1, col), grid.TextMatrix(i, col), numeric, width))
                continue;
            if (i > 2 && !descended) return status = 3;
            descended = true;
        }
        status = descended ? 2 : 1;
    } catch (...) {
        reportCurrentException("GridColumnSortStatus123LGH", kGridModule);
    }
    return status;
}

// --- the mouse wheel ----------------------------------------------------------------

void MouseWheelLGH(GridWheelWindow& window, int /*MouseKeys*/, int Rotation, int Xpos, int Ypos) {
    try {
        // A grid under the pointer takes the wheel first; only when none does is the window's
        // caption set instead.
        if (window.scrollGridUnder(Rotation, Xpos, Ypos)) return;
        // A negative rotation reads as "Down".
        window.setCaption(std::string("Form Scroll ") + (Rotation < 0 ? "Down" : "Up"));
    } catch (...) {
        reportCurrentException("MouseWheelLGH", kGridModule);
    }
}

// The step is floor(height / header-row height / 10) + 1, so a grid 2400 high with a header of 240
// moves 2 rows per notch.
int gridWheelStep(const GridModel& grid) {
    const float height = static_cast<float>(grid.Height());
    const float fixedRow = static_cast<float>(grid.RowHeight(0));
    // A fixed row of no height gives no sensible step; one row then.
    if (!(fixedRow > 0.0f)) return 1;
    return static_cast<int>(std::floor(height / fixedRow / 10.0f)) + 1;
}

void scrollGridByWheel(GridModel& grid, int rotation) {
    const int step = gridWheelStep(grid);
    // A positive rotation moves toward row 1, and any other rotation, 0 included, moves toward the
    // last data row; both are clamped.
    if (rotation > 0) {
        grid.setTopRow(std::max(grid.TopRow() - step, 1));
    } else {
        grid.setTopRow(std::min(grid.TopRow() + step, grid.Rows() - 1));
    }
}

}  // namespace quovix
