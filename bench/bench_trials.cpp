// Speed of trial creation: a dynamic set of 20 trials of 100 steps for the
// Playground's seven balls, with one movement row per ball (towards, away, a
// tangent, an orbit each way, an angle and an expansion), with and without
// spreading step 1 over every step first; and a static set of 20 trials of
// seven objects with 32 properties each, a third Fixed, a third Random 30%
// and a third Rand Range, drawn from the engine's generator. Each case
// reports a checksum of the values it wrote, which must not change when the
// code gets faster.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/ShippedData.h"
#include "display/prjObjectDisplay.h"
#include "engine/Random.h"
#include "library/TrialData.h"
#include "library/prjFileHandlingRoutines.h"
#include "trials/DynamicGeneratorRules.h"
#include "trials/MovementRules.h"
#include "trials/StaticTrialGenerator.h"

namespace {

using namespace quovix;

constexpr int kX = 1, kY = 2, kSpeed = 3, kRadius = 4;

// The Playground's shipped static set, its ten trials repeated to twenty.
bool playgroundStartingStates() {
    const std::filesystem::path file = shippedDataFolder("first-run") / "Factory" / "Trials" / "Playground" /
                                       "Static" / "2017-02-20@09.12.00 Playground Start V001.qpkt";
    std::int32_t trials = 0, steps = 0, counter = 0;
    TrialSetNames names;
    TrialSetHeader header;
    if (!ProcessTrialSetReaderPFHR({}, file, trials, steps, counter, names, header) || trials < 10)
        return false;
    for (int t = 11; t <= 20; ++t) {
        for (int k = 1; k <= 7; ++k) {
            for (int p = 1; p <= 5; ++p) dblTrialValuesGP(k, p, t, 1) = dblTrialValuesGP(k, p, t - 10, 1);
        }
    }
    return true;
}

MovementPlan sevenBallPlan() {
    MovementPlan plan;
    plan.trials = 20;
    plan.steps = 100;
    plan.propertyX = kX;
    plan.propertyY = kY;
    plan.propertyRadius = kRadius;
    plan.propertySpeed = kSpeed;
    plan.rows = {{1, kActionTowards, 2, 0},
                 {2, kActionAway, 3, 0},
                 {3, kActionClockwiseTangent, 4, 0},
                 {4, kActionClockwiseOrbit, 5, 0},
                 {5, kActionAntiClockwiseOrbit, 6, 0},
                 {6, kActionAngle, 0, 270},
                 {7, kActionExpand, 0, 2}};
    return plan;
}

double checksum(const TrialValueArray& values) {
    double sum = 0;
    for (int t = 1; t <= 20; ++t) {
        for (int k = 1; k <= 7; ++k)
            sum += values(k, kX, t, 100) + values(k, kY, t, 100) + values(k, kRadius, t, 100);
    }
    return sum;
}

void BM_DynamicTrials(benchmark::State& state) {
    if (!playgroundStartingStates()) {
        state.SkipWithError("the Playground's starting states cannot be read");
        return;
    }
    const MovementPlan plan = sevenBallPlan();
    for (auto _ : state) {
        SetupAllTrialsPOD();
        generateDynamicTrials(plan, dblTrialValuesGP);
        benchmark::ClobberMemory();
    }
    state.counters["checksum"] = checksum(dblTrialValuesGP);
}
BENCHMARK(BM_DynamicTrials)->Unit(benchmark::kMillisecond);

void BM_DynamicTrialsRulesOnly(benchmark::State& state) {
    if (!playgroundStartingStates()) {
        state.SkipWithError("the Playground's starting states cannot be read");
        return;
    }
    SetupAllTrialsPOD();
    const MovementPlan plan = sevenBallPlan();
    for (auto _ : state) {
        generateDynamicTrials(plan, dblTrialValuesGP);
        benchmark::ClobberMemory();
    }
    state.counters["checksum"] = checksum(dblTrialValuesGP);
}
BENCHMARK(BM_DynamicTrialsRulesOnly)->Unit(benchmark::kMillisecond);

// Seven objects of 32 properties each: property j is Fixed, Random 30% or
// Rand Range by j modulo 3.
void BM_StaticTrials(benchmark::State& state) {
    CurrentQuosRecord record;
    record.strPropertyNames.push_back("");
    for (int j = 1; j <= 32; ++j) record.strPropertyNames.push_back("P" + std::to_string(j));
    record.Objects.resize(8);
    StartOptions options;
    for (int k = 1; k <= 7; ++k) {
        CurrentObjectRecord& object = record.Objects[static_cast<std::size_t>(k)];
        object.strPropertyNames = record.strPropertyNames;
        object.dblValues.assign(33, 0);
        object.dblRangeFrom.assign(33, 0);
        object.dblRangeTo.assign(33, 0);
        for (int j = 1; j <= 32; ++j) {
            object.dblValues[static_cast<std::size_t>(j)] = 100.0 * k + j;
            object.dblRangeFrom[static_cast<std::size_t>(j)] = j;
            object.dblRangeTo[static_cast<std::size_t>(j)] = 10.0 * j;
            options.choose(k, j, kStatesColumnFixed + j % 3);
        }
    }
    const std::vector<int> objects = {1, 2, 3, 4, 5, 6, 7};
    for (auto _ : state) {
        engine::Random32BitWordSeed(2026, 12, 14);
        generateStaticTrials(record, options, objects, 20, dblTrialValuesGP);
        benchmark::ClobberMemory();
    }
    double sum = 0;
    for (int t = 1; t <= 20; ++t) sum += dblTrialValuesGP(7, 32, t, 1);
    state.counters["last"] = sum;
}
BENCHMARK(BM_StaticTrials)->Unit(benchmark::kMicrosecond);

}  // namespace
