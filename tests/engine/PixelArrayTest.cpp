/*
 * Checks that ArrayClearer paints a row-by-row buffer of four-byte pixels with one colour. It
 * stores the three colour arguments in reverse order and then a zero byte, keeping only each
 * argument's low eight bits. It paints no byte past the last whole pixel of the span, and nothing
 * at all when the width or height is zero or below.
 */
#include "engine/PixelArray.h"

#include <gtest/gtest.h>

#include <vector>

namespace quovix::engine {
namespace {

TEST(PixelArray, FillsEveryPixelBlueGreenRedZero) {
    const int width = 7, height = 5;
    std::vector<std::uint8_t> pixels(4 * width * height, 0xAA);
    ArrayClearer(pixels, width, height, 0x12, 0x34, 0x56);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Pixels run along each row, so with width 7 the pixel at (2, 1) starts at byte 4 * (2
            // + 7) = 36.
            const std::size_t at = 4 * static_cast<std::size_t>(x + width * y);
            EXPECT_EQ(pixels[at + 0], 0x56);
            EXPECT_EQ(pixels[at + 1], 0x34);
            EXPECT_EQ(pixels[at + 2], 0x12);
            EXPECT_EQ(pixels[at + 3], 0);
        }
}

TEST(PixelArray, ColourKeepsLowEightBits) {
    std::vector<std::uint8_t> pixels(4, 0);
    // Each argument keeps its low byte: 256 gives 0x00, -1 gives 0xFF and 0x1FF gives 0xFF, stored
    // in reverse order.
    ArrayClearer(pixels, 1, 1, 0x1FF, -1, 256);
    EXPECT_EQ(pixels, (std::vector<std::uint8_t>{0x00, 0xFF, 0xFF, 0x00}));
}

TEST(PixelArray, NeverWritesOutsideTheArray) {
    struct Case {
        int width, height;
        std::size_t painted;
    };
    // Guard bytes after the 3 pixels of the array must survive every size.
    const Case cases[] = {{0, 5, 0}, {5, 0, 0},     {-3, -4, 0},      {1, 2, 2},
                          {3, 1, 3}, {100, 100, 3}, {65536, 65536, 3}};
    // Sizes of zero or below paint nothing, 1x2 paints two pixels, and sizes from 100x100 up to
    // 65536x65536, whose pixel count lies beyond the 32-bit range, paint only the three that fit.
    for (const Case& c : cases) {
        // Twenty bytes of guard value, of which the span passes 14: three whole pixels and two
        // spare bytes that must stay untouched, like the eight beyond.
        std::vector<std::uint8_t> storage(4 * 3 + 8, 0xEE);
        ArrayClearer(std::span(storage).first(4 * 3 + 2), c.width, c.height, 1, 2, 3);
        for (std::size_t i = 0; i < storage.size(); ++i) {
            const bool inside = i < 4 * c.painted;
            constexpr std::uint8_t kPixel[4] = {3, 2, 1, 0};
            const std::uint8_t expected = inside ? kPixel[i % 4] : std::uint8_t{0xEE};
            EXPECT_EQ(storage[i], expected) << c.width << "x" << c.height << " byte " << i;
        }
    }
}

}  // namespace
}  // namespace quovix::engine
