#include "engine/Calls.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/ClassChecks.h"
#include "engine/Geometry.h"
#include "engine/InterpreterParts.h"

namespace quovix::engine {

namespace {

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

// Binds a callee's R and S: numbers are the operands' values in the caller; objects are plain object
// codes (a register holding the number, the caller's R or S, 1 and 2), checked. Returns the run error.
[[gnu::always_inline]] inline double Interpreter::bind(const OpDetail& op, std::int32_t callee, double* v,
                                                       const TrialView& trial, double& r, double& s) const {
    const int params = calleeParamCount(callee);
    if (hasObjectParams(callee)) {
        r = v[op.objectCodeA];
        const double first = objectNumberCode(r, objectLimit_, kRunBoundObjectFirst);
        if (first != 0.0 || params < 2) return first;
        s = v[op.objectCodeB];
        return objectNumberCode(s, objectLimit_, kRunBoundObjectSecond);
    }
    if (params >= 1) {
        const double code = readProperty(op.a, v, trial, false);
        if (code != 0.0) return code;
        r = v[op.a.slot];
    }
    if (params >= 2) {
        const double code = readProperty(op.b, v, trial, true);
        if (code != 0.0) return code;
        s = v[op.b.slot];
    }
    return 0.0;
}

// Runs a built-in Method natively for the calling line; returns the run error, else 0. In its call line,
// with the function it runs: a Method of the dynamic classes may call one at every other line.
[[gnu::always_inline]] inline double Interpreter::runBuiltin(const OpDetail& op, std::uint8_t lhsSlot,
                                                             const DecodedMethod& caller, double* v,
                                                             const TrialView& trial) {
    if (op.builtin == BuiltinKind::virtualMethod || op.builtin == BuiltinKind::simulator)
        return kRunUnknownCallee;
    const std::int32_t calleeClass = classes_[op.method];
    const double classCode = callClassCode(caller.methodClass, calleeClass);
    if (classCode != 0.0) return classCode;
    double& lhs = v[lhsSlot];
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
            const double object = v[op.objectCodeA];
            const double outOfRange = op.objectCodeA == 4   ? kRunNextStepObjectR
                                      : op.objectCodeA == 5 ? kRunNextStepObjectS
                                                            : kRunNextStepObjectRegister;
            const double objectCode = objectNumberCode(object, objectLimit_, outOfRange);
            if (objectCode != 0.0) return objectCode;
            trial.next[static_cast<int>(object) + (OBJECTS_MAX + 1) * op.prop1] = lhs;
            return 0.0;
        }
        case BuiltinKind::reset:
            std::fill(v, v + 4, 0.0);
            return 0.0;
        case BuiltinKind::objectNumber: {
            if (op.objectCodeA == 6) return kRunObjectNumberCase6;
            if (op.objectCodeA == 7) return kRunObjectNumberCase7;
            const double object = v[op.objectCodeA];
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
            const double code = bind(op, calleeClass, v, trial, a, b);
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
            return runBuiltinFunction(op, calleeClass, lhs, v, trial);
        case BuiltinKind::tenToPower32:
            lhs = 1e32;
            return 0.0;
        case BuiltinKind::angleSubtended:
            return runAngleSubtended(op, calleeClass, lhs, v, trial);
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
[[gnu::always_inline]] inline double Interpreter::runBuiltinFunction(const OpDetail& op,
                                                                     std::int32_t calleeClass, double& lhs,
                                                                     double* v, const TrialView& trial) {
    double x = 0.0;
    double unused = 0.0;
    const double code = bind(op, calleeClass, v, trial, x, unused);
    if (code != 0.0) return code;
    constexpr std::uint8_t kMultiply = 2;
    switch (op.builtin) {
        case BuiltinKind::sine:
        case BuiltinKind::cosine: {
            if (!interpreterFits(x)) return operandLimitCode(kMultiply, x, 0.0);
            lhs = op.builtin == BuiltinKind::sine ? sineCosine_.sine(x) : sineCosine_.cosine(x);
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
double Interpreter::runAngleSubtended(const OpDetail& op, std::int32_t calleeClass, double& lhs, double* v,
                                      const TrialView& trial) const {
    double first = 0.0;
    double second = 0.0;
    double code = bind(op, calleeClass, v, trial, first, second);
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
    lhs = AngleAbsolute(x1, y1, x2, y2);
    return 0.0;
}

// A call line: checked, bound, run; the callee's ax goes into LHS unless the callee is a sub. Answers the
// run error (the callee's own, when it stopped on one), else 0, with act.line at the next line to run.
double Interpreter::callLine(Activation& act, const Op& op) {
    if (op.dispatch != kInterpreterDispatchBuiltin) return callMethodLine(act, op);
    const OpDetail& d = act.code->details[static_cast<std::size_t>(act.line)];
    const double code = runBuiltin(d, op.lhs, *act.code, act.v.data(), *act.trial);
    if (code == 0.0) ++act.line;
    return code;
}

// A callee whose lines only go on (MethodShape::forwardOnly or narrower), called with R and S within the
// limits, run in a frame of its own rather than in an activation: true with its ax in `value` and the lines
// it ran in `lines`. Only a run the activation would end as plainly is kept (interpreterPlainLine: no divisor
// too small, no value beyond the limits and no taken jump that may not go); anything else gives false, and
// the activation runs it and meets what there is to meet. (Most calls are of a few lines, which the
// activation's set-up would cost many times over.)
bool Interpreter::straightRun(const DecodedMethod& callee, double r, double s, double& value,
                              std::int32_t& lines) const {
    if (callee.shape < MethodShape::forwardOnly || carefulOnly_ || !interpreterFits(r) || !interpreterFits(s))
        return false;
    std::array<double, 12> v;
    interpreterStartFrame(v.data(), r, s);
    std::int32_t count = 0;
    for (std::int32_t l = 1; l <= callee.lines; ++count)
        if (!interpreterPlainLine(callee.ops[static_cast<std::size_t>(l)], v.data(), l)) return false;
    value = v[0];
    lines = count;
    return true;
}

// A call run straight (straightRun) when the budget allows every line the callee has: its lines taken from
// the budget and added to `out`, as the activation would end. False: nothing changed.
bool Interpreter::straightCall(const DecodedMethod& callee, double r, double s, RunOutcome& out,
                               double& value) {
    std::int32_t lines = 0;
    if (std::min(budget_, LRM_PER_SK_VISIT) < callee.lines || !straightRun(callee, r, s, value, lines))
        return false;
    budget_ -= lines;
    out.linesRun += lines;
    return true;
}

// A call line in a pass a loop is looked at over (loopPass), at line `line` of the activation's Method, with
// the pass's frame `v`: true, with the callee's answer in the LHS and its lines added to `calleeLines`, when
// the run would make the call by numbers and run its Method straight (already decoded, not a sub, no object
// bound, nothing read); false for any other, which the pass does not look past. Nothing else changes.
bool Interpreter::passCall(const Activation& act, const Op& op, std::int32_t line, double* v,
                           std::int32_t& calleeLines) const {
    const OpDetail& d = act.code->details[static_cast<std::size_t>(line)];
    if (d.propertyReads != 0 || callCheck(*act.code, d.method, act.depth) != 0.0) return false;
    const auto slot = static_cast<std::size_t>(d.method);
    if (!decoded_[slot]) return false;
    const DecodedMethod& callee = cache_[slot];
    if (hasObjectParams(callee.methodClass) || isDynamicClass(callee.methodClass)) return false;
    double r = 0.0;
    double s = 0.0;
    double value = 0.0;
    std::int32_t lines = 0;
    if (bind(d, callee.methodClass, v, *act.trial, r, s) != 0.0 || !straightRun(callee, r, s, value, lines))
        return false;
    v[op.lhs] = value;
    calleeLines += lines;
    return true;
}

// A call line of a Library Method (callLine). Apart, so that a built-in's line saves no more than it uses.
[[gnu::noinline]] double Interpreter::callMethodLine(Activation& act, const Op& op) {
    const OpDetail& d = act.code->details[static_cast<std::size_t>(act.line)];
    double* v = act.v.data();
    double code = callCheck(*act.code, d.method, act.depth);
    if (code != 0.0) return code;
    // A callee the checks let by is a slot of the table; once decoded it is looked up, not asked for again.
    const auto slot = static_cast<std::size_t>(d.method);
    const DecodedMethod* callee = decoded_[slot] ? &cache_[slot] : method(d.method);
    if (callee == nullptr) return kRunUnknownCallee;
    double calleeR = 0.0;
    double calleeS = 0.0;
    code = bind(d, callee->methodClass, v, *act.trial, calleeR, calleeS);
    if (code != 0.0) return code;
    settle(act);
    callStack_[act.depth + 1] = d.method;
    double value = 0.0;
    if (!straightCall(*callee, calleeR, calleeS, *act.out, value)) {
        value = activate(*callee, *act.trial, calleeR, calleeS, act.depth + 1, *act.out, nullptr);
        if (act.out->code != 0.0) return act.out->code;
    }
    allowLines(act);
    // Subs return nothing: the caller's register stays as it was.
    if (!isDynamicClass(callee->methodClass)) v[op.lhs] = value;
    ++act.line;
    return 0.0;
}

}  // namespace quovix::engine
