#pragma once
// The rules by which the step-frame and control-group routines pick and
// change controls, stated without windows: the looks of a step frame, rows
// and ranges of control-array indexes, "right of" a reference control, the
// look of a disabled row and of a marked option button.

#include <optional>

namespace quovix {

// The kind codes callers pass around.
inline constexpr int kKindOptionButton = 1;
inline constexpr int kKindCheckBox = 2;
inline constexpr int kKindCommandButton = 3;
inline constexpr int kKindComboBox = 4;
inline constexpr int kKindLabel = 5;
inline constexpr int kKindTextBox = 6;

// Colours as 0x00BBGGRR numbers; the top bit names a system colour.
inline constexpr long kColourSystemWindowBackground = 0x80000005;
inline constexpr long kColourSystemButtonFace = 0x8000000F;
inline constexpr long kColourSystemButtonText = 0x80000012;
inline constexpr long kColourStepCaption = 1152000;  // 0x119400, dark green
inline constexpr long kColourActNext = 1109504;      // 0x10EE00, bright green
inline constexpr long kColourBlack = 0;

// The three looks of a step frame. A faded frame keeps its Enabled state, so
// the user can go back to a completed step.
enum class StepFrameLook { Emphasised, Faded, Disabled };
struct FrameLook {
    std::optional<bool> enabled;  // none: left as it is
    long foreColour;
    bool bold;
};
FrameLook stepFrameLook(StepFrameLook look);

// The row a control belongs to: its Index in a control array, -1 outside one.
inline int rowOfControl(bool isArrayMember, int index) {
    return isArrayMember ? index : -1;
}

// Strictly right: a control at the same Left is not right of the reference.
inline bool isRightOf(long left, long referenceLeft) {
    return left > referenceLeft;
}

// first <= index <= last; a first above the last puts every index out.
inline bool indexInRange(int index, int first, int last) {
    return first <= index && index <= last;
}

// The back colour a control of a disabled row takes; none for the kinds that
// a row disable leaves alone (option and command buttons).
std::optional<long> disabledRowBackColour(int kindCode);

// What marking an option group sets on one option button; none leaves the
// property as it is.
struct OptionLook {
    std::optional<bool> bold;
    std::optional<long> foreColour;
    std::optional<long> backColour;
};
OptionLook optionButtonLook(bool selected, long colour, bool useBackColour, bool bold);

}  // namespace quovix
