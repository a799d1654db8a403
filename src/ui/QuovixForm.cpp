#include "ui/QuovixForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstddef>
#include <vector>

#include "common/libStringHandling.h"
#include "ui/Colours.h"
#include "ui/Control.h"
#include "ui/Fonts.h"
#include "ui/KeyCodes.h"
#include "ui/ModalHelper.h"
#include "ui/ToolkitHooks.h"
#include "ui/Twips.h"
#include "ui/WindowPlacement.h"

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

// Keys on their way to the windows. Key preview: each key press goes to the
// window of the widget it is sent to, before that widget sees it, and only
// once. A modal box: a key it took ends there, with its auto-repeats and its
// release, even when the box has closed before they arrive.
class KeyRouting {
public:
    // True when the key must go no further.
    bool route(QWidget& widget, QKeyEvent& key) {
        if (belongsToModalBox(widget, key)) return true;
        if (key.type() == QEvent::KeyRelease) {
            forgetDelivery(&key);
            return false;
        }
        if (continuesDelivery(&key, widget)) return false;
        startDelivery(&key, widget);
        auto* form = qobject_cast<QuovixForm*>(widget.window());
        return form && form->previewKey(key);
    }

    // A key event reaching a top-level window begins a new delivery; an
    // earlier one at the same address is over.
    void windowReached(const QEvent* event) { forgetDelivery(event); }

private:
    // A press that a widget ignores travels on to its parents as the same
    // event. A modal box opened by the preview handles other keys meanwhile,
    // so every press in flight is remembered on its own.
    struct Delivery {
        const QEvent* event;
        QPointer<QWidget> receiver;
    };
    static constexpr std::size_t kDeliveriesKept = 16;

    bool continuesDelivery(const QEvent* event, QWidget& widget) {
        for (Delivery& delivery : deliveries_) {
            if (delivery.event != event || !delivery.receiver) continue;
            if (delivery.receiver->parentWidget() != &widget) continue;
            delivery.receiver = &widget;
            return true;
        }
        return false;
    }

    void startDelivery(const QEvent* event, QWidget& widget) {
        forgetDelivery(event);
        deliveries_.push_back({event, &widget});
        if (deliveries_.size() > kDeliveriesKept) deliveries_.erase(deliveries_.begin());
    }

    void forgetDelivery(const QEvent* event) {
        deliveries_.erase(std::remove_if(deliveries_.begin(), deliveries_.end(),
                                         [event](const Delivery& delivery) {
                                             return delivery.event == event || !delivery.receiver;
                                         }),
                          deliveries_.end());
    }

    // The box closes on the press (Escape, Return) or on the release (Space);
    // what follows of that key goes to the window beneath, whose key preview
    // would open the box again.
    bool belongsToModalBox(QWidget& widget, const QKeyEvent& key) {
        QWidget* window = widget.window();
        if (key.type() == QEvent::KeyPress && !key.isAutoRepeat()) {
            modalKey_ = isModalWindow(*window) ? HeldKey{key.key(), window} : HeldKey{};
            return false;
        }
        if (modalKey_.key == 0 || key.key() != modalKey_.key) return false;
        const bool beneath = window != modalKey_.window;
        if (key.type() == QEvent::KeyRelease && !key.isAutoRepeat()) modalKey_ = {};
        return beneath;
    }

    static bool isModalWindow(const QWidget& window) { return window.isModal() || isShowingModally(window); }

    struct HeldKey {
        int key = 0;
        QPointer<QWidget> window;
    };

    std::vector<Delivery> deliveries_;
    HeldKey modalKey_;
};

// One application-wide filter: the keys (above), and quitting: the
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
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        if (!watched->isWidgetType()) {
            keys_.windowReached(event);
            return false;
        }
        auto& key = *static_cast<QKeyEvent*>(event);
        if (!keys_.route(*static_cast<QWidget*>(watched), key)) return false;
        key.accept();
        return true;
    }

private:
    KeyRouting keys_;
};

