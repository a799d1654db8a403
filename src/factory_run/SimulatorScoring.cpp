/*
 * Scores pages of the simulation class (34) by running each one as a step program of the
 * Environment's intelligent Object. A `SimulatorScoring` copies the program's method tables, trial
 * values and Environment properties when it is built. `adjustPage` then rewrites every line into a
 * step command that calls one of that Object's Methods. `scorePage` loads the page into method
 * zero and runs the simulator, which is configured lazily on the first call. `successSaved` copies
 * the most recent simulation's steps back into the program's global trial values and saves them as
 * a trial set. `reviewSimulation` runs the engine's module-level simulator directly on the global
 * trial values and keeps its parameters in one static store.
 */
#include "factory_run/SimulatorScoring.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>

#include "common/ErrorReport.h"
#include "common/libStringHandling.h"
#include "engine/Interpreter.h"
#include "engine/PageUnpack.h"
#include "engine/Words.h"
#include "factory_run/RunReports.h"
#include "factory_run/ScoringCopies.h"
#include "factory_run/SuccessMethodFile.h"
#include "language/CurrentNumberLookups.h"
#include "language/prjStringReturn.h"
#include "library/prjFileHandlingRoutines.h"
#include "library/prjLibrary.h"

namespace quovix {

namespace {

// Module names that error reports carry: the first for scoring and review calls, the second for
// the object-method table builder.
constexpr const char* kSimulatorScoringModule = "frmQuovix";
constexpr const char* kSimulatorBuilderModule = "prjQuovix";
// Written into the class slot of method zero and sent to the engine, so the page under test runs
// as a simulation.
constexpr std::int32_t kSimulationClass = 34;

// Null for numbers outside 1 to kMaxObjects and for numbers past the loaded object list. Callers
// therefore index `Objects` only where an entry exists, and entry 0 is never returned.
const CurrentObjectRecord* simulatorObject(std::int32_t object) {
    if (object < 1 || object > kMaxObjects ||
        static_cast<std::size_t>(object) >= CurrentQuosGP.Objects.size())
        return nullptr;
    return &CurrentQuosGP.Objects[static_cast<std::size_t>(object)];
}

// The current numbers of an object's Method names (entries 1..), -1 where a name has none.
std::vector<std::int32_t> simulatorObjectMethodNumbers(std::int32_t object) {
    // Entry j of the result belongs to name j+1, because the names start at index 1. An absent
    // Object yields an empty list.
    std::vector<std::int32_t> numbers;
    const CurrentObjectRecord* record = simulatorObject(object);
    if (record == nullptr) return numbers;
    for (std::size_t j = 1; j < record->strMethodNames.size(); ++j)
        numbers.push_back(QuoCurrentNumberFromShortNamePVBS("METHODS", record->strMethodNames[j]));
    return numbers;
}

bool simulatorCallable(std::int32_t number) {
    // Number 0 is excluded: that slot holds the page being scored (see scorePage).
    return number >= 1 && number < engine::METHODS_MAX;
}

// A page line may call only a Sub of class 21 or 22 (a step command the simulation runs).
bool simulatorPageCallable(std::int32_t number, const std::vector<std::int32_t>& classes) {
    // A number beyond the class table also fails, so an unloaded slot never counts as callable.
    if (!simulatorCallable(number) || static_cast<std::size_t>(number) >= classes.size()) return false;
    const std::int32_t callee = classes[static_cast<std::size_t>(number)];
    return callee == 21 || callee == 22;
}

// The review's parameters stay here while the engine reads them: it keeps the addresses it is given.
struct SimulatorReviewParameters {
    // A single static instance lives in reviewSimulation and is reassigned on every call.
    SimulatorCriteriaArray criteria{};
    std::vector<double> envProperties;
    std::vector<std::int32_t> attached;
    std::vector<std::int32_t> objectMethods;
};

// The Environment's Simulation folder; empty when its short name cannot name a folder.
std::filesystem::path simulationTrialFolder(const std::string& environmentName) {
    // Takes the first of the Environment's trial folders whose last component is exactly
    // "Simulation". An empty result makes successSaved raise an error.
    for (const std::filesystem::path& folder : environmentTrialFolders(environmentName))
        if (folder.filename() == "Simulation") return folder;
    return {};
}

}  // namespace

SimulatorSetupValues SimulatorSetupGP;

void resetSimulatorSetup() {
    SimulatorSetupGP = SimulatorSetupValues{};
}

bool simulatorSetupCanScore(const SimulatorSetupValues& values) {
    // Nonzero points per step can score on their own; otherwise at least one criteria set must
    // name an object.
    if (values.dblPointsPerStepFailureFP != 0.0 || values.dblPointsPerStepSuccessFP != 0.0) return true;
    for (int set = engine::kCriteriaFailure; set <= engine::kCriteriaEndState; ++set) {
        // A set whose first row names no object is blank.
        const auto objectA =
            static_cast<std::size_t>(set + engine::kCriteriaSets * engine::kCriteriaRows * 1);
        if (values.dblSimulatorSetupGP[objectA] != 0.0) return true;
    }
    return false;
}

void ObjectMethodArrayBuilderPQ(std::vector<std::int32_t>& table, std::int32_t objectCount) {
    try {
        // Zeroed on every call, so slots of absent Objects and of skipped Methods stay 0.
        table.assign(static_cast<std::size_t>(engine::kObjectMethodTableSize), 0);
        const std::int32_t objects = std::clamp(objectCount, 0, kMaxObjects);
        for (std::int32_t i = 1; i <= objects; ++i) {
            const CurrentObjectRecord* record = simulatorObject(i);
            if (record == nullptr) continue;
            const std::vector<std::int32_t> numbers = simulatorObjectMethodNumbers(i);
            std::int32_t written = 0;
            // Row 1 holds at most kObjectMethodIndices−1 Methods per Object, at positions 1
            // upward.
            for (std::size_t j = 0; j < numbers.size() && written + 1 < engine::kObjectMethodIndices; ++j) {
                const std::int32_t n = numbers[j];
                // An uncallable number is reported as error 800 and skipped; the Object's later
                // Methods are still listed.
                if (!simulatorCallable(n)) {
                    // A Method the current table does not hold cannot run; the rest of the list still can.
                    ErrorInfo info;
                    info.number = 800;
                    info.description = "Method '" + record->strMethodNames[j + 1] + "' of Object " +
                                       std::to_string(i) + " is not in the current method table";
                    info.procedure = "ObjectMethodArrayBuilderPQ";
                    info.module = kSimulatorBuilderModule;
                    info.source = "113";
                    reportError(info);
                    continue;
                }
                // Row 1 lists callable numbers in name order, while row 2 is indexed by the number
                // itself. Example: if name 2 maps to 57 and is the first callable one, row 1 slot
                // 1 gets 57 and row 2 slot 57 gets the secondary object stored at position 2.
                table[engine::objectMethodIndex(i, 1, ++written)] = n;
                const std::size_t k = j + 1;
                const std::int32_t secondary =
                    k < record->lngSecondaryObjects.size() ? record->lngSecondaryObjects[k] : 0;
                table[engine::objectMethodIndex(i, 2, n)] = secondary;
            }
        }
    } catch (...) {
        // Nothing is rethrown, so the table can be left partly filled.
        reportCurrentException("ObjectMethodArrayBuilderPQ", kSimulatorBuilderModule);
    }
}

// An empty answer means the Object can be simulated. The check uses the program's global class
// table, not a scoring's copy.
std::string simulationSetupProblem(std::int32_t intelligentObject) {
    const CurrentObjectRecord* record = simulatorObject(intelligentObject);
    if (record == nullptr) return "The intelligent Object is not an Object of this Environment.";
    const std::vector<std::int32_t> numbers = simulatorObjectMethodNumbers(intelligentObject);
    if (std::none_of(numbers.begin(), numbers.end(),
                     [](std::int32_t n) { return simulatorPageCallable(n, CurrentQuosGP.lngMethodClasses); }))
        return "The intelligent Object has no Methods that this Environment can run, so it cannot be "
               "simulated. Please choose another Object.";
    return {};
}

// A zero seed draws a fresh random word, so only a nonzero seed makes a run repeat.
SimulatorScoring::SimulatorScoring(const SimulationRunInput& input)
    : input_(input),
      methods_(std::make_unique<MethodInstructionTable>(lngMethodInstructionsGP)),
      methodLines_(scoringSlotList(CurrentQuosGP.lngMethodLines)),
      methodClasses_(scoringSlotList(CurrentQuosGP.lngMethodClasses)),
      methodNames_(CurrentQuosGP.strMethodNames),
      propertiesUb_(scoringUpperBound(CurrentQuosGP.strPropertyNames.size(), engine::PROPERTIES_MAX)),
      attached_(scoringSlotList(CurrentQuosGP.lngEnvAttachedMethods)),
      values_(std::make_unique<TrialValueArray>(dblTrialValuesGP)),
      random_(input.seed != 0 ? input.seed : static_cast<std::uint64_t>(engine::Random64BitWord())),
      simulator_(std::make_unique<engine::PageSimulator>()) {
    ScoringEnvProperties env = scoringEnvProperties(CurrentQuosGP.dblEnvPropertyValues);
    envProperties_ = std::move(env.values);
    envPropertiesUb_ = env.upperBound;
    // Slot 0 receives the page in scorePage, so it must carry the simulation class.
    methodClasses_[0] = kSimulationClass;
    if (const CurrentObjectRecord* record = simulatorObject(input_.lngIntelligentObjectFP))
        objectMethodNames_ = record->strMethodNames;
    objectMethodNumbers_ = simulatorObjectMethodNumbers(input_.lngIntelligentObjectFP);
    // Built once from the program's globals at construction.
    ObjectMethodArrayBuilderPQ(objectMethods_, input_.lngObjectCountGP);
    builtins_.setNames(methodNames_);
    builtins_.setPositionProperties(scoringPositionProperties(CurrentQuosGP, input_.associatedPosition));
    simulator_->setBuiltins(&builtins_);
    // The simulator's random stream comes from the scoring's own, so both follow from a nonzero
    // input seed.
    simulator_->seedRandom(random_.next());
    // Sets the program's global step count from this run's setup.
    lngStepsGP = input_.setup.lngNumberOfStepsFP;
}

// One of the intelligent object's Methods that a page line may call, drawn evenly; -1 when it has none.
std::int32_t SimulatorScoring::drawnMethod() {
    // Counts the callable Methods, then walks to the k-th one. Example: numbers {5, −1, 9} with 5
    // and 9 callable give a count of 2; k=2 skips 5 and returns 9.
    const auto callable = [this](std::int32_t n) { return simulatorPageCallable(n, methodClasses_); };
    const auto count = std::count_if(objectMethodNumbers_.begin(), objectMethodNumbers_.end(), callable);
    if (count == 0) return -1;
    std::int32_t k = random_.range(1, static_cast<std::int32_t>(count));
    for (const std::int32_t n : objectMethodNumbers_)
        if (callable(n) && --k == 0) return n;
    return -1;
}

RunPage SimulatorScoring::SimulatorAdjustedMethod(const RunPage& page, std::int32_t lines) {
    RunPage result{};
    try {
        const std::int32_t last = std::clamp(lines, 0, engine::METHOD_LINES_MAX);
        const auto tableSize = static_cast<std::int32_t>(methodNames_.size());
        for (std::int32_t i = 1; i <= last; ++i) {
            engine::InstructionRecord record{};
            engine::simulationUnpack(record, page[static_cast<std::size_t>(i)], tableSize);
            // Every line becomes a type-7 call on the intelligent Object; RHS1 holds the Object's
            // number minus 1.
            record[engine::fieldType] = 7;
            record[engine::fieldRHS1] = input_.lngIntelligentObjectFP - 1;
            // A step command runs for 1 to 100 steps and names objects of the Environment, as its listing
            // must read back: the random bits are taken into those ranges.
            record[engine::fieldSteps] =
                input_.blnSingleStepGP ? 0 : record[engine::fieldSteps] % engine::STEPS_MAX;
            // Brings RHS2 into 0 to objects−1; the clamp keeps the divisor at least 1 when there
            // are no objects.
            record[engine::fieldRHS2] %= std::clamp(input_.lngObjectCountGP, 1, kMaxObjects);
            const std::int32_t method = record[engine::fieldMethod];
            long position = -1;
            // A Method is kept only if it is callable and its name is among the intelligent
            // Object's Method names (position 1 or more).
            if (method >= 0 && method < tableSize && simulatorPageCallable(method, methodClasses_))
                position = PositionInOneDimensionaStringlArrayLSH(
                    objectMethodNames_, methodNames_[static_cast<std::size_t>(method)]);
            if (position < 1) {
                const std::int32_t drawn = drawnMethod();
                // raiseError leaves the loop for the catch below, so this line and all later ones
                // stay zero.
                if (drawn < 0) raiseError(800, "The intelligent Object has no Method to call", "113");
                record[engine::fieldMethod] = drawn;
            }
            result[static_cast<std::size_t>(i)] = engine::InstructionsToCurrency(record);
        }
    } catch (...) {
        reportCurrentException("SimulatorAdjustedMethod", kSimulatorScoringModule, true);
    }
    return result;
}

// The pointers refer to this scoring's own members and to input_.setup, so those vectors must not
// be resized while the simulator uses them.
void SimulatorScoring::SimulatorParameterSetup() {
    const SimulatorSetupValues& setup = input_.setup;
    engine::SimulationSetup parameters;
    parameters.criteria = setup.dblSimulatorSetupGP.data();
    parameters.envProperties = envProperties_.data();
    parameters.envPropertiesUb = envPropertiesUb_;
    parameters.attachedMethods = attached_.data();
    parameters.objectMethods = objectMethods_.data();
    parameters.intelligentObject = input_.lngIntelligentObjectFP;
    parameters.trial = input_.lngSimulatorTrialGP;
    parameters.steps = setup.lngNumberOfStepsFP;
    parameters.failurePoints = setup.dblPointsPerStepFailureFP;
    parameters.successPoints = setup.dblPointsPerStepSuccessFP;
    parameters.objects = std::clamp(input_.lngObjectCountGP, 0, kMaxObjects);
    parameters.properties = propertiesUb_;
    parameters.methodTableSize = static_cast<std::int32_t>(methodNames_.size());
    parameters.trialValues = values_->data();
    simulator_->configure(parameters);
    // Makes Simulator configure the engine only once per scoring.
    parametersSent_ = true;
}

double SimulatorScoring::Simulator(std::int32_t& lngLinesRun, double& dblScore, double weakestPoolScore) {
    try {
        // Counts every call, including those that fail.
        ++calls_;
        if (!parametersSent_) SimulatorParameterSetup();
        engine::SimulationRequest request;
        request.trialValues = values_->data();
        request.methodTable = methods_->data();
        request.methodLines = methodLines_.data();
        request.methodClasses = methodClasses_.data();
        request.weakestPoolScore = weakestPoolScore;
        // The simulated steps are wanted only for a success: they are written back then.
        request.writeBack = false;
        const engine::SimulationResult result = simulator_->run(request);
        lngLinesRun = result.linesRun;
        // Kept for successSaved, which copies this many steps.
        lngStepsRun_ = result.stepsRun;
        dblScore = result.score;
        return result.status;
    } catch (...) {
        reportCurrentException("Simulator", kSimulatorScoringModule, true);
        dblScore = 0.0;
        // On a caught exception the score is 0 and lngLinesRun keeps whatever value it had.
        return kSimulatorCallFailed;
    }
}

void SimulatorScoring::adjustPage(RunPage& page, std::int32_t lines) {
    page = SimulatorAdjustedMethod(page, lines);
}

PageScore SimulatorScoring::scorePage(const RunPage& page, std::int32_t lines, double weakestPoolScore) {
    PageScore score;
    const std::int32_t n = std::clamp(lines, 0, engine::METHOD_LINES_MAX);
    // Loads the first n lines of the page into method zero, and methodLines_[0] records n so the
    // engine runs exactly those lines.
    engine::MethodZeroArrayFromCurrencyArray(methods_->data(), page.data(), n, kSimulationClass);
    methodLines_[0] = n;
    score.code = Simulator(score.linesRun, score.score, weakestPoolScore);
    // A concluded simulation is judged by its score, also one the failure criteria ended: their points per
    // step reward surviving longer. A run error or a failed call never enters the pool.
    score.ran = score.code == engine::kSimulationRanToEnd || score.code == engine::kSimulationSucceeded ||
                score.code == engine::kSimulationFailed || score.code == engine::kSimulationNotConcluded;
    if (!score.ran) score.score = 0.0;
    // A string literal, so it outlives the PageScore as that struct requires.
    if (score.code == kSimulatorCallFailed) score.failure = "The simulation could not be run.";
    return score;
}

double reviewSimulation(ReviewSimulation& run, const SimulationRunInput& input) {
    try {
        // Static so the addresses handed to the engine stay valid after return.
        static SimulatorReviewParameters parameters;
        parameters.criteria = input.setup.dblSimulatorSetupGP;
        ScoringEnvProperties env = scoringEnvProperties(CurrentQuosGP.dblEnvPropertyValues);
        parameters.envProperties = std::move(env.values);
        parameters.attached = scoringSlotList(CurrentQuosGP.lngEnvAttachedMethods);
        ObjectMethodArrayBuilderPQ(parameters.objectMethods, input.lngObjectCountGP);
        // Checked after the tables are built; the engine is not called when any table is missing.
        if (run.methodTable == nullptr || run.methodLines == nullptr || run.methodClasses == nullptr)
            return kSimulatorCallFailed;
        // Sent for every review step: the same values, and the trial's first step is never changed by a
        // simulation, so each step starts the simulation afresh from the same state.
        engine::ModuleLevelParametersSender(parameters.criteria.data(), parameters.envProperties.data(),
                                            parameters.attached.data(), parameters.objectMethods.data(),
                                            run.methodLines, run.methodClasses, input.lngIntelligentObjectFP,
                                            run.trial, 1, input.setup.lngNumberOfStepsFP, env.upperBound,
                                            input.setup.dblPointsPerStepFailureFP,
                                            input.setup.dblPointsPerStepSuccessFP, 0, 0, kSimulationClass);
        // The global step count again follows this input's setup.
        lngStepsGP = input.setup.lngNumberOfStepsFP;
        std::int32_t scratch = 0;
        // Scratch space of one trial block for the engine.
        std::vector<double> work(static_cast<std::size_t>(engine::kTrialBlock), 0.0);
        // Works on the global dblTrialValuesGP directly, unlike scorePage, which uses a copy. A
        // weakest pool score of 0 is passed.
        return engine::Simulator(dblTrialValuesGP.data(), run.methodTable, run.linesRun, scratch,
                                 run.stepsRun, 0.0, run.score, work.data());
    } catch (...) {
        reportCurrentException("Simulator", kSimulatorScoringModule, true);
        run.score = 0.0;
        return kSimulatorCallFailed;
    }
}

std::string simulationTrialSetName(std::string_view runTitle, double score) {
    // The title is cleaned for use as a file name, and the score is formatted as general number
    // text.
    return "from '" + fileNameTextFromTitle(runTitle) + "' Score is " + generalNumberText(score) + ".qpkt";
}

void SimulatorScoring::successSaved(const RunState& state, const SuccessWrite& write) {
    (void)write;  // the trial set names strSavedMethodIDGP, which the Method writer has just set
    try {
        const std::int32_t trial = input_.lngSimulatorTrialGP;
        // At least step 1 is copied, even when the most recent simulation ran no steps.
        const std::int32_t stepsRun = std::clamp(lngStepsRun_, 1, engine::STEPS_MAX);
        // The simulator first writes its steps into the scoring's own copy; the loop then copies
        // each step's block into the globals.
        simulator_->writeBack(values_->data());
        // The simulation ran on this scoring's own copy: the program's trial values get the simulated
        // steps now, for the trial set and for the display. A step of a trial is one block of values.
        for (std::int32_t s = 1; s <= stepsRun; ++s)
            std::copy_n(&(*values_)(0, 0, trial, s), engine::kTrialBlock, &dblTrialValuesGP(0, 0, trial, s));
        const std::filesystem::path folder = simulationTrialFolder(CurrentQuosGP.strEnvironmentName);
        // The raised error is caught below, so no trial set is saved.
        if (folder.empty())
            raiseError(800, "The Environment '" + CurrentQuosGP.strEnvironmentName + "' has no trial folder",
                       "113");
        // The score of pool entry 1, or 0 if the pool holds no entries.
        const double score = state.dblPoolScores.size() > 1 ? state.dblPoolScores[1] : 0.0;
        const std::string name = simulationTrialSetName(strProblemDescriptionGP, score);
        TrialSetNames names{CurrentQuosGP.strObjectIDs, CurrentQuosGP.strObjectNames,
                            CurrentQuosGP.strPropertyIDs, CurrentQuosGP.strPropertyNames};
        const TrialSetHeader header{strSavedMethodIDGP, input_.lngBackgroundColour,
                                    input_.lngForegroundColour};
        // A disk that refused one success's set is said once a run, as the run's other writers say theirs.
        std::optional<ErrorGathering> saidBefore;
        if (trialSetRefusedBefore_) saidBefore.emplace();
        const std::string saved =
            ProcessTrialSetSaverPFHR(folder, name, trial, trial, stepsRun, lngStepsGP, names, header);
        // Once set, the flag stays set for this scoring's lifetime.
        if (saved == kTrialSetRefusedByDiskAnswer) trialSetRefusedBefore_ = true;
    } catch (...) {
        // Errors are reported here and never propagate to the runner.
        reportCurrentException("successSaved", kSimulatorScoringModule, true);
    }
}

}  // namespace quovix
