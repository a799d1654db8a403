#pragma once
// The movement rules of the dynamic trial generator: how step s + 1 of each
// trial follows from step s when every confirmed row moves its object
// towards, away from, on a tangent or an orbit around another object, at a
// fixed angle, or expands it. Only the X, Y and radius properties change;
// every row reads step s only and writes step s + 1 only.
//
// The checks come first and refuse, with a message, any plan the rules
// cannot carry out, so that the arc functions only ever see a ratio from
// -1 to 1 and nothing is written for a plan that is refused.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "library/TrialData.h"

namespace quovix {

// One confirmed row as the window holds it.
struct MovementRowEntry {
    std::string mover;
    int action = 0;
    std::string destination;  // actions 0 to 5
    std::string number;       // actions 6 (degrees) and 7 (per cent)
};

// What the checks are given.
struct MovementRequest {
    std::int32_t trials = 0;
    std::int32_t steps = 0;
    double screenX = 0;  // the associated property numbers
    double screenY = 0;
    double screenRadius = 0;
    std::int32_t speedProperty = -1;       // the current number of "Speed", -1 when there is none
    std::vector<std::string> objectNames;  // objects at 1 to N
    std::vector<MovementRowEntry> rows;
};

// One row with its objects and number found.
struct MovementRow {
    std::int32_t mover = 0;
    int action = 0;
    std::int32_t destination = 0;
    double number = 0;
};

// The plan the rules carry out.
struct MovementPlan {
    std::int32_t trials = 0;
    std::int32_t steps = 0;
    std::int32_t propertyX = 0;
    std::int32_t propertyY = 0;
    std::int32_t propertyRadius = 0;
    std::int32_t propertySpeed = 0;
    std::vector<MovementRow> rows;
};

// The object's number: the position from 1 of the first name equal to it
// (whole text, letter case counting); -1 when none is.
std::int32_t objectNumber(const std::vector<std::string>& names, const std::string& name);

// Either the plan or the message that refuses it. The speed and radius
// checks read step 1 of trials 1 to T.
struct MovementPlanning {
    std::optional<MovementPlan> plan;
    std::string message;
};
MovementPlanning planDynamicTrials(const MovementRequest& request, const TrialValueArray& values);

// For t = 1 to T, s = 1 to S - 1, the rows in order: step s + 1 of each
// mover from step s. onTrial and onStep, when given, hear each trial and
// step as it begins.
void generateDynamicTrials(const MovementPlan& plan, TrialValueArray& values,
                           const std::function<void(std::int32_t trial)>& onTrial = {},
                           const std::function<void(std::int32_t step)>& onStep = {});

}  // namespace quovix
