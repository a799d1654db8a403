/*
 * Pins the value rules behind control looks: what a step frame shows in each of three states,
 * strict left-of comparisons, inclusive index ranges, the back colour a disabled row gets by
 * control kind, and how an option button is drawn. Each rule returns a plain value or a small look
 * struct, and an empty optional in a look leaves that property untouched, as the faded frame's
 * Enabled shows.
 */
#include "forms/FormControlRules.h"

#include <gtest/gtest.h>

namespace quovix {
namespace {

TEST(FormControlRulesTest, StepFrameLooks) {
    const FrameLook emphasised = stepFrameLook(StepFrameLook::Emphasised);
    EXPECT_EQ(emphasised.enabled, true);
    EXPECT_EQ(emphasised.foreColour, 0x119400);
    EXPECT_TRUE(emphasised.bold);

    // Fading never touches Enabled, so a completed step can still be changed.
    const FrameLook faded = stepFrameLook(StepFrameLook::Faded);
    EXPECT_EQ(faded.enabled, std::nullopt);
    EXPECT_EQ(faded.foreColour, 0x80000012);
    EXPECT_FALSE(faded.bold);

    const FrameLook disabled = stepFrameLook(StepFrameLook::Disabled);
    EXPECT_EQ(disabled.enabled, false);
    EXPECT_EQ(disabled.foreColour, 0);
    EXPECT_FALSE(disabled.bold);
}

TEST(FormControlRulesTest, RowsRangesAndRightOf) {
    // In both cases shown, rowOfControl gives back its row argument, including -1 when the flag is
    // false.
    EXPECT_EQ(rowOfControl(false, -1), -1);
    EXPECT_EQ(rowOfControl(true, 3), 3);

    // The comparison is strict, so only a Left greater than the other one counts.
    EXPECT_TRUE(isRightOf(121, 120));
    EXPECT_FALSE(isRightOf(120, 120));  // the same Left is not right of it
    EXPECT_FALSE(isRightOf(100, 120));

    // Both ends are included, so 2 and 4 lie in 2..4 and 5 does not.
    EXPECT_TRUE(indexInRange(2, 2, 4));
    EXPECT_TRUE(indexInRange(4, 2, 4));
    EXPECT_FALSE(indexInRange(5, 2, 4));
    EXPECT_FALSE(indexInRange(3, 4, 2));  // a first above the last: nothing in range
}

TEST(FormControlRulesTest, DisabledRowColoursByKind) {
    EXPECT_EQ(disabledRowBackColour(kKindCheckBox), kColourSystemButtonFace);
    EXPECT_EQ(disabledRowBackColour(kKindLabel), kColourSystemButtonFace);
    EXPECT_EQ(disabledRowBackColour(kKindTextBox), kColourSystemWindowBackground);
    EXPECT_EQ(disabledRowBackColour(kKindComboBox), kColourSystemWindowBackground);
    // Of the kinds checked, option buttons, command buttons and the unknown kind 0 get no back
    // colour.
    EXPECT_EQ(disabledRowBackColour(kKindOptionButton), std::nullopt);
    EXPECT_EQ(disabledRowBackColour(kKindCommandButton), std::nullopt);
    EXPECT_EQ(disabledRowBackColour(0), std::nullopt);
}

TEST(FormControlRulesTest, OptionButtonLooks) {
    // With the first flag false, the colour passed in is ignored: the look resets to the system
    // button text and face colours, not bold.
    const OptionLook plain = optionButtonLook(false, 0xFF7444, true, true);
    EXPECT_EQ(plain.bold, false);
    EXPECT_EQ(plain.foreColour, kColourSystemButtonText);
    EXPECT_EQ(plain.backColour, kColourSystemButtonFace);

    // With the flag set and the third argument true, only the back colour takes the given colour,
    // and bold and fore colour stay as they were.
    const OptionLook backColoured = optionButtonLook(true, 0xFF7444, true, true);
    EXPECT_EQ(backColoured.bold, std::nullopt);
    EXPECT_EQ(backColoured.foreColour, std::nullopt);
    EXPECT_EQ(backColoured.backColour, 0xFF7444);

    // With the third argument false, the colour goes to the text instead: it turns bold and the
    // back colour is left alone.
    const OptionLook foreColoured = optionButtonLook(true, 0xFF, false, true);
    EXPECT_EQ(foreColoured.bold, true);
    EXPECT_EQ(foreColoured.foreColour, 0xFF);
    EXPECT_EQ(foreColoured.backColour, std::nullopt);
}

}  // namespace
}  // namespace quovix
