#include "engine/RunOverTrials.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "engine/ClassChecks.h"
#include "engine/InterpreterParts.h"
#include "engine/LineForms.h"
#include "engine/TrialPairs.h"

namespace quovix::engine {

namespace {

// Whether a result beyond the limits or a divisor too small was met by lines run over trials, lane by
// lane. The operands start within the limits, so no result is NaN or infinite unless a result or a
// divisor beyond the limits was met and noted first: a page's lines may run on, and be judged at the end.
// Each pair's test is or-ed into one mask rather than kept as a running largest and smallest: the tests
// of a line's pairs then wait on nothing but their own result (a NaN passes either way). Where only some
// trials reach a line, only their lanes count.
struct InterpreterBounds {
    TrialPairBits outside = {0, 0};

    [[gnu::always_inline]] void result(TrialPair e, TrialPairBits lanes) {
        constexpr TrialPair kLimit = {kOperandLimit, kOperandLimit};
        outside |= lanes & reinterpret_cast<TrialPairBits>(trialPairSize(e) > kLimit);
    }
    [[gnu::always_inline]] void divisor(TrialPair y, TrialPairBits lanes) {
        constexpr TrialPair kSmallest = {kInterpreterSmallestDivisor, kInterpreterSmallestDivisor};
        outside |= lanes & reinterpret_cast<TrialPairBits>(trialPairSize(y) < kSmallest);
    }
    bool within() const { return (outside[0] | outside[1]) == 0; }

    // Trials stopped by a run error (bit t for trial t), when the operands are checked (see kOperands).
    std::uint32_t stopped = 0;

