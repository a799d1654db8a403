#pragma once
// The static trial set generated from the starting states: step 1 of every
// trial, each property of each object Fixed (its Library value), Random 30%
// (the value moved by up to 30 per cent either way) or Rand Range (a value
// between its From and To).

#include <cstdint>
#include <functional>
#include <vector>

#include "language/CurrentEnvironment.h"
#include "library/TrialData.h"
#include "trials/StartingStates.h"

namespace quovix {

// A number from low to high; the program draws it from the engine's seeded
// generator (RandomRangeDoubleLUD), a test may script it.
using RangeDraw = std::function<double(double low, double high)>;

// For t = 1 to trials, each object k of the list in its order and each of
// its properties j in turn: Fixed, then Random 30% (one draw between -30 and
// 30), then Rand Range (one draw between From and To), each mark that is set
// setting the value, so Range wins over Random and Random over Fixed. Only
// values(k, p, t, 1) is written, p being the property's overall number; a
// property whose name is not in the Environment's list is skipped and
// reported once. Values are not held to the property's limits, but every
// value is finite: a range as wide as the Library allows draws within it, and
// a Random 30% move past the largest double stops there.
void generateStaticTrials(const CurrentQuosRecord& record, const StartOptions& options,
                          const std::vector<int>& objects, std::int32_t trials, TrialValueArray& values,
                          const RangeDraw& draw = {});

}  // namespace quovix
