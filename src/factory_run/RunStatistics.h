#pragma once
// The live statistics of a Factory search and the statistics text of the run
// reports. A snapshot is a plain copy of the facts the run window shows, so a
// window on another thread can read it while the search goes on.

#include <cstdint>
#include <string>
#include <vector>

#include "factory_run/RunState.h"

namespace quovix {

struct LiveSnapshot {
    std::int32_t methodClass = 0;
    double shelf = 1;  // successes + 1
    double book = 0;
    double chapter = 0;
    double page = 0;
    std::int64_t secondsSinceStart = 0;  // pauses not counted
    double totalBooks = 0;
    double totalChapters = 0;
    double totalPages = 0;  // counted in steps of the periodic check
    double totalLines = 0;
    double successes = 0;
    double successesNotSaved = 0;
    double bookCaseBest = 0;
    double shelfBest = 0;
    std::int64_t secondsSinceLastSuccess = -1;  // -1 before the first success
    double poolHighest = 0;
    double poolLowest = 0;
    std::int32_t positivePoolScores = 0;
    double scoreJustAdded = 0;
    double addedSincePrint = 0;
    std::int32_t poolPopulation = 0;
    double successScore = 0;
    bool paused = false;
    bool running = false;
};

// One row of the Live Information frame: its index (0 to 22), the title
// (some rows change theirs) and the value text, "=   " and the value.
struct LiveRow {
    int index = 0;
    std::string title;
    std::string value;
    bool shown = true;  // false: the rate rows keep their old text (s is 0)
};

// The snapshot of a run state; `secondsSinceStart` and the last success's
// age are given by the caller, who keeps the clock.
LiveSnapshot liveSnapshotFromState(const RunState& state, std::int32_t methodClass, double successScore,
                                   std::int64_t secondsSinceStart, std::int64_t secondsSinceLastSuccess);

// Rows 0 to 19 and 22 in the order the screen refreshes them.
std::vector<LiveRow> liveRows(const LiveSnapshot& snapshot);

// What the statistics text needs beyond the run state.
struct StatisticsContext {
    std::int32_t methodClass = 0;
    std::int64_t copyNumber = 0;
    std::string problemDescription;
    std::string startDate;
    std::int64_t secondsSinceStart = 0;
    std::string timeNow;  // the date expanded with the time; empty: now
};

// The statistics text: section 1 the copy and run lines, 2 the time and
// rate lines, 3 both. Lines joined by CR LF, no break at the end.
std::string MainStatistics(const RunState& state, const StatisticsContext& context,
                           std::int32_t lngSpacingLHS, std::int32_t lngSpacingRHS, std::int32_t lngSection);

// Successes per hour rounded as the screen shows it.
std::string successesPerHourText(double successes, std::int64_t seconds);

// The value of "Number of Successes Saved": the successes whose Method was written, and, when some could
// not be, how many ("12 (3 not saved)").
std::string successesSavedText(double successes, double notSaved);

}  // namespace quovix
