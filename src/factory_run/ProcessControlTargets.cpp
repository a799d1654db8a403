/*
 * Fills the global target and input arrays of a dynamic run from the trial values in memory for
 * the chosen step. SolutionsSetter reads the class from lngMethodClassGP, bounds the object,
 * property and trial counts by the current Environment and the engine's limits, and checks the
 * step and objects with targetsCheck. It then walks every property and trial, writing R and S with
 * targetsInputs and each target with targetsValue. Any exception thrown inside is caught and
 * reported under this module's name rather than passed to the caller.
 */
#include "factory_run/ProcessControlTargets.h"

#include <algorithm>
#include <string>

#include "common/ErrorReport.h"
#include "language/CurrentEnvironment.h"
#include "library/TrialData.h"

namespace quovix {

namespace {

constexpr const char* kTargetsModule = "ProcessControlTargets";

// The loops count from 1, so a list of n names holds n - 1 usable entries, clamped to 0..limit: 5
// names give 4, and an empty list gives 0, so no loop runs.
std::int32_t targetsUpperBound(std::size_t listSize, std::int32_t limit) {
    return std::clamp(static_cast<std::int32_t>(listSize) - 1, 0, limit);
}

// Objects are numbered 1 to the Environment's count; 0 or a negative number is no object.
bool targetsObjectValid(std::int32_t object, std::int32_t objects) {
    return object >= 1 && object <= objects;
}

// The object whose targets are written in classes 21 and 22; 0 for every object.
std::int32_t targetsSingleObject(std::int32_t methodClass) {
    return methodClass == 21 || methodClass == 22 ? lngPrimaryObjectGP : 0;
}

void targetsCheck(std::int32_t methodClass, std::int32_t step, std::int32_t objects) {
    // The target reads step + 1, so the last usable step is one below lngStepsGP, or one below
    // STEPS_MAX when that is smaller: with 10 steps, steps 1 to 9 pass.
    if (step < 1 || step >= std::min(lngStepsGP, engine::STEPS_MAX)) {
        raiseError(800,
                   "The step " + std::to_string(step) + " has no next step among the " +
                       std::to_string(lngStepsGP) + " steps of the trial set, so no targets were set",
                   "113");
    }
    // Class 23 puts no R in the inputs, so only the other classes need the primary object to
    // exist.
    if (methodClass != 23 && !targetsObjectValid(lngPrimaryObjectGP, objects)) {
        raiseError(800,
                   "The Primary Object " + std::to_string(lngPrimaryObjectGP) + " is not an Object of " +
                       "the Environment, so no targets were set",
                   "113");
    }
    // Only class 22 puts S in the inputs, so only it checks the secondary object.
    if (methodClass == 22 && !targetsObjectValid(lngSecondaryObjectGP, objects)) {
        raiseError(800,
                   "The Secondary Object " + std::to_string(lngSecondaryObjectGP) +
                       " is not an Object of the Environment, so no targets were set",
                   "113");
    }
}

void targetsInputs(std::int32_t methodClass, std::int32_t trial) {
    // Input 1 is R, the primary object's number, and 0 in class 23; input 2 is S, the secondary
    // object in class 22 and 0 otherwise.
    dblTrialInputsGP(1, trial) = methodClass == 23 ? 0.0 : lngPrimaryObjectGP;
    dblTrialInputsGP(2, trial) = methodClass == 22 ? lngSecondaryObjectGP : 0.0;
}

// The value object o is to reach: its value one step on, but class 24's primary object stays.
double targetsValue(std::int32_t methodClass, std::int32_t object, std::int32_t property, std::int32_t trial,
                    std::int32_t step) {
    // For class 24 with primary object 2 and step 5, object 2 reads step 5 and every other object
    // reads step 6.
    const bool stays = methodClass == 24 && object == lngPrimaryObjectGP;
    return dblTrialValuesGP(object, property, trial, stays ? step : step + 1);
}

}  // namespace

void SolutionsSetter(std::int32_t lngChosenStep) {
    try {
        const std::int32_t methodClass = lngMethodClassGP;
        // A class outside 21 to 24 leaves every array as it was.
        if (methodClass < 21 || methodClass > 24) return;
        const std::int32_t objects =
            targetsUpperBound(CurrentQuosGP.strObjectNames.size(), engine::OBJECTS_MAX);
        const std::int32_t properties =
            targetsUpperBound(CurrentQuosGP.strPropertyNames.size(), engine::PROPERTIES_MAX);
        // A negative trial count clamps to 0, and then no trial is written.
        const std::int32_t trials = std::clamp(lngTrialsGP, 0, engine::TRIALS_MAX);
        targetsCheck(methodClass, lngChosenStep, objects);
        const std::int32_t single = targetsSingleObject(methodClass);
        for (std::int32_t p = 1; p <= properties; ++p) {
            for (std::int32_t t = 1; t <= trials; ++t) {
                targetsInputs(methodClass, t);
                // Classes 21 and 22 write only the single object's targets, so the other objects'
                // targets keep whatever they held.
                if (single > 0) {
                    dblTrialTargetsGP(single, p, t) = targetsValue(methodClass, single, p, t, lngChosenStep);
                    continue;
                }
                // Walks to OBJECTS_MAX, not the Environment's count, so targets above the count
                // are zeroed: with 3 objects, objects 4 and up get 0.
                for (std::int32_t o = 1; o <= engine::OBJECTS_MAX; ++o) {
                    dblTrialTargetsGP(o, p, t) =
                        o <= objects ? targetsValue(methodClass, o, p, t, lngChosenStep) : 0.0;
                }
            }
        }
    } catch (...) {
        // Nothing is rolled back, so targets written before an exception stay written.
        reportCurrentException("SolutionsSetter", kTargetsModule);
    }
}

}  // namespace quovix
