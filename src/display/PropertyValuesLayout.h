#pragma once
// The property values panel's layout, as arithmetic in twips: the value boxes
// widen with the longest value shown, the panel with them, and the action
// frame shows below the rows from the second layout for the same object on.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quovix {

// The panel's rows: one per property, 32 at the most.
inline constexpr int kPanelRows = 32;
inline constexpr long kPanelRowTop = 480;
inline constexpr long kPanelRowPitch = 240;

// The controls' places as the panel stands now.
struct PanelMeasures {
    long numberLeft = 120;
    long numberWidth = 255;
    long nameLeft = 480;
    long nameWidth = 1695;
    long valueWidth = 615;
    long titleHeight = 255;
    long frameHeight = 1215;
    long actionCheckLeft = 120;
};

// What the layout remembers from one call to the next.
struct PanelMemory {
    std::size_t previousLength = 0;
    std::int32_t previousObject = 0;
};

struct PanelLayout {
    // Set when the longest value's length changed: every value box's width, the
    // panel's width (the title then spans it from the left edge).
    std::optional<long> valueWidth;
    std::optional<long> panelWidth;
    long panelHeight = 0;
    bool frameVisible = false;
    long frameLeft = 0;
    long frameTop = 0;
    long frameWidth = 0;
    long buttonWidth = 0;  // cmdAction and cmdAutoTrials
    long buttonLeft = 0;
    std::optional<long> titleLeft;  // with the frame: in line with the numbers
};

// Lays the panel out for the texts of the value boxes shown (rows 1 to their
// count; the others hidden) and the display's chosen object; updates memory.
// The rows' room counts the shown rows and one more, as the first hidden
// box's number does, also when every row is shown.
PanelLayout propertyValuesLayout(const std::vector<std::string>& shownValues, std::int32_t chosenObject,
                                 const PanelMeasures& measures, PanelMemory& memory);

// The advice on a value box that holds no number (type 112, "PVNOTANUMBER").
inline constexpr const char* kPanelNotANumberReference = "PVNOTANUMBER";
std::string panelNotANumberText(std::int32_t property, const std::string& name);

}  // namespace quovix
