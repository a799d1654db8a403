/*
 * Checks how the mouse wheel scrolls a grid. gridWheelStep sizes one wheel notch from the grid's
 * height and its fixed row. scrollGridByWheel moves TopRow by one step in the direction the
 * rotation's sign gives, whatever the rotation's size, and keeps it within the data rows.
 * MouseWheelLGH asks the window to scroll the grid under the cursor, and otherwise sets a caption
 * naming the direction. Failures go to the error log under its own name, and FakeWheelWindow
 * records what it was asked.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/ErrorReport.h"
#include "forms/libGridHandling.h"

namespace quovix {
namespace {

// A grid of `rows` rows (the fixed row included), Height and fixed-row height in twips.
void shapeWheelGrid(GridModel& grid, int rows, int height, int fixedRowHeight) {
    grid.setRows(rows);
    grid.setHeight(height);
    grid.setRowHeight(0, fixedRowHeight);
}

TEST(WheelStep, FollowsTheGridHeightOverTenFixedRows) {
    struct Case {
        int height;
        int fixedRowHeight;
        int step;
    };
    // Each step is one more than the whole number of times ten fixed rows fit in the height: 3000
    // / 2400 gives 1, so step 2; 7200 / 2400 gives 3, so step 4; 300 / 2400 gives 0, so step 1.
    for (const Case& c : {Case{3000, 240, 2}, Case{2000, 240, 1}, Case{2400, 240, 2}, Case{7200, 240, 4},
                          Case{300, 240, 1}}) {
        GridModel grid;
        shapeWheelGrid(grid, 50, c.height, c.fixedRowHeight);
        EXPECT_EQ(gridWheelStep(grid), c.step) << c.height << " / " << c.fixedRowHeight;
    }
}

TEST(WheelStep, OneTurnMovesOneStepWhateverItsSize) {
    struct Case {
        int topRow;
        int rotation;
        int expected;
    };
    // Step 2: a 3000-twip grid with a 240-twip fixed row, 100 rows.
    for (const Case& c : {Case{10, 120, 8}, Case{10, 240, 8}, Case{10, -120, 12}, Case{10, -480, 12},
                          Case{10, 0, 12}, Case{1, 120, 1}, Case{2, 120, 1}}) {
        GridModel grid;
        shapeWheelGrid(grid, 100, 3000, 240);
        grid.setTopRow(c.topRow);
        scrollGridByWheel(grid, c.rotation);
        EXPECT_EQ(grid.TopRow(), c.expected) << "from " << c.topRow << " by " << c.rotation;
    }
}

TEST(WheelStep, StopsAtTheLastRow) {
    // A grid too short to show a data row beside its fixed row can scroll to the last row.
    GridModel grid;
    // 300 / 240 gives 1, so step 2. The rows run 0 to 9, so from 8 TopRow stops at 9 rather than
    // 10.
    shapeWheelGrid(grid, 10, 300, 24);
    ASSERT_EQ(gridWheelStep(grid), 2);
    grid.setTopRow(8);
    scrollGridByWheel(grid, -120);
    EXPECT_EQ(grid.TopRow(), 9);
    scrollGridByWheel(grid, -120);
    EXPECT_EQ(grid.TopRow(), 9);
}

// A window with at most one grid under the cursor, recording its caption.
class FakeWheelWindow : public GridWheelWindow {
public:
    // The grid to scroll; null stands for no grid under the cursor.
    GridModel* gridUnderCursor = nullptr;
    // When set, scrollGridUnder throws, standing for a failed window lookup.
    bool fail = false;
    std::vector<std::string> captions;
    // The cursor positions passed to scrollGridUnder, in call order.
    std::vector<std::pair<int, int>> asked;

    bool scrollGridUnder(int Rotation, int Xpos, int Ypos) override {
        if (fail) throw std::runtime_error("no window");
        asked.emplace_back(Xpos, Ypos);
        if (!gridUnderCursor) return false;
        scrollGridByWheel(*gridUnderCursor, Rotation);
        return true;
    }
    void setCaption(const std::string& caption) override { captions.push_back(caption); }
};

TEST(MouseWheelLGH, ScrollsTheGridUnderTheCursorAndLeavesTheCaption) {
    GridModel grid;
    shapeWheelGrid(grid, 100, 3000, 240);
    FakeWheelWindow window;
    window.gridUnderCursor = &grid;
    // From a top row of 1, one downward notch of step 2 lands on 3, and the negative x reaches the
    // window unchanged.
    MouseWheelLGH(window, 0, -120, -300, 45);
    EXPECT_EQ(grid.TopRow(), 3);
    EXPECT_TRUE(window.captions.empty());
    ASSERT_EQ(window.asked.size(), 1u);
    EXPECT_EQ(window.asked[0], std::make_pair(-300, 45))
        << "positions left of the primary screen pass unchanged";
}

TEST(MouseWheelLGH, WithoutAGridTheCaptionSaysWhichWay) {
    struct Case {
        int rotation;
        const char* caption;
    };
    // With no grid, a zero rotation is captioned "Form Scroll Up", although on a grid zero scrolls
    // down.
    for (const Case& c :
         {Case{120, "Form Scroll Up"}, Case{-120, "Form Scroll Down"}, Case{0, "Form Scroll Up"}}) {
        FakeWheelWindow window;
        MouseWheelLGH(window, 0, c.rotation, 10, 10);
        EXPECT_EQ(window.captions, std::vector<std::string>{c.caption});
    }
}

TEST(MouseWheelLGH, ReportsAFailureUnderItsOwnName) {
    clearRecordedErrors();
    FakeWheelWindow window;
    window.fail = true;
    // The exception is caught inside MouseWheelLGH and recorded under its own procedure and
    // module, and no caption is set.
    MouseWheelLGH(window, 0, 120, 0, 0);
    ASSERT_EQ(recordedErrors().size(), 1u);
    EXPECT_EQ(recordedErrors()[0].procedure, "MouseWheelLGH");
    EXPECT_EQ(recordedErrors()[0].module, "libGridHandling");
    EXPECT_TRUE(window.captions.empty());
    clearRecordedErrors();
}

}  // namespace
}  // namespace quovix
