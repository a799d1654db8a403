#pragma once
// The program's own general pseudo-random generator, apart from the engine's:
// single-precision fractions for the random ranges of the utilities. Start-up
// and the run's Book and Chapter resets seed it from the clock; drawing from it
// never disturbs the engine's sequence, which must repeat from its seed.

#include <cstdint>

namespace quovix {

// Seeds the generator from the clock (and the process id, so that copies
// started in the same instant differ).
void generalRandomSeedFromClock();

// Seeds the generator with a fixed value (tests).
void generalRandomSeed(std::uint64_t seed);

// The next fraction r, 0 <= r < 1, in steps of 2^-24.
float generalRandomFraction();

// A whole number from low to high inclusive, floor(r * (high - low + 1) + low)
// (RandomRange32BitWordLUVB); high below low follows the same formula.
std::int32_t generalRandomRange(std::int32_t low, std::int32_t high);

}  // namespace quovix
