/*
 * Copies the engine's limits into a caller's array at fixed element numbers, so the caller can
 * compare them with its own.
 */
#include "engine/Constants.h"

#include <cstddef>

namespace quovix::engine {

namespace {

struct TransferredConstant {
    std::size_t element;
    std::int32_t value;
};

// Element numbers must stay below 33, the array's size; unlisted elements are never written.
constexpr TransferredConstant kTransferredConstants[] = {
    {1, OBJECTS_MAX},           {2, STEPS_MAX},           {3, METHOD_LINES_MAX},
    {4, INSTRUCTIONS_IN_LINE},  {5, PROPERTIES_MAX},      {10, TRIALS_MAX},
    {11, METHODS_MAX},          {12, LRM_PER_SK_VISIT},   {13, LRM_PER_TRIALS},
    {14, LRM_PER_SIMULATION},   {18, ENV_PROPERTIES_MAX}, {19, SIMULATOR_SETUP_COLS},
    {20, SIMULATOR_SETUP_ROWS}, {21, COPIES_MAX},
};

}  // namespace

void ConstantTransfer(ConstantArray& constants) {
    for (const TransferredConstant& c : kTransferredConstants) constants[c.element] = c.value;
}

}  // namespace quovix::engine
