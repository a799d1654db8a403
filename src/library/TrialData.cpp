/*
 * Defines the trial arrays and counts declared with them, starting the counts at 20 trials and 100
 * steps and both trial numbers at 1.
 */
#include "library/TrialData.h"

namespace quovix {

namespace {

constexpr std::int32_t kTrialDataDefaultTrials = 20;
constexpr std::int32_t kTrialDataDefaultSteps = 100;

}  // namespace

TrialValueArray dblTrialValuesGP;
TrialInputArray dblTrialInputsGP;
TrialTargetArray dblTrialTargetsGP;

std::int32_t lngTrialsGP = kTrialDataDefaultTrials;
std::int32_t lngStepsGP = kTrialDataDefaultSteps;
std::int32_t lngSimulatorTrialGP = 1;
std::int32_t lngCurrentTrialGP = 1;

// Puts every array and count back to the values its definition starts with.
void resetTrialData() {
    dblTrialValuesGP.fill(0.0);
    dblTrialInputsGP.fill(0.0);
    dblTrialTargetsGP.fill(0.0);
    lngTrialsGP = kTrialDataDefaultTrials;
    lngStepsGP = kTrialDataDefaultSteps;
    lngSimulatorTrialGP = 1;
    lngCurrentTrialGP = 1;
}

}  // namespace quovix
