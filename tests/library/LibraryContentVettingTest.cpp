/*
 * Tests VetQuovsContentPL, which loads the four record kinds into the editor's Grid1, checks the
 * references between them, and brings up a faulty record. ContentVettingFakeEditor stands in for
 * the editor. Selecting a kind fills its grid from the Library through ControlFilledFromFilePL,
 * and every call is logged with the advice level in force, so tests compare exact call sequences.
 * The fixture helpers drop the loading calls from that log and check that the vetting's own advice
 * level is gone once it ends. The last test calls the table helpers directly over hand-built
 * grids.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "LibraryFixtures.h"
#include "common/CoreHooks.h"
#include "common/FileStore.h"
#include "library/LibraryContentVetting.h"
#include "library/LibraryGridFiller.h"

namespace quovix {
namespace {

namespace fs = std::filesystem;

// The editor as content vetting sees it: selecting a kind lists it in Grid1
// (and, when asked to, fails its loading check); every call is recorded, the
// kinds and actions with the advice level they run at.
class ContentVettingFakeEditor : public LibraryContentVettingHost {
public:
    ContentVettingFakeEditor() { grid.setCols(10); }

    void selectKind(int option) override {
        // Logged before the check below, so selecting the current kind again still appears in the
        // sequence.
        calls.push_back("optMode(" + std::to_string(option) + ")" + at());
        // Selecting the kind already shown does not reload it.
        if (option == kind) return;
        kind = option;
        static constexpr std::array<const char*, 4> kKinds{"METHODS", "OBJECTS", "PROPERTIES",
                                                           "ENVIRONMENTS"};
        // The vetting first selects 4, which is outside 0 to 3: it sets the kind but loads
        // nothing.
        if (option < 0 || option > 3) return;
        std::string id = "0";
        ControlFilledFromFilePL(grid, "Grid1", "Library", kKinds[static_cast<std::size_t>(option)], 1, id);
        // Sets the shared fatal flag after loading, which is the outcome the vetting treats as a
        // failed loading check.
        if (failingKinds.count(option)) blnFatalErrorGP = true;
    }
    void selectAction(int option) override {
        calls.push_back("optAction(" + std::to_string(option) + ")" + at());
    }
    void grid1Clicked(int row, int column) override {
        // Logs the row and column, then the id held in column 1 of that row.
        calls.push_back("Grid1_Clicked(" + std::to_string(row) + ", " + std::to_string(column) + ") " +
                        grid.TextMatrix(row, 1));
    }
    const GridModel& grid1() const override { return grid; }
    void showEditor() override { calls.push_back("Show"); }
    void hideEditor() override { calls.push_back("Hide"); }
    // The user's level, unless the vetting holds one for itself.
    int adviceLevel() const override { return hooks::adviceLevelForWork().value_or(level); }
    std::string at() const { return " at " + std::to_string(adviceLevel()); }
    bool adviceFatalError() const override { return adviceFatal; }
    void clearAdviceFatalError() override { adviceFatal = false; }

    GridModel grid;
    int kind = -1;
    int level = 0;
    // Starts true so tests can see the vetting clear it.
    bool adviceFatal = true;  // left over from an earlier advice
    std::set<int> failingKinds;
    std::vector<std::string> calls;
};

class LibraryContentVetting : public test::LibraryFixtureTest {
protected:
    void writeObjectMethods(const std::vector<std::string>& methods) {
        saveTextFileAtomically(
            root / "Library" / "Objects" / "Object 300-000-005.qtxt",
            test::storedRecordText(
                {{"300-000-005", "Red Ball", "RedBall", "Toy", "s", "c"}, {"200-000-001,12.5"}, methods}));
    }

    // The calls after the four kinds were loaded.
    std::vector<std::string> callsAfterLoading() const {
        const std::vector<std::string>& calls = editor.calls;
        // Drops the first six calls (optMode(4), Hide, and optMode 0 to 3); this needs at least
        // six logged calls.
        return {calls.begin() + 6, calls.end()};
    }

    // However the vetting ended, the user's level is the one read again.
    void expectTheUsersLevelBack() const {
        // No level may be left held by the vetting, whichever way it ended.
        EXPECT_EQ(hooks::adviceLevelForWork(), std::nullopt);
        EXPECT_EQ(editor.adviceLevel(), editor.level);
    }

    ContentVettingFakeEditor editor;
};

TEST_F(LibraryContentVetting, ASoundLibraryPassesAndTheLevelComesBack) {
    editor.level = 1;
    // Set beforehand so a clean pass shows the vetting resets the flag.
    blnFatalErrorGP = true;
    VetQuovsContentPL(editor);
    EXPECT_FALSE(blnFatalErrorGP);
    EXPECT_FALSE(editor.adviceFatal);
    EXPECT_EQ(editor.calls,
              (std::vector<std::string>{"optMode(4) at 2", "Hide", "optMode(0) at 2", "optMode(1) at 2",
                                        "optMode(2) at 2", "optMode(3) at 2"}));
    expectTheUsersLevelBack();
    // The last kind loaded, ENVIRONMENTS, stays selected.
    EXPECT_EQ(editor.kind, 3);
    EXPECT_TRUE(advice.shown.empty());
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(LibraryContentVetting, AKindThatFailsItsLoadingStopsTheVetting) {
    // Loading OBJECTS fails, so the later kinds are never loaded and no reference is checked;
    // otherwise the removed Property would be reported.
    editor.failingKinds = {1};
    fs::remove(root / "Library" / "Properties" / "Property 200-000-001.qtxt");  // never looked for
    VetQuovsContentPL(editor);
    EXPECT_TRUE(blnFatalErrorGP);
    EXPECT_EQ(editor.calls,
              (std::vector<std::string>{"optMode(4) at 2", "Hide", "optMode(0) at 2", "optMode(1) at 2"}));
    expectTheUsersLevelBack();
    EXPECT_TRUE(advice.shown.empty());
}

TEST_F(LibraryContentVetting, AMissingObjectBringsUpItsEnvironment) {
    // The environment lists 300-000-005, which exists, and 300-000-009, which has no file.
    saveTextFileAtomically(
        root / "Library" / "Environments" / "Environment 100-000-001.qtxt",
        test::storedRecordText({{"100-000-001", "Play Room", "PlayRoom", "Indoor", "1", "s", "c"},
                                {},
                                {},
                                {"300-000-005", "300-000-009"}}));
    VetQuovsContentPL(editor);
    // The record is brought up at level 2; after Show, the action and the click run at the user's
    // level of 0.
    EXPECT_EQ(callsAfterLoading(), (std::vector<std::string>{"optMode(3) at 2", "Show", "optAction(1) at 0",
                                                             "Grid1_Clicked(2, 1) 100-000-001"}));
    expectTheUsersLevelBack();
}

TEST_F(LibraryContentVetting, MissingReferencesAreFoundInEveryListedSection) {
    // Lists Method 600-000-055 alongside 600-000-001, and the removed Property 200-000-002 belongs
    // to the Environment.
    writeObjectMethods({"600-000-001,0", "600-000-055,1"});
    fs::remove(root / "Library" / "Properties" / "Property 200-000-002.qtxt");
    VetQuovsContentPL(editor);
    // The Object's Method, then the Environment's Property, at the user's
    // level from the first record brought up.
    EXPECT_EQ(callsAfterLoading(),
              (std::vector<std::string>{"optMode(1) at 2", "Show", "optAction(1) at 0",
                                        "Grid1_Clicked(2, 1) 300-000-005", "optMode(3) at 0", "Show",
                                        "optAction(1) at 0", "Grid1_Clicked(2, 1) 100-000-001"}));
    expectTheUsersLevelBack();
}

TEST_F(LibraryContentVetting, AClassTwentyTwoMethodWithoutASecondaryObjectIsShown) {
    writeObjectMethods({"600-000-001,0", "600-000-022,0"});
    VetQuovsContentPL(editor);
    // Here Show comes first and level 2 stays in force through the click, unlike the
    // missing-reference path.
    EXPECT_EQ(callsAfterLoading(), (std::vector<std::string>{"Show", "optMode(1) at 2", "optAction(5) at 2",
                                                             "Grid1_Clicked(2, 1) 300-000-005"}));
    expectTheUsersLevelBack();
}

TEST_F(LibraryContentVetting, ASecondaryObjectThatIsNoNumberStopsTheVetting) {
    // A secondary object of 'x' cannot be read as a number; the error's number and procedure are
    // pinned.
    writeObjectMethods({"600-000-022,x"});
    VetQuovsContentPL(editor);
    ASSERT_EQ(recordedErrors().size(), 1u);
    EXPECT_EQ(recordedErrors()[0].number, 13);
    EXPECT_EQ(recordedErrors()[0].procedure, "VetQuovsContentPL");
    expectTheUsersLevelBack();
}

TEST(LibraryContentVettingTables, ReferencesAndSecondaryObjectsOverSmallTables) {
    test::useFixtureRoot("LibraryContentVettingTables.small", "library");
    test::AdviceRecorder advice;
    GridModel grid;
    grid.setCols(3);
    grid.setRows(3);
    // Column 0 holds the row numbers 1 and 2.
    for (int r = 1; r < 3; ++r) grid.setTextMatrix(r, 0, std::to_string(r));
    grid.setTextMatrix(1, 1, " 300-000-000 ");
    grid.setTextMatrix(2, 1, "300-000-005");
    grid.setTextMatrix(2, 2, "Red Ball");
    // The rows keep only columns 0 and 1, with spaces trimmed (' 300-000-000 ' becomes
    // '300-000-000'), so 'Red Ball' is dropped; row 0 stays empty.
    const LibraryContentTable objects = libraryContentTable(grid, 2);
    EXPECT_EQ(objects, (LibraryContentTable{{}, {"1", "300-000-000"}, {"2", "300-000-005"}}));

    const LibraryContentTable properties{{}, {"1", "200-000-001"}};
    // The references are read from the fixture's records; row 2, Object 300-000-005, names
    // 200-000-002, which is absent from the properties table.
    const std::vector<LibraryMissingReference> missing =
        libraryMissingReferences("OBJECTS", objects, properties, 2);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].row, 2);
    EXPECT_EQ(missing[0].id, "200-000-002");

    LibraryContentTable methods{
        {}, {"1", "600-000-001", "n", "s", "c", "1"}, {"2", "600-000-022", "n", "s", "c", "22"}};
    EXPECT_EQ(libraryObjectLackingSecondaryObject(objects, methods),
              std::nullopt);  // 600-000-022 has object 2
    methods[1][5] = "22";     // 600-000-001 is given object 0
    // The result is the row of the Object that lacks a secondary object, here row 2; it is nullopt
    // when none lacks one.
    EXPECT_EQ(libraryObjectLackingSecondaryObject(objects, methods), 2);
    EXPECT_TRUE(advice.shown.empty());
}

}  // namespace
}  // namespace quovix
