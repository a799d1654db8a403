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
    ScoreResult result;
    interpreter_.attach(request.methodTable, request.methodLines, request.methodClasses);
    if (request.methodClasses == nullptr || !scorerHasOneTarget(request.methodClasses[0])) return result;
    if (reviewing()) return scoreReview(request);
    const std::int32_t n = std::clamp(request.trials, 0, TRIALS_MAX);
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
        // The errors only grow, so the best this page can still reach is known now.
        const double best = scoreFromErrors(n, errorSum + (n - t) * kScorerErrorFloor);
        if (request.weakestPoolScore > 0.0 && best < request.weakestPoolScore) {
            result.abandoned = true;
            result.score = best;
            return result;
        }
    }
    result.score = scoreFromErrors(n, errorSum);
    return result;
}

// A review steps through the chosen trial alone and keeps where it stopped.
ScoreResult PageScorer::scoreReview(const ScoreRequest& request) {
    ScoreResult result;
    const int t = std::clamp(review_.trial, 1, TRIALS_MAX);
    RunStop stop;
    if (review_.mode == 4) stop.atLine = std::max(review_.line, 0);
    if (review_.mode == 7 || review_.mode == 8) stop.afterTopLevelLines = std::max(review_.presses, 0);
    interpreter_.setTotalBudget(LRM_PER_TRIALS);
    result.lastRun =
        interpreter_.run(0, scorerTrialView(request, t, std::clamp(request.step, 0, STEPS_MAX)), stop);
    result.linesRun = result.lastRun.linesRun;
    result.code = result.lastRun.code;
    last_.registers = result.lastRun.registers;
    last_.lineReached = result.lastRun.lineReached;
    last_.total = result.lastRun.linesRun;
    last_.topLevelLines = result.lastRun.topLevelLinesRun;
    if (result.code == kScoreRan)
        result.score = scoreFromErrors(1, trialError(result.lastRun.result, scorerTarget(request, t)));
    return result;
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
