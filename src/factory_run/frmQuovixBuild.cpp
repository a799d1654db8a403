// The run window's building: every control with its caption, place and size
// as the window first loads, the rows of background and live facts, the
// review's boxes, and the binding of each control to its handler. Touches
// nothing but the window's own controls; what the steps, the run and the
// review do with them lives in their rooms.

#include "factory_run/RunSetupSteps.h"
#include "factory_run/frmQuovix.h"
#include "factory_run/frmQuovixParts.h"
#include "forms/libFormHandler.h"

namespace quovix {

namespace {

constexpr const char* kRunStep1Caption =
    "  Step 1   Do you wish to Review a Particular Method? Tick 'No' if in doubt  ";
constexpr const char* kRunStep2Caption =
    "  Step 2   Select Initial Source of Computer Code. Tick 'Do NOT use'  if in doubt  ";
constexpr const char* kRunStep3Caption =
    " Step 3    Places of accuracy for 'Success'. Choose 10 if in doubt  ";
constexpr const char* kRunStep4Caption =
    "  Step 4   Select Number of Lines of Code  in the Method. Choose 8 if in doubt  ";
constexpr const char* kRunStep5Caption = "  Step 5   Select Number of Trials. Choose '10'  if in doubt  ";
constexpr const char* kRunPageLinesText = "Number of Lines of Code in Method";
constexpr const char* kRunMathsTrialsText =
    "Number of Trials for Classes 1 and 2 only (class 3 always uses one Trial)  ";
constexpr long kRunFrameLeft = 120;
constexpr long kRunFrameWidth = 8400;
constexpr long kRunRowHeight = 255;
constexpr long kRunStepListWidth = 6600;
// The rows of facts in the Background and Live Information: the titles' widths
// hold the longest title of each frame.
constexpr long kRunRowLeft = 240;
constexpr long kRunRowGap = 60;
constexpr long kRunBackFirstRowTop = 560;
constexpr long kRunBackTitleWidth = 2280;
constexpr long kRunLiveFirstRowTop = 300;
constexpr long kRunLiveTitleWidth = 2520;

const char* const kRunBackTitles[kBackRows] = {"Environment Name",
                                               "Object Layout File Name",
                                               "Problem Name",
                                               "Line Library in Use?",
                                               "Problem Source",
                                               "Intelligent Object in Simulation",
                                               "Total Copies Running",
                                               "Primary Object",
                                               "Name of Script being Run",
                                               "Secondary Object",
                                               "Lines of Real Code in Method",
                                               "Sub Method being Found",
                                               "Maths Method Trials"};

const char* const kRunLiveTitles[kLiveRows] = {"Current Shelf",
                                               "Current Book",
                                               "Current Chapter",
                                               "Current Page (thousands)",
                                               "Time since start",
                                               "Total Books since Start",
                                               "Total Chapters since Start",
                                               "Total Pages since Start (M)",
                                               "Total Lines run since start (Bn)",
                                               "Pages per second (thousands)",
                                               "Lines per second (M)",
                                               "Number of Successes Saved",
                                               "Number of Successes per hour",
                                               "Highest Score on Book Case",
                                               "Highest Score since Success",
                                               "Time since success (secs)",
                                               "Highest Score in Breeding Pool",
                                               "Lowest Score in Breeding Pool",
                                               "Score just added to Pool",
                                               "Number added to Pool since Print",
                                               "Size of breeding Pool",
                                               "Score to count as Success",
                                               "Positive Scores in Breeding Pool"};

}  // namespace

void FrmQuovix::buildControls() {
    setWidth(17310);
    setHeight(9360);
    lblTitle.setFontSize(14.25);
    lblTitle.setCaption(QStringLiteral("Create or Review a Class XX Method"));
    lblTitle.Move(2000, 60, 5000, 375);
    lblFocus.setFontSize(14.25);
    lblFocus.setCaption(QStringLiteral("Left Click HERE to run F Keys"));
    lblFocus.setBackColor(0x0000FF);
    lblFocus.Move(0, 60, 5000, 375);
    lblFocus.setVisible(false);

    FrameA.setCaption(QStringLiteral("  Background Information  "));
    // The background facts, one to a row, below the Show/Hide tick.
    FrameA.Move(kRunFrameLeft, 500, kRunFrameWidth,
                kRunBackFirstRowTop + kRunRowHeight * kBackRows + kRunRowLeft / 2);
    chkBackgroundInfoShow.setCaption(QStringLiteral("Show/Hide"));
    chkBackgroundInfoShow.Move(6800, 240, 1400, 285);
    buildBackgroundRows();

    buildStepFrames();

    Frame8.setCaption(QStringLiteral("  Step 2   Current Values  "));
    Frame8.Move(kRunFrameLeft, 7200, kRunFrameWidth, 2600);
    buildReviewBoxes();

    Frame6.setCaption(QStringLiteral(
        "  Live Information - 'Page' and 'Method' are different ways of describing the same thing  "));
    Frame6.Move(kRunFrameLeft, 7200, kRunFrameWidth,
                kRunLiveFirstRowTop + kRunRowHeight * kLiveRows + kRunRowLeft / 2);
    buildLiveRows();

    buildButtons();
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
}

// Step 1 to Step 5, each a frame of its own stacked below the background.
void FrmQuovix::buildStepFrames() {
    Frame1.setCaption(QString::fromLatin1(kRunStep1Caption));
    Frame1.Move(kRunFrameLeft, 2900, kRunFrameWidth, 1000);
    const char* answers[] = {"No", "Yes"};
    for (int i = 0; i < 2; ++i) {
        ui::OptionButton& option =
            optSpecificMethod.add(new ui::OptionButton(&Frame1, QStringLiteral("optSpecificMethod"), i));
        option.setCaption(QString::fromLatin1(answers[i]));
        option.Move(240 + 1200 * i, 360, 1080, 285);
    }
    chkContinue.setCaption(QStringLiteral("Continue?"));
    chkContinue.Move(2880, 360, 1500, 285);
    cmdClearRTB.setCaption(QStringLiteral("Clear Text Box"));
    cmdClearRTB.Move(4560, 300, 1600, 375);
    rtbProg.Move(240, 720, 7900, 200);

    Frame2.setCaption(QString::fromLatin1(kRunStep2Caption));
    Frame2.Move(kRunFrameLeft, 4000, kRunFrameWidth, 700);
    const char* sources[] = {"Do NOT use the Line Library", "USE the Line Library"};
    for (int i = 0; i < 2; ++i) {
        ui::OptionButton& option =
            optLineLibrary.add(new ui::OptionButton(&Frame2, QStringLiteral("optLineLibrary"), i));
        option.setCaption(QString::fromLatin1(sources[i]));
        option.Move(240 + 3600 * i, 300, 3400, 285);
    }

    Frame3.setCaption(QString::fromLatin1(kRunStep3Caption));
    Frame3.Move(kRunFrameLeft, 4800, kRunFrameWidth, 700);
    for (int i = 0; i < kSuccessPlacesOptions; ++i) {
        ui::OptionButton& option =
            optDecimals.add(new ui::OptionButton(&Frame3, QStringLiteral("optDecimals"), i));
        option.setCaption(runText(successPlacesCaption(i)));
        option.Move(240 + 900 * i, 300, 800, 285);
    }
    txtScoreSuccess.setText(QStringLiteral("Value"));
    txtScoreSuccess.Move(240, 300, 1455, 285);

    Frame4.setCaption(QString::fromLatin1(kRunStep4Caption));
    Frame4.Move(kRunFrameLeft, 5600, kRunFrameWidth, 700);
    // Wide enough for the longest prompt, Step 5's.
    cmbPageLines.Move(240, 300, kRunStepListWidth, 315);
    cmbPageLines.setText(QString::fromLatin1(kRunPageLinesText));

    Frame5.setCaption(QString::fromLatin1(kRunStep5Caption));
    Frame5.Move(kRunFrameLeft, 6400, kRunFrameWidth, 700);
    cmbMathsTrials.Move(240, 300, kRunStepListWidth, 315);
    cmbMathsTrials.setText(QString::fromLatin1(kRunMathsTrialsText));
    const char* steps[] = {"Multiple Steps in Simulator?", "Single Steps in Simulator?"};
    for (int i = 0; i < 2; ++i) {
        ui::OptionButton& option =
            optSingleStep.add(new ui::OptionButton(&Frame5, QStringLiteral("optSingleStep"), i));
        option.setCaption(QString::fromLatin1(steps[i]));
        option.Move(240 + 3600 * i, 300, 3400, 285);
    }
}

// The Tags give each button its place in the button frame's layout; Pause
// stands in for Continue while a search runs.
void FrmQuovix::buildButtons() {
    FrameButtons.Move(kRunFrameLeft, 9900, kRunFrameWidth, 975);
    cmdContinue.setCaption(QStringLiteral("Continue"));
    cmdContinue.setTag(QStringLiteral("1"));
    cmdInformation.setCaption(QStringLiteral("Information"));
    cmdInformation.setTag(QStringLiteral("2"));
    cmdReset.setCaption(QStringLiteral("Reset Form"));
    cmdReset.setTag(QStringLiteral("3"));
    cmdEnd.setCaption(QStringLiteral("End QUOVIX"));
    cmdEnd.setTag(QStringLiteral("4"));
    cmdPause.setCaption(QStringLiteral("Pause"));
    cmdPause.setTag(QStringLiteral("-1"));
    cmdPause.setVisible(false);
    cmdPause.setEnabled(false);
    rtbButtons.Move(240, 200, 4000, 1000);
    rtbButtons.setVisible(false);
    rtbButtons.setLocked(true);
}

// One fact to a row, its title on the left and its value filling the rest of
// the frame: a value is a file name or a number of fifteen digits, wider than
// half a frame.
void FrmQuovix::buildBackgroundRows() {
    for (int i = 0; i < kBackRows; ++i) {
        const long top = kRunBackFirstRowTop + kRunRowHeight * i;
        ui::Label& title = lblBackTitle.add(new ui::Label(&FrameA, QStringLiteral("lblBackTitle"), i));
        title.setCaption(QString::fromLatin1(kRunBackTitles[i]));
        title.Move(kRunRowLeft, top, kRunBackTitleWidth, kRunRowHeight);
        ui::Label& value = lblBackValue.add(new ui::Label(&FrameA, QStringLiteral("lblBackValue"), i));
        value.setCaption(QStringLiteral("="));
        const long valueLeft = kRunRowLeft + kRunBackTitleWidth + kRunRowGap;
        value.Move(valueLeft, top, kRunFrameWidth - valueLeft - kRunRowLeft, kRunRowHeight);
    }
    lblBackTitle[11].setVisible(false);
    lblBackValue[11].setVisible(false);
}

void FrmQuovix::buildLiveRows() {
    for (int i = 0; i < kLiveRows; ++i) {
        const long top = kRunLiveFirstRowTop + kRunRowHeight * i;
        ui::Label& title = lblLiveTitle.add(new ui::Label(&Frame6, QStringLiteral("lblLiveTitle"), i));
        title.setCaption(QString::fromLatin1(kRunLiveTitles[i]));
        title.Move(kRunRowLeft, top, kRunLiveTitleWidth, kRunRowHeight);
        ui::Label& value = lblLiveValue.add(new ui::Label(&Frame6, QStringLiteral("lblLiveValue"), i));
        value.setCaption(QStringLiteral("="));
        const long valueLeft = kRunRowLeft + kRunLiveTitleWidth + kRunRowGap;
        value.Move(valueLeft, top, kRunFrameWidth - valueLeft - kRunRowLeft, kRunRowHeight);
    }
    for (int row : {4, 11}) {
        lblLiveValue[row].setForeColor(0x0000FF);
        lblLiveValue[row].setFontBold(true);
    }
}

void FrmQuovix::buildReviewBoxes() {
    lblTrial.setCaption(QStringLiteral("Set Trial Number"));
    lblTrial.Move(240, 300, 2200, kRunRowHeight);
    cmbTrial.Move(240, 560, 1500, 315);
    cmbStep.Move(1860, 560, 1500, 315);
    const char* randS[] = {"Re-set Value of R?", "Re-set Value of S?"};
    for (int i = 0; i < 2; ++i) {
        ui::Label& label = lblRandS.add(new ui::Label(&Frame8, QStringLiteral("lblRandS"), i));
        label.setCaption(QString::fromLatin1(randS[i]));
        label.Move(3600 + 2300 * i, 300, 2200, kRunRowHeight);
        ui::TextBox& box = txtRandS.add(new ui::TextBox(&Frame8, QStringLiteral("txtRandS"), i));
        box.Move(3600 + 2300 * i, 560, 1500, 285);
    }
    const char* registers[] = {"ax", "bx", "cx", "dx"};
    for (int i = 0; i < 4; ++i) {
        ui::Label& label = lblParameter.add(new ui::Label(&Frame8, QStringLiteral("lblParameter"), i));
        label.setCaption(QString::fromLatin1(registers[i]));
        label.Move(240 + 2000 * i, 960, 400, kRunRowHeight);
        ui::TextBox& box = txtValue.add(new ui::TextBox(&Frame8, QStringLiteral("txtValue"), i));
        box.Move(660 + 2000 * i, 960, 1500, 285);
        box.setLocked(true);
    }
    lblScore.setCaption(QStringLiteral("Score"));
    lblScore.Move(240, 1340, 800, kRunRowHeight);
    txtScore.Move(1060, 1340, 2400, 285);
    lblCurrentLine.setCaption(QStringLiteral("Current Line"));
    lblCurrentLine.Move(3600, 1340, 1200, kRunRowHeight);
    txtCurrentLine.Move(4860, 1340, 700, 285);
    lblTotalLines.setCaption(QStringLiteral("Total Lines Run"));
    lblTotalLines.Move(5700, 1340, 1400, kRunRowHeight);
    txtTotalLines.Move(7140, 1340, 900, 285);
    lblTopLines.setCaption(QStringLiteral("Top Lines Run"));
    lblTopLines.Move(240, 1720, 1300, kRunRowHeight);
    txtTopLines.Move(1560, 1720, 700, 285);
    lblF7F8Presses.setCaption(QStringLiteral("F7/F8 Presses"));
    lblF7F8Presses.Move(2400, 1720, 1300, kRunRowHeight);
    txtF7F8Presses.Move(3720, 1720, 700, 285);
    lblMessage.setCaption(QStringLiteral("Method"));
    lblMessage.Move(240, 2100, 2000, kRunRowHeight);
    txtMessage.Move(2300, 2100, 5800, 285);
    for (ui::TextBox* box :
         {&txtScore, &txtCurrentLine, &txtTotalLines, &txtTopLines, &txtF7F8Presses, &txtMessage})
        box->setLocked(true);
}

void FrmQuovix::bindHandlers() {
    optSpecificMethod.onClick([this](int Index) { optSpecificMethod_Click(Index); });
    optLineLibrary.onClick([this](int Index) { optLineLibrary_Click(Index); });
    optDecimals.onClick([this](int Index) { optDecimals_Click(Index); });
    optSingleStep.onClick([this](int Index) { optSingleStep_Click(Index); });
    cmbPageLines.onClick = [this] { cmbPageLines_Click(); };
    cmbMathsTrials.onClick = [this] { cmbMathsTrials_Click(); };
    txtScoreSuccess.onChange = [this] { txtScoreSuccess_Change(); };
    cmdClearRTB.onClick = [this] { cmdClearRTB_Click(); };
    chkContinue.onClick = [this] { chkContinue_Click(); };
    rtbProg.onClick = [this] { rtbProg_Click(); };
    rtbProg.onChange = [this] {
        if (stepper_.started() && !blnSuppressEvents) stepper_.methodBoxRefresh();
    };
    cmbTrial.onClick = [this] { cmbTrial_Click(); };
    cmbStep.onClick = [this] { cmbStep_Click(); };
    for (int i = 0; i < 2; ++i) txtRandS[i].onChange = [this, i] { txtRandS_Change(i); };
    chkBackgroundInfoShow.onClick = [this] { chkBackgroundInfoShow_Click(); };
    cmdContinue.onClick = [this] { cmdContinue_Click(); };
    cmdPause.onClick = [this] { cmdPause_Click(); };
    cmdInformation.onClick = [this] { cmdInformation_Click(); };
    cmdReset.onClick = [this] { cmdReset_Click(); };
    cmdEnd.onClick = [this] { cmdEnd_Click(); };
    lblTitle.onClick = [this] { LabelCentreLFH(*this, lblTitle); };
    lblFocus.onClick = [this] {
        activateWindow();
        LabelCentreLFH(*this, lblFocus);
    };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    Timer2.onTimer = [this] { Timer2_Timer(); };
}

}  // namespace quovix
