// Speed of the scorer: pages scored and lines run per second, per kind of page.
// Each case reports a checksum of its scores, which must not change when the
// code gets faster.

#include <benchmark/benchmark.h>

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

// Random pages of random words, per class family.
void BM_ScoreRandomPages(benchmark::State& state) {
    BenchArrays a;
    const auto methodClass = static_cast<std::int32_t>(state.range(0));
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

}  // namespace
