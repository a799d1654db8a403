#include "ui/QuovixForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>

#include "ui/Colours.h"
#include "ui/Control.h"
#include "ui/Fonts.h"
#include "ui/KeyCodes.h"
#include "ui/ModalHelper.h"
#include "ui/ToolkitHooks.h"
#include "ui/Twips.h"

namespace quovix::ui {

namespace {

std::vector<QuovixForm*>& formRegistry() {
    static std::vector<QuovixForm*> forms;
    return forms;
}

void leaveFormRegistry(QuovixForm* form) {
    auto& forms = formRegistry();
    forms.erase(std::remove(forms.begin(), forms.end(), form), forms.end());
}

// The window whose Form_Activate ran last; activation from another program
// does not count, as it did not for the original windows.
QPointer<QuovixForm>& lastActivatedForm() {
    static QPointer<QuovixForm> form;
    return form;
}

struct RoleHandler {
    const char* name;
    void (QuovixForm::*handler)();
};

constexpr RoleHandler roleHandlers[] = {
    {"cmdContinue_Click", &QuovixForm::cmdContinue_Click},
    {"cmd1_Click", &QuovixForm::cmd1_Click},
    {"cmd2_Click", &QuovixForm::cmd2_Click},
    {"cmd3_Click", &QuovixForm::cmd3_Click},
};

}  // namespace

// One application-wide filter. Key preview: each key press goes to the window
// of the widget it is sent to, before that widget sees it. Quitting: the
// application would refuse to quit while a window refuses to close, so the
// windows step aside (hide) when it is asked to quit.
class FormEventFilter : public QObject {
public:
    using QObject::QObject;

    static void ensureInstalled() {
        static QPointer<FormEventFilter> filter;
        QCoreApplication* app = QCoreApplication::instance();
        if (filter || !app) return;
        filter = new FormEventFilter(app);
        app->installEventFilter(filter);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Quit && watched == QCoreApplication::instance()) {
            for (QuovixForm* form : QuovixForm::loadedForms()) form->hide();
            return false;
        }
        if (event->type() == QEvent::KeyRelease) {
            lastPress_ = nullptr;
            return false;
        }
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        // A key the first widget ignores travels on to its parents as the same
        // event; the window has seen it already.
        if (event == lastPress_ && lastReceiver_ && widget == lastReceiver_->parentWidget()) {
            lastReceiver_ = widget;
            return false;
        }
        lastPress_ = event;
        lastReceiver_ = widget;
        auto* form = qobject_cast<QuovixForm*>(widget->window());
        return form && form->previewKey(*static_cast<QKeyEvent*>(event));
    }

private:
    const QEvent* lastPress_ = nullptr;
    QPointer<QWidget> lastReceiver_;
};

QString patternCaption(const QString& formName) {
    return QStringLiteral(u"QUOVIX\u00AE ") + formName.mid(3);
}

QuovixForm::QuovixForm(const QString& name) : QDialog(nullptr), backColour_(vbButtonFace) {
    installFontSubstitutions();
    FormEventFilter::ensureInstalled();
    setObjectName(name);
    // No Close box: windows are left through their own buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint);
    setWindowTitle(patternCaption(name));
    setFont(windowFont(QStringLiteral("Arial"), 8.25));
}

QuovixForm::~QuovixForm() {
    // The controls die with the widget tree after this body; they must not
    // call back into a half-destroyed window.
    for (Control* control : controls_) control->form_ = nullptr;
    controls_.clear();
    leaveFormRegistry(this);
}

void QuovixForm::Load() {
    if (loaded_) return;
    loaded_ = true;
    formRegistry().push_back(this);
    Form_Load();
}

void QuovixForm::Show() {
    Load();
    show();
    if (runsOffscreen()) {
        activateOffscreen();
    } else {
        raise();
        activateWindow();
    }
}

// The offscreen platform (tests) never activates a window again once it was
// hidden; activate it directly, as a desktop would on showing it.
void QuovixForm::activateOffscreen() {
    if (QApplication::activeWindow() == this) return;
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    QApplication::setActiveWindow(this);
#else
    noteActivated();
#endif
}

void QuovixForm::Hide() {
    hide();
}

int QuovixForm::ShowModal() {
    Load();
    return runModal(*this);
}

bool QuovixForm::Unload() {
    if (!loaded_) return true;
    bool cancel = false;
    Form_Unload(cancel);
    if (cancel) return false;
    hide();
    loaded_ = false;
    leaveFormRegistry(this);
    // Deferred, so that a window may unload itself from its own handler.
    if (deleteOnUnload_) deleteLater();
    return true;
}

