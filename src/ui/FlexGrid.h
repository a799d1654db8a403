#pragma once
// The flex grid control: a table view that shows and edits a GridModel, which
// stays the single source of truth. Row 0 of the model is the fixed row and
// shows as the column headers; rows 1 to Rows - 1 are the table's rows.
//
// The view follows every change of the model (texts, cell colours, the
// current cell, TopRow, Rows and Cols, column widths and row heights, the
// grid's Height and Width, all in twips), and writes back what the user does:
// a scroll moves TopRow; a click on a data cell makes it the current cell
// (Row, Col) and runs onClick; a click on a header cell runs onClick with
// MouseRow 0 and leaves the current cell alone, as the fixed row cannot be
// current. MouseRow and MouseCol keep the cell of the last click.
//
// The current cell also follows the arrow keys. Before it moves (a click on
// another cell, a key) onLeaveCell runs with the model still on the old
// cell; onGotFocus runs as the grid takes the focus; onKeyPress hears the
// character a key types (the grid itself never jumps to a cell by a typed
// character); onMouseMove hears the pointer's place over the cells in twips.
// Cells with an option mark show a small round option button drawn here.
// The fixed row's text and lines take ForeColorFixed and GridColorFixed.
//
// The grid owns a model, or shows one bound to it; the helpers take the
// model: GridRowColourToggleLGH(Grid1, colour, row) works through the
// conversion below.

#include <QTableView>
#include <functional>
#include <memory>

#include "common/GridModel.h"
#include "ui/Control.h"

namespace quovix::ui {

class FlexGridItems;
class FlexGridHeader;

class FlexGrid : public ControlOf<QTableView> {
public:
    FlexGrid(QWidget* container, const QString& name, int index = -1);
    ~FlexGrid() override;

    GridModel& grid() { return *grid_; }
    const GridModel& grid() const { return *grid_; }
    operator GridModel&() { return *grid_; }

    // Shows another model, which must outlive the grid or be unbound first;
    // nullptr shows the grid's own model again.
    void bindModel(GridModel* model);

    // The cell of the last click (row 0: the header).
    int MouseRow() const { return mouseRow_; }
    int MouseCol() const { return mouseCol_; }
    // For code that runs a click handler itself.
    void setMouseCell(int row, int col);

    // Widens each column narrower than its title in the fixed row to the
    // title's width, so that no header is cut short; wider columns stay.
    void widenColumnsToTitles();
    // The width (twips) that column `col` needs to show its title whole and,
    // with `values`, every value of its data rows whole, as the header and
    // the cells draw them.
    long columnTwipsNeeded(int col, bool values) const;

    // The current cell's place (in the grid's own coordinates) and size, twips.
    long CellLeft() const;
    long CellTop() const;
    long CellWidth() const;
    long CellHeight() const;

    Handler onClick;
    Handler onDblClick;
    Handler onLeaveCell;
    Handler onGotFocus;
    // KeyAscii set to 0 keeps the key from the grid.
    std::function<void(int& KeyAscii)> onKeyPress;
    // Button: 1 left, 2 right, 4 middle, added; X and Y in twips within the grid.
    std::function<void(int Button, int Shift, double X, double Y)> onMouseMove;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    friend class FlexGridItems;
    friend class FlexGridHeader;

    QRect currentCellRect() const;
    int titlePixelsNeeded(int col) const;
    int valuePixelsNeeded(int row, int col) const;

    void connectView();
    void applyLayout();
    void adoptWidgetSize();
    void applyRowHeights();
    void showCurrent();
    void showTopRow();
    void userScrolled(int value);
    void cellClicked(int viewRow, int col);
    void headerClicked(int col);

    std::unique_ptr<GridModel> ownGrid_;
    GridModel* grid_;
    FlexGridItems* items_;
    // The size in pixels the widget and the model last agreed on; a widget of
    // another size was moved from outside.
    QSize agreedSize_;
    // True while the view is set from the model, so that its echo is not
    // written back.
    bool syncing_ = false;
    int mouseRow_ = 0;
    int mouseCol_ = 0;
};

}  // namespace quovix::ui
