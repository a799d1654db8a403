#pragma once
// Calls: what a call checks before its callee runs (the classes that may call each other, the object numbers
// it passes), how a callee's R and S are bound, obj.prop reads, and the built-in Methods run natively. The
// Interpreter's members for them are defined in Calls.cpp.

#include <cstdint>

#include "engine/Constants.h"

namespace quovix::engine {

// True for a whole number 1..7, the only numbers that name an object.
bool isObjectNumber(double v);

// How a value fares as an object number: fine, outside 1..limit (or NaN), or inside but not whole.
enum class ObjectNumberCheck : std::uint8_t { ok, outOfRange, notWhole };
ObjectNumberCheck checkObjectNumber(double v, double limit = OBJECTS_MAX);
// The run error of a value used as an object number: `outOfRangeCode` when it lies outside 1..limit,
// kRunNonIntegerObject when it is not whole, else 0. Every place that takes an object number uses this.
double objectNumberCode(double v, double limit, double outOfRangeCode);
// The run error of a call from a Method of class `caller` to one of class `callee`, else 0.
double callClassCode(std::int32_t caller, std::int32_t callee);

}  // namespace quovix::engine
