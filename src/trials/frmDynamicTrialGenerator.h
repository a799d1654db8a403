#pragma once
// The dynamic trial generator: from the static trial set in memory, a set of
// trials over a number of steps in which objects move by rules the user
// writes as sentences, one row per moving object: "Move the" <object>
// <action> <destination, angle or rate>. Step 1 confirms the numbers of
// trials and steps; each row is confirmed in turn and reveals the next;
// Continue generates the set and hands it to the naming window.
//
// The Workshop and the property-values panel both open it through OpenFrom,
// which sets it up again whenever the Environment has changed.

#include <QString>
#include <cstdint>
#include <string>

#include "forms/libFormHandler.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/QuovixForm.h"

namespace quovix {

class FrmDynamicTrialGenerator : public ui::QuovixForm {
public:
    FrmDynamicTrialGenerator();

    // --- controls (rows 1 to 7 keep their numbers)
    ui::Label& lblTitle = add<ui::Label>(this, "lblTitle");
    ui::Label& lblGudance1 = add<ui::Label>(this, "lblGudance1");
    ui::Label& lblGudance2 = add<ui::Label>(this, "lblGudance2");
    ui::TextBox& txtTrialProgress = add<ui::TextBox>(this, "txtTrialProgress");
    ui::TextBox& txtStepProgress = add<ui::TextBox>(this, "txtStepProgress");
    ui::Label& lblTrials = add<ui::Label>(this, "lblTrials");
    ui::TextBox& txtTrials = add<ui::TextBox>(this, "txtTrials");
    ui::Label& lblTrialGuidance = add<ui::Label>(this, "lblTrialGuidance");
    ui::Label& lblSteps = add<ui::Label>(this, "lblSteps");
    ui::TextBox& txtSteps = add<ui::TextBox>(this, "txtSteps");
    ui::Label& lblStepsGuidance = add<ui::Label>(this, "lblStepsGuidance");
    ui::CheckBox& chkTrialsAndSteps = add<ui::CheckBox>(this, "chkTrialsAndSteps");
    ui::ControlArray<ui::Frame> Frame1;
    ui::ControlArray<ui::Label> lblMove;
    ui::ControlArray<ui::ComboBox> cmbObjectsLive;
    ui::ControlArray<ui::ComboBox> cmbAction;
    ui::ControlArray<ui::Frame> Frame2;
    ui::ControlArray<ui::TextBox> txtDegrees;
    ui::ControlArray<ui::Frame> Frame4;
    ui::ControlArray<ui::CheckBox> chkDone;
    ui::ControlArray<ui::Frame> Frame5;
    ui::ControlArray<ui::ComboBox> cmbDestinationObject;
    ui::Frame& FrameButtons = add<ui::Frame>(this, "FrameButtons");
    ui::CommandButton& cmdContinue = add<ui::CommandButton>(&FrameButtons, "cmdContinue");
    ui::CommandButton& cmdInformation = add<ui::CommandButton>(&FrameButtons, "cmdInformation");
    ui::CommandButton& cmdReset = add<ui::CommandButton>(&FrameButtons, "cmdReset");
    ui::CommandButton& cmdEnd = add<ui::CommandButton>(&FrameButtons, "cmdEnd");

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    // Shows the window with `caller` as its caller. The number of trials of
    // the static set in memory becomes the limit of Step 1; the window is set
    // up again when the Environment is another than the one it was set up
    // for; openStepOne enables Step 1's numbers and its confirmation.
    void OpenFrom(ui::QuovixForm& caller, bool openStepOne);

    void EnableTrialsAndSteps(bool blnEnabled);
    void FormLayout();
    long FormHeight(int rows) const;
    void ResetAngleText(ui::QuovixForm& MyForm);
    void ResetComboBox(ui::QuovixForm& MyForm);
    void ResetDone(ui::QuovixForm& MyForm);
    // The object's number in the current Environment; -1 when it is not there.
    std::int32_t ObjectNumber(const std::string& strObjectName) const;

    // Generates the trials from the confirmed rows and hands them to the naming window.
    void cmdContinue_Click() override;
    void cmdReset_Click();

    int confirmedRows() const { return lngConfirmedRows; }

private:
    void txtTrials_Change();
    void txtSteps_Change();
    void chkTrialsAndSteps_Click();
    void cmbObjectsLive_Click(int Index);
    void cmbAction_Click(int Index);
    void cmbDestinationObject_Click(int Index);
    void txtDegrees_Change(int Index);
    void chkDone_Click(int Index);
    void SetupObjectsComboBox(int n);

    void buildRows();
    void designControls();
    void bindHandlers();
    void setUpForCurrentEnvironment();
    void stepOneConfirmed();
    void stepOneWithdrawn();
    void rowConfirmed(int i);
    void rowReopened(int i);
    void numberBoxVetted(ui::TextBox& box, const NumericField& field);
    bool generationRun();
    void continueOff();

    bool blnResetInProgress = false;
    // True while the trials are generated: the window is locked but for End.
    bool blnGenerating = false;
    long lngButtonFrameTop = 0;
    int lngConfirmedRows = 0;
    QString strObjectPrompt;
    QString strActionPrompt;
    QString strDestinationPrompt;
    QString strAnglePrompt;
    // The number of trials of the static set the window was opened on.
    std::int32_t lngTrialsLimit = 0;
    // The Environment the window was last set up for.
    std::string strSetUpFor;
    FormSnapshot snapshot_;
};

inline FrmDynamicTrialGenerator& frmDynamicTrialGenerator() {
    return ui::formInstance<FrmDynamicTrialGenerator>();
}

}  // namespace quovix
