#pragma once
// The Stores, where stored trial sets are viewed. This first version holds
// what playing a trial-set file given on the command line drives: the run
// mode options, the environment and file lists, and Continue, which asks for
// the property associations first and then plays the trial set.

#include <QString>
#include <cstdint>
#include <string>

#include "library/prjFileHandlingRoutines.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/QuovixForm.h"

namespace quovix {

// The kind of trial set the trial player plays.
enum class TrialPlayKind { None, Static, Dynamic, Simulation };

class FrmStores : public ui::QuovixForm {
public:
    FrmStores();

    ui::Label& lblTitle = add<ui::Label>(this, "lblTitle");
    ui::Frame& Frame1 = add<ui::Frame>(this, "Frame1");
    ui::ControlArray<ui::OptionButton> optRunMode;  // 0 Static, 1 Dynamic, 2 Simulation
    ui::Frame& Frame2 = add<ui::Frame>(this, "Frame2");
    ui::ComboBox& cmbEnvironment = add<ui::ComboBox>(&Frame2, "cmbEnvironment");
    ui::Frame& Frame3 = add<ui::Frame>(this, "Frame3");
    ui::ComboBox& cmbFile = add<ui::ComboBox>(&Frame3, "cmbFile");
    ui::Frame& FrameButtons = add<ui::Frame>(this, "FrameButtons");
    ui::CommandButton& cmdContinue = add<ui::CommandButton>(&FrameButtons, "cmdContinue");
    ui::CommandButton& cmdEnd = add<ui::CommandButton>(&FrameButtons, "cmdEnd");

    // The trial set read for playing and its kind.
    std::string strTrialSetPathFP;
    TrialPlayKind trialPlayKindFP = TrialPlayKind::None;
    // How often Continue has handed a trial set to the player.
    int trialPlaysStarted = 0;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    // Opens the property associations (with the Stores as their caller) while
    // none are made, otherwise plays the trial set.
    void cmdContinue_Click() override;

private:
    void optRunMode_Click(int Index);
    void cmbEnvironment_Click();
    void cmbFile_Click();
    bool readCommandLineTrialSet();
    void environmentFromTrialSetNames(const TrialSetNames& names);
};

inline FrmStores& frmStores() {
    return ui::formInstance<FrmStores>();
}

}  // namespace quovix
