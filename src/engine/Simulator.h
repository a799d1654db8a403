#pragma once
// Simulates one page of an intelligent object's program (class 34): every
// object of the environment acts through its own Methods step by step, the
// intelligent object through the calls of the page, and the run is judged by
// the user's failure, success and end-state criteria. The order of events is
// written down in the engine's README ("Simulation").

#include <array>
#include <cstdint>
#include <vector>

#include "engine/BuiltinMethods.h"
#include "engine/Interpreter.h"
#include "engine/PageRules.h"
#include "engine/RunCodes.h"
#include "engine/Words.h"

namespace quovix::engine {

// The criteria array: set 0..3 (1 failure, 2 success, 3 end state), row 0..9, column 0..13, value
// (s, r, c) at s + 4·(r + 10·c).
inline constexpr int kCriteriaSets = 4;
inline constexpr int kCriteriaRows = 10;
inline constexpr int kCriteriaColumns = 14;
inline constexpr int kCriteriaSize = kCriteriaSets * kCriteriaRows * kCriteriaColumns;
inline constexpr int kCriteriaRowsUsed = SIMULATOR_SETUP_ROWS;  // rows 0..8
inline constexpr int kCriteriaFailure = 1;
inline constexpr int kCriteriaSuccess = 2;
inline constexpr int kCriteriaEndState = 3;

// The object method table: object 0..7, kind 0..2, index 0..128, entry (o, k, i) at o + 8·(k + 3·i).
// Kind 1, index 1..: the object's Methods (current numbers, 0 ends the list); kind 2, index m: the
// secondary object of the object's Method m (0 none).
inline constexpr int kObjectMethodIndices = METHODS_MAX + 1;
inline constexpr int kObjectMethodTableSize = (OBJECTS_MAX + 1) * 3 * kObjectMethodIndices;
inline constexpr int objectMethodIndex(int object, int kind, int index) {
    return object + (OBJECTS_MAX + 1) * (kind + 3 * index);
}

// Statuses of a simulation; any other value is a run-error code.
inline constexpr double kSimulationRanToEnd = 0.0;
inline constexpr double kSimulationFailed = -1.0;       // the failure criteria held
inline constexpr double kSimulationSucceeded = 2.0;     // the success criteria held
inline constexpr double kSimulationNotConcluded = 3.0;  // a review stopped it before its end
// Besides the codes of RunCodes.h (a page not of class 34: kScoreClassNotScored; no parameters, parameters
// or criteria out of their ranges: kScoreInconsistent; more than LRM_PER_SIMULATION lines:
// kRunSimulationLimit), a simulation's own run errors:
inline constexpr double kRunIntelligentObject = 1.123;       // the intelligent object is not 1..7
inline constexpr double kRunCallFirstObject = 1.124;         // a page call's first object is not 1..7
inline constexpr double kRunCallSecondObject = 1.125;        // a page call's second object is not 1..7
inline constexpr double kRunSecondaryObject = 1.126;         // an object Method's secondary object
inline constexpr double kRunFailureCriteriaObject = 1.128;   // an object of the failure criteria
inline constexpr double kRunSuccessCriteriaObject = 1.129;   // an object of the success criteria
inline constexpr double kRunEndStateCriteriaObject = 1.130;  // an object of an end-state condition
inline constexpr double kRunAwardObject = 1.131;             // the object of an end-state award

// For a class-34 word whose Method field lies beyond the current method table of `tableSize` entries,
// the Method is that number modulo the size; a table size of 0 or less (unknown) changes nothing.
std::int32_t simulationMethodNumber(std::int32_t method, std::int32_t tableSize);
// Unpacks a class-34 word: plain bit extraction, then the Method rule above.
void simulationUnpack(InstructionRecord& out, Word word, std::int32_t tableSize);

// The fixed parameters of a simulation, as the run sends them once per run or review start. The engine
// copies every array it is given.
struct SimulationSetup {
    const double* criteria = nullptr;       // kCriteriaSize values
    const double* envProperties = nullptr;  // 0..envPropertiesUb
    std::int32_t envPropertiesUb = 0;
    const std::int32_t* attachedMethods = nullptr;  // 0..127: current numbers at 1.., then 0
    const std::int32_t* objectMethods = nullptr;    // kObjectMethodTableSize entries
    std::int32_t intelligentObject = 0;
    std::int32_t trial = 0;
    std::int32_t steps = 0;
    double failurePoints = 0.0;  // points per simulated step of the failure and success sets
    double successPoints = 0.0;
    std::int32_t objects = OBJECTS_MAX;  // objects in the environment, for NumberOfObjects
    std::int32_t methodTableSize = 0;    // entries of the current method table; 0 unknown
    // Properties in the environment (P): property reads, NextStep and the criteria must use 1..P.
    std::int32_t properties = PROPERTIES_MAX;
    // The trial array to take the starting state from now; null: taken on the next run.
    const double* trialValues = nullptr;
};

// One simulation call: the caller's arrays as they stand for this page.
struct SimulationRequest {
    double* trialValues = nullptr;  // object 0..7, prop 0..32, trial 0..20, step 0..100; steps written
    const std::int32_t* methodTable = nullptr;  // slot 0 holds the page
    const std::int32_t* methodLines = nullptr;  // 0..127
    const std::int32_t* methodClasses = nullptr;
    double weakestPoolScore = 0.0;
    // The simulated steps go back to trialValues at the end of the run; a caller that wants them only now
    // and then (the run's scoring: for the success it saves) says false and asks writeBack when it does.
    bool writeBack = true;
};

struct SimulationResult {
    double status = kSimulationRanToEnd;
    double score = 0.0;
    std::int32_t linesRun = 0;  // lines of the page's calls, their callees included
    std::int32_t stepsRun = 0;  // the last step with data
    bool abandoned = false;     // stopped because it could no longer beat the weakest pool score
};

// The review level that names a simulation (the review transfer's last argument).
inline constexpr std::int32_t kSimulationReviewLevel = 9;

// Review of a simulation: presses count simulated steps.
struct SimulationReview {
    std::int32_t mode = 0;  // 0 none, 4 stop when the page is about to start line `line`, 5 run to the end,
                            // 7 and 8 stop after `presses` steps
    std::int32_t line = 0;
    std::int32_t presses = 0;
};

// Where the last simulation stopped, for the review's read-back: the registers of the last page call, the
// page line the next step would run, every line run and the steps simulated.
using SimulationStopState = ReviewState;

// The simulator: fixed storage sized at construction, no allocation per page afterwards.
class PageSimulator {
public:
    PageSimulator();

