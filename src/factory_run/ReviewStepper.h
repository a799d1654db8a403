#pragma once
// The review stepper: runs the Method pasted into the run window through the
// engine one step at a time, as the function keys ask (F4 run to the chosen
// line, F5 run to the end, F7 one top-level line back, F8 one forward, F9
// clear), and keeps what the run window shows of it: registers, score, line
// reached, lines run and the result message. Also the trial and step chosen
// for the review. No window here: the run window passes its keys and clicks
// in, shows display(), and carries out the requests of each ReviewOutcome
// (highlights, queued F9, step list selection, replay).
//
// Message boxes and advice go through the core hooks (CoreHooks.h), and the
// advice level is read from them whenever a message may be due. The
// review scores against its own copy of the trial inputs, taken at start(),
// so the R and S typed during a review never reach later runs.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quovix {

// Key codes and shift states as the windows pass them (Windows virtual keys).
inline constexpr int kReviewKeyEscape = 27;
inline constexpr int kReviewKeyF1 = 112;  // F2 to F12 follow, F12 = 123
inline constexpr int kReviewKeyF4 = 115;
inline constexpr int kReviewKeyF5 = 116;
inline constexpr int kReviewKeyF7 = 118;
inline constexpr int kReviewKeyF8 = 119;
inline constexpr int kReviewKeyF9 = 120;
inline constexpr int kReviewKeyF12 = 123;
inline constexpr int kReviewShiftMask = 1;
inline constexpr int kReviewCtrlMask = 2;

// The stepper's states: the last accepted function key.
inline constexpr std::int32_t kReviewReady = 0;
inline constexpr std::int32_t kReviewCleared = 9;

// The result code shown when a step failed outside the engine (a faulty
// Method, a failed scorer call, a class that cannot be run).
inline constexpr double kReviewFailed = -1.0;

// The score box's text when no trials are loaded, so nothing can be scored.
inline constexpr const char* kReviewNoTrials = "no trials loaded";

// The background of the message box.
enum class ReviewMessageColour { window, green, red };

// What the review starts from. The run window fills it from its own state.
struct ReviewSetup {
    std::int32_t methodClass = 0;      // lngMethodClassGP
    std::int32_t trial = 1;            // lngCurrentTrialGP
    std::int32_t step = 1;             // lngStepNumberFP
    std::int32_t simulatorTrial = 1;   // lngSimulatorTrialGP (class 34)
    std::int32_t primaryObject = 0;    // lngPrimaryObjectGP (classes 21, 22)
    std::int32_t secondaryObject = 0;  // lngSecondaryObjectGP (class 22)
};

// What the run window's boxes read (empty strings for empty boxes).
struct ReviewDisplay {
    std::array<std::string, 4> values;  // txtValue(0..3): ax, bx, cx, dx
    std::string score;                  // txtScore
    std::string message;                // txtMessage
    ReviewMessageColour messageColour = ReviewMessageColour::window;
    std::string methodCaption;  // lblMessage: "Method " + the Method's name
    std::string currentLine;    // txtCurrentLine
    std::string totalLines;     // txtTotalLines: lines run so far in the stepped trial, callees included
    std::string f7f8Presses;    // txtF7F8Presses
    std::string topLines;       // txtTopLines
};

// What the run window must do after a key press or click, besides showing
// display(). Text lines are 0-based lines of the Method box.
struct ReviewOutcome {
    bool queueF9 = false;              // post an F9 to be handled after this handler
    bool stepRan = false;              // the Method was compiled and run
    bool openHelp = false;             // F1: open the window's help page
    bool goBack = false;               // Escape: back to the window that opened this one
    bool whitenMethodBox = false;      // colour the whole Method box white first
    std::vector<int> whiteTextLines;   // then take these lines' highlight away
    std::vector<int> yellowTextLines;  // then colour these lines yellow
    bool flashMethodBox = false;       // F4 without a target: flash the Method box
    bool focusShowHide = false;        // focus to chkBackgroundInfoShow
    bool focusMessage = false;         // focus to txtMessage
    std::int32_t selectStep = 0;       // class 34: select this step list entry (1-based); 0 none
    std::int32_t replaySteps = 0;      // class 34 after F5: replay steps 1 to this
    bool redrawState = false;          // class 34: picture, state title and grid for (trial, step)
    bool showRandS = false;            // a trial was chosen: show rText/sText in the R and S boxes
    std::string rText;                 // " " + R, or unchanged when showR is false
    std::string sText;
    bool showR = false;
    bool showS = false;
    bool enableContinue = false;  // trial or step chosen before the review started
    bool enableStepList = false;  // classes 21 to 24: the step list is next
};

