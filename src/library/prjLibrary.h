#pragma once
// The Library storage module: record files, their identifiers and lookups.
//
// An identifier is written NNN-NNN-NNN (for example 600-001-001); as a number
// it is its nine digits read as one decimal integer.

#include <cstdint>
#include <string>
#include <string_view>

namespace quovix {

// The number of an identifier text: 0 when the text is not 11 characters long,
// -1 when what remains without its hyphens is not all decimal digits (or
// does not fit, which is also reported). Hyphen positions are not examined.
std::int32_t FileLongIDfromStringPL(std::string_view identifier);

// The identifier text of a number: nine digits, zero-filled on the left, in
// three groups joined by "-" (7 gives 000-000-007). A number of more than nine
// characters is refused by the fill, which reports it, and gives "--".
std::string FileStringIDfromLongPL(std::int32_t number);

}  // namespace quovix
