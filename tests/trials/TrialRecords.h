#pragma once
// Current-environment records built by hand for the trial-creation cores: a
// few balls with the first-run Library's properties and limits.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "language/CurrentEnvironment.h"
#include "library/FirstRunLibrary.h"
#include "trials/MovementRules.h"

namespace quovix::test {

// The property numbers of the balls, as the Playground has them.
inline constexpr int kBallX = 1;
inline constexpr int kBallY = 2;
inline constexpr int kBallSpeed = 3;
inline constexpr int kBallRadius = 4;
inline constexpr int kBallColour = 5;
inline constexpr int kBallAngle = 6;

struct PropertyDesign {
    std::string id;
    std::string name;
    double value;
    double minimum;
    double maximum;
};

// X Axis, Y Axis, Speed, Radius and Colour by the first-run Library's
// identifiers and names, with values of their own.
inline std::vector<PropertyDesign> ballProperties() {
    return {{kFirstRunXAxisPropertyID, "XAxis", 1000, 0, 10000},
            {kFirstRunYAxisPropertyID, "YAxis", 2000, 0, 10000},
            {kFirstRunSpeedPropertyID, "Speed", 100, 0, 1000},
            {kFirstRunRadiusPropertyID, "Radius", 200, 10, 2000},
            {kFirstRunColourPropertyID, "Colour", 255, 0, 16777215}};
}

inline CurrentObjectRecord objectRecord(const std::vector<PropertyDesign>& properties) {
    CurrentObjectRecord object;
    const std::size_t size = properties.size() + 1;
    object.strPropertyIDs.assign(size, "");
    object.strPropertyNames.assign(size, "");
    object.dblValues.assign(size, 0);
    object.dblMinimum.assign(size, 0);
    object.dblMaximum.assign(size, 0);
    object.dblRangeFrom.assign(size, 0);
    object.dblRangeTo.assign(size, 0);
    object.blnRangeSet.assign(size, false);
    for (std::size_t i = 1; i < size; ++i) {
        const PropertyDesign& p = properties[i - 1];
        object.strPropertyIDs[i] = p.id;
        object.strPropertyNames[i] = p.name;
        object.dblValues[i] = p.value;
        object.dblMinimum[i] = p.minimum;
        object.dblMaximum[i] = p.maximum;
    }
    return object;
}

// An Environment of the named balls, each with the ball properties; the
// Environment's property list names them in the same order.
inline CurrentQuosRecord ballsRecord(const std::vector<std::string>& balls) {
    CurrentQuosRecord record;
    record.strEnvironmentID = "100-000-001";
    record.strEnvironmentName = "Playground";
    record.strObjectNames.push_back("");
    record.Objects.emplace_back();
    for (const std::string& ball : balls) {
        record.strObjectNames.push_back(ball);
        record.Objects.push_back(objectRecord(ballProperties()));
    }
    record.strPropertyNames = {"", "XAxis", "YAxis", "Speed", "Radius", "Colour"};
    return record;
}

// A plan over the balls' X, Y, radius and speed.
inline MovementPlan ballsPlan(std::int32_t trials, std::int32_t steps, std::vector<MovementRow> rows) {
    MovementPlan plan;
    plan.trials = trials;
    plan.steps = steps;
    plan.propertyX = kBallX;
    plan.propertyY = kBallY;
    plan.propertyRadius = kBallRadius;
    plan.propertySpeed = kBallSpeed;
    plan.rows = std::move(rows);
    return plan;
}

}  // namespace quovix::test
