#pragma once
// Small file helpers shared by the platform tests.

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace quovix::platform::testfiles {

inline std::string readWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Makes the folders on the way; the bytes are written as they stand.
inline void writeWhole(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

inline void writeExecutable(const std::filesystem::path& file, const std::string& script) {
    writeWhole(file, script);
    ::chmod(file.c_str(), 0755);
}

}  // namespace quovix::platform::testfiles
