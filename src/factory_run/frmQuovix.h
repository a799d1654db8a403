#pragma once
// The run window: the set-up steps of a Factory run, the search with its live
// statistics, Pause and Pool Save, and the review of a pasted Method stepped
// with the function keys.
//
// The search runs inside Continue on this thread, as a click's handler; the
// runner pumps pending events every few pages, so Pause, Pool Save and End
// are answered between two pages. Every choice on the set-up steps is
// reported to the script recorder first, so a run can be replayed.
//
// The window's code stands in rooms, each a file of its own: its life and
// layout (frmQuovix.cpp), building (frmQuovixBuild), the set-up steps
// (frmQuovixSteps), the Method box of a review (frmQuovixMethodBox),
// Continue and the search (frmQuovixRun), and the review (frmQuovixReview).

#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "factory_run/QuovixRunWriters.h"
#include "factory_run/ReviewStepper.h"
#include "factory_run/RunReports.h"
#include "factory_run/SearchRunner.h"
#include "factory_run/SimulatorScoring.h"
#include "library/prjLibrary.h"  // blnFatalErrorGP
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/QuovixForm.h"
#include "ui/RichTextBox.h"

namespace quovix {

// True while the run window reviews a given Method (Step 1 "Yes").
extern bool blnReviewMethodGP;
// blnFatalErrorGP, set by a fatal advice during a review, is kept with the
// Library (prjLibrary.h), whose content vetting sets it too.

// Live rows and background rows of the window.
inline constexpr int kLiveRows = 23;
inline constexpr int kBackRows = 13;

class FrmQuovix : public ui::QuovixForm {
public:
    FrmQuovix();
    ~FrmQuovix() override;

    // --- public values
    bool blnRefreshFormSequenceFP = false;
    bool blnSkipTimerFP = false;
    std::chrono::system_clock::time_point dteStartedFP{};
    std::int32_t lngIntelligentObjectFP = 0;
    std::int32_t lngProgLinesFP = 0;
    std::int32_t lngStepNumberFP = 1;
    // The class the window was opened for; the steps read lngMethodClassGP.
    std::int32_t lngMethodClassFP = 0;
    // A sequential Process Control run ends the search after its first success.
    bool blnStopAfterSuccessFP = false;

    // --- controls
    ui::Label& lblTitle = add<ui::Label>(this, "lblTitle");
    ui::Label& lblFocus = add<ui::Label>(this, "lblFocus");

    ui::Frame& FrameA = add<ui::Frame>(this, "FrameA");
    ui::CheckBox& chkBackgroundInfoShow = add<ui::CheckBox>(&FrameA, "chkBackgroundInfoShow");
    ui::ControlArray<ui::Label> lblBackTitle;
    ui::ControlArray<ui::Label> lblBackValue;

    ui::Frame& Frame1 = add<ui::Frame>(this, "Frame1");
    ui::ControlArray<ui::OptionButton> optSpecificMethod;  // 0 No (create), 1 Yes (review)
    ui::CommandButton& cmdClearRTB = add<ui::CommandButton>(&Frame1, "cmdClearRTB");
    ui::CheckBox& chkContinue = add<ui::CheckBox>(&Frame1, "chkContinue");
    ui::RichTextBox& rtbProg = add<ui::RichTextBox>(&Frame1, "rtbProg");

    ui::Frame& Frame2 = add<ui::Frame>(this, "Frame2");
    ui::ControlArray<ui::OptionButton> optLineLibrary;  // 0 do not use, 1 use

    ui::Frame& Frame3 = add<ui::Frame>(this, "Frame3");
    ui::ControlArray<ui::OptionButton> optDecimals;  // "6" .. "12", "15"
    ui::TextBox& txtScoreSuccess = add<ui::TextBox>(&Frame3, "txtScoreSuccess");

    ui::Frame& Frame4 = add<ui::Frame>(this, "Frame4");
    ui::ComboBox& cmbPageLines = add<ui::ComboBox>(&Frame4, "cmbPageLines", -1, true);

    ui::Frame& Frame5 = add<ui::Frame>(this, "Frame5");
    ui::ComboBox& cmbMathsTrials = add<ui::ComboBox>(&Frame5, "cmbMathsTrials", -1, true);
    ui::ControlArray<ui::OptionButton> optSingleStep;  // 0 multiple, 1 single

