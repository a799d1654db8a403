#include "engine/Interpreter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "engine/Geometry.h"

namespace quovix::engine {

// A running activation's values, all in one array so that an operand is one load: the four registers,
// R and S, the constants 1, 2, 3 and 4, and the two obj.prop values a line has just read.
struct Interpreter::Frame {
    std::array<double, 12> v;  // filled whole when an activation starts (no zeroing first: it is hot)
};

namespace {

constexpr std::int64_t kInterpreterBeyondLastLine = kLinesPerMethod + 1;

// Frame slots.
constexpr std::uint8_t kInterpreterSlotR = 4;
constexpr std::uint8_t kInterpreterSlotS = 5;
constexpr std::uint8_t kInterpreterSlotOne = 6;  // code 6
constexpr std::uint8_t kInterpreterSlotTwo = 7;  // code 7
constexpr std::uint8_t kInterpreterSlotThree = 8;
constexpr std::uint8_t kInterpreterSlotFour = 9;
constexpr std::uint8_t kInterpreterSlotPropertyA = 10;
constexpr std::uint8_t kInterpreterSlotPropertyB = 11;

// Dispatch numbers: 4 * kind + operator for assignments and jumps.
constexpr std::uint8_t kInterpreterDispatchCall = 12;
constexpr std::uint8_t kInterpreterDispatchBuiltin = 13;

constexpr double kInterpreterSmallestDivisor = 1.0 / kOperandLimit;

// Property numbers from records may be anything; outside 1..32 they mean "none".
std::uint8_t interpreterCheckedProperty(std::int32_t prop) {
    return (prop >= 1 && prop <= PROPERTIES_MAX) ? static_cast<std::uint8_t>(prop) : 0;
}

// The meaning of operand code `code` in a Method of class c; a property read leaves its property and slot
// to the decoder.
constexpr Operand interpreterOperandMeaning(std::int32_t c, std::uint32_t code) {
    switch (code) {
        case 2:
            if (hasCurrentObject(c)) return Operand{OperandSource::propertyOfCx, 0, 0};
            return Operand{OperandSource::reg, 2, 2};
        case 4:
            if (c == 1 || c == 2) return Operand{OperandSource::paramR, 0, kInterpreterSlotR};
            if (hasObjectParams(c)) return Operand{OperandSource::propertyOfR, 0, 0};
            return Operand{OperandSource::constant, 0, kInterpreterSlotFour};
        case 5:
            if (c == 2) return Operand{OperandSource::paramS, 0, kInterpreterSlotS};
            if (hasSecondObject(c)) return Operand{OperandSource::propertyOfS, 0, 0};
            return Operand{OperandSource::constant, 0, kInterpreterSlotThree};
        case 6:
            return Operand{OperandSource::constant, 0, kInterpreterSlotOne};
        case 7:
            return Operand{OperandSource::constant, 0, kInterpreterSlotTwo};
        default:
            return Operand{OperandSource::reg, static_cast<std::uint8_t>(code),
                           static_cast<std::uint8_t>(code)};
    }
}

// Every class's meanings, worked out once: classes 0..34 (any other class reads as class 0 would, which
// has none of the special meanings).
constexpr int kInterpreterClassRows = 35;
constexpr auto kInterpreterOperandTable = [] {
    std::array<std::array<Operand, 8>, kInterpreterClassRows> table{};
    for (int c = 0; c < kInterpreterClassRows; ++c)
        for (std::uint32_t code = 0; code < 8; ++code)
            table[static_cast<std::size_t>(c)][code] = interpreterOperandMeaning(c, code);
    return table;
}();

constexpr bool interpreterIsPropertySource(OperandSource source) {
    return source == OperandSource::propertyOfR || source == OperandSource::propertyOfS ||
           source == OperandSource::propertyOfCx;
}

// The meaning of an operand code depends on the class of the Method that runs it.
Operand interpreterDecodeOperand(std::int32_t rawCode, std::int32_t rawProp, std::int32_t c,
                                 std::uint8_t propertySlot) {
    const auto code = static_cast<std::uint32_t>(rawCode) & 7u;  // lowest bits, as packing keeps them
    const auto row = static_cast<std::size_t>((c >= 0 && c < kInterpreterClassRows) ? c : 0);
    Operand op = kInterpreterOperandTable[row][code];
    if (interpreterIsPropertySource(op.source)) {
        op.index = interpreterCheckedProperty(rawProp);
        op.slot = propertySlot;
    }
    return op;
}

bool interpreterReadsProperty(const Operand& op) {
    return interpreterIsPropertySource(op.source);
}

// True when every operand of `x opr y` is within the limits (the cheap test; the code comes from
// operandLimitCode only when it fails).
inline bool interpreterOperandsFit(double x, double y) {
    return std::fabs(x) <= kOperandLimit && std::fabs(y) <= kOperandLimit;
}
inline bool interpreterDivisionFits(double x, double y) {
    const double divisor = std::fabs(y);
    return std::fabs(x) <= kOperandLimit && divisor <= kOperandLimit &&
           divisor >= kInterpreterSmallestDivisor;
}

// A whole number from lo to hi drawn for RandomInteger: the whole numbers between the two values.
std::int32_t interpreterRandomBetween(Xoshiro256& random, double a, double b) {
    constexpr double kLow = std::numeric_limits<std::int32_t>::min();
    constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
    if (!std::isfinite(a)) a = 0.0;
    if (!std::isfinite(b)) b = 0.0;
    double lo = std::clamp(std::ceil(std::min(a, b)), kLow, kHigh);
    double hi = std::clamp(std::floor(std::max(a, b)), kLow, kHigh);
    if (lo > hi) lo = hi = std::clamp(std::nearbyint(std::min(a, b)), kLow, kHigh);
    return random.range(static_cast<std::int32_t>(lo), static_cast<std::int32_t>(hi));
}

}  // namespace

bool isObjectNumber(double v) {
    return checkObjectNumber(v) == ObjectNumberCheck::ok;
}

ObjectNumberCheck checkObjectNumber(double v, double limit) {
    if (!(v >= 1.0 && v <= limit)) return ObjectNumberCheck::outOfRange;
    return v == std::floor(v) ? ObjectNumberCheck::ok : ObjectNumberCheck::notWhole;
}

double objectNumberCode(double v, double limit, double outOfRangeCode) {
    switch (checkObjectNumber(v, limit)) {
        case ObjectNumberCheck::ok:
            return 0.0;
        case ObjectNumberCheck::outOfRange:
            return outOfRangeCode;
        default:
            return kRunNonIntegerObject;
    }
}

double operandLimitCode(std::uint8_t opr, double x, double y) {
    // Per operator: first operand too high (or NaN), too low; second operand the same.
    static constexpr double kCodes[4][4] = {{1.135, 1.136, 1.137, 1.138},
                                            {1.139, 1.140, 1.141, 1.142},
                                            {1.143, 1.144, 1.145, 1.146},
                                            {1.148, 1.149, 1.147, 1.150}};
    const double* codes = kCodes[opr & 3u];
    if (!(x <= kOperandLimit)) return codes[0];
    if (x < -kOperandLimit) return codes[1];
    if ((opr & 3u) == 3) {
        const double size = std::fabs(y);
        if (!(size <= kOperandLimit)) return codes[2];
        if (size < kInterpreterSmallestDivisor) return codes[3];
        return 0.0;
    }
    if (!(y <= kOperandLimit)) return codes[2];
    if (y < -kOperandLimit) return codes[3];
    return 0.0;
}

double callClassCode(std::int32_t caller, std::int32_t callee) {
    if (!isKnownMethodClass(callee)) return kRunUnknownCallee;
    if (caller == 34) return (callee == 21 || callee == 22) ? 0.0 : kRunSimulationCalls;
    if (caller >= 1 && caller <= 3) return callee >= 11 ? kRunLowCallsHigh : 0.0;
    if (callee < 21) return 0.0;
    // A sub is called standalone (`Name a, b`); any other class at 21 or above in function form.
    const bool standalone = isDynamicClass(callee);
    switch (caller) {
        case 11:
            return standalone ? kRunObjectCallsDynamic11Standalone : kRunObjectCallsDynamic11;
        case 12:
            return standalone ? kRunObjectCallsDynamic12Standalone : kRunObjectCallsDynamic12;
        case 13:
            return standalone ? kRunObjectCallsDynamic13Standalone : kRunObjectCallsDynamic13;
        case 14:
            return standalone ? kRunObjectCallsDynamic14Standalone : kRunObjectCallsDynamic14;
        default:
            return 0.0;
    }
}

Op decodeLine(const std::int32_t* record, std::int32_t methodClass) {
    Op op;
    const auto type = static_cast<std::uint32_t>(record[fieldType]) & 7u;
    op.type = static_cast<std::uint8_t>(type);
    switch (type) {
        case 2:
        case 6:
            op.kind = OpKind::jumpLess;
            break;
        case 3:
            op.kind = OpKind::jumpGreaterEqual;
            break;
        case 7:
            op.kind = OpKind::call;
            break;
        default:
            op.kind = OpKind::assign;  // 0, and 1, 4, 5 which every view shows as assignments
            break;
    }
    op.lhs = static_cast<std::uint8_t>(static_cast<std::uint32_t>(record[fieldLHS]) & 3u);
    op.opr = static_cast<std::uint8_t>(static_cast<std::uint32_t>(record[fieldOpr]) & 3u);
    std::int64_t target = std::int64_t{record[fieldGoto]} + 1;
    if (target > kInterpreterBeyondLastLine) target = kInterpreterBeyondLastLine;
    op.target = static_cast<std::int32_t>(target);
    const std::int32_t m = record[fieldMethod];
    op.method = (m >= 0 && m < METHODS_MAX) ? m : -1;
    op.a = interpreterDecodeOperand(record[fieldRHS1], record[fieldProp1], methodClass,
                                    kInterpreterSlotPropertyA);
    op.b = interpreterDecodeOperand(record[fieldRHS2], record[fieldProp2], methodClass,
                                    kInterpreterSlotPropertyB);
    op.objectCodeA = static_cast<std::uint8_t>(static_cast<std::uint32_t>(record[fieldRHS1]) & 7u);
    op.objectCodeB = static_cast<std::uint8_t>(static_cast<std::uint32_t>(record[fieldRHS2]) & 7u);
    op.prop1 = interpreterCheckedProperty(record[fieldProp1]);
    op.envProp = record[fieldEPrp];
    if (op.kind == OpKind::call) {
        op.dispatch = kInterpreterDispatchCall;
    } else {
        op.dispatch = static_cast<std::uint8_t>(4 * static_cast<int>(op.kind) + op.opr);
        op.propertyReads = static_cast<std::uint8_t>((interpreterReadsProperty(op.a) ? 1u : 0u) |
                                                     (interpreterReadsProperty(op.b) ? 2u : 0u));
    }
    return op;
}

void decodeMethod(DecodedMethod& out, const std::int32_t* methodTable, int m, std::int32_t lines,
                  std::int32_t methodClass) {
    if (lines < 0) lines = 0;
    if (lines > METHOD_LINES_MAX) lines = METHOD_LINES_MAX;
    out.lines = lines;
    out.methodClass = methodClass;
    const std::int32_t* base = methodTable + static_cast<std::ptrdiff_t>(kRecordStride) * kLinesPerMethod * m;
    for (int l = 1; l <= lines; ++l) out.ops[l] = decodeLine(base + kRecordStride * l, methodClass);
}

void Interpreter::attach(const std::int32_t* methodTable, const std::int32_t* methodLines,
                         const std::int32_t* methodClasses) {
    table_ = methodTable;
    lines_ = methodLines;
    classes_ = methodClasses;
    resetCache();
}

void Interpreter::resetCache() {
    decoded_.fill(false);
}

const DecodedMethod* Interpreter::method(int m) {
    if (m < 0 || m >= METHODS_MAX || table_ == nullptr || lines_ == nullptr || classes_ == nullptr)
        return nullptr;
    if (!decoded_[m]) {
        DecodedMethod& d = cache_[m];
        decodeMethod(d, table_, m, lines_[m], classes_[m]);
        // Calls of built-in slots are marked once here, so the run loop never looks a name up.
        if (builtins_ != nullptr) {
            for (int l = 1; l <= d.lines; ++l) {
                Op& op = d.ops[l];
                if (op.kind != OpKind::call || op.method < 1) continue;
                const BuiltinKind kind = builtins_->kind(op.method);
                if (kind == BuiltinKind::none) continue;
                op.kind = OpKind::builtin;
                op.builtin = kind;
                op.dispatch = kInterpreterDispatchBuiltin;
            }
        }
        decoded_[m] = true;
    }
    return &cache_[m];
}

RunOutcome Interpreter::run(int m, const TrialView& trial, const RunStop& stop) {
    RunOutcome out;
    run(m, trial, out, stop);
    return out;
}

void Interpreter::run(int m, const TrialView& trial, RunOutcome& out, const RunStop& stop) {
    out = RunOutcome{};
    const DecodedMethod* code = method(m);
    if (code == nullptr) return;
    callStack_[0] = m;
    objectLimit_ = strictObjects_ ? std::clamp(trial.objects, 0, OBJECTS_MAX) : OBJECTS_MAX;
    propertyLimit_ = propertyLimit(trial.properties);
    if (stop.any())
        out.result = execute<true>(*code, trial, trial.paramR, trial.paramS, 0, out, &stop);
    else
        out.result = execute<false>(*code, trial, trial.paramR, trial.paramS, 0, out, nullptr);
}

// The run error of calling slot `callee` from `caller` running at `depth`, else 0.
double Interpreter::callCheck(const DecodedMethod& caller, std::int32_t callee, int depth) const {
    if (callee < 0 || callee >= METHODS_MAX || classes_ == nullptr) return kRunUnknownCallee;
    const double code = callClassCode(caller.methodClass, classes_[callee]);
    if (code != 0.0) return code;
    // Slot 0 is the page being built: no Method may call it, also when a run starts elsewhere (the
    // simulator runs objects' Methods directly).
    if (callee == 0) return kRunCalledItself;
    for (int d = 0; d <= depth; ++d)
        if (callStack_[d] == callee) return kRunCalledItself;
    return 0.0;
}

// Reads one obj.prop operand into its frame slot; returns the run error, else 0.
double Interpreter::readProperty(const Operand& op, Frame& f, const TrialView& trial, bool second) const {
    double object = 0.0;
    double outOfRange = 0.0;
    switch (op.source) {
        case OperandSource::propertyOfR:
            object = f.v[kInterpreterSlotR];
            outOfRange = kRunObjectR;
            break;
        case OperandSource::propertyOfS:
            object = f.v[kInterpreterSlotS];
            outOfRange = kRunObjectS;
            break;
        case OperandSource::propertyOfCx:
            object = f.v[2];
            outOfRange = second ? kRunObjectCxSecond : kRunObjectCxFirst;
            break;
        default:
            return 0.0;
    }
    if (op.index == 0 || op.index > propertyLimit_) return second ? kRunPropertySecond : kRunPropertyFirst;
    const double objectCode = objectNumberCode(object, objectLimit_, outOfRange);
    if (objectCode != 0.0) return objectCode;
    f.v[op.slot] =
        trial.values == nullptr ? 0.0 : trial.values[static_cast<int>(object) + (OBJECTS_MAX + 1) * op.index];
    return 0.0;
}

double Interpreter::readProperties(const Op& op, Frame& f, const TrialView& trial) const {
    if ((op.propertyReads & 1u) != 0) {
        const double code = readProperty(op.a, f, trial, false);
        if (code != 0.0) return code;
    }
    return (op.propertyReads & 2u) != 0 ? readProperty(op.b, f, trial, true) : 0.0;
}

// Binds a callee's R and S: numbers are the operands' values in the caller; objects are plain object
// codes (a register holding the number, the caller's R or S, 1 and 2), checked. Returns the run error.
double Interpreter::bind(const Op& op, std::int32_t callee, Frame& f, const TrialView& trial, double& r,
                         double& s) const {
    const int params = calleeParamCount(callee);
    if (hasObjectParams(callee)) {
        r = f.v[op.objectCodeA];
        const double first = objectNumberCode(r, objectLimit_, kRunBoundObjectFirst);
        if (first != 0.0 || params < 2) return first;
        s = f.v[op.objectCodeB];
        return objectNumberCode(s, objectLimit_, kRunBoundObjectSecond);
    }
    if (params >= 1) {
        const double code = readProperty(op.a, f, trial, false);
        if (code != 0.0) return code;
        r = f.v[op.a.slot];
    }
    if (params >= 2) {
        const double code = readProperty(op.b, f, trial, true);
        if (code != 0.0) return code;
        s = f.v[op.b.slot];
    }
    return 0.0;
}

// Runs a built-in Method natively for the calling line; returns the run error, else 0.
double Interpreter::runBuiltin(const Op& op, const DecodedMethod& caller, Frame& f, const TrialView& trial) {
    if (op.builtin == BuiltinKind::virtualMethod || op.builtin == BuiltinKind::simulator)
        return kRunUnknownCallee;
    const std::int32_t calleeClass = classes_[op.method];
    const double classCode = callClassCode(caller.methodClass, calleeClass);
    if (classCode != 0.0) return classCode;
    double& lhs = f.v[op.lhs];
    switch (op.builtin) {
        case BuiltinKind::constant: {
            const std::int32_t count = std::min(trial.envPropertyCount, ENV_PROPERTIES_MAX);
            if (trial.envProperties == nullptr || op.envProp < 1 || op.envProp > count)
                return kRunEnvPropertyOutOfRange;
            lhs = trial.envProperties[op.envProp];
            return 0.0;
        }
        case BuiltinKind::nextStep: {
            if (trial.next == nullptr) return 0.0;
            if (op.prop1 == 0 || op.prop1 > propertyLimit_) return kRunPropertySecond;
            const double object = f.v[op.objectCodeA];
            const double outOfRange = op.objectCodeA == 4   ? kRunNextStepObjectR
                                      : op.objectCodeA == 5 ? kRunNextStepObjectS
                                                            : kRunNextStepObjectRegister;
            const double objectCode = objectNumberCode(object, objectLimit_, outOfRange);
            if (objectCode != 0.0) return objectCode;
            trial.next[static_cast<int>(object) + (OBJECTS_MAX + 1) * op.prop1] = lhs;
            return 0.0;
        }
        case BuiltinKind::reset:
            std::fill(f.v.begin(), f.v.begin() + 4, 0.0);
            return 0.0;
        case BuiltinKind::objectNumber: {
            if (op.objectCodeA == 6) return kRunObjectNumberCase6;
            if (op.objectCodeA == 7) return kRunObjectNumberCase7;
            const double object = f.v[op.objectCodeA];
            const double objectCode = objectNumberCode(object, objectLimit_, kRunObjectNumberRange);
            if (objectCode != 0.0) return objectCode;
            lhs = object;
            return 0.0;
        }
        case BuiltinKind::randomInteger: {
            if (!randomSeeded_) {
                random_.seed(randomKey_);
                randomSeeded_ = true;
            }
            double a = 0.0;
            double b = 0.0;
            const double code = bind(op, calleeClass, f, trial, a, b);
            if (code != 0.0) return code;
            switch (calleeParamCount(calleeClass)) {
                case 0:
                    lhs = interpreterRandomBetween(random_, 1.0, std::max(trial.objects, 1));
                    break;
                case 1:
                    lhs = interpreterRandomBetween(random_, 1.0, a);
                    break;
                default:
                    lhs = interpreterRandomBetween(random_, a, b);
                    break;
            }
            return 0.0;
        }
        case BuiltinKind::sine:
        case BuiltinKind::cosine:
        case BuiltinKind::arcTangent:
            return runBuiltinFunction(op, calleeClass, f, trial);
        case BuiltinKind::tenToPower32:
            lhs = 1e32;
            return 0.0;
        case BuiltinKind::angleSubtended:
            return runAngleSubtended(op, calleeClass, f, trial);
        case BuiltinKind::currentStep:
            lhs = trial.step;
            return 0.0;
        case BuiltinKind::numberOfObjects:
            lhs = trial.objects;
            return 0.0;
        default:  // Wait: the simulator gives it its meaning
            return 0.0;
    }
}

// Sine, cosine and arc tangent of their one number, in degrees. An angle is converted to radians by a
// multiplication, so it must be a fit first operand of one; the arc tangent takes any number, and only a
// NaN, whose result would be NaN too, is refused with the same code.
double Interpreter::runBuiltinFunction(const Op& op, std::int32_t calleeClass, Frame& f,
                                       const TrialView& trial) {
    double x = 0.0;
    double unused = 0.0;
    const double code = bind(op, calleeClass, f, trial, x, unused);
    if (code != 0.0) return code;
    constexpr std::uint8_t kMultiply = 2;
    double& lhs = f.v[op.lhs];
    switch (op.builtin) {
        case BuiltinKind::sine:
        case BuiltinKind::cosine: {
            const double limitCode = operandLimitCode(kMultiply, x, 0.0);
            if (limitCode != 0.0) return limitCode;
            lhs = op.builtin == BuiltinKind::sine ? sinDegrees(x) : cosDegrees(x);
            return 0.0;
        }
        default: {
            const double angle = atanDegrees(x);
            if (std::isnan(angle)) return operandLimitCode(kMultiply, angle, 0.0);
            lhs = angle;
            return 0.0;
        }
    }
}

// The bearing in degrees from the first object to the second (0 along +Y, 90 along +X), from the
// properties the run's set-up names as X and Y. Both objects are checked as object numbers whatever the
// callee's class binds; each co-ordinate is an operand of the subtraction that takes the difference.
double Interpreter::runAngleSubtended(const Op& op, std::int32_t calleeClass, Frame& f,
                                      const TrialView& trial) {
    double first = 0.0;
    double second = 0.0;
    double code = bind(op, calleeClass, f, trial, first, second);
    if (code != 0.0) return code;
    code = objectNumberCode(first, objectLimit_, kRunBoundObjectFirst);
    if (code == 0.0) code = objectNumberCode(second, objectLimit_, kRunBoundObjectSecond);
    if (code != 0.0) return code;
    const PositionProperties position =
        builtins_ != nullptr ? builtins_->positionProperties() : PositionProperties{};
    if (position.x < 1 || position.x > propertyLimit_) return kRunPropertyFirst;
    if (position.y < 1 || position.y > propertyLimit_) return kRunPropertySecond;
    auto value = [&trial](double object, std::int32_t property) {
        return trial.values == nullptr
                   ? 0.0
                   : trial.values[static_cast<int>(object) + (OBJECTS_MAX + 1) * property];
    };
    const double x1 = value(first, position.x);
    const double y1 = value(first, position.y);
    const double x2 = value(second, position.x);
    const double y2 = value(second, position.y);
    constexpr std::uint8_t kSubtract = 1;
    code = operandLimitCode(kSubtract, x1, x2);
    if (code == 0.0) code = operandLimitCode(kSubtract, y1, y2);
    if (code != 0.0) return code;
    f.v[op.lhs] = AngleAbsolute(x1, y1, x2, y2);
    return 0.0;
}

template <bool kStops>
double Interpreter::execute(const DecodedMethod& code, const TrialView& trial, double r, double s, int depth,
                            RunOutcome& out, const RunStop* stop) {
    Frame f;
    f.v[0] = f.v[1] = f.v[2] = f.v[3] = 0.0;
    f.v[kInterpreterSlotR] = r;
    f.v[kInterpreterSlotS] = s;
    f.v[kInterpreterSlotOne] = 1.0;
    f.v[kInterpreterSlotTwo] = 2.0;
    f.v[kInterpreterSlotThree] = 3.0;
    f.v[kInterpreterSlotFour] = 4.0;
    f.v[kInterpreterSlotPropertyA] = f.v[kInterpreterSlotPropertyB] = 0.0;
    std::int32_t visitLines = 0;
    std::int32_t charged = 0;  // own lines already taken from the shared budget
    std::int32_t line = 1;
    const std::int32_t n = code.lines;
    // Lines are counted locally and charged to the budget only around calls and at the end.
    auto settle = [&] {
        const std::int32_t fresh = visitLines - charged;
        budget_ -= fresh;
        out.linesRun += fresh;
        if (depth == 0) out.topLevelLinesRun += fresh;
        charged = visitLines;
    };
    auto allowedLines = [&] {
        return visitLines + std::min(LRM_PER_SK_VISIT - visitLines, std::max(budget_, 0));
    };
    std::int32_t allowed = allowedLines();
    auto finish = [&](std::int32_t reached) {
        settle();
        if (depth == 0) {
            out.registers = {f.v[0], f.v[1], f.v[2], f.v[3]};
            out.lineReached = reached;
        }
        return f.v[0];
    };
    auto fail = [&](double runCode) {
        out.code = runCode;
        return finish(line);
    };
    const Op* ops = code.ops.data();
    while (line >= 1 && line <= n) {
        if constexpr (kStops) {
            if ((stop->atLine > 0 && line == stop->atLine) ||
                (stop->afterTopLevelLines >= 0 && visitLines >= stop->afterTopLevelLines))
                return finish(line);
        }
        if (visitLines == allowed) return fail(visitLines >= LRM_PER_SK_VISIT ? kRunVisitLimit : budgetCode_);
        ++visitLines;
        const Op& op = ops[line];
        if (op.propertyReads != 0) {
            const double readCode = readProperties(op, f, trial);
            if (readCode != 0.0) return fail(readCode);
        }
        const double x = f.v[op.a.slot];
        const double y = f.v[op.b.slot];
        double e = 0.0;
        switch (op.dispatch) {
            case 0:  // assignments
                if (!interpreterOperandsFit(x, y)) return fail(operandLimitCode(op.opr, x, y));
                f.v[op.lhs] = x + y;
                ++line;
                continue;
            case 1:
                if (!interpreterOperandsFit(x, y)) return fail(operandLimitCode(op.opr, x, y));
                f.v[op.lhs] = x - y;
                ++line;
                continue;
            case 2:
                if (!interpreterOperandsFit(x, y)) return fail(operandLimitCode(op.opr, x, y));
                f.v[op.lhs] = x * y;
                ++line;
                continue;
            case 3:
                if (!interpreterDivisionFits(x, y)) return fail(operandLimitCode(op.opr, x, y));
                f.v[op.lhs] = x / y;
                ++line;
                continue;
            case 4:  // jumps when LHS < e
            case 8:  // jumps when LHS >= e
                if (!interpreterOperandsFit(x, y)) return fail(operandLimitCode(op.opr, x, y));
                e = x + y;
                break;
            case 5:
            case 9:
                if (!interpreterOperandsFit(x, y)) return fail(operandLimitCode(op.opr, x, y));
                e = x - y;
                break;
            case 6:
            case 10:
                if (!interpreterOperandsFit(x, y)) return fail(operandLimitCode(op.opr, x, y));
                e = x * y;
                break;
            case 7:
            case 11:
                if (!interpreterDivisionFits(x, y)) return fail(operandLimitCode(op.opr, x, y));
                e = x / y;
                break;
            case kInterpreterDispatchBuiltin: {
                const double builtinCode = runBuiltin(op, code, f, trial);
                if (builtinCode != 0.0) return fail(builtinCode);
                ++line;
                continue;
            }
            default: {  // a call
                double callCode = callCheck(code, op.method, depth);
                const DecodedMethod* callee = callCode == 0.0 ? method(op.method) : nullptr;
                if (callee == nullptr) return fail(callCode != 0.0 ? callCode : kRunUnknownCallee);
                double calleeR = 0.0;
                double calleeS = 0.0;
                callCode = bind(op, callee->methodClass, f, trial, calleeR, calleeS);
                if (callCode != 0.0) return fail(callCode);
                settle();
                callStack_[depth + 1] = op.method;
                const double value =
                    execute<false>(*callee, trial, calleeR, calleeS, depth + 1, out, nullptr);
                if (out.code != 0.0) return finish(line);
                allowed = allowedLines();
                // Subs return nothing: the caller's register stays as it was.
                if (!isDynamicClass(callee->methodClass)) f.v[op.lhs] = value;
                ++line;
                continue;
            }
        }
        // A jump: both tests are written out, so with a NaN neither holds.
        const bool taken = op.dispatch < 8 ? f.v[op.lhs] < e : f.v[op.lhs] >= e;
        if (!taken) {
            ++line;
        } else if (op.target < 1) {
            return fail(kRunJumpBeforeFirstLine);
        } else if (op.target == line) {
            return fail(op.selfJumpCode());
        } else {
            line = op.target;
        }
    }
    return finish(line > n ? n + 1 : line);
}

}  // namespace quovix::engine
