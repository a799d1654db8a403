#pragma once
// A window's layout scaled with the window: every control's place is
// recorded once (on the first resize, or when the window asks for a new
// base) and each later resize sets Height, Width, Left and Top to the
// recorded values times the window's height and width ratios. Font sizes are
// recorded but never applied, and a minimised window is left alone, so
// restoring it scales from the same base.
//
// A window with exceptions says, per control, along which axes it scales, or
// places a control itself from its recorded place (a grid whose model holds
// its size).

#include <functional>
#include <vector>

namespace quovix {

namespace ui {
class Control;
class QuovixForm;
}  // namespace ui

// One control's place as it was recorded, in twips.
struct RecordedControlPlace {
    const ui::Control* control = nullptr;
    double height = 0;
    double width = 0;
    double left = 0;
    double top = 0;
    double fontSize = 0;
};

class ProportionalResize {
public:
    // The axes along which a control follows the window.
    struct Axes {
        bool across = true;
        bool down = true;
    };
    using AxesRule = std::function<Axes(const ui::Control& control)>;
    // Places the control from its recorded place and the window's width and
    // height ratios; false leaves it to the common scaling.
    using OwnPlacement = std::function<bool(ui::Control& control, const RecordedControlPlace& recorded,
                                            double widthRatio, double heightRatio)>;

    void setAxesRule(AxesRule rule) { axesRule_ = std::move(rule); }
    void setOwnPlacement(OwnPlacement placement) { ownPlacement_ = std::move(placement); }

    // Nothing while the window is minimised. Otherwise counts the call,
    // records every control's place when this is the first call or recordNow
    // asks for a new base, and then scales every recorded control.
    void FormResize(ui::QuovixForm& form, bool recordNow);

    // Calls since the places were last recorded.
    long lngResizeCount = 0;
    // The window's inside height and width when the places were recorded.
    double dblFormHeightRecorded = 0;
    double dblFormWidthRecorded = 0;

    const std::vector<RecordedControlPlace>& recordedPlaces() const { return recorded_; }

private:
    void recordPlaces(const ui::QuovixForm& form);
    void applyPlaces(ui::QuovixForm& form) const;

    AxesRule axesRule_;
    OwnPlacement ownPlacement_;
    std::vector<RecordedControlPlace> recorded_;
};

// A recorded size or place scaled by a ratio, in whole twips (halves to the
// even neighbour).
long scaledTwips(double ratio, double recordedTwips);

}  // namespace quovix
