// Every developer window that writes into a folder the user typed, on a disk that refuses it (a full
// tmpfs, a read-only bind mount, a folder to be made on a read-only disk): the refusal is said once, as
// a save's failure naming the file or folder and the system's words, never as a fatal problem; no part
// of a file and no temporary is left, nothing after it is tried, the window keeps what was typed and
// the program goes on.

#include <QImage>
#include <fstream>
#include <functional>

#include "DevtoolsTestSupport.h"
#include "devtools/BlogWeek.h"
#include "devtools/DeveloperWindows.h"
#include "devtools/frmBlogGenerator.h"
#include "devtools/frmMarkData1.h"
#include "devtools/frmMarkData2.h"
#include "devtools/frmWatermark.h"
#include "support/MountedFolder.h"

namespace quovix::test {
namespace {

namespace fs = std::filesystem;

using RefusingDiskTest = DevtoolsTest;

struct Writer {
    const char* window;
    // Types the input and `out` into the window and presses Start.
    std::function<void(const fs::path& input, const fs::path& out)> start;
    // The input the window reads (made beside the test's folder).
    std::function<fs::path(const fs::path& beside)> input;
    // The first file the window writes into `out`: the one a refusal names.
    std::string firstFile;
    const char* folderBox;  // where the output folder is typed
};

template <class Window>
void typedAndStarted(Window& window, const fs::path& input, const fs::path& out) {
    window.txtReadFolder.setText(QString::fromStdString(input.string()));
    window.txtWriteFolder.setText(QString::fromStdString(out.string()));
    window.cmdStart.click();
}

fs::path listing(const fs::path& beside) {
    const fs::path file = beside / "listing.inc";
    std::ofstream(file, std::ios::binary) << "Go: 600-000-001&nbsp;Go<br>\r\n";
    return file;
}

fs::path twoPictures(const fs::path& beside) {
    const fs::path folder = beside / "pictures";
    fs::create_directories(folder);
    for (const char* name : {"a.png", "b.png"}) {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::white);
        picture.save(QString::fromStdString((folder / name).string()), "PNG");
    }
    return folder;
}

const Writer kWriters[] = {
    {"frmWatermark",
     [](const fs::path& in, const fs::path& out) { typedAndStarted(frmWatermark(), in, out); }, twoPictures,
     "a.bmp", "txtWriteFolder"},
    {"frmMarkData1",
     [](const fs::path& in, const fs::path& out) { typedAndStarted(frmMarkData1(), in, out); }, listing,
     "new.inc", "txtWriteFolder"},
    {"frmMarkData2",
     [](const fs::path& in, const fs::path& out) { typedAndStarted(frmMarkData2(), in, out); }, listing,
     "new.inc", "txtWriteFolder"},
    {"frmBlogGenerator",
     [](const fs::path&, const fs::path& out) {
         frmBlogGenerator().txtFolder.setText(QString::fromStdString(out.string()));
         frmBlogGenerator().cmdStart.click();
     },
     [](const fs::path&) { return fs::path(); }, blogWeekFileName(kFirstBlogWeek), "txtFolder"},
};

struct Refusal {
    const char* name;
    MountedFolder::Kind kind;
    bool folderToBeMade;  // the output folder is a new one inside the refusing folder
    const char* systemWords;
};

const Refusal kRefusals[] = {
    {"full", MountedFolder::Kind::Full, false, "No space left on device"},
    {"read-only", MountedFolder::Kind::ReadOnly, false, "Read-only file system"},
    {"new folder on read-only", MountedFolder::Kind::ReadOnly, true, "Read-only file system"},
};

TEST_F(RefusingDiskTest, EachWriterSaysTheRefusalOnceAndLeavesNothing) {
    for (const Writer& writer : kWriters) {
        ui::QuovixForm& window = *openDeveloperWindow(QString::fromLatin1(writer.window));
        for (const Refusal& refusal : kRefusals) {
            SCOPED_TRACE(std::string(writer.window) + " on a " + refusal.name + " disk");
            const fs::path refusing = folderFor(std::string(writer.window) + "-" + refusal.name);
            const fs::path input = writer.input(folderFor(std::string(writer.window) + "-input"));
            MountedFolder mount(refusing, refusal.kind);
            if (!mount.mounted()) GTEST_SKIP() << "this process may not mount";
            const fs::path out = refusal.folderToBeMade ? refusing / "new" : refusing;
            const fs::path named = refusal.folderToBeMade ? out : out / writer.firstFile;
            clearRecordedErrors();
            const std::size_t messagesBefore = messages().size();

            writer.start(input, out);

            ASSERT_EQ(recordedErrors().size(), 1u) << "said once";
            const ErrorInfo& said = recordedErrors()[0];
            EXPECT_EQ(said.source, "113") << "a serious problem, never a fatal one";
            EXPECT_NE(said.description.find("'" + named.string() + "' (" + refusal.systemWords + ")"),
                      std::string::npos)
                << said.description;
            EXPECT_EQ(messages().size(), messagesBefore) << "nothing said besides, no \"done\"";
            EXPECT_TRUE(namesBesideTheFiller(refusing).empty()) << "no file, no part of one, no temporary";
            EXPECT_EQ(exits, 0);
            EXPECT_TRUE(window.isVisible());
            const auto* typed = window.findChild<ui::TextBox*>(QString::fromLatin1(writer.folderBox));
            ASSERT_TRUE(typed);
            EXPECT_EQ(typed->Text().toStdString(), out.string()) << "what was typed is kept";
        }
    }
}

}  // namespace
}  // namespace quovix::test
