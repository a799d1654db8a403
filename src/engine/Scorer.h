#pragma once
// Scores a page: runs Method slot 0 over the trials and measures how close
// its answers come to the targets. Also keeps the review settings and the
// state where the last run stopped, for the review's read-back.

#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "engine/Interpreter.h"

namespace quovix::engine {

// The caller's arrays for one scoring call (see the classic Scorer below).
struct ScoreRequest {
    const double* trialValues = nullptr;  // object 0..7, prop 0..32, trial 0..20, step 0..100
    // The values of the scored step alone, trial t's block at kTrialBlock·t (t 0..20), for a caller that
    // keeps no other step: when given, read in place of trialValues.
    const double* stepValues = nullptr;
    const std::int32_t* methodTable = nullptr;
    const std::int32_t* methodLines = nullptr;
    const std::int32_t* methodClasses = nullptr;
    const double* trialInputs = nullptr;   // slot 0..5, trial 0..20
    const double* trialTargets = nullptr;  // object 0..7, prop 0..32, trial 0..20
    std::int32_t trials = 0;
    std::int32_t step = 1;
    double weakestPoolScore = 0.0;          // a page that cannot beat it is abandoned early; 0: never
    const double* envProperties = nullptr;  // environment property values, 1..envPropertyCount
    std::int32_t envPropertyCount = 0;
    std::int32_t objects = OBJECTS_MAX;        // objects in the environment (N)
    std::int32_t properties = PROPERTIES_MAX;  // properties in the environment (P); 0 or less: 32
    // Which properties count in classes 21-24: element p = 1 flags property p. Elements 0..1 holding
    // (0, 999) mean "no flags" (the static classes); no element at or past propertyTargetCount is read.
    const std::int32_t* propertyTargets = nullptr;
    std::int32_t propertyTargetCount = 0;
    bool sequential = false;  // accepted and kept; the flags already say what counts
    // Strict scoring: a target of 0 in classes 11-24 is refused (codes 4 and 5) instead of measured
    // absolutely, and objects above N are out of range.
    bool strict = false;
    // Slot 0's instruction words 1..methodLines[0], when the caller has them: slot 0 is then decoded from
    // the words, unpacked once, and its compiled records are not read.
    const Word* pageWords = nullptr;
    // The caller's promise that since the previous call to this scorer only slot 0 (the page) changed:
    // same arrays, same Library Methods in slots 1..127, same built-in names. Their decoding is then kept.
    bool onlyPageChanged = false;
    // The caller's promise that the trials are as at the previous call to this scorer: the same arrays of
    // values, inputs and targets holding the same numbers, the same property flags, trials, step, class of
    // slot 0, object count and strictness. What the scorer works out from them once is then kept.
    bool sameTrials = false;
    // The caller's word that the page's words (pageWords) share little with the page before at the same
    // places, as a Chapter's random pages and the search's bred pages do: a page whose lines only go on is
    // then run straight from its words, nothing of its decoding kept.
    bool freshPage = false;
    // Whether the caller reads the result's lastRun. A search reads only the code, the score and the lines
    // run: a fresh page whose trials all ran at once then leaves lastRun as it was.
    bool lastRunWanted = true;
};

struct ScoreResult {
    // Member by member: with an implicit constructor the whole result would be cleared by a block fill,
    // which costs every page more than the few stores.
    ScoreResult() noexcept {}

