// Speed of breeding: child pages bred per second from a full pool, with the
// default Office settings and with the extremes, by the classic mixer's
// operators and by the standard ones (class 1, valid lines, the Chapter's
// memory). The checksum of a fixed run of children guards that faster code
// still breeds the same pages.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Geometry.h"
#include "engine/PageMixer.h"
#include "engine/PageRules.h"
#include "engine/PixelArray.h"

namespace {

using namespace quovix::engine;

constexpr int kBenchPoolEntries = 300;

std::vector<Word> benchPool() {
    Xoshiro256 random(11, 12, 13);
    std::vector<Word> pool(static_cast<std::size_t>(kBenchPoolEntries + 1) * kPageWords, 0);
    for (std::size_t i = kPageWords; i < pool.size(); ++i) pool[i] = random.word();
    return pool;
}

// A fixed run of 1000 children from a fixed seed, summed: unchanged while the breeding is unchanged.
std::uint64_t mixChecksum(const std::vector<Word>& pool, std::int32_t lines, const MixSettings& settings) {
    Xoshiro256 random(1, 2, 3);
    std::array<Word, kPageWords> child{};
    std::uint64_t checksum = 0;
    for (int i = 0; i < 1000; ++i) {
        const std::int32_t first = random.range(1, kBenchPoolEntries);
        const std::int32_t second = random.range(1, kBenchPoolEntries);
        mixPage(child, pool, lines, first, second, settings, random);
        for (Word word : child) checksum = checksum * 31 + static_cast<std::uint64_t>(word);
    }
    return checksum;
}

void benchMixPages(benchmark::State& state, const std::vector<Word>& pool, std::int32_t lines,
                   const MixSettings& settings) {
    Xoshiro256 random(1, 2, 3);
    std::array<Word, kPageWords> child{};
    for (auto _ : state) {
        const std::int32_t first = random.range(1, kBenchPoolEntries);
        const std::int32_t second = random.range(1, kBenchPoolEntries);
        mixPage(child, pool, lines, first, second, settings, random);
        benchmark::DoNotOptimize(child.data());
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["pages/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// args: lines, random lines %, lines mutated %, mutations per line
void BM_MixPage(benchmark::State& state) {
    const std::vector<Word> pool = benchPool();
    const auto lines = static_cast<std::int32_t>(state.range(0));
    const MixSettings settings = classicMixSettings(static_cast<std::int32_t>(state.range(1)),
                                                    static_cast<std::int32_t>(state.range(2)),
                                                    static_cast<std::int32_t>(state.range(3)));
    benchMixPages(state, pool, lines, settings);
    state.counters["checksum"] = static_cast<double>(mixChecksum(pool, lines, settings) % 1000000007u);
}
BENCHMARK(BM_MixPage)
    ->Args({8, 10, 30, 3})
    ->Args({32, 10, 30, 3})
    ->Args({32, 0, 0, 0})
    ->Args({32, 100, 0, 0})
    ->Args({32, 0, 100, 10});

// One disk of radius r: a distance per pixel of its square, as the display draws it.
void BM_DiskDistances(benchmark::State& state) {
    const auto radius = static_cast<int>(state.range(0));
    int painted = 0;
    for (auto _ : state) {
        painted = 0;
        for (int x = -radius; x <= radius; ++x)
            for (int y = -radius; y <= radius; ++y)
                painted +=
                    static_cast<float>(DistanceBetweenTwoPoints(x, y, 0, 0)) < static_cast<float>(radius);
        benchmark::DoNotOptimize(painted);
    }
    state.SetItemsProcessed(state.iterations() * (2 * radius + 1) * (2 * radius + 1));
    state.counters["checksum"] = painted;  // the pixels of the disk
}
// The same with the standard operators for class 1 (one Library Method of class 1 to call), from a pool
// of valid lines, the memory started on that pool as a Chapter's breeding starts.
void BM_MixPageStandard(benchmark::State& state) {
    std::vector<std::int32_t> classes(METHODS_MAX + 1, 0);
    classes[1] = 1;
    const BreedingRules rules(1, classes.data(), nullptr, PageRuleCounts{});
    std::vector<Word> pool = benchPool();
    Xoshiro256 lines(7, 8, 9);
    for (std::size_t i = kPageWords; i < pool.size(); ++i) pool[i] = rules.freshLine(lines);
    const auto pageLines = static_cast<std::int32_t>(state.range(0));
    MixSettings settings{static_cast<std::int32_t>(state.range(1)), static_cast<std::int32_t>(state.range(2)),
                         static_cast<std::int32_t>(state.range(3))};
    settings.rules = &rules;
    BreedingMemory memory;
    settings.memory = &memory;
    memory.restart(rules, pool, pageLines);
    benchMixPages(state, pool, pageLines, settings);
    memory.restart(rules, pool, pageLines);
    state.counters["checksum"] = static_cast<double>(mixChecksum(pool, pageLines, settings) % 1000000007u);
}
BENCHMARK(BM_MixPageStandard)
    ->Args({4, 10, 30, 3})
    ->Args({8, 10, 30, 3})
    ->Args({32, 10, 30, 3})
    ->Args({32, 0, 100, 10});

BENCHMARK(BM_DiskDistances)->Arg(10)->Arg(50);

void BM_ArrayClearer(benchmark::State& state) {
    const int width = 640, height = 480;
    std::vector<std::uint8_t> pixels(4 * width * height);
    for (auto _ : state) {
        ArrayClearer(pixels, width, height, 10, 20, 30);
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(pixels.size()));
    std::uint64_t sum = 0;
    for (const std::uint8_t byte : pixels) sum = sum * 31 + byte;
    state.counters["checksum"] = static_cast<double>(sum % 1000000007u);
}
BENCHMARK(BM_ArrayClearer);

}  // namespace
