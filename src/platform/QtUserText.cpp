#include "platform/QtUserText.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace quovix::platform {

namespace {

// The marks a document keeps between its blocks and around its frames, each a line end in a plain text.
constexpr char16_t kBeginningOfFrame = 0xFDD0;
constexpr char16_t kEndOfFrame = 0xFDD1;

QString withLineEnds(QString raw) {
    for (QChar& c : raw) {
        const char16_t code = c.unicode();
        if (code == QChar::ParagraphSeparator || code == QChar::LineSeparator || code == kBeginningOfFrame ||
            code == kEndOfFrame)
            c = u'\n';
    }
    return raw;
}

}  // namespace

QString qStringFromUtf8(std::string_view text) {
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

QString documentText(const QTextDocument& document) {
    return withLineEnds(document.toRawText());
}

QString documentFragmentText(const QTextDocumentFragment& fragment) {
    return withLineEnds(fragment.toRawText());
}

}  // namespace quovix::platform
