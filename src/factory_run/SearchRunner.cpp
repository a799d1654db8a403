#include "factory_run/SearchRunner.h"

#include <algorithm>
#include <limits>
#include <span>
#include <thread>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "factory_run/PoolAdmission.h"

namespace quovix {

namespace {
constexpr const char* kSearchRunnerModule = "frmQuovix";
constexpr const char* kZeroTargetText = "Solution is NOT allowed to be Zero in Scorer!";

// Classes whose Scorer reports the lines of one run rather than of all trials.
bool linesAreForOneRun(std::int32_t methodClass) {
    return methodClass == 3 || methodClass == 13 || methodClass == 23 || methodClass == 34;
}

void reportZeroTarget() {
    ErrorInfo info;
    info.number = 800;
    info.description = kZeroTargetText;
    info.procedure = "PageEvaluator";
    info.isForm = true;
    info.module = kSearchRunnerModule;
    info.source = "114";
    reportError(info);
}

void reportScoringFailure(const std::string& why) {
    ErrorInfo info;
    info.number = 800;
    info.description = "A page could not be scored: " + why;
    info.procedure = "PageEvaluator";
    info.isForm = true;
    info.module = kSearchRunnerModule;
    info.source = "113";
    reportError(info);
}
}  // namespace

std::string noLineLibraryLinesText(std::int32_t methodClass) {
    return "There are no Line Library lines for Method Class " + std::to_string(methodClass) +
           ", so random lines will be used instead.";
}

SearchRunner::SearchRunner(SearchSettings settings, PageScoring& scoring)
    : settings_(std::move(settings)),
      scoring_(scoring),
      random_(settings_.seed),
      breedingRules_(scoring.breedingRules()),
      adjustsPages_(scoring.adjustsPages()),
      nothingComputed_(nothingComputedScore(settings_.methodClass, settings_.trials)),
      pageLimit_(settings_.maxPages > 0 ? settings_.maxPages : std::numeric_limits<std::int64_t>::max()) {
    if (settings_.mix.rules == nullptr) settings_.mix.rules = &breedingRules_;
    if (settings_.mix.memory == nullptr) settings_.mix.memory = &breedingMemory_;
    state_.initialise(settings_.run, settings_.pageLines);
    publishSnapshot();
}

void SearchRunner::pause() {
    paused_.store(true);
}
void SearchRunner::resume() {
    paused_.store(false);
}
void SearchRunner::stop() {
    stop_.store(true);
}

LiveSnapshot SearchRunner::snapshot() const {
    std::lock_guard lock(snapshotMutex_);
    // `paused` is set by the runner itself once it holds between pages, not when a pause is asked for:
    // only then may another thread read the run state.
    return snapshot_;
}

RunEnd SearchRunner::run() {
    RunEnd end;
    try {
        if (startChecks(end)) {
            started_ = RunState::Clock::now();
            pausedFor_ = {};
            {
                std::lock_guard lock(snapshotMutex_);
                snapshot_.running = true;
            }
            // The Shelf loop: every Shelf starts from an empty pool.
            do {
                state_.resetNewShelf();
            } while (runShelf(end));
        }
    } catch (...) {
        reportCurrentException("cmdContinue_Click", kSearchRunnerModule, true);
        end = {RunEndReason::failed, "The search stopped after an unexpected error."};
    }
    publishSnapshot();
    {
        std::lock_guard lock(snapshotMutex_);
        snapshot_.running = false;
    }
    if (settings_.onEnded) settings_.onEnded(end);
    return end;
}

bool SearchRunner::startChecks(RunEnd& end) {
    end = {RunEndReason::notStarted, ""};
    if (!settings_.run.usable()) {
        end.text = "The run settings cannot drive a search.";
        return false;
    }
    if (settings_.pageLines < 1 || settings_.pageLines > kRunPageWords - 1) {
        end.text = "The number of lines in a page must be from 1 to 32.";
        return false;
    }
    if (settings_.trials < 1) {
        end.text = "At least one trial must be scored.";
        return false;
    }
    if (!(settings_.successScore > 0.0)) {
        end.text = "The Success Score must be above 0.";
        return false;
    }
    if (settings_.useLineLibrary && settings_.lineLibraryWords.empty()) {
        lineLibraryFellBack_ = true;
        notice(noLineLibraryLinesText(settings_.methodClass));
    }
    return true;
}

bool SearchRunner::runShelf(RunEnd& end) {
    state_.blnSuccess = false;
    pagesSinceScreen_ = 0;
    auto& stats = state_.dblStats;
    const RunSettings& limits = state_.settings;
    for (std::int64_t book = 1; book <= limits.BOOKS_MAX; ++book) {
        if (stop_.load()) {
            end = {RunEndReason::stopped, ""};
            return false;
        }
        state_.resetNewBook();
        stats[statBooksInRun] += 1;
        for (std::int32_t chapter = 1; chapter <= limits.CHAPTERS_MAX; ++chapter) {
            if (settings_.maxChapters > 0 &&
                stats[statChaptersInRun] >= static_cast<double>(settings_.maxChapters)) {
                end = {RunEndReason::chapterLimit, ""};
                return false;
            }
            state_.resetNewChapter();
            stats[statChaptersInRun] += 1;
            stats[statChaptersSinceBookBest] += 1;
            // A Book goes on only while its Chapters bring new Book bests.
            if (stats[statChaptersSinceBookBest] > limits.CHAPTERS_FROM_SUCCESS) break;
            bool chapterEnded = false;
            // The periodic check comes every pDO_STATS pages of the Chapter (counted down, not divided).
            std::int32_t toCheck = limits.pDO_STATS;
            for (std::int32_t page = 1; page <= limits.PAGES_MAX && !chapterEnded; ++page) {
                const bool check = --toCheck == 0;
                if (check) toCheck = limits.pDO_STATS;
                switch (runPage(book, chapter, page, check, end)) {
                    case PageOutcome::next:
                        break;
                    case PageOutcome::endChapter:
                        chapterEnded = true;
                        break;
                    case PageOutcome::endShelf:
                        return true;
                    case PageOutcome::endRun:
                        return false;
                }
            }
        }
    }
    return true;
}

// In line in runShelf, its one caller: the page loop calls nothing of its own for a page.
[[gnu::always_inline]] inline SearchRunner::PageOutcome SearchRunner::runPage(std::int64_t book,
                                                                              std::int32_t chapter,
                                                                              std::int32_t page, bool check,
                                                                              RunEnd& end) {
    if (paused_.load(std::memory_order_relaxed)) waitWhilePaused();
    if (stop_.load(std::memory_order_relaxed)) {
        end = {RunEndReason::stopped, ""};
        return PageOutcome::endRun;
    }
    if (check && periodicCheck(book, chapter, page) == PageOutcome::endChapter)
        return PageOutcome::endChapter;

    const std::int32_t lines = state_.lngProgLinesFP;
    makePage(page);
    if (adjustsPages_) scoring_.adjustPage(state_.wrdPage, lines);
    PageScore scored = scoreMadePage(lines);
    ++pagesMade_;
    if (scored.failure != nullptr) {
        // A failed call is a failed page: nothing of it may enter the pool.
        if (!scoringFailureLogged_) reportScoringFailure(scored.failure);
        scoringFailureLogged_ = true;
        scored.ran = false;
        scored.score = 0.0;
        scored.linesRun = 0;
    }
    if (scored.zeroTarget) {
        reportZeroTarget();
        end = {RunEndReason::zeroTarget, kZeroTargetText};
        return PageOutcome::endRun;
    }
    scored.score = scoreIfRan(scored.ran, scored.score);
    state_.dblPageScore = scored.score;
    state_.dblStats[statLinesInRun] += scored.linesRun;
    // Most pages are refused here, by a comparison or two in line.
    if (offeredToPool(scored.score, state_, nothingComputed_)) offerPage(scored);

    const bool success = state_.blnSuccess;
    if (success) {
        state_.blnSuccess = false;
        showScreen();
        if (settings_.stopAfterFirstSuccess) {
            end = {RunEndReason::successReached, ""};
            return PageOutcome::endRun;
        }
    }
    // Every page counts towards the limit, a successful one too.
    if (pagesMade_ >= pageLimit_) {
        end = {RunEndReason::pageLimit, ""};
        return PageOutcome::endRun;
    }
    return success ? PageOutcome::endShelf : PageOutcome::next;
}

// The score of the page just made, straight from the scoring (a failed call is a failed page). In line
// in runPage, its one caller, as makePage is.
[[gnu::always_inline]] inline PageScore SearchRunner::scoreMadePage(std::int32_t lines) {
    try {
        return scoring_.scorePage(state_.wrdPage, lines, state_.weakestPoolScore());
    } catch (const std::exception& error) {
        scoringFailure_ = error.what();
    } catch (...) {
        scoringFailure_ = "unknown error";
    }
    PageScore failed;
    failed.failure = scoringFailure_.c_str();
    return failed;
}

SearchRunner::PageOutcome SearchRunner::periodicCheck(std::int64_t book, std::int32_t chapter,
                                                      std::int32_t page) {
    const RunSettings& limits = state_.settings;
    pumpWindowEvents();
    if (settings_.onPeriodicCheck) settings_.onPeriodicCheck();
    auto& stats = state_.dblStats;
    stats[statPagesInRun] += limits.pDO_STATS;
    stats[statBook] = static_cast<double>(book);
    stats[statChapter] = chapter;
    stats[statPage] = page;
    publishSnapshot();
    state_.lngPagesSincePoolEntry += limits.pDO_STATS;
    if (state_.lngPagesSincePoolEntry > limits.pPAGES_SINCE_POOL_ENTRY) {
        state_.lngPagesSincePoolEntry = 0;
        return PageOutcome::endChapter;
    }
    pagesSinceScreen_ += limits.pDO_STATS;
    if (pagesSinceScreen_ >= limits.pPAGES_SINCE_SCREEN_UPDATE) {
        showScreen();
        pagesSinceScreen_ = 0;
    }
    return PageOutcome::next;
}

[[gnu::always_inline]] inline void SearchRunner::makePage(std::int32_t page) {
    if (page < state_.settings.pSYNTHETIC_PAGES_LIMIT) {
        if (settings_.useLineLibrary && !lineLibraryFellBack_) {
            pageFromLineLibrary();
        } else {
            pageFromRandom();
        }
    } else {
        // The Chapter's breeding starts from its pool as it then stands, and its breeder is prepared for it.
        if (page == std::max(state_.settings.pSYNTHETIC_PAGES_LIMIT, 1)) {
            if (settings_.mix.rules != nullptr && settings_.mix.memory != nullptr)
                settings_.mix.memory->restart(*settings_.mix.rules, state_.wrdPoolPages,
                                              state_.lngProgLinesFP);
            breeder_ = engine::PageBreeder(settings_.mix);
        }
        pageFromParents();
    }
}

void SearchRunner::pageFromRandom() {
    state_.pageOrigin = PageOrigin::RandomWords;
    // The generator is worked in a local copy: a word stored into the page might otherwise be its state,
    // to the compiler, and be read back from memory at every draw.
    engine::Xoshiro256 random = random_;
    const std::int32_t lines = state_.lngProgLinesFP;
    // Two words a step: a draw is a dozen instructions, and the loop's own count and test a quarter of them.
#pragma GCC unroll 2
    for (std::int32_t line = 1; line <= lines; ++line)
        state_.wrdPage[static_cast<std::size_t>(line)] = random.word();
    random_ = random;
}

void SearchRunner::pageFromLineLibrary() {
    const auto& words = settings_.lineLibraryWords;
    const auto last = static_cast<std::int32_t>(words.size());
    state_.pageOrigin = PageOrigin::LineLibrary;
    state_.wrdPage.fill(0);
    for (std::int32_t line = 1; line <= state_.lngProgLinesFP; ++line) {
        state_.wrdPage[static_cast<std::size_t>(line)] =
            words[static_cast<std::size_t>(random_.range(1, last) - 1)];
    }
}

void SearchRunner::pageFromParents() {
    state_.pageOrigin = PageOrigin::Mixed;
    // Drawn from a local copy of the generator, as the random pages are.
    engine::Xoshiro256 random = random_;
    state_.lngParent1 = random.range(1, state_.poolPopulation());
    state_.lngParent2 = random.range(1, state_.poolPopulation());
    ++pagesBred_;
    breeder_.breed(std::span<engine::Word>(state_.wrdPage),
                   std::span<const engine::Word>(state_.wrdPoolPages), state_.lngProgLinesFP,
                   state_.lngParent1, state_.lngParent2, random);
    random_ = random;
}

float SearchRunner::averageLines(std::int32_t linesRun) const {
    if (linesAreForOneRun(settings_.methodClass)) return static_cast<float>(linesRun);
    // The trials actually scored, not the problem's count.
    return static_cast<float>(static_cast<double>(linesRun) / settings_.trials);
}

void SearchRunner::offerPage(const PageScore& scored) {
    // The Progress report is written inside the admission, before a success is flagged.
    const Admission admission = HoldTheWinners(state_, scored.score, averageLines(scored.linesRun),
                                               settings_.successScore, settings_.writers.progressReport);
    if (admission.success) handleSuccess();
}

void SearchRunner::handleSuccess() {
    SuccessFound found;
    found.score = state_.dblPoolScores[1];
    found.page = state_.poolEntryPage(1);
    found.parent1 = state_.lngParent1;
    found.parent2 = state_.lngParent2;
    try {
        if (settings_.writers.successMethod) {
            found.write = settings_.writers.successMethod(state_);
            if (!found.write.written) ++state_.dblStats[statSuccessesNotSaved];
        }
        if (settings_.writers.successSummary) settings_.writers.successSummary(state_, found.write);
        scoring_.successSaved(state_, found.write);
    } catch (...) {
        reportCurrentException("InsertScore", kSearchRunnerModule, true);
    }
    state_.resetNewShelf();
    found.successCount = ++successCount_;
    pumpWindowEvents();
    if (settings_.onSuccess) settings_.onSuccess(found);
}

void SearchRunner::pumpWindowEvents() {
    if (settings_.pumpEvents) hooks::pumpEvents();
}

void SearchRunner::showScreen() {
    publishSnapshot();
    if (settings_.onScreen) settings_.onScreen(snapshot());
    // The core progress hook belongs to the window's thread, like the event pump.
    if (settings_.pumpEvents) hooks::progress({"Factory run", pagesMade_, 0});
    // The row of pages added counts from one refresh to the next.
    state_.dblStats[statAddedSincePrint] = 0;
}

void SearchRunner::publishSnapshot() {
    const auto now = RunState::Clock::now();
    const std::int64_t sinceSuccess =
        state_.dblStats[statSuccesses] > 0
            ? std::chrono::duration_cast<std::chrono::seconds>(now - state_.dteLastSuccess).count()
            : -1;
    LiveSnapshot fresh = liveSnapshotFromState(state_, settings_.methodClass, settings_.successScore,
                                               secondsRunning(), sinceSuccess);
    std::lock_guard lock(snapshotMutex_);
    fresh.running = snapshot_.running;
    snapshot_ = fresh;
}

void SearchRunner::waitWhilePaused() {
    const auto pausedAt = RunState::Clock::now();
    {
        std::lock_guard lock(snapshotMutex_);
        snapshot_.paused = true;
    }
    while (paused_.load() && !stop_.load()) {
        pumpWindowEvents();
        std::this_thread::sleep_for(settings_.pauseSlice);
    }
    // The time paused does not count as time run.
    pausedFor_ += RunState::Clock::now() - pausedAt;
    std::lock_guard lock(snapshotMutex_);
    snapshot_.paused = false;
}

void SearchRunner::notice(const std::string& text) {
    if (settings_.onNotice) {
        settings_.onNotice(text);
    } else {
        hooks::message(text);
    }
}

std::int64_t SearchRunner::secondsRunning() const {
    if (started_ == RunState::Clock::time_point{}) return 0;
    const auto ran = RunState::Clock::now() - started_ - pausedFor_;
    return std::max<std::int64_t>(0, std::chrono::duration_cast<std::chrono::seconds>(ran).count());
}

}  // namespace quovix
