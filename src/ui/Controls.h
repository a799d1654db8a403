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
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <functional>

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

// onChange runs whenever the caption changes, as a window that fits itself
// around a text written into it from outside needs.
class Label : public ControlOf<QLabel> {
public:
    Label(QWidget* container, const QString& name, int index = -1);

    bool hasCaption() const override { return true; }
    QString Caption() const override { return text(); }
    void setCaption(const QString& caption) override;

    Handler onClick;
    Handler onChange;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A single-line text box; onChange runs on every change, typed or set.
// onKeyDown hears every key pressed in the box (its code and shift state),
// then onKeyPress the character it types; either setting its argument to 0
// keeps the key from the box.
class TextBox : public ControlOf<QLineEdit> {
public:
    TextBox(QWidget* container, const QString& name, int index = -1);

    std::function<void(int& KeyCode, int Shift)> onKeyDown;
    std::function<void(int& KeyAscii)> onKeyPress;

    bool Locked() const { return isReadOnly(); }
    void setLocked(bool locked) { setReadOnly(locked); }

    bool hasText() const override { return true; }
    QString Text() const override { return text(); }
    void setText(const QString& text) override { QLineEdit::setText(text); }

    Handler onChange;

protected:
    void keyPressEvent(QKeyEvent* event) override;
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

// The mouse buttons as the handlers get them.
inline constexpr int vbLeftButton = 1;
inline constexpr int vbRightButton = 2;
inline constexpr int vbMiddleButton = 4;
int mouseButtonsFromQt(Qt::MouseButtons buttons);

// A drawing surface that keeps what is drawn on it. The box holds its current
// image, a QImage in Format_RGB32 the size of the box: its Picture (placed at
// the top left) over the BackColor, with every point, line and text drawn
// since. A repaint shows that image, so drawings are never lost; AutoRedraw
// only records the setting the windows make.
//
// Positions are in the box's scale: twips (15 to a pixel, the default) or
// pixels. DrawWidth is always in pixels. Setting the BackColor, like Cls,
// wipes the drawings back to the Picture.
class PictureBox : public ControlOf<QWidget> {
public:
    enum class Scale { Twips, Pixels };

    PictureBox(QWidget* container, const QString& name, int index = -1);

    // --- scale
    Scale ScaleMode() const { return scale_; }
    void setScaleMode(Scale scale) { scale_ = scale; }
    // The inside of the box in its scale.
    double ScaleWidth() const;
    double ScaleHeight() const;

    // --- picture
    // With AutoSize the box takes the size of each picture it is given.
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    bool AutoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool on) { autoRedraw_ = on; }
    const QImage& Picture() const { return picture_; }
    // The picture replaces the current image (drawings wiped, position 0, 0).
    void setPicture(const QImage& picture);
    // Loads a picture file (any format Qt reads); false, and the box
    // unchanged, when the file is not a picture.
    bool LoadPicture(const QString& path);
    // Makes the current image the box's lasting picture.
    void keepImageAsPicture();
    // The current image at the box's size, no longer shared with the lasting
    // picture, for code that replaces the whole picture pixel by pixel (and
    // then keeps it with keepImageAsPicture): nothing is copied first.
    QImage& imageForNewPicture();

    // --- drawing
    // Wipes the drawings back to the Picture over the BackColor; the
    // position returns to 0, 0.
    void Cls();
    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }
    int DrawWidth() const { return drawWidth_; }
    // Pixels; below 1 is error 380.
    void setDrawWidth(int pixels);
    // A point of DrawWidth in the ForeColor (or the colour given); the
    // position moves to it.
    void PSet(double x, double y);
    void PSet(double x, double y, long colour);
    // A line of DrawWidth from (x1, y1) to (x2, y2); the position moves to
    // its end.
    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, long colour);
    // One line of text in the box's font and ForeColor, its top at CurrentY
    // and its left at CurrentX, on a transparent background; the position
    // then moves to the start of the next line.
    void Print(const QString& text);
    // The same with a one-pixel outline of the colour around each letter, so
    // the text reads over any drawing beneath it.
    void PrintOutlined(const QString& text, long outlineColour);

    // --- the current image
    const QImage& Image();
    // For code that writes the pixels itself; Refresh shows the result.
    QImage& keptImage();
    void Refresh() { update(); }

    Handler onClick;
    // Button: the button pressed or released (vbLeftButton and the others);
    // on a move, the buttons held (0 for none). Shift as for keys. X and Y in
    // the box's scale. Moves are reported with no button held too.
    using MouseHandler = std::function<void(int Button, int Shift, double X, double Y)>;
    MouseHandler onMouseDown;
    MouseHandler onMouseMove;
    MouseHandler onMouseUp;
    // A key that reaches the box once the window has previewed it.
    std::function<void(int& KeyCode, int Shift)> onKeyDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void backColourSet() override { Cls(); }

private:
    QPointF pixelPoint(double x, double y) const;
    double scaleFromPixels(double pixels) const;
    // The image at the box's size: kept drawings where the size allows.
    void fitImageToBox();
    QImage wipedImage(const QSize& size) const;
    void drawLine(const QPointF& from, const QPointF& to, long colour);
    void printText(const QString& text, const long* outlineColour);
    void reportMouse(const MouseHandler& handler, int button, const QMouseEvent& event);

    Scale scale_ = Scale::Twips;
    bool autoSize_ = false;
    bool autoRedraw_ = false;
    QImage picture_;
    QImage image_;
    double currentX_ = 0;
    double currentY_ = 0;
    int drawWidth_ = 1;
};

// A slider. onChange runs on every change of Value: dragged, clicked, moved
// by keys or set from code. A vertical slider has its Min at the top.
class Slider : public ControlOf<QSlider> {
public:
    Slider(QWidget* container, const QString& name, int index = -1);

    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
    void setMin(int value) { setMinimum(value); }
    void setMax(int value) { setMaximum(value); }
    int SmallChange() const { return singleStep(); }
    int LargeChange() const { return pageStep(); }
    void setSmallChange(int step) { setSingleStep(step); }
    void setLargeChange(int step) { setPageStep(step); }
    // A tick every so many values; 0 shows none.
    int TickFrequency() const { return tickInterval(); }
    void setTickFrequency(int every);
    void setOrientation(Qt::Orientation orientation);

    int Value() const { return value(); }
    // Outside Min to Max is error 380.
    void setValue(int value);

    Handler onChange;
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
