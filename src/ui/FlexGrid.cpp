/*
 * Shows a GridModel in a QTableView and keeps the two in step in both directions. Changes in the
 * model reach the view through FlexGridItems, a table model that also listens to the grid model
 * and calls applyLayout, showTopRow and showCurrent. The user's scrolling, clicks and key moves go
 * back to the model through userScrolled, cellClicked and currentChanged. The shared flag syncing_
 * marks view changes the code makes itself, so the copying handlers ignore them and nothing echoes
 * back. Sizes are twips on the model side and pixels on the widget, and agreedSize_ holds the last
 * size both sides agreed on.
 */
#include "ui/FlexGrid.h"

#include <QAbstractItemDelegate>
#include <QAbstractTableModel>
#include <QBrush>
#include <QFocusEvent>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <algorithm>

#include "common/ErrorReport.h"
#include "ui/Colours.h"
#include "ui/Fonts.h"
#include "ui/KeyCodes.h"
#include "ui/Twips.h"

namespace quovix::ui {

namespace {

// Every caught exception is reported under this module name.
constexpr std::string_view kFlexGridModule = "FlexGrid";

// The flex grid's alignment codes (0 to 8: left, centre, right by top,
// centre, bottom; 9 general: text left, numbers right).
Qt::Alignment flexGridAlignment(int code, const std::string& text) {
    static constexpr Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static constexpr Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    // Codes 0 to 8 pick the horizontal part by code / 3 and the vertical part by code % 3; code 5,
    // for example, gives horizontal[1] | vertical[2], centred at the bottom.
    if (code >= 0 && code <= 8) return horizontal[code / 3] | vertical[code % 3];
    // Any other code, negatives included, aligns text that GridModel::sortNumber reads as a number
    // to the right and all other text to the left, always centred vertically.
    const bool number = GridModel::sortNumber(text).has_value();
    return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

// The option marks: a small round option button, with a dot when chosen,
// in a 23 by 16 pixel cell picture.
QImage optionMarkImage(CellMark mark) {
    // A premultiplied alpha format lets the area around the ring stay transparent over the cell's
    // background; the size matches the icon size the constructor sets.
    QImage image(23, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel offsets centre the one-pixel antialiased pen on whole pixels; the ring's
    // centre is (11, 8).
    const QRectF ring(5.5, 2.5, 11, 11);
    painter.setPen(QPen(QColor(96, 96, 96), 1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(ring);
    if (mark == CellMark::chosen) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(ring.center(), 2.5, 2.5);
    }
    return image;
}

const QImage& optionMark(CellMark mark) {
    // Function-local statics: each mark is drawn once, on first use, and every grid shares it
    // afterwards.
    static const QImage chosen = optionMarkImage(CellMark::chosen);
    static const QImage notChosen = optionMarkImage(CellMark::notChosen);
    return mark == CellMark::chosen ? chosen : notChosen;
}

// True for a key whose text the grid must not use to jump to a cell.
bool typesCharacter(const QKeyEvent& event) {
    // Tab, Backtab, Return, Enter and Escape, and keys with no text, return false so they still
    // reach the table's own navigation.
    const int key = event.key();
    return !event.text().isEmpty() && key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Return &&
           key != Qt::Key_Enter && key != Qt::Key_Escape;
}

// The bits match vbLeftButton, vbRightButton and vbMiddleButton; left and right held together give
// 3.
int mouseButtons(Qt::MouseButtons buttons) {
    int button = 0;
    if (buttons & Qt::LeftButton) button |= 1;
    if (buttons & Qt::RightButton) button |= 2;
    if (buttons & Qt::MiddleButton) button |= 4;
    return button;
}

}  // namespace

// The header: the fixed row, its lines drawn in the grid's GridColorFixed.
// A press on it never moves the current cell (the table view would select
// the column).
class FlexGridHeader : public QHeaderView {
public:
    explicit FlexGridHeader(FlexGrid& grid) : QHeaderView(Qt::Horizontal, &grid), grid_(grid) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        // Runs with syncing_ set so any current-index change the table view makes here is not
        // copied to the model; showCurrent then puts the view's current cell back.
        keepingTheCurrentCell([&] { QHeaderView::mousePressEvent(event); });
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        keepingTheCurrentCell([&] { QHeaderView::mouseMoveEvent(event); });
    }

    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        painter->save();
        // The right and bottom edges are drawn over the styled section, so the fixed row's lines
        // take GridColorFixed whatever the style draws.
        painter->setPen(colourFromValue(static_cast<long>(grid_.grid().GridColorFixed())));
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        painter->restore();
    }

private:
    template <typename Event>
    void keepingTheCurrentCell(Event event) {
        // The previous flag is saved and restored rather than cleared, so a call made while
        // syncing_ is already set leaves it set.
        const bool syncing = grid_.syncing_;
        grid_.syncing_ = true;
        event();
        grid_.syncing_ = syncing;
        grid_.showCurrent();
    }

    FlexGrid& grid_;
};

// The table model the view reads: the grid model's data rows as its rows and
// row 0 as the horizontal header. It also hears the grid model's changes and
// passes them on to the view.
class FlexGridItems : public QAbstractTableModel, public GridModelListener {
public:
    // The object registers with the grid model at construction and unregisters in the destructor,
    // so grid_ must stay valid for as long as this object lives.
    FlexGridItems(FlexGrid& view, GridModel* grid) : QAbstractTableModel(&view), view_(view), grid_(grid) {
        grid_->addListener(this);
    }
    ~FlexGridItems() override { grid_->removeListener(this); }

