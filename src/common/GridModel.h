#pragma once
// The flex grid as a plain model: texts, cell colours, sizes, the current
// cell, the scroll position and sorting. It is the single source of truth for
// a grid; a window shows it through a view that listens to the changes below
// and writes the user's clicks and scrolls back through the same members.
//
// Members keep the control's published names. Sizes are twips, colours
// 0x00BBGGRR numbers (top bit set: a system colour). Row 0 is the single fixed
// row. A member given a row or column outside the grid throws
// std::out_of_range, as the control raised its "invalid row" errors.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quovix {

// What a view hears of a grid. While painting is off (Redraw false) the visual
// notifications are held back and sent once, merged, when it comes on again;
// changes of the row structure are always sent at once.
class GridModelListener {
public:
    virtual ~GridModelListener() = default;
    // Rows are about to be, or have been, added, removed or reordered, or the
    // column count changes: everything shown may have moved.
    virtual void rowsAboutToChange() {}
    virtual void rowsChanged() {}
    // Texts or colours of the cells in the rectangle changed.
    virtual void cellsChanged(int /*firstRow*/, int /*lastRow*/, int /*firstCol*/, int /*lastCol*/) {}
    virtual void currentChanged(int /*row*/, int /*col*/) {}
    virtual void topRowChanged(int /*topRow*/) {}
    // Column widths, row heights, alignments, the grid's size or its default colours.
    virtual void layoutChanged() {}
};

// A cell's option mark, drawn as a small round option button: none, the
// chosen option (a dot in it) or an option not chosen (empty).
enum class CellMark { none, chosen, notChosen };

class GridModel {
public:
    // Sort settings the program writes to Sort.
    static constexpr int flexSortNone = 0;
    static constexpr int flexSortNumericAscending = 3;
    static constexpr int flexSortNumericDescending = 4;
    static constexpr int flexSortStringAscending = 7;
    static constexpr int flexSortStringDescending = 8;

    // Alignment codes of ColAlignment.
    static constexpr int flexAlignLeftCenter = 1;
    static constexpr int flexAlignGeneral = 9;

    // Defaults: the window background and button face system colours, and a
    // cell size that suits 8-point Arial.
    static constexpr std::uint32_t defaultBackColor = 0x80000005u;
    static constexpr std::uint32_t defaultBackColorFixed = 0x8000000Fu;
    // The fixed row's text (the button text system colour) and its lines (black).
    static constexpr std::uint32_t defaultForeColorFixed = 0x80000012u;
    static constexpr std::uint32_t defaultGridColorFixed = 0x0u;
    static constexpr int defaultRowHeight = 240;
    static constexpr int defaultColWidth = 960;
    // The grid's frame takes this much of its Height (the sizing helpers add it).
    static constexpr int frameAllowance = 70;

    GridModel();
    GridModel(const GridModel&) = delete;
    GridModel& operator=(const GridModel&) = delete;

    void addListener(GridModelListener* listener);
    void removeListener(GridModelListener* listener);

    // Row and column counts, the fixed row included. Growing adds empty rows or
    // columns; shrinking drops them from the end. At least one row (the fixed
    // row) and one column remain.
    int Rows() const { return static_cast<int>(rows_.size()); }
    void setRows(int rows);
    int Cols() const { return cols_; }
    void setCols(int cols);
    int FixedRows() const { return 1; }

    // The current cell.
    int Row() const { return row_; }
    void setRow(int row);
    int Col() const { return col_; }
    void setCol(int col);

    // The first data row in view. The grid never scrolls past its last page:
    // a value beyond the largest possible top row becomes that row, and one
    // above the data rows becomes the first data row.
    int TopRow() const { return topRow_; }
    void setTopRow(int topRow);

    bool Redraw() const { return redraw_; }
    void setRedraw(bool on);

    std::uint32_t BackColor() const { return backColor_; }
    void setBackColor(std::uint32_t colour);
    std::uint32_t BackColorFixed() const { return backColorFixed_; }
    void setBackColorFixed(std::uint32_t colour);

    // Background of the current cell. A cell never painted reports the colour
    // it shows: BackColorFixed in the fixed row, BackColor elsewhere.
    std::uint32_t CellBackColor() const;
    void setCellBackColor(std::uint32_t colour);
    // The colour any cell shows, without making it current (for views).
    std::uint32_t CellBackColorAt(int row, int col) const;

