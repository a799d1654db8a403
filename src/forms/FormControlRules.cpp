/*
 * Maps step-frame looks, control kinds and option-button states to the Enabled, colour and bold
 * values the form routines set; an empty optional leaves that property untouched.
 */
#include "forms/FormControlRules.h"

namespace quovix {

FrameLook stepFrameLook(StepFrameLook look) {
    switch (look) {
        case StepFrameLook::Emphasised:
            return {true, kColourStepCaption, true};
        case StepFrameLook::Faded:
            return {std::nullopt, kColourSystemButtonText, false};
        case StepFrameLook::Disabled:
        // Disabled, and any value cast outside the enum, give the same disabled look.
        default:
            return {false, kColourBlack, false};
    }
}

std::optional<long> disabledRowBackColour(int kindCode) {
    switch (kindCode) {
        case kKindCheckBox:
        case kKindLabel:
            return kColourSystemButtonFace;
        case kKindTextBox:
        case kKindComboBox:
            return kColourSystemWindowBackground;
        default:
            return std::nullopt;
    }
}

OptionLook optionButtonLook(bool selected, long colour, bool useBackColour, bool bold) {
    if (!selected) return {false, kColourSystemButtonText, kColourSystemButtonFace};
    // A marked button shown by its back colour keeps its bold and fore colour.
    if (useBackColour) return {std::nullopt, std::nullopt, colour};
    return {bold, colour, std::nullopt};
}

}  // namespace quovix
