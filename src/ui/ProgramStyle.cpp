#include "ui/ProgramStyle.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

namespace quovix::ui {

namespace {

// Pixels between an option's or a check box's mark and its caption.
constexpr int kMarkToCaption = 4;

class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_RadioButtonLabelSpacing || metric == PM_CheckBoxLabelSpacing) return kMarkToCaption;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

}  // namespace

void installProgramStyle() {
    QApplication::setStyle(new ProgramStyle);
}

}  // namespace quovix::ui
