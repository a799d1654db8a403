/*
 * Reports the primary screen's whole geometry and its available geometry as pixel rectangles.
 */
#include "platform/QtScreenInfo.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

namespace quovix::platform {

namespace {

std::optional<PixelRect> pixelRect(const QRect& rect) {
    // An empty rectangle is reported as no area at all, as is a missing primary screen.
    if (rect.isEmpty()) return std::nullopt;
    return PixelRect{rect.x(), rect.y(), rect.width(), rect.height()};
}

}  // namespace

std::optional<PixelRect> QtScreenInfo::workArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? pixelRect(screen->availableGeometry()) : std::nullopt;
}

std::optional<PixelRect> QtScreenInfo::screenArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? pixelRect(screen->geometry()) : std::nullopt;
}

}  // namespace quovix::platform
