#pragma once
// The property associations: which of the current Environment's properties
// the screen shows as an object's X and Y co-ordinates, its colour, its
// radius and its angle of travel. The user chooses one property for each of
// the five rows, or lets "Please fill in this form for me" find them by their
// names. Continue stores the five numbers (ScreenProperties.h), hides the
// window and runs the Continue of the window that opened it again.
//
// The lists are built for the Environment current when the window is shown,
// and built again, their rows cleared, when it is shown for another one.

#include <array>
#include <string>

#include "display/PropertyAssociations.h"
#include "language/ScreenProperties.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/QuovixForm.h"

class QShowEvent;

namespace quovix {

class FrmPropertyAssociations : public ui::QuovixForm {
public:
    FrmPropertyAssociations();

    ui::Label& lblTitle = add<ui::Label>(this, "lblTitle");
    ui::Label& lblGudance1 = add<ui::Label>(this, "lblGudance1");
    ui::Label& lblGudance2 = add<ui::Label>(this, "lblGudance2");
    ui::Label& Label1 = add<ui::Label>(this, "Label1");
    ui::Label& Label2 = add<ui::Label>(this, "Label2");
    ui::CheckBox& chkDoThisForm = add<ui::CheckBox>(this, "chkDoThisForm");
    ui::ControlArray<ui::CheckBox> chkScreenProperty;
    ui::ControlArray<ui::ComboBox> cmbPhysicalProperty;
    ui::Frame& FrameButtons = add<ui::Frame>(this, "FrameButtons");
    ui::CommandButton& cmdContinue = add<ui::CommandButton>(&FrameButtons, "cmdContinue");
    ui::CommandButton& cmdInformation = add<ui::CommandButton>(&FrameButtons, "cmdInformation");
    ui::CommandButton& cmdReset = add<ui::CommandButton>(&FrameButtons, "cmdReset");
    ui::CommandButton& cmdEnd = add<ui::CommandButton>(&FrameButtons, "cmdEnd");

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    // Stores the five property numbers and runs the caller's Continue again;
    // refused while a row is unticked or has no choice.
    void cmdContinue_Click() override;
    // Every row blank again, as Reset leaves them once the user has confirmed it.
    void replayReset() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void chkScreenProperty_Click(int Index);
    void cmbPhysicalProperty_Click(int Index);
    void chkDoThisForm_Click();
    void cmdReset_Click();
    void resetInPlace();
    void automaticFill();
    void rowsCleared();
    void listsBuildForCurrentEnvironment();
    void continueRule(bool boxesToo);
    bool everyListChosen() const;
    bool everyBoxTicked() const;

    bool blnRecordClicks = true;
    bool blnResetting = false;
    AssociationLists lists_;
};

inline FrmPropertyAssociations& frmPropertyAssociations() {
    return ui::formInstance<FrmPropertyAssociations>();
}

}  // namespace quovix
