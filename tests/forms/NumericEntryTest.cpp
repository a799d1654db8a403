/*
 * Tests the two rules for a numeric text field: a keystroke rule that keeps a half-typed number
 * and replaces anything else with the field's fallback, and a commit rule that keeps only a
 * complete number within the limits. Each NumericField is built from the lowest value, the highest
 * value, the fallback text and whether decimals are allowed. The keystroke cases check what the
 * box shows after each edit. The commit cases check what reaches the logic. The last test checks
 * that the commit rule turns any text the keystroke rule let stand into a number inside the
 * limits.
 */
#include "forms/NumericEntry.h"

#include <gtest/gtest.h>

#include <string>

namespace quovix {
namespace {

// One typed text and the text the keystroke rule should leave in the box.
struct KeystrokeCase {
    std::string text;
    std::string result;
};

// Used, negated and as it stands, as the two limits, so only a failed conversion can reject an
// entry.
constexpr double kNumericTestUnlimited = 1.7976931348623E+308;

const NumericField kWholeOneToHundred{1, 100, "99", false};
const NumericField kDecimalZeroToSeven{0, 7, "1", true};
const NumericField kDecimalUnlimited{-kNumericTestUnlimited, kNumericTestUnlimited, "1", true};

// The text is copied because numericEntryAfterKeystroke takes it by reference and trims it in
// place; the streamed input names the failing case.
void expectKeystrokes(const NumericField& field, std::initializer_list<KeystrokeCase> cases) {
    for (const KeystrokeCase& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(numericEntryAfterKeystroke(text, field), c.result) << "'" << c.text << "'";
    }
}

// A whole field rejects any decimal point, any letter other than an exponent, and any value above
// 100. "101" and "-5" fall back to "99", while a lone sign or "0" stand as partial entries.
TEST(NumericEntryTest, WholeNumbersPerKeystroke) {
    expectKeystrokes(kWholeOneToHundred, {{"42", "42"},
                                          {"+42", "+42"},
                                          {"0", "0"},  // a partial entry, accepted below the lowest value
                                          {"101", "99"},
                                          {"-5", "99"},
                                          {"-", "-"},
                                          {"0-", "0-"},
                                          {"4.5", "99"},
                                          {"4a", "99"},
                                          {"", ""},
                                          {".5", "99"},
                                          {"++1", "99"},
                                          {"5E+1", "5E+1"}});  // 50, a whole number within the limits
}

// Besides answering the trimmed text, the call also writes it back into the caller's string.
TEST(NumericEntryTest, KeystrokeTrimsTheText) {
    std::string text = " 42 ";
    EXPECT_EQ(numericEntryAfterKeystroke(text, kWholeOneToHundred), "42");
    EXPECT_EQ(text, "42");
}

// With decimals allowed, a trailing point or exponent marker stands as partial. "7.0001" is above
// 7 and "5E2" is 500, so both fall back to "1", as does a leading point or a second sign.
TEST(NumericEntryTest, DecimalsPerKeystroke) {
    expectKeystrokes(kDecimalZeroToSeven, {{"6.5", "6.5"},
                                           {"7.0001", "1"},
                                           {"0.", "0."},
                                           {"-0.", "-0."},
                                           {"+0", "+0"},
                                           {"3.", "3."},
                                           {".5", "1"},
                                           {"1e", "1e"},
                                           {"1E-", "1E-"},
                                           {"5E+9", "5E+9"},    // one-digit exponent: no limits yet
                                           {"5E+12", "5E+12"},  // two-character exponent, a valid number
                                           {"5E2", "1"},        // 500 is above 7
                                           {"5e2", "1"},        // a lower-case exponent is no number
                                           {"1..5", "1"},
                                           {"2-3", "1"},
                                           {"+-2", "1"},
                                           {"1.2.3", "1"},
                                           {"-1", "1"}});
}

// With limits this wide, only the conversion can reject: "1E+400" does not convert, so it gives
// the fallback "1".
TEST(NumericEntryTest, DecimalsWithoutLimits) {
    expectKeystrokes(kDecimalUnlimited, {{"1E+40", "1E+40"},
                                         {"1E+400", "1"},  // the conversion fails
                                         {"-12.75", "-12.75"},
                                         {"1.5E-3", "1.5E-3"}});
}

// What reaches the program's logic once the user goes on: only complete
// numbers within the limits; anything else is the field's fallback.
TEST(NumericEntryTest, CommitKeepsOnlyCompleteNumbersWithinLimits) {
    struct Case {
        const NumericField* field;
        std::string text;
        std::string committed;
    };
    const Case cases[] = {
        {&kWholeOneToHundred, "42", "42"},      {&kWholeOneToHundred, " 7 ", "7"},
        {&kWholeOneToHundred, "+42", "+42"},    {&kWholeOneToHundred, "0", "99"},
        {&kWholeOneToHundred, "-", "99"},       {&kWholeOneToHundred, "0-", "99"},
        {&kWholeOneToHundred, "", "99"},        {&kWholeOneToHundred, "5E+1", "5E+1"},
        {&kDecimalZeroToSeven, "6.5", "6.5"},   {&kDecimalZeroToSeven, "5E+9", "1"},
        {&kDecimalZeroToSeven, "1e", "1"},      {&kDecimalZeroToSeven, "1E", "1"},
        {&kDecimalZeroToSeven, "-0.", "-0."},   {&kDecimalZeroToSeven, "3.", "3."},
        {&kDecimalUnlimited, "1E+40", "1E+40"}, {&kDecimalUnlimited, "-", "1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(numericEntryCommitted(c.text, *c.field), c.committed) << "'" << c.text << "'";
    }
}

// std::stod throws if a committed text is not a number, which also fails the test. For example,
// "5E+9" stands per keystroke, then commits to "1", which lies in 0 to 7.
TEST(NumericEntryTest, EveryAcceptedKeystrokeCommitsToANumberWithinLimits) {
    // Whatever the keystroke rule lets stand, the commit yields a usable value.
    for (const char* typed : {"0", "-", "+", "0+", "1E", "5E+9", "5E+12", "0.", "-0", "7", "6.5"}) {
        std::string text = typed;
        const std::string shown = numericEntryAfterKeystroke(text, kDecimalZeroToSeven);
        const std::string committed = numericEntryCommitted(shown, kDecimalZeroToSeven);
        const double value = std::stod(committed);
        EXPECT_GE(value, 0) << typed;
        EXPECT_LE(value, 7) << typed;
    }
}

}  // namespace
}  // namespace quovix
