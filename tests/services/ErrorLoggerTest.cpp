/*
 * Checks the error logger, which appends each reported error to the Error Log file under the data
 * root as a record of CR LF lines and then sends an advice request to a sink. The fixture gives
 * every test a fresh folder, points QUOVIX_ROOT and the copy table file into it, resets start-up,
 * platform and hook state, and swaps in an advice sink that only records requests before
 * installing the logger. Tests report errors through failingProcedure, reportError, the
 * handler-text entry ErrorLoggerLUVB and file-store refusals. They then read the log back with
 * linesOf and compare the recorded advices. TearDown empties the error sink and hooks again so no
 * state carries into the next test.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "common/CoreHooks.h"
#include "common/DataRoot.h"
#include "common/ErrorReport.h"
#include "common/FileStore.h"
#include "engine/CopyTable.h"
#include "platform/PlatformServices.h"
#include "services/libUtilitiesVB.h"
#include "services/prjMainState.h"
#include "support/InterruptedAppend.h"
#include "support/MountedFolder.h"
#include "support/TestEnvironment.h"

namespace quovix {
namespace {

namespace fs = std::filesystem;

// Every log line ends in these two bytes, and an advice's text is the record followed by two more
// of them.
const std::string kCrLf = "\r\n";

// A procedure of a test module that fails the way the program's own do.
int failingProcedure(long number, const std::string& description, const std::string& source) {
    // raiseError throws, and the catch reports the exception while it is still current. The
    // record's Procedure and Module Name lines therefore read failingProcedure and
    // modTestProcedures, as the program's own handlers would write them.
    try {
        raiseError(number, description, source);
    } catch (...) {
        reportCurrentException("failingProcedure", "modTestProcedures");
        return 0;
    }
}

class ErrorLogger : public ::testing::Test {
protected:
    // The order matters: the root and copy table are set before anything reads them, and the
    // recording advice sink is set after hooks::resetAll. installErrorLogger comes last, once
    // every hook it relies on is in place.
    void SetUp() override {
        folder = test::freshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        setenv("QUOVIX_ROOT", (fs::path(folder) / "root").c_str(), 1);
        engine::useCopyTableFile(folder + "/copies");
        resetStartupState();
        platform::reset();
        hooks::resetAll();
        clearRecordedErrors();
        hooks::setAdviceSink([this](const AdviceRequest& request) {
            advices.push_back(request);
            return 1;
        });
        installErrorLogger();
    }
    void TearDown() override {
        // An empty sink, so the next test's SetUp starts with no logger installed.
        setErrorSink({});
        hooks::resetAll();
        resetStartupState();
        engine::useCopyTableFile({});
        clearRecordedErrors();
    }

    // Takes a copy number as start-up does, running and started by the user.
    void startAsCopy() {
        // Without a taken number the record says "Copy Number:    0", as RecordsFollowOneAnother
        // checks. The write of status 0 marks this copy running, which makes "Copies running: 1".
        lngCopyNumberGP = engine::TakeCopyNumber();
        ASSERT_GE(lngCopyNumberGP, 1);
        engine::CopyStatusReadWrite(1, lngCopyNumberGP, 0);
    }

    // The log lives at <root>/Error Log/Error Log.qtxt, inside the root that SetUp sets.
    fs::path logFile() const { return fs::path(folder) / "root" / "Error Log" / "Error Log.qtxt"; }
    std::string log() const { return test::fileBytes(logFile()); }

    // Splits on CR LF and drops the separators. For "a\r\nb\r\n\r\n" it returns {"a", "b", ""} and
    // leaves start at 8, the text's size. Bytes left after the last CR LF are not returned, and
    // they fail the expectation below.
    static std::vector<std::string> linesOf(const std::string& text) {
        std::vector<std::string> lines;
        std::size_t start = 0;
        // end + 2 steps over the CR LF just found, so the next search starts at the next line.
        for (std::size_t end; (end = text.find(kCrLf, start)) != std::string::npos; start = end + 2) {
            lines.push_back(text.substr(start, end - start));
        }
        EXPECT_EQ(start, text.size()) << "every line ends in CR LF";
        return lines;
    }

    std::string folder;
    std::vector<AdviceRequest> advices;
};

TEST_F(ErrorLogger, TheFirstErrorMakesTheFolderAndFileAndWritesTheRecordBeforeTheAdvice) {
    startAsCopy();
    // The root does not exist yet, so the folder and file can only have been made by the logger.
    ASSERT_FALSE(fs::exists(fs::path(folder) / "root"));
    std::string onDiskWhenAdvised;
    // This sink reads the log at the moment of the advice. Matching it against the final log
    // proves the record was written before the advice was asked for.
    hooks::setAdviceSink([&](const AdviceRequest& request) {
        onDiskWhenAdvised = log();
        advices.push_back(request);
        return 1;
    });

    failingProcedure(800, "Solution is NOT allowed to be Zero in Scorer!", "114");

    const std::string record = log();
    const std::vector<std::string> lines = linesOf(record);
    // Eleven lines: the date, nine fields, and the empty line that closes the record.
    ASSERT_EQ(lines.size(), 11u) << record;
    EXPECT_TRUE(
        std::regex_match(lines[0], std::regex(R"(Date and Time:  \d{4}-\d{2}-\d{2}@\d{2}\.\d{2}\.\d{2})")))
        << lines[0];
    const std::string expected = lines[0] + "\r\n" +
                                 "Error Number:   800\r\n"
                                 "Description:    Solution is NOT allowed to be Zero in Scorer!\r\n"
                                 "Copies running: 1\r\n"
                                 "Copy Number:    " +
                                 std::to_string(lngCopyNumberGP) +
                                 "\r\n"
                                 "Duplicate of:   0\r\n"
                                 "Form/Module:    Module\r\n"
                                 "Module Name:    modTestProcedures\r\n"
                                 "Procedure:      failingProcedure\r\n"
                                 "Line Number:    0\r\n"
                                 "\r\n";
    EXPECT_EQ(record, expected);

    ASSERT_EQ(advices.size(), 1u);
    EXPECT_EQ(onDiskWhenAdvised, record);
    EXPECT_EQ(advices[0].caption1, "Continue");
    EXPECT_EQ(advices[0].caption2, "Error Log");
    EXPECT_EQ(advices[0].caption3, "Print");
    // The advice shows the whole record plus two more CR LFs. Its type 114 comes from the source
    // "114".
    EXPECT_EQ(advices[0].text, record + kCrLf + kCrLf);
    EXPECT_EQ(advices[0].type, 114);
    EXPECT_EQ(advices[0].calledFrom, "Error Logger");
    EXPECT_FALSE(advices[0].force);
}

TEST_F(ErrorLogger, RecordsFollowOneAnotherAndSayWhereTheErrorStruck) {
    // An error in a form, reported as a structured record. isForm turns "Form/Module:" into Form
    // and the name line into "Form Name:" instead of "Module Name:".
    ErrorInfo inForm;
    inForm.number = 9;
    inForm.description = "Subscript out of range";
    inForm.procedure = "PageEvaluator";
    inForm.isForm = true;
    inForm.module = "frmQuovix";
    inForm.source = "113";
    inForm.line = 1234;
    reportError(inForm);
    failingProcedure(800, "second", "112");

    const std::vector<std::string> lines = linesOf(log());
    // Two records of eleven lines each, one right after the other, with no separator besides each
    // record's own empty line.
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[1], "Error Number:   9");
    EXPECT_EQ(lines[4], "Copy Number:    0");  // no number taken yet
    EXPECT_EQ(lines[5], "Duplicate of:   0");
    EXPECT_EQ(lines[6], "Form/Module:    Form");
    EXPECT_EQ(lines[7], "Form Name:      frmQuovix");
    EXPECT_EQ(lines[8], "Procedure:      PageEvaluator");
    EXPECT_EQ(lines[9], "Line Number:    1234");
    EXPECT_EQ(lines[10], "");
    EXPECT_TRUE(lines[11].starts_with("Date and Time:  "));
    EXPECT_EQ(lines[13], "Description:    second");
    EXPECT_EQ(lines[17], "Form/Module:    Module");
    EXPECT_EQ(lines[18], "Module Name:    modTestProcedures");
    EXPECT_EQ(lines[21], "");

    ASSERT_EQ(advices.size(), 2u);
    // Each advice type follows its error's source: 113 for the form error, 112 for the second.
    EXPECT_EQ(advices[0].type, 113);
    EXPECT_EQ(advices[1].type, 112);
}

TEST_F(ErrorLogger, ErrorsWithAnOutsideCauseExplainThemselvesFollowedByAnEmptyLine) {
    struct Case {
        long number;
        const char* explanationEnd;
    };
    const Case cases[] = {
        {5, "give focus to a control that is disabled."},
        {70, "This can happens if more than one copy of QUOVIX is running"},
        {76, "used by another program."},
    };
    // Errors 5, 70 and 76 add an explanation after ". " and an empty line after the description,
    // which makes twelve lines. The log is removed first so each case reads only its own record.
    for (const Case& c : cases) {
        fs::remove(logFile());
        failingProcedure(c.number, "Permission denied", "MSComctlLib");
        const std::vector<std::string> lines = linesOf(log());
        ASSERT_EQ(lines.size(), 12u) << c.number;
        EXPECT_TRUE(lines[2].starts_with("Description:    Permission denied. ")) << lines[2];
        EXPECT_NE(lines[2].find(c.explanationEnd), std::string::npos) << lines[2];
        EXPECT_EQ(lines[3], "");
        EXPECT_TRUE(lines[4].starts_with("Copies running: "));
    }
    // After the loop the log holds only the last case's record, error 76.
    EXPECT_TRUE(linesOf(log())[2].ends_with("used by another program."));
}

// A permission the system refused, raised by the file store with the system's words, is recorded in those
// words alone, as a read-only disk is: the guess about several copies writing at once is no cause of it.
// A path the file store finds missing keeps its explanation, which is the cause.
TEST_F(ErrorLogger, AFileStoreRefusalIsRecordedInTheSystemsWords) {
    const fs::path file = fs::path(folder) / "Static" / "Road Test V001.qpkt";
    fs::create_directories(file.parent_path());
    struct Case {
        int errnoValue;
        long number;
        const char* words;
        bool explained;
    };
    // EACCES and EPERM become error 70 in the system's words alone, with no explanation (eleven
    // lines). ENOTDIR becomes 76, "Path not found", and keeps its explanation (twelve lines).
    const Case cases[] = {
        {EACCES, 70, "Permission denied: '", false},
        {EPERM, 70, "Permission denied: '", false},
        {ENOTDIR, 76, "Path not found: '", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errnoValue);
        fs::remove(logFile());
        advices.clear();
        try {
            raiseFileError(c.errnoValue, file);
        } catch (...) {
            // No source is passed here, yet the advice must come out as type 113.
            reportFailedSave("ProcessTrialSetSaverPFHR", "prjFileHandlingRoutines");
        }
        const std::vector<std::string> lines = linesOf(log());
        ASSERT_EQ(lines.size(), c.explained ? 12u : 11u) << log();
        EXPECT_EQ(lines[1], "Error Number:   " + std::to_string(c.number));
        EXPECT_TRUE(lines[2].starts_with("Description:    " + std::string(c.words) + file.string() + "'"))
            << lines[2];
        EXPECT_EQ(lines[2].find("This can happens"), std::string::npos) << lines[2];
        EXPECT_EQ(lines[2].ends_with("used by another program."), c.explained) << lines[2];
        ASSERT_EQ(advices.size(), 1u);
        EXPECT_EQ(advices[0].type, 113) << "a failed save is serious, never fatal";
    }
}

// A record ends after its "Line Number:" line and the empty line below it,
// never at the empty line inside the record of errors 5, 70 and 76.
TEST_F(ErrorLogger, TheEndOfEachRecordIsKnownFromItsLastLines) {
    std::string log;
    std::vector<std::size_t> recordEnds;
    for (const long number : {800L, 70L, 5L, 76L}) {
        ErrorInfo info;
        info.number = number;
        // The description itself contains a "Line Number:" line, so finding the ends cannot rely
        // on that text alone.
        info.description = "Line Number:    9 (a description may say anything)";
        info.procedure = "failingProcedure";
        info.module = "modTestProcedures";
        info.line = 12;
        // Builds the record text only, with a fixed time and default copy facts. Nothing is
        // written and no advice is sent.
        log += errorLogRecord(info, "2012-03-23@09.36.05", ErrorLogCopyFacts{});
        recordEnds.push_back(log.size());
    }
    // Errors 70, 5 and 76 carry an empty line inside the record, so errorLogRecordEnds must skip
    // it. The offsets must equal the running sizes gathered above.
    EXPECT_EQ(test::entryEndsIn(log, errorLogRecordEnds), recordEnds);
}

// A copy killed (kill -9) in the middle of writing a record leaves the log
// ending inside it; the next record logged cuts that back first, so the log
// holds whole records only: also when the kill came just after the empty
// line inside the record of error 70.
TEST_F(ErrorLogger, ARecordKilledInTheMiddleIsCutBackByTheNext) {
    ErrorInfo seventy;
    seventy.number = 70;
    seventy.description = "Permission denied";
    // Built only to measure a record of error 70. It is used to find where the empty line inside
    // that record ends.
    const std::string shape = errorLogRecord(seventy, "2012-03-23@09.36.05", ErrorLogCopyFacts{});
    // Two kill points, measured from the end of the first record: 50 bytes into the second record,
    // and just after the "\r\n\r\n" that closes its inner empty line. The second one looks like a
    // record's end.
    for (const std::size_t cut : {std::size_t{50}, shape.find("\r\n\r\n") + 4}) {
        SCOPED_TRACE(cut);
        fs::remove(logFile());
        failingProcedure(800, "first", "113");
        const std::string first = log();
        // The second report is frozen once the log reaches the given size, then killed while it
        // holds the log's lock. That leaves a partial record behind.
        const test::InterruptedAppend killed = test::killInTheMiddleOfAnAppend(
            logFile(), first.size() + cut, [] { failingProcedure(70, "Permission denied", "113"); });
        ASSERT_TRUE(killed.frozenInTheAppend);
        EXPECT_TRUE(killed.lockHeldWhenKilled);
        EXPECT_TRUE(killed.killed);
        ASSERT_EQ(killed.sizeWhenKilled, first.size() + cut);

        // This report must first cut the log back to the end of the first record, and only then
        // append its own record.
        failingProcedure(800, "third", "113");
        ASSERT_TRUE(log().starts_with(first));
        const std::vector<std::string> lines = linesOf(log());
        // Twenty-two lines means two whole records: the first and the third, with nothing of the
        // killed one left.
        ASSERT_EQ(lines.size(), 22u) << log();
        // rfind with position 0 can only match at the start, so this is a prefix test.
        EXPECT_EQ(lines[11].rfind("Date and Time:  ", 0), 0u);
        EXPECT_EQ(lines[12], "Error Number:   800");
        EXPECT_EQ(lines[13], "Description:    third");
        EXPECT_EQ(lines[20].rfind("Line Number:    ", 0), 0u);
        EXPECT_EQ(lines[21], "");
    }
}

TEST_F(ErrorLogger, TheAdviceTypeIsTheNumericSourceElseFatal) {
    struct Case {
        const char* source;
        long type;
    };
    const Case cases[] = {
        {"113", 113}, {"112", 112},         {"111", 111}, {"114", 114}, {" 113 ", 113},
        {"", 114},    {"MSComctlLib", 114}, {"-", 114},   {"1E", 114},  {"1+2+3", 114},
    };
    // A source counts only if it is all digits once its spaces are trimmed. Otherwise it gives
    // 114, which covers the empty string, "-", "1E" and "1+2+3".
    for (const Case& c : cases) EXPECT_EQ(adviceTypeFromSource(c.source), c.type) << '"' << c.source << '"';
}

// A handler's fault that the program did not raise (here a conversion of a
// user's text) is the program's error: logged and shown as serious, never the
// fatal advice after which the program ends.
TEST_F(ErrorLogger, AHandlersUnforeseenFaultIsLoggedAsSeriousNotFatal) {
    try {
        (void)std::stol(".5E1");
    } catch (...) {
        reportCurrentException("RtbLineNumberAdder", "frmLaboratory", true);
    }
    ASSERT_EQ(advices.size(), 1u);
    // The fault is logged as type 113 and shown by the Error Logger.
    EXPECT_EQ(advices[0].type, 113);
    EXPECT_EQ(advices[0].calledFrom, "Error Logger");
    EXPECT_NE(log().find("Procedure:      RtbLineNumberAdder"), std::string::npos) << log();
}

TEST_F(ErrorLogger, AStructuredRecordKeepsWhatTheHandlerTextWouldCut) {
    ErrorInfo info;
    info.number = 800;
    // The handler text would end the description at its first ")", as the next test shows with
    // "(really". A structured record keeps the whole description and the spaced procedure name.
    info.description = "Bad value (see above) in procedure\r\nof the Library";
    info.procedure = "Vet Names";
    info.module = "prjLibrary";
    info.source = "112";
    reportError(info);

    const std::vector<std::string> lines = linesOf(log());
    ASSERT_EQ(lines.size(), 11u);
    // The CR LF inside the description becomes two spaces, so the record stays at eleven lines.
    EXPECT_EQ(lines[2], "Description:    Bad value (see above) in procedure  of the Library");
    EXPECT_EQ(lines[8], "Procedure:      Vet Names");
}

TEST_F(ErrorLogger, TheTextEntryReadsTheHandlersTextAsItAlwaysDid) {
    // The text is split into number, description, procedure and module, and 42 becomes the Line
    // Number. The description stops at the first ")", and because the error is 70 it gains the
    // explanation, which makes twelve lines.
    ErrorLoggerLUVB("113", 42,
                    "Error 70 (Permission denied (really)) in procedure FileSaveLF of Module libFiles");
    const std::vector<std::string> lines = linesOf(log());
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[1], "Error Number:   70");
    EXPECT_TRUE(lines[2].starts_with("Description:    Permission denied (really. This can happens"));
    EXPECT_EQ(lines[7], "Form/Module:    Module");
    EXPECT_EQ(lines[8], "Module Name:    libFiles");
    EXPECT_EQ(lines[9], "Procedure:      FileSaveLF");
    EXPECT_EQ(lines[10], "Line Number:    42");
    ASSERT_EQ(advices.size(), 1u);
    EXPECT_EQ(advices[0].type, 113);

    ErrorInfo parsed;
    // "of Form" sets isForm, and the word after it becomes the module.
    ASSERT_TRUE(errorInfoFromHandlerText(
        "Error 13 (Type mismatch) in procedure cmdGo_Click of Form frmFactory", parsed));
    EXPECT_EQ(parsed.number, 13);
    EXPECT_EQ(parsed.description, "Type mismatch");
    EXPECT_TRUE(parsed.isForm);
    EXPECT_EQ(parsed.module, "frmFactory");
    EXPECT_EQ(parsed.procedure, "cmdGo_Click");
}

TEST_F(ErrorLogger, AHandlerTextThatCannotBeReadWritesNothingAndShowsTheLoggersOwnAdvice) {
    // Each text breaks the form in one place: "Class" instead of Form or Module, a number in
    // words, no name after "of", no "procedure" word, and nothing after "Error".
    const char* broken[] = {
        "Error 800 (text) in procedure Go of Class clsThing",
        "Error eight (text) in procedure Go of Module modThing",
        "Error 800 (text) in procedure Go of",
        "Error 800 (text) in Go of Module modThing",
        "Error",
    };
    for (const char* text : broken) {
        advices.clear();
        ErrorLoggerLUVB("113", 0, text);
        // Nothing is written, not even the folder and file.
        EXPECT_FALSE(fs::exists(logFile())) << text;
        ASSERT_EQ(advices.size(), 1u) << text;
        // The advice comes from "Logger Error" as type 114, with the logger's own fixed text
        // instead of the error's.
        EXPECT_EQ(advices[0].calledFrom, "Logger Error");
        EXPECT_EQ(advices[0].type, 114);
        EXPECT_EQ(
            advices[0].text,
            "There is an error in Line 0 of the Error Handler itself ('quis custodiet ipsos custodes'), "
            "namely ErrorLoggerLUVB of Module libUtilitiesVB\r\n\r\n");
        EXPECT_EQ(advices[0].caption2, "Error Log");
    }
}

// A log that cannot be written is no fault of the logger's handler: the error itself is shown, with its own
// weight (a problem stays a problem, the run goes on), and with why the log does not hold it.
TEST_F(ErrorLogger, ALogThatCannotBeWrittenStillShowsTheErrorAndWhy) {
    // Three ways the log cannot be written: a directory at the log file's path, a full mount, and
    // a read-only mount, each over the log's folder.
    const fs::path logFolder = logFile().parent_path();
    const struct Case {
        const char* what;
        std::function<std::unique_ptr<test::MountedFolder>()> block;
        const char* systemWords;
    } cases[] = {
        {"a folder where the log belongs",
         [&] {
             // Makes a directory where the log file should go. It returns no mount, so this case
             // is never skipped.
             fs::create_directories(logFile());
             return nullptr;
         },
         "Is a directory"},
        {"a full disk",
         [&] { return std::make_unique<test::MountedFolder>(logFolder, test::MountedFolder::Kind::Full); },
         "No space left on device"},
        {"a read-only disk",
         [&] {
             return std::make_unique<test::MountedFolder>(logFolder, test::MountedFolder::Kind::ReadOnly);
         },
         "Read-only file system"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(logFolder);
        advices.clear();
        // The mount object lives until the end of this pass of the loop.
        const std::unique_ptr<test::MountedFolder> mount = c.block();
        if (mount && !mount->mounted()) {
            // Only this case is skipped; GTEST_SKIP would end the whole test and the remaining
            // cases with it.
            std::cout << "[ skipped  ] " << c.what << ": this process may not mount\n";
            continue;
        }
        failingProcedure(800, "the disk went away", "112");
        ASSERT_EQ(advices.size(), 1u);
        EXPECT_EQ(advices[0].calledFrom, "Error Logger");
        // The advice keeps its own type, 112 from the source, and its text says why the log could
        // not hold the error.
        EXPECT_EQ(advices[0].type, 112);
        EXPECT_NE(advices[0].text.find("Description:    the disk went away"), std::string::npos);
        EXPECT_NE(advices[0].text.find("This error could not be added to the Error Log: "),
                  std::string::npos);
        EXPECT_NE(advices[0].text.find(c.systemWords), std::string::npos) << advices[0].text;
        EXPECT_EQ(advices[0].text.find("Error Handler itself"), std::string::npos);
    }
}

TEST_F(ErrorLogger, WhileTwoCopiesRunTheRecordSaysSo) {
    startAsCopy();
    engine::CopyTable table(folder + "/copies");
    // A second number in the same table, taken for the parent process, which is a live process
    // other than this one. That makes two copies running.
    ASSERT_GE(table.takeCopyNumber(engine::ProcessIdentity::of(::getppid())), 2);
    failingProcedure(800, "anything", "114");
    EXPECT_EQ(linesOf(log())[3], "Copies running: 2");
}

TEST_F(ErrorLogger, AnAdviceThatFailsInTurnCannotMakeTheLoggerRecurseForEver) {
    int shown = 0;
    hooks::setAdviceSink([&](const AdviceRequest&) {
        ++shown;
        // Every advice raises a new error, which asks for another advice in turn.
        failingProcedure(800, "the advice failed", "114");
        return 1;
    });
    failingProcedure(800, "first", "114");
    // The nesting stops after three advices, each with its own record: 3 × 11 = 33 lines.
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(linesOf(log()).size(), 33u);
}

}  // namespace
}  // namespace quovix
