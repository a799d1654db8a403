#pragma once
// Runs compiled Methods. A Method's records (or a page's words) are decoded
// once into a compact array of operations (Decoding.h); the interpreter then
// walks that array for one trial, or for a page whose lines only go on, for
// all its trials at once (RunOverTrials.h). Its rooms: Decoding, RunOverTrials,
// JumpsAndLoops and Calls, each a file pair; this one keeps the activation and
// its careful and fast loops. The engine's README (Speed) says which loop runs
// what; all give the same.
//
// What the simulator (and any other caller) may rely on, kept stable:
// - TrialView, RunOutcome, RunStop as declared below;
// - Interpreter::attach, setBuiltins, setStrictObjectRange, seedRandom, setTotalBudget, budgetLeft and run;
// - run(m, view) runs slot m once for one object or trial: R and S come from the view (numbers, or object
//   numbers for the object classes), obj.prop reads the view's `values` block, NextStep writes the view's
//   `next` block (nothing when it is null), Constant reads `envProperties`, NumberOfObjects answers
//   `objects`, CurrentStep answers `step`;
// - built-in Methods (BuiltinMethods.h) are run natively; Wait does nothing here, VirtualMethod and
//   Simulator are error 1.134;
// - lines run are taken from the budget set by setTotalBudget; running out gives the code given there.

#include <array>
#include <bitset>
#include <cstdint>

#include "engine/BuiltinMethods.h"
#include "engine/Calls.h"
#include "engine/ClassChecks.h"
#include "engine/Constants.h"
#include "engine/Decoding.h"
#include "engine/Geometry.h"
#include "engine/JumpsAndLoops.h"
#include "engine/Random.h"
#include "engine/RunCodes.h"
#include "engine/RunOverTrials.h"
#include "engine/Words.h"

namespace quovix::engine {

// Layout sizes of the caller's arrays (first index runs fastest).
inline constexpr int kMethodSlots = METHODS_MAX + 1;                          // methods 0..128
inline constexpr int kTrialBlock = (OBJECTS_MAX + 1) * (PROPERTIES_MAX + 1);  // 264 values

// Every operand of +, -, *, / must lie within +-kOperandLimit (a divisor also beyond 1/kOperandLimit), so
// arithmetic never overflows or makes NaN.
inline constexpr double kOperandLimit = 1e150;

// The run error of `x opr y` when an operand is out of bounds, else 0.
double operandLimitCode(std::uint8_t opr, double x, double y);

// What one trial's run can see: read-only views of the caller's arrays.
struct TrialView {
    const double* values = nullptr;  // the 264 values of this (trial, step) block, or null
    double paramR = 0.0;
    double paramS = 0.0;
    double* next = nullptr;  // the 264-value next-step block NextStep writes; null: NextStep does nothing
    const double* envProperties = nullptr;  // environment property values 1..envProperties (0 unused)
    std::int32_t envPropertyCount = 0;
    std::int32_t objects = 0;  // objects in the environment, for NumberOfObjects
    std::int32_t step = 1;     // the step being scored or simulated, for CurrentStep
    // Properties in the environment (P): every property read and NextStep's property must be 1..P. 0 or
    // less: not given, 32.
    std::int32_t properties = 0;
};

// The highest property number a Method may use in an environment of `properties` properties (0 or less:
// not given).
constexpr std::int32_t propertyLimit(std::int32_t properties) {
    return (properties > 0 && properties < PROPERTIES_MAX) ? properties : PROPERTIES_MAX;
}

// Where and how a run stopped.
struct RunOutcome {
    double code = 0.0;  // 0 ran, else a run-error code
    double result = 0.0;
    std::array<double, 4> registers{};
    std::int32_t lineReached = 0;
    std::int32_t linesRun = 0;          // every line, callees included
    std::int32_t topLevelLinesRun = 0;  // lines of the outermost Method only
};

// afterTopLevelLines holding this: no stop after any number of lines.
inline constexpr std::int32_t kRunNoStop = -1;

// Optional stop for stepping through a run: at a line of the outermost Method (0 or less: none), or after
// a number of its lines (0 stops before the first line; kRunNoStop: none).
struct RunStop {
    std::int32_t atLine = 0;
    std::int32_t afterTopLevelLines = kRunNoStop;

