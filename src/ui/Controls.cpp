/*
 * Builds the concrete controls on top of their Qt widgets. Each one forwards the Qt signals or
 * events it needs to its Handler members through run. Where a setter changes a value from code, it
 * runs the handler the user's action would. Setters reject out-of-range values with a numbered
 * error. PictureBox draws into a kept image sized to the box, which is refitted whenever the box
 * changes size and painted in paintEvent. Timer starts and stops its QTimer from its own enabled
 * flag and interval.
 */
#include "ui/Controls.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "common/ErrorReport.h"
#include "platform/QtUserText.h"
#include "ui/KeyCodes.h"
#include "ui/QuovixForm.h"
#include "ui/Twips.h"

namespace quovix::ui {

namespace {

// Picture boxes keep the 96 dots per inch the twips assume, whatever a loaded
// file says, so a font size in points prints at one size everywhere.
constexpr int kPictureDotsPerMeter = 3780;

[[noreturn]] void raiseInvalidPropertyValue() {
    raiseError(380, "Invalid property value");
}

[[noreturn]] void raiseInvalidArgument() {
    raiseError(5, "Invalid procedure call or argument");
}

// A release counts as a click only for the left button, and only while the pointer is still over
// the widget. Dragging off before releasing cancels it.
bool isReleaseInside(const QWidget& widget, const QMouseEvent& event) {
    return event.button() == Qt::LeftButton && widget.rect().contains(event.position().toPoint());
}

}  // namespace

// --- OptionButton

OptionButton::OptionButton(QWidget* container, const QString& name, int index)
    : ControlOf(container, name, index, ControlKind::OptionButton, vbButtonFace, vbButtonText) {
    // Only the option that becomes selected runs its handler, whoever selected it.
    QObject::connect(this, &QAbstractButton::toggled, this, [this](bool selected) {
        // Switching options emits toggled on both buttons; only the one turned on passes the test.
        if (selected) run(onClick);
    });
}

void OptionButton::setValue(bool selected) {
    if (selected) {
        setChecked(true);
        return;
    }
    // An option that is already clear is left alone, so no toggled signal and no handler run.
    if (!isChecked()) return;
    // Qt keeps one button of an exclusive group checked; step out of it to clear.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

// --- CheckBox

CheckBox::CheckBox(QWidget* container, const QString& name, int index)
    : ControlOf(container, name, index, ControlKind::CheckBox, vbButtonFace, vbButtonText) {
    // stateChanged also fires for setCheckState called from code, so setValue runs onClick
    // whenever it changes the state.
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
    // Setting the current value returns early, with no signal and no onClick.
    if (value == Value()) return;
    // Indexed by the window's value: 0 is Unchecked, 1 is Checked, 2 is PartiallyChecked. Qt's own
    // enum puts PartiallyChecked at 1, so the value cannot be cast directly. For example,
    // setValue(1) sets states[1], Checked.
    static constexpr Qt::CheckState states[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
    setCheckState(states[value]);
}

void CheckBox::nextCheckState() {
    // A user's click only toggles between checked and clear; a grey box clicked becomes checked.
    // The grey state is reached only through setValue(2).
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
    // Setting true clicks the button, which emits clicked and so runs onClick. Setting false does
    // nothing.
    if (pressed) click();
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    // Return or Enter with no modifier clicks the focused button itself. Any other key, or one
    // with a modifier, goes to the normal button handling.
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
    // NoInsert stops text typed into an editable box from being added as a new row when Enter is
    // pressed.
    setInsertPolicy(QComboBox::NoInsert);
    // activated comes from the user alone; code goes through setListIndex.
    QObject::connect(this, &QComboBox::activated, this, [this](int) { run(onClick); });
    if (editable) {
        QObject::connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString&) { run(onChange); });
    }
}

void ComboBox::setListIndex(int row) {
    // Row -1 clears the choice. Anything below -1 or at or past count() raises error 380.
    if (row < -1 || row >= count()) raiseInvalidPropertyValue();
    // Choosing the row already chosen runs no handler. For example, setListIndex(2) while row 2 is
    // chosen does nothing.
    if (row == currentIndex()) return;
    chooseSilently(row);
    run(onClick);
}

void ComboBox::chooseSilently(int row) {
    // setCurrentIndex does not emit activated, so no handler runs from here.
    setCurrentIndex(row);
}

void ComboBox::AddItem(const QString& item, int index) {
    // Index -1 appends, and so does an index equal to count(). With three rows, AddItem(text, 5)
    // raises error 5.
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
    // Without this, Qt would move the choice to a neighbouring row; removing the chosen row
    // instead leaves no row chosen.
    if (wasChosen) chooseSilently(-1);
}

void ComboBox::Clear() {
    clear();
}

QString ComboBox::List(int row) const {
    // Rows out of range read as an empty string rather than raising an error.
    return row >= 0 && row < count() ? itemText(row) : QString();
}

QString ComboBox::Text() const {
    if (isEditable()) return currentText();
    // A non-editable box with no row chosen shows its placeholder, which is where setText keeps
    // text that matches no row.
    return currentIndex() >= 0 ? currentText() : placeholderText();
}

void ComboBox::setText(const QString& text) {
    if (isEditable()) {
        if (text == currentText()) return;
        setEditText(text);
        // textEdited fires only for typing, so a change made from code runs onChange here instead.
        run(onChange);
        return;
    }
    const int row = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (row >= 0) {
        // An exact, case-sensitive match selects that row through setListIndex, which runs onClick
        // only if the row changes.
        setListIndex(row);
        return;
    }
    chooseSilently(-1);
    setPlaceholderText(text);
}

// --- Label

Label::Label(QWidget* container, const QString& name, int index)
    : ControlOf(container, name, index, ControlKind::Label, vbButtonFace, vbButtonText) {
    // Plain text keeps captions containing "<" or "&" from being read as markup.
    setTextFormat(Qt::PlainText);
}

void Label::setCaption(const QString& caption) {
    if (caption == text()) return;
    QLabel::setText(caption);
    // onChange runs only when the caption actually differs from the current text.
    run(onChange);
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (isReleaseInside(*this, *event)) run(onClick);
}

// --- TextBox

TextBox::TextBox(QWidget* container, const QString& name, int index)
    : ControlOf(container, name, index, ControlKind::TextBox, vbWindowBackground, vbWindowText) {
    // textChanged also fires for setText from code, so onChange runs on every change, whatever its
    // source.
    QObject::connect(this, &QLineEdit::textChanged, this, [this](const QString&) { run(onChange); });
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    // Copies: a handler may rebind itself or move the focus away.
    if (const auto keyDown = onKeyDown) {
        // Keys with no key code skip onKeyDown. A handler that sets the code to 0 consumes the
        // key, and onKeyPress and the normal editing never see it.
        int keyCode = keyCodeFromQtKey(event->key());
        if (keyCode != 0) {
            keyDown(keyCode, shiftStateFromModifiers(event->modifiers()));
            if (keyCode == 0) {
                event->accept();
                return;
            }
        }
    }
    if (const auto keyPress = onKeyPress) {
        // onKeyPress works the same way on the character code: zeroing it keeps the character out
        // of the box.
        int keyAscii = keyAsciiOf(event->key(), event->text());
        if (keyAscii != 0) {
            keyPress(keyAscii);
            if (keyAscii == 0) {
                event->accept();
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(event);
}

// --- MultiLineTextBox

MultiLineTextBox::MultiLineTextBox(QWidget* container, const QString& name, int index)
    : ControlOf(container, name, index, ControlKind::TextBox, vbWindowBackground, vbWindowText) {
    QObject::connect(this, &QPlainTextEdit::textChanged, this, [this] { run(onChange); });
}

QString MultiLineTextBox::Text() const {
    // The document separates lines with "\n"; callers get "\r\n" between lines, and setText
    // converts them back.
    return platform::documentText(*document()).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void MultiLineTextBox::setText(const QString& text) {
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Unchanged text returns early, so onChange does not run and the cursor stays where it is.
    if (plain == platform::documentText(*document())) return;
    setPlainText(plain);
}

// --- Frame

Frame::Frame(QWidget* container, const QString& name, int index)
    : ControlOf(container, name, index, ControlKind::Frame, vbButtonFace, vbButtonText) {}

// --- PictureBox

int mouseButtonsFromQt(Qt::MouseButtons buttons) {
    int held = 0;
    if (buttons & Qt::LeftButton) held |= vbLeftButton;
    if (buttons & Qt::RightButton) held |= vbRightButton;
    if (buttons & Qt::MiddleButton) held |= vbMiddleButton;
    return held;
}

PictureBox::PictureBox(QWidget* container, const QString& name, int index)
    : ControlOf(container, name, index, ControlKind::PictureBox, vbButtonFace, vbButtonText) {
    // Moves with no button held are reported too, so a drag can end on one.
    setMouseTracking(true);
}

double PictureBox::ScaleWidth() const {
    return scaleFromPixels(width());
}

double PictureBox::ScaleHeight() const {
    return scaleFromPixels(height());
}

void PictureBox::setAutoSize(bool on) {
    autoSize_ = on;
    // Turning AutoSize on with a picture already loaded resizes the box to the picture at once.
    if (on && !picture_.isNull()) resize(picture_.size());
}

void PictureBox::setPicture(const QImage& picture) {
    // The picture is converted to RGB32 and given the fixed dots per inch, so fonts drawn over it
    // keep their size.
    picture_ = picture.convertToFormat(QImage::Format_RGB32);
    picture_.setDotsPerMeterX(kPictureDotsPerMeter);
    picture_.setDotsPerMeterY(kPictureDotsPerMeter);
    if (autoSize_ && !picture_.isNull()) resize(picture_.size());
    // Cls rebuilds the kept image from the back colour plus the new picture and resets the drawing
    // position.
    Cls();
}

bool PictureBox::LoadPicture(const QString& path) {
    QImage picture;
    // A file that cannot be loaded leaves the current picture and drawing untouched and returns
    // false.
    if (!picture.load(path)) return false;
    setPicture(picture);
    return true;
}

void PictureBox::keepImageAsPicture() {
    // The drawing made so far becomes the picture, so later Cls and resizes redraw it underneath.
    picture_ = keptImage();
}

QImage& PictureBox::imageForNewPicture() {
    // With the picture cleared, later wipes fill with the back colour only. The caller draws on
    // the returned image.
    picture_ = QImage();
    return keptImage();
}

void PictureBox::Cls() {
    image_ = wipedImage(size());
    // Cls also returns the drawing position to the top-left corner.
    currentX_ = 0;
    currentY_ = 0;
    update();
}

void PictureBox::setDrawWidth(int pixels) {
    // Widths below one pixel raise error 380.
    if (pixels < 1) raiseInvalidPropertyValue();
    drawWidth_ = pixels;
}

void PictureBox::PSet(double x, double y) {
    PSet(x, y, ForeColor());
}

void PictureBox::PSet(double x, double y, long colour) {
    const QPointF point = pixelPoint(x, y);
    // A zero-length line with the round cap drawn by drawLine leaves a dot as wide as DrawWidth.
    drawLine(point, point, colour);
    currentX_ = x;
    currentY_ = y;
}

void PictureBox::Line(double x1, double y1, double x2, double y2) {
    Line(x1, y1, x2, y2, ForeColor());
}

void PictureBox::Line(double x1, double y1, double x2, double y2, long colour) {
    drawLine(pixelPoint(x1, y1), pixelPoint(x2, y2), colour);
    currentX_ = x2;
    currentY_ = y2;
}

void PictureBox::Print(const QString& text) {
    printText(text, nullptr);
}

void PictureBox::PrintOutlined(const QString& text, long outlineColour) {
    printText(text, &outlineColour);
}

void PictureBox::printText(const QString& text, const long* outlineColour) {
    QImage& image = keptImage();
    // Metrics measured against the image use its fixed dots per inch. When the box has no area,
    // they use the screen.
    const QFontMetricsF metrics(font(), image.isNull() ? nullptr : &image);
    if (!image.isNull()) {
        QPainter painter(&image);
        painter.setFont(font());
        // The position is the top of the text; drawText wants its baseline.
        const QPointF topLeft = pixelPoint(currentX_, currentY_);
        // Example: with CurrentY at the top edge and an ascent of 12 pixels, the text is drawn on
        // the baseline 12 pixels down.
        const QPointF baseline(topLeft.x(), topLeft.y() + metrics.ascent());
        if (outlineColour) {
            painter.setPen(colourFromValue(*outlineColour));
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    // The text is drawn in the outline colour at the eight offsets one pixel
                    // around it, then in the fore colour on top.
                    if (dx != 0 || dy != 0) painter.drawText(baseline + QPointF(dx, dy), text);
                }
            }
        }
        painter.setPen(colourFromValue(ForeColor()));
        painter.drawText(baseline, text);
        update();
    }
    currentX_ = 0;
    // Even when nothing could be drawn, the position moves to the start of the next line, one font
    // height down, in the box's scale.
    currentY_ += scaleFromPixels(metrics.height());
}

const QImage& PictureBox::Image() {
    return keptImage();
}

QImage& PictureBox::keptImage() {
    // The image is built lazily and rebuilt whenever the box's size no longer matches it.
    if (image_.isNull() || image_.size() != size()) fitImageToBox();
    return image_;
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (image_.isNull()) return;  // never drawn on: a plain area
    if (image_.size() != size()) fitImageToBox();
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A box never drawn on keeps a null image through resizes.
    if (!image_.isNull()) fitImageToBox();
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    // Press and release report the single button that changed; a move reports every button held.
    reportMouse(onMouseDown, mouseButtonsFromQt(event->button()), *event);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    reportMouse(onMouseMove, mouseButtonsFromQt(event->buttons()), *event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    reportMouse(onMouseUp, mouseButtonsFromQt(event->button()), *event);
    if (isReleaseInside(*this, *event)) run(onClick);
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
    int keyCode = keyCodeFromQtKey(event->key());
    // Keys with no code, or with no handler bound, get the default handling. A handled key is not
    // passed on.
    if (!onKeyDown || keyCode == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    const std::function<void(int&, int)> handler = onKeyDown;
    handler(keyCode, shiftStateFromModifiers(event->modifiers()));
}

void PictureBox::reportMouse(const MouseHandler& handler, int button, const QMouseEvent& event) {
    if (!handler) return;
    const MouseHandler copy = handler;
    const QPointF at = event.position();
    // Positions reach the handler in the box's scale, twips or pixels.
    copy(button, shiftStateFromModifiers(event.modifiers()), scaleFromPixels(at.x()),
         scaleFromPixels(at.y()));
}

QPointF PictureBox::pixelPoint(double x, double y) const {
    // In twips, a point is divided by TwipsPerPixel to reach the pixel it falls on.
    if (scale_ == Scale::Pixels) return {x, y};
    return {x / TwipsPerPixel, y / TwipsPerPixel};
}

double PictureBox::scaleFromPixels(double pixels) const {
    return scale_ == Scale::Pixels ? pixels : pixels * TwipsPerPixel;
}

void PictureBox::fitImageToBox() {
    // When the box grows, the old drawing is kept at the top-left and the new area gets the back
    // colour and picture. When it shrinks, the drawing is cropped.
    QImage fitted = wipedImage(size());
    if (!fitted.isNull() && !image_.isNull()) {
        QPainter painter(&fitted);
        painter.drawImage(0, 0, image_);
    }
    image_ = fitted;
}

QImage PictureBox::wipedImage(const QSize& size) const {
    // An empty size gives a null image, which the drawing routines take as nothing to draw on.
    if (size.isEmpty()) return {};
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(kPictureDotsPerMeter);
    image.setDotsPerMeterY(kPictureDotsPerMeter);
    image.fill(colourFromValue(BackColor()));
    if (!picture_.isNull()) {
        QPainter painter(&image);
        painter.drawImage(0, 0, picture_);
    }
    return image;
}

void PictureBox::drawLine(const QPointF& from, const QPointF& to, long colour) {
    QImage& image = keptImage();
    if (image.isNull()) return;
    QPainter painter(&image);
    painter.setPen(QPen(colourFromValue(colour), drawWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (from == to) {
        painter.drawPoint(from);
    } else {
        painter.drawLine(from, to);
    }
    update();
}

// --- Slider

Slider::Slider(QWidget* container, const QString& name, int index)
    : ControlOf(container, name, index, ControlKind::Slider, vbButtonFace, vbButtonText) {
    setOrientation(Qt::Horizontal);
    // valueChanged comes from every source: dragging, clicks, keys and code.
    QObject::connect(this, &QSlider::valueChanged, this, [this](int) { run(onChange); });
}

void Slider::setTickFrequency(int every) {
    setTickInterval(every);
    // A frequency of 0 or less hides the tick marks.
    setTickPosition(every > 0 ? QSlider::TicksBelow : QSlider::NoTicks);
}

void Slider::setOrientation(Qt::Orientation orientation) {
    QSlider::setOrientation(orientation);
    // Inverting a vertical slider puts its minimum at the top rather than Qt's default of the
    // bottom.
    setInvertedAppearance(orientation == Qt::Vertical);
}

void Slider::setValue(int value) {
    // Out-of-range values raise error 380 instead of being clamped by Qt.
    if (value < minimum() || value > maximum()) raiseInvalidPropertyValue();
    QSlider::setValue(value);
}

// --- Timer

Timer::Timer(QuovixForm* form, const QString& name, int index)
    : QTimer(form), Control(*this, form, name, index, ControlKind::Timer, 0, 0) {
    // run(onTimer) is called on each timeout, for as long as restart keeps the timer running.
    QObject::connect(this, &QTimer::timeout, this, [this] { run(onTimer); });
}

void Timer::setInterval(int milliseconds) {
    // Negative intervals raise error 380. An interval of 0 stops the timer.
    if (milliseconds < 0) raiseInvalidPropertyValue();
    interval_ = milliseconds;
    restart();
}

void Timer::setEnabled(bool enabled) {
    enabled_ = enabled;
    restart();
}

void Timer::restart() {
    // The timer runs only while it is enabled and has a positive interval. Each set restarts the
    // countdown from the full interval.
    if (enabled_ && interval_ > 0) {
        start(interval_);
    } else {
        stop();
    }
}

}  // namespace quovix::ui
