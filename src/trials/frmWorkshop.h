#pragma once
// The Workshop, where trial data is made: Step 1 chooses the mode (amend a
// stored static trial set on the display, create a static set from starting
// states, or create a dynamic set from a static one), Step 2 an Environment
// and, in the modes that start from a stored set, Step 3 its static trial
// file. Continue opens the window that does the work, by way of the property
// associations where the display needs them.
//
// Reception, the Wizard and the associations window drive it through its
// controls and its Continue: every handler runs for them as for the user.

#include <QString>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "forms/libFormHandler.h"
#include "trials/WorkshopRules.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/QuovixForm.h"

namespace quovix {

// Lets the display and the trial player read what the Workshop amends, and
// the property-values panel's Auto Trials open the dynamic trial generator.
// Start-up calls it once.
void installWorkshopForDisplay();

class FrmWorkshop : public ui::QuovixForm {
public:
    FrmWorkshop();

    // --- public values
    // True while the objects on the display may be edited with the mouse and keys.
    bool blnChangeAllowedFP = false;
    // The folder of the trial file chosen in Step 3.
    std::filesystem::path strPathFP;

    // --- controls
    ui::Label& lblTitle = add<ui::Label>(this, "lblTitle");
    ui::Label& lblExplanation = add<ui::Label>(this, "lblExplanation");
    ui::Frame& Frame1 = add<ui::Frame>(this, "Frame1");
    ui::ControlArray<ui::OptionButton> optRunMode;  // 0 AMEND static, 1 CREATE static, 2 CREATE dynamic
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

    // Opens the window that does the work for the mode; the associations
    // window calls it again once the associations are made.
    void cmdContinue_Click() override;

    // The trial file of the line chosen in Step 3; empty when none is chosen.
    std::string chosenFileName() const;

private:
    void optRunMode_Click(int Index);
    void cmbEnvironment_Click();
    void cmbFile_Click();
    void cmdReset_Click();
    void FormHeightSetter();
    void stepThreeFilesFill();
    bool trialFileRead(const std::string& fileName);

    // --- where the Workshop hands over to other windows
    void displayColoursSet(const WorkshopDisplayColours& colours);
    void openDisplayForAmending();
    void openPropertyAssociations();
    void openStartingStates();
    void openDynamicGenerator();

    bool blnResetInProgress = false;
    int lngRunMode = -1;
    QString strEnvironmentPrompt;
    QString strFilePrompt;
    std::string strTrialFolder;
    WorkshopHeight heightAtLoad_;
    FormSnapshot snapshot_;
    // The file behind each line of cmbFile.
    std::vector<std::string> trialFiles_;
};

inline FrmWorkshop& frmWorkshop() {
    return ui::formInstance<FrmWorkshop>();
}

}  // namespace quovix
