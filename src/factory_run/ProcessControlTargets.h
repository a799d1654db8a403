#pragma once
// The targets of a dynamic run (classes 21 to 24): what each trial's objects
// are to become one step after the chosen step of the trial set in memory,
// and the inputs R and S the run's pages read. Process Control writes them
// before each run of its sequence, and the run window's step list writes
// them again while a Method is reviewed, so the review scores the step the
// user chose.

#include <cstdint>

namespace quovix {

// For every property of the current Environment and every trial in use, by
// lngMethodClassGP: classes 21 and 22 target the primary object's value at
// step s + 1 (R and, for 22, S in the inputs); class 23 targets every object
// at s + 1 (no R or S); class 24 targets the primary object's value at s
// itself and every other object's at s + 1. Classes 23 and 24 zero the
// targets of objects above the Environment's count. Any other class writes
// nothing. A step outside 1 to lngStepsGP - 1, or a primary or secondary
// object that is not an object of the Environment, writes nothing and is
// reported: the trial values hold no step after the last.
void SolutionsSetter(std::int32_t lngChosenStep);

}  // namespace quovix
