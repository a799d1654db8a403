/*
 * Forwards clipboard calls to the application's QClipboard, converting text as UTF-8 both ways. It
 * offers HTML with a plain-text fallback in one QMimeData.
 */
#include "platform/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/QtUserText.h"

namespace quovix::platform {

std::string QtClipboard::text() {
    return QGuiApplication::clipboard()->text().toStdString();
}

void QtClipboard::setText(const std::string& text) {
    QGuiApplication::clipboard()->setText(qStringFromUtf8(text));
}

std::string QtClipboard::richText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Empty when there is no clipboard data or no HTML; plain text never comes back here.
    return data && data->hasHtml() ? data->html().toStdString() : std::string();
}

void QtClipboard::setRichAndPlainText(const std::string& richText, const std::string& text) {
    auto* data = new QMimeData;
    data->setHtml(qStringFromUtf8(richText));
    data->setText(qStringFromUtf8(text));
    // The clipboard owns the data from here.
    QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace quovix::platform
