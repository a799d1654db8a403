#pragma once
// The base of every window.
//
// Life cycle: Load (registers the window, runs Form_Load), Show / Hide, Unload
// (runs Form_Unload, which may cancel; then the window leaves the registry).
// The caption follows the pattern from the start; a window may set another, and
// one left blank takes the pattern when it first shows. The registry lists loaded windows
// in load order, so code can ask whether "frmMessage" is loaded without loading it.
//
// Each window class has one instance, reached through an accessor that loads
// it on first use; a window header adds one line:
//
//     inline FrmFactory& frmFactory() { return ui::formInstance<FrmFactory>(); }
//
// Chrome: no Close box and close requests refused (windows are left through
// their own buttons), unless a window switches the ordinary Close box on;
// Escape never closes a window; key preview hands every key to Form_KeyDown
// before the control with the focus sees it.

#include <QDialog>
#include <QPointer>
#include <QSize>
#include <QString>
#include <utility>
#include <vector>

class QKeyEvent;

namespace quovix::ui {

class Control;

// "QUOVIX® " followed by the window's name less its first three characters
// (every window name begins "frm"), read as words: "frmProcessControl" is
// "QUOVIX® Process Control".
QString patternCaption(const QString& formName);

// Keeps a window above every window that is not (on) or lets it fall back
// among them (off), without hiding, showing or activating it.
void setStaysOnTop(QWidget& window, bool on);

class QuovixForm : public QDialog {
    Q_OBJECT

public:
    explicit QuovixForm(const QString& name);
    ~QuovixForm() override;

    // --- life cycle
    void Load();
    // Shows the window and gives it the focus, unless a box of another copy of
    // the program waits for its answer: then it shows without the focus. A
    // window that opens maximised shows maximised every time.
    void Show();
    void Hide();
    // Shows the window modally through the modal helper (scripted in tests).
    int ShowModal();
    // False when Form_Unload cancels. A window from formInstance is deleted
    // once control returns to the event loop.
    bool Unload();
    bool isLoaded() const { return loaded_; }
    void setDeleteOnUnload(bool on) { deleteOnUnload_ = on; }

    QString Name() const { return objectName(); }
    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }
    bool Visible() const { return isVisible(); }

    // Twips; Width and Height are the inside of the window.
    long Left() const;
    long Top() const;
    long Width() const;
    long Height() const;
    void Move(double left, double top, double width = -1, double height = -1);
    void setWidth(double twips);
    void setHeight(double twips);
    // A window whose size comes from its own layout rules: any other size it
    // is given (a window manager answering the first show in its own order,
    // or clamping it) is put back, once events are handled, to the size the
    // window last set itself. Off by default: other windows may be resized.
    void setKeepsOwnSize(bool on) { keepsOwnSize_ = on; }

    long BackColor() const { return backColour_; }
    void setBackColor(long colour);

    bool KeyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on) { keyPreview_ = on; }
    void setStayOnTop(bool on);
    // The ordinary Close box: the title bar's Close unloads the window.
    void setCloseBox(bool on);
    // Every show maximised, the first one included, so that a window manager
    // never sees the window at another size first.
    void setOpensMaximised(bool on) { opensMaximised_ = on; }
    // Close requests (the Close box, the desktop's close) unload the window,
    // with or without a Close box.
    void setClosesOnRequest(bool on) { closesOnRequest_ = on; }
    // 0 (invisible) to 255 (opaque).
    void setOpacityLevel(int level);

    // --- controls, in creation order
    const std::vector<Control*>& controls() const { return controls_; }
    // The first control with that exact name and, for index 0 or more, that
    // Index; nullptr when there is none.
    Control* control(const QString& name, int index = -1) const;

    // --- navigation between windows
    QPointer<QuovixForm> frmCalledByFP;
    QPointer<QuovixForm> frmNextFP;

    // --- handlers generic code calls by role (no-ops unless a window has them)
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Unload(bool& cancel);
    virtual void cmdContinue_Click() {}
    virtual void cmd1_Click() {}
    virtual void cmd2_Click() {}
    virtual void cmd3_Click() {}
    virtual void MouseWheel(int MouseKeys, int Rotation, int Xpos, int Ypos);
    // The navigation calls it on the window the user has walked back to with
    // Escape, once that window is shown and prepared for the walk; `from` is
    // the window the user left.
    virtual void walkedBackTo(QuovixForm& from);
    // KeyCode and Shift as the windows know them (KeyCodes.h); setting KeyCode
    // to 0 keeps the key from the control.
    virtual void Form_KeyDown(int& KeyCode, int Shift);
    // The key-stroke script player replays a reset the user made while the
    // script was recorded: the window resets in place as its Reset button does
    // once the user has answered the reset question, and stands as the user
    // went on from it, so that the records after it meet the window as they
    // were made on it. Nothing for a window no script resets.
    virtual void replayReset() {}

    // Runs one of the click handlers above named in a script
    // ("cmdContinue_Click", "cmd1_Click" .. "cmd3_Click"); false for any other
    // name. Nothing else is callable by a name read from a file.
    bool invokeByName(const QString& member);

    // --- the registry of loaded windows
    static const std::vector<QuovixForm*>& loadedForms();
    // Names compare without regard to case; neither call loads a window.
    static QuovixForm* findLoaded(const QString& name);
    static int copiesLoaded(const QString& name);
    // Unloads every window, newest first, and deletes those formInstance made.
    static void unloadAll();

protected:
    // Adds a control to the window: add<Label>(this, "lblTitle").
    template <class T, class... Args>
    T& add(Args&&... args) {
        return *new T(std::forward<Args>(args)...);
    }

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class Control;
    friend class KeyRouting;
    void adoptControl(Control* control);
    void forgetControl(Control* control);
    bool previewKey(QKeyEvent& event);
    void noteActivated();
    void activateOffscreen();
    void resizeOwn(int pixelWidth, int pixelHeight);
    void restoreOwnSizeLater();

    std::vector<Control*> controls_;
    bool loaded_ = false;
    bool deleteOnUnload_ = false;
    bool keyPreview_ = true;
    bool closesOnRequest_ = false;
    bool keepsOwnSize_ = false;
    bool opensMaximised_ = false;
    QSize ownSize_;
    // Sizes put back since the window last set its own: a window manager that
    // insists is not fought for ever.
    int ownSizeRestores_ = 0;
    long backColour_;
};

// The one instance of a window class, loaded on first use and again after it
// was unloaded.
template <class F>
QPointer<F>& formSlot() {
    static QPointer<F> instance;
    return instance;
}

template <class F>
F& formInstance() {
    QPointer<F>& slot = formSlot<F>();
    if (!slot || !slot->isLoaded()) {
        slot = new F();
        slot->setDeleteOnUnload(true);
        slot->Load();
    }
    return *slot;
}

// The instance when it is loaded, else nullptr; never loads it.
template <class F>
F* loadedInstance() {
    QPointer<F>& slot = formSlot<F>();
    return slot && slot->isLoaded() ? slot.data() : nullptr;
}

}  // namespace quovix::ui
