/*
 * Tests SearchRunner, which makes pages (random, from the line library, or bred by mixing pool
 * entries), has a PageScoring score them, and keeps the best in a pool. It counts Pages, Chapters
 * and Books, and reports through SearchSettings callbacks and the global hooks. ScriptedScoring
 * gives scores from a script and records what it sees, while EnginePageScoring runs real class-1
 * problems to check that seeded breeding repeats. The fixture resets the process-wide hooks and
 * recorded errors before and after each test. Two tests drive pause, resume and stop from the main
 * thread while run() works on a worker.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "factory_run/EnginePageScoring.h"
#include "factory_run/QuovixRunWriters.h"
#include "factory_run/RunReports.h"
#include "factory_run/SearchRunner.h"

namespace quovix {
namespace {

using namespace std::chrono_literals;

// Scores pages from a script: the n-th page scored (from 1) gets script(n).
// It also notes how each page was made, read from the runner's state.
class ScriptedScoring : public PageScoring {
public:
    std::function<PageScore(std::int64_t call, const RunPage& page)> script;
    // When set, the origin read from the runner's state at scoring time is recorded. It must be
    // set after the runner exists.
    const SearchRunner* runner = nullptr;
    std::vector<PageOrigin> origins;
    std::vector<RunPage> pages;
    // Atomic because the threaded tests poll the count while a worker thread is scoring.
    std::atomic<std::int64_t> calls{0};
    // Runs during each scoring, after the page has been recorded.
    std::function<void()> whileScoring;

    PageScore scorePage(const RunPage& page, std::int32_t, double) override {
        const std::int64_t call = ++calls;
        if (runner != nullptr) origins.push_back(runner->state().pageOrigin);
        pages.push_back(page);
        if (whileScoring) whileScoring();
        // Without a script, every page gets the same default score.
        return script ? script(call, page) : PageScore{true, 0, 1, 0.0, false, {}};
    }
};

// A page that ran without error, executed 4 lines and scored the given value. Later tests rely on
// the 4 when they count lines.
PageScore ranWith(double score) {
    return PageScore{true, 0.0, 4, score, false, {}};
}

// Small loops so that every limit is reached within a few pages.
SearchSettings smallSettings() {
    SearchSettings settings;
    settings.methodClass = 1;
    settings.pageLines = 3;
    settings.trials = 2;
    settings.successScore = 1000;
    settings.seed = 42;
    settings.run.pPOOL_POPULATION = 3;
    settings.run.pPAGES_SINCE_POOL_ENTRY = 4;
    settings.run.pDO_STATS = 2;
    settings.run.pPAGES_SINCE_SCREEN_UPDATE = 4;
    settings.run.pSYNTHETIC_PAGES_LIMIT = 5;
    // A 1 ms pause slice lets a paused loop react quickly to resume and stop.
    settings.pauseSlice = 1ms;
    settings.onNotice = [](const std::string&) {};
    return settings;
}

class SearchRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Hooks are global, so a pump or sink set by one test would otherwise fire in the next.
        hooks::resetAll();
        clearRecordedErrors();
    }
    void TearDown() override {
        hooks::resetAll();
        clearRecordedErrors();
    }
};

TEST_F(SearchRunnerTest, AChapterEndsAfterThePagesSinceEntryAndABookWithoutNewBestEnds) {
    SearchSettings settings = smallSettings();
    settings.maxPages = 15;
    // Each check pumps events once, so 8 checks give 8 pumps.
    int pumps = 0;
    int checks = 0;
    int screens = 0;
    hooks::setEventPump([&pumps] { ++pumps; });
    settings.onPeriodicCheck = [&checks] { ++checks; };
    settings.onScreen = [&screens](const LiveSnapshot&) { ++screens; };
    ScriptedScoring scoring;  // nothing ever enters the pool
    SearchRunner runner(settings, scoring);
    const RunEnd end = runner.run();
    EXPECT_EQ(end.reason, RunEndReason::pageLimit);
    // Checks at pages 2 and 4; at page 6 the count (6) passes 4 and the Chapter ends before the page
    // is made, so a Chapter holds 5 pages; the second Chapter finds no new Book best and ends the Book.
    const auto& stats = runner.state().dblStats;
    EXPECT_EQ(runner.pagesMade(), 15);
    EXPECT_EQ(stats[statBooksInRun], 3);
    EXPECT_EQ(stats[statChaptersInRun], 5);
    // Pages in the run are counted in steps of the check interval, so 15 pages made show as 16.
    EXPECT_EQ(stats[statPagesInRun], 16);  // eight checks of 2 pages
    EXPECT_EQ(stats[statLinesInRun], 15);
    EXPECT_EQ(stats[statBook], 3);
    EXPECT_EQ(stats[statChapter], 1);
    EXPECT_EQ(stats[statPage], 4);
    EXPECT_EQ(checks, 8);
    EXPECT_EQ(pumps, 8);
    // Every second check, counted across Books; the check that ends a Chapter shows nothing.
    EXPECT_EQ(screens, 3);
}

// With pumpEvents false, neither the event pump nor the progress sink is ever called.
TEST_F(SearchRunnerTest, ARunnerOffTheWindowThreadNeverPumpsEvents) {
    SearchSettings settings = smallSettings();
    settings.maxPages = 15;
    settings.pumpEvents = false;
    int pumps = 0;
    int progress = 0;
    hooks::setEventPump([&pumps] { ++pumps; });
    hooks::setProgressSink([&progress](const ProgressReport&) { ++progress; });
    ScriptedScoring scoring;
    SearchRunner runner(settings, scoring);
    runner.run();
    EXPECT_EQ(pumps, 0);
    EXPECT_EQ(progress, 0);
}

TEST_F(SearchRunnerTest, AChapterWithANewBookBestEarnsTheBookAnotherChapter) {
    SearchSettings settings = smallSettings();
    settings.maxPages = 11;
    double bestSeenInChapterTwo = -1;
    ScriptedScoring scoring;
    SearchRunner runner(settings, scoring);
    // Only the first page scores above zero, which gives Chapter 1 a new Book best. Call 6 is the
    // first page of Chapter 2, when the pool still holds it.
    scoring.script = [&](std::int64_t call, const RunPage&) {
        if (call == 6) bestSeenInChapterTwo = runner.state().dblPoolScores[1];
        return ranWith(call == 1 ? 1.0 : 0.0);
    };
    runner.run();
    // Book 1: Chapter 1 (its first page a new Book best), Chapter 2 (none), Chapter 3 not begun; then Book 2.
    EXPECT_EQ(runner.state().dblStats[statBooksInRun], 2);
    EXPECT_EQ(runner.state().dblStats[statChaptersInRun], 4);
    EXPECT_EQ(bestSeenInChapterTwo, 1);             // the two best entries carry over into the next Chapter
    EXPECT_EQ(runner.state().dblPoolScores[1], 0);  // a new Book empties the pool
}

TEST_F(SearchRunnerTest, AChapterLimitEndsTheRunAfterThatManyChapters) {
    SearchSettings settings = smallSettings();
    // With one Chapter allowed, the run stops after that Chapter's 5 pages.
    settings.maxChapters = 1;
    ScriptedScoring scoring;
    SearchRunner runner(settings, scoring);
    EXPECT_EQ(runner.run().reason, RunEndReason::chapterLimit);
    EXPECT_EQ(runner.pagesMade(), 5);
    EXPECT_EQ(runner.state().dblStats[statChaptersInRun], 1);
}

TEST_F(SearchRunnerTest, PagesAreRandomThenBredFromTheSyntheticLimitOn) {
    SearchSettings settings = smallSettings();
    // A large pages-since-entry limit keeps one Chapter for all 8 pages. Rising scores let every
    // page into the pool for breeding.
    settings.run.pPAGES_SINCE_POOL_ENTRY = 100;
    settings.maxPages = 8;
    ScriptedScoring scoring;
    scoring.script = [](std::int64_t call, const RunPage&) { return ranWith(static_cast<double>(call)); };
    SearchRunner runner(settings, scoring);
    scoring.runner = &runner;
    runner.run();
    using O = PageOrigin;
    EXPECT_EQ(scoring.origins, (std::vector<O>{O::RandomWords, O::RandomWords, O::RandomWords, O::RandomWords,
                                               O::Mixed, O::Mixed, O::Mixed, O::Mixed}));
    // Random pages fill exactly the page's lines.
    const RunPage& first = scoring.pages.front();
    // Lines are indexed from 1, so with 3 lines slot 0 and slot 4 stay empty.
    EXPECT_EQ(first[0], 0);
    EXPECT_NE(first[1], 0);
    EXPECT_NE(first[3], 0);
    EXPECT_EQ(first[4], 0);
    // The first parent is a pool position, between 1 and the pool size of 3.
    const std::int32_t p1 = runner.state().lngParent1;
    EXPECT_GE(p1, 1);
    EXPECT_LE(p1, 3);
}

// A scoring that adjusts pages (as the simulator's does) has each page adjusted before it is scored; one
// that says it leaves them is never asked.
TEST_F(SearchRunnerTest, OnlyAScoringThatAdjustsPagesIsAskedToAndThenForEveryPage) {
    // Written at the index of the last line, a value the random words aren't expected to match.
    constexpr engine::Word kMark = 12345;
    struct Adjusting : ScriptedScoring {
        bool adjusts = false;
        std::int64_t asked = 0;
        bool adjustsPages() const override { return adjusts; }
        void adjustPage(RunPage& page, std::int32_t lines) override {
            ++asked;
            page[static_cast<std::size_t>(lines)] = kMark;
        }
    };
    // When adjusting is on, each of the 8 pages is adjusted once and is seen marked when scored.
    // When it is off, no page is asked about or marked.
    for (const bool adjusts : {true, false}) {
        SearchSettings settings = smallSettings();
        settings.maxPages = 8;  // random pages and bred ones
        Adjusting scoring;
        scoring.adjusts = adjusts;
        SearchRunner runner(settings, scoring);
        runner.run();
        ASSERT_EQ(scoring.pages.size(), 8U);
        EXPECT_EQ(scoring.asked, adjusts ? 8 : 0);
        for (const RunPage& page : scoring.pages) EXPECT_EQ(page[3] == kMark, adjusts);
    }
}

TEST_F(SearchRunnerTest, TheSameSeedMakesTheSamePages) {
    std::vector<RunPage> seen[2];
    for (auto& pages : seen) {
        SearchSettings settings = smallSettings();
        settings.maxPages = 12;
        ScriptedScoring scoring;
        // Scores varying by call % 7 change which pages enter the pool, so breeding is exercised
        // in both runs.
        scoring.script = [](std::int64_t call, const RunPage&) {
            return ranWith(static_cast<double>(call % 7));
        };
        SearchRunner runner(settings, scoring);
        runner.run();
        pages = scoring.pages;
    }
    EXPECT_EQ(seen[0], seen[1]);
}

// Keeps every page the engine scores.
class RecordingEngineScoring : public EnginePageScoring {
public:
    using EnginePageScoring::EnginePageScoring;
    PageScore scorePage(const RunPage& page, std::int32_t lines, double weakest) override {
        pages.push_back(page);
        return EnginePageScoring::scorePage(page, lines, weakest);
    }
    std::vector<RunPage> pages;
};

// A class-1 problem for the engine's scoring: x³ + x² + x on trials x = 1 to 10 (a search scores the
// first n), with a Library Method in slot 1.
struct ClassOneProblem {
    CurrentQuosRecord environment;
    MethodInstructionTable methods;
    TrialValueArray values;
    TrialInputArray inputs;
    TrialTargetArray targets;

    ClassOneProblem() {
        // All method slots start empty, so only slot 1's one-line Library Method is present.
        environment.lngMethodLines.assign(kMethodSlots, 0);
        environment.lngMethodClasses.assign(kMethodSlots, 0);
        environment.lngMethodClasses[1] = 1;
        environment.lngMethodLines[1] = 1;
        methods.at(engine::fieldRHS1, 1, 1) = 4;
        methods.at(engine::fieldOpr, 1, 1) = 2;
        methods.at(engine::fieldRHS2, 1, 1) = 4;
        for (int t = 1; t <= 10; ++t) {
            inputs(1, t) = t;
            // Targets are t³ + t² + t for t = 1 to 10: for example, t = 2 gives 14.
            targets(0, 0, t) = t * t * t + t * t + t;
        }
    }
};

// The engine's scoring (so the mixer breeds valid lines and remembers what the Chapter bred) of a class-1
// problem: a seeded search breeds the very same pages again.
TEST_F(SearchRunnerTest, ASeededSearchOfTheEngineBreedsTheSamePagesAgain) {
    const ClassOneProblem problem;
    std::vector<RunPage> seen[2];
    std::int64_t bred = 0;
    for (auto& pages : seen) {
        SearchSettings settings = smallSettings();
        settings.pageLines = 4;
        settings.trials = 10;
        // The success score is set far above what a page is expected to reach, so the search keeps
        // breeding until its page limit.
        settings.successScore = 1e15;
        settings.run = RunSettings::forClass(1);
        // Random pages stop after 3000 of the 12000, so most pages are bred.
        settings.run.pSYNTHETIC_PAGES_LIMIT = 3000;
        settings.maxPages = 12000;
        RecordingEngineScoring scoring({1, 10, 1, {}}, problem.environment, problem.methods, problem.values,
                                       problem.inputs, problem.targets);
        SearchRunner runner(settings, scoring);
        runner.run();
        pages = scoring.pages;
        bred = runner.pagesBred();
    }
    // Over 5000 bred pages makes sure the comparison covers a great deal of mixing, not just
    // random pages.
    EXPECT_GT(bred, 5000);
    EXPECT_EQ(seen[0].size(), seen[1].size());
    EXPECT_TRUE(seen[0] == seen[1]);
}

// Random pages that compute nothing score the number of trials; on seven trials as on ten the pool takes
// none of them.
TEST_F(SearchRunnerTest, ThePoolTakesNoPageThatComputesNothingWhateverTheTrials) {
    const ClassOneProblem problem;
    for (std::int32_t trials : {7, 10}) {
        SearchSettings settings = smallSettings();
        settings.pageLines = 4;
        settings.trials = trials;
        // A success score of 1e300 keeps any success from resetting the pool during the 3000
        // pages.
        settings.successScore = 1e300;
        settings.run = RunSettings::forClass(1);
        settings.maxPages = 3000;
        EnginePageScoring scoring({1, trials, 1, {}}, problem.environment, problem.methods, problem.values,
                                  problem.inputs, problem.targets);
        SearchRunner runner(settings, scoring);
        runner.run();
        const auto& pool = runner.state().dblPoolScores;
        // Many pages do enter the pool, but none with a score exactly equal to the number of
        // trials.
        EXPECT_GT(std::count_if(pool.begin() + 1, pool.end(), [](double s) { return s > 0.0; }), 20);
        EXPECT_EQ(std::count(pool.begin() + 1, pool.end(), static_cast<double>(trials)), 0) << trials;
    }
}

TEST_F(SearchRunnerTest, ASuccessIsWrittenThenTheShelfStartsAfresh) {
    SearchSettings settings = smallSettings();
    // The writer calls are recorded as strings so that their order can be checked.
    settings.successScore = 50;
    settings.maxPages = 4;
    std::vector<std::string> calls;
    double scoreSeenByWriter = 0;
    settings.writers.progressReport = [&calls](const RunState& state) {
        calls.push_back("progress " + std::to_string(static_cast<int>(state.dblPoolScores[1])));
    };
    settings.writers.successMethod = [&](const RunState& state) {
        calls.push_back("method");
        scoreSeenByWriter = state.dblPoolScores[1];
        EXPECT_TRUE(state.blnSuccess);
        // The method writer sees the success state and the score of 60 before the summary writer
        // runs.
        return SuccessWrite{true, "600-001-001", "somewhere"};
    };
    settings.writers.successSummary = [&calls](const RunState& state, const SuccessWrite& write) {
        calls.push_back("summary " + write.methodID + " " +
                        std::to_string(static_cast<int>(state.dblPoolScores[1])));
    };
    std::vector<SuccessFound> found;
    settings.onSuccess = [&found](const SuccessFound& success) { found.push_back(success); };
    int screens = 0;
    settings.onScreen = [&screens](const LiveSnapshot& snapshot) {
        ++screens;
        EXPECT_EQ(snapshot.successes, 1);
        EXPECT_EQ(snapshot.shelf, 2);
    };
    settings.trials = 10;
    ScriptedScoring scoring;
    // 10, what a page that computes nothing scores on ten trials, is never offered; 60 reaches the success
    // score; 7 opens the next Shelf's pool (below the Book Case best, so no Progress report).
    const std::vector<double> script{5, 10, 60, 7};
    scoring.script = [&script](std::int64_t call, const RunPage&) {
        return ranWith(script[static_cast<std::size_t>(call - 1)]);
    };
    SearchRunner runner(settings, scoring);
    runner.run();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"progress 5", "progress 60", "method", "summary 600-001-001 60"}));
    EXPECT_EQ(scoreSeenByWriter, 60);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].score, 60);
    EXPECT_EQ(found[0].write.methodID, "600-001-001");
    EXPECT_EQ(found[0].successCount, 1);
    // The successful page is the third one scored.
    EXPECT_EQ(found[0].page[1], scoring.pages[2][1]);
    EXPECT_EQ(screens, 1);  // the screen is shown right after a success
    const RunState& state = runner.state();
    EXPECT_EQ(state.dblStats[statSuccesses], 1);
    EXPECT_EQ(state.dblStats[statBookCaseBest], 60);
    EXPECT_EQ(state.dblStats[statShelfBest], 7);  // the new Shelf's best
    EXPECT_EQ(state.dblPoolScores[1], 7);
    EXPECT_EQ(state.dblPoolScores[2], 0);
    EXPECT_EQ(runner.successCount(), 1);
}

TEST_F(SearchRunnerTest, TheProgressReportOfASuccessShowsTheRunBeforeTheSuccess) {
    SearchSettings settings = smallSettings();
    settings.successScore = 50;
    settings.maxPages = 3;
    RunReports reports;
    RunFilesContext files;
    files.runTitle = "before success";
    files.startStamp = "2026-12-14@12.00.00";
    std::vector<std::string> texts;
    std::vector<bool> successFlags;
    // Every progress report is checked to be written before the success count moves.
    settings.writers.progressReport = [&](const RunState& state) {
        successFlags.push_back(state.blnSuccess);
        EXPECT_EQ(state.dblStats[statSuccesses], 0);
        texts.push_back(reports.reportText(kReportProgress, runReportContext(state, files), false));
    };
    settings.writers.successMethod = [](const RunState& state) {
        EXPECT_TRUE(state.blnSuccess);
        return SuccessWrite{true, "600-001-002", "somewhere"};
    };
    ScriptedScoring scoring;
    const std::vector<double> script{5, 60, 7};
    scoring.script = [&script](std::int64_t call, const RunPage&) {
        return ranWith(script[static_cast<std::size_t>(call - 1)]);
    };
    SearchRunner runner(settings, scoring);
    runner.run();
    ASSERT_EQ(texts.size(), 2u);
    // Even the report for the successful page is written with blnSuccess still false.
    EXPECT_EQ(successFlags, (std::vector<bool>{false, false}));
    for (const std::string& text : texts) EXPECT_EQ(text.find("Formed from"), std::string::npos) << text;
    EXPECT_EQ(runner.successCount(), 1);
}

TEST_F(SearchRunnerTest, ASequentialRunEndsAtItsFirstSuccess) {
    SearchSettings settings = smallSettings();
    settings.successScore = 50;
    settings.stopAfterFirstSuccess = true;
    std::vector<RunEnd> ended;
    settings.onEnded = [&ended](const RunEnd& end) { ended.push_back(end); };
    ScriptedScoring scoring;
    // The third page scores 55, which passes 50, so the run ends there instead of at a page limit.
    scoring.script = [](std::int64_t call, const RunPage&) { return ranWith(call == 3 ? 55.0 : 1.0 * call); };
    SearchRunner runner(settings, scoring);
    EXPECT_EQ(runner.run().reason, RunEndReason::successReached);
    EXPECT_EQ(runner.pagesMade(), 3);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].reason, RunEndReason::successReached);
}

// A headless run whose every page is a success still ends at its page limit,
// the successful pages counted like any other.
TEST_F(SearchRunnerTest, APageLimitEndsTheRunAlthoughEveryPageSucceeds) {
    SearchSettings settings = smallSettings();
    settings.successScore = 50;
    settings.maxPages = 25;
    int successes = 0;
    SearchRunner* running = nullptr;
    settings.onSuccess = [&](const SuccessFound&) {
        // Well past the limit: the run would go on for ever.
        if (++successes > 100) running->stop();
    };
    ScriptedScoring scoring;
    scoring.script = [](std::int64_t, const RunPage&) { return ranWith(60); };
    SearchRunner runner(settings, scoring);
    running = &runner;
    EXPECT_EQ(runner.run().reason, RunEndReason::pageLimit);
    EXPECT_EQ(runner.pagesMade(), 25);
    EXPECT_EQ(successes, 25);
    EXPECT_EQ(runner.successCount(), 25);
}

TEST_F(SearchRunnerTest, PagesWithARunErrorOrAFailedCallNeverEnterThePool) {
    SearchSettings settings = smallSettings();
    settings.maxPages = 5;
    ScriptedScoring scoring;
    scoring.script = [](std::int64_t call, const RunPage&) -> PageScore {
        // The first two calls throw, the third is a run error with a stale 99, and only scores 3
        // and 2.5 enter the pool.
        if (call <= 2) throw std::runtime_error("engine fault");
        if (call == 3) return PageScore{false, 1.16, 500, 99.0, false, {}};  // a run error with a stale score
        return ranWith(call == 4 ? 3.0 : 2.5);
    };
    SearchRunner runner(settings, scoring);
    runner.run();
    const RunState& state = runner.state();
    EXPECT_EQ(state.dblPoolScores[1], 3);
    EXPECT_EQ(state.dblPoolScores[2], 2.5);
    EXPECT_EQ(state.dblPoolScores[3], 0);
    // The failed call is logged once, not once a page.
    ASSERT_EQ(recordedErrors().size(), 1u);
    EXPECT_NE(recordedErrors()[0].description.find("engine fault"), std::string::npos);
    // Thrown calls add no lines, but the run-error page's 500 lines are counted with the two
    // 4-line pages.
    EXPECT_EQ(state.dblStats[statLinesInRun], 500 + 4 + 4);
}

TEST_F(SearchRunnerTest, AZeroTargetStopsTheSearchAndIsReportedOnce) {
    SearchSettings settings = smallSettings();
    ScriptedScoring scoring;
    // The last flag marks a zero target, which ends the search after this first page.
    scoring.script = [](std::int64_t, const RunPage&) { return PageScore{false, 2.0, 0, 0.0, true, {}}; };
    SearchRunner runner(settings, scoring);
    const RunEnd end = runner.run();
    EXPECT_EQ(end.reason, RunEndReason::zeroTarget);
    EXPECT_EQ(end.text, "Solution is NOT allowed to be Zero in Scorer!");
    EXPECT_EQ(scoring.calls.load(), 1);
    ASSERT_EQ(recordedErrors().size(), 1u);
    // The error is recorded once, with number 800 and source "114", as the scorer reports it.
    EXPECT_EQ(recordedErrors()[0].number, 800);
    EXPECT_EQ(recordedErrors()[0].source, "114");
}

// Each case breaks one setting. The run must be refused with a reason before any page is scored.
TEST_F(SearchRunnerTest, SettingsThatCannotDriveARunAreRefused) {
    struct Case {
        const char* what;
        std::function<void(SearchSettings&)> change;
    };
    const std::vector<Case> cases{
        {"no lines", [](SearchSettings& s) { s.pageLines = 0; }},
        {"33 lines", [](SearchSettings& s) { s.pageLines = 33; }},
        {"no trials", [](SearchSettings& s) { s.trials = 0; }},
        {"success score 0", [](SearchSettings& s) { s.successScore = 0; }},
        {"success score below 0", [](SearchSettings& s) { s.successScore = -5; }},
        {"empty pool", [](SearchSettings& s) { s.run.pPOOL_POPULATION = 0; }},
        {"no periodic check", [](SearchSettings& s) { s.run.pDO_STATS = 0; }},
        {"Books without Chapters", [](SearchSettings& s) { s.run.CHAPTERS_FROM_SUCCESS = 0; }},
    };
    for (const Case& c : cases) {
        SearchSettings settings = smallSettings();
        c.change(settings);
        ScriptedScoring scoring;
        SearchRunner runner(settings, scoring);
        const RunEnd end = runner.run();
        EXPECT_EQ(end.reason, RunEndReason::notStarted) << c.what;
        EXPECT_FALSE(end.text.empty()) << c.what;
        EXPECT_EQ(scoring.calls.load(), 0) << c.what;
    }
}

TEST_F(SearchRunnerTest, LineLibraryPagesDrawOnlyItsLines) {
    SearchSettings settings = smallSettings();
    settings.useLineLibrary = true;
    // Every line of every page must be one of these three words.
    settings.lineLibraryWords = {11, 22, 33};
    settings.maxPages = 4;
    ScriptedScoring scoring;
    SearchRunner runner(settings, scoring);
    scoring.runner = &runner;
    runner.run();
    EXPECT_FALSE(runner.lineLibraryFellBack());
    for (const RunPage& page : scoring.pages) {
        EXPECT_EQ(page[0], 0);
        for (int line = 1; line <= 3; ++line)
            EXPECT_TRUE(page[line] == 11 || page[line] == 22 || page[line] == 33);
        EXPECT_EQ(page[4], 0);
    }
    EXPECT_EQ(scoring.origins.front(), PageOrigin::LineLibrary);
}

TEST_F(SearchRunnerTest, NoLineLibraryLinesIsSaidOnceAndRandomPagesAreUsed) {
    SearchSettings settings = smallSettings();
    // Class 2 gets no line library words here, so the runner says so once and falls back to random
    // pages.
    settings.methodClass = 2;
    settings.useLineLibrary = true;
    settings.maxPages = 4;
    std::vector<std::string> notices;
    settings.onNotice = [&notices](const std::string& text) { notices.push_back(text); };
    ScriptedScoring scoring;
    SearchRunner runner(settings, scoring);
    scoring.runner = &runner;
    runner.run();
    EXPECT_EQ(notices, (std::vector<std::string>{noLineLibraryLinesText(2)}));
    EXPECT_TRUE(runner.lineLibraryFellBack());
    EXPECT_EQ(scoring.origins.front(), PageOrigin::RandomWords);
    EXPECT_NE(scoring.pages.front()[1], 0);
}

TEST_F(SearchRunnerTest, PauseHoldsTheLoopAndStopEndsItPromptly) {
    SearchSettings settings = smallSettings();
    // A high page limit lets the worker run long enough to be paused and stopped.
    settings.run.PAGES_MAX = 1000;
    ScriptedScoring scoring;
    int pumpsWhilePaused = 0;
    SearchRunner runner(settings, scoring);
    hooks::setEventPump([&] {
        if (runner.paused()) ++pumpsWhilePaused;
    });
    RunEnd end;
    std::thread worker([&] { end = runner.run(); });
    while (scoring.calls.load() < 100) std::this_thread::yield();
    runner.pause();
    while (!runner.snapshot().paused) std::this_thread::yield();
    const std::int64_t heldAt = scoring.calls.load();
    std::this_thread::sleep_for(50ms);
    // No page may be scored during 50 ms of pause.
    EXPECT_EQ(scoring.calls.load(), heldAt);
    runner.resume();
    while (scoring.calls.load() < heldAt + 100) std::this_thread::yield();
    const auto stopAsked = std::chrono::steady_clock::now();
    runner.stop();
    worker.join();
    // Stop must end the loop within 500 ms of being asked.
    EXPECT_LT(std::chrono::steady_clock::now() - stopAsked, 500ms);
    EXPECT_EQ(end.reason, RunEndReason::stopped);
    EXPECT_GT(pumpsWhilePaused, 0);  // a paused loop keeps the windows alive
    EXPECT_FALSE(runner.snapshot().running);
}

TEST_F(SearchRunnerTest, StopWhilePausedEndsTheRun) {
    SearchSettings settings = smallSettings();
    ScriptedScoring scoring;
    SearchRunner runner(settings, scoring);
    // Paused before run() starts, the loop never scores a page and still ends on stop.
    runner.pause();
    RunEnd end;
    std::thread worker([&] { end = runner.run(); });
    while (!runner.snapshot().paused) std::this_thread::yield();
    runner.stop();
    worker.join();
    EXPECT_EQ(end.reason, RunEndReason::stopped);
    EXPECT_EQ(scoring.calls.load(), 0);
}

TEST_F(SearchRunnerTest, AverageLinesAreOverTheTrialsScoredOrOneRunForSomeClasses) {
    struct Case {
        std::int32_t methodClass;
        float average;
    };
    // Each page runs 4 lines. Over 2 trials that averages 2 for classes 1, 2 and 11, while classes
    // 3 and 13 count one run of 4.
    for (const Case& c : std::vector<Case>{{1, 2.0F}, {2, 2.0F}, {11, 2.0F}, {3, 4.0F}, {13, 4.0F}}) {
        SearchSettings settings = smallSettings();
        settings.methodClass = c.methodClass;
        settings.maxPages = 1;
        ScriptedScoring scoring;
        scoring.script = [](std::int64_t, const RunPage&) { return ranWith(3.0); };
        SearchRunner runner(settings, scoring);
        runner.run();
        EXPECT_FLOAT_EQ(runner.state().sngPoolAverageLines[1], c.average) << c.methodClass;
    }
}

}  // namespace
}  // namespace quovix
