// Several copies of the program searching at once: N processes on one data root, each taking its copy
// number from the engine's copy table and running a headless search, with the copy count and the event
// pump asked at every periodic check as the run window asks them. Like with like: every copy runs the very
// same search (the same seed and pages, so the same work), set up first and then started together, and
// times its own search; each copy's pages per second is set against one copy alone in the same case (just
// before and just after the N; the faster counts). Beside them, N plain searches of the same kind (no copy
// number, no copy table, no event pump) against one plain search alone: what the machine itself gives N
// processes, the ceiling for the copies. Reports the mean ratio (1 means no shared bottleneck), the least
// and the greatest, for both, and the mean ratio of pages per processor second, which other work on the
// machine disturbs less. Run it unpinned: the processes need a core each.

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <time.h>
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

constexpr std::int64_t kCopyPages = 3000000;  // each search: 50,000 random pages, then breeding
constexpr std::uint64_t kCopySeed = 1;

// What one process reports to the benchmark.
struct SearchReport {
    std::int64_t pages = 0;
    double seconds = 0.0;     // its own search, from the common start to its end
    double cpuSeconds = 0.0;  // the processor time it took (without the time it waited for a core)
    bool copyNumbered = false;
};

double processCpuSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// One search of the kind every process runs (a success starts a new Shelf, as in the program). A copy
// also takes its number from the table and asks the copy count and the event pump at each periodic check.
struct OneSearch {
    const BenchFixture fixture{kBenchTargets[3]};
    EnginePageScoring scoring = benchScoring(fixture, 1);
    SearchSettings settings = benchSearchSettings(1);

    explicit OneSearch(bool copy) {
        settings.seed = kCopySeed;
        settings.stopAfterFirstSuccess = false;
        settings.maxChapters = 0;
        settings.maxPages = kCopyPages;
        settings.pumpEvents = copy;
        if (copy) settings.onPeriodicCheck = [] { benchmark::DoNotOptimize(engine::CopiesRunning()); };
    }
};

// Runs in a child process: sets up, waits at the gate until every process is ready, then searches.
SearchReport runOneProcess(bool copy, int gate) {
    SearchReport report;
    report.copyNumbered = !copy || engine::TakeCopyNumber() > 0;
    OneSearch search(copy);
    SearchRunner runner(search.settings, search.scoring);
    char go = 0;
    if (::read(gate, &go, 1) != 1) return report;
    const auto start = BenchClock::now();
    const double cpuStart = processCpuSeconds();
    runner.run();
    report.seconds = std::chrono::duration<double>(BenchClock::now() - start).count();
    report.cpuSeconds = processCpuSeconds() - cpuStart;
    report.pages = runner.pagesMade();
    return report;
}

// Starts `count` processes, copies or plain searches, all released together once all are set up; answers
// each one's report, or nothing when one failed.
std::vector<SearchReport> runProcesses(int count, bool copies) {
    int gate[2];
    if (::pipe(gate) != 0) return {};
    std::vector<pid_t> children;
    std::vector<int> pipes;
    for (int c = 0; c < count; ++c) {
        int ends[2];
        if (::pipe(ends) != 0) break;
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(ends[0]);
            ::close(gate[1]);
            const SearchReport report = runOneProcess(copies, gate[0]);
            const bool sent = ::write(ends[1], &report, sizeof report) == static_cast<ssize_t>(sizeof report);
            ::_exit(sent && report.copyNumbered && report.seconds > 0 ? 0 : 1);
        }
        ::close(ends[1]);
        if (child < 0) {
            ::close(ends[0]);
            break;
        }
        children.push_back(child);
        pipes.push_back(ends[0]);
    }
    ::close(gate[0]);
    const std::string go(children.size(), 'g');
    const bool released = ::write(gate[1], go.data(), go.size()) == static_cast<ssize_t>(go.size());
    ::close(gate[1]);
    bool allWell = released && static_cast<int>(children.size()) == count;
    std::vector<SearchReport> reports;
    for (std::size_t c = 0; c < children.size(); ++c) {
        SearchReport report;
        allWell = ::read(pipes[c], &report, sizeof report) == static_cast<ssize_t>(sizeof report) && allWell;
        ::close(pipes[c]);
        int status = 0;
        ::waitpid(children[c], &status, 0);
        allWell = allWell && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        reports.push_back(report);
    }
    return allWell ? reports : std::vector<SearchReport>{};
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

// N processes of one kind against one alone just before and just after them (the faster alone counts, so
// that a moment of other work on the machine does not flatter the ratios): each process's ratio.
struct Scaling {
    double alone = 0.0;  // pages per second
    std::vector<double> ratios;
    double cpuAlone = 0.0;  // pages per processor second
    std::vector<double> cpuRatios;
    std::int64_t pages = 0;  // of the N together
};

double pagesPerSecond(const SearchReport& report) {
    return static_cast<double>(report.pages) / report.seconds;
}
double pagesPerCpuSecond(const SearchReport& report) {
    return static_cast<double>(report.pages) / report.cpuSeconds;
}

bool measureScaling(int count, bool copies, Scaling& out) {
    const std::vector<SearchReport> before = runProcesses(1, copies);
    const std::vector<SearchReport> together = runProcesses(count, copies);
    const std::vector<SearchReport> after = runProcesses(1, copies);
    if (before.empty() || together.empty() || after.empty()) return false;
    out.alone = std::max(pagesPerSecond(before[0]), pagesPerSecond(after[0]));
    out.cpuAlone = std::max(pagesPerCpuSecond(before[0]), pagesPerCpuSecond(after[0]));
    out.ratios.clear();
    out.cpuRatios.clear();
    out.pages = 0;
    for (const SearchReport& report : together) {
        out.ratios.push_back(pagesPerSecond(report) / out.alone);
        out.cpuRatios.push_back(pagesPerCpuSecond(report) / out.cpuAlone);
        out.pages += report.pages;
    }
    return true;
}

double meanOf(const std::vector<double>& values) {
    double sum = 0.0;
    for (double v : values) sum += v;
    return sum / static_cast<double>(values.size());
}

// The ratios by the clock (what a user gets) and by processor time (what the processes cost each other
// when other work on the machine also wants the cores).
void reportScaling(benchmark::State& state, const std::string& kind, const Scaling& scaling) {
    const auto [least, greatest] = std::minmax_element(scaling.ratios.begin(), scaling.ratios.end());
    state.counters[kind + "_alone_pages/s"] = scaling.alone;
    state.counters[kind + "_scaling"] = meanOf(scaling.ratios);
    state.counters[kind + "_least"] = *least;
    state.counters[kind + "_greatest"] = *greatest;
    state.counters[kind + "_cpu_scaling"] = meanOf(scaling.cpuRatios);
}

void BM_CopiesSearching(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const CopiesPlace place;
    if (place.folder.empty()) return state.SkipWithError("no temporary folder");
    Scaling copies;
    Scaling plain;
    for (auto _ : state) {
        const auto start = BenchClock::now();
        if (!measureScaling(count, true, copies) || !measureScaling(count, false, plain))
            return state.SkipWithError("a process failed");
        state.SetIterationTime(std::chrono::duration<double>(BenchClock::now() - start).count());
    }
    state.counters["copies"] = count;
    reportScaling(state, "copy", copies);
    reportScaling(state, "plain", plain);
    state.counters["copy_vs_plain"] =
        state.counters["copy_scaling"].value / state.counters["plain_scaling"].value;
    state.counters["checksum"] = static_cast<double>(copies.pages);  // every copy makes exactly its pages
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
