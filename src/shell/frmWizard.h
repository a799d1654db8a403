#pragma once
// The Wizard, the first window the user sees. For now it only offers End.

#include "ui/Controls.h"
#include "ui/QuovixForm.h"

namespace quovix {

class FrmWizard : public ui::QuovixForm {
public:
    FrmWizard();

    ui::Frame& FrameButtons = add<ui::Frame>(this, "FrameButtons");
    ui::CommandButton& cmdEnd = add<ui::CommandButton>(&FrameButtons, "cmdEnd");

    void Form_Load() override;

private:
    void cmdEnd_Click();
};

inline FrmWizard& frmWizard() {
    return ui::formInstance<FrmWizard>();
}

}  // namespace quovix
