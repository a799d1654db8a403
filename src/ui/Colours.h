#pragma once
// Colours travel as the 32-bit numbers the windows were written with:
// 0x00BBGGRR, red in the lowest byte; with the top bit set, 0x80000000 + n
// names system colour n. This is the one place they become QColor.

#include <QColor>

namespace quovix::ui {

// System colours the windows use.
inline constexpr long vbWindowBackground = 0x80000005;
inline constexpr long vbWindowText = 0x80000008;
inline constexpr long vbButtonFace = 0x8000000F;
inline constexpr long vbButtonText = 0x80000012;

// Colours several windows share.
inline constexpr long colourActNext = 0x10EE00;           // the control the user should act on next
inline constexpr long colourStepCaption = 0x119400;       // caption of the current step frame
inline constexpr long colourSelected = 0xFF7444;          // selected grid row, chosen advice level
inline constexpr long colourSortedAscending = 0xDCDCDC;   // header of a column sorted ascending
inline constexpr long colourSortedDescending = 0xB4B4B4;  // header of a column sorted descending

// A value given as a negative 32-bit number (&H8000000F read as a Long) and
// the same bits given as a positive one are the same colour.
inline long normalColourValue(long value) {
    return static_cast<long>(static_cast<unsigned int>(value));
}

inline bool isSystemColour(long value) {
    return (normalColourValue(value) & 0x80000000L) != 0;
}

QColor colourFromValue(long value);

// The 0x00BBGGRR number of a colour (never a system colour).
long valueFromColour(const QColor& colour);

// Black or white, whichever stands out more against the colour (by its
// lightness as the eye sees it): the outline that keeps a text in that
// colour readable on whatever it is drawn over.
long contrastingColour(long value);

}  // namespace quovix::ui
