#include "platform/QtWebOpener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace quovix::platform {

namespace {

// The program's own help is a local web page. No other local file is opened:
// a desktop could run it.
bool isLocalWebPage(const QUrl& url) {
    if (!url.isLocalFile()) return false;
    const QFileInfo page(url.toLocalFile());
    const QString suffix = page.suffix().toLower();
    return page.isFile() && (suffix == "html" || suffix == "htm");
}

}  // namespace

bool QtWebOpener::openWebAddress(const std::string& address) {
    // Any other scheme (a desktop's own) could start a program.
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!url.isValid()) return false;
    if (url.scheme() != "http" && url.scheme() != "https" && !isLocalWebPage(url)) return false;
    return QDesktopServices::openUrl(url);
}

}  // namespace quovix::platform