    // The fixed row's text colour and the colour of its lines.
    std::uint32_t ForeColorFixed() const { return foreColorFixed_; }
    void setForeColorFixed(std::uint32_t colour);
    std::uint32_t GridColorFixed() const { return gridColorFixed_; }
    void setGridColorFixed(std::uint32_t colour);

    // The option mark of the current cell; it moves with its row in a sort.
    CellMark CellPicture() const { return CellMarkAt(row_, col_); }
    void setCellPicture(CellMark mark);
    CellMark CellMarkAt(int row, int col) const;

    // Text of the current cell.
    const std::string& Text() const { return TextMatrix(row_, col_); }
    void setText(std::string text) { setTextMatrix(row_, col_, std::move(text)); }

    const std::string& TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, std::string text);

    int ColWidth(int col) const;
    void setColWidth(int col, int width);
    int RowHeight(int row) const;
    void setRowHeight(int row, int height);
    int ColAlignment(int col) const;
    void setColAlignment(int col, int alignment);

    int Height() const { return height_; }
    void setHeight(int height);
    int Width() const { return width_; }
    void setWidth(int width);

    // Sorts the data rows, whole rows with their colours and heights, by the
    // text of the current column; the fixed row stays on top. The sort is
    // stable. Text order is by character code. A numeric sort puts cells that
    // hold no number after all numbers, in either direction, in their earlier
    // order. Settings other than 0, 3, 4, 7 and 8 throw std::invalid_argument.
    void setSort(int setting);

    // Removes one data row; the fixed row and the last data row cannot go.
    void RemoveItem(int row);
    // Adds a row from text split at tabs into successive cells from column 0;
    // at the end when index is -1, else before the data row index (Rows allowed).
    void AddItem(std::string_view text, int index = -1);

    // True while the row is at least partly in view: the fixed row always;
    // a data row from TopRow down while its top edge lies inside the grid.
    bool RowIsVisible(int row) const;

    // The number a numeric sort gives a cell: its value, trimmed of blanks;
    // nothing for a cell that holds no number.
    static std::optional<double> sortNumber(std::string_view text);

    // The data rows as they stand (texts, colours, marks, heights) with the
    // current cell and TopRow, to put the grid back after a change that did
    // not take. A snapshot restored on a grid of another column count takes
    // that count.
    class RowsSnapshot;
    RowsSnapshot rowsSnapshot() const;
    void restoreRows(const RowsSnapshot& snapshot);

private:
    struct Cell {
        std::string text;
        std::optional<std::uint32_t> backColor;
        CellMark mark = CellMark::none;
    };
    struct RowData {
        std::vector<Cell> cells;
        int height = defaultRowHeight;
    };
    struct Pending {
        bool cells = false;
        int firstRow = 0, lastRow = 0, firstCol = 0, lastCol = 0;
        bool current = false;
        bool topRow = false;
        bool layout = false;
    };

    RowData newRow() const;
    void checkRow(int row) const;
    void checkCol(int col) const;
    int largestTopRow() const;
    void clampPositions();
    void sortRows(int setting);
    // Changes the rows or columns, keeps the current cell and TopRow inside
    // the grid and tells the listeners in order.
    template <typename Modify>
    void restructure(Modify modify);

    template <typename Notify>
    void notifyAll(Notify notify);
    void rowsAboutToChange();
    void rowsChanged();
    void cellsChanged(int firstRow, int lastRow, int firstCol, int lastCol);
    void currentChanged();
    void topRowChanged();
    void layoutChanged();

    std::vector<RowData> rows_;
    int cols_ = 2;
    std::vector<int> colWidths_;
    std::vector<int> colAlignments_;
    int row_ = 1;
    int col_ = 0;
    int topRow_ = 1;
    bool redraw_ = true;
    std::uint32_t backColor_ = defaultBackColor;
    std::uint32_t backColorFixed_ = defaultBackColorFixed;
    std::uint32_t foreColorFixed_ = defaultForeColorFixed;
    std::uint32_t gridColorFixed_ = defaultGridColorFixed;
    int height_ = 3000;
    int width_ = 4800;
    Pending pending_;
    std::vector<GridModelListener*> listeners_;
};

class GridModel::RowsSnapshot {
    friend class GridModel;
    std::vector<RowData> rows;
    int row = 1;
    int col = 0;
    int topRow = 1;
};

}  // namespace quovix
