#include "factory_run/EnginePageScoring.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

#include "engine/PageRules.h"
#include "factory_run/ScoringCopies.h"

namespace quovix {

EnginePageScoring::EnginePageScoring(const EngineScoringInput& input)
    : EnginePageScoring(input, CurrentQuosGP, lngMethodInstructionsGP, dblTrialValuesGP, dblTrialInputsGP,
                        dblTrialTargetsGP) {}

EnginePageScoring::EnginePageScoring(const EngineScoringInput& input, const CurrentQuosRecord& environment,
                                     const MethodInstructionTable& methods, const TrialValueArray& values,
                                     const TrialInputArray& inputs, const TrialTargetArray& targets)
    : input_(input),
      methods_(std::make_unique<MethodInstructionTable>(methods)),
      methodLines_(scoringSlotList(environment.lngMethodLines)),
      methodClasses_(scoringSlotList(environment.lngMethodClasses)),
      inputs_(inputs),
      targets_(targets),
      objectsUb_(scoringUpperBound(environment.strObjectNames.size(), engine::OBJECTS_MAX)),
      propertiesUb_(scoringUpperBound(environment.strPropertyNames.size(), engine::PROPERTIES_MAX)),
      propertyTargets_(environment.lngPropertyTargets),
      builtins_(std::make_unique<engine::BuiltinTable>()),
      scorer_(std::make_unique<engine::PageScorer>()) {
    ScoringEnvProperties env = scoringEnvProperties(environment.dblEnvPropertyValues);
    envProperties_ = std::move(env.values);
    envPropertiesUb_ = std::max(env.upperBound, 0);
    // Element 0 is unused and element 1 carries the "no flags" mark: fewer than two is no list at all.
    if (propertyTargets_.size() < 2) propertyTargets_.clear();
    builtins_->setNames(environment.strMethodNames);
    builtins_->setPositionProperties(scoringPositionProperties(environment, input.associatedPosition));
    scorer_->setBuiltins(builtins_.get());

    const int step = std::clamp(input.step, 0, engine::STEPS_MAX);
    const auto block = static_cast<std::size_t>(engine::kTrialBlock);
    constexpr auto kTrialSlots = static_cast<std::size_t>(engine::TRIALS_MAX) + 1;
    stepValues_.resize(block * kTrialSlots);
    std::copy_n(values.data() + block * kTrialSlots * static_cast<std::size_t>(step), stepValues_.size(),
                stepValues_.begin());

    engine::ScoreRequest& request = request_;
    request.stepValues = stepValues_.data();
    request.methodTable = methods_->data();
    request.methodLines = methodLines_.data();
    request.methodClasses = methodClasses_.data();
    request.trialInputs = inputs_.data();
    request.trialTargets = targets_.data();
    request.trials = input_.trials;
    request.step = input_.step;
    request.envProperties = envProperties_.data();
    request.envPropertyCount = envPropertiesUb_;
    request.objects = objectsUb_;
    request.properties = propertiesUb_;
    request.propertyTargets = propertyTargets_.empty() ? nullptr : propertyTargets_.data();
    request.propertyTargetCount = static_cast<std::int32_t>(propertyTargets_.size());
    request.sequential = input_.sequentialRun;
    // This scoring owns its copies: only slot 0 changes between pages, so the scorer keeps the Library
    // decoded and what it works out from the trials.
    request.onlyPageChanged = true;
    request.sameTrials = true;
    // Every page runs straight from its words. A random page shares nothing with the page before; a bred
    // one is a child of other parents than the page before, and keeps few of its lines at their places:
    // decoding its changed lines and running them cost more than its words' heads worked out afresh.
    request.freshPage = true;
    // A page's score is its code, score and lines run: the last trial's outcome is never read.
    request.lastRunWanted = false;
    methodClasses_[0] = input_.methodClass;
}

engine::BreedingRules EnginePageScoring::breedingRules() const {
    return engine::BreedingRules(input_.methodClass, methodClasses_.data(), builtins_.get(),
                                 {propertiesUb_, envPropertiesUb_, objectsUb_});
}

PageScore EnginePageScoring::scorePage(const RunPage& page, std::int32_t lines, double weakestPoolScore) {
    methodLines_[0] = lines;
    engine::ScoreRequest& request = request_;
    request.pageWords = page.data();  // decoded from the words: no records in between
    request.weakestPoolScore = weakestPoolScore;
    const engine::ScoreResult& result = result_;
    scorer_->score(request, result_);
    ++pagesScored_;

    PageScore scored;
    scored.code = result.code;
    // Compared by their bits: the engine's codes are numbers, never NaN, and 0 (ran) either sign of it.
    const auto code = std::bit_cast<std::uint64_t>(result.code);
    scored.ran = (code << 1) == 0;
    scored.zeroTarget = code == std::bit_cast<std::uint64_t>(engine::kScoreZeroTarget);
    scored.linesRun = result.linesRun;
    // A page that stopped on a run error has no meaningful score.
    scored.score = scoreIfRan(scored.ran, result.score);
    return scored;
}

}  // namespace quovix
