/*
 * Binds the MarkData1 window to objects_listing.inc and hands its lines to markData1Lines, showing
 * that routine's progress line numbers in txtLine.
 */
#include "devtools/frmMarkData1.h"

#include "devtools/MarkData.h"
#include "ui/ModalHelper.h"

namespace quovix {

FrmMarkData1::FrmMarkData1()
    : MarkDataWindow(QStringLiteral("frmMarkData1"), QStringLiteral("MarkData1"),
                     QStringLiteral("objects_listing.inc")) {}

std::vector<std::string> FrmMarkData1::markedLines(const std::vector<std::string>& lines) {
    // The callback gets each line number that markData1Lines reports and writes it into txtLine.
    return markData1Lines(lines,
                          [this](std::int32_t lineNumber) { txtLine.setText(QString::number(lineNumber)); });
}

void FrmMarkData1::markingDone() {
    ui::messageBox(QStringLiteral("done"), ui::vbOKOnly);
}

}  // namespace quovix