    // Takes copies of the parameters and checks them; the trial's starting state is copied now when the
    // setup gives the trial array, else on the next run.
    void configure(const SimulationSetup& setup);
    void setReview(const SimulationReview& review) { review_ = review; }
    // The environment's object count from now on, until the next configure.
    void setObjects(std::int32_t objects);
    // The current method table's size (0 unknown) from now on, until the next configure.
    void setMethodTableSize(std::int32_t size) { setup_.methodTableSize = size; }
    // Which slots are built-in Methods (NextStep, Wait ...); null: none.
    void setBuiltins(const BuiltinTable* builtins) {
        builtins_ = builtins;
        interpreter_.setBuiltins(builtins);
    }
    void seedRandom(std::uint64_t key) { interpreter_.seedRandom(key); }
    const SimulationStopState& lastState() const { return last_; }
    bool configured() const { return configured_; }

    SimulationResult run(const SimulationRequest& request);
    // Writes steps 1..stepsRun of the last run into the trial array (as a run whose request asks it does).
    void writeBack(double* trialValues) const;

private:
    struct Condition {
        std::int32_t objectA = 0, propertyA = 0, relation = 0;
        bool typedValue = false;
        std::int32_t objectB = 0, propertyB = 0;
        double value = 0.0;
        std::int32_t connector = 0;
    };
    struct Award {
        bool typed = false;
        std::int32_t object = 0, property = 0;
        double value = 0.0;
    };
    struct CriteriaSet {
        std::array<Condition, kCriteriaRowsUsed> rows{};
        std::int32_t count = 0;
        std::array<Award, kCriteriaRowsUsed> awards{};  // end state: the award of the group ending at row r
    };
    // A Method the other objects or the environment run at every step, in the order they run, with its R
    // and S; or, where the tables name no Method to run there, the run error met when the step gets there.
    struct StepCall {
        std::int32_t method = 0;
        double r = 0.0;
        double s = 0.0;
        double fault = 0.0;
    };
    static constexpr int kStepCallsMax = OBJECTS_MAX * (kObjectMethodIndices - 1) + METHODS_MAX;
    struct PageCursor {
        std::int32_t line = 0;       // current page line, 0 before the first
        std::int32_t stepsLeft = 0;  // steps the current call stays current
    };

