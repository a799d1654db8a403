#include "devtools/frmBlogGenerator.h"

#include <filesystem>

#include "common/ErrorReport.h"
#include "devtools/BlogWeek.h"
#include "devtools/DeveloperFolders.h"
#include "devtools/UserFolders.h"
#include "forms/libFormHandler.h"
#include "ui/ModalHelper.h"

namespace quovix {

// Sets up the diary generator's window. Its Start writes one page per week, in order, into the
// typed folder, then ends the program through patternEndClick. Any refusal or failure leaves the
// program open.
FrmBlogGenerator::FrmBlogGenerator() : QuovixForm(QStringLiteral("frmBlogGenerator")) {
    setCaption(QStringLiteral("Form1"));
    setWidth(5400);
    setHeight(1740);
    txtDay.setText(QStringLiteral("txtDay"));
    txtDay.Move(120, 120, 1800, 315);
    lblFolder.setCaption(QStringLiteral("Folder"));
    lblFolder.Move(120, 585, 720, 285);
    txtFolder.setText(userDownloadFolder());
    txtFolder.Move(900, 555, 4380, 315);
    cmdStart.setCaption(QStringLiteral("Start"));
    cmdStart.Move(2340, 1080, 1395, 435);
    cmdEnd.setCaption(QStringLiteral("End"));
    cmdEnd.Move(3885, 1080, 1395, 435);

    cmdStart.onClick = [this] { cmdStart_Click(); };
    cmdEnd.onClick = [this] { cmdEnd_Click(); };
}

void FrmBlogGenerator::cmdStart_Click() {
    const std::filesystem::path folder = typedPath(txtFolder.Text());
    // The folder is checked before any page is written, so a refusal leaves the folder untouched.
    const std::string refusal = outputFolderRefusal(folder);
    if (!refusal.empty()) {
        ui::messageBox(QString::fromStdString(refusal));
        return;
    }
    // Both limits are included. Weeks are written in ascending order, so after a failure the pages
    // for the weeks before it exist.
    for (std::int32_t week = kFirstBlogWeek; week <= kLastBlogWeek; ++week) {
        try {
            BlogWeekWrite(folder, week);
        } catch (...) {
            // Said once, naming the page or folder and the system's words; the pages before it stay.
            reportFailedSave("cmdStart_Click", "frmBlogGenerator", true);
            // Returning here skips patternEndClick, so the developer can read the report.
            return;
        }
    }
    // End is reached only after every week has been written.
    patternEndClick();
}

void FrmBlogGenerator::cmdEnd_Click() {
    patternEndClick();
}

}  // namespace quovix
