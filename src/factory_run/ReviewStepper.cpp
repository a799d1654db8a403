/*
 * Drives the review window's stepping through a Method and turns key presses, Method box clicks
 * and trial or step choices into ReviewOutcome requests for the form. The state is held in
 * fKeyState_ (ready, cleared, or 4, 5, 7, 8 after F4, F5, F7, F8), presses_, lineToRunTo_ and a
 * private copy of the trial inputs. start must succeed before keys can run anything. A run goes
 * keyDown, keyPastStart, functionKey, runStep, then compileMethod (the box text into slot 0 of a
 * copied Method table), runMethod (scorer or simulator under the engine's stepping settings),
 * showStep/showResult and stateHighlights.
 */
#include "factory_run/ReviewStepper.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "common/libStringHandling.h"
#include "engine/Scorer.h"
#include "factory_run/RunErrorMessages.h"
#include "factory_run/RunSetupSteps.h"
#include "language/CompilerText.h"
#include "language/CurrentEnvironment.h"
#include "language/prjCompiler.h"
#include "library/TrialData.h"
#include "library/prjLibrary.h"
#include "services/libUtilitiesVB.h"

namespace quovix {

namespace {

constexpr const char* kReviewModule = "frmQuovix";
constexpr const char* kReviewCrLf = "\r\n";

// These are the states functionKey sets for F4, F5, F7 and F8; runStep runs the Method only in one
// of them.
bool reviewStepState(std::int32_t state) {
    return state == 4 || state == 5 || state == 7 || state == 8;
}

bool reviewStepperKey(int keyCode) {
    return keyCode == kReviewKeyF4 || keyCode == kReviewKeyF5 || keyCode == kReviewKeyF7 ||
           keyCode == kReviewKeyF8 || keyCode == kReviewKeyF9;
}

// Counting key codes on from F1, these are F1, F2, F3, F6 and F10 to F12, which are refused with a
// message.
bool reviewOtherFunctionKey(int keyCode) {
    return keyCode == kReviewKeyF1 || keyCode == kReviewKeyF1 + 1 || keyCode == kReviewKeyF1 + 2 ||
           keyCode == kReviewKeyF1 + 5 || (keyCode >= kReviewKeyF1 + 9 && keyCode <= kReviewKeyF12);
}

// The number of a function key as the messages name it (F1 is 1).
std::string reviewKeyNumber(int keyCode) {
    return std::to_string(keyCode - kReviewKeyF1 + 1);
}

bool reviewClassIn(std::int32_t c, std::int32_t low, std::int32_t high) {
    return c >= low && c <= high;
}

bool reviewScoredClass(std::int32_t c) {
    // These scored classes go to the scorer in runMethod; class 34 goes to the simulator, and any
    // other class runs nothing.
    return reviewClassIn(c, 1, 3) || reviewClassIn(c, 11, 14) || reviewClassIn(c, 21, 24);
}

// The engine's level for a class: 1 for the scored classes, 9 for the simulation.
std::int32_t reviewLevel(std::int32_t c) {
    if (reviewScoredClass(c)) return 1;
    // Any class that is neither scored nor 34 gets level 0.
    return c == 34 ? 9 : 0;
}

std::string reviewNumberText(double value) {
    return generalNumberText(value);
}

// The upper bound of a list whose element 0 is unused (0 for an empty list).
template <typename List>
std::int32_t reviewUpperBound(const List& list) {
    // For example, a list of size 5 gives 4.
    return list.empty() ? 0 : static_cast<std::int32_t>(list.size()) - 1;
}

// Shows text through the advice hook with Continue and Print buttons; the type and the reference
// are passed through unchanged.
void reviewAdvice(const std::string& text, long type, const std::string& reference) {
    AdviceRequest request;
    request.caption1 = "Continue";
    request.caption2 = "Print";
    request.text = text;
    request.type = type;
    request.calledFrom = reference;
    hooks::advice(request);
}

// The engine's classic scorer over the current Environment's lists.
double reviewEngineScorer(ReviewScoring& scoring) {
    const auto& env = CurrentQuosGP;
    // Empty Environment lists are replaced by static zero arrays, so the scorer always gets a
    // pointer to at least one element.
    static const std::int32_t kNoTargets[2] = {0, 0};
    static const double kNoEnvValues[1] = {0.0};
    const std::int32_t* targets = env.lngPropertyTargets.empty() ? kNoTargets : env.lngPropertyTargets.data();
    const double* envValues =
        env.dblEnvPropertyValues.empty() ? kNoEnvValues : env.dblEnvPropertyValues.data();
    return engine::Scorer(scoring.trialValues, envValues, reviewUpperBound(env.dblEnvPropertyValues),
                          scoring.methodTable, scoring.methodLines, 0, scoring.methodClasses, 0,
                          scoring.trialInputs, scoring.trialTargets, scoring.linesRun,
                          reviewUpperBound(env.strObjectNames), reviewUpperBound(env.strPropertyNames),
                          targets, scoring.trials, scoring.step, 0.0, scoring.score);
}

std::string reviewDefaultErrorText(double code) {
    // When ErrorReportPQ has no text for a code, the fallback reads, for example, "Error 7. ".
    const std::string text = ErrorReportPQ(code);
    return text.empty() ? "Error " + reviewNumberText(code) + ". " : text;
}

}  // namespace

// --- the Method box's text

std::vector<std::string> reviewTextLines(const std::string& text) {
    // The box separates lines with CR LF. A trailing CR LF leaves one empty last piece, which is
    // dropped, so "a\r\nb\r\n" gives two lines.
    std::vector<std::string> lines = splitText(text, kReviewCrLf);
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

std::optional<ReviewTextSpan> reviewTextLineSpan(const std::string& text, int line) {
    const std::vector<std::string> lines = reviewTextLines(text);
    if (line < 0 || line >= static_cast<int>(lines.size())) return std::nullopt;
    ReviewTextSpan span;
    for (int i = 0; i < line; ++i)
        span.start += static_cast<long>(lines[static_cast<std::size_t>(i)].size()) + 2;
    span.length = static_cast<long>(lines[static_cast<std::size_t>(line)].size());
    return span;
}

std::string reviewLineLabel(const std::string& line) {
    // The label is the trimmed text before the first colon; a line without a colon is its own
    // label.
    const std::size_t colon = line.find(':');
    return trimSpaces(colon == std::string::npos ? line : line.substr(0, colon));
}

// Returns a refusal when every line split on "\n" holds only spaces, CRs or tabs (empty text
// included); an empty result means the text is accepted.
std::string reviewMethodRefusal(const std::string& text) {
    for (const std::string& line : splitText(text, "\n")) {
        if (line.find_first_not_of(" \r\t") != std::string::npos) return {};
    }
    return "Please input a Method to be run!";
}

// Returns the last space-separated word before the first '(' on the first line, so "Function
// Foo(a)" gives "Foo". Without '(' the whole line is searched; with no space, or with no lines,
// the result is empty.
std::string FindReviewFunctionName(const std::string& text) {
    const std::vector<std::string> lines = reviewTextLines(text);
    if (lines.empty()) return {};
    const std::string& first = lines.front();
    const std::string head = first.substr(0, first.find('('));
    const std::size_t blank = head.rfind(' ');
    if (blank == std::string::npos) return {};
    return head.substr(blank + 1);
}

// First looks for a line whose label is all digits and equals lineNumber, and returns only that
// one. Failing that, it returns every line whose lower-cased label contains "out", the label
// targetLineFromLabel maps to the line past the last.
std::vector<int> HighlightMethodLineNumber(const std::string& text, std::int32_t lineNumber) {
    const std::vector<std::string> lines = reviewTextLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string label = reviewLineLabel(lines[i]);
        if (label.empty() || label.find_first_not_of("0123456789") != std::string::npos) continue;
        // At most 9 digits keeps std::stol within range.
        if (label.size() <= 9 && std::stol(label) == lineNumber) return {static_cast<int>(i)};
    }
    std::vector<int> outLines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string label = reviewLineLabel(lowerCaseText(trimSpaces(lines[i])));
        if (label.find("out") != std::string::npos) outLines.push_back(static_cast<int>(i));
    }
    return outLines;
}

