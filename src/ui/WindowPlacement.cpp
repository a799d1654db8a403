#include "ui/WindowPlacement.h"

#include <QMargins>
#include <QPoint>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "platform/PlatformServices.h"

namespace quovix::ui {

namespace {

// A placement made while the window was shown but not yet framed, finished
// once the frame is known (the property holds the frame's wanted top-left).
constexpr const char* kPendingFramePlace = "quovixPendingFramePlace";

// The margins of the last window that the window manager framed: windows of
// one program get the same frame.
FrameMargins& lastFrameMarginsSeen() {
    static FrameMargins margins;
    return margins;
}

FrameMargins ownFrameMargins(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    if (!handle || !window.isVisible()) return {};
    const QMargins margins = handle->frameMargins();
    return {margins.left(), margins.top(), margins.right(), margins.bottom()};
}

// Half a length, a half pixel away from zero, as the windows' twips round.
int halfRounded(int length) {
    return static_cast<int>(std::lround(length / 2.0));
}

int keptInsideOnOneAxis(int wanted, int length, int areaStart, int areaLength) {
    if (length >= areaLength) return areaStart;
    return std::clamp(wanted, areaStart, areaStart + areaLength - length);
}

}  // namespace

FramePoint frameKeptInside(FramePoint wanted, int frameWidth, int frameHeight,
                           const platform::PixelRect& area) {
    return {keptInsideOnOneAxis(wanted.left, frameWidth, area.left, area.width),
            keptInsideOnOneAxis(wanted.top, frameHeight, area.top, area.height)};
}

FramePoint centredFramePlace(int frameWidth, int frameHeight, const platform::PixelRect& screen,
                             const platform::PixelRect& area, int copyPosition) {
    const int offset = std::max(0, copyPosition - 1) * kCopyOffsetPixels;
    const FramePoint centred{screen.left + halfRounded(screen.width - frameWidth) + offset,
                             screen.top + halfRounded(screen.height - frameHeight) + offset};
    return frameKeptInside(centred, frameWidth, frameHeight, area);
}

FrameMargins frameMarginsOf(const QWidget& window) {
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint)) return {};
    const FrameMargins own = ownFrameMargins(window);
    if (own.known()) {
        lastFrameMarginsSeen() = own;
        return own;
    }
    return lastFrameMarginsSeen();
}

void noteFrameMargins(FrameMargins margins) {
    lastFrameMarginsSeen() = margins;
}

int frameWidthOf(const QWidget& window) {
    const FrameMargins margins = frameMarginsOf(window);
    return window.width() + margins.left + margins.right;
}

int frameHeightOf(const QWidget& window) {
    const FrameMargins margins = frameMarginsOf(window);
    return window.height() + margins.top + margins.bottom;
}

std::optional<platform::PixelRect> availableArea() {
    platform::ScreenInfo& screen = *platform::services().screen;
    if (std::optional<platform::PixelRect> work = screen.workArea()) return work;
    return screen.screenArea();
}

FramePoint framePointOf(const QWidget& window) {
    const FrameMargins margins = frameMarginsOf(window);
    return {window.geometry().x() - margins.left, window.geometry().y() - margins.top};
}

void placeWindowFrame(QWidget& window, FramePoint wanted) {
    // A surface without a frame (the display over the whole screen) goes where it is put.
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint)) {
        window.move(wanted.left, wanted.top);
        return;
    }
    const FrameMargins margins = frameMarginsOf(window);
    FramePoint place = wanted;
    if (const std::optional<platform::PixelRect> area = availableArea()) {
        place = frameKeptInside(wanted, window.width() + margins.left + margins.right,
                                window.height() + margins.top + margins.bottom, *area);
    }
    window.setProperty(kPendingFramePlace, QVariant());
    if (margins.known()) {
        // The inside goes where the frame leaves it, framed or not yet framed.
        window.setGeometry(place.left + margins.left, place.top + margins.top, window.width(),
                           window.height());
    } else {
        // No frame seen yet: a window shown later is framed where it is put.
        window.move(place.left, place.top);
    }
    // A window shown before the window manager framed it is checked once the frame is known.
    if (window.isVisible() && !ownFrameMargins(window).known())
        window.setProperty(kPendingFramePlace, QPoint(place.left, place.top));
}

void keepWindowInside(QWidget& window) {
    if (window.isMinimized() || window.isMaximized() || window.isFullScreen() ||
        window.windowFlags().testFlag(Qt::FramelessWindowHint))
        return;
    const std::optional<platform::PixelRect> area = availableArea();
    if (!area) return;
    const FramePoint now = framePointOf(window);
    const FramePoint inside = frameKeptInside(now, frameWidthOf(window), frameHeightOf(window), *area);
    if (inside != now) placeWindowFrame(window, inside);
}

void windowFrameMayBeKnown(QWidget& window) {
    if (!ownFrameMargins(window).known()) return;
    frameMarginsOf(window);
    const QVariant pending = window.property(kPendingFramePlace);
    if (!pending.isValid()) return;
    window.setProperty(kPendingFramePlace, QVariant());
    placeWindowFrame(window, {pending.toPoint().x(), pending.toPoint().y()});
}

}  // namespace quovix::ui
