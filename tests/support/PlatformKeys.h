#pragma once
// Key strokes as the desktop delivers them: through the platform's event path
// to a top-level window, which hands them to its focus widget; no handler is
// called directly. A modal box closed by a key sees only part of it: what
// follows goes to the window that has the focus then, as on a desktop.

#include <QString>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace quovix::test {

inline QString platformKeyText(Qt::Key key) {
    switch (key) {
        case Qt::Key_Escape:
            return QStringLiteral("\x1b");
        case Qt::Key_Return:
            return QStringLiteral("\r");
        case Qt::Key_Space:
            return QStringLiteral(" ");
        default:
            return {};
    }
}

inline void platformKey(QWidget& window, QEvent::Type type, Qt::Key key, bool autoRepeat = false) {
    window.winId();  // the platform needs the window's handle
    qt_handleKeyEvent(window.windowHandle(), type, key, Qt::NoModifier, platformKeyText(key), autoRepeat);
}

inline void platformKeyClick(QWidget& window, Qt::Key key) {
    platformKey(window, QEvent::KeyPress, key);
    platformKey(window, QEvent::KeyRelease, key);
}

// A key held on a box long enough to repeat: its press, two repeats and its
// release, each to the box while it shows and to the window beneath once the
// key has closed it.
inline void holdKeyOnBox(QWidget& box, QWidget& beneath, Qt::Key key) {
    const auto target = [&]() -> QWidget& { return box.isVisible() ? box : beneath; };
    platformKey(target(), QEvent::KeyPress, key);
    for (int repeat = 0; repeat < 2; ++repeat) {
        platformKey(target(), QEvent::KeyRelease, key, true);
        platformKey(target(), QEvent::KeyPress, key, true);
    }
    platformKey(target(), QEvent::KeyRelease, key);
}

}  // namespace quovix::test
