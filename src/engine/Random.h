#pragma once
// Random numbers of the engine: one fast seedable generator per process.

#include <cstdint>

#include "engine/Words.h"

namespace quovix::engine {

// Seeds the generator from three values (start-up does this once).
void Random32BitWordSeed(std::int32_t a, std::int32_t b, std::int32_t c);

// A whole number from lo to hi inclusive.
std::int32_t Random32BitWordRange(std::int32_t lo, std::int32_t hi);

// A word of 64 random bits.
Word Random64BitWord();

}  // namespace quovix::engine
