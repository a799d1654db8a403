/*
 * Binds the MarkData2 window to environment_summary.inc and passes its lines straight to
 * markData2Lines, with no progress callback.
 */
#include "devtools/frmMarkData2.h"

#include "devtools/MarkData.h"

namespace quovix {

FrmMarkData2::FrmMarkData2()
    : MarkDataWindow(QStringLiteral("frmMarkData2"), QStringLiteral("MarkData2"),
                     QStringLiteral("environment_summary.inc")) {}

std::vector<std::string> FrmMarkData2::markedLines(const std::vector<std::string>& lines) {
    return markData2Lines(lines);
}

}  // namespace quovix
