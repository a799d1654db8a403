#include "copies/QuovixCopiesLayout.h"

#include <optional>

#include "common/ErrorReport.h"
#include "copies/QuovixCopiesStarter.h"
#include "engine/CopyTable.h"
#include "forms/libFormHandler.h"
#include "platform/PlatformServices.h"
#include "platform/ScreenInfo.h"
#include "services/libUtilitiesVB.h"
#include "ui/QuovixForm.h"
#include "ui/Twips.h"

namespace quovix {

namespace {

constexpr const char* kCopiesLayoutModule = "prjQuovixCopies";

struct CopiesLayoutArea {
    long width = 0;
    long height = 0;
};

// The whole screen's size, or the right and bottom edges of the work area.
std::optional<CopiesLayoutArea> copiesLayoutArea(bool wholeScreen) {
    if (!wholeScreen) return CopiesLayoutArea{ScreenWidthUseableLUVB(), ScreenHeightUseableLUVB()};
    const std::optional<platform::PixelRect> screen = platform::services().screen->screenArea();
    if (!screen) return std::nullopt;
    return CopiesLayoutArea{ui::twipsFromPixels(screen->width), ui::twipsFromPixels(screen->height)};
}

}  // namespace

void MultiCopyLayoutPQC(ui::QuovixForm& window, bool wholeScreen) {
    try {
        if (window.isMinimized()) return;
        const std::int32_t copies = engine::CopiesRunning();
        if (copies == 1) {
            FormCentreAbsoluteLFH(window);
            return;
        }
        const std::optional<CopiesLayoutArea> area = copiesLayoutArea(wholeScreen);
        if (!area) return;
        // The window's own size, its frame included.
        const long w = ui::twipsFromPixels(window.frameGeometry().width());
        const long h = ui::twipsFromPixels(window.frameGeometry().height());
        const std::optional<CopyWindowPlace> place =
            tiledCopyPlace(area->width, area->height, w, h, copies, PositionOfCopyInSequencePQC());
        if (place) window.Move(static_cast<double>(place->left), static_cast<double>(place->top));
    } catch (...) {
        reportCurrentException("MultiCopyLayoutPQC", kCopiesLayoutModule);
    }
}

}  // namespace quovix
