#include "factory_run/RunErrorMessages.h"

#include <cmath>
#include <string_view>

#include "common/ErrorReport.h"
#include "common/FileStore.h"
#include "engine/RunCodes.h"
#include "library/prjLibrary.h"

namespace quovix {

namespace {

constexpr std::string_view kRunErrorMessagesModule = "prjQuovix";

// More than nine digits cannot be an identifier; such a name is no error, it
// just carries none.
bool identifierFitsNumber(std::string_view identifier) {
    std::size_t digits = 0;
    for (const char character : identifier) digits += character != '-';
    return digits <= 9;
}

}  // namespace

std::string ErrorReportPQ(double code) {
    try {
        // A value beyond any code is no engine's: logged, and no text.
        if (!std::isfinite(code) || std::fabs(code) > engine::kLargestRunCode)
            raiseError(800, "Run error code outside the known range", "113");
        return engine::runCodeReport(code);
    } catch (...) {
        reportCurrentException("ErrorReportPQ", kRunErrorMessagesModule);
        return {};
    }
}

std::int32_t FileFindHighestID_PQ(const std::filesystem::path& folder, std::int32_t ceiling) {
    try {
        if (!isDirectory(folder)) return 0;
        std::int32_t highest = 0;
        for (const std::string& name : listFiles(folder)) {
            // The identifier stands after "Method ": characters 8 to 18.
            const std::string_view identifier =
                name.size() > 7 ? std::string_view(name).substr(7, 11) : std::string_view();
            if (!identifierFitsNumber(identifier)) continue;
            const std::int32_t number = FileLongIDfromStringPL(identifier);
            if (number > highest && number <= ceiling) highest = number;
        }
        return highest;
    } catch (...) {
        reportCurrentException("FileFindHighestID_PQ", kRunErrorMessagesModule);
        return 0;
    }
}

}  // namespace quovix
