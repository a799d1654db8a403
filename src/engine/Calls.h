#pragma once
// Calls: what a call checks before its callee runs (the classes that may call each other, the object numbers
// it passes), how a callee's R and S are bound, obj.prop reads, and the built-in Methods run natively. The
// Interpreter's members for them are defined in Calls.cpp.

#include <cstdint>

#include "engine/ClassChecks.h"
#include "engine/Constants.h"
#include "engine/RunCodes.h"

namespace quovix::engine {

// How a value fares as an object number: fine, outside 1..limit (or NaN), or inside but not whole.
// Inline, as every property read and object argument asks.
enum class ObjectNumberCheck : std::uint8_t { ok, outOfRange, notWhole };
inline ObjectNumberCheck checkObjectNumber(double v, double limit = OBJECTS_MAX) {
    if (!(v >= 1.0 && v <= limit)) return ObjectNumberCheck::outOfRange;
    // Within 1..limit (a few objects) dropping the fraction is the floor, without a call to the library.
    const bool whole = v == static_cast<double>(static_cast<std::int32_t>(v));
    return whole ? ObjectNumberCheck::ok : ObjectNumberCheck::notWhole;
}

// True for a whole number 1..7, the only numbers that name an object.
inline bool isObjectNumber(double v) {
    return checkObjectNumber(v) == ObjectNumberCheck::ok;
}

// The run error of a value used as an object number: `outOfRangeCode` when it lies outside 1..limit,
// kRunNonIntegerObject when it is not whole, else 0. Every place that takes an object number uses this.
inline double objectNumberCode(double v, double limit, double outOfRangeCode) {
    switch (checkObjectNumber(v, limit)) {
        case ObjectNumberCheck::ok:
            return 0.0;
        case ObjectNumberCheck::outOfRange:
            return outOfRangeCode;
        default:
            return kRunNonIntegerObject;
    }
}

// The run error of a call from a Method of class `caller` to one of class `callee`, else 0. Inline: every
// call of a built-in asks it.
inline double callClassCode(std::int32_t caller, std::int32_t callee) {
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

}  // namespace quovix::engine
