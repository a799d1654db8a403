/*
 * Places a copy's run window. MultiCopyLayoutPQC gathers the screen, the work area, the frame size
 * and this copy's position into a CopyWindowRequest. copyWindowPlace turns that request into a
 * frame corner: centred for an untiled or single copy, otherwise tiled by tiledCopyPlace in twips
 * and converted back to pixels. When no place results, the window is only kept inside the screen.
 */
#include "copies/QuovixCopiesLayout.h"

#include "common/ErrorReport.h"
#include "copies/QuovixCopiesStarter.h"
#include "engine/CopyTable.h"
#include "forms/libFormHandler.h"
#include "platform/PlatformServices.h"
#include "ui/QuovixForm.h"
#include "ui/Twips.h"

namespace quovix {

namespace {

constexpr const char* kCopiesLayoutModule = "prjQuovixCopies";

}  // namespace

std::optional<ui::FramePoint> copyWindowPlace(const CopyWindowRequest& request) {
    // A single copy, or tiling switched off, is centred, with an offset that depends on its
    // position.
    if (!request.tiled || request.copies <= 1) {
        return ui::centredFramePlace(request.frameWidth, request.frameHeight, request.screen,
                                     request.available, request.position);
    }
    // The tiling works in twips, as the windows were designed.
    const std::optional<CopyWindowPlace> tile =
        tiledCopyPlace(ui::twipsFromPixels(request.screen.width), ui::twipsFromPixels(request.screen.height),
                       ui::twipsFromPixels(request.frameWidth), ui::twipsFromPixels(request.frameHeight),
                       request.copies, request.position);
    if (!tile) return std::nullopt;
    // Tile offsets are measured from the screen's corner, so that corner is added once they are in
    // pixels.
    const ui::FramePoint wanted{request.screen.left + ui::pixelsFromTwips(static_cast<double>(tile->left)),
                                request.screen.top + ui::pixelsFromTwips(static_cast<double>(tile->top))};
    // Even a tiled place is clamped so the whole frame lies within the work area.
    return ui::frameKeptInside(wanted, request.frameWidth, request.frameHeight, request.available);
}

void MultiCopyLayoutPQC(ui::QuovixForm& window, bool wholeScreen) {
    try {
        if (window.isMinimized()) return;
        const std::int32_t copies = engine::CopiesRunning();
        if (copies == 1) {
            FormCentreAbsoluteLFH(window);
            return;
        }
        const std::optional<platform::PixelRect> screen = platform::services().screen->screenArea();
        const std::optional<platform::PixelRect> available = ui::availableArea();
        // Without either area nothing is placed, and the window stays exactly where it is.
        if (!screen || !available) return;
        // A 1920 by 1080 screen at 0,0 whose work area ends at 1040 tiles over 1920 by 1040 unless
        // wholeScreen is set.
        CopyWindowRequest request;
        // The work area's right and bottom edges, measured from the screen's corner.
        request.screen =
            wholeScreen ? *screen
                        : platform::PixelRect{screen->left, screen->top, available->right() - screen->left,
                                              available->bottom() - screen->top};
        request.available = *available;
        request.frameWidth = ui::frameWidthOf(window);
        request.frameHeight = ui::frameHeightOf(window);
        request.copies = copies;
        request.position = PositionOfCopyInSequencePQC();
        if (const std::optional<ui::FramePoint> place = copyWindowPlace(request)) {
            ui::placeWindowFrame(window, *place);
        } else {
            ui::keepWindowInside(window);
        }
    } catch (...) {
        reportCurrentException("MultiCopyLayoutPQC", kCopiesLayoutModule);
    }
}

}  // namespace quovix
