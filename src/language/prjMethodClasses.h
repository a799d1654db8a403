#pragma once
// Method class numbers from the user's two choices, and the check that no
// current Method ends up calling itself through the Methods it calls.

#include <cstdint>
#include <vector>

#include "language/CurrentEnvironment.h"

namespace quovix {

// The class for the general choice (0 Maths, 1 Static, 2 Dynamic, 3
// Simulator) and the specific option 0 to 3; -1 for a pair that names no
// class, 0 for indices outside 0 to 3.
std::int32_t MethodClassFinderPG(std::int32_t general, std::int32_t specific);

// Warns (advice 113) about every Method 1 to methodCount that ultimately
// calls itself; names and identifiers come from CurrentQuosGP. Never refuses.
void MethodNonCircularityPG(const MethodInstructionTable& methods, std::int32_t methodCount,
                            const std::vector<std::int32_t>& lineCounts);

// Appends to callList every Method that Method `method`'s call lines name and
// the list does not hold yet, in the order found.
void PipelineFilledFromMethodPG(const MethodInstructionTable& methods, std::int32_t method,
                                const std::vector<std::int32_t>& lineCounts,
                                std::vector<std::int32_t>& callList);

}  // namespace quovix