// Says which input boxes, R and S, a class shows: R alone for classes 1, 11, 14, 21, 24; both for
// 2, 12, 22; neither otherwise.
ReviewInputBoxes reviewInputBoxes(std::int32_t methodClass) {
    switch (methodClass) {
        case 1:
        case 11:
        case 14:
        case 21:
        case 24:
            return {true, false};
        case 2:
        case 12:
        case 22:
            return {true, true};
        default:
            return {false, false};
    }
}

// The second condition of the score advice. The text is empty for classes with no R box, and
// scoreAdvice then shows nothing.
std::string scoreAdviceCondition(std::int32_t methodClass) {
    switch (methodClass) {
        case 1:
            return "2. The value of R shown here matches that previously set in the Factory ie you have NOT "
                   "changed R.";
        case 2:
            return "2. The values of R and S shown here match those previously set in the Factory ie you "
                   "have NOT changed R or S.";
        case 11:
        case 14:
        case 21:
        case 24:
            return "2. The value of the Primary Object R shown here matches that previously set in "
                   "the Factory ie you have NOT changed R.";
        case 12:
        case 22:
            return "2. The values of the Primary Object R and the Secondary Object S shown here both match "
                   "those previously set in the Factory ie you have NOT changed R or S.";
        default:
            return {};
    }
}

