#pragma once
// Unpacking a whole page of instruction words into compiled records.

#include <cstdint>

#include "engine/Words.h"

namespace quovix::engine {

// Unpacks words 1..lines of a page (elements 0..32) into records, field f of
// line l at f + 12·l. Lines outside 1..32 are not touched; the lines beyond
// keep their old contents.
void PageArrayFromCurrencyArray(std::int32_t* records, const Word* page, std::int32_t lines,
                                std::int32_t methodClass);

// The same into Method slot 0 of the compiled-method table, which has the
// same layout at its start.
void MethodZeroArrayFromCurrencyArray(std::int32_t* methodTable, const Word* page, std::int32_t lines,
                                      std::int32_t methodClass);

}  // namespace quovix::engine
