#pragma once
// What a Method's class says about how it runs, in one place: the interpreter, the scorer and the simulator
// all ask these.

#include <cstdint>

namespace quovix::engine {

// The classes the engine runs: maths 1-3, objects 11-14, dynamic 21-24 and the simulation page 34.
constexpr bool isKnownMethodClass(std::int32_t c) {
    return (c >= 1 && c <= 3) || (c >= 11 && c <= 14) || (c >= 21 && c <= 24) || c == 34;
}
// Classes whose answer is one number compared with one target per trial.
constexpr bool hasOneTarget(std::int32_t c) {
    return (c >= 1 && c <= 3) || (c >= 11 && c <= 14);
}
// The dynamic classes: subs that predict the next step and return no value.
constexpr bool isDynamicClass(std::int32_t c) {
    return c >= 21 && c <= 24;
}
// Classes whose R (and S, see below) are object numbers.
constexpr bool hasObjectParams(std::int32_t c) {
    return c == 11 || c == 12 || c == 14 || c == 21 || c == 22 || c == 24;
}
constexpr bool hasSecondObject(std::int32_t c) {
    return c == 12 || c == 22;
}
// Classes that read cx as the current object.
constexpr bool hasCurrentObject(std::int32_t c) {
    return c == 13 || c == 14 || c == 23 || c == 24;
}
// How many values a Method of class c takes as R and S.
constexpr int calleeParamCount(std::int32_t c) {
    if (c == 3 || c == 13 || c == 23) return 0;
    return (c == 2 || c == 12 || c == 22) ? 2 : 1;
}
// How many of R and S must be object numbers.
constexpr int objectParamCount(std::int32_t c) {
    return hasObjectParams(c) ? calleeParamCount(c) : 0;
}

}  // namespace quovix::engine
