#include "devtools/MarkDataWindow.h"

#include <QDir>
#include <QFile>

#include "common/FileStore.h"
#include "common/libFilehandling.h"
#include "devtools/DeveloperFolders.h"
#include "devtools/MarkData.h"
#include "devtools/UserFolders.h"
#include "forms/libFormHandler.h"
#include "ui/ModalHelper.h"

namespace quovix {

MarkDataWindow::MarkDataWindow(const QString& name, const QString& caption, const QString& sampleInput)
    : QuovixForm(name) {
    setCaption(caption);
    setCloseBox(true);
    setWidth(6600);
    setHeight(1980);
    const QDir downloads(userDownloadFolder());
    lblFrom.setCaption(QStringLiteral("From"));
    lblFrom.Move(120, 150, 600, 285);
    txtReadFolder.setText(downloads.filePath(sampleInput));
    txtReadFolder.Move(780, 120, 5700, 315);
    lblTo.setCaption(QStringLiteral("To"));
    lblTo.Move(120, 570, 600, 285);
    txtWriteFolder.setText(downloads.filePath(QStringLiteral("marked")));
    txtWriteFolder.Move(780, 540, 5700, 315);
    Label1.setCaption(QStringLiteral("Line"));
    Label1.Move(120, 990, 600, 285);
    txtLine.setText(QStringLiteral("1"));
    txtLine.Move(780, 960, 1200, 315);
    cmdStart.setCaption(QStringLiteral("Start"));
    cmdStart.Move(3540, 1440, 1395, 375);
    cmdEnd.setCaption(QStringLiteral("End"));
    cmdEnd.Move(5085, 1440, 1395, 375);

    cmdStart.onClick = [this] { cmdStart_Click(); };
    cmdEnd.onClick = [this] { cmdEnd_Click(); };
    FormCentreAbsoluteLFH(*this);
}

void MarkDataWindow::cmdStart_Click() {
    const std::filesystem::path input = typedPath(txtReadFolder.Text());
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
    const std::string marked = markTextOf(markedLines(markLinesOf(FileEntireContentAsStringLF(input))));
    for (const std::string& name : outputNames()) FileSaveFromStringLF(marked, folder / name);
    markingDone();
}

void MarkDataWindow::cmdEnd_Click() {
    patternEndClick();
}

}  // namespace quovix
