#pragma once
// What every control of a window has beyond its Qt widget: its name and index
// within a control array, a Tag, geometry in twips inside its container,
// colours as 0x00BBGGRR numbers, and its own Enabled and Visible settings.
//
// The form keeps its controls in creation order; the generic routines walk
// that list and decide frame membership by Container(), rows by Index() (-1
// outside an array) and kinds by kindCode().

#include <QString>
#include <functional>

class QObject;
class QWidget;

namespace quovix::ui {

class QuovixForm;

// The kind codes 1 to 6 are the ones callers pass around; the other kinds
// answer 0 to kindCode(), so no code a caller passes ever names them.
enum class ControlKind {
    OptionButton = 1,
    CheckBox = 2,
    CommandButton = 3,
    ComboBox = 4,
    Label = 5,
    TextBox = 6,
    Frame = 101,
    PictureBox = 102,
    Timer = 103,
    FlexGrid = 104,
    RichTextBox = 105,
    Slider = 106,
};

// An event handler a window binds to a control (onClick, onChange, onTimer).
using Handler = std::function<void()>;

class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    virtual QObject* object() = 0;
    virtual const QObject* object() const = 0;
    // The widget, or nullptr for a control that has none (a timer).
    virtual QWidget* widget() = 0;
    virtual const QWidget* widget() const = 0;

    ControlKind kind() const { return kind_; }
    int kindCode() const;
    // True when code is 1 to 6 and names this control's kind.
    bool isKind(int code) const { return code >= 1 && code <= 6 && code == kindCode(); }

    QString Name() const;
    int Index() const { return index_; }
    bool isArrayMember() const { return index_ >= 0; }
    QuovixForm* form() const { return form_; }
    // The frame or window the control sits on (looking through a scrolled
    // panel, ScrollPanel.h); nullptr for a timer.
    QWidget* Container() const;

    QString Tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

    // Twips in the container's coordinates (0 and no effect for a timer).
    long Left() const;
    long Top() const;
    long Width() const;
    long Height() const;
    void setLeft(double twips);
    void setTop(double twips);
    void setWidth(double twips);
    void setHeight(double twips);
    void Move(double left, double top, double width = -1, double height = -1);

    // The control's own settings: a control in a disabled frame or on a hidden
    // window still reads Enabled / Visible true, as the windows expect.
    virtual bool Enabled() const;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool Visible() const;
    virtual void setVisible(bool visible) = 0;

    bool hasColours() const { return widget() != nullptr; }
    long BackColor() const { return backColour_; }
    long ForeColor() const { return foreColour_; }
    void setBackColor(long colour);
    void setForeColor(long colour);

    bool FontBold() const;
    void setFontBold(bool bold);
    double FontSize() const;
    void setFontSize(double points);
    QString FontName() const;
    void setFontName(const QString& name);

    // Caption (labels, buttons, frames) and Text (text and combo boxes);
    // controls without one answer false to has...() and ignore the set.
    virtual bool hasCaption() const { return false; }
    virtual QString Caption() const { return {}; }
    virtual void setCaption(const QString&) {}
    virtual bool hasText() const { return false; }
    virtual QString Text() const { return {}; }
    virtual void setText(const QString&) {}

protected:
    // form may be nullptr for a control built outside any window.
    Control(QObject& self, QuovixForm* form, const QString& name, int index, ControlKind kind,
            long backColour, long foreColour);

    // Keeps the widget from following later font and colour changes of its
    // container, as the original controls did; called once the widget exists.
    void settleLook();

    // Runs a bound handler; a copy, so a handler may rebind itself.
    static void run(const Handler& handler);

    // Called after setBackColor, for controls whose content follows the colour.
    virtual void backColourSet() {}

private:
    friend class QuovixForm;
    void applyBackColour();
    void applyForeColour();

    QuovixForm* form_;
    int index_;
    ControlKind kind_;
    QString tag_;
    long backColour_;
    long foreColour_;
};

// The window (if any) a control placed on this container belongs to.
QuovixForm* formOf(QWidget* container);

// The control behind a widget or timer, or nullptr.
Control* controlOf(QObject* object);

// The glue between a Qt widget class and Control.
template <class W>
class ControlOf : public W, public Control {
public:
    QObject* object() override { return this; }
    const QObject* object() const override { return this; }
    QWidget* widget() override { return this; }
    const QWidget* widget() const override { return this; }
    void setEnabled(bool enabled) override { W::setEnabled(enabled); }
    // Overrides QWidget::setVisible as well, so show() and hide() land here too.
    void setVisible(bool visible) override { W::setVisible(visible); }

protected:
    ControlOf(QWidget* container, const QString& name, int index, ControlKind kind, long backColour,
              long foreColour)
        : W(container), Control(*this, formOf(container), name, index, kind, backColour, foreColour) {
        settleLook();
    }
};

}  // namespace quovix::ui
