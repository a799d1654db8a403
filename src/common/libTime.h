#pragma once
// Dates and times: the date-time stamp that names files and marks records,
// the long English date, durations, and a wait that keeps the windows alive.

#include <ctime>
#include <string>

namespace quovix {

// A calendar date with a time of day to the second, as the clock shows it in
// local time. Naive, like the program's dates always were: no time zone, and
// differences count calendar seconds.
struct DateTime {
    int year = 1899;
    int month = 12;  // 1 to 12
    int day = 30;    // 1 to 31
    int hour = 0;    // 0 to 23
    int minute = 0;
    int second = 0;

    // The system clock, in local time.
    static DateTime now();
    // A moment of the system clock (a file's modification time, say), in local time.
    static DateTime fromTimeT(std::time_t moment);

    // A real date (29 February only in leap years) and a time of day.
    bool isValid() const;
    // Seconds since 30 December 1899, 00:00:00, counted on the calendar.
    long long serialSeconds() const;
    // 0 for Sunday to 6 for Saturday.
    int weekday() const;

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

// The stamp "2017-02-20@09.12.43": the year, month and day of `date` and the
// time of day of `timeOfDay`; with seconds when `withSeconds`, else the first
// 16 characters ("2017-02-20@09.12"). Callers pass DateTime::now() for both.
// Empty after a logged error (an impossible date).
std::string DateAsYearMonthDayTimeLT(const DateTime& date, const DateTime& timeOfDay, bool withSeconds);

// "9.36 am on Friday 23rd March 2012", or without the time "Friday 23rd March
// 2012". Empty after a logged error.
std::string DateExpandedLT(const DateTime& dateTime, bool withTime);

// The whole seconds from `first` to `second`, negative when `second` is earlier.
double SecondsElapsedLT(const DateTime& first, const DateTime& second);

// A duration in the unit its size calls for: the number as text, the unit's
// label ("(dec secs)", "(dec mins)", "(dec hours)", "(dec days)" or
// "(dec weeks)") written into `unitLabel`.
std::string SecondsToMinutesHoursDaysLT(double seconds, std::string& unitLabel);

// `value` rounded to `decimals` places, a value exactly halfway (as the
// scaled double holds it) going to the even digit.
double roundHalfEven(double value, int decimals);

// Returns once at least `milliseconds` have passed on the monotonic clock,
// letting pending window events run (hooks::pumpEvents) between looks at the
// clock and sleeping a few milliseconds between looks, so that a wait neither
// burns a processor nor depends on the time of day. 0 or less returns at once
// without pumping.
void TimeDelayLT(long milliseconds);

}  // namespace quovix
