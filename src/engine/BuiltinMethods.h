#pragma once
// The Methods every Library holds that the engine computes itself: the ten whose meaning no listing can
// express, and the five functions the Library records as "Built in" (sine, cosine, arc tangent, ten to the
// power 32 and the angle between two objects). The engine recognises them by their short names and runs
// them natively whenever a call lands on their slot.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/Constants.h"

namespace quovix::engine {

enum class BuiltinKind : std::uint8_t {
    none,  // an ordinary Method: its compiled records are interpreted
    virtualMethod,
    constant,
    nextStep,
    reset,
    objectNumber,
    simulator,
    randomInteger,
    currentStep,
    numberOfObjects,
    wait,
    sine,
    cosine,
    arcTangent,
    tenToPower32,
    angleSubtended
};

// Which properties hold an object's X and Y, for the angle between two objects: property numbers 1..32,
// 0 when the run's set-up has none.
struct PositionProperties {
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr bool given() const { return x > 0 && y > 0; }
    constexpr bool operator==(const PositionProperties&) const = default;
};

// The kind a short name spells exactly (case matters), else none.
BuiltinKind builtinKindOfName(std::string_view name);
// The same, ignoring the case of ASCII letters.
BuiltinKind builtinKindOfNameIgnoringCase(std::string_view name);
// The short name of a kind ("" for none).
std::string_view builtinName(BuiltinKind kind);

// What the built-in Methods take from the run's set-up: which slot of the current method table holds which
// built-in, and which properties are an object's X and Y. Slot 0 (the page being scored) is never a
// built-in. Fixed storage, no allocation.
class BuiltinTable {
public:
    // Names of slots 0..names.size()-1 (more than 128 are ignored). Each kind goes to the slots whose name
    // spells it exactly; a kind no name spells exactly goes to the slots that spell it in another case.
    void setNames(std::span<const std::string> names);
    void clear() { kinds_.fill(BuiltinKind::none); }
    void set(int slot, BuiltinKind kind);
    BuiltinKind kind(int slot) const {
        return (slot >= 0 && slot < static_cast<int>(kinds_.size())) ? kinds_[static_cast<std::size_t>(slot)]
                                                                     : BuiltinKind::none;
    }
    // The first slot holding a kind, or -1.
    int slotOf(BuiltinKind kind) const;

    // Kept apart from the names: a new set of names keeps the position properties.
    void setPositionProperties(PositionProperties position) { position_ = position; }
    PositionProperties positionProperties() const { return position_; }

private:
    std::array<BuiltinKind, METHODS_MAX + 1> kinds_{};
    PositionProperties position_;
};

// The process's table, filled by BuildMethodNameArray (and given the position properties with the run's
// set-up) and read by the classic Scorer and Simulator calls.
BuiltinTable& processBuiltinTable();

// Classic call: takes the current Methods' short names (slot i = names[i]), once per run or review start.
// Also records how many entries the current method table has.
void BuildMethodNameArray(std::span<const std::string> names);
// The size of the current method table the last BuildMethodNameArray gave (at most 129); 0 before any.
std::int32_t processMethodTableSize();

}  // namespace quovix::engine
