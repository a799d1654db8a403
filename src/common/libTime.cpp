/*
 * Implements the calendar arithmetic and the text forms of DateTime and of durations. A count of
 * days from 1 January 1970 underlies the serial seconds, the weekday and, through the month
 * lengths, the validity test. The formatting routines check validity first; the
 * std::invalid_argument they throw is caught in the same routine, logged under this module's name,
 * and an empty text is returned instead. Durations choose a unit from a fixed table of bands. The
 * wait runs on the monotonic clock and pumps window events while it waits.
 */
#include "common/libTime.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "common/libStringHandling.h"

namespace quovix {

namespace {

const char* const kTimeModule = "libTime";

constexpr std::array<const char*, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};
constexpr std::array<const char*, 7> kWeekdayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};

// Days from 1 January 1970 to the given date of the proleptic Gregorian calendar.
long long daysFromCivil(long long year, int month, int day) {
    // Counts the year from March, so that 29 February is the last day of its year and the month
    // offsets below need no leap test. For 1970-01-01: year 1969, era 4, yearOfEra 369, dayOfYear
    // 306, dayOfEra 135080, and 584388 + 135080 - 719468 gives 0.
    year -= month <= 2;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// month must be 1 to 12 or the table index falls outside the array; isValid tests the month before
// it calls this.
int daysInMonth(int year, int month) {
    static constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[static_cast<size_t>(month - 1)];
}

void requireValid(const DateTime& moment) {
    if (!moment.isValid()) throw std::invalid_argument("not a valid date and time");
}

std::string twoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

std::string fourDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d", value);
    return text;
}

// A number as plain decimal text without trailing zeros ("1000", "16.675", "-1").
std::string plainNumber(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string result = text;
    if (result.find('.') != std::string::npos) {
        // Trailing zeros are trimmed only when a point is present, so "1000" keeps its zeros;
        // -0.0001 at 3 decimals prints "-0.000", becomes "-0", and comes back as "0".
        result.erase(result.find_last_not_of('0') + 1);
        if (result.back() == '.') result.pop_back();
    }
    return result == "-0" ? "0" : result;
}

// The seconds themselves, unrounded, as the general number format shows them.
std::string unroundedNumber(double value) {
    char text[64];
    // 15 significant digits, with an exponent form such as "1E-05" for very small values and no
    // trailing zeros.
    std::snprintf(text, sizeof text, "%.15G", value);
    return std::string(text) == "-0" ? "0" : text;
}

struct DurationBand {
    double upTo;  // the band holds seconds above the previous band's limit up to this
    const char* label;
    double unitSeconds;
    int decimals;
};

// The bands are tried in order, so each takes the seconds its predecessor left: 5000 gives
// "83.333" minutes, 30000 gives "500" minutes, and 100000 gives "27.778" hours. Negative seconds
// pass no band and come out in weeks.
constexpr std::array<DurationBand, 4> kDurationBands = {{{10000, "(dec mins)", 60, 3},
                                                         {60000, "(dec mins)", 60, 2},
                                                         {360000, "(dec hours)", 3600, 3},
                                                         {8640000, "(dec days)", 86400, 4}}};

}  // namespace

// The default floating-point rounding mode rounds halves to even.
double roundHalfEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // nearbyint follows the current rounding mode: 2.5 at 0 decimals gives 2, and 0.125 at 2
    // decimals gives 12.5, then 12, then 0.12.
    return std::nearbyint(value * scale) / scale;
}

DateTime DateTime::now() {
    return fromTimeT(std::time(nullptr));
}

