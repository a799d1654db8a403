/*
 * Holds the display's pixel array and paints objects into it as disks or squares. PixelArray
 * stores pixels as 32-bit numbers, bottom row first, and after a fill records which columns of
 * each row paintSpan has touched, so that the next fill of the same size and colour repaints only
 * those; a write through row() or the non-const bytes() drops that record. paintDisk clamps a scan
 * square to the array, finds each row's span with DiskTest and paints it through paintSpan. The
 * trial-value helpers turn stored doubles into whole pixel values, and copyPixelArrayToPicture
 * flips the array upright into a picture.
 */
#include "display/prjObjectDisplay.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "common/ErrorReport.h"
#include "engine/Constants.h"
#include "engine/Geometry.h"
#include "engine/PixelArray.h"
#include "language/CurrentEnvironment.h"
#include "library/TrialData.h"

namespace quovix {

static_assert(std::endian::native == std::endian::little,
              "a pixel's 32-bit number is read with blue in its low byte");

PixelArray bytDisplayPixelsGP;
DisplayColours displayColoursGP;

namespace {

constexpr const char* kObjectDisplayModule = "prjObjectDisplay";
// The fourth byte of a pixel: paintSpan keeps it and copyPixelArrayToPicture forces it on.
constexpr std::uint32_t kReservedByte = 0xFF000000u;

// The disk's own test: a pixel dx, dy from the centre is inside when its
// distance, in single precision, is less than the radius.
class DiskTest {
public:
    DiskTest(std::int32_t x, std::int32_t y, float radius) : x_(x), y_(y), radius_(radius) {}

    bool inside(std::int64_t dx, std::int64_t dy) const {
        // The centre is offset in 64 bits, so x_ + dx cannot overflow before the distance is
        // taken.
        const double distance = engine::DistanceBetweenTwoPoints(static_cast<double>(x_ + dx),
                                                                 static_cast<double>(y_ + dy), x_, y_);
        return static_cast<float>(distance) < radius_;
    }

    // The largest dx from 0 to limit that is inside on the row dy, or -1 when
    // even the centre column is not. The distance never shrinks as |dx| grows,
    // so the row's inside pixels run from −reach to +reach; the square root
    // guesses the reach and the test settles it.
    std::int64_t reach(std::int64_t dy, std::int64_t limit) const {
        // Also answers −1 for a negative limit, which paintDisk's clamped square never produces.
        if (limit < 0 || !inside(0, dy)) return -1;
        const double r = radius_;
        // Radius 5, dy 3: the guess is floor(sqrt(25 − 9)) = 4; inside(5, 3) fails, and since a
        // distance of exactly 5 is not less than 5, inside(4, 3) fails too, so the second loop
        // settles on 3. A negative r² − dy² gives a guess of 0.
        const double guess = std::floor(std::sqrt(std::max(0.0, r * r - static_cast<double>(dy) * dy)));
        // The guess is capped at limit, so neither loop looks past the clamped square.
        std::int64_t e = static_cast<std::int64_t>(std::min(guess, static_cast<double>(limit)));
        while (e < limit && inside(e + 1, dy)) ++e;
        while (e > 0 && !inside(e, dy)) --e;
        return e;
    }

private:
    std::int64_t x_;
    std::int64_t y_;
    float radius_;
};

// One end of the scan square: the centre ± the radius, rounded halves to even,
// clamped to 0 .. last before it becomes a whole number.
std::int64_t scanBound(double value, std::int64_t last) {
    // Clamping to −1 .. last + 1 keeps the cast to int64 in range for any finite value; callers
    // then narrow it to 0 .. last. With x 10 and radius 2.5, 7.5 rounds to 8 and 12.5 to 12.
    const double clamped = std::clamp(std::nearbyint(value), -1.0, static_cast<double>(last) + 1.0);
    return static_cast<std::int64_t>(clamped);
}

// The four bytes ArrayClearer writes for a colour: blue, green, red, 0.
std::uint32_t clearedPixel(std::int32_t red, std::int32_t green, std::int32_t blue) {
    // Each channel is cut to its low byte, so fill can compare the result with the recorded fill's
    // pixel.
    return static_cast<std::uint32_t>(blue & 0xFF) | (static_cast<std::uint32_t>(green & 0xFF) << 8) |
           (static_cast<std::uint32_t>(red & 0xFF) << 16);
}

}  // namespace

void PixelArray::resize(std::int32_t width, std::int32_t height) {
    if (width < 1 || height < 1) {
        width_ = 0;
        height_ = 0;
        pixels_.clear();
        pixels_.shrink_to_fit();
        return;
    }
    width_ = width;
    height_ = height;
    // New pixels are all 0, which no fill record describes, so the record is dropped.
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
    filled_.reset();
}

void PixelArray::fill(std::int32_t width, std::int32_t height, std::int32_t red, std::int32_t green,
                      std::int32_t blue) {
    const std::uint32_t pixel = clearedPixel(red, green, blue);
    std::span<std::uint8_t> all{reinterpret_cast<std::uint8_t*>(pixels_.data()), pixels_.size() * 4};
    // The shortcut needs the same size and the same pixel as the recorded fill; anything else
    // repaints the whole area.
    const bool sameFill =
        filled_ && filled_->width == width && filled_->height == height && filled_->pixel == pixel;
    if (sameFill) {
        for (std::size_t y = 0; y < paintedFirst_.size(); ++y) {
            // A row whose first column lies beyond its last was not painted since the fill.
            if (paintedFirst_[y] > paintedLast_[y]) continue;
            // Byte offset of the row's first painted column: width_ 640, row 2, column 10 gives 4
            // · (1280 + 10) = 5160.
            const std::size_t first = 4 * (static_cast<std::size_t>(width_) * y + paintedFirst_[y]);
            engine::ArrayClearer(all.subspan(first), paintedLast_[y] - paintedFirst_[y] + 1, 1, red, green,
                                 blue);
        }
    } else {
        engine::ArrayClearer(all, width, height, red, green, blue);
    }
    filled_ = Fill{width, height, pixel};
    // First at width_ and last at −1 mark each row as unpainted, ready for paintSpan to widen.
    paintedFirst_.assign(static_cast<std::size_t>(height_), width_);
    paintedLast_.assign(static_cast<std::size_t>(height_), -1);
}

void PixelArray::paintSpan(std::int32_t y, std::int64_t from, std::int64_t to, std::uint32_t pixel) {
    if (from > to) return;
    std::uint32_t* pixels = pixels_.data() + static_cast<std::size_t>(width_) * y;
    for (std::int64_t x = from; x <= to; ++x) pixels[x] = (pixels[x] & kReservedByte) | pixel;
    // Without a fill record the painted ranges are not kept, since the next fill paints everything
    // anyway.
    if (!filled_) return;
    const auto row = static_cast<std::size_t>(y);
    // Widens the row's painted range to cover this span; the casts hold because from..to lies
    // inside the row.
    paintedFirst_[row] = std::min(paintedFirst_[row], static_cast<std::int32_t>(from));
    paintedLast_[row] = std::max(paintedLast_[row], static_cast<std::int32_t>(to));
}

std::span<std::uint8_t> PixelArray::bytes() {
    // A caller may write through the span, so the fill record is no longer trusted.
    forgetFill();
    return {reinterpret_cast<std::uint8_t*>(pixels_.data()), pixels_.size() * 4};
}

std::span<const std::uint8_t> PixelArray::bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(pixels_.data()), pixels_.size() * 4};
}

