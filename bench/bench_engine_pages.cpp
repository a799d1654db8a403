// Speed of scoring by page population and class family: random pages, Line Library pages (lines of the
// first-run Library's Methods), bred pages and pages calling Library Methods, for classes 1-3, 11-14 and
// 21-24. Each case scores the page from its instruction words (decoding included), as the run does, and
// reports pages and lines per second and a checksum of its scores and codes, which must not change when the
// code gets faster. And what a page costs in the search's own page loop (making it, scoring it through the
// run's scoring, offering it to the pool), each search's set-up included.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "BenchEngineArrays.h"
#include "BenchSearchFixture.h"
#include "engine/BuiltinMethods.h"
#include "engine/PageMixer.h"
#include "engine/Random.h"
#include "engine/Scorer.h"

namespace {

using namespace quovix::engine;

// One compiled line, as the compiler records it.
struct BenchLine {
    std::int32_t type = 0, lhs = 0, opr = 0, a = 0, pa = 0, b = 0, pb = 0, go = 0, method = 0, eprp = 0;
};

// Operand codes (the literals 3 and 4 are codes 5 and 4), operators, properties of the example world.
constexpr std::int32_t AX = 0, BX = 1, CX = 2, DX = 3, R = 4, S = 5, ONE = 6, TWO = 7, THREE = 5, FOUR = 4;
constexpr std::int32_t ADD = 0, SUB = 1, MUL = 2, DIV = 3;
constexpr std::int32_t XAXIS = 1, YAXIS = 2, SPEED = 3;
// Slots of the first-run Library's Methods in the current method table.
constexpr int kConstant = 1, kNextStep = 2, kReset = 3, kObjectNumber = 4, kSin = 9, kCos = 10,
              kTenToPower32 = 12, kSquareRoot = 14, kDistBtwn2Objcts = 18, kObjectClsstTLHS = 19,
              kObjctFrthstFrmR = 20, kObjctRnsAt37Dgr = 21, kObjectsHeadWest = 23;

BenchLine set(std::int32_t lhs, std::int32_t a, std::int32_t opr, std::int32_t b, std::int32_t pa = 0,
              std::int32_t pb = 0) {
    return BenchLine{0, lhs, opr, a, pa, b, pb};
}
BenchLine jumpIf(std::int32_t type, std::int32_t lhs, std::int32_t a, std::int32_t opr, std::int32_t b,
                 std::int32_t target, std::int32_t pa = 0) {
    return BenchLine{type, lhs, opr, a, pa, b, 0, target - 1};
}
BenchLine callOf(std::int32_t lhs, std::int32_t method, std::int32_t a = 0, std::int32_t b = 0,
                 std::int32_t pa = 0, std::int32_t eprp = 0) {
    return BenchLine{7, lhs, 0, a, pa, b, 0, 0, method, eprp};
}

struct BenchWorld : bench::BenchEngineArrays {
    std::vector<double> env = std::vector<double>(ENV_PROPERTIES_MAX + 1);
    std::vector<std::int32_t> flags = {0, 1, 1, 0, 0};  // XAxis and YAxis count
    BuiltinTable builtins;

    void put(int m, std::int32_t methodClass, const std::vector<BenchLine>& code) {
        int l = 0;
        for (const BenchLine& c : code) {
            const std::int32_t f[] = {0,    c.type, c.lhs, c.eprp, c.opr,    c.a,
                                      c.pa, c.b,    c.pb,  c.go,   c.method, 0};
            std::copy(std::begin(f), std::end(f), record(m, ++l));
        }
        lines[m] = l;
        classes[m] = methodClass;
    }
    BenchWorld() {
        library();
        for (int t = 1; t <= TRIALS_MAX; ++t) {
            inputs[1 + 6 * t] = 1 + t % 7;
            inputs[2 + 6 * t] = 1 + (t + 3) % 7;
            for (int o = 1; o <= OBJECTS_MAX; ++o) {
                for (int s = 1; s <= 2; ++s) {
                    value(o, XAXIS, t, s) = 1000.0 * o + 37.0 * t + 60.0 * s;
                    value(o, YAXIS, t, s) = 500.0 * o + 11.0 * t - 80.0 * s;
                    value(o, SPEED, t, s) = 100.0 + o;
                }
            }
        }
        env[1] = 270.0;  // West in degrees, as the example Environment holds it
    }

