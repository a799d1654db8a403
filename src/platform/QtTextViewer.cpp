#include "platform/QtTextViewer.h"

#include <QEventLoop>
#include <QPointer>

#include "platform/QtTextWindow.h"

namespace quovix::platform {

QtTextWindow* QtTextViewer::open(const std::string& path) {
    auto* window = new QtTextWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (!window->load(path)) {
        delete window;
        return nullptr;
    }
    window->showMaximized();
    window->raise();
    window->activateWindow();
    return window;
}

bool QtTextViewer::openTextFile(const std::string& path) {
    return open(path) != nullptr;
}

bool QtTextViewer::showTextFileAndWait(const std::string& path) {
    QPointer<QtTextWindow> window = open(path);
    if (!window) return false;
    QEventLoop loop;
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
    return true;
}

}  // namespace quovix::platform
