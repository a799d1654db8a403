// Speed of the simulator (class 34): simulations and lines run per second, for pages of different
// lengths and runs of different numbers of steps, and for the example Environment as a run scores it. Each
// case reports a checksum of its scores, statuses and lines, which must not change when the code gets faster.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/PageUnpack.h"
#include "engine/Random.h"
#include "engine/Simulator.h"
#include "factory_run/SimulatorScoring.h"
#include "language/CurrentNumberLookups.h"
#include "language/EnvironmentService.h"
#include "library/FirstRunLibrary.h"
#include "library/TrialData.h"
#include "library/prjFileHandlingRoutines.h"
#include "library/prjGridVetting.h"
#include "library/prjLibraryLookups.h"
#include "simulator/SimulatorCriteria.h"

namespace {

using namespace quovix::engine;

constexpr int kBenchNextStep = 1;
constexpr int kBenchWait = 2;
constexpr int kBenchRight = 3;  // class 21: R.X + 1 ==> NextStep(R.X)
constexpr int kBenchChase = 4;  // class 22: halfway to S: (R.X + S.X) / 2 ==> NextStep(R.X)
constexpr int kBenchBusy = 5;   // class 21: loops R.Y times
constexpr int kBenchTrial = 1;

struct SimulationBench {
    std::vector<std::int32_t> table =
        std::vector<std::int32_t>(kRecordStride * kLinesPerMethod * kMethodSlots);
    std::vector<std::int32_t> lines = std::vector<std::int32_t>(METHODS_MAX);
    std::vector<std::int32_t> classes = std::vector<std::int32_t>(METHODS_MAX);
    std::vector<double> values = std::vector<double>(kTrialBlock * (TRIALS_MAX + 1) * (STEPS_MAX + 1));
    std::vector<double> criteria = std::vector<double>(kCriteriaSize);
    std::vector<std::int32_t> objectMethods = std::vector<std::int32_t>(kObjectMethodTableSize);
    std::vector<std::int32_t> attached = std::vector<std::int32_t>(METHODS_MAX);
    std::vector<double> env = std::vector<double>(ENV_PROPERTIES_MAX + 1);
    BuiltinTable builtins;
    std::unique_ptr<PageSimulator> simulator = std::make_unique<PageSimulator>();

