#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "laboratory/LaboratoryLines.h"

namespace quovix {
namespace {

TEST(LaboratoryLines, DroppedLinesArePrefixTestsInAnyCase) {
    for (const char* dropped :
         {"", "   ", "\r", "' c", "Private Function", "DIM ax", "Out:", "End Sub", "output = 1", "ending"}) {
        EXPECT_TRUE(LineIsNotAllowed(dropped)) << dropped;
    }
    for (const char* kept : {"ax = 1", "10: ax = 1", "  bx = 2  "})
        EXPECT_FALSE(LineIsNotAllowed(kept)) << kept;
}

TEST(LaboratoryLines, TheSplitKeepsAllowedLinesAndRewritesTheBox) {
    const AllowedLines allowed = splitIntoAllowedLines(
        "  Private Function X\r\n' note\r\nax = 1\r\n\r\nDim bx\r\nbx = 2 ' two\r\nEnd Function  ");
    EXPECT_EQ(allowed.lines, (std::vector<std::string>{"ax = 1", "bx = 2 ' two"}));
    EXPECT_EQ(allowed.boxText, "ax = 1\r\nbx = 2 ' two\r\n");
    // Every line counts, however many there are.
    std::string many;
    for (int n = 0; n < 40; ++n) many += "1\r\n";
    EXPECT_EQ(splitIntoAllowedLines(many).lines.size(), 40u);
    EXPECT_EQ(tooManyLinesMessage(33), "Only 32 lines of code are permitted. You have entered 33 lines!");
}

TEST(LaboratoryLines, ACommentIsCutAfterItsLastApostrophe) {
    EXPECT_EQ(lineWithoutComment("ax = 1 ' c"), "ax = 1 '");
    EXPECT_EQ(lineWithoutComment(" ax = 1 ' c ' d"), "ax = 1 ' c '");
    EXPECT_EQ(lineWithoutComment("  ax = 1  "), "ax = 1");
}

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
    EXPECT_FALSE(addLineNumbers("01: a\r\n", "1", LineNumberStyle::Basic).changed) << "numbered already";
}

TEST(LaboratoryLines, StrippingNeedsANumberOnLineOneAndKeepsALastLineWithoutLineEnd) {
    EXPECT_EQ(stripLineNumbers("1: ax = 1\r\nbx = 2\r\n3:  cx = 3").boxText, "ax = 1\r\n\r\ncx = 3\r\n");
    EXPECT_FALSE(stripLineNumbers("ax = 1\r\n2: bx = 2\r\n").changed);
    // A last line without a line end is numbered too, not lost.
    EXPECT_EQ(addLineNumbers("a\r\nb", "1", LineNumberStyle::Basic).boxText, "01: a\r\n02: b\r\n");
    EXPECT_EQ(boxTextLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
}

TEST(LaboratoryLines, TheNumberedRewriteIsUnpaddedAndTrimmed) {
    EXPECT_EQ(numberedLinesText({"ax = R + R", "bx = ax * 2"}), "1: ax = R + R\r\n2: bx = ax * 2\r\n");
    EXPECT_EQ(numberedLinesText({}), "");
}

}  // namespace
}  // namespace quovix
