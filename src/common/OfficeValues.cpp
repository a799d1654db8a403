/*
 * Keeps one OfficeValues made on first use; the reset restores it and lngCodeLanguageGP to their
 * defaults.
 */
#include "common/OfficeValues.h"

namespace quovix {

std::int32_t lngCodeLanguageGP = 0;

OfficeValues& officeValues() {
    static OfficeValues values;
    return values;
}

void resetOfficeValues() {
    officeValues() = OfficeValues{};
    lngCodeLanguageGP = 0;
}

}  // namespace quovix
