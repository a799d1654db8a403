#pragma once
// The Office: the user's preferences, seven numbered steps all live at once,
// kept in the settings store between runs (OfficeSettings.h gives the keys).
//
// Start-up loads it hidden before any other window; loading reads the store.
// Continue saves to the store, unloads the window and shows Reception. The
// public values live in the Office's record (common/OfficeValues.h), which
// outlives the window, so the run, the listings and start-up read them also
// after Continue has unloaded it; a change of Steps 2 to 5 reaches them at
// once, a slider's on every change of its value.

#include <cstdint>

#include "common/OfficeValues.h"
#include "shell/OfficeSettings.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/QuovixForm.h"

namespace quovix {

class FrmOffice : public ui::QuovixForm {
public:
    FrmOffice();

    // --- public values: the Office's record, which outlives the window
    bool& blnAllExtsQuovixFP = officeValues().blnAllExtsQuovixFP;
    bool blnResetFP = false;  // while true, optAdvice_Click and sldSetting_Click do nothing
    std::int32_t& lngAutoTileFP = officeValues().lngAutoTileFP;
    std::int32_t& lngFileAssocOppsFP = officeValues().lngFileAssocOppsFP;
    std::int32_t& lngInstructionFormatFP = officeValues().lngInstructionFormatFP;
    std::int32_t& lngLinesMutatedFP = officeValues().lngLinesMutatedFP;
    std::int32_t& lngMutationsPerLineFP = officeValues().lngMutationsPerLineFP;
    std::int32_t& lngRandomLinesFP = officeValues().lngRandomLinesFP;

    // --- controls, in the window's control order
    ui::Label& lblTitle = add<ui::Label>(this, "lblTitle");
    ui::Label& lblExplanation = add<ui::Label>(this, "lblExplanation");
    ui::Frame& Frame01 = add<ui::Frame>(this, "Frame01");
    ui::ControlArray<ui::OptionButton> optAdvice;  // 0 Introductory, 1 Intermediate, 2 Expert
    ui::Frame& Frame02 = add<ui::Frame>(this, "Frame02");
    ui::ControlArray<ui::OptionButton> optInstructionFormat;  // 0 hidden, 1 decimal, 2 binary
    ui::Frame& Frame03 = add<ui::Frame>(this, "Frame03");
    ui::ControlArray<ui::OptionButton> optCodeOutputType;  // 0 Basic, 1 C, 2 both (not visible)
    ui::Frame& Frame04 = add<ui::Frame>(this, "Frame04");
    ui::ControlArray<ui::OptionButton> optAutoTile;  // 0 No, 1 Yes
    ui::Frame& Frame05 = add<ui::Frame>(this, "Frame05");
    ui::ControlArray<ui::OptionButton> optQuovixBackInfo;  // 0 No, 1 Yes
    ui::Frame& Frame06 = add<ui::Frame>(this, "Frame06");
    ui::CommandButton& cmdResetRuns = add<ui::CommandButton>(&Frame06, "cmdResetRuns");
    ui::Label& lblOpportunities = add<ui::Label>(&Frame06, "lblOpportunities");
    ui::TextBox& txtOpportunities = add<ui::TextBox>(&Frame06, "txtOpportunities");
    ui::Frame& Frame07 = add<ui::Frame>(this, "Frame07");
    // 0 random lines %, 1 lines mutated %, 2 mutations per line
    ui::ControlArray<ui::Slider> sldSetting;
    ui::ControlArray<ui::Label> lblSliderSetting;  // left: the setting, its suggestion, the scale's start
    ui::ControlArray<ui::Label> lblSliderEnd;      // right: the scale's end and "Set at: "
    ui::Label& lblRandomLinesValue = add<ui::Label>(&Frame07, "lblRandomLinesValue");
    ui::Label& lblLinesMutatedValue = add<ui::Label>(&Frame07, "lblLinesMutatedValue");
    ui::Label& lblMutationsPerLineValue = add<ui::Label>(&Frame07, "lblMutationsPerLineValue");
    ui::Frame& FrameButtons = add<ui::Frame>(this, "FrameButtons");
    ui::CommandButton& cmdContinue = add<ui::CommandButton>(&FrameButtons, "cmdContinue");
    ui::CommandButton& cmdInformation = add<ui::CommandButton>(&FrameButtons, "cmdInformation");
    ui::CommandButton& cmdDefaultSettings = add<ui::CommandButton>(&FrameButtons, "cmdDefaultSettings");
    ui::CommandButton& cmdEnd = add<ui::CommandButton>(&FrameButtons, "cmdEnd");

    void Form_Load() override;
    void Form_Activate() override;
    // Escape walks back to the caller without writing the store; F1 opens help.
    void Form_KeyDown(int& KeyCode, int Shift) override;

    // Copies the controls into the public values; with true also writes to the
    // settings store every setting changed since the store was read or written.
    void SaveOfficeSettings(bool blnSaveToRegistry);
    // Saves to the store, unloads the Office and shows Reception.
    void cmdContinue_Click() override;
    // The standard settings (asks first unless the reading falls back to them).
    void cmdDefaultSettings_Click();
    // The chances toggle: "Set to Three" / "Set to Zero".
    void cmdResetRuns_Click();
    // Removes this user's associations of the four data-file extensions. No
    // control raises it.
    void cmdDeleteFileAssocs_Click();

private:
    void buildControls();
    void designSteps();
    void designSliders();
    void designButtons();
    void bindHandlers();

    void optAdvice_Click(int Index);
    // The click handler of Steps 2 to 5 (optInstructionFormat, optCodeOutputType,
    // optAutoTile, optQuovixBackInfo): their public values follow the options.
    void optValueStep_Click();
    // Runs on every change of a slider's value: dragged, clicked, keys or code.
    void sldSetting_Click(int Index);
    void cmdInformation_Click();
    void cmdEnd_Click();

    void GetOfficeSettingsFromRegistry();
    void SaveOfficeSettingsInRegistry();
    void copyLevelToAdviceWindow();

    // The option frames' values that have a public value (Steps 2 to 5);
    // a frame with nothing selected leaves its value.
    void publicValuesFollowOptions();
    // A slider's value into its public value and its value label.
    void showSliderValue(int Index);
    // Each stored control set to its value, in table order.
    void showStoredValues(const OfficeStoredValues& values);
    // Each stored control's value as the store takes it.
    OfficeValuesToStore valuesToStore() const;

    bool blnDefaultsWithoutQuestion = false;
    // What this window last took from the store or wrote to it, key by key: a
    // save writes only what the user changed since, so that another copy's
    // changes stay as stored.
    OfficeValuesToStore storeKnown_;
};

// Start-up keeps the Office's option handlers quiet while the window loads:
// the flag is the blnResetFP of an Office created afterwards and of one
// already loaded.
void setOfficeResetFlag(bool on);

inline FrmOffice& frmOffice() {
    return ui::formInstance<FrmOffice>();
}

}  // namespace quovix
