#pragma once
// Where the program puts its windows. Every place it gives a window (centred
// on the screen or over another window, tiled among the copies' windows, put
// back where it was) keeps the window's whole frame, title bar included,
// inside the screen's available area, the screen less its panels: no window
// opens with its title bar above the screen or beneath its bottom edge.
//
// Positions here are those of the frame's top-left corner, in pixels, as a
// window's pos() reads once the window manager has framed it.

#include <optional>

#include "platform/ScreenInfo.h"

class QWidget;

namespace quovix::ui {

struct FramePoint {
    int left = 0;
    int top = 0;
    bool operator==(const FramePoint&) const = default;
};

// What the window manager adds around a window: the title bar and the borders.
struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool known() const { return left != 0 || top != 0 || right != 0 || bottom != 0; }
};

// How far each further copy's windows stand from the first copy's, right and
// down: about a title bar, so that the title of the window beneath shows.
inline constexpr int kCopyOffsetPixels = 32;

// The frame's top-left nearest to `wanted` at which a frame of that width and
// height lies inside `area`. A frame wider or taller than the area keeps its
// left or top edge (the title bar) on the area's.
FramePoint frameKeptInside(FramePoint wanted, int frameWidth, int frameHeight,
                           const platform::PixelRect& area);

// Centred on `screen`, moved right and down by one offset for each copy before
// this one (position counts the live copies from 1), then kept inside `area`.
FramePoint centredFramePlace(int frameWidth, int frameHeight, const platform::PixelRect& screen,
                             const platform::PixelRect& area, int copyPosition);

// --- the windows themselves

// The window's frame margins: its own once it is framed; before that those of
// the last window that was, else none (offscreen there are none). A window
// without a frame has none.
FrameMargins frameMarginsOf(const QWidget& window);

// Notes the margins the window manager gives this program's windows, as a
// framed window shows them; tests give them where no window manager frames.
void noteFrameMargins(FrameMargins margins);

// The window's size with its frame.
int frameWidthOf(const QWidget& window);
int frameHeightOf(const QWidget& window);

// Where the window's frame stands (its top-left corner).
FramePoint framePointOf(const QWidget& window);

// The area windows may use: the screen's available area, else the screen.
std::optional<platform::PixelRect> availableArea();

// Puts the window's frame at `wanted`, kept inside the available area. A
// window not yet framed is put right again once its window manager has framed
// it, when its title bar is known.
void placeWindowFrame(QWidget& window, FramePoint wanted);

// The window where it is, moved in as far as it leaves the available area.
void keepWindowInside(QWidget& window);

// Called when a window's frame may have become known: notes the margins for
// windows not yet framed and finishes a placement made before the frame was.
void windowFrameMayBeKnown(QWidget& window);

}  // namespace quovix::ui