void setStaysOnTop(QWidget& window, bool on) {
    if (window.windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on) return;
    QWindow* handle = window.windowHandle();
    if (!handle) {
        // Not made yet: the flag goes with the window when it is made.
        window.setWindowFlag(Qt::WindowStaysOnTopHint, on);
    } else {
        // QWidget::setWindowFlag would take a made window down and show it again
        // (a flicker, and the focus taken); the window system is told in place.
        Qt::WindowFlags flags = window.windowFlags();
        flags.setFlag(Qt::WindowStaysOnTopHint, on);
        window.overrideWindowFlags(flags);
        handle->setFlags(flags);
    }
    // A box that waits for an answer stays above the window that rose.
    raiseModalBoxes(&window);
}

QString patternCaption(const QString& formName) {
    return QStringLiteral(u"QUOVIX\u00AE ") +
           QString::fromStdString(nameInWords(formName.mid(3).toStdString()));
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
    // The box another copy shows keeps the focus: Return meant for it must not
    // reach this window.
    const bool quietly = boxOfAnotherCopyWaits();
    setAttribute(Qt::WA_ShowWithoutActivating, quietly);
    if (opensMaximised_) {
        showMaximized();
    } else {
        show();
    }
    if (quietly) return;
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
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    activateWindowOffscreen(*this);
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

// Where the frame stands, as Move takes it.
long QuovixForm::Left() const {
    return twipsFromPixels(framePointOf(*this).left);
}
long QuovixForm::Top() const {
    return twipsFromPixels(framePointOf(*this).top);
}
long QuovixForm::Width() const {
    return twipsFromPixels(width());
}
long QuovixForm::Height() const {
    return twipsFromPixels(height());
}

// The size first, so that the place keeps the whole window inside the screen.
void QuovixForm::Move(double left, double top, double width, double height) {
    if (width >= 0 || height >= 0) {
        ownSize_ = QSize(width < 0 ? this->width() : pixelsFromTwips(width),
                         height < 0 ? this->height() : pixelsFromTwips(height));
        ownSizeRestores_ = 0;
        resize(ownSize_);
    }
    placeWindowFrame(*this, {pixelsFromTwips(left), pixelsFromTwips(top)});
}

void QuovixForm::setWidth(double twips) {
    resizeOwn(pixelsFromTwips(twips), height());
}

void QuovixForm::setHeight(double twips) {
    resizeOwn(width(), pixelsFromTwips(twips));
}

void QuovixForm::resizeOwn(int pixelWidth, int pixelHeight) {
    ownSize_ = QSize(pixelWidth, pixelHeight);
    ownSizeRestores_ = 0;
    resize(ownSize_);
    // A window that grows does not grow off the screen.
    if (isVisible()) keepWindowInside(*this);
}

void QuovixForm::showEvent(QShowEvent* event) {
    // A window is named in its title bar from its first show, whether or not
    // it is activated (a box of its own or of another copy may keep the focus).
    if (windowTitle().trimmed().isEmpty()) setWindowTitle(patternCaption(objectName()));
    QDialog::showEvent(event);
    if (keepsOwnSize_ && ownSize_.isValid() && size() != ownSize_) restoreOwnSizeLater();
}

void QuovixForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (keepsOwnSize_ && ownSize_.isValid() && event->size() != ownSize_) restoreOwnSizeLater();
}

void QuovixForm::restoreOwnSizeLater() {
    constexpr int kRestoresAllowed = 3;
    QTimer::singleShot(0, this, [this] {
        if (!isVisible() || isMinimized() || isMaximized() || size() == ownSize_) return;
        if (++ownSizeRestores_ > kRestoresAllowed) return;
        resize(ownSize_);
        keepWindowInside(*this);
    });
}

void QuovixForm::setBackColor(long colour) {
    backColour_ = normalColourValue(colour);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colourFromValue(backColour_));
    setPalette(palette);
}

void QuovixForm::setStayOnTop(bool on) {
    setStaysOnTop(*this, on);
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
    const bool handled = QDialog::event(event);
    // The window manager frames a window some time after it is shown.
    if (event->type() == QEvent::Move || event->type() == QEvent::WindowActivate ||
        event->type() == QEvent::Show)
        windowFrameMayBeKnown(*this);
    return handled;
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
