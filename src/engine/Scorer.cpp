#include "engine/Scorer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/Simulator.h"
#include "engine/TrialPairs.h"

namespace quovix::engine {

namespace {

// The smallest error a trial counts with, so that an exact answer scores high but finite.
constexpr double kScorerErrorFloor = 1e-16;
constexpr int kScorerInputSlots = 6;
constexpr int kScorerTrialSlots = TRIALS_MAX + 1;
// lngPropertyTargets(1) holding this means "no per-property flags".
constexpr std::int32_t kScorerNoPropertyFlags = 999;

// One trial's error (trialError), here where the scoring loops can have it inline, given the target's size
// and 1 / size where that is exact (else 0). An exact answer needs no division (0 / size is 0), and a
// target whose size is a power of two a multiplication by its inverse, which rounds the very same number
// the division would: either way the same bits.
inline double scorerTrialError(double answer, double target, double size, double inverse) {
    const double distance = std::fabs(answer - target);
    if (distance == 0.0) return kScorerErrorFloor;
    double e = target == 0.0 ? distance : inverse != 0.0 ? distance * inverse : distance / size;
    if (std::isnan(e)) e = HUGE_VAL;
    return std::max(e, kScorerErrorFloor);
}

// The errors of a group of trials at once, lane by lane as scorerTrialError gives each: exact answers in
// every lane need nothing more; else the division is made in every lane and kept only where it counts (an
// exact answer's 0 / size is 0 all the same).
template <typename Lanes>
[[gnu::always_inline]] inline Lanes scorerLanesError(Lanes answer, Lanes target, Lanes size, Lanes inverse) {
    constexpr Lanes zero = trialLanesOf<Lanes>(0.0);
    constexpr Lanes floor = trialLanesOf<Lanes>(kScorerErrorFloor);
    constexpr Lanes infinite = trialLanesOf<Lanes>(HUGE_VAL);
    const Lanes distance = trialLanesSize(answer - target);
    if (everyLane(distance == zero)) return floor;
    Lanes e = target == zero ? distance : inverse != zero ? distance * inverse : distance / size;
    e = e != e ? infinite : e;
    return e < floor ? floor : e;
}

// 1 / size when the division is exact (size a power of two whose inverse is a normal number), else 0.
double scorerExactInverse(double size) {
    if (!(size >= 0x1p-1022 && size <= 0x1p1022)) return 0.0;
    constexpr std::uint64_t kMantissa = (std::uint64_t{1} << 52) - 1;
    return (std::bit_cast<std::uint64_t>(size) & kMantissa) == 0 ? 1.0 / size : 0.0;
}

int scorerStep(const ScoreRequest& request) {
    return std::clamp(request.step, 0, STEPS_MAX);
}

// The environment's objects, held to 1..7.
int scorerObjects(const ScoreRequest& request) {
    return std::clamp(request.objects, 1, OBJECTS_MAX);
}

const double* scorerValues(const ScoreRequest& request, int t, int step) {
    if (request.stepValues != nullptr)
        return request.stepValues + static_cast<std::ptrdiff_t>(kTrialBlock) * t;
    if (request.trialValues == nullptr) return nullptr;
    return request.trialValues + static_cast<std::ptrdiff_t>(kTrialBlock) * (t + kScorerTrialSlots * step);
}

double scorerInput(const ScoreRequest& request, int slot, int t) {
    return request.trialInputs == nullptr ? 0.0 : request.trialInputs[slot + kScorerInputSlots * t];
}

double scorerTarget(const ScoreRequest& request, int object, int prop, int t) {
    if (request.trialTargets == nullptr) return 0.0;
    return request.trialTargets[object + (OBJECTS_MAX + 1) * (prop + (PROPERTIES_MAX + 1) * t)];
}

// The highest property whose flag can be read: flags are elements 1..32 within the caller's count; none
// at all when element 1 holds the "no flags" mark.
int scorerLastFlag(const ScoreRequest& request) {
    if (request.propertyTargets == nullptr || request.propertyTargetCount < 2) return 0;
    if (request.propertyTargets[1] == kScorerNoPropertyFlags) return 0;
    return std::min(request.propertyTargetCount - 1, PROPERTIES_MAX);
}

bool scorerFlagged(const ScoreRequest& request, int p) {
    return request.propertyTargets[p] == 1;
}

// The objects whose next step is scored in a dynamic class: the primary object R for 21 and 22 (first =
// last = R), every object of the environment for 23 and 24.
void scorerTargetObjects(const ScoreRequest& request, int t, int& first, int& last) {
    const std::int32_t c = request.methodClasses[0];
    if (c == 21 || c == 22) {
        // Checked before scoring, but a review may run a trial beyond those scored: no object then.
        const double primary = scorerInput(request, 1, t);
        first = 1;
        last = 0;
        if (isObjectNumber(primary)) first = last = static_cast<int>(primary);
        return;
    }
    first = 1;
    last = scorerObjects(request);
}

// Strict scoring refuses a target of 0 in classes 11-24; the default measures it absolutely.
double scorerStrictZeroTarget(const ScoreRequest& request, int t) {
    const std::int32_t c = request.methodClasses[0];
    if (c >= 11 && c <= 14) return scorerTarget(request, 0, 0, t) == 0.0 ? kScoreZeroTargetObjects : 0.0;
    if (!isDynamicClass(c)) return 0.0;
    int first = 0;
    int last = 0;
    scorerTargetObjects(request, t, first, last);
    for (int p = 1; p <= scorerLastFlag(request); ++p) {
        if (!scorerFlagged(request, p)) continue;
        for (int o = first; o <= last; ++o)
            if (scorerTarget(request, o, p, t) == 0.0) return kScoreZeroTargetDynamic;
    }
    return 0.0;
}

bool scorerInputIsObject(double v, const ScoreRequest& request) {
    return isObjectNumber(v) && (!request.strict || v <= scorerObjects(request));
}

// The whole-number result for a page that cannot be scored at all, checked before anything runs; 0 if none.
// The page's own part: its class and its lines.
double scorerPageCode(const ScoreRequest& request) {
    const std::int32_t c = request.methodClasses == nullptr ? 0 : request.methodClasses[0];
    if (!hasOneTarget(c) && !isDynamicClass(c)) return kScoreClassNotScored;
    if (request.methodLines == nullptr || request.methodLines[0] < 0 ||
        request.methodLines[0] > METHOD_LINES_MAX)
        return kScoreInconsistent;
    return kScoreRan;
}

// The trials' part, after the page's: the flags of a dynamic class, and each trial's inputs and targets.
double scorerTrialsCode(const ScoreRequest& request, std::int32_t n) {
    const std::int32_t c = request.methodClasses[0];
    if (isDynamicClass(c)) {
        bool anyFlag = false;
        for (int p = 1; p <= scorerLastFlag(request); ++p) anyFlag = anyFlag || scorerFlagged(request, p);
        if (!anyFlag) return kScoreInconsistent;  // nothing to compare a prediction with
    }
    const int objects = objectParamCount(c);
    for (int t = 1; t <= n; ++t) {
        if ((objects >= 1 && !scorerInputIsObject(scorerInput(request, 1, t), request)) ||
            (objects == 2 && !scorerInputIsObject(scorerInput(request, 2, t), request)))
            return kScoreObjectOutOfRange;
        if (c <= 3 && scorerTarget(request, 0, 0, t) == 0.0) return kScoreZeroTarget;
        if (request.strict) {
            const double zero = scorerStrictZeroTarget(request, t);
            if (zero != 0.0) return zero;
        }
    }
    return kScoreRan;
}

// The change the target asks for, which a prediction's distance is measured against: |target - now|, or
// |target| when that is 0, or 1 when both are 0 (or the data is NaN).
double nextStepScale(double target, double now) {
    double scale = std::fabs(target - now);
    if (scale == 0.0) scale = std::fabs(target);
    if (!(scale > 0.0)) scale = 1.0;
    return scale;
}

}  // namespace

double trialError(double answer, double target) {
    return scorerTrialError(answer, target, std::fabs(target), 0.0);
}

double nextStepError(double predicted, double target, double now) {
    return std::fabs(predicted - target) / nextStepScale(target, now);
}

double scoreFromErrors(std::int32_t trials, double errorSum) {
    if (trials <= 0) return 0.0;
    const double n = trials;
    return n * n / errorSum;
}

// Worked out when the settings are given, not by every page.
void PageScorer::setReview(const ReviewSettings& review) {
    review_ = review;
    reviewing_ = review.mode == 4 || review.mode == 5 || review.mode == 7 || review.mode == 8;
}

// What every trial's run sees alike.
TrialView PageScorer::sharedView(const ScoreRequest& request, int step) const {
    TrialView view;
    view.envProperties = request.envProperties;
    view.envPropertyCount = request.envPropertyCount;
    view.objects = std::clamp(request.objects, 0, OBJECTS_MAX);
    view.properties = request.properties;
    view.step = isDynamicClass(request.methodClasses[0]) ? step : 1;
    return view;
}

// The values trial t's dynamic error reads, flagged property by property and object by object within each
// (the order the errors are summed in), written to `terms`; how many. Read once per trials, not per page.
int PageScorer::dynamicTerms(const ScoreRequest& request, int t, int step, DynamicTerm* terms) {
    const double* now = scorerValues(request, t, step);
    int first = 0;
    int last = 0;
    scorerTargetObjects(request, t, first, last);
    int count = 0;
    for (int p = 1; p <= scorerLastFlag(request); ++p) {
        if (!scorerFlagged(request, p)) continue;
        for (int o = first; o <= last; ++o) {
            DynamicTerm& term = terms[count++];
            term.at = o + (OBJECTS_MAX + 1) * p;
            term.target = scorerTarget(request, o, p, t);
            term.scale = nextStepScale(term.target, now == nullptr ? 0.0 : now[term.at]);
        }
    }
    return count;
}

// Trial t's own part of the view: its values at the scored step, R and S. A dynamic page starts each trial
// with a next step equal to this step, so that what it does not predict counts as unchanged. Only the
// values the score reads (its terms; none in a static class) need that start; NextStep may write anywhere
// in the block.
[[gnu::always_inline]] inline void PageScorer::trialView(TrialView& view, const double* values, double r,
                                                         double s, std::span<const DynamicTerm> terms) {
    view.values = values;
    view.paramR = r;
    view.paramS = s;
    if (values != nullptr) {
        for (const DynamicTerm& term : terms) next_[static_cast<std::size_t>(term.at)] = values[term.at];
    } else {
        for (const DynamicTerm& term : terms) next_[static_cast<std::size_t>(term.at)] = 0.0;
    }
}

// A dynamic trial's error: the mean error over its terms, two worked out at once and summed in order.
[[gnu::always_inline]] inline double PageScorer::dynamicTrialError(std::span<const DynamicTerm> terms,
                                                                   double inverse) const {
    const auto count = terms.size();
    double sum = 0.0;
    std::size_t i = 0;
    for (; i + 1 < count; i += 2) {
        const DynamicTerm& a = terms[i];
        const DynamicTerm& b = terms[i + 1];
        const TrialPair predicted = {next_[static_cast<std::size_t>(a.at)],
                                     next_[static_cast<std::size_t>(b.at)]};
        const TrialPair e =
            trialPairSize(predicted - TrialPair{a.target, b.target}) / TrialPair{a.scale, b.scale};
        sum += e[0];
        sum += e[1];
    }
    if (i < count) {
        const DynamicTerm& a = terms[i];
        sum += std::fabs(next_[static_cast<std::size_t>(a.at)] - a.target) / a.scale;
    }
    // A count whose inverse is exact multiplies to the very same mean.
    double e = count == 0 ? 1.0 : inverse != 0.0 ? sum * inverse : sum / static_cast<double>(count);
    if (std::isnan(e)) e = HUGE_VAL;
    return std::max(e, kScorerErrorFloor);
}

ScoreResult PageScorer::score(const ScoreRequest& request) {
    ScoreResult result;
    score(request, result);
    return result;
}

void PageScorer::score(const ScoreRequest& request, ScoreResult& result) {
    result.code = kScoreRan;
    result.linesRun = 0;
    result.score = 0.0;
    result.abandoned = false;
    if (request.lastRunWanted) result.lastRun = RunOutcome{};
    // A Chapter's random page, where it can, is scored from its words before anything else is set up.
    const Interpreter::WordsOverTrials words =
        request.freshPage ? scoreFreshWords(request, result) : Interpreter::WordsOverTrials::declined;
    if (words == Interpreter::WordsOverTrials::ran || words == Interpreter::WordsOverTrials::refused) return;
    if (!request.lastRunWanted) result.lastRun = RunOutcome{};
    scoreSetUp(request, words == Interpreter::WordsOverTrials::oneByOne, result);
}

// Everything but a page scored from its words, out of line: the page scored so pays for none of the
// registers this part keeps.
void PageScorer::scoreSetUp(const ScoreRequest& request, bool oneByOne, ScoreResult& result) {
    if (request.onlyPageChanged &&
        interpreter_.attachedTo(request.methodTable, request.methodLines, request.methodClasses))
        interpreter_.resetSlotZero();
    else
        attach(request);
    if (request.pageWords != nullptr && request.methodLines != nullptr && request.methodClasses != nullptr) {
        interpreter_.setPageWords(request.pageWords, request.methodLines[0], request.methodClasses[0]);
        // A page of another class than a settled run of fresh pages' changes what their run reads.
        if (request.methodClasses[0] != fresh_.methodClass) fresh_ = {};
    }
    interpreter_.setStrictObjectRange(request.strict);
    interpreter_.seedRandom(seed_);
    scoreTrials(request, oneByOne, result);
    if (reviewing()) {
        // A page refused as a whole (a whole-number code) never ran, so there is nowhere to stop.
        const bool refused = result.code != kScoreRan && result.code == std::floor(result.code);
        if (refused)
            last_ = ReviewState{};  // nothing ran: the read-back must not show an earlier step
        else
            rerunForReview(request, result);
    }
}

namespace {

// The outcome of the trial at k of a page of `lines` lines run with all trials at once.
void scorerTrialFromRegisters(RunOutcome& out, const TrialRegisters& registers, int k, std::int32_t lines) {
    out.code = 0.0;
    out.registers = {registers.at(0, k), registers.at(1, k), registers.at(2, k), registers.at(3, k)};
    out.result = out.registers[0];
    out.lineReached = lines + 1;
    out.linesRun = registers.linesOf(k);
    out.topLevelLinesRun = registers.ownLinesOf(k);
}

// The outcome of the trial at k, which stopped at a run error, of a page run with all trials at once.
void scorerTrialFromStop(RunOutcome& out, const TrialRegisters& registers, int k) {
    const TrialRegisters::Stop& stop = registers.stops[static_cast<std::size_t>(k)];
    out.code = stop.code;
    out.registers = stop.registers;
    out.result = out.registers[0];
    out.lineReached = stop.line;
    out.linesRun = registers.linesOf(k);
    out.topLevelLinesRun = registers.ownLinesOf(k);
}

// The sum of errors from which a page can no longer beat `weakest` over n trials, less a margin far wider
// than rounding: a sum below it cannot be abandoned, so the exact bound is worked out only above it. None
// (every sum is tested) when the quotient is not a finite number.
double scorerAbandonSum(std::int32_t n, double weakest) {
    const double sum = static_cast<double>(n) * n / weakest;
    return std::isfinite(sum) ? sum * (1.0 - 1e-9) : 0.0;
}

}  // namespace

PageScorer::Abandonment::Abandonment(std::int32_t n, double weakestPoolScore)
    : trials(n),
      weakest(weakestPoolScore),
      from(weakestPoolScore > 0.0 ? scorerAbandonSum(n, weakestPoolScore) : 0.0),
      floors(n * kScorerErrorFloor),
      watch(weakestPoolScore > 0.0 ? from : HUGE_VAL) {}

// Not when the sum with n floors added stays below `from`: the floors still to come are fewer, so the
// least sum `after` finds is no larger (rounding keeps the order) and below it too. Never when never.
inline bool PageScorer::Abandonment::near(double errorSum) const {
    return !(errorSum + floors < watch);
}

inline bool PageScorer::Abandonment::after(int t, double errorSum, ScoreResult& result) const {
    if (!(weakest > 0.0)) return false;
    const double least = errorSum + (trials - t) * kScorerErrorFloor;
    if (least < from) return false;
    const double best = scoreFromErrors(trials, least);
    if (best > weakest) return false;
    result.abandoned = true;
    result.score = best;
    return true;
}

// Worked out again only when the trial count or the weakest pool score changed, as they seldom do.
[[gnu::always_inline]] inline const PageScorer::Abandonment& PageScorer::abandonmentOf(
    std::int32_t n, double weakestPoolScore) {
    if (abandonment_.trials != n || abandonment_.weakest != weakestPoolScore)
        abandonment_ = Abandonment(n, weakestPoolScore);
    return abandonment_;
}

// The trials as the scorer reads them, worked out again unless the caller promises them unchanged and they
// are the ones worked out last.
[[gnu::always_inline]] inline const PageScorer::Trials& PageScorer::trialsOf(const ScoreRequest& request,
                                                                             std::int32_t n) {
    const Trials& k = trials_;
    // The promise covers the flags, the object count and strictness; the arrays and counts are checked.
    if (!request.sameTrials || k.inputs != request.trialInputs || k.targets != request.trialTargets ||
        k.trials != n || k.methodClass != request.methodClasses[0] ||
        k.valuesFrom != scorerValues(request, 0, 0) || k.step != scorerStep(request))
        workOutTrials(request, n);
    return k;
}

void PageScorer::workOutTrials(const ScoreRequest& request, std::int32_t n) {
    Trials& k = trials_;
    fresh_ = {};
    k.inputs = request.trialInputs;
    k.targets = request.trialTargets;
    k.trials = n;
    k.methodClass = request.methodClasses[0];
    k.code = scorerTrialsCode(request, n);
    k.noAnswer = {};
    for (int t = 1; t <= n; ++t) {
        const auto at = static_cast<std::size_t>(t);
        k.r[at] = scorerInput(request, 1, t);
        k.s[at] = scorerInput(request, 2, t);
        k.target[at] = scorerTarget(request, 0, 0, t);
        k.size[at] = std::fabs(k.target[at]);
        k.inverse[at] = scorerExactInverse(k.size[at]);
        k.noAnswerError[at] = scorerTrialError(0.0, k.target[at], k.size[at], k.inverse[at]);
    }
    k.inputsWithinLimits = trialInputsWithinLimits(n, k.r.data(), k.s.data());
    k.valuesFrom = scorerValues(request, 0, 0);
    k.step = scorerStep(request);
    const bool dynamic = isDynamicClass(k.methodClass) && k.code == kScoreRan;
    k.firstTerm[1] = 0;
    for (int t = 1; t <= n; ++t) {
        const auto at = static_cast<std::size_t>(t);
        k.values[at] = scorerValues(request, t, k.step);
        DynamicTerm* terms = &k.dynamicTerms[static_cast<std::size_t>(k.firstTerm[at])];
        const int count = dynamic ? dynamicTerms(request, t, k.step, terms) : 0;
        k.firstTerm[at + 1] = k.firstTerm[at] + count;
        k.termsInverse[at] = scorerExactInverse(count);
    }
    if (!dynamic) return;
    // Worked out as a page that writes nothing is judged: from its view's start, by the same routine.
    TrialView view;
    for (int t = 1; t <= n; ++t) {
        const auto at = static_cast<std::size_t>(t);
        trialView(view, k.values[at], k.r[at], k.s[at], k.termsOf(t));
        k.unchangedError[at] = dynamicTrialError(k.termsOf(t), k.termsInverse[at]);
    }
}

namespace {

// The errors of trials 1..n a group of trials at a time (`Lanes`, TrialPairs.h): trial t's answer at
// answers[t], its target, the target's size and its exact inverse (or 0) at target[t], size[t] and
// inverse[t].
template <typename Lanes>
[[gnu::always_inline]] inline void scorerTrialErrorsIn(const double* answers, const double* target,
                                                       const double* size, const double* inverse,
                                                       std::int32_t n, double* errors) {
    // Lambdas always inlined (the GNU spelling applies to a lambda's call), so that the wide build's take
    // its instructions.
    const auto group = [&](auto tag, int t) __attribute__((always_inline)) {
        using Group = decltype(tag);
        storeTrialLanes(errors + t, scorerLanesError(
                                        loadTrialLanes<Group>(answers + t), loadTrialLanes<Group>(target + t),
                                        loadTrialLanes<Group>(size + t), loadTrialLanes<Group>(inverse + t)));
    };
    const auto alone = [&](int t) __attribute__((always_inline)) {
        errors[t] = scorerTrialError(answers[t], target[t], size[t], inverse[t]);
    };
    overTrialLanes<Lanes>(n, group, alone);
}

// The baseline build, out of line as the wide one is: a call in the middle of the scorer's loop costs
// less than the registers an inline copy beside it would take.
[[gnu::noinline]] void scorerTrialErrorsBaseline(const double* answers, const double* target,
                                                 const double* size, const double* inverse, std::int32_t n,
                                                 double* errors) {
    scorerTrialErrorsIn<TrialPair>(answers, target, size, inverse, n, errors);
}

#if QUOVIX_TRIAL_LANES_WIDE
// The wide build: four trials a step, each in a lane of one AVX2 register.
QUOVIX_TRIAL_LANES_WIDE_ENTRY void scorerTrialErrorsWide(const double* answers, const double* target,
                                                         const double* size, const double* inverse,
                                                         std::int32_t n, double* errors) {
    scorerTrialErrorsIn<TrialQuad>(answers, target, size, inverse, n, errors);
}
#endif

// The same in the build chosen at start-up.
[[gnu::always_inline]] inline void scorerTrialErrors(const double* answers, const double* target,
                                                     const double* size, const double* inverse,
                                                     std::int32_t n, double* errors) {
#if QUOVIX_TRIAL_LANES_WIDE
    if (trialLanesWide()) return scorerTrialErrorsWide(answers, target, size, inverse, n, errors);
#endif
    scorerTrialErrorsBaseline(answers, target, size, inverse, n, errors);
}

}  // namespace

// Errors 1..judged summed in order, as trials run one by one sum them, up to the trial after which the page
// is abandoned.
[[gnu::always_inline]] inline PageScorer::ErrorsSummed PageScorer::sumErrors(const double* errors, int judged,
                                                                             const Abandonment& abandonment) {
    ErrorsSummed summed;
    ScoreResult bound;
    int t = 1;
    double errorSum = 0.0;
    // Four trials at a time while the sum after the fourth is not near: the sums before it are no larger
    // (adding an error never lowers a sum), so none of them is near either. From a group that comes near,
    // trial by trial.
    for (; t + 3 <= judged; t += 4) {
        double sum = errorSum + errors[static_cast<std::size_t>(t)];
        sum += errors[static_cast<std::size_t>(t) + 1];
        sum += errors[static_cast<std::size_t>(t) + 2];
        sum += errors[static_cast<std::size_t>(t) + 3];
        if (abandonment.near(sum)) break;
        errorSum = sum;
    }
    for (; t <= judged; ++t) {
        errorSum += errors[static_cast<std::size_t>(t)];
        if (abandonment.near(errorSum) && abandonment.after(t, errorSum, bound)) break;
    }
    summed.next = t;
    summed.errorSum = errorSum;
    summed.abandoned = bound.abandoned;
    summed.bound = bound.score;
    return summed;
}

// Trials 1..n of a page of `lines` lines that ran all at once (their registers and lines in together_),
// judged in order exactly as trials run one by one are: up to the first trial that stopped at a run error,
// whose error is then the page's, unless the page was abandoned before it. The last trial's outcome only
// when `lastRunWanted`.
[[gnu::always_inline]] inline void PageScorer::judgeTogether(std::int32_t n, std::int32_t lines,
                                                             const Abandonment& abandonment,
                                                             bool lastRunWanted, ScoreResult& result) {
    const double* answers = together_.rows[0].data();
    const Trials& trials = trials_;
    // The errors two trials at a time, then summed in order, one by one, as if each trial had just run. A
    // dynamic page run so has no calls: it writes no next step, and each trial's error is known already;
    // so is a static page's that writes no answer.
    std::array<double, TRIALS_MAX + 1> computed;
    const bool dynamic = isDynamicClass(trials.methodClass);
    const double* errors = dynamic ? trials.unchangedError.data() : trials.noAnswerError.data();
    if (!dynamic && together_.written[0]) {
        errors = computed.data();
        scorerTrialErrors(answers, trials.target.data(), trials.size.data(), trials.inverse.data(), n,
                          computed.data());
    }
    // The first trial that stopped, else n + 1; counted, not branched on.
    const int stop = std::countr_zero(together_.stopped | (std::uint32_t{1} << (n + 1)));
    const int judged = std::min(n, stop - 1);
    ErrorsSummed summed;
    if (!dynamic && !together_.written[0] && judged == n) {
        // Most of a Chapter's random pages write no answer: their errors, and so their sum and where they
        // are abandoned, are the same while the weakest pool score stays.
        Trials::NoAnswer& known = trials_.noAnswer;
        if (!known.summed || known.weakest != abandonment.weakest)
            known = {true, abandonment.weakest, sumErrors(errors, n, abandonment)};
        summed = known.sum;
    } else {
        summed = sumErrors(errors, judged, abandonment);
    }
    if (summed.abandoned) {
        result.abandoned = true;
        result.score = summed.bound;
    }
    const int t = summed.next;
    const double errorSum = summed.errorSum;
    const int last = std::min(t, n);
    if (together_.everyTrialLines >= 0) {
        result.linesRun += last * together_.everyTrialLines;
    } else {
        // Summed apart from the result, which the compiler cannot tell from the lines it adds.
        std::int32_t linesRun = 0;
        for (int k = 1; k <= last; ++k) linesRun += together_.lines[static_cast<std::size_t>(k)];
        result.linesRun += linesRun;
    }
    if (stop <= n && t == stop) {
        result.code = together_.stops[static_cast<std::size_t>(stop)].code;
        if (lastRunWanted) scorerTrialFromStop(result.lastRun, together_, stop);
        return;
    }
    if (t > n) result.score = scoreFromErrors(n, errorSum);
    if (lastRunWanted) scorerTrialFromRegisters(result.lastRun, together_, last, lines);
}

// A page refused before it runs: its code, at the line that refuses it.
void PageScorer::refusePage(const Interpreter::Refusal& refused, ScoreResult& result) {
    result.code = refused.code;
    result.lastRun.code = refused.code;
    result.lastRun.lineReached = refused.line;
}

// A Chapter's random page (ScoreRequest::freshPage) of a static class run from its words over all trials
// at once (Interpreter::runPageWordsOverTrials) with no more set up than that run reads: the Library, the
// trials, the page's words and the budget. Ran or refused: `result` holds its score. Anything else leaves
// the page to the general path, which sets up all the rest (oneByOne: it took a jump back, and its trials
// run one by one).
[[gnu::always_inline]] inline Interpreter::WordsOverTrials PageScorer::scoreFreshWords(
    const ScoreRequest& request, ScoreResult& result) {
    using Words = Interpreter::WordsOverTrials;
    if (request.pageWords == nullptr || reviewing() || !freshSettled(request)) return Words::declined;
    const std::int32_t n = trials_.trials;
    interpreter_.setTotalBudget(LRM_PER_TRIALS);
    const Words words = interpreter_.runPageWordsOverTrials(request.pageWords, request.methodLines[0], n,
                                                            trials_.r.data(), trials_.s.data(), together_);
    if (words == Words::ran)
        judgeTogether(n, request.methodLines[0], abandonmentOf(n, request.weakestPoolScore),
                      request.lastRunWanted, result);
    else if (words == Words::refused)
        refusePage(interpreter_.pageRefusal(), result);
    return words;
}

// Whether a fresh page of `request` can run from its words: a static class, the Library attached and the
// trials worked out, their code none and their inputs within the limits. Worked out once for a run of such
// pages: while the same request promises that only the page changed and the trials did not
// (ScoreRequest::onlyPageChanged, sameTrials), and its trials and class are those worked out, only the
// page's own lines are checked again. Anything that attaches the Library, works the trials out again or
// gives the interpreter a page of another class forgets it.
[[gnu::always_inline]] inline bool PageScorer::freshSettled(const ScoreRequest& request) {
    if (&request == fresh_.request && request.onlyPageChanged && request.sameTrials &&
        request.trials == fresh_.trials && request.methodClasses[0] == fresh_.methodClass)
        return request.methodLines[0] >= 0 && request.methodLines[0] <= METHOD_LINES_MAX;
    fresh_ = {};
    if (scorerPageCode(request) != kScoreRan || isDynamicClass(request.methodClasses[0])) return false;
    if (!request.onlyPageChanged ||
        !interpreter_.attachedTo(request.methodTable, request.methodLines, request.methodClasses))
        attach(request);
    const Trials& trials = trialsOf(request, std::clamp(request.trials, 0, TRIALS_MAX));
    if (trials.code != kScoreRan || !trials.inputsWithinLimits) return false;
    // The page's class, which the run from the words reads, given once for the run of pages.
    interpreter_.setPageWords(request.pageWords, request.methodLines[0], request.methodClasses[0]);
    fresh_ = {&request, request.trials, request.methodClasses[0]};
    return true;
}

// The Library of the request attached afresh, and whatever was settled for fresh pages forgotten.
void PageScorer::attach(const ScoreRequest& request) {
    interpreter_.attach(request.methodTable, request.methodLines, request.methodClasses);
    fresh_ = {};
}

// In line in score, its one caller: a page then pays for one call into the scorer, not two. `oneByOne`: a
// page from its words took a jump back, so its trials run one by one.
[[gnu::always_inline]] inline void PageScorer::scoreTrials(const ScoreRequest& request, bool oneByOne,
                                                           ScoreResult& result) {
    const std::int32_t n = std::clamp(request.trials, 0, TRIALS_MAX);
    result.code = scorerPageCode(request);
    if (result.code != kScoreRan) return;
    const Trials& trials = trialsOf(request, n);
    result.code = trials.code;
    if (result.code != kScoreRan) return;
    const bool dynamic = isDynamicClass(request.methodClasses[0]);
    const int step = scorerStep(request);
    interpreter_.setTotalBudget(LRM_PER_TRIALS);
    const Abandonment abandonment(n, request.weakestPoolScore);
    // A page whose lines only go on (its calls, if any, of Library Methods that may run so too) runs its
    // trials all at once; they are then judged one by one, as if each had just run, a page abandoned after
    // some trial too. (Running the first trial alone to abandon early seldom pays: the first trial of a
    // search's data is rarely the one a page gets far wrong.)
    bool together = trials.inputsWithinLimits && !oneByOne;
    TrialView view = sharedView(request, step);
    if (dynamic) view.next = next_.data();
    const DecodedMethod* page = interpreter_.prepare(0, view);
    if (const Interpreter::Refusal& refused = interpreter_.pageRefusal(); refused.code != 0.0) {
        refusePage(refused, result);
        return;
    }
    together = together && page != nullptr;
    if (together && interpreter_.runOverTrials(*page, n, trials.r.data(), trials.s.data(), together_)) {
        judgeTogether(n, page->lines, abandonment, true, result);
        return;
    }
    double errorSum = 0.0;
    for (int t = 1; t <= n; ++t) {
        const auto at = static_cast<std::size_t>(t);
        if (page == nullptr) {
            result.lastRun = RunOutcome{};
        } else {
            // A static page reads the trial's values block only through obj.prop; R and S go apart.
            if (dynamic)
                trialView(view, trials.values[at], trials.r[at], trials.s[at], trials.termsOf(t));
            else
                view.values = trials.values[at];
            interpreter_.runPrepared(*page, view, trials.r[at], trials.s[at], result.lastRun);
        }
        result.linesRun += result.lastRun.linesRun;
        if (result.lastRun.code != kScoreRan) {
            result.code = result.lastRun.code;
            return;
        }
        errorSum += dynamic ? dynamicTrialError(trials.termsOf(t), trials.termsInverse[at])
                            : scorerTrialError(result.lastRun.result, trials.target[at], trials.size[at],
                                               trials.inverse[at]);
        if (abandonment.after(t, errorSum, result)) return;
    }
    result.score = scoreFromErrors(n, errorSum);
}

// A review scores every trial as usual, then runs the chosen trial again up to the stop and keeps where it
// stopped; an error of that stopped run is the result.
void PageScorer::rerunForReview(const ScoreRequest& request, ScoreResult& result) {
    const int t = std::clamp(review_.trial, 1, TRIALS_MAX);
    const RunStop stop = reviewRunStop(review_.mode, review_.line, review_.presses);
    interpreter_.setTotalBudget(LRM_PER_TRIALS);
    interpreter_.seedRandom(seed_);
    TrialView view = sharedView(request, scorerStep(request));
    std::array<DynamicTerm, kDynamicTermsMax> terms;
    const bool dynamic = isDynamicClass(request.methodClasses[0]);
    if (dynamic) view.next = next_.data();
    const int count = dynamic ? dynamicTerms(request, t, scorerStep(request), terms.data()) : 0;
    trialView(view, scorerValues(request, t, scorerStep(request)), scorerInput(request, 1, t),
              scorerInput(request, 2, t),
              std::span<const DynamicTerm>(terms.data(), static_cast<std::size_t>(count)));
    result.lastRun = interpreter_.run(0, view, stop);
    if (result.lastRun.code != kScoreRan) result.code = result.lastRun.code;
    last_.registers = result.lastRun.registers;
    last_.lineReached = result.lastRun.lineReached;
    last_.total = result.lastRun.linesRun;
    last_.topLevelLines = result.lastRun.topLevelLinesRun;
}

namespace {

struct ScorerOfTheProcess {
    PageScorer scorer;
    bool strict = false;
};

ScorerOfTheProcess& scorerOfTheProcess() {
    static ScorerOfTheProcess process;
    return process;
}

// The classic call passes no length with the property flags: (0, 999) as loaded, else 0..P+1.
std::int32_t scorerClassicFlagCount(const std::int32_t* propertyTargets, std::int32_t propertiesUb) {
    if (propertyTargets == nullptr) return 0;
    if (propertyTargets[1] == kScorerNoPropertyFlags) return 2;
    return std::clamp(propertiesUb, 0, PROPERTIES_MAX) + 2;
}

}  // namespace

void GlobalLevelTransferToDLL(std::int32_t trial, std::int32_t objects, std::int32_t mode, std::int32_t line,
                              std::int32_t presses, std::int32_t level) {
    scorerOfTheProcess().scorer.setReview(ReviewSettings{trial, objects, mode, line, presses, level});
    setProcessObjectCount(objects);
    // Level 9 reviews a simulation: the simulator steps, the scorer does not.
    processSimulator().setReview(SimulationReview{level == kSimulationReviewLevel ? mode : 0, line, presses});
}

void SetStrictScoring(bool strict) {
    scorerOfTheProcess().strict = strict;
}

double Scorer(const double* trialValues, const double* envPropertyValues, std::int32_t envPropertiesUb,
              const std::int32_t* methodTable, const std::int32_t* methodLines, std::int32_t /*reserved*/,
              const std::int32_t* methodClasses, std::int32_t sequentialRun, const double* trialInputs,
              const double* trialTargets, std::int32_t& linesRun, std::int32_t objectsUb,
              std::int32_t propertiesUb, const std::int32_t* propertyTargets, std::int32_t trials,
              std::int32_t step, double weakestPoolScore, double& pageScore) {
    ScoreRequest request;
    request.trialValues = trialValues;
    request.methodTable = methodTable;
    request.methodLines = methodLines;
    request.methodClasses = methodClasses;
    request.trialInputs = trialInputs;
    request.trialTargets = trialTargets;
    request.trials = trials;
    request.step = step;
    request.weakestPoolScore = weakestPoolScore;
    request.envProperties = envPropertyValues;
    request.envPropertyCount = envPropertiesUb;
    request.objects = objectsUb > 0 ? objectsUb : processObjectCount();
    request.properties = propertiesUb;
    request.propertyTargets = propertyTargets;
    request.propertyTargetCount = scorerClassicFlagCount(propertyTargets, propertiesUb);
    request.sequential = sequentialRun == 1;
    request.strict = scorerOfTheProcess().strict;
    const ScoreResult result = scorerOfTheProcess().scorer.score(request);
    linesRun = result.linesRun;
    pageScore = result.score;
    return result.code;
}

void ReviewStateReadBack(double* registers, std::int32_t& lineReached, std::int32_t& total,
                         std::int32_t& topLevelLines) {
    const bool simulation = scorerOfTheProcess().scorer.review().level == kSimulationReviewLevel;
    const ReviewState& state =
        simulation ? processSimulator().lastState() : scorerOfTheProcess().scorer.lastState();
    std::copy(state.registers.begin(), state.registers.end(), registers);
    lineReached = state.lineReached;
    total = state.total;
    topLevelLines = state.topLevelLines;
}

}  // namespace quovix::engine