    SimulationBench() {
        builtins.set(kBenchNextStep, BuiltinKind::nextStep);
        builtins.set(kBenchWait, BuiltinKind::wait);
        classes[kBenchNextStep] = 1;
        classes[kBenchWait] = 21;
        method(kBenchRight, 21, {{0, 0, 0, 0, 4, 1, 6, 0, 0, 0, 0}, {7, 0, 0, 0, 4, 1, 0, 0, 0, 1, 0}});
        method(kBenchChase, 22,
               {{0, 0, 0, 0, 4, 1, 5, 1, 0, 0, 0},
                {0, 0, 0, 3, 0, 0, 7, 0, 0, 0, 0},
                {7, 0, 0, 0, 4, 1, 0, 0, 0, 1, 0}});
        method(kBenchBusy, 21, {{0, 1, 0, 0, 1, 0, 6, 0, 0, 0, 0}, {2, 1, 0, 0, 4, 2, 0, 0, 0, 0, 0}});
        classes[0] = 34;
        for (int o = 1; o <= OBJECTS_MAX; ++o) {
            value(o, 1) = 10.0 * o;
            value(o, 2) = 40.0;
        }
        // Failure: object 1 at X >= 1e6; success: object 1 at X = -1; end state: X >= 0 awards X.
        row(kCriteriaFailure, 1, 5, 1e6);
        row(kCriteriaSuccess, 1, 1, -1.0);
        row(kCriteriaEndState, 1, 5, 0.0);
        criteria[kCriteriaEndState + kCriteriaSets * kCriteriaRows * 9] = 0;
        criteria[kCriteriaEndState + kCriteriaSets * kCriteriaRows * 10] = 1;
        criteria[kCriteriaEndState + kCriteriaSets * kCriteriaRows * 11] = 1;
        simulator->setBuiltins(&builtins);
    }
    double& value(int object, int prop) { return values[object + 8 * (prop + 33 * (kBenchTrial + 21 * 1))]; }
    void method(int m, std::int32_t c, std::initializer_list<std::array<std::int32_t, 11>> code) {
        int l = 0;
        for (const auto& fields : code) {
            std::int32_t* r = table.data() + kRecordStride * (++l + kLinesPerMethod * m);
            for (int f = 0; f < 11; ++f) r[f + 1] = fields[static_cast<std::size_t>(f)];
        }
        lines[m] = l;
        classes[m] = c;
    }
    void row(int set, int object, int relation, double v) {
        const double cells[] = {0, double(object), 1, double(relation), 1, 0, 0, v, 3, 1, 0, 0, 0, 1};
        for (int c = 1; c <= 13; ++c) criteria[set + kCriteriaSets * kCriteriaRows * c] = cells[c];
    }
    // Objects 2..7 run `perObject` Methods each: moving right, chasing the intelligent object, or busy.
    void objects(int perObject, int kind) {
        for (int o = 2; o <= OBJECTS_MAX; ++o)
            for (int i = 1; i <= perObject; ++i) {
                const int m = kind == 0 ? (i % 2 == 1 ? kBenchRight : kBenchChase) : kBenchBusy;
                objectMethods[objectMethodIndex(o, 1, i)] = m;
                objectMethods[objectMethodIndex(o, 2, m)] = 1;
            }
    }
    // A page of `n` lines cycling through moving, chasing object 3 and waiting, for 1..3 steps each.
    void page(int n) {
        const int callees[] = {kBenchRight, kBenchChase, kBenchWait};
        for (int l = 1; l <= n; ++l) {
            std::int32_t* r = table.data() + kRecordStride * l;
            r[fieldType] = 7;
            r[fieldMethod] = callees[l % 3];
            r[fieldRHS1] = 0;
            r[fieldRHS2] = 2;
            r[fieldSteps] = l % 3;
        }
        lines[0] = n;
    }
    void configure(int steps) {
        SimulationSetup setup;
        setup.criteria = criteria.data();
        setup.envProperties = env.data();
        setup.envPropertiesUb = ENV_PROPERTIES_MAX;
        setup.attachedMethods = attached.data();
        setup.objectMethods = objectMethods.data();
        setup.intelligentObject = 1;
        setup.trial = kBenchTrial;
        setup.steps = steps;
        setup.failurePoints = 1.0;
        setup.successPoints = 0.5;
        setup.trialValues = values.data();
        simulator->configure(setup);
    }
    SimulationRequest request() {
        SimulationRequest q;
        q.trialValues = values.data();
        q.methodTable = table.data();
        q.methodLines = lines.data();
        q.methodClasses = classes.data();
        return q;
    }
};

// The checksum is taken once, outside the timed loop, so it does not depend on the iteration count.
void reportSimulationRates(benchmark::State& state, std::int64_t steps, std::int64_t lines, double checksum) {
    state.counters["simulations/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
    state.counters["checksum"] = checksum;
}

double simulationChecksum(const SimulationResult& r, const PageSimulator& simulator) {
    return r.score + r.status + r.stepsRun + r.linesRun + simulator.lastState().total;
}

// One valid page simulated again and again: args steps, page lines, Methods per other object.
void BM_SimulateValidPage(benchmark::State& state) {
    SimulationBench b;
    b.objects(static_cast<int>(state.range(2)), 0);
    b.page(static_cast<int>(state.range(1)));
    b.configure(static_cast<int>(state.range(0)));
    const SimulationRequest request = b.request();
    const SimulationResult once = b.simulator->run(request);
    const double checksum = simulationChecksum(once, *b.simulator);
    std::int64_t steps = 0;
    std::int64_t lines = 0;
    for (auto _ : state) {
        const SimulationResult r = b.simulator->run(request);
        steps += r.stepsRun - 1;
        lines += b.simulator->lastState().total;
    }
    reportSimulationRates(state, steps, lines, checksum);
}
BENCHMARK(BM_SimulateValidPage)
    ->Args({10, 8, 2})
    ->Args({50, 8, 2})
    ->Args({100, 1, 0})
    ->Args({100, 8, 2})
    ->Args({100, 32, 2})
    ->Args({100, 32, 4});

// Pages of random words, unpacked into slot 0 one after the other (most end early in a run error).
void BM_SimulateRandomPages(benchmark::State& state) {
    SimulationBench b;
    b.objects(2, 0);
    b.configure(STEPS_MAX);
    constexpr int kPages = 1024;
    Xoshiro256 random(34);
    std::vector<std::array<Word, 33>> pages(kPages);
    std::vector<std::int32_t> pageLines(kPages);
    for (int p = 0; p < kPages; ++p) {
        pageLines[p] = random.range(1, 32);
        for (int l = 1; l <= 32; ++l) pages[p][l] = static_cast<Word>(random.next());
    }
    const SimulationRequest request = b.request();
    auto simulate = [&](int p) {
        MethodZeroArrayFromCurrencyArray(b.table.data(), pages[p].data(), pageLines[p], 34);
        b.lines[0] = pageLines[p];
        return b.simulator->run(request);
    };
    double checksum = 0.0;
    for (int p = 0; p < kPages; ++p) checksum += simulationChecksum(simulate(p), *b.simulator);
    std::int64_t steps = 0;
    std::int64_t lines = 0;
    int p = 0;
    for (auto _ : state) {
        const SimulationResult r = simulate(p);
        p = (p + 1) % kPages;
        steps += r.stepsRun - 1;
        lines += b.simulator->lastState().total;
    }
    reportSimulationRates(state, steps, lines, checksum);
}
BENCHMARK(BM_SimulateRandomPages);

// Objects whose Methods loop 40 times in every step: the interpreter's share dominates.
void BM_SimulateBusyObjects(benchmark::State& state) {
    SimulationBench b;
    b.objects(4, 1);
    b.page(8);
    b.configure(STEPS_MAX);
    const SimulationRequest request = b.request();
    const SimulationResult once = b.simulator->run(request);
    const double checksum = simulationChecksum(once, *b.simulator);
    std::int64_t steps = 0;
    std::int64_t lines = 0;
    for (auto _ : state) {
        const SimulationResult r = b.simulator->run(request);
        steps += r.stepsRun - 1;
        lines += b.simulator->lastState().total;
    }
    reportSimulationRates(state, steps, lines, checksum);
}
BENCHMARK(BM_SimulateBusyObjects);

// --- the example Environment, as a class-34 run of the program sees it

namespace playground {

using namespace quovix;

constexpr std::int32_t kGreenBall = 3;
constexpr int kPlaygroundObjects = 7;

// A data root of its own holding the first-run Library; the Playground built and its Methods compiled as
// the Factory does, its static trial set read.
struct PlaygroundWorld {
    std::filesystem::path root;
    bool ready = false;

    PlaygroundWorld() {
        char pattern[] = "/tmp/quovix-bench-playground-XXXXXX";
        if (mkdtemp(pattern) == nullptr) return;
        root = pattern;
        setenv("QUOVIX_ROOT", root.c_str(), 1);
        if (installFirstRunLibrary() <= 0) return;
        // The name lists start-up builds, which the compiler checks names against.
        MakeProhibitedWordsListPGV();
        MakeMethodsRequiredListPGV();
        MakeRestrictedWordsListPGV();
        QuovsListAssemblerPL();
        lngMethodClassGP = 34;
        FillEnvironmentComboBox(34);
        if (!CurrentQuosCreation("Playground") || !FillCurrentMethodArray()) return;
        lngObjectCountGP = kPlaygroundObjects;
        const std::filesystem::path folder = root / "Factory" / "Trials" / "Playground" / "Static";
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            std::int32_t trials = 0, steps = 0, counter = 0;
            TrialSetNames names;
            TrialSetHeader header;
            ready = ProcessTrialSetReaderPFHR({}, entry.path(), trials, steps, counter, names, header);
        }
    }
    ~PlaygroundWorld() {
        std::error_code error;
        if (!root.empty()) std::filesystem::remove_all(root, error);
    }
};

// Row i of a set: Green Ball's property compared with a typed number, then the connector.
CriteriaRowContents greenBallRow(int property, int relation, double value, int connector) {
    CriteriaRowContents row;
    row.objectA = kGreenBall;
    row.propertyA = property;
    row.relationship = relation;
    row.q1 = 1;
    row.value = std::to_string(value);
    row.andOr = connector;
    return row;
}

// The set-up of the program's own road, exported by the set-up's core: failure when Green Ball passes 250
// to the right of its start or 500 above it (1 point a step), success when it is 125 right and 125 above
// (-0.5 points a step), and the same region awarding 1000 at the end.
SimulatorSetupValues playgroundSetup(std::int32_t steps) {
    const double x0 = dblTrialValuesGP(kGreenBall, 1, 1, 1);
    const double y0 = dblTrialValuesGP(kGreenBall, 2, 1, 1);
    SimulatorSetupValues values;
    CriteriaGridContents failure{};
    failure[0] = greenBallRow(1, 4, x0 + 250, kConnectorOr);
    failure[1] = greenBallRow(2, 4, y0 + 500, kConnectorDone);
    CriteriaGridContents success{};
    success[0] = greenBallRow(1, 5, x0 + 125, kConnectorAnd);
    success[1] = greenBallRow(2, 5, y0 + 125, kConnectorDone);
    CriteriaGridContents endState = success;
    endState[1].q2 = 1;
    endState[1].award = "1000";
    endState[1].done = 1;
    exportCriteriaSet(values.dblSimulatorSetupGP, engine::kCriteriaFailure, failure);
    exportCriteriaSet(values.dblSimulatorSetupGP, engine::kCriteriaSuccess, success);
    exportCriteriaSet(values.dblSimulatorSetupGP, engine::kCriteriaEndState, endState);
    values.lngNumberOfStepsFP = steps;
    values.dblPointsPerStepFailureFP = 1.0;
    values.dblPointsPerStepSuccessFP = -0.5;
    return values;
}

// Eight single-step calls of Green Ball's Methods that bring it back to where it began, so that every pass
// simulates all the steps: East, South, West, North, Wait, East, West, Wait.
RunPage playgroundPage(SimulatorScoring& scoring) {
    const char* calls[] = {"StepEast", "StepSouth", "StepWest", "StepNorth",
                           "Wait",     "StepEast",  "StepWest", "Wait"};
    RunPage page{};
    for (int l = 1; l <= 8; ++l) {
        engine::InstructionRecord record{};
        record[engine::fieldType] = 7;
        record[engine::fieldMethod] = QuoCurrentNumberFromShortNamePVBS("METHODS", calls[l - 1]);
        page[static_cast<std::size_t>(l)] = engine::InstructionsToCurrency(record);
    }
    scoring.adjustPage(page, 8);
    return page;
}

}  // namespace playground

// The example Environment's seven balls, their Methods as a run compiles them, the set-up's criteria in
// all three sets, Green Ball's page of 8 single-step calls, 100 steps; each pass scored as the run scores
// a page. Object-steps count every ball in every simulated step.
void BM_SimulatePlayground(benchmark::State& state) {
    using namespace quovix;
    playground::PlaygroundWorld world;
    if (!world.ready) {
        state.SkipWithError("the first-run Library could not be read");
        return;
    }
    SimulationRunInput input;
    input.lngIntelligentObjectFP = playground::kGreenBall;
    input.lngSimulatorTrialGP = 1;
    input.blnSingleStepGP = true;
    input.lngObjectCountGP = playground::kPlaygroundObjects;
    input.seed = 34;
    input.setup = playground::playgroundSetup(engine::STEPS_MAX);
    SimulatorScoring scoring(input);
    const RunPage page = playground::playgroundPage(scoring);
    const PageScore once = scoring.scorePage(page, 8, 0.0);
    const double checksum = once.score + once.code + scoring.stepsRun() + scoring.linesRunByAll();
    std::int64_t steps = 0;
    std::int64_t lines = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(scoring.scorePage(page, 8, 0.0));
        steps += scoring.stepsRun() - 1;
        lines += scoring.linesRunByAll();
    }
    reportSimulationRates(state, steps, lines, checksum);
    state.counters["object-steps/s"] = benchmark::Counter(
        static_cast<double>(steps * playground::kPlaygroundObjects), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulatePlayground);

}  // namespace