    void attach(GridModel* grid) {
        // The reset around the swap makes the view drop every cached row and column count before
        // the listener moves to the new model.
        beginResetModel();
        grid_->removeListener(this);
        grid_ = grid;
        grid_->addListener(this);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override {
        // Only data rows are view rows: view row r is model row r + FixedRows. With Rows 5 and
        // FixedRows 1 the view has 4 rows, and model row 0 is shown as the header instead.
        return parent.isValid() ? 0 : grid_->Rows() - grid_->FixedRows();
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : grid_->Cols(); }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        return cellData(index.row() + grid_->FixedRows(), index.column(), role);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal) return {};
        // Every header section reads model row 0.
        return cellData(0, section, role);
    }

    // --- GridModelListener
    void rowsAboutToChange() override { beginResetModel(); }
    // Closes the reset begun in rowsAboutToChange, then reapplies sizes, the scroll position and
    // the current cell to the new rows.
    void rowsChanged() override {
        endResetModel();
        view_.applyLayout();
        view_.showTopRow();
        view_.showCurrent();
    }
    void cellsChanged(int firstRow, int lastRow, int firstCol, int lastCol) override {
        const int fixed = grid_->FixedRows();
        // Rows below FixedRows live in the header. With FixedRows 1, a change to rows 0 to 3
        // refreshes the header and view rows 0 to 2.
        if (firstRow < fixed) emit headerDataChanged(Qt::Horizontal, firstCol, lastCol);
        const int first = std::max(firstRow, fixed) - fixed;
        const int last = lastRow - fixed;
        // A change to row 0 alone gives last -1 below first 0, so no dataChanged is emitted.
        if (last >= first) emit dataChanged(index(first, firstCol), index(last, lastCol));
    }
    void currentChanged(int, int) override { view_.showCurrent(); }
    void topRowChanged(int) override { view_.showTopRow(); }
    void layoutChanged() override { view_.applyLayout(); }

private:
    QVariant cellData(int row, int col, int role) const {
        // Out-of-range cells give an empty QVariant, so the view draws nothing for them rather
        // than reading past the model.
        if (row < 0 || row >= grid_->Rows() || col < 0 || col >= grid_->Cols()) return {};
        switch (role) {
            case Qt::DisplayRole:
                return QString::fromStdString(grid_->TextMatrix(row, col));
            case Qt::BackgroundRole:
                return QBrush(colourFromValue(static_cast<long>(grid_->CellBackColorAt(row, col))));
            case Qt::ForegroundRole:
                // Data rows return nothing and keep the view's default text colour; only fixed
                // rows take ForeColorFixed.
                if (row >= grid_->FixedRows()) return {};
                return QBrush(colourFromValue(static_cast<long>(grid_->ForeColorFixed())));
            case Qt::DecorationRole: {
                const CellMark mark = grid_->CellMarkAt(row, col);
                if (mark == CellMark::none) return {};
                return optionMark(mark);
            }
            case Qt::TextAlignmentRole:
                // The text is passed in because the general code 9 aligns by whether the cell
                // holds a number; the view reads the role as an int.
                return flexGridAlignment(grid_->ColAlignment(col), grid_->TextMatrix(row, col)).toInt();
            default:
                return {};
        }
    }

