/*
 * Holds the behaviour every control shares. The constructor registers the control with its form
 * and the destructor takes it off again. Geometry is read from and written to the widget in
 * pixels, converted to and from twips. Colours are kept as normalised numbers and pushed into the
 * widget's palette on every change. settleLook runs once from the ControlOf constructor, after the
 * widget exists. A control with no widget answers zero, false or empty and ignores the setters.
 */
#include "ui/Control.h"

#include <QPalette>
#include <QVariant>
#include <QWidget>

#include "ui/Colours.h"
#include "ui/QuovixForm.h"
#include "ui/ScrollPanel.h"
#include "ui/Twips.h"

namespace quovix::ui {

// A negative index of any size is stored as -1, so isArrayMember() and Index() agree on "not in an
// array".
Control::Control(QObject& self, QuovixForm* form, const QString& name, int index, ControlKind kind,
                 long backColour, long foreColour)
    : form_(form),
      index_(index < 0 ? -1 : index),
      kind_(kind),
      backColour_(normalColourValue(backColour)),
      foreColour_(normalColourValue(foreColour)) {
    self.setObjectName(name);
    // Only array members get the "Index" property; a plain control has none to read back.
    if (index_ >= 0) self.setProperty("Index", index_);
    // adoptControl appends the control to the form's list, which the form keeps in creation order;
    // the destructor's forgetControl removes it again.
    if (form_) form_->adoptControl(this);
}

Control::~Control() {
    if (form_) form_->forgetControl(this);
}

void Control::settleLook() {
    QWidget* w = widget();
    if (!w) return;
    // Every attribute set explicitly, so a bold or resized frame font does not
    // spread to the controls inside it.
    QFont font = w->font();
    // Setting each attribute to its current value marks it as resolved in the font. Qt then stops
    // inheriting that attribute from the parent.
    font.setFamily(font.family());
    font.setPointSizeF(font.pointSizeF());
    font.setWeight(font.weight());
    font.setItalic(font.italic());
    font.setUnderline(font.underline());
    font.setStrikeOut(font.strikeOut());
    font.setHintingPreference(font.hintingPreference());
    w->setFont(font);
    // Buttons, text boxes and combo boxes are left to their own style to paint; the other kinds
    // fill their background from the palette.
    w->setAutoFillBackground(kind_ != ControlKind::CommandButton && kind_ != ControlKind::TextBox &&
                             kind_ != ControlKind::ComboBox);
    applyBackColour();
    applyForeColour();
    // A control added while its window shows starts hidden, like a new member
    // of a control array.
    if (w->parentWidget() && w->parentWidget()->isVisible()) w->hide();
}

void Control::run(const Handler& handler) {
    const Handler copy = handler;
    if (copy) copy();
}

int Control::kindCode() const {
    const int code = static_cast<int>(kind_);
    // Frame (101) and the other kinds above 6 answer 0, which isKind() never matches.
    return code >= 1 && code <= 6 ? code : 0;
}

QString Control::Name() const {
    return object()->objectName();
}

QWidget* Control::Container() const {
    const QWidget* w = widget();
    QWidget* container = w ? w->parentWidget() : nullptr;
    // Rows on a scrolled panel belong to the frame the panel stands in.
    while (isPanelLayer(container)) container = container->parentWidget();
    return container;
}

long Control::Left() const {
    return widget() ? twipsFromPixels(widget()->x()) : 0;
}
long Control::Top() const {
    return widget() ? twipsFromPixels(widget()->y()) : 0;
}
long Control::Width() const {
    return widget() ? twipsFromPixels(widget()->width()) : 0;
}
long Control::Height() const {
    return widget() ? twipsFromPixels(widget()->height()) : 0;
}

void Control::setLeft(double twips) {
    // The other coordinate is read back in twips and converted to pixels again inside Move.
    Move(twips, static_cast<double>(Top()));
}
void Control::setTop(double twips) {
    Move(static_cast<double>(Left()), twips);
}
void Control::setWidth(double twips) {
    Move(Left(), Top(), twips);
}
void Control::setHeight(double twips) {
    // A width of -1 tells Move to keep the current pixel width.
    Move(Left(), Top(), -1, twips);
}

void Control::Move(double left, double top, double width, double height) {
    QWidget* w = widget();
    if (!w) return;
    // A negative width or height keeps the widget's present size; only left and top are always
    // applied.
    const int pixelWidth = width < 0 ? w->width() : pixelsFromTwips(width);
    const int pixelHeight = height < 0 ? w->height() : pixelsFromTwips(height);
    w->setGeometry(pixelsFromTwips(left), pixelsFromTwips(top), pixelWidth, pixelHeight);
}

bool Control::Enabled() const {
    const QWidget* w = widget();
    // WA_ForceDisabled is set only by the widget's own setEnabled(false), not by a disabled
    // parent.
    return w && !w->testAttribute(Qt::WA_ForceDisabled);
}

bool Control::Visible() const {
    const QWidget* w = widget();
    // Reads false only after an explicit hide(), so a control on a window not yet shown still
    // reads true.
    return w && !(w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->testAttribute(Qt::WA_WState_Hidden));
}

void Control::setBackColor(long colour) {
    backColour_ = normalColourValue(colour);
    applyBackColour();
    // The backColourSet hook runs after the palette is updated, so a control that redraws its
    // content sees the new colour.
    backColourSet();
}

void Control::setForeColor(long colour) {
    foreColour_ = normalColourValue(colour);
    applyForeColour();
}

void Control::applyBackColour() {
    QWidget* w = widget();
    if (!w) return;
    const QColor colour = colourFromValue(backColour_);
    QPalette palette = w->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        // This overload sets all colour groups, so the colour applies whether the widget is
        // active, inactive or disabled.
        palette.setColor(role, colour);
    }
    // A button greyed out is no button to press next: it keeps the desktop's
    // face, whatever colour marks it once it may be pressed.
    if (kind_ == ControlKind::CommandButton) {
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button}) {
            palette.setColor(QPalette::Disabled, role, colourFromValue(vbButtonFace));
        }
    }
    w->setPalette(palette);
}