    constexpr bool any() const { return atLine > 0 || afterTopLevelLines >= 0; }
};

// The stop a review asks for: mode 4 at `line`, modes 7 and 8 after `presses` top-level lines (or, in a
// simulation, steps), mode 5 and every other mode none. The scorer and the simulator both stop by it.
constexpr RunStop reviewRunStop(std::int32_t mode, std::int32_t line, std::int32_t presses) {
    RunStop stop;
    if (mode == 4) stop.atLine = line > 0 ? line : 0;
    if (mode == 7 || mode == 8) stop.afterTopLevelLines = presses > 0 ? presses : 0;
    return stop;
}

// Where a stepped run (of the scorer or the simulator) stopped, for the review's read-back.
struct ReviewState {
    std::array<double, 4> registers{};
    std::int32_t lineReached = 0;
    std::int32_t total = 0;          // every line run
    std::int32_t topLevelLines = 0;  // lines of the outermost Method (a simulation: steps simulated)
};

// Runs decoded Methods. Called Methods are decoded on first use from the
// compiled-method table. Holds fixed storage only: no allocation per run.
class Interpreter {
public:
    Interpreter() = default;
    // A copy decodes afresh: its decoded Methods' jump targets point into the copy's own storage.
    Interpreter(const Interpreter& other);
    Interpreter& operator=(const Interpreter& other);

    // The table and the line counts and classes of each slot (0..127).
    void attach(const std::int32_t* methodTable, const std::int32_t* methodLines,
                const std::int32_t* methodClasses);
    // Which slots are built-in Methods (by default the process's table, which BuildMethodNameArray fills);
    // null: none. A different table forgets the decoded Methods.
    void setBuiltins(const BuiltinTable* builtins) {
        if (builtins != builtins_) resetCache();
        builtins_ = builtins;
    }
    // Strict: objects above the view's `objects` count are out of range too (else only 1..7 count).
    void setStrictObjectRange(bool strict) { strictObjects_ = strict; }
    // Careful only: every line runs in the careful loop, every trial on its own, with none of the
    // shortcuts that must give the same; for checking that they do.
    void setCarefulOnly(bool careful) { carefulOnly_ = careful; }
    // Off: a page runs whatever its lines hold, refused or not (for telling what a refused page would do).
    void setPageRulesChecked(bool checked) {
        if (checked != pageRules_) {  // a page decoded for the rules is decoded afresh
            lastPage_.valid = false;
            decoded_[0] = false;
        }
        pageRules_ = checked;
    }
    // The generator RandomInteger draws from, seeded when it is first drawn from (most pages never do).
    void seedRandom(std::uint64_t key) {
        randomKey_ = key;
        randomSeeded_ = false;
    }
    // Forgets decoded callees (the table changed).
    void resetCache();
    // Forgets slot 0 only: the caller rewrote the page and nothing else (same table, lines, classes and
    // built-ins as at the last attach), so the decoded Library Methods stay valid.
    void resetSlotZero() {
        decoded_[0] = false;
        pageWords_ = nullptr;
    }
    // True when attach was last given these arrays.
    bool attachedTo(const std::int32_t* methodTable, const std::int32_t* methodLines,
                    const std::int32_t* methodClasses) const {
        return table_ == methodTable && lines_ == methodLines && classes_ == methodClasses;
    }
    // Line budget shared by every run until the next call, and the code a run that exhausts it ends with
    // (the trial-set limit; a simulation passes its own).
    void setTotalBudget(std::int32_t lines, double exhaustedCode = kRunTrialsLimit) {
        budget_ = lines;
        budgetCode_ = exhaustedCode;
    }
    std::int32_t budgetLeft() const { return budget_; }

    // Slot 0 is decoded from these words (1..lines) at its next run, not from the table's records: the
    // caller's page as it made it, unpacked once. Until the next attach or resetSlotZero.
    void setPageWords(const Word* page, std::int32_t lines, std::int32_t methodClass) {
        decoded_[0] = false;
        pageWords_ = page;
        pageWordLines_ = lines;
        if (methodClass != pageWordClass_ || pageWordForms_ == nullptr) setPageWordClass(methodClass);
    }
    // How many lines of pages given by their words have been decoded so far (a line whose word is the one
    // decoded last at its place is not decoded again).
    std::int64_t pageLinesDecoded() const { return pageLinesDecoded_; }

