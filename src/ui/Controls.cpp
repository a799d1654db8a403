#include "ui/Controls.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "common/ErrorReport.h"
#include "ui/QuovixForm.h"

namespace quovix::ui {

namespace {

[[noreturn]] void raiseInvalidPropertyValue() {
    raiseError(380, "Invalid property value");
}

[[noreturn]] void raiseInvalidArgument() {
    raiseError(5, "Invalid procedure call or argument");
}

bool isReleaseInside(const QWidget& widget, const QMouseEvent& event) {
    return event.button() == Qt::LeftButton && widget.rect().contains(event.position().toPoint());
}

}  // namespace

// --- OptionButton

OptionButton::OptionButton(QWidget* container, const QString& name, int index)
    : ControlOf(container, name, index, ControlKind::OptionButton, vbButtonFace, vbButtonText) {
    // Only the option that becomes selected runs its handler, whoever selected it.
    QObject::connect(this, &QAbstractButton::toggled, this, [this](bool selected) {
        if (selected) run(onClick);
    });
}

void OptionButton::setValue(bool selected) {
    if (selected) {
        setChecked(true);
        return;
    }
    if (!isChecked()) return;
    // Qt keeps one button of an exclusive group checked; step out of it to clear.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

// --- CheckBox

CheckBox::CheckBox(QWidget* container, const QString& name, int index)
    : ControlOf(container, name, index, ControlKind::CheckBox, vbButtonFace, vbButtonText) {
    QObject::connect(this, &QCheckBox::stateChanged, this, [this](int) { run(onClick); });
}

int CheckBox::Value() const {
    switch (checkState()) {
        case Qt::Checked:
            return 1;
        case Qt::PartiallyChecked:
            return 2;
        default:
            return 0;
    }
}

void CheckBox::setValue(int value) {
    if (value < 0 || value > 2) raiseInvalidPropertyValue();
    if (value == Value()) return;
    static constexpr Qt::CheckState states[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
    setCheckState(states[value]);
}

void CheckBox::nextCheckState() {
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

// --- CommandButton

CommandButton::CommandButton(QWidget* container, const QString& name, int index)
    : ControlOf(container, name, index, ControlKind::CommandButton, vbButtonFace, vbButtonText) {
    // Enter presses the focused button or the window's default button, never
    // merely the first button of a dialog.
    setAutoDefault(false);
    QObject::connect(this, &QAbstractButton::clicked, this, [this] { run(onClick); });
}

void CommandButton::setValue(bool pressed) {
    if (pressed) click();
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// --- ComboBox

ComboBox::ComboBox(QWidget* container, const QString& name, int index, bool editable)
    : ControlOf(container, name, index, ControlKind::ComboBox, vbWindowBackground, vbWindowText) {
    setEditable(editable);
    setInsertPolicy(QComboBox::NoInsert);
    // activated comes from the user alone; code goes through setListIndex.
    QObject::connect(this, &QComboBox::activated, this, [this](int) { run(onClick); });
    if (editable) {
        QObject::connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString&) { run(onChange); });
    }
}

void ComboBox::setListIndex(int row) {
    if (row < -1 || row >= count()) raiseInvalidPropertyValue();
    if (row == currentIndex()) return;
    chooseSilently(row);
    run(onClick);
}

void ComboBox::chooseSilently(int row) {
    setCurrentIndex(row);
}

void ComboBox::AddItem(const QString& item, int index) {
    if (index < -1 || index > count()) raiseInvalidArgument();
    const bool nothingChosen = currentIndex() < 0;
    insertItem(index < 0 ? count() : index, item);
    // Qt chooses the first row added to an empty list; the windows expect none.
    if (nothingChosen && currentIndex() >= 0) chooseSilently(-1);
}

void ComboBox::RemoveItem(int index) {
    if (index < 0 || index >= count()) raiseInvalidArgument();
    const bool wasChosen = index == currentIndex();
    removeItem(index);
    if (wasChosen) chooseSilently(-1);
}

void ComboBox::Clear() {
    clear();
}

QString ComboBox::List(int row) const {
    return row >= 0 && row < count() ? itemText(row) : QString();
}

QString ComboBox::Text() const {
    if (isEditable()) return currentText();
    return currentIndex() >= 0 ? currentText() : placeholderText();
}

void ComboBox::setText(const QString& text) {
    if (isEditable()) {
        if (text == currentText()) return;
        setEditText(text);
        run(onChange);
        return;
    }
    const int row = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (row >= 0) {
        setListIndex(row);
        return;
    }
    chooseSilently(-1);
    setPlaceholderText(text);
}

// --- Label

Label::Label(QWidget* container, const QString& name, int index)
    : ControlOf(container, name, index, ControlKind::Label, vbButtonFace, vbButtonText) {
    setTextFormat(Qt::PlainText);
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (isReleaseInside(*this, *event)) run(onClick);
}

// --- TextBox

TextBox::TextBox(QWidget* container, const QString& name, int index)
    : ControlOf(container, name, index, ControlKind::TextBox, vbWindowBackground, vbWindowText) {
    QObject::connect(this, &QLineEdit::textChanged, this, [this](const QString&) { run(onChange); });
}

// --- MultiLineTextBox

MultiLineTextBox::MultiLineTextBox(QWidget* container, const QString& name, int index)
    : ControlOf(container, name, index, ControlKind::TextBox, vbWindowBackground, vbWindowText) {
    QObject::connect(this, &QPlainTextEdit::textChanged, this, [this] { run(onChange); });
}

QString MultiLineTextBox::Text() const {
    return toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void MultiLineTextBox::setText(const QString& text) {
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (plain == toPlainText()) return;
    setPlainText(plain);
}

// --- Frame

Frame::Frame(QWidget* container, const QString& name, int index)
    : ControlOf(container, name, index, ControlKind::Frame, vbButtonFace, vbButtonText) {}

// --- PictureBox

PictureBox::PictureBox(QWidget* container, const QString& name, int index)
    : ControlOf(container, name, index, ControlKind::PictureBox, vbButtonFace, vbButtonText) {}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (isReleaseInside(*this, *event)) run(onClick);
}

// --- Timer

Timer::Timer(QuovixForm* form, const QString& name, int index)
    : QTimer(form), Control(*this, form, name, index, ControlKind::Timer, 0, 0) {
    QObject::connect(this, &QTimer::timeout, this, [this] { run(onTimer); });
}

void Timer::setInterval(int milliseconds) {
    if (milliseconds < 0) raiseInvalidPropertyValue();
    interval_ = milliseconds;
    restart();
}

void Timer::setEnabled(bool enabled) {
    enabled_ = enabled;
    restart();
}

void Timer::restart() {
    if (enabled_ && interval_ > 0) {
        start(interval_);
    } else {
        stop();
    }
}

}  // namespace quovix::ui
