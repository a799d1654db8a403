#include "engine/Simulator.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace quovix::engine {

namespace {

constexpr int kSimulatorTrialSlots = TRIALS_MAX + 1;
constexpr int kSimulatorStepSlots = STEPS_MAX + 1;
constexpr std::size_t kSimulatorBlockBytes = sizeof(double) * kTrialBlock;

double simulatorCriteriaCell(const double* criteria, int set, int row, int column) {
    return criteria[set + kCriteriaSets * (row + kCriteriaRows * column)];
}

// True when v is a whole number lo..hi; `out` gets it.
bool simulatorWhole(double v, std::int32_t lo, std::int32_t hi, std::int32_t& out) {
    if (!(v >= lo && v <= hi) || v != std::floor(v)) return false;
    out = static_cast<std::int32_t>(v);
    return true;
}

std::size_t simulatorTrialOffset(int trial, int step) {
    return static_cast<std::size_t>(kTrialBlock) *
           (static_cast<std::size_t>(trial) + kSimulatorTrialSlots * static_cast<std::size_t>(step));
}

double simulatorValue(const double* state, std::int32_t object, std::int32_t property) {
    return state[object + (OBJECTS_MAX + 1) * property];
}

bool simulatorCompare(std::int32_t relation, double a, double b) {
    switch (relation) {
        case 1:
            return a == b;
        case 2:
            return a < b;
        case 3:
            return a <= b;
        case 4:
            return a > b;
        case 5:
            return a >= b;
        default:
            return a != b;
    }
}

// The object code of a criteria set: which set's object was out of range.
double simulatorCriteriaObjectCode(int set) {
    if (set == kCriteriaFailure) return kRunFailureCriteriaObject;
    if (set == kCriteriaSuccess) return kRunSuccessCriteriaObject;
    return kRunEndStateCriteriaObject;
}

}  // namespace

std::int32_t simulationMethodNumber(std::int32_t method, std::int32_t tableSize) {
    if (tableSize > 0 && method >= tableSize) return method % tableSize;
    return method;
}

void simulationUnpack(InstructionRecord& out, Word word, std::int32_t tableSize) {
    InstructionsFromCurrency(out, word, 34);
    out[fieldMethod] = simulationMethodNumber(out[fieldMethod], tableSize);
}

PageSimulator::PageSimulator() : states_(static_cast<std::size_t>(kTrialBlock) * kSimulatorStepSlots, 0.0) {}

void PageSimulator::configure(const SimulationSetup& setup) {
    setup_ = setup;
    configured_ = true;
    haveStart_ = false;
    setupCode_ = 0.0;
    envProperties_.fill(0.0);
    attached_.fill(0);
    objectMethods_.fill(0);
    setup_.envPropertiesUb = std::clamp(setup.envPropertiesUb, 0, ENV_PROPERTIES_MAX);
    if (setup.envProperties != nullptr)
        std::copy_n(setup.envProperties, setup_.envPropertiesUb + 1, envProperties_.begin());
    if (setup.attachedMethods != nullptr) std::copy_n(setup.attachedMethods, METHODS_MAX, attached_.begin());
    if (setup.objectMethods != nullptr)
        std::copy_n(setup.objectMethods, kObjectMethodTableSize, objectMethods_.begin());
    // Copies only: the caller's pointers are not kept.
    setup_.envProperties = nullptr;
    setup_.attachedMethods = nullptr;
    setup_.objectMethods = nullptr;
    setup_.criteria = nullptr;
    setup_.trialValues = nullptr;
    setup_.objects = std::clamp(setup.objects, 0, OBJECTS_MAX);
    setup_.properties = propertyLimit(setup.properties);

    std::int32_t number = 0;
    if (!simulatorWhole(setup.trial, 1, TRIALS_MAX, number) ||
        !simulatorWhole(setup.steps, 1, STEPS_MAX, number))
        setupCode_ = kScoreInconsistent;
    else if (!isObjectNumber(setup.intelligentObject))
        setupCode_ = kRunIntelligentObject;
    else
        setupCode_ = setup.criteria == nullptr ? kScoreInconsistent : compileCriteria(setup.criteria);
    if (setupCode_ == 0.0 && setup.trialValues != nullptr) takeStart(setup.trialValues);
}

