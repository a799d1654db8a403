// The review stepper on the example SquareRoot Method of the first-run
// Library's Playground: the key table, the registers against the engine's own
// run, and the failures a review must show.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "common/libStringHandling.h"
#include "engine/Interpreter.h"
#include "factory_run/ReviewStepper.h"
#include "language/LanguageEnvFixture.h"
#include "language/prjCompiler.h"
#include "language/prjGeneral.h"
#include "library/TrialData.h"
#include "library/prjLibrary.h"

namespace quovix::test {
namespace {

// Short local names for the stepper's key codes, used throughout the key table.
constexpr int kF4 = kReviewKeyF4;
constexpr int kF5 = kReviewKeyF5;
constexpr int kF7 = kReviewKeyF7;
constexpr int kF8 = kReviewKeyF8;
constexpr int kF9 = kReviewKeyF9;

// The example listing as the run window leaves it after its check: comments
// gone, single blanks, trimmed lines, no empty lines.
std::string editedMethod(const std::string& listing) {
    // Each line is cut at its first apostrophe, blank runs are squeezed to one and the line is
    // trimmed. Empty results are dropped. For example "  1:   ax = SquareRoot(R)   ' a comment"
    // becomes "1: ax = SquareRoot(R)".
    std::string text;
    for (std::string line : splitText(listing, "\r\n")) {
        line = line.substr(0, line.find('\''));
        std::string single;
        for (char c : line) {
            if (c == ' ' && !single.empty() && single.back() == ' ') continue;
            single += c;
        }
        single = trimSpaces(single);
        if (!single.empty()) text += single + "\r\n";
    }
    return text;
}

// The 0-based text line that starts with `start`.
int textLineOf(const std::string& text, const std::string& start) {
    // Gives the 0-based position in reviewTextLines, or -1 when no line begins with `start`.
    const std::vector<std::string> lines = reviewTextLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind(start, 0) == 0) return static_cast<int>(i);
    }
    return -1;
}

// Fixture that makes the Playground current with its Methods compiled and loads three trials. A
// question sink records every prompt and answers OK, and a stepper holds the edited class 1
// example Method.
class ReviewStepperTest : public LanguageEnvTest {
protected:
    void SetUp() override {
        LanguageEnvTest::SetUp();
        resetTrialData();
        // The fatal flag is cleared both here and in TearDown, so the faulty-Method test starts
        // clean and leaves no flag behind.
        blnFatalErrorGP = false;
        lngMethodClassGP = 1;
        ASSERT_TRUE(CurrentQuosCreation("Playground"));
        ASSERT_TRUE(FillCurrentMethodArray());
        lngTrialsGP = 3;
        const double inputs[] = {16.0, 2.0, 100.0};
        for (int t = 1; t <= 3; ++t) {
            // Trial inputs sit at index 1 (the R slot the review reads), and each target is the
            // input's square root: 16 gives 4, 2 gives about 1.414, and 100 gives 10.
            dblTrialInputsGP(1, t) = inputs[t - 1];
            dblTrialTargetsGP(0, 0, t) = std::sqrt(inputs[t - 1]);
        }
        hooks::setQuestionSink([this](const QuestionRequest& request) {
            messages.push_back(request.prompt);
            return static_cast<int>(vbOK);
        });
        method = editedMethod(ReviewMethodAsStringPG(1));
        stepper = std::make_unique<ReviewStepper>();
        stepper->setMethodText(method);
    }
    void TearDown() override {
        blnFatalErrorGP = false;
        resetTrialData();
        LanguageEnvTest::TearDown();
    }

    // Starts on trial 1, so R is 16 unless the review's own input is changed.
    void startReview(std::int32_t methodClass = 1) {
        ReviewSetup setup;
        setup.methodClass = methodClass;
        setup.trial = 1;
        ASSERT_TRUE(stepper->start(setup));
    }

    ReviewOutcome press(int key, int shift = 0) { return stepper->keyDown(key, shift); }