    // Runs slot m for one trial.
    RunOutcome run(int m, const TrialView& trial, const RunStop& stop = {});
    // The same, writing the outcome into `out` (no copy of it on the hot path).
    void run(int m, const TrialView& trial, RunOutcome& out, const RunStop& stop = {});

    // Running one Method over many trials (the scorer): prepare once with a view whose object and
    // property counts every trial shares, then run each trial with its R and S (given apart from the view,
    // as plain values); the same as run(m, trial, out) for each. Null when slot m cannot run (run() then
    // leaves the outcome empty).
    // Preparing slot 0, the page, also settles whether the page is refused before it runs (PageRules.h):
    // then pageRefusal() says with which code at which line, and run() and runPrepared() give that code
    // at that line, having run nothing.
    const DecodedMethod* prepare(int m, const TrialView& shared);
    struct Refusal {
        double code = 0.0;
        std::int32_t line = 0;
    };
    const Refusal& pageRefusal() const { return refusal_; }
    void runPrepared(const DecodedMethod& code, const TrialView& trial, double r, double s, RunOutcome& out);
    // A Method of assignments and jumps (MethodShape::arithmetic or narrower), or one whose other lines call
    // such Library Methods by numbers (no sub, no object bound, no obj.prop read: each call then runs its
    // Method over the trials that reach it), run for trials 1..trials at once, a line at a time over the
    // trials that reach it, R of trial t at r[t] and S at s[t], all within the operand limits
    // (trialInputsWithinLimits: the caller checks them once for its trials). True when
    // every value stayed within the operand limits and no trial took a jump back or to its own line: then
    // no line ran twice, no run error can have happened and `out` holds the registers and lines run()
    // would give each trial; the lines are taken from the budget. False: nothing happened, run the trials
    // one by one.
    bool runOverTrials(const DecodedMethod& code, std::int32_t trials, const double* r, const double* s,
                       TrialRegisters& out);
    // The page of `words` (lines 1..lines), of the class last given to setPageWords, drawn afresh, run for
    // trials 1..trials at once as runOverTrials runs it, each line decoded as it runs and nothing of the
    // decoding kept (a page of random words shares nothing with the page before). Refused: its first call
    // refuses it, as prepare would (pageRefusal() says how). Declined, with nothing changed: a call or an
    // obj.prop read; prepare and run it as any other page. One by one, with nothing changed: a jump back
    // taken or a value beyond the limits; prepare it and run its trials one by one (runOverTrials would give
    // false). Its lines count as decoded (pageLinesDecoded) when it ran.
    enum class WordsOverTrials : std::uint8_t { ran, refused, declined, oneByOne };
    WordsOverTrials runPageWordsOverTrials(const Word* words, std::int32_t lines, std::int32_t trials,
                                           const double* r, const double* s, TrialRegisters& out);

private:
    struct Activation;
    const DecodedMethod* method(int m);
    void decodePageWords(DecodedMethod& out);
    void decodeDetailedWord(DecodedMethod& out, int l, Word word);
    double slotRefusal(std::int32_t slot, std::int32_t caller);
    void learnSlotRefusal(std::int32_t slot, std::int32_t caller);
    Refusal refusedByCall(const Word* words, std::int32_t lines, const std::array<std::uint64_t, 512>& forms);
    Refusal firstDetailedRefusal(Word word, int l);
    bool overTrialsAllowed(std::int32_t trials) const;
    using CalleesOverTrials = std::array<const DecodedMethod*, kLinesPerMethod>;
    bool calleesOverTrials(const DecodedMethod& code, CalleesOverTrials& callees);
    bool callsOverTrials(const DecodedMethod& code, std::int32_t trials, const double* r, const double* s,
                         TrialRegisters& out);
    void setPageWordClass(std::int32_t methodClass);
    void markBuiltin(DecodedMethod& d, int l) const;
    double activate(const DecodedMethod& code, const TrialView& trial, double r, double s, int depth,
                    RunOutcome& out, const RunStop* stop);
    template <bool kStops>
    double careful(Activation& act);
    double fast(Activation& act);
    double registers(Activation& act, std::int32_t pauseAfter = 0, bool* paused = nullptr);
    double loops(Activation& act);
    void settle(Activation& act);
    void allowLines(Activation& act) const;
    double finish(Activation& act, std::int32_t reached);
    double fail(Activation& act, double code);
    double outOfLines(Activation& act);
    double readLine(Activation& act, const Op& op);
    double callLine(Activation& act, const Op& op);
    double callMethodLine(Activation& act, const Op& op);
    bool straightCall(const DecodedMethod& callee, double r, double s, RunOutcome& out, double& value);
    bool straightRun(const DecodedMethod& callee, double r, double s, double& value,
                     std::int32_t& lines) const;
    bool passCall(const Activation& act, const Op& op, std::int32_t line, double* v,
                  std::int32_t& calleeLines) const;
    std::int32_t loopPass(const Activation& act, std::int32_t from, const double* frame,
                          std::int32_t& calleeLines) const;
    std::int32_t wholePasses(Activation& act, std::int32_t from, std::int32_t left, std::int32_t reach);
    double callCheck(const DecodedMethod& caller, std::int32_t callee, int depth) const;
    double runBuiltin(const OpDetail& op, std::uint8_t lhs, const DecodedMethod& caller, double* v,
                      const TrialView& trial);
    double runBuiltinFunction(const OpDetail& op, std::int32_t calleeClass, double& lhs, double* v,
                              const TrialView& trial);
    double runAngleSubtended(const OpDetail& op, std::int32_t calleeClass, double& lhs, double* v,
                             const TrialView& trial) const;
    double readProperty(const Operand& op, double* v, const TrialView& trial, bool second) const;
    double bind(const OpDetail& op, std::int32_t callee, double* v, const TrialView& trial, double& r,
                double& s) const;