std::string scoreAdviceWord(std::int32_t methodClass) {
    if (scoreAdviceCondition(methodClass).empty()) return {};
    // The result is "R or S" when the class also shows an S box.
    return reviewInputBoxes(methodClass).s ? "R or S" : "R";
}

// --- the stepper

ReviewStepper::ReviewStepper()
    : errorText_(reviewDefaultErrorText),
      table_(MethodInstructionTable::kSize, 0),
      lines_(kMethodSlots, 0),
      classes_(kMethodSlots, 0) {}

// Refuses blank Method text with a message and leaves every field untouched; methodText_ must
// already hold the box text. Class 34 always starts at the simulator's trial and step 1.
bool ReviewStepper::start(const ReviewSetup& setup) {
    const std::string refusal = reviewMethodRefusal(methodText_);
    if (!refusal.empty()) {
        hooks::message(refusal);
        return false;
    }
    setup_ = setup;
    if (setup_.methodClass == 34) {
        setup_.trial = setup_.simulatorTrial;
        setup_.step = 1;
    }
    // Typed R and S values go into this copy only (takeTypedInputs), so the global trial inputs
    // are never changed by a review.
    inputs_.assign(dblTrialInputsGP.data(), dblTrialInputsGP.data() + TrialInputArray::kSize);
    cachedLines_ = reviewTextLines(methodText_);
    lineToRunTo_ = -1;
    topLinesRun_ = 0;
    simulationStepsRun_ = 0;
    clearBoxes();
    started_ = true;
    return true;
}

void ReviewStepper::stop() {
    started_ = false;
    lineToRunTo_ = -1;
    topLinesRun_ = 0;
    clearBoxes();
}

void ReviewStepper::setRandS(std::string r, std::string s) {
    rText_ = std::move(r);
    sText_ = std::move(s);
}

double ReviewStepper::reviewInput(int slot, int trial) const {
    if (!TrialInputArray::contains({slot, trial})) return 0.0;
    // Before start has filled the copy, the global inputs are read; a slot or trial outside the
    // array reads 0.
    if (inputs_.empty()) return dblTrialInputsGP(slot, trial);
    return inputs_[TrialInputArray::offset({slot, trial})];
}

// Resets the displayed values and the press count and returns to the ready state; the outcome asks
// the form to whiten the Method box.
ReviewOutcome ReviewStepper::clearBoxes() {
    display_ = ReviewDisplay{};
    presses_ = 0;
    fKeyState_ = kReviewReady;
    ReviewOutcome out;
    out.whitenMethodBox = true;
    return out;
}

// F9. Unlike clearBoxes, this also forgets the target line and the top-level lines run and leaves
// the state cleared. Class 34 returns to step 1 and asks the step list to show it.
ReviewOutcome ReviewStepper::clear() {
    lineToRunTo_ = -1;
    topLinesRun_ = 0;
    ReviewOutcome out = clearBoxes();
    fKeyState_ = kReviewCleared;
    if (setup_.methodClass == 34) {
        out.selectStep = 1;
        setup_.step = 1;
    }
    return out;
}

bool ReviewStepper::expert() {
    return hooks::adviceLevel() == 2;
}

ReviewOutcome ReviewStepper::keyDown(int keyCode, int shift) {
    ReviewOutcome out;
    try {
        const bool plain = shift == 0;
        out.openHelp = keyCode == kReviewKeyF1 && plain;
        if (!started_ && plain && keyCode != kReviewKeyEscape) {
            if (reviewStepperKey(keyCode) && !expert()) {
                hooks::message("You cannot use the F" + reviewKeyNumber(keyCode) + " Key at this point" +
                               kReviewCrLf + kReviewCrLf + "Please click the Green Control");
            }
            return out;
        }
        ReviewOutcome rest = keyPastStart(keyCode, shift);
        // The help request is copied because keyPastStart builds its own outcome.
        rest.openHelp = out.openHelp;
        return rest;
    } catch (...) {
        reportCurrentException("Form_KeyDown", kReviewModule, true);
        return out;
    }
}

