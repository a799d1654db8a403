/*
 * Turns frame sizes, button tags and caption text into the numbers the button frame and centring
 * code need. ButtonFrameLayout takes the border off the frame size once, at construction. Callers
 * ask buttonHeight and buttonWidth first, size the buttons, and then pass the sizes actually taken
 * to top and left. Rounded results go through roundToWholeHalfEven, so 2.5 becomes 2 and 3.5
 * becomes 4. twoLineCaption splits a single-spaced caption at the word boundary that best balances
 * its two lines.
 */
#include "forms/FormLayout.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

#include "common/libStringHandling.h"

namespace quovix {

namespace {

// Room the frame's border and caption take, and where the first slot starts.
constexpr double kFormLayoutBorderHeight = 135;
constexpr double kFormLayoutBorderWidth = 100;
constexpr long kFormLayoutTopMargin = 107;
constexpr double kFormLayoutFirstSlotMargin = 40;
constexpr double kFormLayoutHeightShare = 0.7;
constexpr double kFormLayoutWidthShare = 0.8;
// Beyond this a tag names no sensible slot; a frame never holds that many.
constexpr double kFormLayoutLargestSlot = 1000000;

// Splits on each single space. The loop runs while start is at most size(), so an empty text, or a
// trailing space, still yields a final empty word.
std::vector<std::string> formLayoutWords(const std::string& singleSpaced) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start <= singleSpaced.size()) {
        const std::size_t space = singleSpaced.find(' ', start);
        const std::size_t end = space == std::string::npos ? singleSpaced.size() : space;
        words.push_back(singleSpaced.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

long formLayoutLength(std::string_view text) {
    return static_cast<long>(characterCount(text));
}

}  // namespace

long roundToWholeHalfEven(double value) {
    // The default rounding mode sends halves to the even neighbour.
    return static_cast<long>(std::nearbyint(value));
}

std::optional<long> buttonSlotFromTag(std::string_view tag) {
    const std::optional<double> value = numberFromText(trimSpaces(tag));
    // Non-numbers, infinities, NaN and magnitudes past one million give no slot, which keeps the
    // cast to long within range.
    if (!value || !std::isfinite(*value) || std::fabs(*value) > kFormLayoutLargestSlot) return std::nullopt;
    return roundToWholeHalfEven(*value);
}

ButtonFrameLayout::ButtonFrameLayout(double frameWidth, double frameHeight, long slotCount)
    : innerHeight_(roundToWholeHalfEven(frameHeight - kFormLayoutBorderHeight)),
      innerWidth_(roundToWholeHalfEven(frameWidth - kFormLayoutBorderWidth)),
      slotCount_(slotCount < 1 ? 1 : slotCount) {}

double ButtonFrameLayout::buttonHeight() const {
    return kFormLayoutHeightShare * static_cast<double>(innerHeight_);
}

double ButtonFrameLayout::buttonWidth() const {
    // Example: a 4100-twip frame has an inner width of 4000, so with 4 slots each button is asked
    // for 0.8 * 4000 / 4 = 800 twips.
    return kFormLayoutWidthShare * static_cast<double>(innerWidth_) / static_cast<double>(slotCount_);
}

long ButtonFrameLayout::top(double heightTaken) const {
    // Centres the taken height in the inner height, then adds the top margin; an inner height of
    // 700 and a taken height of 490 give round(105) + 107 = 212.
    return roundToWholeHalfEven((static_cast<double>(innerHeight_) - heightTaken) / 2) + kFormLayoutTopMargin;
}

double ButtonFrameLayout::left(long slot, double widthTaken) const {
    const long width = roundToWholeHalfEven(widthTaken);
    // The width left over after every button is shared out per slot, so half a gap comes before
    // slot 1 and a whole gap lies between neighbours. With an inner width of 4000, 4 slots and a
    // width of 800, the gap is 200, slot 1 starts at 100 + 40 = 140 and slot 2 at 140 + 1000 =
    // 1140.
    const long gap = roundToWholeHalfEven(static_cast<double>(innerWidth_ - slotCount_ * width) /
                                          static_cast<double>(slotCount_));
    return static_cast<double>(gap) / 2 + kFormLayoutFirstSlotMargin +
           static_cast<double>((slot - 1) * (width + gap));
}

std::string twoLineCaption(std::string& text) {
    text = trimSpaces(text);
    if (text.empty()) return "No Caption!";
    ReplaceMultipleCharactersLSH(text, " ", 1);

    std::string head;
    std::string bestHead;
    std::string bestTail;
    // Starts above any realistic difference, so the first split examined replaces it.
    long bestDifference = std::numeric_limits<std::int32_t>::max();
    for (const std::string& word : formLayoutWords(text)) {
        head = head.empty() ? word : trimSpaces(head + " " + word);
        // The text is single-spaced, so the head is a prefix of it.
        const std::string tail = trimSpaces(std::string_view(text).substr(head.size()));
        const long difference = std::labs(formLayoutLength(head) - formLayoutLength(tail));
        // Strict less-than keeps the earliest split on a tie. In "ab cd ef", "ab" | "cd ef" and
        // "ab cd" | "ef" both differ by 3, so the first one is returned.
        if (difference < bestDifference) {
            bestDifference = difference;
            bestHead = head;
            bestTail = tail;
        }
    }
    // With a single word the tail is empty, so the result ends in CR LF.
    return bestHead + "\r\n" + bestTail;
}

double centredStart(double origin, double outer, double inner) {
    // Example: origin 100, outer 1000 and inner 400 give 300 + 100 = 400; an inner larger than the
    // outer starts before the origin.
    return (outer - inner) / 2 + origin;
}

}  // namespace quovix
