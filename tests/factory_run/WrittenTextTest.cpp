// Every writer of the program, fed random texts over the whole Windows-1252 repertoire (with the pairs
// whose 1252 bytes are UTF-8, such as "CAFÉ–BAR", and the five characters the code page leaves undefined):
// what it writes reads back as it was written, and what the next start vets passes the vetting. A writer
// that takes no control character in its lines (a Library record) refuses those five as it refuses a TAB.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "common/CoreHooks.h"
#include "common/DataRoot.h"
#include "common/ErrorReport.h"
#include "common/FileStore.h"
#include "common/TextCodec.h"
#include "common/libStringHandling.h"
#include "copies/prjQuovixCopies.h"
#include "engine/CopyTable.h"
#include "factory_run/RunReports.h"
#include "factory_run/SuccessMethodFile.h"
#include "language/CurrentEnvironment.h"
#include "language/prjStringReturn.h"
#include "library/LibraryFormatVetting.h"
#include "library/LibraryRecordFile.h"
#include "library/TrialData.h"
#include "library/prjFileHandlingRoutines.h"
#include "library/prjLibrary.h"
#include "library/prjPublicConstantsPseudo.h"
#include "services/libUtilitiesVB.h"
#include "services/prjMainState.h"
#include "support/TestEnvironment.h"
#include "support/Windows1252Texts.h"

namespace quovix {
namespace {

namespace fs = std::filesystem;

// Texts per writer.
constexpr int kTexts = 60;

// Blanks at either end are trimmed by every reader of a line, and an empty text is no text.
std::string randomLineText(std::mt19937& random, std::string_view leaveOut = {}) {
    std::string text;
    while (text.empty()) text = trimSpaces(test::randomWindows1252Text(random, 14, leaveOut));
    return text;
}

bool holdsAControlCharacter(std::string_view text) {
    bool holds = false;
    forEachCodePoint(text, [&holds](char32_t codePoint, std::string_view) {
        holds = holds || isControlCharacter(codePoint);
    });
    return holds;
}

// True when the texts stand in the file's text in this order.
bool standInOrder(const std::string& fileText, const std::vector<std::string>& texts) {
    std::size_t at = 0;
    for (const std::string& text : texts) {
        at = fileText.find(text, at);
        if (at == std::string::npos) return false;
        at += text.size();
    }
    return true;
}

class WrittenText : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = test::freshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        ::setenv("QUOVIX_ROOT", root_.c_str(), 1);
        resetCurrentEnvironment();
        resetStartupState();
        PseudoConstantsSet();
        lngMethodClassGP = 3;
        clearRecordedErrors();
        hooks::resetAll();
        hooks::setAdviceSink([](const AdviceRequest&) { return 1; });
    }
    void TearDown() override {
        hooks::resetAll();
        resetCurrentEnvironment();
        resetStartupState();
        resetScriptState();
        clearRecordedErrors();
    }

    std::string root_;
    std::mt19937 random_{1252};
};

