#pragma once
// The Darkroom: a workplace announced but not yet open. It shows what it will
// be for and offers only the four buttons of the common pattern; Return
// unloads it, so the next visit loads it afresh.

#include "ui/Controls.h"
#include "ui/QuovixForm.h"

namespace quovix {

class FrmDarkroom : public ui::QuovixForm {
public:
    FrmDarkroom();

    ui::Label& lblTitle = add<ui::Label>(this, "lblTitle");
    ui::Label& lblExplanation = add<ui::Label>(this, "lblExplanation");
    ui::Label& lblAnnouncement = add<ui::Label>(this, "lblAnnouncement");
    ui::Frame& FrameButtons = add<ui::Frame>(this, "FrameButtons");
    ui::CommandButton& cmdContinue = add<ui::CommandButton>(&FrameButtons, "cmdContinue");
    ui::CommandButton& cmdInformation = add<ui::CommandButton>(&FrameButtons, "cmdInformation");
    ui::CommandButton& cmdReset = add<ui::CommandButton>(&FrameButtons, "cmdReset");
    ui::CommandButton& cmdEnd = add<ui::CommandButton>(&FrameButtons, "cmdEnd");

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    // Return: walks forward when an Escape walk is under way; otherwise the
    // Darkroom unloads and its caller (Reception) shows again.
    void cmdContinue_Click() override;

private:
    void cmdInformation_Click();
    void cmdReset_Click();
};

inline FrmDarkroom& frmDarkroom() {
    return ui::formInstance<FrmDarkroom>();
}

}  // namespace quovix
