#pragma once
// The starting-states window: a set of static trials for the current
// Environment. Step 1 offers to fill the form in, Step 2 takes the number of
// trials, Step 3 shows one option per object and the property grid, where
// each property is made Fixed, Random 30% or Rand Range and a range's From
// and To are typed into the grid. Continue generates the trials and hands
// them to the naming window; the window then unloads, so the next visit
// starts afresh.

#include <QString>
#include <optional>

#include "trials/StartingStates.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/QuovixForm.h"

namespace quovix {

class FrmObjectStartingStates : public ui::QuovixForm {
public:
    FrmObjectStartingStates();

    // --- controls
    ui::Label& lblTitle = add<ui::Label>(this, "lblTitle");
    ui::ControlArray<ui::Label> lblGudance;
    ui::Frame& Frame1 = add<ui::Frame>(this, "Frame1");
    ui::ControlArray<ui::OptionButton> optEasySetup;  // 0 fill it in for me, 1 I will do it
    ui::Frame& Frame2 = add<ui::Frame>(this, "Frame2");
    ui::Label& lblTrials = add<ui::Label>(&Frame2, "lblTrials");
    ui::TextBox& txtTrials = add<ui::TextBox>(&Frame2, "txtTrials");
    ui::Label& lblTrialGuidance = add<ui::Label>(&Frame2, "lblTrialGuidance");
    ui::CheckBox& chkTrials = add<ui::CheckBox>(&Frame2, "chkTrials");
    ui::Frame& Frame3 = add<ui::Frame>(this, "Frame3");
    ui::ControlArray<ui::OptionButton> optObject;  // object k is optObject(k - 1)
    ui::FlexGrid& MyGrid = add<ui::FlexGrid>(&Frame3, "MyGrid");
    ui::TextBox& txtCellEntry = add<ui::TextBox>(&Frame3, "txtCellEntry");
    ui::Frame& FrameButtons = add<ui::Frame>(this, "FrameButtons");
    ui::CommandButton& cmdContinue = add<ui::CommandButton>(&FrameButtons, "cmdContinue");
    ui::CommandButton& cmdInformation = add<ui::CommandButton>(&FrameButtons, "cmdInformation");
    ui::CommandButton& cmdReset = add<ui::CommandButton>(&FrameButtons, "cmdReset");
    ui::CommandButton& cmdEnd = add<ui::CommandButton>(&FrameButtons, "cmdEnd");

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    // Generates the trials and hands them to the naming window.
    void cmdContinue_Click() override;
    void cmdReset_Click();

    // --- the grid
    void MyGrid_Click();
    // The position of the name in the Environment's property list, letter
    // case aside; -1 when it is not there.
    std::int32_t PropertyNumberOverall(const std::string& strPropertyShortName) const;

    // --- the From/To entry
    void MyGrid_DblClick();
    void MyGrid_KeyPress(int& KeyAscii);
    void MyGridEdit(int intKeyAsc);
    void EditKeyCode(int intKeyCode);
    void MyGrid_GotFocus();
    void MyGrid_LeaveCell();
    void MyGrid_MouseMove(int Button, int Shift, double X, double Y);

    // The choices made so far (for the window's tests).
    const StartOptions& startOptions() const { return blnStartOptions; }

private:
    void optEasySetup_Click(int Index);
    void chkTrials_Click();
    void optObject_Click(int Index);
    void MyGrid_ClickRoutine();
    void MyGridColumnTitles();
    void txtCellEntry_KeyDown(int& KeyCode, int Shift);
    void txtCellEntry_KeyPress(int& KeyAscii);
    void VetAndEnter();

    void trialCountConfirmed();
    void trialCountWithdrawn();
    void automaticFill();
    void rowShown(int row, int k, int property);
    void gridFittedToRows();
    std::optional<int> chosenObject();
    int propertyOfRow(int row);
    std::vector<int> objectsShown() const;

    StartOptions blnStartOptions;
    bool blnResetInProgress = false;
    bool blnDblClickEditPending = false;
    // True while an entry is being vetted, so that the focus coming back from
    // its message does not vet it twice.
    bool blnVetting = false;
    int lngGridRowsAtLoad = 0;
};

inline FrmObjectStartingStates& frmObjectStartingStates() {
    return ui::formInstance<FrmObjectStartingStates>();
}

}  // namespace quovix
