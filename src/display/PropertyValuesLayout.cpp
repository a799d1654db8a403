/*
 * Lays out the property values panel from the texts shown and the display's chosen object.
 * PanelMemory carries the longest length and the last object from one call to the next, so the
 * same PanelMemory must be passed every time. Widths are recomputed only when the longest length
 * changes. The action frame shows only when the same nonzero object is laid out twice running.
 */
#include "display/PropertyValuesLayout.h"

#include <algorithm>

namespace quovix {

namespace {

// The floor in twips for the width of the two action buttons.
constexpr long kMinimumButtonWidth = 975;

}  // namespace

PanelLayout propertyValuesLayout(const std::vector<std::string>& shownValues, std::int32_t chosenObject,
                                 const PanelMeasures& measures, PanelMemory& memory) {
    PanelLayout layout;
    // The space between the number box's right edge and the name box's left edge: with the default
    // measures, 480 − 120 − 255 = 105.
    const long gap = measures.nameLeft - measures.numberLeft - measures.numberWidth;
    std::size_t longest = 0;
    for (const std::string& value : shownValues) longest = std::max(longest, value.size());
    // Three values give 4 rows of room; forty values are capped at 32, giving 33.
    const long rows = static_cast<long>(std::min<std::size_t>(shownValues.size(), kPanelRows)) + 1;

    long valueWidth = measures.valueWidth;
    // With an unchanged longest length, valueWidth and panelWidth stay empty and the current box
    // width is used. A longest of 5 gives 5 × 90 + 220 = 670, and with the defaults a panel width
    // of 600 + 255 + 1695 + 670 = 3220.
    if (longest != memory.previousLength) {
        valueWidth = static_cast<long>(longest) * 90 + 220;
        layout.valueWidth = valueWidth;
        layout.panelWidth = 600 + measures.numberWidth + measures.nameWidth + valueWidth;
        memory.previousLength = longest;
    }
    // The first layout for an object never shows the frame; only a repeat does.
    if (chosenObject != 0 && chosenObject == memory.previousObject) {
        layout.frameVisible = true;
        layout.panelHeight = 400 + measures.titleHeight + measures.frameHeight + rows * kPanelRowPitch;
        layout.frameLeft = measures.actionCheckLeft;
        // With the defaults the frame width is 255 + 105 + 1695 + 105 + 615 + 40 = 2815. The
        // buttons are max(1126, 975) = 1126 wide, at 2815 − 1126 − 130 = 1559.
        layout.frameWidth = measures.numberWidth + gap + measures.nameWidth + gap + valueWidth + 40;
        layout.frameTop = rows * kPanelRowPitch + 200;
        layout.buttonWidth =
            std::max(static_cast<long>(0.4 * static_cast<double>(layout.frameWidth)), kMinimumButtonWidth);
        layout.buttonLeft = layout.frameWidth - layout.buttonWidth - 130;
        layout.titleLeft = measures.numberLeft;
    } else {
        layout.panelHeight = measures.titleHeight + 600 + rows * kPanelRowPitch;
    }
    // The object is stored on every call, so alternating between two objects never shows the
    // frame.
    memory.previousObject = chosenObject;
    return layout;
}

std::string panelNotANumberText(std::int32_t property, const std::string& name) {
    return "The value of property " + std::to_string(property) + " (" + name +
           ") is not a number, so nothing has been stored.";
}

}  // namespace quovix
