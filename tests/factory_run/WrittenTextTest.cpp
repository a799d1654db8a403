// Every writer of the program, fed random texts a user may type (support/UserTexts.h: half of them over the
// whole Windows-1252 repertoire, half mixing in what the code page cannot hold: 日本, Łódź, Ω, emoji,
// combining accents, U+FEFF), in half the files behind a first text of Windows-1252 alone, so that a later
// text meets a file already written in the code page: what it writes reads back as typed, each control
// character as the writer's own rule says, passes the checks the next start makes of that file, and
// nothing fatal is shown. A file named from such a text has a name every disk takes.

#include <gtest/gtest.h>

#include <QPushButton>
#include <array>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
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
#include "factory_run/QuovixRunWriters.h"
#include "factory_run/RunReports.h"
#include "factory_run/RunState.h"
#include "factory_run/RunStatistics.h"
#include "factory_run/SimulatorScoring.h"
#include "factory_run/SuccessMethodFile.h"
#include "language/CurrentEnvironment.h"
#include "language/prjStringReturn.h"
#include "library/LibraryFormatVetting.h"
#include "library/LibraryRecordFile.h"
#include "library/TrialData.h"
#include "library/prjFileHandlingRoutines.h"
#include "library/prjLibrary.h"
#include "library/prjPublicConstantsPseudo.h"
#include "platform/QtTextWindow.h"
#include "platform/QtUserText.h"
#include "services/libUtilitiesVB.h"
#include "services/prjMainState.h"
#include "support/QtTestSupport.h"
#include "support/TestEnvironment.h"
#include "support/UserTexts.h"

namespace quovix {
namespace {

namespace fs = std::filesystem;

// Files per writer.
constexpr int kFiles = 30;
// The most characters of a run title: long enough that a title of emoji outgrows what a file name takes.
constexpr int kLongestTitle = 120;

int drawn(std::mt19937& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

bool holdsAControlCharacter(std::string_view text) {
    bool holds = false;
    forEachCodePoint(text, [&holds](char32_t codePoint, std::string_view) {
        holds = holds || codePoint == kMalformedCodePoint || isControlCharacter(codePoint);
    });
    return holds;
}

// The text with a control character a user may paste (a TAB, a line or paragraph separator, a C1 control)
// in its middle, between two characters.
std::string withAControlCharacter(std::mt19937& random, std::string text) {
    static constexpr std::array<std::string_view, 4> kControls = {"\t", "\u2028", "\u2029", "\u0085"};
    const std::size_t at = characterBoundaryAtOrBefore(text, text.size() / 2);
    text.insert(at, kControls[static_cast<std::size_t>(drawn(random, 0, kControls.size() - 1))]);
    return text;
}

// What one file of a writer is given.
struct TextsToDraw {
    int most = 4;                    // texts to one file: 1 to most
    std::string_view leaveOut = {};  // ASCII characters the writer's texts never hold
    bool controls = false;           // one text in four with a control character pasted in
    int longest = 14;                // characters of a text, about
};

// A text typed into one line: blanks at either end are trimmed by every reader of a line, and an empty
// text is no text.
std::string randomLineText(std::mt19937& random, const TextsToDraw& draw, bool codePageOnly = false) {
    std::string text;
    while (text.empty()) {
        text = trimSpaces(codePageOnly ? test::randomWindows1252Text(random, draw.longest, draw.leaveOut)
                                       : test::randomUserText(random, draw.longest, draw.leaveOut));
    }
    if (draw.controls && drawn(random, 0, 3) == 0) text = withAControlCharacter(random, std::move(text));
    return text;
}

// The texts of one file; in half the files the first is of Windows-1252 alone.
std::vector<std::string> textsForOneFile(std::mt19937& random, const TextsToDraw& draw) {
    const bool codePageFirst = drawn(random, 0, 1) == 0;
    std::vector<std::string> texts;
    for (int count = drawn(random, 1, draw.most); count > 0; --count)
        texts.push_back(randomLineText(random, draw, codePageFirst && texts.empty()));
    return texts;
}

// A run title as a user names a problem file: now and then a long one.
std::string randomTitle(std::mt19937& random) {
    return randomLineText(random, {.longest = drawn(random, 0, 3) == 0 ? kLongestTitle : 14});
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

// True when the name can stand for one file on any disk: one whole part of a path, of whole characters, no
// control character, and no longer than file systems take.
bool isValidFileName(std::string_view name) {
    return isSafePathComponent(name) && isValidUtf8(name) && !holdsAControlCharacter(name) &&
           name.size() <= kFileNameMostBytes;
}

std::string traced(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) joined += (joined.empty() ? "" : " / ") + printableText(text);
    return joined;
}

// A writer whose file takes one text at a time.
struct TextWriter {
    std::string what;
    TextsToDraw draw;
    std::function<void()> newFile;                           // before each file's first text
    std::function<fs::path(const std::string& text)> write;  // the file the text went to
    std::function<std::vector<std::string>(const std::string& text)> readsAs;  // how it stands there
    std::function<void(const fs::path& file)> nextStartCheck = {};
};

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
        hooks::setAdviceSink([this](const AdviceRequest& request) {
            adviceTypes_.push_back(request.type);
            return 1;
        });
        engine::useCopyTableFile(root_ + "/copies");
    }
    void TearDown() override {
        engine::useCopyTableFile({});
        setTrialSetClock({});
        hooks::resetAll();
        resetCurrentEnvironment();
        resetStartupState();
        resetScriptState();
        clearRecordedErrors();
    }

