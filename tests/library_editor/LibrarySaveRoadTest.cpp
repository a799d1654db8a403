// A Library record saved on a disk that refuses it, from the program's own start with its error logger
// and advice window: the cause said once, in the system's words and never as a fatal error, with the record
// that has NOT been saved; the Library stays open, its list showing what is stored while the edit boxes keep
// what the user typed, the stored record whole, nothing hidden left beside it; and the same Continue saves
// the record once the disk has room again.

#include <QTest>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/DataRoot.h"
#include "library_editor/frmLibrary.h"
#include "shell/ShellRoadSupport.h"
#include "support/MountedFolder.h"

namespace quovix::test {
namespace {

namespace fs = std::filesystem;

class LibrarySaveRoad : public ShellRoadTest {
protected:
    void SetUp() override {
        ShellRoadTest::SetUp();
        runWithTheProgramsLogger();
        continueFromReception(kReceptionLibrary);
    }

    static fs::path objects() { return dataPath({"Library", "Objects"}); }
    static fs::path archives() { return dataPath({"Library", "Archives"}); }
    static fs::path record() { return objects() / "Object 300-000-001.qtxt"; }

    static void clickRow(ui::FlexGrid& grid, const std::string& id) {
        int row = 1;
        while (row < grid.grid().Rows() && grid.grid().TextMatrix(row, 1) != id) ++row;
        const QRect cell = grid.visualRect(grid.model()->index(row - 1, 2));
        ASSERT_TRUE(cell.isValid()) << id;
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }
    // The cells of the record's row as the list shows them.
    static std::vector<std::string> rowCells(ui::FlexGrid& grid, const std::string& id) {
        std::vector<std::string> cells;
        for (int row = 1; row < grid.grid().Rows(); ++row) {
            if (grid.grid().TextMatrix(row, 1) != id) continue;
            for (int col = 0; col < grid.grid().Cols(); ++col)
                cells.push_back(grid.grid().TextMatrix(row, col));
        }
        return cells;
    }
    static std::vector<std::string> ids(ui::FlexGrid& grid) {
        std::vector<std::string> listed;
        for (int row = 1; row < grid.grid().Rows(); ++row) listed.push_back(grid.grid().TextMatrix(row, 1));
        return listed;
    }
    static void typeInto(ui::TextBox& box, const QString& text) {
        box.setFocus();
        box.selectAll();
        QTest::keyClicks(&box, text);
    }
};

TEST_F(LibrarySaveRoad, AnAmendTheDiskRefusesIsSaidOnceAndSavedWhenThereIsRoom) {
    using Kind = MountedFolder::Kind;
    struct Case {
        const char* what;
        fs::path folder;
        Kind kind;
        const char* systemWords;
        const char* fileNamed;
    };
    const Case cases[] = {
        {"the record's folder full", objects(), Kind::FullHoldingItsFiles, "No space left on device",
         "Objects/Object 300-000-001.qtxt'"},
        {"the record's folder read-only", objects(), Kind::ReadOnly, "Read-only file system",
         "Objects/Object 300-000-001.qtxt'"},
        {"the archive full", archives(), Kind::Full, "No space left on device", "Object 300-000-001 0"},
        {"the archive read-only", archives(), Kind::ReadOnly, "Read-only file system",
         "Object 300-000-001 0"},
    };
    FrmLibrary& library = frmLibrary();
    ASSERT_TRUE(library.isVisible());
    QTest::mouseClick(&library.optMode[1], Qt::LeftButton);
    ASSERT_EQ(strLibraryModeGP, "OBJECTS");
    fs::create_directories(archives());
    int tries = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A second click on the chosen row lets it go: the saved row is chosen afresh.
        clickRow(library.Grid1, "300-000-002");
        clickRow(library.Grid1, "300-000-001");
        ASSERT_TRUE(library.cmdContinue.isEnabled());
        const QString typed = QStringLiteral("A ball saved at the %1 try").arg(++tries);
        typeInto(library.txtCurrent[6], typed);
        const std::string before = fileBytes(record());

        MountedFolder refusing(c.folder, c.kind);
        if (!refusing.mounted()) GTEST_SKIP() << "this process may not mount";
        const std::vector<std::string> held = namesBesideTheFiller(objects());
        const std::vector<std::string> archived = namesBesideTheFiller(archives());
        const std::vector<std::string> stored = rowCells(library.Grid1, "300-000-001");
        std::vector<std::string> shownBehindTheAdvice;
        ui::queueModalAction([&](QWidget&) {
            shownBehindTheAdvice = rowCells(library.Grid1, "300-000-001");
            return 1;
        });
        std::size_t from = advices.size();
        QTest::mouseClick(&library.cmdContinue, Qt::LeftButton);

        const std::vector<std::string> problems = problemsAdvised(from);
        ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
        EXPECT_TRUE(problems[0].starts_with("113 ")) << problems[0];
        EXPECT_NE(problems[0].find(c.systemWords), std::string::npos) << problems[0];
        EXPECT_NE(problems[0].find(c.fileNamed), std::string::npos) << problems[0];
        EXPECT_NE(
            problems[0].find(". Accordingly the Object '300-000-001' has NOT been saved: nothing has been "
                             "deleted or changed."),
            std::string::npos)
            << problems[0];
        EXPECT_EQ(shownBehindTheAdvice, stored) << "the list shows the comment and date stored";
        EXPECT_EQ(rowCells(library.Grid1, "300-000-001"), stored);
        EXPECT_FALSE(endedWith.has_value()) << "the program goes on";
        EXPECT_TRUE(library.isVisible());
        EXPECT_EQ(library.txtCurrent[6].Text(), typed);
        EXPECT_EQ(fileBytes(record()), before);
        EXPECT_EQ(namesBesideTheFiller(objects()), held) << "no temporary left";
        EXPECT_EQ(namesBesideTheFiller(archives()), archived) << "no copy of a record that stays as it was";

        if (c.kind == Kind::ReadOnly) {
            refusing.unmount();
        } else {
            refusing.clear();
        }
        from = advices.size();
        QTest::mouseClick(&library.cmdContinue, Qt::LeftButton);
        EXPECT_EQ(problemsAdvised(from), std::vector<std::string>{});
        EXPECT_NE(fileBytes(record()).find(typed.toStdString()), std::string::npos);
        EXPECT_EQ(rowCells(library.Grid1, "300-000-001").back(), typed.toStdString());
    }
}

// A new record (a copy, a creation) the disk refuses is no row of the list, behind the advice or after it;
// the boxes keep the name typed, and the same Continue saves it once there is room.
TEST_F(LibrarySaveRoad, ANewRecordTheDiskRefusesIsNoRowOfTheList) {
    FrmLibrary& library = frmLibrary();
    for (const int action : {2, 3}) {
        SCOPED_TRACE(action == 2 ? "COPY" : "CREATE");
        // The kind chosen afresh starts with nothing chosen.
        QTest::mouseClick(&library.optMode[2], Qt::LeftButton);
        QTest::mouseClick(&library.optMode[1], Qt::LeftButton);
        QTest::mouseClick(&library.optAction[action], Qt::LeftButton);
        clickRow(library.Grid1, "300-000-001");
        const QString name = QStringLiteral("Teal Ball %1").arg(action);
        typeInto(library.txtCurrent[2], name);
        const std::string newId = library.txtCurrent[1].Text().toStdString();
        ASSERT_TRUE(library.cmdContinue.isEnabled());
        const std::vector<std::string> listed = ids(library.Grid1);

        MountedFolder full(objects(), MountedFolder::Kind::FullHoldingItsFiles);
        if (!full.mounted()) GTEST_SKIP() << "this process may not mount";
        std::vector<std::string> listedBehindTheAdvice;
        ui::queueModalAction([&](QWidget&) {
            listedBehindTheAdvice = ids(library.Grid1);
            return 1;
        });
        std::size_t from = advices.size();
        QTest::mouseClick(&library.cmdContinue, Qt::LeftButton);

        const std::vector<std::string> problems = problemsAdvised(from);
        ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
        EXPECT_NE(problems[0].find("Accordingly the Object '" + newId + "' has NOT been saved"),
                  std::string::npos)
            << problems[0];
        EXPECT_EQ(listedBehindTheAdvice, listed);
        EXPECT_EQ(ids(library.Grid1), listed);
        EXPECT_EQ(library.txtCurrent[2].Text(), name);

        full.clear();
        from = advices.size();
        QTest::mouseClick(&library.cmdContinue, Qt::LeftButton);
        EXPECT_EQ(problemsAdvised(from), std::vector<std::string>{});
        const std::vector<std::string> after = ids(library.Grid1);
        EXPECT_NE(std::find(after.begin(), after.end(), newId), after.end()) << newId;
        EXPECT_NE(fileBytes(objects() / ("Object " + newId + ".qtxt")).find(name.toStdString()),
                  std::string::npos);
    }
}

// What an Object holds, changed by the green button: a Property added to it, one removed. A save the disk
// refuses leaves the Object's list showing what is stored, behind the advice and after it, and the same
// Continue saves the change once there is room.
TEST_F(LibrarySaveRoad, AListChangeTheDiskRefusesLeavesTheListAsStored) {
    FrmLibrary& library = frmLibrary();
    struct Case {
        const char* what;
        int action;
        const char* chosen;  // the Property chosen: in the Library's list (Grid3) or the Object's (Grid2)
        bool added;
    };
    const Case cases[] = {{"a Property added", 7, "200-000-004", true},
                          {"a Property removed", 9, "200-000-003", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTest::mouseClick(&library.optMode[2], Qt::LeftButton);
        QTest::mouseClick(&library.optMode[1], Qt::LeftButton);
        QTest::mouseClick(&library.optAction[c.action], Qt::LeftButton);
        clickRow(library.Grid1, "300-000-001");
        clickRow(c.added ? library.Grid3 : library.Grid2, c.chosen);
        ASSERT_TRUE(library.cmdContinue.isEnabled());
        const std::vector<std::string> stored = ids(library.Grid2);
        const std::string before = fileBytes(record());

        MountedFolder full(objects(), MountedFolder::Kind::FullHoldingItsFiles);
        if (!full.mounted()) GTEST_SKIP() << "this process may not mount";
        if (!c.added) ui::queueModalAnswer(vbYes);  // "Do you wish to REMOVE ..."
        std::vector<std::string> listedBehindTheAdvice;
        ui::queueModalAction([&](QWidget&) {
            listedBehindTheAdvice = ids(library.Grid2);
            return 1;
        });
        std::size_t from = advices.size();
        QTest::mouseClick(&library.cmdContinue, Qt::LeftButton);

        const std::vector<std::string> problems = problemsAdvised(from);
        ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
        EXPECT_NE(problems[0].find("Accordingly the Object '300-000-001' has NOT been saved"),
                  std::string::npos)
            << problems[0];
        EXPECT_EQ(listedBehindTheAdvice, stored);
        EXPECT_EQ(ids(library.Grid2), stored);
        EXPECT_EQ(fileBytes(record()), before);

        // The row chosen is still chosen: the same Continue tries again.
        full.clear();
        if (!c.added) ui::queueModalAnswer(vbYes);
        from = advices.size();
        QTest::mouseClick(&library.cmdContinue, Qt::LeftButton);
        EXPECT_EQ(problemsAdvised(from), std::vector<std::string>{});
        const std::vector<std::string> listed = ids(library.Grid2);
        EXPECT_EQ(std::find(listed.begin(), listed.end(), c.chosen) != listed.end(), c.added);
        EXPECT_EQ(fileBytes(record()).find(std::string(c.chosen) + ",") != std::string::npos, c.added);
    }
}

// A disk full everywhere, the Error Log's folder too: the save's advice says that its error could not be
// added to the Error Log, as the other saves' advices do, rather than leave the user to look for it there.
TEST_F(LibrarySaveRoad, ADiskFullToTheErrorLogSaysTheErrorWasNotLogged) {
    FrmLibrary& library = frmLibrary();
    QTest::mouseClick(&library.optMode[1], Qt::LeftButton);
    clickRow(library.Grid1, "300-000-001");
    typeInto(library.txtCurrent[6], QStringLiteral("A ball saved on a full disk"));
    const std::string before = fileBytes(record());
    fs::create_directories(archives());
    MountedFolder archive(archives(), MountedFolder::Kind::FullOfNames);
    MountedFolder log(dataPath({"Error Log"}), MountedFolder::Kind::FullOfNames);
    if (!archive.mounted() || !log.mounted()) GTEST_SKIP() << "this process may not mount";
    const std::size_t from = advices.size();
    QTest::mouseClick(&library.cmdContinue, Qt::LeftButton);

    const std::vector<std::string> problems = problemsAdvised(from);
    ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
    EXPECT_TRUE(problems[0].starts_with("113 ")) << problems[0];
    EXPECT_NE(problems[0].find("Archives/Object 300-000-001 001.qtxt' (No space left on device)"),
              std::string::npos)
        << problems[0];
    EXPECT_NE(
        problems[0].find("This error could not be added to the Error Log: Disk full: '" +
                         dataPath({"Error Log", "Error Log.qtxt"}).string() + "' (No space left on device)"),
        std::string::npos)
        << problems[0];
    EXPECT_FALSE(endedWith.has_value());
    EXPECT_EQ(library.txtCurrent[6].Text(), QStringLiteral("A ball saved on a full disk"));
    EXPECT_EQ(fileBytes(record()), before);
}

}  // namespace
}  // namespace quovix::test
