#pragma once
// The run's side of a simulation run (class 34): every line of a made page
// becomes a call of one of the intelligent object's Methods, and each page
// is scored by simulating the chosen trial with the engine's simulator
// against the Simulator set-up's criteria.
//
// A scoring takes copies of everything it needs when it is made, so a review
// or a new Environment chosen meanwhile cannot change a running search, and
// the simulation's parameters reach its simulator once per run or review
// start. Making it sets lngStepsGP and a saved success writes the program's
// trial values, so it belongs to the window's thread.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/BuiltinMethods.h"
#include "engine/Random.h"
#include "engine/Simulator.h"
#include "factory_run/ReviewStepper.h"
#include "factory_run/SearchRunner.h"
#include "language/CurrentEnvironment.h"
#include "library/TrialData.h"

namespace quovix {

// The criteria array: set 0..3, row 0..9, column 0..13, the first index fastest (the engine's layout).
using SimulatorCriteriaArray = std::array<double, engine::kCriteriaSize>;

// What the Simulator set-up hands to a run: the criteria array, the number of steps and the points per step.
struct SimulatorSetupValues {
    SimulatorCriteriaArray dblSimulatorSetupGP{};
    std::int32_t lngNumberOfStepsFP = engine::STEPS_MAX;
    double dblPointsPerStepFailureFP = 0.0;
    double dblPointsPerStepSuccessFP = 0.0;
};

// The values the Simulator set-up writes and the run window reads: one record for the program's life, so
// the criteria array keeps one address. Until a set-up is completed they are the start values: every
// criterion 0 (three blank sets), 100 steps, no points.
extern SimulatorSetupValues SimulatorSetupGP;
// Back to the start values (tests; nothing in the program clears the criteria).
void resetSimulatorSetup();

// Whether any page could score under these values: some set is in use or a step earns points. With
// nothing set up, a search could never reach a success score.
bool simulatorSetupCanScore(const SimulatorSetupValues& values);

struct SimulationRunInput {
    std::int32_t lngIntelligentObjectFP = 0;  // 1 to 7
    std::int32_t lngSimulatorTrialGP = 1;     // the trial simulated
    bool blnSingleStepGP = false;             // every call runs for one step
    std::int32_t lngObjectCountGP = 0;        // objects of the Environment
    std::uint64_t seed = 0;                   // Method draws repeat from it; 0: from the engine's generator
    // The property associations' X and Y when they are set (associatedPositionProperties()), else 0 and 0
    // (the Environment's XAxis and YAxis then), for the angle between two objects.
    engine::PositionProperties associatedPosition;
    // The display's colours, written into the trial set a success saves.
    std::int32_t lngBackgroundColour = 0;
    std::int32_t lngForegroundColour = 0;
    SimulatorSetupValues setup;
};

// A simulation call that failed before the simulator answered: a failure, never "ran to the end".
inline constexpr double kSimulatorCallFailed = -2.0;

// The object method table: object 0..7, kind 0..2, index 0..128 (engine::objectMethodIndex). Kind 1,
// index j: the current number of object i's j-th Method; kind 2, index n: the secondary object of object
// i's Method numbered n. Names with no current number are left out (and logged).
void ObjectMethodArrayBuilderPQ(std::vector<std::int32_t>& table, std::int32_t objectCount);

// Why a simulation run cannot start with this intelligent object ("" when it can): it needs at least one
// Method that is in the current method table.
std::string simulationSetupProblem(std::int32_t intelligentObject);

// The name a successful simulation's trial set takes behind its stamp: "from '", the run title as a file
// name can hold it (fileNameTextFromTitle), "' Score is ", the score and ".qpkt".
std::string simulationTrialSetName(std::string_view runTitle, double score);

class SimulatorScoring : public PageScoring {
public:
    // From the current Environment, its compiled Methods and the trial values, as they are now.
    explicit SimulatorScoring(const SimulationRunInput& input);

    // Every line 1..lines becomes a call of the intelligent object's Methods.
    void adjustPage(RunPage& page, std::int32_t lines) override;
    bool adjustsPages() const override { return true; }
    PageScore scorePage(const RunPage& page, std::int32_t lines, double weakestPoolScore) override;
    // Saves the successful page's simulated trial as a trial set in the Environment's Simulation folder.
    void successSaved(const RunState& state, const SuccessWrite& write) override;

    // The classic procedures over this scoring's copies.
    RunPage SimulatorAdjustedMethod(const RunPage& page, std::int32_t lines);
    double Simulator(std::int32_t& lngLinesRun, double& dblScore, double weakestPoolScore);

    // The next simulation sends the parameters again (a new run or review start).
    void startRunOrReview() { parametersSent_ = false; }
    std::int64_t callCount() const { return calls_; }
    std::int32_t stepsRun() const { return lngStepsRun_; }
    // Every line the last page's simulation ran, all objects' included.
    std::int32_t linesRunByAll() const { return simulator_->lastState().total; }
    // The simulated trial's values after the last page: steps 1..stepsRun() of the simulated trial.
    const TrialValueArray& simulatedValues() const {
        simulator_->writeBack(values_->data());
        return *values_;
    }

private:
    void SimulatorParameterSetup();
    std::int32_t drawnMethod();

    SimulationRunInput input_;
    std::unique_ptr<MethodInstructionTable> methods_;
    std::vector<std::int32_t> methodLines_;    // 0..128, entry 0 the page
    std::vector<std::int32_t> methodClasses_;  // 0..128, entry 0 class 34
    std::vector<std::string> methodNames_;
    std::vector<std::string> objectMethodNames_;     // the intelligent object's Method names
    std::vector<std::int32_t> objectMethodNumbers_;  // their current numbers, where they have one
    std::vector<double> envProperties_;
    std::int32_t envPropertiesUb_ = 0;
    std::int32_t propertiesUb_ = engine::PROPERTIES_MAX;
    std::vector<std::int32_t> attached_;
    std::vector<std::int32_t> objectMethods_;
    std::unique_ptr<TrialValueArray> values_;
    engine::BuiltinTable builtins_;
    engine::Xoshiro256 random_;
    std::unique_ptr<engine::PageSimulator> simulator_;
    bool parametersSent_ = false;
    std::int64_t calls_ = 0;
    std::int32_t lngStepsRun_ = 0;
    bool trialSetRefusedBefore_ = false;  // by the disk, at an earlier success of this run
};

// The review's simulation (its Method in the review's slot 0) through the engine's classic calls, against
// the program's trial values, which it leaves showing the simulated steps.
double reviewSimulation(ReviewSimulation& run, const SimulationRunInput& input);

}  // namespace quovix
