#pragma once
// 32-bit integers and 64-bit instruction words as binary and hexadecimal text,
// and back; a colour split into red, green and blue.
//
// Binary texts put the most significant bit first; a word's text is its high
// half followed by its low half, so the binary and the hexadecimal text of one
// word agree digit for digit and every conversion round-trips.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Words.h"

namespace quovix {

// Eight groups of four binary digits separated by single blanks (39 characters).
std::string Binary32BitStringInFoursFromLongLDTC(std::int32_t value);

// The 32 binary digits without blanks.
std::string Binary32BitStringFromLongLDTC(std::int32_t value);

// The 64 binary digits in blocks of blockSize (1, 2, 4, 8, 16, 32 or 64)
// separated by single blanks; any other size is reported and gives "".
std::string Binary64BitStringFromCurrencyLDTC(engine::Word word, long blockSize);

// The word whose low bits are the 1 to 64 binary digits; 0 after a reported error.
engine::Word CurrencyFrom64BitBinaryStringLDTC(std::string_view binary);

// The word of an "&H" text of up to 16 hexadecimal digits. A text that is
// empty or lacks the "&H" prefix gives 0 without a report (its callers report
// it); a bad digit is reported and gives 0.
engine::Word CurrencyFrom64BitHexStringLDTC(std::string_view hex);

// The word read as a fixed-point number with four decimals (its value divided
// by 10,000), exactly, in its shortest text: no trailing zeros, no point for
// a whole value, "-" for a negative one, no separators or exponent. The point
// is "." in every locale, so the text reads back the same everywhere.
std::string currencyTextFromWord(engine::Word word);

// One capital hexadecimal digit for 1 to 4 binary digits; "" after a reported error.
std::string HexStringFrom4BitBinaryStringLDTC(std::string_view binary);

// "&H" and 16 capital hexadecimal digits, high half first.
std::string HexStringFromCurrencyLDTC(engine::Word word);

// The signed 32-bit value of up to 32 binary digits (blanks around them
// allowed; short texts stand for the low bits); 0 after a reported error.
std::int32_t LongFrom32BitBinaryStringViaHexLDTC(std::string_view binary);

// Red from the lowest byte, green the next, blue the third; higher bits ignored.
void RGBFromLongLDTC(std::int32_t colour, std::int16_t& red, std::int16_t& green, std::int16_t& blue);

}  // namespace quovix
