/*
 * Checks bmpFileBytes, which builds an uncompressed 32-bit BMP from a width, a height and a
 * callback giving each row's pixels, top row first. saveBmpFile writes the same bytes to a file.
 * littleEndianAt reads header fields back, and the tests cover the 54-byte header, the bottom-up
 * row order, the zeroed fourth byte, the refusal of impossible sizes and the replacement of an
 * existing file.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "common/ErrorReport.h"
#include "display/BmpFile.h"
#include "support/TestEnvironment.h"

namespace quovix::test {
namespace {

std::uint32_t littleEndianAt(const std::string& bytes, std::size_t offset, int size) {
    std::uint32_t value = 0;
    // The value is built from the highest byte down, so bytes 4E 00 00 00 read as 78.
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

// A 3 x 2 picture: the top row blue, green, red; the bottom row white, and
// every fourth byte something the file must not keep.
const std::array<std::uint8_t, 12> kTopRow = {255, 0, 0, 9, 0, 255, 0, 9, 0, 0, 255, 9};
const std::array<std::uint8_t, 12> kBottomRow = {255, 255, 255, 9, 255, 255, 255, 9, 255, 255, 255, 9};

const std::uint8_t* testRow(std::int32_t row) {
    return row == 0 ? kTopRow.data() : kBottomRow.data();
}

TEST(BmpFileTest, HeadersThenRowsBottomUpWithTheFourthByteZero) {
    const std::string bytes = bmpFileBytes(3, 2, testRow);
    // The 54 header bytes are followed by 3 pixels of 4 bytes in each of 2 rows, 24 bytes, so the
    // file size field at offset 2 is 78.
    ASSERT_EQ(bytes.size(), 54u + 24u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    struct Field {
        std::size_t offset;
        int size;
        std::uint32_t value;
    };
    // Pixel data starts at 54; the info header is 40 bytes; width 3 and a positive height 2 mean
    // rows are stored bottom up; there is 1 plane, 32 bits per pixel and no compression.
    const Field fields[] = {{2, 4, 78}, {6, 4, 0},  {10, 4, 54}, {14, 4, 40}, {18, 4, 3},
                            {22, 4, 2}, {26, 2, 1}, {28, 2, 32}, {30, 4, 0},  {34, 4, 0},
                            {38, 4, 0}, {42, 4, 0}, {46, 4, 0},  {50, 4, 0}};
    for (const Field& field : fields) {
        EXPECT_EQ(littleEndianAt(bytes, field.offset, field.size), field.value) << "offset " << field.offset;
    }
    const std::string white = std::string("\xFF\xFF\xFF\0", 4);
    EXPECT_EQ(bytes.substr(54, 12), white + white + white);  // the bottom row first
    // The top row comes second, with each 9 in its fourth bytes written as 0.
    EXPECT_EQ(bytes.substr(66, 12), std::string("\xFF\0\0\0\0\xFF\0\0\0\0\xFF\0", 12));
}

TEST(BmpFileTest, ImpossibleSizesAreRefusedAndAFileIsReplacedWhole) {
    // The sizes are zero width, negative height, and 40000 x 40000, whose 6.4 billion pixel bytes
    // exceed 32 bits; each raises error 800.
    for (const auto& [width, height] : {std::pair{0, 2}, {3, -1}, {40000, 40000}}) {
        try {
            bmpFileBytes(width, height, testRow);
            ADD_FAILURE() << width << " x " << height;
        } catch (const RaisedError& e) {
            EXPECT_EQ(e.number(), 800);
        }
    }
    const std::filesystem::path file = freshFolder("bmp-file") + "/picture.bmp";
    saveBmpFile(file, 3, 2, testRow);
    // Saving twice to one path leaves the bytes of a single picture, not two appended.
    saveBmpFile(file, 3, 2, testRow);
    EXPECT_EQ(fileBytes(file), bmpFileBytes(3, 2, testRow));
}

}  // namespace
}  // namespace quovix::test
