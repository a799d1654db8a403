#include "factory_run/PoolAdmission.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <utility>

#include "common/ErrorReport.h"

namespace quovix {

namespace {
constexpr const char* kPoolAdmissionModule = "PoolAdmission";

// Lines move in blocks of four words: a block may carry some of the zeros beyond the lines onto zeros.
constexpr std::size_t kBlock = 4;
static_assert((kRunPageWords - 1) % kBlock == 0);

// The lines of `entries` pool pages move down one entry each, the last first: `to` is the first line of
// the entry the last of them moves into. Entries lie kRunPageWords apart, more than the lines they hold, so
// an entry's lines are read whole before they are written one entry on. The number of blocks is fixed for
// the loop, so that a page of four lines moves in two loads and two stores.
template <std::size_t Blocks>
void moveLinesDown(engine::Word* to, std::size_t entries) {
    for (; entries > 0; --entries, to -= kRunPageWords) {
        std::array<engine::Word, Blocks * kBlock> lines;
        std::memcpy(lines.data(), to - kRunPageWords, sizeof lines);
        std::memcpy(to, lines.data(), sizeof lines);
    }
}

using LinesMover = void (*)(engine::Word*, std::size_t);
template <std::size_t... Less>
constexpr std::array<LinesMover, sizeof...(Less)> linesMovers(std::index_sequence<Less...>) {
    return {&moveLinesDown<Less + 1>...};
}
// The mover of pages of b blocks at b - 1.
constexpr auto kLinesMovers = linesMovers(std::make_index_sequence<(kRunPageWords - 1) / kBlock>{});

// Entries position to last - 1 move down one place; the last falls out.
void moveEntriesDown(RunState& state, std::size_t position) {
    const auto last = static_cast<std::size_t>(state.poolPopulation());
    if (position >= last) return;
    const auto shift = [position, last](auto& list) {
        std::copy_backward(list.begin() + static_cast<std::ptrdiff_t>(position),
                           list.begin() + static_cast<std::ptrdiff_t>(last),
                           list.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    };
    shift(state.dblPoolScores);
    shift(state.sngPoolAverageLines);
    shift(state.lngPoolBook);
    shift(state.lngPoolChapter);
    shift(state.lngPoolPage);
    shift(state.poolOrigin);
    // Only the page's lines move: word 0 and the words beyond the lines are 0 in every entry.
    const auto blocks = (static_cast<std::size_t>(state.lngProgLinesFP) + kBlock - 1) / kBlock;
    if (blocks == 0) return;
    kLinesMovers[blocks - 1](state.poolPage(static_cast<std::int32_t>(last)) + 1, last - position);
}
// A report that fails is logged; the pool and the success flag are kept all the same.
void reportBookCaseBest(const BookCaseBestReport& report, const RunState& state) {
    if (!report) return;
    try {
        report(state);
    } catch (...) {
        reportCurrentException("InsertScore", kPoolAdmissionModule, true);
    }
}

// The first of the pool's scores (entries 1 onward, in descending order) not above `score`, as
// std::lower_bound finds it, halving without a branch: where a score falls among the pool's is as good as
// random, and a guess missed at every halving costs more than the halving. The first not above lies in
// [base, base + count] throughout.
std::vector<double>::const_iterator firstNotAbove(const std::vector<double>& scores, double score) {
    if (scores.size() < 2) return scores.end();
    const double* base = scores.data() + 1;
    for (std::size_t count = scores.size() - 1; count > 1;) {
        const std::size_t half = count / 2;
        base = base[half] > score ? base + half : base;
        count -= half;
    }
    base += static_cast<std::ptrdiff_t>(*base > score);
    return scores.begin() + (base - scores.data());
}

}  // namespace

Admission HoldTheWinners(RunState& state, double score, float averageLines, double successScore,
                         const BookCaseBestReport& onBookCaseBest) {
    try {
        // The pool is in descending order, so the first entry not above the score is where a linear
        // search from the top would stop: an equal score there refuses the page.
        const auto at = firstNotAbove(state.dblPoolScores, score);
        if (at == state.dblPoolScores.end() || *at == score) return {};
        state.lngPagesSincePoolEntry = 0;
        const auto position = static_cast<std::int32_t>(at - state.dblPoolScores.begin());
        return InsertScore(state, score, position, averageLines, successScore, onBookCaseBest);
    } catch (...) {
        reportCurrentException("HoldTheWinners", kPoolAdmissionModule, true);
    }
    return {};
}

Admission InsertScore(RunState& state, double score, std::int32_t position, float averageLines,
                      double successScore, const BookCaseBestReport& onBookCaseBest) {
    Admission result;
    try {
        if (position < 1 || position > state.poolPopulation()) return result;
        moveEntriesDown(state, static_cast<std::size_t>(position));
        const auto at = static_cast<std::size_t>(position);
        engine::Word* target = state.poolPage(position);
        std::copy(state.wrdPage.begin() + 1, state.wrdPage.begin() + 1 + state.lngProgLinesFP, target + 1);
        state.dblPoolScores[at] = score;
        state.sngPoolAverageLines[at] = averageLines;
        state.lngPoolBook[at] = static_cast<std::int32_t>(state.dblStats[statBook]);
        state.lngPoolChapter[at] = static_cast<std::int32_t>(state.dblStats[statChapter]);
        state.lngPoolPage[at] = static_cast<std::int32_t>(state.dblStats[statPage]);
        state.poolOrigin[at] = state.pageOrigin;
        result.entered = true;
        result.position = position;

        auto& stats = state.dblStats;
        stats[statLastAdded] = score;
        stats[statAddedSincePrint] += 1;
        if (score > stats[statBookBest]) {
            stats[statBookBest] = score;
            stats[statChaptersSinceBookBest] = 0;
        }
        if (score > stats[statShelfBest]) stats[statShelfBest] = score;
        if (score >= stats[statBookCaseBest]) {
            stats[statBookCaseBest] = score;
            result.bookCaseBest = true;
            reportBookCaseBest(onBookCaseBest, state);
        }
        // A success score of 0 or less would make every entry a success.
        if (successScore > 0.0 && score >= successScore) {
            state.blnSuccess = true;
            state.dteLastSuccess = RunState::Clock::now();
            stats[statSuccesses] += 1;
            result.success = true;
        }
    } catch (...) {
        reportCurrentException("InsertScore", kPoolAdmissionModule, true);
    }
    return result;
}

}  // namespace quovix
