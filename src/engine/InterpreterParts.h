#pragma once
// What the interpreter's rooms share (Interpreter.cpp, Decoding.cpp, RunOverTrials.cpp, JumpsAndLoops.cpp,
// Calls.cpp): the running frame's slots, the dispatch numbers a decoded line carries, the faults of a jump,
// the handlers of the register loop, the arithmetic and its limits, and the activation a run works in.
// The engine's own; no other part includes it.

#include <array>
#include <cmath>
#include <cstdint>

#include "engine/Interpreter.h"

namespace quovix::engine {

// A running activation. Its values are all in one array so that an operand is one load: the four
// registers, R and S, the constants 1, 2, 3 and 4, and the two obj.prop values a line has just read.
struct Interpreter::Activation {
    std::array<double, 12> v;  // filled when the activation starts (the obj.prop slots by each read)
    const DecodedMethod* code = nullptr;
    const TrialView* trial = nullptr;
    RunOutcome* out = nullptr;
    int depth = 0;
    std::int32_t line = 1;        // the line about to run, or where the run stopped
    std::int32_t visitLines = 0;  // own lines run so far
    std::int32_t charged = 0;     // own lines already taken from the shared budget
    std::int32_t allowed = 0;     // own lines this activation may run before it must stop
};

// Frame slots.
constexpr std::uint8_t kInterpreterSlotR = 4;
constexpr std::uint8_t kInterpreterSlotS = 5;
constexpr std::uint8_t kInterpreterSlotOne = 6;  // code 6
constexpr std::uint8_t kInterpreterSlotTwo = 7;  // code 7
constexpr std::uint8_t kInterpreterSlotThree = 8;
constexpr std::uint8_t kInterpreterSlotFour = 9;
constexpr std::uint8_t kInterpreterSlotPropertyA = 10;
constexpr std::uint8_t kInterpreterSlotPropertyB = 11;

// Dispatch numbers: 4 * kind + operator for assignments (0-3) and jumps (4-7 when LHS < e, 8-11 when
// LHS >= e), then calls, built-ins, lines that read obj.prop first, and the end.
constexpr std::uint8_t kInterpreterDispatchJumpLess = 4;
constexpr std::uint8_t kInterpreterDispatchJumpGreaterEqual = 8;
constexpr std::uint8_t kInterpreterDispatchCall = kDispatchDetailed;
constexpr std::uint8_t kInterpreterDispatchBuiltin = kDispatchDetailed + 1;
constexpr std::uint8_t kInterpreterDispatchReads = kDispatchDetailed + 2;
constexpr std::uint8_t kInterpreterDispatchEnd = kDispatchEnd;
static_assert(kInterpreterDispatchReads + 1 == kInterpreterDispatchEnd);

// Op::fault values.
constexpr std::uint8_t kInterpreterFaultBeforeFirstLine = 1;
constexpr std::uint8_t kInterpreterFaultSelfLess = 2;          // type 2
constexpr std::uint8_t kInterpreterFaultSelfGreaterEqual = 3;  // type 3
constexpr std::uint8_t kInterpreterFaultSelfLessShown = 4;     // type 6

constexpr double kInterpreterSmallestDivisor = 1.0 / kOperandLimit;

// A run still going after this many lines of its own is looked at once for a loop that comes back to the
// same registers (Interpreter::loopPass). Random pages that loop for ever mostly come round in a few lines.
constexpr std::int32_t kInterpreterLoopLookLines = 8;

// The handler of an assignment or a jump (see Op::handler): its dispatch, its LHS and where each operand
// lies, a register 0 to 3 or (4) the frame's other values, which the line only reads.
constexpr int kInterpreterOperandPlaces = 5;
constexpr std::uint16_t kInterpreterHandlers = 12 * 4 * kInterpreterOperandPlaces * kInterpreterOperandPlaces;
constexpr std::uint16_t kInterpreterHandlerEnd = kInterpreterHandlers;
constexpr int interpreterPlace(std::uint8_t slot) {
    return slot < 4 ? slot : 4;
}

// An activation's frame as it starts: registers 0, R and S, the constants. Written element by element: an
// initialiser list of the same would be zero-filled first by a string instruction, slow to start.
inline void interpreterStartFrame(double* v, double r, double s) {
    v[0] = 0.0;
    v[1] = 0.0;
    v[2] = 0.0;
    v[3] = 0.0;
    v[kInterpreterSlotR] = r;
    v[kInterpreterSlotS] = s;
    v[kInterpreterSlotOne] = 1.0;
    v[kInterpreterSlotTwo] = 2.0;
    v[kInterpreterSlotThree] = 3.0;
    v[kInterpreterSlotFour] = 4.0;
    v[kInterpreterSlotPropertyA] = 0.0;
    v[kInterpreterSlotPropertyB] = 0.0;
}

// Reads one obj.prop operand into its frame slot; returns the run error, else 0. Inline: the loops read a
// property at most lines of the object classes, and a call would cost more than the read.
[[gnu::always_inline]] inline double Interpreter::readProperty(const Operand& op, double* v,
                                                               const TrialView& trial, bool second) const {
    double object = 0.0;
    double outOfRange = 0.0;
    switch (op.source) {
        case OperandSource::propertyOfR:
            object = v[kInterpreterSlotR];
            outOfRange = kRunObjectR;
            break;
        case OperandSource::propertyOfS:
            object = v[kInterpreterSlotS];
            outOfRange = kRunObjectS;
            break;
        case OperandSource::propertyOfCx:
            object = v[2];
            outOfRange = second ? kRunObjectCxSecond : kRunObjectCxFirst;
            break;
        default:
            return 0.0;
    }
    if (op.index == 0 || op.index > propertyLimit_) return second ? kRunPropertySecond : kRunPropertyFirst;
    const double objectCode = objectNumberCode(object, objectLimit_, outOfRange);
    if (objectCode != 0.0) return objectCode;
    v[op.slot] =
        trial.values == nullptr ? 0.0 : trial.values[static_cast<int>(object) + (OBJECTS_MAX + 1) * op.index];
    return 0.0;
}

// A value any arithmetic may take as an operand (NaN never does).
inline bool interpreterFits(double v) {
    return std::fabs(v) <= kOperandLimit;
}

template <int kOpr, typename Value>
inline Value interpreterCompute(Value x, Value y) {
    if constexpr (kOpr == 0) return x + y;
    if constexpr (kOpr == 1) return x - y;
    if constexpr (kOpr == 2) return x * y;
    return x / y;
}

// The same for an operator known only at run time (lines that read obj.prop first).
inline double interpreterComputeAny(std::uint8_t opr, double x, double y) {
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

// One assignment or jump (a dispatch below kInterpreterDispatchJumpLess + 8) run in the frame `v` apart from
// the run loops, `line` moved to the line after it: false, with the frame perhaps changed, where a run loop
// would stop to check it (a divisor too small, a result or a compared value beyond the limits or NaN) or a
// jump taken may not go. Those who run lines so give up on false and leave the lines to the run loops.
inline bool interpreterPlainLine(const Op& op, double* v, std::int32_t& line) {
    const double x = v[op.a];
    const double y = v[op.b];
    if ((op.dispatch & 3u) == 3 && !(std::fabs(y) >= kInterpreterSmallestDivisor)) return false;
    const double e = interpreterComputeAny(op.dispatch & 3u, x, y);
    if (!interpreterFits(e)) return false;
    if (op.dispatch < kInterpreterDispatchJumpLess) {
        v[op.lhs] = e;
        ++line;
        return true;
    }
    // Both tests are written out, so with a NaN neither holds.
    const bool jumps = op.dispatch < kInterpreterDispatchJumpGreaterEqual ? v[op.lhs] < e : v[op.lhs] >= e;
    if (jumps && op.fault != 0) return false;
    line = jumps ? op.next : line + 1;
    return true;
}

}  // namespace quovix::engine