    // The first-run Library: the built-ins by name, the placeholders with no lines, the example Methods.
    void library() {
        std::vector<std::string> names(METHODS_MAX);
        const char* builtinNames[] = {"",
                                      "Constant",
                                      "NextStep",
                                      "Reset",
                                      "ObjectNumber",
                                      "RandomInteger",
                                      "CurrentStep",
                                      "NumberOfObjects",
                                      "Wait"};
        const std::int32_t builtinClasses[] = {0, 1, 1, 3, 1, 2, 3, 3, 21};
        for (int m = 1; m <= 8; ++m) {
            names[static_cast<std::size_t>(m)] = builtinNames[m];
            put(m, builtinClasses[m], {});
        }
        builtins.setNames(names);
        put(kSin, 1, {});
        put(kCos, 1, {});
        put(11, 1, {});
        put(kTenToPower32, 3, {});
        put(13, 12, {});
        put(kSquareRoot, 1,
            {set(AX, R, ADD, TWO), set(CX, R, DIV, AX), set(AX, AX, ADD, CX), set(AX, AX, DIV, TWO),
             jumpIf(2, CX, R, DIV, AX, 2)});
        put(15, 2, {set(AX, R, MUL, R), set(CX, S, MUL, S), set(AX, AX, ADD, CX)});
        put(16, 3, {set(AX, FOUR, MUL, THREE), set(CX, THREE, ADD, AX), set(AX, AX, MUL, CX)});
        put(17, 11,
            {set(BX, R, MUL, ONE, XAXIS), set(BX, BX, MUL, BX), set(AX, R, MUL, ONE, YAXIS),
             set(AX, AX, MUL, AX), set(AX, AX, ADD, BX), callOf(AX, kSquareRoot, AX)});
        put(kDistBtwn2Objcts, 12,
            {set(BX, R, SUB, S, XAXIS, XAXIS), set(BX, BX, MUL, BX), set(AX, R, SUB, S, YAXIS, YAXIS),
             set(AX, AX, MUL, AX), set(AX, AX, ADD, BX), callOf(AX, kSquareRoot, AX)});
        put(kObjectClsstTLHS, 13,
            {callOf(BX, kTenToPower32), set(DX, DX, ADD, ONE), set(CX, DX, MUL, ONE),
             jumpIf(2, BX, CX, MUL, ONE, 7, XAXIS), set(BX, CX, MUL, ONE, XAXIS), set(AX, DX, MUL, ONE),
             jumpIf(2, DX, FOUR, ADD, THREE, 2)});
        put(kObjctFrthstFrmR, 14,
            {set(DX, DX, ADD, ONE), callOf(BX, kDistBtwn2Objcts, R, DX), jumpIf(3, CX, BX, MUL, ONE, 6),
             set(CX, BX, MUL, ONE), set(AX, DX, MUL, ONE), set(BX, THREE, ADD, THREE),
             jumpIf(2, DX, BX, ADD, ONE, 1)});
        put(kObjctRnsAt37Dgr, 21,
            {set(BX, TWO, ADD, TWO), set(BX, BX, ADD, TWO), set(BX, BX, MUL, BX), set(BX, BX, ADD, ONE),
             callOf(AX, kSin, BX), set(AX, R, MUL, AX, SPEED), set(AX, AX, ADD, R, 0, XAXIS),
             callOf(AX, kNextStep, R, 0, XAXIS), callOf(AX, kCos, BX), set(AX, R, MUL, AX, SPEED),
             set(AX, AX, ADD, R, 0, YAXIS), callOf(AX, kNextStep, R, 0, YAXIS)});
        std::vector<BenchLine> west;
        for (int half = 0; half < 2; ++half) {
            const std::int32_t prop = half == 0 ? XAXIS : YAXIS;
            const int top = half == 0 ? 2 : 12;
            if (half == 1) west.push_back(callOf(AX, kReset));
            west.insert(west.end(),
                        {set(BX, THREE, ADD, THREE), set(DX, DX, ADD, ONE), set(CX, DX, MUL, ONE),
                         callOf(AX, kConstant, 0, 0, 0, 1), callOf(AX, half == 0 ? kSin : kCos, AX),
                         set(AX, CX, MUL, AX, SPEED), set(AX, CX, ADD, AX, prop),
                         callOf(AX, kNextStep, CX, 0, prop), jumpIf(2, DX, BX, ADD, ONE, top)});
        }
        put(kObjectsHeadWest, 23, west);
        (void)kObjectNumber;
    }

