/*
 * Holds a grid's cell texts, marks and colours, row heights, column widths and alignments, the
 * current cell and the top row, and tells each registered listener of every change. Changes to the
 * rows or columns go through restructure, which brackets them with rowsAboutToChange and
 * rowsChanged, pulls the positions back into range and then reports a moved current cell or top
 * row. While redraw is off, cell, current-cell, top-row and layout notices are held in pending_,
 * merged, and sent once when redraw is turned back on; rowsChanged is never held.
 */
#include "common/GridModel.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "common/libStringHandling.h"

namespace quovix {

GridModel::GridModel()
    : colWidths_(static_cast<std::size_t>(cols_), defaultColWidth),
      colAlignments_(static_cast<std::size_t>(cols_), flexAlignGeneral) {
    // newRow sizes each row from cols_, so the grid starts with two rows of cols_ empty cells.
    rows_.assign(2, newRow());
}

void GridModel::addListener(GridModelListener* listener) {
    // A null pointer or one that is already registered is ignored, so each listener is told of
    // each change once.
    if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) {
        listeners_.push_back(listener);
    }
}

void GridModel::removeListener(GridModelListener* listener) {
    // Removes every copy of the pointer; a listener that was never added leaves the list as it
    // was.
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

// --- structure -------------------------------------------------------------

template <typename Modify>
void GridModel::restructure(Modify modify) {
    // Listeners hear of the change before the rows are touched, and the old positions are kept so
    // that afterwards only a real move is reported.
    rowsAboutToChange();
    const int oldRow = row_;
    const int oldCol = col_;
    const int oldTop = topRow_;
    modify();
    // The change may have shrunk the rows or columns, so the positions are pulled back into range
    // before anyone is told.
    clampPositions();
    // The view reloads everything on rowsChanged, so held-back cell changes are void.
    pending_.cells = false;
    rowsChanged();
    if (row_ != oldRow || col_ != oldCol) currentChanged();
    if (topRow_ != oldTop) topRowChanged();
}

GridModel::RowsSnapshot GridModel::rowsSnapshot() const {
    RowsSnapshot snapshot;
    snapshot.rows = rows_;
    snapshot.row = row_;
    snapshot.col = col_;
    snapshot.topRow = topRow_;
    return snapshot;
}

void GridModel::restoreRows(const RowsSnapshot& snapshot) {
    restructure([&] {
        rows_ = snapshot.rows;
        // Columns may have been added or removed since the snapshot was taken, so each restored
        // row is cut or padded to the present column count.
        for (RowData& row : rows_) row.cells.resize(static_cast<std::size_t>(cols_));
        // These positions may be out of range for the restored grid; restructure clamps them
        // afterwards.
        row_ = snapshot.row;
        col_ = snapshot.col;
        topRow_ = snapshot.topRow;
    });
}

void GridModel::setRows(int rows) {
    // Growing appends empty rows at the end, and shrinking drops rows from the end.
    if (rows < FixedRows()) throw std::out_of_range("Invalid Rows value");
    restructure([&] { rows_.resize(static_cast<std::size_t>(rows), newRow()); });
}

void GridModel::setCols(int cols) {
    // cols_ is set inside the change, so clampPositions sees the new count. Widths and alignments
    // of added columns take the defaults.
    if (cols < 1) throw std::out_of_range("Invalid Cols value");
    restructure([&] {
        const auto count = static_cast<std::size_t>(cols);
        for (RowData& row : rows_) row.cells.resize(count);
        colWidths_.resize(count, defaultColWidth);
        colAlignments_.resize(count, flexAlignGeneral);
        cols_ = cols;
    });
}

void GridModel::RemoveItem(int row) {
    checkRow(row);
    if (row < FixedRows()) throw std::invalid_argument("Cannot remove a fixed row");
    // At least one non-fixed row must remain: with one fixed row and two rows in all, removing
    // either one throws.
    if (Rows() - FixedRows() <= 1) throw std::invalid_argument("Cannot remove the last non-fixed row");
    restructure([&] { rows_.erase(rows_.begin() + row); });
}

void GridModel::AddItem(std::string_view text, int index) {
    if (index == -1) index = Rows();
    // Valid indexes run from the first non-fixed row up to Rows() itself, which appends; -1 also
    // appends.
    if (index < FixedRows() || index > Rows()) throw std::out_of_range("Invalid row index for AddItem");
    RowData added = newRow();
    std::size_t col = 0;
    std::size_t start = 0;
    // The text is split at tabs into the row's cells, left to right. With two columns, "a\tb\tc"
    // gives "a" and "b" and drops "c"; with fewer fields than columns, the remaining cells stay
    // empty.
    while (col < added.cells.size()) {
        const std::size_t tab = text.find('\t', start);
        // When no tab is left, the count passed to substr is larger than the rest of the text, so
        // substr takes the rest.
        added.cells[col++].text = std::string(text.substr(start, tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    restructure([&] { rows_.insert(rows_.begin() + index, std::move(added)); });
}

void GridModel::setSort(int setting) {
    switch (setting) {
        // No sort is done and no notice is sent.
        case flexSortNone:
            return;
        case flexSortNumericAscending:
        case flexSortNumericDescending:
        case flexSortStringAscending:
        case flexSortStringDescending:
            restructure([&] { sortRows(setting); });
            return;
        default:
            throw std::invalid_argument("Sort setting " + std::to_string(setting) + " is not supported");
    }
}

std::optional<double> GridModel::sortNumber(std::string_view text) {
    const std::optional<double> value = numberFromText(trimSpaces(text));
    // Infinite and NaN values are treated as text without a number, so they sort after every
    // number.
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}

void GridModel::sortRows(int setting) {
    const bool descending = setting == flexSortNumericDescending || setting == flexSortStringDescending;
    const bool numeric = setting == flexSortNumericAscending || setting == flexSortNumericDescending;
    // Rows are sorted by the current column.
    const auto col = static_cast<std::size_t>(col_);

    // Indexes 1 up to the last row are sorted, and row 0 stays on top.
    std::vector<std::size_t> order(rows_.size() - 1);
    std::iota(order.begin(), order.end(), std::size_t{1});
    if (numeric) {
        // keys is indexed by row number; keys[0] is never filled.
        std::vector<std::optional<double>> keys(rows_.size());
        for (std::size_t r : order) keys[r] = sortNumber(rows_[r].cells[col].text);
        // Cells without a number follow every number, whichever the direction.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            // Example: keys 3, none and 1 sort to 1, 3, none ascending and to 3, 1, none
            // descending. The stable sort keeps rows with equal keys in their old order.
            if (!keys[a] || !keys[b]) return keys[a] && !keys[b];
            return descending ? *keys[b] < *keys[a] : *keys[a] < *keys[b];
        });
    } else {
        // std::string compares bytes as unsigned: UTF-8 text falls in character-code order.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            const std::string& x = rows_[a].cells[col].text;
            const std::string& y = rows_[b].cells[col].text;
            return descending ? y < x : x < y;
        });
    }

    std::vector<RowData> sorted;
    sorted.reserve(rows_.size());
    // Rows are moved into a new vector in their new order, then swapped in, so no cell text is
    // copied.
    sorted.push_back(std::move(rows_[0]));
    for (std::size_t r : order) sorted.push_back(std::move(rows_[r]));
    rows_.swap(sorted);
}

