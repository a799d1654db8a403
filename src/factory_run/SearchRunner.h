#pragma once
// The Factory search without a window: Shelves of Books of Chapters of
// Pages. Each page is made (random words, Line Library lines, or bred from
// two pool pages), scored, offered to the breeding pool, and a page that
// reaches the success score is written as a new Method. The run window
// drives it on its own thread; tests and benchmarks drive it headless.
//
// Threading: run() and every callback run on the caller's thread. pause(),
// resume(), stop() and snapshot() may be called from any thread. Run it on
// the window's thread only: the writers and scorings of a window's run write
// the program's globals and raise advice. Only a run whose writers, scoring
// and callbacks are all headless (no globals, no windows) may run on a worker
// thread, and it must not pump window events (pumpEvents false) and should
// give onNotice, whose default is a message box.

#include <atomic>
#include <bit>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/PageMixer.h"
#include "engine/Random.h"
#include "factory_run/RunState.h"
#include "factory_run/RunStatistics.h"

namespace quovix {

// What the Success Method writer reports back.
struct SuccessWrite {
    bool written = false;
    std::string methodID = "None";  // "None" when nothing was written
    std::string path;
};

// What scoring one page gave.
struct PageScore {
    bool ran = false;           // scored without a run error: the page may enter the pool
    double code = 0.0;          // the engine's result (classes other than 34) or simulator status (34)
    std::int32_t linesRun = 0;  // lines run over all trials
    double score = 0.0;
    bool zeroTarget = false;  // a target of 0: the problem cannot be scored at all
    // Why the call itself failed (null when it did not): a text that outlives the page's score, so that
    // a page scored as usual builds no string.
    const char* failure = nullptr;
};

// `score` for a page that ran, else 0 (the pool refuses it). Selected, not branched on: whether a random page
// runs is as good as random to the processor.
inline double scoreIfRan(bool ran, double score) {
    const std::uint64_t keep = 0 - static_cast<std::uint64_t>(ran);
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(score) & keep);
}

// The scoring of a run. The engine's scorer and the simulator implement it;
// tests give a scripted one.
class PageScoring {
public:
    virtual ~PageScoring() = default;
    // Turns a made page into what is scored (the simulator makes every line a
    // call of the intelligent object's Methods); the default leaves it.
    virtual void adjustPage(RunPage& page, std::int32_t lines) {
        (void)page;
        (void)lines;
    }
    // Whether adjustPage changes pages: asked once a run, so that a scoring that leaves them costs its
    // pages no call. A scoring that overrides adjustPage says true.
    virtual bool adjustsPages() const { return false; }
    // What a bred line may hold in this scoring's class and Environment; the default knows nothing, and
    // the mixer then breeds lines of any bits.
    virtual engine::BreedingRules breedingRules() const { return {}; }
    // Scores lines 1 to `lines` of the page; a page that cannot beat
    // `weakestPoolScore` may be abandoned early.
    virtual PageScore scorePage(const RunPage& page, std::int32_t lines, double weakestPoolScore) = 0;
    // After a success was written and before the pool is emptied (the
    // simulator saves its simulated trial here); the default does nothing.
    virtual void successSaved(const RunState& state, const SuccessWrite& write) {
        (void)state;
        (void)write;
    }
};

// Why run() returned.
enum class RunEndReason {
    stopped,         // stop() was called
    successReached,  // stopAfterFirstSuccess and a success was found
    pageLimit,       // maxPages made (headless runs)
    chapterLimit,    // maxChapters run (benchmarks)
    zeroTarget,      // the problem has a target of 0: nothing can be scored
    notStarted,      // the settings cannot drive a run
    failed,          // an unexpected error
};

struct RunEnd {
    RunEndReason reason = RunEndReason::notStarted;
    std::string text;  // a message fit for the user, when there is one
};

// What a success hands to the window.
struct SuccessFound {
    double score = 0.0;
    std::int32_t successCount = 0;  // successes found by this runner
    SuccessWrite write;
    RunPage page{};  // the successful page (pool entry 1 when it entered)
    std::int32_t parent1 = 0;
    std::int32_t parent2 = 0;
};

// The writers a success and a new Book Case best call. Each is handed the
// run state as it stands (pool entry 1 is the page) and must not throw.
struct RunWriters {
    // The Progress report (a new Book Case best).
    std::function<void(const RunState&)> progressReport;
    // The Success Method file from pool entry 1.
    std::function<SuccessWrite(const RunState&)> successMethod;
    // The Success Summary report (after the Method file).
    std::function<void(const RunState&, const SuccessWrite&)> successSummary;
};