    // Targets each class asks for: one number per trial for the static classes, the values of step 2 for
    // the dynamic ones (class 24: the primary object stays).
    void targetsFor(std::int32_t methodClass) {
        std::fill(targets.begin(), targets.end(), 0.0);
        for (int t = 1; t <= TRIALS_MAX; ++t) {
            double* block = targets.data() + kTrialBlock * t;
            block[0] = 1.5 * t + 2.0;
            if (methodClass < 21) continue;
            const int primary = static_cast<int>(inputs[1 + 6 * t]);
            for (int o = 1; o <= OBJECTS_MAX; ++o) {
                if ((methodClass == 21 || methodClass == 22) && o != primary) continue;
                const int s = methodClass == 24 && o == primary ? 1 : 2;
                for (int p = 1; p <= 3; ++p) block[o + 8 * p] = value(o, p, t, s);
            }
        }
    }

    ScoreRequest request(std::int32_t trials) const {
        ScoreRequest q = BenchEngineArrays::request(trials);
        q.envProperties = env.data();
        q.envPropertyCount = 3;
        q.objects = OBJECTS_MAX;
        q.properties = 3;
        q.propertyTargets = flags.data();
        q.propertyTargetCount = static_cast<std::int32_t>(flags.size());
        q.onlyPageChanged = true;  // as the run loop: only slot 0 changes from page to page
        q.sameTrials = true;       // and the trials stay as they are
        return q;
    }