ReviewOutcome ReviewStepper::keyPastStart(int keyCode, int shift) {
    // Called before any branch, so even the first key after start is counted by scoreAdvice.
    scoreAdvice(keyCode, shift);
    ReviewOutcome lead;
    const bool plain = shift == 0;
    const bool leavesTarget = keyCode == kReviewKeyF5 || keyCode == kReviewKeyF7 || keyCode == kReviewKeyF8;
    // An unshifted F5, F7 or F8 drops the yellow target line: it is whitened, and lineToRunTo_ is
    // forgotten before the step runs.
    if (plain && leavesTarget && lineToRunTo_ > 0) {
        lead.whiteTextLines.push_back(lineToRunTo_);
        lineToRunTo_ = -1;
        lead.focusMessage = true;
    }
    ReviewOutcome out;
    if (!plain) {
        // A shifted key runs a step in the current state without changing it; Shift or Ctrl with
        // F8 also resets the message colour first.
        if (keyCode == kReviewKeyF8 && (shift == kReviewShiftMask || shift == kReviewCtrlMask)) {
            display_.messageColour = ReviewMessageColour::window;
        }
        out = runStep();
    } else if (keyCode == kReviewKeyEscape) {
        display_.messageColour = ReviewMessageColour::window;
        out.goBack = true;
    } else if (reviewStepperKey(keyCode)) {
        out = functionKey(keyCode);
    } else if (reviewOtherFunctionKey(keyCode)) {
        if (!expert()) {
            hooks::message("You cannot use F" + reviewKeyNumber(keyCode) + " in this context.");
        }
    } else {
        // Any other key calls runStep, which runs nothing unless the state is a stepping state.
        out = runStep();
    }
    // The whitening from dropping the target comes ahead of the step's own whitening.
    out.whiteTextLines.insert(out.whiteTextLines.begin(), lead.whiteTextLines.begin(),
                              lead.whiteTextLines.end());
    out.focusMessage = out.focusMessage || lead.focusMessage;
    return out;
}

ReviewOutcome ReviewStepper::functionKey(int keyCode) {
    ReviewOutcome out;
    // F4 and F5 start a run only from ready or cleared; otherwise an F9 is queued.
    const bool fresh = fKeyState_ == kReviewReady || fKeyState_ == kReviewCleared;
    if (keyCode == kReviewKeyF9) return clear();
    if (keyCode == kReviewKeyF4 || keyCode == kReviewKeyF5) {
        if (!fresh) {
            out.queueF9 = true;
            return out;
        }
        // F4 needs a target line picked in the Method box first; non-experts are told so and the
        // box flashes.
        if (keyCode == kReviewKeyF4 && lineToRunTo_ < 0) {
            if (!expert()) {
                hooks::message(std::string("Please Highlight a Line to run to in Yellow ") + kReviewCrLf +
                               "and THEN press the F4 Key" + kReviewCrLf);
                out.flashMethodBox = true;
                out.focusShowHide = true;
            }
            return out;
        }
        display_.messageColour = ReviewMessageColour::window;
        fKeyState_ = keyCode == kReviewKeyF4 ? 4 : 5;
        return runStep();
    }
    display_.messageColour = ReviewMessageColour::window;
    if (keyCode == kReviewKeyF7) {
        if (fresh) {
            if (!expert()) {
                hooks::message(std::string("You cannot go back until you start moving through the Method!") +
                               kReviewCrLf + kReviewCrLf +
                               "Please Press F5 (or F8 a couple of times), then you can use F7" +
                               kReviewCrLf);
            }
            return out;
        }
        // After F4 or F5, F7 steps back from the top-level lines already run. Example: after F5
        // with topLinesRun_ 6, F7 sets presses_ to 6, and the next F7 sets it to 5. presses_ never
        // drops below 1 here.
        if (fKeyState_ == 4 || fKeyState_ == 5) {
            if (topLinesRun_ > 1) presses_ = topLinesRun_;
        } else if (presses_ > 1) {
            --presses_;
        }
        fKeyState_ = 7;
        return runStep();
    }
    // F8
    if (fKeyState_ == 5) return out;
    // After F4, F8 continues one line past the lines run; otherwise each F8 adds one, so from
    // ready the presses go 1, 2, 3.
    presses_ = fKeyState_ == 4 ? topLinesRun_ + 1 : presses_ + 1;
    fKeyState_ = 8;
    return runStep();
}

