// Speed of the search loop: one Chapter of a run (pool of 300, ended by its
// first success or its own end), pages per second, next to the engine's own
// figure for scoring the very same pages (decoding them included). The
// difference is what the loop adds: making pages, breeding, the pool and the
// periodic checks. And the time a search takes to find an exact solution of
// four polynomials, over a fixed set of seeds, as the program runs it, by the
// classic mixer's operators and by the standard ones, in one run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "BenchSearchFixture.h"
#include "factory_run/PoolAdmission.h"

namespace {

using namespace quovix;
using namespace quovix::bench;
using BenchClock = std::chrono::steady_clock;

void BM_SearchOneChapter(benchmark::State& state) {
    const auto methodClass = static_cast<std::int32_t>(state.range(0));
    const BenchFixture fixture(methodClass);

    // The pages the Chapter scores (the seed repeats them), for the engine's own figure.
    EnginePageScoring recordingInner = benchScoring(fixture, methodClass);
    RecordingScoring recording(recordingInner);
    SearchRunner(benchSearchSettings(methodClass), recording).run();

    // The fastest of the iterations of each, so that other work on the machine counts least.
    double searchSeconds = 1e300;
    double engineSeconds = 1e300;
    std::int64_t pages = 0;
    double poolBest = 0;
    bool succeeded = false;
    for (auto _ : state) {
        EnginePageScoring scoring = benchScoring(fixture, methodClass);
        SearchRunner runner(benchSearchSettings(methodClass), scoring);
        const auto start = BenchClock::now();
        succeeded = runner.run().reason == RunEndReason::successReached;
        const double ran = std::chrono::duration<double>(BenchClock::now() - start).count();
        state.SetIterationTime(ran);
        searchSeconds = std::min(searchSeconds, ran);
        pages = runner.pagesMade();
        poolBest = runner.state().dblStats[statBookCaseBest];

        EnginePageScoring engineOnly = benchScoring(fixture, methodClass);
        double checksum = 0;
        const auto engineStart = BenchClock::now();
        for (std::size_t i = 0; i < recording.pages.size(); ++i) {
            checksum +=
                engineOnly.scorePage(recording.pages[i], kBenchLines, recording.weakestScores[i]).linesRun;
        }
        engineSeconds =
            std::min(engineSeconds, std::chrono::duration<double>(BenchClock::now() - engineStart).count());
        benchmark::DoNotOptimize(checksum);
    }
    const auto enginePages = static_cast<double>(recording.pages.size());
    state.counters["pages"] = static_cast<double>(pages);
    state.counters["search_pages/s"] = static_cast<double>(pages) / searchSeconds;
    state.counters["engine_pages/s"] = enginePages / engineSeconds;
    state.counters["overhead_%"] =
        100.0 * (searchSeconds / static_cast<double>(pages)) / (engineSeconds / enginePages) - 100.0;
    state.counters["book_case_best"] = poolBest;
    state.counters["success"] = succeeded ? 1 : 0;
}

constexpr int kBenchSeeds = 20;
constexpr std::int64_t kBenchSolutionPageCap =
    20000000;  // a seed that has not found it by then counts as this

// The breeding operators a time-to-solution case runs with.
enum BenchOperators : int { benchClassic, benchStandard };

// A search of class 1 to its first exact solution from one seed, on `trials` trials.
SearchSettings solutionSearchSettings(int seed, std::int32_t trials) {
    SearchSettings settings = benchSearchSettings(1);
    settings.seed = static_cast<std::uint64_t>(seed);
    settings.trials = trials;
    settings.maxChapters = 0;
    settings.maxPages = kBenchSolutionPageCap;
    return settings;
}

struct SeedSolution {
    double milliseconds = 0;
    double pages = 0;
    double bred = 0;
    bool solved = false;
};

SeedSolution solveSeed(const BenchFixture& fixture, const SearchSettings& settings,
                       const std::function<void(const RunState&)>& look = {}) {
    EnginePageScoring scoring = benchScoring(fixture, 1, settings.trials);
    SearchRunner runner(settings, scoring);
    const auto start = BenchClock::now();
    const RunEnd end = runner.run();
    SeedSolution solution;
    solution.milliseconds = std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
    solution.pages = static_cast<double>(runner.pagesMade());
    solution.bred = static_cast<double>(runner.pagesBred());
    solution.solved = end.reason == RunEndReason::successReached;
    if (look) look(runner.state());
    return solution;
}

// The medians of the classic operators' case of each target, for the standard case's ratios.
struct BenchClassicMedians {
    double milliseconds = 0;
    double bred = 0;
};
BenchClassicMedians benchClassicMedians[std::size(kBenchTargets)];

// Time and pages to the first exact solution (page lines 4, pool 300, 50,000 random pages per Chapter
// before breeding: the program's own run settings for class 1), over seeds 1 to 20; the pages bred from
// parents apart, as the operators make those alone. args: target, operators (0 classic, 1 standard).
void BM_TimeToSolution(benchmark::State& state) {
    const auto targetIndex = static_cast<std::size_t>(state.range(0));
    const BenchTarget& target = kBenchTargets[targetIndex];
    const bool classic = state.range(1) == benchClassic;
    const BenchFixture fixture(target);
    std::vector<double> milliseconds;
    std::vector<double> pages;
    std::vector<double> bred;
    int solved = 0;
    for (auto _ : state) {
        milliseconds.clear();
        pages.clear();
        bred.clear();
        solved = 0;
        for (int seed = 1; seed <= kBenchSeeds; ++seed) {
            SearchSettings settings = solutionSearchSettings(seed, kBenchTrials);
            if (classic) {
                settings.mix.crossover = engine::MixCrossover::uniformLines;
                settings.mix.mutation = engine::MixMutation::fieldBits;
            }
            const SeedSolution solution = solveSeed(fixture, settings);
            milliseconds.push_back(solution.milliseconds);
            pages.push_back(solution.pages);
            bred.push_back(solution.bred);
            if (solution.solved) ++solved;
        }
    }
    state.SetLabel(std::string(target.name) + (classic ? " classic" : " standard"));
    state.counters["median_ms"] = benchPercentile(milliseconds, 0.5);
    state.counters["p90_ms"] = benchPercentile(milliseconds, 0.9);
    state.counters["median_pages"] = benchPercentile(pages, 0.5);
    state.counters["p90_pages"] = benchPercentile(pages, 0.9);
    state.counters["median_bred"] = benchPercentile(bred, 0.5);
    state.counters["p90_bred"] = benchPercentile(bred, 0.9);
    state.counters["solved"] = solved;
    BenchClassicMedians& medians = benchClassicMedians[targetIndex];
    if (classic) {
        medians = {benchPercentile(milliseconds, 0.5), benchPercentile(bred, 0.5)};
    } else if (medians.milliseconds > 0) {
        // The standard operators' medians as a share of the classic ones' (run just before).
        state.counters["ms_vs_classic"] = benchPercentile(milliseconds, 0.5) / medians.milliseconds;
        if (medians.bred > 0) state.counters["bred_vs_classic"] = benchPercentile(bred, 0.5) / medians.bred;
    }
    // The pages each seed took: the same whatever the speed, as long as every page scores the same.
    double checksum = 0;
    for (double p : pages) checksum += p;
    state.counters["checksum"] = checksum;
}

// Fewer trials than ten: x² + x on trials x = 1 to n, the standard operators, seeds 1 to 20. A page that
// computes nothing scores n; how many of the first Chapter's pool entries score exactly that (the median
// over the seeds, after its 49,999 random pages), and the time and pages to the first exact solution.
void BM_TimeToSolutionOnFewerTrials(benchmark::State& state) {
    const auto trials = static_cast<std::int32_t>(state.range(0));
    const BenchFixture fixture(kBenchTargets[0], trials);
    std::vector<double> milliseconds;
    std::vector<double> pages;
    std::vector<double> nothingComputed;
    int solved = 0;
    for (auto _ : state) {
        milliseconds.clear();
        pages.clear();
        nothingComputed.clear();
        solved = 0;
        for (int seed = 1; seed <= kBenchSeeds; ++seed) {
            SearchSettings random = solutionSearchSettings(seed, trials);
            random.successScore = 1e300;
            random.maxPages = random.run.pSYNTHETIC_PAGES_LIMIT - 1;
            solveSeed(fixture, random, [&](const RunState& run) {
                nothingComputed.push_back(static_cast<double>(
                    std::count(run.dblPoolScores.begin() + 1, run.dblPoolScores.end(), double(trials))));
            });
            const SeedSolution solution = solveSeed(fixture, solutionSearchSettings(seed, trials));
            milliseconds.push_back(solution.milliseconds);
            pages.push_back(solution.pages);
            if (solution.solved) ++solved;
        }
    }
    state.counters["pool_entries_at_n"] = benchPercentile(nothingComputed, 0.5);
    state.counters["median_ms"] = benchPercentile(milliseconds, 0.5);
    state.counters["p90_ms"] = benchPercentile(milliseconds, 0.9);
    state.counters["median_pages"] = benchPercentile(pages, 0.5);
    state.counters["p90_pages"] = benchPercentile(pages, 0.9);
    state.counters["solved"] = solved;
}

// Keeps each page's score as the search offers it (0 for a page that did not run), and the page itself
// when it scored above the weakest pool entry, the only pages the pool may take.
class OfferRecording : public PageScoring {
public:
    explicit OfferRecording(PageScoring& inner) : inner_(inner) {}
    PageScore scorePage(const RunPage& page, std::int32_t lines, double weakest) override {
        const PageScore scored = inner_.scorePage(page, lines, weakest);
        scores.push_back(scoreIfRan(scored.ran, scored.score));
        if (scores.back() > weakest) pages.push_back(page);
        return scored;
    }
    engine::BreedingRules breedingRules() const override { return inner_.breedingRules(); }
    std::vector<double> scores;
    std::vector<RunPage> pages;  // the pages above the weakest entry, in order

private:
    PageScoring& inner_;
};

// The pool alone: the pages of the first Chapter of x^4+x^3+x^2+x's search (seed 1, standard operators)
// offered again in their order, each through the admission test and, when it passes, into the pool, as
// the page loop does (no success ends it). The time is per page of the Chapter; same_pool says the pool
// ends as the search's did. Only the pages above the weakest entry are kept, so that reading them back
// costs little beside the pool's own work.
void BM_PoolAdmission(benchmark::State& state) {
    const BenchFixture fixture(kBenchTargets[2]);
    SearchSettings settings = solutionSearchSettings(1, kBenchTrials);
    settings.maxChapters = 1;
    settings.successScore = 1e300;
    EnginePageScoring inner = benchScoring(fixture, 1);
    OfferRecording recording(inner);
    SearchRunner search(settings, recording);
    search.run();
    const double nothingComputed = nothingComputedScore(1, kBenchTrials);

    RunState pool;
    std::int64_t offered = 0;
    std::int64_t entered = 0;
    bool samePages = true;
    for (auto _ : state) {
        pool.initialise(settings.run, settings.pageLines);
        offered = 0;
        entered = 0;
        auto page = recording.pages.begin();
        for (const double score : recording.scores) {
            // A page above the weakest entry was kept, whether offered or not.
            const bool kept = score > pool.weakestPoolScore();
            if (kept && page == recording.pages.end()) break;
            if (!offeredToPool(score, pool, nothingComputed)) {
                page += kept;
                continue;
            }
            ++offered;
            pool.wrdPage = *page++;  // read only by an admission
            entered += HoldTheWinners(pool, score, 1.0F, settings.successScore).entered ? 1 : 0;
        }
        samePages = samePages && page == recording.pages.end();
        benchmark::DoNotOptimize(pool.dblPoolScores.data());
    }
    const auto pages = static_cast<double>(recording.scores.size());
    state.counters["chapter_pages"] = pages;
    state.counters["offered"] = static_cast<double>(offered);
    state.counters["entered"] = static_cast<double>(entered);
    state.counters["time_per_page"] = benchmark::Counter(
        pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["same_pool"] = samePages && pool.dblPoolScores == search.state().dblPoolScores &&
                                          pool.wrdPoolPages == search.state().wrdPoolPages
                                      ? 1
                                      : 0;
}

}  // namespace

BENCHMARK(BM_SearchOneChapter)
    ->Arg(1)
    ->Arg(11)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
// Each target's classic case runs just before its standard one.
BENCHMARK(BM_TimeToSolution)
    ->ArgNames({"target", "operators"})
    ->ArgsProduct({{0, 1, 2, 3}, {benchClassic, benchStandard}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_PoolAdmission)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TimeToSolutionOnFewerTrials)
    ->ArgName("trials")
    ->Arg(7)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
