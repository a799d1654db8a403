#pragma once
// The search's scoring through the engine's scorer: each page is unpacked
// into Method slot 0 of the run's own copy of the compiled-method table and
// scored on the trials of the loaded problem or trial set, with the
// Environment's property values, counts, property flags and built-in
// Method names as they stood when the scoring was made. The copies are
// taken when the scoring is made, so a review or a new Environment chosen
// meanwhile cannot change a running search (and a worker thread reads
// nothing shared). Of the trial values only the scored step is copied, as
// no other is ever read.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/BuiltinMethods.h"
#include "engine/Scorer.h"
#include "factory_run/SearchRunner.h"
#include "language/CurrentEnvironment.h"
#include "library/TrialData.h"

namespace quovix {

struct EngineScoringInput {
    std::int32_t methodClass = 1;
    std::int32_t trials = 1;  // trials scored for each page
    std::int32_t step = 1;
    // The property associations' X and Y when they are set (associatedPositionProperties()), else 0 and 0
    // (the Environment's XAxis and YAxis then), for the angle between two objects.
    engine::PositionProperties associatedPosition;
    bool sequentialRun = false;  // lngSequentialRunGP: Process Control finds one Sub Method at a time
};

class EnginePageScoring : public PageScoring {
public:
    // From the current Environment, its compiled Methods and the trial data.
    explicit EnginePageScoring(const EngineScoringInput& input);
    // From the given copies. An environment without object or property names counts every object and
    // property the engine allows; one without property flags or values passes none.
    EnginePageScoring(const EngineScoringInput& input, const CurrentQuosRecord& environment,
                      const MethodInstructionTable& methods, const TrialValueArray& values,
                      const TrialInputArray& inputs, const TrialTargetArray& targets);

    PageScore scorePage(const RunPage& page, std::int32_t lines, double weakestPoolScore) override;
    engine::BreedingRules breedingRules() const override;

    // The engine's own figures for the pages scored so far (the benchmark's yardstick).
    std::int64_t pagesScored() const { return pagesScored_; }

private:
    EngineScoringInput input_;
    std::unique_ptr<MethodInstructionTable> methods_;
    std::vector<std::int32_t> methodLines_;
    std::vector<std::int32_t> methodClasses_;
    std::vector<double> stepValues_;  // the scored step's values, trial t's block at kTrialBlock·t
    TrialInputArray inputs_;
    TrialTargetArray targets_;
    std::vector<double> envProperties_;  // 0..32, the values in 1..envPropertiesUb_
    std::int32_t envPropertiesUb_ = 0;
    std::int32_t objectsUb_ = engine::OBJECTS_MAX;
    std::int32_t propertiesUb_ = engine::PROPERTIES_MAX;
    std::vector<std::int32_t> propertyTargets_;       // as loaded: (0, 999) or the flags 1..P
    std::unique_ptr<engine::BuiltinTable> builtins_;  // the scorer keeps its address
    std::unique_ptr<engine::PageScorer> scorer_;
    engine::ScoreRequest request_;  // every page's request: only the page's words and the weakest change
    engine::ScoreResult result_;    // every page's result, scored into in place
    std::int64_t pagesScored_ = 0;
};

}  // namespace quovix
