/*
 * Tests how a RunState becomes the live statistics rows and the statistics text.
 * liveSnapshotFromState reads the state and the elapsed seconds, and liveRows turns the result
 * into titled rows that the tests look up by index. MainStatistics builds the text as lines joined
 * by CRLF: section 1, section 2, or both for section 3. The helpers here split that text and build
 * a shared state whose totals give round figures.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "factory_run/RunStatistics.h"

namespace quovix {
namespace {

// Splits on CRLF. When find returns npos, substr takes the rest as the last line, so an empty text
// gives one empty line and a trailing CRLF gives a trailing empty one.
std::vector<std::string> splitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return lines;
        start = end + 2;
    }
}

// Keys rows by their own index so the tests don't depend on row order. If an index appeared twice,
// the later row would win.
std::map<int, LiveRow> rowsByIndex(const LiveSnapshot& snapshot) {
    std::map<int, LiveRow> rows;
    for (const LiveRow& row : liveRows(snapshot)) rows[row.index] = row;
    return rows;
}

// 3 million pages and 4.5e9 lines come out as 3 and 4.5 in the millions and thousand-millions
// columns. Over 30 s they also give round rates.
RunState stateWithTotals() {
    RunSettings settings;
    settings.pPOOL_POPULATION = 3;
    RunState state;
    state.initialise(settings, 2);
    state.dblStats[statPagesInRun] = 3000000;
    state.dblStats[statLinesInRun] = 4.5e9;
    return state;
}

TEST(LiveStatistics, BeforeTheFirstSuccess) {
    RunState state = stateWithTotals();
    // Slot 0 of the pool is unused, so row 16 shows the best score of 12.5 from slots 1 to 3.
    state.dblPoolScores = {0, 12.5, 3, 0};
    state.dblStats[statPage] = 23500;
    const auto rows = rowsByIndex(liveSnapshotFromState(state, 1, 100, 0, 99));
    EXPECT_EQ(rows.at(0).value, "=   1");
    EXPECT_EQ(rows.at(3).value, "=   24");  // 23.5 thousand, half to even
    EXPECT_EQ(rows.at(11).value, "=   0");
    EXPECT_EQ(rows.at(12).value, "=   0");
    EXPECT_EQ(rows.at(15).title, "Time since success (secs)");
    EXPECT_EQ(rows.at(15).value, "=   - ");
    EXPECT_EQ(rows.at(16).value, "=   12.5");
    EXPECT_EQ(rows.at(17).value, "=   0");
    EXPECT_EQ(rows.at(22).value, "=   2");
    EXPECT_EQ(rows.at(7).title, "Total Pages Tested (M)");
    EXPECT_EQ(rows.at(7).value, "=   3");
    // Within the first second the rates are not written.
    EXPECT_FALSE(rows.at(9).shown);
    EXPECT_FALSE(rows.at(10).shown);
}

TEST(LiveStatistics, RatesAndTheSimulatorTitles) {
    RunState state = stateWithTotals();
    state.dblStats[statSuccesses] = 2;
    const auto maths = rowsByIndex(liveSnapshotFromState(state, 1, 100, 30, 12));
    // Row 0 went from 1 with no successes to 3 with two.
    EXPECT_EQ(maths.at(0).value, "=   3");
    EXPECT_EQ(maths.at(9).value, "=   100");   // 3,000,000 pages / 1000 / 30 s
    EXPECT_EQ(maths.at(10).value, "=   150");  // 4.5e9 lines / 1e6 / 30 s
    EXPECT_EQ(maths.at(12).value, "=   240");  // 2 successes in 30 s, 1 decimal
    EXPECT_EQ(maths.at(15).title.rfind("Time since success (", 0), 0u) << "one wording before and after";
    // Class 34 swaps in the simulator titles. Its rate is whole pages per second, 3,000,000 / 30 =
    // 100000, rather than thousands.
    const auto simulator = rowsByIndex(liveSnapshotFromState(state, 34, 100, 30, 12));
    EXPECT_EQ(simulator.at(7).title, "Total Simulation Pages (000)");
    EXPECT_EQ(simulator.at(9).title, "Simulation Pages per second");
    EXPECT_EQ(simulator.at(9).value, "=   100000");
}

TEST(LiveStatistics, SuccessesPerHourDecimalsGrowWithTheTime) {
    // The arguments are successes and seconds, and zero seconds gives "0". One success in 7 s is
    // 514.29 an hour, shown to one decimal. In 7000 s it is 0.5143, shown to three decimals, and
    // exactly one an hour drops the decimals.
    EXPECT_EQ(successesPerHourText(1, 0), "0");
    EXPECT_EQ(successesPerHourText(1, 7), "514.3");
    EXPECT_EQ(successesPerHourText(1, 3600), "1");
    EXPECT_EQ(successesPerHourText(1, 7000), "0.514");
}

TEST(StatisticsText, SectionTwoPutsTheEqualsSignInColumn47AndOmitsRatesAtFirst) {
    RunState state = stateWithTotals();
    StatisticsContext context;
    context.timeNow = "9.36 am on Friday 23rd March 2012";
    context.secondsSinceStart = 0;
    // An indent of 1 and a label width of 44 put " = " at index 45 and the value from index 48.
    const std::vector<std::string> lines = splitCrLf(MainStatistics(state, context, 1, 44, 2));
    ASSERT_EQ(lines.size(), 4u);
    for (const std::string& line : lines) {
        EXPECT_EQ(line[0], ' ');
        EXPECT_EQ(line.substr(45, 3), " = ") << line;
    }
    EXPECT_EQ(lines[0], " Time now                                     = 9.36 am on Friday 23rd March 2012");
    EXPECT_EQ(lines[2].substr(48), "3");
    EXPECT_EQ(lines[3].substr(48), "4.5");
    // After 10 s the two rate lines are added: 3,000,000 / 1000 / 10 = 300 and 4.5e9 / 1e6 / 10 =
    // 450.
    context.secondsSinceStart = 10;
    const std::vector<std::string> withRates = splitCrLf(MainStatistics(state, context, 1, 44, 2));
    ASSERT_EQ(withRates.size(), 6u);
    EXPECT_EQ(withRates[4], " Pages per second (thousands)                 = 300");
    EXPECT_EQ(withRates[5], " Lines of Page Code executed per second (M)   = 450");
}

TEST(StatisticsText, SectionThreeIsSectionOneThenSectionTwo) {
    RunState state = stateWithTotals();
    StatisticsContext context;
    context.copyNumber = 2;
    context.problemDescription = "Double";
    context.startDate = "Monday 14th December 2026";
    context.timeNow = "now";
    const std::string one = MainStatistics(state, context, 26, 50, 1);
    const std::string two = MainStatistics(state, context, 26, 50, 2);
    // Section 3 is section 1, then CRLF, then section 2, with nothing else added.
    EXPECT_EQ(MainStatistics(state, context, 26, 50, 3), one + "\r\n" + two);
    const std::vector<std::string> lines = splitCrLf(one);
    ASSERT_EQ(lines.size(), 3u);
    // An indent of 26, then the 18-character label padded by 32 spaces to the width of 50, then "
    // = " and the value.
    EXPECT_EQ(lines[0], std::string(26, ' ') + "QUOVIX Copy Number" + std::string(32, ' ') + " = 2");
    EXPECT_EQ(lines[2].substr(26 + 50), " = Monday 14th December 2026");
}

}  // namespace
}  // namespace quovix
