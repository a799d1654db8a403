#pragma once
// The engine's limits. The program checks at start-up that the engine it runs
// with was built with the same limits as its own (ConstantTransfer).

#include <array>
#include <cstdint>

namespace quovix::engine {

inline constexpr std::int32_t OBJECTS_MAX = 7;
inline constexpr std::int32_t STEPS_MAX = 100;
inline constexpr std::int32_t METHOD_LINES_MAX = 32;
inline constexpr std::int32_t INSTRUCTIONS_IN_LINE = 11;
inline constexpr std::int32_t PROPERTIES_MAX = 32;
inline constexpr std::int32_t TRIALS_MAX = 20;
inline constexpr std::int32_t METHODS_MAX = 128;
inline constexpr std::int32_t LRM_PER_SK_VISIT = 500;
inline constexpr std::int32_t LRM_PER_TRIALS = 50000;
inline constexpr std::int32_t LRM_PER_SIMULATION = 1000000;
inline constexpr std::int32_t ENV_PROPERTIES_MAX = 32;
inline constexpr std::int32_t SIMULATOR_SETUP_COLS = 13;
inline constexpr std::int32_t SIMULATOR_SETUP_ROWS = 9;
inline constexpr std::int32_t COPIES_MAX = 64;

// The caller's array of limits, elements 0 to 32.
using ConstantArray = std::array<std::int32_t, 33>;

// Writes the engine's limits into their elements of the array:
//   1 OBJECTS_MAX, 2 STEPS_MAX, 3 METHOD_LINES_MAX, 4 INSTRUCTIONS_IN_LINE,
//   5 PROPERTIES_MAX, 10 TRIALS_MAX, 11 METHODS_MAX, 12 LRM_PER_SK_VISIT,
//   13 LRM_PER_TRIALS, 14 LRM_PER_SIMULATION, 18 ENV_PROPERTIES_MAX,
//   19 SIMULATOR_SETUP_COLS, 20 SIMULATOR_SETUP_ROWS, 21 COPIES_MAX.
// Every other element keeps the value the caller gave it.
void ConstantTransfer(ConstantArray& constants);

}  // namespace quovix::engine
