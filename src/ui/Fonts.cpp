/*
 * Registers metric-compatible substitutes for the windows' font names once, builds fully hinted
 * fonts from a face, point size and weight, and measures text in pixels, either unwrapped or
 * wrapped at a given width.
 */
#include "ui/Fonts.h"

#include <QFontMetrics>
#include <QRect>

namespace quovix::ui {

void installFontSubstitutions() {
    // The static's initializer runs the lambda on the first call only, so repeated calls never
    // insert the substitutions twice.
    static const bool installed = [] {
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
        return true;
    }();
    (void)installed;
}

QFont windowFont(const QString& name, double points, bool bold) {
    QFont font(name);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QSize textPixelSize(const QFont& font, const QString& text, int wrapWidth) {
    // A zero or negative width means no wrapping, so the box spans the widest line.
    if (wrapWidth <= 0) return QFontMetrics(font).boundingRect(QRect(), Qt::TextExpandTabs, text).size();
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, wrapWidth, 0), Qt::TextExpandTabs | Qt::TextWordWrap, text)
        .size();
}

QFont fixedPitchFont(double points) {
    QFont font = windowFont(QStringLiteral("Courier New"), points);
    font.setStyleHint(QFont::Monospace);
    return font;
}

}  // namespace quovix::ui
