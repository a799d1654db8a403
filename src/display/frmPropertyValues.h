#pragma once
// The property values panel: while a static trial set is amended in the
// Workshop, the values of every property of the object just picked on the
// display, at step 1 of the trial the player shows. "Action" writes the
// values typed here back into the trial values; "Auto Trials" leaves for the
// dynamic trial generator.

#include <cstdint>
#include <functional>

#include "display/PropertyValuesLayout.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/QuovixForm.h"

namespace quovix {

// "Auto Trials" opens the dynamic trial generator with the panel as its
// caller. The trial-creation windows install it; until then the button does
// nothing.
using AutoTrialsOpener = std::function<void(ui::QuovixForm& panel)>;
void setAutoTrialsOpener(AutoTrialsOpener opener);
bool autoTrialsOpenerInstalled();

class FrmPropertyValues : public ui::QuovixForm {
public:
    FrmPropertyValues();

    ui::Label& lblTitle = add<ui::Label>(this, "lblTitle");
    ui::ControlArray<ui::TextBox> txtNumber;
    ui::ControlArray<ui::TextBox> txtName;
    ui::ControlArray<ui::TextBox> txtValue;
    ui::Frame& FrameAction = add<ui::Frame>(this, "FrameAction");
    ui::CheckBox& chkAction = add<ui::CheckBox>(&FrameAction, "chkAction");
    ui::CommandButton& cmdAction = add<ui::CommandButton>(&FrameAction, "cmdAction");
    ui::CheckBox& chkAutoTrials = add<ui::CheckBox>(&FrameAction, "chkAutoTrials");
    ui::CommandButton& cmdAutoTrials = add<ui::CommandButton>(&FrameAction, "cmdAutoTrials");

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    // Shows the object's values: the title names it, the rows of the
    // Environment's properties show number, name and value, the others hide.
    void ValueChangeOnForm(std::int32_t lngObject);

    void chkAction_Click();
    void chkAutoTrials_Click();
    void cmdAction_Click();
    void cmdAutoTrials_Click();

private:
    void txtValue_Change();
    void FormSizeAdjuster();
    void actionButtonsColoured();
    void playerShownWithPanelAsCaller();
    std::int32_t propertyRows() const;

    PanelMemory memory_;
};

inline FrmPropertyValues& frmPropertyValues() {
    return ui::formInstance<FrmPropertyValues>();
}

}  // namespace quovix