    // Every line of the example Methods as a word: the Line Library of the first-run Library.
    std::vector<Word> lineLibrary() {
        std::vector<Word> words;
        for (int m = kSquareRoot; m <= kObjectsHeadWest; ++m) {
            for (int l = 1; l <= lines[m]; ++l) {
                InstructionRecord rec{};
                std::copy(record(m, l), record(m, l) + kRecordStride, rec.begin());
                words.push_back(InstructionsToCurrency(rec));
            }
        }
        return words;
    }
};

enum BenchPopulation : int { kRandomPages, kLineLibraryPages, kBredPages };

constexpr int kBenchPages = 512;

// kBenchPages pages of `lineCount` lines each (33 words apiece), by population.
std::vector<Word> makePages(BenchWorld& world, int population, int lineCount) {
    Xoshiro256 rng(std::uint64_t{1234567} + static_cast<std::uint64_t>(population));
    std::vector<Word> pages(static_cast<std::size_t>(kPageWords) * kBenchPages);
    const std::vector<Word> library = world.lineLibrary();
    auto libraryPage = [&](Word* page) {
        for (int l = 1; l <= lineCount; ++l)
            page[l] = library[static_cast<std::size_t>(
                rng.range(1, static_cast<std::int32_t>(library.size())) - 1)];
    };
    for (int k = 0; k < kBenchPages; ++k) {
        Word* page = pages.data() + kPageWords * k;
        if (population == kRandomPages)
            for (int l = 1; l <= lineCount; ++l) page[l] = static_cast<Word>(rng.next());
        else
            libraryPage(page);
    }
    if (population != kBredPages) return pages;
    // Bred: the Line Library pages as a pool (entries 1..), children mixed from two of them, then the
    // children bred again, as a run's later chapters do. By the classic operators, which need no run's
    // rules, so the population (and its checksum) stays as it was.
    std::vector<Word> pool(static_cast<std::size_t>(kPageWords) * (kBenchPages + 1));
    for (int generation = 0; generation < 3; ++generation) {
        std::copy(pages.begin(), pages.end(), pool.begin() + kPageWords);
        for (int k = 0; k < kBenchPages; ++k) {
            std::span<Word> child(pages.data() + kPageWords * k, kPageWords);
            mixPage(child, pool, lineCount, rng.range(1, kBenchPages), rng.range(1, kBenchPages),
                    classicMixSettings(10, 30, 3), rng);
        }
    }
    return pages;
}

void reportRates(benchmark::State& state, std::int64_t lines, double checksum) {
    state.counters["pages/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
    state.counters["checksum"] = checksum;
}

// The checksum of one result: its code, lines and score (huge scores only count as present).
double benchChecksum(const ScoreResult& r) {
    return r.code + r.linesRun + (r.score < 1e12 ? r.score : 1.0);
}

// Arguments: population, class, lines, trials.
void BM_ScorePopulation(benchmark::State& state) {
    BenchWorld world;
    const int population = static_cast<int>(state.range(0));
    const auto methodClass = static_cast<std::int32_t>(state.range(1));
    const auto lineCount = static_cast<std::int32_t>(state.range(2));
    const auto trials = static_cast<std::int32_t>(state.range(3));
    const std::vector<Word> pages = makePages(world, population, lineCount);
    world.targetsFor(methodClass);
    world.classes[0] = methodClass;
    world.lines[0] = lineCount;
    PageScorer scorer;
    scorer.setBuiltins(&world.builtins);
    ScoreRequest request = world.request(trials);
    auto scorePage = [&](int k) {
        request.pageWords = pages.data() + kPageWords * k;
        return scorer.score(request);
    };
    double checksum = 0.0;
    for (int k = 0; k < kBenchPages; ++k) checksum += benchChecksum(scorePage(k));
    std::int64_t lines = 0;
    int k = 0;
    for (auto _ : state) {
        lines += scorePage(k).linesRun;
        k = (k + 1) % kBenchPages;
    }
    reportRates(state, lines, checksum);
}

void populationArgs(benchmark::internal::Benchmark* b) {
    b->ArgNames({"population", "class", "lines", "trials"});
    for (int population : {kRandomPages, kLineLibraryPages, kBredPages})
        for (int c : {1, 2, 3, 11, 12, 13, 14, 21, 22, 23, 24}) b->Args({population, c, 8, 10});
    // How the cost scales with lines and trials.
    for (int lines : {1, 4, 16, 32}) b->Args({kLineLibraryPages, 1, lines, 10});
    for (int trials : {1, 5, 20}) b->Args({kLineLibraryPages, 1, 8, trials});
}
BENCHMARK(BM_ScorePopulation)->Apply(populationArgs);

// Pages calling the Library's Methods, by call depth: class 11 -> DistanceToCrnr -> SquareRoot (2);
// class 14 -> ObjctFrthstFrmR -> DistBtwn2Objcts -> SquareRoot (3, looping); class 13 -> ObjectClsstTLHS (1,
// looping); class 21 running ObjctRnsAt37Dgr; class 23 calling ObjectsHeadWest (built-ins inside).
void BM_ScorePageCallingLibraryMethods(benchmark::State& state) {
    BenchWorld world;
    const auto methodClass = static_cast<std::int32_t>(state.range(0));
    switch (methodClass) {
        case 11:
            world.put(0, 11, {callOf(AX, 17, R), set(AX, AX, DIV, TWO)});
            break;
        case 14:
            world.put(0, 14, {callOf(AX, kObjctFrthstFrmR, R), set(AX, AX, ADD, ONE)});
            break;
        case 13:
            world.put(0, 13, {callOf(AX, kObjectClsstTLHS), set(AX, AX, MUL, TWO)});
            break;
        case 21:
            world.put(0, 21, {callOf(AX, kObjctRnsAt37Dgr, R)});
            break;
        default:
            world.put(0, 23, {callOf(AX, kObjectsHeadWest)});
            break;
    }
    world.targetsFor(methodClass);
    PageScorer scorer;
    scorer.setBuiltins(&world.builtins);
    const ScoreRequest request = world.request(10);
    const ScoreResult once = scorer.score(request);
    const double checksum = benchChecksum(once);
    std::int64_t lines = 0;
    for (auto _ : state) lines += scorer.score(request).linesRun;
    reportRates(state, lines, checksum);
}
BENCHMARK(BM_ScorePageCallingLibraryMethods)->ArgName("class")->Arg(11)->Arg(13)->Arg(14)->Arg(21)->Arg(23);

// Early abandonment: random Line Library pages of class 1 against a realistic weakest pool score.
void BM_ScoreWithPruning(benchmark::State& state) {
    BenchWorld world;
    const std::vector<Word> pages = makePages(world, kLineLibraryPages, 8);
    world.targetsFor(1);
    world.classes[0] = 1;
    world.lines[0] = 8;
    PageScorer scorer;
    scorer.setBuiltins(&world.builtins);
    ScoreRequest request = world.request(10);
    request.weakestPoolScore = static_cast<double>(state.range(0));
    double checksum = 0.0;
    auto scorePage = [&](int k) {
        request.pageWords = pages.data() + kPageWords * k;
        return scorer.score(request);
    };
    for (int k = 0; k < kBenchPages; ++k) checksum += benchChecksum(scorePage(k));
    std::int64_t lines = 0;
    int k = 0;
    for (auto _ : state) {
        lines += scorePage(k).linesRun;
        k = (k + 1) % kBenchPages;
    }
    reportRates(state, lines, checksum);
}
BENCHMARK(BM_ScoreWithPruning)->ArgName("weakest")->Arg(0)->Arg(12);

// The page loop of whole searches, each timed from the making of its scoring to its end: the run's own
// scoring built from the fixture, the runner, then the run. Seeds 1 to 20 of the search benchmark's
// polynomials (class 1, ten trials, 4-line pages, pool 300).
constexpr int kLoopSeeds = 20;

struct LoopRun {
    double milliseconds = 0.0;
    std::int64_t pages = 0;
    double checksum = 0.0;  // what the run left: its pool's scores and the lines it ran
};

LoopRun runSearch(const quovix::bench::BenchFixture& fixture, quovix::SearchSettings settings) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    quovix::EnginePageScoring scoring = quovix::bench::benchScoring(fixture, 1);
    quovix::SearchRunner runner(std::move(settings), scoring);
    runner.run();
    LoopRun result;
    result.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    result.pages = runner.pagesMade();
    const quovix::RunState& state = runner.state();
    for (double score : state.dblPoolScores) result.checksum += score < 1e12 ? score : 1.0;
    result.checksum += state.dblStats[quovix::statLinesInRun] + state.dblStats[quovix::statSuccesses];
    return result;
}

// Searches of seeds 1 to 20 with the settings `adjust` makes of the search benchmark's, each counted
// towards the checksum by `count`: the median time over the seeds and the pages per second over all.
template <typename Adjust, typename Count>
void runLoopSeeds(benchmark::State& state, const quovix::bench::BenchFixture& fixture, const Adjust& adjust,
                  const Count& count) {
    std::vector<double> milliseconds;
    double pages = 0.0;
    double seconds = 0.0;
    double checksum = 0.0;
    for (auto _ : state) {
        milliseconds.clear();
        pages = seconds = checksum = 0.0;
        for (int seed = 1; seed <= kLoopSeeds; ++seed) {
            quovix::SearchSettings settings = quovix::bench::benchSearchSettings(1);
            settings.seed = static_cast<std::uint64_t>(seed);
            settings.maxChapters = 0;
            adjust(settings);
            const LoopRun run = runSearch(fixture, std::move(settings));
            milliseconds.push_back(run.milliseconds);
            pages += static_cast<double>(run.pages);
            seconds += run.milliseconds / 1000.0;
            checksum += count(run);
        }
    }
    state.counters["median_ms"] = quovix::bench::benchPercentile(milliseconds, 0.5);
    state.counters["pages/s"] = pages / seconds;
    state.counters["checksum"] = checksum;
}

// The first Chapter's random pages (1 to 49,999, before any breeding) of target A (x² + x), the success
// out of reach so that every seed makes them all: the time for them, the median over the seeds.
void BM_SearchRandomPages(benchmark::State& state) {
    const quovix::bench::BenchFixture fixture(quovix::bench::kBenchTargets[0]);
    runLoopSeeds(
        state, fixture,
        [](quovix::SearchSettings& settings) {
            settings.successScore = 1e300;
            settings.maxPages = settings.run.pSYNTHETIC_PAGES_LIMIT - 1;
        },
        [](const LoopRun& run) { return run.checksum; });
}
BENCHMARK(BM_SearchRandomPages)->Unit(benchmark::kMillisecond)->Iterations(1);

// A floor for the first Chapter's random page: the same work written as directly as it can be, for class
// 1, ten trials and four lines. Four words drawn; each decoded by the field layout into an operator, an LHS
// and two operands (a register, R, or a constant) and run as an assignment over the ten trials two at a
// time, its results and divisors checked against the operand limits; the ten answers judged against the
// targets and the score compared with the weakest pool score. It knows nothing of jumps, calls, refusals or
// line counts: the engine does all of that on top, so its page can come near this, never below it.
constexpr int kFloorTrials = 10;
constexpr int kFloorLines = 4;
constexpr int kFloorRows = 9;  // the registers, R, the constants 1, 2 and 3

struct FloorTrials {
    alignas(16) std::array<std::array<double, kFloorTrials>, kFloorRows> fixed{};  // R and the constants
    alignas(16) std::array<double, kFloorTrials> target{};
    alignas(16) std::array<double, kFloorTrials> size{};
    alignas(16) std::array<double, kFloorTrials> inverse{};  // 1 / size where exact, else 0
};

FloorTrials floorTrials(const quovix::bench::BenchTarget& target) {
    FloorTrials k;
    for (int t = 0; t < kFloorTrials; ++t) {
        const double x = target.firstX + t;
        k.fixed[4][static_cast<std::size_t>(t)] = x;
        for (int c = 1; c <= 3; ++c)
            k.fixed[static_cast<std::size_t>(4 + c)][static_cast<std::size_t>(t)] = c;
        k.target[static_cast<std::size_t>(t)] = target.y(x);
        k.size[static_cast<std::size_t>(t)] = std::fabs(target.y(x));
        const double size = k.size[static_cast<std::size_t>(t)];
        k.inverse[static_cast<std::size_t>(t)] =
            std::bit_cast<std::uint64_t>(size) << 12 == 0 ? 1.0 / size : 0.0;
    }
    return k;
}

using FloorPair = double __attribute__((vector_size(16)));
using FloorBits = std::uint64_t __attribute__((vector_size(16)));

FloorPair floorLoad(const double* at) {
    FloorPair pair;
    std::memcpy(&pair, at, sizeof pair);
    return pair;
}

FloorPair floorSize(FloorPair pair) {
    constexpr FloorBits kNoSign = {~(std::uint64_t{1} << 63), ~(std::uint64_t{1} << 63)};
    return reinterpret_cast<FloorPair>(reinterpret_cast<FloorBits>(pair) & kNoSign);
}

// One random page: its score, 0 when a value left the limits; `enters` when it beats the weakest.
double floorPage(Xoshiro256& random, const FloorTrials& k, double weakest, bool& enters) {
    // Operand code to row: codes 0 to 3 the registers, 4 R, 5 the constant 3, 6 and 7 the constants 1 and 2.
    static constexpr std::array<std::uint8_t, 8> kRowOf = {0, 1, 2, 3, 4, 8, 6, 7};
    alignas(16) std::array<std::array<double, kFloorTrials>, 4> registers;
    std::array<const double*, kFloorRows> rows;
    for (std::size_t r = 0; r < 4; ++r) rows[r] = k.fixed[0].data();  // all 0 until written (row 0 is 0)
    for (std::size_t r = 4; r < kFloorRows; ++r) rows[r] = k.fixed[r].data();
    constexpr FloorPair kLimit = {1e150, 1e150};
    constexpr FloorPair kSmallest = {1e-150, 1e-150};
    FloorBits outside = {0, 0};
    for (int l = 0; l < kFloorLines; ++l) {
        const std::uint64_t word = random.next();
        const std::uint32_t lhs = wordField(word, fieldLHS);
        const std::uint32_t opr = wordField(word, fieldOpr);
        const double* x = rows[kRowOf[wordField(word, fieldRHS1)]];
        const double* y = rows[kRowOf[wordField(word, fieldRHS2)]];
        double* to = registers[lhs].data();
        for (int t = 0; t < kFloorTrials; t += 2) {
            const FloorPair a = floorLoad(x + t);
            const FloorPair b = floorLoad(y + t);
            FloorPair e;
            switch (opr) {
                case 0:
                    e = a + b;
                    break;
                case 1:
                    e = a - b;
                    break;
                case 2:
                    e = a * b;
                    break;
                default:
                    outside |= reinterpret_cast<FloorBits>(floorSize(b) < kSmallest);
                    e = a / b;
                    break;
            }
            outside |= reinterpret_cast<FloorBits>(floorSize(e) > kLimit);
            std::memcpy(to + t, &e, sizeof e);
        }
        rows[lhs] = to;
    }
    enters = false;
    if ((outside[0] | outside[1]) != 0) return 0.0;
    const double* answers = rows[0];
    constexpr FloorPair kFloor = {1e-16, 1e-16};
    alignas(16) std::array<double, kFloorTrials> errors;
    for (int t = 0; t < kFloorTrials; t += 2) {
        const FloorPair distance =
            floorSize(floorLoad(answers + t) - floorLoad(&k.target[static_cast<std::size_t>(t)]));
        const FloorPair inverse = floorLoad(&k.inverse[static_cast<std::size_t>(t)]);
        FloorPair e = inverse != FloorPair{0.0, 0.0}
                          ? distance * inverse
                          : distance / floorLoad(&k.size[static_cast<std::size_t>(t)]);
        e = e < kFloor ? kFloor : e;
        std::memcpy(&errors[static_cast<std::size_t>(t)], &e, sizeof e);
    }
    double sum = 0.0;
    for (double e : errors) sum += e;
    const double score = kFloorTrials * kFloorTrials / sum;
    enters = score > weakest;
    return score;
}

// The first Chapter's random page of target A against the floor, in one run: the engine's time for a page
// of BM_SearchRandomPages (median over seeds 1 to 20, the search's set-up included) and the floor's, and
// their ratio.
void BM_RandomPageAgainstFloor(benchmark::State& state) {
    const quovix::bench::BenchFixture fixture(quovix::bench::kBenchTargets[0]);
    const FloorTrials trials = floorTrials(quovix::bench::kBenchTargets[0]);
    using Clock = std::chrono::steady_clock;
    constexpr int kPagesPerSeed = 49999;
    std::vector<double> engineNs;
    std::vector<double> floorNs;
    double entered = 0.0;
    for (auto _ : state) {
        for (int seed = 1; seed <= kLoopSeeds; ++seed) {
            quovix::SearchSettings settings = quovix::bench::benchSearchSettings(1);
            settings.seed = static_cast<std::uint64_t>(seed);
            settings.maxChapters = 0;
            settings.successScore = 1e300;
            settings.maxPages = kPagesPerSeed;
            engineNs.push_back(runSearch(fixture, std::move(settings)).milliseconds * 1e6 / kPagesPerSeed);
            Xoshiro256 random(static_cast<std::uint64_t>(seed));
            const auto start = Clock::now();
            for (int page = 0; page < kPagesPerSeed; ++page) {
                bool enters = false;
                benchmark::DoNotOptimize(floorPage(random, trials, 12.0, enters));
                entered += enters ? 1.0 : 0.0;
            }
            floorNs.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count() /
                              kPagesPerSeed);
        }
    }
    const double engine = quovix::bench::benchPercentile(engineNs, 0.5);
    const double floor = quovix::bench::benchPercentile(floorNs, 0.5);
    state.counters["engine_ns"] = engine;
    state.counters["floor_ns"] = floor;
    state.counters["engine/floor"] = engine / floor;
    benchmark::DoNotOptimize(entered);
}
BENCHMARK(BM_RandomPageAgainstFloor)->Unit(benchmark::kMillisecond)->Iterations(1);

