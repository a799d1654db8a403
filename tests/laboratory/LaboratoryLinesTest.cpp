/*
 * Tests for the text helpers behind the Laboratory's code box: which lines are dropped, splitting
 * and rejoining the kept lines, cutting comments, and adding or stripping line numbers. Box text
 * is a list of lines, each ended by CRLF.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "laboratory/LaboratoryLines.h"

namespace quovix {
namespace {

// The tests are prefix tests and ignore case, so "output = 1" falls under "Out" and "ending" under
// "End"; a line that starts with a number is kept.
TEST(LaboratoryLines, DroppedLinesArePrefixTestsInAnyCase) {
    for (const char* dropped :
         {"", "   ", "\r", "' c", "Private Function", "DIM ax", "Out:", "End Sub", "output = 1", "ending"}) {
        EXPECT_TRUE(LineIsNotAllowed(dropped)) << dropped;
    }
    for (const char* kept : {"ax = 1", "10: ax = 1", "  bx = 2  "})
        EXPECT_FALSE(LineIsNotAllowed(kept)) << kept;
}

// Lines are trimmed, dropped lines are removed and a comment at the end of a line is kept; the
// rebuilt box ends every line with CRLF.
TEST(LaboratoryLines, TheSplitKeepsAllowedLinesAndRewritesTheBox) {
    const AllowedLines allowed = splitIntoAllowedLines(
        "  Private Function X\r\n' note\r\nax = 1\r\n\r\nDim bx\r\nbx = 2 ' two\r\nEnd Function  ");
    EXPECT_EQ(allowed.lines, (std::vector<std::string>{"ax = 1", "bx = 2 ' two"}));
    EXPECT_EQ(allowed.boxText, "ax = 1\r\nbx = 2 ' two\r\n");
    // Every line counts, however many there are.
    std::string many;
    // The split sets no limit: forty lines come back, and the 32-line limit is only reported
    // through tooManyLinesMessage.
    for (int n = 0; n < 40; ++n) many += "1\r\n";
    EXPECT_EQ(splitIntoAllowedLines(many).lines.size(), 40u);
    EXPECT_EQ(tooManyLinesMessage(33), "Only 32 lines of code are permitted. You have entered 33 lines!");
}

// The text after the last apostrophe is cut, but the apostrophe itself stays, and the result is
// trimmed.
TEST(LaboratoryLines, ACommentIsCutAfterItsLastApostrophe) {
    EXPECT_EQ(lineWithoutComment("ax = 1 ' c"), "ax = 1 '");
    EXPECT_EQ(lineWithoutComment(" ax = 1 ' c ' d"), "ax = 1 ' c '");
    EXPECT_EQ(lineWithoutComment("  ax = 1  "), "ax = 1");
}

// Five lines started at 30 would end at 34, so they are moved back to end at 32 (32 − 5 + 1 = 28)
// while the start box keeps "30". Input that can't be read numbers from 1 and resets the box to
// "1". Basic numbers are padded to two digits; C numbers are written as "lineN" without padding.
TEST(LaboratoryLines, NumbersStartFromTheStartBoxAndEndAtMostAt32) {
    const std::string five = "a\r\nb\r\nc\r\nd\r\ne\r\n";
    const LineNumbering late = addLineNumbers(five, "30", LineNumberStyle::Basic);
    EXPECT_TRUE(late.changed);
    EXPECT_EQ(late.boxText, "28: a\r\n29: b\r\n30: c\r\n31: d\r\n32: e\r\n");
    EXPECT_EQ(late.startText, "30");
    for (const char* typed : {"abc", "0", "1000", "2.5", ""}) {
        const LineNumbering numbered = addLineNumbers(five, typed, LineNumberStyle::Basic);
        EXPECT_EQ(numbered.boxText, "01: a\r\n02: b\r\n03: c\r\n04: d\r\n05: e\r\n") << typed;
        EXPECT_EQ(numbered.startText, "1") << typed;
    }
    EXPECT_EQ(addLineNumbers("a\r\nb\r\n", "7", LineNumberStyle::C).boxText, "line7: a\r\nline8: b\r\n");
    // A box whose first line is already numbered is left unchanged.
    EXPECT_FALSE(addLineNumbers("01: a\r\n", "1", LineNumberStyle::Basic).changed) << "numbered already";
}

// The start box takes every form of a whole number that the numeric test
// admits and numbers from the number it means; a number that is not whole, or
// lies outside 1 to 999, gives "1". None of them can end the program.
TEST(LaboratoryLines, TheStartIsReadAsTheNumberItMeans) {
    // For each case, the typed start and the number the single line must get; startText is what
    // the start box shows afterwards.
    struct Case {
        const char* typed;
        const char* firstNumber;  // of a Method of one line
        const char* startText;
    };
    // ".5E1" means 5 and "9.99E2" means 999, which is capped to 32 for one line. "1E3" is 1000 and
    // out of range, so it gives 1. A lowercase "e", or an exponent that overflows, also gives 1.
    const Case cases[] = {
        {".5E1", "05", ".5E1"}, {"2E1", "20", "2E1"},       {"0.3E2", "30", "0.3E2"}, {"+4", "04", "+4"},
        {" 9 ", "09", "9"},     {"9.99E2", "32", "9.99E2"}, {"999", "32", "999"},     {"1E3", "01", "1"},
        {"2.5", "01", "1"},     {"2.5E0", "01", "1"},       {"-5", "01", "1"},        {"1E", "01", "1"},
        {"-", "01", "1"},       {"5e1", "01", "1"},         {"1E400", "01", "1"},
    };
    for (const Case& c : cases) {
        LineNumbering numbered;
        // ASSERT_NO_THROW makes a throw from any typed start fail the test rather than end the
        // run.
        ASSERT_NO_THROW(numbered = addLineNumbers("ax = R + S\r\n", c.typed, LineNumberStyle::Basic))
            << c.typed;
        EXPECT_EQ(numbered.boxText, std::string(c.firstNumber) + ": ax = R + S\r\n") << c.typed;
        EXPECT_EQ(numbered.startText, c.startText) << c.typed;
    }
    const std::string five = "a\r\nb\r\nc\r\nd\r\ne\r\n";
    EXPECT_EQ(addLineNumbers(five, ".5E1", LineNumberStyle::C).boxText,
              "line5: a\r\nline6: b\r\nline7: c\r\nline8: d\r\nline9: e\r\n");
}

TEST(LaboratoryLines, StrippingNeedsANumberOnLineOneAndKeepsALastLineWithoutLineEnd) {
    EXPECT_EQ(stripLineNumbers("1: ax = 1\r\nbx = 2\r\n3:  cx = 3").boxText, "ax = 1\r\n\r\ncx = 3\r\n");
    EXPECT_FALSE(stripLineNumbers("ax = 1\r\n2: bx = 2\r\n").changed);
    // A last line without a line end is numbered too, not lost.
    EXPECT_EQ(addLineNumbers("a\r\nb", "1", LineNumberStyle::Basic).boxText, "01: a\r\n02: b\r\n");
    // A final CRLF ends the last line and does not start another, so "a\r\n\r\n" is two lines.
    EXPECT_EQ(boxTextLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
}

TEST(LaboratoryLines, TheNumberedRewriteIsUnpaddedAndTrimmed) {
    // Lines are numbered from 1 without padding; an empty list gives empty text.
    EXPECT_EQ(numberedLinesText({"ax = R + R", "bx = ax * 2"}), "1: ax = R + R\r\n2: bx = ax * 2\r\n");
    EXPECT_EQ(numberedLinesText({}), "");
}

}  // namespace
}  // namespace quovix
