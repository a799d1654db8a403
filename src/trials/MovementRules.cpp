/*
 * Turns the window's confirmed rows into a plan, then writes trial values step by step.
 * planDynamicTrials checks in a fixed order (the Speed property, the screen associations, each
 * row's objects and number, then the signs of speed and radii) and returns the first refusal as a
 * message, setting the plan only when all pass. generateDynamicTrials runs that plan over a
 * TrialValueArray indexed as object, property, trial, step, reading step s and writing step s + 1.
 */
#include "trials/MovementRules.h"

#include <cmath>

#include "common/libMathsFunctions.h"
#include "common/libStringHandling.h"
#include "engine/Geometry.h"
#include "forms/NumericEntry.h"
#include "language/ScreenProperties.h"
#include "trials/DynamicGeneratorRules.h"

namespace quovix {

namespace {

bool orbits(int action) {
    return action == kActionClockwiseOrbit || action == kActionAntiClockwiseOrbit;
}

bool tangents(int action) {
    return action == kActionClockwiseTangent || action == kActionAntiClockwiseTangent;
}

// The row's number box as a whole number 0 to 359; none when it holds less.
std::optional<double> rowNumber(const std::string& text) {
    // An empty committed text means the box held no usable number for the 0 to 359 field.
    const std::string committed = numericEntryCommitted(text, NumericField{0, 359, "", false});
    if (committed.empty()) return std::nullopt;
    return numericTextValue(committed);
}

// The rows with their objects and numbers found; a message for the first that fails.
std::string resolveRows(const MovementRequest& request, MovementPlan& plan) {
    // The first failing row returns at once with plan.rows part filled; planDynamicTrials then
    // never sets the plan.
    for (std::size_t r = 0; r < request.rows.size(); ++r) {
        const MovementRowEntry& entry = request.rows[r];
        const std::string row = std::to_string(r + 1);
        MovementRow resolved;
        resolved.action = entry.action;
        resolved.mover = objectNumber(request.objectNames, entry.mover);
        if (resolved.mover < 1)
            return "The Object '" + entry.mover + "' on row " + row + " is not in this Environment";
        if (actionHasDestination(entry.action)) {
            resolved.destination = objectNumber(request.objectNames, entry.destination);
            if (resolved.destination < 1)
                return "The Object '" + entry.destination + "' on row " + row + " is not in this Environment";
        } else if (entry.action == kActionAngle || entry.action == kActionExpand) {
            const std::optional<double> number = rowNumber(entry.number);
            if (!number) return "Please complete the number on row " + row;
            resolved.number = *number;
        } else {
            // An action outside 0 to 7 also ends here with the number message.
            return "Please complete the number on row " + row;
        }
        plan.rows.push_back(resolved);
    }
    return {};
}

// The orbit and tangent rules need a speed and radii that are not negative.
std::string domainRefusal(const MovementRequest& request, const MovementPlan& plan,
                          const TrialValueArray& values) {
    // Step 1 is enough: the rules write only X, Y and radius, and an expansion multiplies the
    // radius by (number + 100) / 100 with number 0 to 359, so a sign that starts not negative
    // stays so, provided Speed is none of the three screen properties.
    for (std::int32_t t = 1; t <= plan.trials; ++t) {
        for (std::size_t r = 0; r < plan.rows.size(); ++r) {
            const MovementRow& row = plan.rows[r];
            const std::string rowText = std::to_string(r + 1);
            // A negative speed makes h = g / 2 negative, so h / distance could fall below -1 for
            // ArcCosLMF, or divide by a zero distance.
            if (orbits(row.action) && values(row.mover, plan.propertySpeed, t, 1) < 0) {
                return "The Object '" + request.rows[r].mover + "' on row " + rowText +
                       " has a negative Speed in Trial " + std::to_string(t) + " and cannot orbit";
            }
            // Both radii count because the tangent rule takes the arcsine of their sum over the
            // distance.
            if (tangents(row.action) && (values(row.mover, plan.propertyRadius, t, 1) < 0 ||
                                         values(row.destination, plan.propertyRadius, t, 1) < 0)) {
                return "The Objects on row " + rowText + " have a negative Radius in Trial " +
                       std::to_string(t) + " and cannot move on a tangent";
            }
        }
    }
    return {};
}

}  // namespace

std::int32_t objectNumber(const std::vector<std::string>& names, const std::string& name) {
    for (std::size_t k = 1; k < names.size(); ++k) {
        if (names[k] == name) return static_cast<std::int32_t>(k);
    }
    return -1;
}

MovementPlanning planDynamicTrials(const MovementRequest& request, const TrialValueArray& values) {
    MovementPlanning planning;
    if (request.speedProperty < 1 || request.speedProperty > engine::PROPERTIES_MAX) {
        planning.message = "There is no property called 'Speed' in this Environment, so no Object can move";
        return planning;
    }
    const std::optional<std::int32_t> x = screenPropertyNumber(request.screenX);
    const std::optional<std::int32_t> y = screenPropertyNumber(request.screenY);
    const std::optional<std::int32_t> radius = screenPropertyNumber(request.screenRadius);
    // Every moving row reads X and Y, and tangents and expansions read the radius, so all three
    // associations must resolve.
    if (!x || !y || !radius) {
        planning.message =
            "Please make the Property Associations first: the Screen X, Y and Radius properties are not set";
        return planning;
    }
    MovementPlan plan;
    plan.trials = request.trials;
    plan.steps = request.steps;
    plan.propertyX = *x;
    plan.propertyY = *y;
    plan.propertyRadius = *radius;
    plan.propertySpeed = request.speedProperty;
    // domainRefusal runs only after every row resolved, since it pairs request.rows with plan.rows
    // by index and reads the destinations found here.
    planning.message = resolveRows(request, plan);
    if (planning.message.empty()) planning.message = domainRefusal(request, plan, values);
    if (planning.message.empty()) planning.plan = std::move(plan);
    return planning;
}

void generateDynamicTrials(const MovementPlan& plan, TrialValueArray& values,
                           const std::function<void(std::int32_t trial)>& onTrial,
                           const std::function<void(std::int32_t step)>& onStep) {
    const std::int32_t px = plan.propertyX;
    const std::int32_t py = plan.propertyY;
    const std::int32_t pr = plan.propertyRadius;
    // Computed once: the tangent heading offset when the objects are already within their radii,
    // and the clockwise orbit offset once that close.
    const double quarterTurn = engine::DegreesToRadians(90);
    for (std::int32_t t = 1; t <= plan.trials; ++t) {
        if (onTrial) onTrial(t);
        // Stops at steps − 1 because each pass writes s + 1; a single step writes nothing.
        for (std::int32_t s = 1; s < plan.steps; ++s) {
            if (onStep) onStep(s);
            for (const MovementRow& row : plan.rows) {
                const std::int32_t m = row.mover;
                // An expansion writes only the radius: number 2 turns a radius of 10 into 102 × 10
                // / 100 = 10.2.
                if (row.action == kActionExpand) {
                    values(m, pr, t, s + 1) = (row.number + 100) * values(m, pr, t, s) / 100;
                    continue;
                }
                double g = values(m, plan.propertySpeed, t, s);
                const double xm = values(m, px, t, s);
                const double ym = values(m, py, t, s);
                double a = 0;
                // row.number is in degrees; with the default 270, sine is -1, so the step takes g
                // off X and leaves Y about where it was.
                if (row.action == kActionAngle) {
                    a = engine::DegreesToRadians(row.number);
                } else {
                    const std::int32_t d = row.destination;
                    const double xd = values(d, px, t, s);
                    const double yd = values(d, py, t, s);
                    const double distance = engine::DistanceBetweenTwoPoints(xm, ym, xd, yd);
                    const double bearing = engine::DegreesToRadians(engine::AngleAbsolute(xm, ym, xd, yd));
                    const double h = g / 2;
                    const double radii = values(m, pr, t, s) + values(d, pr, t, s);
                    switch (row.action) {
                        case kActionTowards:
                            a = bearing;
                            break;
                        // Same line as towards, with the step negated so the object goes the other
                        // way.
                        case kActionAway:
                            a = bearing;
                            g = -g;
                            break;
                        case kActionClockwiseTangent:
                        case kActionAntiClockwiseTangent: {
                            // Radii 5 at distance 10 give c = arcsine(0.5) = 30 degrees off the
                            // bearing; distance > radii with radii not negative keeps the ratio
                            // below 1 and the distance above 0.
                            const double c = distance > radii ? ArcSinLMF(radii / distance) : quarterTurn;
                            a = row.action == kActionClockwiseTangent ? bearing - c : bearing + c;
                            break;
                        }
                        case kActionClockwiseOrbit:
                            // A step of 10 at distance 10 gives h = 5 and arccosine(0.5) = 60
                            // degrees off the bearing; h >= distance also catches distance 0, so
                            // no division by zero.
                            a = bearing - (h >= distance ? quarterTurn : ArcCosLMF(h / distance));
                            break;
                        default:  // the anti-clockwise orbit heads straight in once it is that close
                            a = bearing + (h >= distance ? 0 : ArcCosLMF(h / distance));
                            break;
                    }
                }
                // Sine feeds X and cosine Y, so a heading of 0 adds g to Y and 90 degrees adds g
                // to X; later rows still read step s, not these values.
                values(m, px, t, s + 1) = xm + g * std::sin(a);
                values(m, py, t, s + 1) = ym + g * std::cos(a);
            }
        }
    }
}

}  // namespace quovix
