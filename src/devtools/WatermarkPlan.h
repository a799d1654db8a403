#pragma once
// Which pictures of a folder the picture numbering saves, under which names
// and with which numbers.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quovix {

struct WatermarkPicture {
    std::string input;   // the file's name in the read folder
    std::string output;  // the numbered bitmap's name in the write folder
    std::int64_t number = 0;
};

struct WatermarkPlan {
    std::vector<WatermarkPicture> pictures;  // in listing order
    std::vector<std::string> leftOut;        // "name: reason", in listing order
};

// The name before its last "." followed by ".bmp"; the whole name when it
// has no ".": photo.jpeg gives photo.bmp.
std::string watermarkOutputName(const std::string& input);

// The files in listing order, numbered from `first` up. A file that is not
// a picture, or whose bitmap name an earlier picture has taken, is left out
// and takes no number.
WatermarkPlan planWatermarks(const std::vector<std::string>& files, std::int32_t first,
                             const std::function<bool(const std::string& file)>& isPicture);

}  // namespace quovix
