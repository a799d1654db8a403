#pragma once
// Picture numbering: puts a running number in red on every picture of a
// folder and saves each as a bitmap of the same name in another folder.

#include <QString>
#include <cstdint>
#include <filesystem>

#include "ui/Controls.h"
#include "ui/QuovixForm.h"

namespace quovix {

class FrmWatermark : public ui::QuovixForm {
public:
    FrmWatermark();

    ui::Label& lblFrom = add<ui::Label>(this, "lblFrom");
    ui::TextBox& txtReadFolder = add<ui::TextBox>(this, "txtReadFolder");
    ui::Label& lblTo = add<ui::Label>(this, "lblTo");
    ui::TextBox& txtWriteFolder = add<ui::TextBox>(this, "txtWriteFolder");
    ui::Label& Label1 = add<ui::Label>(this, "Label1");
    ui::TextBox& txtStart = add<ui::TextBox>(this, "txtStart");
    ui::CommandButton& cmdStart = add<ui::CommandButton>(this, "cmdStart");
    ui::CommandButton& cmdEnd = add<ui::CommandButton>(this, "cmdEnd");
    ui::PictureBox& picBox = add<ui::PictureBox>(this, "picBox");

    // Checks the start number and the folders (a message, and nothing
    // written, when one will not do), makes To when missing (a disk that
    // refuses it is said once, as a save's failure), then numbers the
    // pictures.
    void cmdStart_Click();
    void cmdEnd_Click();

    // Numbers the pictures of the read folder from `first` up, printing the
    // text and the number on each, and saves them into the write folder.
    // Files left out (not pictures, or clashing names) are listed in one
    // message at the end. Stops early when the window is closed or the
    // program ends meanwhile, or at the first picture the disk refuses,
    // which is said once and leaves no part of its file.
    void WatermarkPictures(const std::filesystem::path& readFolder, const std::filesystem::path& writeFolder,
                           const QString& text, std::int32_t first);
};

inline FrmWatermark& frmWatermark() {
    return ui::formInstance<FrmWatermark>();
}

}  // namespace quovix
