#pragma once
// The Factory, where a run is set up in six steps. This first version holds
// what start-up and the review of a Method file given on the command line
// drive: Step 1's script list (replaying a stored script goes to the script
// player, installed with setScriptReplayer), the general and specific class
// options, the environment and problem lists, and Continue, which opens the
// run window for classes 1 to 3.

#include <QString>
#include <cstdint>
#include <functional>
#include <string>

#include "language/CurrentEnvironment.h"  // lngMethodClassGP
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/QuovixForm.h"

namespace quovix {

// The script player: replays the script file with that name from the
// Factory's script folder. It vets the script before anything of it runs.
// Until one is installed a chosen script is not replayed.
using ScriptReplayer = std::function<void(const std::string& scriptFileName)>;
void setScriptReplayer(ScriptReplayer replayer);
bool scriptReplayerInstalled();

class FrmFactory : public ui::QuovixForm {
public:
    FrmFactory();

    ui::Label& lblTitle = add<ui::Label>(this, "lblTitle");
    ui::Frame& Frame1 = add<ui::Frame>(this, "Frame1");
    ui::CheckBox& chkScript = add<ui::CheckBox>(&Frame1, "chkScript");
    ui::ComboBox& cmbScript = add<ui::ComboBox>(&Frame1, "cmbScript");
    ui::Frame& Frame2 = add<ui::Frame>(this, "Frame2");
    ui::ControlArray<ui::OptionButton> optMethodType;  // 0 MATHS .. 3 SIMULATOR
    ui::Frame& Frame3 = add<ui::Frame>(this, "Frame3");
    ui::ControlArray<ui::OptionButton> optClass;  // the specific class X1 .. X4
    ui::Frame& Frame4 = add<ui::Frame>(this, "Frame4");
    ui::ComboBox& cmbEnvironment = add<ui::ComboBox>(&Frame4, "cmbEnvironment");
    ui::Frame& Frame6 = add<ui::Frame>(this, "Frame6");
    ui::ControlArray<ui::OptionButton> optObjectAndProblem;
    ui::ComboBox& cmbProblem = add<ui::ComboBox>(&Frame6, "cmbProblem");
    ui::Frame& FrameButtons = add<ui::Frame>(this, "FrameButtons");
    ui::CommandButton& cmdContinue = add<ui::CommandButton>(&FrameButtons, "cmdContinue");
    ui::CommandButton& cmdEnd = add<ui::CommandButton>(&FrameButtons, "cmdEnd");

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    // Puts the steps back: Step 1 emphasised, the script list refilled.
    void FormReset();
    // One entry per file of the Factory's script folder: its number filled
    // out with "0" to the width of the count, four blanks and the file name.
    void ScriptComboBoxFiller();
    // Opens the run window for classes 1 to 3.
    void cmdContinue_Click() override;

private:
    void chkScript_Click();
    void cmbScript_Click();
    void optMethodType_Click(int Index);
    void optClass_Click(int Index);
    void cmbEnvironment_Click();
    void optObjectAndProblem_Click(int Index);
    void cmbProblem_Click();
    void fillEnvironmentList();
    void fillProblemList();
};

inline FrmFactory& frmFactory() {
    return ui::formInstance<FrmFactory>();
}

}  // namespace quovix
