#include "library/prjLibrary.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <system_error>

#include "common/ErrorReport.h"
#include "common/libStringHandling.h"

namespace quovix {

namespace {

constexpr std::string_view kLibraryModule = "prjLibrary";

}  // namespace

std::int32_t FileLongIDfromStringPL(std::string_view identifier) {
    try {
        if (characterCount(identifier) != 11) return 0;
        std::string digits;
        for (const char c : identifier) {
            if (c != '-') digits += c;
        }
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
        std::int32_t value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error == std::errc::result_out_of_range) throw std::overflow_error("identifier too large");
        return value;
    } catch (...) {
        reportCurrentException("FileLongIDfromStringPL", kLibraryModule);
        return -1;
    }
}

std::string FileStringIDfromLongPL(std::int32_t number) {
    try {
        const std::string digits = StringPackOnLeftLSH(std::to_string(number), 9, "0");
        // substr, like Mid, gives what there is: an empty fill leaves "--".
        return digits.substr(0, 3) + "-" + digits.substr(std::min<std::size_t>(3, digits.size()), 3) + "-" +
               digits.substr(std::min<std::size_t>(6, digits.size()), 3);
    } catch (...) {
        reportCurrentException("FileStringIDfromLongPL", kLibraryModule);
        return {};
    }
}

}  // namespace quovix