// Whole searches of a target to its first exact solution (random pages, then bred ones), as the search
// benchmark runs them: pages per second over all the seeds together, and the median time.
void BM_SearchPageLoop(benchmark::State& state) {
    const quovix::bench::BenchTarget& target = quovix::bench::kBenchTargets[state.range(0)];
    const quovix::bench::BenchFixture fixture(target);
    // The checksum: the pages of each seed, as the search benchmark sums them.
    runLoopSeeds(
        state, fixture, [](quovix::SearchSettings& settings) { settings.maxPages = 20000000; },
        [](const LoopRun& run) { return static_cast<double>(run.pages); });
    state.SetLabel(target.name);
}
BENCHMARK(BM_SearchPageLoop)->ArgName("target")->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);

// Class 21 on the chase set (Red Ball stepping towards Blue Ball at its Speed: 10 trials, its next XAxis and
// YAxis count, the Library's built-ins), 8-line pages scored from their words by the run's own scoring.
// Populations: random words, as a Chapter starts (most are refused before they run: a call of a slot that
// is no Method, a property the Environment lacks), and pages of fresh lines as the standard operators draw
// them (every line one the run's rules accept: these run every trial, calls of Sin, Cos, the angle and
// NextStep among them). Against no pool: every trial runs.
enum BenchChasePopulation : int { kChaseRandomWords, kChaseFreshLines };

