#include "engine/Interpreter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace quovix::engine {

namespace {

constexpr std::int64_t kInterpreterBeyondLastLine = kLinesPerMethod + 1;

bool interpreterHasObjectParams(std::int32_t c) {
    return c == 11 || c == 12 || c == 14 || c == 21 || c == 22 || c == 24;
}
bool interpreterHasSecondObject(std::int32_t c) {
    return c == 12 || c == 22;
}
bool interpreterHasCurrentObject(std::int32_t c) {
    return c == 13 || c == 14 || c == 23 || c == 24;
}

// Property numbers from records may be anything; outside 1..32 they mean "none".
std::uint8_t interpreterCheckedProperty(std::int32_t prop) {
    return (prop >= 1 && prop <= PROPERTIES_MAX) ? static_cast<std::uint8_t>(prop) : 0;
}

Operand interpreterConstant(double value) {
    return Operand{OperandSource::constant, 0, value};
}

// The meaning of an operand code depends on the class of the Method that runs it.
Operand interpreterDecodeOperand(std::int32_t rawCode, std::int32_t rawProp, std::int32_t c) {
    const auto code = static_cast<std::uint32_t>(rawCode) & 7u;  // lowest bits, as packing keeps them
    const std::uint8_t prop = interpreterCheckedProperty(rawProp);
    switch (code) {
        case 2:
            if (interpreterHasCurrentObject(c)) return Operand{OperandSource::propertyOfCx, prop, 0.0};
            return Operand{OperandSource::reg, 2, 0.0};
        case 4:
            if (c == 1 || c == 2) return Operand{OperandSource::paramR, 0, 0.0};
            if (interpreterHasObjectParams(c)) return Operand{OperandSource::propertyOfR, prop, 0.0};
            return interpreterConstant(4.0);
        case 5:
            if (c == 2) return Operand{OperandSource::paramS, 0, 0.0};
            if (interpreterHasSecondObject(c)) return Operand{OperandSource::propertyOfS, prop, 0.0};
            return interpreterConstant(3.0);
        case 6:
            return interpreterConstant(1.0);
        case 7:
            return interpreterConstant(2.0);
        default:
            return Operand{OperandSource::reg, static_cast<std::uint8_t>(code), 0.0};
    }
}

// The value of object `object` (a number held as a double), property `prop`.
double interpreterObjectProperty(const TrialView& trial, double object, std::uint8_t prop) {
    if (trial.values == nullptr || !(object >= 1.0 && object <= OBJECTS_MAX)) return 0.0;
    const int o = static_cast<int>(object);
    return trial.values[o + (OBJECTS_MAX + 1) * prop];
}

struct InterpreterFrame {
    std::array<double, 4> reg{};
    double r = 0.0;
    double s = 0.0;
};

double interpreterOperandValue(const Operand& op, const InterpreterFrame& f, const TrialView& trial) {
    switch (op.source) {
        case OperandSource::reg:
            return f.reg[op.index];
        case OperandSource::paramR:
            return f.r;
        case OperandSource::paramS:
            return f.s;
        case OperandSource::constant:
            return op.constant;
        case OperandSource::propertyOfR:
            return interpreterObjectProperty(trial, f.r, op.index);
        case OperandSource::propertyOfS:
            return interpreterObjectProperty(trial, f.s, op.index);
        case OperandSource::propertyOfCx:
            return interpreterObjectProperty(trial, f.reg[2], op.index);
    }
    return 0.0;
}

bool interpreterKnownClass(std::int32_t c) {
    return (c >= 1 && c <= 3) || (c >= 11 && c <= 14) || (c >= 21 && c <= 24) || c == 34;
}
bool interpreterIsSub(std::int32_t c) {
    return c >= 21 && c <= 24;
}

// How many numbers a callee of class c takes as R and S.
int interpreterCalleeParams(std::int32_t c) {
    if (c == 3 || c == 13 || c == 23) return 0;
    return (c == 2 || c == 12 || c == 22) ? 2 : 1;
}

// The run error of reading operand `op` (the second of its line when `second`), else 0.
double interpreterReadCode(const Operand& op, const InterpreterFrame& f, bool second) {
    double object = 0.0;
    double outOfRange = 0.0;
    switch (op.source) {
        case OperandSource::propertyOfR:
            object = f.r;
            outOfRange = kRunObjectR;
            break;
        case OperandSource::propertyOfS:
            object = f.s;
            outOfRange = kRunObjectS;
            break;
        case OperandSource::propertyOfCx:
            object = f.reg[2];
            outOfRange = second ? kRunObjectCxSecond : kRunObjectCxFirst;
            break;
        default:
            return 0.0;
    }
    if (op.index == 0) return second ? kRunPropertySecond : kRunPropertyFirst;
    if (!(object >= 1.0 && object <= OBJECTS_MAX)) return outOfRange;
    if (object != std::floor(object)) return kRunNonIntegerObject;
    return 0.0;
}

// An object argument is a plain code: a register holding the number, the caller's R or S, or 1 and 2.
double interpreterObjectArgument(std::uint8_t code, const InterpreterFrame& f) {
    switch (code) {
        case 4:
            return f.r;
        case 5:
            return f.s;
        case 6:
            return 1.0;
        case 7:
            return 2.0;
        default:
            return f.reg[code & 3u];
    }
}

// Binds a callee's R and S: numbers are the operands' values in the caller; objects are plain object
// codes, checked. Returns the run error, else 0.
double interpreterBind(const Op& op, std::int32_t callee, const InterpreterFrame& f, const TrialView& trial,
                       double& r, double& s) {
    const int params = interpreterCalleeParams(callee);
    if (interpreterHasObjectParams(callee)) {
        r = interpreterObjectArgument(op.objectCodeA, f);
        if (!isObjectNumber(r)) return kRunBoundObjectFirst;
        if (params < 2) return 0.0;
        s = interpreterObjectArgument(op.objectCodeB, f);
        return isObjectNumber(s) ? 0.0 : kRunBoundObjectSecond;
    }
    if (params >= 1) {
        const double code = interpreterReadCode(op.a, f, false);
        if (code != 0.0) return code;
        r = interpreterOperandValue(op.a, f, trial);
    }
    if (params >= 2) {
        const double code = interpreterReadCode(op.b, f, true);
        if (code != 0.0) return code;
        s = interpreterOperandValue(op.b, f, trial);
    }
    return 0.0;
}

double interpreterApplyOperator(std::uint8_t opr, double x, double y) {
    switch (opr) {
        case 0:
            return x + y;
        case 1:
            return x - y;
        case 2:
            return x * y;
        default:
            return x / y;
    }
}

}  // namespace