// --- current cell and scrolling ----------------------------------------------

void GridModel::setRow(int row) {
    checkRow(row);
    // Setting the current value again sends no notice.
    if (row == row_) return;
    row_ = row;
    currentChanged();
}

void GridModel::setCol(int col) {
    checkCol(col);
    if (col == col_) return;
    col_ = col;
    currentChanged();
}

void GridModel::setTopRow(int topRow) {
    // An out-of-range top row is clamped rather than rejected.
    const int clamped = std::clamp(topRow, FixedRows(), largestTopRow());
    if (clamped == topRow_) return;
    topRow_ = clamped;
    topRowChanged();
}

// Gives the smallest top row from which the last row still fits in the height left after the frame
// and the fixed rows. Example: with 60 pixels left and rows of 20, and 9 as the last row, rows 9,
// 8 and 7 fill 60, adding row 6 would make 80, so the answer is 7. The last row counts even when
// it is taller than the room left.
int GridModel::largestTopRow() const {
    if (Rows() <= FixedRows()) return FixedRows();
    int room = height_ - frameAllowance;
    for (int r = 0; r < FixedRows(); ++r) room -= rows_[static_cast<std::size_t>(r)].height;
    int top = Rows() - 1;
    int used = rows_[static_cast<std::size_t>(top)].height;
    while (top - 1 >= FixedRows() && used + rows_[static_cast<std::size_t>(top - 1)].height <= room) {
        --top;
        used += rows_[static_cast<std::size_t>(top)].height;
    }
    return top;
}

