#include "engine/Scorer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace quovix::engine {

namespace {

// The smallest error a trial counts with, so that an exact answer scores high but finite.
constexpr double kScorerErrorFloor = 1e-16;
constexpr int kScorerInputSlots = 6;
constexpr int kScorerTrialSlots = TRIALS_MAX + 1;

bool scorerHasOneTarget(std::int32_t c) {
    return (c >= 1 && c <= 3) || (c >= 11 && c <= 14);
}
bool scorerIsDynamic(std::int32_t c) {
    return c >= 21 && c <= 24;
}
// How many of the inputs R and S must be object numbers.
int scorerObjectInputs(std::int32_t c) {
    if (c == 12 || c == 22) return 2;
    return (c == 11 || c == 14 || c == 21 || c == 24) ? 1 : 0;
}

TrialView scorerTrialView(const ScoreRequest& request, int t, int step) {
    TrialView view;
    if (request.trialValues != nullptr)
        view.values =
            request.trialValues + static_cast<std::ptrdiff_t>(kTrialBlock) * (t + kScorerTrialSlots * step);
    if (request.trialInputs != nullptr) {
        view.paramR = request.trialInputs[1 + kScorerInputSlots * t];
        view.paramS = request.trialInputs[2 + kScorerInputSlots * t];
    }
    return view;
}

double scorerTarget(const ScoreRequest& request, int t) {
    return request.trialTargets == nullptr ? 0.0 : request.trialTargets[kTrialBlock * t];
}

// The whole-number result for a page that cannot be scored at all, checked before anything runs; 0 if none.
double scorerTopLevelCode(const ScoreRequest& request, std::int32_t n) {
    const std::int32_t c = request.methodClasses == nullptr ? 0 : request.methodClasses[0];
    if (!scorerHasOneTarget(c) && !scorerIsDynamic(c)) return kScoreClassNotScored;
    if (request.methodLines == nullptr || request.methodLines[0] < 0 ||
        request.methodLines[0] > METHOD_LINES_MAX)
        return kScoreInconsistent;
    for (int t = 1; t <= n; ++t) {
        const TrialView view = scorerTrialView(request, t, 1);
        const int objects = scorerObjectInputs(c);
        if ((objects >= 1 && !isObjectNumber(view.paramR)) || (objects == 2 && !isObjectNumber(view.paramS)))
            return kScoreObjectOutOfRange;
        if (c <= 3 && scorerTarget(request, t) == 0.0) return kScoreZeroTarget;
    }
    return kScoreRan;
}

}  // namespace

double trialError(double answer, double target) {
    double e = target != 0.0 ? std::fabs(answer - target) / std::fabs(target) : std::fabs(answer - target);
    if (std::isnan(e)) e = HUGE_VAL;
    return std::max(e, kScorerErrorFloor);
}

double scoreFromErrors(std::int32_t trials, double errorSum) {
    if (trials <= 0) return 0.0;
    const double n = trials;
    return n * n / errorSum;
}

bool PageScorer::reviewing() const {
    return review_.mode == 4 || review_.mode == 5 || review_.mode == 7 || review_.mode == 8;
}

ScoreResult PageScorer::score(const ScoreRequest& request) {
    interpreter_.attach(request.methodTable, request.methodLines, request.methodClasses);
    ScoreResult result = scoreTrials(request);
    // A page refused as a whole (a whole-number code) never ran, so there is nowhere to stop.
    const bool refused = result.code != kScoreRan && result.code == std::floor(result.code);
    if (reviewing() && !refused) rerunForReview(request, result);
    return result;
}

ScoreResult PageScorer::scoreTrials(const ScoreRequest& request) {
    ScoreResult result;
    const std::int32_t n = std::clamp(request.trials, 0, TRIALS_MAX);
    result.code = scorerTopLevelCode(request, n);
    // The dynamic classes compare next-step values, which this scorer does not yet produce.
    if (result.code != kScoreRan || !scorerHasOneTarget(request.methodClasses[0])) return result;
    const int step = std::clamp(request.step, 0, STEPS_MAX);
    interpreter_.setTotalBudget(LRM_PER_TRIALS);
    double errorSum = 0.0;
    for (int t = 1; t <= n; ++t) {
        result.lastRun = interpreter_.run(0, scorerTrialView(request, t, step));
        result.linesRun += result.lastRun.linesRun;
        if (result.lastRun.code != kScoreRan) {
            result.code = result.lastRun.code;
            return result;
        }
        errorSum += trialError(result.lastRun.result, scorerTarget(request, t));
        // The errors only grow, so the best this page can still reach is known now. A page that can at
        // best equal the weakest is refused by the pool anyway.
        const double best = scoreFromErrors(n, errorSum + (n - t) * kScorerErrorFloor);
        if (request.weakestPoolScore > 0.0 && best <= request.weakestPoolScore) {
            result.abandoned = true;
            result.score = best;
            return result;
        }
    }
    result.score = scoreFromErrors(n, errorSum);
    return result;
}

// A review scores every trial as usual, then runs the chosen trial again up to the stop and keeps where it
// stopped; an error of that stopped run is the result.
void PageScorer::rerunForReview(const ScoreRequest& request, ScoreResult& result) {
    const int t = std::clamp(review_.trial, 1, TRIALS_MAX);
    RunStop stop;
    if (review_.mode == 4) stop.atLine = std::max(review_.line, 0);
    if (review_.mode == 7 || review_.mode == 8) stop.afterTopLevelLines = std::max(review_.presses, 0);
    interpreter_.setTotalBudget(LRM_PER_TRIALS);
    result.lastRun =
        interpreter_.run(0, scorerTrialView(request, t, std::clamp(request.step, 0, STEPS_MAX)), stop);
    if (result.lastRun.code != kScoreRan) result.code = result.lastRun.code;
    last_.registers = result.lastRun.registers;
    last_.lineReached = result.lastRun.lineReached;
    last_.total = result.lastRun.linesRun;
    last_.topLevelLines = result.lastRun.topLevelLinesRun;
}

namespace {

PageScorer& scorerOfTheProcess() {
    static PageScorer scorer;
    return scorer;
}

}  // namespace

void GlobalLevelTransferToDLL(std::int32_t trial, std::int32_t objects, std::int32_t mode, std::int32_t line,
                              std::int32_t presses, std::int32_t level) {
    scorerOfTheProcess().setReview(ReviewSettings{trial, objects, mode, line, presses, level});
}

double Scorer(const double* trialValues, const double* /*envPropertyValues*/,
              std::int32_t /*envPropertiesUb*/, const std::int32_t* methodTable,
              const std::int32_t* methodLines, std::int32_t /*reserved*/, const std::int32_t* methodClasses,
              std::int32_t /*sequentialRun*/, const double* trialInputs, const double* trialTargets,
              std::int32_t& linesRun, std::int32_t /*objectsUb*/, std::int32_t /*propertiesUb*/,
              const std::int32_t* /*propertyTargets*/, std::int32_t trials, std::int32_t step,
              double weakestPoolScore, double& pageScore) {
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
    const ScoreResult result = scorerOfTheProcess().score(request);
    linesRun = result.linesRun;
    pageScore = result.score;
    return result.code;
}

void ReviewStateReadBack(double* registers, std::int32_t& lineReached, std::int32_t& total,
                         std::int32_t& topLevelLines) {
    const ReviewState& state = scorerOfTheProcess().lastState();
    std::copy(state.registers.begin(), state.registers.end(), registers);
    lineReached = state.lineReached;
    total = state.total;
    topLevelLines = state.topLevelLines;
}

}  // namespace quovix::engine