    double compileCriteria(const double* criteria);
    double compileSet(const double* criteria, int set, CriteriaSet& out) const;
    bool holds(const CriteriaSet& set, const double* state) const;
    double endStateAwards(const double* state) const;
    bool canGain() const;
    double checkRequest(const SimulationRequest& request, std::int32_t& pageLines) const;
    PageRefusal pageRefusal(const SimulationRequest& request, std::int32_t pageLines) const;
    double runStep(const SimulationRequest& request, int step, std::int32_t pageLines, PageCursor& cursor,
                   SimulationResult& result);
    void listStepCalls();
    double runStepCalls(const TrialView& view);
    double runPageCall(const SimulationRequest& request, TrialView view, std::int32_t pageLines,
                       PageCursor& cursor, SimulationResult& result);
    bool waits(std::int32_t m) const;
    double runMethod(int m, const TrialView& view);
    bool reviewStops(int stepsSimulated, const PageCursor& cursor, std::int32_t pageLines) const;
    void takeStart(const double* trialValues);

    Interpreter interpreter_;
    SimulationSetup setup_;
    bool configured_ = false;
    double setupCode_ = 0.0;  // a fault in the parameters, returned by every run
    bool haveStart_ = false;
    std::array<double, kTrialBlock> start_{};  // the trial's step 1 as it was when the run began
    std::array<CriteriaSet, kCriteriaSets> criteria_{};
    std::array<double, ENV_PROPERTIES_MAX + 1> envProperties_{};
    std::array<std::int32_t, METHODS_MAX> attached_{};
    std::array<std::int32_t, kObjectMethodTableSize> objectMethods_{};
    // What every step of the run under way calls before the page: worked out from the tables and the
    // Methods' classes once a run, not at every step.
    std::array<StepCall, kStepCallsMax> stepCalls_{};
    std::int32_t stepCallCount_ = 0;
    RunOutcome outcome_;                     // of the Method run last
    std::vector<double> states_;             // steps 0..100 of the simulated trial, 264 values each
    std::size_t stepValues_ = kTrialBlock;   // the values of a step that can change: properties 0..P
    std::int32_t stepsRun_ = 0;              // of the last run
    std::int32_t budget_ = 0;                // lines left of LRM_PER_SIMULATION
    const std::int32_t* classes_ = nullptr;  // the current request's Method classes
    const BuiltinTable* builtins_ = nullptr;
    SimulationReview review_;
    SimulationStopState last_;
};

// Classic calls over one process-wide simulator (they belong to one thread).
void ModuleLevelParametersSender(const double* simulatorSetup, const double* envPropertyValues,
                                 const std::int32_t* envAttachedMethods,
                                 const std::int32_t* objectMethodTable, const std::int32_t* methodLines,
                                 const std::int32_t* methodClasses, std::int32_t intelligentObject,
                                 std::int32_t trial, std::int32_t reserved1, std::int32_t steps,
                                 std::int32_t envPropertiesUb, double failurePoints, double successPoints,
                                 std::int32_t reserved2, std::int32_t reserved3, std::int32_t methodClass);

double Simulator(double* trialValues, const std::int32_t* methodTable, std::int32_t& linesRun,
                 std::int32_t& scratch, std::int32_t& stepsRun, double weakestPoolScore, double& score,
                 double* simulationWork);

// The process-wide simulator behind the classic calls: its review settings and its read-back.
PageSimulator& processSimulator();

// The environment's object count (N) the classic calls share: GlobalLevelTransferToDLL sets it, the classic
// simulation takes it (ModuleLevelParametersSender and every later change), and the classic Scorer when its
// own argument gives none. Before any transfer: OBJECTS_MAX.
void setProcessObjectCount(std::int32_t objects);
std::int32_t processObjectCount();

}  // namespace quovix::engine
