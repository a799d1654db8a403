#pragma once
// The size of the primary screen, in pixels.

#include <optional>

namespace quovix::platform {

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }  // first pixel past the rectangle
    int bottom() const { return top + height; }
    bool operator==(const PixelRect&) const = default;
};

class ScreenInfo {
public:
    virtual ~ScreenInfo() = default;

    // The part of the screen that windows may use (the screen less panels and
    // task bars); none when it cannot be had.
    virtual std::optional<PixelRect> workArea() = 0;

    // The whole screen; none when there is no screen.
    virtual std::optional<PixelRect> screenArea() = 0;
};

}  // namespace quovix::platform
