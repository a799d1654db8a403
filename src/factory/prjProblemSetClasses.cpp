/*
 * Works out static problem sets for method classes 11 to 14. For each trial, a target is taken
 * from the objects' step-1 property values; the chosen objects go into input slots 1 and 2 and the
 * target into trialTargets(0, 0, t). Each class function checks the object and property numbers
 * its case reads, builds a ProblemSetPlan whose lambda holds the per-trial rule, and passes it to
 * problemSetRun, which writes nothing unless every trial succeeds. ProblemSetForClass picks the
 * class function by number. FindBestStepToUsePSC and FindBestStepOverallToUsePSC choose the step
 * whose next step changes the most values.
 */
#include "factory/prjProblemSetClasses.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "common/ErrorReport.h"
#include "engine/Geometry.h"
#include "library/prjFileHandlingRoutines.h"

namespace quovix {

namespace {

// The module name passed with the procedure name when an escaped exception is reported.
constexpr const char* kProblemSetModule = "prjProblemSetClasses";
// Class 12's first two problems multiply this property whatever the associations say.
constexpr std::int32_t kRankProperty = 11;
// Just below the largest double: any X value is smaller.
constexpr double kLargestX = 1.7976931348623E+308;

// Works out one trial's target, or fills the refusal and answers false.
using TrialTarget = std::function<bool(std::int32_t trial, double& target, ProblemSetResult& refusal)>;

// What one problem set writes: the objects of input slots 1 and 2 (0 writes
// nothing there) and, when there is a rule, one target per trial.
struct ProblemSetPlan {
    // Written to input slot 1 of every trial when above 0; a zero leaves that slot at the 0 that
    // problemSetRun clears it to.
    std::int32_t slot1Object = 0;
    std::int32_t slot2Object = 0;
    // Left empty when the case has no rule, so every trial's target is written as 0.
    TrialTarget target;
};

// Trial 0 stands for a refusal that concerns no single trial.
ProblemSetResult problemSetRefused(std::string reason, std::int32_t trial = 0) {
    return ProblemSetResult{false, std::move(reason), trial};
}

// A negative trial count becomes 0, so the loops that use it do nothing.
std::int32_t problemSetTrials() {
    return std::clamp(lngTrialsGP, 0, engine::TRIALS_MAX);
}

// Object o's property p in trial t at step 1.
double startValue(std::int32_t object, std::int32_t property, std::int32_t trial) {
    return dblTrialValuesGP(object, property, trial, 1);
}

// std::nearbyint follows the current rounding mode; under the default mode, ties go to the even
// whole number, so 2.5 gives 2 and 3.5 gives 4.
double roundedHalfEven(double value) {
    return std::nearbyint(value);
}

// Used only for object numbers that objectNumberValid rejects, with the role "Primary" or
// "Secondary".
std::string objectNumberRefusal(const char* role, std::int32_t number) {
    return std::string("The ") + role + " Object number " + std::to_string(number) +
           " is not the number of an object, so this problem cannot be set.";
}

// Empty when the numbers the case reads are property numbers.
std::string propertyNumbersRefusal(const ProblemSetChoice& choice, bool needsX, bool needsY) {
    // Property 0 is rejected as well, so an X or Y with no association fails here before any value
    // is read.
    const auto invalid = [](std::int32_t p) { return p < 1 || p > engine::PROPERTIES_MAX; };
    if (needsX && invalid(choice.propertyX)) {
        return "No property is associated with the screen X co-ordinate (" +
               std::to_string(choice.propertyX) + "), so this problem cannot be set.";
    }
    if (needsY && invalid(choice.propertyY)) {
        return "No property is associated with the screen Y co-ordinate (" +
               std::to_string(choice.propertyY) + "), so this problem cannot be set.";
    }
    return {};
}

// Object 0 is outside the range, so an unchosen object is refused rather than read.
bool objectNumberValid(std::int32_t number) {
    return number >= 1 && number <= engine::OBJECTS_MAX;
}

// The square root, or a refusal naming the trial when the value is negative.
bool squareRootOf(double value, std::int32_t trial, double& root, ProblemSetResult& refusal) {
    // NaN and infinities are refused as well as negatives, so a target written through root is
    // always a finite number.
    if (value < 0 || !std::isfinite(value)) {
        refusal = problemSetRefused("Trial " + std::to_string(trial) + ": the square root of " +
                                        trialValueText(value) +
                                        " cannot be taken, so this problem cannot be set for this trial set.",
                                    trial);
        return false;
    }
    root = std::sqrt(value);
    return true;
}

// Plain Euclidean distance in the X-Y plane at step 1: objects at (3, 4) and (0, 0) give 5.
double distanceBetween(std::int32_t a, std::int32_t b, std::int32_t x, std::int32_t y, std::int32_t trial) {
    const double dx = startValue(a, x, trial) - startValue(b, x, trial);
    const double dy = startValue(a, y, trial) - startValue(b, y, trial);
    return std::sqrt(dx * dx + dy * dy);
}

// Works every target out first; only a complete set is written.
ProblemSetResult problemSetRun(TrialInputArray& trialInputs, TrialTargetArray& trialTargets,
                               const ProblemSetPlan& plan) {
    // Slot t of worked holds trial t's target; slot 0 is never used.
    const std::int32_t trials = problemSetTrials();
    std::vector<double> worked(static_cast<std::size_t>(trials) + 1, 0.0);
    if (plan.target) {
        for (std::int32_t t = 1; t <= trials; ++t) {
            ProblemSetResult refusal;
            // Returning here, before the writing loop, leaves both arrays exactly as they were.
            if (!plan.target(t, worked[static_cast<std::size_t>(t)], refusal)) return refusal;
        }
    }
    // Each trial's inputs and all its targets are cleared first, so nothing from an earlier set
    // survives; trials above the clamped count are not touched.
    for (std::int32_t t = 1; t <= trials; ++t) {
        for (int slot = 0; slot <= TrialInputArray::kUpperBounds[0]; ++slot) trialInputs(slot, t) = 0;
        for (int o = 0; o <= engine::OBJECTS_MAX; ++o) {
            for (int p = 0; p <= engine::PROPERTIES_MAX; ++p) trialTargets(o, p, t) = 0;
        }
        if (plan.slot1Object > 0) trialInputs(1, t) = plan.slot1Object;
        if (plan.slot2Object > 0) trialInputs(2, t) = plan.slot2Object;
        // Only the (0, 0) target carries the answer; every other object-property target of the
        // trial stays 0.
        trialTargets(0, 0, t) = worked[static_cast<std::size_t>(t)];
    }
    return ProblemSetResult{true, {}, 0};
}

// Reports what escaped a procedure and refuses the set.
ProblemSetResult problemSetFailed(const char* procedure) {
    // Called only from catch blocks, where the exception being reported is the current one.
    reportCurrentException(procedure, kProblemSetModule);
    return problemSetRefused("The problem set could not be worked out.");
}

// The number of changed (trial, object, property) values between step s and s + 1.
std::int32_t changesAtStep(std::int32_t step, std::int32_t firstObject, std::int32_t lastObject,
                           const std::vector<std::int32_t>& properties) {
    const std::int32_t trials = problemSetTrials();
    std::int32_t changes = 0;
    // Index 0 of properties is skipped, which is why FindBestStepToUsePSC passes {0,
    // propertyNumber}.
    for (std::size_t i = 1; i < properties.size(); ++i) {
        const std::int32_t p = properties[i];
        if (p < 0 || p > engine::PROPERTIES_MAX) continue;
        for (std::int32_t t = 1; t <= trials; ++t) {
            // The object range is clamped to the array, so a range beyond it counts only the
            // objects that exist.
            for (std::int32_t o = std::max(firstObject, 0); o <= std::min(lastObject, engine::OBJECTS_MAX);
                 ++o) {
                // Each differing (trial, object, property) counts once: with 2 trials, objects 1
                // to 3 and one property that changes only for object 2 in both trials, the count
                // is 2.
                if (dblTrialValuesGP(o, p, t, step) != dblTrialValuesGP(o, p, t, step + 1)) ++changes;
            }
        }
    }
    return changes;
}

}  // namespace

// Empty for every class and case pair except class 13 cases 2 to 4 and class 14 cases other than
// 2; class 14 case 1 gets its own text.
std::string problemSetRuleMissing(std::int32_t methodClass, std::int32_t problemCase) {
    if (methodClass == 13 && problemCase >= 2 && problemCase <= 4) {
        return "Case " + std::to_string(problemCase) + " not yet set up!";
    }
    if (methodClass == 14 && problemCase == 1) return "The method is NOT yet written - see Library!";
    if (methodClass == 14 && problemCase != 2) return "Not done yet!";
    return {};
}

ProblemSetResult ProblemSetClass11_PSC(TrialInputArray& trialInputs, TrialTargetArray& trialTargets,
                                       const ProblemSetChoice& choice) {
    try {
        const std::int32_t r = choice.objectR;
        // Only the primary object is checked and written (to slot 1); slot 2 stays 0 for every
        // case.
        if (!objectNumberValid(r)) return problemSetRefused(objectNumberRefusal("Primary", r));
        const std::int32_t x = choice.propertyX;
        const std::int32_t y = choice.propertyY;
        ProblemSetPlan plan{r, 0, {}};
        // The X and Y checks follow the cases that read them; a case outside 1 to 4 reads neither,
        // is not checked, and ends with every target 0.
        const bool usesX = choice.problemCase == 1 || choice.problemCase == 2 || choice.problemCase == 4;
        const bool usesY = choice.problemCase == 2 || choice.problemCase == 3;
        if (const std::string refusal = propertyNumbersRefusal(choice, usesX, usesY); !refusal.empty()) {
            return problemSetRefused(refusal);
        }
        switch (choice.problemCase) {
            case 1:
                // Squares the rounded X: an X of 2.5 rounds to 2 and gives 4.
                plan.target = [=](std::int32_t t, double& target, ProblemSetResult&) {
                    const double rounded = roundedHalfEven(startValue(r, x, t));
                    target = rounded * rounded;
                    return true;
                };
                break;
            case 2:
                // The length of the (X, Y) vector: X 3 and Y 4 give 5, with no rounding.
                plan.target = [=](std::int32_t t, double& target, ProblemSetResult&) {
                    const double vx = startValue(r, x, t);
                    const double vy = startValue(r, y, t);
                    target = std::sqrt(vx * vx + vy * vy);
                    return true;
                };
                break;
            case 3:
            case 4: {
                // Case 3 takes the square root of the rounded Y, case 4 of the rounded X; a
                // negative rounded value refuses the whole set, naming the first such trial.
                const std::int32_t property = choice.problemCase == 3 ? y : x;
                plan.target = [=](std::int32_t t, double& target, ProblemSetResult& refusal) {
                    return squareRootOf(roundedHalfEven(startValue(r, property, t)), t, target, refusal);
                };
                break;
            }
            default:
                break;
        }
        return problemSetRun(trialInputs, trialTargets, plan);
    } catch (...) {
        return problemSetFailed("ProblemSetClass11_PSC");
    }
}

ProblemSetResult ProblemSetClass12_PSC(TrialInputArray& trialInputs, TrialTargetArray& trialTargets,
                                       const ProblemSetChoice& choice) {
    try {
        const std::int32_t r = choice.objectR;
        const std::int32_t s = choice.objectS;
        // Both objects are checked before the properties, so a bad object number is reported even
        // when X or Y is also missing.
        if (!objectNumberValid(r)) return problemSetRefused(objectNumberRefusal("Primary", r));
        if (!objectNumberValid(s)) return problemSetRefused(objectNumberRefusal("Secondary", s));
        const std::int32_t x = choice.propertyX;
        const std::int32_t y = choice.propertyY;
        // Cases 1 and 2 read only property kRankProperty, so they need no X or Y association.
        const bool usesX = choice.problemCase >= 3 && choice.problemCase <= 5;
        const bool usesY = choice.problemCase == 3 || choice.problemCase == 5;
        if (const std::string refusal = propertyNumbersRefusal(choice, usesX, usesY); !refusal.empty()) {
            return problemSetRefused(refusal);
        }
        ProblemSetPlan plan{r, s, {}};
        switch (choice.problemCase) {
            case 1:
                plan.target = [=](std::int32_t t, double& target, ProblemSetResult&) {
                    // A rank of 2 for r and 3 for s gives 6.
                    target = startValue(r, kRankProperty, t) * startValue(s, kRankProperty, t);
                    return true;
                };
                break;
            case 2:
                plan.target = [=](std::int32_t t, double& target, ProblemSetResult& refusal) {
                    // A negative product, such as -2 times 3, refuses the set for that trial and
                    // stops the loop.
                    const double product = startValue(r, kRankProperty, t) * startValue(s, kRankProperty, t);
                    return squareRootOf(product, t, target, refusal);
                };
                break;
            case 3:
                plan.target = [=](std::int32_t t, double& target, ProblemSetResult&) {
                    // The same distance as class 14 measures, here between r and s.
                    target = distanceBetween(r, s, x, y, t);
                    return true;
                };
                break;
            case 4:
                plan.target = [=](std::int32_t t, double& target, ProblemSetResult& refusal) {
                    // The geometric mean of the two X values; X values of opposite sign give a
                    // negative product and a refusal.
                    return squareRootOf(startValue(r, x, t) * startValue(s, x, t), t, target, refusal);
                };
                break;
            case 5:
                plan.target = [=](std::int32_t t, double& target, ProblemSetResult&) {
                    // The target is whatever engine::AngleAbsolute returns for r's (X, Y) then s's
                    // (X, Y), in that order.
                    target = engine::AngleAbsolute(startValue(r, x, t), startValue(r, y, t),
                                                   startValue(s, x, t), startValue(s, y, t));
                    return true;
                };
                break;
            default:
                break;
        }
        return problemSetRun(trialInputs, trialTargets, plan);
    } catch (...) {
        return problemSetFailed("ProblemSetClass12_PSC");
    }
}

ProblemSetResult ProblemSetClass13_PSC(TrialInputArray& trialInputs, TrialTargetArray& trialTargets,
                                       const ProblemSetChoice& choice) {
    try {
        if (const std::string missing = problemSetRuleMissing(13, choice.problemCase); !missing.empty()) {
            return problemSetRefused(missing);
        }
        // No object is written to either slot; only the target is.
        ProblemSetPlan plan;
        if (choice.problemCase == 1) {
            if (const std::string refusal = propertyNumbersRefusal(choice, true, false); !refusal.empty()) {
                return problemSetRefused(refusal);
            }
            const std::int32_t x = choice.propertyX;
            // Objects 1 to objectCount are scanned; a count of 0 or less leaves chosen at 0.
            const std::int32_t objects = std::clamp(choice.objectCount, 0, engine::OBJECTS_MAX);
            plan.target = [=](std::int32_t t, double& target, ProblemSetResult&) {
                double best = kLargestX;
                std::int32_t chosen = 0;
                for (std::int32_t j = 1; j <= objects; ++j) {
                    // Strict less-than keeps the lowest-numbered object among equal X values, and
                    // the target is that object's number, not its X value.
                    if (startValue(j, x, t) < best) {
                        best = startValue(j, x, t);
                        chosen = j;
                    }
                }
                target = chosen;
                return true;
            };
        }
        return problemSetRun(trialInputs, trialTargets, plan);
    } catch (...) {
        return problemSetFailed("ProblemSetClass13_PSC");
    }
}

ProblemSetResult ProblemSetClass14_PSC(TrialInputArray& trialInputs, TrialTargetArray& trialTargets,
                                       const ProblemSetChoice& choice) {
    try {
        if (const std::string missing = problemSetRuleMissing(14, choice.problemCase); !missing.empty()) {
            return problemSetRefused(missing);
        }
        // Reached only for case 2, as problemSetRuleMissing refuses every other case of class 14.
        const std::int32_t r = choice.objectR;
        if (!objectNumberValid(r)) return problemSetRefused(objectNumberRefusal("Primary", r));
        if (const std::string refusal = propertyNumbersRefusal(choice, true, true); !refusal.empty()) {
            return problemSetRefused(refusal);
        }
        const std::int32_t x = choice.propertyX;
        const std::int32_t y = choice.propertyY;
        const std::int32_t objects = std::clamp(choice.objectCount, 0, engine::OBJECTS_MAX);
        ProblemSetPlan plan{r, 0, [=](std::int32_t t, double& target, ProblemSetResult&) {
                                // Starting at -1 lets any real distance, even 0, beat it, so
                                // chosen stays 0 only when no object other than r is scanned.
                                double best = -1;
                                std::int32_t chosen = 0;
                                for (std::int32_t j = 1; j <= objects; ++j) {
                                    // r itself is skipped; with strict greater-than the
                                    // lowest-numbered of equally distant objects is kept, and the
                                    // target is the farthest object's number.
                                    if (j == r) continue;
                                    const double distance = distanceBetween(r, j, x, y, t);
                                    if (distance > best) {
                                        best = distance;
                                        chosen = j;
                                    }
                                }
                                target = chosen;
                                return true;
                            }};
        return problemSetRun(trialInputs, trialTargets, plan);
    } catch (...) {
        return problemSetFailed("ProblemSetClass14_PSC");
    }
}

ProblemSetResult ProblemSetForClass(std::int32_t methodClass, TrialInputArray& trialInputs,
                                    TrialTargetArray& trialTargets, const ProblemSetChoice& choice) {
    // Each class function catches its own exceptions, so this switch returns a result for every
    // class number.
    switch (methodClass) {
        case 11:
            return ProblemSetClass11_PSC(trialInputs, trialTargets, choice);
        case 12:
            return ProblemSetClass12_PSC(trialInputs, trialTargets, choice);
        case 13:
            return ProblemSetClass13_PSC(trialInputs, trialTargets, choice);
        case 14:
            return ProblemSetClass14_PSC(trialInputs, trialTargets, choice);
        default:
            // Any class outside 11 to 14 is refused without touching either array.
            return problemSetRefused("Class " + std::to_string(methodClass) + " has no static problem set.");
    }
}

// Same search as FindBestStepOverallToUsePSC for one property.
std::int32_t FindBestStepToUsePSC(std::int32_t firstObject, std::int32_t lastObject,
                                  std::int32_t propertyNumber) {
    return FindBestStepOverallToUsePSC(firstObject, lastObject, {0, propertyNumber});
}

std::int32_t FindBestStepOverallToUsePSC(std::int32_t firstObject, std::int32_t lastObject,
                                         const std::vector<std::int32_t>& propertyList) {
    try {
        // A step count above STEPS_MAX is capped, so step s + 1 is never beyond the array.
        const std::int32_t steps = std::clamp(lngStepsGP, 0, engine::STEPS_MAX);
        std::int32_t best = 0;
        std::int32_t bestChanges = 0;
        // The last step has no next step to compare with, so s runs to steps - 1; fewer than two
        // steps return 0.
        for (std::int32_t s = 1; s < steps; ++s) {
            const std::int32_t changes = changesAtStep(s, firstObject, lastObject, propertyList);
            // Strict greater-than keeps the earliest step among equal counts, and a step with no
            // changes is never chosen, so 0 also means nothing changed.
            if (changes > bestChanges) {
                bestChanges = changes;
                best = s;
            }
        }
        return best;
    } catch (...) {
        // Any failure answers 0, the same as finding no change.
        reportCurrentException("FindBestStepOverallToUsePSC", kProblemSetModule);
        return 0;
    }
}

}  // namespace quovix
