/*
 * Holds the decisions of the run window's set-up steps as plain functions over a Method class
 * number and the values read from the steps. The window calls them in several places: it uses
 * setupStepsForClass to pick which frames appear, and successPlacesForOption and typedSuccessScore
 * to get the success score. At Continue, runStartCheck applies the vetting functions in a fixed
 * order and returns the first refusal. The review helpers pick labels, trial and step choices and
 * the R and S box by class. The two run flags are the only shared state, and resetRunSetupState
 * puts them back.
 */
#include "factory_run/RunSetupSteps.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "common/libStringHandling.h"
#include "engine/ClassChecks.h"
#include "engine/Constants.h"
#include "factory_run/SimulatorScoring.h"
#include "library/TrialData.h"

namespace quovix {

bool blnSingleStepGP = false;
bool blnRunStartedGP = false;

const char* const kTypedScoreNotNumeric = "The Success Score MUST be a numeric value.";
const char* const kTypedScoreNotPositive = "The Success Score MUST be a value above 0.";

namespace {

// The two tables are read with the same index, so they must stay aligned; option 4 gives caption
// "10" and power 10. The last option jumps from 12 to 15.
const char* const kSetupPlacesCaptions[kSuccessPlacesOptions] = {"6", "7", "8", "9", "10", "11", "12", "15"};
const int kSetupPlacesPowers[kSuccessPlacesOptions] = {6, 7, 8, 9, 10, 11, 12, 15};

// Frame n reads entry n - 1 here, except simulation frames 3 to 5, which read the next table at n
// - 3.
const char* const kSetupStepCaptions[5] = {
    "  Step 1   Do you wish to Review a Particular Method? Tick 'No' if in doubt  ",
    "  Step 2   Select Initial Source of Computer Code. Tick 'Do NOT use'  if in doubt  ",
    " Step 3    Places of accuracy for 'Success'. Choose 10 if in doubt  ",
    "  Step 4   Select Number of Lines of Code  in the Method. Choose 8 if in doubt  ",
    "  Step 5   Select Number of Trials. Choose '10'  if in doubt  "};
// Frames 3 to 5 of a simulation.
const char* const kSimulationStepCaptions[3] = {
    "  Step 2   Please enter a Score which would constitute 'Success' ",
    "  Step 3   Select Number of Lines of Code  in the Method. Choose 8 if in doubt  ",
    "  Step 4   Use Single or Multiple Step Methods. Choose Multiple if in doubt  "};

// For example, lead "Create a Class " with class 21 gives "Create a Class 21 Method".
std::string setupClassTitle(const char* lead, std::int32_t methodClass) {
    return std::string(lead) + std::to_string(methodClass) + " Method";
}

// A linear scan; an empty list matches no class.
bool setupClassIn(std::int32_t methodClass, std::initializer_list<std::int32_t> classes) {
    for (std::int32_t c : classes) {
        if (c == methodClass) return true;
    }
    return false;
}

}  // namespace

void resetRunSetupState() {
    blnSingleStepGP = false;
    blnRunStartedGP = false;
}

bool isSimulationClass(std::int32_t methodClass) {
    return methodClass == 34;
}

bool choosesMathsTrials(std::int32_t methodClass) {
    return methodClass == 1 || methodClass == 2;
}

// Class 34 returns early with only the typed score and single step frames, so it never gets the
// Line Library or places steps. Other classes keep lastStep at PageLines unless they choose maths
// trials.
SetupStepsForClass setupStepsForClass(std::int32_t methodClass) {
    SetupStepsForClass steps;
    if (isSimulationClass(methodClass)) {
        steps.typedScoreStep = true;
        steps.singleStepStep = true;
        steps.lastStep = SetupLastStep::SingleStep;
        return steps;
    }
    steps.lineLibraryStep = true;
    steps.placesStep = true;
    if (choosesMathsTrials(methodClass)) {
        steps.trialsStep = true;
        steps.lastStep = SetupLastStep::Trials;
    }
    return steps;
}

// Option 0 gives score 1E+6 with text "1000000". Only option 7 (power 15) is written as "1E+15"
// rather than spelled out in zeros.
std::optional<SuccessPlaces> successPlacesForOption(int optionIndex) {
    if (optionIndex < 0 || optionIndex >= kSuccessPlacesOptions) return std::nullopt;
    const int power = kSetupPlacesPowers[optionIndex];
    SuccessPlaces places;
    places.score = std::pow(10.0, power);
    places.text =
        power == 15 ? std::string("1E+15") : "1" + std::string(static_cast<std::size_t>(power), '0');
    return places;
}

std::string successPlacesCaption(int optionIndex) {
    if (optionIndex < 0 || optionIndex >= kSuccessPlacesOptions) return {};
    return kSetupPlacesCaptions[optionIndex];
}

// Row 7 with text " 8 " passes after trimming and gives 8 lines. Row 7 with text "9" is refused
// because the text no longer matches its row.
std::optional<std::int32_t> pageLinesFromChoice(int listIndex, const std::string& text) {
    if (listIndex < 0 || listIndex >= engine::METHOD_LINES_MAX) return std::nullopt;
    const std::int32_t lines = listIndex + 1;
    // The list's rows read "1" to "32"; a text that disagrees with its row was typed over it.
    if (trimSpaces(text) != std::to_string(lines)) return std::nullopt;
    return lines;
}

// When trialsAvailable is 0 or less, every row is refused.
std::optional<std::int32_t> mathsTrialsFromChoice(int listIndex, std::int32_t trialsAvailable) {
    if (listIndex < 0 || listIndex >= trialsAvailable) return std::nullopt;
    return listIndex + 1;
}

std::int32_t trialsForScorer(std::int32_t methodClass, std::int32_t mathsTrialsChosen,
                             std::int32_t trialsLoaded) {
    if (choosesMathsTrials(methodClass)) return mathsTrialsChosen;
    if (methodClass == 3) return 1;
    return trialsLoaded;
}

// Because of the clamp, a trial count of 0 still checks trial 1. The scan stops at the first trial
// whose target is exactly 0 and names only that one.
std::string zeroAnswerRefusal(std::int32_t methodClass, std::int32_t trialsInUse) {
    if (methodClass < 1 || methodClass > 3) return {};
    const std::int32_t trials = std::clamp(trialsInUse, 1, engine::TRIALS_MAX);
    for (std::int32_t t = 1; t <= trials; ++t) {
        if (dblTrialTargetsGP(0, 0, t) != 0) continue;
        return "Trial " + std::to_string(t) +
               " of the problem has the answer 0, and a Method cannot be scored " +
               "against an answer of 0, so the run cannot start.\r\n\r\nPlease choose a problem in the " +
               "Factory whose answers are not 0, or use fewer trials.";
    }
    return {};
}

// A missing or out-of-range row counts as one trial. Classes other than 1 and 2 ignore the chosen
// count anyway.
std::int32_t scorerTrialsForChoice(std::int32_t methodClass, int mathsTrialsIndex,
                                   std::int32_t trialsLoaded) {
    const std::int32_t chosen = mathsTrialsFromChoice(mathsTrialsIndex, trialsLoaded).value_or(1);
    return trialsForScorer(methodClass, chosen, trialsLoaded);
}

namespace {

// The intelligent object's problem is reported before the Simulator set-up is checked, so the user
// sees at most one of the two.
std::string simulationStartRefusal(std::int32_t intelligentObject) {
    const std::string problem = simulationSetupProblem(intelligentObject);
    if (!problem.empty()) return problem;
    if (simulatorSetupCanScore(SimulatorSetupGP)) return {};
    return "The Simulator has not been set up, so no simulation could ever score. Please set up the "
           "Simulator from the Factory first.";
}

}  // namespace

// The checks run in order: simulation set-up, page lines, maths trials, zero answers. pageLines is
// stored before the later checks, so the caller still gets it when a trials or zero-answer refusal
// follows.
RunStartCheck runStartCheck(const RunStartChoices& choices) {
    RunStartCheck check;
    if (isSimulationClass(choices.methodClass)) {
        check.refusal = simulationStartRefusal(choices.intelligentObject);
        if (!check.refusal.empty()) return check;
    }
    check.pageLines = pageLinesFromChoice(choices.pageLinesIndex, choices.pageLinesText);
    if (!check.pageLines) {
        check.refusal = "Please choose the Number of Lines of Code from the list (1 to 32).";
        return check;
    }
    if (choosesMathsTrials(choices.methodClass) &&
        !mathsTrialsFromChoice(choices.mathsTrialsIndex, choices.trialsLoaded)) {
        check.refusal = "Please choose the Number of Trials from the list.";
        return check;
    }
    check.refusal = zeroAnswerRefusal(
        choices.methodClass,
        scorerTrialsForChoice(choices.methodClass, choices.mathsTrialsIndex, choices.trialsLoaded));
    return check;
}

// Any text that numericTextValue cannot read, and any value of 0 or below, gives nothing. The
// caller then picks one of the two messages below.
std::optional<double> typedSuccessScore(const std::string& text) {
    const std::optional<double> value = numericTextValue(text);
    if (!value || *value <= 0) return std::nullopt;
    return value;
}

std::string setupStepCaption(int frame, bool simulation) {
    if (frame < 1 || frame > 5) return {};
    if (simulation && frame >= 3) return kSimulationStepCaptions[frame - 3];
    return kSetupStepCaptions[frame - 1];
}

std::string backValueText(const std::string& value) {
    return "=   " + value;
}

// Classes 1 and 2 show the chosen trials only when creating. Class 3 always shows "1", and a class
// below 1 shows "N/A".
std::string mathsTrialsRunText(std::int32_t methodClass, bool reviewing, const std::string& trialsText) {
    if (methodClass < 1) return "N/A";
    if (choosesMathsTrials(methodClass)) return reviewing ? "N/A" : trialsText;
    if (methodClass == 3) return "1";
    return "N/A";
}

// When creating, class 3 already shows "1", while every other class leaves the value empty until
// Step 5 or run start.
std::string mathsTrialsStepOneText(std::int32_t methodClass, bool reviewing) {
    if (reviewing) return "N/A";
    return methodClass == 3 ? "1" : "";
}

std::string runTitleAfterReset(std::int32_t methodClass) {
    return setupClassTitle("Create or Review a Class ", methodClass);
}

std::string runTitleCreate(std::int32_t methodClass) {
    return setupClassTitle("Create a Class ", methodClass);
}

std::string runTitleReview(std::int32_t methodClass) {
    return setupClassTitle("Review a Class ", methodClass);
}

std::optional<std::string> reviewTrialLabelCaption(std::int32_t methodClass) {
    if (setupClassIn(methodClass, {1, 2, 3, 11, 12, 13, 14})) return std::string("Set Trial Number");
    if (setupClassIn(methodClass, {21, 22, 23, 24})) return std::string("Set Trial/Step Number");
    if (isSimulationClass(methodClass)) return std::string("Trial/Step Number");
    return std::nullopt;
}

bool reviewChoosesStep(std::int32_t methodClass) {
    return setupClassIn(methodClass, {21, 22, 23, 24, 34});
}

bool reviewShowsRegisters(std::int32_t methodClass) {
    return !isSimulationClass(methodClass);
}

ReviewTrialChoice reviewTrialChoice(std::int32_t methodClass) {
    if (isSimulationClass(methodClass)) return ReviewTrialChoice::simulatorTrial;
    if (methodClass == 3) return ReviewTrialChoice::onlyTrial;
    return ReviewTrialChoice::userPicks;
}

// For a dynamic class, 10 loaded steps offer "1" to "9".
std::int32_t reviewStepsOffered(std::int32_t methodClass, std::int32_t stepsLoaded) {
    return engine::isDynamicClass(methodClass) ? stepsLoaded - 1 : stepsLoaded;
}

// A class number of 0 or below also counts as an object class here.
bool reviewShowsObjectState(std::int32_t methodClass) {
    return methodClass < 1 || methodClass > 3;
}

// With a = 200 - 2n floored at 0, n = 0 gives 200 + 65280 + 13107200 = 13172680 (pale green). From
// n = 100 on, the value is pure green, 65280. n is read but never changed.
long FormColourPQ(std::int32_t& n) {
    const long a = std::max(0L, 200L - 2L * static_cast<long>(n));
    return a + 256L * 255L + 65536L * a;
}

// The blank is tested first, which is why it wins when both flags are set. With neither flag set,
// the lines have no lead.
std::string FKeysMessagePQ(bool& blnCommentMark, bool& blnBlank) {
    std::string prefix;
    if (blnBlank) {
        prefix = " ";
    } else if (blnCommentMark) {
        prefix = "' ";
    }
    return prefix + "F4: Run to Cursor     F9: Clear " + "\r\n" + prefix + "F5: Run to End     " + "\r\n" +
           prefix + "F7: Step Backwards at Top Level" + "\r\n" + prefix + "F8: Step Forwards at Top Level  ";
}

// Classes 1 and 2 are tested before the lists, so they always get AnyNumber. Classes in none of
// the lists get None.
RandSValueKind randSValueKind(std::int32_t methodClass) {
    if (choosesMathsTrials(methodClass)) return RandSValueKind::AnyNumber;
    if (setupClassIn(methodClass, {11, 12, 14, 21, 22, 24, 34})) return RandSValueKind::ObjectNumber;
    if (setupClassIn(methodClass, {3, 13, 23})) return RandSValueKind::NoParameters;
    return RandSValueKind::None;
}

// std::nearbyint follows the current rounding mode; in the default mode 2.5 gives 2 and 3.5 gives
// 4.
std::int64_t randSObjectNumber(double typedValue) {
    return static_cast<std::int64_t>(std::nearbyint(typedValue));
}

std::string randSObjectText(double typedValue, const std::string* objectName) {
    const std::string number = std::to_string(randSObjectNumber(typedValue));
    const std::string name = objectName ? *objectName : std::string("(no such object)");
    return backValueText(name + " (" + number + ")");
}

std::string randSObjectCaption(double typedValue, const std::vector<std::string>& objectNames) {
    const std::int64_t n = randSObjectNumber(typedValue);
    const bool known = n >= 1 && n < static_cast<std::int64_t>(objectNames.size());
    return randSObjectText(typedValue, known ? &objectNames[static_cast<std::size_t>(n)] : nullptr);
}

}  // namespace quovix
