#pragma once
// The arithmetic of the common window pattern, in twips and plain text: the
// button frame's tag slots, two-line button captions, centring and the
// translucency range. The windows apply it in libFormHandler.

#include <optional>
#include <string>
#include <string_view>

namespace quovix {

// Rounds to the nearest whole number, halves to the even neighbour.
long roundToWholeHalfEven(double value);

// The slot a frame button's Tag names: a number, rounded to a whole one; none
// for a tag that is not a number or is absurdly large.
std::optional<long> buttonSlotFromTag(std::string_view tag);

// The button frame's layout. Every button gets the same height and width; a
// button's left follows from its slot, counted from the left, so slot -1 lies
// left of the frame, out of sight. The sizes are asked for first and the
// places then follow from the sizes the buttons actually took (a screen
// rounds them to whole pixels).
class ButtonFrameLayout {
public:
    // frame sizes in twips; slotCount is the largest absolute slot (1 or more).
    ButtonFrameLayout(double frameWidth, double frameHeight, long slotCount);

    double buttonHeight() const;  // 0.7 of the inside height
    double buttonWidth() const;   // 0.8 of the inside width shared by the slots

    // The places, from the height and width the buttons took.
    long top(double heightTaken) const;
    double left(long slot, double widthTaken) const;

    long innerHeight() const { return innerHeight_; }
    long innerWidth() const { return innerWidth_; }

private:
    long innerHeight_;
    long innerWidth_;
    long slotCount_;
};

// The caption on two lines of as nearly equal length as the words allow:
// head, CR LF, tail (the earliest split wins a tie; one word leaves an empty
// second line). Trims the caller's text and shortens its runs of spaces to
// one; an empty text gives "No Caption!".
std::string twoLineCaption(std::string& text);

// Where a box of size inner starts when centred in a box of size outer that
// starts at origin (may be negative).
double centredStart(double origin, double outer, double inner);

// Translucency levels run from 0 (invisible) to 255 (opaque); a level outside
// is replaced by this one.
inline constexpr int kTranslucencyFallbackLevel = 200;
inline bool translucencyLevelValid(int level) {
    return level >= 0 && level <= 255;
}

}  // namespace quovix
