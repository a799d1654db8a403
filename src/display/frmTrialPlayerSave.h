#pragma once
// Naming a new trial set: the generators of the Workshop open this window
// once a set is made; Continue cleans the typed name, builds the file name,
// saves the set into the current Environment's folder for its kind and goes
// back to the window that the generator named. A save that the disk refused
// (full, or a folder that cannot be written) leaves the window open with the
// name, for the user to save again once there is room.

#include <cstdint>

#include "ui/Controls.h"
#include "ui/QuovixForm.h"

namespace quovix {

class FrmTrialPlayerSave : public ui::QuovixForm {
public:
    FrmTrialPlayerSave();

    ui::Label& lblTitle = add<ui::Label>(this, "lblTitle");
    ui::Label& Label1 = add<ui::Label>(this, "Label1");
    ui::Label& Label2 = add<ui::Label>(this, "Label2");
    ui::Label& Label3 = add<ui::Label>(this, "Label3");
    ui::Label& Label4 = add<ui::Label>(this, "Label4");
    ui::TextBox& txtName = add<ui::TextBox>(this, "txtName");
    ui::Frame& FrameButtons = add<ui::Frame>(this, "FrameButtons");
    ui::CommandButton& cmdContinue = add<ui::CommandButton>(&FrameButtons, "cmdContinue");
    ui::CommandButton& cmdInformation = add<ui::CommandButton>(&FrameButtons, "cmdInformation");
    ui::CommandButton& cmdEnd = add<ui::CommandButton>(&FrameButtons, "cmdEnd");

    // The counts the file name carries, set by the opener; 0 after every save.
    std::int32_t lngTrialsFP = 0;
    std::int32_t lngStepsFP = 0;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void cmdContinue_Click() override;
};

inline FrmTrialPlayerSave& frmTrialPlayerSave() {
    return ui::formInstance<FrmTrialPlayerSave>();
}

}  // namespace quovix