// The trial's step 1, which every page starts from. A step starts as a copy of the step before only in
// properties 0..P: nothing reads or writes beyond them (a property beyond P is no property to the reads,
// NextStep and the criteria), so there every step keeps step 1's values, written here once.
void PageSimulator::takeStart(const double* trialValues) {
    std::memcpy(start_.data(), trialValues + simulatorTrialOffset(setup_.trial, 1), kSimulatorBlockBytes);
    haveStart_ = true;
    stepValues_ =
        static_cast<std::size_t>(OBJECTS_MAX + 1) * (static_cast<std::size_t>(setup_.properties) + 1);
    for (int s = 1; s < kSimulatorStepSlots; ++s)
        std::copy(start_.begin() + static_cast<std::ptrdiff_t>(stepValues_), start_.end(),
                  states_.begin() +
                      static_cast<std::ptrdiff_t>(static_cast<std::size_t>(kTrialBlock) * s + stepValues_));
}

double PageSimulator::compileCriteria(const double* criteria) {
    for (int set = kCriteriaFailure; set <= kCriteriaEndState; ++set) {
        const double code = compileSet(criteria, set, criteria_[set]);
        if (code != 0.0) return code;
    }
    return 0.0;
}

// Reads the rows of one set up to its end (the first DONE row; in the end-state set the first Then row
// marked done), checking every number it will use. Cells the set does not use are never read. A set whose
// row 0 names no object A was left blank: it never holds and awards nothing.
double PageSimulator::compileSet(const double* criteria, int set, CriteriaSet& out) const {
    out = CriteriaSet{};
    if (simulatorCriteriaCell(criteria, set, 0, 1) == 0.0) return 0.0;
    const double objectCode = simulatorCriteriaObjectCode(set);
    for (int r = 0; r < kCriteriaRowsUsed; ++r) {
        auto cell = [&](int column) { return simulatorCriteriaCell(criteria, set, r, column); };
        Condition& c = out.rows[r];
        std::int32_t rhsKind = 0;
        if (!simulatorWhole(cell(1), 1, OBJECTS_MAX, c.objectA)) return objectCode;
        if (!simulatorWhole(cell(2), 1, setup_.properties, c.propertyA)) return kRunPropertyFirst;
        if (!simulatorWhole(cell(3), 1, 6, c.relation)) return kScoreInconsistent;
        if (!simulatorWhole(cell(4), 0, 1, rhsKind)) return kScoreInconsistent;
        c.typedValue = rhsKind == 1;
        if (c.typedValue) {
            c.value = cell(7);
        } else {
            if (!simulatorWhole(cell(5), 1, OBJECTS_MAX, c.objectB)) return objectCode;
            if (!simulatorWhole(cell(6), 1, setup_.properties, c.propertyB)) return kRunPropertySecond;
        }
        if (!simulatorWhole(cell(8), 1, 3, c.connector)) return kScoreInconsistent;
        if (c.connector != 3) continue;
        if (set != kCriteriaEndState) {
            out.count = r + 1;
            return 0.0;
        }
        Award& a = out.awards[r];
        std::int32_t awardKind = 0;
        if (!simulatorWhole(cell(9), 0, 1, awardKind)) return kScoreInconsistent;
        a.typed = awardKind == 1;
        if (a.typed) {
            a.value = cell(12);
        } else {
            if (!simulatorWhole(cell(10), 1, OBJECTS_MAX, a.object)) return kRunAwardObject;
            if (!simulatorWhole(cell(11), 1, setup_.properties, a.property)) return kRunPropertySecond;
        }
        if (cell(13) == 1.0) {
            out.count = r + 1;
            return 0.0;
        }
    }
    return kScoreInconsistent;  // the set never ends
}

