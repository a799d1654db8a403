/*
 * Checks both conversions between an identifier's eleven-character text and its number, and what
 * each leaves in the shared error list, which every test clears first. FileLongIDfromStringPL
 * gives 0 for any length but eleven, -1 for other characters, and -1 with error 6 when the digits
 * exceed the 32-bit range. FileStringIDfromLongPL writes three groups of three digits, and for ten
 * digits it gives "--" with error 800.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "common/ErrorReport.h"
#include "library/prjLibrary.h"

namespace quovix {
namespace {

// One row of the table: an identifier text and the number it must give.
struct IdTextCase {
    std::string text;
    std::int32_t expected;
};

// Google Test names each parameter with this in its output; an empty text would otherwise print as
// nothing.
void PrintTo(const IdTextCase& c, std::ostream* os) {
    *os << (c.text.empty() ? "(empty)" : c.text) << " gives " << c.expected;
}

class IdentifierToNumber : public ::testing::TestWithParam<IdTextCase> {};

// Every case here converts without a recorded error, including those giving 0 or -1.
TEST_P(IdentifierToNumber, ReadsTheDigitsOfAnElevenCharacterText) {
    clearRecordedErrors();
    EXPECT_EQ(FileLongIDfromStringPL(GetParam().text), GetParam().expected);
    EXPECT_TRUE(recordedErrors().empty());
}

// The hyphens are dropped wherever they sit, so "001234-5-67" reads as 001234567, which is
// 1234567, and "2147483647-" reaches the 32-bit maximum.
INSTANTIATE_TEST_SUITE_P(
    Texts, IdentifierToNumber,
    ::testing::Values(IdTextCase{"600-001-001", 600001001}, IdTextCase{"000-000-000", 0},
                      IdTextCase{"600-001-01", 0},  // ten characters
                      IdTextCase{"", 0}, IdTextCase{"600-00A-001", -1},
                      IdTextCase{"001234-5-67", 1234567},  // hyphen places are not examined
                      IdTextCase{"-----------", -1}, IdTextCase{"600 001 001", -1},
                      IdTextCase{"600-001-0é1", -1},  // eleven characters, though twelve bytes
                      IdTextCase{"2147483647-", 2147483647}));

// 12345678901 is above 2147483647, so no 32-bit value holds it; one error is recorded naming the
// procedure and module.
TEST(IdentifierToNumber, DigitsTooLargeAreReportedAndGiveMinusOne) {
    clearRecordedErrors();
    EXPECT_EQ(FileLongIDfromStringPL("12345678901"), -1);
    ASSERT_EQ(recordedErrors().size(), 1u);
    EXPECT_EQ(recordedErrors()[0].number, 6);
    EXPECT_EQ(recordedErrors()[0].procedure, "FileLongIDfromStringPL");
    EXPECT_EQ(recordedErrors()[0].module, "prjLibrary");
}

TEST(NumberToIdentifier, NineDigitsInThreeGroups) {
    clearRecordedErrors();
    EXPECT_EQ(FileStringIDfromLongPL(0), "000-000-000");
    EXPECT_EQ(FileStringIDfromLongPL(7), "000-000-007");
    EXPECT_EQ(FileStringIDfromLongPL(600001001), "600-001-001");
    EXPECT_EQ(FileStringIDfromLongPL(999999999), "999-999-999");
    EXPECT_TRUE(recordedErrors().empty());
}

// One digit more than the nine the format pads to; the error text names the sample and the nine
// allowed.
TEST(NumberToIdentifier, TenDigitsAreRefusedByTheFillAndGiveTwoHyphens) {
    clearRecordedErrors();
    EXPECT_EQ(FileStringIDfromLongPL(1000000000), "--");
    ASSERT_EQ(recordedErrors().size(), 1u);
    EXPECT_EQ(recordedErrors()[0].number, 800);
    EXPECT_EQ(recordedErrors()[0].source, "114");
    EXPECT_EQ(recordedErrors()[0].description, "The sample '1000000000' is longer than '9' allowed");
}

}  // namespace
}  // namespace quovix
