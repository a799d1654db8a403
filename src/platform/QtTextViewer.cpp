#include "platform/QtTextViewer.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>

#include "common/CoreHooks.h"
#include "platform/QtHelpWindow.h"
#include "platform/QtTextWindow.h"

namespace quovix::platform {

namespace {

// A window of its own, gone when closed; none when it cannot load what it shows.
template <class Window, class Load>
Window* showOwnWindow(Load load, bool maximised) {
    auto* window = new Window;
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (!load(*window)) {
        delete window;
        return nullptr;
    }
    if (maximised) {
        window->showMaximized();
    } else {
        window->show();
    }
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace

QtTextWindow* QtTextViewer::open(const std::string& path) {
    return showOwnWindow<QtTextWindow>([&path](QtTextWindow& window) { return window.load(path); }, true);
}

bool QtTextViewer::openTextFile(const std::string& path) {
    return open(path) != nullptr;
}

// F1 is pressed on the window the help explains: the active one.
bool QtTextViewer::openHelpPage(const std::string& path, const std::string& topic) {
    const QString name = QString::fromStdString(topic);
    const QWidget* explained = QApplication::activeWindow();
    return showOwnWindow<QtHelpWindow>(
               [&](QtHelpWindow& window) {
                   if (!window.load(path, name)) return false;
                   if (explained) window.centreOver(*explained);
                   return true;
               },
               false) != nullptr;
}

bool QtTextViewer::showTextFileAndWait(const std::string& path) {
    QPointer<QtTextWindow> window = open(path);
    if (!window) return false;
    // Only the text window is the user's until it closes: the work that opened it waits for it.
    const hooks::UserInputHold held;
    QEventLoop loop;
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
    return true;
}

}  // namespace quovix::platform