    double code = kScoreRan;
    std::int32_t linesRun = 0;
    double score = 0.0;
    bool abandoned = false;
    RunOutcome lastRun;  // the last trial's run
};

// The error of one trial's answer relative to its target.
double trialError(double answer, double target);
// The error of one flagged (object, property) of a dynamic class: the distance of the predicted value from
// the target, measured against the change the target asks for (or the target, or 1, when that is 0).
double nextStepError(double predicted, double target, double now);
// The score of n trials whose errors sum to errorSum.
double scoreFromErrors(std::int32_t trials, double errorSum);

// Review settings given before a stepped run.
struct ReviewSettings {
    std::int32_t trial = 0;
    std::int32_t objects = 0;
    std::int32_t mode = 0;
    std::int32_t line = 0;
    std::int32_t presses = 0;
    std::int32_t level = 0;
};

// The scorer: one per thread of scoring; fixed storage, no allocation per call.
class PageScorer {
public:
    ScoreResult score(const ScoreRequest& request);
    // The same into `result`, for a caller that keeps one for all its pages. Where the request wants no
    // last trial's outcome (lastRunWanted), a page whose trials all ran at once leaves it as it was.
    void score(const ScoreRequest& request, ScoreResult& result);
    // Which slots are built-in Methods (by default the process's table; null: none).
    void setBuiltins(const BuiltinTable* builtins) { interpreter_.setBuiltins(builtins); }
    // Every line in the interpreter's careful loop (Interpreter::setCarefulOnly).
    void setCarefulOnly(bool careful) { interpreter_.setCarefulOnly(careful); }
    // RandomInteger starts from this seed in every score call, so a page always scores the same.
    void setSeed(std::uint64_t seed) { seed_ = seed; }
    void setReview(const ReviewSettings& review);
    const ReviewSettings& review() const { return review_; }
    const ReviewState& lastState() const { return last_; }
    // Lines of pages given by their words decoded so far (Interpreter::pageLinesDecoded).
    std::int64_t pageLinesDecoded() const { return interpreter_.pageLinesDecoded(); }

private:
    // When a page can be abandoned: errors only grow, so after trial t of n the best it can still reach is
    // known. A page that can at best equal the weakest pool score is refused by the pool anyway.
    struct Abandonment {
        std::int32_t trials = 0;
        double weakest = 0.0;     // 0 or less: never
        double from = 0.0;        // sums of errors below this cannot abandon
        double floors = 0.0;      // the error floor n times over
        double watch = HUGE_VAL;  // from, or no sum at all when never

        Abandonment() = default;
        Abandonment(std::int32_t n, double weakestPoolScore);
        // Whether a page whose errors so far sum to `errorSum` may stop here (after says whether it does).
        bool near(double errorSum) const;
        // True (with the result's score the bound) when the page stops after trial t.
        bool after(int t, double errorSum, ScoreResult& result) const;
    };
    // One value a dynamic trial's error reads: a flagged property of a target object, where it lies in the
    // trial's block, its target and the change the target asks for (nextStepError's scale).
    struct DynamicTerm {
        double target = 0.0;
        double scale = 0.0;
        std::int32_t at = 0;
    };
    static constexpr int kDynamicTermsMax = PROPERTIES_MAX * OBJECTS_MAX;  // of one trial
    // Trials' errors summed in order up to where a page is abandoned: the trial after the last summed,
    // the sum, and whether the page was abandoned with the best score it could still reach.
    struct ErrorsSummed {
        int next = 1;
        double errorSum = 0.0;
        bool abandoned = false;
        double bound = 0.0;
    };
    // What the scorer works out from the trials before any page runs: kept while the caller promises the
    // trials unchanged (ScoreRequest::sameTrials).
    struct Trials {
        // What it was worked out from, as far as the promise does not cover it.
        const double* inputs = nullptr;
        const double* targets = nullptr;
        std::int32_t trials = -1;
        std::int32_t methodClass = -1;
        // The whole-number code the trials give a page before it runs (0: none).
        double code = 0.0;
        // R and S of trial t at [t].
        std::array<double, TRIALS_MAX + 1> r{};
        std::array<double, TRIALS_MAX + 1> s{};
        bool inputsWithinLimits = false;  // R and S of every trial (trialInputsWithinLimits)
        // Trial t's target (object 0, property 0), its size, and 1 / size where that is exact, else 0.
        std::array<double, TRIALS_MAX + 1> target{};
        std::array<double, TRIALS_MAX + 1> size{};
        std::array<double, TRIALS_MAX + 1> inverse{};
        // Trial t's error when the page writes no answer (ax stays 0): a static page's judging then has
        // nothing to work out.
        std::array<double, TRIALS_MAX + 1> noAnswerError{};
        // Those errors summed, against the weakest pool score they were summed against.
        struct NoAnswer {
            bool summed = false;
            double weakest = 0.0;
            ErrorsSummed sum;
        } noAnswer;
        // The trials' values they were read from, and trial t's block at the scored step at [t].
        const double* valuesFrom = nullptr;
        std::int32_t step = -1;
        std::array<const double*, TRIALS_MAX + 1> values{};
        // A dynamic class's terms: of trial t, dynamicTerms[firstTerm[t] .. firstTerm[t + 1] - 1], and 1 /
        // their count where that is exact (else 0), for their mean.
        std::array<std::int32_t, TRIALS_MAX + 2> firstTerm{};
        std::array<double, TRIALS_MAX + 1> termsInverse{};
        // A dynamic trial's error when the page writes no next step (every value predicted unchanged).
        std::array<double, TRIALS_MAX + 1> unchangedError{};
        std::array<DynamicTerm, kDynamicTermsMax * TRIALS_MAX> dynamicTerms{};
        std::span<const DynamicTerm> termsOf(int t) const {
            const auto first = static_cast<std::size_t>(firstTerm[static_cast<std::size_t>(t)]);
            const auto last = static_cast<std::size_t>(firstTerm[static_cast<std::size_t>(t) + 1]);
            return std::span<const DynamicTerm>(dynamicTerms).subspan(first, last - first);
        }
    };
    // Whether the review settings ask for the chosen trial to be run again and stopped.
    bool reviewing() const { return reviewing_; }
    const Trials& trialsOf(const ScoreRequest& request, std::int32_t n);
    void workOutTrials(const ScoreRequest& request, std::int32_t n);
    Interpreter::WordsOverTrials scoreFreshWords(const ScoreRequest& request, ScoreResult& result);
    bool freshSettled(const ScoreRequest& request);
    void attach(const ScoreRequest& request);
    [[gnu::noinline]] void scoreSetUp(const ScoreRequest& request, bool oneByOne, ScoreResult& result);
    void scoreTrials(const ScoreRequest& request, bool oneByOne, ScoreResult& result);
    static void refusePage(const Interpreter::Refusal& refused, ScoreResult& result);
    const Abandonment& abandonmentOf(std::int32_t n, double weakestPoolScore);
    static ErrorsSummed sumErrors(const double* errors, int judged, const Abandonment& abandonment);
    void judgeTogether(std::int32_t n, std::int32_t lines, const Abandonment& abandonment, bool lastRunWanted,
                       ScoreResult& result);
    void rerunForReview(const ScoreRequest& request, ScoreResult& result);
    TrialView sharedView(const ScoreRequest& request, int step) const;
    static int dynamicTerms(const ScoreRequest& request, int t, int step, DynamicTerm* terms);
    void trialView(TrialView& view, const double* values, double r, double s,
                   std::span<const DynamicTerm> terms);
    double dynamicTrialError(std::span<const DynamicTerm> terms, double inverse) const;

