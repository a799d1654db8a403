#pragma once
// Scores a page: runs Method slot 0 over the trials and measures how close
// its answers come to the targets. Also keeps the review settings and the
// state where the last run stopped, for the review's read-back.

#include <array>
#include <cstdint>

#include "engine/Interpreter.h"

namespace quovix::engine {

// Result codes besides run errors (whole numbers: the page was not run).
inline constexpr double kScoreRan = 0.0;
inline constexpr double kScoreZeroTarget = 2.0;        // classes 1-3: a target of 0 cannot be scored
inline constexpr double kScoreObjectOutOfRange = 3.0;  // an object input R or S is not 1..7
inline constexpr double kScoreClassNotScored = 6.0;    // slot 0's class is not one the scorer runs
inline constexpr double kScoreInconsistent = 7.0;      // slot 0's line count is outside 0..32

// The caller's arrays for one scoring call (see the classic Scorer below).
struct ScoreRequest {
    const double* trialValues = nullptr;  // object 0..7, prop 0..32, trial 0..20, step 0..100
    const std::int32_t* methodTable = nullptr;
    const std::int32_t* methodLines = nullptr;
    const std::int32_t* methodClasses = nullptr;
    const double* trialInputs = nullptr;   // slot 0..5, trial 0..20
    const double* trialTargets = nullptr;  // object 0..7, prop 0..32, trial 0..20
    std::int32_t trials = 0;
    std::int32_t step = 1;
    double weakestPoolScore = 0.0;  // a page that cannot beat it is abandoned early; 0: never
};

struct ScoreResult {
    double code = kScoreRan;
    std::int32_t linesRun = 0;
    double score = 0.0;
    bool abandoned = false;
    RunOutcome lastRun;  // the last trial's run
};

// The error of one trial's answer relative to its target.
double trialError(double answer, double target);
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

// Where the last run stopped.
struct ReviewState {
    std::array<double, 4> registers{};
    std::int32_t lineReached = 0;
    std::int32_t total = 0;
    std::int32_t topLevelLines = 0;
};

// The scorer: one per thread of scoring; fixed storage, no allocation per call.
class PageScorer {
public:
    ScoreResult score(const ScoreRequest& request);
    void setReview(const ReviewSettings& review) { review_ = review; }
    const ReviewSettings& review() const { return review_; }
    const ReviewState& lastState() const { return last_; }

private:
    bool reviewing() const;
    ScoreResult scoreTrials(const ScoreRequest& request);
    void rerunForReview(const ScoreRequest& request, ScoreResult& result);

    Interpreter interpreter_;
    ReviewSettings review_;
    ReviewState last_;
};

// Classic calls over one process-wide scorer (they belong to one thread).
void GlobalLevelTransferToDLL(std::int32_t trial, std::int32_t objects, std::int32_t mode, std::int32_t line,
                              std::int32_t presses, std::int32_t level);

double Scorer(const double* trialValues, const double* envPropertyValues, std::int32_t envPropertiesUb,
              const std::int32_t* methodTable, const std::int32_t* methodLines, std::int32_t reserved,
              const std::int32_t* methodClasses, std::int32_t sequentialRun, const double* trialInputs,
              const double* trialTargets, std::int32_t& linesRun, std::int32_t objectsUb,
              std::int32_t propertiesUb, const std::int32_t* propertyTargets, std::int32_t trials,
              std::int32_t step, double weakestPoolScore, double& pageScore);

void ReviewStateReadBack(double* registers, std::int32_t& lineReached, std::int32_t& total,
                         std::int32_t& topLevelLines);

}  // namespace quovix::engine
