#pragma once
// The property associations: which Library properties the display draws as
// X, Y, colour, radius and angle. This first version holds what playing a
// trial-set file given on the command line drives: "Please fill in this form
// for me" and Continue, which marks the associations made and continues the
// caller.

#include "language/ScreenProperties.h"
#include "ui/Controls.h"
#include "ui/QuovixForm.h"

namespace quovix {

class FrmPropertyAssociations : public ui::QuovixForm {
public:
    FrmPropertyAssociations();

    ui::Label& lblTitle = add<ui::Label>(this, "lblTitle");
    ui::CheckBox& chkDoThisForm = add<ui::CheckBox>(this, "chkDoThisForm");
    ui::Frame& FrameButtons = add<ui::Frame>(this, "FrameButtons");
    ui::CommandButton& cmdContinue = add<ui::CommandButton>(&FrameButtons, "cmdContinue");
    ui::CommandButton& cmdEnd = add<ui::CommandButton>(&FrameButtons, "cmdEnd");

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    // Marks the associations made and calls the caller's Continue.
    void cmdContinue_Click() override;

private:
    void chkDoThisForm_Click();
};

inline FrmPropertyAssociations& frmPropertyAssociations() {
    return ui::formInstance<FrmPropertyAssociations>();
}

}  // namespace quovix