struct SearchSettings {
    std::int32_t methodClass = 1;
    std::int32_t pageLines = 4;  // lines of each page, 1 to 32
    std::int32_t trials = 1;     // trials scored for each page
    double successScore = 0.0;   // a pool entry at or above it is a success (above 0)
    bool useLineLibrary = false;
    std::vector<std::int64_t> lineLibraryWords;  // the class's Line Library lines as words
    std::string runTitle;                // the problem description, raw (writers clean it for file names)
    std::uint64_t seed = 0;              // pages, parents and breeding repeat from it
    RunSettings run;                     // the pseudo-constants (RunSettings::forClass by default)
    engine::MixSettings mix;             // the Office's breeding sliders
    bool stopAfterFirstSuccess = false;  // a sequential Process Control run
    std::int64_t maxPages = 0;           // 0: no limit (headless runs set one)
    std::int64_t maxChapters = 0;        // 0: no limit; else the run ends when that many Chapters have run
    RunWriters writers;                  // empty members write nothing
    std::chrono::milliseconds pauseSlice{20};  // how long a paused runner sleeps between pumps
    // Let window events run at each check and report to the core progress hook at each screen
    // (only when the runner runs on the window's own thread).
    bool pumpEvents = true;

    // Called on the runner's thread.
    std::function<void()> onPeriodicCheck;  // every pDO_STATS pages (after the event pump)
    // Every pPAGES_SINCE_SCREEN_UPDATE pages, and right after a success.
    std::function<void(const LiveSnapshot&)> onScreen;
    std::function<void(const SuccessFound&)> onSuccess;
    std::function<void(const RunEnd&)> onEnded;
    std::function<void(const std::string&)> onNotice;  // once-only notices (default: a message box)
};

// The text of the notice when the class has no Line Library lines.
std::string noLineLibraryLinesText(std::int32_t methodClass);

class SearchRunner {
public:
    // The scoring must outlive the runner.
    SearchRunner(SearchSettings settings, PageScoring& scoring);

    // Runs Shelf after Shelf until stop(), a limit of the settings or a
    // fault that stops the search; answers why it ended (also sent to onEnded).
    // A runner runs once.
    RunEnd run();

    void pause();
    void resume();
    void stop();
    bool paused() const { return paused_.load(); }
    bool stopping() const { return stop_.load(); }

    // The live statistics as of the last periodic check (any thread).
    LiveSnapshot snapshot() const;
    // The run state: on the runner's thread between pages, from another thread
    // only while snapshot().paused is true (a paused runner changes nothing), or after run().
    const RunState& state() const { return state_; }
    const SearchSettings& settings() const { return settings_; }
    // Pages made by this runner (exact, not in steps), and of them those bred from two parents.
    std::int64_t pagesMade() const { return pagesMade_; }
    std::int64_t pagesBred() const { return pagesBred_; }
    std::int32_t successCount() const { return successCount_; }
    // True when the Line Library was asked for but had no lines (random pages were used).
    bool lineLibraryFellBack() const { return lineLibraryFellBack_; }

private:
    enum class PageOutcome { next, endChapter, endShelf, endRun };

    bool startChecks(RunEnd& end);
    bool runShelf(RunEnd& end);
    // `check`: the page is one of the periodic check (every pDO_STATS pages of the Chapter).
    PageOutcome runPage(std::int64_t book, std::int32_t chapter, std::int32_t page, bool check, RunEnd& end);
    PageScore scoreMadePage(std::int32_t lines);
    PageOutcome periodicCheck(std::int64_t book, std::int32_t chapter, std::int32_t page);
    void makePage(std::int32_t page);
    void pageFromRandom();
    void pageFromLineLibrary();
    void pageFromParents();
    // Places a page that passed the admission test (offeredToPool) in the pool.
    void offerPage(const PageScore& scored);
    void handleSuccess();
    void showScreen();
    void publishSnapshot();
    void waitWhilePaused();
    void pumpWindowEvents();
    void notice(const std::string& text);
    std::int64_t secondsRunning() const;
    float averageLines(std::int32_t linesRun) const;

    SearchSettings settings_;
    PageScoring& scoring_;
    RunState state_;
    engine::Xoshiro256 random_;
    engine::BreedingRules breedingRules_;    // the scoring's, taken once: its class and Environment stay put
    engine::BreedingMemory breedingMemory_;  // what this Chapter has bred
    engine::PageBreeder breeder_;            // this Chapter's breeding, prepared at its first child
    // Settled by the settings, taken once rather than at every page.
    bool adjustsPages_;       // scoring_.adjustsPages(), asked once
    double nothingComputed_;  // the score the pool refuses as that of a page that computes nothing
    std::int64_t pageLimit_;  // pages made at which the run ends (the most there can be for no limit)
    std::atomic<bool> paused_{false};
    std::atomic<bool> stop_{false};
    mutable std::mutex snapshotMutex_;
    LiveSnapshot snapshot_;
    std::int32_t pagesSinceScreen_ = 0;
    std::int64_t pagesMade_ = 0;
    std::int64_t pagesBred_ = 0;
    std::int32_t successCount_ = 0;
    bool lineLibraryFellBack_ = false;
    bool scoringFailureLogged_ = false;
    std::string scoringFailure_;  // the text of the last failed scoring call
    RunState::Clock::time_point started_{};
    RunState::Clock::duration pausedFor_{};
};

}  // namespace quovix
