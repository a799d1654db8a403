#pragma once
// The display's pixel array: 32-bit pixels, bottom-up, four bytes each
// (blue, green, red, reserved), pixel (x, y) at byte 4 * (x + width * y).

#include <cstdint>
#include <span>

namespace quovix::engine {

// Paints every pixel of a width by height array in one colour: byte 0 blue,
// byte 1 green, byte 2 red, byte 3 zero. Each colour value keeps its low eight
// bits. Only whole pixels inside `pixels` are written: a size that does not fit
// the array paints what fits and nothing beyond; zero or negative sizes paint nothing.
void ArrayClearer(std::span<std::uint8_t> pixels, std::int32_t width, std::int32_t height, std::int32_t red,
                  std::int32_t green, std::int32_t blue);

}  // namespace quovix::engine