    // The engine's own run of the same Method on trial 1, stopped as asked.
    engine::RunOutcome engineRun(const engine::RunStop& stop, double r = 16.0) {
        std::vector<std::string> lines{std::string()};
        for (const std::string& line : reviewTextLines(method)) lines.push_back(line);
        bool errorFlag = false;
        const InstructionTable records =
            QuovixBasicToInstructionsPVBS(lines, kVirtualMethodID, false, errorFlag, 1);
        EXPECT_FALSE(errorFlag);
        const int n = static_cast<int>(lines.size()) - 1;
        // The current table is copied whole, so slots other than 0 keep the current Environment's
        // compiled Methods. Only slot 0's fields 1 onward are overwritten with this Method's
        // records, line by line.
        table.assign(lngMethodInstructionsGP.data(),
                     lngMethodInstructionsGP.data() + MethodInstructionTable::kSize);
        for (int line = 1; line <= n; ++line) {
            for (int field = 1; field < kMethodFields; ++field) {
                table[MethodInstructionTable::index(field, line, 0)] =
                    records[static_cast<std::size_t>(line)][field];
            }
        }
        // Line counts and classes are copied from the current record; slot 0 then gets this
        // Method's line count and class 1.
        methodLines.assign(kMethodSlots, 0);
        methodClasses.assign(kMethodSlots, 0);
        for (std::size_t m = 0; m < CurrentQuosGP.lngMethodLines.size() && m < methodLines.size(); ++m) {
            methodLines[m] = CurrentQuosGP.lngMethodLines[m];
            methodClasses[m] = CurrentQuosGP.lngMethodClasses[m];
        }
        methodLines[0] = n;
        methodClasses[0] = 1;
        auto interpreter = std::make_unique<engine::Interpreter>();
        interpreter->attach(table.data(), methodLines.data(), methodClasses.data());
        engine::TrialView view;
        view.paramR = r;
        // Runs slot 0 on the given R, stopping where `stop` says; a default RunStop runs to the
        // end.
        return interpreter->run(0, view, stop);
    }

    std::string method;
    std::unique_ptr<ReviewStepper> stepper;
    std::vector<std::string> messages;
    std::vector<std::int32_t> table;
    std::vector<std::int32_t> methodLines;
    std::vector<std::int32_t> methodClasses;
};

// --- the key table

enum class Presses { exact, topLines, topLinesPlusOne };

// One key press and its expected result. `state` is fKeyState afterwards. `pressesKind` decides
// whether `presses` is compared as given or against topLinesRun() (or one more), since those
// counts depend on the Method's length.
struct KeyCase {
    const char* name;
    std::vector<int> before;  // keys pressed first (F9s queued by them are handled at once)
    int key;
    int shift;
    std::int32_t state;
    Presses pressesKind;
    std::int32_t presses;
    bool stepRan;
    bool queueF9;
    const char* message;  // start of the message shown, "" for none
};

// Traced rules: F5 runs the whole Method, leaving presses at topLinesRun+1. After that F8 runs
// nothing, and a second F5 or an F4 only queues F9. F5 after F8 queues F9 and keeps state 8. F7
// after F5 steps back to topLinesRun, and F7 at one press stays at one. F9 resets presses to 0. A
// letter reruns the current step, Shift+F8 reruns without adding a press, and F7 or F4 with
// nothing to act on shows a message.
const KeyCase kKeyCases[] = {
    {"F8 from ready", {}, kF8, 0, 8, Presses::exact, 1, true, false, ""},
    {"F8 again", {kF8}, kF8, 0, 8, Presses::exact, 2, true, false, ""},
    {"F7 after two F8", {kF8, kF8}, kF7, 0, 7, Presses::exact, 1, true, false, ""},
    {"F7 at one press stays at one", {kF8}, kF7, 0, 7, Presses::exact, 1, true, false, ""},
    {"F5 from ready", {}, kF5, 0, 5, Presses::topLinesPlusOne, 0, true, false, ""},
    {"F8 after F5 does nothing", {kF5}, kF8, 0, 5, Presses::topLinesPlusOne, 0, false, false, ""},
    {"second F5 clears", {kF5}, kF5, 0, 5, Presses::topLinesPlusOne, 0, false, true, ""},
    {"F4 after F5 clears", {kF5}, kF4, 0, 5, Presses::topLinesPlusOne, 0, false, true, ""},
    {"F5 after F8 clears", {kF8}, kF5, 0, 8, Presses::exact, 1, false, true, ""},
    {"F7 after F5 steps back", {kF5}, kF7, 0, 7, Presses::topLines, 0, true, false, ""},
    {"F7 from ready", {}, kF7, 0, 0, Presses::exact, 0, false, false, "You cannot go back until"},
    {"F9 clears", {kF8, kF8}, kF9, 0, 9, Presses::exact, 0, false, false, ""},
    {"F8 after F9", {kF8, kF9}, kF8, 0, 8, Presses::exact, 1, true, false, ""},
    {"F4 without a target", {}, kF4, 0, 0, Presses::exact, 0, false, false, "Please Highlight a Line"},
    {"a letter repeats the step", {kF8, kF8}, 'A', 0, 8, Presses::exact, 2, true, false, ""},
    {"Shift+F8 repeats the step", {kF8}, kF8, kReviewShiftMask, 8, Presses::exact, 1, true, false, ""},
    {"a letter in state 0 runs nothing", {}, 'A', 0, 0, Presses::exact, 0, false, false, ""},
    {"F2 has no use",
     {},
     kReviewKeyF1 + 1,
     0,
     0,
     Presses::exact,
     0,
     false,
     false,
     "You cannot use F2 in this context."},
};

