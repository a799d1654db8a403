// The Line Library window and the review state window on the offscreen
// platform, over the first-run Library.

#include <QTest>

#include "common/ErrorReport.h"
#include "common/FileStore.h"
#include "common/libDataTypeConversions.h"
#include "factory_run/LineLibraryPool.h"
#include "factory_run/ReviewStateGrid.h"
#include "factory_run/frmLineLibrary.h"
#include "factory_run/frmQuovixState.h"
#include "language/LanguageEnvFixture.h"
#include "library/TrialData.h"
#include "support/QtTestSupport.h"
#include "ui/Colours.h"
#include "ui/KeyCodes.h"

namespace quovix::test {
namespace {

// Every test starts from the first-run Library with no recorded errors, so error checks in a test
// see only the reports made by that test.
class ReviewWindowsTest : public LanguageEnvTest {
protected:
    void SetUp() override {
        LanguageEnvTest::SetUp();
        resetTrialData();
        clearRecordedErrors();
    }
    void TearDown() override {
        // Forms are unloaded first, and then the deferred deletes are flushed. That way the
        // windows are destroyed before the trial data and the global line-library word pool they
        // may use are cleared.
        ui::QuovixForm::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resetTrialData();
        curLineLibraryWordsGP.clear();
        LanguageEnvTest::TearDown();
    }

