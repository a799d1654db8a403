#pragma once
// The program's sound resources, by number, as wave-file bytes.

#include <cstdint>
#include <vector>

namespace quovix {

// The sound played when a run finds a successful Method.
inline constexpr std::int32_t kSuccessSoundResource = 101;

// The wave file of the resource with that number; null when there is no such
// resource. The bytes live as long as the program.
const std::vector<std::uint8_t>* customSoundResource(std::int32_t number);

// A short mono, 8-bit, 11025 samples-per-second wave file: a rising chime.
std::vector<std::uint8_t> synthesiseSuccessSound();

}  // namespace quovix
