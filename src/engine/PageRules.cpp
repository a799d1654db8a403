#include "engine/PageRules.h"

#include "engine/ClassChecks.h"
#include "engine/Simulator.h"

namespace quovix::engine {

namespace {

constexpr bool pageRulesReadsProperty(OperandSource source) {
    return source == OperandSource::propertyOfR || source == OperandSource::propertyOfS ||
           source == OperandSource::propertyOfCx;
}

constexpr bool pageRulesPropertyShown(const Operand& op, std::int32_t limit) {
    return op.index >= 1 && op.index <= limit;
}

// Classes 1 to 3 call only their own kind; the others call those and the object functions, and the Subs of
// classes 22 to 24 also call Subs.
constexpr bool pageRulesCallAllowed(std::int32_t caller, std::int32_t callee) {
    const bool maths = callee >= 1 && callee <= 3;
    if (caller >= 1 && caller <= 3) return maths;
    if (maths || (callee >= 11 && callee <= 14)) return true;
    return isDynamicClass(callee) && caller >= 22 && caller <= 24;
}

// A number argument is written as the operand's text; an obj.prop operand without a property reads as the
// bare object, which only ObjectNumber of classes 14 and 24 may take.
double pageRulesNumberArgument(const Operand& op, bool first, std::int32_t caller, BuiltinKind callee,
                               std::int32_t limit) {
    if (!pageRulesReadsProperty(op.source)) return 0.0;
    if (op.index == 0)
        return callee == BuiltinKind::objectNumber && (caller == 14 || caller == 24)
                   ? 0.0
                   : kRunCallParameterNotAllowed;
    if (op.index > limit) return first ? kRunPropertyFirst : kRunPropertySecond;
    return 0.0;
}

// The objects a Sub's main body may not name: R and S in class 22, R and cx in 24, cx in 23 (where cx is
// the current object, not a number).
constexpr bool pageRulesStandaloneObjectAllowed(std::uint8_t code, std::int32_t caller) {
    switch (caller) {
        case 22:
            return code != 4 && code != 5;
        case 23:
            return code != 2;
        case 24:
            return code != 2 && code != 4;
        default:
            return true;
    }
}

double pageRulesReads(const OpDetail& d, std::int32_t limit) {
    if ((d.propertyReads & 1u) != 0 && !pageRulesPropertyShown(d.a, limit)) return kRunPropertyFirst;
    if ((d.propertyReads & 2u) != 0 && !pageRulesPropertyShown(d.b, limit)) return kRunPropertySecond;
    return 0.0;
}

double pageRulesCall(const OpDetail& d, std::int32_t caller, const std::int32_t* classes,
                     const BuiltinTable* builtins, const PageRuleCounts& counts) {
    const std::int32_t m = d.method;
    if (const double code = callSlotRefusal(m, caller, classes, builtins); code != 0.0) return code;
    const std::int32_t callee = classes[m];
    const BuiltinKind kind = builtins != nullptr ? builtins->kind(m) : BuiltinKind::none;
    const std::int32_t limit = propertyLimit(counts.properties);
    if (kind == BuiltinKind::constant)
        return d.envProp >= 1 && d.envProp <= counts.envProperties ? 0.0 : kRunEnvPropertyOutOfRange;
    if (kind == BuiltinKind::nextStep) {
        if (!pageRulesReadsProperty(d.a.source)) return kRunCallParameterNotAllowed;
        return pageRulesPropertyShown(d.a, limit) ? 0.0 : kRunPropertySecond;
    }
    if (callee == 1 || callee == 2) {
        const double code = pageRulesNumberArgument(d.a, true, caller, kind, limit);
        if (code != 0.0 || callee == 1) return code;
        return pageRulesNumberArgument(d.b, false, caller, kind, limit);
    }
    if (isDynamicClass(callee)) {
        const int objects = calleeParamCount(callee);
        if (objects >= 1 && !pageRulesStandaloneObjectAllowed(d.objectCodeA, caller))
            return kRunCallParameterNotAllowed;
        if (objects >= 2 && !pageRulesStandaloneObjectAllowed(d.objectCodeB, caller))
            return kRunCallParameterNotAllowed;
    }
    return 0.0;
}

}  // namespace

double callSlotRefusal(std::int32_t m, std::int32_t caller, const std::int32_t* classes,
                       const BuiltinTable* builtins) {
    if (m == 0) return kRunCalledItself;
    const std::int32_t callee = (m > 0 && m < METHODS_MAX && classes != nullptr) ? classes[m] : -1;
    const BuiltinKind kind = builtins != nullptr ? builtins->kind(m) : BuiltinKind::none;
    if (!isKnownMethodClass(callee) || kind == BuiltinKind::virtualMethod || kind == BuiltinKind::simulator)
        return kRunUnknownCallee;
    if (kind == BuiltinKind::wait || !pageRulesCallAllowed(caller, callee)) {
        const double code = callClassCode(caller, callee);
        return code != 0.0 ? code : kRunCallNotAllowed;
    }
    return 0.0;
}

double decodedLineRefusal(const DecodedMethod& page, std::int32_t l, const std::int32_t* classes,
                          const BuiltinTable* builtins, const PageRuleCounts& counts) {
    if (l < 1 || l > page.lines) return 0.0;
    const Op& op = page.ops[static_cast<std::size_t>(l)];
    // Lines of registers, R, S and constants alone have nothing to refuse.
    if (op.dispatch < kDispatchDetailed || op.dispatch >= kDispatchEnd) return 0.0;
    const OpDetail& d = page.details[static_cast<std::size_t>(l)];
    if (d.kind == OpKind::call || d.kind == OpKind::builtin)
        return pageRulesCall(d, page.methodClass, classes, builtins, counts);
    return pageRulesReads(d, propertyLimit(counts.properties));
}

PageRefusal decodedPageRefusal(const DecodedMethod& page, const std::int32_t* classes,
                               const BuiltinTable* builtins, const PageRuleCounts& counts) {
    // Only calls and property reads can be refused, and a page without them has the shape to say so. A
    // simulation page is the simulator's to check (simulationLineRefusal).
    if (page.shape != MethodShape::general || page.methodClass == 34) return {};
    for (std::int32_t l = 1; l <= page.lines; ++l) {
        const double code = decodedLineRefusal(page, l, classes, builtins, counts);
        if (code != 0.0) return {code, l};
    }
    return {};
}

double simulationLineRefusal(const std::int32_t* record, std::int32_t calleeClass, std::int32_t objects) {
    if ((record[fieldType] & 7) != 7) return kRunSimulationCalls;
    const std::int32_t m = record[fieldMethod];
    if (m == 0) return kRunCalledItself;
    if (m < 0 || m >= METHODS_MAX) return kRunUnknownCallee;
    const double code = callClassCode(34, calleeClass);
    if (code != 0.0) return code;
    const std::int32_t n = (objects >= 1 && objects <= OBJECTS_MAX) ? objects : OBJECTS_MAX;
    const auto named = [n](std::int32_t field) { return field >= 0 && field < n; };
    if (!named(record[fieldRHS1])) return kRunCallFirstObject;
    if (calleeClass == 22 && !named(record[fieldRHS2])) return kRunCallSecondObject;
    if (record[fieldSteps] < 0 || record[fieldSteps] >= STEPS_MAX) return kRunSimulationSteps;
    return 0.0;
}

}  // namespace quovix::engine
