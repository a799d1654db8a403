/*
 * Checks the run-code tables and how codes turn into report text. Top-level codes are whole
 * numbers. A line-level number travels as a code that the report cases show as 1 + number / 1000,
 * so 101 is 1.101 and 1022 is 2.022, and lineLevelRunNumber turns it back. Every table entry must
 * survive the trip both ways, the named constants must match their numbers, and reports for known,
 * unknown and extreme codes must read as listed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/RunCodes.h"

namespace quovix::engine {
namespace {

TEST(RunCodes, EveryCodeRoundTripsThroughTheReportRules) {
    for (const RunCodeText& e : topLevelRunTexts()) {
        const double code = e.number;
        ASSERT_TRUE(isTopLevelRunCode(code)) << e.number;
        EXPECT_EQ(topLevelRunMessage(e.number), e.message);
    }
    for (const RunCodeText& e : lineLevelRunTexts()) {
        const double code = lineLevelRunCode(e.number);
        // A line-level code has a fractional part, such as 1.101, so it must never pass as
        // top-level.
        ASSERT_FALSE(isTopLevelRunCode(code)) << e.number;
        EXPECT_EQ(lineLevelRunNumber(code), e.number);
        EXPECT_EQ(lineLevelRunText(lineLevelRunNumber(code)).message, e.message);
        // Only numbers 159 to 162 lack the trace hint, which is why the reports for 1.159, 1.160
        // and 1.162 end without the trace text.
        EXPECT_EQ(e.traceHint, e.number < 159 || e.number > 162) << e.number;
    }
    // The named constants are the table's codes.
    const std::pair<double, std::int32_t> named[] = {
        {kRunCalledItself, 101},
        {kRunEnvPropertyOutOfRange, 102},
        {kRunObjectCallsDynamic11Standalone, 109},
        {kRunNextStepObjectNotWhole, 115},
        {kRunObjectCallsDynamic14Standalone, 132},
        {kRunUnknownCallee, 134},
        {kRunJumpBeforeFirstLine, 159},
        {kRunSimulationLimit, 162},
        {kRunCallNotAllowed, 163},
        {kRunCallParameterNotAllowed, 164},
        {kRunSimulationSteps, 165},
        {kRunObjectNumberCase6, 1022},
        {kRunObjectNumberCase7, 1023},
    };
    // Each constant is checked in both directions: decoded to its number and rebuilt from it.
    for (const auto& [code, number] : named) {
        EXPECT_EQ(lineLevelRunNumber(code), number);
        EXPECT_EQ(code, lineLevelRunCode(number)) << number;
    }
}

TEST(RunCodes, ReportsReadAsTheProgramShowsThem) {
    struct Case {
        double code;
        const char* text;
    };
    const Case cases[] = {
        {2, "Error 2. Top Level Error 2 : Solution must NOT be Zero. "},
        {3, "Error 3. Top Level Error 3 : Object number outside Range of 1 to 7. "},
        {7, "Error 7. Top Level Error 7 : This error cannot happen! "},
        {9, "Error 9. Top Level Error 9 : Error. "},
        {-1, "Error -1. Top Level Error -1 : Error. "},
        {1.101, "Error 101. Top Level Method called itself. Trace with F7 or F8."},
        {1.141, "Error 141. SECOND Parameter outside limits for SUBTRACTION. Trace with F7 or F8."},
        {1.159, "Error 159. "},
        {1.160, "Error 160. Method ran for more than 500 lines. "},
        {1.162, "Error 162. Total lines run in this Simulation exceeded limit of 1000000 lines. "},
        {2.022, "Error 1022. 'ObjectNumber' case 6. Trace with F7 or F8."},
        {2.023, "Error 1023. 'ObjectNumber' case 7. Trace with F7 or F8."},
        {1.111, "Error 111. Unknown Error. Trace with F7 or F8."},
        {1.5, "Error 500. Unknown Error. Trace with F7 or F8."},
    };
    // Unknown numbers such as 111 and 500 still get a report, as Unknown Error with the hint, and
    // unknown top-level codes such as 9 and -1 read as plain Error.
    for (const Case& c : cases) EXPECT_EQ(runCodeReport(c.code), c.text) << c.code;
    // Halves go to the even neighbour (both codes are exact in binary).
    EXPECT_EQ(lineLevelRunNumber(1.0625), 62);
    // 1.0625 is 1 + 62.5 / 1000 and goes to 62, while 1.1875 is 1 + 187.5 / 1000 and goes to 188.
    EXPECT_EQ(lineLevelRunNumber(1.1875), 188);
    // A whole code of any size is top-level; no value crashes the rules.
    EXPECT_TRUE(isTopLevelRunCode(40000.0));
    EXPECT_EQ(runCodeReport(40000.0), "Error 40000. Top Level Error 40000 : Error. ");
    // The rules class 1e300 and NaN as not top-level, yet infinity and 1e300 still give a
    // non-empty report.
    EXPECT_FALSE(isTopLevelRunCode(1e300));
    EXPECT_FALSE(isTopLevelRunCode(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(runCodeReport(std::numeric_limits<double>::infinity()).empty());
    EXPECT_FALSE(runCodeReport(1e300).empty());
}

}  // namespace
}  // namespace quovix::engine
