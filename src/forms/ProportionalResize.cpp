/*
 * Scales every control with its window from places recorded once. FormResize records on the first
 * call, or when asked for a new base, and applyPlaces multiplies each recorded place by the ratio
 * of the current window size to the recorded one. Controls are matched to records by their
 * position in the controls list and checked by pointer, so only controls that keep both position
 * and identity are scaled. Per-control hooks may place a control themselves or limit it to one
 * axis.
 */
#include "forms/ProportionalResize.h"

#include "forms/FormLayout.h"
#include "ui/Control.h"
#include "ui/QuovixForm.h"

namespace quovix {

long scaledTwips(double ratio, double recordedTwips) {
    return roundToWholeHalfEven(ratio * recordedTwips);
}

void ProportionalResize::FormResize(ui::QuovixForm& form, bool recordNow) {
    if (form.isMinimized()) return;
    // The count is raised before the check, so only the first call, or one with recordNow,
    // records; calls 2, 3 and later all scale from that base.
    ++lngResizeCount;
    if (recordNow) lngResizeCount = 1;
    if (lngResizeCount <= 1) recordPlaces(form);
    applyPlaces(form);
}

void ProportionalResize::recordPlaces(const ui::QuovixForm& form) {
    dblFormHeightRecorded = static_cast<double>(form.Height());
    dblFormWidthRecorded = static_cast<double>(form.Width());
    recorded_.clear();
    for (const ui::Control* control : form.controls()) {
        RecordedControlPlace place;
        place.control = control;
        place.height = static_cast<double>(control->Height());
        place.width = static_cast<double>(control->Width());
        place.left = static_cast<double>(control->Left());
        place.top = static_cast<double>(control->Top());
        // A control with no widget records a font size of 0 rather than reading one.
        place.fontSize = control->widget() ? control->FontSize() : 0.0;
        recorded_.push_back(place);
    }
}

void ProportionalResize::applyPlaces(ui::QuovixForm& form) const {
    // Nothing is scaled until a recording with positive sizes exists, which also keeps the ratios
    // from dividing by zero.
    if (dblFormHeightRecorded <= 0 || dblFormWidthRecorded <= 0) return;
    // Example: recorded at 6000 twips tall and now 9000 gives a ratio of 1.5, so a recorded top of
    // 300 becomes 450.
    const double heightRatio = static_cast<double>(form.Height()) / dblFormHeightRecorded;
    const double widthRatio = static_cast<double>(form.Width()) / dblFormWidthRecorded;
    const std::vector<ui::Control*>& controls = form.controls();
    for (std::size_t n = 0; n < controls.size() && n < recorded_.size(); ++n) {
        ui::Control& control = *controls[n];
        const RecordedControlPlace& was = recorded_[n];
        // A control made or removed since the recording has no place of its own here.
        if (was.control != &control || !control.widget()) continue;
        if (ownPlacement_ && ownPlacement_(control, was, widthRatio, heightRatio)) continue;
        const Axes axes = axesRule_ ? axesRule_(control) : Axes{};
        // An axis the rule excludes keeps the control's current place, and -1 is passed for that
        // size.
        control.Move(static_cast<double>(axes.across ? scaledTwips(widthRatio, was.left) : control.Left()),
                     static_cast<double>(axes.down ? scaledTwips(heightRatio, was.top) : control.Top()),
                     axes.across ? static_cast<double>(scaledTwips(widthRatio, was.width)) : -1.0,
                     axes.down ? static_cast<double>(scaledTwips(heightRatio, was.height)) : -1.0);
    }
}

}  // namespace quovix
