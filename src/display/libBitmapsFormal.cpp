/*
 * Moves pixels between a picture box's image, the display's PixelArray and a bitmap file on disk.
 * Both copies flip the rows, since the array is bottom-up and QImage scan lines run top-down. The
 * save first makes the box's current image its lasting picture. Errors in the two copies are
 * reported under kBitmapsModule and swallowed; the save reports a failed save and returns false.
 */
#include "display/libBitmapsFormal.h"

#include <algorithm>
#include <bit>

#include "common/ErrorReport.h"
#include "common/libFilehandling.h"
#include "display/BmpFile.h"

namespace quovix {

namespace {
constexpr const char* kBitmapsModule = "libBitmapsFormal";
}

void PictureBoxToByteArrayIn3DFormatViaDibLBF(ui::PictureBox& box, PixelArray& array, std::int32_t& width,
                                              std::int32_t& height) {
    try {
        const QImage& image = box.Image();
        array.resize(image.width(), image.height());
        width = array.width();
        height = array.height();
        for (std::int32_t y = 0; y < height; ++y) {
            const auto* from = reinterpret_cast<const std::uint32_t*>(image.constScanLine(height - 1 - y));
            std::copy(from, from + width, array.row(y));
        }
    } catch (...) {
        reportCurrentException("PictureBoxToByteArrayIn3DFormatViaDibLBF", kBitmapsModule);
    }
}

void ByteArrayIn3DFormatToPictureBoxViaDibLBF(const PixelArray& array, ui::PictureBox& box) {
    try {
        QImage& picture = box.imageForNewPicture();
        // With a null picture nothing is copied, kept or refreshed.
        if (picture.isNull()) return;
        copyPixelArrayToPicture(array, picture.bits(), picture.width(), picture.height(),
                                picture.bytesPerLine());
        box.keepImageAsPicture();
        box.Refresh();
    } catch (...) {
        reportCurrentException("ByteArrayIn3DFormatToPictureBoxViaDibLBF", kBitmapsModule);
    }
}

bool PictureBoxToDiskInBMPFormatLBF(ui::PictureBox& box, const std::filesystem::path& path) {
    try {
        // Done before Picture() is read, so anything drawn or printed on the box is part of the
        // saved file.
        box.keepImageAsPicture();
        makeFolders(path.parent_path());
        // Format_RGB32 holds each pixel as blue, green, red, 0xFF in memory on
        // a little-endian machine, the order the file wants.
        static_assert(std::endian::native == std::endian::little);
        const QImage& picture = box.Picture();
        saveBmpFile(path, picture.width(), picture.height(),
                    [&picture](std::int32_t row) { return picture.constScanLine(row); });
        return true;
    } catch (...) {
        reportFailedSave("PictureBoxToDiskInBMPFormatLBF", kBitmapsModule);
        return false;
    }
}

}  // namespace quovix
