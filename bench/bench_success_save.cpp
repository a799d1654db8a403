// Saving a Success Method into a folder that already holds 10, 5,000 or 50,000 of them, as a long run
// fills it. `BM_SaveCountingOn` saves as a run does: the folders are listed at its first save, then the
// numbers count on. `BM_SaveListingEachTime` lists the folders at every save, as a single save without a
// run's numbering does, for comparison. Each save writes and syncs one file; read the medians.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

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
    for (auto _ : state) {
        const SuccessMethodResult result = SaveFactoryMethodToDisk(input, countingOn ? &numbering : nullptr);
        if (!result.written()) state.SkipWithError("the save failed");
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

BENCHMARK(BM_SaveCountingOn)->Arg(10)->Arg(5000)->Arg(50000)->Iterations(400)->Repetitions(3)->Unit(
    benchmark::kMicrosecond);
BENCHMARK(BM_SaveListingEachTime)
    ->Arg(10)
    ->Arg(5000)
    ->Arg(50000)
    ->Iterations(100)
    ->Repetitions(3)
    ->Unit(benchmark::kMicrosecond);