    ui::Frame& Frame8 = add<ui::Frame>(this, "Frame8");
    ui::Label& lblTrial = add<ui::Label>(&Frame8, "lblTrial");
    ui::ComboBox& cmbTrial = add<ui::ComboBox>(&Frame8, "cmbTrial", -1, true);
    ui::ComboBox& cmbStep = add<ui::ComboBox>(&Frame8, "cmbStep", -1, true);
    ui::ControlArray<ui::Label> lblRandS;
    ui::ControlArray<ui::TextBox> txtRandS;
    ui::ControlArray<ui::Label> lblParameter;
    ui::ControlArray<ui::TextBox> txtValue;  // ax, bx, cx, dx
    ui::Label& lblScore = add<ui::Label>(&Frame8, "lblScore");
    ui::TextBox& txtScore = add<ui::TextBox>(&Frame8, "txtScore");
    ui::Label& lblMessage = add<ui::Label>(&Frame8, "lblMessage");
    ui::TextBox& txtMessage = add<ui::TextBox>(&Frame8, "txtMessage");
    ui::Label& lblCurrentLine = add<ui::Label>(&Frame8, "lblCurrentLine");
    ui::TextBox& txtCurrentLine = add<ui::TextBox>(&Frame8, "txtCurrentLine");
    ui::Label& lblTotalLines = add<ui::Label>(&Frame8, "lblTotalLines");
    ui::TextBox& txtTotalLines = add<ui::TextBox>(&Frame8, "txtTotalLines");
    ui::Label& lblTopLines = add<ui::Label>(&Frame8, "lblTopLines");
    ui::TextBox& txtTopLines = add<ui::TextBox>(&Frame8, "txtTopLines");
    ui::Label& lblF7F8Presses = add<ui::Label>(&Frame8, "lblF7F8Presses");
    ui::TextBox& txtF7F8Presses = add<ui::TextBox>(&Frame8, "txtF7F8Presses");

    ui::Frame& Frame6 = add<ui::Frame>(this, "Frame6");
    ui::ControlArray<ui::Label> lblLiveTitle;
    ui::ControlArray<ui::Label> lblLiveValue;

    ui::Frame& FrameButtons = add<ui::Frame>(this, "FrameButtons");
    ui::CommandButton& cmdContinue = add<ui::CommandButton>(&FrameButtons, "cmdContinue");
    ui::CommandButton& cmdInformation = add<ui::CommandButton>(&FrameButtons, "cmdInformation");
    ui::CommandButton& cmdReset = add<ui::CommandButton>(&FrameButtons, "cmdReset");
    ui::CommandButton& cmdEnd = add<ui::CommandButton>(&FrameButtons, "cmdEnd");
    ui::CommandButton& cmdPause = add<ui::CommandButton>(&FrameButtons, "cmdPause");
    ui::RichTextBox& rtbButtons = add<ui::RichTextBox>(&FrameButtons, "rtbButtons");

    ui::Timer& Timer1 = add<ui::Timer>(this, "Timer1");
    ui::Timer& Timer2 = add<ui::Timer>(this, "Timer2");

    // --- events and procedures
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Resize();

    // The set-up layout; also what Reset Form puts back.
    void FormResetLayout();
    // Stacks the visible frames in one column and sets the window's height.
    void FormHeightSetter(bool centre);
    void FrameButtonsLayout(bool legend);

    // Step 1 to Step 5 and the class 34 steps.
    void optSpecificMethod_Click(int Index);
    void optLineLibrary_Click(int Index);
    void optDecimals_Click(int Index);
    void cmbPageLines_Click();
    void cmbMathsTrials_Click();
    void optSingleStep_Click(int Index);
    void txtScoreSuccess_Change();

    // The Method box of a review.
    void cmdClearRTB_Click();
    void chkContinue_Click();
    // Checks the Method box and rewrites it; strMessage is set when the Method is refused.
    void ReviewMethodSetup(std::string& strMessage);
    std::string LinesOfCodeInReview() const;
    // The help the Method box starts with, for lngMethodClassGP.
    std::string rtbMessage() const;
    // Refills the lists as asked and empties the result boxes (R and S too when asked).
    void ClearBoxes(bool fillTrials, bool fillTrialsAndSteps, bool clearRandS);
    // The trial and step lists: "1" to lngTrialsGP / lngStepsGP, nothing chosen.
    void cmbTrialFill();
    void cmbStepFill();
    void rtbProg_Click();
    void cmbTrial_Click();
    void cmbStep_Click();
    void txtRandS_Change(int Index);
    // Puts the display's picture of the trial and step under review, with its
    // fore colour, into the review state window (object classes only).
    void ImageUpdater();

