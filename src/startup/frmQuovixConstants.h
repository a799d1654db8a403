#pragma once
// The constants window: the program's fixed limits and the run settings, row
// by row ("Currently these CANNOT be Changed"). Start-up loads it hidden; the
// Information window shows it. Loading and every activation rebuild the table
// ProgramConstants (ProgramConstants.h) from the window's boxes.

#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/QuovixForm.h"

namespace quovix {

class FrmQuovixConstants : public ui::QuovixForm {
public:
    FrmQuovixConstants();

    ui::Label& lblTitle = add<ui::Label>(this, "lblTitle");
    ui::Frame& Frame1 = add<ui::Frame>(this, "Frame1");
    ui::ControlArray<ui::TextBox> txtConstantName;
    ui::ControlArray<ui::TextBox> txtConstantTitle;
    ui::ControlArray<ui::TextBox> txtConstantValue;
    ui::Frame& FrameButtons = add<ui::Frame>(this, "FrameButtons");
    ui::CommandButton& cmdReturn = add<ui::CommandButton>(&FrameButtons, "cmdReturn");
    ui::CommandButton& cmdEnd = add<ui::CommandButton>(&FrameButtons, "cmdEnd");

    // Rebuilds ProgramConstants and the boxes.
    void SetupProgramConstants();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    void cmdReturn_Click();
    void cmdEnd_Click();

private:
    void buildRows();
};

inline FrmQuovixConstants& frmQuovixConstants() {
    return ui::formInstance<FrmQuovixConstants>();
}

}  // namespace quovix
