/*
 * Finds the user's standard folders, falling back to the home folder, and turns typed text into a
 * file-system path.
 */
#include "devtools/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace quovix {

namespace {

QString userFolderOr(QStandardPaths::StandardLocation location) {
    const QString folder = QStandardPaths::writableLocation(location);
    // Qt gives an empty string when it cannot work out the location.
    return folder.isEmpty() ? QDir::homePath() : folder;
}

}  // namespace

QString userDownloadFolder() {
    return userFolderOr(QStandardPaths::DownloadLocation);
}

QString userPicturesFolder() {
    return userFolderOr(QStandardPaths::PicturesLocation);
}

std::filesystem::path typedPath(const QString& typed) {
    // encodeName converts the text into the local file-name encoding before it becomes a path.
    return QFile::encodeName(typed.trimmed()).toStdString();
}

}  // namespace quovix