    // The grid row whose Method Line and Method are these, 0 when none.
    static int rowOf(const GridModel& grid, const std::string& id, const std::string& code) {
        // Row 0 is the header row, so the search starts at 1, and returning 0 can stand for "not
        // found". Column 3 holds the Method id and column 4 holds the line text.
        for (int r = 1; r < grid.Rows(); ++r) {
            if (grid.TextMatrix(r, 3) == id && grid.TextMatrix(r, 4) == code) return r;
        }
        return 0;
    }
};

TEST_F(ReviewWindowsTest, LineLibraryListsEveryLineAndSkipsAMalformedFile) {
    // This file has no layout, so the window's loader must skip it and report it.
    saveTextFileAtomically(root / "Library" / "Methods" / "Method 600-000-001 broken.qthd", "no layout here");
    // The expected count comes from loading the same folder directly, so the test follows the
    // Library's contents and not a fixed number. The errors from this direct load are cleared so
    // that only the window's own reports are checked below.
    const std::size_t expectedRows = lineLibraryLoad(lineLibraryMethodsFolder(), nullptr).size();
    clearRecordedErrors();

    FrmLineLibrary& window = frmLineLibrary();
    const GridModel& grid = window.Grid1.grid();
    EXPECT_EQ(window.skippedFiles(), std::vector<std::string>{"Method 600-000-001 broken.qthd"});
    ASSERT_FALSE(recordedErrors().empty());
    EXPECT_EQ(recordedErrors()[0].procedure, "GridLoader");
    // One header row plus one row per loaded line.
    EXPECT_EQ(grid.Rows(), static_cast<int>(expectedRows) + 1);
    EXPECT_TRUE(grid.Redraw());
    EXPECT_TRUE(window.cmdContinue.Enabled());
    EXPECT_EQ(window.cmdContinue.BackColor(), ui::colourActNext);
    EXPECT_EQ(grid.Cols(), 8);
    EXPECT_EQ(grid.TextMatrix(0, 4), "Method Line");

    const int row = rowOf(grid, "600-000-014", "ax = R + 2");
    ASSERT_GT(row, 0);
    // Column 1 holds the class, column 2 the Method name, and column 0 the row number.
    EXPECT_EQ(grid.TextMatrix(row, 1), "1");
    EXPECT_EQ(grid.TextMatrix(row, 2), "SquareRoot");
    EXPECT_EQ(grid.TextMatrix(row, 0), std::to_string(row));
    // The distance examples of classes 11 and 12 share their last line.
    const int shared = rowOf(grid, "600-000-017", "ax = SquareRoot(ax)");
    ASSERT_GT(shared, 0);
    // Column 5 holds 2 here because two Methods use this same line.
    EXPECT_EQ(grid.TextMatrix(shared, 5), "2");
}

TEST_F(ReviewWindowsTest, TheLinePoolTakesTheCurrentClassLinesAsWords) {
    // Class 11 has lines in the Library and class 30, used below, has none.
    lngMethodClassGP = 11;
    ASSERT_TRUE(CurrentQuosCreation("Playground"));
    FrmLineLibrary& window = frmLineLibrary();
    // Returns one word per row of class 11, in grid row order, and writes each word's currency
    // text and hex into columns 6 and 7.
    const std::vector<std::int64_t> pool = window.LineLibraryToCurrency(6);
    const GridModel& grid = window.Grid1.grid();
    std::size_t classRows = 0;
    for (int r = 1; r < grid.Rows(); ++r) {
        if (grid.TextMatrix(r, 1) != "11") {
            EXPECT_EQ(grid.TextMatrix(r, 6), "");
            continue;
        }
        ASSERT_LT(classRows, pool.size());
        EXPECT_EQ(grid.TextMatrix(r, 6), currencyTextFromWord(pool[classRows]));
        EXPECT_EQ(grid.TextMatrix(r, 7), lineLibraryWordHex(pool[classRows]));
        // Each word must equal lineLibraryWord of the row's line text for class 11, with the same
        // 6 that was passed to LineLibraryToCurrency.
        EXPECT_EQ(pool[classRows], lineLibraryWord(grid.TextMatrix(r, 4), 11, 6));
        ++classRows;
    }
    EXPECT_GT(classRows, 0u);
    EXPECT_EQ(pool.size(), classRows);
    // The pool is also kept in the global curLineLibraryWordsGP, which TearDown clears.
    EXPECT_EQ(curLineLibraryWordsGP, pool);

    lngMethodClassGP = 30;
    // No rows match class 30, so the pool is empty.
    EXPECT_TRUE(window.LineLibraryToCurrency(6).empty());
}

TEST_F(ReviewWindowsTest, AHeaderClickSortsAndRenumbers) {
    FrmLineLibrary& window = frmLineLibrary();
    // Clicking header cell (0, 4) sorts by the Method Line column.
    window.Grid1.setMouseCell(0, 4);
    window.Grid1_Click();
    const GridModel& grid = window.Grid1.grid();
    for (int r = 1; r < grid.Rows(); ++r) EXPECT_EQ(grid.TextMatrix(r, 0), std::to_string(r));
    // The sort direction is read from the first and last rows rather than assumed, and then every
    // neighbouring pair must keep that direction.
    const bool ascending = grid.TextMatrix(1, 4) <= grid.TextMatrix(grid.Rows() - 1, 4);
    for (int r = 2; r < grid.Rows(); ++r) {
        const std::string& above = grid.TextMatrix(r - 1, 4);
        const std::string& below = grid.TextMatrix(r, 4);
        EXPECT_TRUE(ascending ? above <= below : above >= below) << r;
    }
}

TEST_F(ReviewWindowsTest, TheStateWindowShowsEveryPropertyOfEveryObject) {
    lngMethodClassGP = 11;
    ASSERT_TRUE(CurrentQuosCreation("Playground"));
    // The name arrays are indexed from 1 with slot 0 unused, hence the minus 1. At least two
    // properties are needed because row 2 is read below.
    const int objects = static_cast<int>(CurrentQuosGP.strObjectNames.size()) - 1;
    const int properties = static_cast<int>(CurrentQuosGP.strPropertyNames.size()) - 1;
    ASSERT_GT(objects, 0);
    ASSERT_GT(properties, 1);
    // The indices are object, property, trial and step. So object 1 and property 2 at trial 3,
    // step 4 show in grid row 2, column 2, because column 1 holds the property names.
    dblTrialValuesGP(1, 2, 3, 4) = 12.5;
    dblTrialValuesGP(objects, properties, 3, 4) = -0.25;

    FrmQuovixState& state = frmQuovixState();
    state.GridBuilder(3, 4);
    state.setStepTitle(4);
    const GridModel& grid = state.Grid1.grid();
    // The columns are the row number, the property name, and one column per object. The rows are
    // one header plus one per property.
    EXPECT_EQ(grid.Cols(), objects + 2);
    EXPECT_EQ(grid.Rows(), properties + 1);
    EXPECT_EQ(grid.TextMatrix(0, 0), "Row");
    EXPECT_EQ(grid.TextMatrix(0, 1), "Property");
    EXPECT_EQ(grid.TextMatrix(0, 2), " 1 " + CurrentQuosGP.strObjectNames[1]);
    EXPECT_EQ(grid.TextMatrix(2, 0), "2");
    EXPECT_EQ(grid.TextMatrix(2, 1), CurrentQuosGP.strPropertyNames[2]);
    EXPECT_EQ(grid.TextMatrix(2, 2), "12.5");
    EXPECT_EQ(grid.TextMatrix(properties, objects + 1), "-0.25");
    // A value that was never set shows as "0".
    EXPECT_EQ(grid.TextMatrix(1, 2), "0");
    EXPECT_EQ(state.lblTitle.Caption(), QStringLiteral("Values shown are for Step 4"));

    // A trial beyond the trial data is reported and the grid paints again.
    state.GridBuilder(21, 1);
    // Trial 21 lies beyond the trial data, so building the grid records an error, yet Redraw is
    // switched back on.
    EXPECT_FALSE(recordedErrors().empty());
    EXPECT_TRUE(grid.Redraw());

    // Escape goes to the run window's key handler; other keys stay here.
    std::vector<int> passed;
    // The callback records key plus 1000 times shift, so one number shows both the key and the
    // shift state.
    state.runWindowKeyDown = [&](int& key, int shift) { passed.push_back(key + 1000 * shift); };
    int key = ui::vbKeyEscape;
    state.Form_KeyDown(key, 0);
    key = ui::vbKeyF1 + 7;
    state.Form_KeyDown(key, 0);
    EXPECT_EQ(passed, std::vector<int>{ui::vbKeyEscape});
}

TEST(ReviewStateGridTest, AnEnvironmentWithoutObjectsHasNoObjectColumns) {
    GridModel grid;
    CurrentQuosRecord env;
    env.strPropertyNames = {"", "XAxis", "YAxis"};
    TrialValueArray values;
    // The object names are empty, so only the Row and Property columns remain. The empty slot 0 of
    // the property names plus two names gives a header and two rows.
    reviewStateGridBuild(grid, env, values, 1, 1);
    EXPECT_EQ(grid.Cols(), 2);
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(2, 1), "YAxis");
    EXPECT_TRUE(grid.Redraw());
}

}  // namespace
}  // namespace quovix::test
