#pragma once
// The static problem sets: for the object classes 11 to 14 each trial's
// target is worked out from step 1 of the trial set loaded (dblTrialValuesGP)
// for the built-in problem chosen; and, for Process Control, the step at
// which a dynamic trial set changes most.
//
// A problem set is worked out whole before anything is written. Only a
// complete set is kept: the inputs and targets of trials 1 to lngTrialsGP are
// cleared, then the object numbers go into the input slots and each target
// into (0, 0, trial). A problem without a target rule, a bad object or
// property number, or a trial whose target cannot be worked out is refused
// with its reason, and the arrays are left as they were.

#include <cstdint>
#include <string>
#include <vector>

#include "library/TrialData.h"

namespace quovix {

// What a problem set is worked out from.
struct ProblemSetChoice {
    std::int32_t problemCase = 0;  // the chosen problem's number, 1 upward; 0 when none is chosen
    std::int32_t objectR = 0;      // the primary object's number
    std::int32_t objectS = 0;      // the secondary object's number (class 12)
    std::int32_t propertyX = 0;    // the property shown as the screen X co-ordinate
    std::int32_t propertyY = 0;    // the property shown as the screen Y co-ordinate
    std::int32_t objectCount = 0;  // objects of the current Environment (classes 13 and 14)
};

// Done, or refused with the reason and the trial it concerns (0 for none).
struct ProblemSetResult {
    bool done = false;
    std::string refusal;
    std::int32_t trial = 0;
};

// Class 11, one object R: (rounded X) squared, distance to the corner,
// square root of rounded Y, square root of rounded X.
ProblemSetResult ProblemSetClass11_PSC(TrialInputArray& trialInputs, TrialTargetArray& trialTargets,
                                       const ProblemSetChoice& choice);
// Class 12, two objects R and S: cases 1 and 2 multiply property 11 of R and
// S whatever the associations say; then the distance, the root of the X
// product and the bearing from R to S.
ProblemSetResult ProblemSetClass12_PSC(TrialInputArray& trialInputs, TrialTargetArray& trialTargets,
                                       const ProblemSetChoice& choice);
// Class 13, all objects: the object with the smallest X (the lower number on
// a tie). Writes no inputs.
ProblemSetResult ProblemSetClass13_PSC(TrialInputArray& trialInputs, TrialTargetArray& trialTargets,
                                       const ProblemSetChoice& choice);
// Class 14, all objects and R: the object furthest from R (never R; the lower
// number on a tie).
ProblemSetResult ProblemSetClass14_PSC(TrialInputArray& trialInputs, TrialTargetArray& trialTargets,
                                       const ProblemSetChoice& choice);

// The procedure of classes 11 to 14; any other class is refused.
ProblemSetResult ProblemSetForClass(std::int32_t methodClass, TrialInputArray& trialInputs,
                                    TrialTargetArray& trialTargets, const ProblemSetChoice& choice);

// The reason a chosen problem of the class cannot be set, before any trial is
// looked at; empty when the problem has a target rule.
std::string problemSetRuleMissing(std::int32_t methodClass, std::int32_t problemCase);

// The step s (1 to lngStepsGP - 1) at which the most (trial, object) pairs of
// the objects firstObject to lastObject change the property's value between
// step s and s + 1; the earliest on a tie; 0 when nothing changes.
std::int32_t FindBestStepToUsePSC(std::int32_t firstObject, std::int32_t lastObject,
                                  std::int32_t propertyNumber);
// The same, counting over every property of propertyList's elements 1 to its
// end (element 0 is not used).
std::int32_t FindBestStepOverallToUsePSC(std::int32_t firstObject, std::int32_t lastObject,
                                         const std::vector<std::int32_t>& propertyList);

}  // namespace quovix
