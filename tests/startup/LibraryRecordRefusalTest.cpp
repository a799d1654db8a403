// A Library record edited by hand, one line of it, and the program started on it from a fresh data root:
// the start ends at the start-up check's fatal advice, and the advice names the file and the line at
// fault, before anything loads the record.

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "ProgramRoadSupport.h"
#include "common/FileStore.h"
#include "library/FirstRunLibrary.h"
#include "startup/prjMain.h"

namespace quovix::test {
namespace {

namespace fs = std::filesystem;

struct RecordEdit {
    const char* title;
    const char* file;  // under Library/
    std::string from;  // the first place of the file that holds it is changed
    std::string to;
    int line;  // the file's line at fault, counted from 1
};

void PrintTo(const RecordEdit& edit, std::ostream* os) {
    *os << edit.title;
}

class BrokenLibraryRecord : public ProgramRoadTest, public ::testing::WithParamInterface<RecordEdit> {};

TEST_P(BrokenLibraryRecord, EndsTheStartNamingItsFileAndLine) {
    const RecordEdit& edit = GetParam();
    ASSERT_GT(installFirstRunLibrary(), 0);
    const fs::path file = root() / "Library" / edit.file;
    std::string text = readFileBytes(file);
    const std::size_t at = text.find(edit.from);
    ASSERT_NE(at, std::string::npos);
    saveBytesAtomically(file, text.replace(at, edit.from.size(), edit.to));
    std::optional<std::size_t> endedAtAdvice;
    setFinalExitStep([&](int) {
        if (!endedAtAdvice) endedAtAdvice = advices.size();
        throw MainTestStop();
    });
    ui::queueModalAnswer(1);  // Continue, on the first advice shown

    try {
        Main();
    } catch (const MainTestStop&) {
    }

    ASSERT_TRUE(endedAtAdvice.has_value()) << "the start went on";
    ASSERT_GE(*endedAtAdvice, 1u);
    const AdviceRequest& ending = advices[*endedAtAdvice - 1];
    EXPECT_EQ(ending.calledFrom, "QEYHCBSJK");
    EXPECT_EQ(ending.type, 114);
    const std::string name = file.filename().string();
    EXPECT_NE(ending.text.find("Line " + std::to_string(edit.line) + " of the file '" + name + "'"),
              std::string::npos)
        << ending.text;
    EXPECT_NE(ending.text.find(file.string()), std::string::npos) << ending.text;
}

const std::string kNul(1, '\0');

INSTANTIATE_TEST_SUITE_P(
    OneLineEdits, BrokenLibraryRecord,
    ::testing::Values(
        RecordEdit{"TabInAMethodsCategory", "Methods/Method 600-000-010.qthd", "Maths ONE", "M\taths ONE", 5},
        RecordEdit{"BackspaceAfterAMethodsSeparator", "Methods/Method 600-000-006.qthd", "----------\r\n600",
                   "----------\b\r\n600", 1},
        RecordEdit{"UndefinedByteInAMethodsCodeLine", "Methods/Method 600-000-014.qthd", "1: ax = R + 2",
                   "1: ax = R\x81 + 2", 10},
        RecordEdit{"NulStartingAnObjectsListLine", "Objects/Object 300-000-001.qtxt",
                   "----------\r\n600-000-021", "----------" + kNul + "\r\n600-000-021", 15},
        RecordEdit{"TabInAnObjectsPropertyValue", "Objects/Object 300-000-001.qtxt", "200-000-001,120",
                   "200-000-001,\t120", 9},
        RecordEdit{"FormFeedInAPropertysName", "Properties/Property 200-000-006.qtxt", "Foreground Colour",
                   "Foreground\fColour", 3},
        RecordEdit{"LineSeparatorAsAnEnvironmentsName", "Environments/Environment 100-000-001.qtxt",
                   "Playground\r\nExample", "\xE2\x80\xA8\r\nExample", 4},
        RecordEdit{"DeleteAfterAnEnvironmentsObject", "Environments/Environment 100-000-001.qtxt",
                   "300-000-007", "300-000-007\x7F", 53}),
    [](const ::testing::TestParamInfo<RecordEdit>& info) { return std::string(info.param.title); });

}  // namespace
}  // namespace quovix::test
