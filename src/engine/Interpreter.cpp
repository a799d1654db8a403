#include "engine/Interpreter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/InterpreterParts.h"
#include "engine/PageRules.h"

namespace quovix::engine {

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

void Interpreter::attach(const std::int32_t* methodTable, const std::int32_t* methodLines,
                         const std::int32_t* methodClasses) {
    table_ = methodTable;
    lines_ = methodLines;
    classes_ = methodClasses;
    resetCache();
}

Interpreter::Interpreter(const Interpreter& other) {
    *this = other;
}

Interpreter& Interpreter::operator=(const Interpreter& other) {
    if (this == &other) return *this;
    table_ = other.table_;
    lines_ = other.lines_;
    classes_ = other.classes_;
    builtins_ = other.builtins_;
    strictObjects_ = other.strictObjects_;
    carefulOnly_ = other.carefulOnly_;
    pageRules_ = other.pageRules_;
    budget_ = other.budget_;
    budgetCode_ = other.budgetCode_;
    random_ = other.random_;
    randomKey_ = other.randomKey_;
    randomSeeded_ = other.randomSeeded_;
    resetCache();
    return *this;
}

void Interpreter::resetCache() {
    decoded_.reset();
    slotRefusalKnown_.reset();
    pageWords_ = nullptr;
    // A page with no calls decodes from its own lines alone, whatever the Library and its built-ins.
    if (lastPage_.detailed != 0) lastPage_.valid = false;
    wordsRefusal_ = {};
}

const DecodedMethod* Interpreter::method(int m) {
    if (m < 0 || m >= METHODS_MAX || table_ == nullptr || lines_ == nullptr || classes_ == nullptr)
        return nullptr;
    if (!decoded_[m]) {
        DecodedMethod& d = cache_[m];
        if (m == 0 && pageWords_ != nullptr) {
            decodePageWords(d);
        } else {
            decodeMethod(d, table_, m, lines_[m], classes_[m]);
            if (m == 0) {
                lastPage_.valid = false;  // slot 0 no longer holds the words' page
                wordsRefusal_ = {};
            }
            for (int l = 1; d.shape == MethodShape::general && l <= d.lines; ++l) markBuiltin(d, l);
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
    const DecodedMethod* code = prepare(m, trial);
    if (code == nullptr) return;
    if (refusal_.code != 0.0) {
        out.code = refusal_.code;
        out.lineReached = refusal_.line;
        return;
    }
    out.result = activate(*code, trial, trial.paramR, trial.paramS, 0, out, stop.any() ? &stop : nullptr);
}

const DecodedMethod* Interpreter::prepare(int m, const TrialView& shared) {
    const DecodedMethod* code = method(m);
    refusal_ = Refusal{};
    if (code == nullptr) return nullptr;
    callStack_[0] = m;
    objectLimit_ = strictObjects_ ? std::clamp(shared.objects, 0, OBJECTS_MAX) : OBJECTS_MAX;
    propertyLimit_ = propertyLimit(shared.properties);
    // Only calls and property reads can be refused, and a page without them has the shape to say so.
    if (m == 0 && pageRules_ && wordsRefusal_.code != 0.0) {
        refusal_ = wordsRefusal_;
    } else if (m == 0 && pageRules_ && code->shape == MethodShape::general) {
        const PageRefusal refused =
            decodedPageRefusal(*code, classes_, builtins_,
                               PageRuleCounts{shared.properties, shared.envPropertyCount, shared.objects});
        refusal_ = Refusal{refused.code, refused.line};
    }
    return code;
}

void Interpreter::runPrepared(const DecodedMethod& code, const TrialView& trial, double r, double s,
                              RunOutcome& out) {
    out.code = 0.0;
    out.linesRun = 0;
    out.topLevelLinesRun = 0;
    out.result = activate(code, trial, r, s, 0, out, nullptr);
}

// Starts an activation of `code` with R and S, and runs it to its end, a stop or a run error. The run
// starts unchecked (see loop) when R and S are within the limits, as the registers and constants are.
double Interpreter::activate(const DecodedMethod& code, const TrialView& trial, double r, double s, int depth,
                             RunOutcome& out, const RunStop* stop) {
    Activation act;
    interpreterStartFrame(act.v.data(), r, s);
    act.code = &code;
    act.trial = &trial;
    act.out = &out;
    act.depth = depth;
    allowLines(act);
    if (stop != nullptr) {
        stop_ = stop;
        return careful<true>(act);
    }
    if (!interpreterFits(r) || !interpreterFits(s) || carefulOnly_) return careful<false>(act);
    if (code.shape == MethodShape::general) return fast(act);
    return code.shape == MethodShape::arithmetic ? loops(act) : registers(act);
}

// Takes the lines run since the last settling from the shared budget and adds them to the outcome.
void Interpreter::settle(Activation& act) {
    const std::int32_t fresh = act.visitLines - act.charged;
    budget_ -= fresh;
    act.out->linesRun += fresh;
    if (act.depth == 0) act.out->topLevelLinesRun += fresh;
    act.charged = act.visitLines;
}

// How many own lines the activation may run in all: its visit limit, and what the shared budget leaves.
void Interpreter::allowLines(Activation& act) const {
    act.allowed = act.visitLines + std::min(LRM_PER_SK_VISIT - act.visitLines, std::max(budget_, 0));
}

double Interpreter::finish(Activation& act, std::int32_t reached) {
    settle(act);
    if (act.depth == 0) {
        act.out->registers = {act.v[0], act.v[1], act.v[2], act.v[3]};
        act.out->lineReached = reached;
    }
    return act.v[0];
}

double Interpreter::fail(Activation& act, double code) {
    act.out->code = code;
    return finish(act, act.line);
}

// The activation may run no more of its lines (it is at act.line, every line it may run counted): at its end
// it finishes, else it fails with the limit of one visit or, where the shared budget ran out first, its code.
double Interpreter::outOfLines(Activation& act) {
    if (act.code->ops[static_cast<std::size_t>(act.line)].dispatch == kInterpreterDispatchEnd)
        return finish(act, act.line);
    return fail(act, act.visitLines >= LRM_PER_SK_VISIT ? kRunVisitLimit : budgetCode_);
}

// Reads a line's obj.prop operands, then does its assignment or jump with every operand checked (a value
// read may be anything). Answers the run error, else 0, with act.line at the next line to run.
double Interpreter::readLine(Activation& act, const Op& op) {
    const OpDetail& d = act.code->details[static_cast<std::size_t>(act.line)];
    double* v = act.v.data();
    if ((d.propertyReads & 1u) != 0) {
        const double code = readProperty(d.a, v, *act.trial, false);
        if (code != 0.0) return code;
    }
    if ((d.propertyReads & 2u) != 0) {
        const double code = readProperty(d.b, v, *act.trial, true);
        if (code != 0.0) return code;
    }
    const double x = v[op.a];
    const double y = v[op.b];
    const auto opr = static_cast<std::uint8_t>(d.operation & 3u);
    const double limitCode = operandLimitCode(opr, x, y);
    if (limitCode != 0.0) return limitCode;
    const double e = interpreterComputeAny(opr, x, y);
    if (d.operation < kInterpreterDispatchJumpLess) {
        v[op.lhs] = e;
        ++act.line;
        return 0.0;
    }
    // Both tests are written out, so with a NaN neither holds.
    const bool taken = d.operation < kInterpreterDispatchJumpGreaterEqual ? v[op.lhs] < e : v[op.lhs] >= e;
    if (!taken) {
        ++act.line;
        return 0.0;
    }
    if (op.fault != 0) return jumpFaultCode(op.fault);
    act.line = op.next;
    return 0.0;
}

// The careful run loop: every operand is tested before it is used, and the lines are counted one by one
// against what the activation may run. It runs a review's stepped run (kStops: its stop is tested before
// every line), and takes over from the fast loop below wherever that one cannot go on.
template <bool kStops>
double Interpreter::careful(Activation& act) {
    const Op* const ops = act.code->ops.data();
    double* const v = act.v.data();
    std::int32_t line = act.line;
    std::int32_t left = act.allowed - act.visitLines;  // own lines still allowed
    // Writes the loop's position back for the slow paths.
    auto sync = [&] {
        act.line = line;
        act.visitLines = act.allowed - left;
    };
    auto resume = [&] {
        line = act.line;
        left = act.allowed - act.visitLines;
    };
    for (;;) {
        const Op& op = ops[line];
        if constexpr (kStops) {
            const std::int32_t visited = act.allowed - left;
            if (op.dispatch != kInterpreterDispatchEnd &&
                ((stop_->atLine > 0 && line == stop_->atLine) ||
                 (stop_->afterTopLevelLines >= 0 && visited >= stop_->afterTopLevelLines))) {
                sync();
                return finish(act, line);
            }
        }
        if (left == 0) [[unlikely]] {
            sync();
            return outOfLines(act);
        }
        --left;
        const double x = v[op.a];
        const double y = v[op.b];
        double code = 0.0;
        switch (op.dispatch & 15u) {
            case kInterpreterDispatchEnd:
                ++left;  // the end is no line
                sync();
                return finish(act, line);
            case kInterpreterDispatchReads:
                sync();
                code = readLine(act, op);
                resume();
                break;
            case kInterpreterDispatchCall:
            case kInterpreterDispatchBuiltin:
                sync();
                code = callLine(act, op);
                resume();
                break;
            default: {
                const auto opr = static_cast<std::uint8_t>(op.dispatch & 3u);
                code = operandLimitCode(opr, x, y);
                if (code != 0.0) break;
                const double e = interpreterComputeAny(opr, x, y);
                if (op.dispatch < kInterpreterDispatchJumpLess) {
                    v[op.lhs] = e;
                    ++line;
                } else if (op.dispatch < kInterpreterDispatchJumpGreaterEqual ? v[op.lhs] < e
                                                                              : v[op.lhs] >= e) {
                    // Both tests are written out, so with a NaN neither holds.
                    if (op.fault != 0)
                        code = jumpFaultCode(op.fault);
                    else
                        line = op.next;
                } else {
                    ++line;
                }
                break;
            }
        }
        if (code != 0.0) {
            sync();
            return fail(act, code);
        }
    }
}

// The fast run loop. It holds that every value a line can read as an operand (the registers, R, S, the
// constants) is within the operand limits, so it tests each result once instead of each operand, and
// only a divisor's smallness is left to test. And it counts lines a straight run at a time: a run from a
// line to the next taken jump, call or end goes at most to the last line, so while the activation may
// still run that many no line can reach a limit, and the lines are counted when the run ends. A value
// beyond the limits, a run error, or fewer lines left than a straight run may take hands the rest of the
// activation to the careful loop, which gives the same results and run errors.
double Interpreter::fast(Activation& act) {
    const Op* const ops = act.code->ops.data();
    double* const v = act.v.data();
    const Op* op = ops + act.line;
    auto lineOf = [ops](const Op* at) { return static_cast<std::int32_t>(at - ops); };
    std::int32_t straight = act.line;                  // the line the straight run under way began at
    std::int32_t left = act.allowed - act.visitLines;  // own lines allowed when it began
    // A straight run from line l takes at most reach - l lines (to the last line).
    const std::int32_t reach = act.code->lines + 1;
    // Hands the activation to the careful loop at line `at`, counting the lines run before it.
    auto handOver = [&](std::int32_t at) {
        act.line = at;
        act.visitLines = act.allowed - left + (at - straight);
        return careful<false>(act);
    };
    // A loop is looked at once, at a jump back taken once the activation has run a few lines, as the
    // register loop looks at one: passes (of assignments, jumps and calls of Methods run straight) that come
    // back to where the jump went with the same registers are counted whole, as many as leave a straight run
    // from there, and the run goes on (wholePasses).
    bool looked = false;
    // A taken jump (op a line run): the straight run ends with it. False when it may not go, or the lines
    // left may not cover a straight run from where it goes; then nothing has changed.
    auto jump = [&] {
        const std::int32_t after = left - (lineOf(op) - straight + 1);
        if ((op->fault != 0) | (after + op->next < reach)) return false;
        const bool back = op->next <= lineOf(op);
        left = after;
        straight = op->next;
        op = ops + op->next;
        if (back && !looked && act.allowed - left >= kInterpreterLoopLookLines) {
            looked = true;
            left -= wholePasses(act, straight, left, reach);
        }
        return true;
    };
    // An assignment (op a line run): false when the result is beyond the limits, with the line done.
    auto assign = [&](double e) {
        v[op->lhs] = e;
        ++op;
        return interpreterFits(e);
    };
    auto divisorFits = [&](double y) { return std::fabs(y) >= kInterpreterSmallestDivisor; };
    if (left + act.line < reach) return careful<false>(act);
    for (;;) {
        const double x = v[op->a];
        const double y = v[op->b];
        switch (op->dispatch & 15u) {
            case 0:
                if (assign(x + y)) continue;
                return handOver(lineOf(op));
            case 1:
                if (assign(x - y)) continue;
                return handOver(lineOf(op));
            case 2:
                if (assign(x * y)) continue;
                return handOver(lineOf(op));
            case 3:
                if (!divisorFits(y)) return handOver(lineOf(op));
                if (assign(x / y)) continue;
                return handOver(lineOf(op));
            case 4:
                if (!(v[op->lhs] < x + y)) break;
                if (jump()) continue;
                return handOver(lineOf(op));
            case 5:
                if (!(v[op->lhs] < x - y)) break;
                if (jump()) continue;
                return handOver(lineOf(op));
            case 6:
                if (!(v[op->lhs] < x * y)) break;
                if (jump()) continue;
                return handOver(lineOf(op));
            case 7:
                if (!divisorFits(y)) return handOver(lineOf(op));
                if (!(v[op->lhs] < x / y)) break;
                if (jump()) continue;
                return handOver(lineOf(op));
            case 8:
                if (!(v[op->lhs] >= x + y)) break;
                if (jump()) continue;
                return handOver(lineOf(op));
            case 9:
                if (!(v[op->lhs] >= x - y)) break;
                if (jump()) continue;
                return handOver(lineOf(op));
            case 10:
                if (!(v[op->lhs] >= x * y)) break;
                if (jump()) continue;
                return handOver(lineOf(op));
            case 11:
                if (!divisorFits(y)) return handOver(lineOf(op));
                if (!(v[op->lhs] >= x / y)) break;
                if (jump()) continue;
                return handOver(lineOf(op));
            case kInterpreterDispatchEnd:
                act.line = lineOf(op);
                act.visitLines = act.allowed - left + (lineOf(op) - straight);
                return finish(act, act.line);
            case kInterpreterDispatchReads: {
                // The obj.prop values, then the line with its operands tested (a value read may be
                // anything); a run error or anything out of the ordinary is the careful loop's to meet.
                const OpDetail& d = act.code->details[static_cast<std::size_t>(lineOf(op))];
                if ((d.propertyReads & 1u) != 0 && readProperty(d.a, v, *act.trial, false) != 0.0)
                    return handOver(lineOf(op));
                if ((d.propertyReads & 2u) != 0 && readProperty(d.b, v, *act.trial, true) != 0.0)
                    return handOver(lineOf(op));
                const double px = v[op->a];
                const double py = v[op->b];
                const auto opr = static_cast<std::uint8_t>(d.operation & 3u);
                if (operandLimitCode(opr, px, py) != 0.0) return handOver(lineOf(op));
                const double e = interpreterComputeAny(opr, px, py);
                if (d.operation < kInterpreterDispatchJumpLess) {
                    if (assign(e)) continue;
                    return handOver(lineOf(op));
                }
                if (!(d.operation < kInterpreterDispatchJumpGreaterEqual ? v[op->lhs] < e : v[op->lhs] >= e))
                    break;
                if (jump()) continue;
                return handOver(lineOf(op));
            }
            default: {  // a call or a built-in: the line counts, then runs
                act.line = lineOf(op);
                act.visitLines = act.allowed - left + (lineOf(op) - straight) + 1;
                const std::uint8_t lhs = op->lhs;
                const double code = callLine(act, *op);
                if (code != 0.0) return fail(act, code);
                op = ops + act.line;
                straight = act.line;
                left = act.allowed - act.visitLines;
                if (!interpreterFits(v[lhs]) || left + act.line < reach) return careful<false>(act);
                continue;
            }
        }
        ++op;  // a jump not taken
    }
}

}  // namespace quovix::engine
