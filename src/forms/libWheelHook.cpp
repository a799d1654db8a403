#include "forms/libWheelHook.h"

#include <QApplication>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>
#include <string_view>

#include "common/ErrorReport.h"
#include "forms/libGridHandling.h"
#include "services/libUtilitiesVB.h"
#include "ui/FlexGrid.h"
#include "ui/QuovixForm.h"

namespace quovix {

namespace {

constexpr std::string_view kWheelHookModule = "libWheelHook";
// Marks a hooked window; it goes with the window.
constexpr const char* kWheelHookProperty = "quovixWheelHook";

// Counts the grids the wheel scrolled, so that the hook knows whether the
// window's MouseWheel used the turn.
int& wheelGridScrolls() {
    static int scrolls = 0;
    return scrolls;
}

// The widget a wheel turn over the window is sent to first: the child under
// the cursor, or the window itself.
const QWidget* wheelFirstReceiver(const ui::QuovixForm& form, const QWheelEvent& event) {
    const QWidget* child = form.childAt(form.mapFromGlobal(event.globalPosition().toPoint()));
    return child ? child : &form;
}

// One filter for the whole application: it sees each turn before any widget
// does and passes it to the hooked window under the cursor.
class WheelHookFilter : public QObject {
public:
    using QObject::QObject;

    static void ensureInstalled() {
        static QPointer<WheelHookFilter> filter;
        QCoreApplication* app = QCoreApplication::instance();
        if (filter || !app) return;
        filter = new WheelHookFilter(app);
        app->installEventFilter(filter);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Wheel || !watched->isWidgetType()) return false;
        const auto* widget = static_cast<QWidget*>(watched);
        ui::QuovixForm* form = GetFormLWH(widget->window());
        if (!form || !isWheelHooked(*form)) return false;
        const auto* wheel = static_cast<QWheelEvent*>(event);
        // A turn the first widget does not use travels on to its parents as a
        // copy; the window has had it already. A sideways turn, or the end of
        // a touchpad gesture, has no rotation to pass on.
        if (widget != wheelFirstReceiver(*form, *wheel) || wheel->angleDelta().y() == 0) return false;
        return WindowProcLWH(*form, *wheel);
    }
};

// The first visible grid, in the window's control order, under the point.
ui::FlexGrid* wheelGridUnder(const ui::QuovixForm& form, int x, int y) {
    for (ui::Control* control : form.controls()) {
        const QWidget* widget = control->widget();
        if (!widget || !widget->isVisible() || !IsOverLWH(*widget, x, y)) continue;
        if (auto* grid = dynamic_cast<ui::FlexGrid*>(control)) return grid;
    }
    return nullptr;
}

class FormWheelWindow : public GridWheelWindow {
public:
    explicit FormWheelWindow(ui::QuovixForm& form) : form_(form) {}

    bool scrollGridUnder(int Rotation, int Xpos, int Ypos) override {
        ui::FlexGrid* grid = wheelGridUnder(form_, Xpos, Ypos);
        if (!grid) return false;
        FlexGridScroll_LWH(*grid, Rotation);
        return true;
    }

    void setCaption(const std::string& caption) override {
        form_.setCaption(QString::fromStdString(caption));
    }

private:
    ui::QuovixForm& form_;
};

}  // namespace

void WheelHookLWH(ui::QuovixForm& form) {
    // As with the original hook, a failure here is not reported.
    try {
        form.setProperty(kWheelHookProperty, true);
        WheelHookFilter::ensureInstalled();
    } catch (...) {
    }
}

void hookWheelWhenRunningAsExe(ui::QuovixForm& form) {
    if (RunningAsExeLUVB()) WheelHookLWH(form);
}

bool isWheelHooked(const ui::QuovixForm& form) {
    return form.property(kWheelHookProperty).toBool();
}

bool WindowProcLWH(ui::QuovixForm& form, const QWheelEvent& event) {
    try {
        const QPoint at = event.globalPosition().toPoint();
        if (!IsOverLWH(form, at.x(), at.y())) return false;
        const int before = wheelGridScrolls();
        form.MouseWheel(wheelKeyState(event), event.angleDelta().y(), at.x(), at.y());
        return wheelGridScrolls() != before;
    } catch (...) {
        reportCurrentException("WindowProcLWH", kWheelHookModule);
        return true;
    }
}

ui::QuovixForm* GetFormLWH(const QWidget* window) {
    try {
        for (ui::QuovixForm* form : ui::QuovixForm::loadedForms()) {
            if (form == window) return form;
        }
    } catch (...) {
        reportCurrentException("GetFormLWH", kWheelHookModule);
    }
    return nullptr;
}

bool IsOverLWH(const QWidget& widget, int x, int y) {
    try {
        // A window's rectangle includes its frame, as the desktop reports it.
        const QRect rect = widget.isWindow() ? widget.frameGeometry()
                                             : QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
        const int right = rect.left() + rect.width();
        const int bottom = rect.top() + rect.height();
        return rect.left() <= x && x <= right && rect.top() <= y && y <= bottom;
    } catch (...) {
        reportCurrentException("IsOverLWH", kWheelHookModule);
        return false;
    }
}

void FlexGridScroll_LWH(ui::FlexGrid& grid, int rotation) {
    try {
        ++wheelGridScrolls();
        scrollGridByWheel(grid.grid(), rotation);
    } catch (...) {
        reportCurrentException("FlexGridScroll_LWH", kWheelHookModule);
    }
}

void MouseWheelLGH(ui::QuovixForm& form, int MouseKeys, int Rotation, int Xpos, int Ypos) {
    FormWheelWindow window(form);
    MouseWheelLGH(window, MouseKeys, Rotation, Xpos, Ypos);
}

int wheelKeyState(const QWheelEvent& event) {
    struct Flag {
        bool held;
        int value;
    };
    const Qt::MouseButtons buttons = event.buttons();
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const Flag flags[] = {
        {buttons.testFlag(Qt::LeftButton), 0x01},      {buttons.testFlag(Qt::RightButton), 0x02},
        {modifiers.testFlag(Qt::ShiftModifier), 0x04}, {modifiers.testFlag(Qt::ControlModifier), 0x08},
        {buttons.testFlag(Qt::MiddleButton), 0x10},    {buttons.testFlag(Qt::BackButton), 0x20},
        {buttons.testFlag(Qt::ForwardButton), 0x40},
    };
    int state = 0;
    for (const Flag& flag : flags) state |= flag.held ? flag.value : 0;
    return state;
}

}  // namespace quovix
