#pragma once
// The Stores, where stored trial sets are viewed: three steps (the mode, an
// Environment that holds trial sets of that mode, a file), then Continue shows
// the full-screen display and the trial player in the mode's state, once the
// property associations are made. Nothing is created or changed here.
//
// Start-up drives the same steps for a trial-set file named on the command
// line; the trial player's Next File moves on to the next file of the list.

#include <filesystem>
#include <string>

#include "forms/libFormHandler.h"
#include "library/prjFileHandlingRoutines.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/QuovixForm.h"

namespace quovix {

class FrmStores : public ui::QuovixForm {
public:
    FrmStores();

    ui::Label& lblTitle = add<ui::Label>(this, "lblTitle");
    ui::Label& lblExplanation = add<ui::Label>(this, "lblExplanation");
    ui::Frame& Frame1 = add<ui::Frame>(this, "Frame1");
    ui::ControlArray<ui::OptionButton> optRunMode;  // 0 Static, 1 Dynamic, 2 Simulation
    ui::Label& lblHeading = add<ui::Label>(&Frame1, "lblHeading");
    ui::ControlArray<ui::Label> lblClasses;
    ui::Frame& Frame2 = add<ui::Frame>(this, "Frame2");
    ui::ComboBox& cmbEnvironment = add<ui::ComboBox>(&Frame2, "cmbEnvironment");
    ui::Frame& Frame3 = add<ui::Frame>(this, "Frame3");
    ui::ComboBox& cmbFile = add<ui::ComboBox>(&Frame3, "cmbFile");
    ui::Frame& FrameButtons = add<ui::Frame>(this, "FrameButtons");
    ui::CommandButton& cmdContinue = add<ui::CommandButton>(&FrameButtons, "cmdContinue");
    ui::CommandButton& cmdInformation = add<ui::CommandButton>(&FrameButtons, "cmdInformation");
    ui::CommandButton& cmdReset = add<ui::CommandButton>(&FrameButtons, "cmdReset");
    ui::CommandButton& cmdEnd = add<ui::CommandButton>(&FrameButtons, "cmdEnd");

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    // Plays the file read, or opens the property associations first (with
    // the Stores as their caller, whose Continue they run again).
    void cmdContinue_Click() override;
    // The file step: reads the chosen file (or the command line's).
    void cmbFile_Click();
    void cmdReset_Click();
    // Back from the trial player with Escape, the Stores looks as a walk back
    // leaves it, but Reset stays usable: it is how another mode or
    // Environment is chosen.
    void walkedBackFromPlayer();

private:
    void optRunMode_Click(int Index);
    void cmbEnvironment_Click();
    bool fileRead(const std::filesystem::path& path);
    std::filesystem::path chosenFilePath();

    bool blnResetting = false;
    std::string strEnvironmentPrompt;
    std::string strFilePrompt;
    std::string strEnvironmentFolder;
    std::string strRunMode;
    FormSnapshot snapshot_;
};

inline FrmStores& frmStores() {
    return ui::formInstance<FrmStores>();
}

}  // namespace quovix