    Interpreter interpreter_;
    std::uint64_t seed_ = 0;
    std::array<double, kTrialBlock> next_{};  // the next-step values a dynamic page predicts
    TrialRegisters together_{};               // the registers of a page run with all trials at once
    Trials trials_;
    Abandonment abandonment_;  // of the last page judged with all trials at once
    // The request whose fresh pages run from their words with nothing checked again but their lines
    // (freshSettled), its trial count and the class of page the interpreter was given for it; none when
    // request is null.
    struct FreshSettled {
        const ScoreRequest* request = nullptr;
        std::int32_t trials = 0;
        std::int32_t methodClass = 0;
    } fresh_;
    ReviewSettings review_;
    bool reviewing_ = false;
    ReviewState last_;
};

// Classic calls over one process-wide scorer (they belong to one thread).
// Keeps the review settings for the next Scorer or Simulator call, and `objects` as the environment's
// object count (see processObjectCount in Simulator.h).
void GlobalLevelTransferToDLL(std::int32_t trial, std::int32_t objects, std::int32_t mode, std::int32_t line,
                              std::int32_t presses, std::int32_t level);

double Scorer(const double* trialValues, const double* envPropertyValues, std::int32_t envPropertiesUb,
              const std::int32_t* methodTable, const std::int32_t* methodLines, std::int32_t reserved,
              const std::int32_t* methodClasses, std::int32_t sequentialRun, const double* trialInputs,
              const double* trialTargets, std::int32_t& linesRun, std::int32_t objectsUb,
              std::int32_t propertiesUb, const std::int32_t* propertyTargets, std::int32_t trials,
              std::int32_t step, double weakestPoolScore, double& pageScore);

// The classic Scorer's object count is its argument 12; 0 or less there takes the count the last
// GlobalLevelTransferToDLL gave.
// Strict scoring for the classic Scorer call (off unless asked for).
void SetStrictScoring(bool strict);

void ReviewStateReadBack(double* registers, std::int32_t& lineReached, std::int32_t& total,
                         std::int32_t& topLevelLines);

}  // namespace quovix::engine
