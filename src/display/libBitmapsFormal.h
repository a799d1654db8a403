#pragma once
// The picture routines between the display's pixel array, picture boxes and
// files.

#include <cstdint>
#include <filesystem>

#include "display/prjObjectDisplay.h"
#include "ui/Controls.h"

namespace quovix {

// Re-sizes the array to the box's current image (its old content dropped),
// fills it with that image's pixels, bottom row first, and gives the size.
void PictureBoxToByteArrayIn3DFormatViaDibLBF(ui::PictureBox& box, PixelArray& array, std::int32_t& width,
                                              std::int32_t& height);

// Copies the array onto the box, upright, as its lasting picture, and shows
// it. Only the area the two share is copied; text printed on the box before
// is overwritten.
void ByteArrayIn3DFormatToPictureBoxViaDibLBF(const PixelArray& array, ui::PictureBox& box);

// Makes the box's current image (its picture with everything drawn or
// printed on it) its lasting picture and saves that as a 32-bit bitmap file
// at the path, replacing a file that is there; the folders above it are made
// when missing. True when saved. A failure (a full or read-only disk among
// them) is said once through the error logger as a save's failure, a serious
// problem naming the file and the system's words, never a fatal one; it
// leaves no part of the file and an earlier file as it was, so that a caller
// saving a sequence stops there.
bool PictureBoxToDiskInBMPFormatLBF(ui::PictureBox& box, const std::filesystem::path& path);

}  // namespace quovix
