/*
 * Runs frmMarkData1 and frmMarkData2 end to end on real files. Each test writes an input listing
 * with CRLF line ends, types its path and an output folder into the window, presses Start and
 * compares the bytes written. writeBytes opens in binary mode so the CRLFs reach the file
 * unchanged. The checks cover the marked output, which files are made, the progress box, the
 * messages shown, and what happens when the input is missing.
 */
#include <fstream>

#include "DevtoolsTestSupport.h"
#include "devtools/DeveloperWindows.h"
#include "devtools/frmMarkData1.h"
#include "devtools/frmMarkData2.h"

namespace quovix::test {
namespace {

namespace fs = std::filesystem;

using MarkDataWindowsTest = DevtoolsTest;

void writeBytes(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST_F(MarkDataWindowsTest, MarkData1WritesTheMarkedCopyAndSaysDone) {
    openDeveloperWindow(QStringLiteral("frmMarkData1"));
    FrmMarkData1& window = frmMarkData1();
    const fs::path input = folderFor("in") / "listing.inc";
    std::string listing = "03 Ball, 300-000-015<br>\r\n5 Radius,  200-000-008, 12<br>\r\n";
    // 150 filler lines take the listing past 100 lines, so the progress box receives exactly one
    // report, 100.
    for (int i = 0; i < 150; ++i) listing += "x\r\n";
    writeBytes(input, listing);
    const fs::path out = folderFor("out") / "marked";  // no final separator
    window.txtReadFolder.setText(QString::fromStdString(input.string()));
    window.txtWriteFolder.setText(QString::fromStdString(out.string()));
    window.cmdStart.click();

    std::string expected =
        "03 Ball, 300-000-015<br>\r\n5 Radius,  200-000-008, <font color='red'><b>12</b></font><br>\r\n";
    for (int i = 0; i < 150; ++i) expected += "x\r\n";
    expected += "\r\n\r\n";  // the empty last line, and the writer's own line end
    EXPECT_EQ(fileBytes(out / "new.inc"), expected);
    // The first window writes only new.inc, while the second also writes new.html.
    EXPECT_FALSE(fs::exists(out / "new.html"));
    EXPECT_EQ(window.txtLine.Text(), QStringLiteral("100"));
    EXPECT_EQ(messages(), std::vector<QString>{QStringLiteral("done")});
    EXPECT_TRUE(window.isVisible());
}

TEST_F(MarkDataWindowsTest, MarkData2WritesNewIncAndNewHtml) {
    openDeveloperWindow(QStringLiteral("frmMarkData2"));
    FrmMarkData2& window = frmMarkData2();
    const fs::path input = folderFor("in") / "summary.inc";
    // This input has no final line end, yet the output still ends with two CRLFs: one after the
    // last line and one added by the writer.
    writeBytes(input, "Go: 600-000-001&nbsp;Go<br>\r\nplain");
    const fs::path out = folderFor("out");
    window.txtReadFolder.setText(QString::fromStdString(input.string()));
    // The output folder is typed here with a trailing separator and in the first test without one;
    // both reach the same file names.
    window.txtWriteFolder.setText(QString::fromStdString(out.string() + "/"));
    window.cmdStart.click();
    const std::string expected =
        "<font color='red'><b>Go</b></font>: 600-000-001&nbsp;<font "
        "color='red'><b>Go</b></font><br>\r\nplain\r\n\r\n";
    EXPECT_EQ(fileBytes(out / "new.inc"), expected);
    EXPECT_EQ(fileBytes(out / "new.html"), expected);
    // Unlike the first window, the second says nothing when it succeeds.
    EXPECT_TRUE(messages().empty());
}

TEST_F(MarkDataWindowsTest, AMissingInputIsSaidAndWritesNothing) {
    openDeveloperWindow(QStringLiteral("frmMarkData2"));
    FrmMarkData2& window = frmMarkData2();
    const fs::path out = folderFor("out");
    // An earlier output is left in place to show that a missing input neither overwrites it nor
    // adds new.html.
    writeBytes(out / "new.inc", "earlier");
    const fs::path missing = folderFor("in") / "missing.inc";
    window.txtReadFolder.setText(QString::fromStdString(missing.string()));
    window.txtWriteFolder.setText(QString::fromStdString(out.string()));
    window.cmdStart.click();
    EXPECT_EQ(fileBytes(out / "new.inc"), "earlier");
    EXPECT_FALSE(fs::exists(out / "new.html"));
    EXPECT_EQ(messages(),
              std::vector<QString>{QStringLiteral("The file %1 was not found: nothing was written.")
                                       .arg(QString::fromStdString(missing.string()))});
}

}  // namespace
}  // namespace quovix::test
