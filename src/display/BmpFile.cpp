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

}  // namespace

std::string bmpFileBytes(std::int32_t width, std::int32_t height, const BmpRowFromTop& rowFromTop) {
    const std::uint64_t pixelBytes = 4ULL * static_cast<std::uint64_t>(width < 0 ? 0 : width) *
                                     static_cast<std::uint64_t>(height < 0 ? 0 : height);
    if (width < 1 || height < 1 || pixelBytes + kBmpHeadersSize > std::numeric_limits<std::uint32_t>::max()) {
        raiseError(800,
                   "A bitmap of " + std::to_string(width) + " x " + std::to_string(height) +
                       " pixels cannot be saved",
                   "113");
    }
    const auto fileSize = static_cast<std::uint32_t>(pixelBytes + kBmpHeadersSize);

    std::string bytes;
    bytes.reserve(fileSize);
    bytes += "BM";
    putLittleEndian(bytes, fileSize, 4);
    putLittleEndian(bytes, 0, 4);
    putLittleEndian(bytes, kBmpHeadersSize, 4);
    putLittleEndian(bytes, 40, 4);
    putLittleEndian(bytes, static_cast<std::uint32_t>(width), 4);
    putLittleEndian(bytes, static_cast<std::uint32_t>(height), 4);  // positive: rows bottom-up
    putLittleEndian(bytes, 1, 2);
    putLittleEndian(bytes, 32, 2);
    for (int field = 0; field < 6; ++field) putLittleEndian(bytes, 0, 4);

    const std::size_t rowBytes = 4 * static_cast<std::size_t>(width);
    for (std::int32_t row = height - 1; row >= 0; --row) {
        const std::size_t start = bytes.size();
        bytes.append(reinterpret_cast<const char*>(rowFromTop(row)), rowBytes);
        for (std::size_t reserved = start + 3; reserved < bytes.size(); reserved += 4) bytes[reserved] = 0;
    }
    return bytes;
}

void saveBmpFile(const std::filesystem::path& file, std::int32_t width, std::int32_t height,
                 const BmpRowFromTop& rowFromTop) {
    saveBytesAtomically(file, bmpFileBytes(width, height, rowFromTop));
}

}  // namespace quovix
