/*
 * Checks the conversions between 64-bit words, 32-bit longs and their binary, hexadecimal and
 * currency texts, and the split of a colour long into its three bytes. The fixture clears the
 * shared error record before each test. expectOneFatal asserts that exactly one error has been
 * recorded since then, with number 800, source "114" and this module's name, and then clears the
 * record so a loop can check the next bad input against an empty record. Well-formed inputs are
 * checked to record nothing, and malformed ones to return an empty text or zero alongside their
 * one error.
 */
#include "common/libDataTypeConversions.h"

#include <gtest/gtest.h>

#include <limits>

#include "common/ErrorReport.h"

namespace quovix {
namespace {

using engine::Word;

class DataTypeConversions : public ::testing::Test {
protected:
    // Errors recorded by an earlier test would otherwise be counted against this one.
    void SetUp() override { clearRecordedErrors(); }

    // The one error reported since SetUp: a fatal 800 of the given procedure.
    void expectOneFatal(const std::string& procedure, const std::string& description) {
        // ASSERT ends this helper on a wrong count, so front() below is never read from an empty
        // record.
        ASSERT_EQ(recordedErrors().size(), 1u);
        const ErrorInfo& e = recordedErrors().front();
        EXPECT_EQ(e.number, 800);
        EXPECT_EQ(e.source, "114");
        EXPECT_EQ(e.procedure, procedure);
        EXPECT_EQ(e.module, "libDataTypeConversions");
        EXPECT_EQ(e.description, description);
        // Clearing here lets the caller check its next bad input against an empty record.
        clearRecordedErrors();
    }
};

std::string repeat(char c, std::size_t n) {
    return std::string(n, c);
}

TEST_F(DataTypeConversions, ThirtyTwoBitBinaryTexts) {
    // In grouped output the 32 digits fall into eight blocks of four, separated by single spaces,
    // with the most significant block first.
    EXPECT_EQ(Binary32BitStringInFoursFromLongLDTC(5), "0000 0000 0000 0000 0000 0000 0000 0101");
    // The text is the raw two's-complement pattern with no minus sign: -1 has every bit set, and
    // the 32-bit minimum has only the sign bit.
    EXPECT_EQ(Binary32BitStringFromLongLDTC(-1), repeat('1', 32));
    EXPECT_EQ(Binary32BitStringFromLongLDTC(std::numeric_limits<std::int32_t>::min()), "1" + repeat('0', 31));
}

TEST_F(DataTypeConversions, SixtyFourBitBinaryTextInBlocks) {
    // The second argument is the block width: 64 gives one unbroken block, and 32 splits the word
    // into two halves with one space between them.
    EXPECT_EQ(Binary64BitStringFromCurrencyLDTC(1, 64), repeat('0', 63) + "1");
    EXPECT_EQ(Binary64BitStringFromCurrencyLDTC(1, 32), repeat('0', 32) + " " + repeat('0', 31) + "1");
    const Word highBitAndFive = static_cast<Word>(0x8000000000000005ull);
    const std::string inFours = Binary64BitStringFromCurrencyLDTC(highBitAndFive, 4);
    // Sixty-four digits in sixteen blocks of four need fifteen spaces, so 64 + 15 = 79.
    EXPECT_EQ(inFours.size(), 79u);
    // The leading block 1000 shows that the high bit is written first, and the last block 0101 is
    // the low 5.
    EXPECT_EQ(inFours.substr(0, 10), "1000 0000 ");
    EXPECT_EQ(inFours.substr(74), " 0101");
    // With blocks of one digit, 64 digits plus 63 spaces gives 127.
    EXPECT_EQ(Binary64BitStringFromCurrencyLDTC(-1, 1).size(), 127u);
    EXPECT_TRUE(recordedErrors().empty());

    // 3 does not divide 64, and 0 and 128 are refused as well; each gives an empty text and one
    // fatal error that names the size.
    for (const long size : {3L, 0L, 128L}) {
        EXPECT_EQ(Binary64BitStringFromCurrencyLDTC(1, size), "");
        expectOneFatal("Binary64BitStringFromCurrencyLDTC",
                       "Binary64BitStringFromCurrencyLDTC Block Size Wrong = " + std::to_string(size));
    }
}

TEST_F(DataTypeConversions, WordsFromBinaryText) {
    // A shorter text is read as the low bits with the high bits zero, so "101" is 5.
    EXPECT_EQ(CurrencyFrom64BitBinaryStringLDTC("101"), 5);
    // Sixty-four ones are read as a two's-complement pattern, giving -1 rather than an overflow.
    EXPECT_EQ(CurrencyFrom64BitBinaryStringLDTC(repeat('1', 64)), -1);
    // A 1 followed by 32 zeros sets bit 32, which checks that bits above 31 survive.
    EXPECT_EQ(CurrencyFrom64BitBinaryStringLDTC("1" + repeat('0', 32)), Word{1} << 32);
    EXPECT_TRUE(recordedErrors().empty());

    const std::string procedure = "CurrencyFrom64BitBinaryStringLDTC";
    // Length is checked before content: 65 zeros and the empty text are both refused for their
    // length, and each gives 0.
    EXPECT_EQ(CurrencyFrom64BitBinaryStringLDTC(repeat('0', 65)), 0);
    expectOneFatal(procedure, "Error in " + procedure + ": Argument wrong length = 65");
    EXPECT_EQ(CurrencyFrom64BitBinaryStringLDTC(""), 0);
    expectOneFatal(procedure, "Error in " + procedure + ": Argument wrong length = 0");
    // A text of acceptable length that holds a character other than 0 or 1 is refused with a
    // different description.
    EXPECT_EQ(CurrencyFrom64BitBinaryStringLDTC("10a1"), 0);
    expectOneFatal(procedure,
                   "Error in " + procedure + ": String Contains Characters other than Zero and One");
}

TEST_F(DataTypeConversions, LongFromBinaryText) {
    // Surrounding spaces are trimmed before the length is counted, and an empty text gives 0
    // without an error, unlike the 64-bit reader.
    EXPECT_EQ(LongFrom32BitBinaryStringViaHexLDTC(" 101 "), 5);
    EXPECT_EQ(LongFrom32BitBinaryStringViaHexLDTC(""), 0);
    // A 1 followed by 31 zeros lands on the sign bit, giving the most negative 32-bit value.
    EXPECT_EQ(LongFrom32BitBinaryStringViaHexLDTC("1" + repeat('0', 31)),
              std::numeric_limits<std::int32_t>::min());
    EXPECT_TRUE(recordedErrors().empty());

    const std::string procedure = "LongFrom32BitBinaryStringViaHexLDTC";
    // After trimming, 33 digits remain, one too many, and the length reported is the trimmed one.
    EXPECT_EQ(LongFrom32BitBinaryStringViaHexLDTC(" " + repeat('1', 33) + " "), 0);
    expectOneFatal(procedure, "Error in " + procedure + ": Argument wrong length = 33");
    // An inner space is not trimmed, so it counts as a bad character.
    EXPECT_EQ(LongFrom32BitBinaryStringViaHexLDTC("1 0"), 0);
    expectOneFatal(procedure,
                   "Error in " + procedure + ": String Contains Characters other than Zero and One");
}

TEST_F(DataTypeConversions, HexDigitFromFourBits) {
    // One to four binary digits become one upper-case hex digit, and "11" shows that a short text
    // is read for its value, 3.
    EXPECT_EQ(HexStringFrom4BitBinaryStringLDTC("0000"), "0");
    EXPECT_EQ(HexStringFrom4BitBinaryStringLDTC("1010"), "A");
    EXPECT_EQ(HexStringFrom4BitBinaryStringLDTC("1111"), "F");
    EXPECT_EQ(HexStringFrom4BitBinaryStringLDTC("11"), "3");
    EXPECT_TRUE(recordedErrors().empty());

    const std::string procedure = "HexStringFrom4BitBinaryStringLDTC";
    // Five digits are too many and a 2 is not a binary digit; both give an empty text.
    EXPECT_EQ(HexStringFrom4BitBinaryStringLDTC("10101"), "");
    expectOneFatal(procedure, "Error in " + procedure + ": Argument wrong length = 5");
    EXPECT_EQ(HexStringFrom4BitBinaryStringLDTC("12"), "");
    expectOneFatal(procedure,
                   "Error in " + procedure + ": String Contains Characters other than Zero and One");
}

TEST_F(DataTypeConversions, HexWordTextsRoundTrip) {
    // The hex text is "&H" plus sixteen digits padded with leading zeros, so 255 becomes fourteen
    // zeros followed by FF.
    const std::string text255 = "&H" + repeat('0', 14) + "FF";
    EXPECT_EQ(HexStringFromCurrencyLDTC(255), text255);
    // A negative word prints as its 64-bit pattern, so -1 is sixteen Fs.
    EXPECT_EQ(HexStringFromCurrencyLDTC(-1), "&H" + repeat('F', 16));
    EXPECT_EQ(HexStringFromCurrencyLDTC(static_cast<Word>(0x0123456789ABCDEFull)), "&H0123456789ABCDEF");
    EXPECT_EQ(CurrencyFrom64BitHexStringLDTC(text255), 255);
    EXPECT_EQ(CurrencyFrom64BitHexStringLDTC("&H" + repeat('F', 16)), -1);
    // The reader accepts lower-case digits and fewer than sixteen of them, and "&H" alone reads as
    // 0.
    EXPECT_EQ(CurrencyFrom64BitHexStringLDTC("&Hff"), 255);
    EXPECT_EQ(CurrencyFrom64BitHexStringLDTC("&H"), 0);

    // Each value, both limits included, must come back unchanged through the hex text and through
    // a 64-wide binary text.
    for (const Word word : {Word{0}, Word{1}, Word{-2}, static_cast<Word>(0xB33333251FD4EFD8ull),
                            std::numeric_limits<Word>::min(), std::numeric_limits<Word>::max()}) {
        EXPECT_EQ(CurrencyFrom64BitHexStringLDTC(HexStringFromCurrencyLDTC(word)), word);
        EXPECT_EQ(CurrencyFrom64BitBinaryStringLDTC(Binary64BitStringFromCurrencyLDTC(word, 64)), word);
    }
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(DataTypeConversions, HexTextWithoutItsPrefixGivesZeroSilently) {
    // Only the exact upper-case prefix at the very start is recognised: a lower-case h, no prefix,
    // a lone & or a leading space each give 0 and record nothing.
    for (const std::string text : {"", "&hFF", "FF", "&", " &HFF"}) {
        EXPECT_EQ(CurrencyFrom64BitHexStringLDTC(text), 0) << text;
    }
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(DataTypeConversions, BadHexDigitsAreReportedAndGiveZero) {
    // G is not a hex digit, so the reader records one error of its own and gives 0.
    EXPECT_EQ(CurrencyFrom64BitHexStringLDTC("&H00000000000000G1"), 0);
    ASSERT_EQ(recordedErrors().size(), 1u);
    EXPECT_EQ(recordedErrors()[0].procedure, "CurrencyFrom64BitHexStringLDTC");
    clearRecordedErrors();

    // Seventeen digits: the padding reports the over-long text, then the reading fails too.
    EXPECT_EQ(CurrencyFrom64BitHexStringLDTC("&H" + repeat('1', 17)), 0);
    ASSERT_EQ(recordedErrors().size(), 2u);
    EXPECT_EQ(recordedErrors()[0].procedure, "StringPackOnLeftLSH");
    EXPECT_EQ(recordedErrors()[1].procedure, "CurrencyFrom64BitHexStringLDTC");
}

// Exact from the integer, whatever the locale's decimal separator.
TEST_F(DataTypeConversions, CurrencyTextsAreExact) {
    // The word counts ten-thousandths: 12345 is 1.2345, trailing zeros are dropped so 15000 is
    // 1.5, and a whole value such as -10000 prints with no point.
    EXPECT_EQ(currencyTextFromWord(0), "0");
    EXPECT_EQ(currencyTextFromWord(12345), "1.2345");
    EXPECT_EQ(currencyTextFromWord(-10000), "-1");
    EXPECT_EQ(currencyTextFromWord(15000), "1.5");
    // Zeros right after the point are kept: 120 is 0.0120, shown as 0.012 once the trailing zero
    // goes.
    EXPECT_EQ(currencyTextFromWord(120), "0.012");
    EXPECT_EQ(currencyTextFromWord(-1), "-0.0001");
    // These texts have nineteen significant digits, more than a double holds exactly, so they can
    // only come out right if they are built from the integer.
    EXPECT_EQ(currencyTextFromWord(std::numeric_limits<Word>::max()), "922337203685477.5807");
    EXPECT_EQ(currencyTextFromWord(std::numeric_limits<Word>::min()), "-922337203685477.5808");
}

TEST_F(DataTypeConversions, ColourParts) {
    // The outputs start at -1 so that any part left unwritten would show.
    std::int16_t red = -1, green = -1, blue = -1;
    // Red is the low byte, green the next and blue the third, so 1 + 2·256 + 3·65536 splits back
    // into 1, 2 and 3.
    RGBFromLongLDTC(1 + 2 * 256 + 3 * 65536, red, green, blue);
    EXPECT_EQ(red, 1);
    EXPECT_EQ(green, 2);
    EXPECT_EQ(blue, 3);

    RGBFromLongLDTC(static_cast<std::int32_t>(0x80FF7444u), red, green, blue);  // top byte ignored
    // From 0x80FF7444 the low three bytes 44, 74 and FF become red, green and blue, and the set
    // sign bit does not leak into blue.
    EXPECT_EQ(red, 0x44);
    EXPECT_EQ(green, 0x74);
    EXPECT_EQ(blue, 0xFF);
}

}  // namespace
}  // namespace quovix