// Class 34 runs through the simulator, which the run window owns.
struct ReviewSimulation {
    const std::int32_t* methodTable = nullptr;  // slot 0 holds the review Method
    const std::int32_t* methodLines = nullptr;
    const std::int32_t* methodClasses = nullptr;
    std::int32_t trial = 1;
    std::int32_t linesRun = 0;  // written by the simulator
    std::int32_t stepsRun = 0;  // written by the simulator
    double score = 0.0;         // written by the simulator
};
// Returns the simulation status (0, 2, 3 or a failure code).
using ReviewSimulator = std::function<double(ReviewSimulation&)>;

// The other classes run through the scorer: the engine's classic Scorer
// unless the run window gives another. An exception from it is a failure.
// The score is the run's: the engine's score over the trials a run of the
// class scores, all the trials loaded (one for class 3).
struct ReviewScoring {
    const double* trialValues = nullptr;
    const std::int32_t* methodTable = nullptr;  // slot 0 holds the review Method
    const std::int32_t* methodLines = nullptr;
    const std::int32_t* methodClasses = nullptr;
    const double* trialInputs = nullptr;  // the review's own copy
    const double* trialTargets = nullptr;
    std::int32_t trials = 0;
    std::int32_t step = 1;
    std::int32_t linesRun = 0;  // written by the scorer
    double score = 0.0;         // written by the scorer
};
using ReviewScorer = std::function<double(ReviewScoring&)>;
// The text shown for a result code that is not a success.
using ReviewErrorText = std::function<std::string(double code)>;

class ReviewStepper {
public:
    ReviewStepper();

    // Starts a review (the review branch of Continue): takes the setup and a
    // copy of the trial inputs, clears the boxes, state 0, no target line.
    // Refuses (message "Please input a Method to be run!", false) while the
    // Method box holds no line.
    bool start(const ReviewSetup& setup);
    // Ends the review (window Reset): keys are refused as before Continue.
    void stop();
    bool started() const { return started_; }

    // The Method box's text (lines separated by CR LF), read at every step.
    void setMethodText(std::string text) { methodText_ = std::move(text); }
    // The R and S boxes' texts; an empty text leaves the trial's input as it is.
    void setRandS(std::string r, std::string s);
    void setSimulator(ReviewSimulator simulator) { simulator_ = std::move(simulator); }
    void setScorer(ReviewScorer scorer) { scorer_ = std::move(scorer); }
    void setErrorText(ReviewErrorText errorText) { errorText_ = std::move(errorText); }

    // The run window's key handler, for a window that reviews a Method.
    ReviewOutcome keyDown(int keyCode, int shift);
    // A click on the Method box at a 0-based text line (rtbProgClick).
    ReviewOutcome methodBoxClicked(int textLine);
    // The Method box changed its text: the cached lines are read again.
    void methodBoxRefresh();

    // The trial list's entry `index` (0-based) was chosen (cmbTrial_Click).
    ReviewOutcome trialChosen(int index);
    // The step list's entry `index` (0-based) was chosen (cmbStep_Click).
    ReviewOutcome stepChosen(int index);

    // ClearBoxes: empties the result boxes, presses 0, state 0.
    ReviewOutcome clearBoxes();

    const ReviewDisplay& display() const { return display_; }
    std::int32_t fKeyState() const { return fKeyState_; }
    std::int32_t presses() const { return presses_; }
    std::int32_t lineToRunTo() const { return lineToRunTo_; }
    std::int32_t topLinesRun() const { return topLinesRun_; }
    std::int32_t trial() const { return setup_.trial; }
    std::int32_t step() const { return setup_.step; }
    std::int32_t methodClass() const { return setup_.methodClass; }
    // Of the last step: result code, registers, line reached, lines run, score.
    double resultCode() const { return resultCode_; }
    const std::array<double, 4>& registers() const { return registers_; }
    std::int32_t lineReached() const { return lineReached_; }
    std::int32_t linesRun() const { return linesRun_; }
    double pageScore() const { return pageScore_; }
    std::int32_t compiledLines() const { return compiledLines_; }
    // The review's own inputs R (slot 1) and S (slot 2) of a trial.
    double reviewInput(int slot, int trial) const;

