#pragma once
// The Factory, where a run is set up in six steps: Step 1 records a new
// key-stroke script or replays a stored one; Step 2 chooses the general class
// of Method and Step 3 the specific class (with the run settings they fix);
// Step 4 an Environment of the Library, which is built and compiled; Step 5 a
// stored trial set; Step 6 a problem and, by class, the objects R and S.
// Continue sends an object class to the property associations first, works
// out the problem set, names the run and opens the window that carries the
// run on.
//
// Start-up, the Wizard and the script player drive the window by setting its
// controls: every handler runs for them as it does for the user.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/libFilehandling.h"
#include "forms/libFormHandler.h"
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

// Lets the run window read what the Factory chose (its Background
// Information). Start-up calls it once.
void installFactoryChoices();

struct ClassFlow;

class FrmFactory : public ui::QuovixForm {
public:
    FrmFactory();

    // --- public values
    std::int32_t lngBox1_FP = 0;  // the primary (class 34: intelligent) object; 0 until chosen
    std::int32_t lngBox2_FP = 0;  // the secondary object; 0 until chosen
    std::string strFileNameFP;    // the trial-set file chosen, "Not applicable" after a reset

    // --- controls
    ui::Label& lblTitle = add<ui::Label>(this, "lblTitle");
    ui::Frame& Frame1 = add<ui::Frame>(this, "Frame1");
    ui::CheckBox& chkScript = add<ui::CheckBox>(&Frame1, "chkScript");
    ui::ComboBox& cmbScript = add<ui::ComboBox>(&Frame1, "cmbScript");
    ui::Frame& Frame2 = add<ui::Frame>(this, "Frame2");
    ui::ControlArray<ui::OptionButton> optMethodType;  // 0 MATHS .. 3 SIMULATOR
    ui::ControlArray<ui::Label> lblClasses;
    ui::ControlArray<ui::Label> lblType;
    ui::Frame& Frame3 = add<ui::Frame>(this, "Frame3");
    ui::ControlArray<ui::OptionButton> optClass;  // the specific class
    ui::ControlArray<ui::Label> lblClass;
    ui::ControlArray<ui::Label> lblReturn;
    ui::Frame& Frame4 = add<ui::Frame>(this, "Frame4");
    ui::ComboBox& cmbEnvironment = add<ui::ComboBox>(&Frame4, "cmbEnvironment");
    ui::Frame& Frame5 = add<ui::Frame>(this, "Frame5");
    ui::ComboBox& cmbFile = add<ui::ComboBox>(&Frame5, "cmbFile");
    ui::Frame& Frame6 = add<ui::Frame>(this, "Frame6");
    ui::ControlArray<ui::OptionButton> optObjectAndProblem;  // 0 standard, 1 the user's problems
    ui::ComboBox& cmbProblem = add<ui::ComboBox>(&Frame6, "cmbProblem");
    ui::ComboBox& cmbBox1 = add<ui::ComboBox>(&Frame6, "cmbBox1");
    ui::ComboBox& cmbBox2 = add<ui::ComboBox>(&Frame6, "cmbBox2");
    ui::Frame& FrameButtons = add<ui::Frame>(this, "FrameButtons");
    ui::CommandButton& cmdContinue = add<ui::CommandButton>(&FrameButtons, "cmdContinue");
    ui::CommandButton& cmdInformation = add<ui::CommandButton>(&FrameButtons, "cmdInformation");
    ui::CommandButton& cmdReset = add<ui::CommandButton>(&FrameButtons, "cmdReset");
    ui::CommandButton& cmdEnd = add<ui::CommandButton>(&FrameButtons, "cmdEnd");

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    // Puts all six steps back: Step 1 emphasised, the others disabled, the
    // script list refilled.
    void FormReset();
    // One entry per file of the Factory's script folder: its number filled
    // out with "0" to the width of the count, four blanks and the file name.
    void ScriptComboBoxFiller();
    // Ends the set-up and opens the window that carries the run on.
    void cmdContinue_Click() override;
    // The reset in place, then Step 2 open as the user's tick of the script
    // box opened it after the reset (a tick no script records).
    void replayReset() override;

private:
    // Step 1
    void chkScript_Click();
    void cmbScript_Click();
    // Step 1 done with a script to record or play: Step 2 is next.
    void stepTwoOpenedForScript();
    // Steps 2 and 3
    void optMethodType_Click(int Index);
    void optClass_Click(int Index);
    void SetSystemValues();
    void generalClassRows(int general);
    // Step 4
    void cmbEnvironment_Click();
    void stepFiveFilesFill(const ClassFlow& flow);
    // Step 5
    void cmbFile_Click();
    bool trialSetRead(const std::string& fileName);
    void stepSixOpen(const ClassFlow& flow);
    // Step 6
    void Frame6Settings(std::int32_t methodClass);
    void optObjectAndProblem_Click(int Index);
    void cmbBox1_Click();
    void cmbBox2_Click();
    std::optional<std::int32_t> objectChosen(ui::ComboBox& box);
    void cmbProblem_Click();
    bool ProblemReadFromDisk();
    void ComboBoxFiller(int mode);
    void problemSetFill(std::int32_t methodClass);
    void continueReady();
    void continueNotReady();
    // The buttons
    void cmdReset_Click();
    // What Reset does once the user has chosen the reset in place.
    void resetInPlace();
    // Continue's parts
    bool problemSetMade();
    bool runTitleMade();
    void scriptRenamed();
    bool nextWindowOpened();
    bool openProcessControl();
    bool openSimulatorSetup();
    void stepsFourToSixKeep();
    void stepsFourToSixRestore();
    void continueRefused();

    void fillCombo(ui::ComboBox& box, const ComboBoxContent& content, std::vector<std::string>* files);
    std::int32_t objectCount() const;

    bool blnResetting = false;
    std::string strTrialType = "None";
    QString strScriptPrompt;
    QString strPrimaryPrompt;
    QString strSecondaryPrompt;
    std::array<QString, 2> strProblemPrompts;
    std::array<long, 3> lngRowTops{};
    bool blnPrimaryListFilled = false;
    FormSnapshot disableSnapshot_;
    // The file behind each row of the script, trial-set and problem lists.
    std::vector<std::string> scriptFiles_;
    std::vector<std::string> trialFiles_;
    std::vector<std::string> problemFiles_;
    // Steps 4 to 6 as they were before Continue sent the user to the property associations.
    struct KeptControl {
        ui::Control* control;
        bool enabled;
        long foreColour;
        bool bold;
    };
    std::vector<KeptControl> keptSteps_;
};

inline FrmFactory& frmFactory() {
    return ui::formInstance<FrmFactory>();
}

}  // namespace quovix
