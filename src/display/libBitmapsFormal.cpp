#include "display/libBitmapsFormal.h"

#include <bit>

#include "common/ErrorReport.h"
#include "display/BmpFile.h"

namespace quovix {

void PictureBoxToDiskInBMPFormatLBF(ui::PictureBox& box, const std::filesystem::path& path) {
    try {
        box.keepImageAsPicture();
        // Format_RGB32 holds each pixel as blue, green, red, 0xFF in memory on
        // a little-endian machine, the order the file wants.
        static_assert(std::endian::native == std::endian::little);
        const QImage& picture = box.Picture();
        saveBmpFile(path, picture.width(), picture.height(),
                    [&picture](std::int32_t row) { return picture.constScanLine(row); });
    } catch (...) {
        reportCurrentException("PictureBoxToDiskInBMPFormatLBF", "libBitmapsFormal");
    }
}

}  // namespace quovix