    // The lanes among `lanes` whose operands an operator kOpr may not take, as the careful loop tests
    // them (operandLimitCode): each beyond the limits or NaN, and a divisor too small. Trials t and t + 1
    // (trial t alone in both lanes when `alone`) stop there.
    template <int kOpr>
    [[gnu::always_inline]] TrialPairBits operands(TrialPair a, TrialPair b, TrialPairBits lanes, int t,
                                                  bool alone) {
        constexpr TrialPair kLimit = {kOperandLimit, kOperandLimit};
        TrialPairBits fits = reinterpret_cast<TrialPairBits>(trialPairSize(a) <= kLimit) &
                             reinterpret_cast<TrialPairBits>(trialPairSize(b) <= kLimit);
        if constexpr (kOpr == 3) {
            constexpr TrialPair kSmallest = {kInterpreterSmallestDivisor, kInterpreterSmallestDivisor};
            fits &= reinterpret_cast<TrialPairBits>(trialPairSize(b) >= kSmallest);
        }
        const TrialPairBits stops = lanes & ~fits;
        stopped |= (trialPairSigns(stops) & (alone ? 1u : 3u)) << t;
        return stops;
    }
};

constexpr TrialPairBits kEveryLane = {~std::uint64_t{0}, ~std::uint64_t{0}};

// The lanes of trials t and t + 1 that `trials` (bit t for trial t) holds.
[[gnu::always_inline]] inline TrialPairBits interpreterLanes(std::uint32_t trials, int t) {
    static constexpr std::array<TrialPairBits, 4> kLanes = {TrialPairBits{0, 0},
                                                            TrialPairBits{~std::uint64_t{0}, 0},
                                                            TrialPairBits{0, ~std::uint64_t{0}}, kEveryLane};
    return kLanes[(trials >> t) & 3u];
}

// The lanes of `e` where `lanes` is set, of `was` elsewhere.
[[gnu::always_inline]] inline TrialPair interpreterBlend(TrialPairBits lanes, TrialPair e, TrialPair was) {
    return reinterpret_cast<TrialPair>((reinterpret_cast<TrialPairBits>(e) & lanes) |
                                       (reinterpret_cast<TrialPairBits>(was) & ~lanes));
}

// One assignment line for trials 1..trials side by side (to may be x, y or old: each trial reads its own
// operands before it writes), noting its results and divisors in `bounds`. Two trials a step, in the two
// lanes of a pair; the last of an odd number in both lanes. kSome: only the trials in `reach` run the
// line; the others keep their value from `old`. kOperands: each trial's operands are checked instead, and
// a trial whose operands fail stops at the line (bounds.stopped), its registers as they were.
template <int kOpr, bool kSome, bool kOperands = false>
[[gnu::always_inline]] inline void interpreterLineOverTrials(const double* x, const double* y,
                                                             const double* old, double* to, int trials,
                                                             std::uint32_t reach, InterpreterBounds& bounds) {
    auto pair = [&bounds](TrialPair a, TrialPair b, TrialPair was, TrialPairBits lanes, int t, bool alone) {
        if constexpr (kOperands) {
            lanes &= ~bounds.operands<kOpr>(a, b, lanes, t, alone);
        } else {
            (void)t;
            (void)alone;
            if constexpr (kOpr == 3) bounds.divisor(b, lanes);
        }
        const TrialPair e = interpreterCompute<kOpr>(a, b);
        if constexpr (!kOperands) bounds.result(e, lanes);
        if constexpr (kSome) return interpreterBlend(lanes, e, was);
        (void)was;
        return e;
    };
    int t = 1;
    for (; t + 1 <= trials; t += 2) {
        const TrialPairBits lanes = kSome ? interpreterLanes(reach, t) : kEveryLane;
        const TrialPair was = kSome ? loadTrialPair(old + t) : TrialPair{};
        storeTrialPair(to + t, pair(loadTrialPair(x + t), loadTrialPair(y + t), was, lanes, t, false));
    }
    if (t <= trials) {
        const TrialPairBits lanes = kSome ? interpreterLanes(((reach >> t) & 1u) * (3u << t), t) : kEveryLane;
        const double was = kSome ? old[t] : 0.0;
        to[t] = pair(TrialPair{x[t], x[t]}, TrialPair{y[t], y[t]}, TrialPair{was, was}, lanes, t, true)[0];
    }
}

// One jump line for the trials in `reach` side by side: bit t set where trial t jumps (LHS below the
// result, or not below it: a NaN jumps neither way), its divisors noted in `bounds`. Worked out for every
// pair of trials 1..trials and kept for those that reach the line. kOperands: as for an assignment; a
// trial that stops takes no jump.
template <int kOpr, bool kOperands>
[[gnu::always_inline]] inline std::uint32_t interpreterJumpOverTrials(bool below, const double* x,
                                                                      const double* y, const double* lhs,
                                                                      int trials, std::uint32_t reach,
                                                                      InterpreterBounds& bounds) {
    auto jumps = [below, &bounds](TrialPair a, TrialPair b, TrialPair v, TrialPairBits lanes, int t,
                                  bool alone) {
        TrialPairBits go = kEveryLane;
        if constexpr (kOperands) {
            go = ~bounds.operands<kOpr>(a, b, lanes, t, alone);
        } else {
            (void)t;
            (void)alone;
            if constexpr (kOpr == 3) bounds.divisor(b, lanes);
        }
        const TrialPair e = interpreterCompute<kOpr>(a, b);
        return go &
               (below ? reinterpret_cast<TrialPairBits>(v < e) : reinterpret_cast<TrialPairBits>(v >= e));
    };
    std::uint32_t taken = 0;
    int t = 1;
    for (; t + 1 <= trials; t += 2) {
        const TrialPairBits j = jumps(loadTrialPair(x + t), loadTrialPair(y + t), loadTrialPair(lhs + t),
                                      interpreterLanes(reach, t), t, false);
        taken |= trialPairSigns(j) << t;
    }
    if (t <= trials) {
        const TrialPairBits j = jumps(TrialPair{x[t], x[t]}, TrialPair{y[t], y[t]}, TrialPair{lhs[t], lhs[t]},
                                      interpreterLanes(((reach >> t) & 1u) * (3u << t), t), t, true);
        taken |= (trialPairSigns(j) & 1u) << t;
    }
    return taken & reach;
}

// What running a line over the trials reads of it.
struct InterpreterRunLine {
    std::uint8_t dispatch = 0;
    std::uint8_t a = 0;
    std::uint8_t b = 0;
    std::uint8_t lhs = 0;
};

// Where a taken jump goes: the line, and whether it goes back, to its own line, or is a fault.
struct InterpreterJumpTarget {
    std::uint32_t next = 0;
    bool back = false;
};

// Lines run over trials 1..trials side by side, one line at a time: the frame of every trial side by side,
// slot k of trial t at row k, element t. Rows that hold the same in every trial (a register not written
// yet is 0, the constants) are fixed rows read in place, and R and S are read where the caller keeps them,
// so nothing is filled that no line reads. kOperands: each trial's operands are checked as the careful
// loop checks them, and a trial whose operands fail stops there with that run error (TrialRegisters::
// stopped), where without it any result beyond the limits makes the trials the register loop's.
template <bool kOperands>
class InterpreterTrialsRun {
public:
    InterpreterTrialsRun(std::int32_t trials, const double* r, const double* s, TrialRegisters& out)
        : out_(out),
          trials_(trials),
          all_(((std::uint32_t{1} << trials) - 1) << 1),
          here_(all_),
          rows_{kFixedRows[0].data(), kFixedRows[0].data(), kFixedRows[0].data(), kFixedRows[0].data(), r, s,
                kFixedRows[1].data(), kFixedRows[2].data(), kFixedRows[3].data(), kFixedRows[4].data()} {
        out.written = {false, false, false, false};
        out.stopped = 0;
        out.calls = false;
    }

