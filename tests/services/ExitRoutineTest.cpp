/*
 * Checks the exit routine EnderLUVB, its sibling EnderWithoutQuestionLUVB, and the stopping
 * routine that every stop goes through. Together they ask the exit warning, mark the copy ended in
 * the copy table, save the Office settings, sync the settings store, and may start the program
 * again. SetUp gives each test a fresh root and copy table and installs the stopping routine. It
 * replaces that routine's last step with one that throws ProcessStopped, sends questions to a sink
 * that records them and answers with answer, and takes a copy number marked running. Tests read
 * the copy's status back: 0 while running, -1 once ended.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/CoreHooks.h"
#include "common/DataRoot.h"
#include "common/ErrorReport.h"
#include "engine/CopyTable.h"
#include "platform/FakeServices.h"
#include "platform/PlatformServices.h"
#include "services/libUtilitiesVB.h"
#include "services/prjMainState.h"
#include "support/TestEnvironment.h"

namespace quovix {
namespace {

namespace fs = std::filesystem;

// What the last step of the stopping routine throws here instead of ending
// the test process.
struct ProcessStopped {
    // The code handed to the final step. runExitRoutine expects 0, and a process-end hook passes
    // its own code through.
    int exitCode;
};

// Counts releases and saves, and reports the expert level as the test sets it. Setting failSaving
// makes saveOfficeSettings throw.
class RecordingWindows : public ExitRoutineWindows {
public:
    bool expertLevel() override { return expert; }
    void releaseCallerFromTop() override { ++releases; }
    void saveOfficeSettings() override {
        // The throw comes before the count, so a failed save is never counted.
        if (failSaving) throw std::runtime_error("the Office is gone");
        ++saves;
    }

    bool expert = false;
    bool failSaving = false;
    int releases = 0;
    int saves = 0;
};

class ExitRoutine : public ::testing::Test {
protected:
    void SetUp() override {
        folder = test::freshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        setenv("QUOVIX_ROOT", (fs::path(folder) / "root").c_str(), 1);
        engine::useCopyTableFile(folder + "/copies");
        resetStartupState();
        platform::reset();
        hooks::resetAll();
        clearRecordedErrors();
        installStoppingRoutine();
        // Throwing instead of ending lets the stop come back to the test as an exception it can
        // catch.
        setFinalExitStep([](int exitCode) { throw ProcessStopped{exitCode}; });
        hooks::setQuestionSink([this](const QuestionRequest& request) {
            questions.push_back(request);
            return answer;
        });
        // Taken and marked running (status 0), so the routine has a slot of its own to mark ended.
        lngCopyNumberGP = engine::TakeCopyNumber();
        engine::CopyStatusReadWrite(1, lngCopyNumberGP, 0);
    }
    void TearDown() override {
        setFinalExitStep({});
        setErrorSink({});
        hooks::resetAll();
        resetStartupState();
        engine::useCopyTableFile({});
        platform::reset();
        clearRecordedErrors();
    }

    // True when the routine stopped the process.
    bool runExitRoutine(bool restart = false) {
        try {
            EnderLUVB(windows, restart);
        } catch (const ProcessStopped& stopped) {
            EXPECT_EQ(stopped.exitCode, 0);
            return true;
        }
        return false;
    }

    // A first argument of 0 reads this copy's status and writes nothing.
    std::int32_t ownStatus() { return engine::CopyStatusReadWrite(0, lngCopyNumberGP, 0); }
    platform::FakeServices& fakes() { return platform::fakes(); }

    std::string folder;
    RecordingWindows windows;
    std::vector<QuestionRequest> questions;
    int answer = vbYes;
};

TEST_F(ExitRoutine, DecliningTheWarningLeavesEverythingAsItWas) {
    // No and Cancel both leave the routine without stopping. Each pass asks exactly one question,
    // and it is the warning.
    for (int declined : {vbNo, vbCancel}) {
        questions.clear();
        answer = declined;
        EXPECT_FALSE(runExitRoutine());
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0].prompt, exitWarningText());
        EXPECT_EQ(questions[0].title, kMessageBoxTitle);
        EXPECT_EQ(questions[0].buttons, vbYesNoCancel);
    }
    EXPECT_EQ(ownStatus(), 0);
    EXPECT_EQ(windows.saves, 0);
    EXPECT_EQ(fakes().settings.syncCount, 0);
    // One release per run, made before the question is asked.
    EXPECT_EQ(windows.releases, 2) << "the run window comes off the top before the question";
    EXPECT_TRUE(recordedErrors().empty());
}

// The warning names the data root in use and where the Office's settings go.
TEST_F(ExitRoutine, TheWarningNamesTheRealDataRootAndTheSettingsStore) {
    // The root that SetUp placed under QUOVIX_ROOT; the warning uses it three times.
    const std::string root = dataRoot().string();
    EXPECT_EQ(exitWarningText(),
              "IMPORTANT: Your QUOVIX files are stored in '" + root +
                  "'. \r\n"
                  "Removing QUOVIX or installing a new version leaves them there, \r\n"
                  "but if you wish to keep a copy of them as they are now, please back them up \r\n"
                  "eg by copying '" +
                  root + "' to '" + root +
                  " 2'\r\n\r\n"
                  "Any changes you have made in the Office will be saved in the settings store.\r\n\r\n"
                  "Please press 'Yes' if you wish to TOTALLY EXIT from QUOVIX\r\n");
}

TEST_F(ExitRoutine, YesMarksTheCopyEndedSavesTheSettingsAndStops) {
    EXPECT_TRUE(runExitRoutine());
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_EQ(ownStatus(), -1);
    EXPECT_EQ(windows.saves, 1);
    EXPECT_GE(fakes().settings.syncCount, 1);
    EXPECT_TRUE(fakes().processes.started.empty());
    EXPECT_TRUE(recordedErrors().empty());
}

// The end after work the user has been told of asks nothing; a save that fails is reported and the
// process still stops, since nothing is left on screen to go on with.
TEST_F(ExitRoutine, TheEndWithoutTheQuestionMarksTheCopySavesAndStopsEvenWhenSavingFails) {
    for (const bool failing : {false, true}) {
        SCOPED_TRACE(failing);
        // The status is set back to running on each pass, because the pass before marked it ended.
        engine::CopyStatusReadWrite(1, lngCopyNumberGP, 0);
        windows.failSaving = failing;
        bool stopped = false;
        try {
            EnderWithoutQuestionLUVB(windows);
        } catch (const ProcessStopped& stop) {
            stopped = stop.exitCode == 0;
        }
        EXPECT_TRUE(stopped);
        EXPECT_TRUE(questions.empty());
        EXPECT_EQ(ownStatus(), -1);
        // Only the failing pass records an error, and the stop happens anyway.
        EXPECT_EQ(recordedErrors().size(), failing ? 1u : 0u);
    }
    // One save in total, since the failing pass throws before it is counted.
    EXPECT_EQ(windows.saves, 1);
}

// The three conditions tested here, each of which makes the routine skip the question.
enum class QuietExit { Expert, TwoCopies, ScriptPlaying };

class ExitRoutineWithoutQuestion : public ExitRoutine, public ::testing::WithParamInterface<QuietExit> {};

TEST_P(ExitRoutineWithoutQuestion, EndsAtOnceAndSavesTheSettings) {
    engine::CopyTable other(folder + "/copies");
    switch (GetParam()) {
        case QuietExit::Expert:
            windows.expert = true;
            break;
        case QuietExit::TwoCopies:
            // Takes a second copy number in the same table for the parent process, so two copies
            // are counted as running.
            ASSERT_GE(other.takeCopyNumber(engine::ProcessIdentity::of(::getppid())), 2);
            break;
        case QuietExit::ScriptPlaying:
            // A script mode of 2 counts as a script playing.
            lngScriptModeGP = 2;
            break;
    }
    EXPECT_TRUE(runExitRoutine());
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(ownStatus(), -1);
    EXPECT_EQ(windows.saves, 1);
    // Only a script keeps the question away once the warning is built.
    EXPECT_EQ(windows.releases, GetParam() == QuietExit::ScriptPlaying ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Conditions, ExitRoutineWithoutQuestion,
                         ::testing::Values(QuietExit::Expert, QuietExit::TwoCopies,
                                           QuietExit::ScriptPlaying));

TEST_F(ExitRoutine, ACopyStartedWithATrialSetLeavesWithoutTouchingAnything) {
    // Such a copy never took a number; the slot taken above stands for
    // another copy's.
    const std::int32_t otherCopy = lngCopyNumberGP;
    // No own number, and the copy was started by clicking a trial set. Even though a restart is
    // asked for, the routine saves nothing and starts nothing.
    lngCopyNumberGP = 0;
    blnStartedByFileClickGP = true;
    setCommandLineFile("/home/user/Trials/Ball Drop.QPKT");

    EXPECT_TRUE(runExitRoutine(true));
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(windows.saves, 0);
    EXPECT_TRUE(fakes().processes.started.empty());
    // The other copy's slot is still 0 (running), because this copy had no slot of its own to
    // mark.
    EXPECT_EQ(engine::CopyStatusReadWrite(0, otherCopy, 0), 0);

    // A script file given on the command line is an ordinary start.
    setCommandLineFile("/home/user/Scripts/run.qsct");
    // The number is restored so this run, which asks the warning, marks a slot ended.
    lngCopyNumberGP = otherCopy;
    EXPECT_TRUE(runExitRoutine());
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_EQ(ownStatus(), -1);
}

TEST_F(ExitRoutine, ARestartStartsTheProgramAfreshWithNoArgumentsAndAsksNothingMore) {
    answer = vbNo;  // the exit warning, were it asked
    EXPECT_TRUE(runExitRoutine(true));
    EXPECT_TRUE(questions.empty()) << "the restart's own question was answered Yes";
    // Exactly one process is started, with an empty argument list.
    ASSERT_EQ(fakes().processes.started.size(), 1u);
    EXPECT_TRUE(fakes().processes.started[0].empty());
    EXPECT_EQ(ownStatus(), -1);
    EXPECT_EQ(windows.saves, 1);
}

TEST_F(ExitRoutine, ARestartThatFailsKeepsTheCopyRunningAndTellsTheUser) {
    std::vector<AdviceRequest> advices;
    hooks::setAdviceSink([&](const AdviceRequest& request) {
        advices.push_back(request);
        return 1;
    });
    // Installed here because SetUp does not install the logger. It is what turns the failed
    // restart into an advice.
    installErrorLogger();
    // Starting the process reports failure, so the restart fails.
    fakes().processes.result = false;

    EXPECT_FALSE(runExitRoutine(true));
    // The copy is still running and still counted, so the routine must not have marked it ended.
    EXPECT_EQ(ownStatus(), 0);
    EXPECT_EQ(engine::CopiesRunning(), 1);
    ASSERT_EQ(advices.size(), 1u);
    EXPECT_EQ(advices[0].type, 112);
    EXPECT_NE(advices[0].text.find("QUOVIX could not be started again"), std::string::npos);
    EXPECT_NE(advices[0].text.find("Procedure:      EnderLUVB"), std::string::npos);
}

TEST_F(ExitRoutine, AnErrorIsReportedAndTheProgramGoesOn) {
    // The save fails after the status has already been written, and the routine reports the error
    // and returns.
    windows.failSaving = true;
    EXPECT_FALSE(runExitRoutine());
    ASSERT_EQ(recordedErrors().size(), 1u);
    EXPECT_EQ(recordedErrors()[0].procedure, "EnderLUVB");
    EXPECT_EQ(recordedErrors()[0].module, "libUtilitiesVB");
    EXPECT_EQ(ownStatus(), -1) << "steps already done stay done";
}

TEST_F(ExitRoutine, EveryStopGoesThroughTheStoppingRoutine) {
    // A copy without a number leaves the table alone.
    const std::int32_t copy = lngCopyNumberGP;
    lngCopyNumberGP = 0;
    // With no copy number, stopping touches no slot in the table, but it still syncs the settings
    // once.
    EXPECT_THROW(StopProcessNow(0), ProcessStopped);
    EXPECT_EQ(engine::CopyStatusReadWrite(0, copy, 0), 0);
    EXPECT_EQ(fakes().settings.syncCount, 1);

    // Whatever stops the program (a fatal advice, say) marks the copy ended
    // and writes the settings first.
    lngCopyNumberGP = copy;
    try {
        // The hook must go through the same stopping routine. It passes exit code 3 to the last
        // step and marks the copy ended before that step, which brings the sync count to two.
        hooks::endProcess(3);
        ADD_FAILURE() << "the process-end hook came back";
    } catch (const ProcessStopped& stopped) {
        EXPECT_EQ(stopped.exitCode, 3);
    }
    EXPECT_EQ(ownStatus(), -1);
    EXPECT_EQ(fakes().settings.syncCount, 2);
}

}  // namespace
}  // namespace quovix
