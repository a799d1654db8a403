#include "ui/Colours.h"

#include <QGuiApplication>
#include <QPalette>

namespace quovix::ui {

namespace {

// The desktop's colour for system colour n, taken from the application palette.
QColor systemColour(long n) {
    const QPalette palette = QGuiApplication::palette();
    switch (n) {
        case 5:
            return palette.color(QPalette::Base);  // window background
        case 8:
            return palette.color(QPalette::Text);  // window text
        case 13:
            return palette.color(QPalette::Highlight);
        case 14:
            return palette.color(QPalette::HighlightedText);
        case 15:
            return palette.color(QPalette::Button);  // button face
        case 16:
            return palette.color(QPalette::Mid);  // button shadow
        case 17:
            return palette.color(QPalette::Disabled, QPalette::Text);  // greyed text
        case 18:
            return palette.color(QPalette::ButtonText);  // button text
        case 20:
            return palette.color(QPalette::Light);  // 3D highlight
        case 21:
            return palette.color(QPalette::Shadow);  // 3D dark shadow
        case 22:
            return palette.color(QPalette::Midlight);  // 3D light
        case 23:
            return palette.color(QPalette::ToolTipText);
        case 24:
            return palette.color(QPalette::ToolTipBase);
        default:
            return palette.color(QPalette::Window);
    }
}

}  // namespace

QColor colourFromValue(long value) {
    const long v = normalColourValue(value);
    if (isSystemColour(v)) return systemColour(v & 0xFF);
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                  static_cast<int>((v >> 16) & 0xFF));
}

long contrastingColour(long value) {
    const QColor colour = colourFromValue(value).toRgb();
    // Relative lightness of sRGB, as near as a choice between two colours needs.
    const double lightness = 0.2126 * colour.redF() + 0.7152 * colour.greenF() + 0.0722 * colour.blueF();
    return lightness < 0.5 ? 0xFFFFFF : 0x000000;
}

long valueFromColour(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return static_cast<long>(rgb.red()) | (static_cast<long>(rgb.green()) << 8) |
           (static_cast<long>(rgb.blue()) << 16);
}

}  // namespace quovix::ui
