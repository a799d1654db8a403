/*
 * Checks the FlexGrid control against its GridModel, which the view shows through a Qt item model.
 * Row 0 of the model is the fixed row and appears as the horizontal header; model row r appears as
 * view row r - 1. The fixture builds a 3-column, 41-row model, shows the form and processes events
 * before each test, so geometry queries see a laid-out view. The tests cover twips-to-pixel sizing
 * at 15 twips a pixel, cell colours and option marks, click, leave-cell, key and mouse events
 * reported with model rows, scrolling through TopRow, column widths, and binding another model in
 * place of the grid's own.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <string>

#include "forms/libGridHandling.h"
#include "support/QtTestSupport.h"
#include "ui/Colours.h"
#include "ui/FlexGrid.h"
#include "ui/QuovixForm.h"
#include "ui/TestForm.h"
#include "ui/Twips.h"

namespace quovix {
namespace {

// A window with one grid, 4500 x 3000 twips (300 x 200 pixels).
class GridForm : public ui::QuovixForm {
public:
    // The window is 400 x 300 pixels, large enough for the grid, which starts at 10 pixels (150
    // twips) and is 300 x 200 pixels in size.
    GridForm() : QuovixForm(QStringLiteral("frmGridTest")) {
        resize(400, 300);
        Grid1.Move(150, 150, 4500, 3000);
        // Each click records MouseRow and MouseCol, which are model coordinates, so a header click
        // records row 0.
        Grid1.onClick = [this] { clicks.push_back({Grid1.MouseRow(), Grid1.MouseCol()}); };
    }

    ui::FlexGrid& Grid1 = add<ui::FlexGrid>(this, "Grid1");
    std::vector<std::pair<int, int>> clicks;
};

class FlexGridTest : public test::UiTest {
protected:
    // 41 model rows are the header plus 40 body rows; column 0 holds the row number and column 1 a
    // text ending in 100 + row, so row 40 reads 600-000-140.
    void SetUp() override {
        GridModel& grid = form.Grid1;
        grid.setCols(3);
        grid.setRows(41);
        for (int c = 0; c < 3; ++c) grid.setTextMatrix(0, c, "Title " + std::to_string(c));
        for (int r = 1; r < 41; ++r) {
            grid.setTextMatrix(r, 0, std::to_string(r));
            grid.setTextMatrix(r, 1, "600-000-" + std::to_string(100 + r));
        }
        form.Show();
        // Processing events lets the view lay itself out before tests read cell rectangles or
        // scroll ranges.
        QApplication::processEvents();
    }

    // Turns a model row into what the view shows: row 0 comes from the horizontal header's data,
    // and any other row r is read from view row r - 1; shown(40, 1) reads view index (39, 1).
    QVariant shown(int row, int col, int role = Qt::DisplayRole) {
        const QAbstractItemModel* items = form.Grid1.model();
        return row == 0 ? items->headerData(col, Qt::Horizontal, role)
                        : items->data(items->index(row - 1, col), role);
    }

    QColor shownColour(int row, int col) {
        return shown(row, col, Qt::BackgroundRole).value<QBrush>().color();
    }

    // The centre is in viewport coordinates, which QTest mouse calls on the viewport expect; it
    // only suits body rows, because row 0 has no view index.
    QPoint cellCentre(int row, int col) {
        return form.Grid1.visualRect(form.Grid1.model()->index(row - 1, col)).center();
    }

    // The form is a fixture member, so it exists before SetUp fills its grid and is destroyed
    // after each test.
    GridForm form;
};

TEST_F(FlexGridTest, IsAControlOfItsWindow) {
    EXPECT_EQ(form.control("Grid1"), &form.Grid1);
    EXPECT_EQ(form.Grid1.kind(), ui::ControlKind::FlexGrid);
    // A kind code of 0 means no caller-passed code matches the grid.
    EXPECT_EQ(form.Grid1.kindCode(), 0) << "no kind code a caller passes names a grid";
    EXPECT_EQ(form.Grid1.Left(), 150);
    EXPECT_EQ(form.Grid1.Height(), 3000);
    EXPECT_EQ(form.Grid1.grid().Height(), 3000);
    EXPECT_EQ(form.Grid1.grid().Width(), 4500);
}

TEST_F(FlexGridTest, ShowsTheModelsTextsWithRowZeroAsTheHeader) {
    // The view counts 40 rows: the fixed row is the header, not a body row.
    EXPECT_EQ(form.Grid1.model()->rowCount(), 40);
    EXPECT_EQ(form.Grid1.model()->columnCount(), 3);
    EXPECT_EQ(shown(0, 1).toString(), "Title 1");
    EXPECT_EQ(shown(1, 0).toString(), "1");
    EXPECT_EQ(shown(40, 1).toString(), "600-000-140");

    // Changes made through the model reach the view without any explicit refresh, both for body
    // cells and for the header.
    form.Grid1.grid().setTextMatrix(3, 2, "changed");
    form.Grid1.grid().setTextMatrix(0, 2, "Name");
    EXPECT_EQ(shown(3, 2).toString(), "changed");
    EXPECT_EQ(shown(0, 2).toString(), "Name");
}

TEST_F(FlexGridTest, ShowsCellColoursAndPaintsThem) {
    // Row 2 is toggled to the highlight colour across all columns, while row 3 keeps the window
    // background colour.
    GridRowColourToggleLGH(form.Grid1, kGridHighlightColour, 2);
    GridCellColourItLGH(form.Grid1, 0, 1, kGridSortedAscendingColour);
    const QColor highlight = ui::colourFromValue(kGridHighlightColour);
    EXPECT_EQ(shownColour(2, 0), highlight);
    EXPECT_EQ(shownColour(2, 2), highlight);
    EXPECT_EQ(shownColour(3, 0), ui::colourFromValue(ui::vbWindowBackground));
    EXPECT_EQ(shownColour(0, 1), ui::colourFromValue(kGridSortedAscendingColour));

    // What the user sees: the empty cell (2, 2) is painted in the highlight colour
    // (away from the current cell, which the style marks).
    form.Grid1.grid().setRow(10);
    // The events are processed so the viewport is painted before it is grabbed; row 10 is made
    // current so that the style's current-cell mark does not cover rows 2 and 3.
    QApplication::processEvents();
    const QImage image = form.Grid1.viewport()->grab().toImage();
    EXPECT_EQ(image.pixelColor(cellCentre(2, 2)), highlight);
    EXPECT_NE(image.pixelColor(cellCentre(3, 2)), highlight);
}

TEST_F(FlexGridTest, FollowsRowsColsAndSizesInTwips) {
    GridModel& grid = form.Grid1;
    // 11 model rows give 10 view rows, since row 0 becomes the header.
    grid.setRows(11);
    grid.setCols(5);
    EXPECT_EQ(form.Grid1.model()->rowCount(), 10);
    EXPECT_EQ(form.Grid1.model()->columnCount(), 5);

    grid.setColWidth(1, 1500);
    grid.setRowHeight(0, 300);
    grid.setRowHeight(4, 450);
    // 1500 twips / 15 = 100 pixels; the header gets model row 0's 300 twips (20 pixels), view row
    // 3 gets model row 4's 450 twips (30 pixels), and view row 0 keeps a default of 16 pixels.
    EXPECT_EQ(form.Grid1.horizontalHeader()->sectionSize(1), 100);
    EXPECT_EQ(form.Grid1.horizontalHeader()->height(), 20);
    EXPECT_EQ(form.Grid1.rowHeight(3), 30);
    EXPECT_EQ(form.Grid1.rowHeight(0), 16);

    grid.setHeight(1500);
    grid.setWidth(6000);
    EXPECT_EQ(form.Grid1.height(), 100);
    EXPECT_EQ(form.Grid1.width(), 400);

    // A size given to the control reaches the model; the model's own twips stay
    // when they round to the same pixels.
    form.Grid1.Move(0, 0, 3000, 2250);
    EXPECT_EQ(grid.Width(), 3000);
    EXPECT_EQ(grid.Height(), 2250);
    // 2251 twips round to the same 150 pixels as 2250, so the model keeps the exact value it was
    // given.
    grid.setHeight(2251);
    EXPECT_EQ(grid.Height(), 2251);
}

TEST_F(FlexGridTest, ClickOnACellMakesItCurrentAndRunsClick) {
    // cellCentre(3, 1) hits view row 2, which becomes model row 3 as the current row, and the
    // click handler records that same pair.
    QTest::mouseClick(form.Grid1.viewport(), Qt::LeftButton, {}, cellCentre(3, 1));
    EXPECT_EQ(form.Grid1.grid().Row(), 3);
    EXPECT_EQ(form.Grid1.grid().Col(), 1);
    ASSERT_EQ(form.clicks.size(), 1u);
    EXPECT_EQ(form.clicks[0], std::make_pair(3, 1));
}

TEST_F(FlexGridTest, ClickOnTheHeaderRunsClickWithMouseRowZero) {
    form.Grid1.grid().setRow(5);
    form.Grid1.grid().setCol(0);
    QHeaderView* header = form.Grid1.horizontalHeader();
    // Five pixels past the left edge of column 2's header section, halfway down the header.
    const QPoint inSecondColumn(header->sectionViewportPosition(2) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, inSecondColumn);
    ASSERT_EQ(form.clicks.size(), 1u);
    EXPECT_EQ(form.clicks[0], std::make_pair(0, 2));
    // A header click reports MouseRow 0 but leaves the current cell at (5, 0).
    EXPECT_EQ(form.Grid1.grid().Row(), 5) << "the fixed row never becomes current";
    EXPECT_EQ(form.Grid1.grid().Col(), 0);
}

TEST_F(FlexGridTest, OptionMarksShowAsRoundButtonsAndTheFixedRowTakesItsColours) {
    GridModel& grid = form.Grid1;
    grid.setRow(2);
    grid.setCol(1);
    // The marks are set on the current cell, so Row and Col must point at the cell first.
    grid.setCellPicture(CellMark::chosen);
    grid.setCol(2);
    grid.setCellPicture(CellMark::notChosen);
    const QImage chosen = shown(2, 1, Qt::DecorationRole).value<QImage>();
    const QImage notChosen = shown(2, 2, Qt::DecorationRole).value<QImage>();
    ASSERT_FALSE(chosen.isNull());
    ASSERT_FALSE(notChosen.isNull());
    // A mark is a 23 x 16 image; its centre pixel (11, 8) is black for a chosen option and white
    // for an unchosen one, and cells without a mark have no decoration.
    EXPECT_EQ(chosen.size(), QSize(23, 16));
    EXPECT_EQ(chosen.pixelColor(11, 8), QColor(Qt::black)) << "the dot";
    EXPECT_EQ(notChosen.pixelColor(11, 8), QColor(Qt::white));
    EXPECT_FALSE(shown(2, 0, Qt::DecorationRole).isValid());

    // ForeColorFixed only colours the header's text; body cells report no foreground colour of
    // their own.
    grid.setForeColorFixed(0x808080);
    EXPECT_EQ(shown(0, 1, Qt::ForegroundRole).value<QBrush>().color(), ui::colourFromValue(0x808080));
    EXPECT_FALSE(shown(2, 1, Qt::ForegroundRole).isValid()) << "body cells keep the grid's own text colour";
}

TEST_F(FlexGridTest, KeysAndClicksLeaveTheOldCellBeforeTheModelMoves) {
    std::vector<std::pair<int, int>> left;
    // Records the current cell while onLeaveCell runs, so each entry is the cell being left.
    form.Grid1.onLeaveCell = [&] { left.emplace_back(form.Grid1.grid().Row(), form.Grid1.grid().Col()); };
    form.Grid1.setFocus();
    form.Grid1.grid().setRow(3);
    form.Grid1.grid().setCol(1);
    QTest::keyClick(&form.Grid1, Qt::Key_Down);
    EXPECT_EQ(form.Grid1.grid().Row(), 4);
    QTest::keyClick(&form.Grid1, Qt::Key_Right);
    EXPECT_EQ(form.Grid1.grid().Col(), 2);
    QTest::mouseClick(form.Grid1.viewport(), Qt::LeftButton, {}, cellCentre(2, 0));
    // Down leaves (3, 1), Right leaves (4, 1) and the click leaves (4, 2); each is reported before
    // the model moves.
    EXPECT_EQ(left, (std::vector<std::pair<int, int>>{{3, 1}, {4, 1}, {4, 2}}));
    EXPECT_EQ(form.Grid1.grid().Row(), 2);

    // A move made by the program through the model runs onLeaveCell for nothing.
    form.Grid1.grid().setRow(6);  // the program's own moves leave nothing
    EXPECT_EQ(left.size(), 3u);
}

TEST_F(FlexGridTest, TypedCharactersGoToKeyPressAndNeverMoveTheCell) {
    std::vector<int> typed;
    form.Grid1.onKeyPress = [&](int& KeyAscii) { typed.push_back(KeyAscii); };
    form.Grid1.setFocus();
    form.Grid1.grid().setRow(3);
    QTest::keyClick(&form.Grid1, Qt::Key_5);
    QTest::keyClick(&form.Grid1, Qt::Key_6);
    QTest::keyClick(&form.Grid1, Qt::Key_Backspace);
    QTest::keyClick(&form.Grid1, Qt::Key_Space);
    // KeyPress receives character codes: '5', '6', 8 for Backspace and 32 for Space.
    EXPECT_EQ(typed, (std::vector<int>{'5', '6', 8, 32}));
    // The typed digits do not move the current cell, so the row stays at 3.
    EXPECT_EQ(form.Grid1.grid().Row(), 3) << "no jump to the row whose text begins so";
}

TEST_F(FlexGridTest, FocusPointerAndTheCurrentCellsPlaceAreInTwips) {
    int focused = 0;
    std::vector<std::pair<double, double>> moves;
    form.Grid1.onGotFocus = [&] { ++focused; };
    form.Grid1.onMouseMove = [&](int Button, int, double X, double Y) {
        if (Button == 0) moves.emplace_back(X, Y);
    };
    // Clearing the focus first makes setFocus a real focus change, which runs onGotFocus exactly
    // once.
    form.Grid1.clearFocus();
    form.Grid1.setFocus();
    EXPECT_EQ(focused, 1);

    form.Grid1.grid().setRow(2);
    form.Grid1.grid().setCol(1);
    // View index (1, 1) is model cell (2, 1), the current cell set just above.
    const QRect cell = form.Grid1.visualRect(form.Grid1.model()->index(1, 1));
    // The viewport's offset within the grid covers the header and the frame; Cell* values are
    // measured from the grid widget, so the offset is added before multiplying by 15.
    const QPoint offset = form.Grid1.viewport()->mapTo(&form.Grid1, QPoint(0, 0));
    EXPECT_EQ(form.Grid1.CellLeft(), (cell.x() + offset.x()) * 15);
    EXPECT_EQ(form.Grid1.CellTop(), (cell.y() + offset.y()) * 15);
    EXPECT_EQ(form.Grid1.CellWidth(), cell.width() * 15);
    EXPECT_EQ(form.Grid1.CellHeight(), cell.height() * 15);
    EXPECT_GT(form.Grid1.CellTop(), 0) << "below the fixed row";

    // A move with no button pressed is reported in twips relative to the grid widget, offset
    // included; the handler records only moves with Button 0.
    QTest::mouseMove(form.Grid1.viewport(), QPoint(10, 20));
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back(), std::make_pair((10.0 + offset.x()) * 15, (20.0 + offset.y()) * 15));
}

TEST_F(FlexGridTest, TopRowFollowsTheScrollAndTheScrollFollowsTopRow) {
    QScrollBar* bar = form.Grid1.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 10);
    bar->setValue(7);
    // The scroll bar counts view rows, and TopRow is a model row, one more: value 7 gives TopRow
    // 8.
    EXPECT_EQ(form.Grid1.grid().TopRow(), 8);

    form.Grid1.grid().setTopRow(12);
    EXPECT_EQ(bar->value(), 11);
    EXPECT_EQ(form.Grid1.rowAt(0), 11) << "row 12 of the model is the first row in view";

    // The current cell moving does not scroll the view.
    form.Grid1.grid().setRow(40);
    EXPECT_EQ(form.Grid1.grid().TopRow(), 12);
}

TEST_F(FlexGridTest, AScrollPositionSurvivesRowChanges) {
    form.Grid1.grid().setTopRow(20);
    // Growing the model to 60 rows keeps the scroll position: TopRow stays 20 and the bar stays at
    // 19.
    form.Grid1.grid().setRows(60);
    QApplication::processEvents();
    EXPECT_EQ(form.Grid1.grid().TopRow(), 20);
    EXPECT_EQ(form.Grid1.verticalScrollBar()->value(), 19);
}

TEST_F(FlexGridTest, ColumnsNarrowerThanTheirTitlesWidenToThem) {
    GridModel& grid = form.Grid1;
    grid.setColWidth(0, 300);
    grid.setColWidth(1, 3000);
    grid.setTextMatrix(0, 0, "A title wider than its column");
    // Only a column narrower than its title grows, to at least the title's advance width; column
    // 1, already 3000 twips wide, keeps its width.
    form.Grid1.widenColumnsToTitles();
    EXPECT_GT(grid.ColWidth(0), 300);
    EXPECT_EQ(grid.ColWidth(1), 3000) << "a wide column stays";
    const QHeaderView* header = form.Grid1.horizontalHeader();
    EXPECT_GE(header->sectionSize(0),
              header->fontMetrics().horizontalAdvance("A title wider than its column"));
}

// What a column needs: its title alone, or also its widest value as a cell draws it, option marks included.
TEST_F(FlexGridTest, AColumnNeedsItsTitleAndItsWidestValue) {
    GridModel& grid = form.Grid1;
    grid.setTextMatrix(0, 1, "T");
    grid.setTextMatrix(2, 1, "a value much wider than its title");
    grid.setTextMatrix(3, 1, "short");
    const QStyle* style = form.Grid1.style();
    // The margin allowed for a cell is the focus frame's horizontal margin plus one pixel, on each
    // side.
    const int margins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &form.Grid1) + 1);
    const int valuePixels =
        form.Grid1.fontMetrics().horizontalAdvance("a value much wider than its title") + margins;
    // With false only the title counts, so the result falls short of the wide value.
    EXPECT_LT(ui::pixelsFromTwips(form.Grid1.columnTwipsNeeded(1, false)), valuePixels);
    // A column as wide as it needs draws the value whole: its cell, less the grid line, holds it.
    grid.setColWidth(1, static_cast<int>(form.Grid1.columnTwipsNeeded(1, true)));
    QApplication::processEvents();
    EXPECT_GE(form.Grid1.visualRect(form.Grid1.model()->index(1, 1)).width(), valuePixels);

    grid.setTextMatrix(0, 2, "");
    // With an empty title and no option mark, column 2 needs less than 23 pixels, the width of a
    // mark image.
    EXPECT_LT(ui::pixelsFromTwips(form.Grid1.columnTwipsNeeded(2, true)), 23);
    grid.setRow(1);
    grid.setCol(2);
    grid.setCellPicture(CellMark::chosen);
    // The chosen mark set on cell (1, 2) alone raises the column's need to at least 23 pixels.
    EXPECT_GE(ui::pixelsFromTwips(form.Grid1.columnTwipsNeeded(2, true)), 23) << "the option mark's width";
}

TEST_F(FlexGridTest, ShowsABoundModelAndItsOwnAgain) {
    GridModel other;
    other.setTextMatrix(0, 0, "Other");
    other.setTextMatrix(1, 1, "bound");
    // While bound, grid() returns the other model and the view follows it, changes included;
    // other's single body row shows as one view row.
    form.Grid1.bindModel(&other);
    EXPECT_EQ(&form.Grid1.grid(), &other);
    EXPECT_EQ(shown(0, 0).toString(), "Other");
    EXPECT_EQ(form.Grid1.model()->rowCount(), 1);
    other.setTextMatrix(1, 1, "changed");
    EXPECT_EQ(shown(1, 1).toString(), "changed");

    // Binding nullptr returns to the grid's own model, which has kept its 40 rows and its titles.
    form.Grid1.bindModel(nullptr);
    EXPECT_EQ(shown(0, 1).toString(), "Title 1");
    EXPECT_EQ(form.Grid1.model()->rowCount(), 40);
}

}  // namespace
}  // namespace quovix
