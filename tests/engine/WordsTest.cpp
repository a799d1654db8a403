/*
 * Checks how instruction words and their field records convert in both directions. Each sample
 * word must unpack to its listed fields, and those fields must pack back to the word with the
 * spare bits cleared and then unpack to the same fields again. Field values too big for their
 * field are cut to their lowest bits without touching other fields, and the helpers that split,
 * join and print 32-bit halves keep every bit.
 */
#include <gtest/gtest.h>

#include "engine/Words.h"

namespace quovix::engine {
namespace {

struct Sample {
    std::uint64_t word;
    InstructionRecord fields;
};

// Words and their fields as the instruction-word layout defines them.
const Sample kSamples[] = {
    {0xB33333251FD4EFD8ull, {0, 5, 0, 6, 2, 4, 25, 5, 3, 14, 78, 108}},
    {0x2A0A7468CF67A4A5ull, {0, 1, 2, 1, 0, 5, 3, 0, 25, 11, 122, 82}},
    {0x8217223A0B185E97ull, {0, 4, 0, 2, 2, 0, 17, 2, 1, 8, 5, 75}},
    {0xFFFFFFFFFFFFFFFFull, {0, 7, 3, 31, 3, 7, 31, 7, 31, 15, 127, 127}},
    {0, {}},
};

TEST(InstructionWords, UnpackGivesTheFieldsOfEachSampleWord) {
    for (const Sample& s : kSamples) {
        InstructionRecord record{};
        InstructionsFromCurrency(record, static_cast<Word>(s.word), 1);
        EXPECT_EQ(record, s.fields) << std::hex << s.word;
    }
}

TEST(InstructionWords, PackingTheFieldsGivesTheWordWithSpareBitsCleared) {
    // These are bits that no field takes. Any sample word that sets them, the all-ones word among
    // them, packs back without them, so the packed word is compared with the sample word after
    // these bits are cleared.
    constexpr std::uint64_t kSpare = 0x1000000000000000ull | 0x0300000000000000ull |
                                     0x0006000000000000ull | 0x0000600000000000ull |
                                     0x0000001800000000ull | 0x0000000006000000ull |
                                     0x0000000000180000ull | 0x0000000000000F00ull | 1ull;
    for (const Sample& s : kSamples) {
        const Word packed = InstructionsToCurrency(s.fields);
        EXPECT_EQ(static_cast<std::uint64_t>(packed), s.word & ~kSpare) << std::hex << s.word;
        InstructionRecord back{};
        // Unpacking the packed word has to give the listed fields again, so a round trip loses
        // nothing that a field holds.
        InstructionsFromCurrency(back, packed, 1);
        EXPECT_EQ(back, s.fields);
    }
}

TEST(InstructionWords, OversizedValuesKeepTheirLowestBits) {
    InstructionRecord record{};
    record[fieldGoto] = 17;    // jump targets up to 32 do not fit 4 bits
    record[fieldProp1] = 32;   // property 32 does not fit 5 bits
    record[fieldMethod] = -1;  // never spills into the neighbouring fields
    InstructionRecord back{};
    InstructionsFromCurrency(back, InstructionsToCurrency(record), 1);
    // 17 is 10001 in binary, and its lowest four bits give 1. 32 is 100000, and none of its five
    // lowest bits are set, so it reads back as 0.
    EXPECT_EQ(back[fieldGoto], 1);
    EXPECT_EQ(back[fieldProp1], 0);
    // -1 has every bit set, so the method field reads back 127, and Steps and RHS2 stay 0 because
    // nothing spilled into them.
    EXPECT_EQ(back[fieldMethod], 127);
    EXPECT_EQ(back[fieldSteps], 0);
    EXPECT_EQ(back[fieldRHS2], 0);
}

TEST(WordHalves, SplitAndJoinKeepEveryBit) {
    const Word w = static_cast<Word>(0x8217223A0B185E97ull);
    // The left half is the upper 32 bits read as a signed value, so a word whose top bit is set
    // gives a negative half.
    EXPECT_EQ(Bits32LHSFrom64Bits(w), static_cast<std::int32_t>(0x8217223Au));
    EXPECT_EQ(Bits32RHSFrom64Bits(w), 0x0B185E97);
    EXPECT_EQ(Bits64FromTwo32BitWords(Bits32LHSFrom64Bits(w), Bits32RHSFrom64Bits(w)), w);
    std::int32_t first = 0, second = 0;
    HexTwinsFromCurrency(-1, first, second);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(second, -1);
    // The all-ones lower half is joined without sign extension, so the result is 0xFFFFFFFF and
    // not -1.
    EXPECT_EQ(CurrencyFromHexTwins(0, -1), Word{0xFFFFFFFF});
}

TEST(WordHalves, BinaryFrom32BitsGroupsDigitsInFours) {
    EXPECT_EQ(BinaryFrom32Bits(0), "0000 0000 0000 0000 0000 0000 0000 0000");
    EXPECT_EQ(BinaryFrom32Bits(-1), "1111 1111 1111 1111 1111 1111 1111 1111");
    // Digits run from the most significant bit down, so each group of four is one hex digit of the
    // input, read in order.
    EXPECT_EQ(BinaryFrom32Bits(0x12345678), "0001 0010 0011 0100 0101 0110 0111 1000");
}

}  // namespace
}  // namespace quovix::engine