void ReviewStepper::scoreAdvice(int keyCode, int shift) {
    // adviceCalls_ counts every call and is not reset by start or stop, so only the very first key
    // after construction can show this advice, whatever that key is.
    if (++adviceCalls_ > 1) return;
    const bool steppingKey = keyCode == kReviewKeyF4 || keyCode == kReviewKeyF5 || keyCode == kReviewKeyF7 ||
                             keyCode == kReviewKeyF8;
    const std::string condition = scoreAdviceCondition(setup_.methodClass);
    if (!steppingKey || shift != 0 || condition.empty() || expert()) return;
    const std::string blank = std::string(kReviewCrLf) + kReviewCrLf;
    reviewAdvice("This message will only appear ONCE" + blank +
                     "For the Score to be meaningful, the following must be true:" + blank +
                     "1. The Problem selected in the Factory matches the Method shown here." + blank +
                     condition + blank + "If you HAVE changed the value of " +
                     scoreAdviceWord(setup_.methodClass) +
                     ", you should concentrate your attention on the actual output ie ax, bx, cx and dx and "
                     "ignore the Score." +
                     blank + "As always, you can Copy and Paste this advice" + kReviewCrLf,
                 0, "AVCNIWSUVC");
}

// Turns the chosen text line into the Method line the engine runs to; false
// when the line cannot be a target (an F9 is then queued).
bool ReviewStepper::targetLineFromLabel(ReviewOutcome& out) {
    const std::vector<std::string> lines = reviewTextLines(methodText_);
    if (lineToRunTo_ < 1 || lineToRunTo_ >= static_cast<std::int32_t>(lines.size())) {
        engineLine_ = -1;
        return true;
    }
    std::string label = lowerCaseText(reviewLineLabel(lines[static_cast<std::size_t>(lineToRunTo_)]));
    // The label "out" targets the line just past the compiled Method's last line.
    if (label == "out") {
        engineLine_ = compiledLines_ + 1;
        return true;
    }
    // A label that NumericLimitsVetLUVB accepts between 1 and 32 becomes that engine line,
    // rounded.
    if (NumericLimitsVetLUVB(label, 1, 32)) {
        engineLine_ = static_cast<std::int32_t>(std::lround(numberFromText(label).value_or(0.0)));
        return true;
    }
    out.queueF9 = true;
    return false;
}

ReviewOutcome ReviewStepper::runStep() {
    ReviewOutcome out;
    if (reviewStepState(fKeyState_)) {
        out.stepRan = true;
        // The box is compiled again on every step, so edits made since the last step are taken up.
        const bool compiled = compileMethod();
        engineLine_ = -1;
        if (fKeyState_ == 4 && !targetLineFromLabel(out)) {
            out.stepRan = false;
            return out;
        }
        double code = runMethod();
        // A failed compile or the global fatal flag forces the failed code; the flag is cleared so
        // that the next run does not inherit it.
        if (!compiled || blnFatalErrorGP) {
            code = kReviewFailed;
            blnFatalErrorGP = false;
        }
        showStep(code);
        stateHighlights(out);
    }
    // Class 34 always asks for a redraw of the state grid, even when no step ran.
    if (setup_.methodClass == 34) out.redrawState = true;
    return out;
}

namespace {

// A Method box's text compiled as the review runs it.
struct ReviewCompiled {
    // Indexed by text line, with element 0 unused, as the compiler returns it.
    InstructionTable records{};
    std::int32_t lines = 0;  // the Method's lines, at most 32
    bool clean = false;      // no finding, and no more than 32 lines
};

ReviewCompiled reviewCompiled(const std::string& methodText, std::int32_t methodClass) {
    // Element 0 is an empty placeholder, so element i is text line i.
    std::vector<std::string> lines{std::string()};
    for (const std::string& line : reviewTextLines(methodText)) lines.push_back(line);
    auto& env = CurrentQuosGP;
    // Slot 0 of the current Environment's Method lists is overwritten with this Method's ID, class
    // and name before compiling; each list is written only when it is not empty.
    if (!env.strMethodIDs.empty()) env.strMethodIDs[0] = kVirtualMethodID;
    if (!env.lngMethodClasses.empty()) env.lngMethodClasses[0] = methodClass;
    if (!env.strMethodNames.empty()) env.strMethodNames[0] = FindReviewFunctionName(methodText);

    ReviewCompiled compiled;
    bool errorFlag = false;
    compiled.records = QuovixBasicToInstructionsPVBS(lines, kVirtualMethodID, false, errorFlag, methodClass);
    const std::int32_t n = reviewUpperBound(lines);
    compiled.lines = std::min<std::int32_t>(n, kCompiledLineSlots - 1);
    if (!env.lngMethodLines.empty()) env.lngMethodLines[0] = compiled.lines;
    // More lines than kCompiledLineSlots - 1 is not clean, even when the compiler found nothing;
    // the line count is capped either way.
    compiled.clean = !errorFlag && n <= kCompiledLineSlots - 1;
    return compiled;
}

}  // namespace

