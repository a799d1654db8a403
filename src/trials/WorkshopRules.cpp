/*
 * Turns the Workshop's choices into plain values, leaving the window to the caller. workshopMode
 * gives the settings of each Step 1 mode. workshopHeight gives the layout when Step 3 is hidden,
 * and environmentDisplayColours reads the colours from two named properties. workshopRoute decides
 * where Continue goes from the mode and whether associations are done.
 */
#include "trials/WorkshopRules.h"

#include <cmath>

#include "common/ErrorReport.h"
#include "forms/FormLayout.h"

namespace quovix {

namespace {

constexpr const char* kWorkshopRulesModule = "WorkshopRules";
// The buttons stand this far below the top of the hidden Step 3, and the
// window ends this far below the buttons.
constexpr long kButtonsBelowStep3 = 100;
constexpr long kWindowBelowButtons = 750;
// Colours run from 0 to this value, 16777215, the upper end the report text quotes.
constexpr double kLargestColour = 0xFFFFFF;

// The colour a property value names; none when it names no colour.
std::optional<std::int32_t> colourOfValue(double value, const std::string& propertyName) {
    // The accepted span reaches half a unit past each end so that rounding can still land inside.
    // NaN and infinities fail here and are reported.
    if (std::isfinite(value) && value >= -0.5 && value <= kLargestColour + 0.5) {
        const long rounded = roundToWholeHalfEven(value);
        // Rounding half to even decides the edges. -0.5 rounds to 0 and is taken, while 16777215.5
        // rounds to 16777216 and is refused.
        if (rounded >= 0 && rounded <= static_cast<long>(kLargestColour))
            return static_cast<std::int32_t>(rounded);
    }
    // Each refused value is reported as it is read; the caller keeps the colour it had.
    reportError(ErrorInfo{800,
                          "The Environment's property '" + propertyName +
                              "' does not hold a colour from 0 to 16777215, so the display keeps its colour",
                          "environmentDisplayColours", false, kWorkshopRulesModule, "112", 0});
    return std::nullopt;
}

}  // namespace

std::optional<WorkshopMode> workshopMode(int mode) {
    // Fields a mode does not set keep their defaults. Create Static leaves trialFolder empty and
    // Step 3 hidden, and Create Dynamic leaves changeAllowed unset.
    WorkshopMode row;
    switch (mode) {
        case kWorkshopAmendStatic:
            row.methodClass = 11;
            row.trialFolder = "Static";
            row.changeAllowed = true;
            row.step2Caption = "  Step 2   Select an Environment with STATIC Starting Positions  ";
            row.step3Shown = true;
            row.fileBoxText = "Please select a FILE of saved STATIC Starting Positions";
            return row;
        case kWorkshopCreateStatic:
            row.methodClass = 11;
            row.changeAllowed = false;
            row.step2Caption = "  Step 2   Select an Environment in which to Save the STATIC Trial  ";
            return row;
        case kWorkshopCreateDynamic:
            row.methodClass = 21;
            row.trialFolder = "Static";
            row.step2Caption = "  Step 2   Select an Environment in which to Save the Dynamic Trial  ";
            row.step3Shown = true;
            return row;
        default:
            return std::nullopt;
    }
}

WorkshopHeight workshopHeight(bool step3Shown, const WorkshopHeight& atLoad, long frame3Top,
                              long buttonFrameHeight) {
    // With Step 3 hidden, frame 3 at 3000 and a button frame 600 high give a button top of 3100
    // and a window height of 3100 + 600 + 750 = 4450.
    if (step3Shown) return atLoad;
    WorkshopHeight height;
    height.buttonFrameTop = frame3Top + kButtonsBelowStep3;
    height.formHeight = height.buttonFrameTop + buttonFrameHeight + kWindowBelowButtons;
    return height;
}

WorkshopDisplayColours environmentDisplayColours(const std::vector<std::string>& propertyNames,
                                                 const std::vector<double>& propertyValues) {
    WorkshopDisplayColours colours;
    // Index 0 is skipped, and the loop stops at the end of the shorter list.
    for (std::size_t i = 1; i < propertyNames.size() && i < propertyValues.size(); ++i) {
        std::optional<std::int32_t>* target = nullptr;
        if (propertyNames[i] == "ClrBck") target = &colours.background;
        if (propertyNames[i] == "ClrFr") target = &colours.foreground;
        if (!target) continue;
        // A refused value leaves the target as it was, so an earlier good value of the same name
        // survives.
        if (const std::optional<std::int32_t> colour = colourOfValue(propertyValues[i], propertyNames[i]))
            *target = colour;
    }
    return colours;
}

WorkshopRoute workshopRoute(int mode, bool associationsDone) {
    switch (mode) {
        case kWorkshopAmendStatic:
            // Amending and the dynamic generator go to the property associations first; creating a
            // static set never does.
            return associationsDone ? WorkshopRoute::amendOnDisplay : WorkshopRoute::associations;
        case kWorkshopCreateStatic:
            return WorkshopRoute::startingStates;
        case kWorkshopCreateDynamic:
            return associationsDone ? WorkshopRoute::dynamicGenerator : WorkshopRoute::associations;
        default:
            return WorkshopRoute::none;
    }
}

std::string workshopMouseAdviceText() {
    // Lines are separated by CR LF pairs.
    return "You can carry out the following actions with your mouse:\r\n\r\n"
           "1. Move an Object - left click, hold down and MOVE\r\n\r\n"
           "2. Expand an Object - left click near edge, hold down and move OUTWARDS\r\n\r\n"
           "3. Contract an Object - left click near edge, hold down and move INWARDS\r\n\r\n"
           "Any changes you have made will then be saved when you leave by using "
           "the Escape Button or pressing 'End QUOVIX'";
}

std::string workshopUnreadableFileMessage(const std::string& fileName) {
    return "QUOVIX cannot read the trial file '" + fileName + "'. Please choose another file";
}

}  // namespace quovix
