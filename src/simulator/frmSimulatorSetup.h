#pragma once
// The Simulator Setup window, between the Factory and the run window for a
// class-34 run. Step 1 chooses a trial of the static trial set and the number
// of steps; Step 2 offers the failure, success and end-state criteria sets in
// that order; Step 3 is a grid of nine rows of conditions in which each set is
// entered and, once completed, exported into the criteria array. Continue then
// opens the run window.
//
// The window is loaded once and never unloaded. Setting a control from code
// runs its handler, so the handlers guard themselves: nothing while the window
// resets itself, nothing from the grid while Step 3's frame is disabled, and
// placeholders and grey check boxes are no choice. The controls are the only
// store of the grid; SimulatorArray reads them when a set is completed.
//
// The window's code stands in rooms: its life, Step 1 and the buttons
// (frmSimulatorSetup.cpp), building (frmSimulatorSetupBuild), Step 2's sets
// in their order (frmSimulatorSetupSets) and Step 3's grid
// (frmSimulatorSetupGrid); the rules are SimulatorCriteria's.

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "copies/prjQuovixCopies.h"
#include "factory_run/SimulatorScoring.h"
#include "forms/ProportionalResize.h"
#include "simulator/SimulatorCriteria.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/QuovixForm.h"

namespace quovix {

class FrmSimulatorSetup : public ui::QuovixForm {
public:
    FrmSimulatorSetup();

    // --- public values: the run window reads them (through the program-wide set-up values they name)
    double& dblPointsPerStepFailureFP = SimulatorSetupGP.dblPointsPerStepFailureFP;
    double& dblPointsPerStepSuccessFP = SimulatorSetupGP.dblPointsPerStepSuccessFP;
    std::int32_t& lngNumberOfStepsFP = SimulatorSetupGP.lngNumberOfStepsFP;

    // --- controls
    ui::Label& lblTitle = add<ui::Label>(this, "lblTitle");
    ui::Label& lblExplanation = add<ui::Label>(this, "lblExplanation");
    ui::Frame& Frame1 = add<ui::Frame>(this, "Frame1");
    ui::Label& lblTrials = add<ui::Label>(&Frame1, "lblTrials");
    ui::ComboBox& cmbTrials = add<ui::ComboBox>(&Frame1, "cmbTrials");
    ui::Label& lblSteps = add<ui::Label>(&Frame1, "lblSteps");
    ui::TextBox& txtSteps = add<ui::TextBox>(&Frame1, "txtSteps");
    ui::Frame& Frame2 = add<ui::Frame>(this, "Frame2");
    ui::ControlArray<ui::OptionButton> optCriteria;  // 0 failure, 1 success, 2 end state
    ui::Frame& Frame3 = add<ui::Frame>(this, "Frame3");
    ui::Label& lblExplanation2 = add<ui::Label>(&Frame3, "lblExplanation2");
    // The grid: row i of each array forms row i of conditions.
    ui::ControlArray<ui::Label> lblIf;
    ui::ControlArray<ui::Label> lblBracket1;
    ui::ControlArray<ui::ComboBox> cmbObjectA;
    ui::ControlArray<ui::ComboBox> cmbPropertyA;
    ui::ControlArray<ui::ComboBox> cmbRelationship;
    ui::ControlArray<ui::CheckBox> chkQ1;
    ui::ControlArray<ui::ComboBox> cmbObjectB;
    ui::ControlArray<ui::ComboBox> cmbPropertyB;
    ui::ControlArray<ui::TextBox> txtValue;
    ui::ControlArray<ui::Label> lblBracket2;
    ui::ControlArray<ui::ComboBox> cmbAndOr;
    ui::ControlArray<ui::Label> lblAward;
    ui::ControlArray<ui::CheckBox> chkQ2;
    ui::ControlArray<ui::ComboBox> cmbObjectC;
    ui::ControlArray<ui::ComboBox> cmbPropertyC;
    ui::ControlArray<ui::TextBox> txtAward;
    ui::ControlArray<ui::Label> lblPoints;
    ui::ControlArray<ui::CheckBox> chkDone;
    ui::Label& lblPoints1 = add<ui::Label>(&Frame3, "lblPoints1");
    ui::TextBox& txtPointsPerStep = add<ui::TextBox>(&Frame3, "txtPointsPerStep");
    ui::Label& lblPoints2 = add<ui::Label>(&Frame3, "lblPoints2");
    ui::CheckBox& chkCompleted = add<ui::CheckBox>(&Frame3, "chkCompleted");
    ui::Frame& FrameButtons = add<ui::Frame>(this, "FrameButtons");
    ui::CommandButton& cmdContinue = add<ui::CommandButton>(&FrameButtons, "cmdContinue");
    ui::CommandButton& cmdInformation = add<ui::CommandButton>(&FrameButtons, "cmdInformation");
    ui::CommandButton& cmdReset = add<ui::CommandButton>(&FrameButtons, "cmdReset");
    ui::CommandButton& cmdEnd = add<ui::CommandButton>(&FrameButtons, "cmdEnd");

