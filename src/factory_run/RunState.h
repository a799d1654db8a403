#pragma once
// The run state of one Factory search: the page being scored, the breeding
// pool of the best pages so far, the statistics read by index, and the
// resets that open a Shelf, a Book and a Chapter. Plain data: the search
// runner changes it, the window and the reports read copies of it.

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/Words.h"
#include "factory_run/RunReports.h"
#include "language/PageListingWriter.h"

namespace quovix {

// Words of one page: word 0 unused, lines 1 to 32 (the listing writer's Page).
inline constexpr int kRunPageWords = 33;
using RunPage = Page;

// The run settings the Factory gives each class (the pseudo-constants), and
// the fixed limits of the four loops.
struct RunSettings {
    std::int32_t pPOOL_POPULATION = 300;
    std::int32_t pPAGES_SINCE_POOL_ENTRY = 30000;
    std::int32_t pDO_STATS = 1000;
    std::int32_t pPAGES_SINCE_SCREEN_UPDATE = 20000;
    std::int32_t pSYNTHETIC_PAGES_LIMIT = 50000;
    std::int64_t BOOKS_MAX = 10000000;
    std::int32_t CHAPTERS_MAX = 50;
    std::int32_t PAGES_MAX = 5000000;
    std::int32_t CHAPTERS_FROM_SUCCESS = 1;

    // The Factory's values for a class (the simulator, class 34, has its own).
    static RunSettings forClass(std::int32_t methodClass);
    // The values the Factory set in the pseudo-constants; any still unset
    // (-1) takes the class's value.
    static RunSettings fromPseudoConstants(std::int32_t methodClass);
    // True when every value can drive a run (each at least 1).
    bool usable() const;
};

// Indices of dblStats that the run uses.
enum RunStat : int {
    statShelfBest = 1,
    statBook = 7,
    statChapter = 8,
    statPage = 9,
    statBookBest = 11,
    statChaptersSinceBookBest = 28,
    statLastAdded = 31,
    statAddedSincePrint = 37,
    statBooksInRun = 42,
    statChaptersInRun = 43,
    statPagesInRun = 44,
    statLinesInRun = 45,
    statSuccesses = 48,
    statBookCaseBest = 49,
    // Successes whose Method file could not be written (a full disk, a folder that cannot be written).
    statSuccessesNotSaved = 50,
};
inline constexpr int kRunStatsUpper = 60;

struct RunState {
    using Clock = std::chrono::system_clock;

    RunSettings settings;
    std::int32_t lngProgLinesFP = 0;

    RunPage wrdPage{};
    // Entry k's word j at 33 * k + j, entries 0 to pPOOL_POPULATION (0 unused).
    std::vector<engine::Word> wrdPoolPages;
    std::vector<double> dblPoolScores;
    std::vector<float> sngPoolAverageLines;
    std::vector<std::int32_t> lngPoolBook;
    std::vector<std::int32_t> lngPoolChapter;
    std::vector<std::int32_t> lngPoolPage;
    // How each entry's page was made, and how wrdPage was.
    std::vector<PageOrigin> poolOrigin;
    PageOrigin pageOrigin = PageOrigin::RandomWords;

    std::array<double, kRunStatsUpper + 1> dblStats{};

    double dblPageScore = 0.0;
    std::int32_t lngPagesSincePoolEntry = 0;
    std::int32_t lngParent1 = 0;
    std::int32_t lngParent2 = 0;
    bool blnSuccess = false;
    Clock::time_point dteLastSuccess{};

    // Sizes the pool for the settings and clears everything (the window's
    // initialisation of its variables).
    void initialise(const RunSettings& runSettings, std::int32_t pageLines);
    void resetNewShelf();
    void resetNewBook();
    void resetNewChapter();

    std::int32_t poolPopulation() const { return settings.pPOOL_POPULATION; }
    // The score of the last (weakest) pool entry.
    double weakestPoolScore() const { return dblPoolScores.back(); }
    // Entry k's page: its 33 words.
    const engine::Word* poolPage(std::int32_t entry) const;
    engine::Word* poolPage(std::int32_t entry);
    // Lines 1 to lngProgLinesFP of entry k as a page (word 0 and the rest 0).
    RunPage poolEntryPage(std::int32_t entry) const;
    // How many pool entries hold a score above 0.
    std::int32_t positivePoolScores() const;

private:
    void clearPoolEntry(std::int32_t entry, bool positions);
    void clearPageLines(engine::Word* words);
};

}  // namespace quovix