// A Property's comment saved and then archived: the record and its copy read back as written and the
// start's format check passes the folder; a comment holding one of the five undefined characters is refused
// as one holding a TAB is, and the record stays as it was.
TEST_F(WrittenText, ALibraryRecordAndItsArchiveCopyReadBackAsWritten) {
    const std::string id = "200-000-001";
    LibraryRecordFile record{{{id, "X Axis", "XAxis", "Position", "640", "0", "1280", "2017-02-20@09.12",
                               "Distance from the left edge"}}};
    ASSERT_TRUE(saveLibraryRecord("Library", "PROPERTIES", id, record));
    const fs::path file = libraryRecordPath("Library", *libraryKind("PROPERTIES"), id);
    const fs::path archives = dataPath({"Library", "Archives"});
    for (int i = 0; i < kTexts; ++i) {
        const std::string comment = randomLineText(random_);
        SCOPED_TRACE(comment);
        LibraryRecordFile amended = record;
        amended.sections[0][8] = comment;
        const std::string before = test::fileBytes(file);
        if (holdsAControlCharacter(comment)) {
            EXPECT_FALSE(saveLibraryRecord("Library", "PROPERTIES", id, amended));
            EXPECT_EQ(test::fileBytes(file), before);
            clearRecordedErrors();
            continue;
        }
        ASSERT_TRUE(saveLibraryRecord("Library", "PROPERTIES", id, amended));
        EXPECT_EQ(readTextFile(file), amended.toText());
        EXPECT_EQ(readLibraryRecord("Library", "PROPERTIES", id), amended);
        EXPECT_EQ(libraryFormatFindings("Library", "PROPERTIES"), "");

        std::string report;
        fs::remove_all(archives);
        ASSERT_TRUE(MoveFileToArchivePL("Library", "PROPERTIES", id, report, false)) << report;
        const std::vector<std::string> copies = listFiles(archives);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(readTextFile(archives / copies[0]), amended.toText());
        EXPECT_TRUE(recordedErrors().empty());
    }
}

// A run titled with the text, as the Factory titles a run from a problem file so named: its Success Method
// reads back as written and the start-up check accepts it.
TEST_F(WrittenText, ASuccessMethodReadsBackAsWrittenAndPassesTheStartUpCheck) {
    SuccessMethodInput input;
    input.page[1] = static_cast<engine::Word>(0xB33333251FD4EFD8ULL);
    input.lines = 1;
    input.methodClass = 3;
    input.language = kCodeLanguageBasic;
    input.instructionFormat = kInstructionFormatHidden;
    input.writtenAt = DateTime{2012, 3, 23, 9, 36, 5};
    for (int i = 0; i < kTexts; ++i) {
        const std::string title = randomLineText(random_);
        SCOPED_TRACE(title);
        fs::remove_all(successMethodFolder());
        strProblemDescriptionGP = ProblemTitlePSR("03 " + title);
        const SuccessMethodResult result = SaveFactoryMethodToDisk(input);
        ASSERT_TRUE(result.written());
        EXPECT_EQ(readTextFile(result.path), successMethodText(input, result.identifier));
        EXPECT_EQ(libraryFormatFindings("Factory", "METHODS"), "");
        EXPECT_TRUE(recordedErrors().empty());
    }
}

// Progress reports of runs whose statistics name the text, one to four to a file: each file reads back
// with every entry as written, whatever the first entry made of it.
TEST_F(WrittenText, ReportsAppendedToReadBackAsWritten) {
    for (int run = 0; run < kTexts / 2; ++run) {
        RunReportContext context;
        context.runTitle = "Return 180";
        context.startStamp = "2012-03-23@09.36." + std::to_string(10 + run);
        context.lines = 1;
        context.language = kCodeLanguageBasic;
        context.instructionFormat = kInstructionFormatHidden;
        context.now = DateTime{2012, 3, 23, 10, 0, 0};
        ReportPoolEntry entry;
        entry.page[1] = static_cast<engine::Word>(0xB33333251FD4EFD8ULL);
        entry.score = 9;
        context.pool.assign(3, entry);
        RunReports reports;
        std::vector<std::string> written;
        fs::path file;
        for (int report = std::uniform_int_distribution<int>(1, 4)(random_); report > 0; --report) {
            const std::string named = " Problem Description " + randomLineText(random_) + "\r\n";
            context.mainStatistics = [&named](std::int32_t, std::int32_t, std::int32_t) { return named; };
            file = reports.SummaryToDisk(kReportProgress, context);
            ASSERT_FALSE(file.empty());
            written.push_back(named);
        }
        EXPECT_TRUE(standInOrder(readTextFile(file), written)) << test::fileBytes(file);
    }
    EXPECT_TRUE(recordedErrors().empty());
}