void BM_ScoreChasePages(benchmark::State& state) {
    using namespace quovix;
    namespace fixtures = quovix::bench;
    const int population = static_cast<int>(state.range(0));
    constexpr double weakest = 0.0;
    const fixtures::BenchFixture fixture{fixtures::BenchChase{}};
    EnginePageScoring scoring = fixtures::benchScoring(fixture, fixtures::kBenchChaseClass);
    constexpr std::int32_t lines = fixtures::kBenchChaseLines;
    const BreedingRules rules = scoring.breedingRules();
    MixSettings fresh;
    fresh.randomLinesPercent = 100;
    fresh.rules = &rules;
    const std::vector<Word> noPool(static_cast<std::size_t>(kPageWords) * 2);
    Xoshiro256 rng(std::uint64_t{2121} + static_cast<std::uint64_t>(population));
    std::vector<RunPage> pages(kBenchPages);
    for (RunPage& page : pages) {
        if (population == kChaseRandomWords) {
            for (int l = 1; l <= lines; ++l)
                page[static_cast<std::size_t>(l)] = static_cast<Word>(rng.next());
        } else {
            mixPage(std::span<Word>(page), noPool, lines, 1, 1, fresh, rng);
        }
    }
    double checksum = 0.0;
    double ran = 0.0;
    for (const RunPage& page : pages) {
        const PageScore r = scoring.scorePage(page, lines, weakest);
        checksum += r.code + r.linesRun + (r.score < 1e12 ? r.score : 1.0);
        ran += r.ran ? 1.0 : 0.0;
    }
    std::int64_t linesRun = 0;
    std::size_t k = 0;
    for (auto _ : state) {
        linesRun += scoring.scorePage(pages[k], lines, weakest).linesRun;
        k = (k + 1) % pages.size();
    }
    reportRates(state, linesRun, checksum);
    state.counters["ran_%"] = 100.0 * ran / static_cast<double>(pages.size());
}
BENCHMARK(BM_ScoreChasePages)->ArgName("population")->Arg(kChaseRandomWords)->Arg(kChaseFreshLines);

}  // namespace
