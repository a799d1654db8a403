// The disks of the object display: the row-span painter against the rule it
// stands for (every pixel of the scan square tested on its own), the pixel
// counts of the small radii, clipping, the fourth byte, and the copy of the
// array onto a picture.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "display/prjObjectDisplay.h"
#include "engine/Geometry.h"
#include "library/TrialData.h"

namespace quovix {
namespace {

// At 40 x 30 the array is small enough to compare every pixel for every radius, centre and shape.
constexpr std::int32_t kWidth = 40;
constexpr std::int32_t kHeight = 30;
// Every pixel starts as this, its fourth byte included.
constexpr std::uint32_t kUntouched = 0xAB123456u;
constexpr std::int32_t kColour = 0x00336699;  // red 0x99, green 0x66, blue 0x33

// Every row is filled with kUntouched, so any changed byte, the fourth one included, shows up.
PixelArray untouchedArray(std::int32_t width = kWidth, std::int32_t height = kHeight) {
    PixelArray array;
    array.resize(width, height);
    for (std::int32_t y = 0; y < height; ++y) std::fill_n(array.row(y), width, kUntouched);
    return array;
}

// The rule, pixel by pixel over the rounded scan square: inside when the
// single-precision distance is less than the radius (and, for a ring, not
// less than the radius less 2), clipped to width and height.
PixelArray paintedByTheRule(std::int32_t width, std::int32_t height, std::int32_t cx, std::int32_t cy,
                            float radius, bool circular, bool filled) {
    PixelArray array = untouchedArray();
    const std::uint32_t pixel = pixelOfColour(kColour);
    // Rounds to nearest in the current mode, ties to even by default: a radius of 0.5 at x = 20
    // gives bounds 19.5 and 20.5, both rounding to 20, so the square is one pixel wide.
    const auto bound = [](double v) { return static_cast<long long>(std::nearbyint(v)); };
    for (long long x = bound(cx - static_cast<double>(radius)); x <= bound(cx + static_cast<double>(radius));
         ++x) {
        for (long long y = bound(cy - static_cast<double>(radius));
             y <= bound(cy + static_cast<double>(radius)); ++y) {
            // The distance is worked out in double, then narrowed to float, so the comparison
            // happens in single precision as the rule requires.
            const auto d = static_cast<float>(
                engine::DistanceBetweenTwoPoints(static_cast<double>(x), static_cast<double>(y), cx, cy));
            // A circular shape needs a distance strictly below the radius, so a pixel exactly on
            // the radius is left out; a non-circular one keeps the whole square.
            if (circular && !(d < radius)) continue;
            // Unfilled shapes skip pixels nearer than radius less 2, leaving a band 2 pixels wide.
            if (!filled && d < radius - 2.0f) continue;
            if (x < 0 || x >= width || y < 0 || y >= height) continue;
            std::uint32_t& at = array.row(static_cast<std::int32_t>(y))[x];
            // The fourth byte is kept, and only the low 24 bits take the colour.
            at = (at & 0xFF000000u) | pixel;
        }
    }
    return array;
}

int paintedPixels(const PixelArray& array) {
    int count = 0;
    for (std::int32_t y = 0; y < array.height(); ++y) {
        for (std::int32_t x = 0; x < array.width(); ++x) count += array.row(y)[x] != kUntouched;
    }
    return count;
}

// Raw bytes are compared, so a change to a fourth byte counts as a difference.
bool sameArrays(const PixelArray& a, const PixelArray& b) {
    return a.bytes().size() == b.bytes().size() &&
           std::memcmp(a.bytes().data(), b.bytes().data(), a.bytes().size()) == 0;
}

TEST(DiskDrawing, TheSpanPainterEqualsThePerPixelRuleForEveryRadiusAndCentre) {
    // 70.7 from the middle reaches past every corner, since the half diagonal of 40 x 30 is 25,
    // and 10.4 tests a radius that is not whole.
    const float radii[] = {0.0f, 0.5f, 1.0f, 1.5f, 2.0f, 3.0f, 10.0f, 10.4f, 70.7f};
    // Inside, on every edge and corner, and beyond every edge.
    const std::pair<std::int32_t, std::int32_t> centres[] = {{20, 15},
                                                             {0, 15},
                                                             {kWidth - 1, 15},
                                                             {20, 0},
                                                             {20, kHeight - 1},
                                                             {0, 0},
                                                             {kWidth - 1, kHeight - 1},
                                                             {-5, 15},
                                                             {45, 15},
                                                             {20, -4},
                                                             {20, 33},
                                                             {-8, -8},
                                                             {kWidth + 6, kHeight + 6},
                                                             {-60, 10}};
    struct Shape {
        bool circular;
        bool filled;
    };
    // The four shapes are a filled disk, a ring, a filled square and a square outline.
    for (const Shape shape :
         {Shape{true, true}, Shape{true, false}, Shape{false, true}, Shape{false, false}}) {
        for (const float radius : radii) {
            for (const auto& [cx, cy] : centres) {
                SCOPED_TRACE(::testing::Message()
                             << "radius " << radius << " centre " << cx << ", " << cy << " circular "
                             << shape.circular << " filled " << shape.filled);
                PixelArray painted = untouchedArray();
                paintDisk(painted, kWidth, kHeight, cx, cy, radius, kColour, shape.circular, shape.filled);
                EXPECT_TRUE(sameArrays(painted, paintedByTheRule(kWidth, kHeight, cx, cy, radius,
                                                                 shape.circular, shape.filled)));
            }
        }
    }
}

TEST(DiskDrawing, SmallRadiiPaintTheirKnownCountsAndOnlyTheColourBytes) {
    // Only distances below the radius count: radius 1 keeps just the centre, radius 2 adds the 4
    // neighbours at 1 and the 4 at about 1.41 for 9, and radius 3 adds 16 more for 25.
    const std::pair<float, int> counts[] = {{0.0f, 0}, {1.0f, 1}, {2.0f, 9}, {3.0f, 25}, {10.0f, 305}};
    for (const auto& [radius, expected] : counts) {
        PixelArray array = untouchedArray();
        paintDisk(array, kWidth, kHeight, 20, 15, radius, kColour, true, true);
        EXPECT_EQ(paintedPixels(array), expected) << radius;
        if (expected == 0) continue;
        // In memory order byte 0 is blue and byte 2 is red.
        const std::uint8_t* centre = reinterpret_cast<const std::uint8_t*>(&array.row(15)[20]);
        EXPECT_EQ(centre[0], 0x33) << "blue";
        EXPECT_EQ(centre[1], 0x66) << "green";
        EXPECT_EQ(centre[2], 0x99) << "red";
        EXPECT_EQ(centre[3], 0xAB) << "the fourth byte is never written";
    }
}

TEST(DiskDrawing, NothingIsWrittenBeyondTheArrayOrTheSizeTheCallerGives) {
    // A caller that believes the array larger than it is: only the array is painted.
    PixelArray small = untouchedArray(10, 8);
    // The caller's 1000 x 1000 is limited to the array's own 10 x 8, which is 80 pixels.
    paintDisk(small, 1000, 1000, 5, 4, 70.7f, kColour, true, true);
    EXPECT_EQ(paintedPixels(small), 80);
    // A caller that gives a smaller size: nothing beyond it.
    PixelArray array = untouchedArray();
    // Here the caller's 10 x 8 limits the disk inside the larger array, so row 8 and column 10
    // stay untouched.
    paintDisk(array, 10, 8, 5, 4, 70.7f, kColour, true, true);
    EXPECT_EQ(paintedPixels(array), 80);
    EXPECT_EQ(array.row(8)[0], kUntouched);
    EXPECT_EQ(array.row(0)[10], kUntouched);
}

TEST(DiskDrawing, CentresAndRadiiBeyondThirtyTwoBitsAreClampedAndNaNPaintsNothing) {
    PixelArray array = untouchedArray();
    // Centres and radii far beyond 32 bits do not overflow: a centre at the lowest value with
    // radius 1e30 covers the whole array, and one at the highest value with radius 1e6 misses it.
    paintDisk(array, kWidth, kHeight, std::numeric_limits<std::int32_t>::min(), 0, 1e30f, kColour, true,
              true);
    EXPECT_EQ(paintedPixels(array), kWidth * kHeight) << "a vast disk covers the whole array";
    PixelArray far = untouchedArray();
    paintDisk(far, kWidth, kHeight, std::numeric_limits<std::int32_t>::max(), 15, 1e6f, kColour, true, true);
    EXPECT_EQ(paintedPixels(far), 0);
    // NaN and negative radii paint nothing, and infinity covers the array; NaN > 0 is false, so
    // NaN expects 0.
    for (const float radius : {std::nanf(""), -3.0f, std::numeric_limits<float>::infinity()}) {
        PixelArray other = untouchedArray();
        paintDisk(other, kWidth, kHeight, 20, 15, radius, kColour, true, true);
        EXPECT_EQ(paintedPixels(other), radius > 0 ? kWidth * kHeight : 0) << radius;
    }
}

TEST(DiskDrawing, RemovingPaintsTheEraseColourAndLeavesAHoleInAnOverlappedDisk) {
    // The shared display array is swapped in for this test and emptied at its end, so other tests
    // start without it.
    bytDisplayPixelsGP = untouchedArray();
    const bool on = true;
    const bool off = false;
    // The blue disk goes down first, then the green one over it, which is then removed: removing
    // paints the erase colour, 0x000000, so the overlap becomes black rather than showing blue
    // again, while 10, 15 keeps the blue.
    DisplayOrRemoveObjectPOD(kWidth, kHeight, 10, 15, 8.0f, 0x000000, 0x0000FF, on, on, on);
    DisplayOrRemoveObjectPOD(kWidth, kHeight, 16, 15, 4.0f, 0x000000, 0x00FF00, on, on, on);
    DisplayOrRemoveObjectPOD(kWidth, kHeight, 16, 15, 4.0f, 0x000000, 0x00FF00, on, on, off);
    EXPECT_EQ(bytDisplayPixelsGP.row(15)[16] & 0x00FFFFFFu, 0u) << "a hole of the erase colour";
    EXPECT_EQ(bytDisplayPixelsGP.row(15)[10] & 0x00FFFFFFu, pixelOfColour(0x0000FF));
    bytDisplayPixelsGP.resize(0, 0);
}

TEST(DiskDrawing, AFillInTheSameColourLeavesEveryPixelOfThatColourWhateverWasPaintedSince) {
    PixelArray array = untouchedArray();
    const auto everyPixel = [&array](std::uint32_t expected) {
        int differing = 0;
        for (std::int32_t y = 0; y < kHeight; ++y)
            for (std::int32_t x = 0; x < kWidth; ++x) differing += std::as_const(array).row(y)[x] != expected;
        return differing;
    };
    array.fill(kWidth, kHeight, 0x11, 0x22, 0x33);
    EXPECT_EQ(std::as_const(array).row(0)[0], 0x00112233u) << "blue, green, red, 0";
    paintDisk(array, kWidth, kHeight, 10, 10, 6.0f, kColour, true, true);
    paintDisk(array, kWidth, kHeight, 30, 12, 9.5f, kColour, true, false);
    // The same colour as before still resets every pixel, including those painted since the first
    // fill.
    array.fill(kWidth, kHeight, 0x11, 0x22, 0x33);
    EXPECT_EQ(everyPixel(0x00112233u), 0);
    // Another colour, or pixels written another way, fill the whole array.
    paintDisk(array, kWidth, kHeight, 20, 15, 4.0f, kColour, true, true);
    array.fill(kWidth, kHeight, 0x44, 0x55, 0x66);
    EXPECT_EQ(everyPixel(0x00445566u), 0);
    // A directly written pixel with a nonzero fourth byte is replaced by the next fill as well.
    array.row(3)[7] = 0x12345678u;
    array.fill(kWidth, kHeight, 0x44, 0x55, 0x66);
    EXPECT_EQ(everyPixel(0x00445566u), 0);
}

TEST(DiskDrawing, TrialValuesBecomePixelsOnlyAsWhole32BitNumbers) {
    struct Case {
        double value;
        std::optional<std::int32_t> pixel;
    };
    // Halves round to even, so 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2; values outside the
    // 32-bit range, NaN and infinity give no pixel.
    for (const Case& c :
         {Case{2.5, 2}, Case{3.5, 4}, Case{-2.5, -2}, Case{7.49, 7}, Case{2147483647.0, 2147483647},
          Case{-2147483648.0, std::numeric_limits<std::int32_t>::min()}, Case{2147483648.0, std::nullopt},
          Case{3e9, std::nullopt}, Case{std::nan(""), std::nullopt},
          Case{std::numeric_limits<double>::infinity(), std::nullopt}}) {
        EXPECT_EQ(wholePixelValue(c.value), c.pixel) << c.value;
    }
}

TEST(DiskDrawing, ThePictureGetsTheArrayUprightInTheCommonAreaWithAnOpaqueFourthByte) {
    PixelArray array = untouchedArray(4, 3);
    array.row(0)[0] = 0x00000001u;  // bottom left
    array.row(2)[3] = 0x00000002u;  // top right
    // A picture wider and lower than the array, its rows padded.
    constexpr std::int32_t pictureWidth = 6;
    constexpr std::int32_t pictureHeight = 2;
    // Each picture row holds 6 pixels plus 8 padding bytes, 32 bytes per line.
    constexpr std::ptrdiff_t bytesPerLine = 4 * pictureWidth + 8;
    std::vector<std::uint8_t> picture(bytesPerLine * pictureHeight, 0x11);
    // Only the common area of 4 x 2 is copied, flipped so that the array's bottom row, row 0,
    // lands on the picture's last line, and each copied pixel's fourth byte is set to FF.
    copyPixelArrayToPicture(array, picture.data(), pictureWidth, pictureHeight, bytesPerLine);
    const auto at = [&](int x, int row) {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, picture.data() + bytesPerLine * row + 4 * x, 4);
        return pixel;
    };
    EXPECT_EQ(at(0, 1), 0xFF000001u) << "the array's bottom row is the picture's bottom row";
    EXPECT_EQ(at(3, 0), (kUntouched & 0x00FFFFFFu) | 0xFF000000u) << "array row 1 on the picture's top row";
    EXPECT_EQ(at(4, 0), 0x11111111u) << "beyond the array's width nothing is written";
    EXPECT_EQ(picture[4 * pictureWidth], 0x11) << "nor the padding";
}

TEST(DiskDrawing, StepOneSpreadsOverEveryStepOfEveryTrial) {
    // Trial data is shared, so it is reset before and after to keep other tests clear of these
    // values.
    resetTrialData();
    dblTrialValuesGP(1, 1, 1, 1) = 5;
    dblTrialValuesGP(1, 1, 2, 1) = 7;
    dblTrialValuesGP(7, 32, 20, 1) = -1;
    dblTrialValuesGP(1, 1, 1, 0) = 99;
    dblTrialValuesGP(0, 1, 1, 5) = 42;
    // Each value set at step 1 is copied to every later step, checked here at steps 100 and 37,
    // and the highest indices used, 7, 32 and 20, are spread as well.
    SetupAllTrialsPOD();
    EXPECT_EQ(dblTrialValuesGP(1, 1, 1, 100), 5);
    EXPECT_EQ(dblTrialValuesGP(1, 1, 2, 37), 7);
    EXPECT_EQ(dblTrialValuesGP(7, 32, 20, 100), -1);
    EXPECT_EQ(dblTrialValuesGP(1, 1, 1, 0), 99) << "step 0 keeps its value";
    EXPECT_EQ(dblTrialValuesGP(0, 1, 1, 5), 42) << "object 0 is not touched";
    resetTrialData();
}

}  // namespace
}  // namespace quovix
