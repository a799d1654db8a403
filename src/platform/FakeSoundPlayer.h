#pragma once
// Records the sounds that would have been played.

#include <cstdint>
#include <vector>

#include "platform/SoundPlayer.h"

namespace quovix::platform {

class FakeSoundPlayer : public SoundPlayer {
public:
    bool available() const override { return isAvailable; }
    bool playWave(const std::vector<std::uint8_t>& wave) override;

    bool isAvailable = true;
    std::vector<std::vector<std::uint8_t>> played;
};

}  // namespace quovix::platform
