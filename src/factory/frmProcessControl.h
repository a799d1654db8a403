#pragma once
// Process Control: the set-up of a dynamic run (classes 21 to 24), which the
// Factory's Continue opens in place of the run window. It lists the
// properties of the dynamic trial set that change from one step to the next,
// proposes for each the step its change is to be learnt from and shows the
// two values involved; the user ticks the properties to find and chooses to
// find one Sub Method per property, one after the other (Sequential), or one
// Full Method for all of them (Simultaneous). Experiment lists any single
// object's changing properties, for interest only.
//
// Continue starts the sequence of runs (ProcessControlSequence.h) and
// returns; this window hides and the sequence opens a fresh run window for
// each run, through the run window's public members only.

#include <QString>
#include <QTimer>
#include <cstdint>
#include <vector>

#include "factory/ProcessControlRows.h"
#include "factory/ProcessControlSequence.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/QuovixForm.h"
#include "ui/ScrollPanel.h"

namespace quovix {

class FrmProcessControl : public ui::QuovixForm, private ProcessControlHost {
public:
    FrmProcessControl();
    ~FrmProcessControl() override;

    // --- public values
    // The mode chosen in Step 3: 0 none yet, 1 Sequential, 2 Simultaneous.
    std::int32_t lngUsualSeqntSimul_012FP = 0;
    // Set when the user chose on a run window to review a Method, which
    // abandons a Sequential sequence.
    bool blnAbortSequenceFP = false;
    // False while a run of the sequence searches; true once its end came.
    bool blnProceedToNextMethodFP = false;

    // --- controls
    ui::Label& lblTitle = add<ui::Label>(this, "lblTitle");
    ui::Frame& Frame1 = add<ui::Frame>(this, "Frame1");
    ui::ControlArray<ui::Label> lblDetails;    // 1 to 8
    ui::ControlArray<ui::TextBox> txtDetails;  // 1 to 8
    ui::Frame& Frame2 = add<ui::Frame>(this, "Frame2");
    ui::ControlArray<ui::OptionButton> optProceed;  // 0 Experiment, 1 Proceed
    ui::ComboBox& cmbObjects = add<ui::ComboBox>(&Frame2, "cmbObjects");
    ui::Frame& Frame3 = add<ui::Frame>(this, "Frame3");
    ui::CheckBox& chkSelectAll = add<ui::CheckBox>(&Frame3, "chkSelectAll");
    ui::Label& Label1 = add<ui::Label>(&Frame3, "Label1");
    ui::Label& Label2 = add<ui::Label>(&Frame3, "Label2");
    ui::Label& Label3 = add<ui::Label>(&Frame3, "Label3");
    ui::TextBox& txtTrial = add<ui::TextBox>(&Frame3, "txtTrial");
    ui::Label& Label4 = add<ui::Label>(&Frame3, "Label4");
    ui::Label& Label5 = add<ui::Label>(&Frame3, "Label5");
    ui::ScrollPanel& panRows = *new ui::ScrollPanel(&Frame3, "panRows");
    // The property rows 0 to 31 on the scrolled panel of Frame3.
    ui::ControlArray<ui::CheckBox> chkProperty;
    ui::ControlArray<ui::TextBox> txtProperty;
    ui::ControlArray<ui::TextBox> txtStepA;
    ui::ControlArray<ui::TextBox> txtValueA;
    ui::ControlArray<ui::TextBox> txtStepB;
    ui::ControlArray<ui::TextBox> txtValueB;
    ui::Frame& Frame4 = add<ui::Frame>(this, "Frame4");
    ui::ControlArray<ui::OptionButton> optMethodMode;  // 0 Sequential, 1 Simultaneous
    ui::Frame& FrameButtons = add<ui::Frame>(this, "FrameButtons");
    ui::CommandButton& cmdContinue = add<ui::CommandButton>(&FrameButtons, "cmdContinue");
    ui::CommandButton& cmdInformation = add<ui::CommandButton>(&FrameButtons, "cmdInformation");
    ui::CommandButton& cmdReset = add<ui::CommandButton>(&FrameButtons, "cmdReset");
    ui::CommandButton& cmdEnd = add<ui::CommandButton>(&FrameButtons, "cmdEnd");

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    // The Factory calls it each time it opens this window: the program-wide
    // object values, the Background and the object list for the Environment
    // and objects chosen there, and the window back to its opened state.
    void ProcessControlBeginSetUp();
    // Starts the sequence of runs in the mode chosen.
    void cmdContinue_Click() override;
    // The window as Reset leaves it once the user has chosen the reset in place.
    void replayReset() override;

    // The sequence (what it is doing; tests read it).
    const ProcessControlSequence& sequence() const { return sequence_; }

private:
    // --- set-up
    void buildBackground();
    void buildSteps();
    void buildRows();
    void bindHandlers();
    void objectListFill();
    void titleShown();
    void openedState();
    void optProceed_Click(int Index);
    void proceedObjectChoice();
    void cmbObjects_Click();
    void chkSelectAll_Click();
    void chkProperty_Click(int Index);
    void txtProperty_Change(int Index);
    void txtStepA_Change(int Index);
    void txtStepB_Change(int Index);
    void rowTextRecorded(const char* procedure, ui::TextBox& box);
    void txtTrial_Change();
    void optMethodMode_Click(int Index);
    void cmdReset_Click();
    void resetInPlace();
    void ProcessControlFinalSetUp(bool blnFactoryObjects, bool& blnRowsListed);
    void rowsShow(const std::vector<ProcessControlRow>& rows);
    void rowsHeight(int listed);
    void ValueSetter();
    void valueBoxesSet(int row, const QString& first, const QString& second);
    void FormHeightAndFrameSetter();
    void rowBoxesEnable(int row, bool enable);
    bool rowTakesPart(int row) const;
    std::vector<RowChoice> rowChoices() const;
    void continueGreen(bool enable);

    // --- the sequence
    std::vector<SequenceRun> sequenceRuns(SequenceMode mode);
    void rowStepsCommitted();
    void runEndReceived(std::uint64_t runId, RunEndReason reason);
    void tmrReview_Timer();
    void prepareRun(const SequenceRun& run, SequenceMode mode) override;
    void openRunWindow(const SequenceRun& run, SequenceMode mode, std::uint64_t runId) override;
    void replayRunSetup(SequenceMode mode) override;
    void closeRunWindow() override;
    void abandonAdvice(const SequenceRun& run) override;
    void closingAdvice() override;
    void endProgram() override;

    // While a Sequential run is awaited: has the run window begun a review?
    // (Not one of the window's controls: the frame helpers take every control for one with a container.)
    QTimer tmrReview;
    bool blnResetting = false;
    bool blnProceedChosen = false;
    // While Proceed of classes 23 and 24 chooses the first object, which lists nothing by itself.
    bool blnObjectChoiceQuiet = false;
    QString strObjectsPrompt;
    ProcessControlSequence sequence_{*this};
};

inline FrmProcessControl& frmProcessControl() {
    return ui::formInstance<FrmProcessControl>();
}

}  // namespace quovix
