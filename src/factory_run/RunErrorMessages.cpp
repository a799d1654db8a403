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
// A double that names a whole number we can print; codes beyond this are no
// engine's and are refused.
constexpr double kLargestRunErrorCode = 1e15;

std::int64_t wholeRunErrorNumber(double value) {
    if (!std::isfinite(value) || std::fabs(value) > kLargestRunErrorCode)
        raiseError(800, "Run error code outside the known range", "113");
    return static_cast<std::int64_t>(value);
}

// More than nine digits cannot be an identifier; such a name is no error, it
// just carries none.
bool identifierFitsNumber(std::string_view identifier) {
    std::size_t digits = 0;
    for (const char character : identifier) digits += character != '-';
    return digits <= 9;
}

}  // namespace

std::string topLevelRunErrorText(std::int64_t n) {
    return std::string(engine::topLevelRunMessage(n));
}

std::string lineLevelRunErrorText(std::int64_t c) {
    const engine::RunCodeText entry = engine::lineLevelRunText(c);
    std::string text(entry.message);
    if (entry.traceHint) text += engine::kRunTraceHint;
    return text;
}

std::string ErrorReportPQ(double code) {
    try {
        // Integrality is tested on the double itself: a whole code of any size
        // is a top-level error.
        if (std::isfinite(code) && code == std::nearbyint(code)) {
            const std::int64_t n = wholeRunErrorNumber(code);
            const std::string number = std::to_string(n);
            return "Error " + number + ". " + "Top Level Error " + number + " : " + topLevelRunErrorText(n);
        }
        // The default rounding mode sends halves to the even neighbour.
        const std::int64_t c = wholeRunErrorNumber(std::nearbyint((code - 1.0) * 1000.0));
        return "Error " + std::to_string(c) + ". " + lineLevelRunErrorText(c);
    } catch (...) {
        reportCurrentException("ErrorReportPQ", kRunErrorMessagesModule);
        return {};
    }
}

std::int32_t FileFindHighestID_PQ(const std::filesystem::path& folder) {
    try {
        if (!isDirectory(folder)) return 0;
        std::int32_t highest = 0;
        for (const std::string& name : listFiles(folder)) {
            // The identifier stands after "Method ": characters 8 to 18.
            const std::string_view identifier =
                name.size() > 7 ? std::string_view(name).substr(7, 11) : std::string_view();
            if (!identifierFitsNumber(identifier)) continue;
            const std::int32_t number = FileLongIDfromStringPL(identifier);
            if (number > highest) highest = number;
        }
        return highest;
    } catch (...) {
        reportCurrentException("FileFindHighestID_PQ", kRunErrorMessagesModule);
        return 0;
    }
}

void reportRunFileException(std::string_view procedure, std::string_view module, bool isForm) {
    try {
        throw;
    } catch (const RaisedError& error) {
        try {
            throw RaisedError(error.number(), error.what(), "113");
        } catch (...) {
            reportCurrentException(procedure, module, isForm);
        }
    } catch (...) {
        reportCurrentException(procedure, module, isForm);
    }
}

}  // namespace quovix
