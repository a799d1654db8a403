/*
 * Tests the time helpers: a date and time of day stamped as text, the long written form of a date,
 * signed calendar seconds between two moments, durations rescaled to the unit their size calls for
 * with a matching label, and a delay that keeps pumping events. Impossible dates must give empty
 * text and leave one error record each. Delay tests swap in their own event pump through hooks and
 * reset the hooks afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "common/libTime.h"

namespace quovix {
namespace {

TEST(libTime, StampWithAndWithoutSeconds) {
    const DateTime moment{2017, 2, 20, 9, 12, 43};
    EXPECT_EQ(DateAsYearMonthDayTimeLT(moment, moment, true), "2017-02-20@09.12.43");
    EXPECT_EQ(DateAsYearMonthDayTimeLT(moment, moment, false), "2017-02-20@09.12");
    // The date and the time of day come from their own arguments.
    EXPECT_EQ(DateAsYearMonthDayTimeLT(moment, DateTime{1999, 1, 1, 18, 5, 7}, true), "2017-02-20@18.05.07");
    // Any valid moment stamps to 19 characters: ten for the date, the @, and eight for the time.
    EXPECT_EQ(DateAsYearMonthDayTimeLT(DateTime::now(), DateTime::now(), true).size(), 19u);
}

TEST(libTime, ImpossibleDatesAreLoggedAndGiveEmptyText) {
    // Cleared first so the count of two below holds only this test's errors.
    clearRecordedErrors();
    // 2017 is not a leap year, so 29 February is rejected even though the time of day is valid.
    EXPECT_EQ(DateAsYearMonthDayTimeLT(DateTime{2017, 2, 29, 0, 0, 0}, DateTime{2017, 1, 1, 0, 0, 0}, true),
              "");
    EXPECT_EQ(DateExpandedLT(DateTime{2012, 13, 1, 0, 0, 0}, false), "");
    ASSERT_EQ(recordedErrors().size(), 2u);
    // Records keep the order of the calls, so the first belongs to the stamping call.
    EXPECT_EQ(recordedErrors()[0].procedure, "DateAsYearMonthDayTimeLT");
    EXPECT_EQ(recordedErrors()[1].module, "libTime");
    EXPECT_TRUE(DateTime({2016, 2, 29, 23, 59, 59}).isValid());
    // 1900 divides by 100 but not by 400, so it has no leap day.
    EXPECT_FALSE(DateTime({1900, 2, 29, 0, 0, 0}).isValid());
}

TEST(libTime, LongDates) {
    struct Case {
        DateTime moment;
        bool withTime;
        const char* text;
    } cases[] = {
        {{2012, 3, 23, 9, 36, 0}, true, "9.36 am on Friday 23rd March 2012"},
        {{2012, 3, 23, 9, 36, 0}, false, "Friday 23rd March 2012"},
        {{2012, 7, 13, 18, 27, 0}, true, "6.27 pm on Friday 13th July 2012"},
        {{2012, 11, 17, 10, 15, 0}, true, "10.15 am on Saturday 17th November 2012"},
        {{2017, 1, 1, 0, 5, 0}, true, "0.05 am on Sunday 1st January 2017"},
        {{2017, 1, 22, 12, 30, 0}, true, "12.30 pm on Sunday 22nd January 2017"},
        {{2000, 2, 29, 23, 0, 0}, true, "11.00 pm on Tuesday 29th February 2000"},
        {{2012, 12, 11, 0, 0, 0}, false, "Tuesday 11th December 2012"},
    };
    // The hour is on a 12-hour clock, yet midnight shows as 0 am and noon as 12 pm.
    for (const Case& c : cases) EXPECT_EQ(DateExpandedLT(c.moment, c.withTime), c.text);
}

TEST(libTime, SecondsElapsedCountsCalendarSecondsBothWays) {
    const DateTime before{2016, 12, 31, 23, 59, 15};
    const DateTime after{2017, 1, 1, 0, 0, 45};
    // 45 seconds before midnight plus 45 after gives 90, across the change of year.
    EXPECT_EQ(SecondsElapsedLT(before, after), 90);
    EXPECT_EQ(SecondsElapsedLT(after, before), -90);
    // 2016 is a leap year, so 28 February to 1 March spans two days.
    EXPECT_EQ(SecondsElapsedLT(DateTime{2016, 2, 28, 0, 0, 0}, DateTime{2016, 3, 1, 0, 0, 0}), 2 * 86400);
    // One day and one second give 86401, so the count's zero falls at the start of 30 December
    // 1899.
    EXPECT_EQ(DateTime({1899, 12, 31, 0, 0, 1}).serialSeconds(), 86401);
}

TEST(libTime, DurationsInTheUnitTheirSizeCallsFor) {
    struct Case {
        double seconds;
        const char* value;
        const char* label;
    } cases[] = {
        {0, "0", "(dec secs)"},
        {12.5, "12.5", "(dec secs)"},
        {1000, "1000", "(dec secs)"},
        {1000.5, "16.675", "(dec mins)"},
        {1203.75, "20.062", "(dec mins)"},  // 20.0625: a half goes to the even digit
        {1211.25, "20.188", "(dec mins)"},  // 20.1875
        {10000, "166.667", "(dec mins)"},
        {10001, "166.68", "(dec mins)"},
        {60000, "1000", "(dec mins)"},
        {60001, "16.667", "(dec hours)"},
        {90000, "25", "(dec hours)"},
        {360001, "4.1667", "(dec days)"},
        {8640000, "100", "(dec days)"},
        {8640001, "14.2857", "(dec weeks)"},
        {-604800, "-1", "(dec weeks)"},
        {-1, "0", "(dec weeks)"},
    };
    // Cases sit either side of each limit: 1000 seconds stay seconds, while 1000.5 becomes 16.675
    // minutes; both negative cases are shown in weeks.
    for (const Case& c : cases) {
        // Starts as a value no call gives, so each case proves the label is overwritten.
        std::string label = "unchanged";
        EXPECT_EQ(SecondsToMinutesHoursDaysLT(c.seconds, label), c.value) << c.seconds;
        EXPECT_EQ(label, c.label) << c.seconds;
    }
}

class TimeDelay : public ::testing::Test {
protected:
    // Resetting keeps this test's event pump from reaching later tests.
    void TearDown() override { hooks::resetAll(); }
};

TEST_F(TimeDelay, ZeroOrLessReturnsAtOnceWithoutPumping) {
    int pumped = 0;
    hooks::setEventPump([&] { ++pumped; });
    TimeDelayLT(0);
    TimeDelayLT(-5);
    // A delay of zero or less returns before the pump is first called.
    EXPECT_EQ(pumped, 0);
}

TEST_F(TimeDelay, WaitsAtLeastTheTimeAndLetsEventsRunMeanwhile) {
    bool clicked = false;
    int pumped = 0;
    // A pending "button press" is delivered by the first pump.
    hooks::setEventPump([&] {
        ++pumped;
        clicked = true;
    });
    const auto start = std::chrono::steady_clock::now();
    TimeDelayLT(40);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(40));
    EXPECT_TRUE(clicked);
    // At least two calls show the pump keeps running through the wait, not only at its start.
    EXPECT_GE(pumped, 2);
}

TEST(RoundHalfEven, ExactHalvesGoToTheEvenDigit) {
    EXPECT_EQ(roundHalfEven(2.5, 0), 2.0);
    EXPECT_EQ(roundHalfEven(3.5, 0), 4.0);
    EXPECT_EQ(roundHalfEven(-2.5, 0), -2.0);
    // 0.125 and 0.375 are exact in binary, so they are true halves and round to the even digit.
    EXPECT_DOUBLE_EQ(roundHalfEven(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(roundHalfEven(0.375, 2), 0.38);
    EXPECT_DOUBLE_EQ(roundHalfEven(1234.5678, 1), 1234.6);
}

}  // namespace
}  // namespace quovix
