#pragma once
// The controls of the windows: thin subclasses of Qt widgets with the value
// rules the windows rely on.
//
// Handlers: a window binds std::function members (onClick, onChange,
// onTimer); members of a control array are bound at once through
// ControlArray (ControlArray.h), which passes the Index.
//
// Setting a value from code runs the same handler as the user's action, at
// once, inside the setter, and only when the value changes: selecting the
// option already selected, ticking a ticked box or choosing the list row
// already chosen runs nothing. (To run a handler again, code first selects
// another option, as the windows do with their hidden dummy options.)
//
// Constructors take the container (the window or a frame), the name and, for
// a member of a control array, its index. Build a window's font before its
// controls: each control keeps the font it starts with.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "ui/Colours.h"
#include "ui/Control.h"

namespace quovix::ui {

// Option buttons sharing a container form one group; none may be selected.
class OptionButton : public ControlOf<QRadioButton> {
public:
    OptionButton(QWidget* container, const QString& name, int index = -1);

    bool Value() const { return isChecked(); }
    // true selects it (the others of the group clear) and runs onClick when it
    // was not selected; false clears it, leaving the group with none selected.
    void setValue(bool selected);

    bool hasCaption() const override { return true; }
    QString Caption() const override { return text(); }
    void setCaption(const QString& caption) override { QRadioButton::setText(caption); }

    Handler onClick;
};

// Value 0 clear, 1 ticked, 2 greyed.
class CheckBox : public ControlOf<QCheckBox> {
public:
    CheckBox(QWidget* container, const QString& name, int index = -1);

    int Value() const;
    // Runs onClick when the value changes; a value other than 0, 1 or 2 is
    // error 380.
    void setValue(int value);

    bool hasCaption() const override { return true; }
    QString Caption() const override { return text(); }
    void setCaption(const QString& caption) override { QCheckBox::setText(caption); }

    Handler onClick;

protected:
    // A click ticks a clear or greyed box and clears a ticked one.
    void nextCheckState() override;
};

// Drawn so that its BackColor shows; Enter on it presses it.
class CommandButton : public ControlOf<QPushButton> {
public:
    CommandButton(QWidget* container, const QString& name, int index = -1);

    // Value = true presses the button: onClick runs as for a user's click.
    void setValue(bool pressed);
    // The button Enter presses wherever the focus is on the window.
    void setDefaultButton(bool isDefault) { QPushButton::setDefault(isDefault); }

    bool hasCaption() const override { return true; }
    QString Caption() const override { return text(); }
    void setCaption(const QString& caption) override { QPushButton::setText(caption); }

    Handler onClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A list with ListIndex -1 for "nothing chosen". An editable box (a drop-down
// combo) also takes typed text.
class ComboBox : public ControlOf<QComboBox> {
public:
    ComboBox(QWidget* container, const QString& name, int index = -1, bool editable = false);

    int ListIndex() const { return currentIndex(); }
    // Runs onClick when the row changes; outside -1 to ListCount - 1 is error 380.
    void setListIndex(int row);

    // index -1 appends; adding or removing rows never chooses one.
    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return count(); }
    // The row's text; empty outside the list.
    QString List(int row) const;

    bool hasText() const override { return true; }
    QString Text() const override;
    // Editable: the typed text. Otherwise the row with that text is chosen
    // (running onClick); a text in no row shows with nothing chosen.
    void setText(const QString& text) override;

    Handler onClick;   // a row chosen, by the user or by code
    Handler onChange;  // text typed into an editable box

private:
    void chooseSilently(int row);
};

class Label : public ControlOf<QLabel> {
public:
    Label(QWidget* container, const QString& name, int index = -1);

    bool hasCaption() const override { return true; }
    QString Caption() const override { return text(); }
    void setCaption(const QString& caption) override { QLabel::setText(caption); }

    Handler onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A single-line text box; onChange runs on every change, typed or set.
class TextBox : public ControlOf<QLineEdit> {
public:
    TextBox(QWidget* container, const QString& name, int index = -1);

    bool Locked() const { return isReadOnly(); }
    void setLocked(bool locked) { setReadOnly(locked); }

    bool hasText() const override { return true; }
    QString Text() const override { return text(); }
    void setText(const QString& text) override { QLineEdit::setText(text); }

    Handler onChange;
};

// A multi-line text box. Its Text has CR LF line ends, as the files and
// messages it shows do.
class MultiLineTextBox : public ControlOf<QPlainTextEdit> {
public:
    MultiLineTextBox(QWidget* container, const QString& name, int index = -1);

    bool Locked() const { return isReadOnly(); }
    void setLocked(bool locked) { setReadOnly(locked); }

    bool hasText() const override { return true; }
    QString Text() const override;
    void setText(const QString& text) override;

    Handler onChange;
};

// Controls placed in a frame are its direct children.
class Frame : public ControlOf<QGroupBox> {
public:
    Frame(QWidget* container, const QString& name, int index = -1);

    bool hasCaption() const override { return true; }
    QString Caption() const override { return title(); }
    void setCaption(const QString& caption) override { setTitle(caption); }
};

// A plain drawing area for now.
class PictureBox : public ControlOf<QWidget> {
public:
    PictureBox(QWidget* container, const QString& name, int index = -1);

    Handler onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// Runs onTimer every Interval milliseconds while Enabled and Interval > 0.
// It belongs to the window but has no container, geometry or colours.
class Timer : public QTimer, public Control {
public:
    Timer(QuovixForm* form, const QString& name, int index = -1);

    QObject* object() override { return this; }
    const QObject* object() const override { return this; }
    QWidget* widget() override { return nullptr; }
    const QWidget* widget() const override { return nullptr; }

    int Interval() const { return interval_; }
    // A negative interval is error 380.
    void setInterval(int milliseconds);
    bool Enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override;
    bool Visible() const override { return false; }
    void setVisible(bool) override {}

    Handler onTimer;

private:
    void restart();

    int interval_ = 0;
    bool enabled_ = true;
};

}  // namespace quovix::ui
