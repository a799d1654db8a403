// Speed of the engine's small calls that the Factory run makes per page.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/CopyTable.h"
#include "engine/Random.h"
#include "engine/Words.h"

namespace {

using namespace quovix::engine;

// The checksum of a case: the first 1000 answers from the seeded generator, outside the timed loop, so it
// changes when the numbers drawn change and not with the iteration count.
template <typename Draw>
double firstDrawsChecksum(Draw draw) {
    Random32BitWordSeed(1, 2, 3);
    std::uint64_t sum = 0;
    for (int i = 0; i < 1000; ++i) sum = sum * 31 + static_cast<std::uint64_t>(draw());
    return static_cast<double>(sum % 1000000007u);
}

void BM_Random32BitWordRange(benchmark::State& state) {
    const auto hi = static_cast<std::int32_t>(state.range(0));
    const double checksum = firstDrawsChecksum([hi] { return Random32BitWordRange(1, hi); });
    Random32BitWordSeed(1, 2, 3);
    for (auto _ : state) benchmark::DoNotOptimize(Random32BitWordRange(1, hi));
    state.counters["checksum"] = checksum;
}
BENCHMARK(BM_Random32BitWordRange)->Arg(300)->Arg(2147483647);

void BM_Random64BitWord(benchmark::State& state) {
    const double checksum = firstDrawsChecksum([] { return Random64BitWord(); });
    Random32BitWordSeed(1, 2, 3);
    for (auto _ : state) benchmark::DoNotOptimize(Random64BitWord());
    state.counters["checksum"] = checksum;
}
BENCHMARK(BM_Random64BitWord);

// A page's worth of random words packed and unpacked again.
void BM_InstructionsRoundTrip(benchmark::State& state) {
    Xoshiro256 random(4, 5, 6);
    Word page[33];
    for (Word& word : page) word = random.word();
    InstructionRecord record{};
    std::uint64_t sum = 0;
    for (int line = 1; line <= 32; ++line) {
        InstructionsFromCurrency(record, page[line], 1);
        sum = sum * 31 + static_cast<std::uint64_t>(InstructionsToCurrency(record));
    }
    for (auto _ : state) {
        for (int line = 1; line <= 32; ++line) {
            InstructionsFromCurrency(record, page[line], 1);
            benchmark::DoNotOptimize(page[line] = InstructionsToCurrency(record));
        }
    }
    state.SetItemsProcessed(state.iterations() * 32);
    state.counters["checksum"] = static_cast<double>(sum % 1000000007u);
}
BENCHMARK(BM_InstructionsRoundTrip);

// The copy table in a private temporary folder, with this process and the
// given number of further slots written ahead (kept live by this process).
void BM_CopiesRunning(benchmark::State& state) {
    namespace fs = std::filesystem;
    std::string folder = (fs::temp_directory_path() / "quovix-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) return state.SkipWithError("no temporary folder");
    useCopyTableFile(folder + "/quovix-copies");
    const std::int32_t own = TakeCopyNumber();
    for (std::int32_t i = 1; i < state.range(0); ++i) CopyStatusReadWrite(1, own + i, own);
    const std::int32_t running = CopiesRunning();
    for (auto _ : state) benchmark::DoNotOptimize(CopiesRunning());
    state.counters["checksum"] = running;  // the copies counted: this one and those written ahead
    useCopyTableFile("");
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}
BENCHMARK(BM_CopiesRunning)->Arg(1)->Arg(8)->Arg(64);

}  // namespace