// A failure or success set: AND binds tighter than OR, so the set holds when every condition of some
// AND-chain holds. Values are compared exactly.
bool PageSimulator::holds(const CriteriaSet& set, const double* state) const {
    bool chain = true;
    for (int r = 0; r < set.count; ++r) {
        const Condition& c = set.rows[r];
        const double a = simulatorValue(state, c.objectA, c.propertyA);
        const double b = c.typedValue ? c.value : simulatorValue(state, c.objectB, c.propertyB);
        chain = chain && simulatorCompare(c.relation, a, b);
        if (c.connector == 1) continue;
        if (chain) return true;
        chain = true;
    }
    return false;
}

// The end-state set: each group (ended by a Then row) that holds adds its award.
double PageSimulator::endStateAwards(const double* state) const {
    const CriteriaSet& set = criteria_[kCriteriaEndState];
    double total = 0.0;
    bool chain = true;
    bool group = false;
    for (int r = 0; r < set.count; ++r) {
        const Condition& c = set.rows[r];
        const double a = simulatorValue(state, c.objectA, c.propertyA);
        const double b = c.typedValue ? c.value : simulatorValue(state, c.objectB, c.propertyB);
        chain = chain && simulatorCompare(c.relation, a, b);
        if (c.connector == 1) continue;
        group = group || chain;
        chain = true;
        if (c.connector != 3) continue;
        if (group) {
            const Award& award = set.awards[r];
            total += award.typed ? award.value : simulatorValue(state, award.object, award.property);
        }
        group = false;
    }
    return total;
}

// Whether any later step or award could still raise the score.
bool PageSimulator::canGain() const {
    if (setup_.failurePoints + setup_.successPoints > 0.0) return true;
    const CriteriaSet& set = criteria_[kCriteriaEndState];
    for (int r = 0; r < set.count; ++r) {
        if (set.rows[r].connector != 3) continue;
        const Award& award = set.awards[r];
        if (!award.typed || award.value > 0.0) return true;
    }
    return false;
}

// The whole-number code of a request that cannot be simulated, else 0; `pageLines` gets slot 0's lines.
double PageSimulator::checkRequest(const SimulationRequest& request, std::int32_t& pageLines) const {
    if (!configured_ || request.trialValues == nullptr || request.methodTable == nullptr ||
        request.methodLines == nullptr || request.methodClasses == nullptr)
        return kScoreInconsistent;
    if (setupCode_ != 0.0) return setupCode_;
    if (request.methodClasses[0] != 34) return kScoreClassNotScored;
    pageLines = request.methodLines[0];
    if (pageLines < 0 || pageLines > METHOD_LINES_MAX) return kScoreInconsistent;
    return 0.0;
}

SimulationResult PageSimulator::run(const SimulationRequest& request) {
    SimulationResult result;
    last_ = SimulationStopState{};
    std::int32_t pageLines = 0;
    result.status = checkRequest(request, pageLines);
    if (result.status != 0.0) return result;
    if (const PageRefusal refused = pageRefusal(request, pageLines); refused.code != 0.0) {
        result.status = refused.code;
        last_.lineReached = refused.line;
        return result;
    }
    if (!haveStart_) takeStart(request.trialValues);
    // Every page starts from the same state, whatever earlier pages wrote back.
    std::memcpy(states_.data() + kTrialBlock, start_.data(), stepValues_ * sizeof(double));
    interpreter_.attach(request.methodTable, request.methodLines, request.methodClasses);
    classes_ = request.methodClasses;
    listStepCalls();
    budget_ = LRM_PER_SIMULATION;
    PageCursor cursor;
    result.stepsRun = 1;
    const double perStep = setup_.failurePoints + setup_.successPoints;
    bool ended = false;
    for (int s = 1; s < setup_.steps && !ended; ++s) {
        if (reviewStops(s - 1, cursor, pageLines)) {
            result.status = kSimulationNotConcluded;
            break;
        }
        const double code = runStep(request, s, pageLines, cursor, result);
        if (code != 0.0) {
            result.status = code;
            result.score = 0.0;
            break;
        }
        result.stepsRun = s + 1;
        result.score += perStep;
        const double* state = states_.data() + static_cast<std::size_t>(kTrialBlock) * (s + 1);
        if (holds(criteria_[kCriteriaFailure], state)) {
            result.status = kSimulationFailed;
            ended = true;
        } else if (holds(criteria_[kCriteriaSuccess], state)) {
            result.status = kSimulationSucceeded;
            ended = true;
        } else if (request.weakestPoolScore > 0.0 && result.score <= request.weakestPoolScore && !canGain()) {
            result.abandoned = true;
            break;
        }
    }
    const bool concluded = result.status == kSimulationRanToEnd || result.status == kSimulationFailed ||
                           result.status == kSimulationSucceeded;
    if (concluded && !result.abandoned)
        result.score +=
            endStateAwards(states_.data() + static_cast<std::size_t>(kTrialBlock) * result.stepsRun);
    stepsRun_ = result.stepsRun;
    if (request.writeBack) writeBack(request.trialValues);
    last_.total = LRM_PER_SIMULATION - budget_;
    last_.topLevelLines = result.stepsRun - 1;
    last_.lineReached = cursor.stepsLeft > 0 || pageLines == 0 ? cursor.line : cursor.line % pageLines + 1;
    return result;
}

