/*
 * Checks generateStaticTrials on hand-built records of two balls. A Fixed property takes its
 * Library value. A Random property takes the value moved by a drawn percentage within -30 to 30. A
 * ranged property takes a draw between its From and To. ScriptedDraws replaces the random source
 * so that both the exact values and the order of bounds asked for can be checked, and one test
 * seeds the real generator to check it repeats.
 */
#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "common/ErrorReport.h"
#include "engine/Random.h"
#include "library/TrialData.h"
#include "trials/StaticTrialGenerator.h"
#include "trials/TrialRecords.h"

namespace quovix::test {
namespace {

// Answers the queued numbers in turn and keeps the bounds it was asked for.
struct ScriptedDraws {
    // Returned in call order; draws beyond the list's end make at() throw.
    std::vector<double> answers;
    // Each requested low-high pair, in request order; its size also gives the index of the next
    // answer.
    std::vector<std::pair<double, double>> asked;
    RangeDraw draw() {
        // The lambda captures this, so the ScriptedDraws object must outlive the
        // generateStaticTrials call that uses it.
        return [this](double low, double high) {
            asked.emplace_back(low, high);
            const double answer = answers.at(asked.size() - 1);
            return answer;
        };
    }
};

class StaticTrialGenerator : public ::testing::Test {
protected:
    void SetUp() override {
        clearRecordedErrors();
        record = ballsRecord({"RedBall", "BluBall"});
        // Every property starts at Fixed, so only the marks a test adds produce any draws.
        options.makeAllFixed();
    }
    void TearDown() override { clearRecordedErrors(); }

    // Stores the range on object k's property i, flags it as set, and marks Range, which is all
    // the generator needs to draw between From and To.
    void setRange(int k, int i, double from, double to) {
        CurrentObjectRecord& object = record.Objects[static_cast<std::size_t>(k)];
        object.dblRangeFrom[static_cast<std::size_t>(i)] = from;
        object.dblRangeTo[static_cast<std::size_t>(i)] = to;
        object.blnRangeSet[static_cast<std::size_t>(i)] = true;
        options.choose(k, i, kStatesColumnRange);
    }

