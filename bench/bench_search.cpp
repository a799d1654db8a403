// Speed of the search loop: one Chapter of a run (pool of 300), pages per
// second, next to the engine's own figure for scoring the very same pages
// (unpacking into slot 0 included). The difference is what the loop adds:
// making pages, breeding, the pool and the periodic checks.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "factory_run/EnginePageScoring.h"
#include "factory_run/SearchRunner.h"

namespace {

using namespace quovix;
using BenchClock = std::chrono::steady_clock;

constexpr std::int32_t kBenchTrials = 10;
constexpr std::int32_t kBenchLines = 4;
constexpr std::int64_t kBenchPageCap = 300000;  // a Chapter that keeps finding entries is cut here

// Fixture data: slot 1 holds a Library Method of the class (ax = R * R), the trials a problem whose
// target is 2R (class 1) or an object property (static class 11, R an object number).
struct BenchFixture {
    CurrentQuosRecord environment;
    MethodInstructionTable methods;
    TrialValueArray values;
    TrialInputArray inputs;
    TrialTargetArray targets;

    explicit BenchFixture(std::int32_t methodClass) {
        environment.lngMethodLines.assign(kMethodSlots, 0);
        environment.lngMethodClasses.assign(kMethodSlots, 0);
        environment.lngMethodLines[1] = 1;
        environment.lngMethodClasses[1] = methodClass;
        methods.at(engine::fieldType, 1, 1) = 0;
        methods.at(engine::fieldLHS, 1, 1) = 0;
        methods.at(engine::fieldRHS1, 1, 1) = 4;
        methods.at(engine::fieldOpr, 1, 1) = 2;
        methods.at(engine::fieldRHS2, 1, 1) = 4;
        methods.at(engine::fieldProp1, 1, 1) = 1;
        methods.at(engine::fieldProp2, 1, 1) = 1;
        for (int t = 1; t <= kBenchTrials; ++t) {
            const int object = 1 + t % 7;
            inputs(1, t) = methodClass == 1 ? t : object;
            for (int o = 1; o <= 7; ++o) {
                for (int p = 1; p <= 3; ++p) values(o, p, t, 1) = 10.0 * o + p + 0.5 * t;
            }
            targets(0, 0, t) = methodClass == 1 ? 2.0 * t : values(object, 2, t, 1) * 2 + 1;
        }
    }
};

// Keeps every page scored and the weakest pool score it was scored against.
class RecordingScoring : public PageScoring {
public:
    explicit RecordingScoring(PageScoring& inner) : inner_(inner) {}
    PageScore scorePage(const RunPage& page, std::int32_t lines, double weakest) override {
        pages.push_back(page);
        weakestScores.push_back(weakest);
        return inner_.scorePage(page, lines, weakest);
    }
    std::vector<RunPage> pages;
    std::vector<double> weakestScores;

private:
    PageScoring& inner_;
};

SearchSettings chapterSettings(std::int32_t methodClass) {
    SearchSettings settings;
    settings.methodClass = methodClass;
    settings.pageLines = kBenchLines;
    settings.trials = kBenchTrials;
    settings.successScore = 1e300;  // no success: the Chapter runs to its own end
    settings.seed = 1234;
    settings.run = RunSettings::forClass(methodClass);
    settings.maxChapters = 1;
    settings.maxPages = kBenchPageCap;
    return settings;
}

EnginePageScoring fixtureScoring(const BenchFixture& f, std::int32_t methodClass) {
    return EnginePageScoring({methodClass, kBenchTrials, 1, {}}, f.environment, f.methods, f.values, f.inputs,
                             f.targets);
}

void BM_SearchOneChapter(benchmark::State& state) {
    const auto methodClass = static_cast<std::int32_t>(state.range(0));
    const BenchFixture fixture(methodClass);

    // The pages the Chapter scores (the seed repeats them), for the engine's own figure.
    EnginePageScoring recordingInner = fixtureScoring(fixture, methodClass);
    RecordingScoring recording(recordingInner);
    SearchRunner(chapterSettings(methodClass), recording).run();

    // The fastest of the iterations of each, so that other work on the machine counts least.
    double searchSeconds = 1e300;
    double engineSeconds = 1e300;
    std::int64_t pages = 0;
    double poolBest = 0;
    for (auto _ : state) {
        EnginePageScoring scoring = fixtureScoring(fixture, methodClass);
        SearchRunner runner(chapterSettings(methodClass), scoring);
        const auto start = BenchClock::now();
        runner.run();
        const double ran = std::chrono::duration<double>(BenchClock::now() - start).count();
        state.SetIterationTime(ran);
        searchSeconds = std::min(searchSeconds, ran);
        pages = runner.pagesMade();
        poolBest = runner.state().dblStats[statBookCaseBest];

        EnginePageScoring engineOnly = fixtureScoring(fixture, methodClass);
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
}

}  // namespace

BENCHMARK(BM_SearchOneChapter)
    ->Arg(1)
    ->Arg(11)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
