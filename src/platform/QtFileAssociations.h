#pragma once
// File associations for the current user through the freedesktop.org files
// (FreedesktopFiles.h) under $XDG_DATA_HOME; never system-wide. After a change
// the desktop's caches are refreshed with update-mime-database,
// update-desktop-database and xdg-mime when they are installed; without them
// the entries are still written.

#include <QString>
#include <QStringList>
#include <set>
#include <string>

#include "platform/FileAssociations.h"
#include "platform/FreedesktopFiles.h"

namespace quovix::platform {

class QtFileAssociations : public FileAssociations {
public:
    // `programPath`: the executable the desktop entry starts (default: this
    // one). `toolFolders`: where the refresh tools are looked for (default:
    // the PATH).
    explicit QtFileAssociations(QString programPath = {}, QStringList toolFolders = {});

    bool isAssociatedWithUs(const std::string& extension) override;
    std::string associatedProgram(const std::string& extension, bool ignoreUser) override;
    bool associate(const std::string& extension) override;
    bool dissociate(const std::string& extension) override;

private:
    XdgFolders folders() const;
    void refreshDesktopCaches(const XdgFolders& folders);
    void runTool(const QString& name, const QStringList& arguments);

    QString programPath_;
    QStringList toolFolders_;
};

}  // namespace quovix::platform
