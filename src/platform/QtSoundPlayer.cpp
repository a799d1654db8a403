/*
 * Plays a wave held in memory by writing it to a temporary file and starting the first player
 * found on that file.
 */
#include "platform/QtSoundPlayer.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace quovix::platform {

QtSoundPlayer::QtSoundPlayer(const QStringList& playerFolders) {
    // The players are tried in this order and the first one found wins; an empty folder list
    // searches the PATH.
    for (const char* name : {"pw-play", "paplay", "aplay"}) {
        player_ = QStandardPaths::findExecutable(name, playerFolders);
        if (!player_.isEmpty()) break;
    }
}

bool QtSoundPlayer::playWave(const std::vector<std::uint8_t>& wave) {
    if (!available() || wave.empty()) return false;
    const QString file = waveFile(wave);
    if (file.isEmpty()) return false;
    QStringList arguments;
    // Only aplay is given -q.
    if (QFileInfo(player_).fileName() == "aplay") arguments << "-q";
    arguments << file;
    return QProcess::startDetached(player_, arguments);
}

QString QtSoundPlayer::waveFile(const std::vector<std::uint8_t>& wave) {
    // The same bytes as last time reuse the file already written.
    if (lastFile_ && wave == lastWave_) return lastFile_->fileName();
    auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() + "/quovix-sound-XXXXXX.wav");
    if (!file->open()) return {};
    const auto size = static_cast<qint64>(wave.size());
    // A short write or a failed flush returns empty, leaving the previous file and wave in place.
    if (file->write(reinterpret_cast<const char*>(wave.data()), size) != size || !file->flush()) return {};
    lastWave_ = wave;
    lastFile_ = std::move(file);
    return lastFile_->fileName();
}

}  // namespace quovix::platform
