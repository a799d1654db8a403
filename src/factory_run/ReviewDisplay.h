#pragma once
// What the review of an object-class Method needs of the object display,
// which lies above the run window: the display's picture of the step under
// review, and the switch from the review state window to the full display.
// The display installs both at start-up; until then the review shows no
// picture.

#include <QImage>
#include <cstdint>
#include <functional>

namespace quovix {

namespace ui {
class QuovixForm;
}

struct ReviewPicture {
    QImage picture;
    long foreColour = 0;
};

struct ReviewDisplayHooks {
    // Draws the trial's step on the display, tracks off, and gives its picture.
    std::function<ReviewPicture(std::int32_t trial, std::int32_t step)> drawStep;
    // Hides the state window and the run window and shows the display, whose
    // Escape (or a click) brings both back.
    std::function<void(ui::QuovixForm& stateWindow)> showDisplay;
};

void setReviewDisplayHooks(ReviewDisplayHooks hooks);
bool reviewDisplayHooksInstalled();
const ReviewDisplayHooks& reviewDisplayHooks();

}  // namespace quovix
