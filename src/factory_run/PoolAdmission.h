#pragma once
// Pool admission: a scored page takes its place in the breeding pool in
// score order; the Shelf, Book and Book Case bests follow; a page at the
// success score is flagged. Only the run state changes here: the caller
// writes the reports and the Method file the result asks for.

#include <cstdint>
#include <functional>

#include "factory_run/RunState.h"

namespace quovix {

// The score of a page that computes nothing. A page that changes nothing
// answers 0 (predicts no change) and misses every trial by the whole of
// what it asks, so it scores the number of trials scored: 10 on ten
// trials, 7 on seven. A simulation's score comes from its criteria; there
// 10 is refused, whatever the trials.
inline double nothingComputedScore(std::int32_t methodClass, std::int32_t trials) {
    constexpr std::int32_t kSimulationClass = 34;
    constexpr double kSimulationRefusedScore = 10.0;
    return methodClass == kSimulationClass ? kSimulationRefusedScore : static_cast<double>(trials);
}

// True when a page with this score may be offered at all: above 0, not
// exactly `nothingComputed` (nothingComputedScore), and above the weakest
// pool entry. In line: most pages of a search are refused here by a
// comparison or two, the weakest entry's first, as it refuses the most.
inline bool offeredToPool(double score, const RunState& state, double nothingComputed) {
    return !state.dblPoolScores.empty() && score > state.weakestPoolScore() && score > 0.0 &&
           score != nothingComputed;
}

struct Admission {
    bool entered = false;
    std::int32_t position = 0;  // 1 = best; 0 when refused
    bool bookCaseBest = false;  // a Progress report is due
    bool success = false;       // the page reached the success score
};

// Called for a new Book Case best with the state after the bests are kept
// and before a success is flagged, so its Progress report shows no success.
using BookCaseBestReport = std::function<void(const RunState&)>;

// Places wrdPage with its score in the pool: refused when an entry with the
// same score stands above its place, else inserted before the first lower
// entry (InsertScore). A success score of 0 or less never makes a success.
Admission HoldTheWinners(RunState& state, double score, float averageLines, double successScore,
                         const BookCaseBestReport& onBookCaseBest = {});

// Inserts wrdPage at `position`, moving the entries below it down one place,
// and keeps the bests and the success flag.
Admission InsertScore(RunState& state, double score, std::int32_t position, float averageLines,
                      double successScore, const BookCaseBestReport& onBookCaseBest = {});

}  // namespace quovix
