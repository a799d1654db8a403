#pragma once
// Bitmap files (".bmp") of 32 bits a pixel, as the display's frames and the
// numbered pictures are saved: the 14-byte file header ("BM", the file's size,
// 0, the pixels' offset 54), the 40-byte information block (width, positive
// height, 1 plane, 32 bits, no compression, every other field 0), then the
// rows bottom-up, 4 bytes a pixel: blue, green, red, 0. No image plugin
// writes them, so every program reads the same bytes.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace quovix {

// Row r of the picture counted from its top: 4 × width bytes, blue, green,
// red and a fourth byte that the file does not keep (it is written as 0).
using BmpRowFromTop = std::function<const std::uint8_t*(std::int32_t row)>;

// The whole file. A width or height below 1, or a file beyond 4 GiB, is
// error 800 (source "113").
std::string bmpFileBytes(std::int32_t width, std::int32_t height, const BmpRowFromTop& rowFromTop);

// Writes the file whole, replacing one that is there (a temporary file
// renamed over it); the folder must exist. Errors are thrown for the
// caller's handler, as the file routines throw them.
void saveBmpFile(const std::filesystem::path& file, std::int32_t width, std::int32_t height,
                 const BmpRowFromTop& rowFromTop);

}  // namespace quovix
