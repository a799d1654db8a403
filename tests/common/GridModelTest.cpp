/*
 * Checks GridModel through gtest, each test building its own grid with the fill and columnTexts
 * helpers. The covered behaviour is sorting under each setting, colours of the fixed row and of
 * unpainted cells, growing and shrinking rows, AddItem and RemoveItem, which rows are in view, and
 * the events a listener hears. A parameterised suite runs one sorting test per SortCase. A fixture
 * sets up a 101-row grid for the scrolling tests.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/GridModel.h"
#include "common/GridTestData.h"

namespace quovix {
namespace {

using test::fill;

// Every row of a column, the header included.
std::vector<std::string> column(const GridModel& grid, int col) {
    // Reading from row 0 keeps the header in the result, so every expectation also shows that the
    // fixed row stayed in place.
    return test::columnTexts(grid, col, 0);
}

// The setting goes to setSort; both expected columns begin with their header text.
struct SortCase {
    int setting;
    std::vector<std::string> expectedKeys;
    std::vector<std::string> expectedTags;
};

// Makes gtest name a failing case by its setting alone rather than by the bytes of the whole
// struct.
void PrintTo(const SortCase& c, std::ostream* os) {
    *os << "setting " << c.setting;
}

class GridModelSort : public ::testing::TestWithParam<SortCase> {};

// Column 0 holds the sort key, column 1 a tag that shows where each row went.
TEST_P(GridModelSort, SortsWholeRowsStablyAndKeepsTheFixedRow) {
    GridModel grid;
    // Settings 3 and 4 get keys with spaces, no number or exponent notation; the others get keys
    // that differ only by case, accent or length.
    const bool numeric = GetParam().setting == 3 || GetParam().setting == 4;
    if (numeric) {
        fill(grid,
             {{"Key", "Tag"}, {"10", "a"}, {"x", "b"}, {"2", "c"}, {" 3 ", "d"}, {"", "e"}, {"1E1", "f"}});
    } else {
        fill(grid, {{"Key", "Tag"}, {"b", "a"}, {"B", "b"}, {"a", "c"}, {"b", "d"}, {"é", "e"}, {"ab", "f"}});
    }
    // Column 0, the key column, is made current before sorting.
    grid.setCol(0);
    grid.setSort(GetParam().setting);
    EXPECT_EQ(column(grid, 0), GetParam().expectedKeys);
    EXPECT_EQ(column(grid, 1), GetParam().expectedTags);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, GridModelSort,
    ::testing::Values(
        // Numbers in order (10 and 1E1 are equal and keep their order); cells
        // without a number follow, in their earlier order, in either direction.
        SortCase{3, {"Key", "2", " 3 ", "10", "1E1", "x", ""}, {"Tag", "c", "d", "a", "f", "b", "e"}},
        SortCase{4, {"Key", "10", "1E1", " 3 ", "2", "x", ""}, {"Tag", "a", "f", "d", "c", "b", "e"}},
        // By character code: capitals first, é (beyond ASCII) last; equal keys keep their order.
        SortCase{7, {"Key", "B", "a", "ab", "b", "b", "é"}, {"Tag", "b", "c", "f", "a", "d", "e"}},
        SortCase{8, {"Key", "é", "b", "b", "ab", "a", "B"}, {"Tag", "e", "a", "d", "f", "c", "b"}}));

// Row 1 holds "2", so after a numeric ascending sort it lands on row 2, and its colour, mark and
// height of 500 must go with it.
TEST(GridModel, SortCarriesColoursMarksAndHeightsWithTheRowsAndRefusesOtherSettings) {
    GridModel grid;
    fill(grid, {{"Key"}, {"2"}, {"1"}});
    // Row 1 becomes current so the colour and mark calls below act on its cell in column 0.
    grid.setRow(1);
    grid.setCellBackColor(0xFF7444);
    grid.setCellPicture(CellMark::chosen);
    grid.setRowHeight(1, 500);
    grid.setSort(GridModel::flexSortNumericAscending);
    EXPECT_EQ(grid.CellMarkAt(1, 0), CellMark::none);
    grid.setRow(2);
    EXPECT_EQ(grid.Text(), "2");
    EXPECT_EQ(grid.CellBackColor(), 0xFF7444u);
    EXPECT_EQ(grid.CellPicture(), CellMark::chosen);
    EXPECT_EQ(grid.RowHeight(2), 500);
    // 5 is not one of the settings the grid accepts.
    EXPECT_THROW(grid.setSort(5), std::invalid_argument);
}

TEST(GridModel, TheFixedRowsTextAndLinesTakeTheirOwnColours) {
    GridModel grid;
    // The defaults are checked before the setters overwrite them.
    EXPECT_EQ(grid.ForeColorFixed(), 0x80000012u);
    EXPECT_EQ(grid.GridColorFixed(), 0u);
    grid.setForeColorFixed(0x808080);
    grid.setGridColorFixed(0xC0C0C0);
    EXPECT_EQ(grid.ForeColorFixed(), 0x808080u);
    EXPECT_EQ(grid.GridColorFixed(), 0xC0C0C0u);
    // A new grid has row 0 and column 1 but no row 2, so it starts with exactly two rows.
    EXPECT_EQ(grid.CellMarkAt(0, 1), CellMark::none);
    EXPECT_THROW(grid.CellMarkAt(2, 0), std::out_of_range);
}

TEST(GridModel, UnpaintedCellsReportTheColourTheyShow) {
    GridModel grid;
    grid.setRow(0);
    // An unpainted cell reports the colour of its row kind and follows setBackColor, while a
    // painted cell keeps its own colour when the grid colour changes.
    EXPECT_EQ(grid.CellBackColor(), GridModel::defaultBackColorFixed);
    grid.setRow(1);
    EXPECT_EQ(grid.CellBackColor(), GridModel::defaultBackColor);
    grid.setBackColor(0x00FFFF);
    EXPECT_EQ(grid.CellBackColor(), 0x00FFFFu);
    grid.setCellBackColor(0x123456);
    grid.setBackColor(0xFFFFFF);
    EXPECT_EQ(grid.CellBackColor(), 0x123456u);
}

TEST(GridModel, RowsGrowAndShrinkKeepingTextsAndTheCurrentCellInside) {
    GridModel grid;
    fill(grid, {{"No", "Name"}, {"1", "a"}, {"2", "b"}, {"3", "c"}});
    // Row 3 is current, so shrinking to 2 rows must pull it back to row 1, and shrinking to the
    // header alone pulls it to 0.
    grid.setRow(3);
    grid.setRows(6);
    EXPECT_EQ(grid.TextMatrix(3, 1), "c");
    EXPECT_EQ(grid.TextMatrix(5, 1), "");
    grid.setRows(2);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(column(grid, 1), (std::vector<std::string>{"Name", "a"}));
    grid.setRows(1);  // the header alone: a grid without data rows
    EXPECT_EQ(grid.Row(), 0);
    EXPECT_THROW(grid.setRows(0), std::out_of_range);
    EXPECT_THROW(grid.TextMatrix(1, 0), std::out_of_range);
}

// The first AddItem appends at the end; the second is inserted before row 1, and its missing third
// field reads as an empty text.
TEST(GridModel, AddItemSplitsAtTabsAndRemoveItemKeepsTheFixedAndTheLastRow) {
    GridModel grid;
    fill(grid, {{"No", "ID", "Name"}, {"1", "600-000-001", "a"}});
    grid.AddItem("2\t600-000-002\tb\textra");
    grid.AddItem("0\tfirst", 1);
    EXPECT_EQ(column(grid, 1), (std::vector<std::string>{"ID", "first", "600-000-001", "600-000-002"}));
    EXPECT_EQ(grid.TextMatrix(3, 2), "b");
    EXPECT_EQ(grid.TextMatrix(1, 2), "");
    // Removing row 1 brings the original data row back up to row 1; row 0 is fixed and cannot be
    // removed.
    grid.RemoveItem(1);
    EXPECT_EQ(grid.TextMatrix(1, 1), "600-000-001");
    EXPECT_THROW(grid.RemoveItem(0), std::invalid_argument);
    grid.RemoveItem(2);
    // Only one data row is left, and the grid refuses to remove it, so Rows() stays at 2.
    EXPECT_THROW(grid.RemoveItem(1), std::invalid_argument);
    EXPECT_EQ(grid.Rows(), 2);
}

// 100 data rows of 240 twips under a header of 240: a grid 5110 twips high
// (70 for its frame) shows exactly 20 data rows.
class GridModelScrolling : public ::testing::Test {
protected:
    void SetUp() override {
        grid.setRows(101);
        grid.setHeight(21 * 240 + GridModel::frameAllowance);
    }
    // Counting starts at row 1 so the header is left out; a row only partly in view counts too.
    int visibleDataRows() const {
        int count = 0;
        for (int r = 1; r < grid.Rows(); ++r) count += grid.RowIsVisible(r) ? 1 : 0;
        return count;
    }
    GridModel grid;
};

// TopRow starts at 1, so rows 1 to 20 are in view; after setTopRow(41) rows 41 to 60 are.
TEST_F(GridModelScrolling, RowsInViewFollowTopRowAndHeight) {
    EXPECT_EQ(visibleDataRows(), 20);
    EXPECT_TRUE(grid.RowIsVisible(0));
    EXPECT_TRUE(grid.RowIsVisible(20));
    EXPECT_FALSE(grid.RowIsVisible(21));
    grid.setTopRow(41);
    EXPECT_FALSE(grid.RowIsVisible(40));
    EXPECT_TRUE(grid.RowIsVisible(60));
    EXPECT_FALSE(grid.RowIsVisible(61));
    grid.setHeight(grid.Height() + 10);  // a part of row 61 comes into view
    EXPECT_TRUE(grid.RowIsVisible(61));
}

// The last page starts at 101 - 20 = 81, and a negative request is clamped to the first data row;
// after shrinking to 51 rows, the top becomes 51 - 20 = 31.
TEST_F(GridModelScrolling, TopRowStopsAtTheLastPageAndTheFirstDataRow) {
    grid.setTopRow(100);
    EXPECT_EQ(grid.TopRow(), 81);
    grid.setTopRow(-5);
    EXPECT_EQ(grid.TopRow(), 1);
    grid.setTopRow(81);
    grid.setRows(51);  // fewer rows: the last page moves up
    EXPECT_EQ(grid.TopRow(), 31);
}

// Records what a view would hear.
struct RecordingListener : GridModelListener {
    void rowsAboutToChange() override { events.push_back("about"); }
    void rowsChanged() override { events.push_back("rows"); }
    void cellsChanged(int r1, int r2, int c1, int c2) override {
        events.push_back("cells " + std::to_string(r1) + "-" + std::to_string(r2) + "," + std::to_string(c1) +
                         "-" + std::to_string(c2));
    }
    void currentChanged(int row, int col) override {
        events.push_back("current " + std::to_string(row) + "," + std::to_string(col));
    }
    void topRowChanged(int topRow) override { events.push_back("top " + std::to_string(topRow)); }
    void layoutChanged() override { events.push_back("layout"); }
    std::vector<std::string> events;
};

// The column stays 0 when setRow(3) is heard, and setSort sends "about" before "rows".
TEST(GridModel, ListenersHearChangesAndPaintingOffMergesThemIntoOne) {
    GridModel grid;
    grid.setRows(5);
    grid.setCols(3);
    RecordingListener view;
    grid.addListener(&view);

    grid.setTextMatrix(2, 1, "x");
    grid.setRow(3);
    grid.setSort(GridModel::flexSortStringAscending);
    EXPECT_EQ(view.events, (std::vector<std::string>{"cells 2-2,1-1", "current 3,0", "about", "rows"}));

    view.events.clear();
    // While painting is off nothing is heard. Turning it back on sends one layout event for the
    // width change, one cells event covering rows 1 to 4 and columns 0 to 2, and the final current
    // cell.
    grid.setRedraw(false);
    grid.setTextMatrix(1, 2, "a");
    grid.setTextMatrix(4, 0, "b");
    grid.setCol(2);
    grid.setColWidth(0, 500);
    EXPECT_TRUE(view.events.empty());
    grid.setRedraw(true);
    EXPECT_EQ(view.events, (std::vector<std::string>{"layout", "cells 1-4,0-2", "current 3,2"}));

    // Once the listener is removed, later edits send it nothing.
    grid.removeListener(&view);
    view.events.clear();
    grid.setTextMatrix(1, 1, "y");
    EXPECT_TRUE(view.events.empty());
}

}  // namespace
}  // namespace quovix
