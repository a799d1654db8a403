#pragma once
// The primary screen as QGuiApplication reports it.

#include "platform/ScreenInfo.h"

namespace quovix::platform {

class QtScreenInfo : public ScreenInfo {
public:
    std::optional<PixelRect> workArea() override;
    std::optional<PixelRect> screenArea() override;
};

}  // namespace quovix::platform
