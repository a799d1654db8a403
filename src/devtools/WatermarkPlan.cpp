/*
 * Maps a listing's file names to numbered bitmap names. Name clashes are caught with a map from
 * each output name to the first input that claimed it.
 */
#include "devtools/WatermarkPlan.h"

#include <map>

namespace quovix {

std::string watermarkOutputName(const std::string& input) {
    const std::size_t dot = input.rfind('.');
    // Only the last dot counts: a.b.jpg gives a.b.bmp.
    return (dot == std::string::npos ? input : input.substr(0, dot)) + ".bmp";
}

WatermarkPlan planWatermarks(const std::vector<std::string>& files, std::int32_t first,
                             const std::function<bool(const std::string& file)>& isPicture) {
    WatermarkPlan plan;
    std::map<std::string, std::string> takenBy;  // output name -> its input
    // The count is 64-bit, so numbering from the largest 32-bit `first` cannot overflow.
    std::int64_t number = first;
    for (const std::string& file : files) {
        if (!isPicture(file)) {
            plan.leftOut.push_back(file + ": not a picture");
            continue;
        }
        const std::string output = watermarkOutputName(file);
        // emplace keeps the first owner. If a.jpg comes before a.png, a.jpg gets a.bmp and a.png
        // is left out, naming a.jpg.
        const auto [taken, isNew] = takenBy.emplace(output, file);
        if (!isNew) {
            plan.leftOut.push_back(file + ": " + output + " is already the numbered copy of " +
                                   taken->second);
            continue;
        }
        plan.pictures.push_back({file, output, number++});
    }
    return plan;
}

}  // namespace quovix
