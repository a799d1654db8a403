#pragma once
// The Line Library: every numbered Method line of the Library. Start-up loads
// it hidden; Reception opens it and gives it the explanation it showed. This
// first version has the window's frame and explanation only.

#include "ui/Controls.h"
#include "ui/QuovixForm.h"

namespace quovix {

class FrmLineLibrary : public ui::QuovixForm {
public:
    FrmLineLibrary();

    ui::Label& lblTitle = add<ui::Label>(this, "lblTitle");
    ui::Label& lblExplanation = add<ui::Label>(this, "lblExplanation");
    ui::Frame& FrameButtons = add<ui::Frame>(this, "FrameButtons");
    ui::CommandButton& cmdContinue = add<ui::CommandButton>(&FrameButtons, "cmdContinue");
    ui::CommandButton& cmdEnd = add<ui::CommandButton>(&FrameButtons, "cmdEnd");

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void cmdContinue_Click() override;
};

inline FrmLineLibrary& frmLineLibrary() {
    return ui::formInstance<FrmLineLibrary>();
}

}  // namespace quovix