// Compiles without a stepper and returns only whether it is clean; slot 0 of the current
// Environment's lists is still written.
bool compileReviewMethod(const std::string& methodText, std::int32_t methodClass) {
    return reviewCompiled(methodText, methodClass).clean;
}

bool ReviewStepper::compileMethod() {
    methodName_ = FindReviewFunctionName(methodText_);
    const ReviewCompiled compiled = reviewCompiled(methodText_, setup_.methodClass);
    compiledLines_ = compiled.lines;

    // The callees as the current Environment compiled them; slot 0 is this Method.
    const auto& env = CurrentQuosGP;
    // Starts from the global instruction table and the Environment's line and class lists,
    // truncated to kMethodSlots, so called Methods run as the Environment compiled them.
    std::copy(lngMethodInstructionsGP.data(), lngMethodInstructionsGP.data() + MethodInstructionTable::kSize,
              table_.begin());
    std::fill(lines_.begin(), lines_.end(), 0);
    std::fill(classes_.begin(), classes_.end(), 0);
    for (std::size_t m = 0; m < env.lngMethodLines.size() && m < lines_.size(); ++m) {
        lines_[m] = env.lngMethodLines[m];
    }
    for (std::size_t m = 0; m < env.lngMethodClasses.size() && m < classes_.size(); ++m) {
        classes_[m] = env.lngMethodClasses[m];
    }
    // Only fields 1 to kMethodFields - 1 of each compiled line are copied into slot 0.
    for (int line = 1; line <= compiledLines_; ++line) {
        for (int field = 1; field < kMethodFields; ++field) {
            table_[MethodInstructionTable::index(field, line, 0)] =
                compiled.records[static_cast<std::size_t>(line)][field];
        }
    }
    lines_[0] = compiledLines_;
    classes_[0] = setup_.methodClass;
    return compiled.clean;
}

// Runs the compiled Method on the review's trial; the result code.
// An empty R or S box leaves the trial's input; a number typed goes into the review's own copy.
void ReviewStepper::takeTypedInputs() {
    // The R box feeds slot 1 and the S box slot 2 of the review's trial. Text that is not a number
    // raises error 13, which leaves runMethod and reaches keyDown's handler.
    const std::string* typed[] = {&rText_, &sText_};
    for (int slot = 1; slot <= 2; ++slot) {
        const std::string text = trimSpaces(*typed[slot - 1]);
        if (text.empty() || !TrialInputArray::contains({slot, setup_.trial})) continue;
        const std::optional<double> value = numberFromText(text);
        if (!value) raiseError(13, "Type mismatch", "frmQuovix");
        inputs_[TrialInputArray::offset({slot, setup_.trial})] = *value;
    }
}

double ReviewStepper::runMethod() {
    takeTypedInputs();
    const auto& env = CurrentQuosGP;
    const std::int32_t objects = reviewUpperBound(env.strObjectNames);
    // The engine gets the state, the target line (F4 only), the press count and the class's level
    // before the run, and its stepping counters are read back after it.
    engine::GlobalLevelTransferToDLL(setup_.trial, objects, fKeyState_, fKeyState_ == 4 ? engineLine_ : -1,
                                     presses_, reviewLevel(setup_.methodClass));
    double code = 0.0;
    linesRun_ = 0;
    pageScore_ = 0.0;
    simulationScore_ = 0.0;
    simulationStepsRun_ = 0;
    if (reviewScoredClass(setup_.methodClass)) {
        ReviewScoring scoring{dblTrialValuesGP.data(),
                              table_.data(),
                              lines_.data(),
                              classes_.data(),
                              inputs_.data(),
                              dblTrialTargetsGP.data(),
                              trialsForScorer(setup_.methodClass, lngTrialsGP, lngTrialsGP),
                              setup_.step};
        try {
            code = scorer_ ? scorer_(scoring) : reviewEngineScorer(scoring);
            linesRun_ = scoring.linesRun;
            pageScore_ = scoring.score;
        } catch (...) {
            // A scorer that failed must not read as a success.
            reportCurrentException("Scorer", kReviewModule, true);
            code = kReviewFailed;
        }
    } else if (setup_.methodClass == 34) {
        // Class 34 counts as failed when no simulator hook is set.
        code = kReviewFailed;
        if (simulator_) {
            ReviewSimulation run{table_.data(), lines_.data(), classes_.data(), setup_.trial};
            code = simulator_(run);
            linesRun_ = run.linesRun;
            simulationStepsRun_ = run.stepsRun;
            simulationScore_ = run.score;
        }
    }
    double registers[4] = {0.0, 0.0, 0.0, 0.0};
    engine::ReviewStateReadBack(registers, lineReached_, total_, topLinesRun_);
    std::copy(std::begin(registers), std::end(registers), registers_.begin());
    // The stepping settings end with the step, so no later scoring stops early.
    engine::GlobalLevelTransferToDLL(0, objects, 0, -1, 0, 0);
    // The press count cannot pass one beyond the top-level lines actually run: 9 presses with 6
    // lines run becomes 7.
    presses_ = std::min(presses_, topLinesRun_ + 1);
    if (setup_.methodClass == 34) {
        // For class 34 the simulation step follows the presses and is at least 1. After F4 it is
        // the top-level lines run.
        presses_ = std::max(presses_, 1);
        setup_.step = presses_;
        if (fKeyState_ == 4 && topLinesRun_ > 0) setup_.step = topLinesRun_;
    }
    return code;
}