    FlexGrid& view_;
    GridModel* grid_;
};

// agreedSize_ starts at the widget's current size, so adoptWidgetSize writes nothing to the model
// until the size really changes.
FlexGrid::FlexGrid(QWidget* container, const QString& name, int index)
    : ControlOf(container, name, index, ControlKind::FlexGrid, vbWindowBackground, vbWindowText),
      ownGrid_(std::make_unique<GridModel>()),
      grid_(ownGrid_.get()),
      items_(new FlexGridItems(*this, grid_)),
      agreedSize_(size()) {
    // The custom header is installed before setModel so that it receives the model along with the
    // view.
    setHorizontalHeader(new FlexGridHeader(*this));
    setModel(items_);
    // Matches the 23 by 16 option mark images, so they draw unscaled.
    setIconSize(QSize(23, 16));
    // The pointer's moves over the cells are heard without a button held.
    viewport()->setMouseTracking(true);
    // With no editing and no selection, the current cell is the only cursor the view shows.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    // Scrolling by whole rows makes the vertical bar's value a row count, which maps to TopRow
    // minus FixedRows.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The current cell moves with every helper that walks the cells; only the
    // user's scrolling moves the view.
    setAutoScroll(false);
    setWordWrap(false);
    verticalHeader()->hide();
    // The vertical header stays hidden, but its sections still carry the row heights; a minimum of
    // 1 lets very small heights apply.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A minimum of 0 lets a column of width 0 disappear.
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setStretchLastSection(false);
    // The signals are connected before the first applyLayout, so range changes caused by the
    // layout already reach showTopRow.
    connectView();
    applyLayout();
    showTopRow();
    showCurrent();
}

FlexGrid::~FlexGrid() {
    // Disconnecting first keeps scroll-bar and header changes made during teardown from calling
    // into a grid that is being destroyed.
    QObject::disconnect(verticalScrollBar(), nullptr, this, nullptr);
    QObject::disconnect(horizontalHeader(), nullptr, this, nullptr);
    // The view lets go of items_ before items_ is deleted, and items_ unregisters from grid_ while
    // the own model still exists.
    setModel(nullptr);
    // Before the own model goes with the members.
    delete items_;
}

void FlexGrid::connectView() {
    QScrollBar* bar = verticalScrollBar();
    // userScrolled ignores values set while syncing_ is on, so showTopRow never writes back to the
    // model.
    QObject::connect(bar, &QScrollBar::valueChanged, this, [this](int value) { userScrolled(value); });
    // A new range may clamp the bar; it follows the model, not the other way round.
    QObject::connect(bar, &QScrollBar::rangeChanged, this, [this](int, int) { showTopRow(); });
    QObject::connect(this, &QAbstractItemView::clicked, this,
                     [this](const QModelIndex& index) { cellClicked(index.row(), index.column()); });
    QObject::connect(this, &QAbstractItemView::doubleClicked, this,
                     [this](const QModelIndex&) { run(onDblClick); });
    QObject::connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
                     [this](int col) { headerClicked(col); });
}

void FlexGrid::bindModel(GridModel* model) {
    // A null model returns to the grid's own model; binding the model already bound does nothing.
    GridModel* next = model ? model : ownGrid_.get();
    if (next == grid_) return;
    grid_ = next;
    // The bound model's size is the one to show.
    agreedSize_ = size();
    items_->attach(grid_);
    applyLayout();
    showTopRow();
    showCurrent();
}

void FlexGrid::setMouseCell(int row, int col) {
    mouseRow_ = row;
    mouseCol_ = col;
}

void FlexGrid::widenColumnsToTitles() {
    try {
        for (int c = 0; c < grid_->Cols(); ++c) {
            // The title alone decides here, and columns only ever widen.
            const long needed = columnTwipsNeeded(c, false);
            if (grid_->ColWidth(c) < needed) grid_->setColWidth(c, static_cast<int>(needed));
        }
    } catch (...) {
        reportCurrentException("widenColumnsToTitles", kFlexGridModule);
    }
}

long FlexGrid::columnTwipsNeeded(int col, bool values) const {
    // The result is the larger of the title's width and each data cell's delegate width plus one
    // pixel for the grid line, converted to twips.
    int pixels = titlePixelsNeeded(col);
    if (values) {
        // A cell is drawn inside the column less its grid line.
        const int gridLine = showGrid() ? 1 : 0;
        for (int row = grid_->FixedRows(); row < grid_->Rows(); ++row)
            pixels = std::max(pixels, valuePixelsNeeded(row, col) + gridLine);
    }
    return twipsFromPixels(pixels);
}

