#pragma once
// The grid of the review state window: one row per property of the current
// Environment, one column per object, holding each property's value at the
// trial and step under review.

#include <cstdint>

#include "common/GridModel.h"
#include "language/CurrentEnvironment.h"
#include "library/TrialData.h"

namespace quovix {

// Rebuilds the grid for (trial, step): columns "Row", "Property" and one per
// object 1 to O; rows 1 to P, one per property. Column widths share the
// grid's width (less a scroll bar's room when the rows will not all fit). An
// Environment without objects gets no object columns. A trial or step outside
// the trial data is reported and leaves the value cells empty. Redrawing is
// always on again afterwards.
void reviewStateGridBuild(GridModel& grid, const CurrentQuosRecord& env, const TrialValueArray& values,
                          std::int32_t trial, std::int32_t step);

// "Values shown are for Step " and the step.
std::string reviewStateTitle(std::int32_t step);

}  // namespace quovix