void GridModel::clampPositions() {
    // Only the upper bounds are clamped here; row_ and col_ are never made larger.
    row_ = std::min(row_, Rows() - 1);
    col_ = std::min(col_, cols_ - 1);
    topRow_ = std::clamp(topRow_, FixedRows(), largestTopRow());
}

bool GridModel::RowIsVisible(int row) const {
    checkRow(row);
    if (row < FixedRows()) return true;
    if (row < topRow_) return false;
    int top = 0;
    for (int r = 0; r < FixedRows(); ++r) top += rows_[static_cast<std::size_t>(r)].height;
    for (int r = topRow_; r < row; ++r) top += rows_[static_cast<std::size_t>(r)].height;
    // A row counts as visible when its top edge lies within the usable height, so a partly shown
    // last row is visible.
    return top < height_ - frameAllowance;
}

void GridModel::setRedraw(bool on) {
    redraw_ = on;
    if (!on) return;
    // pending_ is cleared before anything is sent, so notices raised by listeners during these
    // calls are not lost or sent twice. Held notices always go out in this order: layout, cells,
    // top row, current cell.
    const Pending held = pending_;
    pending_ = Pending{};
    if (held.layout) layoutChanged();
    if (held.cells) cellsChanged(held.firstRow, held.lastRow, held.firstCol, held.lastCol);
    if (held.topRow) topRowChanged();
    if (held.current) currentChanged();
}

// --- colours, texts and sizes ---------------------------------------------------

void GridModel::setBackColor(std::uint32_t colour) {
    backColor_ = colour;
    layoutChanged();
}

void GridModel::setBackColorFixed(std::uint32_t colour) {
    backColorFixed_ = colour;
    layoutChanged();
}

void GridModel::setForeColorFixed(std::uint32_t colour) {
    foreColorFixed_ = colour;
    layoutChanged();
}

void GridModel::setGridColorFixed(std::uint32_t colour) {
    gridColorFixed_ = colour;
    layoutChanged();
}

void GridModel::setCellPicture(CellMark mark) {
    // No range check is needed here, because clampPositions keeps row_ and col_ inside the grid.
    rows_[static_cast<std::size_t>(row_)].cells[static_cast<std::size_t>(col_)].mark = mark;
    cellsChanged(row_, row_, col_, col_);
}

CellMark GridModel::CellMarkAt(int row, int col) const {
    checkRow(row);
    checkCol(col);
    return rows_[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(col)].mark;
}

std::uint32_t GridModel::CellBackColor() const {
    return CellBackColorAt(row_, col_);
}

std::uint32_t GridModel::CellBackColorAt(int row, int col) const {
    checkRow(row);
    checkCol(col);
    const Cell& cell = rows_[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(col)];
    // A cell without its own colour takes the fixed or the normal background, depending on whether
    // its row is fixed.
    return cell.backColor.value_or(row < FixedRows() ? backColorFixed_ : backColor_);
}

void GridModel::setCellBackColor(std::uint32_t colour) {
    rows_[static_cast<std::size_t>(row_)].cells[static_cast<std::size_t>(col_)].backColor = colour;
    cellsChanged(row_, row_, col_, col_);
}

const std::string& GridModel::TextMatrix(int row, int col) const {
    checkRow(row);
    checkCol(col);
    return rows_[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(col)].text;
}

void GridModel::setTextMatrix(int row, int col, std::string text) {
    checkRow(row);
    checkCol(col);
    rows_[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(col)].text = std::move(text);
    cellsChanged(row, row, col, col);
}

int GridModel::ColWidth(int col) const {
    checkCol(col);
    return colWidths_[static_cast<std::size_t>(col)];
}

