/*
 * Tests the setup helpers that decide which steps a method class goes through and that check and
 * format each setup choice. Almost every test calls free functions with sample values and compares
 * the results. The run-start test also writes the shared trial data (lngTrialsGP and
 * dblTrialTargetsGP), so it calls resetTrialData before and after to keep other tests unaffected.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "factory_run/RunSetupSteps.h"
#include "library/TrialData.h"

namespace quovix {
namespace {

// One row of expectations: which setup steps the class shows, and which step comes last.
struct ClassSteps {
    std::int32_t methodClass;
    bool lineLibrary;
    bool places;
    bool typedScore;
    bool trials;
    bool singleStep;
    SetupLastStep last;
};

// Classes 1 and 2 end on the trials step, and classes 3, 12 and 23 end on the page lines step.
// Class 34 uses only the typed score and the single step, which ends its setup.
TEST(RunSetupSteps, EachClassAnswersItsOwnSteps) {
    const ClassSteps cases[] = {
        {1, true, true, false, true, false, SetupLastStep::Trials},
        {2, true, true, false, true, false, SetupLastStep::Trials},
        {3, true, true, false, false, false, SetupLastStep::PageLines},
        {12, true, true, false, false, false, SetupLastStep::PageLines},
        {23, true, true, false, false, false, SetupLastStep::PageLines},
        {34, false, false, true, false, true, SetupLastStep::SingleStep},
    };
    for (const ClassSteps& c : cases) {
        const SetupStepsForClass steps = setupStepsForClass(c.methodClass);
        // Each expectation streams the class number, so a failure names the row that broke.
        EXPECT_EQ(steps.lineLibraryStep, c.lineLibrary) << c.methodClass;
        EXPECT_EQ(steps.placesStep, c.places) << c.methodClass;
        EXPECT_EQ(steps.typedScoreStep, c.typedScore) << c.methodClass;
        EXPECT_EQ(steps.trialsStep, c.trials) << c.methodClass;
        EXPECT_EQ(steps.singleStepStep, c.singleStep) << c.methodClass;
        EXPECT_EQ(steps.lastStep, c.last) << c.methodClass;
    }
}

// Options 0 to 7 are valid; 8 and -1 give an empty result. The text is written out in full up to
// 1e10 but in exponent form at 1e15, and the caption for option 7 holds only the exponent.
TEST(RunSetupSteps, PlacesGiveTheSuccessScoreAndItsText) {
    EXPECT_EQ(successPlacesForOption(0)->score, 1e6);
    EXPECT_EQ(successPlacesForOption(0)->text, "1000000");
    EXPECT_EQ(successPlacesForOption(4)->score, 1e10);
    EXPECT_EQ(successPlacesForOption(4)->text, "10000000000");
    EXPECT_EQ(successPlacesForOption(7)->score, 1e15);
    EXPECT_EQ(successPlacesForOption(7)->text, "1E+15");
    EXPECT_EQ(successPlacesCaption(7), "15");
    EXPECT_FALSE(successPlacesForOption(8));
    EXPECT_FALSE(successPlacesForOption(-1));
}

// A row and its text are accepted only when the text, with spaces trimmed, equals the row number
// plus one. For example, row 7 with " 8 " gives 8, but row 31 with "40" is refused.
TEST(RunSetupSteps, PageLinesComeFromTheListOnly) {
    EXPECT_EQ(pageLinesFromChoice(0, "1"), 1);
    EXPECT_EQ(pageLinesFromChoice(31, "32"), 32);
    EXPECT_EQ(pageLinesFromChoice(7, " 8 "), 8);
    // A text typed over the list, or no row at all, is refused: a page holds 32 lines at most.
    EXPECT_FALSE(pageLinesFromChoice(31, "40"));
    // Row -1 means nothing is selected, and row 32 is past the last of the 32 rows.
    EXPECT_FALSE(pageLinesFromChoice(-1, "8"));
    EXPECT_FALSE(pageLinesFromChoice(32, "33"));
    // The list's caption, left in the box, is refused like any other text that isn't a row's own.
    EXPECT_FALSE(pageLinesFromChoice(3, "Number of Lines of Code in Method"));
}

TEST(RunSetupSteps, TrialsForTheScorerByClass) {
    // Row 9 gives 10 trials. Row 20 is refused when 20 trials are loaded, because it would ask for
    // 21.
    EXPECT_EQ(mathsTrialsFromChoice(9, 20), 10);
    EXPECT_FALSE(mathsTrialsFromChoice(20, 20));
    EXPECT_FALSE(mathsTrialsFromChoice(-1, 20));
    // The second argument is used as the trial count for classes 1 and 2. Class 3 always scores
    // one trial, and class 14 takes the 17 loaded.
    EXPECT_EQ(trialsForScorer(1, 10, 20), 10);
    EXPECT_EQ(trialsForScorer(2, 4, 20), 4);
    EXPECT_EQ(trialsForScorer(3, 10, 20), 1);
    EXPECT_EQ(trialsForScorer(14, 10, 17), 17);
}

// The text is trimmed and must parse as a decimal above zero. The caption "Value", an empty text,
// a lone sign and an incomplete exponent are all refused.
TEST(RunSetupSteps, TypedSuccessScoreMustBeANumberAboveZero) {
    EXPECT_EQ(typedSuccessScore("150"), 150.0);
    EXPECT_EQ(typedSuccessScore(" 2.5 "), 2.5);
    for (const char* refused : {"Value", "", "abc", "0", "-3", "-", "1E"}) {
        EXPECT_FALSE(typedSuccessScore(refused)) << refused;
    }
}

TEST(RunSetupSteps, TextsOfTheSteps) {
    // Values are shown after "=" and three spaces.
    EXPECT_EQ(backValueText("Yes"), "=   Yes");
    EXPECT_EQ(runTitleAfterReset(12), "Create or Review a Class 12 Method");
    EXPECT_EQ(runTitleCreate(1), "Create a Class 1 Method");
    EXPECT_EQ(runTitleReview(3), "Review a Class 3 Method");
    // Class 3 always shows a single trial. Class 1 stays blank until the flag is set, and then it
    // shows "N/A".
    EXPECT_EQ(mathsTrialsStepOneText(3, false), "1");
    EXPECT_EQ(mathsTrialsStepOneText(1, false), "");
    EXPECT_EQ(mathsTrialsStepOneText(1, true), "N/A");
    EXPECT_EQ(mathsTrialsRunText(1, false, "10"), "10");
    EXPECT_EQ(mathsTrialsRunText(2, true, "10"), "N/A");
    EXPECT_EQ(mathsTrialsRunText(3, false, ""), "1");
    // Classes outside the trial-using ones, here 21 and 0, show "N/A" whatever text is given.
    EXPECT_EQ(mathsTrialsRunText(21, false, ""), "N/A");
    EXPECT_EQ(mathsTrialsRunText(0, false, ""), "N/A");
    EXPECT_EQ(reviewTrialLabelCaption(13), "Set Trial Number");
    EXPECT_EQ(reviewTrialLabelCaption(22), "Set Trial/Step Number");
    EXPECT_EQ(reviewTrialLabelCaption(34), "Trial/Step Number");
    // The result is optional: class 5 has no trial label at all.
    EXPECT_FALSE(reviewTrialLabelCaption(5));
}

// The colour is packed as red + 256 × green + 65536 × blue. Green stays at 255 while red and blue
// fall by 2 for each success, starting from 200: for example, n = 1 gives 198. At n = 150 they
// reach 0 rather than going negative.
TEST(RunSetupSteps, WindowColourDeepensWithEachSuccess) {
    std::int32_t n = 0;
    EXPECT_EQ(FormColourPQ(n), 200 + 256 * 255 + 65536 * 200);
    n = 1;
    EXPECT_EQ(FormColourPQ(n), 198 + 256 * 255 + 65536 * 198);
    n = 150;
    EXPECT_EQ(FormColourPQ(n), 256 * 255);
}

TEST(RunSetupSteps, FunctionKeyLegend) {
    bool comment = false;
    bool blank = true;
    // With no comment and blank set, the full legend starts with a space and joins its four lines
    // with CRLF.
    EXPECT_EQ(FKeysMessagePQ(comment, blank),
              " F4: Run to Cursor     F9: Clear \r\n F5: Run to End     \r\n"
              " F7: Step Backwards at Top Level\r\n F8: Step Forwards at Top Level  ");
    comment = true;
    blank = false;
    // The apostrophe appears only when comment is set and blank is not. With neither flag set, the
    // leading space is dropped.
    EXPECT_EQ(FKeysMessagePQ(comment, blank).substr(0, 4), "' F4");
    comment = true;
    blank = true;
    EXPECT_EQ(FKeysMessagePQ(comment, blank).substr(0, 3), " F4");
    comment = false;
    blank = false;
    EXPECT_EQ(FKeysMessagePQ(comment, blank).substr(0, 3), "F4:");
}

TEST(RunSetupSteps, RandSBoxesNameTheObjectSafely) {
    // The kind of value a class's R and S boxes take: any number, an object number, none because
    // the method has no parameters, or none at all.
    EXPECT_EQ(randSValueKind(1), RandSValueKind::AnyNumber);
    EXPECT_EQ(randSValueKind(24), RandSValueKind::ObjectNumber);
    EXPECT_EQ(randSValueKind(13), RandSValueKind::NoParameters);
    EXPECT_EQ(randSValueKind(5), RandSValueKind::None);
    const std::string ball = "Ball";
    // The value is rounded to the nearest integer, with halves going to the even one (2.5 gives 2,
    // 3.5 gives 4). A null name pointer gives the no-such-object text instead of crashing.
    EXPECT_EQ(randSObjectText(2.5, &ball), "=   Ball (2)");
    EXPECT_EQ(randSObjectText(3.5, &ball), "=   Ball (4)");
    EXPECT_EQ(randSObjectText(7, nullptr), "=   (no such object) (7)");
}

TEST(RunSetupSteps, TrialsForTheScorerFromStepFivesRow) {
    // Row 4 gives 5 trials for class 1. Class 2 with no row gets 1, class 3 always gets 1, and
    // class 14 takes the 17 loaded.
    EXPECT_EQ(scorerTrialsForChoice(1, 4, 10), 5);
    EXPECT_EQ(scorerTrialsForChoice(2, -1, 10), 1);
    EXPECT_EQ(scorerTrialsForChoice(3, 4, 10), 1);
    EXPECT_EQ(scorerTrialsForChoice(14, -1, 17), 17);
}

TEST(RunSetupSteps, ARunStartsOnlyWithChoicesItCanRunAndScore) {
    // Clears the global trial data so that values from earlier tests don't leak into the checks.
    resetTrialData();
    lngTrialsGP = 10;
    // Targets are 2t except trial 3, which is 0. The zero-answer refusal therefore fires only when
    // the chosen trials reach trial 3: row 2 means 3 trials.
    for (std::int32_t t = 1; t <= 10; ++t) dblTrialTargetsGP(0, 0, t) = t == 3 ? 0.0 : 2.0 * t;
    const std::string noLines = "Please choose the Number of Lines of Code from the list (1 to 32).";
    const std::string noTrials = "Please choose the Number of Trials from the list.";
    const std::string zeroAnswer = "Trial 3 of the problem has the answer 0";
    struct Case {
        std::int32_t methodClass;
        int linesRow;
        const char* linesText;
        int trialsRow;
        std::string refusal;  // its start
        // Expected page lines, which are kept even when a later choice is refused.
        std::optional<std::int32_t> pageLines;
    };
    for (const Case& c : {Case{1, 7, "8", 1, "", 8}, Case{12, 0, "1", -1, "", 1},
                          Case{1, -1, "Number of Lines of Code in Method", 1, noLines, std::nullopt},
                          Case{1, 31, "40", 1, noLines, std::nullopt},
                          // The lines are kept when a later choice is refused.
                          Case{2, 7, "8", -1, noTrials, 8}, Case{1, 7, "8", 10, noTrials, 8},
                          // Only the trials in use need an answer other than 0.
                          Case{1, 7, "8", 2, zeroAnswer, 8}, Case{3, 7, "8", -1, "", 8},
                          // A simulation needs an intelligent object of the Environment first.
                          Case{34, 7, "8", -1, "The intelligent Object is not an Object of this Environment.",
                               std::nullopt}}) {
        RunStartChoices choices;
        choices.methodClass = c.methodClass;
        choices.intelligentObject = 1;
        choices.pageLinesIndex = c.linesRow;
        choices.pageLinesText = c.linesText;
        choices.mathsTrialsIndex = c.trialsRow;
        choices.trialsLoaded = lngTrialsGP;
        // Only the start of the refusal is compared, since the full text may go on with detail.
        const RunStartCheck check = runStartCheck(choices);
        EXPECT_EQ(check.refusal.substr(0, c.refusal.size()), c.refusal)
            << c.methodClass << " " << c.linesText;
        // Also checks emptiness, so an accepted case can't pass while a refusal is still produced.
        EXPECT_EQ(check.refusal.empty(), c.refusal.empty()) << c.methodClass << " " << c.linesText;
        EXPECT_EQ(check.pageLines, c.pageLines) << c.methodClass << " " << c.linesText;
    }
    // Restores the cleared trial data for the tests that follow.
    resetTrialData();
}

TEST(RunSetupSteps, TheReviewsTrialStepsAndObjectStateByClass) {
    struct Case {
        std::int32_t methodClass;
        ReviewTrialChoice trial;
        std::int32_t stepsOffered;  // of 30 loaded
        bool objectState;
    };
    // For classes 21 and 24, one fewer step than the 30 loaded is offered. Class 3 reviews its
    // only trial, and class 34 reviews the simulator's trial.
    for (const Case& c :
         {Case{1, ReviewTrialChoice::userPicks, 30, false}, Case{3, ReviewTrialChoice::onlyTrial, 30, false},
          Case{12, ReviewTrialChoice::userPicks, 30, true}, Case{21, ReviewTrialChoice::userPicks, 29, true},
          Case{24, ReviewTrialChoice::userPicks, 29, true},
          Case{34, ReviewTrialChoice::simulatorTrial, 30, true}}) {
        EXPECT_EQ(reviewTrialChoice(c.methodClass), c.trial) << c.methodClass;
        EXPECT_EQ(reviewStepsOffered(c.methodClass, 30), c.stepsOffered) << c.methodClass;
        EXPECT_EQ(reviewShowsObjectState(c.methodClass), c.objectState) << c.methodClass;
    }
}

TEST(RunSetupSteps, RandSBoxesLookTheObjectUpAmongTheEnvironmentsNames) {
    // Index 0 holds an empty name and is treated as no object. The value is rounded before the
    // lookup, so 2.4 finds "Bat".
    const std::vector<std::string> names = {"", "Ball", "Bat"};
    EXPECT_EQ(randSObjectCaption(1, names), "=   Ball (1)");
    EXPECT_EQ(randSObjectCaption(2.4, names), "=   Bat (2)");
    // Zero, a value past the end, a negative value and a huge value all give the no-such-object
    // text. Only the first 21 characters are compared because the number after them varies.
    for (double outside : {0.0, 3.0, -1.0, 1e12})
        EXPECT_EQ(randSObjectCaption(outside, names).substr(0, 21), "=   (no such object) ") << outside;
    // An empty name list refuses every index.
    EXPECT_EQ(randSObjectCaption(1, {}), "=   (no such object) (1)");
}

TEST(RunSetupSteps, ASimulationNumbersItsLaterStepsOneLower) {
    // The second argument marks a simulation, whose typed-score step replaces the places step and
    // pulls steps 4 and 5 down one number. Step 2 is the same either way.
    EXPECT_EQ(setupStepCaption(1, false).substr(0, 10), "  Step 1  ");
    EXPECT_EQ(setupStepCaption(3, false),
              " Step 3    Places of accuracy for 'Success'. Choose 10 if in doubt  ");
    EXPECT_EQ(setupStepCaption(5, false), "  Step 5   Select Number of Trials. Choose '10'  if in doubt  ");
    EXPECT_EQ(setupStepCaption(2, true), setupStepCaption(2, false));
    EXPECT_EQ(setupStepCaption(3, true), "  Step 2   Please enter a Score which would constitute 'Success' ");
    EXPECT_EQ(setupStepCaption(4, true).substr(0, 10), "  Step 3  ");
    EXPECT_EQ(setupStepCaption(4, true).substr(10), setupStepCaption(4, false).substr(10));
    EXPECT_EQ(setupStepCaption(5, true),
              "  Step 4   Use Single or Multiple Step Methods. Choose Multiple if in doubt  ");
    // Steps outside 1 to 5, here 0 and 6, give an empty caption.
    EXPECT_EQ(setupStepCaption(0, false), "");
    EXPECT_EQ(setupStepCaption(6, true), "");
}

}  // namespace
}  // namespace quovix
