// Saving a Success Method into a folder that already holds 10, 5,000 or 50,000 of them, as a long run
// fills it. `BM_SaveCountingOn` saves as a run does: the folders are listed once as the run starts (not
// timed), then the numbers count on. `BM_SaveListingEachTime` lists the folders at every save, as a single
// save without a run's numbering does, for comparison. `BM_EightCopiesCountingOn` has eight copies save into
// one folder at once. Each save writes and syncs one file; read the medians.

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "factory_run/SuccessMethodFile.h"
#include "language/CurrentEnvironment.h"
#include "language/prjStringReturn.h"
#include "library/prjLibrary.h"
#include "library/prjPublicConstantsPseudo.h"

namespace {

using namespace quovix;
namespace fs = std::filesystem;

// A data root whose Success folder holds `files` Methods (600-001-001 on); the same root for the same count.
fs::path rootWithMethods(std::int64_t files) {
    const fs::path root = fs::temp_directory_path() / ("quovix-bench-save-" + std::to_string(files));
    fs::remove_all(root);
    const fs::path success = root / "Factory" / "Methods" / "Success";
    fs::create_directories(success / "History");
    for (std::int64_t n = 0; n < files; ++n) {
        const auto number = static_cast<std::int32_t>(600001001 + n);
        std::ofstream(success / successMethodFileName(FileStringIDfromLongPL(number))) << "x";
    }
    ::setenv("QUOVIX_ROOT", root.c_str(), 1);
    resetCurrentEnvironment();
    lngMethodClassGP = 3;
    strProblemDescriptionGP = "'02    Return 180'";
    return root;
}

// "ax = 4 * 3", "cx = 3 + ax", "ax = ax * cx": a class 3 page of three lines.
SuccessMethodInput return180() {
    SuccessMethodInput input;
    input.page[1] = static_cast<engine::Word>(0xB33333251FD4EFD8ULL);
    input.page[2] = static_cast<engine::Word>(0x2A0A7468CF67A4A5ULL);
    input.page[3] = static_cast<engine::Word>(0x8217223A0B185E97ULL);
    input.lines = 3;
    input.methodClass = 3;
    input.language = kCodeLanguageBasic;
    input.instructionFormat = kInstructionFormatHidden;
    return input;
}

void saveInto(benchmark::State& state, bool countingOn) {
    const fs::path root = rootWithMethods(state.range(0));
    const SuccessMethodInput input = return180();
    SuccessMethodNumbering numbering;
    // A run lists the folders once, at its start; the saves timed are those of the run under way.
    if (countingOn) numbering.next(successMethodFolder(), successHistoryFolder());
    for (auto _ : state) {
        const SuccessMethodResult result = SaveFactoryMethodToDisk(input, countingOn ? &numbering : nullptr);
        if (!result.written()) state.SkipWithError("the save failed");
    }
    state.counters["files"] = static_cast<double>(state.range(0));
    fs::remove_all(root);
}

// Eight copies saving into one folder at once, each counting on from its own first look: the time of a
// save in each copy (the slowest copy's seconds over its saves), a number another copy took passed over.
void BM_EightCopiesCountingOn(benchmark::State& state) {
    constexpr int kCopies = 8;
    constexpr int kSavesEach = 100;
    const fs::path root = rootWithMethods(state.range(0));
    const SuccessMethodInput input = return180();
    for (auto _ : state) {
        // Each copy looks once as its run starts, then all start saving together (the time starts there).
        int ready[2];
        int gun[2];
        if (::pipe(ready) != 0 || ::pipe(gun) != 0) state.SkipWithError("no pipe");
        std::vector<pid_t> children;
        for (int copy = 0; copy < kCopies; ++copy) {
            const pid_t child = ::fork();
            if (child == 0) {
                SuccessMethodNumbering numbering;
                numbering.next(successMethodFolder(), successHistoryFolder());
                const char mark = 1;
                char shot = 0;
                if (::write(ready[1], &mark, 1) != 1 || ::read(gun[0], &shot, 1) != 1) ::_exit(2);
                bool written = true;
                for (int save = 0; save < kSavesEach; ++save)
                    written &= SaveFactoryMethodToDisk(input, &numbering).written();
                ::_exit(written ? 0 : 1);
            }
            children.push_back(child);
        }
        for (int copy = 0; copy < kCopies; ++copy) {
            char mark = 0;
            if (::read(ready[0], &mark, 1) != 1) state.SkipWithError("a copy did not start");
        }
        const auto start = std::chrono::steady_clock::now();
        const std::string shots(kCopies, 's');
        if (::write(gun[1], shots.data(), shots.size()) != kCopies) state.SkipWithError("no start");
        for (int* end : {ready, gun}) {
            ::close(end[0]);
            ::close(end[1]);
        }
        bool failed = false;
        for (const pid_t child : children) {
            int status = 0;
            ::waitpid(child, &status, 0);
            failed |= !WIFEXITED(status) || WEXITSTATUS(status) != 0;
        }
        if (failed) state.SkipWithError("a copy's save failed");
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(seconds.count() / kSavesEach);
    }
    state.counters["files"] = static_cast<double>(state.range(0));
    fs::remove_all(root);
}

void BM_SaveCountingOn(benchmark::State& state) {
    saveInto(state, true);
}

void BM_SaveListingEachTime(benchmark::State& state) {
    saveInto(state, false);
}

}  // namespace

BENCHMARK(BM_SaveCountingOn)
    ->Arg(10)
    ->Arg(5000)
    ->Arg(50000)
    ->Iterations(400)
    ->Repetitions(3)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EightCopiesCountingOn)
    ->Arg(10)
    ->Arg(5000)
    ->Arg(50000)
    ->Iterations(3)
    ->Repetitions(3)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveListingEachTime)
    ->Arg(10)
    ->Arg(5000)
    ->Arg(50000)
    ->Iterations(100)
    ->Repetitions(3)
    ->Unit(benchmark::kMicrosecond);
