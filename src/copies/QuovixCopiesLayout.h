#pragma once
// Placing the run window among the windows of the running copies.

#include <cstdint>
#include <optional>

#include "platform/ScreenInfo.h"
#include "ui/WindowPlacement.h"

namespace quovix::ui {
class QuovixForm;
}

namespace quovix {

// What decides where a copy's run window goes. Sizes in pixels, the frame included.
struct CopyWindowRequest {
    platform::PixelRect screen;     // the area the copies' windows are tiled over
    platform::PixelRect available;  // the screen less its panels: every window stays inside it
    int frameWidth = 0;
    int frameHeight = 0;
    std::int32_t copies = 1;    // running
    std::int32_t position = 1;  // this copy's among them, from 1
    bool tiled = true;          // the Office's "arrange duplicate copies automatically"
};

// The frame's top-left for the copy's window: tiled among the copies' windows
// (tiled, several copies), else centred with this copy's offset; always inside
// the available area. None when the tiling has no place for the window: it
// stays where it is.
std::optional<ui::FramePoint> copyWindowPlace(const CopyWindowRequest& request);

// Places the window by this copy's position among the live copies, tiled over
// the whole screen (wholeScreen true) or the usable work area. A copy running
// alone is centred; a minimised window stays where it is, and one the tiling
// has no place for stays where it is, inside the screen.
void MultiCopyLayoutPQC(ui::QuovixForm& window, bool wholeScreen);

}  // namespace quovix