bool isObjectNumber(double v) {
    return v >= 1.0 && v <= OBJECTS_MAX && v == std::floor(v);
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
        if (size < 1.0 / kOperandLimit) return codes[3];
        return 0.0;
    }
    if (!(y <= kOperandLimit)) return codes[2];
    if (y < -kOperandLimit) return codes[3];
    return 0.0;
}

double callClassCode(std::int32_t caller, std::int32_t callee) {
    if (!interpreterKnownClass(callee)) return kRunUnknownCallee;
    if (caller == 34) return (callee == 21 || callee == 22) ? 0.0 : kRunSimulationCalls;
    if (caller >= 1 && caller <= 3) return callee >= 11 ? kRunLowCallsHigh : 0.0;
    if (callee < 21) return 0.0;
    switch (caller) {
        case 11:
            return kRunObjectCallsDynamic11;
        case 12:
            return kRunObjectCallsDynamic12;
        case 13:
            return kRunObjectCallsDynamic13;
        case 14:
            return kRunObjectCallsDynamic14;
        default:
            return 0.0;
    }
}

Op decodeLine(const std::int32_t* record, std::int32_t methodClass) {
    Op op;
    const auto type = static_cast<std::uint32_t>(record[fieldType]) & 7u;
    switch (type) {
        case 2:
            op.kind = OpKind::jumpLess;
            op.selfJumpCode = kRunSelfJumpLess;
            break;
        case 3:
            op.kind = OpKind::jumpGreaterEqual;
            op.selfJumpCode = kRunSelfJumpGreaterEqual;
            break;
        case 6:
            op.kind = OpKind::jumpLess;
            op.selfJumpCode = kRunSelfJumpLessShown;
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
    op.a = interpreterDecodeOperand(record[fieldRHS1], record[fieldProp1], methodClass);
    op.objectCodeA = static_cast<std::uint8_t>(static_cast<std::uint32_t>(record[fieldRHS1]) & 7u);
    op.objectCodeB = static_cast<std::uint8_t>(static_cast<std::uint32_t>(record[fieldRHS2]) & 7u);
    op.b = interpreterDecodeOperand(record[fieldRHS2], record[fieldProp2], methodClass);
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
        decodeMethod(cache_[m], table_, m, lines_[m], classes_[m]);
        decoded_[m] = true;
    }
    return &cache_[m];
}

