/*
 * Fills a pixel buffer with one colour. The colour is packed once into a four-byte pattern in
 * memory order, then copied into each whole pixel that both the requested size and the buffer
 * allow.
 */
#include "engine/PixelArray.h"

#include <algorithm>
#include <cstring>

namespace quovix::engine {

namespace {

// The four bytes of one pixel as they lie in memory.
std::uint32_t pixelArrayPattern(std::int32_t red, std::int32_t green, std::int32_t blue) {
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(blue), static_cast<std::uint8_t>(green),
                                   static_cast<std::uint8_t>(red), 0};
    std::uint32_t pattern = 0;
    // Copying the bytes keeps the order blue, green, red, zero in memory whatever the host's byte
    // order.
    std::memcpy(&pattern, bytes, sizeof pattern);
    return pattern;
}

}  // namespace

void ArrayClearer(std::span<std::uint8_t> pixels, std::int32_t width, std::int32_t height, std::int32_t red,
                  std::int32_t green, std::int32_t blue) {
    if (width <= 0 || height <= 0) return;
    // Multiplied in 64 bits, so two large 32-bit sizes cannot overflow.
    const std::uint64_t wanted = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    // Example: width 10 and height 10 on a 300-byte span ask for 100 pixels but paint 75; a
    // trailing partial pixel is never written.
    const std::uint64_t count = std::min<std::uint64_t>(wanted, pixels.size() / 4);
    const std::uint32_t pattern = pixelArrayPattern(red, green, blue);
    std::uint8_t* out = pixels.data();
    for (std::uint64_t i = 0; i < count; ++i) std::memcpy(out + 4 * i, &pattern, sizeof pattern);
}

}  // namespace quovix::engine