TEST_F(ReviewStepperTest, KeyTable) {
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.name);
        // A fresh stepper per case keeps state from one case out of the next.
        stepper = std::make_unique<ReviewStepper>();
        stepper->setMethodText(method);
        startReview();
        for (int key : c.before) {
            // A queued F9 is pressed at once, as the window would do.
            if (press(key).queueF9) press(kF9);
        }
        messages.clear();
        const ReviewOutcome out = press(c.key, c.shift);
        EXPECT_EQ(stepper->fKeyState(), c.state);
        std::int32_t presses = c.presses;
        if (c.pressesKind == Presses::topLines) presses = stepper->topLinesRun();
        if (c.pressesKind == Presses::topLinesPlusOne) presses = stepper->topLinesRun() + 1;
        EXPECT_EQ(stepper->presses(), presses);
        EXPECT_EQ(out.stepRan, c.stepRan);
        EXPECT_EQ(out.queueF9, c.queueF9);
        if (std::string(c.message).empty()) {
            EXPECT_TRUE(messages.empty());
        } else {
            ASSERT_EQ(messages.size(), 1u);
            // Only the start of the message is checked; rfind at position 0 tests for a prefix.
            EXPECT_EQ(messages[0].rfind(c.message, 0), 0u) << messages[0];
        }
    }
}

TEST_F(ReviewStepperTest, BeforeTheReviewStartsFunctionKeysOnlyShowAMessage) {
    // Before start every function key shows the same message with its number, key - kReviewKeyF1 +
    // 1; for example F8 gives "F8".
    for (int key : {kF4, kF5, kF7, kF8, kF9}) {
        messages.clear();
        const ReviewOutcome out = press(key);
        EXPECT_FALSE(out.stepRan);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], "You cannot use the F" + std::to_string(key - kReviewKeyF1 + 1) +
                                   " Key at this point\r\n\r\nPlease click the Green Control");
    }
    messages.clear();
    // A letter before start is ignored silently and leaves the state at 0.
    press('A');
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(stepper->fKeyState(), 0);
}

TEST_F(ReviewStepperTest, EscapeGoesBackAndF1OpensHelpWithItsMessage) {
    startReview();
    // Escape asks to go back, and F1 both asks for help and shows a message.
    EXPECT_TRUE(press(kReviewKeyEscape).goBack);
    const ReviewOutcome help = press(kReviewKeyF1);
    EXPECT_TRUE(help.openHelp);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "You cannot use F1 in this context.");
}

