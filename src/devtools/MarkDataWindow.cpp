/*
 * Implements the shared Start and End of the mark-up windows. Start checks the input file and the
 * output folder first, then reads, marks and writes. The subclass supplies the rule through
 * markedLines, the file names through outputNames, and the step that follows through markingDone.
 */
#include "devtools/MarkDataWindow.h"

#include <QDir>
#include <QFile>

#include "common/ErrorReport.h"
#include "common/FileStore.h"
#include "common/libFilehandling.h"
#include "devtools/DeveloperFolders.h"
#include "devtools/FromToLayout.h"
#include "devtools/MarkData.h"
#include "devtools/UserFolders.h"
#include "forms/libFormHandler.h"
#include "ui/ModalHelper.h"

namespace quovix {

MarkDataWindow::MarkDataWindow(const QString& name, const QString& caption, const QString& sampleInput)
    : QuovixForm(name) {
    setCaption(caption);
    const QDir downloads(userDownloadFolder());
    layOutFromToWindow(
        *this, {lblFrom, txtReadFolder, lblTo, txtWriteFolder, Label1, txtLine, cmdStart, cmdEnd},
        kFromToRowsHeight, downloads.filePath(sampleInput), downloads.filePath(QStringLiteral("marked")),
        QStringLiteral("Line"), QStringLiteral("1"));

    cmdStart.onClick = [this] { cmdStart_Click(); };
    cmdEnd.onClick = [this] { cmdEnd_Click(); };
}

void MarkDataWindow::cmdStart_Click() {
    const std::filesystem::path input = typedPath(txtReadFolder.Text());
    // A relative path is refused along with a missing file, so the result never depends on the
    // working folder.
    if (!input.is_absolute() || !isRegularFile(input)) {
        ui::messageBox(QStringLiteral("The file %1 was not found: nothing was written.")
                           .arg(QFile::decodeName(input.c_str())));
        return;
    }
    const std::filesystem::path folder = typedPath(txtWriteFolder.Text());
    const std::string refusal = outputFolderRefusal(folder);
    if (!refusal.empty()) {
        ui::messageBox(QString::fromStdString(refusal));
        return;
    }
    // The whole input is read and marked before any folder or file is made, so a failure here
    // writes nothing.
    const std::string marked = markTextOf(markedLines(markLinesOf(FileEntireContentAsStringLF(input))));
    try {
        makeFolders(folder);
        // markTextOf already ends in CR LF, so this extra one leaves each file ending in an empty
        // line. All files get the same text.
        for (const std::string& name : outputNames()) saveTextFileAtomically(folder / name, marked + "\r\n");
    } catch (...) {
        // Said once, naming the file and the system's words; each file is whole or not there.
        reportFailedSave("cmdStart_Click", Name().toStdString(), true);
        return;
    }
    // This runs only after every output file has been written.
    markingDone();
}

void MarkDataWindow::cmdEnd_Click() {
    patternEndClick();
}

}  // namespace quovix
