#pragma once
// Checks of a window's layout as a user sees it, and a stand-in for a window
// manager that answers a window's first show with a size of its own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

#include "support/QtTestSupport.h"
#include "ui/Control.h"
#include "ui/QuovixForm.h"

namespace quovix::test {

// Resizes the named window when it is first shown: once at once, before it
// reaches the screen, and once more after the window's own code has run, as a
// window manager answering late would.
class WindowManagerResize : public QObject {
public:
    WindowManagerResize(QString windowName, QSize size) : name_(std::move(windowName)), size_(size) {
        QApplication::instance()->installEventFilter(this);
    }
    bool resized() const { return resized_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (resized_ || event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || window->objectName() != name_) return false;
        resized_ = true;
        window->resize(size_);
        QTimer::singleShot(0, window, [window, size = size_] { window->resize(size); });
        return false;
    }

private:
    QString name_;
    QSize size_;
    bool resized_ = false;
};

inline QRect rectInWindow(const QWidget& widget) {
    return QRect(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
}

// Every visible control lies inside its frame and inside the window, and no
// two of them overlap (a frame and the controls inside it aside).
inline void expectControlsLaidOut(const ui::QuovixForm& form) {
    std::vector<const QWidget*> shown;
    for (const ui::Control* control : form.controls()) {
        const QWidget* widget = control->widget();
        if (!widget || !widget->isVisibleTo(&form)) continue;
        const QRect rect = rectInWindow(*widget);
        EXPECT_TRUE(form.rect().contains(rect)) << control->Name().toStdString() << " leaves the window";
        if (const QWidget* parent = widget->parentWidget(); parent && parent != &form) {
            EXPECT_TRUE(parent->rect().contains(widget->geometry()))
                << control->Name().toStdString() << " leaves " << parent->objectName().toStdString();
        }
        shown.push_back(widget);
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            if (shown[i]->isAncestorOf(shown[j]) || shown[j]->isAncestorOf(shown[i])) continue;
            EXPECT_FALSE(rectInWindow(*shown[i]).intersects(rectInWindow(*shown[j])))
                << shown[i]->objectName().toStdString() << " overlaps "
                << shown[j]->objectName().toStdString();
        }
    }
}

// Every text of the window's shown labels, buttons, options, check boxes,
// frames, lists and grid headers that needs more room than its control gives
// it, measured with the control's own font as the style draws it, each as
// `frmX.control(i) "text" needs W x H px at (x, y), has w x h at (x, y)`.
// A text cut by the frame or window the control stands in counts too, and so
// does one that a control drawn after it hides in part, as
// `frmX.control(i) "text" lies partly under other at (x, y)`.
std::vector<std::string> textsCutShort(const ui::QuovixForm& form);

// Every shown grid of the window that holds rows but shows none of them
// whole below its header, each as `frmX.Grid1 shows no whole row of N`.
std::vector<std::string> gridsShowingNoWholeRow(const ui::QuovixForm& form);

// Every value of the window's shown grids that its cell elides, the last
// column of each grid aside (free text, which takes the room the others
// leave), each as `frmX.Grid1 column c row r "value" needs W px, has w`.
std::vector<std::string> gridValuesCutShort(const ui::QuovixForm& form);

}  // namespace quovix::test
