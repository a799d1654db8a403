/*
 * Tests the run's pool of best pages. offeredToPool decides whether a score is considered at all:
 * it must be above zero, not the score of a page that computes nothing, and above the weakest
 * entry. HoldTheWinners then places it in the pool's descending score order, moving lower entries
 * and their pages down and dropping the last. It records where the page came from and updates the
 * best-so-far and success statistics. The pool's arrays run from index 1, and RunState's chapter,
 * book and shelf resets each keep a different part of it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "factory_run/PoolAdmission.h"

namespace quovix {
namespace {

// A success score no offered score here reaches, so these offers never count as a success.
constexpr double kNoSuccess = 1e9;

// A RunState made as a run makes it, with a pool of population entries of pages of lines words
// each.
RunState smallPool(std::int32_t population = 4, std::int32_t lines = 2) {
    RunSettings settings;
    settings.pPOOL_POPULATION = population;
    RunState state;
    state.initialise(settings, lines);
    return state;
}

// Offers a page whose words carry its score, as the run would.
Admission offer(RunState& state, double score, double successScore = kNoSuccess) {
    // Word 1 carries the score times 100, so an entry's page shows which offer it holds (score 8
    // gives 800). Word 2 of -1 checks that a full-width word moves intact. A refused offer returns
    // a default Admission.
    state.wrdPage[1] = static_cast<engine::Word>(score * 100);
    state.wrdPage[2] = -1;
    if (!offeredToPool(score, state, nothingComputedScore(1, 10))) return {};
    return HoldTheWinners(state, score, 1.5F, successScore);
}

// The entries 1 to population, leaving out the unused slot 0.
std::vector<double> scores(const RunState& state) {
    return {state.dblPoolScores.begin() + 1, state.dblPoolScores.end()};
}

// In the cases, classes 1, 2, 3, 14 and 23 refuse a score equal to their trials, and class 34
// refuses 10 whatever its trials. Zero and negative scores are refused. The two-entry pool is
// empty at first, so its weakest entry is 0.
TEST(PoolAdmission, OffersOnlyScoresAboveZeroNotThatOfNothingComputedAndAboveTheWeakest) {
    RunState state = smallPool(2);
    struct Case {
        std::int32_t methodClass, trials;
        double score;
        bool offered;
    };
    // A page that computes nothing scores the number of trials; a simulation refuses 10.
    for (const Case& c : std::vector<Case>{{1, 10, 0.0, false},
                                           {1, 10, -3.0, false},
                                           {1, 10, 10.0, false},
                                           {1, 10, 9.99, true},
                                           {1, 10, 10.01, true},
                                           {1, 7, 7.0, false},
                                           {1, 7, 10.0, true},
                                           {2, 20, 20.0, false},
                                           {3, 1, 1.0, false},
                                           {3, 1, 10.0, true},
                                           {14, 7, 7.0, false},
                                           {23, 5, 5.0, false},
                                           {34, 1, 10.0, false},
                                           {34, 1, 1.0, true},
                                           {34, 7, 7.0, true}}) {
        EXPECT_EQ(offeredToPool(c.score, state, nothingComputedScore(c.methodClass, c.trials)), c.offered)
            << "class " << c.methodClass << ", " << c.trials << " trials, score " << c.score;
    }
    // With entries 30 and 20 the weakest is 20, so 20 is refused and 21 offered. 21 is still
    // refused when it is the nothing-computed score. NaN and minus infinity are refused, plus
    // infinity is offered, and a RunState with no pool refuses all.
    offer(state, 20);
    offer(state, 30);
    EXPECT_FALSE(offeredToPool(20.0, state, 10.0));  // not above the last entry
    EXPECT_TRUE(offeredToPool(21.0, state, 10.0));
    // The tests are made together: each must refuse alone.
    EXPECT_FALSE(offeredToPool(21.0, state, 21.0));
    EXPECT_FALSE(offeredToPool(std::nan(""), state, 10.0));
    EXPECT_FALSE(offeredToPool(-std::numeric_limits<double>::infinity(), state, 10.0));
    EXPECT_TRUE(offeredToPool(std::numeric_limits<double>::infinity(), state, 10.0));
    EXPECT_FALSE(offeredToPool(50.0, RunState{}, 10.0));  // no pool at all
}

// Offers of 5, 7 and 6 enter at 1, 1 and 2, giving 7, 6, 5, 0. A second 6 is refused because the
// search from the top stops at the first equal entry. A score of 1 then takes the empty fourth
// slot, and 8 enters first and drops that 1.
TEST(PoolAdmission, KeepsScoreOrderAndRefusesEqualScoresAbove) {
    RunState state = smallPool(4);
    EXPECT_EQ(offer(state, 5).position, 1);
    EXPECT_EQ(offer(state, 7).position, 1);
    EXPECT_EQ(offer(state, 6).position, 2);
    EXPECT_EQ(scores(state), (std::vector<double>{7, 6, 5, 0}));
    // Equal to an entry: refused, even though it beats every entry below.
    const Admission equal = offer(state, 6);
    EXPECT_FALSE(equal.entered);
    EXPECT_EQ(scores(state), (std::vector<double>{7, 6, 5, 0}));
    // Last place, then a full pool drops its lowest entry.
    EXPECT_EQ(offer(state, 1).position, 4);
    EXPECT_EQ(offer(state, 8).position, 1);
    EXPECT_EQ(scores(state), (std::vector<double>{8, 7, 6, 5}));
    // Pages move with their scores.
    EXPECT_EQ(state.poolPage(1)[1], 800);
    EXPECT_EQ(state.poolPage(4)[1], 500);
    EXPECT_EQ(state.poolPage(4)[2], -1);
    EXPECT_FLOAT_EQ(state.sngPoolAverageLines[4], 1.5F);
}

// The entry copies the run's book, chapter and page counters into its own slot. It sets the pages
// since entry to 0, the last added to the entered score (4) and the added-since-print count to 1.
TEST(PoolAdmission, EntryRecordsPositionAndResetsPagesSinceEntry) {
    RunState state = smallPool();
    state.dblStats[statBook] = 3;
    state.dblStats[statChapter] = 2;
    state.dblStats[statPage] = 4000;
    state.lngPagesSincePoolEntry = 9000;
    offer(state, 4);
    EXPECT_EQ(state.lngPagesSincePoolEntry, 0);
    EXPECT_EQ(state.lngPoolBook[1], 3);
    EXPECT_EQ(state.lngPoolChapter[1], 2);
    EXPECT_EQ(state.lngPoolPage[1], 4000);
    EXPECT_EQ(state.dblStats[statLastAdded], 4);
    EXPECT_EQ(state.dblStats[statAddedSincePrint], 1);
}

// The first entry (4) is the Book, Shelf and Book Case best, and resets the chapters since the
// Book best. A lower 3 is not a Book Case best. After a new Book, a score equal to the Book Case
// best counts as one again.
TEST(PoolAdmission, KeepsTheShelfBookAndBookCaseBests) {
    RunState state = smallPool();
    state.dblStats[statChaptersSinceBookBest] = 1;
    const Admission first = offer(state, 4);
    EXPECT_TRUE(first.bookCaseBest);  // at the start of a run every entry is
    EXPECT_EQ(state.dblStats[statBookBest], 4);
    EXPECT_EQ(state.dblStats[statShelfBest], 4);
    EXPECT_EQ(state.dblStats[statBookCaseBest], 4);
    EXPECT_EQ(state.dblStats[statChaptersSinceBookBest], 0);
    EXPECT_FALSE(offer(state, 3).bookCaseBest);

    // A new Book empties the pool; a page equal to the Book Case best counts again.
    state.resetNewBook();
    state.dblStats[statChaptersSinceBookBest] = 1;
    const Admission equal = offer(state, 4);
    EXPECT_TRUE(equal.entered);
    EXPECT_TRUE(equal.bookCaseBest);
    EXPECT_EQ(state.dblStats[statChaptersSinceBookBest], 0);  // a new Book best
}

// Scores of 40 and 30 under a success score of 50 make no success. A score of exactly 50 does: it
// enters first, sets blnSuccess, counts one success and stamps the time of the last success.
TEST(PoolAdmission, SuccessAtTheThresholdEntersFirst) {
    RunState state = smallPool();
    offer(state, 40, 50);
    offer(state, 30, 50);
    EXPECT_FALSE(state.blnSuccess);
    const Admission success = offer(state, 50, 50);
    EXPECT_TRUE(success.success);
    EXPECT_EQ(success.position, 1);
    EXPECT_TRUE(state.blnSuccess);
    EXPECT_EQ(state.dblStats[statSuccesses], 1);
    EXPECT_NE(state.dteLastSuccess, RunState::Clock::time_point{});
}

// A success score of 0 or less turns success off, even for a score of 3 that is at or above it.
TEST(PoolAdmission, ASuccessScoreOfZeroOrLessNeverMakesASuccess) {
    for (double successScore : {0.0, -1.0}) {
        RunState state = smallPool();
        EXPECT_TRUE(offer(state, 3, successScore).entered);
        EXPECT_FALSE(state.blnSuccess);
        EXPECT_EQ(state.dblStats[statSuccesses], 0);
    }
}

// With four entries, a new Chapter keeps the top two and clears the scores and page words below. A
// new Book empties the pool and its best but keeps the Shelf best. A new Shelf clears only the
// Shelf best, keeping the Book Case best, the Books in the run and the successes.
TEST(RunStateResets, ChapterKeepsTheTwoBestBookEmptiesAllShelfKeepsRunTotals) {
    RunState state = smallPool(4);
    for (double s : {4.0, 3.0, 2.0, 1.0}) offer(state, s);
    state.dblStats[statBooksInRun] = 5;
    state.dblStats[statSuccesses] = 2;

    state.resetNewChapter();
    EXPECT_EQ(scores(state), (std::vector<double>{4, 3, 0, 0}));
    EXPECT_EQ(state.poolPage(2)[1], 300);
    EXPECT_EQ(state.poolPage(3)[1], 0);
    EXPECT_EQ(state.dblStats[statBookBest], 4);

    state.resetNewBook();
    EXPECT_EQ(scores(state), (std::vector<double>{0, 0, 0, 0}));
    EXPECT_EQ(state.poolPage(1)[1], 0);
    EXPECT_EQ(state.dblStats[statBookBest], 0);
    EXPECT_EQ(state.dblStats[statShelfBest], 4);

    state.resetNewShelf();
    EXPECT_EQ(state.dblStats[statShelfBest], 0);
    EXPECT_EQ(state.dblStats[statBookCaseBest], 4);
    EXPECT_EQ(state.dblStats[statBooksInRun], 5);
    EXPECT_EQ(state.dblStats[statSuccesses], 2);
}

// An entering page moves the pages below it down by their lines alone: with pages of any number of lines
// every entry keeps the lines it entered with, in score order, and word 0 and the words beyond the lines stay
// 0.
TEST(PoolAdmission, EntriesKeepTheirLinesAndOnlyThoseAsTheyMoveDown) {
    // For each page length, twelve offers of distinct scores go to a pool of seven. They are
    // checked against a list kept sorted best first and trimmed to seven. Word score*1000+l names
    // both the offer and the line.
    for (std::int32_t lines : {1, 3, 4, 6, 31, 32}) {
        RunState state = smallPool(7, lines);
        std::vector<std::pair<double, std::vector<engine::Word>>> expected;  // best first
        const double offered[] = {5, 9, 7, 12, 1, 8, 15, 2, 11, 6, 20, 3};
        for (double score : offered) {
            std::vector<engine::Word> page;
            for (std::int32_t l = 1; l <= lines; ++l) {
                page.push_back(static_cast<engine::Word>(score * 1000 + l));
                state.wrdPage[static_cast<std::size_t>(l)] = page.back();
            }
            if (offeredToPool(score, state, 10.0)) HoldTheWinners(state, score, 1.0F, kNoSuccess);
            expected.emplace_back(score, page);
            std::sort(expected.begin(), expected.end(),
                      [](const auto& x, const auto& y) { return x.first > y.first; });
            if (expected.size() > 7) expected.pop_back();
        }
        // Each entry's score and page are checked word by word up to kRunPageWords: word 0 and
        // every word past the page's lines must be 0.
        for (std::int32_t k = 1; k <= 7; ++k) {
            const auto& [score, page] = expected[static_cast<std::size_t>(k - 1)];
            EXPECT_EQ(state.dblPoolScores[static_cast<std::size_t>(k)], score) << lines << " entry " << k;
            const engine::Word* words = state.poolPage(k);
            EXPECT_EQ(words[0], 0);
            for (std::int32_t l = 1; l < kRunPageWords; ++l) {
                const engine::Word want = l <= lines ? page[static_cast<std::size_t>(l - 1)] : 0;
                EXPECT_EQ(words[l], want) << lines << " entry " << k << " word " << l;
            }
        }
    }
}

// The pool against the rule read from the top, over a long stream of offers with many equal scores: for
// k = 1 to the last entry an equal score refuses the page, a lower one takes its place. Pools small and
// large and pages of every length in blocks of four words; every entry's page, score, average lines, page
// count and origin after every offer.
TEST(PoolAdmission, ALongStreamOfOffersKeepsThePoolAsTheRuleFromTheTopDoes) {
    // One pool slot as the reference model keeps it.
    struct Entry {
        double score = 0;
        std::vector<engine::Word> lines;
        float averageLines = 0;
        std::int32_t page = 0;
        PageOrigin origin = PageOrigin::RandomWords;
    };
    struct Case {
        std::int32_t population, lines;
    };
    // The cases run from a one-entry pool to pools of 300, with pages of 1 to 32 lines.
    for (const Case& c :
         std::vector<Case>{{1, 4}, {2, 1}, {3, 5}, {8, 8}, {8, 9}, {37, 13}, {300, 4}, {300, 32}}) {
        RunState state = smallPool(c.population, c.lines);
        std::vector<Entry> model(static_cast<std::size_t>(c.population),
                                 Entry{0, std::vector<engine::Word>(static_cast<std::size_t>(c.lines), 0)});
        // A fixed seed per case keeps each stream the same from run to run. Scores are multiples
        // of 0.25 from 0.25 to 0.25*(2p+6); for a pool of 4 that is 0.25 to 3.5, so equal scores
        // are common and compare exactly.
        std::minstd_rand draw(static_cast<unsigned>(c.population * 100 + c.lines));
        for (std::int32_t offer = 1; offer <= 3000; ++offer) {
            const double score =
                0.25 * static_cast<double>(1 + draw() % static_cast<unsigned>(2 * c.population + 6));
            // The average lines and page count are the offer's number, and the origin cycles with
            // offer % 3. Each slot's fields thus show which offer it came from.
            Entry entry{score, {}, static_cast<float>(offer), offer, static_cast<PageOrigin>(offer % 3)};
            for (std::int32_t l = 1; l <= c.lines; ++l) {
                entry.lines.push_back(static_cast<engine::Word>(offer) * 100 + l);
                state.wrdPage[static_cast<std::size_t>(l)] = entry.lines.back();
            }
            // HoldTheWinners records the page counter and origin into the entry, so they are set
            // before each offer.
            state.dblStats[statPage] = offer;
            state.pageOrigin = entry.origin;

            // This is the rule read from the top: an equal score stops with 0, and the first lower
            // entry k gives position k. For example, over scores 3, 2, 0 an offer of 2 gives 0 and
            // an offer of 2.5 gives 2.
            std::int32_t expected = 0;
            for (std::size_t k = 0; k < model.size() && expected == 0; ++k) {
                if (score == model[k].score) break;
                if (score > model[k].score) expected = static_cast<std::int32_t>(k) + 1;
            }
            // Inserting and dropping the last keeps the model at exactly population entries.
            if (expected > 0) {
                model.insert(model.begin() + expected - 1, entry);
                model.pop_back();
            }
            // HoldTheWinners is called without offeredToPool, so its own placing rule alone is
            // checked against the model.
            const Admission admission = HoldTheWinners(state, score, entry.averageLines, kNoSuccess);
            ASSERT_EQ(admission.position, expected) << c.population << " entries, offer " << offer;
        }
        // After all 3000 offers, every slot's score, average lines, page count, origin and page
        // words must match the model.
        for (std::int32_t k = 1; k <= c.population; ++k) {
            const Entry& want = model[static_cast<std::size_t>(k - 1)];
            const auto at = static_cast<std::size_t>(k);
            EXPECT_EQ(state.dblPoolScores[at], want.score) << c.population << " entries, entry " << k;
            EXPECT_EQ(state.sngPoolAverageLines[at], want.averageLines)
                << c.population << " entries, entry " << k;
            EXPECT_EQ(state.lngPoolPage[at], want.page) << c.population << " entries, entry " << k;
            EXPECT_EQ(state.poolOrigin[at], want.origin) << c.population << " entries, entry " << k;
            const engine::Word* words = state.poolPage(k);
            EXPECT_EQ(words[0], 0);
            for (std::int32_t l = 1; l < kRunPageWords; ++l) {
                const engine::Word line = l <= c.lines ? want.lines[static_cast<std::size_t>(l - 1)] : 0;
                ASSERT_EQ(words[l], line)
                    << c.population << " entries, " << c.lines << " lines, entry " << k << " word " << l;
            }
        }
    }
}

}  // namespace
}  // namespace quovix
