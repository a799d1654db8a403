#pragma once
// The user's own folders, where the developer windows suggest their input
// and output.

#include <QString>
#include <filesystem>

namespace quovix {

// The user's download folder, else the home folder.
QString userDownloadFolder();
// The user's pictures folder, else the home folder.
QString userPicturesFolder();

// The path a developer typed, blanks around it ignored.
std::filesystem::path typedPath(const QString& typed);

}  // namespace quovix
