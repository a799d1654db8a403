#pragma once
// Included by every Qt test: lets GoogleTest print Qt texts in failures.
#include <QString>
#include <ostream>
#include <vector>

#include "ui/ModalHelper.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace quovix::test {

// The texts of the message boxes shown so far, in order.
inline std::vector<QString> messageBoxTexts() {
    std::vector<QString> texts;
    for (const ui::ModalRecord& record : ui::modalTranscript()) {
        if (record.window == QLatin1String("MsgBox")) texts.push_back(record.text);
    }
    return texts;
}

}  // namespace quovix::test