DateTime DateTime::fromTimeT(std::time_t moment) {
    std::tm local{};
    // POSIX localtime_r counts tm_year from 1900 and tm_mon from 0, hence the adjustments below.
    localtime_r(&moment, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

bool DateTime::isValid() const {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= daysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 &&
           second >= 0 && second <= 59;
}

long long DateTime::serialSeconds() const {
    // The default DateTime, 1899-12-30 00:00:00, gives 0; 1899-12-31 gives 86400.
    const long long days = daysFromCivil(year, month, day) - daysFromCivil(1899, 12, 30);
    return days * 86400 + hour * 3600LL + minute * 60LL + second;
}

int DateTime::weekday() const {
    const long long days = daysFromCivil(year, month, day);  // 1 January 1970 was a Thursday
    // Adding 4 maps day 0, a Thursday, to 4; the second modulo lifts the negative remainders of
    // dates before 1970 into 0 to 6.
    return static_cast<int>(((days + 4) % 7 + 7) % 7);
}

std::string DateAsYearMonthDayTimeLT(const DateTime& date, const DateTime& timeOfDay, bool withSeconds) {
    try {
        requireValid(date);
        requireValid(timeOfDay);
        std::string stamp = fourDigits(date.year) + "-" + twoDigits(date.month) + "-" + twoDigits(date.day) +
                            "@" + twoDigits(timeOfDay.hour) + "." + twoDigits(timeOfDay.minute);
        if (withSeconds) stamp += "." + twoDigits(timeOfDay.second);
        return stamp;
    } catch (...) {
        reportCurrentException("DateAsYearMonthDayTimeLT", kTimeModule);
        return {};
    }
}

std::string DateExpandedLT(const DateTime& dateTime, bool withTime) {
    try {
        requireValid(dateTime);
        std::string text;
        if (withTime) {
            // Noon stays 12 and takes "pm"; midnight shows as hour 0 with "am". 13:05 gives "1.05
            // pm on ".
            const int hour = dateTime.hour > 12 ? dateTime.hour - 12 : dateTime.hour;
            text = std::to_string(hour) + "." + twoDigits(dateTime.minute) +
                   (dateTime.hour >= 12 ? " pm " : " am ") + "on ";
        }
        text += std::string(kWeekdayNames[static_cast<size_t>(dateTime.weekday())]) + " " +
                std::to_string(dateTime.day) + ordinalSuffix(dateTime.day) + " " +
                kMonthNames[static_cast<size_t>(dateTime.month - 1)] + " " + std::to_string(dateTime.year);
        return text;
    } catch (...) {
        reportCurrentException("DateExpandedLT", kTimeModule);
        return {};
    }
}

double SecondsElapsedLT(const DateTime& first, const DateTime& second) {
    try {
        return static_cast<double>(second.serialSeconds() - first.serialSeconds());
    } catch (...) {
        reportCurrentException("SecondsElapsedLT", kTimeModule);
        return 0;
    }
}

std::string SecondsToMinutesHoursDaysLT(double seconds, std::string& unitLabel) {
    try {
        if (seconds >= 0 && seconds <= 1000) {
            unitLabel = "(dec secs)";
            return unroundedNumber(seconds);
        }
        for (const DurationBand& band : kDurationBands) {
            if (seconds > 0 && seconds <= band.upTo) {
                unitLabel = band.label;
                return plainNumber(roundHalfEven(seconds / band.unitSeconds, band.decimals), band.decimals);
            }
        }
        unitLabel = "(dec weeks)";
        return plainNumber(roundHalfEven(seconds / 604800, 4), 4);
    } catch (...) {
        reportCurrentException("SecondsToMinutesHoursDaysLT", kTimeModule);
        return {};
    }
}

void TimeDelayLT(long milliseconds) {
    try {
        if (milliseconds <= 0) return;
        using Clock = std::chrono::steady_clock;
        const auto end = Clock::now() + std::chrono::milliseconds(milliseconds);
        while (true) {
            const auto left = end - Clock::now();
            if (left <= Clock::duration::zero()) return;
            hooks::pumpEvents();
            // Sleeps at most 2 ms, and the last sleep only for the time left, so events are pumped
            // often and the wait overshoots its end by little.
            std::this_thread::sleep_for(std::min<Clock::duration>(left, std::chrono::milliseconds(2)));
        }
    } catch (...) {
        reportCurrentException("TimeDelayLT", kTimeModule);
    }
}

}  // namespace quovix