int FlexGrid::titlePixelsNeeded(int col) const {
    const QHeaderView* header = horizontalHeader();
    // The header margin counts on both sides of the title.
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const QString title = QString::fromStdString(grid_->TextMatrix(0, col));
    return textPixelSize(header->font(), title).width() + margins;
}

// As the cell's delegate sizes it: the text, its margins and an option mark.
int FlexGrid::valuePixelsNeeded(int row, int col) const {
    // An empty cell with no mark needs 0, so it never widens a column.
    if (grid_->TextMatrix(row, col).empty() && grid_->CellMarkAt(row, col) == CellMark::none) return 0;
    QStyleOptionViewItem option;
    // The view's own option gives the font and icon size, so the delegate measures the cell as it
    // paints it.
    initViewItemOption(&option);
    const QModelIndex index = items_->index(row - grid_->FixedRows(), col);
    return itemDelegateForIndex(index)->sizeHint(option, index).width();
}

// --- from the model to the view

void FlexGrid::applyLayout() {
    // A hidden widget hears of no resize until it shows: a Move since the last
    // layout counts first.
    adoptWidgetSize();
    try {
        QHeaderView* header = horizontalHeader();
        for (int c = 0; c < grid_->Cols(); ++c) {
            header->resizeSection(c, pixelsFromTwips(grid_->ColWidth(c)));
        }
        // The header's height comes from model row 0.
        header->setFixedHeight(pixelsFromTwips(grid_->RowHeight(0)));
        applyRowHeights();
        const QSize size(pixelsFromTwips(grid_->Width()), pixelsFromTwips(grid_->Height()));
        // agreedSize_ is set before resize, so the resulting resizeEvent finds the sizes agree and
        // does not write rounded twips back to the model.
        agreedSize_ = size;
        if (QTableView::size() != size) resize(size);
        // Default colours may have changed: every cell repaints.
        viewport()->update();
        header->viewport()->update();
    } catch (...) {
        reportCurrentException("applyLayout", kFlexGridModule);
    }
}

void FlexGrid::applyRowHeights() {
    QHeaderView* rows = verticalHeader();
    const int fixed = grid_->FixedRows();
    // New sections take the first data row's height, or GridModel::defaultRowHeight when there are
    // no data rows.
    const int usual =
        pixelsFromTwips(grid_->Rows() > fixed ? grid_->RowHeight(fixed) : GridModel::defaultRowHeight);
    rows->setDefaultSectionSize(usual);
    for (int r = fixed; r < grid_->Rows(); ++r) {
        const int height = pixelsFromTwips(grid_->RowHeight(r));
        // Only sections whose height differs are resized, which avoids needless relayouts.
        if (rows->sectionSize(r - fixed) != height) rows->resizeSection(r - fixed, height);
    }
}

void FlexGrid::showCurrent() {
    const int row = grid_->Row() - grid_->FixedRows();
    // A current row among the fixed rows has no view cell, so the view keeps its previous current
    // index.
    if (row < 0) return;
    syncing_ = true;
    // NoUpdate moves the current index without selecting anything; syncing_ keeps currentChanged
    // from copying it back.
    selectionModel()->setCurrentIndex(items_->index(row, grid_->Col()), QItemSelectionModel::NoUpdate);
    syncing_ = false;
}

void FlexGrid::showTopRow() {
    QScrollBar* bar = verticalScrollBar();
    syncing_ = true;
    // The bar's range takes precedence; for example TopRow 3 with FixedRows 1 sets the value 2 if
    // the range allows it.
    bar->setValue(std::clamp(grid_->TopRow() - grid_->FixedRows(), bar->minimum(), bar->maximum()));
    syncing_ = false;
}

// --- from the user to the model

void FlexGrid::userScrolled(int value) {
    if (syncing_) return;
    try {
        // Bar value v becomes TopRow v + FixedRows.
        grid_->setTopRow(value + grid_->FixedRows());
    } catch (...) {
        reportCurrentException("userScrolled", kFlexGridModule);
    }
}