void ReviewStepper::showStep(double code) {
    // Each of the four register values is shown with a leading space.
    for (std::size_t i = 0; i < 4; ++i) display_.values[i] = " " + reviewNumberText(registers_[i]);
    if (setup_.methodClass == 34) {
        display_.score = " " + reviewNumberText(simulationScore_);
    } else if (lngTrialsGP < 1) {
        display_.score = " " + std::string(kReviewNoTrials);
    } else {
        display_.score = " " + reviewNumberText(pageScore_);
    }
    display_.methodCaption = "Method " + methodName_;
    display_.currentLine = std::to_string(lineReached_);
    display_.totalLines = std::to_string(total_);
    display_.topLines = std::to_string(topLinesRun_);
    resultCode_ = code;
    // After F4 or F5 the shown press count is reset from the lines run, which F7 and F8 then count
    // from.
    if (fKeyState_ == 4) presses_ = topLinesRun_;
    if (fKeyState_ == 5) presses_ = topLinesRun_ + 1;
    display_.f7f8Presses = std::to_string(presses_);
    showResult(code);
}

void ReviewStepper::showResult(double code) {
    const bool simulation = setup_.methodClass == 34;
    display_.messageColour = ReviewMessageColour::green;
    // Code 0 is success. For class 34 only, 2 is early success and 3 is unfinished; every other
    // code is shown red with errorText_'s message, or the default message when the hook is empty.
    if (code == 0.0) {
        display_.message = simulation ? " The Simulation ran SUCCESSFULLY to the end."
                                      : " Ran SUCCESSFULLY up to the Current Line.";
    } else if (simulation && code == 2.0) {
        display_.message = " The Simulation ended prematurely in SUCCESS";
    } else if (simulation && code == 3.0) {
        display_.message = " The Simulation has not concluded so Scores are meaningless.";
        display_.score = " See below";
    } else {
        display_.message = errorText_ ? errorText_(code) : reviewDefaultErrorText(code);
        display_.messageColour = ReviewMessageColour::red;
    }
    // Unlike the score advice, this note is shown again for every red result unless the user is an
    // expert.
    if (display_.messageColour != ReviewMessageColour::red || expert()) return;
    reviewAdvice(
        std::string("Please note that in the current version of QUOVIX you can only step through this "
                    "Method (using F7 and F8) at the TOP level. This means that an error occurring at "
                    "a lower level, eg in a Method called by a Method called from here, may give a "
                    "confusing message. ") +
            kReviewCrLf + kReviewCrLf,
        112, "WJDIDGW");
}

void ReviewStepper::stateHighlights(ReviewOutcome& out) const {
    // F4 highlights nothing. F5 highlights the line reached unless the run failed, and asks for
    // the steps run to be replayed for classes 21 to 23 and 34. F7 and F8 whiten the box, then
    // highlight the line reached.
    switch (fKeyState_) {
        case 4:
            break;
        case 5:
            if (resultCode_ != kReviewFailed)
                out.yellowTextLines = HighlightMethodLineNumber(methodText_, lineReached_);
            if (reviewClassIn(setup_.methodClass, 21, 23) || setup_.methodClass == 34) {
                out.replaySteps = simulationStepsRun_;
            }
            break;
        default:  // 7, 8
            out.whitenMethodBox = true;
            out.yellowTextLines = HighlightMethodLineNumber(methodText_, lineReached_);
            break;
    }
    // Class 34: the step list follows the simulation step reached.
    if (setup_.methodClass == 34) out.selectStep = setup_.step;
}

