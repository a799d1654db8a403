#include "display/BmpFile.h"

#include <cstring>
#include <limits>

#include "common/ErrorReport.h"
#include "common/FileStore.h"

namespace quovix {

namespace {

constexpr std::uint32_t kBmpHeadersSize = 14 + 40;

void putLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// One row of pixels with their fourth byte 0, copied as 32-bit numbers so
// that the loop runs over whole pixels at a time.
void putRow(char* to, const std::uint8_t* from, std::size_t pixels) {
    for (std::size_t x = 0; x < pixels; ++x) {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, from + 4 * x, sizeof pixel);
        pixel &= 0x00FFFFFFu;
        std::memcpy(to + 4 * x, &pixel, sizeof pixel);
    }
}

// The file's bytes into a buffer whose room is kept for the next call.
void writeBmpFileBytes(std::string& bytes, std::int32_t width, std::int32_t height,
                       const BmpRowFromTop& rowFromTop) {
    const std::uint64_t pixelBytes = 4ULL * static_cast<std::uint64_t>(width < 0 ? 0 : width) *
                                     static_cast<std::uint64_t>(height < 0 ? 0 : height);
    if (width < 1 || height < 1 || pixelBytes + kBmpHeadersSize > std::numeric_limits<std::uint32_t>::max()) {
        raiseError(800,
                   "A bitmap of " + std::to_string(width) + " x " + std::to_string(height) +
                       " pixels cannot be saved",
                   "113");
    }
    const auto fileSize = static_cast<std::uint32_t>(pixelBytes + kBmpHeadersSize);

    std::string header;
    header += "BM";
    putLittleEndian(header, fileSize, 4);
    putLittleEndian(header, 0, 4);
    putLittleEndian(header, kBmpHeadersSize, 4);
    putLittleEndian(header, 40, 4);
    putLittleEndian(header, static_cast<std::uint32_t>(width), 4);
    putLittleEndian(header, static_cast<std::uint32_t>(height), 4);  // positive: rows bottom-up
    putLittleEndian(header, 1, 2);
    putLittleEndian(header, 32, 2);
    for (int field = 0; field < 6; ++field) putLittleEndian(header, 0, 4);

    // A buffer of the right size already is written over, never cleared first.
    bytes.resize(fileSize);
    std::memcpy(bytes.data(), header.data(), header.size());
    const auto pixels = static_cast<std::size_t>(width);
    char* to = bytes.data() + kBmpHeadersSize;
    for (std::int32_t row = height - 1; row >= 0; --row, to += 4 * pixels)
        putRow(to, rowFromTop(row), pixels);
}

}  // namespace

std::string bmpFileBytes(std::int32_t width, std::int32_t height, const BmpRowFromTop& rowFromTop) {
    std::string bytes;
    writeBmpFileBytes(bytes, width, height, rowFromTop);
    return bytes;
}

void saveBmpFile(const std::filesystem::path& file, std::int32_t width, std::int32_t height,
                 const BmpRowFromTop& rowFromTop) {
    // Frames are saved one after another at the same size: their buffer is
    // kept rather than taken afresh from the system for every one.
    static std::string frame;
    writeBmpFileBytes(frame, width, height, rowFromTop);
    saveBytesAtomically(file, frame);
}

}  // namespace quovix
