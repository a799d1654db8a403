/*
 * Unpacks a page of instruction words line by line into a flat int array of fixed-stride records;
 * the method-zero variant only forwards to the page unpacker with the table as its destination.
 */
#include "engine/PageUnpack.h"

#include <algorithm>
#include <cstddef>

#include "engine/Constants.h"

namespace quovix::engine {

void PageArrayFromCurrencyArray(std::int32_t* records, const Word* page, std::int32_t lines,
                                std::int32_t methodClass) {
    // A negative count unpacks nothing and a count above METHOD_LINES_MAX stops there; page word 0
    // and record slot 0 are never touched.
    const std::int32_t last = std::clamp(lines, 0, METHOD_LINES_MAX);
    InstructionRecord record{};
    for (std::int32_t l = 1; l <= last; ++l) {
        InstructionsFromCurrency(record, page[l], methodClass);
        std::copy(record.begin(), record.end(), records + static_cast<std::ptrdiff_t>(12) * l);
    }
}

void MethodZeroArrayFromCurrencyArray(std::int32_t* methodTable, const Word* page, std::int32_t lines,
                                      std::int32_t methodClass) {
    PageArrayFromCurrencyArray(methodTable, page, lines, methodClass);
}

}  // namespace quovix::engine
