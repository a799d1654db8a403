/*
 * Tests the rules behind the starting-states grid for one ball object. These cover the texts and
 * marks each property row shows, what a cell click does to the StartOptions marks and to the
 * object's stored range, how a range entry is opened, vetted and stored, and how a typed trial
 * count is confirmed. The fixture holds one CurrentObjectRecord and one StartOptions, so a click
 * changes what a later row() reads back within the same test. Each test starts from every row
 * marked Fixed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "trials/StartingStates.h"
#include "trials/TrialRecords.h"

namespace quovix::test {
namespace {

class StartingStates : public ::testing::Test {
protected:
    void SetUp() override {
        object = objectRecord(ballProperties());
        options.makeAllFixed();
    }

    // k is the chosen object, 1 unless given, and std::nullopt stands for no object chosen. The
    // result carries the column to move to, a message and whether the row changed.
    StatesCellClick click(int property, int column, std::optional<int> k = 1) {
        return startingStateCellClick(k, property, column, options, object);
    }
    // Rows are read for object 1, the same object click acts on by default.
    StartingStateRow row(int property) { return startingStateRow(object, options, 1, property); }

    CurrentObjectRecord object;
    StartOptions options;
};

TEST_F(StartingStates, ARowShowsThePropertyItsMarksAndItsRangeOnlyWithRandRange) {
    // On a Fixed row the limits 10 and 2000 are shown, but the From and To cells stay empty and
    // rangeCells is off.
    const StartingStateRow fixed = row(kBallRadius);
    EXPECT_EQ(fixed.texts, (std::array<std::string, kStatesColumns>{"4", "200-000-007", "Radius", "200", "10",
                                                                    "2000", "", "", "", "", ""}));
    EXPECT_EQ(fixed.chosen, (std::array<bool, 3>{true, false, false}));
    EXPECT_FALSE(fixed.rangeCells);

    // A click on the Rand Range column moves the mark there and sends the cursor on to To.
    EXPECT_EQ(click(kBallRadius, kStatesColumnRange).currentColumn, kStatesColumnTo);
    const StartingStateRow ranged = row(kBallRadius);
    EXPECT_EQ(ranged.chosen, (std::array<bool, 3>{false, false, true}));
    EXPECT_TRUE(ranged.rangeCells);
    EXPECT_EQ(ranged.texts[kStatesColumnFrom], "10");
    EXPECT_EQ(ranged.texts[kStatesColumnTo], "2000");
    EXPECT_TRUE(object.blnRangeSet[kBallRadius]) << "the first Rand Range stores the limits";
    EXPECT_EQ(object.dblRangeFrom[kBallRadius], 10);
    EXPECT_EQ(object.dblRangeTo[kBallRadius], 2000);
}

TEST_F(StartingStates, OptionClicksKeepOneMarkAndTheStoredRange) {
    EXPECT_EQ(click(kBallX, kStatesColumnFixed).currentColumn, kStatesColumnFixed);
    EXPECT_EQ(row(kBallX).chosen, (std::array<bool, 3>{true, false, false})) << "Fixed on a Fixed row";
    EXPECT_EQ(row(kBallX).texts[kStatesColumnFrom], "");

    EXPECT_EQ(click(kBallX, kStatesColumnRandom).currentColumn, kStatesColumnRandom);
    EXPECT_EQ(row(kBallX).chosen, (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(row(kBallX).texts[kStatesColumnTo], "");

    // Both ends are set to 0, and then the row leaves Rand Range and comes back. It shows 0 to 0
    // rather than the limits, because the range now counts as stored.
    click(kBallX, kStatesColumnRange);
    storeRangeEnd(object, kBallX, kStatesColumnFrom, 0);
    storeRangeEnd(object, kBallX, kStatesColumnTo, 0);
    click(kBallX, kStatesColumnFixed);
    click(kBallX, kStatesColumnRange);
    EXPECT_EQ(row(kBallX).texts[kStatesColumnFrom], "0") << "0 to 0 is a range once it is set";
    EXPECT_EQ(row(kBallX).texts[kStatesColumnTo], "0");
    click(kBallX, kStatesColumnRange);  // again on a Rand Range row
    EXPECT_EQ(row(kBallX).texts[kStatesColumnFrom], "0") << "the stored range stays shown";
    EXPECT_TRUE(row(kBallX).rangeCells);
}

TEST_F(StartingStates, ClicksThatCannotChangeAnythingSayWhy) {
    // Columns 0 to 5 are refused on any row. From and To are refused until the row is on Rand
    // Range.
    for (int column = 0; column <= 5; ++column)
        EXPECT_EQ(click(kBallX, column).message, kStatesReadOnlyMessage);
    EXPECT_EQ(click(kBallX, kStatesColumnFrom).message, kStatesRangeFirstMessage);
    EXPECT_EQ(click(kBallX, kStatesColumnTo).message, kStatesRangeFirstMessage);
    // With no object chosen even the Fixed column is refused.
    EXPECT_EQ(click(kBallX, kStatesColumnFixed, std::nullopt).message, kStatesNoObjectMessage);
    click(kBallX, kStatesColumnRange);
    // Once the row is on Rand Range, a single click on From gives no message and no row change.
    const StatesCellClick onFrom = click(kBallX, kStatesColumnFrom);
    EXPECT_EQ(onFrom.message, "");
    EXPECT_FALSE(onFrom.rowChanged) << "a double click opens the entry there";
}

TEST_F(StartingStates, TheCountConfirmationKeepsEveryOtherMarkAndResetClearsThem) {
    StartOptions store;
    // makeAllFixed marks (7,32) as Fixed but leaves the Range mark on (2,5) in place, and it
    // leaves index 0 unmarked. clear then removes marks of both kinds.
    store.set(2, 5, kStatesColumnRange, true);
    store.makeAllFixed();
    EXPECT_TRUE(store.chosen(7, 32, kStatesColumnFixed));
    EXPECT_TRUE(store.chosen(2, 5, kStatesColumnRange));
    EXPECT_FALSE(store.chosen(0, 5, kStatesColumnFixed)) << "entries 0 stay unused";
    store.clear();
    EXPECT_FALSE(store.chosen(7, 32, kStatesColumnFixed));
    EXPECT_FALSE(store.chosen(2, 5, kStatesColumnRange));
}

TEST_F(StartingStates, PropertyNumbersIgnoreLetterCaseButNotBlanks) {
    const std::vector<std::string> names = {"", "XAxis", "Speed", "speed"};
    // Matching ignores case and returns the first hit, so SPEED finds 2 rather than 3. A trailing
    // blank or an empty name finds nothing.
    EXPECT_EQ(PropertyNumberOverall(names, "SPEED"), 2);
    EXPECT_EQ(PropertyNumberOverall(names, "xaxis"), 1);
    EXPECT_EQ(PropertyNumberOverall(names, "Speed "), -1);
    EXPECT_EQ(PropertyNumberOverall(names, ""), -1);
}

TEST_F(StartingStates, TheFillInRangesThePositionsAndVariesSpeedAndRadius) {
    // The fill-in puts the first two identifiers on Rand Range and the third and seventh on
    // Random.
    EXPECT_EQ(fillInRangeIdentifiers(), (std::vector<std::string>{"200-000-001", "200-000-002"}));
    EXPECT_EQ(fillInRandomIdentifiers(), (std::vector<std::string>{"200-000-003", "200-000-007"}));
}

TEST_F(StartingStates, TheEntryOpensOnTheKeyWithTheCellsTextOrTheCharacter) {
    struct Case {
        int key;
        std::optional<std::string> text;
        int caret;
    };
    // A printable key starts the entry afresh with that character and the caret after it. Keys 8,
    // 32, 13, 0 and 28 open on the cell text with the caret at its end, 4, while 27 opens nothing.
    // Key 0xE9 becomes a two-byte UTF-8 text with the caret after one character.
    for (const Case& c :
         {Case{'5', "5", 1}, Case{'a', "a", 1}, Case{8, "1234", 4}, Case{32, "1234", 4}, Case{13, "1234", 4},
          Case{0, "1234", 4}, Case{28, "1234", 4}, Case{27, std::nullopt, 0}, Case{0xE9, "\xC3\xA9", 1}}) {
        SCOPED_TRACE(c.key);
        const std::optional<CellEditorOpening> opening = cellEditorOpening(c.key, "1234");
        ASSERT_EQ(opening.has_value(), c.text.has_value());
        if (!opening) continue;
        EXPECT_EQ(opening->text, *c.text);
        EXPECT_EQ(opening->caret, c.caret);
    }
    // Entry into From needs both a chosen object and the Rand Range mark for that property. The
    // fixture's all-Fixed options refuse it even with object 1.
    EXPECT_TRUE(rangeEntryAllowed(1, kBallX, kStatesColumnFrom, [] {
        StartOptions ranged;
        ranged.choose(1, kBallX, kStatesColumnRange);
        return ranged;
    }()));
    EXPECT_FALSE(rangeEntryAllowed(1, kBallX, kStatesColumnFrom, options));
    EXPECT_FALSE(rangeEntryAllowed(std::nullopt, kBallX, kStatesColumnFrom, options));
}

TEST_F(StartingStates, TheEntryIsAStrictNumberWithinTheLimitsBothIncluded) {
    struct Case {
        const char* entry;
        std::optional<double> value;
        const char* message;
    };
    const std::string nonNumeric = "' appears to be non-numeric";
    // The entry is trimmed and takes an upper-case E exponent but not a lower-case one, and both
    // limits count as inside. A bare sign, a lone point or an unfinished exponent is non-numeric.
    // These cases search only for key words, and the two exact messages are checked after the
    // loop.
    for (const Case& c :
         {Case{"10", 10, ""}, Case{"2000", 2000, ""}, Case{" 55.5 ", 55.5, ""}, Case{"1E3", 1000, ""},
          Case{"9", std::nullopt, "OUTSIDE"}, Case{"2000.5", std::nullopt, "OUTSIDE"},
          Case{"abc", std::nullopt, "non-numeric"}, Case{"-", std::nullopt, "non-numeric"},
          Case{"+", std::nullopt, "non-numeric"}, Case{".", std::nullopt, "non-numeric"},
          Case{"1E", std::nullopt, "non-numeric"}, Case{"1E+", std::nullopt, "non-numeric"},
          Case{"", std::nullopt, "non-numeric"}, Case{"1e3", std::nullopt, "non-numeric"}}) {
        SCOPED_TRACE(c.entry);
        const RangeEntryVetting vetting = vetRangeEntry(c.entry, "10", "2000");
        EXPECT_EQ(vetting.value, c.value);
        EXPECT_NE(vetting.message.find(c.message), std::string::npos) << vetting.message;
    }
    EXPECT_EQ(vetRangeEntry("abc", "10", "2000").message, "The new entry of 'abc' appears to be non-numeric");
    EXPECT_EQ(vetRangeEntry("5", "10", "2000").message,
              "The new entry of '5' appears to be OUTSIDE the limits of '10' to '2000'");
}

TEST_F(StartingStates, AStoredEndTakesTheOtherFromTheStoredRange) {
    // Clicking Rand Range first stores Speed's limits. The From of 0 that remains after storing To
    // is the lower limit stored by that click.
    click(kBallSpeed, kStatesColumnRange);
    storeRangeEnd(object, kBallSpeed, kStatesColumnTo, 5);
    EXPECT_EQ(object.dblRangeFrom[kBallSpeed], 0);
    EXPECT_EQ(object.dblRangeTo[kBallSpeed], 5);
    storeRangeEnd(object, kBallSpeed, kStatesColumnFrom, 9);  // From above To is allowed
    EXPECT_EQ(object.dblRangeFrom[kBallSpeed], 9);
    EXPECT_EQ(object.dblRangeTo[kBallSpeed], 5);

    // A range never stored starts from the limits.
    storeRangeEnd(object, kBallRadius, kStatesColumnFrom, 50);
    EXPECT_EQ(object.dblRangeFrom[kBallRadius], 50);
    EXPECT_EQ(object.dblRangeTo[kBallRadius], 2000);
    // Storing one end also marks the range as stored, so it is shown from then on instead of the
    // limits.
    EXPECT_TRUE(object.blnRangeSet[kBallRadius]);
}

TEST_F(StartingStates, TheConfirmedCountIsAWholeNumberFromOneToTwentyElseTen) {
    // A whole number from 1 to 20 is kept, trimmed. Anything else, including 0, 25, 2.5, a lone
    // sign or an empty entry, becomes 10, and the text is rewritten to 10 as well.
    for (const auto& [typed, shown, count] :
         std::vector<std::tuple<std::string, std::string, int>>{{"10", "10", 10},
                                                                {"20", "20", 20},
                                                                {"1", "1", 1},
                                                                {" 7 ", "7", 7},
                                                                {"25", "10", 10},
                                                                {"0", "10", 10},
                                                                {"", "10", 10},
                                                                {"+", "10", 10},
                                                                {"-", "10", 10},
                                                                {"word", "10", 10},
                                                                {"2.5", "10", 10}}) {
        // The count text is rewritten in place, so it is copied out of the case first.
        std::string text = typed;
        EXPECT_EQ(confirmedTrialCount(text), count) << typed;
        EXPECT_EQ(text, shown) << typed;
    }
}

}  // namespace
}  // namespace quovix::test
