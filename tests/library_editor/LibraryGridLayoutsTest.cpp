// Column layouts, layout codes and the grids' placing.

#include "LibraryEditorFixture.h"

#include "library_editor/LibraryGridLayouts.h"

namespace quovix::test {
namespace {

// METHODS and PROPERTIES pick their layout by the flag, while OBJECTS and ENVIRONMENTS give one
// layout either way. Kind words must match exactly, so an empty word or "Objects" in mixed case
// yields an empty result.
TEST(LibraryGridLayouts, LayoutsFollowTheKindAndTheFlag) {
    EXPECT_EQ(libraryListLayout("METHODS", false), LibraryListLayout::MethodsLibrary);
    EXPECT_EQ(libraryListLayout("METHODS", true), LibraryListLayout::MethodsAttached);
    EXPECT_EQ(libraryListLayout("OBJECTS", true), libraryListLayout("OBJECTS", false));
    EXPECT_EQ(libraryListLayout("ENVIRONMENTS", true), libraryListLayout("ENVIRONMENTS", false));
    EXPECT_EQ(libraryListLayout("PROPERTIES", true), LibraryListLayout::PropertiesAttached);
    EXPECT_FALSE(libraryListLayout("", false));
    EXPECT_FALSE(libraryListLayout("Objects", false));

    // Each layout's column count and the sum of its percentages. The sums run from 103 to 106, so
    // the widths code has to handle shares that overfill the grid.
    const struct {
        LibraryListLayout layout;
        std::size_t columns;
        int percentSum;
    } cases[] = {{LibraryListLayout::MethodsLibrary, 8, 103},
                 {LibraryListLayout::MethodsAttached, 9, 103},
                 {LibraryListLayout::Objects, 7, 105},
                 {LibraryListLayout::PropertiesLibrary, 10, 105},
                 {LibraryListLayout::PropertiesAttached, 8, 106},
                 {LibraryListLayout::Environments, 8, 104}};
    // Whatever the middle columns, every layout listed here starts with Row and ends with
    // Comments.
    for (const auto& c : cases) {
        const auto columns = libraryListColumns(c.layout, false);
        int sum = 0;
        for (const LibraryColumn& column : columns) sum += column.percent;
        EXPECT_EQ(columns.size(), c.columns);
        EXPECT_EQ(sum, c.percentSum);
        EXPECT_EQ(columns.front().title, "Row");
        EXPECT_EQ(columns.back().title, "Comments");
    }
    // The flag changes column 6 of the attached Methods layout: when set it is the
    // secondary-object picker, and when clear it is Attached.
    EXPECT_EQ(libraryListColumns(LibraryListLayout::MethodsAttached, true)[6].title,
              "Select Secondary Object");
    EXPECT_EQ(libraryListColumns(LibraryListLayout::MethodsAttached, false)[6].title, "Attached");
}

// A width is the percent of the grid width less 300, rounded to nearest. 11895 leaves 11595, 3% of
// that is 347.85 and gives 348, and 39% is 4522.05 and gives 4522. 400 leaves 100, half of which
// is 50. A grid of 0 gives 0, not a negative width.
TEST(LibraryGridLayouts, WidthsAreSharesOfTheUsableWidthRoundedHalfEven) {
    EXPECT_EQ(libraryColumnWidth(11895, 3), 348);    // 347.85
    EXPECT_EQ(libraryColumnWidth(11895, 39), 4522);  // 4522.05
    EXPECT_EQ(libraryColumnWidth(400, 50), 50);
    EXPECT_EQ(libraryColumnWidth(0, 50), 0);
}

// Columns sized from the room there is and what their texts need.
TEST(LibraryGridLayouts, ColumnsTakeTheirShareOrTheirNeedAndTheLastWhatIsLeft) {
    // tenths sums to exactly 100; overfull sums to 103, so its last column cannot receive its full
    // 50% share.
    const std::vector<LibraryColumn> tenths{{"Row", 10}, {"Name", 20}, {"Comments", 70}};
    const std::vector<LibraryColumn> overfull{{"Row", 3}, {"Name", 50}, {"Comments", 50}};
    // needed holds one required width per column, or is empty when no texts are measured; widths
    // is the expected result.
    const struct {
        const char* what;
        const std::vector<LibraryColumn>& columns;
        int gridWidth;
        std::vector<int> needed;
        std::vector<int> widths;
    } cases[] = {
        {"each its share", tenths, 10300, {}, {1000, 2000, 7000}},
        {"a value wider than its share", tenths, 10300, {0, 2600, 0}, {1000, 2600, 6400}},
        {"needs within the shares", tenths, 10300, {900, 1500, 3000}, {1000, 2000, 7000}},
        {"the last column's title wider than what is left",
         tenths,
         10300,
         {0, 9000, 2000},
         {1000, 9000, 2000}},
        {"shares over 100: the last keeps to the grid", overfull, 10300, {}, {300, 5000, 4700}},
        {"no room", tenths, 200, {}, {0, 0, 0}},
        {"no width", tenths, 0, {0, 500, 0}, {0, 0, 0}},
    };
    // At 10300 the usable width is 10000. Name's need of 2600 beats its 2000 share, so Comments
    // gets 10000-1000-2600 = 6400. When Name needs 9000, Comments still takes its own need of
    // 2000, so the total of 12000 overruns the grid. In overfull, Comments gets 10000-300-5000 =
    // 4700. Grids of 200 or 0 leave no room, so even a need of 500 gives 0.
    for (const auto& c : cases)
        EXPECT_EQ(libraryColumnWidths(c.gridWidth, c.columns, c.needed), c.widths) << c.what;
}

// A code packs three digits: hundreds for edit boxes (1 or 2), tens for grids (1 to 4), and units
// 1 for the method box or 0 without it. Any other digit, or a fourth digit, is refused.
TEST(LibraryGridLayouts, CodesGiveTheirDigitsAndRowMaxima) {
    for (int code : {110, 111, 120, 121, 130, 131, 140, 141, 210, 211, 220, 221, 230, 231, 240, 241}) {
        const auto layout = libraryLayoutCode(code);
        ASSERT_TRUE(layout) << code;
        EXPECT_EQ(layout->editBoxes, code / 100);
        EXPECT_EQ(layout->grids, code / 10 % 10);
        EXPECT_EQ(layout->methodBox, code % 10 == 1);
    }
    for (int code : {0, 100, 150, 112, 310, 241 + 1000}) EXPECT_FALSE(libraryLayoutCode(code)) << code;
    // Besides its digits, a code carries the most rows each grid shows and the gap below Grid1,
    // which is 100 for 120 against 90 for 121.
    EXPECT_EQ(libraryLayoutCode(141)->maxRows, (std::array<int, 4>{5, 2, 2, 4}));
    EXPECT_EQ(libraryLayoutCode(120)->firstGap, 100);
    EXPECT_EQ(libraryLayoutCode(121)->firstGap, 90);
}

class LibraryFormDesigner : public LibraryEditorTest {
protected:
    // The sum of every column width, compared with the grid width less 300 to show that the
    // columns fill exactly the usable width.
    static int columnsWidth(const GridModel& grid) {
        int width = 0;
        for (int c = 0; c < grid.Cols(); ++c) width += grid.ColWidth(c);
        return width;
    }
};

TEST_F(LibraryFormDesigner, CodesPlaceTheGridsAndTheMethodBox) {
    // Frame1 starts at 360 and is 6380 high.
    model->setFrame1Geometry(360, 6380);
    const int rowHeight = model->Grid1().RowHeight(1);
    model->Grid1().setRows(30);  // more rows than any code shows
    model->Grid2().setRows(3);   // fewer: the grid shrinks to them
    // Code 121 places two grids and the method box. Grid1 is capped at 6 rows and Grid2 shrinks to
    // its 3, each plus 70. Both gaps are 90, and the method box takes what is left of 6380 after
    // both grids and 630.
    model->FormDesigner(121);
    const LibraryFrameLayout& frame = state().layout;
    EXPECT_EQ(frame.gridVisible, (std::array<bool, 4>{true, true, false, false}));
    EXPECT_EQ(model->Grid1().Height(), rowHeight * 6 + 70);
    EXPECT_EQ(model->Grid2().Height(), rowHeight * 3 + 70);
    EXPECT_EQ(frame.gridTop[1], 360 + model->Grid1().Height() + 90);
    EXPECT_TRUE(frame.methodBoxVisible);
    EXPECT_EQ(frame.methodBoxTop, frame.gridTop[1] + model->Grid2().Height() + 90);
    EXPECT_EQ(frame.methodBoxHeight, 6380 - model->Grid1().Height() - model->Grid2().Height() - 630);
    EXPECT_TRUE(frame.labelVisible[1]);
    EXPECT_TRUE(frame.labelVisible[4]);
    EXPECT_FALSE(state().editBoxes[0].visible);

    // Without the method box, the gap after Grid1 grows to 100 and label 4 is hidden.
    model->FormDesigner(120);
    EXPECT_EQ(state().layout.gridTop[1], 360 + model->Grid1().Height() + 100);
    EXPECT_FALSE(state().layout.labelVisible[4]);

    // A leading 2 shows edit box 0, and edit box 1 then takes the width of Grid1's column 1.
    model->FormDesigner(211);
    EXPECT_TRUE(state().editBoxes[0].visible);
    EXPECT_EQ(state().editBoxes[1].width, model->Grid1().ColWidth(1));
}

// A maximised window's Frame1 is taller than drawn: each grid shows as many more rows as the frame has
// grown, and a resize lays the grids of the code shown out again.
TEST_F(LibraryFormDesigner, ATallerFrameShowsMoreRowsAndAResizeLaysTheGridsOutAgain) {
    const int rowHeight = model->Grid1().RowHeight(1);
    model->Grid1().setRows(30);
    model->Grid2().setRows(30);
    // 9570 is 1.5 times 6380, so code 120's maxima of 6 and 18 rows grow to 9 and 27.
    model->setFrame1Geometry(360, 6380 * 3 / 2);
    model->FormDesigner(120);
    EXPECT_EQ(model->Grid1().Height(), rowHeight * 9 + 70) << "6 rows drawn, half as many again";
    EXPECT_EQ(model->Grid2().Height(), rowHeight * 27 + 70);

    model->setFrame1Geometry(360, 6380);
    // Resizing back to 6380 applies code 120 again and returns to 6 and 18 rows with the 100 gap.
    model->Form_Resize();
    EXPECT_EQ(model->Grid1().Height(), rowHeight * 6 + 70);
    EXPECT_EQ(model->Grid2().Height(), rowHeight * 18 + 70);
    EXPECT_EQ(state().layout.gridTop[1], 360 + model->Grid1().Height() + 100);
}

// Code 150's digits still take effect: one edit box hides box 0, and five grids show all four.
// Then an error with description Build 150 and source 114 is recorded, and every grid ends with
// redraw on.
TEST_F(LibraryFormDesigner, AnUnknownCodeAppliesItsDigitsThenFails) {
    clearRecordedErrors();
    model->FormDesigner(150);
    EXPECT_FALSE(state().editBoxes[0].visible);
    EXPECT_EQ(state().layout.gridVisible, (std::array<bool, 4>{true, true, true, true}));
    ASSERT_FALSE(recordedErrors().empty());
    EXPECT_EQ(recordedErrors().back().description, "Build 150");
    EXPECT_EQ(recordedErrors().back().source, "114");
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(model->grid(n).Redraw());
}

// Action 8 shows Grid2 in its ten-column value layout. The resize must keep that layout and its
// texts rather than the kind's default, while Grid1 keeps its 7 columns.
TEST_F(LibraryFormDesigner, AResizeKeepsEachGridsLayoutAndRescalesItsWidths) {
    chooseKind(kObjects, 8);
    clickRecord("300-000-005");
    ASSERT_EQ(model->Grid2().Cols(), 10);  // the value layout
    for (int n = 1; n <= 4; ++n) model->grid(n).setWidth(23790);
    model->Form_Resize();
    EXPECT_EQ(model->Grid2().Cols(), 10);
    EXPECT_EQ(model->Grid2().TextMatrix(0, 5), "ACTUAL Value");
    EXPECT_EQ(model->Grid2().TextMatrix(1, 5), "12.5");
    // Each column its share of the new width, the last what the others leave of it.
    EXPECT_EQ(model->Grid2().ColWidth(5), libraryColumnWidth(23790, 11));
    EXPECT_EQ(columnsWidth(model->Grid2()), 23790 - 300);
    EXPECT_EQ(model->Grid1().Cols(), 7);
    EXPECT_EQ(columnsWidth(model->Grid1()), 23790 - 300);
}

// The window measures the texts; here a name is said to need more than its share.
TEST_F(LibraryFormDesigner, AColumnWidensToItsLongestValueAndTheEditBoxesFollow) {
    const std::string longName = "A Red Rubber Ball That Bounces Very High";
    LibraryModelServices services = fixtureServices();
    // Called per grid and column, this answers 5000 only for a values column that holds the long
    // name and 0 otherwise, so only that column can outgrow its share.
    services.columnNeeds = [this, longName](int grid, int col, bool values) {
        const std::vector<std::string> texts = column(grid, col);
        const bool holdsIt = values && std::find(texts.begin(), texts.end(), longName) != texts.end();
        return holdsIt ? 5000 : 0;
    };
    model->setServices(services);
    chooseKind(kObjects);
    GridModel& grid = model->Grid1();
    // Column 2 of the Objects list has a 12% share of the usable width.
    const int share = libraryColumnWidth(grid.Width(), 12);
    ASSERT_LT(share, 5000);
    EXPECT_EQ(grid.ColWidth(2), share) << "the loaded list holds no such name";

    // The longer name written into the list widens its column; Comments gives up the room.
    clickRecord("300-000-005");
    // Amending the name through edit box 2 and pressing Continue rewrites the row. Column 2 then
    // takes 5000, the columns still total the width less 300, and edit boxes 2 and 3 move with the
    // column.
    model->setEditBoxText(2, longName);
    model->cmdContinue_Click();
    ASSERT_EQ(grid.TextMatrix(rowOf(grid, "300-000-005"), 2), longName);
    EXPECT_EQ(grid.ColWidth(2), 5000);
    EXPECT_EQ(columnsWidth(grid), grid.Width() - 300);
    EXPECT_EQ(state().editBoxes[2].width, 5000);
    EXPECT_EQ(state().editBoxes[3].left, grid.ColWidth(0) + grid.ColWidth(1) + 5000);
}

TEST_F(LibraryFormDesigner, EditBoxesLineUpUnderTheGridsColumns) {
    chooseKind(kObjects);
    // Box c starts where columns 0 to c-1 end and is as wide as column c. Boxes past the 7 Objects
    // columns are hidden, and so is the secondary-object picker.
    model->TextBoxWidthAdjuster(model->Grid1());
    int left = 0;
    for (int c = 0; c < kLibraryEditBoxes; ++c) {
        const LibraryEditBox& box = state().editBoxes[static_cast<std::size_t>(c)];
        EXPECT_EQ(box.visible, c < 7) << c;
        if (c >= 7) continue;
        EXPECT_EQ(box.left, left);
        EXPECT_EQ(box.width, model->Grid1().ColWidth(c));
        left += box.width;
    }
    EXPECT_FALSE(state().secondaryObject.visible);
}

}  // namespace
}  // namespace quovix::test