    const std::int32_t* table_ = nullptr;
    const std::int32_t* lines_ = nullptr;
    const std::int32_t* classes_ = nullptr;
    const BuiltinTable* builtins_ = &processBuiltinTable();
    bool strictObjects_ = false;
    bool carefulOnly_ = false;
    bool pageRules_ = true;
    double objectLimit_ = OBJECTS_MAX;
    std::int32_t propertyLimit_ = PROPERTIES_MAX;  // of the view being run
    std::int32_t budget_ = LRM_PER_TRIALS;
    double budgetCode_ = kRunTrialsLimit;
    Xoshiro256 random_;
    DegreesSineCosine sineCosine_;  // of the angle Sin or Cos was last given
    std::uint64_t randomKey_ = 0;
    bool randomSeeded_ = false;
    std::array<std::int32_t, kMethodSlots + 1> callStack_{};  // slot run at each depth
    std::bitset<kMethodSlots> decoded_;                       // a few words: forgetting them all is cheap
    std::array<DecodedMethod, kMethodSlots> cache_{};
    const RunStop* stop_ = nullptr;  // the stop of the stepped run under way
    // The words slot 0 was last decoded from, so that of the next page only the lines whose words changed
    // are decoded (and the same page scored again not at all).
    struct LastPage {
        bool valid = false;
        std::int32_t methodClass = 0;
        std::int32_t lines = 0;
        std::uint64_t decoded = 0;   // bit l: line l holds the decoding of words[l]
        std::uint64_t detailed = 0;  // bit l: line l is a call or reads obj.prop
        std::uint64_t jumps = 0;     // bit l: line l is a jump (of registers, R, S and constants)
        std::uint64_t back = 0;      // and it goes back, or to its own line
        const std::array<std::uint64_t, 512>* forms = nullptr;  // the class's line forms
        std::array<Word, kLinesPerMethod> words{};
    };
    LastPage lastPage_;
    const Word* pageWords_ = nullptr;  // slot 0's words, when the caller gave them
    Refusal refusal_;                  // of the page last prepared
    Refusal wordsRefusal_;             // of the page last given by its words, found before decoding it
    // Which slots a page of class slotRefusalClass_ may not call whatever the operands (slotRefusal).
    std::array<double, METHODS_MAX> slotRefusal_{};
    std::bitset<METHODS_MAX> slotRefusalKnown_;
    std::int32_t slotRefusalClass_ = -1;
    std::int32_t pageWordLines_ = 0;
    std::int32_t pageWordClass_ = 0;
    const std::array<std::uint64_t, 512>* pageWordForms_ = nullptr;  // the forms of pageWordClass_'s lines
    bool pageWordReads_ = false;  // whether pageWordClass_'s operands may read obj.prop
    std::int64_t pageLinesDecoded_ = 0;
    TrialRegisters calleeTrials_;  // a called Method's registers, its trials run side by side
};

}  // namespace quovix::engine
