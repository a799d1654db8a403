/*
 * Packs the eleven fields of a compiled line into one 64-bit word using the fixed table of bit
 * positions and widths, and unpacks them again. It also splits a word into its two 32-bit halves,
 * joins them back, and writes a half out in binary. Packing and unpacking walk the fields Type to
 * Steps through the same table, so a value comes back unchanged only when it fits its width.
 */
#include "engine/Words.h"

namespace quovix::engine {

namespace {

constexpr std::uint64_t fieldMask(int width) { return (std::uint64_t{1} << width) - 1; }

}  // namespace

Word InstructionsToCurrency(const InstructionRecord& record) {
    std::uint64_t bits = 0;
    for (int f = fieldType; f <= fieldSteps; ++f) {
        const FieldLayout layout = kFieldLayout[f];
        // The value goes through uint32 first so a negative one keeps only its low bits. For
        // example, -1 in the 3-bit Type field becomes 7, fills bits 61 to 63 and makes the word
        // negative.
        const std::uint64_t value = static_cast<std::uint32_t>(record[f]) & fieldMask(layout.width);
        bits |= value << layout.lowBit;
    }
    return static_cast<Word>(bits);
}

void InstructionsFromCurrency(InstructionRecord& out, Word word, std::int32_t /*methodClass*/) {
    const auto bits = static_cast<std::uint64_t>(word);
    out[0] = 0;
    for (int f = fieldType; f <= fieldSteps; ++f) out[f] = static_cast<std::int32_t>(wordField(bits, f));
}

std::int32_t Bits32LHSFrom64Bits(Word word) {
    // Shifting the unsigned form keeps the word's sign from spreading into the high half.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(word) >> 32));
}

std::int32_t Bits32RHSFrom64Bits(Word word) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(word)));
}

Word Bits64FromTwo32BitWords(std::int32_t high, std::int32_t low) {
    const std::uint64_t bits =
        (std::uint64_t{static_cast<std::uint32_t>(high)} << 32) | static_cast<std::uint32_t>(low);
    return static_cast<Word>(bits);
}

void HexTwinsFromCurrency(Word word, std::int32_t& first, std::int32_t& second) {
    first = Bits32LHSFrom64Bits(word);
    second = Bits32RHSFrom64Bits(word);
}

Word CurrencyFromHexTwins(std::int32_t first, std::int32_t second) {
    return Bits64FromTwo32BitWords(first, second);
}

std::string BinaryFrom32Bits(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    std::string text;
    // The text is 32 digits plus 7 blanks.
    text.reserve(39);
    for (int i = 31; i >= 0; --i) {
        text.push_back((bits >> i) & 1u ? '1' : '0');
        if (i % 4 == 0 && i != 0) text.push_back(' ');
    }
    return text;
}

}  // namespace quovix::engine
