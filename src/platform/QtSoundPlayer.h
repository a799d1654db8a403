#pragma once
// Qt's base libraries cannot play a sound, so the wave is handed to the
// desktop's own command-line player (pw-play, paplay or aplay, the first one
// installed), started detached with the file as its one argument. Without any
// of them the player is silent and says so.

#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <memory>

#include "platform/SoundPlayer.h"

namespace quovix::platform {

class QtSoundPlayer : public SoundPlayer {
public:
    // `playerFolders`: where the players are looked for (default: the PATH).
    explicit QtSoundPlayer(const QStringList& playerFolders = {});

    bool available() const override { return !player_.isEmpty(); }
    bool playWave(const std::vector<std::uint8_t>& wave) override;

    const QString& player() const { return player_; }

private:
    QString waveFile(const std::vector<std::uint8_t>& wave);

    QString player_;
    // The last sound played, kept on disk for the life of the program so that
    // a player still reading it never loses it.
    std::vector<std::uint8_t> lastWave_;
    std::unique_ptr<QTemporaryFile> lastFile_;
};

}  // namespace quovix::platform