// The first line of the page that the rules refuse (PageRules.h), each taken as runPageCall takes it.
PageRefusal PageSimulator::pageRefusal(const SimulationRequest& request, std::int32_t pageLines) const {
    for (std::int32_t l = 1; l <= pageLines; ++l) {
        std::array<std::int32_t, kRecordStride> record{};
        std::copy_n(request.methodTable + kRecordStride * l, kRecordStride, record.begin());
        const std::int32_t m = simulationMethodNumber(record[fieldMethod], setup_.methodTableSize);
        record[fieldMethod] = m;
        const std::int32_t callee = (m >= 0 && m < METHODS_MAX) ? request.methodClasses[m] : -1;
        const double code = simulationLineRefusal(record.data(), callee, setup_.objects);
        if (code != 0.0) return {code, l};
    }
    return {};
}

// The review's stop: after `presses` steps (modes 7 and 8), or when the page is about to start line
// `line` (mode 4). Mode 5 and no review run to the end.
bool PageSimulator::reviewStops(int stepsSimulated, const PageCursor& cursor, std::int32_t pageLines) const {
    const RunStop stop = reviewRunStop(review_.mode, review_.line, review_.presses);
    if (stop.afterTopLevelLines >= 0 && stepsSimulated >= stop.afterTopLevelLines) return true;
    if (stop.atLine <= 0 || pageLines == 0 || cursor.stepsLeft > 0) return false;
    return cursor.line % pageLines + 1 == stop.atLine;
}

void PageSimulator::setObjects(std::int32_t objects) {
    setup_.objects = std::clamp(objects, 0, OBJECTS_MAX);
}

// One step: state s is read by everyone, state s+1 starts as a copy of it and takes NextStep's writes.
// Other objects act first, in object order, then the environment's attached Methods, then the page.
double PageSimulator::runStep(const SimulationRequest& request, int step, std::int32_t pageLines,
                              PageCursor& cursor, SimulationResult& result) {
    double* current = states_.data() + static_cast<std::size_t>(kTrialBlock) * step;
    double* next = current + kTrialBlock;
    std::memcpy(next, current, stepValues_ * sizeof(double));
    TrialView view;
    view.values = current;
    view.next = next;
    view.envProperties = envProperties_.data();
    view.envPropertyCount = setup_.envPropertiesUb;
    view.objects = setup_.objects;
    view.properties = setup_.properties;
    view.step = step;
    double code = runStepCalls(view);
    if (code == 0.0) code = runPageCall(request, view, pageLines, cursor, result);
    return code;
}