RunOutcome Interpreter::run(int m, const TrialView& trial, const RunStop& stop) {
    RunOutcome out;
    const DecodedMethod* code = method(m);
    if (code == nullptr) return out;
    callStack_[0] = m;
    const bool stops = stop.atLine > 0 || stop.afterTopLevelLines > 0;
    out.result = execute(*code, trial, trial.paramR, trial.paramS, 0, out, stops ? &stop : nullptr);
    return out;
}

// The run error of calling slot `callee` from `caller` running at `depth`, else 0.
double Interpreter::callCheck(const DecodedMethod& caller, std::int32_t callee, int depth) const {
    if (callee < 0 || callee >= METHODS_MAX || classes_ == nullptr) return kRunUnknownCallee;
    const double code = callClassCode(caller.methodClass, classes_[callee]);
    if (code != 0.0) return code;
    // Slot 0 is always on the stack, so this also refuses the page calling itself.
    for (int d = 0; d <= depth; ++d)
        if (callStack_[d] == callee) return kRunCalledItself;
    return 0.0;
}

double Interpreter::execute(const DecodedMethod& code, const TrialView& trial, double r, double s, int depth,
                            RunOutcome& out, const RunStop* stop) {
    InterpreterFrame f;
    f.r = r;
    f.s = s;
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
            out.registers = f.reg;
            out.lineReached = reached;
        }
        return f.reg[0];
    };
    while (line >= 1 && line <= n) {
        if (stop != nullptr && ((stop->atLine > 0 && line == stop->atLine) ||
                                (stop->afterTopLevelLines > 0 && visitLines >= stop->afterTopLevelLines)))
            return finish(line);
        if (visitLines == allowed) {
            out.code = visitLines >= LRM_PER_SK_VISIT ? kRunVisitLimit : kRunTrialsLimit;
            return finish(line);
        }
        ++visitLines;
        const Op& op = code.ops[line];
        double x = 0.0;
        double y = 0.0;
        if (op.kind != OpKind::call) {
            out.code = interpreterReadCode(op.a, f, false);
            if (out.code == 0.0) out.code = interpreterReadCode(op.b, f, true);
            if (out.code != 0.0) return finish(line);
            x = interpreterOperandValue(op.a, f, trial);
            y = interpreterOperandValue(op.b, f, trial);
            out.code = operandLimitCode(op.opr, x, y);
            if (out.code != 0.0) return finish(line);
        }
        switch (op.kind) {
            case OpKind::assign:
                f.reg[op.lhs] = interpreterApplyOperator(op.opr, x, y);
                ++line;
                break;
            case OpKind::jumpLess:
            case OpKind::jumpGreaterEqual: {
                const double e = interpreterApplyOperator(op.opr, x, y);
                // Both tests are written out: with a NaN neither holds.
                const bool taken = op.kind == OpKind::jumpLess ? f.reg[op.lhs] < e : f.reg[op.lhs] >= e;
                if (!taken) {
                    ++line;
                } else if (op.target < 1) {
                    out.code = kRunJumpBeforeFirstLine;
                    return finish(line);
                } else if (op.target == line) {
                    out.code = op.selfJumpCode;
                    return finish(line);
                } else {
                    line = op.target;
                }
                break;
            }
            case OpKind::call: {
                out.code = callCheck(code, op.method, depth);
                const DecodedMethod* callee = out.code == 0.0 ? method(op.method) : nullptr;
                if (callee == nullptr) {
                    if (out.code == 0.0) out.code = kRunUnknownCallee;
                    return finish(line);
                }
                out.code = interpreterBind(op, callee->methodClass, f, trial, x, y);
                if (out.code != 0.0) return finish(line);
                settle();
                callStack_[depth + 1] = op.method;
                const double value = execute(*callee, trial, x, y, depth + 1, out, nullptr);
                if (out.code != 0.0) return finish(line);
                allowed = allowedLines();
                // Subs return nothing: the caller's register stays as it was.
                if (!interpreterIsSub(callee->methodClass)) f.reg[op.lhs] = value;
                ++line;
                break;
            }
        }
    }
    return finish(line > n ? n + 1 : line);
}

}  // namespace quovix::engine