TEST_F(ReviewStepperTest, F8StepsMatchTheEnginesOwnRunAndNeverPassTheEnd) {
    startReview();
    std::int32_t lastTop = -1;
    // Sixty presses are more than this Method's top-level lines, so later presses hit the end.
    // Presses must stop at topLinesRun+1. Each step is compared with the engine stopped after the
    // same count of top-level lines: four registers, the line reached, ax's box with its leading
    // blank, and the green message.
    for (int i = 1; i <= 60; ++i) {
        const ReviewOutcome out = press(kF8);
        ASSERT_TRUE(out.stepRan);
        EXPECT_LE(stepper->presses(), stepper->topLinesRun() + 1);
        engine::RunStop stop;
        stop.afterTopLevelLines = stepper->presses();
        const engine::RunOutcome own = engineRun(stop);
        for (std::size_t r = 0; r < 4; ++r) EXPECT_EQ(stepper->registers()[r], own.registers[r]) << i;
        EXPECT_EQ(stepper->lineReached(), own.lineReached);
        EXPECT_EQ(stepper->display().values[0], " " + generalNumberText(own.registers[0]));
        EXPECT_EQ(stepper->display().message, " Ran SUCCESSFULLY up to the Current Line.");
        EXPECT_EQ(stepper->display().messageColour, ReviewMessageColour::green);
        EXPECT_TRUE(out.whitenMethodBox);
        lastTop = stepper->topLinesRun();
    }
    // Far past the end the Method has run whole: ax is the square root and the Out line lights up.
    EXPECT_NEAR(stepper->registers()[0], 4.0, 1e-9);
    EXPECT_EQ(stepper->lineReached(), 6);
    EXPECT_EQ(stepper->presses(), lastTop + 1);
    EXPECT_EQ(HighlightMethodLineNumber(method, 6), std::vector<int>{textLineOf(method, "Out:")});
    EXPECT_EQ(stepper->display().methodCaption, "Method SquareRoot");
    EXPECT_EQ(stepper->display().currentLine, "6");
}

TEST_F(ReviewStepperTest, F5RunsToTheEndAndHighlightsTheOutLine) {
    startReview();
    const ReviewOutcome out = press(kF5);
    // A default RunStop runs the engine to the end. The presses box then shows its top-level count
    // plus one, the same count the stepper keeps after F5.
    const engine::RunOutcome own = engineRun({});
    EXPECT_EQ(stepper->registers(), own.registers);
    EXPECT_EQ(stepper->topLinesRun(), own.topLevelLinesRun);
    EXPECT_EQ(out.yellowTextLines, std::vector<int>{textLineOf(method, "Out:")});
    EXPECT_EQ(stepper->display().f7f8Presses, std::to_string(own.topLevelLinesRun + 1));
}

TEST_F(ReviewStepperTest, F4RunsToTheChosenLine) {
    startReview();
    const int line3 = textLineOf(method, "3:");
    const ReviewOutcome click = stepper->methodBoxClicked(line3);
    EXPECT_EQ(click.yellowTextLines, std::vector<int>{line3});
    press(kF4);
    EXPECT_EQ(stepper->fKeyState(), 4);
    engine::RunStop stop;
    stop.atLine = 3;
    const engine::RunOutcome own = engineRun(stop);
    EXPECT_EQ(stepper->registers(), own.registers);
    EXPECT_EQ(stepper->lineReached(), 3);
    EXPECT_EQ(stepper->presses(), stepper->topLinesRun());

    // F8 next takes the target's highlight away and steps one line further.
    const ReviewOutcome next = press(kF8);
    EXPECT_EQ(next.whiteTextLines, std::vector<int>{line3});
    EXPECT_EQ(stepper->lineToRunTo(), -1);
    EXPECT_EQ(stepper->lineReached(), 4);
}

TEST_F(ReviewStepperTest, F4OnTheOutLineRunsPastTheLastLine) {
    startReview();
    // Targeting the Out line runs past the last compiled line, so lineReached is compiledLines()+1
    // and ax holds the full result.
    stepper->methodBoxClicked(textLineOf(method, "Out:"));
    press(kF4);
    EXPECT_EQ(stepper->lineReached(), stepper->compiledLines() + 1);
    EXPECT_NEAR(stepper->registers()[0], 4.0, 1e-9);
}