    // Line l for the trials that reach it (the line after a jump, or its target): an assignment or a jump
    // of registers, R, S and constants, its dispatch, operand slots and LHS in `op`; `jump()` says where
    // the jump goes, asked only when a trial takes it: the line it goes to and whether that is back or to
    // its own line (or is a fault). False when a trial takes such a jump, which could repeat lines or end in
    // a run error: the trials are then the register loop's, one by one.
    // `line` is the line's InterpreterRunLine, or what works it out, asked only when some trial reaches it.
    template <typename Line, typename Jump>
    [[gnu::always_inline]] bool line(const Line& line, int l, const Jump& jump) {
        if (reach(l) == 0) return true;
        const InterpreterRunLine op = runLineOf(line);
        const double* x = rows_[op.a];
        const double* y = rows_[op.b];
        // One dispatch from the line to its kernel: whether a random page's line assigns or jumps, and by
        // which operator, is as good as random to the processor, and one jump through a table foresees it
        // no worse than two branches would.
        switch (op.dispatch) {
            case 0:
                return assign<0>(op, l, x, y);
            case 1:
                return assign<1>(op, l, x, y);
            case 2:
                return assign<2>(op, l, x, y);
            case 3:
                return assign<3>(op, l, x, y);
            case kInterpreterDispatchJumpLess + 0:
                return jumpLine<0, true>(op, l, x, y, jump);
            case kInterpreterDispatchJumpLess + 1:
                return jumpLine<1, true>(op, l, x, y, jump);
            case kInterpreterDispatchJumpLess + 2:
                return jumpLine<2, true>(op, l, x, y, jump);
            case kInterpreterDispatchJumpLess + 3:
                return jumpLine<3, true>(op, l, x, y, jump);
            case kInterpreterDispatchJumpGreaterEqual + 0:
                return jumpLine<0, false>(op, l, x, y, jump);
            case kInterpreterDispatchJumpGreaterEqual + 1:
                return jumpLine<1, false>(op, l, x, y, jump);
            case kInterpreterDispatchJumpGreaterEqual + 2:
                return jumpLine<2, false>(op, l, x, y, jump);
            default:
                return jumpLine<3, false>(op, l, x, y, jump);
        }
    }

