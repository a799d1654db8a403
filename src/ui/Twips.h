#pragma once
// Positions and sizes are kept in twips, as the windows were designed: 1440 to
// the inch, 15 to a pixel at the 96 dots per inch that Qt reports here.

#include <cmath>

namespace quovix::ui {

inline constexpr int TwipsPerPixel = 15;

// Nearest whole pixel; a half rounds away from zero.
inline int pixelsFromTwips(double twips) {
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

inline long twipsFromPixels(int pixels) {
    return static_cast<long>(pixels) * TwipsPerPixel;
}

}  // namespace quovix::ui