void ReviewStepper::methodBoxRefresh() {
    cachedLines_ = reviewTextLines(methodText_);
}

// Ignored before start. The line cache is refreshed on the first click only, and start also fills
// it. While a stepping state is active, a click queues an F9 instead of choosing a target.
ReviewOutcome ReviewStepper::methodBoxClicked(int textLine) {
    ReviewOutcome out;
    try {
        if (!started_) return out;
        out.focusShowHide = true;
        if (++clickCalls_ == 1) methodBoxRefresh();
        if (reviewStepState(fKeyState_)) {
            out.queueF9 = true;
            return out;
        }
        // Clicking the current target again removes it and queues an F9.
        if (textLine == lineToRunTo_) {
            out.whiteTextLines.push_back(textLine);
            out.queueF9 = true;
            lineToRunTo_ = -1;
            return out;
        }
        if (lineToRunTo_ >= 0) out.whiteTextLines.push_back(lineToRunTo_);
        lineToRunTo_ = textLine;
        const bool inside = textLine >= 0 && textLine < static_cast<int>(cachedLines_.size());
        // Only a line with a colon, meaning a labelled line, can be a target; any other line is
        // refused and no target is kept.
        if (!inside || cachedLines_[static_cast<std::size_t>(textLine)].find(':') == std::string::npos) {
            hooks::message("Please highlight an executable line of the Method");
            lineToRunTo_ = -1;
            return out;
        }
        out.yellowTextLines.push_back(textLine);
        out.focusShowHide = false;
        return out;
    } catch (...) {
        reportCurrentException("rtbProgClick", kReviewModule, true);
        return out;
    }
}

ReviewOutcome ReviewStepper::trialChosen(int index) {
    ReviewOutcome out;
    try {
        // The index is 0-based, so index 2 is trial 3; class 34 always keeps the simulator's
        // trial, and the step returns to 1.
        if (index < 0) return out;
        if (started_) out.queueF9 = true;
        const std::int32_t c = setup_.methodClass;
        setup_.trial = c == 34 ? setup_.simulatorTrial : index + 1;
        setup_.step = 1;
        out.redrawState = true;
        if (reviewClassIn(c, 21, 24)) {
            out.enableStepList = true;
        } else if (c == 34) {
            // Class 34 reaching here is reported through the catch below.
            raiseError(800, " - Class 34 cannot get here as cmbTrial is disabled", "114");
        } else {
            out.enableContinue = true;
        }
        const ReviewInputBoxes boxes = reviewInputBoxes(c);
        out.showRandS = true;
        // Classes 21 and 22 show the object numbers in the R and S boxes; other input classes show
        // the review's trial inputs.
        if (c == 21 || c == 22) {
            out.showR = true;
            out.rText = " " + std::to_string(setup_.primaryObject);
            out.showS = c == 22;
            if (out.showS) out.sText = " " + std::to_string(setup_.secondaryObject);
        } else if (reviewClassIn(c, 1, 2) || reviewClassIn(c, 11, 14) || c == 24) {
            out.showR = boxes.r;
            out.showS = boxes.s;
            out.rText = " " + reviewNumberText(reviewInput(1, setup_.trial));
            out.sText = " " + reviewNumberText(reviewInput(2, setup_.trial));
        }
        return out;
    } catch (...) {
        reportCurrentException("cmbTrial_Click", kReviewModule, true);
        return out;
    }
}

ReviewOutcome ReviewStepper::stepChosen(int index) {
    ReviewOutcome out;
    try {
        if (index < 0) return out;
        // Class 34 does not queue an F9 because its step also moves as the simulation runs.
        if (started_ && setup_.methodClass != 34) out.queueF9 = true;
        out.enableContinue = true;
        setup_.step = index + 1;
        out.redrawState = true;
        return out;
    } catch (...) {
        reportCurrentException("cmbStep_Click", kReviewModule, true);
        return out;
    }
}

// The step the image shows: -1 for classes 1 to 3, the step for 11 to 14 and 34, the next step for
// 21 to 24 (step 3 gives 4), and 0 otherwise.
std::int32_t ReviewStepper::imageStep() const {
    const std::int32_t c = setup_.methodClass;
    if (reviewClassIn(c, 1, 3)) return -1;
    if (reviewClassIn(c, 11, 14) || c == 34) return setup_.step;
    if (reviewClassIn(c, 21, 24)) return setup_.step + 1;
    return 0;
}

}  // namespace quovix