void Control::applyForeColour() {
    QWidget* w = widget();
    if (!w) return;
    const QColor colour = colourFromValue(foreColour_);
    QPalette palette = w->palette();
    // The disabled group keeps the desktop's grey text.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(group, role, colour);
        }
    }
    // setPalette replaces only the roles set here, so the back colour applied earlier is kept.
    w->setPalette(palette);
}

bool Control::FontBold() const {
    return widget() && widget()->font().bold();
}

void Control::setFontBold(bool bold) {
    if (QWidget* w = widget()) {
        QFont font = w->font();
        font.setBold(bold);
        w->setFont(font);
    }
}

double Control::FontSize() const {
    return widget() ? widget()->font().pointSizeF() : 0.0;
}

void Control::setFontSize(double points) {
    if (QWidget* w = widget()) {
        QFont font = w->font();
        font.setPointSizeF(points);
        w->setFont(font);
    }
}

QString Control::FontName() const {
    return widget() ? widget()->font().family() : QString();
}

void Control::setFontName(const QString& name) {
    if (QWidget* w = widget()) {
        QFont font = w->font();
        font.setFamily(name);
        w->setFont(font);
    }
}

QuovixForm* formOf(QWidget* container) {
    // Returns nullptr when the container's top-level window is not a QuovixForm, for example
    // before it is placed on one.
    return container ? qobject_cast<QuovixForm*>(container->window()) : nullptr;
}

Control* controlOf(QObject* object) {
    // This is a cross-cast from QObject to Control, which works because ControlOf derives from
    // both.
    return dynamic_cast<Control*>(object);
}

}  // namespace quovix::ui
