/*
 * Builds the scrolled panel: a frameless QScrollArea whose content widget is sized by hand in
 * twips rather than by the area. Every layer is tagged with a widget property so that isPanelLayer
 * can pick it out. Move sets the panel's place and the content's width, and setContentHeight sets
 * how far it scrolls.
 */
#include "ui/ScrollPanel.h"

#include <QScrollBar>
#include <QVariant>

#include "ui/Twips.h"

namespace quovix::ui {

namespace {

constexpr const char* kScrollPanelLayer = "quovixPanelLayer";

void scrollPanelLayerMark(QWidget* widget) {
    widget->setProperty(kScrollPanelLayer, true);
}

}  // namespace

ScrollPanel::ScrollPanel(QWidget* container, const QString& name)
    : QScrollArea(container), content_(new QWidget) {
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Not resizable, so the content keeps the size that Move and setContentHeight give it, and the
    // vertical bar shows only when that height passes the viewport's.
    setWidgetResizable(false);
    // The rows show the frame's own background.
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    content_->setAutoFillBackground(false);
    setWidget(content_);
    scrollPanelLayerMark(this);
    scrollPanelLayerMark(viewport());
    scrollPanelLayerMark(content_);
}

void ScrollPanel::Move(double left, double top, double width, double height) {
    setGeometry(pixelsFromTwips(left), pixelsFromTwips(top), pixelsFromTwips(width), pixelsFromTwips(height));
    // The bar's hinted width is always kept free, so rows never sit under it: a 3000-twip panel is
    // 200 pixels, and the content is 200 less the bar's width.
    content_->resize(pixelsFromTwips(width) - verticalScrollBar()->sizeHint().width(), content_->height());
}

void ScrollPanel::setContentHeight(double twips) {
    content_->resize(content_->width(), pixelsFromTwips(twips));
}

bool isPanelLayer(const QWidget* widget) {
    // A null widget, or one without the property, reads as false.
    return widget && widget->property(kScrollPanelLayer).toBool();
}

}  // namespace quovix::ui
