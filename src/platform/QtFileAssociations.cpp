/*
 * Implements file associations on a freedesktop desktop by getting the XDG folders from
 * QStandardPaths and passing them to the FreedesktopFiles functions. associate and dissociate
 * rewrite this program's MIME package and desktop entry, then run the desktop's cache tools.
 * associate also has xdg-mime make the entry the default. Lookups only read files and start no
 * tool.
 */
#include "platform/QtFileAssociations.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace quovix::platform {

namespace {

constexpr int kToolTimeoutMs = 10000;

std::vector<std::filesystem::path> pathsOf(const QStringList& folders) {
    std::vector<std::filesystem::path> paths;
    // encodeName gives the file system's byte form, so non-ASCII folder names reach
    // std::filesystem as they are; qtPath reverses it.
    for (const QString& folder : folders) paths.emplace_back(QFile::encodeName(folder).toStdString());
    return paths;
}

QString qtPath(const std::filesystem::path& path) {
    return QFile::decodeName(path.string().c_str());
}

}  // namespace

// An empty program path falls back to the running executable.
QtFileAssociations::QtFileAssociations(QString programPath, QStringList toolFolders)
    : programPath_(programPath.isEmpty() ? QCoreApplication::applicationFilePath() : std::move(programPath)),
      toolFolders_(std::move(toolFolders)) {}

// standardLocations lists the user's writable folder first, which the FreedesktopFiles functions
// treat as data[0] and config[0].
XdgFolders QtFileAssociations::folders() const {
    return {pathsOf(QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)),
            pathsOf(QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))};
}

bool QtFileAssociations::isAssociatedWithUs(const std::string& extension) {
    const std::string dotted = dottedExtension(extension);
    return isDataFileExtension(dotted) && associatedWithUs(folders(), dotted);
}

std::string QtFileAssociations::associatedProgram(const std::string& extension, bool ignoreUser) {
    const std::string dotted = dottedExtension(extension);
    if (dotted.empty()) return {};
    // Our own entries live in the user's folders, so they count only with them.
    if (ignoreUser) return programForExtension(systemFolders(folders()), dotted);
    const XdgFolders xdg = folders();
    if (isDataFileExtension(dotted) && associatedWithUs(xdg, dotted)) return ourProgram(xdg);
    return programForExtension(xdg, dotted);
}

// The new extension joins those already declared, since writeOurEntries writes exactly the given
// set. Tool failures do not change the true result.
bool QtFileAssociations::associate(const std::string& extension) {
    const std::string dotted = dottedExtension(extension);
    if (!isDataFileExtension(dotted)) return false;
    const XdgFolders xdg = folders();
    std::set<std::string> extensions = ourExtensions(xdg);
    extensions.insert(dotted);
    if (!writeOurEntries(xdg, QFile::encodeName(programPath_).toStdString(), extensions)) return false;
    refreshDesktopCaches(xdg);
    runTool("xdg-mime", {"default", kDesktopEntryName, QString::fromStdString(mimeTypeOf(dotted))});
    return true;
}

bool QtFileAssociations::dissociate(const std::string& extension) {
    const std::string dotted = dottedExtension(extension);
    const XdgFolders xdg = folders();
    std::set<std::string> extensions = ourExtensions(xdg);
    // An extension that was never declared needs no change and counts as done.
    if (!extensions.erase(dotted)) return true;
    if (!writeOurEntries(xdg, QFile::encodeName(programPath_).toStdString(), extensions)) return false;
    refreshDesktopCaches(xdg);
    return true;
}

void QtFileAssociations::refreshDesktopCaches(const XdgFolders& xdg) {
    // The package sits in mime/packages, so two parents up is the mime folder that
    // update-mime-database rebuilds.
    runTool("update-mime-database", {qtPath(ourMimePackagePath(xdg).parent_path().parent_path())});
    runTool("update-desktop-database", {qtPath(ourDesktopEntryPath(xdg).parent_path())});
}

// A tool that is missing, fails or hangs changes nothing: the entries are
// written already and the desktop reads them on its next refresh.
void QtFileAssociations::runTool(const QString& name, const QStringList& arguments) {
    // Searches toolFolders_, or the system PATH when that list is empty.
    const QString program = QStandardPaths::findExecutable(name, toolFolders_);
    if (program.isEmpty()) return;
    QProcess tool;
    tool.setStandardOutputFile(QProcess::nullDevice());
    tool.setStandardErrorFile(QProcess::nullDevice());
    tool.start(program, arguments);
    // After the timeout the tool is killed and waited for again so it does not linger.
    if (!tool.waitForFinished(kToolTimeoutMs)) {
        tool.kill();
        tool.waitForFinished();
    }
}

}  // namespace quovix::platform