    void expectNothingLoggedOrFatal() {
        EXPECT_TRUE(recordedErrors().empty()) << recordedErrors().front().description;
        EXPECT_EQ(std::count(adviceTypes_.begin(), adviceTypes_.end(), 114), 0);
    }

    std::string root_;
    std::mt19937 random_{1252};
    std::vector<long> adviceTypes_;
};

// The run reports of one run, whose statistics name the text in every entry: Progress and Success Summary
// appended to, one to four entries a file, a Pool report written whole.
TextWriter runReportWriter(const std::string& what, std::int32_t mode, int most) {
    struct Run {
        RunState state;
        RunReports reports;
        RunFilesContext files;
        std::string text;
        int number = 0;
    };
    const auto run = std::make_shared<Run>();
    RunSettings settings;
    settings.pPOOL_POPULATION = 3;
    run->state.initialise(settings, 1);
    run->state.wrdPage[1] = static_cast<engine::Word>(0xB33333251FD4EFD8ULL);
    const auto random = std::make_shared<std::mt19937>(static_cast<std::mt19937::result_type>(mode));
    TextWriter writer;
    writer.what = what;
    writer.draw = {.most = most, .controls = true};
    writer.newFile = [run, random] {
        run->reports = RunReports{};
        run->files.runTitle = randomTitle(*random);
        strProblemDescriptionGP = run->files.runTitle;
        run->files.startStamp = "2012-03-23@09.36." + std::to_string(10 + run->number++);
    };
    writer.write = [run, mode](const std::string& text) {
        run->text = text;
        RunReportContext context = runReportContext(run->state, run->files);
        context.mainStatistics = [run](std::int32_t lhs, std::int32_t rhs, std::int32_t) {
            StatisticsContext statistics;
            statistics.problemDescription = run->text;
            return MainStatistics(run->state, statistics, lhs, rhs, 3);
        };
        return run->reports.SummaryToDisk(mode, context);
    };
    writer.readsAs = [](const std::string& text) {
        return std::vector<std::string>{" = " + oneLineText(text) + "\r\n"};
    };
    return writer;
}

// Run titles as the Factory makes them from problem files so named: each Success Method bears the title as
// its name and Problem Description, control characters as blanks, and passes the start's format check.
TextWriter successMethodWriter() {
    const auto input = std::make_shared<SuccessMethodInput>();
    input->page[1] = static_cast<engine::Word>(0xB33333251FD4EFD8ULL);
    input->lines = 1;
    input->methodClass = 3;
    input->language = kCodeLanguageBasic;
    input->instructionFormat = kInstructionFormatHidden;
    input->writtenAt = DateTime{2012, 3, 23, 9, 36, 5};
    TextWriter writer;
    writer.what = "Success Method";
    writer.draw = {.most = 1, .controls = true, .longest = kLongestTitle};
    writer.newFile = [] { fs::remove_all(successMethodFolder()); };
    writer.write = [input](const std::string& title) {
        // As the Factory's list shows a problem file: its number, four blanks and its name.
        strProblemDescriptionGP = ProblemTitlePSR("03    " + title);
        return SaveFactoryMethodToDisk(*input).path;
    };
    writer.readsAs = [](const std::string& title) {
        std::string name = trimSpaces(oneLineText(title));
        if (name.empty()) name = "FoundMethod";
        return std::vector<std::string>{"\r\n" + name + "\r\n",
                                        "'Problem Description: '03    " + oneLineText(title) + "'\r\n"};
    };
    writer.nextStartCheck = [input](const fs::path& file) {
        EXPECT_EQ(libraryFormatFindings("Factory", "METHODS"), "");
        // Every other line reads back as written too: "Method " and the identifier name the file.
        EXPECT_EQ(readTextFile(file), successMethodText(*input, file.stem().string().substr(7)));
    };
    return writer;
}

// Errors whose descriptions hold the text: each record's description is the text on one line.
TextWriter errorLogWriter() {
    TextWriter writer;
    writer.what = "Error Log";
    writer.draw = {.controls = true};
    writer.newFile = [] { fs::remove(errorLogFile()); };
    writer.write = [](const std::string& text) {
        ErrorInfo info;
        info.number = 800;
        info.description = text;
        info.procedure = "WrittenText";
        info.module = "modTests";
        info.source = "113";
        ErrorLoggerLUVB(info);
        return errorLogFile();
    };
    writer.readsAs = [](const std::string& text) {
        return std::vector<std::string>{"Description:    " + oneLineText(text) + "\r\n"};
    };
    return writer;
}

// Lines typed into the text window, each saved with its Save button: the file holds them as typed.
TextWriter textWindowWriter(const fs::path& file) {
    TextWriter writer;
    writer.what = "Text window";
    writer.newFile = [file] { saveTextFileAtomically(file, ""); };
    writer.write = [file](const std::string& line) {
        platform::QtTextWindow window;
        EXPECT_TRUE(window.load(file));
        window.setText(window.text() + platform::qStringFromUtf8(line) + "\n");
        window.findChild<QPushButton*>("cmdSave")->click();
        return file;
    };
    writer.readsAs = [](const std::string& line) { return std::vector<std::string>{line + "\r\n"}; };
    return writer;
}

TEST_F(WrittenText, EveryTextReadsBackAsTypedAndPassesTheNextStartsCheck) {
    const std::vector<TextWriter> writers = {
        errorLogWriter(),
        runReportWriter("Progress report", kReportProgress, 4),
        runReportWriter("Success Summary", kReportSuccessSummary, 4),
        runReportWriter("Pool report", kReportPool, 1),
        successMethodWriter(),
        textWindowWriter(fs::path(root_) / "Notes.qtxt"),
    };
    for (const TextWriter& writer : writers) {
        SCOPED_TRACE(writer.what);
        for (int f = 0; f < kFiles; ++f) {
            writer.newFile();
            const std::vector<std::string> texts = textsForOneFile(random_, writer.draw);
            SCOPED_TRACE(traced(texts));
            fs::path file;
            std::vector<std::string> expected;
            for (const std::string& text : texts) {
                file = writer.write(text);
                for (std::string& piece : writer.readsAs(text)) expected.push_back(std::move(piece));
            }
            ASSERT_FALSE(file.empty());
            EXPECT_TRUE(isValidFileName(file.filename().string())) << printableText(file.filename().string());
            EXPECT_TRUE(standInOrder(readTextFile(file), expected)) << test::fileBytes(file);
            if (writer.nextStartCheck) writer.nextStartCheck(file);
        }
    }
    expectNothingLoggedOrFatal();
}

// A Property's comment saved and then archived: the record and its copy read back as written and the
// start's format check passes the folder; a comment holding a control character is refused, and the record
// stays as it was.
TEST_F(WrittenText, ALibraryRecordAndItsArchiveCopyReadBackAsWritten) {
    const std::string id = "200-000-001";
    LibraryRecordFile record{{{id, "X Axis", "XAxis", "Position", "640", "0", "1280", "2017-02-20@09.12",
                               "Distance from the left edge"}}};
    ASSERT_TRUE(saveLibraryRecord("Library", "PROPERTIES", id, record));
    const fs::path file = libraryRecordPath("Library", *libraryKind("PROPERTIES"), id);
    const fs::path archives = dataPath({"Library", "Archives"});
    for (int i = 0; i < kFiles; ++i) {
        const std::string comment = randomLineText(random_, {.controls = true});
        SCOPED_TRACE(printableText(comment));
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
    }
    expectNothingLoggedOrFatal();
}

// Object and Property names written into a trial set, named as the naming window names a set or as a
// successful simulation's set is named from its run's title: the name is one every disk takes, the Stores'
// check of its stamp passes it, and the set reads back with every name as written.
TEST_F(WrittenText, ATrialSetReadsBackAsWritten) {
    setTrialSetClock([] { return std::time_t{1487581963}; });
    const fs::path folder = dataPath({"Factory", "Trials", "Arena", "Simulation"});
    const TextsToDraw names{.leaveOut = ","};
    for (int i = 0; i < kFiles; ++i) {
        resetTrialData();
        TrialSetNames written;
        written.strObjectIDs = {"", "300-000-005", "300-000-006"};
        written.strObjectNames = {"", randomLineText(random_, names), randomLineText(random_, names)};
        written.strPropertyIDs = {"", "200-000-001"};
        written.strPropertyNames = {"", randomLineText(random_, names)};
        const std::string setName =
            i % 2 == 0 ? "Set V001.qpkt" : simulationTrialSetName(randomTitle(random_), 12.5);
        SCOPED_TRACE(traced(
            {written.strObjectNames[1], written.strObjectNames[2], written.strPropertyNames[1], setName}));
        dblTrialValuesGP(1, 1, 1, 1) = 12.5;
        fs::remove_all(folder);
        const std::string saved = ProcessTrialSetSaverPFHR(folder, setName, 1, 1, 1, 1, written,
                                                           TrialSetHeader{"600-000-001", 0, 255});
        ASSERT_EQ(saved.rfind("Successfully", 0), 0u) << saved;
        const std::vector<std::string> files = listFiles(folder);
        ASSERT_EQ(files.size(), 1u);
        EXPECT_TRUE(isValidFileName(files[0])) << printableText(files[0]);
        EXPECT_TRUE(FileNameStartsCorrectlyPFHR(folder.string(), files[0]));

        resetTrialData();
        TrialSetNames read;
        TrialSetHeader header;
        std::int32_t trials = 0, steps = 0, counter = 0;
        ASSERT_TRUE(ProcessTrialSetReaderPFHR({}, folder / files[0], trials, steps, counter, read, header));
        EXPECT_EQ(read.strObjectNames, written.strObjectNames);
        EXPECT_EQ(read.strPropertyNames, written.strPropertyNames);
        EXPECT_EQ(dblTrialValuesGP(1, 1, 1, 1), 12.5);
    }
    expectNothingLoggedOrFatal();
}

// Key-stroke scripts recording entries chosen from lists, under a title the user typed (now and then one too
// long for a file name): recorded, renamed
// to the title and, in half of them, a second recording of the same title appended behind the first. The
// script's name is one every disk takes and it plays back every record as recorded.
TEST_F(WrittenText, AScriptReadsBackAsRecorded) {
    for (int script = 0; script < kFiles; ++script) {
        resetScriptState();
        strStartStampGP = "2026-12-14 10-20-" + std::to_string(10 + script);
        lngScriptModeGP = 1;
        const std::string title = "Class 01 " + randomTitle(random_);
        std::vector<ScriptRecord> recorded;
        for (int recording = drawn(random_, 1, 2); recording > 0; --recording) {
            strScriptTitleGP.clear();
            scriptRecordingStarts();
            for (const std::string& entry : textsForOneFile(random_, {.most = 3})) {
                ScriptRecorderPQC("frmFactory", "cmbProblem", 0, "3", "003 " + entry);
                recorded.push_back({"frmFactory", 0, "cmbProblem", "3", entry});
            }
            strScriptTitleGP = title;
            ScriptChangeFileNamePQC(0);
        }
        const std::string name = scriptFileName();
        SCOPED_TRACE(printableText(name));
        EXPECT_TRUE(isValidFileName(name));
        ASSERT_TRUE(ScriptReadFromDiskPQC(name));
        // The records read stand after an empty one.
        ASSERT_EQ(ScriptRecordsGP.size(), recorded.size() + 1) << test::fileBytes(scriptFolderPath() / name);
        for (std::size_t r = 0; r < recorded.size(); ++r)
            EXPECT_EQ(ScriptRecordsGP[r + 1], recorded[r]) << test::fileBytes(scriptFolderPath() / name);
    }
    expectNothingLoggedOrFatal();
}

}  // namespace
}  // namespace quovix
