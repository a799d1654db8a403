/*
 * Converts 32-bit integers and 64-bit words to and from binary and "&H" hexadecimal text, writes a
 * word as four-decimal fixed-point text, and splits a colour into bytes. A binary text becomes a
 * word by padding it to 64 digits and splitting it into two 32-digit halves. Each half goes to
 * LongFrom32BitBinaryStringViaHexLDTC, which maps every four digits to one hex digit with
 * HexStringFrom4BitBinaryStringLDTC and reads the eight digits with int32FromHexDigits. The public
 * converters that validate input raise error 800 on bad input and catch every exception. They
 * report it under their own name and this module's, and return "" or 0.
 */
#include "common/libDataTypeConversions.h"

#include <cstdio>
#include <stdexcept>

#include "common/ErrorReport.h"
#include "common/libStringHandling.h"

namespace quovix {

namespace {

constexpr std::string_view kModuleLDTC = "libDataTypeConversions";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// Reads one to eight hexadecimal digits (either case) as a signed 32-bit
// bit pattern, as "&H" numbers have always been read.
std::int32_t int32FromHexDigits(std::string_view digits) {
    // More than eight digits cannot fit 32 bits, so they are refused rather than letting high
    // digits shift out.
    if (digits.empty() || digits.size() > 8) {
        throw std::invalid_argument("'&H" + std::string(digits) + "' is not a hexadecimal number");
    }
    std::uint32_t bits = 0;
    for (const char c : digits) {
        int value = 0;
        if (c >= '0' && c <= '9') {
            value = c - '0';
        } else if (c >= 'A' && c <= 'F') {
            value = c - 'A' + 10;
        } else if (c >= 'a' && c <= 'f') {
            value = c - 'a' + 10;
        } else {
            throw std::invalid_argument("'&H" + std::string(digits) + "' is not a hexadecimal number");
        }
        // Each digit shifts in four bits, most significant first, so "1F" gives 0x1F and eight
        // digits fill the word exactly.
        bits = (bits << 4) | static_cast<std::uint32_t>(value);
    }
    // The cast keeps the bit pattern, so "FFFFFFFF" reads as -1 and "80000000" as -2147483648.
    return static_cast<std::int32_t>(bits);
}

std::string eightHexDigits(std::int32_t half) {
    char digits[9];
    // The unsigned cast prints a negative half as its two's-complement bits, so -1 gives
    // "FFFFFFFF"; the buffer holds eight digits and the terminator.
    std::snprintf(digits, sizeof digits, "%08X", static_cast<std::uint32_t>(half));
    return digits;
}

bool isBlockSize(long size) {
    // Only these sizes divide 64 evenly, so every block comes out full length.
    return size == 1 || size == 2 || size == 4 || size == 8 || size == 16 || size == 32 || size == 64;
}

std::string wrongLengthText(std::string_view procedure, std::string_view text) {
    return "Error in " + std::string(procedure) +
           ": Argument wrong length = " + std::to_string(characterCount(text));
}

std::string notBinaryText(std::string_view procedure) {
    return "Error in " + std::string(procedure) + ": String Contains Characters other than Zero and One";
}

}  // namespace

std::string Binary32BitStringInFoursFromLongLDTC(std::int32_t value) {
    // Keeps 39 characters, the length of eight four-digit groups with seven blanks between them.
    return engine::BinaryFrom32Bits(value).substr(0, 39);
}

std::string Binary32BitStringFromLongLDTC(std::int32_t value) {
    return RemoveCharacterLSH(Binary32BitStringInFoursFromLongLDTC(value), " ");
}

std::string Binary64BitStringFromCurrencyLDTC(engine::Word word, long blockSize) {
    try {
        // A wrong size is raised here; the catch below reports it and the caller gets "".
        if (!isBlockSize(blockSize)) {
            raiseError(800,
                       "Binary64BitStringFromCurrencyLDTC Block Size Wrong = " + std::to_string(blockSize),
                       "114");
        }
        std::int32_t high = 0;
        std::int32_t low = 0;
        engine::HexTwinsFromCurrency(word, high, low);
        // High half first, so the 64 digits read most significant bit first, as the hexadecimal
        // text does.
        const std::string digits = Binary32BitStringFromLongLDTC(high) + Binary32BitStringFromLongLDTC(low);

        const auto block = static_cast<std::size_t>(blockSize);
        std::string result;
        // digits.size() / block is the block count, one more than the blanks needed, so the
        // reserve is never short.
        result.reserve(digits.size() + digits.size() / block);
        // With block 16 this gives four blocks and three blanks, 67 characters; with block 64, the
        // digits alone.
        for (std::size_t at = 0; at < digits.size(); at += block) {
            if (at > 0) result += ' ';
            result += digits.substr(at, block);
        }
        return result;
    } catch (...) {
        reportCurrentException("Binary64BitStringFromCurrencyLDTC", kModuleLDTC);
        return {};
    }
}

engine::Word CurrencyFrom64BitBinaryStringLDTC(std::string_view binary) {
    constexpr std::string_view kProcedure = "CurrencyFrom64BitBinaryStringLDTC";
    try {
        const std::size_t length = characterCount(binary);
        if (length < 1 || length > 64) raiseError(800, wrongLengthText(kProcedure, binary), "114");
        if (!StringContainsOnlyLSH(binary, "01")) raiseError(800, notBinaryText(kProcedure), "114");
        // Left padding with zeros makes a short text stand for the low bits: "101" becomes 61
        // zeros then "101", the value 5.
        const std::string digits = StringPackOnLeftLSH(binary, 64, "0");
        // The digits are already checked here, so neither half should reach the inner function's
        // error report.
        return engine::CurrencyFromHexTwins(LongFrom32BitBinaryStringViaHexLDTC(digits.substr(0, 32)),
                                            LongFrom32BitBinaryStringViaHexLDTC(digits.substr(32)));
    } catch (...) {
        reportCurrentException(kProcedure, kModuleLDTC);
        return 0;
    }
}

engine::Word CurrencyFrom64BitHexStringLDTC(std::string_view hex) {
    try {
        // A missing prefix gives 0 without a report, leaving the report to the callers.
        if (!hex.starts_with("&H")) return 0;
        // An over-long text is reported by the packing and comes back empty,
        // which the reading below then refuses.
        const std::string digits = StringPackOnLeftLSH(hex.substr(2), 16, "0");
        const std::string_view view(digits);
        // After padding to 16 digits the first eight are the high half, so "&HFF" gives high 0 and
        // low 255.
        const std::int32_t high = int32FromHexDigits(view.substr(0, 8));
        const std::int32_t low = int32FromHexDigits(view.substr(8));
        return engine::Bits64FromTwo32BitWords(high, low);
    } catch (...) {
        reportCurrentException("CurrencyFrom64BitHexStringLDTC", kModuleLDTC);
        return 0;
    }
}

std::string HexStringFrom4BitBinaryStringLDTC(std::string_view binary) {
    constexpr std::string_view kProcedure = "HexStringFrom4BitBinaryStringLDTC";
    try {
        const std::size_t length = characterCount(binary);
        if (length < 1 || length > 4) raiseError(800, wrongLengthText(kProcedure, binary), "114");
        if (!StringContainsOnlyLSH(binary, "01")) raiseError(800, notBinaryText(kProcedure), "114");
        std::size_t value = 0;
        // Most significant bit first: "1010" gives 10, the digit "A". At most four digits keep the
        // value within 0..15, inside kHexDigits.
        for (const char bit : binary) value = value * 2 + static_cast<std::size_t>(bit - '0');
        return std::string(1, kHexDigits[value]);
    } catch (...) {
        reportCurrentException(kProcedure, kModuleLDTC);
        return {};
    }
}

std::string currencyTextFromWord(engine::Word word) {
    const bool negative = word < 0;
    // Magnitude as unsigned, so the lowest word has one too.
    const std::uint64_t magnitude =
        negative ? static_cast<std::uint64_t>(-(word + 1)) + 1 : static_cast<std::uint64_t>(word);
    std::string text = std::to_string(magnitude / 10000);
    std::string fraction = std::to_string(magnitude % 10000);
    // Padding to four places keeps the decimals in position: 5 gives "0005", so the text is
    // "0.0005".
    fraction.insert(0, 4 - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    // Trailing zeros go first. 15000 gives "1.5", 30000 gives "3" with no point, and -12345 gives
    // "-1.2345".
    if (!fraction.empty()) text += "." + fraction;
    return negative ? "-" + text : text;
}

std::string HexStringFromCurrencyLDTC(engine::Word word) {
    return "&H" + eightHexDigits(engine::Bits32LHSFrom64Bits(word)) +
           eightHexDigits(engine::Bits32RHSFrom64Bits(word));
}

std::int32_t LongFrom32BitBinaryStringViaHexLDTC(std::string_view binary) {
    constexpr std::string_view kProcedure = "LongFrom32BitBinaryStringViaHexLDTC";
    try {
        // Blanks around the digits are dropped before the length is checked, so " 101 " counts as
        // three digits.
        const std::string trimmed = trimSpaces(binary);
        if (characterCount(trimmed) > 32) raiseError(800, wrongLengthText(kProcedure, trimmed), "114");
        const std::string digits = StringPackOnLeftLSH(trimmed, 32, "0");
        if (!StringContainsOnlyLSH(digits, "01")) raiseError(800, notBinaryText(kProcedure), "114");
        std::string hex;
        // Eight groups of four digits give eight hex digits, so 32 ones become "FFFFFFFF" and read
        // as -1.
        for (std::size_t at = 0; at < digits.size(); at += 4) {
            hex += HexStringFrom4BitBinaryStringLDTC(std::string_view(digits).substr(at, 4));
        }
        return int32FromHexDigits(hex);
    } catch (...) {
        reportCurrentException(kProcedure, kModuleLDTC);
        return 0;
    }
}

void RGBFromLongLDTC(std::int32_t colour, std::int16_t& red, std::int16_t& green, std::int16_t& blue) {
    const auto bits = static_cast<std::uint32_t>(colour);
    // Each byte is masked to 0..255, which int16 holds; 0x00FF8040 gives red 0x40, green 0x80 and
    // blue 0xFF.
    red = static_cast<std::int16_t>(bits & 0xFFu);
    green = static_cast<std::int16_t>((bits >> 8) & 0xFFu);
    blue = static_cast<std::int16_t>((bits >> 16) & 0xFFu);
}

}  // namespace quovix