    // The step whose picture is drawn for the chosen trial and step; -1: none.
    std::int32_t imageStep() const;

private:
    // The user may choose Expert on the advice window at any time.
    static bool expert();
    ReviewOutcome keyPastStart(int keyCode, int shift);
    void takeTypedInputs();
    ReviewOutcome functionKey(int keyCode);
    void scoreAdvice(int keyCode, int shift);
    ReviewOutcome runStep();
    bool compileMethod();
    double runMethod();
    void showStep(double code);
    void showResult(double code);
    void stateHighlights(ReviewOutcome& out) const;
    ReviewOutcome clear();
    bool targetLineFromLabel(ReviewOutcome& out);

    ReviewSetup setup_;
    bool started_ = false;
    std::string methodText_;
    std::string rText_;
    std::string sText_;
    std::vector<std::string> cachedLines_;
    ReviewSimulator simulator_;
    ReviewScorer scorer_;
    ReviewErrorText errorText_;

    std::int32_t fKeyState_ = kReviewReady;
    std::int32_t presses_ = 0;
    std::int32_t lineToRunTo_ = -1;  // the chosen text line of the Method box
    std::int32_t engineLine_ = -1;   // the Method line an F4 step runs to
    std::int32_t topLinesRun_ = 0;
    std::int32_t simulationStepsRun_ = 0;
    int adviceCalls_ = 0;  // the score advice is offered once per window
    int clickCalls_ = 0;

    double resultCode_ = 0.0;
    std::array<double, 4> registers_{};
    std::int32_t lineReached_ = 0;
    std::int32_t linesRun_ = 0;
    std::int32_t total_ = 0;
    double pageScore_ = 0.0;
    double simulationScore_ = 0.0;
    std::int32_t compiledLines_ = 0;
    std::string methodName_;

    std::vector<double> inputs_;         // the review's copy of the trial inputs
    std::vector<std::int32_t> table_;    // the compiled-method table, slot 0 the review Method
    std::vector<std::int32_t> lines_;    // line counts of slots 0..128
    std::vector<std::int32_t> classes_;  // classes of slots 0..128

    ReviewDisplay display_;
};

// --- the Method box's text, as the stepper reads it

// Compiles the text as the review runs it, as entry 0 of the current
// Environment's Method table (which takes the virtual identifier, the class,
// the Method's name and its line count); true when the compiler found
// nothing and the Method has no more than 32 lines. The compiler shows its
// own reports.
bool compileReviewMethod(const std::string& methodText, std::int32_t methodClass);
// The text split at each CR LF (a final CR LF gives no extra line).
std::vector<std::string> reviewTextLines(const std::string& text);
// Where text line `line` (0-based) stands in the Method box: its first
// character and its length, each line end counted as its two characters CR
// and LF; nothing for a line the text does not have.
struct ReviewTextSpan {
    long start = 0;
    long length = 0;
};
std::optional<ReviewTextSpan> reviewTextLineSpan(const std::string& text, int line);
// A line's label: the text before its first ":" (the whole line without one), trimmed.
std::string reviewLineLabel(const std::string& line);
// "Please input a Method to be run!" when the text holds no line that is
// more than blanks; empty when there is a Method to run.
std::string reviewMethodRefusal(const std::string& text);
// The Method's name from its first line: "Private Function SquareRoot(ByVal R
// As Double) As Double" gives "SquareRoot".
std::string FindReviewFunctionName(const std::string& text);
// The text lines that show Method line `lineNumber`: the first line labelled
// with that number, else every line whose label holds "out".
std::vector<int> HighlightMethodLineNumber(const std::string& text, std::int32_t lineNumber);

// The R and S boxes a review of the class may use (label and box together).
struct ReviewInputBoxes {
    bool r = false;
    bool s = false;
};
ReviewInputBoxes reviewInputBoxes(std::int32_t methodClass);

// The once-only score advice's second condition and word for a class; empty
// when the class gets no advice.
std::string scoreAdviceCondition(std::int32_t methodClass);
std::string scoreAdviceWord(std::int32_t methodClass);

}  // namespace quovix
