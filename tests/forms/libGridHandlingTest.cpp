/*
 * Exercises the grid helpers on a bare GridModel: emptying, sizing, colouring rows and columns,
 * centring the highlighted row, duplicate checks, deletion, sorting with its header marks, finding
 * rows and stepping identifiers. Small helpers fill a grid from a table whose first row is the
 * header, read a column's data rows back and count coloured cells. Because a cell colour is read
 * by moving the current cell, colourAt changes Row and Col as a side effect. The fixture clears
 * hooks and recorded errors and installs sinks that record each question and advice and answer at
 * once, so no test waits on a dialog and each can check the texts asked.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "common/GridTestData.h"
#include "forms/libGridHandling.h"

namespace quovix {
namespace {

using test::fill;
using test::Table;

// A numbered grid of one column of values: column 0 the row number, column 1 the value.
void fillNumbered(GridModel& grid, const std::vector<std::string>& values) {
    // Column 0 holds 1 to n in the order given, so after a sort it shows where each value started.
    Table rows{{"No", "Value"}};
    for (std::size_t i = 0; i < values.size(); ++i) rows.push_back({std::to_string(i + 1), values[i]});
    fill(grid, rows);
}

// The data rows of a column.
std::vector<std::string> dataColumn(const GridModel& grid, int col) {
    return test::columnTexts(grid, col, 1);
}

// A cell colour is read from the current cell, so Row and Col are moved there first.
std::uint32_t colourAt(GridModel& grid, int row, int col) {
    grid.setRow(row);
    grid.setCol(col);
    return grid.CellBackColor();
}

int rowsInColour(GridModel& grid, std::uint32_t colour) {
    int count = 0;
    // Starts at row 1 so header cells are never counted; it counts cells, so a fully coloured row
    // of two columns adds 2.
    for (int r = 1; r < grid.Rows(); ++r) {
        for (int c = 0; c < grid.Cols(); ++c) count += colourAt(grid, r, c) == colour ? 1 : 0;
    }
    return count;
}

// Every test starts with no hooks, an empty error record and an advice recorder.
class GridHelpers : public ::testing::Test {
protected:
    void SetUp() override {
        hooks::resetAll();
        clearRecordedErrors();
        // Answers every question with vbOK and every advice with 1, recording each request first.
        hooks::setQuestionSink([this](const QuestionRequest& request) {
            messages.push_back(request);
            return vbOK;
        });
        hooks::setAdviceSink([this](const AdviceRequest& request) {
            advices.push_back(request);
            return 1;
        });
    }
    void TearDown() override { hooks::resetAll(); }

    GridModel grid;
    std::vector<AdviceRequest> advices;
    std::vector<QuestionRequest> messages;
};

TEST_F(GridHelpers, EmptierLeavesTheHeaderAndOnePlaceholderRow) {
    fill(grid, {{"No", "ID", "Name", "Short", "Date"},
                {"1", "600-000-001", "a", "a", "x"},
                {"2", "600-000-002", "b", "b", "y"}});
    // Two data rows shrink to one placeholder row numbered 1, with 0 in the ID column and Nul in
    // the text columns checked.
    GridEmptierLGH(grid);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(dataColumn(grid, 0), std::vector<std::string>{"1"});
    EXPECT_EQ((std::vector<std::string>{grid.TextMatrix(1, 1), grid.TextMatrix(1, 2), grid.TextMatrix(1, 4)}),
              (std::vector<std::string>{"0", "Nul", "Nul"}));
    EXPECT_EQ(grid.TextMatrix(0, 2), "Name");
}

TEST_F(GridHelpers, SizesFollowRowOneAndTheColumnWidths) {
    grid.setRows(5);
    grid.setCols(3);
    grid.setRowHeight(1, 300);
    // Height is 70 plus the row count times row 1's height: 0 rows give 70, 3 rows give 70 + 3 ×
    // 300 = 970, and counts above the grid's 5 rows are held at 5, giving 1570.
    EXPECT_EQ(GridHeightFinderLGH(grid, 0), 70);
    EXPECT_EQ(GridHeightFinderLGH(grid, 3), 970);
    EXPECT_EQ(GridHeightFinderLGH(grid, 5), 1570);
    EXPECT_EQ(GridHeightFinderLGH(grid, 9), 1570);

    // 2 rows give 70 + 2 × 300 = 670, and 0 stands for all 5 rows, giving 1570.
    GridHeightSetterLGH(grid, 2);
    EXPECT_EQ(grid.Height(), 670);
    GridHeightSetterLGH(grid, 0);
    EXPECT_EQ(grid.Height(), 1570);
    GridHeightSetterLGH(grid, 2);  // already as tall as all its rows: left alone
    EXPECT_EQ(grid.Height(), 1570);

    // Columns wider than the grid bring a scroll bar below the rows: its height comes on top, so that no
    // row the height was found for hides behind it.
    const int narrow = GridHeightFinderLGH(grid, 3);
    grid.setWidth(1000);
    // Three columns of 1000 make 3000 against a grid width of 1000, so the 260 of the scroll bar
    // is added.
    GridColumnWidthSettingLGH(grid, 1000);
    EXPECT_EQ(GridHeightFinderLGH(grid, 3), narrow + 260);
    grid.setWidth(3100);  // the three columns and the grid's frame
    EXPECT_EQ(GridHeightFinderLGH(grid, 3), narrow);

    GridColumnWidthSettingLGH(grid, 1000);
    // With 0, meaning all rows, the width is the columns' 3000 plus 60 of frame; asking for 4 of
    // the 5 rows adds 260, and 5 gives 3060 again.
    GridWidthSetterLGH(grid, 0);
    EXPECT_EQ(grid.Width(), 3060);
    GridWidthSetterLGH(grid, 4);
    EXPECT_EQ(grid.Width(), 3320);
    GridWidthSetterLGH(grid, 5);
    EXPECT_EQ(grid.Width(), 3060);

    GridColumnAlignmentLGH(grid);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(grid.ColAlignment(c), GridModel::flexAlignLeftCenter);
}

TEST_F(GridHelpers, ColourToggleSelectsOneRowAndASecondClickClearsIt) {
    fillNumbered(grid, {"a", "b", "c", "d"});
    GridRowColourToggleLGH(grid, kGridHighlightColour, 2);
    EXPECT_EQ(GridRowHighlightedFindLGH(grid), 2);
    EXPECT_EQ(rowsInColour(grid, kGridHighlightColour), 2);  // both cells of row 2

    // Toggling another row moves the highlight, so still only two cells carry the colour.
    GridRowColourToggleLGH(grid, kGridHighlightColour, 4);
    EXPECT_EQ(GridRowHighlightedFindLGH(grid), 4);
    EXPECT_EQ(rowsInColour(grid, kGridHighlightColour), 2);

    // Toggling the highlighted row again clears it, and the find then returns 0.
    GridRowColourToggleLGH(grid, kGridHighlightColour, 4);
    EXPECT_EQ(GridRowHighlightedFindLGH(grid), 0);
    EXPECT_EQ(rowsInColour(grid, kGridHighlightColour), 0);
    // Redraw is back on after the toggles.
    EXPECT_TRUE(grid.Redraw());
}

TEST_F(GridHelpers, ColumnAndRowColouringLeaveTheHeaderAlone) {
    fillNumbered(grid, {"a", "b"});
    GridColumnColourLGH(grid, 1, 0x0000FF);
    // The header cell keeps the fixed-row colour.
    EXPECT_EQ(colourAt(grid, 0, 1), grid.BackColorFixed());
    EXPECT_EQ(colourAt(grid, 2, 1), 0x0000FFu);
    GridRowsColourAllLGH(grid, 0x00FF00);
    // Two data rows of two cells each give 4, with the header again left out.
    EXPECT_EQ(rowsInColour(grid, 0x00FF00), 4);
    GridCellColourItLGH(grid, 1, 0, 0x111111);
    // The cell routine leaves that cell current, so CellBackColor reads it directly.
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.CellBackColor(), 0x111111u);
}

struct MiddleCase {
    int selected;  // 0: no selected row
    int expectedTopRow;
};

// Lets gtest name each case by its selected row.
void PrintTo(const MiddleCase& c, std::ostream* os) {
    *os << "selected " << c.selected;
}

class HighlightedToMiddle : public GridHelpers, public ::testing::WithParamInterface<MiddleCase> {};

// 100 data rows, 20 of them in view.
TEST_P(HighlightedToMiddle, PutsTheSelectedRowInTheMiddleOfTheRowsInView) {
    grid.setRows(101);
    // 21 × 240 + 70 is the height for 21 rows of 240 plus the frame, the header included.
    grid.setHeight(21 * 240 + 70);
    // Starting at TopRow 7 shows that a grid with no highlight keeps its scroll position.
    grid.setTopRow(7);
    if (GetParam().selected > 0) GridRowColourToggleLGH(grid, kGridHighlightColour, GetParam().selected);
    GridRowHighlightedToMiddleLGH(grid);
    EXPECT_EQ(grid.TopRow(), GetParam().expectedTopRow);
    EXPECT_TRUE(grid.Redraw());
}

// Row 50 gives TopRow 41, so rows 41 to 60 are in view with 50 tenth of 20; row 3 would need a
// TopRow below 1 and is held at 1; row 100 is held at 81 so the last 20 rows fill the view; no
// highlight keeps 7.
INSTANTIATE_TEST_SUITE_P(Rows, HighlightedToMiddle,
                         ::testing::Values(MiddleCase{50, 41}, MiddleCase{3, 1}, MiddleCase{0, 7},
                                           MiddleCase{100, 81}));

TEST_F(GridHelpers, DuplicateCheckNamesEveryRowAndReturnsTheLast) {
    // Row numbers in column 0 are the numbered order, not the indexes.
    fill(grid, {{"No", "ID", "Short Name"},
                {"4", "600-000-004", "alpha"},
                {"1", "600-000-001", "beta"},
                {"7", "600-000-007", " gamma "},
                {"2", "600-000-002", "delta"},
                {"3", "600-000-003", "Gamma"},
                {"5", "600-000-005", "epsilon"},
                {"6", "600-000-006", "gamma"}});
    // The value is trimmed before comparing and comes back trimmed, and cells are compared trimmed
    // but with case kept, so ' gamma ' and 'gamma' match while 'Gamma' does not.
    std::string value = "  gamma ";
    std::string message;
    // 7 is the grid index of the last match, whose column 0 number is 6; the message quotes the
    // column 0 numbers and the cells' untrimmed text, one line per match in grid order, joined by
    // CR LF.
    EXPECT_EQ(GridColumnEntryFoundLGH(grid, 2, value, message), 7);
    EXPECT_EQ(value, "gamma");
    EXPECT_EQ(message,
              "The Value 'gamma' ALREADY appears in Row 7 with the Short Name of ' gamma '\r\n"
              "The Value 'gamma' ALREADY appears in Row 6 with the Short Name of 'gamma'");

    std::string absent = " zeta ";
    std::string none = "Before";
    // With no match it returns 0, still trims the value, and leaves the message as it was.
    EXPECT_EQ(GridColumnEntryFoundLGH(grid, 2, absent, none), 0);
    EXPECT_EQ(absent, "zeta");
    EXPECT_EQ(none, "Before");
}

TEST_F(GridHelpers, DuplicateCheckOnAGridWithoutDataRowsChangesNothing) {
    fill(grid, {{"No", "ID"}});
    std::string value = " x ";
    std::string message;
    // With only the header row there is nothing to search, so even the value stays untrimmed.
    EXPECT_EQ(GridColumnEntryFoundLGH(grid, 1, value, message), 0);
    EXPECT_EQ(value, " x ");
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(GridHelpers, DuplicateCheckReportsARowNumberThatIsNoNumber) {
    fill(grid, {{"No", "ID"}, {"one", "600-000-001"}, {"2", "600-000-001"}});
    std::string value = "600-000-001";
    std::string message;
    // Column 0 of the first match reads 'one', which is no number, so the routine records error 13
    // under its procedure and module names and returns 0.
    EXPECT_EQ(GridColumnEntryFoundLGH(grid, 1, value, message), 0);
    ASSERT_EQ(recordedErrors().size(), 1u);
    EXPECT_EQ(recordedErrors()[0].number, 13);
    EXPECT_EQ(recordedErrors()[0].procedure, "GridColumnEntryFoundLGH");
    EXPECT_EQ(recordedErrors()[0].module, "libGridHandling");
}

TEST_F(GridHelpers, RowDeletionRefusesTheOnlyRowAndRowsPastTheEnd) {
    fillNumbered(grid, {"a"});
    // A grid with a single data row keeps it and asks an OK-only question instead.
    GridRowDeleteLGH(grid, 1);
    EXPECT_EQ(grid.Rows(), 2);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].prompt, "You CANNOT delete the only Row in a Grid");
    EXPECT_EQ(messages[0].buttons, vbOKOnly);
    EXPECT_TRUE(messages[0].title.empty());  // the program's own title

    fillNumbered(grid, {"a", "b", "c"});
    // Deleting row 2 of 3 closes the gap but leaves the row numbers 1 and 3 as they were.
    GridRowDeleteLGH(grid, 2);
    EXPECT_EQ(dataColumn(grid, 1), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(dataColumn(grid, 0), (std::vector<std::string>{"1", "3"}));  // callers renumber
    EXPECT_TRUE(recordedErrors().empty());

    // Rows is 3 now, so the data rows are 1 and 2; row 3 is past the end, error 800 is recorded
    // and the grid is unchanged.
    GridRowDeleteLGH(grid, 3);
    EXPECT_EQ(grid.Rows(), 3);
    ASSERT_EQ(recordedErrors().size(), 1u);
    EXPECT_EQ(recordedErrors()[0].number, 800);
    EXPECT_EQ(recordedErrors()[0].source, "114");
    EXPECT_EQ(recordedErrors()[0].description,
              "Error in GridRowDeleteLGH: Attempt to delete a Row past the end Row");
}

TEST_F(GridHelpers, RowCorrectedForSortReadsTheNumberThatStaysWithTheRow) {
    fillNumbered(grid, {"30", "10", "20", "5", "6", "7", "8", "9", "11", "12"});
    // Sorting column 1 as numbers, ascending, brings 5, the fourth value, to the top.
    GridColumnSortLGH(grid, 1, 1);
    EXPECT_EQ(dataColumn(grid, 1).front(), "5");
    // Reads column 0 of the given row, which moved with the data, so row 1 now maps back to 4.
    EXPECT_EQ(GridRowCorrectedForSortLGH(grid, 1), 4);
    EXPECT_TRUE(recordedErrors().empty());

    // 0 lies outside the data rows 1 to 10, so error 800 is recorded and 0 returned.
    EXPECT_EQ(GridRowCorrectedForSortLGH(grid, 0), 0);
    ASSERT_EQ(recordedErrors().size(), 1u);
    EXPECT_EQ(recordedErrors()[0].number, 800);
    EXPECT_EQ(recordedErrors()[0].source, "113");
    EXPECT_EQ(recordedErrors()[0].description, "Row must be between 1 and 10, so 0 is unacceptable.");
}

TEST_F(GridHelpers, RenumberPutsRowsBackInIdentifierOrderAndNumbersThem) {
    fill(grid, {{"No", "ID", "Name"},
                {"9", "600-000-003", "c"},
                {"9", "600-000-001", "a"},
                {"9", "600-000-002", "b"}});
    // Rows are ordered by the ID column and column 0 is rewritten 1 to n, replacing the repeated
    // 9s.
    GridRowsRenumberLGH(grid);
    EXPECT_EQ(dataColumn(grid, 0), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(dataColumn(grid, 2), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(GridHelpers, FindingRowsIsExactAndNotFoundDiffers) {
    fill(grid, {{"No", "ID", "Name"}, {"1", "600-000-001", "abc"}, {"2", "600-000-002", "abc"}});
    // The search is exact and case-sensitive with no trimming and returns the first matching row;
    // a miss gives -1 from the column search but 0 from the ID search.
    EXPECT_EQ(GridRowFromColumnEntryLGH(grid, 2, "abc"), 1);
    EXPECT_EQ(GridRowFromColumnEntryLGH(grid, 2, "ABC"), -1);
    EXPECT_EQ(GridRowFromColumnEntryLGH(grid, 2, " abc"), -1);
    EXPECT_EQ(GridRowFromID_LGH(grid, "600-000-002"), 2);
    EXPECT_EQ(GridRowFromID_LGH(grid, "600-000-002 "), 0);
}

TEST_F(GridHelpers, CellRangesAndColumnCopies) {
    fillNumbered(grid, {"a", "b", "c"});
    grid.setCols(4);
    // Arguments are first row, last row, first column, last column: rows 2 to 3 of columns 2 to 3
    // get x. The second call runs rows 3 down to 2 and writes nothing, as column 0 shows.
    GridSetCellsInRangeLGH(grid, 2, 3, 2, 3, "x");
    GridSetCellsInRangeLGH(grid, 3, 2, 0, 3, "never");
    EXPECT_EQ(dataColumn(grid, 2), (std::vector<std::string>{"", "x", "x"}));
    EXPECT_EQ(dataColumn(grid, 0), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_TRUE(grid.Redraw());

    // With true the source column is cleared after copying, so column 1 ends empty.
    GridColumnCopyLGH(grid, 1, 3, true);
    EXPECT_EQ(dataColumn(grid, 3), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(dataColumn(grid, 1), (std::vector<std::string>{"", "", ""}));
    GridColumnCopyLGH(grid, 3, 2, false);
    EXPECT_EQ(dataColumn(grid, 3), dataColumn(grid, 2));

    grid.setTextMatrix(2, 2, "héllo");
    // The width is counted in characters, so é counts once.
    EXPECT_EQ(GridColumnWidestStringLGH(grid, 2), 5);
}

struct StatusCase {
    std::vector<std::string> values;
    int expected;
};

// Shows empty values as (empty) so the case names stay readable.
void PrintTo(const StatusCase& c, std::ostream* os) {
    for (std::size_t i = 0; i < c.values.size(); ++i) {
        *os << (i ? "," : "") << (c.values[i].empty() ? "(empty)" : c.values[i]);
    }
}

class SortStatus : public GridHelpers, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(SortStatus, TellsHowTheColumnStands) {
    fillNumbered(grid, GetParam().values);
    EXPECT_EQ(GridColumnSortStatus123LGH(grid, 1), GetParam().expected);
    // No case, mixed or empty texts included, may record an error.
    EXPECT_TRUE(recordedErrors().empty());
}

INSTANTIATE_TEST_SUITE_P(Columns, SortStatus,
                         ::testing::Values(StatusCase{{"1", "2", "2", "3"}, 1},
                                           StatusCase{{"3", "2", "1"}, 2}, StatusCase{{"1", "3", "2"}, 3},
                                           StatusCase{{"3", "1", "2"}, 2}, StatusCase{{"ab", "abc"}, 2},
                                           StatusCase{{"abc", "abd"}, 1},
                                           StatusCase{{"9", "10"}, 1},  // numbers, not texts
                                           StatusCase{{"B", "a"}, 1},   // character codes: capitals first
                                           StatusCase{{"7"}, 1}, StatusCase{{"1", "2", "x", ""}, 1},
                                           StatusCase{{"1", "x", "2"}, 3}));

TEST_F(GridHelpers, HeaderClicksAlternateTheSortAndMarkOnlyThatHeader) {
    fill(grid, {{"No", "Value", "Other"}, {"1", "5", "p"}, {"2", "1", "q"}, {"3", "3", "r"}});
    GridColumnSortLGH(grid, 2, 1);  // an earlier mark on another column goes
    const std::vector<std::pair<std::vector<std::string>, std::uint32_t>> expected{
        {{"1", "3", "5"}, kGridSortedAscendingColour},
        {{"5", "3", "1"}, kGridSortedDescendingColour},
        {{"1", "3", "5"}, kGridSortedAscendingColour}};
    for (const auto& [order, mark] : expected) {
        // Mode 3 alternates on each call, starting ascending here, and marks only the sorted
        // column's header while the others keep the fixed colour.
        GridColumnSortLGH(grid, 1, 3);
        EXPECT_EQ(dataColumn(grid, 1), order);
        EXPECT_EQ(colourAt(grid, 0, 1), mark);
        EXPECT_EQ(colourAt(grid, 0, 0), grid.BackColorFixed());
        EXPECT_EQ(colourAt(grid, 0, 2), grid.BackColorFixed());
    }
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(GridHelpers, SortByTextAndFollowTheSelectedRow) {
    grid.setHeight(4 * 240 + 70);  // three data rows in view
    fillNumbered(grid, {"d", "B", "a", "c", "e", "f"});
    GridRowColourToggleLGH(grid, kGridHighlightColour, 1);  // "d"
    // Mode 2 sorts by text, descending; B ends last because capitals come before lower case.
    GridColumnSortLGH(grid, 1, 2);
    EXPECT_EQ(dataColumn(grid, 1), (std::vector<std::string>{"f", "e", "d", "c", "a", "B"}));
    // The highlight moved with d to row 3, and TopRow 2 puts it in the middle of the three rows in
    // view.
    EXPECT_EQ(GridRowHighlightedFindLGH(grid), 3);
    EXPECT_EQ(grid.TopRow(), 2);
    // Column 0 moved with the rows, so each keeps its original number.
    EXPECT_EQ(dataColumn(grid, 0), (std::vector<std::string>{"6", "5", "1", "4", "3", "2"}));
}

TEST_F(GridHelpers, HighestIdentifierIgnoresTextsThatAreNoIdentifier) {
    fill(grid,
         {{"No", "ID"}, {"1", "600-000-003"}, {"2", "bad"}, {"3", "600-000-010"}, {"4", "600-0A0-999"}});
    // 'bad' and '600-0A0-999' are not of the digit form and are skipped, leaving 600-000-010 as
    // the highest.
    EXPECT_EQ(GridHighestIDLGH(grid), "600-000-010");
    fill(grid, {{"No", "ID"}});
    // With no data rows the result is 000-000-000.
    EXPECT_EQ(GridHighestIDLGH(grid), "000-000-000");
    EXPECT_TRUE(recordedErrors().empty());
}

struct NextIdCase {
    std::string id;
    int n;
    std::string expected;  // empty: refused with an advice
};

void PrintTo(const NextIdCase& c, std::ostream* os) {
    *os << c.id << " + " << c.n;
}

class NextIdentifier : public GridHelpers, public ::testing::WithParamInterface<NextIdCase> {};

TEST_P(NextIdentifier, StepsWithinTheKindOrRefusesWithAnAdvice) {
    // A refused step returns an empty text and raises one advice of type 112 that quotes the
    // identifier.
    EXPECT_EQ(GridIDplusLongLGH(GetParam().id, GetParam().n), GetParam().expected);
    if (GetParam().expected.empty()) {
        ASSERT_EQ(advices.size(), 1u);
        EXPECT_EQ(advices[0].type, 112);
        EXPECT_NE(advices[0].text.find(GetParam().id), std::string::npos);
    } else {
        EXPECT_TRUE(advices.empty());
    }
    EXPECT_TRUE(recordedErrors().empty());
}

// Carries run across the dashes, as 600-000-009 + 1 = 600-000-010 shows, while the first digit
// must stay the same.
INSTANTIATE_TEST_SUITE_P(Identifiers, NextIdentifier,
                         ::testing::Values(NextIdCase{"600-000-009", 1, "600-000-010"},
                                           NextIdCase{"300-000-000", 1, "300-000-001"},
                                           NextIdCase{"699-999-998", 1, "699-999-999"},
                                           NextIdCase{"000-000-000", 5, "000-000-005"},
                                           NextIdCase{"bad", 1,
                                                      "000-000-001"},  // a text of another length counts as 0
                                           NextIdCase{"699-999-999", 1, ""},    // would be a 7xx identifier
                                           NextIdCase{"600-000-000", -1, ""},   // would be a 5xx identifier
                                           NextIdCase{"999-999-999", 1, ""},    // ten digits
                                           NextIdCase{"000-000-000", -1, ""},   // below zero
                                           NextIdCase{"600-00A-001", 1, ""}));  // not an identifier

}  // namespace
}  // namespace quovix