TEST_F(ReviewStepperTest, MethodBoxClicks) {
    startReview();
    // A line without ":" is no target.
    stepper->methodBoxClicked(textLineOf(method, "Dim"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Please highlight an executable line of the Method");
    EXPECT_EQ(stepper->lineToRunTo(), -1);
    // The same line twice: highlight gone, stepper cleared.
    const int line2 = textLineOf(method, "2:");
    // A second click on the same line removes the highlight, clears the target and queues F9.
    stepper->methodBoxClicked(line2);
    const ReviewOutcome again = stepper->methodBoxClicked(line2);
    EXPECT_TRUE(again.queueF9);
    EXPECT_EQ(again.whiteTextLines, std::vector<int>{line2});
    EXPECT_EQ(stepper->lineToRunTo(), -1);
    // After a step the first click clears the stepper.
    press(kF8);
    EXPECT_TRUE(stepper->methodBoxClicked(line2).queueF9);
}

TEST_F(ReviewStepperTest, ScoreAdviceOnlyOnceAndOnlyForAFirstSteppingKey) {
    startReview();
    press(kF8);
    press(kF8);
    int shown = 0;
    // The advice with this calledFrom is counted; two F8 presses must show it only once.
    for (const AdviceRequest& request : advice.shown) shown += request.calledFrom == "AVCNIWSUVC";
    EXPECT_EQ(shown, 1);

    advice.shown.clear();
    ReviewStepper other;
    other.setMethodText(method);
    ReviewSetup setup;
    setup.methodClass = 1;
    ASSERT_TRUE(other.start(setup));
    // When Escape is the first key, the later F8 no longer brings that advice.
    other.keyDown(kReviewKeyEscape, 0);
    other.keyDown(kF8, 0);
    for (const AdviceRequest& request : advice.shown) EXPECT_NE(request.calledFrom, "AVCNIWSUVC");
}

TEST_F(ReviewStepperTest, AFailedScorerCallShowsAFailure) {
    startReview();
    // A scorer that throws turns the step into a failure: kReviewFailed, a red non-success message
    // and the "WJDIDGW" advice.
    stepper->setScorer([](ReviewScoring&) -> double { throw std::runtime_error("scorer down"); });
    press(kF8);
    EXPECT_EQ(stepper->resultCode(), kReviewFailed);
    EXPECT_EQ(stepper->display().messageColour, ReviewMessageColour::red);
    EXPECT_NE(stepper->display().message, " Ran SUCCESSFULLY up to the Current Line.");
    EXPECT_FALSE(stepper->display().message.empty());
    bool topLevelAdvice = false;
    for (const AdviceRequest& request : advice.shown) topLevelAdvice |= request.calledFrom == "WJDIDGW";
    EXPECT_TRUE(topLevelAdvice);
}

TEST_F(ReviewStepperTest, AFaultyMethodShowsAFailure) {
    // "bogus" is no known name, so the Method fails to run. The failure shows in red without
    // setting the global fatal flag.
    stepper->setMethodText("Private Function Bad(ByVal R As Double) As Double\r\n1: ax = bogus + 1\r\n");
    startReview();
    press(kF8);
    EXPECT_EQ(stepper->resultCode(), kReviewFailed);
    EXPECT_EQ(stepper->display().messageColour, ReviewMessageColour::red);
    EXPECT_FALSE(blnFatalErrorGP);
}

TEST_F(ReviewStepperTest, StepListFollowsF4OnlyForTheSimulation) {
    const std::string text = "Private Sub Mover(ByVal R As Long)\r\n1: ax = 1\r\n2: bx = 2\r\nOut:\r\n";
    for (std::int32_t methodClass : {21, 22, 23, 34}) {
        SCOPED_TRACE(methodClass);
        ReviewStepper review;
        review.setMethodText(text);
        review.setScorer([](ReviewScoring&) { return 0.0; });
        review.setSimulator([](ReviewSimulation& run) {
            run.stepsRun = 3;
            return 0.0;
        });
        ReviewSetup setup;
        setup.methodClass = methodClass;
        ASSERT_TRUE(review.start(setup));
        review.methodBoxClicked(2);
        const ReviewOutcome out = review.keyDown(kF4, 0);
        EXPECT_EQ(review.fKeyState(), 4);
        // Only class 34 picks a step in the list and asks for a redraw after F4; classes 21 to 23
        // leave selectStep at 0.
        if (methodClass == 34) {
            EXPECT_GE(out.selectStep, 1);
            EXPECT_TRUE(out.redrawState);
        } else {
            EXPECT_EQ(out.selectStep, 0);
        }
    }
}

TEST_F(ReviewStepperTest, TypedRGoesIntoTheReviewsOwnInputs) {
    startReview();
    // R typed as " 25" goes into the review's own input, so the run gives 5 while the shared trial
    // input stays 16.
    stepper->setRandS(" 25", "");
    press(kF5);
    EXPECT_NEAR(stepper->registers()[0], 5.0, 1e-9);
    EXPECT_EQ(stepper->reviewInput(1, 1), 25.0);
    EXPECT_EQ(dblTrialInputsGP(1, 1), 16.0);

    // A new review starts again from the shared inputs.
    stepper->setRandS("", "");
    startReview();
    press(kF5);
    EXPECT_NEAR(stepper->registers()[0], 4.0, 1e-9);
}

TEST_F(ReviewStepperTest, ANonNumericRIsLoggedAndTheKeyEnds) {
    startReview();
    // A non-numeric R is recorded as an error under "Form_KeyDown", and the shared input is
    // untouched.
    stepper->setRandS("abc", "");
    clearRecordedErrors();
    press(kF8);
    ASSERT_FALSE(recordedErrors().empty());
    EXPECT_EQ(recordedErrors().back().procedure, "Form_KeyDown");
    EXPECT_EQ(dblTrialInputsGP(1, 1), 16.0);
}

TEST_F(ReviewStepperTest, AnEmptyMethodIsRefused) {
    // Empty and blank-only texts are refused at start with the no-Method message, and the stepper
    // stays unstarted.
    for (const char* text : {"", "   \r\n  \r\n"}) {
        messages.clear();
        ReviewStepper review;
        review.setMethodText(text);
        ReviewSetup setup;
        setup.methodClass = 1;
        EXPECT_FALSE(review.start(setup));
        EXPECT_FALSE(review.started());
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], "Please input a Method to be run!");
    }
    EXPECT_EQ(reviewMethodRefusal(method), "");
}