// What each step runs before the page: every object but the intelligent one, in object order, each of its
// Methods of the dynamic classes (R the object, S the Method's secondary object for class 22; class 23 takes
// no object), then the environment's attached Methods of the dynamic classes with no object. Wait stands
// still, so it is left out. A table entry that names no Method, or a secondary object that is none, ends the
// list with its run error, met once the Methods before it have run.
void PageSimulator::listStepCalls() {
    stepCallCount_ = 0;
    auto add = [this](std::int32_t m, double r, double s) {
        if (waits(m)) return;
        stepCalls_[static_cast<std::size_t>(stepCallCount_++)] = StepCall{m, r, s, 0.0};
    };
    auto fault = [this](double code) {
        stepCalls_[static_cast<std::size_t>(stepCallCount_++)] = StepCall{0, 0.0, 0.0, code};
    };
    for (int o = 1; o <= OBJECTS_MAX; ++o) {
        if (o == setup_.intelligentObject) continue;
        for (int i = 1; i < kObjectMethodIndices; ++i) {
            const std::int32_t m = objectMethods_[objectMethodIndex(o, 1, i)];
            if (m == 0) break;
            if (m < 0 || m >= METHODS_MAX) return fault(kRunUnknownCallee);
            const std::int32_t c = classes_[m];
            if (!isDynamicClass(c)) continue;
            const double s = c == 22 ? objectMethods_[objectMethodIndex(o, 2, m)] : 0.0;
            if (c == 22 && !isObjectNumber(s)) return fault(kRunSecondaryObject);
            add(m, c == 23 ? 0.0 : o, s);
        }
    }
    for (int i = 1; i < METHODS_MAX; ++i) {
        const std::int32_t m = attached_[i];
        if (m == 0) break;
        if (m < 0 || m >= METHODS_MAX) return fault(kRunUnknownCallee);
        if (isDynamicClass(classes_[m])) add(m, 0.0, 0.0);
    }
}

double PageSimulator::runStepCalls(const TrialView& base) {
    TrialView view = base;
    for (int k = 0; k < stepCallCount_; ++k) {
        const StepCall& call = stepCalls_[static_cast<std::size_t>(k)];
        if (call.fault != 0.0) return call.fault;
        view.paramR = call.r;
        view.paramS = call.s;
        const double code = runMethod(call.method, view);
        if (code != 0.0) return code;
    }
    return 0.0;
}

// The page's current call "Name k, j for n steps": a line stays current for n steps, running its Method
// once in each; then the next line follows, and after the last line the first again.
double PageSimulator::runPageCall(const SimulationRequest& request, TrialView view, std::int32_t pageLines,
                                  PageCursor& cursor, SimulationResult& result) {
    if (pageLines == 0) return 0.0;
    if (cursor.stepsLeft <= 0) {
        cursor.line = cursor.line % pageLines + 1;
        const std::int32_t steps = request.methodTable[kRecordStride * cursor.line + fieldSteps];
        cursor.stepsLeft = std::clamp(steps, 0, STEPS_MAX - 1) + 1;
    }
    --cursor.stepsLeft;
    const std::int32_t* record = request.methodTable + kRecordStride * cursor.line;
    // The page line itself counts as a line run.
    if (budget_ <= 0) return kRunSimulationLimit;
    --budget_;
    ++result.linesRun;
    const std::int32_t m = simulationMethodNumber(record[fieldMethod], setup_.methodTableSize);
    if (m == 0) return kRunCalledItself;
    if (m < 0 || m >= METHODS_MAX) return kRunUnknownCallee;
    const double classCode = callClassCode(34, classes_[m]);
    if (classCode != 0.0) return classCode;
    view.paramR = std::int64_t{record[fieldRHS1]} + 1;
    if (!isObjectNumber(view.paramR)) return kRunCallFirstObject;
    view.paramS = 0.0;
    if (classes_[m] == 22) {
        view.paramS = std::int64_t{record[fieldRHS2]} + 1;
        if (!isObjectNumber(view.paramS)) return kRunCallSecondObject;
    }
    if (waits(m)) {
        last_.registers = {};
        return 0.0;
    }
    const double code = runMethod(m, view);
    result.linesRun += outcome_.linesRun;
    last_.registers = outcome_.registers;
    return code;
}

// Wait stands still whatever lines its slot holds.
bool PageSimulator::waits(std::int32_t m) const {
    return builtins_ != nullptr && builtins_->kind(m) == BuiltinKind::wait;
}

