/*
 * Tests the Quality Control window, which shows the Error Log, and the paths from it and from the
 * advice window's Error Log button to the text window and the exit question. The fixture gives
 * each test a fresh folder and data root, its own copy-table file, the toolkit, error, exit and
 * advice hooks, and a registered copy whose status the tests read back: 0 while the program goes
 * on, -1 once it has ended. Message boxes are answered from a queue of scripted answers and
 * actions, taken in order, and a transcript records each box shown. The final exit step throws
 * ProcessStopped so an end comes back to the test, while whatAChildSawAsItStopped lets a real end
 * run in a forked child and reads back what it wrote.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "common/TextCodec.h"
#include "engine/CopyTable.h"
#include "factory_run/RunReports.h"
#include "forms/libFormHandler.h"
#include "forms/prjGeneralNavigation.h"
#include "language/prjStringReturn.h"
#include "library/prjPublicConstantsPseudo.h"
#include "platform/FakeServices.h"
#include "platform/PlatformServices.h"
#include "platform/QtTextViewer.h"
#include "platform/QtTextWindow.h"
#include "services/libUtilitiesVB.h"
#include "services/prjMainState.h"
#include "shell/frmOffice.h"
#include "shell/frmReception.h"
#include "startup/ExitRoutine.h"
#include "startup/frmAdvice.h"
#include "startup/frmQualityControl.h"
#include "support/QtTestSupport.h"
#include "support/TestEnvironment.h"
#include "ui/KeyCodes.h"
#include "ui/ModalHelper.h"
#include "ui/QuovixForm.h"
#include "ui/ToolkitHooks.h"

namespace quovix {
namespace {

namespace fs = std::filesystem;

// Thrown by the final exit step, carrying the code the program would have ended with, so
// EXPECT_THROW can see an end without the test process stopping.
struct ProcessStopped {
    int exitCode;
};

// A window that stands for a caller.
class CallerForm : public ui::QuovixForm {
public:
    explicit CallerForm(const QString& name) : QuovixForm(name) { resize(300, 200); }
};

class QualityControl : public ::testing::Test {
protected:
    // The data root is set through the environment before any state is reset, so every path the
    // program derives, the Error Log's among them, lies inside this test's own folder.
    void SetUp() override {
        folder = test::freshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        setenv("QUOVIX_ROOT", (fs::path(folder) / "root").c_str(), 1);
        engine::useCopyTableFile(folder + "/copies");
        resetStartupState();
        platform::reset();
        hooks::resetAll();
        ui::clearModalScript();
        clearRecordedErrors();
        ui::installToolkitHooks();
        installErrorAndExitRoutines();
        installAdviceWindowHooks();
        // Must come after installErrorAndExitRoutines, which would otherwise leave the real final
        // step in place and end the test process.
        setFinalExitStep([](int exitCode) { throw ProcessStopped{exitCode}; });
        // Registers this copy with status 0; ownStatus reads this entry back to tell whether an
        // end was carried out.
        lngCopyNumberGP = engine::TakeCopyNumber();
        engine::CopyStatusReadWrite(1, lngCopyNumberGP, 0);
    }
    // Unloads every window before the hooks go, so no window outlives the hooks it relies on, and
    // resets in roughly the reverse order of SetUp.
    void TearDown() override {
        ui::QuovixForm::unloadAll();
        ui::clearModalScript();
        resetNavigationState();
        resetNavigationHooks();
        setFinalExitStep({});
        setErrorSink({});
        setExitRoutine({});
        hooks::resetAll();
        platform::reset();
        resetStartupState();
        engine::useCopyTableFile({});
        clearRecordedErrors();
    }

    // An error of a test procedure, logged with the advice answered by Continue.
    static void logAnError(const std::string& description) {
        // The sink answers 1, which the other tests script as Continue, so the error is written to
        // the log without any window being needed; the sink is cleared again at 333.
        hooks::setAdviceSink([](const AdviceRequest&) { return 1; });
        try {
            // raiseError throws, and reportCurrentException, called inside the catch, reports the
            // exception being handled, so the two must stay in this try/catch shape.
            raiseError(800, description, "113");
        } catch (...) {
            reportCurrentException("failingProcedure", "modTestProcedures");
        }
        hooks::setAdviceSink({});
    }

    static std::string log() { return test::fileBytes(errorLogFile()); }
    std::int32_t ownStatus() { return engine::CopyStatusReadWrite(0, lngCopyNumberGP, 0); }
    static std::vector<QString> modalTexts() {
        std::vector<QString> texts;
        for (const ui::ModalRecord& record : ui::modalTranscript()) texts.push_back(record.text);
        return texts;
    }

    // Runs `work` in a child process, as a copy of its own and alone, with the Office loaded; the program's
    // stop there is watched: the child writes what `evidence` gives and the boxes shown ("modal <text>"
    // lines) as it ends, with code 7, and that is returned.
    std::string whatAChildSawAsItStopped(const std::function<void()>& work,
                                         const std::function<std::string()>& evidence = {}) {
        const std::string file = folder + "/evidence";
        // Runs only inside the death-test child; the captures by reference are valid there because
        // the child is a copy of this stack frame.
        const auto child = [&] {
            setFinalExitStep([&](int exitCode) {
                std::ofstream out(file);
                if (evidence) out << evidence();
                for (const QString& text : modalTexts()) out << "modal " << text.toStdString() << '\n';
                out.close();
                std::_Exit(exitCode + 7);
            });
            // The child takes a fresh copy number of its own with status 0, distinct from the
            // fixture's.
            lngCopyNumberGP = engine::TakeCopyNumber();
            engine::CopyStatusReadWrite(1, lngCopyNumberGP, 0);
            frmOffice();
            work();
        };
        engine::CopyStatusReadWrite(1, lngCopyNumberGP, -1);
        EXPECT_EXIT(child(), ::testing::ExitedWithCode(7), "");
        // An empty string comes back when the child never wrote the file, and then every find in
        // the caller fails.
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::string folder;
};

TEST_F(QualityControl, TheWindowFollowsTheCommonPattern) {
    FrmQualityControl& window = frmQualityControl();
    EXPECT_TRUE(window.Visible());
    EXPECT_EQ(window.Caption(), QString::fromUtf8("QUOVIX\u00AE Quality Control"));
    EXPECT_EQ(window.lblTitle.Caption(), QStringLiteral("Welcome to QUOVIX Quality Control"));
    // The width and height are the pattern's fixed sizes, checked exactly.
    EXPECT_EQ(window.rtbLog.Width(), 9495);
    EXPECT_EQ(window.rtbLog.Height(), 5895);
    struct Button {
        ui::CommandButton& button;
        const char* caption;
        const char* tag;
    };
    const Button buttons[] = {{window.cmdContinue, "Continue/Return", "1"},
                              {window.cmdInformation, "Information", "2"},
                              {window.cmdEnd, "End QUOVIX", "3"}};
    for (const Button& b : buttons) {
        EXPECT_EQ(b.button.Caption(), QString::fromLatin1(b.caption));
        EXPECT_EQ(b.button.Tag(), QString::fromLatin1(b.tag));
        EXPECT_TRUE(b.button.Visible());
    }
    EXPECT_EQ(window.cmdContinue.BackColor(), 0x00FF00);
    // The buttons take their slots along the bottom, left to right.
    EXPECT_LT(window.cmdContinue.Left(), window.cmdInformation.Left());
    EXPECT_LT(window.cmdInformation.Left(), window.cmdEnd.Left());
    // The button frame's top lies at or below the log box's bottom edge, since Top + Height - 1 is
    // the last row the box covers.
    EXPECT_GT(window.FrameButtons.Top(), window.rtbLog.Top() + window.rtbLog.Height() - 1);
}

TEST_F(QualityControl, WithoutALogTheBoxIsEmpty) {
    FrmQualityControl& window = frmQualityControl();
    EXPECT_TRUE(window.rtbLog.Text().isEmpty());
    // The window only reads the log: opening it with no log leaves no file and records no error.
    EXPECT_FALSE(fs::exists(errorLogFile())) << "the viewer never writes";
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(QualityControl, TheWholeLogIsShownOnceWithTheCaretAfterTheNewestRecord) {
    logAnError("first");
    logAnError("second");
    const std::string onDisk = log();
    ASSERT_FALSE(onDisk.empty());

    FrmQualityControl& window = frmQualityControl();
    EXPECT_EQ(window.rtbLog.Text(), QString::fromStdString(onDisk));
    // The caret sits at the text's length, which is just past the last character of the newest
    // record, with nothing selected.
    EXPECT_EQ(window.rtbLog.SelStart(), window.rtbLog.Text().size());
    EXPECT_EQ(window.rtbLog.SelLength(), 0);

    // Continue only hides it: later records show when it is loaded again.
    window.cmdContinue.click();
    // Continue hides the window and brings the Reception forward.
    EXPECT_FALSE(window.Visible());
    EXPECT_TRUE(frmReception().Visible());
    logAnError("third");
    window.Show();
    EXPECT_EQ(window.rtbLog.Text(), QString::fromStdString(onDisk));
    EXPECT_EQ(log().substr(0, onDisk.size()), onDisk);
}

TEST_F(QualityControl, EscapeReturnsToTheCaller) {
    CallerForm caller(QStringLiteral("frmCaller"));
    caller.Load();
    FrmQualityControl& window = frmQualityControl();
    // frmCalledByFP is the window Escape hands control back to; set here so the key press has a
    // caller to return to.
    window.frmCalledByFP = &caller;
    QTest::keyClick(&window.rtbLog, Qt::Key_Escape);
    EXPECT_FALSE(window.Visible());
    EXPECT_TRUE(caller.Visible());
}

TEST_F(QualityControl, EndAsksAndTheProgramGoesOnWhenTheUserDeclines) {
    frmOffice();
    frmAdvice();
    FrmQualityControl& window = frmQualityControl();
    // The first scripted answer declines the exit question, so the status stays 0 and the window
    // stays up; the second, Yes, carries the end to the final step.
    ui::queueModalAnswer(vbNo);
    window.cmdEnd_Click();
    ASSERT_EQ(modalTexts().size(), 1u);
    EXPECT_EQ(modalTexts()[0], QString::fromStdString(exitWarningText()));
    EXPECT_EQ(ui::modalTranscript()[0].title, QString::fromUtf8(kMessageBoxTitle));
    EXPECT_EQ(ownStatus(), 0);
    EXPECT_TRUE(window.Visible());

    ui::queueModalAnswer(vbYes);
    EXPECT_THROW(window.cmdEnd_Click(), ProcessStopped);
    EXPECT_EQ(ownStatus(), -1);
}

TEST_F(QualityControl, AtTheExpertLevelEndAsksNothing) {
    frmOffice();
    // Choosing the third guidance option sets the expert level, at which the exit routine ends at
    // once without asking.
    frmAdvice().optGuide[2].setValue(true);
    ui::clearModalScript();
    EXPECT_THROW(callExitRoutine(nullptr, false), ProcessStopped);
    EXPECT_TRUE(modalTexts().empty());
    EXPECT_EQ(ownStatus(), -1);
}

TEST_F(QualityControl, TheRunWindowComesOffTheTopBeforeTheQuestion) {
    frmOffice();
    frmAdvice();
    CallerForm runWindow(QStringLiteral("frmQuovix"));
    runWindow.Show();
    // The run window is put on top first, so the test can see the exit routine lower it before its
    // question; Cancel then keeps the program running.
    FormOnTopLFH(runWindow, true);
    ASSERT_TRUE(runWindow.windowFlags() & Qt::WindowStaysOnTopHint);
    ui::queueModalAnswer(vbCancel);
    EnderLUVB(&runWindow, false);
    EXPECT_FALSE(runWindow.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(ownStatus(), 0);
}

TEST_F(QualityControl, TheErrorLogOpensInTheProgramsOwnTextWindow) {
    logAnError("to be read");
    CallerForm advice(QStringLiteral("frmAdviceLike"));
    advice.Show();
    // The fake viewer records each open; waited shows the call blocked until the viewer returned,
    // and the calling window is visible again afterwards.
    ErrorLogShowLUVB(advice);
    platform::FakeTextViewer& viewer = platform::fakes().textViewer;
    ASSERT_EQ(viewer.opened.size(), 1u);
    EXPECT_EQ(viewer.opened[0].path, errorLogFile().string()) << "the log itself, never the newest file";
    EXPECT_TRUE(viewer.opened[0].waited);
    EXPECT_TRUE(advice.Visible());
    EXPECT_TRUE(modalTexts().empty());

    // A viewer that reports failure leads to one message box naming the log, and the hidden caller
    // is shown again even then.
    viewer.result = false;
    advice.Hide();
    ErrorLogShowLUVB(advice);
    ASSERT_EQ(modalTexts().size(), 1u);
    EXPECT_EQ(modalTexts()[0].toStdString(), "Unfortunately QUOVIX cannot open the Error Log '" +
                                                 errorLogFile().string() + "' in its text window");
    EXPECT_TRUE(advice.Visible()) << "shown again";
}

TEST_F(QualityControl, TheAdvicesErrorLogButtonShowsTheLogThenOffersTheWayOut) {
    frmOffice();
    frmAdvice();
    // Answers are taken in order: 2 presses the advice's second button, Error Log, and No then
    // declines the exit question that follows the log.
    ui::queueModalAnswer(2);     // "Error Log"
    ui::queueModalAnswer(vbNo);  // the exit routine's question
    try {
        raiseError(800, "A serious problem", "113");
    } catch (...) {
        // The third argument marks the report as one whose advice offers the way out; the
        // transcript then holds the advice first and the exit question second.
        reportCurrentException("cmdGo_Click", "frmFactory", true);
    }
    platform::FakeTextViewer& viewer = platform::fakes().textViewer;
    ASSERT_EQ(viewer.opened.size(), 1u);
    EXPECT_EQ(viewer.opened[0].path, errorLogFile().string());
    ASSERT_EQ(modalTexts().size(), 2u);
    EXPECT_EQ(modalTexts()[1], QString::fromStdString(exitWarningText()));
    EXPECT_EQ(ownStatus(), 0) << "declined: the program goes on";
    EXPECT_FALSE(frmAdvice().Visible());
}

// The advice's "Error Log" button, through the real advice window and the real text window, whatever
// state the log is in: before the first error there is none (nor its folder, perhaps), a log that cannot
// be read, a log shown and closed by the user. The user is told plainly, one box at a time, nothing is
// recorded or made, and the exit question that follows keeps its meaning: No and Cancel go on.
TEST_F(QualityControl, TheAdvicesErrorLogButtonEndsNothingWhateverTheLogsState) {
    // Each case sets up the log's folder and file in one of four ways before the same advice is
    // given.
    enum class LogState { NoneInItsFolder, NoFolder, Unreadable, Recorded };
    struct Case {
        const char* title;
        LogState state;
        long adviceType;  // the Playground's summary (information), the Library's disk-full (serious)
        int exitAnswer;
    };
    const Case cases[] = {
        {"no log yet", LogState::NoneInItsFolder, 101, vbNo},
        {"no log folder yet", LogState::NoFolder, 113, vbCancel},
        {"a log that cannot be read", LogState::Unreadable, 101, vbCancel},
        {"a log shown", LogState::Recorded, 113, vbNo},
    };
    // Swaps the fake viewer for the real Qt text viewer, so the log is shown in an actual text
    // window that the timer below can find and close.
    platform::QtTextViewer viewer;
    platform::Services replacements;
    replacements.textViewer = &viewer;
    platform::install(replacements);
    frmOffice();
    FrmAdvice& advice = frmAdvice();
    CallerForm caller(QStringLiteral("frmWorkshop"));
    caller.Show();
    const fs::path logFile = errorLogFile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Removing the whole folder at the start of each case keeps one case's log from reaching
        // the next.
        fs::remove_all(logFile.parent_path());
        if (c.state != LogState::NoFolder) fs::create_directories(logFile.parent_path());
        if (c.state == LogState::Unreadable)
            fs::create_directories(logFile);  // a folder where the file belongs
        if (c.state == LogState::Recorded) logAnError("to be read");
        const std::string logBefore = c.state == LogState::Recorded ? log() : std::string();
        ui::clearModalScript();
        clearRecordedErrors();

        // The user closes the log's window once it shows.
        int textWindowsClosed = 0;
        // A zero-interval timer fires whenever the event loop runs, which here is inside the text
        // window's wait; it closes any visible text window and counts the closes.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&textWindowsClosed] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (qobject_cast<platform::QtTextWindow*>(window) && window->isVisible()) {
                    window->findChild<QPushButton*>("cmdClose")->click();
                    ++textWindowsClosed;
                }
            }
        });
        closer.start(0);
        // The first modal to come is the advice window itself, and this action presses its Error
        // Log button.
        ui::queueModalAction([](QWidget& window) {
            static_cast<FrmAdvice&>(window).cmd2.click();  // "Error Log"
            return 0;
        });
        bool adviceShownWithTheBox = false;
        // Without a readable log a message box follows the button; the action records whether the
        // advice was still showing then and answers it with OK.
        if (c.state != LogState::Recorded) {
            ui::queueModalAction([&advice, &adviceShownWithTheBox](QWidget&) {
                adviceShownWithTheBox = advice.Visible();
                return vbOK;
            });
        }
        // The last queued answer goes to the exit question, whatever came before it.
        ui::queueModalAnswer(c.exitAnswer);
        advice.Advice("Continue", "Error Log", "Print", "The Environment '100-000-001' contains 7 Objects",
                      c.adviceType, "AWILUNWOINC");
        closer.stop();

        std::vector<QString> expected{QString::fromStdString(exitWarningText())};
        if (c.state == LogState::NoneInItsFolder || c.state == LogState::NoFolder) {
            expected.insert(expected.begin(),
                            QStringLiteral("No error has been recorded yet: QUOVIX starts the Error Log '") +
                                QString::fromStdString(logFile.string()) +
                                QStringLiteral("' when it records the first one"));
        } else if (c.state == LogState::Unreadable) {
            expected.insert(expected.begin(), QString::fromStdString(errorLogNotShownText(logFile)));
        }
        std::vector<QString> boxes;
        int advices = 0;
        // The transcript names the window of each modal: records from frmAdvice are counted as
        // advices, all others are taken as boxes and compared with the expected texts in order.
        for (const ui::ModalRecord& record : ui::modalTranscript()) {
            if (record.window == QLatin1String("frmAdvice")) {
                ++advices;
            } else {
                boxes.push_back(record.text);
            }
        }
        EXPECT_EQ(advices, 1) << "no advice asked for while the advice is open";
        EXPECT_EQ(boxes, expected);
        EXPECT_FALSE(adviceShownWithTheBox) << "one box at a time";
        EXPECT_EQ(textWindowsClosed, c.state == LogState::Recorded ? 1 : 0);
        // Every queued answer and action was used, so no box was skipped and none was left waiting
        // for one that never came.
        EXPECT_EQ(ui::pendingModalAnswers(), 0u);
        EXPECT_TRUE(recordedErrors().empty());
        EXPECT_FALSE(advice.blnFatalErrorFP);
        EXPECT_FALSE(advice.Visible());
        EXPECT_TRUE(caller.Visible());
        EXPECT_EQ(ownStatus(), 0) << "the program goes on";
        if (c.state == LogState::Recorded) {
            EXPECT_EQ(log(), logBefore);
        } else {
            // Neither the log file nor a file in its place is left behind by the button in the
            // cases without a recorded log.
            EXPECT_FALSE(fs::is_regular_file(logFile)) << "nothing is recorded, nothing made";
        }
    }
}

// A copy killed in the middle of an append, inside a character, leaves its file ending there. The Error Log
// and a run's Progress report, both holding text 1252 cannot hold, then show every earlier entry as written
// in the program's own text window and in Quality Control's.
TEST_F(QualityControl, ALogAndAReportCutInsideTheirLastCharacterShowTheirEarlierEntriesAsWritten) {
    const std::string named =
        "CAF\xC3\x89\xE2\x80\x93"
        "BAR \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80";  // CAFÉ–BAR 日本 😀
    // Each file written whole twice, then cut one byte into the first character past ASCII of its second
    // entry, as a kill in that entry's write leaves it.
    // What the file shows: its text as written up to the cut, then the cut byte as the one character 1252
    // reads it as, which the next append cuts away.
    std::map<fs::path, std::string> expected;
    // The lambda records in expected what the shown text must be for the cut file.
    const auto cutInsideTheSecondEntry = [&expected](const fs::path& file, std::size_t firstEnd) {
        const std::string bytes = test::fileBytes(file);
        ASSERT_TRUE(bytes.starts_with("\xEF\xBB\xBF"));
        // The search starts at the second entry's first byte and stops at the first lead byte of
        // one of the characters `named` holds outside ASCII.
        const std::size_t high = bytes.find_first_of("\xC3\xE2\xE6\xF0", firstEnd);
        ASSERT_NE(high, std::string::npos);
        // Truncating to high + 1 keeps that lead byte alone, with the rest of its character gone.
        fs::resize_file(file, high + 1);
        std::string text = bytes.substr(3, high - 3) + utf8FromWindows1252(bytes.substr(high, 1));
        text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
        expected[file] = text;
    };

    logAnError(named);
    const std::size_t firstLogged = fs::file_size(errorLogFile());
    logAnError(named);
    cutInsideTheSecondEntry(errorLogFile(), firstLogged);

    RunReportContext run;
    run.runTitle = "03 " + named;
    run.startStamp = "2026-12-16@10.00.00";
    run.lines = 1;
    run.language = kCodeLanguageBasic;
    run.instructionFormat = kInstructionFormatHidden;
    run.now = DateTime{2026, 12, 16, 10, 0, 0};
    ReportPoolEntry entry;
    entry.page[1] = static_cast<engine::Word>(0xB33333251FD4EFD8ULL);
    run.pool.assign(3, entry);
    run.mainStatistics = [&named](std::int32_t, std::int32_t, std::int32_t) {
        return " Problem Description " + named + "\r\n";
    };
    RunReports reports;
    // An empty path means the report was not written, which stops the test before the sizes are
    // read.
    const fs::path report = reports.SummaryToDisk(kReportProgress, run);
    ASSERT_FALSE(report.empty());
    const std::size_t firstReported = fs::file_size(report);
    reports.SummaryToDisk(kReportProgress, run);
    cutInsideTheSecondEntry(report, firstReported);

    platform::QtTextViewer viewer;
    platform::Services replacements;
    replacements.textViewer = &viewer;
    platform::install(replacements);
    // The log goes through ErrorLogShowLUVB and the report straight to the viewer; in both cases
    // the timer copies the window's text and then closes it so the call returns.
    for (const fs::path& file : {errorLogFile(), report}) {
        SCOPED_TRACE(file.string());
        QString shown;
        QTimer reader;
        QObject::connect(&reader, &QTimer::timeout, [&shown] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* textWindow = qobject_cast<platform::QtTextWindow*>(window);
                if (!textWindow || !window->isVisible()) continue;
                shown = textWindow->text();
                window->findChild<QPushButton*>("cmdClose")->click();
            }
        });
        reader.start(0);
        if (file == errorLogFile()) {
            CallerForm advice(QStringLiteral("frmAdviceLike"));
            advice.Show();
            ErrorLogShowLUVB(advice);
        } else {
            ASSERT_TRUE(viewer.showTextFileAndWait(file.string()));
        }
        reader.stop();
        std::string text = shown.toStdString();
        text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
        EXPECT_NE(text.find(named), std::string::npos) << text;
        EXPECT_EQ(text, expected[file]);
    }
    // Quality Control's box shows the same cut log with `named` still readable in it.
    frmQualityControl();
    EXPECT_NE(frmQualityControl().rtbLog.Text().toStdString().find(named), std::string::npos);
    EXPECT_TRUE(modalTexts().empty());
}

// Yes to the exit question after the button ends the program, log or no log.
TEST_F(QualityControl, YesAfterTheErrorLogButtonEndsTheProgram) {
    const std::string found = whatAChildSawAsItStopped([] {
        CallerForm caller(QStringLiteral("frmWorkshop"));
        caller.Show();
        ui::queueModalAnswer(2);      // "Error Log"
        // With no log yet the button leads to a box, answered OK, and then to the exit question,
        // answered Yes.
        ui::queueModalAnswer(vbOK);   // no log yet
        ui::queueModalAnswer(vbYes);  // the exit question
        frmAdvice().Advice("Continue", "Error Log", "Print", "Everything went well", 101, "AWILUNWOINC");
    });
    // The no-log box appears and the fatal advice's text never does, and no log is created by the
    // whole road.
    EXPECT_NE(found.find("modal No error has been recorded yet"), std::string::npos) << found;
    EXPECT_EQ(found.find("Things are not looking good"), std::string::npos) << found;
    EXPECT_FALSE(fs::exists(errorLogFile()));
}

// The real advice window ends the program through the stopping routine.
TEST_F(QualityControl, AFatalAdviceEndsTheProcessThroughTheStoppingRoutine) {
    const std::string found = whatAChildSawAsItStopped(
        [] {
            frmAdvice();
            // Continue is the one answer the fatal advice gets, and the end that follows must
            // still come.
            ui::queueModalAnswer(1);  // Continue
            try {
                raiseError(800, "Solution is NOT allowed to be Zero in Scorer!", "114");
            } catch (...) {
                reportCurrentException("PageEvaluator", "frmQuovix", true);
            }
        },
        [] {
            // The evidence is written inside the final step: the copy's status, how often the
            // settings store was synced, and the number of '@' characters in the log, taken as the
            // count of its records.
            const std::string logged = log();
            return "status " + std::to_string(engine::CopyStatusReadWrite(0, lngCopyNumberGP, 0)) + '\n' +
                   "synced " + std::to_string(platform::fakes().settings.syncCount) + '\n' + "records " +
                   std::to_string(std::count(logged.begin(), logged.end(), '@')) + '\n';
        });
    EXPECT_NE(found.find("status -1\n"), std::string::npos) << found;
    // A count of 0 would print exactly this line, so its absence means the settings were synced at
    // least once before the end.
    EXPECT_EQ(found.find("synced 0\n"), std::string::npos) << found;
    EXPECT_NE(found.find("records 1\n"), std::string::npos) << found;
    EXPECT_NE(found.find("modal Things are not looking good - QUOVIX will now End"), std::string::npos)
        << found;
}

}  // namespace
}  // namespace quovix
