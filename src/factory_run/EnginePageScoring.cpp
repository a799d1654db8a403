#include "factory_run/EnginePageScoring.h"

#include <algorithm>

#include "engine/PageUnpack.h"

namespace quovix {

namespace {
std::vector<std::int32_t> engineSlotList(const std::vector<std::int32_t>& list) {
    std::vector<std::int32_t> slots(static_cast<std::size_t>(kMethodSlots), 0);
    std::copy_n(list.begin(), std::min(list.size(), slots.size()), slots.begin());
    return slots;
}
}  // namespace

EnginePageScoring::EnginePageScoring(const EngineScoringInput& input)
    : EnginePageScoring(input, CurrentQuosGP, lngMethodInstructionsGP, dblTrialValuesGP, dblTrialInputsGP,
                        dblTrialTargetsGP) {}

EnginePageScoring::EnginePageScoring(const EngineScoringInput& input, const CurrentQuosRecord& environment,
                                     const MethodInstructionTable& methods, const TrialValueArray& values,
                                     const TrialInputArray& inputs, const TrialTargetArray& targets)
    : input_(input),
      methods_(std::make_unique<MethodInstructionTable>(methods)),
      methodLines_(engineSlotList(environment.lngMethodLines)),
      methodClasses_(engineSlotList(environment.lngMethodClasses)),
      values_(std::make_unique<TrialValueArray>(values)),
      inputs_(inputs),
      targets_(targets),
      scorer_(std::make_unique<engine::PageScorer>()) {}

PageScore EnginePageScoring::scorePage(const RunPage& page, std::int32_t lines, double weakestPoolScore) {
    engine::MethodZeroArrayFromCurrencyArray(methods_->data(), page.data(), lines, input_.methodClass);
    methodLines_[0] = lines;
    methodClasses_[0] = input_.methodClass;

    engine::ScoreRequest request;
    request.trialValues = values_->data();
    request.methodTable = methods_->data();
    request.methodLines = methodLines_.data();
    request.methodClasses = methodClasses_.data();
    request.trialInputs = inputs_.data();
    request.trialTargets = targets_.data();
    request.trials = input_.trials;
    request.step = input_.step;
    request.weakestPoolScore = weakestPoolScore;
    // This scoring owns its copies of the Library's Methods: only slot 0 changes between pages, so the
    // scorer keeps the Library decoded.
    request.onlyPageChanged = true;
    const engine::ScoreResult result = scorer_->score(request);
    ++pagesScored_;

    PageScore scored;
    scored.code = result.code;
    scored.ran = result.code == engine::kScoreRan;
    scored.zeroTarget = result.code == engine::kScoreZeroTarget;
    scored.linesRun = result.linesRun;
    // A page that stopped on a run error has no meaningful score.
    scored.score = scored.ran ? result.score : 0.0;
    return scored;
}

}  // namespace quovix
