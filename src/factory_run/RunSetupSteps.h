#pragma once
// What the run window's set-up steps decide, without the window: which steps
// each Method class answers, the success score each choice of places gives,
// the vetting of the typed and listed values the run reads at Continue, the
// trial and step boxes a review of each class offers, and the texts the steps
// write into the window.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quovix {

// True when the class 34 step is answered "Single Steps in Simulator?".
extern bool blnSingleStepGP;
// True once the run window's Continue has started a run or a review.
extern bool blnRunStartedGP;

// The set-up variables back to their first values (tests).
void resetRunSetupState();

// The step that enables Continue once Step 1 is answered "No".
enum class SetupLastStep { Trials, PageLines, SingleStep };

// The steps a class answers when a Method is created.
struct SetupStepsForClass {
    bool lineLibraryStep = false;  // Frame2: Line Library or not
    bool placesStep = false;       // Frame3 with the places options
    bool typedScoreStep = false;   // Frame3 with the typed success score (class 34)
    bool trialsStep = false;       // Frame5 with the number of trials (classes 1 and 2)
    bool singleStepStep = false;   // Frame5 with single or multiple steps (class 34)
    SetupLastStep lastStep = SetupLastStep::PageLines;
};
SetupStepsForClass setupStepsForClass(std::int32_t methodClass);

bool isSimulationClass(std::int32_t methodClass);
// Classes 1 and 2 choose their number of trials in Step 5.
bool choosesMathsTrials(std::int32_t methodClass);

// The success score and its text for an option of Step 3 (0 to 7, captions
// "6" to "12" and "15"); nothing for any other index.
struct SuccessPlaces {
    double score = 0;
    std::string text;
};
std::optional<SuccessPlaces> successPlacesForOption(int optionIndex);
// The caption of the places option with that index ("6" .. "12", "15").
std::string successPlacesCaption(int optionIndex);
constexpr int kSuccessPlacesOptions = 8;

// The lines of code per page chosen in Step 4: the list row (0 to 31) gives
// 1 to 32 lines. A text typed into the list that is not one of its rows is
// refused, so a page never holds more lines than it has room for.
std::optional<std::int32_t> pageLinesFromChoice(int listIndex, const std::string& text);

// The trials chosen in Step 5: the row (0 based) of a list holding "1" to
// trialsAvailable; nothing when the row is outside it.
std::optional<std::int32_t> mathsTrialsFromChoice(int listIndex, std::int32_t trialsAvailable);

// The trials the Scorer runs each page on: classes 1 and 2 the number chosen,
// class 3 one trial, every other class those of the loaded trial set.
std::int32_t trialsForScorer(std::int32_t methodClass, std::int32_t mathsTrialsChosen,
                             std::int32_t trialsLoaded);

// Why a maths run (classes 1 to 3) cannot start: the first trial of those in
// use whose answer (dblTrialTargetsGP(0, 0, t)) is 0, which the scorer cannot
// score against; empty when every answer may be used or the class is another.
std::string zeroAnswerRefusal(std::int32_t methodClass, std::int32_t trialsInUse);

// The trials the Scorer runs each page on when Step 5's list row is
// mathsTrialsIndex (one trial when no row is chosen).
std::int32_t scorerTrialsForChoice(std::int32_t methodClass, int mathsTrialsIndex, std::int32_t trialsLoaded);

// What Continue reads from the steps before a run (a review reads none of them).
struct RunStartChoices {
    std::int32_t methodClass = 0;
    std::int32_t intelligentObject = 0;  // class 34: the object whose Methods a simulation draws from
    int pageLinesIndex = -1;             // Step 4's list row and text
    std::string pageLinesText;
    int mathsTrialsIndex = -1;  // Step 5's list row (classes 1 and 2)
    std::int32_t trialsLoaded = 0;
};
// Whether a run may start with those choices: the first refusal to tell the
// user (empty when it may start), and the lines of code per page once Step 4
// gives them, also when a later check refuses. A simulation needs an
// intelligent object with Methods to draw from and a Simulator set-up that
// can score; a maths run needs answers it can be scored against.
struct RunStartCheck {
    std::string refusal;
    std::optional<std::int32_t> pageLines;
};
RunStartCheck runStartCheck(const RunStartChoices& choices);

// The typed success score of a simulation: a number above 0. A score of 0 or
// less would make every page admitted a success, so it is refused too.
std::optional<double> typedSuccessScore(const std::string& text);
extern const char* const kTypedScoreNotNumeric;
extern const char* const kTypedScoreNotPositive;

// The caption of set-up step frame 1 to 5 (Frame1 to Frame5). A simulation
// has no Line Library step, so its frames 3 to 5 are numbered one lower and
// ask for a typed success score, the lines and single or multiple steps.
std::string setupStepCaption(int frame, bool simulation);

// "=   " + value: every value label of the run window.
std::string backValueText(const std::string& value);

// The "Maths Method Trials" value at run start (without "=   ").
std::string mathsTrialsRunText(std::int32_t methodClass, bool reviewing, const std::string& trialsText);
// The "Maths Method Trials" value after Step 1 (without "=   ").
std::string mathsTrialsStepOneText(std::int32_t methodClass, bool reviewing);

// Window titles.
std::string runTitleAfterReset(std::int32_t methodClass);
std::string runTitleCreate(std::int32_t methodClass);
std::string runTitleReview(std::int32_t methodClass);
// What lblTrial reads in a review, by class; nothing for a class the review
// does not know (the label keeps its caption).
std::optional<std::string> reviewTrialLabelCaption(std::int32_t methodClass);
// Classes whose review chooses a step as well as a trial.
bool reviewChoosesStep(std::int32_t methodClass);
// Classes whose review shows the registers and the R and S boxes.
bool reviewShowsRegisters(std::int32_t methodClass);
// Which trial a review runs: class 34 the Simulator set-up's, class 3 its only
// one (chosen at once), every other class the one the user picks.
enum class ReviewTrialChoice { simulatorTrial, onlyTrial, userPicks };
ReviewTrialChoice reviewTrialChoice(std::int32_t methodClass);
// The steps a review's step list offers ("1" to this): a dynamic Method learns
// a step from the next one, so its last step is not offered.
std::int32_t reviewStepsOffered(std::int32_t methodClass, std::int32_t stepsLoaded);
// Object classes show the state of every object beside the run window during
// a review; the maths classes (1 to 3) keep the run window alone and centred.
bool reviewShowsObjectState(std::int32_t methodClass);

// The colour (0x00BBGGRR) the window takes after n successes: a deeper green
// with each one.
long FormColourPQ(std::int32_t& n);

// The legend of the review's function keys: four lines joined by CR LF, each
// led by "' " (comment mark) or " " (blank, which wins when both are set).
std::string FKeysMessagePQ(bool& blnCommentMark, bool& blnBlank);

// The R and S box of a review, by class: what kind of value it holds.
enum class RandSValueKind { AnyNumber, ObjectNumber, NoParameters, None };
RandSValueKind randSValueKind(std::int32_t methodClass);
// The object a typed number names: "=   " + its name + " (" + n + ")", or
// "(no such object)" for a number outside the objects the environment has.
std::string randSObjectText(double typedValue, const std::string* objectName);
// The typed number rounded as the object lookup rounds it (halves to even).
std::int64_t randSObjectNumber(double typedValue);
// randSObjectText for the object the typed number names among the
// Environment's object names (entry 0 is no object).
std::string randSObjectCaption(double typedValue, const std::vector<std::string>& objectNames);

}  // namespace quovix
