#include "engine/JumpsAndLoops.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/InterpreterParts.h"

namespace quovix::engine {

double jumpFaultCode(std::uint8_t fault) {
    switch (fault) {
        case kInterpreterFaultBeforeFirstLine:
            return kRunJumpBeforeFirstLine;
        case kInterpreterFaultSelfGreaterEqual:
            return kRunSelfJumpGreaterEqual;
        case kInterpreterFaultSelfLessShown:
            return kRunSelfJumpLessShown;
        default:
            return kRunSelfJumpLess;
    }
}

namespace {

constexpr std::int32_t kInterpreterLoopPassLines = 64;

}  // namespace

// The own lines of a pass that starts at line `from` of the activation's Method, with the frame `frame`, and
// comes back to that line, the first time it does, with the same registers to the last bit, if there is one
// of at most kInterpreterLoopPassLines lines; else 0. The lines of the Methods it calls go to `calleeLines`.
// Anything a run loop would stop to check on the way (a result or a compared value beyond the limits or NaN,
// a divisor too small, a jump that may not go), a line that is no assignment, jump or call of a Method run
// straight (passCall), or the end ends the search with 0: the run then goes on as ever.
std::int32_t Interpreter::loopPass(const Activation& act, std::int32_t from, const double* frame,
                                   std::int32_t& calleeLines) const {
    const DecodedMethod& code = *act.code;
    std::array<double, 12> v;
    std::copy(frame, frame + v.size(), v.begin());
    std::int32_t line = from;
    calleeLines = 0;
    for (std::int32_t lines = 1; lines <= kInterpreterLoopPassLines; ++lines) {
        const Op& op = code.ops[static_cast<std::size_t>(line)];
        if (op.dispatch == kInterpreterDispatchCall) {
            if (!passCall(act, op, line, v.data(), calleeLines)) return 0;
            ++line;
        } else if (op.dispatch >= kInterpreterDispatchJumpLess + 8 ||
                   !interpreterPlainLine(op, v.data(), line)) {
            return 0;  // the end, no plain line, or one a run loop would stop at
        }
        // The first time it comes back decides: a loop whose registers come round only after several passes
        // is left to run, as a loop that counts is (looking on cost such pages more than it saved others).
        if (line == from) return std::memcmp(v.data(), frame, 4 * sizeof(double)) == 0 ? lines : 0;
    }
    return 0;
}

namespace {

// The registers of the register loop, kept apart from the frame so that they can live in the processor's
// own registers: four plain locals of the loop, passed on by reference into code inlined in it.
struct InterpreterRegisters {
    double& ax;
    double& bx;
    double& cx;
    double& dx;
};

template <int kPlace>
[[gnu::always_inline]] inline double& interpreterRegister(const InterpreterRegisters& r) {
    if constexpr (kPlace == 0) return r.ax;
    if constexpr (kPlace == 1) return r.bx;
    if constexpr (kPlace == 2) return r.cx;
    return r.dx;
}

template <int kPlace>
[[gnu::always_inline]] inline double interpreterOperand(const InterpreterRegisters& r, const double* frame,
                                                        std::uint8_t slot) {
    if constexpr (kPlace < 4) return interpreterRegister<kPlace>(r);
    return frame[slot];
}

// Why one line of the register loop did not go on.
enum class InterpreterStop : std::uint8_t {
    here,   // before the line (it did not run: a divisor too small, a jump that may not go)
    after,  // after the line, which ran: its result is beyond the limits
};

// One assignment or jump of the register loop, everything about it but the operands' values known from
// its handler. True when the run goes on (op at the next line to run); false with `stop` set.
template <int kHandler>
[[gnu::always_inline]] inline bool interpreterRegisterLine(const InterpreterRegisters& r, const double* frame,
                                                           const Op*& op, InterpreterStop& stop) {
    constexpr int kPlaceB = kHandler % kInterpreterOperandPlaces;
    constexpr int kPlaceA = (kHandler / kInterpreterOperandPlaces) % kInterpreterOperandPlaces;
    constexpr int kLhs = (kHandler / (kInterpreterOperandPlaces * kInterpreterOperandPlaces)) % 4;
    constexpr int kDispatch = kHandler / (kInterpreterOperandPlaces * kInterpreterOperandPlaces * 4);
    constexpr int kOpr = kDispatch & 3;
    const double x = interpreterOperand<kPlaceA>(r, frame, op->a);
    const double y = interpreterOperand<kPlaceB>(r, frame, op->b);
    if constexpr (kOpr == 3) {
        if (!(std::fabs(y) >= kInterpreterSmallestDivisor)) {
            stop = InterpreterStop::here;
            return false;
        }
    }
    const double e = interpreterCompute<kOpr>(x, y);
    double& lhs = interpreterRegister<kLhs>(r);
    if constexpr (kDispatch < kInterpreterDispatchJumpLess) {
        lhs = e;
        ++op;
        stop = InterpreterStop::after;
        return interpreterFits(e);
    } else {
        // Both tests are written out, so with a NaN neither holds.
        const bool taken = kDispatch < kInterpreterDispatchJumpGreaterEqual ? lhs < e : lhs >= e;
        if (!taken) {
            ++op;
            return true;
        }
        if (op->fault != 0) {
            stop = InterpreterStop::here;
            return false;
        }
        op = op->target;
        return true;
    }
}

}  // namespace

// The register loop's handlers 0 to 1199, each a label named by its four digits; after each line the
// next one's handler is reached straight from there (GCC and Clang's labels as values), so a line costs
// one jump. Macros spell the 1200 labels and their table; each handler is interpreterRegisterLine.
// clang-format off
#define QUOVIX_REGISTER_NEXT                            \
    do {                                                \
        if (--left < 0) goto quovix_register_limit;     \
        goto *kHandlers[op->handler];                   \
    } while (false)
#define QUOVIX_REGISTER_HANDLER(a, b, c, d)                                                        \
    quovix_register_##a##b##c##d:                                                                  \
    if (interpreterRegisterLine<a * 1000 + b * 100 + c * 10 + d>(regs, frame, op, stop))           \
        QUOVIX_REGISTER_NEXT;                                                                      \
    goto quovix_register_stopped;
#define QUOVIX_REGISTER_ADDRESS(a, b, c, d) &&quovix_register_##a##b##c##d,
#define QUOVIX_REGISTER_TEN(m, a, b, c) \
    m(a, b, c, 0) m(a, b, c, 1) m(a, b, c, 2) m(a, b, c, 3) m(a, b, c, 4) \
    m(a, b, c, 5) m(a, b, c, 6) m(a, b, c, 7) m(a, b, c, 8) m(a, b, c, 9)
#define QUOVIX_REGISTER_HUNDRED(m, a, b) \
    QUOVIX_REGISTER_TEN(m, a, b, 0) QUOVIX_REGISTER_TEN(m, a, b, 1) QUOVIX_REGISTER_TEN(m, a, b, 2) \
    QUOVIX_REGISTER_TEN(m, a, b, 3) QUOVIX_REGISTER_TEN(m, a, b, 4) QUOVIX_REGISTER_TEN(m, a, b, 5) \
    QUOVIX_REGISTER_TEN(m, a, b, 6) QUOVIX_REGISTER_TEN(m, a, b, 7) QUOVIX_REGISTER_TEN(m, a, b, 8) \
    QUOVIX_REGISTER_TEN(m, a, b, 9)
#define QUOVIX_REGISTER_ALL(m) \
    QUOVIX_REGISTER_HUNDRED(m, 0, 0) QUOVIX_REGISTER_HUNDRED(m, 0, 1) QUOVIX_REGISTER_HUNDRED(m, 0, 2) \
    QUOVIX_REGISTER_HUNDRED(m, 0, 3) QUOVIX_REGISTER_HUNDRED(m, 0, 4) QUOVIX_REGISTER_HUNDRED(m, 0, 5) \
    QUOVIX_REGISTER_HUNDRED(m, 0, 6) QUOVIX_REGISTER_HUNDRED(m, 0, 7) QUOVIX_REGISTER_HUNDRED(m, 0, 8) \
    QUOVIX_REGISTER_HUNDRED(m, 0, 9) QUOVIX_REGISTER_HUNDRED(m, 1, 0) QUOVIX_REGISTER_HUNDRED(m, 1, 1)
// clang-format on

// The loop for a Method of assignments and jumps only (MethodShape::arithmetic and narrower), which
// changes nothing but its registers: they are kept in local variables, each line's handler knows where
// its operands lie, and so a line that reads what the line before wrote does not wait on memory. The same
// holding as the fast loop (every operand within the limits, each result tested once); lines are counted
// one by one. It hands over to the careful loop where that one must decide.
// Given pauseAfter above 0, it pauses when that many lines have run (fewer than the activation may run),
// with the position and the registers back in the activation, sets *paused and decides nothing.
double Interpreter::registers(Activation& act, std::int32_t pauseAfter, bool* paused) {
    static_assert(kInterpreterHandlers == 1200);
    static const void* const kHandlers[kInterpreterHandlers + 1] = {
        QUOVIX_REGISTER_ALL(QUOVIX_REGISTER_ADDRESS) && quovix_register_end};
    const Op* const ops = act.code->ops.data();
    double* const frame = act.v.data();
    const Op* op = ops + act.line;
    const std::int32_t pauseAt = pauseAfter > 0 && act.allowed - act.visitLines > pauseAfter
                                     ? act.visitLines + pauseAfter
                                     : act.allowed;
    std::int32_t left = pauseAt - act.visitLines;  // own lines still allowed before the loop stops
    double ax = frame[0];
    double bx = frame[1];
    double cx = frame[2];
    double dx = frame[3];
    const InterpreterRegisters regs{ax, bx, cx, dx};
    InterpreterStop stop = InterpreterStop::here;
    bool lineRan = true;  // whether the line at op, where the loop stops, has run
    bool atLimit = false;
    QUOVIX_REGISTER_NEXT;
    QUOVIX_REGISTER_ALL(QUOVIX_REGISTER_HANDLER)
quovix_register_end:  // the end, which is no line
    lineRan = false;
    goto quovix_register_leave;
quovix_register_limit:  // the line at op may not run: the careful loop ends the Method there or fails
    left = 0;
    atLimit = true;
    goto quovix_register_leave;
quovix_register_stopped:  // the line did not run (here), or ran and left a value the checks must see
    lineRan = stop == InterpreterStop::after;
quovix_register_leave:
    // The registers and the position back into the activation: at `op`, lines counted to it.
    frame[0] = ax;
    frame[1] = bx;
    frame[2] = cx;
    frame[3] = dx;
    act.line = static_cast<std::int32_t>(op - ops);
    act.visitLines = pauseAt - left - (lineRan ? 0 : 1);
    if (op->handler == kInterpreterHandlerEnd && !lineRan) return finish(act, act.line);
    if (atLimit && pauseAt < act.allowed) {
        *paused = true;
        return 0.0;
    }
    if (atLimit) return outOfLines(act);
    return careful<false>(act);
}

// A page of assignments and jumps that is still running after kInterpreterLoopLookLines lines is looked at
// once: when its lines from there come back to that very line with the very same registers, every pass after
// that is the same pass, and the page can only run on until its lines run out. Those passes are counted at
// once, whole, and only the last lines short of the limit run as ever, so the run ends where, and as, it
// would have ended. (Random pages that loop for ever mostly loop like this; each would cost hundreds of
// lines.)
double Interpreter::loops(Activation& act) {
    if (act.allowed - act.visitLines <= 2 * kInterpreterLoopLookLines) return registers(act);
    bool paused = false;
    const double result = registers(act, kInterpreterLoopLookLines, &paused);
    if (!paused) return result;
    std::int32_t calleeLines = 0;  // none: a Method of assignments and jumps calls nothing
    if (const std::int32_t pass = loopPass(act, act.line, act.v.data(), calleeLines); pass > 0)
        act.visitLines += (act.allowed - act.visitLines) / pass * pass;
    return registers(act);
}

// The own lines of the whole passes of a loop that the fast loop may count at once, from line `from`, where
// a jump back went, with `left` own lines allowed from there and a straight run from there of at most
// `reach` - `from` lines: as many passes as leave a straight run, and where the pass calls Methods as many as
// leave the budget wider than an activation's own lines, so that no limit is met on the way. The called
// lines of the passes counted are taken from the budget and added to the outcome here; their own lines count
// as run.
std::int32_t Interpreter::wholePasses(Activation& act, std::int32_t from, std::int32_t left,
                                      std::int32_t reach) {
    std::int32_t calleeLines = 0;
    const std::int32_t pass = loopPass(act, from, act.v.data(), calleeLines);
    if (pass == 0) return 0;
    std::int32_t passes = (left - (reach - from)) / pass;
    if (calleeLines > 0) {
        if (act.allowed != LRM_PER_SK_VISIT) return 0;  // the budget already holds the activation back
        const std::int32_t uncharged = act.allowed - left - act.charged;
        const std::int32_t spare = budget_ - uncharged - LRM_PER_SK_VISIT - pass - calleeLines;
        passes = std::min(passes, spare / (pass + calleeLines));
        if (passes <= 0) return 0;
        budget_ -= passes * calleeLines;
        act.out->linesRun += passes * calleeLines;
    }
    return passes > 0 ? passes * pass : 0;
}

#undef QUOVIX_REGISTER_ALL
#undef QUOVIX_REGISTER_HUNDRED
#undef QUOVIX_REGISTER_TEN
#undef QUOVIX_REGISTER_ADDRESS
#undef QUOVIX_REGISTER_HANDLER
#undef QUOVIX_REGISTER_NEXT

}  // namespace quovix::engine
