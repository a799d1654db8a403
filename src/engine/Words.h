#pragma once
// Instruction words and their halves. An instruction word is one 64-bit value
// per Method line; the field layout is fixed (see InstructionsToCurrency).

#include <array>
#include <cstdint>
#include <string>

namespace quovix::engine {

using Word = std::int64_t;

// Words in one page: word 0 is unused, lines are 1 to 32.
inline constexpr int kPageWords = 33;

// One compiled line: element 0 unused, then the eleven fields in order.
using InstructionRecord = std::array<std::int32_t, 12>;

enum InstructionField : int {
    fieldType = 1,
    fieldLHS,
    fieldEPrp,
    fieldOpr,
    fieldRHS1,
    fieldProp1,
    fieldRHS2,
    fieldProp2,
    fieldGoto,
    fieldMethod,
    fieldSteps,
};

// Bit position of the lowest bit and width of each field, indexed by field.
struct FieldLayout {
    int lowBit;
    int width;
};
constexpr std::array<FieldLayout, 12> kFieldLayout{{
    {0, 0},    // unused
    {61, 3},   // Type
    {58, 2},   // LHS
    {51, 5},   // EPrp
    {47, 2},   // Opr
    {42, 3},   // RHS1
    {37, 5},   // Prop1
    {32, 3},   // RHS2
    {27, 5},   // Prop2
    {21, 4},   // Goto
    {12, 7},   // Method
    {1, 7},    // Steps
}};

// The bits field f (fieldType to fieldSteps) takes in a word, in place.
constexpr std::uint64_t fieldMaskInPlace(int f) {
    const FieldLayout layout = kFieldLayout[static_cast<std::size_t>(f)];
    return ((std::uint64_t{1} << layout.width) - 1) << layout.lowBit;
}
// The unsigned value of field f of a word.
constexpr std::uint32_t wordField(std::uint64_t bits, int f) {
    const FieldLayout layout = kFieldLayout[static_cast<std::size_t>(f)];
    return static_cast<std::uint32_t>((bits >> layout.lowBit) & ((std::uint64_t{1} << layout.width) - 1));
}

// Packs elements 1 to 11 of the record; each value keeps its lowest bits,
// spare bits are 0.
Word InstructionsToCurrency(const InstructionRecord& record);

// Unpacks every field as the unsigned value of its bit range; spare bits are
// ignored. The class is accepted for the callers' sake and changes nothing.
void InstructionsFromCurrency(InstructionRecord& out, Word word, std::int32_t methodClass);

// The high and low 32 bits of a word, and the word from them.
std::int32_t Bits32LHSFrom64Bits(Word word);
std::int32_t Bits32RHSFrom64Bits(Word word);
Word Bits64FromTwo32BitWords(std::int32_t high, std::int32_t low);

// The same halves through reference arguments, as the classic calls give them.
void HexTwinsFromCurrency(Word word, std::int32_t& first, std::int32_t& second);
Word CurrencyFromHexTwins(std::int32_t first, std::int32_t second);

// The 32 bits of value, most significant first, as eight groups of four
// binary digits separated by single blanks: always 39 characters.
std::string BinaryFrom32Bits(std::int32_t value);

}  // namespace quovix::engine
