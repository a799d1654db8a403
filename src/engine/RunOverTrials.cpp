#include "engine/RunOverTrials.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/InterpreterParts.h"
#include "engine/TrialPairs.h"

namespace quovix::engine {

namespace {

// Whether a result beyond the limits or a divisor too small was met by lines run over trials, lane by
// lane. The operands start within the limits, so no result is NaN or infinite unless a result or a
// divisor beyond the limits was met and noted first: a page's lines may run on, and be judged at the end.
// Each pair's test is or-ed into one mask rather than kept as a running largest and smallest: the tests
// of a line's pairs then wait on nothing but their own result (a NaN passes either way).
struct InterpreterBounds {
    TrialPairBits outside = {0, 0};

    [[gnu::always_inline]] void result(TrialPair e) {
        constexpr TrialPair kLimit = {kOperandLimit, kOperandLimit};
        outside |= reinterpret_cast<TrialPairBits>(trialPairSize(e) > kLimit);
    }
    [[gnu::always_inline]] void divisor(TrialPair y) {
        constexpr TrialPair kSmallest = {kInterpreterSmallestDivisor, kInterpreterSmallestDivisor};
        outside |= reinterpret_cast<TrialPairBits>(trialPairSize(y) < kSmallest);
    }
    bool within() const { return (outside[0] | outside[1]) == 0; }
};

// One assignment line for trials 1..trials side by side (to may be x or y: each trial reads its own
// operands before it writes), noting its results and divisors in `bounds`. Two trials a step, in the two
// lanes of a pair; the last of an odd number in both lanes.
template <int kOpr>
[[gnu::always_inline]] inline void interpreterLineOverTrials(const double* x, const double* y, double* to,
                                                             int trials, InterpreterBounds& bounds) {
    auto one = [&bounds](TrialPair a, TrialPair b) {
        if constexpr (kOpr == 3) bounds.divisor(b);
        const TrialPair e = interpreterCompute<kOpr>(a, b);
        bounds.result(e);
        return e;
    };
    int t = 1;
    for (; t + 1 <= trials; t += 2) storeTrialPair(to + t, one(loadTrialPair(x + t), loadTrialPair(y + t)));
    if (t <= trials) to[t] = one(TrialPair{x[t], x[t]}, TrialPair{y[t], y[t]})[0];
}

// One assignment line for trials 1..trials side by side, its operator the lowest bits of its dispatch.
[[gnu::always_inline]] inline void interpreterAssignOverTrials(std::uint8_t dispatch, const double* x,
                                                               const double* y, double* to, int trials,
                                                               InterpreterBounds& bounds) {
    switch (dispatch & 3u) {
        case 0:
            return interpreterLineOverTrials<0>(x, y, to, trials, bounds);
        case 1:
            return interpreterLineOverTrials<1>(x, y, to, trials, bounds);
        case 2:
            return interpreterLineOverTrials<2>(x, y, to, trials, bounds);
        default:
            return interpreterLineOverTrials<3>(x, y, to, trials, bounds);
    }
}

// One jump line for trials 1..trials side by side: bit t set where trial t jumps (LHS below the result, or
// not below it: a NaN jumps neither way), its divisors noted in `bounds`.
template <int kOpr>
[[gnu::always_inline]] inline std::uint32_t interpreterJumpOverTrials(bool below, const double* x,
                                                                      const double* y, const double* lhs,
                                                                      int trials, InterpreterBounds& bounds) {
    auto jumps = [below, &bounds](TrialPair a, TrialPair b, TrialPair v) {
        if constexpr (kOpr == 3) bounds.divisor(b);
        const TrialPair e = interpreterCompute<kOpr>(a, b);
        return below ? reinterpret_cast<TrialPairBits>(v < e) : reinterpret_cast<TrialPairBits>(v >= e);
    };
    std::uint32_t taken = 0;
    int t = 1;
    for (; t + 1 <= trials; t += 2) {
        const TrialPairBits j = jumps(loadTrialPair(x + t), loadTrialPair(y + t), loadTrialPair(lhs + t));
        taken |= static_cast<std::uint32_t>((j[0] & 1u) | (j[1] & 2u)) << t;
    }
    if (t <= trials) {
        const TrialPairBits j =
            jumps(TrialPair{x[t], x[t]}, TrialPair{y[t], y[t]}, TrialPair{lhs[t], lhs[t]});
        taken |= static_cast<std::uint32_t>(j[0] & 1u) << t;
    }
    return taken;
}

// One jump line for trials 1..trials, its operator the lowest bits of its dispatch.
[[gnu::always_inline]] inline std::uint32_t interpreterJumpOverTrials(std::uint8_t dispatch, const double* x,
                                                                      const double* y, const double* lhs,
                                                                      int trials, InterpreterBounds& bounds) {
    const bool below = dispatch < kInterpreterDispatchJumpGreaterEqual;
    switch (dispatch & 3u) {
        case 0:
            return interpreterJumpOverTrials<0>(below, x, y, lhs, trials, bounds);
        case 1:
            return interpreterJumpOverTrials<1>(below, x, y, lhs, trials, bounds);
        case 2:
            return interpreterJumpOverTrials<2>(below, x, y, lhs, trials, bounds);
        default:
            return interpreterJumpOverTrials<3>(below, x, y, lhs, trials, bounds);
    }
}

// One line of a forward page for the trials in `reach` (bit t for trial t), each read and written apart:
// an assignment, or a jump that sends each trial on to `next` or to the line after. False when a result
// or a divisor leaves the limits.
template <int kOpr>
bool interpreterForwardLine(const Op& op, const double* x, const double* y, double* to, const double* lhs,
                            std::uint32_t reach, std::uint32_t& taken) {
    bool outside = false;
    for (std::uint32_t bits = reach; bits != 0; bits &= bits - 1) {
        const int t = std::countr_zero(bits);
        if constexpr (kOpr == 3) outside |= std::fabs(y[t]) < kInterpreterSmallestDivisor;
        const double e = interpreterCompute<kOpr>(x[t], y[t]);
        if (op.dispatch < kInterpreterDispatchJumpLess) {
            outside |= std::fabs(e) > kOperandLimit;
            to[t] = e;
        } else {
            // Whether a trial jumps is as good as random to the processor: a number, not a branch.
            const bool jumps = op.dispatch < kInterpreterDispatchJumpGreaterEqual ? lhs[t] < e : lhs[t] >= e;
            taken |= static_cast<std::uint32_t>(jumps) << t;
        }
    }
    return !outside;
}

}  // namespace

bool Interpreter::runOverTrials(const DecodedMethod& code, std::int32_t trials, const double* r,
                                const double* s, TrialRegisters& out) {
    if (code.shape < MethodShape::arithmetic || carefulOnly_ || trials < 1 || trials > TRIALS_MAX ||
        budget_ < trials * METHOD_LINES_MAX)
        return false;
    // The frame of every trial side by side: slot k of trial t at row k, element t. Rows that hold the
    // same in every trial (a register not written yet is 0, the constants) are fixed rows read in place,
    // and R and S are read where the caller keeps them, so nothing is filled that no line reads.
    static constexpr auto kFixedRows = [] {
        std::array<std::array<double, TRIALS_MAX + 1>, 5> rows{};  // 0, then the constants 1 to 4
        for (std::size_t k = 0; k < rows.size(); ++k) rows[k].fill(static_cast<double>(k));
        return rows;
    }();
    std::array<const double*, 10> rows = {
        kFixedRows[0].data(), kFixedRows[0].data(), kFixedRows[0].data(), kFixedRows[0].data(), r, s,
        kFixedRows[1].data(), kFixedRows[2].data(), kFixedRows[3].data(), kFixedRows[4].data()};
    // R and S within the limits (a NaN is not).
    constexpr TrialPair kLimit = {kOperandLimit, kOperandLimit};
    TrialPairBits within = {-1ull, -1ull};
    int t = 1;
    for (; t + 1 <= trials; t += 2) {
        within &= reinterpret_cast<TrialPairBits>(trialPairSize(loadTrialPair(r + t)) <= kLimit);
        within &= reinterpret_cast<TrialPairBits>(trialPairSize(loadTrialPair(s + t)) <= kLimit);
    }
    bool fits = (within[0] & within[1]) != 0;
    if (t <= trials) fits = fits && interpreterFits(r[t]) && interpreterFits(s[t]);
    if (!fits) return false;
    if (code.shape == MethodShape::assignments) {
        // Every line runs in every trial: no trial parts from another.
        out.written.fill(false);
        InterpreterBounds bounds;
        for (int l = 1; l <= code.lines; ++l) {
            const Op& op = code.ops[static_cast<std::size_t>(l)];
            double* to = out.rows[op.lhs].data();
            interpreterAssignOverTrials(op.dispatch, rows[op.a], rows[op.b], to, trials, bounds);
            rows[op.lhs] = to;
            out.written[op.lhs] = true;
        }
        if (!bounds.within()) return false;
        out.lines.fill(code.lines);
        out.everyTrialLines = code.lines;
        budget_ -= trials * code.lines;
        return true;
    }
    // Trials that part at a jump may leave a register unwritten in some: every row starts at 0 (whole rows,
    // a fixed size, cost less than the trials' part of them). Written out pair by pair: as a loop or a fill
    // the compiler makes it a string fill that ends byte by byte.
    constexpr TrialPair kZeros = {0.0, 0.0};
    for (int k = 0; k < 4; ++k) {
        double* row = out.rows[static_cast<std::size_t>(k)].data();
#pragma GCC unroll 16
        for (int t = 0; t + 1 < TRIALS_MAX + 1; t += 2) storeTrialPair(row + t, kZeros);
        if constexpr ((TRIALS_MAX + 1) % 2 != 0) row[TRIALS_MAX] = 0.0;
        rows[static_cast<std::size_t>(k)] = row;
    }
    out.written.fill(true);
    // Which trials reach each line: all start at line 1; a jump sends some on.
    std::array<std::uint32_t, kLinesPerMethod + 2> reach{};
    const std::uint32_t all = ((std::uint32_t{1} << trials) - 1) << 1;
    reach[1] = all;
    // Lines run: those every trial ran, and for each trial those only some ran.
    std::int32_t byAll = 0;
    std::array<std::int32_t, TRIALS_MAX + 1> bySome{};
    for (int l = 1; l <= code.lines; ++l) {
        const std::uint32_t here = reach[static_cast<std::size_t>(l)];
        if (here == 0) continue;
        const Op& op = code.ops[static_cast<std::size_t>(l)];
        const double* x = rows[op.a];
        const double* y = rows[op.b];
        double* to = out.rows[op.lhs].data();
        std::uint32_t taken = 0;
        if (here == all) {
            InterpreterBounds bounds;
            if (op.dispatch < kInterpreterDispatchJumpLess)
                interpreterAssignOverTrials(op.dispatch, x, y, to, trials, bounds);
            else
                taken = interpreterJumpOverTrials(op.dispatch, x, y, rows[op.lhs], trials, bounds);
            fits = bounds.within();
        } else {
            const double* lhs = rows[op.lhs];
            switch (op.dispatch & 3u) {
                case 0:
                    fits = interpreterForwardLine<0>(op, x, y, to, lhs, here, taken);
                    break;
                case 1:
                    fits = interpreterForwardLine<1>(op, x, y, to, lhs, here, taken);
                    break;
                case 2:
                    fits = interpreterForwardLine<2>(op, x, y, to, lhs, here, taken);
                    break;
                default:
                    fits = interpreterForwardLine<3>(op, x, y, to, lhs, here, taken);
                    break;
            }
        }
        // A jump back (or to its own line) that some trial takes could repeat lines or end in a run error:
        // those trials are the register loop's, one by one. Not taken by any, it is a line like any other.
        if (!fits || (taken != 0 && (op.fault != 0 || op.next <= l))) return false;
        if (here == all)
            ++byAll;
        else
            for (std::uint32_t bits = here; bits != 0; bits &= bits - 1) ++bySome[std::countr_zero(bits)];
        reach[static_cast<std::size_t>(l + 1)] |= here & ~taken;
        if (taken != 0) reach[op.next] |= taken;
        if (op.dispatch < kInterpreterDispatchJumpLess) {
            rows[op.lhs] = to;
            out.written[op.lhs] = true;
        }
    }
    // Over every trial slot, a fixed count: only trials 1..trials ran lines of their own.
    std::int32_t bySomeAll = 0;
    for (std::size_t t = 1; t < bySome.size(); ++t) {
        out.lines[t] = byAll + bySome[t];
        bySomeAll += bySome[t];
    }
    budget_ -= trials * byAll + bySomeAll;
    out.everyTrialLines = -1;
    return true;
}

}  // namespace quovix::engine