    // A call of a Library Method on line l for the trials that reach it: `callee(x, y, reached, was, to)`
    // runs the Method with R and S from the rows x and y and writes its answer into `to` for the trials
    // in `reached`, the others' from `was`. False when it could not: the trials must run one by one.
    template <typename Callee>
    [[gnu::always_inline]] bool call(const InterpreterRunLine& op, int l, const Callee& callee) {
        const std::uint32_t reached = reach(l);
        if (reached == 0) return true;
        double* to = out_.rows[op.lhs].data();
        if (!callee(rows_[op.a], rows_[op.b], reached, rows_[op.lhs], to)) return false;
        rows_[op.lhs] = to;
        out_.written[op.lhs] = true;
        return true;
    }

    // True when every value stayed within the operand limits: no run error can have happened and the
    // caller's registers and lines hold what each trial's own run would give; the lines are taken from
    // `budget`. False: the trials must run one by one.
    bool finish(std::int32_t& budget) {
        if (!kOperands && !bounds_.within()) return false;
        budget -= trials_ * byAll_;
        out_.everyTrialLines = byAll_;
        // Each trial's own count only where the trials ran different lines.
        if (partial_ != 0) budget -= linesByTrial();
        return true;
    }

private:
    // The trials that reach line l (from the line before, or by a jump), counted as running it.
    [[gnu::always_inline]] std::uint32_t reach(int l) {
        if ((targets_ >> l) & 1u) here_ |= arrive_[static_cast<std::size_t>(l)] & alive_;
        const std::uint32_t here = here_;
        if (here == 0) return 0;
        // Counted, not branched on: a random page's lines are reached by all trials or some at random.
        const auto some = static_cast<std::int32_t>(here != all_);
        some_[static_cast<std::size_t>(partial_)] = here;
        partial_ += some;
        byAll_ += 1 - some;
        return here;
    }

    // The line given, or the one its function works out.
    template <typename Line>
    [[gnu::always_inline]] static InterpreterRunLine runLineOf(const Line& line) {
        if constexpr (std::is_invocable_v<const Line&>)
            return line();
        else
            return line;
    }

    // An assignment of operator kOpr for the trials that reach it.
    template <int kOpr>
    [[gnu::always_inline]] bool assign(const InterpreterRunLine& op, int l, const double* x,
                                       const double* y) {
        if (firstTrialStops<kOpr>(op, l, x, y)) return true;
        double* to = out_.rows[op.lhs].data();
        // A line that only some trials reach leaves the others' registers as they were.
        if (!kOperands && here_ == all_)
            interpreterLineOverTrials<kOpr, false>(x, y, to, to, trials_, here_, bounds_);
        else
            interpreterLineOverTrials<kOpr, true, kOperands>(x, y, rows_[op.lhs], to, trials_, here_,
                                                             bounds_);
        if constexpr (kOperands) stopAt(op, l, x, y);
        rows_[op.lhs] = to;
        out_.written[op.lhs] = true;
        return true;
    }

    // A jump of operator kOpr, taken when LHS is below the result (kBelow) or not below it.
    template <int kOpr, bool kBelow, typename Jump>
    [[gnu::always_inline]] bool jumpLine(const InterpreterRunLine& op, int l, const double* x,
                                         const double* y, const Jump& jump) {
        if (firstTrialStops<kOpr>(op, l, x, y)) return true;
        const std::uint32_t taken =
            interpreterJumpOverTrials<kOpr, kOperands>(kBelow, x, y, rows_[op.lhs], trials_, here_, bounds_);
        if constexpr (kOperands) stopAt(op, l, x, y);
        // A jump taken by no trial is a line like any other; whether any takes it is as good as random to
        // the processor, so where it goes is worked out and kept either way.
        const InterpreterJumpTarget where = jump();
        if ((taken != 0) & where.back) return false;
        const std::uint32_t next = where.next;
        const std::uint32_t before = (targets_ >> next) & 1u ? arrive_[next] : 0u;
        arrive_[next] = before | taken;
        targets_ |= static_cast<std::uint64_t>(taken != 0) << next;
        here_ = here_ & ~taken;
        return true;
    }

