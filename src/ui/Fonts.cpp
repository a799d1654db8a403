#include "ui/Fonts.h"

namespace quovix::ui {

void installFontSubstitutions() {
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
    return font;
}

QFont fixedPitchFont(double points) {
    QFont font = windowFont(QStringLiteral("Courier New"), points);
    font.setStyleHint(QFont::Monospace);
    return font;
}

}  // namespace quovix::ui