    // --- events and public procedures
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    // Walked back to from the run window: every criteria set is offered again, to be looked at.
    void walkedBackTo(ui::QuovixForm& from) override;

    // The Factory opens the window for a class-34 run.
    void SimulatorBeginSetUp();
    // The grid's placeholder texts.
    void Frame3ResetText();
    // The three criteria options for a stage: 0, 1, 2 offer that set (selected when pressed), 9 none,
    // 99 all three, -1 none and none selected.
    void CriteriaButtonsSet(int lngButton, bool blnButtonPressed);
    // Copies the grid into set lngArrayNumber (1 to 3) of the criteria array. The copy runs only from the
    // grid to the array: blnSetControls is always false.
    void SimulatorArray(int lngArrayNumber, bool blnSetControls);
    void cmdContinue_Click() override;
    // Step 1 again, as Reset makes it once the user has chosen the reset in place.
    void replayReset() override;

    // The grid as its controls hold it (what SimulatorArray exports).
    CriteriaGridContents gridContents() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildGrid();
    void designWindow();
    void designGrid();
    void bindHandlers();

    // Step 1
    void Frame1Reset();
    void cmbTrials_Click();
    void txtSteps_Change();
    // Step 2 and the sets' sequence
    void optCriteria_Click(int Index);
    void Frame3ComboBoxFiller(int option);
    void Frame3ControlHider(ui::Control& control, bool show);
    void cmbAndOr_Click(int Index);
    void connectorFailureOrSuccess(int i, int connector);
    void connectorEndState(int i, int connector);
    void txtPointsPerStep_Change();
    void chkCompleted_Click();
    bool pointsPerStepRefused();
    void setCompleted(int option);
    // The blank grid
    void Frame3Reset(int lngIndex, const ui::Control* ctlStart);
    void CriteriaDisplay();
    // One row of conditions
    void cmbObjectA_Click(int Index);
    void cmbPropertyA_Click(int Index);
    void cmbRelationship_Click(int Index);
    void cmbObjectB_Click(int Index);
    void cmbPropertyB_Click(int Index);
    void cmbObjectC_Click(int Index);
    void cmbPropertyC_Click(int Index);
    void chkQ1_Click(int Index);
    void chkQ2_Click(int Index);
    void txtValue_Change(int Index);
    void txtAward_Change(int Index);
    void chkDone_Click(int Index);
    // The row handlers' shared parts
    bool gridEventIgnored() const;
    bool comboEventIgnored(const ui::ComboBox& box) const;
    void rowEventOpened(const std::string& control, int i, const std::string& value, const std::string& item);
    void comboChosen(const char* control, ui::ControlArray<ui::ComboBox>& boxes, int i,
                     ui::ControlArray<ui::ComboBox>& next);
    void questionBoxClicked(ui::ControlArray<ui::CheckBox>& question, int i,
                            ui::ControlArray<ui::ComboBox>& object, ui::ControlArray<ui::ComboBox>& property,
                            ui::ControlArray<ui::TextBox>& number);
    void numberBoxChanged(ui::ControlArray<ui::TextBox>& boxes, int i, bool award);
    // The buttons
    void cmdReset_Click();
    void backToStepOne(bool refillTrials);
    void FormResize();

    // Records the user's choice for the script, and keeps it for the read-only replay of the criteria.
    void recordChoice(const std::string& control, int index, const std::string& value,
                      const std::string& item);
    // What the user's choices on this window were, as script records (none while walking back).
    std::vector<ScriptRecord> criteriaRecords_;

    void markNext(ui::Control& control, bool next);
    void continueOff();
    std::string setUpKey() const;

    bool blnResetInProgress = false;
    bool blnDisplaying = false;
    int lngCriteriaSetDone = 0;
    int lngCriteriaSetChosen = 0;
    // The Environment and trial set the criteria are entered for.
    std::string strCriteriaKey;
    ProportionalResize resize_;
};

inline FrmSimulatorSetup& frmSimulatorSetup() {
    return ui::formInstance<FrmSimulatorSetup>();
}

}  // namespace quovix