    // Lines run by each trial where some lines ran for some trials only; returns those lines.
    std::int32_t linesByTrial() {
        for (int t = 1; t <= trials_; ++t) out_.lines[static_cast<std::size_t>(t)] = byAll_;
        std::int32_t bySome = 0;
        for (int k = 0; k < partial_; ++k) {
            for (std::uint32_t bits = some_[static_cast<std::size_t>(k)]; bits != 0; bits &= bits - 1) {
                ++out_.lines[static_cast<std::size_t>(std::countr_zero(bits))];
                ++bySome;
            }
        }
        out_.everyTrialLines = -1;
        return bySome;
    }

    // The trials whose operands failed at line l stop there. Trials are judged in order up to the first
    // that stops, so only the first matters: it keeps its run error, the line and its registers as they
    // were (the line wrote nothing of its), and neither it nor any trial after it runs another line.
    void stopAt(const InterpreterRunLine& op, int l, const double* x, const double* y) {
        const std::uint32_t stops = bounds_.stopped & alive_;
        if (stops == 0) [[likely]]
            return;
        stopTrial(op, l, x, y, std::countr_zero(stops));
    }

    // Trial t stops at line l, before the line writes anything, with the run error of its operands there.
    void stopTrial(const InterpreterRunLine& op, int l, const double* x, const double* y, int t) {
        const auto at = static_cast<std::size_t>(t);
        TrialRegisters::Stop& stop = out_.stops[at];
        stop.code = operandLimitCode(static_cast<std::uint8_t>(op.dispatch & 3u), x[at], y[at]);
        stop.line = l;
        for (std::size_t k = 0; k < 4; ++k) stop.registers[k] = rows_[k][at];
        out_.stopped = std::uint32_t{1} << t;
        alive_ = out_.stopped - 1;
        here_ &= alive_;
    }

    // A division the first trial reaches before any value left the limits, its divisor too small there
    // (most often a register no line wrote): the first trial stops at it, as checking every operand would
    // find, for its operands are all within the limits but that divisor. No trial after it counts (trials
    // are judged in order up to the first that stops), so the lines need not run again with their operands
    // checked. True when it stopped.
    template <int kOpr>
    [[gnu::always_inline]] bool firstTrialStops(const InterpreterRunLine& op, int l, const double* x,
                                                const double* y) {
        if constexpr (kOperands || kOpr != 3) {
            (void)op, (void)l, (void)x, (void)y;
            return false;
        } else {
            constexpr std::uint32_t kFirstTrial = 2u;
            if ((here_ & kFirstTrial) == 0 || !bounds_.within() ||
                std::fabs(y[1]) >= kInterpreterSmallestDivisor)
                return false;
            stopTrial(op, l, x, y, 1);
            return true;
        }
    }

    static constexpr auto kFixedRows = [] {
        std::array<std::array<double, TRIALS_MAX + 1>, 5> rows{};  // 0, then the constants 1 to 4
        for (std::size_t k = 0; k < rows.size(); ++k) rows[k].fill(static_cast<double>(k));
        return rows;
    }();

