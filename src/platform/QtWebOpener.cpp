#include "platform/QtWebOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace quovix::platform {

bool QtWebOpener::openWebAddress(const std::string& address) {
    // Any other scheme (file:, a desktop's own) could start a program.
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https")) return false;
    return QDesktopServices::openUrl(url);
}

}  // namespace quovix::platform
