/*
 * Sets up the run settings a class starts from and keeps the search's state in flat arrays indexed
 * from 1, where entry 0 and word 0 go unused. initialise sizes the pool once for the settings. The
 * three resets then clear nested scopes: resetNewShelf wipes pool pages, positions and statistics
 * 1 to 40; resetNewBook clears the scores and page lines of every entry; resetNewChapter spares
 * entries 1 and 2. All pool pages sit in one vector, 33 words per entry, reached through poolPage,
 * so the population must not change between initialise and the resets.
 */
#include "factory_run/RunState.h"

#include <algorithm>

#include "common/ErrorReport.h"
#include "library/prjPublicConstantsPseudo.h"

namespace quovix {

namespace {
constexpr const char* kRunStateModule = "RunState";
constexpr std::int32_t kSimulatorClass = 34;
constexpr int kShelfStatsLast = 40;
}  // namespace

RunSettings RunSettings::forClass(std::int32_t methodClass) {
    RunSettings settings;
    // Only class 34 gets its own values: a pool of 150, statistics every 10 pages, the screen
    // every 40 and breeding from page 500; every other class keeps the struct's defaults.
    if (methodClass == kSimulatorClass) {
        settings.pPOOL_POPULATION = 150;
        settings.pDO_STATS = 10;
        settings.pPAGES_SINCE_SCREEN_UPDATE = 40;
        settings.pSYNTHETIC_PAGES_LIMIT = 500;
    }
    return settings;
}

RunSettings RunSettings::fromPseudoConstants(std::int32_t methodClass) {
    RunSettings settings = forClass(methodClass);
    const auto take = [](std::int32_t value, std::int32_t& into) {
        // Only a positive pseudo-constant overrides, so 0 or the unset -1 leaves the class value;
        // for example, pPOOL_POPULATION 0 under class 34 keeps 150.
        if (value > 0) into = value;
    };
    take(quovix::pPOOL_POPULATION, settings.pPOOL_POPULATION);
    take(quovix::pPAGES_SINCE_POOL_ENTRY, settings.pPAGES_SINCE_POOL_ENTRY);
    take(quovix::pDO_STATS, settings.pDO_STATS);
    take(quovix::pPAGES_SINCE_SCREEN_UPDATE, settings.pPAGES_SINCE_SCREEN_UPDATE);
    take(quovix::pSYNTHETIC_PAGES_LIMIT, settings.pSYNTHETIC_PAGES_LIMIT);
    return settings;
}

bool RunSettings::usable() const {
    return pPOOL_POPULATION >= 1 && pPAGES_SINCE_POOL_ENTRY >= 1 && pDO_STATS >= 1 &&
           pPAGES_SINCE_SCREEN_UPDATE >= 1 && pSYNTHETIC_PAGES_LIMIT >= 1 && BOOKS_MAX >= 1 &&
           CHAPTERS_MAX >= 1 && PAGES_MAX >= 1 && CHAPTERS_FROM_SUCCESS >= 1;
}

void RunState::initialise(const RunSettings& runSettings, std::int32_t pageLines) {
    try {
        settings = runSettings;
        // Clamped to 0..32 so the copies and clears, which run from word 1 to lngProgLinesFP, stay
        // inside the 33-word page; 40 lines become 32.
        lngProgLinesFP = std::clamp(pageLines, 0, kRunPageWords - 1);
        // One more entry than the population because index 0 is not used: a population of 300
        // gives 301 entries and 301 * 33 = 9933 pool words, and a negative population is taken as
        // 0.
        const auto entries = static_cast<std::size_t>(std::max(settings.pPOOL_POPULATION, 0)) + 1;
        wrdPoolPages.assign(entries * kRunPageWords, 0);
        dblPoolScores.assign(entries, 0.0);
        sngPoolAverageLines.assign(entries, 0.0F);
        lngPoolBook.assign(entries, 0);
        lngPoolChapter.assign(entries, 0);
        lngPoolPage.assign(entries, 0);
        poolOrigin.assign(entries, PageOrigin::RandomWords);
        pageOrigin = PageOrigin::RandomWords;
        dblStats.fill(0.0);
        wrdPage.fill(0);
        dblPageScore = 0.0;
        lngPagesSincePoolEntry = 0;
        lngParent1 = 0;
        lngParent2 = 0;
        blnSuccess = false;
        dteLastSuccess = Clock::time_point{};
    } catch (...) {
        reportCurrentException("initialise", kRunStateModule);
    }
}

void RunState::resetNewShelf() {
    try {
        lngPagesSincePoolEntry = 0;
        wrdPage.fill(0);
        std::fill(wrdPoolPages.begin(), wrdPoolPages.end(), 0);
        for (std::int32_t entry = 0; entry <= poolPopulation(); ++entry) clearPoolEntry(entry, true);
        // Only statistics 1 to 40 clear, so the run totals from statBooksInRun (42) onward carry
        // over to the next Shelf.
        std::fill(dblStats.begin() + 1, dblStats.begin() + kShelfStatsLast + 1, 0.0);
    } catch (...) {
        reportCurrentException("ResetNewShelf", kRunStateModule);
    }
}

void RunState::resetNewBook() {
    try {
        dblStats[statBookBest] = 0.0;
        dblStats[statChaptersSinceBookBest] = 0.0;
        dblStats[statLastAdded] = 0.0;
        dblStats[statAddedSincePrint] = 0.0;
        for (std::int32_t entry = 0; entry <= poolPopulation(); ++entry) {
            clearPoolEntry(entry, false);
            clearPageLines(poolPage(entry));
        }
    } catch (...) {
        reportCurrentException("ResetNewBook", kRunStateModule);
    }
}

void RunState::resetNewChapter() {
    try {
        dblStats[statLastAdded] = 0.0;
        dblStats[statAddedSincePrint] = 0.0;
        clearPageLines(wrdPage.data());
        // Starts at entry 3, so entries 1 and 2 keep their scores and pages into the next Chapter.
        for (std::int32_t entry = 3; entry <= poolPopulation(); ++entry) {
            clearPoolEntry(entry, false);
            clearPageLines(poolPage(entry));
        }
    } catch (...) {
        reportCurrentException("ResetNewChapter", kRunStateModule);
    }
}

const engine::Word* RunState::poolPage(std::int32_t entry) const {
    return wrdPoolPages.data() + static_cast<std::size_t>(entry) * kRunPageWords;
}

engine::Word* RunState::poolPage(std::int32_t entry) {
    return wrdPoolPages.data() + static_cast<std::size_t>(entry) * kRunPageWords;
}

RunPage RunState::poolEntryPage(std::int32_t entry) const {
    RunPage page{};
    // Entries outside 1 to the population give an all-zero page instead of a read past the pool.
    if (entry < 1 || entry > poolPopulation()) return page;
    const engine::Word* words = poolPage(entry);
    std::copy(words + 1, words + 1 + lngProgLinesFP, page.begin() + 1);
    return page;
}

std::int32_t RunState::positivePoolScores() const {
    if (dblPoolScores.empty()) return 0;
    return static_cast<std::int32_t>(
        std::count_if(dblPoolScores.begin() + 1, dblPoolScores.end(), [](double s) { return s > 0.0; }));
}

void RunState::clearPoolEntry(std::int32_t entry, bool positions) {
    const auto k = static_cast<std::size_t>(entry);
    dblPoolScores[k] = 0.0;
    sngPoolAverageLines[k] = 0.0F;
    // Without positions, only the score and average lines are cleared.
    if (!positions) return;
    lngPoolBook[k] = 0;
    lngPoolChapter[k] = 0;
    lngPoolPage[k] = 0;
    poolOrigin[k] = PageOrigin::RandomWords;
}

void RunState::clearPageLines(engine::Word* words) {
    // Word 0 and the lines above lngProgLinesFP are left as they are.
    std::fill(words + 1, words + 1 + lngProgLinesFP, 0);
}

}  // namespace quovix
