/*
 * Drives the advice window through a test fixture. Each test loads the Office and the advice
 * window at a stored level, queues scripted actions that run while the advice is shown modally,
 * then asks for an advice. It then checks the transcript of modal windows, the recorded errors and
 * the two exit hooks. SetUp gives each test its own copy table, resets the platform fakes and
 * hooks, and swaps the final exit step for one that records its code and throws, so an ending
 * unwinds back into the test; TearDown returns each of these to rest. A derived fixture adds
 * access to the last printout for the printing tests.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "common/FileStore.h"
#include "common/OfficeValues.h"
#include "engine/CopyTable.h"
#include "factory_run/frmQuovix.h"
#include "forms/libFormHandler.h"
#include "forms/prjGeneralNavigation.h"
#include "platform/FakeServices.h"
#include "platform/PlatformServices.h"
#include "services/libUtilitiesVB.h"
#include "shell/OfficeStoreSupport.h"
#include "shell/frmOffice.h"
#include "startup/frmAdvice.h"
#include "support/PlatformKeys.h"
#include "support/QtTestSupport.h"
#include "support/TestEnvironment.h"
#include "ui/Colours.h"
#include "ui/ModalHelper.h"
#include "ui/QuovixForm.h"
#include "ui/ToolkitHooks.h"

namespace quovix::test {
namespace {

// Every ending path is expected to show exactly this message, and tests compare the message-box
// transcript against it.
const QString kAdviceEnding = QStringLiteral("Things are not looking good - QUOVIX will now End");
// Used both as the thrown text and as the filter key in unexpectedErrors, so an ending that passes
// through the error handlers is not counted as a fault.
const std::string kAdviceStopMarker = "advice test: process stopped";

// What the stopping routine's last step throws instead of ending the process.
struct AdviceTestStop : std::runtime_error {
    AdviceTestStop() : std::runtime_error(kAdviceStopMarker) {}
};

class AdviceWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is named after the running test, so copies counted in one test never reach
        // another.
        const std::string folder = freshFolder(
            std::string("advice-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        copyTablePath = folder + "/copies";
        engine::useCopyTableFile(copyTablePath);
        platform::reset();
        hooks::resetAll();
        ui::installToolkitHooks();
        installAdviceWindowHooks();
        ui::clearModalScript();
        clearRecordedErrors();
        // Records the exit code and throws instead of ending the process; stoppedWith staying
        // empty is how a test shows the program did not end.
        setFinalExitStep([this](int code) {
            stoppedWith = code;
            throw AdviceTestStop();
        });
        // The exit routine is only logged with the window and restart flag it was given, so tests
        // can count the calls and inspect their arguments.
        setExitRoutine([this](ui::QuovixForm* window, bool restart) {
            exitRoutineCalls.push_back({window, restart});
        });
    }
    void TearDown() override {
        // Every form is unloaded before the hooks are cleared, then each global the tests touch
        // (flags, office values, copy table file) goes back to its resting value.
        ui::QuovixForm::unloadAll();
        ui::clearModalScript();
        hooks::resetAll();
        platform::reset();
        // Empty functions clear both exit hooks installed in SetUp.
        setFinalExitStep({});
        setExitRoutine({});
        resetNavigationHooks();
        setAdviceResetFlag(false);
        blnReviewMethodGP = false;
        blnFatalErrorGP = false;
        resetOfficeValues();
        engine::useCopyTableFile({});
        clearRecordedErrors();
    }

    // The Office with the stored advice level, then the advice window.
    FrmAdvice& loadWindows(int level = 0) {
        // The level is stored before the Office loads, and the advice window then takes it from
        // the Office, as the second test checks.
        storeOfficeSettings({{kOfficeAdvice, level}});
        frmOffice();
        return frmAdvice();
    }

    // The next advice is answered by pressing its buttons, as the user would.
    static void pressWhenShown(std::vector<int> buttons) {
        // Runs when the advice is next shown modally. Buttons are numbered from 1, so {2} clicks
        // cmd2, and each click is skipped once the window has hidden, so a sequence stops at the
        // first button that closes the advice.
        ui::queueModalAction([buttons](QWidget& window) {
            auto& advice = static_cast<FrmAdvice&>(window);
            ui::CommandButton* cmd[] = {&advice.cmd1, &advice.cmd2, &advice.cmd3};
            for (int button : buttons) {
                if (advice.Visible()) cmd[button - 1]->click();
            }
            return 0;
        });
    }

    // The message boxes shown, in order.
    static std::vector<QString> messagesShown() {
        std::vector<QString> texts;
        for (const ui::ModalRecord& record : ui::modalTranscript()) {
            // Message boxes are recorded under the window name MsgBox; other records, advice
            // windows included, are skipped.
            if (record.window == QLatin1String("MsgBox")) texts.push_back(record.text);
        }
        return texts;
    }

    // Counts modal shows of the advice window, whether a script answered them or not.
    static int advicesShown() {
        int shown = 0;
        for (const ui::ModalRecord& record : ui::modalTranscript()) {
            shown += record.window == QLatin1String("frmAdvice") ? 1 : 0;
        }
        return shown;
    }

    // Errors other than the test's own stop passing through the handlers.
    static std::vector<std::string> unexpectedErrors() {
        std::vector<std::string> errors;
        for (const ErrorInfo& info : recordedErrors()) {
            // An error whose description carries the stop marker came from the scripted ending and
            // is left out; the rest are kept as procedure and description, so a failure shows
            // where they arose.
            if (info.description.find(kAdviceStopMarker) == std::string::npos) {
                errors.push_back(info.procedure + ": " + info.description);
            }
        }
        return errors;
    }

    // A live second copy: this test's parent process.
    void startSecondCopy() {
        // This copy must take number 1 first; number 2 then goes to the parent process, which is
        // alive while the test runs, so the table counts two live copies.
        ASSERT_EQ(engine::TakeCopyNumber(), 1);
        engine::CopyTable table(copyTablePath);
        ASSERT_EQ(table.takeCopyNumber(engine::ProcessIdentity::of(::getppid())), 2);
        ASSERT_EQ(engine::CopiesRunning(), 2);
    }

    struct ExitRoutineCall {
        // The window passed to the exit routine, which is null in the Error Log test.
        ui::QuovixForm* window;
        bool restart;
    };
    // Kept so that startSecondCopy can open the same table.
    std::string copyTablePath;
    // Set to the exit code when the final exit step runs; empty means the program did not end.
    std::optional<int> stoppedWith;
    std::vector<ExitRoutineCall> exitRoutineCalls;
};

// No Office is loaded, so Form_Load records exactly one error with every field checked, yet the
// window still ends up loaded.
TEST_F(AdviceWindowTest, LoadingNeedsTheOfficeWindow) {
    FrmAdvice& advice = frmAdvice();
    EXPECT_TRUE(advice.isLoaded());
    ASSERT_EQ(recordedErrors().size(), 1u);
    const ErrorInfo& error = recordedErrors()[0];
    EXPECT_EQ(error.number, 800);
    EXPECT_EQ(error.source, "114");
    EXPECT_EQ(error.description, "frmOffice should ALWAYS be loaded");
    EXPECT_EQ(error.procedure, "Form_Load");
    EXPECT_EQ(error.module, "frmAdvice");
    EXPECT_TRUE(error.isForm);
}

TEST_F(AdviceWindowTest, TheWindowTakesTheOfficesLevelAndBecomesTheAdviceSink) {
    FrmAdvice& advice = loadWindows(1);
    EXPECT_EQ(advice.adviceLevel(), 1);
    // adviceLevelChosen reports the same level as the window, here 1 from the store.
    EXPECT_EQ(adviceLevelChosen(), 1);
    EXPECT_FALSE(advice.Visible());
    EXPECT_EQ(advice.optGuide[0].Caption(), "Introductory Mode       Lots of Advice given");
    EXPECT_EQ(advice.optGuide[2].Caption(), "Expert Mode                Only very occasional advice given");

    // Once loaded, the window is the sink behind hooks::advice; pressing cmd1 returns 1 and leaves
    // the window hidden again.
    pressWhenShown({1});
    AdviceRequest request{"Continue", "", "", "Hello", 0, "ABCDEF", false};
    EXPECT_EQ(hooks::advice(request), 1);
    EXPECT_EQ(advicesShown(), 1);
    EXPECT_EQ(advice.Caption(), QString::fromUtf8("QUOVIX\u00AE Advice"));
    EXPECT_FALSE(advice.Visible());
    EXPECT_TRUE(unexpectedErrors().empty());
}

// A level chosen on the advice window goes to the Office and to the store at
// once, unless start-up is applying the stored settings.
TEST_F(AdviceWindowTest, ChoosingALevelMirrorsItIntoTheOfficeAndStoresIt) {
    FrmAdvice& advice = loadWindows(0);
    FrmOffice& office = frmOffice();
    // Choosing option 2 ticks the Office's option 2 and stores the string "2" under the setting
    // key, and only the chosen option takes the selected colour.
    advice.optGuide[2].setValue(true);
    EXPECT_TRUE(office.optAdvice[2].Value());
    EXPECT_EQ(platform::fakes().settings.values["Frame 01"], "2");
    EXPECT_EQ(advice.optGuide[2].BackColor(), ui::colourSelected);
    EXPECT_EQ(advice.optGuide[0].BackColor(), ui::vbButtonFace);
    EXPECT_EQ(advice.optGuide[1].BackColor(), ui::vbButtonFace);

    // With blnResetFP set, a new choice moves the window's level to 1 but leaves the Office option
    // and the stored value at 2.
    advice.blnResetFP = true;
    advice.optGuide[1].setValue(true);
    EXPECT_TRUE(office.optAdvice[2].Value());
    EXPECT_EQ(platform::fakes().settings.values["Frame 01"], "2");
    EXPECT_EQ(advice.adviceLevel(), 1);
    EXPECT_TRUE(unexpectedErrors().empty());
}

TEST_F(AdviceWindowTest, StartUpCanHoldTheLevelHandlerBeforeTheWindowLoads) {
    // The flag is set before the window exists, and the window takes it at load; clearing the flag
    // later clears the window's field as well.
    setAdviceResetFlag(true);
    FrmAdvice& advice = loadWindows(2);
    EXPECT_TRUE(advice.blnResetFP);
    EXPECT_EQ(advice.adviceLevel(), 2);
    setAdviceResetFlag(false);
    EXPECT_FALSE(advice.blnResetFP);
}

// The advice is read, selected and copied; what is typed into its text changes nothing, and
// Return closes it from there as from anywhere in the window.
TEST_F(AdviceWindowTest, TheAdviceTextIsCopiedButNeverTypedInto) {
    FrmAdvice& advice = loadWindows();
    QString before;
    QString after;
    QString copied;
    bool openAfterTyping = false;
    // Everything happens while the advice is shown: the text is read, typed over, selected and
    // copied, and then Return closes the window.
    ui::queueModalAction([&](QWidget&) {
        before = advice.rtbAdvice.Text();
        QTest::keyClicks(&advice.rtbAdvice, QStringLiteral("typed "));
        QTest::keyClick(&advice.rtbAdvice, Qt::Key_Tab);
        QTest::keyClick(&advice.rtbAdvice, Qt::Key_Delete);
        after = advice.rtbAdvice.Text();
        openAfterTyping = advice.isVisible();
        QTest::keyClick(&advice.rtbAdvice, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&advice.rtbAdvice, Qt::Key_C, Qt::ControlModifier);
        copied = QGuiApplication::clipboard()->text();
        QTest::keyClick(&advice.rtbAdvice, Qt::Key_Return);
        return 0;
    });

    // adviceFor returns the number of the button pressed; Return gives 1, the Continue button.
    EXPECT_EQ(advice.adviceFor({"Continue", "Print", "", "Read me.", 0, "READONLY"}), 1);
    EXPECT_EQ(after, before);
    EXPECT_TRUE(openAfterTyping);
    EXPECT_TRUE(copied.contains(QStringLiteral("Read me."))) << copied.toStdString();
    EXPECT_FALSE(advice.isVisible());
}

// Escape leaves an advice as it leaves a message box: through Cancel or No, else Continue;
// never through a button that prints, opens the log, aborts or ends the program.
TEST_F(AdviceWindowTest, EscapePressesTheButtonThatOnlyLeaves) {
    struct Case {
        std::string first, second, third;
        int pressed;
    };
    FrmAdvice& advice = loadWindows();
    // Each case lists three captions and the number Escape should give: Cancel or No where
    // present, else Continue, else 0. So Print/Yes/Cancel gives 3 and Print/Abort gives 0.
    for (const Case& c : {Case{"Continue", "Print", "", 1}, Case{"Continue", "Error Log", "Print", 1},
                          Case{"Yes", "No", "", 2}, Case{"Continue", "Print", "Abort", 1},
                          Case{"Print", "Abort", "", 0}, Case{"Print", "Yes", "Cancel", 3}}) {
        SCOPED_TRACE(c.first + "/" + c.second + "/" + c.third);
        // Captured by reference, which holds because the action runs inside adviceFor within the
        // same pass of the loop.
        ui::queueModalAction([&](QWidget&) {
            platformKeyClick(advice, Qt::Key_Escape);
            return 0;
        });
        EXPECT_EQ(advice.adviceFor({c.first, c.second, c.third, "Leave with Escape.", 0, "ESCAPE"}),
                  c.pressed);
        // For every case, Escape sets no abort, ends nothing and calls no exit routine.
        EXPECT_FALSE(advice.blnAbortFP);
        EXPECT_FALSE(stoppedWith.has_value());
        EXPECT_TRUE(exitRoutineCalls.empty());
    }
    // No message box appeared, so no print question was asked.
    EXPECT_TRUE(messagesShown().empty()) << "nothing was printed";
}

TEST_F(AdviceWindowTest, InformationShowsOneButtonAndAGreenHeading) {
    FrmAdvice& advice = loadWindows();
    ui::queueModalAction([](QWidget& window) {
        auto& shown = static_cast<FrmAdvice&>(window);
        EXPECT_TRUE(shown.cmd1.Visible());
        EXPECT_FALSE(shown.cmd2.Visible());
        EXPECT_FALSE(shown.cmd3.Visible());
        EXPECT_EQ(shown.cmd1.Caption(), "Continue");
        EXPECT_EQ(shown.txtReference.Text(), "ENVSKEOS");
        const QString text = shown.rtbAdvice.Text();
        // The heading comes ahead of the given text, and the three line ends after 'All set.' come
        // out as one blank line before the text that follows.
        EXPECT_TRUE(
            text.startsWith("Everything is FINE! Please press 'Continue' when you are ready.\r\n\r\nAll "
                            "set.\r\n\r\nYou can use"))
            << text.toStdString();
        // The window opens with nothing selected and the caret at 0, so the heading shows in its
        // own colours; selecting its first five characters then reads that formatting back.
        EXPECT_FALSE(shown.rtbAdvice.textCursor().hasSelection()) << "the heading shows in its colours";
        EXPECT_EQ(shown.rtbAdvice.SelStart(), 0);
        shown.rtbAdvice.setSelStart(0);
        shown.rtbAdvice.setSelLength(5);
        EXPECT_TRUE(shown.rtbAdvice.SelBold());
        EXPECT_EQ(shown.rtbAdvice.SelColor(), 0);
        EXPECT_EQ(shown.rtbAdvice.SelBackColor(), 0x10EE00);
        shown.cmd1.click();
        return 0;
    });
    // Called for its effect only; the modal action above both checks the window and answers it.
    advice.Advice("Continue", "", "", "All set.\r\n\r\n\r\n", 0, "ENVSKEOS");
    EXPECT_EQ(advicesShown(), 1);
    EXPECT_FALSE(advice.Visible());
    EXPECT_FALSE(advice.blnFatalErrorFP);
    EXPECT_FALSE(stoppedWith);
    EXPECT_TRUE(unexpectedErrors().empty());
}

TEST_F(AdviceWindowTest, ASeriousProblemHasAYellowOnRedHeadingAndContinueGoesOn) {
    FrmAdvice& advice = loadWindows();
    ui::queueModalAction([](QWidget& window) {
        auto& shown = static_cast<FrmAdvice&>(window);
        EXPECT_TRUE(shown.cmd2.Visible());
        EXPECT_EQ(shown.cmd2.Caption(), "Error Log");
        EXPECT_EQ(shown.cmd3.Caption(), "Print");
        const QString text = shown.rtbAdvice.Text();
        EXPECT_TRUE(text.startsWith("THERE IS A SERIOUS PROBLEM\r\n\r\n")) << text.toStdString();
        EXPECT_TRUE(text.endsWith("Please Press 'Continue' when you are ready\r\n\r\n"));
        shown.rtbAdvice.setSelStart(0);
        shown.rtbAdvice.setSelLength(10);
        EXPECT_EQ(shown.rtbAdvice.SelColor(), 0x00FFFF);
        EXPECT_EQ(shown.rtbAdvice.SelBackColor(), 0x0000FF);
        shown.cmd1.click();
        return 0;
    });
    // Type 113 shows all three buttons and puts the serious-problem line at the top, and Continue
    // neither ends the program nor calls the exit routine.
    advice.Advice("Continue", "Error Log", "Print", "Something went wrong.", 113, "XYZ");
    EXPECT_FALSE(advice.Visible());
    EXPECT_FALSE(advice.blnFatalErrorFP);
    EXPECT_FALSE(stoppedWith);
    EXPECT_TRUE(exitRoutineCalls.empty());
}

// The explanation of the Error Log comes with the button that opens it; a
// user's error offers neither.
TEST_F(AdviceWindowTest, AProblemExplainsTheErrorLogOnlyWhereItOffersIt) {
    FrmAdvice& advice = loadWindows();
    // Type 112 is asked for twice, with only the second caption differing; the text mentions the
    // Error Log exactly when a button offers it.
    for (const bool offered : {true, false}) {
        SCOPED_TRACE(offered ? "Error Log offered" : "no Error Log");
        QString text;
        ui::queueModalAction([&text](QWidget& window) {
            text = static_cast<FrmAdvice&>(window).rtbAdvice.Text();
            return 1;
        });
        advice.Advice("Continue", offered ? "Error Log" : "Print", "", "The file 'x' cannot be used.", 112,
                      "XYZ");
        EXPECT_EQ(text.contains(QStringLiteral("Errors fall into two categories")), offered);
        EXPECT_EQ(text.contains(QStringLiteral("Error Log")), offered);
        EXPECT_TRUE(text.endsWith("Please Press 'Continue' when you are ready\r\n\r\n"));
    }
}

TEST_F(AdviceWindowTest, TypesOutsideTheTableShowNothing) {
    FrmAdvice& advice = loadWindows();
    // Each of these types returns 0 without a show and without marking a fatal error.
    for (long type : {5L, 120L, 100L, 115L}) {
        EXPECT_EQ(hooks::advice({"Continue", "", "", "text", type, "REF", false}), 0) << type;
    }
    EXPECT_EQ(advicesShown(), 0);
    EXPECT_FALSE(advice.Visible());
    EXPECT_FALSE(advice.blnFatalErrorFP);
}

// Unattended runs of several copies go on: unforced advice is dropped.
TEST_F(AdviceWindowTest, WithTwoCopiesRunningOnlyForcedAdviceIsShown) {
    FrmAdvice& advice = loadWindows();
    // With two copies counted, an unforced type-114 advice is dropped entirely: no show, no fatal
    // flag and no ending. The extra true argument forces the second call through, and it then ends
    // the program.
    startSecondCopy();
    advice.Advice("Continue", "Error Log", "Print", "Fatal", 114, "Error Logger");
    EXPECT_EQ(advicesShown(), 0);
    EXPECT_FALSE(advice.blnFatalErrorFP);
    EXPECT_FALSE(stoppedWith);

    pressWhenShown({1});
    advice.Advice("Continue", "Error Log", "Print", "Fatal", 114, "Error Logger", true);
    EXPECT_EQ(advicesShown(), 1);
    EXPECT_TRUE(advice.blnFatalErrorFP);
    EXPECT_EQ(messagesShown(), std::vector<QString>{kAdviceEnding});
    EXPECT_EQ(stoppedWith, 0);
}

// A second copy comes up while an advice waits; an advice dropped meanwhile
// (unforced, with two copies running) leaves the waiting one to its answer.
TEST_F(AdviceWindowTest, AnAdviceDroppedWhileCopiesRunLeavesTheOneWaitingShown) {
    FrmAdvice& advice = loadWindows();
    bool stillShown = false;
    QString textShown;
    ui::queueModalAction([&](QWidget&) {
        // The second copy starts and an unforced advice is asked for while the first is still
        // shown; the shown one must stay visible with its own text until cmd1 answers it.
        startSecondCopy();
        advice.Advice("Continue", "Print", "", "Dropped", 0, "DROPPED");
        stillShown = advice.isVisible();
        textShown = advice.rtbAdvice.Text();
        advice.cmd1.click();
        return 0;
    });
    advice.Advice("Continue", "Print", "", "The best Methods found so far", 0, "FBFDSBDB");
    EXPECT_TRUE(stillShown) << "the waiting advice was hidden unanswered";
    EXPECT_TRUE(textShown.contains(QStringLiteral("The best Methods found so far")));
    // Asked for again with two copies running, the same advice returns 0, and only the first
    // advice was ever shown.
    EXPECT_EQ(advice.adviceFor({"Continue", "Print", "", "Dropped", 0, "DROPPED"}), 0);
    EXPECT_EQ(advicesShown(), 1);
    EXPECT_TRUE(unexpectedErrors().empty());
}

// After a fatal advice every button but a declined Print ends the program
// with the message, through the stopping routine.
TEST_F(AdviceWindowTest, AFatalAdviceEndsTheProgramOnTheNextPress) {
    // After a type-114 advice, any caption on cmd1 ends the program, and only 'Abort' also sets
    // the abort flag.
    for (const char* caption : {"Continue", "Abort", "Anything"}) {
        SCOPED_TRACE(caption);
        FrmAdvice& advice = loadWindows();
        pressWhenShown({1});
        advice.Advice(caption, "", "", "Broken", 114, "REF");
        EXPECT_TRUE(advice.blnFatalErrorFP);
        EXPECT_EQ(advice.blnAbortFP, std::string(caption) == "Abort");
        EXPECT_EQ(messagesShown(), std::vector<QString>{kAdviceEnding});
        EXPECT_EQ(stoppedWith, 0);
        EXPECT_TRUE(unexpectedErrors().empty());
        // Each pass loads fresh windows, so the forms, the script and the recorded exit code are
        // cleared before the next caption.
        ui::QuovixForm::unloadAll();
        ui::clearModalScript();
        stoppedWith.reset();
    }
}

TEST_F(AdviceWindowTest, AbortIsNotedAndTheCallerGoesOn) {
    FrmAdvice& advice = loadWindows();
    // cmd3 is Abort here: the flag is set, the window hides, and Advice returns normally.
    pressWhenShown({3});
    advice.Advice("Continue", "Print", "Abort", "Play on?", 0, "REF");
    EXPECT_TRUE(advice.blnAbortFP);
    EXPECT_FALSE(advice.Visible());
    EXPECT_FALSE(stoppedWith);
}

// An advice asked for while one is shown (its Print or Error Log refused by the disk) comes in a box over
// it: the advice below keeps its text and its answer, and a fatal one ends the program as that advice's
// button finishes, never at once.
TEST_F(AdviceWindowTest, AnAdviceAskedForWhileOneIsShownIsSaidInABoxOverIt) {
    // For both 113 and 114, an advice asked for while another is shown returns 1 at once and
    // appears as a message box. The window below keeps its text, and cmd2 (Abort) then answers it
    // with 2.
    for (const long type : {113L, 114L}) {
        SCOPED_TRACE(type);
        FrmAdvice& advice = loadWindows();
        ui::queueModalAction([type](QWidget& window) {
            auto& shown = static_cast<FrmAdvice&>(window);
            EXPECT_EQ(hooks::advice({"Continue", "Error Log", "Print", "The disk refused 'x.pdf'.", type,
                                     "Error Logger"}),
                      1);
            EXPECT_TRUE(shown.Visible());
            EXPECT_TRUE(shown.rtbAdvice.Text().contains(QStringLiteral("Print me")));
            shown.cmd2.click();
            return 0;
        });
        EXPECT_EQ(advice.adviceFor({"Continue", "Abort", "", "Print me", 0, "REF"}), 2);
        EXPECT_TRUE(advice.blnAbortFP);
        EXPECT_EQ(advicesShown(), 1);
        const std::vector<QString> messages = messagesShown();
        ASSERT_FALSE(messages.empty());
        EXPECT_TRUE(messages[0].contains(QStringLiteral("The disk refused 'x.pdf'.")));
        EXPECT_TRUE(messages[0].contains(QStringLiteral("Please Press 'OK'")));
        // A type-114 inner advice adds the ending message after its box and ends the program only
        // when the outer answer finishes; a 113 leaves a single box and the program running.
        if (type == 114) {
            EXPECT_EQ(messages, (std::vector<QString>{messages[0], kAdviceEnding}));
            EXPECT_EQ(stoppedWith, 0);
        } else {
            EXPECT_EQ(messages.size(), 1u);
            EXPECT_FALSE(stoppedWith);
            EXPECT_FALSE(advice.Visible());
        }
        EXPECT_TRUE(unexpectedErrors().empty());
        ui::QuovixForm::unloadAll();
        ui::clearModalScript();
        stoppedWith.reset();
    }
}

TEST_F(AdviceWindowTest, AFatalErrorDuringAReviewSetsTheGlobalFlagOnly) {
    FrmAdvice& advice = loadWindows();
    // During a review, a fatal advice only sets the global flag: the window's flag stays clear, no
    // ending message appears, and the program goes on.
    blnReviewMethodGP = true;
    pressWhenShown({1});
    advice.Advice("Continue", "", "", "Broken", 114, "REF");
    EXPECT_TRUE(blnFatalErrorGP);
    EXPECT_FALSE(advice.blnFatalErrorFP);
    EXPECT_FALSE(advice.Visible());
    EXPECT_FALSE(stoppedWith);
    EXPECT_TRUE(messagesShown().empty());
}

TEST_F(AdviceWindowTest, EndQuovixEndsWithTheMessageWithoutTheExitRoutine) {
    FrmAdvice& advice = loadWindows();
    // cmd2, captioned End QUOVIX, ends the program with the message but never calls the exit
    // routine.
    pressWhenShown({2});
    advice.Advice("Continue", "End QUOVIX", "", "Note", 0, "REF");
    EXPECT_EQ(messagesShown(), std::vector<QString>{kAdviceEnding});
    EXPECT_EQ(stoppedWith, 0);
    EXPECT_TRUE(exitRoutineCalls.empty());
}

TEST_F(AdviceWindowTest, APressWhileTheAdviceIsTheOnlyWindowEndsAtOnceWithoutAMessage) {
    FrmAdvice& advice = loadWindows();
    // Unloading the Office leaves the advice as the only loaded form; a press then ends the
    // program with code 0 and shows no ending message.
    ASSERT_TRUE(frmOffice().Unload());
    ASSERT_EQ(FormsLoadedLFH(), 1);
    advice.blnResetFP = true;  // else refreshing the level loads the Office again
    pressWhenShown({1});
    advice.Advice("Continue", "", "", "Note", 0, "REF");
    EXPECT_TRUE(messagesShown().empty());
    EXPECT_EQ(stoppedWith, 0);
}

// "Error Log" opens the log, then the exit routine; when the user declines
// that, the common ending follows.
TEST_F(AdviceWindowTest, ErrorLogOpensTheLogThenTheExitRoutine) {
    FrmAdvice& advice = loadWindows();
    // The log file is written first, so there is a file at the path the viewer is expected to
    // open.
    std::filesystem::create_directories(errorLogFile().parent_path());
    saveTextFileAtomically(errorLogFile(), "a record\r\n");
    pressWhenShown({2});
    // For type 112, pressing Error Log opens the log, then calls the exit routine once with no
    // window and no restart; the logged routine returns, so the program goes on.
    advice.Advice("Continue", "Error Log", "Print", "Trouble", 112, "Error Logger");
    ASSERT_EQ(platform::fakes().textViewer.opened.size(), 1u);
    EXPECT_EQ(platform::fakes().textViewer.opened[0].path, errorLogFile().string());
    ASSERT_EQ(exitRoutineCalls.size(), 1u);
    EXPECT_EQ(exitRoutineCalls[0].window, nullptr);
    EXPECT_FALSE(exitRoutineCalls[0].restart);
    EXPECT_FALSE(advice.Visible());
    EXPECT_FALSE(stoppedWith);

    pressWhenShown({2});
    // For type 114, the same press calls the exit routine a second time and then reaches the
    // common ending.
    advice.Advice("Continue", "Error Log", "Print", "Fatal", 114, "Error Logger");
    EXPECT_EQ(exitRoutineCalls.size(), 2u);
    EXPECT_EQ(messagesShown(), std::vector<QString>{kAdviceEnding});
    EXPECT_EQ(stoppedWith, 0);
    // Removes the log folder so that the next test finds no file.
    std::filesystem::remove_all(errorLogFile().parent_path());
}

class AdvicePrintTest : public AdviceWindowTest {
protected:
    // The most recent printout, or null when nothing has been printed.
    static const platform::FakePrintout* printout() {
        const auto& printouts = platform::fakes().printing.printouts;
        return printouts.empty() ? nullptr : &printouts.back();
    }
    static const QString& printQuestionText() {
        // The exact question asked before printing when a printer is present, built once so every
        // test compares against the same text.
        static const QString text = QStringLiteral(
            "Do you wish to print this advice?\r\n\r\nIf your printer is not connected, the output will wait "
            "in its \r\nprint queue, which your desktop's printer settings show\r\n");
        return text;
    }
};

TEST_F(AdvicePrintTest, PrintAsksFirstAndADeclinedQuestionLeavesTheAdviceOpen) {
    FrmAdvice& advice = loadWindows(0);
    ui::queueModalAction([](QWidget& window) {
        auto& shown = static_cast<FrmAdvice&>(window);
        // The No is queued inside the action, so the question that cmd2 raises is the one that
        // takes it.
        ui::queueModalAnswer(vbNo);
        shown.cmd2.click();
        EXPECT_TRUE(shown.Visible());  // still waiting for a button
        shown.cmd1.click();
        return 0;
    });
    advice.Advice("Continue", "Print", "", "Fatal", 114, "REF");
    EXPECT_EQ(platform::fakes().printing.printouts.size(), 0u);
    // Declining leaves no printout, and the later cmd1 press ends the type-114 advice, so the
    // transcript holds the question and then the ending message.
    EXPECT_EQ(messagesShown(), (std::vector<QString>{printQuestionText(), kAdviceEnding}));
    EXPECT_EQ(stoppedWith, 0);
}

TEST_F(AdvicePrintTest, PrintPrintsTheWholeAdviceThenEnds) {
    FrmAdvice& advice = loadWindows(0);
    pressWhenShown({2});
    // Queued before Advice runs, this answers the print question that the cmd2 press raises.
    ui::queueModalAnswer(vbYes);
    advice.Advice("Continue", "Print", "", "Print me", 0, "REF");
    const platform::FakePrintout* printed = printout();
    ASSERT_NE(printed, nullptr);
    EXPECT_TRUE(printed->ended);
    ASSERT_FALSE(printed->lines.empty());
    // The first line is checked for font, size and position, and for starting with the heading.
    EXPECT_EQ(printed->lines[0].fontName, "Arial");
    EXPECT_EQ(printed->lines[0].fontPoints, 10);
    EXPECT_EQ(printed->lines[0].x, 500);
    EXPECT_EQ(printed->lines[0].y, 300);
    EXPECT_EQ(printed->lines[0].text.rfind("Everything is FINE!", 0), 0u);
    EXPECT_FALSE(advice.Visible());
    EXPECT_FALSE(stoppedWith);
}

// At the Expert level the first question is not asked; a paper width the
// printer does not give is asked about, and 5 inches taken on Yes.
TEST_F(AdvicePrintTest, AnUnknownPaperWidthIsAskedAbout) {
    FrmAdvice& advice = loadWindows(2);
    // With the paper size code at 0, the width question is asked, as the message checked below
    // shows.
    platform::fakes().printing.paperSizeCode = 0;
    pressWhenShown({2});
    ui::queueModalAnswer(vbNo);
    advice.Advice("Continue", "Print", "", "Short text", 0, "REF");
    // At level 2 the first print question is skipped, so the width question is the only box;
    // answering No still opens a printout but puts no lines on it.
    ASSERT_EQ(messagesShown().size(), 1u);
    EXPECT_TRUE(messagesShown()[0].startsWith("QUOVIX cannot detect the Paper Width in your printer"));
    ASSERT_NE(printout(), nullptr);
    EXPECT_TRUE(printout()->lines.empty());
    EXPECT_FALSE(advice.Visible());

    ui::clearModalScript();
    pressWhenShown({2});
    ui::queueModalAnswer(vbYes);
    // Words long enough to wrap at the 5-inch edge: (5 x 1440 - 800) twips.
    advice.Advice("Continue", "Print", "", std::string(30, 'x') + " " + std::string(30, 'y'), 0, "REF");
    ASSERT_NE(printout(), nullptr);
    EXPECT_TRUE(printout()->ended);
    bool wrapped = false;
    // The thirty y's stand alone on a line only if the text broke after the thirty x's.
    for (const auto& line : printout()->lines) wrapped = wrapped || line.text == std::string(30, 'y');
    EXPECT_TRUE(wrapped);
    EXPECT_TRUE(unexpectedErrors().empty());
}

// With no printer the advice goes into a PDF file: the question says where it
// will be written, and a closing message names the file.
TEST_F(AdvicePrintTest, WithoutAPrinterTheQuestionAndAClosingMessageNameThePdf) {
    FrmAdvice& advice = loadWindows(0);
    // With a PDF folder set, the question names that folder, and a second box names the file
    // written there, Printout 1.pdf.
    platform::fakes().printing.pdfFolder = "/home/user/QUOVIX/Printouts";
    pressWhenShown({2});
    ui::queueModalAnswer(vbYes);
    advice.Advice("Continue", "Print", "", "Print me", 0, "REF");
    ASSERT_NE(printout(), nullptr);
    EXPECT_TRUE(printout()->ended);
    EXPECT_EQ(
        messagesShown(),
        (std::vector<QString>{
            "Do you wish to print this advice?\r\n\r\nThere is no printer, so the advice will be written "
            "as a PDF file in the \r\nfolder '/home/user/QUOVIX/Printouts'\r\n",
            "The advice has been written as a PDF file:\r\n\r\n/home/user/QUOVIX/Printouts/Printout "
            "1.pdf\r\n"}));
    EXPECT_TRUE(unexpectedErrors().empty());
}

}  // namespace
}  // namespace quovix::test
