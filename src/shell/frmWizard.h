#pragma once
// The Wizard, the first window the user sees. For now it offers Continue,
// which goes on to Reception, and End.

#include "ui/Controls.h"
#include "ui/QuovixForm.h"

namespace quovix {

class FrmWizard : public ui::QuovixForm {
public:
    FrmWizard();

    ui::Frame& FrameButtons = add<ui::Frame>(this, "FrameButtons");
    ui::CommandButton& cmdContinue = add<ui::CommandButton>(&FrameButtons, "cmdContinue");
    ui::CommandButton& cmdEnd = add<ui::CommandButton>(&FrameButtons, "cmdEnd");

    void Form_Load() override;
    // Hides the Wizard and shows Reception, with the Wizard as its caller.
    void cmdContinue_Click() override;

private:
    void cmdEnd_Click();
};

inline FrmWizard& frmWizard() {
    return ui::formInstance<FrmWizard>();
}

}  // namespace quovix