// The score is the scorer's over the trials a run of the class scores, shown
// as it comes; with no trials loaded the score box says so.
TEST_F(ReviewStepperTest, TheScoreIsTheRunsOverItsTrialsOrSaysNoTrialsAreLoaded) {
    struct Case {
        std::int32_t methodClass;
        std::int32_t trialsLoaded;
        std::int32_t trialsScored;
        const char* score;
    };
    // Class 3 scores only one of three loaded trials, and the others score all three. With no
    // trials the scorer still runs with 0 trials, but the box shows " no trials loaded". Scores
    // carry a leading blank.
    for (const Case& c : {Case{1, 3, 3, " 12.5"}, Case{2, 3, 3, " 12.5"}, Case{3, 3, 1, " 12.5"},
                          Case{11, 3, 3, " 12.5"}, Case{1, 0, 0, " no trials loaded"}}) {
        SCOPED_TRACE("class " + std::to_string(c.methodClass) + ", " + std::to_string(c.trialsLoaded) +
                     " trials");
        lngTrialsGP = c.trialsLoaded;
        std::int32_t scored = -1;
        ReviewStepper review;
        review.setMethodText(method);
        review.setScorer([&scored](ReviewScoring& scoring) {
            scored = scoring.trials;
            scoring.score = 12.5;
            return 0.0;
        });
        ReviewSetup setup;
        setup.methodClass = c.methodClass;
        ASSERT_TRUE(review.start(setup));
        review.keyDown(kF5, 0);
        EXPECT_EQ(scored, c.trialsScored);
        EXPECT_EQ(review.display().score, c.score);
    }
}

