#pragma once
// A screen of the size a test sets.

#include <optional>

#include "platform/ScreenInfo.h"

namespace quovix::platform {

class FakeScreenInfo : public ScreenInfo {
public:
    std::optional<PixelRect> workArea() override { return work; }
    std::optional<PixelRect> screenArea() override { return screen; }

    std::optional<PixelRect> work = PixelRect{0, 0, 1920, 1040};
    std::optional<PixelRect> screen = PixelRect{0, 0, 1920, 1080};
};

}  // namespace quovix::platform
