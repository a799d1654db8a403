#pragma once
// The picture routines between picture boxes and files.

#include <filesystem>

#include "ui/Controls.h"

namespace quovix {

// Makes the box's current image (its picture with everything drawn or
// printed on it) its lasting picture and saves that as a 32-bit bitmap file
// at the path, replacing a file that is there. A failure is reported through
// the error logger and leaves an earlier file as it was.
void PictureBoxToDiskInBMPFormatLBF(ui::PictureBox& box, const std::filesystem::path& path);

}  // namespace quovix
