/*
 * Builds the zeroed arrays that the interpreter and scorer read, plus helpers that write Methods
 * and trials into them. setMethod packs Line values into the flat method table. setTrial and value
 * write trial inputs, targets and per-step property values. request then hands pointers to all of
 * these to a ScoreRequest, so tests write through the helpers first and build the request last.
 * The request points into the vectors, so the EngineArrays must outlive it. assign, jump and call
 * build Line values from the operand and operator codes.
 */
#pragma once
// The caller's arrays for running and scoring Methods, zeroed, in their
// classic layouts.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/Interpreter.h"
#include "engine/Scorer.h"

namespace quovix::engine::testing {

// Fields in the order setMethod writes them after the record's leading zero. Every field defaults
// to 0, so an unset operand is code 0 (ax) and an unset operator is plus.
struct Line {
    std::int32_t type = 0, lhs = 0, eprp = 0, opr = 0, rhs1 = 0, prop1 = 0, rhs2 = 0, prop2 = 0, go = 0,
                 method = 0, steps = 0;
};

struct EngineArrays {
    std::vector<std::int32_t> table =
        std::vector<std::int32_t>(kRecordStride * kLinesPerMethod * kMethodSlots);
    std::vector<std::int32_t> lines = std::vector<std::int32_t>(METHODS_MAX);
    std::vector<std::int32_t> classes = std::vector<std::int32_t>(METHODS_MAX);
    std::vector<double> values = std::vector<double>(kTrialBlock * (TRIALS_MAX + 1) * (STEPS_MAX + 1));
    std::vector<double> inputs = std::vector<double>(6 * (TRIALS_MAX + 1));
    std::vector<double> targets = std::vector<double>(kTrialBlock * (TRIALS_MAX + 1));

    // Line l of method m starts kRecordStride·(l + kLinesPerMethod·m) ints in. Lines count from 1,
    // as setMethod fills them, so slot 0 of each method is never written here.
    std::int32_t* record(int m, int l) { return table.data() + kRecordStride * (l + kLinesPerMethod * m); }

    void setMethod(int m, std::int32_t methodClass, std::initializer_list<Line> code) {
        int l = 0;
        for (const Line& c : code) {
            std::int32_t* r = record(m, ++l);
            const std::int32_t f[] = {0,       c.type, c.lhs,   c.eprp, c.opr,    c.rhs1,
                                      c.prop1, c.rhs2, c.prop2, c.go,   c.method, c.steps};
            for (int i = 0; i < kRecordStride; ++i) r[i] = f[i];
        }
        lines[m] = l;
        classes[m] = methodClass;
    }

    // Each trial takes six input slots, with R at offset 1 and S at offset 2, and one target at
    // the start of its kTrialBlock. t is expected to run from 1, so trial 0's slots stay zero.
    void setTrial(int t, double r, double s, double target) {
        inputs[1 + 6 * t] = r;
        inputs[2 + 6 * t] = s;
        targets[kTrialBlock * t] = target;
    }

    double& value(int object, int prop, int t, int step) {
        // Eight object slots per property, 33 property slots per trial and 21 trials per step.
        // Object 2, property 1, trial 1, step 1 lands at 2 + 8·(1 + 33·22) = 5818.
        return values[object + 8 * (prop + 33 * (t + 21 * step))];
    }

    ScoreRequest request(std::int32_t trials, double weakest = 0.0) const {
        ScoreRequest q;
        q.trialValues = values.data();
        q.methodTable = table.data();
        q.methodLines = lines.data();
        q.methodClasses = classes.data();
        q.trialInputs = inputs.data();
        q.trialTargets = targets.data();
        q.trials = trials;
        q.step = 1;
        q.weakestPoolScore = weakest;
        return q;
    }
};

// Operand codes.
inline constexpr std::int32_t ax = 0, bx = 1, cx = 2, dx = 3, codeR = 4, codeS = 5, one = 6, two = 7;
// Operators.
inline constexpr std::int32_t plus = 0, minus = 1, times = 2, divide = 3;

inline Line assign(std::int32_t lhs, std::int32_t a, std::int32_t opr, std::int32_t b,
                   std::int32_t type = 0) {
    Line l;
    l.type = type;
    l.lhs = lhs;
    l.rhs1 = a;
    l.opr = opr;
    l.rhs2 = b;
    return l;
}

inline Line jump(std::int32_t type, std::int32_t lhs, std::int32_t a, std::int32_t opr, std::int32_t b,
                 std::int32_t target) {
    Line l = assign(lhs, a, opr, b, type);
    // go stores one less than the line number given, so jump(..., 1) stores 0.
    l.go = target - 1;
    return l;
}

inline Line call(std::int32_t lhs, std::int32_t method, std::int32_t a = 0, std::int32_t b = 0) {
    // Type 7 marks a call. a and b are its first and second object arguments, joined by plus, and
    // method is the callee's slot.
    Line l = assign(lhs, a, plus, b, 7);
    l.method = method;
    return l;
}

}  // namespace quovix::engine::testing