void QuovixForm::unloadAll() {
    const std::vector<QuovixForm*> forms = formRegistry();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) (*it)->Unload();
    // At shutdown a window that refuses to go goes all the same.
    for (QuovixForm* form : std::vector<QuovixForm*>(formRegistry())) {
        form->hide();
        form->loaded_ = false;
        if (form->deleteOnUnload_) form->deleteLater();
    }
    formRegistry().clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const std::vector<QuovixForm*>& QuovixForm::loadedForms() {
    return formRegistry();
}

QuovixForm* QuovixForm::findLoaded(const QString& name) {
    for (QuovixForm* form : formRegistry()) {
        if (form->Name().compare(name, Qt::CaseInsensitive) == 0) return form;
    }
    return nullptr;
}

int QuovixForm::copiesLoaded(const QString& name) {
    return static_cast<int>(std::count_if(
        formRegistry().begin(), formRegistry().end(),
        [&name](QuovixForm* form) { return form->Name().compare(name, Qt::CaseInsensitive) == 0; }));
}

long QuovixForm::Left() const {
    return twipsFromPixels(x());
}
long QuovixForm::Top() const {
    return twipsFromPixels(y());
}
long QuovixForm::Width() const {
    return twipsFromPixels(width());
}
long QuovixForm::Height() const {
    return twipsFromPixels(height());
}

void QuovixForm::Move(double left, double top, double width, double height) {
    move(pixelsFromTwips(left), pixelsFromTwips(top));
    resize(width < 0 ? this->width() : pixelsFromTwips(width),
           height < 0 ? this->height() : pixelsFromTwips(height));
}

void QuovixForm::setWidth(double twips) {
    resize(pixelsFromTwips(twips), height());
}

void QuovixForm::setHeight(double twips) {
    resize(width(), pixelsFromTwips(twips));
}

void QuovixForm::setBackColor(long colour) {
    backColour_ = normalColourValue(colour);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colourFromValue(backColour_));
    setPalette(palette);
}

void QuovixForm::setStayOnTop(bool on) {
    // Changing the flags hides the window; a shown window is shown again.
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (wasVisible) show();
}

void QuovixForm::setCloseBox(bool on) {
    closesOnRequest_ = on;
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowCloseButtonHint, on);
    if (wasVisible) show();
}

void QuovixForm::setOpacityLevel(int level) {
    setWindowOpacity(std::clamp(level, 0, 255) / 255.0);
}

Control* QuovixForm::control(const QString& name, int index) const {
    for (Control* control : controls_) {
        if (control->Name() == name && (index < 0 || control->Index() == index)) return control;
    }
    return nullptr;
}

void QuovixForm::MouseWheel(int, int, int, int) {}

void QuovixForm::walkedBackTo(QuovixForm&) {}

void QuovixForm::Form_KeyDown(int&, int) {}

void QuovixForm::Form_Unload(bool&) {}

bool QuovixForm::invokeByName(const QString& member) {
    for (const RoleHandler& role : roleHandlers) {
        if (member == QLatin1String(role.name)) {
            (this->*role.handler)();
            return true;
        }
    }
    return false;
}

bool QuovixForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) noteActivated();
    return QDialog::event(event);
}

void QuovixForm::noteActivated() {
    if (lastActivatedForm() == this) return;
    lastActivatedForm() = this;
    Form_Activate();
}

void QuovixForm::hideEvent(QHideEvent* event) {
    if (lastActivatedForm() == this) lastActivatedForm() = nullptr;
    QDialog::hideEvent(event);
}

void QuovixForm::closeEvent(QCloseEvent* event) {
    // Accepted only once the window has unloaded, so that a program whose
    // last window closes may end.
    if (closesOnRequest_ && Unload()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void QuovixForm::keyPressEvent(QKeyEvent* event) {
    // A dialog would close on Escape; these windows give Escape to their key
    // handler only.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool QuovixForm::previewKey(QKeyEvent& event) {
    if (!keyPreview_ || !loaded_) return false;
    int keyCode = keyCodeFromQtKey(event.key());
    if (keyCode == 0) return false;
    Form_KeyDown(keyCode, shiftStateFromModifiers(event.modifiers()));
    return keyCode == 0;
}

void QuovixForm::adoptControl(Control* control) {
    controls_.push_back(control);
}

void QuovixForm::forgetControl(Control* control) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
}

}  // namespace quovix::ui
