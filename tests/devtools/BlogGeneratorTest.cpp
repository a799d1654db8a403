/*
 * Drives the blog generator window through its Start button, with the fixture recording each
 * program end instead of ending the test. The first test runs Start twice on a folder that does
 * not exist yet. Each run must end the program once and leave exactly 100 files, each equal to
 * blogWeekPage for its week, so a second run replaces the pages rather than adding to them. The
 * second test gives three folders that are refused in different ways and expects messages or an
 * error record, with no exit.
 */
#include <fstream>

#include "DevtoolsTestSupport.h"
#include "common/DataRoot.h"
#include "devtools/BlogWeek.h"
#include "devtools/DeveloperWindows.h"
#include "devtools/frmBlogGenerator.h"

namespace quovix::test {
namespace {

namespace fs = std::filesystem;

using BlogGeneratorTest = DevtoolsTest;

TEST_F(BlogGeneratorTest, StartWritesTheHundredPagesWholeThenEndsTheProgram) {
    openDeveloperWindow(QStringLiteral("frmBlogGenerator"));
    FrmBlogGenerator& window = frmBlogGenerator();
    // The day box starts out holding its own control name as its text.
    EXPECT_EQ(window.txtDay.Text(), QStringLiteral("txtDay"));
    // The folder is not created here, so listing it below only works if Start made it.
    const fs::path folder = folderFor("pages") / "diary";  // made by Start
    window.txtFolder.setText(QString::fromStdString(folder.string()));

    for (int run = 1; run <= 2; ++run) {
        window.cmdStart.click();
        // exits counts calls to the fixture's exit routine, so run n expects n: each Start ends
        // the program exactly once.
        EXPECT_EQ(exits, run);
        int pages = 0;
        for (const auto& entry : fs::directory_iterator(folder)) {
            (void)entry;
            ++pages;
        }
        EXPECT_EQ(pages, 100);
        // Replaced, never added to.
        for (std::int32_t week = kFirstBlogWeek; week <= kLastBlogWeek; ++week) {
            // ASSERT stops at the first page that differs, and the streamed week number names it.
            ASSERT_EQ(fileBytes(folder / blogWeekFileName(week)), blogWeekPage(week)) << week;
        }
    }
    // The first 31 bytes are the 29-character directive plus CR LF, so the page opens with that
    // directive ending in CR LF.
    EXPECT_EQ(fileBytes(folder / "week201.asp").substr(0, 31), "<% @LANGUAGE = QuovixBasic %>\r\n");
    EXPECT_TRUE(messages().empty());
}

TEST_F(BlogGeneratorTest, AFolderThatMayNotTakeThePagesIsAMessageAndTheProgramStays) {
    openDeveloperWindow(QStringLiteral("frmBlogGenerator"));
    FrmBlogGenerator& window = frmBlogGenerator();
    const fs::path insideRoot = dataRoot() / "Diary";
    // blocked names a plain file, so asking the system to make a folder at that path fails.
    const fs::path blocked = folderFor("blocked") / "file";
    std::ofstream(blocked) << "a file, not a folder";
    // In order: a folder inside the data root, a relative path, and the blocked file path; only
    // the first two are refused with a message box.
    for (const fs::path& folder : {insideRoot, fs::path("relative/diary"), blocked}) {
        window.txtFolder.setText(QString::fromStdString(folder.string()));
        window.cmdStart.click();
    }
    EXPECT_FALSE(fs::exists(insideRoot));
    EXPECT_FALSE(fs::exists("relative"));
    // The blocked path adds no message box; it shows up only as the one recorded error below.
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_TRUE(messages()[0].contains(QStringLiteral("inside QUOVIX's own data folder")));
    EXPECT_TRUE(messages()[1].contains(QStringLiteral("whole path")));
    // A folder the system will not make is said as a save's failure, naming it.
    ASSERT_EQ(recordedErrors().size(), 1u);
    EXPECT_EQ(recordedErrors()[0].source, "113");
    EXPECT_NE(recordedErrors()[0].description.find("'" + blocked.string() + "'"), std::string::npos)
        << recordedErrors()[0].description;
    // None of the three refusals ends the program, and the window stays open.
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(window.isVisible());
}

}  // namespace
}  // namespace quovix::test