void FlexGrid::cellClicked(int viewRow, int col) {
    const int row = viewRow + grid_->FixedRows();
    try {
        // If either setter fails, the error is reported, onClick does not run and the mouse cell
        // stays unchanged.
        grid_->setRow(row);
        grid_->setCol(col);
    } catch (...) {
        reportCurrentException("cellClicked", kFlexGridModule);
        return;
    }
    // The mouse cell is set before onClick so the handler can read it.
    setMouseCell(row, col);
    run(onClick);
}

void FlexGrid::headerClicked(int col) {
    // A header click sets mouse row 0 and leaves the current cell where it was.
    setMouseCell(0, col);
    run(onClick);
}

// The user's keys and clicks move the view's current cell first; the model
// follows, once the old cell has been left.
void FlexGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // Moves made by the code itself, and invalid indexes, are not copied to the model.
    if (syncing_ || !current.isValid()) return;
    const int row = current.row() + grid_->FixedRows();
    const int col = current.column();
    // Staying on the same cell runs no onLeaveCell. When the cell does change, onLeaveCell runs
    // before the model moves, so the handler still sees the old Row and Col.
    if (row == grid_->Row() && col == grid_->Col()) return;
    run(onLeaveCell);
    try {
        grid_->setRow(row);
        grid_->setCol(col);
    } catch (...) {
        reportCurrentException("currentChanged", kFlexGridModule);
    }
}

void FlexGrid::keyPressEvent(QKeyEvent* event) {
    int keyAscii = keyAsciiOf(event->key(), event->text());
    bool keptOut = false;
    if (keyAscii != 0) {
        // The handler is copied before the call, so it may rebind onKeyPress while it runs;
        // setting keyAscii to 0 keeps the key out.
        if (const auto keyPress = onKeyPress) keyPress(keyAscii);
        keptOut = keyAscii == 0;
    }
    // Character keys are accepted here and never reach QTableView, so its keyboard search cannot
    // jump the current cell.
    if (keptOut || typesCharacter(*event)) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void FlexGrid::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    // onGotFocus runs after the base class has handled the focus.
    run(onGotFocus);
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event) {
    QTableView::mouseMoveEvent(event);
    const auto mouseMove = onMouseMove;
    if (!mouseMove) return;
    // The point is mapped from the viewport to the grid, so Y includes the header's height.
    const QPoint at = viewport()->mapTo(this, event->position().toPoint());
    mouseMove(mouseButtons(event->buttons()), shiftStateFromModifiers(event->modifiers()),
              static_cast<double>(twipsFromPixels(at.x())), static_cast<double>(twipsFromPixels(at.y())));
}

QRect FlexGrid::currentCellRect() const {
    const int row = grid_->Row() - grid_->FixedRows();
    if (row < 0) return {};
    // visualRect is relative to the viewport; the translation puts it in the grid's own
    // coordinates. A fixed current row gives an empty rectangle, which the Cell functions then
    // convert.
    return visualRect(items_->index(row, grid_->Col())).translated(viewport()->mapTo(this, QPoint(0, 0)));
}

long FlexGrid::CellLeft() const {
    return twipsFromPixels(currentCellRect().x());
}

long FlexGrid::CellTop() const {
    return twipsFromPixels(currentCellRect().y());
}

long FlexGrid::CellWidth() const {
    return twipsFromPixels(currentCellRect().width());
}

long FlexGrid::CellHeight() const {
    return twipsFromPixels(currentCellRect().height());
}

void FlexGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    // This runs after the base handler, so the base handler sees every resize first.
    adoptWidgetSize();
}

void FlexGrid::adoptWidgetSize() {
    // The viewport's resize comes through resizeEvent too: the grid's own size
    // is the one that counts.
    const QSize pixels = size();
    // An unchanged size does nothing, which also drops the resizes that applyLayout causes itself.
    if (pixels == agreedSize_) return;
    agreedSize_ = pixels;
    // The model's own twips stay when they round to the same pixels.
    try {
        // The model's twips are overwritten only when they round to different pixels, so a value
        // the model set exactly survives the round trip.
        if (pixelsFromTwips(grid_->Height()) != pixels.height()) {
            grid_->setHeight(static_cast<int>(twipsFromPixels(pixels.height())));
        }
        if (pixelsFromTwips(grid_->Width()) != pixels.width()) {
            grid_->setWidth(static_cast<int>(twipsFromPixels(pixels.width())));
        }
    } catch (...) {
        reportCurrentException("adoptWidgetSize", kFlexGridModule);
    }
}

}  // namespace quovix::ui
