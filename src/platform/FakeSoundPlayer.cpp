/*
 * Records a wave only when the player is set available; otherwise nothing is kept.
 */
#include "platform/FakeSoundPlayer.h"

namespace quovix::platform {

bool FakeSoundPlayer::playWave(const std::vector<std::uint8_t>& wave) {
    if (!isAvailable) return false;
    played.push_back(wave);
    return true;
}

}  // namespace quovix::platform