void GridModel::setColWidth(int col, int width) {
    checkCol(col);
    // A negative width, as with the control, asks for the default.
    colWidths_[static_cast<std::size_t>(col)] = width < 0 ? defaultColWidth : width;
    layoutChanged();
}

int GridModel::RowHeight(int row) const {
    checkRow(row);
    return rows_[static_cast<std::size_t>(row)].height;
}

void GridModel::setRowHeight(int row, int height) {
    checkRow(row);
    // A change in height can move the largest allowed top row, so the top row is clamped again and
    // its move is reported.
    rows_[static_cast<std::size_t>(row)].height = height < 0 ? defaultRowHeight : height;
    const int oldTop = topRow_;
    clampPositions();
    layoutChanged();
    if (topRow_ != oldTop) topRowChanged();
}

int GridModel::ColAlignment(int col) const {
    checkCol(col);
    return colAlignments_[static_cast<std::size_t>(col)];
}

void GridModel::setColAlignment(int col, int alignment) {
    checkCol(col);
    colAlignments_[static_cast<std::size_t>(col)] = alignment;
    layoutChanged();
}

void GridModel::setHeight(int height) {
    // A smaller height can lower largestTopRow, so the top row is clamped again, as in
    // setRowHeight.
    if (height < 0) throw std::invalid_argument("Invalid property value: Height");
    height_ = height;
    const int oldTop = topRow_;
    clampPositions();
    layoutChanged();
    if (topRow_ != oldTop) topRowChanged();
}

void GridModel::setWidth(int width) {
    if (width < 0) throw std::invalid_argument("Invalid property value: Width");
    width_ = width;
    layoutChanged();
}

// --- helpers -----------------------------------------------------------------

GridModel::RowData GridModel::newRow() const {
    RowData row;
    row.cells.resize(static_cast<std::size_t>(cols_));
    return row;
}

void GridModel::checkRow(int row) const {
    if (row < 0 || row >= Rows()) throw std::out_of_range("Invalid Row value " + std::to_string(row));
}

void GridModel::checkCol(int col) const {
    if (col < 0 || col >= cols_) throw std::out_of_range("Invalid Col value " + std::to_string(col));
}

template <typename Notify>
void GridModel::notifyAll(Notify notify) {
    // A listener may detach itself while it is told.
    const std::vector<GridModelListener*> listeners = listeners_;
    for (GridModelListener* listener : listeners) notify(*listener);
}

void GridModel::rowsAboutToChange() {
    notifyAll([](GridModelListener& l) { l.rowsAboutToChange(); });
}

void GridModel::rowsChanged() {
    notifyAll([](GridModelListener& l) { l.rowsChanged(); });
}

void GridModel::cellsChanged(int firstRow, int lastRow, int firstCol, int lastCol) {
    if (!redraw_) {
        Pending& p = pending_;
        if (!p.cells) {
            // The first held cell notice keeps any current-cell, top-row and layout flags already
            // held. Later ones widen a bounding rectangle: (row 2, col 1) and then (row 5, col 0)
            // are held as rows 2 to 5 and columns 0 to 1.
            p = Pending{true, firstRow, lastRow, firstCol, lastCol, p.current, p.topRow, p.layout};
        } else {
            p.firstRow = std::min(p.firstRow, firstRow);
            p.lastRow = std::max(p.lastRow, lastRow);
            p.firstCol = std::min(p.firstCol, firstCol);
            p.lastCol = std::max(p.lastCol, lastCol);
        }
        return;
    }
    notifyAll([&](GridModelListener& l) { l.cellsChanged(firstRow, lastRow, firstCol, lastCol); });
}

void GridModel::currentChanged() {
    if (!redraw_) {
        pending_.current = true;
        return;
    }
    // Listeners get the current cell as it stands when the notice is sent, so after held changes
    // they see only the final position.
    notifyAll([&](GridModelListener& l) { l.currentChanged(row_, col_); });
}

void GridModel::topRowChanged() {
    if (!redraw_) {
        pending_.topRow = true;
        return;
    }
    notifyAll([&](GridModelListener& l) { l.topRowChanged(topRow_); });
}

void GridModel::layoutChanged() {
    if (!redraw_) {
        pending_.layout = true;
        return;
    }
    notifyAll([](GridModelListener& l) { l.layoutChanged(); });
}

}  // namespace quovix
