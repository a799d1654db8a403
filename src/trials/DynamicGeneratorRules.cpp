/*
 * Keeps the generator window's layout arithmetic, choice filters and Step 1 checks as free
 * functions that touch no control. The action list's order is the action numbering, so a list
 * index is the action every other function takes. Object lists skip index 0 and hold the objects
 * at 1 to N.
 */
#include "trials/DynamicGeneratorRules.h"

#include <algorithm>

#include "common/libStringHandling.h"
#include "engine/Constants.h"
#include "forms/FormLayout.h"

namespace quovix {

const std::vector<std::string>& generatorActionTexts() {
    // Index 6 must stay the angle and 7 the expansion to match kActionAngle and kActionExpand;
    // reordering this list means moving the constants with it.
    static const std::vector<std::string> texts = {"towards the",
                                                   "away from the",
                                                   "in a clockwise tangent around the",
                                                   "in a clockwise orbit around the",
                                                   "in an anti-clockwise tangent around the",
                                                   "in an anti-clockwise orbit around the",
                                                   "at an angle of",
                                                   "expands at a percentage rate per step of"};
    return texts;
}

bool actionHasDestination(int action) {
    // Depends on the six destination actions being numbered 0 to 5 without a gap; 6, 7 and any
    // number outside 0 to 7 give false.
    return action >= kActionTowards && action <= kActionAntiClockwiseOrbit;
}

std::string actionNumberDefault(int action) {
    if (action == kActionAngle) return "270";
    if (action == kActionExpand) return "2";
    return {};
}

long generatorRowTop(int row) {
    return kGeneratorRowTop + kGeneratorRowPitch * (row - 1);
}

long generatorFormHeight(int rows) {
    // The gaps between the Step 1 line and row 1, and between two rows.
    const long g1 =
        roundToWholeHalfEven(kGeneratorRowTop - kGeneratorStepsLabelTop - kGeneratorStepsLabelHeight);
    const long g2 = roundToWholeHalfEven(generatorRowTop(2) - generatorRowTop(1) - kGeneratorRowHeight);
    // Both gaps come to 105 with the design values (2640 − 2280 − 255 and 840 − 735), so the sum
    // is 2640 + 105 + 840 n + 975 + 600 = 4320 + 840 n; seven rows give 10200.
    return roundToWholeHalfEven(kGeneratorStepsLabelTop + kGeneratorStepsLabelHeight + g1 +
                                rows * kGeneratorRowHeight + (rows + 1) * g2 + kGeneratorButtonFrameHeight +
                                600);
}

std::vector<std::string> freeObjects(const std::vector<std::string>& names,
                                     const std::vector<std::string>& chosenByRows) {
    std::vector<std::string> free;
    // Index 0 holds no object; the result keeps object order and is empty once every object has a
    // row.
    for (std::size_t k = 1; k < names.size(); ++k) {
        if (std::find(chosenByRows.begin(), chosenByRows.end(), names[k]) == chosenByRows.end())
            free.push_back(names[k]);
    }
    return free;
}

std::vector<std::string> destinationObjects(const std::vector<std::string>& names, const std::string& mover) {
    std::vector<std::string> destinations;
    for (std::size_t k = 1; k < names.size(); ++k) {
        if (names[k] != mover) destinations.push_back(names[k]);
    }
    return destinations;
}

bool rowConfirmAvailable(int action, bool destinationChosen, const std::string& numberText) {
    if (actionHasDestination(action)) return destinationChosen;
    // Only some text is needed here; whether it is a usable number is settled by rowNumber when
    // the plan is made.
    if (action == kActionAngle || action == kActionExpand) return !numberText.empty();
    return false;
}

bool confirmRevealsRow(int row, std::size_t objectsLeft) {
    // Confirming row 7 reveals nothing, and neither does confirming any row when freeObjects found
    // none left.
    return row < kGeneratorRows && objectsLeft > 0;
}

std::string generatorTrialsMessage(std::int32_t limit) {
    std::string message =
        "Please set the Number of Trials at an integer value between 1 and " + std::to_string(limit);
    if (limit < engine::TRIALS_MAX) {
        message += ". You can, in principle, have up to " + std::to_string(engine::TRIALS_MAX) +
                   " Trials but the Static Trial you have used as a starting point only has " +
                   std::to_string(limit) + " Trials.";
    }
    return message;
}

std::string generatorStepsMessage() {
    return "Please set the Number of Steps at an integer value between 1 and " +
           std::to_string(engine::STEPS_MAX);
}

bool stepOneNumberAccepted(std::string text, std::int32_t highest, std::int32_t& number) {
    const std::optional<std::int32_t> value = wholeNumericTextValue(text);
    // On refusal number is left as it was; no whole number, 0 or anything above highest is
    // refused.
    if (!value || *value < 1 || *value > highest) return false;
    number = *value;
    return true;
}

}  // namespace quovix
