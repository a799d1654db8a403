// Several copies of the program searching at once: N processes on one data root, each taking its copy
// number from the engine's copy table and running a headless search of a fixed number of pages, with the
// copy count and the event pump asked at every periodic check as the run window asks them. Reports the
// pages per second of all copies together, and the ratio to N times one copy alone, measured in the same
// case (1 means no shared bottleneck). Run it unpinned: the copies need a core each.

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "BenchSearchFixture.h"
#include "engine/CopyTable.h"

namespace {

using namespace quovix;
using namespace quovix::bench;
using BenchClock = std::chrono::steady_clock;

constexpr std::int64_t kCopyPages = 1000000;  // each copy's search: 50,000 random pages, then breeding

// What one copy reports to the benchmark.
struct CopyReport {
    std::int64_t pages = 0;
    std::int32_t copyNumber = 0;
};

// One copy: its number from the table, then the search (a success starts a new Shelf, as in the program).
CopyReport runOneCopy(std::uint64_t seed) {
    CopyReport report;
    report.copyNumber = engine::TakeCopyNumber();
    const BenchFixture fixture(kBenchTargets[3]);
    SearchSettings settings = benchSearchSettings(1);
    settings.seed = seed;
    settings.stopAfterFirstSuccess = false;
    settings.maxChapters = 0;
    settings.maxPages = kCopyPages;
    settings.pumpEvents = true;
    settings.onPeriodicCheck = [] { benchmark::DoNotOptimize(engine::CopiesRunning()); };
    EnginePageScoring scoring = benchScoring(fixture, 1);
    SearchRunner runner(settings, scoring);
    runner.run();
    report.pages = runner.pagesMade();
    return report;
}

// Starts `copies` processes together; answers the pages all made and the seconds from the first start to
// the last end, or -1 seconds when a copy failed.
double runCopies(int copies, std::int64_t& pages) {
    std::vector<pid_t> children;
    std::vector<int> pipes;
    const auto start = BenchClock::now();
    for (int c = 0; c < copies; ++c) {
        int ends[2];
        if (::pipe(ends) != 0) return -1;
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(ends[0]);
            const CopyReport report = runOneCopy(static_cast<std::uint64_t>(c + 1));
            const bool sent = ::write(ends[1], &report, sizeof report) == static_cast<ssize_t>(sizeof report);
            ::_exit(sent && report.copyNumber > 0 ? 0 : 1);
        }
        ::close(ends[1]);
        if (child < 0) return -1;
        children.push_back(child);
        pipes.push_back(ends[0]);
    }
    pages = 0;
    bool allWell = true;
    for (std::size_t c = 0; c < children.size(); ++c) {
        CopyReport report;
        allWell = ::read(pipes[c], &report, sizeof report) == static_cast<ssize_t>(sizeof report) && allWell;
        ::close(pipes[c]);
        int status = 0;
        ::waitpid(children[c], &status, 0);
        allWell = allWell && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        pages += report.pages;
    }
    const double seconds = std::chrono::duration<double>(BenchClock::now() - start).count();
    return allWell ? seconds : -1;
}

// A private data root and copy table for the benchmark's copies.
struct CopiesPlace {
    std::filesystem::path folder;
    CopiesPlace() {
        std::string name = (std::filesystem::temp_directory_path() / "quovix-bench-copies-XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr) return;
        folder = name;
        ::setenv("QUOVIX_ROOT", folder.c_str(), 1);
        engine::useCopyTableFile((folder / "quovix-copies").string());
    }
    ~CopiesPlace() {
        engine::useCopyTableFile("");
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

void BM_CopiesSearching(benchmark::State& state) {
    const int copies = static_cast<int>(state.range(0));
    const CopiesPlace place;
    if (place.folder.empty()) return state.SkipWithError("no temporary folder");
    double alone = 0;
    double together = 0;
    std::int64_t pages = 0;
    for (auto _ : state) {
        // One copy alone just before and just after the N together; the faster counts, so that a moment
        // of other work on the machine does not flatter the ratio.
        std::int64_t onePages = 0;
        const double before = runCopies(1, onePages);
        const double seconds = runCopies(copies, pages);
        const double after = runCopies(1, onePages);
        if (before <= 0 || after <= 0 || seconds <= 0) return state.SkipWithError("a copy failed");
        state.SetIterationTime(seconds);
        alone = static_cast<double>(onePages) / std::min(before, after);
        together = static_cast<double>(pages) / seconds;
    }
    state.counters["copies"] = copies;
    state.counters["total_pages/s"] = together;
    state.counters["one_copy_pages/s"] = alone;
    state.counters["scaling"] = together / (copies * alone);
    state.counters["checksum"] = static_cast<double>(pages);  // every copy makes exactly its pages
}

void copiesArgs(benchmark::internal::Benchmark* b) {
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    b->ArgName("copies");
    for (int n : {1, 2, 4}) b->Arg(n);
    if (cores > 4) b->Arg(cores);
}
BENCHMARK(BM_CopiesSearching)
    ->Apply(copiesArgs)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
