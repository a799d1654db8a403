#include "factory_run/PoolAdmission.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>

#include "common/ErrorReport.h"

namespace quovix {

namespace {
constexpr const char* kPoolAdmissionModule = "PoolAdmission";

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
    // Only the page's lines move: word 0 and the words beyond the lines are 0 in every entry. They move a
    // block of four words at a time, so a block may carry some of those zeros onto zeros.
    constexpr std::size_t kBlock = 4;
    static_assert((kRunPageWords - 1) % kBlock == 0);
    const std::size_t words = (static_cast<std::size_t>(state.lngProgLinesFP) + kBlock - 1) / kBlock * kBlock;
    // The entries lie one after another, kRunPageWords apart: step down from the last.
    engine::Word* to = state.poolPage(static_cast<std::int32_t>(last)) + 1;
    for (std::size_t entry = last; entry > position; --entry, to -= kRunPageWords) {
        const engine::Word* from = to - kRunPageWords;
        for (std::size_t w = 0; w < words; w += kBlock) {
            std::array<engine::Word, kBlock> block;
            std::memcpy(block.data(), from + w, sizeof block);
            std::memcpy(to + w, block.data(), sizeof block);
        }
    }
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
// random, and a guess missed at every halving costs more than the halving.
std::vector<double>::const_iterator firstNotAbove(const std::vector<double>& scores, double score) {
    auto first = scores.begin() + (scores.empty() ? 0 : 1);
    for (auto count = static_cast<std::size_t>(scores.end() - first); count > 0;) {
        const std::size_t half = count / 2;
        const auto above = static_cast<std::size_t>(first[static_cast<std::ptrdiff_t>(half)] > score);
        first += static_cast<std::ptrdiff_t>((count - half) & (0 - above));
        count = half;
    }
    return first;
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
