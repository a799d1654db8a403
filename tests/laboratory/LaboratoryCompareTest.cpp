/*
 * Tests for the Laboratory's compare tools. compareSpans finds the longest runs shared by the
 * chosen line and the other box, as numbered chunks. contrastSpans marks each position of the
 * other lines green or red against the chosen line. chooseCompareLine and compareLineWithin choose
 * which line is compared. Each ColourSpan is read here as start offset, length, colour and chunk
 * number, with offsets counting the CRLF at the end of each line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "laboratory/LaboratoryCompare.h"

namespace quovix {
namespace {

// Colour values as the compare results give them, checked against the spans below.
constexpr long kGreen = 65280;
constexpr long kOrange = 33023;
constexpr long kRed = 255;

TEST(LaboratoryCompare, ChunksAreTheLongestRunsFoundTheLeftmostFirst) {
    // Chunk 1 is "111001", which lies at 0 in this line and at 2 in the other box. The two bits
    // left over, "00", form chunk 2. The other box's second line starts at offset 10.
    const CompareResult result = compareSpans("11100100\r\n", 1, "00111001\r\n01000111\r\n");
    EXPECT_EQ(result.thisBox, (std::vector<ColourSpan>{{0, 6, kGreen, 1}, {6, 2, kOrange, 2}}));
    // "00" at 5-6 touches chunk 1 and is skipped; at 12-14 two occurrences share 13.
    EXPECT_EQ(result.otherBox,
              (std::vector<ColourSpan>{{0, 2, kOrange, 2}, {2, 6, kGreen, 1}, {12, 3, kOrange, 2}}));

    // Chunk 1 "101100" is at 0 here and at 2 in the other box; chunk 2 "10" is found at 10 and
    // again at 13, as two separate spans because they don't overlap.
    const CompareResult second = compareSpans("10110010\r\n", 1, "01101100\r\n10010011\r\n");
    EXPECT_EQ(second.thisBox, (std::vector<ColourSpan>{{0, 6, kGreen, 1}, {6, 2, kOrange, 2}}));
    EXPECT_EQ(second.otherBox,
              (std::vector<ColourSpan>{{2, 6, kGreen, 1}, {10, 2, kOrange, 2}, {13, 2, kOrange, 2}}));
}

TEST(LaboratoryCompare, AnIdenticalLineIsOneChunkAndNoMoreThanSevenAreFound) {
    const CompareResult same = compareSpans("0101\r\n1100\r\n", 2, "1100\r\n0000\r\n1100\r\n");
    EXPECT_EQ(same.thisBox, (std::vector<ColourSpan>{{6, 4, kGreen, 1}}));
    EXPECT_EQ(same.otherBox, (std::vector<ColourSpan>{{0, 4, kGreen, 1}, {12, 4, kGreen, 1}}));

    // Eight three-bit groups, each a line of the other box: the eighth is never sought.
    const CompareResult many = compareSpans("000001010011100101110111\r\n", 1,
                                            "000\r\n001\r\n010\r\n011\r\n100\r\n101\r\n110\r\n111\r\n");
    ASSERT_EQ(many.thisBox.size(), 7u);
    for (int k = 0; k < 7; ++k) {
        // Chunk k takes colour lngChunkColour[k+1] and starts three bits after the chunk before
        // it.
        EXPECT_EQ(many.thisBox[k], (ColourSpan{3L * k, 3, lngChunkColour[k + 1], k + 1})) << k;
    }
    // Chunk 7 is "110", the seventh line of the other box, which starts at 6 × 5 = 30.
    EXPECT_EQ(many.otherBox.back(), (ColourSpan{30, 3, 16711935, 7}));
    // A single bit is never a chunk.
    EXPECT_TRUE(compareSpans("1\r\n", 1, "1\r\n").thisBox.empty());
}

// Position by position against "11100100": the first line "00111001" gives red, red, green, red,
// red, red, green, red. Neighbouring positions with the same colour are merged into one span, and
// every span has chunk number 0.
TEST(LaboratoryCompare, ContrastMarksEveryPositionOfEveryOtherLine) {
    const ContrastResult result = contrastSpans("11100100\r\n", 1, "00111001\r\n01000111\r\n");
    EXPECT_EQ(result.chosenLine, (ColourSpan{0, 8, kGreen, 0}));
    EXPECT_EQ(result.otherBox, (std::vector<ColourSpan>{{0, 2, kRed, 0},
                                                        {2, 1, kGreen, 0},
                                                        {3, 3, kRed, 0},
                                                        {6, 1, kGreen, 0},
                                                        {7, 1, kRed, 0},
                                                        {10, 1, kRed, 0},
                                                        {11, 1, kGreen, 0},
                                                        {12, 1, kRed, 0},
                                                        {13, 3, kGreen, 0},
                                                        {16, 2, kRed, 0}}));
    // The second line of a two-line box, against a Method of one line.
    EXPECT_EQ(contrastSpans("00\r\n11\r\n", 2, "10\r\n").chosenLine, (ColourSpan{4, 2, kGreen, 0}));
}

TEST(LaboratoryCompare, TheLineSteppedOrTypedAndRoundedHalvesToEven) {
    EXPECT_EQ(chooseCompareLine(false, "9", 4).line, 5);
    struct Case {
        const char* typed;
        long line;
        const char* shown;  // nullptr: the box keeps what was typed
    };
    for (const Case& c : std::vector<Case>{{"2.5", 2, "2"},
                                           {"1.5", 2, "2"},
                                           {"20", 20, nullptr},
                                           {" 7", 7, nullptr},
                                           {"0", 1, "1"},
                                           {"33", 1, "1"},
                                           {"word", 1, "1"},
                                           {"", 1, "1"}}) {
        const CompareLineChoice choice = chooseCompareLine(true, c.typed, 9);
        EXPECT_EQ(choice.line, c.line) << c.typed;
        EXPECT_EQ(choice.txtLine.has_value(), c.shown != nullptr) << c.typed;
        if (c.shown) {
            EXPECT_EQ(*choice.txtLine, c.shown) << c.typed;
        }
    }
    // A line past the Method's last goes back to line 1.
    EXPECT_EQ(compareLineWithin(11, 10), 1);
    EXPECT_EQ(compareLineWithin(10, 10), 10);
}

}  // namespace
}  // namespace quovix
