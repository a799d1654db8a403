/*
 * Runs the picture-numbering window. The constructor uses the shared from-to layout to set out the
 * From, To and start-number rows. From defaults to the user's pictures folder and To to its
 * "numbered" subfolder, and an auto-sizing picture box goes below the rows. cmdStart_Click checks
 * the typed values, makes the output folder, and then calls WatermarkPictures with an empty text.
 * WatermarkPictures lets planWatermarks choose the files and their numbers. It loads each file
 * into the box, prints the number on it and saves the box as a bitmap, with a TimeDelayLT wait
 * between pictures.
 */
#include "devtools/frmWatermark.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPointer>
#include <optional>

#include "common/ErrorReport.h"
#include "common/FileStore.h"
#include "common/libFilehandling.h"
#include "common/libStringHandling.h"
#include "common/libTime.h"
#include "devtools/DeveloperFolders.h"
#include "devtools/FromToLayout.h"
#include "devtools/UserFolders.h"
#include "devtools/WatermarkPlan.h"
#include "display/libBitmapsFormal.h"
#include "forms/libFormHandler.h"
#include "ui/ModalHelper.h"

namespace quovix {

namespace {

constexpr long kWatermarkRed = 0x0000FF;

// A whole number of 32 bits, blanks around it ignored.
std::optional<std::int32_t> watermarkStartNumber(const QString& typed) {
    // toInt rejects fractions, letters and values outside int. So "12.5" or "x" give nullopt,
    // while " 7 " gives 7.
    bool isNumber = false;
    const int number = typed.trimmed().toInt(&isNumber);
    if (!isNumber) return std::nullopt;
    return number;
}

QString shownPath(const std::filesystem::path& path) {
    // Turns the path's native characters into a QString with Qt's file-name decoding, for messages
    // and Qt file calls.
    return QFile::decodeName(path.c_str());
}

}  // namespace

FrmWatermark::FrmWatermark() : QuovixForm(QStringLiteral("frmWatermark")) {
    setCaption(QStringLiteral("Watermark"));
    const QDir pictures(userPicturesFolder());
    layOutFromToWindow(
        *this, {lblFrom, txtReadFolder, lblTo, txtWriteFolder, Label1, txtStart, cmdStart, cmdEnd},
        kFromToRowsHeight + 1020, pictures.path(), pictures.filePath(QStringLiteral("numbered")),
        QStringLiteral("Start"), QStringLiteral("1"));
    // The box takes each picture's size as it passes through.
    picBox.Move(120, kFromToRowsHeight, 6360, 900);
    picBox.setAutoSize(true);

    cmdStart.onClick = [this] { cmdStart_Click(); };
    cmdEnd.onClick = [this] { cmdEnd_Click(); };
}

void FrmWatermark::cmdStart_Click() {
    const std::optional<std::int32_t> first = watermarkStartNumber(txtStart.Text());
    if (!first) {
        ui::messageBox(QStringLiteral("The start number must be a whole number."));
        return;
    }
    const std::filesystem::path read = typedPath(txtReadFolder.Text());
    const std::filesystem::path write = typedPath(txtWriteFolder.Text());
    // A relative From is refused before the disk is looked at, so a path such as "pics" is
    // reported as not found.
    if (!read.is_absolute() || !isDirectory(read)) {
        ui::messageBox(QStringLiteral("The folder %1 was not found.").arg(shownPath(read)));
        return;
    }
    std::string refusal = outputFolderRefusal(write);
    // The same-folder check runs only when outputFolderRefusal found nothing, so the user sees a
    // single message.
    if (refusal.empty() && sameFolder(read, write)) {
        refusal = "The numbered pictures need a folder of their own: From and To are the same folder.";
    }
    if (!refusal.empty()) {
        ui::messageBox(QString::fromStdString(refusal));
        return;
    }
    try {
        // If the folder cannot be created, the failure is reported and no picture is numbered.
        makeFolders(write);
    } catch (...) {
        reportFailedSave("cmdStart_Click", "frmWatermark", true);
        return;
    }
    WatermarkPictures(read, write, QString(), *first);
}

void FrmWatermark::WatermarkPictures(const std::filesystem::path& readFolder,
                                     const std::filesystem::path& writeFolder, const QString& text,
                                     std::int32_t first) {
    std::vector<std::string> names;
    FilesInFolderLF(readFolder, names);
    names.erase(names.begin());  // the lists keep an empty entry 0
    // The predicate lets planWatermarks tell pictures from other files by whether QImageReader can
    // read them.
    WatermarkPlan plan = planWatermarks(names, first, [&readFolder](const std::string& name) {
        return QImageReader(shownPath(readFolder / name)).canRead();
    });

    picBox.setAutoRedraw(true);
    picBox.Refresh();
    // The QPointer becomes null if the window is destroyed during the wait, so the check after the
    // wait never reaches a deleted window.
    const QPointer<FrmWatermark> self(this);
    for (const WatermarkPicture& picture : plan.pictures) {
        // A planned file that the box cannot load joins leftOut and its planned number is skipped.
        // Numbering carries on with the next picture.
        if (!picBox.LoadPicture(shownPath(readFolder / picture.input))) {
            plan.leftOut.push_back(picture.input + ": could not be read");
            continue;
        }
        // The number goes at (100, 400) of the box in size-20 red. With the empty text from
        // cmdStart_Click, only the digits appear, for example "7".
        picBox.setCurrentX(100);
        picBox.setCurrentY(400);
        picBox.setForeColor(kWatermarkRed);
        picBox.setFontSize(20);
        picBox.Print(text + QString::number(picture.number));
        // A picture the disk refuses has been said; the numbering stops there.
        if (!PictureBoxToDiskInBMPFormatLBF(picBox, writeFolder / picture.output)) return;
        TimeDelayLT(50);
        // End, or the window's Close, during the wait.
        if (!self || !isVisible()) return;
    }
    if (!plan.leftOut.empty()) {
        std::string list;
        // Each left-out entry goes on its own line below the heading, joined with CR LF.
        for (const std::string& file : plan.leftOut) list += "\r\n" + file;
        ui::messageBox(QStringLiteral("These files were left out:") + QString::fromStdString(list));
    }
}

void FrmWatermark::cmdEnd_Click() {
    patternEndClick();
}

}  // namespace quovix
