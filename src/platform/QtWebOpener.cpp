#include "platform/QtWebOpener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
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

// The desktop hands a local page to xdg-open, which starts without complaint
// even when it then finds no program for it.
bool desktopShowsWebPages() {
    if (!qEnvironmentVariableIsEmpty("BROWSER")) return true;
    const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (query.isEmpty()) return false;
    QProcess process;
    process.start(query, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/html")});
    constexpr int kQueryMilliseconds = 3000;
    if (!process.waitForFinished(kQueryMilliseconds)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    return process.exitCode() == 0 && !process.readAllStandardOutput().trimmed().isEmpty();
}

}  // namespace

bool QtWebOpener::openWebAddress(const std::string& address) {
    // Any other scheme (a desktop's own) could start a program.
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!url.isValid()) return false;
    if (url.scheme() != "http" && url.scheme() != "https" && !isLocalWebPage(url)) return false;
    return QDesktopServices::openUrl(url);
}

bool QtWebOpener::desktopShowsLocalPages() {
    return desktopShowsWebPages();
}

}  // namespace quovix::platform