    // Starts the run or the review.
    void cmdContinue_Click() override;
    // The set-up layout again, as Reset lays it out once the user has chosen the reset in place.
    void replayReset() override;
    void cmdPause_Click();
    void cmdInformation_Click();
    void cmdReset_Click();
    void resetInPlace();
    void cmdEnd_Click();
    void chkBackgroundInfoShow_Click();
    void Timer1_Timer();
    void Timer2_Timer();

    // The live rows from a snapshot of the run (ScreenShow).
    void ScreenShow(const LiveSnapshot& snapshot);

    // The running search, while Continue runs it; nullptr otherwise.
    SearchRunner* searchRunner() const { return runner_.get(); }
    // How the last search ended.
    const RunEnd& lastRunEnd() const { return lastRunEnd_; }
    // The review of the pasted Method.
    ReviewStepper& reviewStepper() { return stepper_; }
    bool paused() const { return blnPaused; }
    // Successes this window has found.
    std::int32_t successCount() const { return lngSuccessCount; }

    // What a class-34 run or review hands to the simulator: the Simulator set-up's trial, criteria, steps
    // and points, with this window's intelligent object and single-step choice.
    SimulationRunInput simulationInput() const;

    // Tests and Process Control may give the run settings the Factory would
    // (pool size, intervals, limits); unset they come from the pseudo-constants.
    std::function<void(SearchSettings&)> adjustSearchSettings;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void buildStepFrames();
    void buildButtons();
    void buildBackgroundRows();
    void buildLiveRows();
    void buildReviewBoxes();
    void bindHandlers();
    void runKeyDown(int KeyCode, int Shift);
    bool stepEntryRefused(bool choiceMade) const;
    void step1Review();
    void showRegisterBoxes(bool shown);
    void step1Create();
    void step1CreateSimulation();
    void fillPageLines();
    void backgroundFromSetUp();
    void enableContinueForRun();
    // Continue enabled and marked as the next thing to press, or neither.
    void offerContinue(bool offered);
    void sizeMethodBoxForReview();
    void methodEntryLayout();
    void methodOffered();
    void reviewTrialOffered();
    bool runStart();
    bool runChoicesAccepted();
    void runStartLayout();
    bool vetTypedSuccessScore();
    void runLayout();
    void runSearch();
    SearchSettings searchSettings();
    RunFilesContext runFilesContext() const;
    void methodNamesToEngine() const;
    void periodicCheck();
    void runEndedLayout();
    ReviewSetup reviewSetup() const;
    ReviewOutcome choiceBeforeReview(bool trial, int index) const;
    void reviewStart();
    void reviewScriptEnds();
    void reviewStartLayout();
    void reviewInputBoxesEnabled();
    void reviewStartAdviceAndLegend();
    void showReviewState();
    void refreshReviewState();
    void GridAndStepUpdater(std::int32_t first, std::int32_t last);
    void applyReviewOutcome(const ReviewOutcome& outcome);
    void showReviewDisplay();
    void colourMethodBox(long start, long length, long colour);
    void colourMethodLine(int textLine, long colour);
    void poolSave();
    RunReportContext reportContext() const;
    void successShown(const SuccessFound& found);
    void clearRunTimers();

    QString strPageLinesText;
    QString strStep1Caption;
    QString strStep5Caption;
    long lngStep1FrameHeight = 0;
    long lngBackgroundFrameHeight = 0;
    long lngButtonFrameHeight = 0;
    long lngFormHeight = 0;
    bool blnSuppressEvents = false;
    bool blnPaused = false;
    bool blnResetting = false;
    std::chrono::system_clock::time_point dtePauseStart{};
    std::int32_t lngSuccessCount = 0;
    std::int32_t lngCopyOnTop = 0;
    // Running copies seen at the last periodic check; 0 so the first check always counts as a change.
    std::int32_t lngCopiesSeen = 0;
    bool blnReviewNotTopmost = false;

    std::unique_ptr<PageScoring> scoring_;
    std::unique_ptr<SearchRunner> runner_;
    RunEnd lastRunEnd_;
    RunReports reports_;
    ReviewStepper stepper_;
};

inline FrmQuovix& frmQuovix() {
    return ui::formInstance<FrmQuovix>();
}

}  // namespace quovix
