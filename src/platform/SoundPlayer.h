#pragma once
// Plays short wave sounds without waiting for them to end. A machine without
// sound output is no error: the player says so and stays silent.

#include <cstdint>
#include <vector>

namespace quovix::platform {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    // False when nothing can be played on this machine.
    virtual bool available() const = 0;

    // Starts playing the bytes of a wave file; true when the sound started.
    virtual bool playWave(const std::vector<std::uint8_t>& wave) = 0;
};

}  // namespace quovix::platform
