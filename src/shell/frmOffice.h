#pragma once
// The Office: the user's preferences, kept in the settings store between runs.
// This first version holds what start-up, the advice window and the exit
// routine use: the advice level of Step 1 and the file-association chances of
// Step 6, read from and written to the store under the keys "Frame 01" and
// "Frame 06"; the public values of the other steps keep their defaults.

#include <cstdint>

#include "common/OfficeValues.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/QuovixForm.h"

namespace quovix {

class FrmOffice : public ui::QuovixForm {
public:
    FrmOffice();

    // --- public values: the Office's record (OfficeValues.h), which outlives the window
    bool& blnAllExtsQuovixFP = officeValues().blnAllExtsQuovixFP;
    bool blnResetFP = false;  // while true, optAdvice_Click does nothing
    std::int32_t& lngAutoTileFP = officeValues().lngAutoTileFP;
    std::int32_t& lngFileAssocOppsFP = officeValues().lngFileAssocOppsFP;
    std::int32_t& lngInstructionFormatFP = officeValues().lngInstructionFormatFP;
    std::int32_t& lngLinesMutatedFP = officeValues().lngLinesMutatedFP;
    std::int32_t& lngMutationsPerLineFP = officeValues().lngMutationsPerLineFP;
    std::int32_t& lngRandomLinesFP = officeValues().lngRandomLinesFP;

    // --- controls
    ui::Label& lblTitle = add<ui::Label>(this, "lblTitle");
    ui::Frame& Frame01 = add<ui::Frame>(this, "Frame01");
    ui::ControlArray<ui::OptionButton> optAdvice;  // 0 Introductory, 1 Intermediate, 2 Expert
    ui::Frame& Frame06 = add<ui::Frame>(this, "Frame06");
    ui::CommandButton& cmdResetRuns = add<ui::CommandButton>(&Frame06, "cmdResetRuns");
    ui::Label& lblOpportunities = add<ui::Label>(&Frame06, "lblOpportunities");
    ui::TextBox& txtOpportunities = add<ui::TextBox>(&Frame06, "txtOpportunities");
    ui::Frame& FrameButtons = add<ui::Frame>(this, "FrameButtons");
    ui::CommandButton& cmdContinue = add<ui::CommandButton>(&FrameButtons, "cmdContinue");
    ui::CommandButton& cmdInformation = add<ui::CommandButton>(&FrameButtons, "cmdInformation");
    ui::CommandButton& cmdDefaultSettings = add<ui::CommandButton>(&FrameButtons, "cmdDefaultSettings");
    ui::CommandButton& cmdEnd = add<ui::CommandButton>(&FrameButtons, "cmdEnd");

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    // Copies the controls into the public values; with true also writes every
    // setting, the advice level among them, to the settings store.
    void SaveOfficeSettings(bool blnSaveToRegistry);
    // Saves to the store, unloads the Office and shows Reception.
    void cmdContinue_Click() override;
    // The standard settings (asks first unless the reading falls back to them).
    void cmdDefaultSettings_Click();
    // The chances toggle: "Set to Three" / "Set to Zero".
    void cmdResetRuns_Click();

private:
    void optAdvice_Click(int Index);
    void GetOfficeSettingsFromRegistry();
    void SaveOfficeSettingsInRegistry();
    void copyLevelToAdviceWindow();

    bool blnDefaultsWithoutQuestion = false;
};

// Start-up keeps the Office's option handlers quiet while the window loads:
// the flag is the blnResetFP of an Office created afterwards and of one
// already loaded.
void setOfficeResetFlag(bool on);

inline FrmOffice& frmOffice() {
    return ui::formInstance<FrmOffice>();
}

}  // namespace quovix