    TrialRegisters& out_;
    const std::int32_t trials_;
    const std::uint32_t all_;
    std::uint32_t here_;  // the trials that went on from the line before (bit t for trial t)
    std::uint32_t alive_ = ~std::uint32_t{0};  // the trials before the first that stopped
    std::array<const double*, 10> rows_;
    // arrive_[l] holds the trials that jump to line l, written only where bit l of targets_ is set: a
    // page's jumps are few, and clearing the whole array would cost more than they do.
    std::uint64_t targets_ = 0;
    std::array<std::uint32_t, kLinesPerMethod + 2> arrive_;
    // Lines run: those every trial ran, and the trials of each line only some ran.
    std::int32_t byAll_ = 0;
    std::int32_t partial_ = 0;
    std::array<std::uint32_t, kLinesPerMethod> some_;
    InterpreterBounds bounds_;
};

}  // namespace

bool trialInputsWithinLimits(std::int32_t trials, const double* r, const double* s) {
    constexpr TrialPair kLimit = {kOperandLimit, kOperandLimit};
    TrialPairBits within = {-1ull, -1ull};
    int t = 1;
    for (; t + 1 <= trials; t += 2) {
        within &= reinterpret_cast<TrialPairBits>(trialPairSize(loadTrialPair(r + t)) <= kLimit);
        within &= reinterpret_cast<TrialPairBits>(trialPairSize(loadTrialPair(s + t)) <= kLimit);
    }
    bool fits = (within[0] & within[1]) != 0;
    if (t <= trials) fits = fits && interpreterFits(r[t]) && interpreterFits(s[t]);
    return fits;
}

// Trials 1..trials may run side by side: none is run carefully, their count is one the rows hold and the
// budget cannot run out within them.
bool Interpreter::overTrialsAllowed(std::int32_t trials) const {
    return !carefulOnly_ && trials >= 1 && trials <= TRIALS_MAX && budget_ >= trials * METHOD_LINES_MAX;
}

namespace {

// How a run of lines over the trials ended.
enum class InterpreterLinesEnd { ran, jumpedBack, outside };

// Runs a Method's lines over trials 1..trials, each line l given to `line(run, l)` (false: a trial took a
// jump back). A value beyond the limits makes the lines run again with each trial's operands checked, so
// that a trial meeting one stops at its run error as the careful loop would stop it.
template <typename Line>
[[gnu::always_inline]] inline InterpreterLinesEnd interpreterRunLines(std::int32_t lines, std::int32_t trials,
                                                                      const double* r, const double* s,
                                                                      TrialRegisters& out,
                                                                      std::int32_t& budget,
                                                                      const Line& line) {
    {
        InterpreterTrialsRun<false> run(trials, r, s, out);
        for (int l = 1; l <= lines; ++l)
            if (!line(run, l)) return InterpreterLinesEnd::jumpedBack;
        if (run.finish(budget)) return InterpreterLinesEnd::ran;
    }
    InterpreterTrialsRun<true> run(trials, r, s, out);
    for (int l = 1; l <= lines; ++l)
        if (!line(run, l)) return InterpreterLinesEnd::jumpedBack;
    run.finish(budget);
    return InterpreterLinesEnd::ran;
}

}  // namespace

namespace {

// Line l of a decoded Method, an assignment or a jump, run over the trials by `run`.
template <typename Run>
[[gnu::always_inline]] inline bool interpreterDecodedLine(Run& run, const DecodedMethod& code, int l) {
    const Op& op = code.ops[static_cast<std::size_t>(l)];
    const auto jump = [&op, l] { return InterpreterJumpTarget{op.next, op.fault != 0 || op.next <= l}; };
    return run.line(InterpreterRunLine{op.dispatch, op.a, op.b, op.lhs}, l, jump);
}

// R or S of a Method called with fewer numbers than two.
constexpr std::array<double, TRIALS_MAX + 1> kInterpreterZeroRow{};

}  // namespace

bool Interpreter::runOverTrials(const DecodedMethod& code, std::int32_t trials, const double* r,
                                const double* s, TrialRegisters& out) {
    if (!overTrialsAllowed(trials)) return false;
    if (code.shape == MethodShape::general) return callsOverTrials(code, trials, r, s, out);
    const auto line = [&code](auto& run, int l) __attribute__((always_inline)) {
        return interpreterDecodedLine(run, code, l);
    };
    return interpreterRunLines(code.lines, trials, r, s, out, budget_, line) == InterpreterLinesEnd::ran;
}

// The Methods a page's call lines call (null at every other line), when every line that is not an
// assignment or a jump calls a Library Method of assignments and jumps, and is let to: by numbers (no
// obj.prop read, no object bound), not a sub, in a class the page may call. False for any other page.
bool Interpreter::calleesOverTrials(const DecodedMethod& code, CalleesOverTrials& callees) {
    if (isDynamicClass(code.methodClass)) return false;
    for (int l = 1; l <= code.lines; ++l) {
        const auto at = static_cast<std::size_t>(l);
        callees[at] = nullptr;
        if (code.ops[at].dispatch < kDispatchDetailed) continue;
        const OpDetail& d = code.details[at];
        if (code.ops[at].dispatch != kInterpreterDispatchCall || d.propertyReads != 0 ||
            callCheck(code, d.method, 0) != 0.0)
            return false;
        const DecodedMethod* callee = method(d.method);
        if (callee == nullptr || callee->shape < MethodShape::arithmetic ||
            hasObjectParams(callee->methodClass) || isDynamicClass(callee->methodClass))
            return false;
        callees[at] = callee;
    }
    return true;
}

// A page that calls Library Methods (calleesOverTrials) run for all trials at once: each call runs its
// Method over the trials side by side, for those that reach the call. Only what the careful loop runs
// without a run error, a value beyond the limits or a jump back is kept; anything else gives false with
// the budget as it was, and the trials run one by one. The called Methods' lines count in each trial's
// lines, not in its own (TrialRegisters::calleeLines).
bool Interpreter::callsOverTrials(const DecodedMethod& code, std::int32_t trials, const double* r,
                                  const double* s, TrialRegisters& out) {
    CalleesOverTrials callees;
    // A budget that no trial can exhaust, its called Methods' lines included.
    if (budget_ < trials * METHOD_LINES_MAX * (METHOD_LINES_MAX + 1) || !calleesOverTrials(code, callees))
        return false;
    std::array<std::int32_t, TRIALS_MAX + 1> calleeLines{};
    // Runs `callee` with R and S from the rows x and y (as many as it takes) and gives its answer, ax, to
    // the trials in `reached`.
    const auto runCallee = [&](const DecodedMethod& callee, const double* x, const double* y,
                               std::uint32_t reached, const double* was, double* to) {
        const int params = calleeParamCount(callee.methodClass);
        TrialRegisters& inner = calleeTrials_;
        InterpreterTrialsRun<false> run(trials, params >= 1 ? x : kInterpreterZeroRow.data(),
                                        params >= 2 ? y : kInterpreterZeroRow.data(), inner);
        for (int l = 1; l <= callee.lines; ++l)
            if (!interpreterDecodedLine(run, callee, l)) return false;
        std::int32_t unused = budget_;
        if (inner.stopped != 0 || !run.finish(unused)) return false;
        if (to != was) std::copy(was + 1, was + trials + 1, to + 1);
        for (std::uint32_t bits = reached; bits != 0; bits &= bits - 1) {
            const int t = std::countr_zero(bits);
            to[t] = inner.at(0, t);
            calleeLines[static_cast<std::size_t>(t)] += inner.linesOf(t);
        }
        return true;
    };
    InterpreterTrialsRun<false> run(trials, r, s, out);
    for (int l = 1; l <= code.lines; ++l) {
        const DecodedMethod* callee = callees[static_cast<std::size_t>(l)];
        if (callee == nullptr) {
            if (!interpreterDecodedLine(run, code, l)) return false;
            continue;
        }
        const Op& op = code.ops[static_cast<std::size_t>(l)];
        const auto call = [&runCallee, callee](const double* x, const double* y, std::uint32_t reached,
                                               const double* was, double* to) {
            return runCallee(*callee, x, y, reached, was, to);
        };
        if (!run.call(InterpreterRunLine{op.dispatch, op.a, op.b, op.lhs}, l, call)) return false;
    }
    std::int32_t budget = budget_;
    if (out.stopped != 0 || !run.finish(budget)) return false;
    // Each trial's lines with its called Methods' lines.
    for (int t = 1; t <= trials; ++t) {
        const auto at = static_cast<std::size_t>(t);
        out.lines[at] = out.linesOf(t) + calleeLines[at];
        budget -= calleeLines[at];
    }
    out.everyTrialLines = -1;
    out.calls = true;
    out.calleeLines = calleeLines;
    budget_ = budget;
    return true;
}

// Each line is decoded from its word as it runs (LineForms.h), and nothing of the decoding is kept: the
// decoded page of slot 0 and the words it was decoded from stay as they were.
Interpreter::WordsOverTrials Interpreter::runPageWordsOverTrials(const Word* words, std::int32_t pageLines,
                                                                 std::int32_t trials, const double* r,
                                                                 const double* s, TrialRegisters& out) {
    const std::int32_t lines = std::clamp(pageLines, 0, METHOD_LINES_MAX);
    // The first call or obj.prop read refuses the page or leaves it to the general path. Where no operand
    // reads obj.prop the lines' Types alone say whether there is a call, and nothing more is worked out
    // for a page that has one (four in ten of a Chapter's random pages of class 1).
    const auto firstDetailed = [this, words](int l) {
        refusal_ = firstDetailedRefusal(words[l], l);
        return refusal_.code != 0.0 ? WordsOverTrials::refused : WordsOverTrials::declined;
    };
    const InterpreterLineForms& forms = *pageWordForms_;
    if (!pageWordReads_) {
        // In such a class only a call has a form worked out in full (a test holds every class to it).
        if (const std::uint64_t calls = interpreterCallLines(words, lines); calls != 0)
            return firstDetailed(std::countr_zero(calls));
    } else {
        std::uint64_t detailed = 0;
        for (int l = 1; l <= lines; ++l) {
            const InterpreterLineForm form = interpreterWordForm(static_cast<std::uint64_t>(words[l]), forms);
            detailed |= static_cast<std::uint64_t>(interpreterFormDetailed(form)) << l;
        }
        if (detailed != 0) return firstDetailed(std::countr_zero(detailed));
    }
    refusal_ = {};
    if (!overTrialsAllowed(trials)) return WordsOverTrials::declined;
    const auto end = static_cast<std::uint32_t>(lines + 1);
    // Each line's head (its form with its Opr and LHS added) is worked out only when some trial reaches the
    // line, and its Goto only where some trial takes the jump: nothing is worked out ahead and kept.
    const auto line = [ words, &forms, end ](auto& run, int l) __attribute__((always_inline)) {
        const auto word = static_cast<std::uint64_t>(words[l]);
        const auto op = [word, &forms] {
            const InterpreterLineForm head =
                interpreterWordForm(word, forms) + kInterpreterOprLhsSteps[InterpreterOprLhsFields::of(word)];
            return InterpreterRunLine{interpreterFormByte(head, kInterpreterDispatchShift),
                                      interpreterFormByte(head, kInterpreterOperandAShift),
                                      interpreterFormByte(head, kInterpreterOperandBShift),
                                      interpreterFormByte(head, kInterpreterLhsShift)};
        };
        const auto jump = [word, l, end] {
            const std::uint32_t target = wordField(word, fieldGoto) + 1;
            return InterpreterJumpTarget{std::min(target, end), target <= static_cast<std::uint32_t>(l)};
        };
        return run.line(op, l, jump);
    };
    if (interpreterRunLines(lines, trials, r, s, out, budget_, line) != InterpreterLinesEnd::ran)
        return WordsOverTrials::oneByOne;
    pageLinesDecoded_ += lines;
    return WordsOverTrials::ran;
}

}  // namespace quovix::engine