std::optional<std::int32_t> wholePixelValue(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    // Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4.
    const double whole = std::nearbyint(value);
    // Checked before the cast, which would be undefined outside the int32 range.
    if (whole < std::numeric_limits<std::int32_t>::min() || whole > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(whole);
}

std::optional<ObjectOnScreen> objectOnScreen(const DrawingProperties& properties, std::int32_t object,
                                             std::int32_t trial, std::int32_t step) {
    const double radius = dblTrialValuesGP(object, properties.radius, trial, step);
    const std::optional<std::int32_t> x =
        wholePixelValue(dblTrialValuesGP(object, properties.x, trial, step));
    const std::optional<std::int32_t> y =
        wholePixelValue(dblTrialValuesGP(object, properties.y, trial, step));
    const std::optional<std::int32_t> whole = wholePixelValue(radius);
    const std::optional<std::int32_t> colour =
        wholePixelValue(dblTrialValuesGP(object, properties.colour, trial, step));
    if (!x || !y || !whole || !colour) return std::nullopt;
    // The float radius comes from the unrounded value; the whole radius from the rounded one.
    return ObjectOnScreen{*x, *y, static_cast<float>(radius), *whole, *colour};
}

std::int32_t displayObjectCount() {
    const std::size_t names = CurrentQuosGP.strObjectNames.size();
    // The list's first entry is not counted: 4 names give 3 objects, an empty list 0, and the
    // result never exceeds OBJECTS_MAX.
    return static_cast<std::int32_t>(std::min<std::size_t>(names == 0 ? 0 : names - 1, engine::OBJECTS_MAX));
}

std::uint32_t pixelOfColour(std::int32_t colour) {
    // Red and blue swap places and the top byte is dropped: colour 0x123456 gives red 0x56, green
    // 0x34 and blue 0x12, so the pixel is 0x563412.
    const auto bits = static_cast<std::uint32_t>(colour);
    const std::uint32_t red = bits & 0xFFu;
    const std::uint32_t green = (bits >> 8) & 0xFFu;
    const std::uint32_t blue = (bits >> 16) & 0xFFu;
    return blue | (green << 8) | (red << 16);
}

void paintDisk(PixelArray& array, std::int32_t width, std::int32_t height, std::int32_t x, std::int32_t y,
               float radius, std::int32_t colour, bool circular, bool filled) {
    // NaN always stops; a radius of zero or less is rejected here only when circular is on.
    if (std::isnan(radius) || (circular && !(radius > 0.0f))) return;
    // The smaller of the caller's size and the array's own bounds every write.
    const std::int64_t lastX = std::min(width, array.width()) - 1;
    const std::int64_t lastY = std::min(height, array.height()) - 1;
    if (lastX < 0 || lastY < 0) return;
    const std::int64_t left = std::max<std::int64_t>(scanBound(static_cast<double>(x) - radius, lastX), 0);
    const std::int64_t right = std::min(scanBound(static_cast<double>(x) + radius, lastX), lastX);
    const std::int64_t bottom = std::max<std::int64_t>(scanBound(static_cast<double>(y) - radius, lastY), 0);
    const std::int64_t top = std::min(scanBound(static_cast<double>(y) + radius, lastY), lastY);
    // A square wholly off the array paints nothing.
    if (left > right || bottom > top) return;

    const std::uint32_t pixel = pixelOfColour(colour);
    const DiskTest outer(x, y, radius);
    // Pixels inside the smaller disk form the hole, leaving a ring 2 pixels wide.
    const DiskTest inner(x, y, radius - 2.0f);
    // How far the clamped square reaches from the centre column on either side.
    const std::int64_t limit = std::max(std::abs(left - x), std::abs(right - x));
    for (std::int64_t row = bottom; row <= top; ++row) {
        const std::int64_t dy = row - y;
        std::int64_t from = left;
        std::int64_t to = right;
        if (circular) {
            const std::int64_t reach = outer.reach(dy, limit);
            // Rows where even the centre column lies outside the disk are skipped.
            if (reach < 0) continue;
            from = std::max(left, x - reach);
            to = std::min(right, x + reach);
        }
        const auto y32 = static_cast<std::int32_t>(row);
        // A filled shape paints its whole span; otherwise the hole's reach on this row decides
        // whether a gap is cut.
        const std::int64_t hole = filled ? -1 : inner.reach(dy, limit);
        if (hole < 0) {
            array.paintSpan(y32, from, to, pixel);
            continue;
        }
        // With x 10 and a hole reach of 3, the left part ends at column 6 and the right part
        // starts at 14; paintSpan skips a part whose from exceeds its to.
        array.paintSpan(y32, from, std::min(to, x - hole - 1), pixel);
        array.paintSpan(y32, std::max(from, x + hole + 1), to, pixel);
    }
}

void DisplayOrRemoveObjectPOD(std::int32_t width, std::int32_t height, std::int32_t x, std::int32_t y,
                              float radius, std::int32_t eraseColour, std::int32_t colour,
                              const bool& circular, const bool& filled, const bool& draw) {
    try {
        paintDisk(bytDisplayPixelsGP, width, height, x, y, radius, draw ? colour : eraseColour, circular,
                  filled);
    } catch (...) {
        reportCurrentException("DisplayOrRemoveObjectPOD", kObjectDisplayModule);
    }
}

void SetupAllTrialsPOD() {
    try {
        // The loops start at 1, so index 0 of each dimension keeps its values.
        for (int object = 1; object <= engine::OBJECTS_MAX; ++object) {
            for (int property = 1; property <= engine::PROPERTIES_MAX; ++property) {
                for (int trial = 1; trial <= engine::TRIALS_MAX; ++trial) {
                    // Step 1 is read once per trial and copied into steps 2 up to STEPS_MAX.
                    const double first = dblTrialValuesGP(object, property, trial, 1);
                    for (int step = 2; step <= engine::STEPS_MAX; ++step)
                        dblTrialValuesGP(object, property, trial, step) = first;
                }
            }
        }
    } catch (...) {
        reportCurrentException("SetupAllTrialsPOD", kObjectDisplayModule);
    }
}

void copyPixelArrayToPicture(const PixelArray& array, std::uint8_t* pictureBits, std::int32_t pictureWidth,
                             std::int32_t pictureHeight, std::ptrdiff_t bytesPerLine) {
    // Only the overlap is copied, so neither buffer is read or written past its bounds.
    const std::int32_t columns = std::min(array.width(), pictureWidth);
    const std::int32_t rows = std::min(array.height(), pictureHeight);
    for (std::int32_t y = 0; y < rows; ++y) {
        const std::uint32_t* from = array.row(y);
        std::uint8_t* line = pictureBits + bytesPerLine * (pictureHeight - 1 - y);
        // Copied as 32-bit numbers into a buffer the picture owns; memcpy keeps
        // the stores free of aliasing questions and lets the loop vectorise.
        for (std::int32_t x = 0; x < columns; ++x) {
            // The fourth byte is forced on whatever the array holds there.
            const std::uint32_t pixel = from[x] | kReservedByte;
            std::memcpy(line + 4 * static_cast<std::ptrdiff_t>(x), &pixel, sizeof pixel);
        }
    }
}

}  // namespace quovix