// Runs slot m once, its lines (and its callees') taken from what is left of the simulation's budget; its
// outcome in outcome_.
double PageSimulator::runMethod(int m, const TrialView& view) {
    interpreter_.setTotalBudget(budget_, kRunSimulationLimit);
    interpreter_.run(m, view, outcome_);
    budget_ -= outcome_.linesRun;
    return outcome_.code;
}

// Steps 1..stepsRun of the last simulated trial go back to the caller, for display and saving.
void PageSimulator::writeBack(double* trialValues) const {
    if (trialValues == nullptr) return;
    for (int s = 1; s <= stepsRun_; ++s)
        std::memcpy(trialValues + simulatorTrialOffset(setup_.trial, s),
                    states_.data() + static_cast<std::size_t>(kTrialBlock) * s, kSimulatorBlockBytes);
}

namespace {

struct SimulatorFacade {
    PageSimulator simulator;
    const std::int32_t* methodLines = nullptr;
    const std::int32_t* methodClasses = nullptr;
    std::int32_t objects = OBJECTS_MAX;  // the environment's object count, as last transferred
};

SimulatorFacade& simulatorFacade() {
    static SimulatorFacade facade;
    return facade;
}

}  // namespace

PageSimulator& processSimulator() {
    return simulatorFacade().simulator;
}

void setProcessObjectCount(std::int32_t objects) {
    SimulatorFacade& facade = simulatorFacade();
    facade.objects = objects;
    facade.simulator.setObjects(objects);
}

std::int32_t processObjectCount() {
    return simulatorFacade().objects;
}

void ModuleLevelParametersSender(const double* simulatorSetup, const double* envPropertyValues,
                                 const std::int32_t* envAttachedMethods,
                                 const std::int32_t* objectMethodTable, const std::int32_t* methodLines,
                                 const std::int32_t* methodClasses, std::int32_t intelligentObject,
                                 std::int32_t trial, std::int32_t /*reserved1*/, std::int32_t steps,
                                 std::int32_t envPropertiesUb, double failurePoints, double successPoints,
                                 std::int32_t /*reserved2*/, std::int32_t /*reserved3*/,
                                 std::int32_t /*methodClass*/) {
    SimulatorFacade& facade = simulatorFacade();
    // The line counts and classes stay the caller's: slot 0's line count changes with every page.
    facade.methodLines = methodLines;
    facade.methodClasses = methodClasses;
    SimulationSetup setup;
    setup.criteria = simulatorSetup;
    setup.envProperties = envPropertyValues;
    setup.envPropertiesUb = envPropertiesUb;
    setup.attachedMethods = envAttachedMethods;
    setup.objectMethods = objectMethodTable;
    setup.intelligentObject = intelligentObject;
    setup.trial = trial;
    setup.steps = steps;
    setup.failurePoints = failurePoints;
    setup.successPoints = successPoints;
    setup.objects = facade.objects;
    setup.methodTableSize = processMethodTableSize();
    facade.simulator.setBuiltins(&processBuiltinTable());
    facade.simulator.configure(setup);
}

double Simulator(double* trialValues, const std::int32_t* methodTable, std::int32_t& linesRun,
                 std::int32_t& /*scratch*/, std::int32_t& stepsRun, double weakestPoolScore, double& score,
                 double* /*simulationWork*/) {
    SimulatorFacade& facade = simulatorFacade();
    SimulationRequest request;
    request.trialValues = trialValues;
    request.methodTable = methodTable;
    request.methodLines = facade.methodLines;
    request.methodClasses = facade.methodClasses;
    request.weakestPoolScore = weakestPoolScore;
    // The names may have been sent after the parameters: the table size is taken as it stands now.
    facade.simulator.setMethodTableSize(processMethodTableSize());
    const SimulationResult result = facade.simulator.run(request);
    linesRun = result.linesRun;
    stepsRun = result.stepsRun;
    score = result.score;
    return result.status;
}

}  // namespace quovix::engine
