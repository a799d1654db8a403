/*
 * Pins the arithmetic that lays out button frames and captions. A frame's width, height and slot
 * count give an inner area, a button size and each slot's top and left in twips. Halves round to
 * even, and tags name slots. Long captions split into two nearly equal lines, centred starts may
 * be negative, and translucency levels are bounded.
 */
#include "forms/FormLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace quovix {
namespace {

TEST(ButtonFrameLayoutTest, ThreeSlotsWhenTheButtonsKeepTheirSizes) {
    // The inner area is 975 - 135 = 840 high and 9495 - 100 = 9395 wide. Buttons take 588 of the
    // 840, and 7516 of the 9395 is shared between three slots, 2505.333 each. The top is (840 -
    // 588) / 2 = 126, plus 107, giving 233, and the slots lie 3132 apart.
    const ButtonFrameLayout layout(9495, 975, 3);
    EXPECT_EQ(layout.innerHeight(), 840);
    EXPECT_EQ(layout.innerWidth(), 9395);
    EXPECT_DOUBLE_EQ(layout.buttonHeight(), 588);
    EXPECT_NEAR(layout.buttonWidth(), 2505.333, 0.001);
    EXPECT_EQ(layout.top(588), 233);
    const double width = layout.buttonWidth();
    EXPECT_DOUBLE_EQ(layout.left(1, width), 353.5);
    EXPECT_DOUBLE_EQ(layout.left(2, width), 3485.5);
    EXPECT_DOUBLE_EQ(layout.left(3, width), 6617.5);
}

// Top and left are worked from the size passed in, not from the ideal button size.
TEST(ButtonFrameLayoutTest, PlacesFollowTheSizesTheButtonsTook) {
    const ButtonFrameLayout layout(9495, 975, 3);
    // A screen of whole pixels gives 585 for 588: (840 - 585) / 2 = 127.5 rounds to 128.
    EXPECT_EQ(layout.top(585), 235);
    // 2505 wide: the gap (9395 - 7515) / 3 = 626.67 rounds to 627.
    EXPECT_DOUBLE_EQ(layout.left(2, 2505), 3485.5);
}

// Slot -1 lies two slot steps left of slot 1, and a button there ends before 0, outside the frame.
TEST(ButtonFrameLayoutTest, NegativeSlotLiesLeftOfTheFrame) {
    const ButtonFrameLayout layout(9495, 975, 4);
    const double width = layout.buttonWidth();
    const long b = roundToWholeHalfEven(width);
    const double step = layout.left(2, width) - layout.left(1, width);
    EXPECT_DOUBLE_EQ(layout.left(-1, width), layout.left(1, width) - 2 * step);
    EXPECT_LT(layout.left(-1, width) + static_cast<double>(b), 0);
}

// Negative halves also go to the even neighbour, so -2.5 becomes -2.
TEST(ButtonFrameLayoutTest, HalvesRoundToEven) {
    EXPECT_EQ(roundToWholeHalfEven(2.5), 2);
    EXPECT_EQ(roundToWholeHalfEven(3.5), 4);
    EXPECT_EQ(roundToWholeHalfEven(-2.5), -2);
    // Inside height 975.5 - 135 = 840.5 rounds to 840.
    EXPECT_EQ(ButtonFrameLayout(9495, 975.5, 3).innerHeight(), 840);
}

TEST(ButtonFrameLayoutTest, SlotsFromTags) {
    struct Case {
        const char* tag;
        std::optional<long> slot;
    };
    // Tags are trimmed and may be negative, and decimals round half to even. Blank text, words, a
    // lone sign or a number too large for a long give no slot.
    const Case cases[] = {{"1", 1},
                          {" 4 ", 4},
                          {"-1", -1},
                          {"2.5", 2},
                          {"3.5", 4},
                          {"", std::nullopt},
                          {"x", std::nullopt},
                          {"-", std::nullopt},
                          {"1e300", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(buttonSlotFromTag(c.tag), c.slot) << c.tag;
}

// twoLineCaption collapses runs of spaces in its argument in place, then breaks with CR LF where
// the two lines differ least. Splitting after "this" gives 9 and 14 characters, a gap of 5,
// against 15 after "Save" and 9 after "Method".
TEST(TwoLineCaptionTest, SplitsIntoNearlyEqualLines) {
    std::string text = "   Save  this   Method to    Disk  ";
    EXPECT_EQ(twoLineCaption(text), "Save this\r\nMethod to Disk");
    EXPECT_EQ(text, "Save this Method to Disk");
}

TEST(TwoLineCaptionTest, EdgeCases) {
    struct Case {
        std::string text;
        std::string caption;
        std::string textAfter;
    };
    // Blank text yields "No Caption!" and is emptied, and a single word keeps a trailing CR LF
    // with an empty second line.
    const Case cases[] = {
        {"", "No Caption!", ""},
        {"    ", "No Caption!", ""},
        {"Continue", "Continue\r\n", "Continue"},
        {"ab cd", "ab\r\ncd", "ab cd"},
        {"aa bb cc", "aa\r\nbb cc", "aa bb cc"},  // 2 v 5 and 5 v 2 tie: the earlier split wins
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(twoLineCaption(text), c.caption) << c.text;
        EXPECT_EQ(text, c.textAfter) << c.text;
    }
}

TEST(CentringTest, CentredStartMayBeNegative) {
    // The start is the first argument plus half of the second less the third: 0 + (1000 - 400) / 2
    // = 300, 1500 + 300 = 1800, and 100 + (400 - 1000) / 2 = -200.
    EXPECT_DOUBLE_EQ(centredStart(0, 1000, 400), 300);
    EXPECT_DOUBLE_EQ(centredStart(1500, 1000, 400), 1800);
    EXPECT_DOUBLE_EQ(centredStart(100, 400, 1000), -200);
}

TEST(TranslucencyTest, LevelsRunFromZeroTo255) {
    // Both 0 and 255 are valid, so the range is inclusive.
    EXPECT_TRUE(translucencyLevelValid(0));
    EXPECT_TRUE(translucencyLevelValid(255));
    EXPECT_FALSE(translucencyLevelValid(-1));
    EXPECT_FALSE(translucencyLevelValid(256));
}

}  // namespace
}  // namespace quovix