    CurrentQuosRecord record;
    StartOptions options;
    TrialValueArray values;
};

TEST_F(StaticTrialGenerator, ScriptedDrawsGiveExactValuesDrawnInTrialObjectPropertyOrder) {
    options.choose(1, kBallX, kStatesColumnRandom);
    setRange(1, kBallY, 5, 9);
    // Several marks on one property: both draws are made, the range wins.
    setRange(2, kBallRadius, 300, 400);
    options.set(2, kBallRadius, kStatesColumnFixed, true);
    options.set(2, kBallRadius, kStatesColumnRandom, true);
    ScriptedDraws draws;
    // Trial 1 takes -30, 7, 10 and 350; trial 2 takes 30, 5, 0 and 400. Object 2's Radius makes a
    // Random draw (10, then 0) that is discarded in favour of its range draw.
    draws.answers = {-30, 7, 10, 350, 30, 5, 0, 400};

    generateStaticTrials(record, options, {1, 2}, 2, values, draws.draw());

    // The order is trial by trial, then object, then property. A Random draw asks for -30 to 30
    // per cent, and a range draw asks for the stored From and To.
    const std::vector<std::pair<double, double>> expected = {{-30, 30}, {5, 9}, {-30, 30}, {300, 400},
                                                             {-30, 30}, {5, 9}, {-30, 30}, {300, 400}};
    EXPECT_EQ(draws.asked, expected);
    EXPECT_DOUBLE_EQ(values(1, kBallX, 1, 1), 700);  // 1000 moved down 30 per cent
    EXPECT_DOUBLE_EQ(values(1, kBallY, 1, 1), 7);
    EXPECT_DOUBLE_EQ(values(2, kBallRadius, 1, 1), 350);
    // 1000 moved up 30 per cent: 1000 × 1.3 = 1300.
    EXPECT_DOUBLE_EQ(values(1, kBallX, 2, 1), 1300);
    EXPECT_DOUBLE_EQ(values(1, kBallY, 2, 1), 5);
    EXPECT_DOUBLE_EQ(values(2, kBallRadius, 2, 1), 400);
    EXPECT_DOUBLE_EQ(values(1, kBallSpeed, 2, 1), 100) << "Fixed: the Library value";
    EXPECT_DOUBLE_EQ(values(2, kBallColour, 1, 1), 255);
    EXPECT_EQ(recordedErrors().size(), 0u);
}

TEST_F(StaticTrialGenerator, ValuesAreNotHeldToTheLimitsAndZeroStaysZero) {
    record.Objects[1].dblValues[kBallColour] = 16777215;  // at its upper limit
    record.Objects[1].dblValues[kBallSpeed] = 0;
    options.choose(1, kBallColour, kStatesColumnRandom);
    options.choose(1, kBallSpeed, kStatesColumnRandom);
    setRange(1, kBallX, 9, 1);  // From above To
    ScriptedDraws draws;
    draws.answers = {4, 30, 30};
    generateStaticTrials(record, options, {1}, 1, values, draws.draw());
    // The draws follow property order: X takes 4, Speed takes 30 and Colour takes 30. Colour at
    // its upper limit still moves to 1.3 times that limit, unclamped, and 0 × 1.3 stays 0.
    EXPECT_DOUBLE_EQ(values(1, kBallColour, 1, 1), 16777215 * 1.3);
    EXPECT_DOUBLE_EQ(values(1, kBallSpeed, 1, 1), 0);
    // The range is passed as stored, 9 then 1, without swapping the ends.
    EXPECT_EQ(draws.asked.front(), std::make_pair(9.0, 1.0));
}

// A 30 per cent move of a value near the largest double stops at the largest,
// either way; within it the move is as before.
TEST_F(StaticTrialGenerator, ARandomMovePastTheLargestDoubleStopsThere) {
    // The Library's largest is slightly below std::numeric_limits<double>::max(). Plus 30 per cent
    // overflows it and ends at the largest double, while -30 per cent gives 0.7 times the value.
    constexpr double kLibraryLargest = 1.7976931348623E+308;
    constexpr double kLargest = std::numeric_limits<double>::max();
    struct Case {
        double value;
        double draw;
        double expected;
    };
    const Case cases[] = {
        {kLibraryLargest, 30, kLargest},
        {-kLibraryLargest, 30, -kLargest},
        {kLibraryLargest, -30, kLibraryLargest * 0.7},
        {kLibraryLargest, 0, kLibraryLargest},
        {1000, 30, 1300},
        {-0.0, 30, -0.0},
    };
    for (const Case& c : cases) {
        record.Objects[1].dblValues[kBallSpeed] = c.value;
        // Marking again on each pass re-applies the same choice; values is overwritten at the same
        // cell every time.
        options.choose(1, kBallSpeed, kStatesColumnRandom);
        ScriptedDraws draws;
        draws.answers = {c.draw};
        generateStaticTrials(record, options, {1}, 1, values, draws.draw());
        EXPECT_EQ(values(1, kBallSpeed, 1, 1), c.expected) << c.value << " moved by " << c.draw;
    }
}

TEST_F(StaticTrialGenerator, OnlyTheListedObjectsAndStepOneOfTheTrialsAskedForAreWritten) {
    // These four cells, one for each case the generator must leave alone, are preset to negative
    // values.
    values(7, kBallX, 1, 1) = -1;  // an object the Environment does not have
    values(2, kBallX, 1, 1) = -2;  // an object whose option is not listed
    values(1, kBallX, 3, 1) = -3;  // a trial beyond the count
    values(1, kBallX, 1, 2) = -4;  // step 2
    // With every property Fixed and no draw function passed, only the listed object's X is written
    // in trials 1 and 2, and it takes the Library value 1000.
    generateStaticTrials(record, options, {1}, 2, values);
    EXPECT_DOUBLE_EQ(values(1, kBallX, 1, 1), 1000);
    EXPECT_DOUBLE_EQ(values(1, kBallX, 2, 1), 1000);
    EXPECT_DOUBLE_EQ(values(7, kBallX, 1, 1), -1);
    EXPECT_DOUBLE_EQ(values(2, kBallX, 1, 1), -2);
    EXPECT_DOUBLE_EQ(values(1, kBallX, 3, 1), -3);
    EXPECT_DOUBLE_EQ(values(1, kBallX, 1, 2), -4);
}

TEST_F(StaticTrialGenerator, APropertyMissingFromTheEnvironmentIsSkippedAndReportedOnce) {
    // Velocity is absent from the environment's property list, so this property cannot be matched.
    record.Objects[1].strPropertyNames[kBallSpeed] = "Velocity";
    values(1, kBallSpeed, 1, 1) = -1;
    values(1, kBallSpeed, 2, 1) = -1;
    generateStaticTrials(record, options, {1}, 2, values);
    // The error is reported once for the whole run even though two trials are generated, and it
    // names both the object and the property.
    ASSERT_EQ(recordedErrors().size(), 1u);
    EXPECT_EQ(recordedErrors()[0].source, "112");
    EXPECT_NE(recordedErrors()[0].description.find("'RedBall'"), std::string::npos);
    EXPECT_NE(recordedErrors()[0].description.find("'Velocity'"), std::string::npos);
    EXPECT_DOUBLE_EQ(values(1, kBallSpeed, 1, 1), -1);
    EXPECT_DOUBLE_EQ(values(1, kBallSpeed, 2, 1), -1);
    EXPECT_DOUBLE_EQ(values(1, kBallRadius, 2, 1), 200) << "the other properties are written";
}

TEST_F(StaticTrialGenerator, OneSeedGivesTheSameSetTwiceAndAnotherSeedAnotherSet) {
    options.choose(1, kBallX, kStatesColumnRandom);
    setRange(2, kBallY, 0, 10000);
    // Seeds the real generator and collects object 1's X and object 2's Y for each of 20 trials,
    // interleaved so that even positions hold X.
    const auto generated = [this](std::int32_t seed) {
        engine::Random32BitWordSeed(seed, 2, 3);
        TrialValueArray set;
        generateStaticTrials(record, options, {1, 2}, 20, set);
        std::vector<double> drawn;
        for (int t = 1; t <= 20; ++t) {
            drawn.push_back(set(1, kBallX, t, 1));
            drawn.push_back(set(2, kBallY, t, 1));
        }
        return drawn;
    };
    const std::vector<double> first = generated(1);
    EXPECT_EQ(generated(1), first);
    // Different seed words must change at least one drawn value.
    EXPECT_NE(generated(2), first);
    for (std::size_t i = 0; i < first.size(); i += 2) {
        // Random X is 1000 moved by at most 30 per cent either way, so it must lie within 700 to
        // 1300.
        EXPECT_GE(first[i], 700);
        EXPECT_LE(first[i], 1300);
    }
}

}  // namespace
}  // namespace quovix::test
