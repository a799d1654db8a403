#pragma once
// The object display's pixel array and the drawing of objects into it.
//
// The array is one for the whole program: 4 × W × H bytes, the rows bottom-up
// (pixel (x, y) at byte 4 · (x + W · y), y = 0 the bottom row), each pixel
// blue, green, red and a fourth byte that drawing never writes. That is the
// layout of a 32-bit bottom-up bitmap and of the engine's ArrayClearer, so
// the clear and the copy to the screen take it as it lies. Only the display's
// clear re-sizes it (content dropped).
//
// Objects are disks: the pixels whose distance from the whole-pixel centre is
// less than the radius, both compared in single precision. Each row's span
// ends are found with that test and the span is then filled whole, so a disk
// costs a few distance calls a row, not one a pixel.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "display/PropertyAssociations.h"

namespace quovix {

class PixelArray {
public:
    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }

    // Drops the content: every pixel 0 at the new size (a size below 1 gives
    // the empty array).
    void resize(std::int32_t width, std::int32_t height);

    // Paints pixels width by height in one colour with the engine's
    // ArrayClearer (the fourth byte 0). The array remembers a colour it was
    // filled with and the pixels painted since, so that the next fill in that
    // colour only paints those again: a step of the trial player then costs
    // its disks, not the whole screen, before the copy to the picture.
    void fill(std::int32_t width, std::int32_t height, std::int32_t red, std::int32_t green,
              std::int32_t blue);

    // Pixels from..to (inclusive, inside the row) of row y take the pixel
    // value; their fourth byte keeps what it holds.
    void paintSpan(std::int32_t y, std::int64_t from, std::int64_t to, std::uint32_t pixel);

    // Row y (from the bottom): width pixels, each read as a 32-bit number
    // whose low byte is blue. Writing through the row (or the bytes) makes
    // the next fill a whole one.
    std::uint32_t* row(std::int32_t y) {
        forgetFill();
        return pixels_.data() + static_cast<std::size_t>(width_) * y;
    }
    const std::uint32_t* row(std::int32_t y) const {
        return pixels_.data() + static_cast<std::size_t>(width_) * y;
    }
    // The whole array as bytes, for tests.
    std::span<std::uint8_t> bytes();
    std::span<const std::uint8_t> bytes() const;

private:
    void forgetFill() { filled_.reset(); }

    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::vector<std::uint32_t> pixels_;
    // What the last fill painted (its size and pixel value), while nothing but
    // paintSpan has written since; and, row by row, the columns painted since
    // (none where the first lies beyond the last).
    struct Fill {
        std::int32_t width = 0;
        std::int32_t height = 0;
        std::uint32_t pixel = 0;
    };
    std::optional<Fill> filled_;
    std::vector<std::int32_t> paintedFirst_;
    std::vector<std::int32_t> paintedLast_;
};

// The display's array.
extern PixelArray bytDisplayPixelsGP;

// The display's colours (colour numbers): the background it is cleared to and
// objects are removed with, the foreground of its texts; 0 until a trial set
// read or the Workshop sets them. They live here, below the window, so that
// reading a trial set gives them to the display without opening it.
struct DisplayColours {
    std::int32_t background = 0;
    std::int32_t foreground = 0;
};
extern DisplayColours displayColoursGP;

// A trial value as a pixel position, colour or whole radius: the nearest whole
// number, halves to the even neighbour; nothing for NaN, an infinity or a
// value beyond 32 bits, so that the object is not drawn.
std::optional<std::int32_t> wholePixelValue(double value);

// An object as the screen shows it at one trial and step: its centre and
// colour as whole numbers, its radius in single precision (the disk) and as a
// whole number (the drawing order).
struct ObjectOnScreen {
    std::int32_t x = 0;
    std::int32_t y = 0;
    float radius = 0;
    std::int32_t wholeRadius = 0;
    std::int32_t colour = 0;
};

// The object's values at that trial and step read by the drawing properties;
// nothing when one of them is not a number the screen can use. An index
// outside the trial values throws std::out_of_range for the caller's handler.
std::optional<ObjectOnScreen> objectOnScreen(const DrawingProperties& properties, std::int32_t object,
                                             std::int32_t trial, std::int32_t step);

// The objects of the trial set in memory: the upper bound of the current
// Environment's object-name list, at most 7.
std::int32_t displayObjectCount();

// The pixel a colour number (red in its lowest byte) paints: blue in the low
// byte, then green, then red, the fourth byte 0.
std::uint32_t pixelOfColour(std::int32_t colour);

// Paints one object's disk into the array: in colour when draw is on, in the
// erase colour when it is off (which removes the object). Width and height are
// the array's size as the caller knows it; nothing is written outside that or
// outside the array itself, and nothing wraps. The scan square (centre ±
// radius, rounded halves to even) is clamped to the array first. Circular off
// paints the whole square; filled off only a ring 2 pixels wide. A disk of
// radius 0 or less, or NaN, paints nothing. Byte 3 of a pixel is never written.
void DisplayOrRemoveObjectPOD(std::int32_t width, std::int32_t height, std::int32_t x, std::int32_t y,
                              float radius, std::int32_t eraseColour, std::int32_t colour,
                              const bool& circular, const bool& filled, const bool& draw);

// The same on any array (the display's is bytDisplayPixelsGP).
void paintDisk(PixelArray& array, std::int32_t width, std::int32_t height, std::int32_t x, std::int32_t y,
               float radius, std::int32_t colour, bool circular, bool filled);

// For every object 1 to 7, property 1 to 32 and trial 1 to 20, copies the value
// at step 1 into steps 1 to 100; object 0, property 0, trial 0 and step 0 keep
// theirs.
void SetupAllTrialsPOD();

// Copies the array into the rows of a 32-bit picture (top row first, each
// pixel blue, green, red, 0xFF), flipping it upright: array row y lands on
// picture row H − 1 − y. Only the area both share is copied (anchored at the
// bottom left, where the frame starts); the fourth byte is set to 0xFF, since
// a picture with 0 there paints as transparent.
void copyPixelArrayToPicture(const PixelArray& array, std::uint8_t* pictureBits, std::int32_t pictureWidth,
                             std::int32_t pictureHeight, std::ptrdiff_t bytesPerLine);

}  // namespace quovix
