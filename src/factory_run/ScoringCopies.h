#pragma once
// The copies a scoring takes of the current Environment when it is made, in
// the shapes the engine reads them.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/BuiltinMethods.h"

namespace quovix {

struct CurrentQuosRecord;

// A list of the current method table as the engine reads it: slots 0..128, 0 where the list has none.
std::vector<std::int32_t> scoringSlotList(const std::vector<std::int32_t>& list);

// The upper bound of a name list whose element 0 is unused (objects, properties), at most `limit`; `limit`
// when there is no list at all.
std::int32_t scoringUpperBound(std::size_t listSize, std::int32_t limit);

// The Environment's property values, elements 1..upperBound, in room for every property the engine allows.
struct ScoringEnvProperties {
    std::vector<double> values;
    std::int32_t upperBound = 0;
};
ScoringEnvProperties scoringEnvProperties(const std::vector<double>& dblEnvPropertyValues);

// The property associations' X and Y as the user has made them for the Environment in use, read now; 0
// and 0 while there are none.
engine::PositionProperties associatedPositionProperties();

// Which properties hold an object's X and Y for the engine's angle between two objects: `associated` when
// the run's set-up gives both (the property associations' X and Y), else the Environment's properties
// named XAxis and YAxis (the name compared without regard to case); 0 for one it cannot find.
engine::PositionProperties scoringPositionProperties(const CurrentQuosRecord& environment,
                                                     engine::PositionProperties associated);

}  // namespace quovix
