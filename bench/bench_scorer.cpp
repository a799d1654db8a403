// Speed of the scorer: pages scored and lines run per second, per kind of page.
// Each case reports a checksum of its scores, which must not change when the
// code gets faster.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

#include "BenchEngineArrays.h"
#include "engine/Random.h"
#include "engine/Scorer.h"

namespace {

using namespace quovix::engine;

struct BenchArrays : bench::BenchEngineArrays {
    BenchArrays() {
        for (int t = 1; t <= TRIALS_MAX; ++t) {
            inputs[1 + 6 * t] = t;
            inputs[2 + 6 * t] = 0.5 * t;
            targets[kTrialBlock * t] = 1.5 * t * t;
        }
    }
    void setLine(int m, int l, std::int32_t type, std::int32_t lhs, std::int32_t a, std::int32_t opr,
                 std::int32_t b, std::int32_t go = 0, std::int32_t method = 0) {
        std::int32_t* r = record(m, l);
        r[fieldType] = type;
        r[fieldLHS] = lhs;
        r[fieldRHS1] = a;
        r[fieldOpr] = opr;
        r[fieldRHS2] = b;
        r[fieldGoto] = go;
        r[fieldMethod] = method;
    }
};

// The checksum is taken once, outside the timed loop, so it does not depend on the iteration count.
void reportRates(benchmark::State& state, std::int64_t lines, double checksum) {
    state.counters["pages/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
    state.counters["checksum"] = checksum;
}

// Scores the page of slot 0 over the given number of trials, again and again.
void scoreOnePageRepeatedly(benchmark::State& state, const BenchArrays& a, std::int32_t trials) {
    PageScorer scorer;
    const ScoreRequest request = a.request(trials);
    const ScoreResult once = scorer.score(request);
    const double checksum = once.score + once.code + once.linesRun;
    std::int64_t lines = 0;
    for (auto _ : state) lines += scorer.score(request).linesRun;
    reportRates(state, lines, checksum);
}

// A valid 8-line class-2 page over 10 trials (it computes R * S * 3 the long way).
void BM_ScoreValidEightLinePage(benchmark::State& state) {
    BenchArrays a;
    a.classes[0] = 2;
    a.lines[0] = 8;
    a.setLine(0, 1, 0, 1, 4, 2, 5);     // bx = R * S
    a.setLine(0, 2, 0, 2, 1, 0, 1);     // cx = bx + bx
    a.setLine(0, 3, 0, 0, 2, 0, 1);     // ax = cx + bx
    a.setLine(0, 4, 0, 3, 6, 0, 6);     // dx = 1 + 1
    a.setLine(0, 5, 0, 3, 3, 1, 7);     // dx = dx - 2
    a.setLine(0, 6, 3, 3, 6, 1, 6, 7);  // if dx >= 1 - 1 then goto 8
    a.setLine(0, 7, 0, 0, 0, 2, 7);     // ax = ax * 2 (skipped)
    a.setLine(0, 8, 0, 0, 0, 0, 3);     // ax = ax + dx
    scoreOnePageRepeatedly(state, a, 10);
}
BENCHMARK(BM_ScoreValidEightLinePage);

// A page that loops until the line limit of each trial stops it.
void BM_ScoreLoopingPage(benchmark::State& state) {
    BenchArrays a;
    a.classes[0] = 1;
    a.lines[0] = 2;
    a.setLine(0, 1, 0, 0, 0, 0, 6);     // ax = ax + 1
    a.setLine(0, 2, 2, 0, 0, 0, 6, 0);  // if ax < ax + 1 then goto 1
    scoreOnePageRepeatedly(state, a, 1);
}
BENCHMARK(BM_ScoreLoopingPage);

// A page calling a Library Method of its class.
void BM_ScorePageCallingAMethod(benchmark::State& state) {
    BenchArrays a;
    a.classes[0] = 2;
    a.lines[0] = 2;
    a.classes[1] = 2;
    a.lines[1] = 2;
    a.setLine(1, 1, 0, 0, 4, 2, 5);        // ax = R * S
    a.setLine(1, 2, 0, 0, 0, 2, 5);        // ax = ax * S
    a.setLine(0, 1, 7, 1, 4, 0, 5, 0, 1);  // bx = M1(R, S)
    a.setLine(0, 2, 0, 0, 1, 0, 1);        // ax = bx + bx
    scoreOnePageRepeatedly(state, a, 10);
}
BENCHMARK(BM_ScorePageCallingAMethod);

// Random pages of random words, per class family. The classes whose R (and S) name objects get object
// numbers of the fixture's seven objects as inputs, and the objects property values, so that their pages
// are run and scored rather than refused before they start.
void BM_ScoreRandomPages(benchmark::State& state) {
    BenchArrays a;
    const auto methodClass = static_cast<std::int32_t>(state.range(0));
    if (hasObjectParams(methodClass)) {
        for (int t = 1; t <= TRIALS_MAX; ++t) {
            a.inputs[1 + 6 * t] = 1 + t % OBJECTS_MAX;
            a.inputs[2 + 6 * t] = 1 + (t + 3) % OBJECTS_MAX;
            for (int o = 1; o <= OBJECTS_MAX; ++o)
                for (int p = 1; p <= PROPERTIES_MAX; ++p) a.value(o, p, t, 1) = 10.0 * o + p + 0.25 * t;
        }
    }
    Xoshiro256 rng(std::uint64_t{42});
    constexpr int kPages = 256;
    std::vector<std::vector<std::int32_t>> pages(kPages);
    for (auto& p : pages) {
        p.resize(kRecordStride * kLinesPerMethod);
        for (int l = 1; l <= 8; ++l) {
            InstructionRecord rec{};
            InstructionsFromCurrency(rec, static_cast<Word>(rng.next()), methodClass);
            std::copy(rec.begin(), rec.end(), p.begin() + kRecordStride * l);
        }
    }
    a.classes[0] = methodClass;
    a.lines[0] = 8;
    PageScorer scorer;
    auto scorePage = [&](std::size_t i) {
        const auto& p = pages[i % kPages];
        std::copy(p.begin(), p.end(), a.table.begin());
        return scorer.score(a.request(10));
    };
    double checksum = 0.0;
    for (std::size_t i = 0; i < kPages; ++i) {
        const ScoreResult r = scorePage(i);
        checksum += r.code + r.linesRun + (r.score < 1e12 ? r.score : 0.0);
    }
    std::int64_t lines = 0;
    std::size_t i = 0;
    for (auto _ : state) lines += scorePage(i++).linesRun;
    reportRates(state, lines, checksum);
}
BENCHMARK(BM_ScoreRandomPages)->Arg(1)->Arg(2)->Arg(3)->Arg(11)->Arg(12)->Arg(13)->Arg(14);

// Found Methods of class 1 as the search finds them, and the same Methods written as straight-line C++:
// x² + x in two lines, x⁴ + x³ + x² + x in six (Horner's form). Each native function does the very same
// operations in the same order, so both give the same answers to the last bit.
double nativeFoundMethod(int lines, double x) {
    if (lines == 2) return x * x + x;
    return (((x + 1.0) * x + 1.0) * x + 1.0) * x;
}

void setFoundMethod(BenchArrays& a, int lines) {
    a.classes[0] = 1;
    a.lines[0] = lines;
    if (lines == 2) {
        a.setLine(0, 1, 0, 0, 4, 2, 4);  // ax = R * R
        a.setLine(0, 2, 0, 0, 0, 0, 4);  // ax = ax + R
        return;
    }
    for (int l = 1; l <= 6; l += 2) {
        a.setLine(0, l, 0, 0, l == 1 ? 4 : 0, 0, 6);  // ax = R + 1, then ax = ax + 1
        a.setLine(0, l + 1, 0, 0, 0, 2, 4);           // ax = ax * R
    }
}

// The same scoring as the engine's, written out here as a compiler would have it from the formula: each
// trial's error |answer - target| / |target| (|answer - target| for a target of 0; a NaN counts as
// infinite; at least 1e-16), and the score n² over their sum. Inline, as the twin of a compiled Method
// would be: no call per trial.
inline double nativeTrialError(double answer, double target) {
    double e = target != 0.0 ? std::fabs(answer - target) / std::fabs(target) : std::fabs(answer - target);
    if (std::isnan(e)) e = HUGE_VAL;
    return std::max(e, 1e-16);
}

inline double nativeScore(const BenchArrays& a, int lines, std::int32_t trials) {
    double errorSum = 0.0;
    for (int t = 1; t <= trials; ++t)
        errorSum +=
            nativeTrialError(nativeFoundMethod(lines, a.inputs[1 + 6 * t]), a.targets[kTrialBlock * t]);
    const double n = trials;
    return n * n / errorSum;
}

// A found Method scored again and again over ten trials (x = 1..10) through the engine and through its
// native twin, in alternating rounds so that the machine's changes of speed touch both alike; each figure
// is the fastest round's time per page. The engine is given the Method's words, as the run gives them,
// and keeps a page scored again decoded; the second engine figure gives it the words in two spellings
// that differ only in a spare bit, taken in turn, so that every page is decoded afresh as every new page
// of a search is.
void BM_FoundMethodAgainstNative(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    constexpr std::int32_t kTrials = 10;
    constexpr int kPagesPerRound = 20000;
    using Clock = std::chrono::steady_clock;
    BenchArrays a;
    setFoundMethod(a, lines);
    for (int t = 1; t <= kTrials; ++t) a.targets[kTrialBlock * t] = nativeFoundMethod(lines, t);
    PageScorer scorer;
    ScoreRequest request = a.request(kTrials);
    request.onlyPageChanged = true;  // as the run: only the page may change, the Library is kept
    request.sameTrials = true;       // and the trials are the same for every page
    const ScoreResult once = scorer.score(request);
    std::array<std::array<Word, kLinesPerMethod>, 2> spellings{};
    for (int l = 1; l <= lines; ++l) {
        InstructionRecord rec{};
        std::copy(a.record(0, l), a.record(0, l) + kRecordStride, rec.begin());
        spellings[0][static_cast<std::size_t>(l)] = InstructionsToCurrency(rec);
        spellings[1][static_cast<std::size_t>(l)] =
            spellings[0][static_cast<std::size_t>(l)] | 1;  // bit 0: spare
    }
    request.pageWords = spellings[0].data();
    PageScorer decodingScorer;
    ScoreRequest decoding = request;
    double interpreted = 1e300;
    double interpretedDecoding = 1e300;
    double native = 1e300;
    double sink = 0.0;
    auto since = [](Clock::time_point start) {
        return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    };
    for (auto _ : state) {
        auto start = Clock::now();
        for (int i = 0; i < kPagesPerRound; ++i) sink += scorer.score(request).score;
        interpreted = std::min(interpreted, since(start));
        start = Clock::now();
        for (int i = 0; i < kPagesPerRound; ++i) {
            decoding.pageWords = spellings[static_cast<std::size_t>(i & 1)].data();
            sink += decodingScorer.score(decoding).score;
        }
        interpretedDecoding = std::min(interpretedDecoding, since(start));
        start = Clock::now();
        for (int i = 0; i < kPagesPerRound; ++i) {
            benchmark::DoNotOptimize(a.inputs.data());
            sink += nativeScore(a, lines, kTrials);
        }
        native = std::min(native, since(start));
    }
    benchmark::DoNotOptimize(sink);
    interpreted /= kPagesPerRound;
    interpretedDecoding /= kPagesPerRound;
    native /= kPagesPerRound;
    state.counters["interpreted_ns"] = interpreted;
    state.counters["interpreted_decoding_ns"] = interpretedDecoding;
    state.counters["native_ns"] = native;
    state.counters["ratio"] = interpreted / native;
    state.counters["ratio_decoding"] = interpretedDecoding / native;
    state.counters["checksum"] = once.score + once.code + once.linesRun;
    state.counters["native_checksum"] = nativeScore(a, lines, kTrials) + lines * kTrials;
}
BENCHMARK(BM_FoundMethodAgainstNative)->ArgName("lines")->Arg(2)->Arg(6)->Iterations(40);

}  // namespace
