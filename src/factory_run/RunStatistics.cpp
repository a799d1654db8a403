/*
 * Turns a RunState into what the run window and the reports show. liveSnapshotFromState copies
 * statistics by their RunStat indices, plus the pool's extremes, into a LiveSnapshot. liveRows
 * formats that snapshot into titled rows, and MainStatistics builds report text straight from the
 * state. Numbers pass through reportDoubleText, and rates use half-even rounding with a precision
 * chosen per row. Both formatters catch any exception, report it and return what they had built
 * before it.
 */
#include "factory_run/RunStatistics.h"

#include "common/ErrorReport.h"
#include "common/libStringHandling.h"
#include "common/libTime.h"
#include "factory_run/RunReports.h"
#include "services/libUtilitiesVB.h"

namespace quovix {

namespace {

// The time since the last success, before and after the first one; its unit follows.
constexpr const char* kTimeSinceSuccessTitle = "Time since success ";
constexpr const char* kRunStatisticsModule = "RunStatistics";
constexpr std::int32_t kStatisticsSimulatorClass = 34;
constexpr const char* kLiveValuePrefix = "=   ";

std::string statisticsNumber(double value) {
    return reportDoubleText(value);
}

std::string liveValue(const std::string& text) {
    return kLiveValuePrefix + text;
}

std::string liveScore(double score) {
    return liveValue(statisticsNumber(ScoreRoundingPQ(score)));
}

// Longer runs get more decimals because the hourly rate shrinks as time grows: under a minute 1,
// up to an hour 2, a day 3, a week 4, thirty weeks (18144000 seconds) 5, and beyond that 6.
int successRateDecimals(std::int64_t seconds) {
    if (seconds < 60) return 1;
    if (seconds <= 3600) return 2;
    if (seconds <= 86400) return 3;
    if (seconds <= 604800) return 4;
    if (seconds <= 18144000) return 5;
    return 6;
}

std::string statisticsLine(std::int32_t lhs, std::int32_t rhs, const std::string& label,
                           const std::string& value) {
    // A negative left spacing gives no indent; the label goes to StringPackOnRightLSH with width
    // rhs and a space filler, and " = " and the value follow.
    return std::string(static_cast<std::size_t>(std::max(lhs, 0)), ' ') +
           StringPackOnRightLSH(label, rhs, " ") + " = " + value;
}

void appendLine(std::string& text, const std::string& line) {
    // The CR LF goes only between lines, so the text never starts or ends with a break.
    if (!text.empty()) text += "\r\n";
    text += line;
}
}  // namespace

LiveSnapshot liveSnapshotFromState(const RunState& state, std::int32_t methodClass, double successScore,
                                   std::int64_t secondsSinceStart, std::int64_t secondsSinceLastSuccess) {
    LiveSnapshot snapshot;
    const auto& stats = state.dblStats;
    snapshot.methodClass = methodClass;
    // Each success opens a new Shelf, so the Shelf number is the success count plus one: 2
    // successes show Shelf 3.
    snapshot.shelf = stats[statSuccesses] + 1;
    snapshot.book = stats[statBook];
    snapshot.chapter = stats[statChapter];
    snapshot.page = stats[statPage];
    snapshot.secondsSinceStart = secondsSinceStart;
    snapshot.totalBooks = stats[statBooksInRun];
    snapshot.totalChapters = stats[statChaptersInRun];
    snapshot.totalPages = stats[statPagesInRun];
    snapshot.totalLines = stats[statLinesInRun];
    snapshot.successes = stats[statSuccesses];
    snapshot.successesNotSaved = stats[statSuccessesNotSaved];
    snapshot.bookCaseBest = stats[statBookCaseBest];
    snapshot.shelfBest = stats[statShelfBest];
    // Stays -1 until the first success, whatever age the caller passed, and liveRows reads -1 as
    // no success yet.
    snapshot.secondsSinceLastSuccess = stats[statSuccesses] > 0 ? secondsSinceLastSuccess : -1;
    // Entry 1 holds the highest score and the last entry the lowest; with only entry 0 or no
    // entries, both stay 0.
    if (state.dblPoolScores.size() > 1) {
        snapshot.poolHighest = state.dblPoolScores[1];
        snapshot.poolLowest = state.dblPoolScores.back();
    }
    snapshot.positivePoolScores = state.positivePoolScores();
    snapshot.scoreJustAdded = stats[statLastAdded];
    snapshot.addedSincePrint = stats[statAddedSincePrint];
    snapshot.poolPopulation = state.poolPopulation();
    snapshot.successScore = successScore;
    return snapshot;
}

std::string successesSavedText(double successes, double notSaved) {
    // Worked example: 12 successes with 3 not saved give "9 (3 not saved)"; when none failed, only
    // the count shows.
    if (notSaved <= 0) return statisticsNumber(successes);
    return statisticsNumber(successes - notSaved) + " (" + statisticsNumber(notSaved) + " not saved)";
}

std::string successesPerHourText(double successes, std::int64_t seconds) {
    // No time run gives "0" and avoids a division by zero; 5 successes in 7200 seconds give 5 *
    // 3600 / 7200 = 2.5, rounded to 3 decimals.
    if (seconds <= 0) return "0";
    const double rate = successes * 3600.0 / static_cast<double>(seconds);
    return statisticsNumber(roundHalfEven(rate, successRateDecimals(seconds)));
}

std::vector<LiveRow> liveRows(const LiveSnapshot& snap) {
    std::vector<LiveRow> rows;
    try {
        // Class 34 counts simulation pages, shown in thousands and per second; other classes show
        // millions of pages and thousands per second.
        const bool simulator = snap.methodClass == kStatisticsSimulatorClass;
        const auto s = snap.secondsSinceStart;
        const auto add = [&rows](int index, std::string title, std::string value, bool shown = true) {
            rows.push_back({index, std::move(title), std::move(value), shown});
        };
        add(0, "Current Shelf", liveValue(statisticsNumber(snap.shelf)));
        add(1, "Current Book", liveValue(statisticsNumber(snap.book)));
        add(2, "Current Chapter", liveValue(statisticsNumber(snap.chapter)));
        // Page 2500 becomes 2.5, which half-even rounding shows as 2.
        add(3, "Current Page (thousands)", liveValue(statisticsNumber(roundHalfEven(snap.page / 1000, 0))));
        std::string unit;
        const std::string elapsed = SecondsToMinutesHoursDaysLT(static_cast<double>(s), unit);
        add(4, "Time elapsed " + unit, liveValue(elapsed));
        add(5, "Total Books since Start", liveValue(statisticsNumber(snap.totalBooks)));
        add(6, "Total Chapters since Start", liveValue(statisticsNumber(snap.totalChapters)));
        if (simulator) {
            add(7, "Total Simulation Pages (000)",
                liveValue(statisticsNumber(RoundingLUVB(snap.totalPages / 1000))));
        } else {
            add(7, "Total Pages Tested (M)",
                liveValue(statisticsNumber(RoundingLUVB(snap.totalPages / 1000000))));
        }
        add(8, "Total Lines run since start (Bn)",
            liveValue(statisticsNumber(roundHalfEven(snap.totalLines / 1e9, 2))));
        // With no seconds run, the rate rows carry an empty value and shown false, so the window
        // keeps their earlier text.
        const double seconds = static_cast<double>(s);
        if (simulator) {
            add(9, "Simulation Pages per second",
                s > 0 ? liveValue(statisticsNumber(roundHalfEven(snap.totalPages / seconds, 1))) : "", s > 0);
        } else {
            // Worked example: 6,000,000 pages in 120 seconds show 6e6 / 1000 / 120 = 50.
            add(9, "Pages per second (thousands)",
                s > 0 ? liveValue(statisticsNumber(roundHalfEven(snap.totalPages / 1000 / seconds, 0))) : "",
                s > 0);
        }
        add(10, "Lines per second (M)",
            s > 0 ? liveValue(statisticsNumber(roundHalfEven(snap.totalLines / 1e6 / seconds, 2))) : "",
            s > 0);
        // Rows go in refresh order, not index order: 12 comes before 11 and 22 after 17, and
        // indices 20 and 21 are never made.
        add(12, "Number of Successes per hour", liveValue(successesPerHourText(snap.successes, s)));
        add(11, "Number of Successes Saved",
            liveValue(successesSavedText(snap.successes, snap.successesNotSaved)));
        add(13, "Highest Score on Book Case", liveScore(snap.bookCaseBest));
        add(14, "Highest Score since Success", liveScore(snap.shelfBest));
        // Before any success the title unit is "(secs)" and the value "- ".
        if (snap.successes > 0 && snap.secondsSinceLastSuccess >= 0) {
            std::string sinceUnit;
            const std::string since =
                SecondsToMinutesHoursDaysLT(static_cast<double>(snap.secondsSinceLastSuccess), sinceUnit);
            add(15, std::string(kTimeSinceSuccessTitle) + sinceUnit, liveValue(since));
        } else {
            add(15, std::string(kTimeSinceSuccessTitle) + "(secs)", liveValue("- "));
        }
        add(16, "Highest Score in Breeding Pool", liveScore(snap.poolHighest));
        add(17, "Lowest Score in Breeding Pool", liveScore(snap.poolLowest));
        add(22, "Positive Scores in Breeding Pool", liveValue(std::to_string(snap.positivePoolScores)));
        add(18, "Score just added to Pool", liveScore(snap.scoreJustAdded));
        add(19, "Number added to Pool since Print", liveValue(statisticsNumber(snap.addedSincePrint)));
    } catch (...) {
        // The rows built before the failure are still returned.
        reportCurrentException("ScreenShow", kRunStatisticsModule, true);
    }
    return rows;
}

std::string MainStatistics(const RunState& state, const StatisticsContext& context,
                           std::int32_t lngSpacingLHS, std::int32_t lngSpacingRHS, std::int32_t lngSection) {
    std::string text;
    try {
        const auto line = [&](const std::string& label, const std::string& value) {
            appendLine(text, statisticsLine(lngSpacingLHS, lngSpacingRHS, label, value));
        };
        // A section other than 1, 2 or 3 yields an empty string.
        if (lngSection == 1 || lngSection == 3) {
            line("QUOVIX Copy Number", std::to_string(context.copyNumber));
            line("Problem Description", oneLineText(context.problemDescription));
            line("Time Started ", context.startDate);
        }
        if (lngSection == 2 || lngSection == 3) {
            const auto& stats = state.dblStats;
            const auto s = context.secondsSinceStart;
            const double seconds = static_cast<double>(s);
            // An empty timeNow makes the current date and time be read here.
            line("Time now ",
                 context.timeNow.empty() ? DateExpandedLT(DateTime::now(), true) : context.timeNow);
            std::string unit;
            const std::string elapsed = SecondsToMinutesHoursDaysLT(seconds, unit);
            line("Time since start " + unit, elapsed);
            // Millions to 6 decimals and billions to 9 keep single pages and lines visible.
            line("Total Pages since start (M)",
                 statisticsNumber(roundHalfEven(stats[statPagesInRun] / 1e6, 6)));
            line("Total Lines of Page Code executed (Bn)",
                 statisticsNumber(roundHalfEven(stats[statLinesInRun] / 1e9, 9)));
            // Rate lines appear only once time has run, which keeps the divisions off zero.
            if (s > 0) {
                if (context.methodClass == kStatisticsSimulatorClass) {
                    line("Simulation Pages per second",
                         statisticsNumber(roundHalfEven(stats[statPagesInRun] / seconds, 1)));
                } else {
                    line("Pages per second (thousands)",
                         statisticsNumber(roundHalfEven(stats[statPagesInRun] / 1000 / seconds, 0)));
                }
                line("Lines of Page Code executed per second (M)",
                     statisticsNumber(roundHalfEven(stats[statLinesInRun] / 1e6 / seconds, 1)));
            }
        }
    } catch (...) {
        reportCurrentException("MainStatistics", kRunStatisticsModule, true);
    }
    return text;
}

}  // namespace quovix