// Object and Property names written into a trial set read back as written.
TEST_F(WrittenText, ATrialSetReadsBackAsWritten) {
    setTrialSetClock([] { return std::time_t{1487581963}; });
    const fs::path folder = dataPath({"Factory", "Trials", "Arena", "Static"});
    for (int i = 0; i < kTexts; ++i) {
        resetTrialData();
        TrialSetNames names;
        names.strObjectIDs = {"", "300-000-005", "300-000-006"};
        names.strObjectNames = {"", randomLineText(random_, ","), randomLineText(random_, ",")};
        names.strPropertyIDs = {"", "200-000-001"};
        names.strPropertyNames = {"", randomLineText(random_, ",")};
        SCOPED_TRACE(names.strObjectNames[1] + " / " + names.strObjectNames[2] + " / " +
                     names.strPropertyNames[1]);
        dblTrialValuesGP(1, 1, 1, 1) = 12.5;
        fs::remove_all(folder);
        const std::string saved = ProcessTrialSetSaverPFHR(folder, "Set V001.qpkt", 1, 1, 1, 1, names,
                                                           TrialSetHeader{"600-000-001", 0, 255});
        ASSERT_EQ(saved.rfind("Successfully", 0), 0u) << saved;
        const std::vector<std::string> files = listFiles(folder);
        ASSERT_EQ(files.size(), 1u);

        resetTrialData();
        TrialSetNames read;
        TrialSetHeader header;
        std::int32_t trials = 0, steps = 0, counter = 0;
        ASSERT_TRUE(ProcessTrialSetReaderPFHR({}, folder / files[0], trials, steps, counter, read, header));
        EXPECT_EQ(read.strObjectNames, names.strObjectNames);
        EXPECT_EQ(read.strPropertyNames, names.strPropertyNames);
        EXPECT_EQ(dblTrialValuesGP(1, 1, 1, 1), 12.5);
    }
    setTrialSetClock({});
    EXPECT_TRUE(recordedErrors().empty());
}

// A key-stroke script recording entries chosen from a list, one to four to a file: it plays back the same
// records.
TEST_F(WrittenText, AScriptReadsBackAsRecorded) {
    for (int script = 0; script < kTexts / 2; ++script) {
        resetScriptState();
        strStartStampGP = "2026-12-14 10-20-" + std::to_string(10 + script);
        lngScriptModeGP = 1;
        for (int entry = std::uniform_int_distribution<int>(1, 4)(random_); entry > 0; --entry)
            ScriptRecorderPQC("frmFactory", "cmbProblem", 0, "3", "003 " + randomLineText(random_));
        const std::vector<ScriptRecord> recorded = ScriptRecordsGP;
        const std::string name = scriptFileName();
        ASSERT_TRUE(ScriptReadFromDiskPQC(name));
        // The records read stand after an empty one.
        ASSERT_EQ(ScriptRecordsGP.size(), recorded.size() + 1);
        for (std::size_t r = 0; r < recorded.size(); ++r)
            EXPECT_EQ(ScriptRecordsGP[r + 1], recorded[r]) << test::fileBytes(scriptFolderPath() / name);
    }
    EXPECT_TRUE(recordedErrors().empty());
}

// Errors whose descriptions hold the text, one to four to a log: the log reads back with each as written.
TEST_F(WrittenText, TheErrorLogReadsBackAsWritten) {
    engine::useCopyTableFile(root_ + "/copies");
    installErrorLogger();
    for (int log = 0; log < kTexts / 2; ++log) {
        fs::remove(errorLogFile());
        std::vector<std::string> written;
        for (int error = std::uniform_int_distribution<int>(1, 4)(random_); error > 0; --error) {
            ErrorInfo info;
            info.number = 800;
            info.description = randomLineText(random_);
            info.procedure = "WrittenText";
            info.module = "modTests";
            info.source = "113";
            ErrorLoggerLUVB(info);
            written.push_back(info.description);
        }
        EXPECT_TRUE(standInOrder(readTextFile(errorLogFile()), written)) << test::fileBytes(errorLogFile());
    }
    setErrorSink({});
    engine::useCopyTableFile({});
}

}  // namespace
}  // namespace quovix
