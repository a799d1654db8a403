#pragma once
// Tiling the run window among the windows of the running copies.

namespace quovix::ui {
class QuovixForm;
}

namespace quovix {

// Places the window by this copy's position among the live copies, over the
// whole screen (wholeScreen true) or the usable work area. A copy running
// alone is centred; a minimised window, or one the tiling has no place for,
// stays where it is.
void MultiCopyLayoutPQC(ui::QuovixForm& window, bool wholeScreen);

}  // namespace quovix