TEST_F(ReviewStepperTest, ChoosingATrialClearsTheStepperAndShowsItsInputs) {
    startReview();
    press(kF8);
    // The index is 0-based, so 1 selects trial 2. It resets the step to 1, shows R as " 2" (trial
    // 2's input), hides S for class 1 and enables Continue. Index -1 selects nothing and queues no
    // clear.
    const ReviewOutcome out = stepper->trialChosen(1);
    EXPECT_TRUE(out.queueF9);
    EXPECT_EQ(stepper->trial(), 2);
    EXPECT_EQ(stepper->step(), 1);
    EXPECT_TRUE(out.showR);
    EXPECT_FALSE(out.showS);
    EXPECT_EQ(out.rText, " 2");
    EXPECT_TRUE(out.enableContinue);
    EXPECT_EQ(stepper->trialChosen(-1).queueF9, false);
}

TEST_F(ReviewStepperTest, ChoosingAStepClearsOnlyOutsideTheSimulation) {
    ReviewSetup setup;
    setup.methodClass = 21;
    ASSERT_TRUE(stepper->start(setup));
    // For class 21, index 4 gives step 5 and image step 6, one past it, and queues a clear.
    ReviewOutcome out = stepper->stepChosen(4);
    EXPECT_TRUE(out.queueF9);
    EXPECT_EQ(stepper->step(), 5);
    EXPECT_EQ(stepper->imageStep(), 6);  // the step the dynamic Method is to produce

    setup.methodClass = 34;
    // Class 34 gives image step 3 for index 2 and does not clear. The same stepper is started
    // again for the new class.
    ASSERT_TRUE(stepper->start(setup));
    out = stepper->stepChosen(2);
    EXPECT_FALSE(out.queueF9);
    EXPECT_EQ(stepper->imageStep(), 3);
}

TEST(ReviewTextTest, NamesLabelsAndHighlights) {
    // The name is taken between the word Function and the opening bracket; without that keyword
    // the result is "".
    EXPECT_EQ(
        FindReviewFunctionName("Private Function SquareRoot(ByVal R As Double) As Double\r\n1: ax = 1\r\n"),
        "SquareRoot");
    EXPECT_EQ(FindReviewFunctionName("SquareRoot(ByVal R)"), "");
    // The label is the trimmed text before the colon; a line without a colon is returned whole.
    EXPECT_EQ(reviewLineLabel("  12 : ax = 1"), "12");
    EXPECT_EQ(reviewLineLabel("no colon"), "no colon");
    const std::string text = "Head\r\n1: ax = 1\r\n2: bx = 2\r\nOut: X = ax\r\n";
    EXPECT_EQ(HighlightMethodLineNumber(text, 2), std::vector<int>{2});
    EXPECT_EQ(HighlightMethodLineNumber(text, 3), std::vector<int>{3});
    EXPECT_EQ(reviewInputBoxes(2).s, true);
    EXPECT_EQ(reviewInputBoxes(13).r, false);
    EXPECT_EQ(scoreAdviceWord(12), "R or S");
    EXPECT_EQ(scoreAdviceCondition(34), "");
}

TEST(ReviewTextTest, ALineStandsInTheBoxAfterThoseAboveAndTheirLineEnds) {
    struct Case {
        int line;
        long start;
        long length;
    };
    for (const std::string text :
         {"Head\r\n1: ax = 1\r\nOut: X = ax\r\n", "Head\r\n1: ax = 1\r\nOut: X = ax"}) {
        // Spans count each line end as two characters: "Head" is 0 with length 4, "1: ax = 1"
        // starts at 4+2 = 6 with length 9, and "Out: X = ax" starts at 6+9+2 = 17 with length 11.
        // The result is the same with or without a final CRLF.
        for (const Case& c : {Case{0, 0, 4}, Case{1, 6, 9}, Case{2, 17, 11}}) {
            const std::optional<ReviewTextSpan> span = reviewTextLineSpan(text, c.line);
            ASSERT_TRUE(span) << c.line;
            EXPECT_EQ(span->start, c.start) << c.line;
            EXPECT_EQ(span->length, c.length) << c.line;
        }
        // Line indexes past the last line or below 0 give no span.
        EXPECT_FALSE(reviewTextLineSpan(text, 3));
        EXPECT_FALSE(reviewTextLineSpan(text, -1));
    }
}

}  // namespace
}  // namespace quovix::test
