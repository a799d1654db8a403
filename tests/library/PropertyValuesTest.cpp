/*
 * Checks the Library's property-value rules. PropertyValuesAcceptablePL puts one paragraph into
 * its message for each rule broken, with a blank CR LF line between paragraphs, and records no
 * program error. generalNumberText formats a double in a general number form. isLibraryNumber
 * accepts only text that reads wholly as a number.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "common/ErrorReport.h"
#include "library/prjLibrary.h"

namespace quovix {
namespace {

struct PropertyValuesCase {
    std::string typical;
    std::string minimum;
    std::string maximum;
    std::string message;
};

// Lets gtest name a failing case by its three inputs instead of dumping the struct's raw bytes.
void PrintTo(const PropertyValuesCase& c, std::ostream* os) {
    *os << "typical '" << c.typical << "', minimum '" << c.minimum << "', maximum '" << c.maximum << "'";
}

class PropertyValueRules : public ::testing::TestWithParam<PropertyValuesCase> {};

TEST_P(PropertyValueRules, GiveTheReasonsOnePerParagraph) {
    const PropertyValuesCase& c = GetParam();
    // Cleared first, so the final check that no error was recorded sees only this call's errors.
    clearRecordedErrors();
    std::string message;
    PropertyValuesAcceptablePL(c.typical, c.minimum, c.maximum, message);
    EXPECT_EQ(message, c.message);
    EXPECT_TRUE(recordedErrors().empty());
}

// Shared by two cases: a non-numeric minimum yields this lone paragraph whether the maximum is 100
// or -5.
const std::string kNotNumericMinimum =
    "The 'Minimum Value' MUST be numeric and the value input of 'heavy' is NOT acceptable.";

INSTANTIATE_TEST_SUITE_P(
    Values, PropertyValueRules,
    ::testing::Values(
        PropertyValuesCase{"10", "0", "100", ""}, PropertyValuesCase{"5", "5", "5", ""},
        PropertyValuesCase{" 3 ", "-2.5", "1E+3", ""},
        PropertyValuesCase{"10", "heavy", "100", kNotNumericMinimum},
        PropertyValuesCase{"10", "heavy", "-5", kNotNumericMinimum},  // no range test then
        PropertyValuesCase{
            "x", "-", "1E",
            "The 'Typical Value' MUST be numeric and the value input of 'x' is NOT acceptable.\r\n\r\n"
            "The 'Minimum Value' MUST be numeric and the value input of '-' is NOT acceptable.\r\n\r\n"
            "The 'Maximum Value' MUST be numeric and the value input of '1E' is NOT acceptable."},
        PropertyValuesCase{
            "7", "6", "5",
            "The Maximum Value of '5' MUST be greater than the Minimum value of '6' which you have "
            "input.\r\n\r\nThe Typical Value of '7' should lie between the Minimum Value of '6' and "
            "the Maximum Value of '5' which you have input."},
        PropertyValuesCase{
            "1.4", "1.50", "1.25",
            "The Maximum Value of '1.25' MUST be greater than the Minimum value of '1.5' which you have "
            "input.\r\n\r\nThe Typical Value of '1.4' should lie between the Minimum Value of '1.50' and "
            "the Maximum Value of '1.25' which you have input."},
        PropertyValuesCase{
            "0.5", "1", "2",
            "The Typical Value of '0.5' should lie between the Minimum Value of '1' and the Maximum "
            "Value of '2' which you have input."}));

// Whole numbers have no decimal point, and negative zero prints as 0. 1e15 switches to exponent
// form while a 15-digit whole number does not. 0.1 + 0.2 rounds to 0.3, and exponents keep two
// digits.
TEST(PropertyValueNumbers, GeneralNumberForm) {
    EXPECT_EQ(generalNumberText(12.5), "12.5");
    EXPECT_EQ(generalNumberText(100), "100");
    EXPECT_EQ(generalNumberText(-0.0), "0");
    EXPECT_EQ(generalNumberText(1e15), "1E+15");
    EXPECT_EQ(generalNumberText(123456789012345.0), "123456789012345");
    EXPECT_EQ(generalNumberText(0.1 + 0.2), "0.3");
    EXPECT_EQ(generalNumberText(1.5e-5), "1.5E-05");
}

TEST(PropertyValueNumbers, ANumberMustReadWhole) {
    for (const char* number : {"1", " -2.5 ", ".5", "+7", "2.5E+3", "1E-2"})
        EXPECT_TRUE(isLibraryNumber(number));
    // Refused: a bare sign or point, an exponent with no digits or a second E, a lowercase e, an
    // inner space and hexadecimal. Spaces around ' -2.5 ' are accepted.
    for (const char* text : {"", "-", "+", ".", "1E", "1E5E", "1.E", "1e5", "1 5", "N/A", "0x10"}) {
        EXPECT_FALSE(isLibraryNumber(text)) << text;
    }
}

}  // namespace
}  // namespace quovix
