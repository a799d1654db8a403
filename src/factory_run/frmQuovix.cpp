#include "factory_run/frmQuovix.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <thread>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "common/OfficeValues.h"
#include "common/libStringHandling.h"
#include "common/libTime.h"
#include "copies/QuovixCopiesLayout.h"
#include "copies/QuovixCopiesStarter.h"
#include "copies/ScriptPlayer.h"
#include "copies/prjQuovixCopies.h"
#include "engine/BuiltinMethods.h"
#include "engine/ClassChecks.h"
#include "engine/Constants.h"
#include "engine/CopyTable.h"
#include "engine/Random.h"
#include "engine/Scorer.h"
#include "factory_run/EnginePageScoring.h"
#include "factory_run/FactoryChoices.h"
#include "factory_run/LineLibraryPool.h"
#include "factory_run/ProcessControlTargets.h"
#include "factory_run/ReviewDisplay.h"
#include "factory_run/ReviewEntry.h"
#include "factory_run/RunSetupSteps.h"
#include "factory_run/ScoringCopies.h"
#include "factory_run/SimulatorScoring.h"
#include "factory_run/SuccessMethodFile.h"
#include "factory_run/frmLineLibrary.h"
#include "factory_run/frmQuovixState.h"
#include "forms/frmMessage.h"
#include "forms/libFormHandler.h"
#include "forms/prjGeneralNavigation.h"
#include "language/CurrentEnvironment.h"
#include "language/prjStringReturn.h"
#include "library/TrialData.h"
#include "library/prjPublicConstantsPseudo.h"
#include "services/SoundResources.h"
#include "services/libUtilitiesVB.h"
#include "services/prjMainState.h"
#include "ui/Colours.h"
#include "ui/KeyCodes.h"
#include "ui/ModalHelper.h"
#include "ui/libRTBs.h"

namespace quovix {

bool blnReviewMethodGP = false;

namespace {

constexpr const char* kRunForm = "frmQuovix";
constexpr const char* kRunStep1Caption =
    "  Step 1   Do you wish to Review a Particular Method? Tick 'No' if in doubt  ";
constexpr const char* kRunStep1ReviewCaption =
    "  Step 1  Press 'Clear Text Box' and then paste the Method into the box below  ";
constexpr const char* kRunReviewStartedCaption =
    "  This is the Edited Review Method you input - see lower left  ";
constexpr const char* kRunReviewStartedAdvice =
    "Please Press F4, F5, F7 or F8 to Run your Review Method and F9 to Clear\r\n\r\n"
    "A summary of these actions appears at the bottom left hand side of this form and will flash once you "
    "press the 'Continue' button\r\n\r\n"
    "We recommend that you start by pressing F8 and leave F4 to last once you are familiar with F5, F7 and "
    "F8\r\n\r\n"
    "If these buttons do not seem to work then please return focus to this window by clicking where "
    "indicated in red\r\n";
constexpr const char* kRunStep2Caption =
    "  Step 2   Select Initial Source of Computer Code. Tick 'Do NOT use'  if in doubt  ";
constexpr const char* kRunStep3Caption =
    " Step 3    Places of accuracy for 'Success'. Choose 10 if in doubt  ";
constexpr const char* kRunStep3TypedCaption =
    "  Step 2   Please enter a Score which would constitute 'Success' ";
constexpr const char* kRunStep4Caption =
    "  Step 4   Select Number of Lines of Code  in the Method. Choose 8 if in doubt  ";
constexpr const char* kRunStep4SimulationCaption =
    "  Step 3   Select Number of Lines of Code  in the Method. Choose 8 if in doubt  ";
constexpr const char* kRunStep5Caption = "  Step 5   Select Number of Trials. Choose '10'  if in doubt  ";
constexpr const char* kRunStep5SimulationCaption =
    "  Step 4   Use Single or Multiple Step Methods. Choose Multiple if in doubt  ";
constexpr const char* kRunPageLinesText = "Number of Lines of Code in Method";
constexpr const char* kRunMathsTrialsText =
    "Number of Trials for Classes 1 and 2 only (class 3 always uses one Trial)  ";
constexpr long kRunFormWidth = 8800;
constexpr long kRunFrameLeft = 120;
constexpr long kRunFrameWidth = 8400;
constexpr long kRunReviewGrowth = 2500;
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
constexpr long kRunYellow = 0x00FFFF;
constexpr long kRunWhite = 0xFFFFFF;
constexpr int kRunKindOption = 1;
constexpr int kRunKindCombo = 4;
constexpr int kRunKindLabel = 5;
constexpr int kRunKindText = 6;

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

QString runText(const std::string& text) {
    return QString::fromStdString(text);
}

// Each run draws its own pages from the program's random numbers, which
// start-up seeds for each copy; seeded again, they repeat the run.
std::uint64_t runSeed() {
    return static_cast<std::uint64_t>(engine::Random64BitWord());
}

// The upper bound of the current Environment's object names (0 when it has none).
std::int32_t runObjectsUpperBound() {
    const std::size_t names = CurrentQuosGP.strObjectNames.size();
    return static_cast<std::int32_t>(names == 0 ? 0 : names - 1);
}

bool runAdviceExpert() {
    return hooks::adviceLevel() == 2;
}

long runSeconds(std::chrono::system_clock::time_point from, std::chrono::system_clock::time_point to) {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::seconds>(to - from).count());
}

}  // namespace

FrmQuovix::FrmQuovix() : QuovixForm(QStringLiteral("frmQuovix")) {
    // The layout rules set the height at every change of step.
    setKeepsOwnSize(true);
    buildControls();
    bindHandlers();
}

FrmQuovix::~FrmQuovix() {
    if (runner_) runner_->stop();
}

// --- building the window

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

    Frame8.setCaption(QStringLiteral("  Step 2   Current Values  "));
    Frame8.Move(kRunFrameLeft, 7200, kRunFrameWidth, 2600);
    buildReviewBoxes();

    Frame6.setCaption(QStringLiteral(
        "  Live Information - 'Page' and 'Method' are different ways of describing the same thing  "));
    Frame6.Move(kRunFrameLeft, 7200, kRunFrameWidth,
                kRunLiveFirstRowTop + kRunRowHeight * kLiveRows + kRunRowLeft / 2);
    buildLiveRows();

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

    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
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

// --- life cycle

void FrmQuovix::Form_Load() {
    try {
        patternFormLoad(*this);
        QString caption = Caption() + QStringLiteral(" Copy ") + QString::number(lngCopyNumberGP);
        const std::int32_t status = engine::CopyStatusReadWrite(0, lngCopyNumberGP, 0);
        if (status > 0) caption += QStringLiteral(" which is a DUPLICATE of Copy ") + QString::number(status);
        setCaption(caption);
        setKeyPreview(true);
        strPageLinesText = cmbPageLines.Text();
        strStep1Caption = Frame1.Caption();
        strStep5Caption = Frame5.Caption();
        lngStep1FrameHeight = Frame1.Height();
        lngBackgroundFrameHeight = FrameA.Height();
        lngButtonFrameHeight = FrameButtons.Height();
        blnReviewMethodGP = false;
        lngStepNumberFP = 1;
        if (lngMethodClassGP == 34 && lngIntelligentObjectFP == 0)
            lngIntelligentObjectFP = factoryChoices().lngBox1;
        FormResetLayout();
    } catch (...) {
        reportCurrentException("Form_Load", kRunForm, true);
    }
}

void FrmQuovix::Form_Activate() {}

void FrmQuovix::resizeEvent(QResizeEvent* event) {
    QuovixForm::resizeEvent(event);
    if (isLoaded()) Form_Resize();
}

// Runs are tiled among the copies' windows; a review keeps its window centred
// unless the state window stands beside it.
void FrmQuovix::Form_Resize() {
    try {
        if (isMinimized() || !isVisible()) return;
        if (!blnReviewMethodGP) {
            if (officeValues().lngAutoTileFP == 1) {
                MultiCopyLayoutPQC(*this, true);
                blnRefreshFormSequenceFP = true;
            }
            return;
        }
        const bool mathsClass = lngMethodClassGP >= 1 && lngMethodClassGP <= 3;
        if (mathsClass || FormCopiesLoadedLFH(QStringLiteral("frmQuovixState")) == 0)
            FormCentreAbsoluteLFH(*this);
    } catch (...) {
        reportCurrentException("Form_Resize", kRunForm, true);
    }
}

void FrmQuovix::FormResetLayout() {
    try {
        blnSuppressEvents = true;
        blnResetting = true;
        FrameEmphasiseLFH(*this, Frame1, kRunKindOption);
        for (ui::Control* shown :
             {static_cast<ui::Control*>(&Frame1), static_cast<ui::Control*>(&FrameButtons),
              static_cast<ui::Control*>(&cmdContinue), static_cast<ui::Control*>(&cmdInformation),
              static_cast<ui::Control*>(&lblTitle)})
            shown->setVisible(true);
        for (int i = 0; i < 2; ++i) optSpecificMethod[i].setVisible(true);
        for (ui::Control* hidden :
             {static_cast<ui::Control*>(&Frame2), static_cast<ui::Control*>(&Frame3),
              static_cast<ui::Control*>(&Frame4), static_cast<ui::Control*>(&Frame5),
              static_cast<ui::Control*>(&Frame6), static_cast<ui::Control*>(&Frame8),
              static_cast<ui::Control*>(&chkContinue), static_cast<ui::Control*>(&cmdClearRTB),
              static_cast<ui::Control*>(&cmdPause), static_cast<ui::Control*>(&rtbButtons),
              static_cast<ui::Control*>(&rtbProg), static_cast<ui::Control*>(&lblFocus)})
            hidden->setVisible(false);
        cmdContinue.setEnabled(false);
        cmdContinue.setBackColor(ui::vbButtonFace);
        cmdContinue.setCaption(QStringLiteral("Continue"));
        cmdContinue.setVisible(true);
        cmdInformation.setCaption(QStringLiteral("Information"));
        cmdReset.setEnabled(true);
        bool comment = false;
        bool blank = true;
        rtbButtons.setText(runText(FKeysMessagePQ(comment, blank)));
        lblTitle.setCaption(runText(runTitleAfterReset(lngMethodClassGP)));
        Frame1.setCaption(strStep1Caption);
        // Right after loading no step is answered: the later steps' choices go too.
        for (ui::Frame* frame : {&Frame1, &Frame2, &Frame3, &Frame5})
            OptionButtonResetToBlankLFH(*this, *frame);
        setWidth(kRunFormWidth);
        for (ui::Frame* frame : {&Frame6, &Frame8, &FrameButtons}) frame->setWidth(FrameA.Width());
        txtScoreSuccess.setWidth(1455);
        rtbButtons.setWidth(cmdInformation.Left() + cmdInformation.Width() - cmdContinue.Left());
        LabelCentreLFH(*this, lblTitle);
        LabelCentreLFH(*this, lblFocus);
        for (ui::Frame* frame : {&Frame6, &Frame8}) frame->setLeft(FrameA.Left());
        rtbButtons.setLeft(cmdContinue.Left());
        cmdPause.setLeft(cmdContinue.Left());
        txtScoreSuccess.setLeft(optDecimals[0].Left());
        Frame1.setHeight(lngStep1FrameHeight);
        fillPageLines();
        // The frame follows Office Step 5 also when the box holds that value already.
        const int backgroundShown = officeValues().backgroundInfoShown ? 1 : 0;
        if (chkBackgroundInfoShow.Value() == backgroundShown) {
            chkBackgroundInfoShow_Click();
        } else {
            chkBackgroundInfoShow.setValue(backgroundShown);
        }
        lblBackValue[3].setCaption(runText(backValueText("N/A")));
        lblBackValue[10].setCaption(runText(backValueText("")));
        backgroundFromSetUp();
        Show();
        FrameButtonsLayout(false);
        FormHeightSetter(true);
        lngFormHeight = Height();
        blnPaused = false;
        blnSuppressEvents = false;
        blnResetting = false;
    } catch (...) {
        blnSuppressEvents = false;
        blnResetting = false;
        reportCurrentException("FormResetLayout", kRunForm, true);
    }
}

// What the Factory set up: the Environment, the file, the problem, the objects and the script.
void FrmQuovix::backgroundFromSetUp() {
    BackgroundSetUp setUp;
    setUp.methodClass = lngMethodClassGP;
    setUp.choices = factoryChoices();
    setUp.intelligentObject = lngIntelligentObjectFP;
    setUp.problemDescription = strProblemDescriptionGP;
    setUp.scriptName = strScriptNameGP;
    const auto rows = backgroundRowsFromSetUp(setUp, CurrentQuosGP);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row] && lblBackValue.exists(static_cast<int>(row)))
            lblBackValue[static_cast<int>(row)].setCaption(runText(*rows[row]));
    }
}

void FrmQuovix::fillPageLines() {
    cmbPageLines.Clear();
    for (int lines = 1; lines <= engine::METHOD_LINES_MAX; ++lines)
        cmbPageLines.AddItem(QString::number(lines));
    cmbPageLines.setText(strPageLinesText);
}

void FrmQuovix::FrameButtonsLayout(bool legend) {
    FrameButtons.setHeight(legend ? rtbButtons.Height() + 500 : lngButtonFrameHeight);
    FrameLayoutLFH(*this, FrameButtons);
}

void FrmQuovix::FormHeightSetter(bool centre) {
    try {
        if (!isVisible() || isMinimized()) return;
        long y = lblTitle.Top() + lblTitle.Height() + 50;
        ui::Frame* order[] = {&FrameA, &Frame1, &Frame2, &Frame3,      &Frame4,
                              &Frame5, &Frame8, &Frame6, &FrameButtons};
        for (ui::Frame* frame : order) {
            if (!frame->Visible()) {
                frame->setTag(QStringLiteral("-1"));
                continue;
            }
            const long top = frame == &Frame1 ? y + 50 : y;
            frame->setTag(QString::number(top));
            y = top + frame->Height() + (frame == &Frame8 ? 100 : 50);
        }
        for (ui::Frame* frame : order) frame->setVisible(false);
        const long left = Left();
        setHeight(FrameButtons.Tag().toLong() + FrameButtons.Height() + 650);
        Move(left, Top());
        for (ui::Frame* frame :
             {&FrameA, &Frame1, &Frame2, &Frame3, &Frame4, &Frame5, &Frame6, &Frame8, &FrameButtons}) {
            const long top = frame->Tag().toLong();
            if (top <= 0) continue;
            frame->setTop(top);
            frame->setVisible(true);
        }
        // Copy 1 is centred; so is every copy whose windows are not tiled, each a title bar further on.
        if (centre && (lngCopyNumberGP == 1 || officeValues().lngAutoTileFP != 1))
            FormCentreAbsoluteLFH(*this);
    } catch (...) {
        reportCurrentException("FormHeightSetter", kRunForm, true);
    }
}

void FrmQuovix::Form_KeyDown(int& KeyCode, int Shift) {
    try {
        if (!blnReviewMethodGP) {
            runKeyDown(KeyCode, Shift);
            return;
        }
        stepper_.setMethodText(rtbProg.Text().toStdString());
        stepper_.setRandS(txtRandS[0].Text().toStdString(), txtRandS[1].Text().toStdString());
        const ReviewOutcome outcome = stepper_.keyDown(KeyCode, Shift);
        if (outcome.openHelp || outcome.goBack) EscapeKeyOrF1KeyPG(*this, KeyCode, Shift);
        applyReviewOutcome(outcome);
    } catch (...) {
        reportCurrentException("Form_KeyDown", kRunForm, true);
    }
}

// Without a review only F1 and Escape do anything; once a search runs there
// is no going back, and Escape only says so.
void FrmQuovix::runKeyDown(int KeyCode, int Shift) {
    const bool escape = KeyCode == ui::vbKeyEscape && Shift == 0;
    if (!escape || !blnRunStartedGP) {
        EscapeKeyOrF1KeyPG(*this, KeyCode, Shift);
        return;
    }
    if (!runAdviceExpert()) hooks::message("Sorry! Once QUOVIX is running you cannot go back ...");
}

// --- the set-up steps

// The entry rules every step handler shares.
bool FrmQuovix::stepEntryRefused(bool choiceMade) const {
    return blnSuppressEvents || !choiceMade;
}

void FrmQuovix::optSpecificMethod_Click(int Index) {
    try {
        if (stepEntryRefused(optSpecificMethod[0].Value() || optSpecificMethod[1].Value())) return;
        ScriptRecorderPQC(*this, "optSpecificMethod", Index, "0", "");
        if (Index == 1) {
            step1Review();
        } else {
            step1Create();
        }
        FormHeightSetter(false);
    } catch (...) {
        reportCurrentException("optSpecificMethod_Click", kRunForm, true);
    }
}

void FrmQuovix::step1Review() {
    blnReviewMethodGP = true;
    FrameDisableLFH(*this, Frame8);
    FrameControlDisablerLFH(*this, Frame6, true);
    for (ui::Control* control : {static_cast<ui::Control*>(&rtbProg), static_cast<ui::Control*>(&chkContinue),
                                 static_cast<ui::Control*>(&cmdClearRTB)})
        control->setEnabled(true);
    for (ui::Control* control : {static_cast<ui::Control*>(&cmdPause), static_cast<ui::Control*>(&cmbTrial),
                                 static_cast<ui::Control*>(&cmbStep)})
        control->setEnabled(false);
    for (ui::Control* control :
         {static_cast<ui::Control*>(&chkContinue), static_cast<ui::Control*>(&cmbTrial),
          static_cast<ui::Control*>(&cmdClearRTB), static_cast<ui::Control*>(&Frame8),
          static_cast<ui::Control*>(&lblTrial), static_cast<ui::Control*>(&rtbProg)})
        control->setVisible(true);
    for (int i = 0; i < 4; ++i) {
        lblParameter[i].setVisible(true);
        txtValue[i].setVisible(true);
    }
    for (int i = 0; i < 2; ++i) {
        lblRandS[i].setVisible(true);
        txtRandS[i].setVisible(true);
    }
    const std::int32_t methodClass = lngMethodClassGP;
    if (const std::optional<std::string> caption = reviewTrialLabelCaption(methodClass)) {
        lblTrial.setCaption(runText(*caption));
        cmbStep.setVisible(reviewChoosesStep(methodClass));
        if (!reviewChoosesStep(methodClass)) lngStepNumberFP = 1;
        if (!reviewShowsRegisters(methodClass)) {
            for (int i = 0; i < 4; ++i) {
                lblParameter[i].setVisible(false);
                txtValue[i].setVisible(false);
            }
            for (int i = 0; i < 2; ++i) {
                lblRandS[i].setVisible(false);
                txtRandS[i].setVisible(false);
            }
        }
    }
    // Classes without parameters have no R or S to type.
    const bool parameters = randSValueKind(methodClass) != RandSValueKind::NoParameters;
    for (int i = 0; i < 2; ++i) txtRandS[i].setEnabled(parameters);
    for (ui::Frame* frame : {&Frame2, &Frame3, &Frame4, &Frame5, &Frame6}) frame->setVisible(false);
    cmbTrial.setBackColor(ui::vbButtonFace);
    Frame1.setForeColor(ui::colourActNext);
    Frame1.setFontBold(true);
    Frame1.setCaption(QString::fromLatin1(kRunStep1ReviewCaption));
    chkContinue.setBackColor(ui::colourActNext);
    cmdClearRTB.setCaption(QStringLiteral("Clear Text Box"));
    rtbProg.setText(runText(rtbMessage()));
    cmbTrial.setText(QStringLiteral("Trial"));
    cmbStep.setText(QStringLiteral("Step"));
    lblBackValue[3].setCaption(runText(backValueText("N/A")));
    lblBackValue[6].setCaption(runText(backValueText("1")));
    lblBackValue[12].setCaption(runText(backValueText("N/A")));
    lblTitle.setCaption(runText(runTitleReview(methodClass)));
    LabelCentreLFH(*this, lblTitle);
    if (chkContinue.Value() != 0) chkContinue.setValue(0);
    sizeMethodBoxForReview();
}

void FrmQuovix::sizeMethodBoxForReview() {
    Frame1.setHeight(lngStep1FrameHeight + kRunReviewGrowth);
    const long optionBottom = optSpecificMethod[0].Top() + optSpecificMethod[0].Height();
    rtbProg.Move(cmbPageLines.Left(), optionBottom + 150, std::max(cmbPageLines.Width(), 7900L),
                 Frame1.Height() - (optionBottom + 400));
    setHeight(FrameButtons.Top() + FrameButtons.Height() + 1000);
}

void FrmQuovix::step1Create() {
    blnReviewMethodGP = false;
    const std::int32_t methodClass = lngMethodClassGP;
    FrameFadeLFH(*this, Frame1);
    FrameEmphasiseLFH(*this, Frame2, kRunKindOption);
    for (ui::Frame* frame : {&Frame3, &Frame4, &Frame5}) FrameDisableLFH(*this, *frame);
    for (ui::Frame* frame : {&Frame2, &Frame3, &Frame4}) frame->setVisible(true);
    for (ui::Control* hidden :
         {static_cast<ui::Control*>(&Frame6), static_cast<ui::Control*>(&Frame8),
          static_cast<ui::Control*>(&chkContinue), static_cast<ui::Control*>(&cmbTrial),
          static_cast<ui::Control*>(&cmbMathsTrials), static_cast<ui::Control*>(&cmdClearRTB),
          static_cast<ui::Control*>(&rtbProg), static_cast<ui::Control*>(&txtScoreSuccess)})
        hidden->setVisible(false);
    for (int i = 0; i < 2; ++i) optSingleStep[i].setVisible(false);
    const SetupStepsForClass steps = setupStepsForClass(methodClass);
    if (steps.trialsStep) {
        Frame5.setVisible(true);
        cmbMathsTrials.setVisible(true);
        cmbMathsTrials.setWidth(cmbPageLines.Width());
    } else if (steps.singleStepStep) {
        step1CreateSimulation();
    } else {
        Frame5.setVisible(false);
    }
    Frame1.setForeColor(0);
    Frame1.setFontBold(false);
    Frame1.setCaption(strStep1Caption);
    lblTitle.setCaption(runText(runTitleCreate(methodClass)));
    LabelCentreLFH(*this, lblTitle);
    lblBackValue[3].setCaption(runText(backValueText("N/A")));
    lblBackValue[6].setCaption(runText(backValueText("")));
    lblBackValue[12].setCaption(runText(backValueText(mathsTrialsStepOneText(methodClass, false))));
    Frame1.setHeight(lngStep1FrameHeight);
    setHeight(lngFormHeight);
}

void FrmQuovix::step1CreateSimulation() {
    FrameControlDisplayLFH(*this, Frame3, false);
    FrameFadeLFH(*this, Frame2);
    Frame2.setVisible(false);
    FrameEmphasiseLFH(*this, Frame3, kRunKindText);
    txtScoreSuccess.setEnabled(true);
    txtScoreSuccess.setVisible(true);
    blnResetting = true;
    txtScoreSuccess.setText(QStringLiteral("Value"));
    blnResetting = false;
    Frame5.setVisible(true);
    for (int i = 0; i < 2; ++i) {
        optSingleStep[i].setVisible(true);
        optSingleStep[i].setEnabled(false);
    }
    optSingleStep[0].setLeft(cmbMathsTrials.Left());
    cmbMathsTrials.setVisible(false);
    Frame3.setCaption(QString::fromLatin1(kRunStep3TypedCaption));
    Frame4.setCaption(QString::fromLatin1(kRunStep4SimulationCaption));
    Frame5.setCaption(QString::fromLatin1(kRunStep5SimulationCaption));
}

void FrmQuovix::optLineLibrary_Click(int Index) {
    try {
        if (stepEntryRefused(optLineLibrary[0].Value() || optLineLibrary[1].Value())) return;
        ScriptRecorderPQC(*this, "optLineLibrary", Index, "0", "");
        const char* answer = Index == 0 ? "No" : Index == 1 ? "Yes" : "N/A";
        lblBackValue[3].setCaption(runText(backValueText(answer)));
        FrameDisableLFH(*this, Frame1);
        FrameFadeLFH(*this, Frame2);
        if (isSimulationClass(lngMethodClassGP)) {
            FrameEmphasiseLFH(*this, Frame3, kRunKindText);
            FrameControlDisablerLFH(*this, Frame1, true);
            txtScoreSuccess.setText(QString());
            txtScoreSuccess.setFocus();
        } else {
            FrameEmphasiseLFH(*this, Frame3, kRunKindOption);
        }
    } catch (...) {
        reportCurrentException("optLineLibrary_Click", kRunForm, true);
    }
}

void FrmQuovix::optDecimals_Click(int Index) {
    try {
        if (stepEntryRefused(OptionButtonNumberSetLFH(*this, Frame3) >= 0)) return;
        ScriptRecorderPQC(*this, "optDecimals", Index, "0", "");
        FrameDisableFadeEmphasiseLFH(*this, Frame2, Frame3, Frame4, kRunKindCombo);
        const std::optional<SuccessPlaces> places =
            successPlacesForOption(OptionButtonNumberSetLFH(*this, Frame3));
        if (!places) return;
        dblSuccessScoreGP = places->score;
        lblLiveValue[21].setCaption(runText(backValueText(places->text)));
    } catch (...) {
        reportCurrentException("optDecimals_Click", kRunForm, true);
    }
}

void FrmQuovix::cmbPageLines_Click() {
    try {
        if (stepEntryRefused(!cmbPageLines.Text().isEmpty() && cmbPageLines.ListIndex() != -1)) return;
        ScriptRecorderPQC(*this, "cmbPageLines", 0, std::to_string(cmbPageLines.ListIndex()), "");
        const SetupStepsForClass steps = setupStepsForClass(lngMethodClassGP);
        if (steps.trialsStep) {
            FrameDisableFadeEmphasiseLFH(*this, Frame3, Frame4, Frame5, kRunKindCombo);
            blnSuppressEvents = true;
            cmbMathsTrials.Clear();
            for (int trial = 1; trial <= lngTrialsGP; ++trial) cmbMathsTrials.AddItem(QString::number(trial));
            cmbMathsTrials.setText(strStep5Caption);
            blnSuppressEvents = false;
        } else if (steps.singleStepStep) {
            FrameDisableFadeEmphasiseLFH(*this, Frame3, Frame4, Frame5, kRunKindOption);
        } else {
            enableContinueForRun();
        }
        lblBackValue[10].setCaption(runText(backValueText(cmbPageLines.Text().toStdString())));
    } catch (...) {
        blnSuppressEvents = false;
        reportCurrentException("cmbPageLines_Click", kRunForm, true);
    }
}

void FrmQuovix::enableContinueForRun() {
    FrameControlDisablerLFH(*this, Frame6, true);
    Frame6.setEnabled(true);
    cmdContinue.setEnabled(true);
    cmdContinue.setBackColor(ui::colourActNext);
    cmdPause.setEnabled(true);
}

void FrmQuovix::cmbMathsTrials_Click() {
    try {
        if (stepEntryRefused(!cmbMathsTrials.Text().isEmpty() && cmbMathsTrials.ListIndex() != -1)) return;
        ScriptRecorderPQC(*this, "cmbMathsTrials", 0, std::to_string(cmbMathsTrials.ListIndex()), "");
        FrameFadeLFH(*this, Frame5);
        enableContinueForRun();
        lblBackValue[10].setCaption(runText(backValueText(cmbPageLines.Text().toStdString())));
    } catch (...) {
        reportCurrentException("cmbMathsTrials_Click", kRunForm, true);
    }
}

void FrmQuovix::optSingleStep_Click(int Index) {
    try {
        if (stepEntryRefused(optSingleStep[0].Value() || optSingleStep[1].Value())) return;
        ScriptRecorderPQC(*this, "optSingleStep", Index, "0", "");
        blnSingleStepGP = optSingleStep[1].Value();
        cmdContinue.setEnabled(true);
        cmdContinue.setBackColor(ui::colourActNext);
    } catch (...) {
        reportCurrentException("optSingleStep_Click", kRunForm, true);
    }
}

void FrmQuovix::txtScoreSuccess_Change() {
    try {
        if (blnResetting || blnSuppressEvents) return;
        const QString text = txtScoreSuccess.Text();
        if (text == QStringLiteral("Value") || text.isEmpty() || !Frame3.isEnabled()) return;
        ScriptRecorderPQC(*this, "txtScoreSuccess", 0, text.toStdString(), "");
        FrameDisableFadeEmphasiseLFH(*this, Frame1, Frame3, Frame4, kRunKindCombo);
    } catch (...) {
        reportCurrentException("txtScoreSuccess_Change", kRunForm, true);
    }
}

// --- the Method box of a review

void FrmQuovix::cmdClearRTB_Click() {
    try {
        if (blnSuppressEvents) return;
        chkContinue.setValue(0);
        if (cmdClearRTB.Caption() == QStringLiteral("Clear Text Box")) {
            cmdClearRTB.setCaption(QStringLiteral("Show Message"));
            cmdClearRTB.setBackColor(ui::vbButtonFace);
            rtbProg.setText(QString());
            Frame8.setEnabled(false);
            chkContinue.setBackColor(ui::vbButtonFace);
        } else {
            cmdClearRTB.setCaption(QStringLiteral("Clear Text Box"));
            rtbProg.setText(runText(rtbMessage()));
            chkContinue.setEnabled(true);
            chkContinue.setBackColor(ui::colourActNext);
        }
    } catch (...) {
        reportCurrentException("cmdClearRTB_Click", kRunForm, true);
    }
}

// Start-up calls this directly and then ticks the box, so it runs unticked and then ticked.
void FrmQuovix::chkContinue_Click() {
    try {
        if (blnSuppressEvents) return;
        const int value = chkContinue.Value();
        ScriptRecorderPQC(*this, "chkContinue", 0, std::to_string(value), "");
        FrameFadeLFH(*this, Frame1);
        ClearBoxes(true, true, true);
        if (value == 0) {
            methodEntryLayout();
        } else if (value == 1) {
            methodOffered();
        }
    } catch (...) {
        blnSuppressEvents = false;
        reportCurrentException("chkContinue_Click", kRunForm, true);
    }
}

// Unticked: the user enters or corrects the Method.
void FrmQuovix::methodEntryLayout() {
    Frame8.setEnabled(false);
    cmdClearRTB.setEnabled(true);
    cmdContinue.setEnabled(false);
    cmdContinue.setBackColor(ui::vbButtonFace);
    for (ui::ComboBox* list : {&cmbTrial, &cmbStep}) {
        list->setEnabled(false);
        list->setBackColor(ui::vbButtonFace);
    }
    chkContinue.setBackColor(ui::colourActNext);
    chkContinue.setCaption(QStringLiteral("Continue?"));
    lblBackValue[10].setCaption(runText(backValueText("")));
    blnSuppressEvents = true;
    cmbTrial.setText(QStringLiteral("Trial"));
    cmbTrial.setListIndex(-1);
    cmbStep.setText(QStringLiteral("Step"));
    cmbStep.setListIndex(-1);
    blnSuppressEvents = false;
}

// Ticked: the Method is checked and, when accepted, the trial (or Continue) is next.
void FrmQuovix::methodOffered() {
    chkBackgroundInfoShow.setEnabled(true);
    cmdClearRTB.setEnabled(false);
    chkContinue.setBackColor(ui::vbButtonFace);
    chkContinue.setCaption(QStringLiteral("Continue"));
    // A whole Method file pasted in: the box keeps the Method it holds, whose lines are counted.
    const QString held = runText(reviewMethodFromBoxText(rtbProg.Text().toStdString()));
    if (held != rtbProg.Text()) rtbProg.setText(held);
    lblBackValue[10].setCaption(runText(backValueText(LinesOfCodeInReview())));
    if (rtbProg.Text().isEmpty()) {
        hooks::message("Please put a Method in the Box");
        return;
    }
    std::string strMessage;
    ReviewMethodSetup(strMessage);
    if (!strMessage.empty()) {
        hooks::message(strMessage);
        return;
    }
    cmbTrialFill();
    cmbStepFill();
    const std::int32_t methodClass = lngMethodClassGP;
    if (methodClass == 34) {
        FrameEmphasiseLFH(*this, Frame8, kRunKindCombo);
        FrameEmphasiseLFH(*this, Frame8, kRunKindLabel);
        FrameEmphasiseLFH(*this, Frame8, kRunKindText);
        FrameFadeLFH(*this, Frame8);
        cmdContinue.setEnabled(true);
        cmdContinue.setBackColor(ui::colourActNext);
        for (ui::ComboBox* list : {&cmbTrial, &cmbStep}) {
            list->setVisible(true);
            list->setEnabled(false);
        }
        // The trial the Simulator set-up runs.
        const std::int32_t trial = lngSimulatorTrialGP;
        blnSuppressEvents = true;
        cmbTrial.setText(QString::number(trial));
        if (trial >= 1 && trial <= cmbTrial.ListCount()) cmbTrial.setListIndex(trial - 1);
        blnSuppressEvents = false;
    } else if (cmdContinue.isVisible() && methodClass == 3) {
        // Class 3 has one trial: it is chosen at once and its handler runs.
        if (cmbTrial.ListCount() > 0) cmbTrial.setListIndex(0);
        cmbTrial.setEnabled(false);
        cmdContinue.setEnabled(true);
        cmdContinue.setBackColor(ui::colourActNext);
    } else {
        cmbTrial.setEnabled(true);
        Frame8.setEnabled(true);
        lblTrial.setEnabled(true);
        cmbTrial.setBackColor(ui::colourActNext);
    }
}

void FrmQuovix::ReviewMethodSetup(std::string& strMessage) {
    try {
        std::string text = rtbProg.Text().toStdString();
        quovix::ReviewMethodSetup(text, strMessage);
        const QString rewritten = runText(text);
        if (rewritten != rtbProg.Text()) rtbProg.setText(rewritten);
    } catch (...) {
        reportCurrentException("ReviewMethodSetup", kRunForm, true);
    }
}

std::string FrmQuovix::LinesOfCodeInReview() const {
    return quovix::LinesOfCodeInReview(rtbProg.Text().toStdString());
}

std::string FrmQuovix::rtbMessage() const {
    return quovix::rtbMessage(lngMethodClassGP);
}

void FrmQuovix::ClearBoxes(bool fillTrials, bool fillTrialsAndSteps, bool clearRandS) {
    try {
        if (fillTrials) cmbTrialFill();
        if (fillTrialsAndSteps) {
            blnSuppressEvents = true;
            cmbTrialFill();
            if (cmbTrial.ListCount() > 0) cmbTrial.setListIndex(0);
            cmbStepFill();
            if (cmbStep.ListCount() > 0) cmbStep.setListIndex(0);
            blnSuppressEvents = false;
        }
        for (int i = 0; i < 4; ++i) txtValue[i].setText(QString());
        for (ui::TextBox* box :
             {&txtScore, &txtMessage, &txtCurrentLine, &txtTotalLines, &txtF7F8Presses, &txtTopLines})
            box->setText(QString());
        txtMessage.setBackColor(BackColor());
        if (clearRandS) {
            for (int i = 0; i < 2; ++i) txtRandS[i].setText(QString());
        }
        stepper_.clearBoxes();
        // White takes away any line highlight of the review.
        colourMethodBox(0, rtbProg.Text().size(), kRunWhite);
        rtbProg.setSelStart(0);
    } catch (...) {
        blnSuppressEvents = false;
        reportCurrentException("ClearBoxes", kRunForm, true);
    }
}

// The text is set after the entries: adding to an empty list would clear it.
void FrmQuovix::cmbTrialFill() {
    cmbTrial.Clear();
    for (std::int32_t trial = 1; trial <= lngTrialsGP; ++trial) cmbTrial.AddItem(QString::number(trial));
    cmbTrial.setText(QStringLiteral("Trial"));
}

// A dynamic Method learns a step from the next one, so the last step is not offered.
void FrmQuovix::cmbStepFill() {
    cmbStep.Clear();
    const std::int32_t last = engine::isDynamicClass(lngMethodClassGP) ? lngStepsGP - 1 : lngStepsGP;
    for (std::int32_t step = 1; step <= last; ++step) cmbStep.AddItem(QString::number(step));
    cmbStep.setText(QStringLiteral("Step"));
}

// A click in the Method box during a review chooses the line to run to.
void FrmQuovix::rtbProg_Click() {
    try {
        if (blnSuppressEvents || !stepper_.started()) return;
        stepper_.setMethodText(rtbProg.Text().toStdString());
        applyReviewOutcome(
            stepper_.methodBoxClicked(static_cast<int>(rtbProg.GetLineFromChar(rtbProg.SelStart()))));
    } catch (...) {
        reportCurrentException("rtbProg_Click", kRunForm, true);
    }
}

void FrmQuovix::cmbTrial_Click() {
    try {
        const int index = cmbTrial.ListIndex();
        if (blnSuppressEvents || index < 0) return;
        ScriptRecorderPQC(*this, "cmbTrial", 0, std::to_string(index), "");
        cmbTrial.setBackColor(ui::vbWindowBackground);
        lngStepNumberFP = 1;
        applyReviewOutcome(stepper_.started() ? stepper_.trialChosen(index)
                                              : choiceBeforeReview(true, index));
    } catch (...) {
        reportCurrentException("cmbTrial_Click", kRunForm, true);
    }
}

void FrmQuovix::cmbStep_Click() {
    try {
        const int index = cmbStep.ListIndex();
        if (blnSuppressEvents || index < 0) return;
        ScriptRecorderPQC(*this, "cmbStep", 0, std::to_string(index), "");
        cmbStep.setBackColor(kRunWhite);
        lngStepNumberFP = index + 1;
        // The review scores the dynamic classes against the targets of the step chosen.
        if (engine::isDynamicClass(lngMethodClassGP)) SolutionsSetter(lngStepNumberFP);
        applyReviewOutcome(stepper_.started() ? stepper_.stepChosen(index)
                                              : choiceBeforeReview(false, index));
    } catch (...) {
        reportCurrentException("cmbStep_Click", kRunForm, true);
    }
}

void FrmQuovix::txtRandS_Change(int Index) {
    try {
        ui::TextBox& box = txtRandS[Index];
        if (box.Text().isEmpty() || !Frame8.isEnabled() || blnSuppressEvents) return;
        switch (randSValueKind(lngMethodClassGP)) {
            case RandSValueKind::AnyNumber:
                box.setText(TextBoxNumericVetLFH(box, -1.7976931348623E+308, 1.7976931348623E+308,
                                                 QStringLiteral("0"), true));
                break;
            case RandSValueKind::ObjectNumber: {
                box.setText(TextBoxNumericVetLFH(box, 0, 7, QStringLiteral("1"), true));
                const std::optional<double> value = numberFromText(box.Text().toStdString());
                if (value) {
                    const std::int64_t n = randSObjectNumber(*value);
                    const std::vector<std::string>& names = CurrentQuosGP.strObjectNames;
                    const bool known = n >= 1 && n < static_cast<std::int64_t>(names.size());
                    const std::string* name = known ? &names[static_cast<std::size_t>(n)] : nullptr;
                    lblBackValue[Index == 0 ? 7 : 9].setCaption(runText(randSObjectText(*value, name)));
                }
                break;
            }
            case RandSValueKind::NoParameters:
                // The boxes are disabled for these classes; log it and go on.
                reportError(
                    ErrorInfo{800, ". Cannot get here!", "txtRandS_Change", true, kRunForm, "112", 0});
                break;
            case RandSValueKind::None:
                break;
        }
        if (stepper_.started()) applyReviewOutcome(stepper_.clearBoxes());
    } catch (...) {
        reportCurrentException("txtRandS_Change", kRunForm, true);
    }
}

// --- Continue: the run or the review

void FrmQuovix::cmdContinue_Click() {
    try {
        if (TimeTravellerPresentPG(*this)) {
            hooks::message("Time Traveller in the run window");
            return;
        }
        ScriptRecorderPQC(*this, "cmdContinue", 0, "0", "");
        if (!runStart()) return;
        if (blnReviewMethodGP) {
            reviewStart();
            return;
        }
        runLayout();
        engine::GlobalLevelTransferToDLL(0, runObjectsUpperBound(), 0, -1, 0, 0);
        GenerateQuovixCopiesPQC();
        lngScriptModeGP = 0;
        Timer2.setInterval(0);
        if (!isSimulationClass(lngMethodClassGP) && !runAdviceExpert()) {
            const std::string text = "The best Methods found so far will be found here:\r\n\r\n" +
                                     successMethodFolder().string() + "\r\n\r\n";
            hooks::advice(AdviceRequest{"Continue", "Print", "", text, 0, "FBFDSBDB", false});
        }
        runSearch();
    } catch (...) {
        reportCurrentException("cmdContinue_Click", kRunForm, true);
    }
}

// The run start common to a run and a review; false when a typed value is refused.
bool FrmQuovix::runStart() {
    dteStartedFP = std::chrono::system_clock::now();
    loadInformationWindow();
    const RunSettings settings = RunSettings::fromPseudoConstants(lngMethodClassGP);
    lblLiveValue[20].setCaption(runText(backValueText(std::to_string(settings.pPOOL_POPULATION))));
    if (isSimulationClass(lngMethodClassGP)) {
        if (!vetTypedSuccessScore()) return false;
        // A simulation needs Methods of the intelligent object to draw from, and criteria or points to score.
        std::string problem =
            blnReviewMethodGP ? std::string() : simulationSetupProblem(lngIntelligentObjectFP);
        if (problem.empty() && !blnReviewMethodGP && !simulatorSetupCanScore(SimulatorSetupGP))
            problem =
                "The Simulator has not been set up, so no simulation could ever score. Please set up the "
                "Simulator from the Factory first.";
        if (!problem.empty()) {
            hooks::message(problem);
            return false;
        }
    }
    if (!blnReviewMethodGP) {
        const std::optional<std::int32_t> lines =
            pageLinesFromChoice(cmbPageLines.ListIndex(), cmbPageLines.Text().toStdString());
        if (!lines) {
            hooks::message("Please choose the Number of Lines of Code from the list (1 to 32).");
            return false;
        }
        lngProgLinesFP = *lines;
        if (choosesMathsTrials(lngMethodClassGP) &&
            !mathsTrialsFromChoice(cmbMathsTrials.ListIndex(), lngTrialsGP)) {
            hooks::message("Please choose the Number of Trials from the list.");
            return false;
        }
        const std::int32_t chosen =
            mathsTrialsFromChoice(cmbMathsTrials.ListIndex(), lngTrialsGP).value_or(1);
        const std::string zeroAnswer =
            zeroAnswerRefusal(lngMethodClassGP, trialsForScorer(lngMethodClassGP, chosen, lngTrialsGP));
        if (!zeroAnswer.empty()) {
            hooks::message(zeroAnswer);
            return false;
        }
        if (optLineLibrary.exists(1) && optLineLibrary[1].Value())
            frmLineLibrary().LineLibraryToCurrency(lngProgLinesFP);
    }
    methodNamesToEngine();
    FrameEmphasiseLFH(*this, Frame8, kRunKindCombo);
    FrameEmphasiseLFH(*this, Frame8, kRunKindLabel);
    FrameEmphasiseLFH(*this, Frame8, kRunKindText);
    FrameFadeLFH(*this, Frame8);
    if (randSValueKind(lngMethodClassGP) == RandSValueKind::NoParameters) {
        for (int i = 0; i < 2; ++i) txtRandS[i].setEnabled(false);
    }
    cmdPause.setVisible(!blnReviewMethodGP);
    for (ui::Frame* frame : {&Frame2, &Frame3, &Frame4, &Frame5}) frame->setVisible(false);
    cmdContinue.setVisible(false);
    cmdContinue.setBackColor(ui::vbButtonFace);
    cmdPause.Move(cmdContinue.Left(), cmdContinue.Top(), cmdContinue.Width(), cmdContinue.Height());
    blnRunStartedGP = true;
    Timer1.setInterval(1000);
    Timer1.setEnabled(true);
    const std::string trialsText = choosesMathsTrials(lngMethodClassGP) && !blnReviewMethodGP
                                       ? std::to_string(cmbMathsTrials.ListIndex() + 1)
                                       : std::string();
    lblBackValue[12].setCaption(
        runText(backValueText(mathsTrialsRunText(lngMethodClassGP, blnReviewMethodGP, trialsText))));
    return true;
}

// A typed success score that is not a number above 0 sends the user back to Step 2.
bool FrmQuovix::vetTypedSuccessScore() {
    const std::string text = txtScoreSuccess.Text().toStdString();
    if (const std::optional<double> score = typedSuccessScore(text)) {
        lblLiveValue[21].setCaption(runText(backValueText(trimSpaces(text))));
        dblSuccessScoreGP = *score;
        return true;
    }
    if (blnReviewMethodGP) return true;
    FrameEmphasiseLFH(*this, Frame3, kRunKindText);
    FrameDisableLFH(*this, Frame4);
    // Step 4 is answered afresh after the lines, so that its choice runs again.
    FrameDisableLFH(*this, Frame5);
    blnSuppressEvents = true;
    fillPageLines();
    OptionButtonResetToBlankLFH(*this, Frame5);
    blnSuppressEvents = false;
    cmdContinue.setEnabled(false);
    cmdContinue.setBackColor(ui::vbButtonFace);
    hooks::message(NumericVetLUVB(trimSpaces(text)) ? kTypedScoreNotPositive : kTypedScoreNotNumeric);
    return false;
}

void FrmQuovix::runLayout() {
    cmdInformation.setCaption(QStringLiteral("Pool Save"));
    cmdPause.setEnabled(true);
    cmdReset.setEnabled(false);
    Frame6.setVisible(true);
    Frame6.setEnabled(true);
    cmdInformation.setVisible(true);
    Frame1.setVisible(false);
    Frame8.setVisible(false);
    cmdContinue.setCaption(QStringLiteral("Running"));
    FormHeightSetter(true);
    FrameButtonsKludgeLFH(*this);
}

SearchSettings FrmQuovix::searchSettings() {
    SearchSettings settings;
    settings.methodClass = lngMethodClassGP;
    settings.pageLines = lngProgLinesFP;
    const std::int32_t chosen = mathsTrialsFromChoice(cmbMathsTrials.ListIndex(), lngTrialsGP).value_or(1);
    settings.trials = trialsForScorer(lngMethodClassGP, chosen, lngTrialsGP);
    settings.successScore = dblSuccessScoreGP;
    settings.useLineLibrary = optLineLibrary.exists(1) && optLineLibrary[1].Value();
    if (settings.useLineLibrary) settings.lineLibraryWords = curLineLibraryWordsGP;
    settings.runTitle = strProblemDescriptionGP;
    settings.seed = runSeed();
    settings.run = RunSettings::fromPseudoConstants(lngMethodClassGP);
    const OfficeValues& office = officeValues();
    settings.mix.randomLinesPercent = office.lngRandomLinesFP;
    settings.mix.linesMutatedPercent = office.lngLinesMutatedFP;
    settings.mix.mutationsPerLine = office.lngMutationsPerLineFP;
    settings.stopAfterFirstSuccess = blnStopAfterSuccessFP;
    settings.writers = quovixRunWriters(reports_, runFilesContext());
    settings.onPeriodicCheck = [this] { periodicCheck(); };
    settings.onScreen = [this](const LiveSnapshot& snapshot) {
        if (isVisible()) ScreenShow(snapshot);
    };
    settings.onSuccess = [this](const SuccessFound& found) { successShown(found); };
    settings.onNotice = [](const std::string& text) { hooks::message(text); };
    if (adjustSearchSettings) adjustSearchSettings(settings);
    return settings;
}

// What the run's files read besides the run state; Pool Save writes with the same.
RunFilesContext FrmQuovix::runFilesContext() const {
    RunFilesContext files;
    files.methodClass = lngMethodClassGP;
    files.runTitle = strProblemDescriptionGP;
    files.startStamp = strStartStampGP;
    files.language = lngCodeLanguageGP == 2 ? 2 : 1;
    files.instructionFormat = officeValues().lngInstructionFormatFP;
    // The runner's own clock, so the reports and the live screen agree on the time run.
    files.secondsRunning = [this]() -> std::int64_t {
        return runner_ ? runner_->snapshot().secondsSinceStart : 0;
    };
    return files;
}

// The engine learns which slots hold the built-in Methods, and which properties are X and Y, once per run
// or review start.
void FrmQuovix::methodNamesToEngine() const {
    engine::BuildMethodNameArray(CurrentQuosGP.strMethodNames);
    engine::processBuiltinTable().setPositionProperties(
        scoringPositionProperties(CurrentQuosGP, associatedPositionProperties()));
}

// Between pages: a change in the number of running copies tiles the copies again.
void FrmQuovix::periodicCheck() {
    try {
        const std::int32_t running = engine::CopiesRunning();
        if (running == lngCopiesSeen) return;
        lngCopiesSeen = running;
        blnRefreshFormSequenceFP = officeValues().lngAutoTileFP == 1;
        if (blnRefreshFormSequenceFP) MultiCopyLayoutPQC(*this, true);
        if (PositionOfCopyInSequencePQC() == 1) engine::SetCopyOnTopDefault(lngCopiesSeen);
    } catch (...) {
        reportCurrentException("periodicCheck", kRunForm, true);
    }
}

// A search that ended by itself leaves no Pause or Pool Save behind; Reset leads back to the set-up.
void FrmQuovix::runEndedLayout() {
    blnPaused = false;
    cmdPause.setCaption(QStringLiteral("Pause"));
    cmdPause.setBackColor(ui::vbButtonFace);
    cmdPause.setEnabled(false);
    cmdPause.setVisible(false);
    cmdInformation.setCaption(QStringLiteral("Information"));
    cmdContinue.setCaption(QStringLiteral("Continue"));
    cmdContinue.setEnabled(false);
    cmdContinue.setBackColor(ui::vbButtonFace);
    cmdContinue.setVisible(true);
    cmdReset.setEnabled(true);
    FrameButtonsKludgeLFH(*this);
}

void FrmQuovix::runSearch() {
    SearchSettings settings = searchSettings();
    if (isSimulationClass(lngMethodClassGP)) {
        scoring_ = std::make_unique<SimulatorScoring>(simulationInput());
    } else {
        EngineScoringInput input;
        input.methodClass = settings.methodClass;
        input.trials = settings.trials;
        input.step = lngStepNumberFP;
        input.associatedPosition = associatedPositionProperties();
        input.sequentialRun = lngSequentialRunGP == 1;
        scoring_ = std::make_unique<EnginePageScoring>(input);
    }
    runner_ = std::make_unique<SearchRunner>(std::move(settings), *scoring_);
    lastRunEnd_ = runner_->run();
    if (isVisible()) ScreenShow(runner_->snapshot());
    runner_.reset();
    if (lastRunEnd_.reason == RunEndReason::stopped) return;
    runEndedLayout();
    // A zero target and an unexpected error were reported by the runner already.
    if (lastRunEnd_.reason == RunEndReason::notStarted && !lastRunEnd_.text.empty())
        hooks::message(lastRunEnd_.text);
}

SimulationRunInput FrmQuovix::simulationInput() const {
    SimulationRunInput input;
    input.lngSimulatorTrialGP = lngSimulatorTrialGP;
    input.setup = SimulatorSetupGP;
    input.lngIntelligentObjectFP = lngIntelligentObjectFP;
    input.blnSingleStepGP = blnSingleStepGP;
    input.lngObjectCountGP = runObjectsUpperBound();
    input.associatedPosition = associatedPositionProperties();
    return input;
}

void FrmQuovix::successShown(const SuccessFound& found) {
    lngSuccessCount = found.successCount;
    std::int32_t count = lngSuccessCount;
    FormColourChangeLFH(*this, FormColourPQ(count));
    PlayResSoundLUVB(kSuccessSoundResource);
    TimeDelayLT(50);
}

void FrmQuovix::ScreenShow(const LiveSnapshot& snapshot) {
    try {
        for (const LiveRow& row : liveRows(snapshot)) {
            if (!row.shown || !lblLiveValue.exists(row.index)) continue;
            lblLiveTitle[row.index].setCaption(runText(row.title));
            lblLiveValue[row.index].setCaption(runText(row.value));
        }
    } catch (...) {
        reportCurrentException("ScreenShow", kRunForm, true);
    }
}

// --- the review

ReviewSetup FrmQuovix::reviewSetup() const {
    ReviewSetup setup;
    setup.methodClass = lngMethodClassGP;
    setup.trial = std::max(1, cmbTrial.ListIndex() + 1);
    setup.simulatorTrial = lngSimulatorTrialGP;
    setup.step = lngStepNumberFP;
    setup.primaryObject = lngPrimaryObjectGP;
    setup.secondaryObject = lngSecondaryObjectGP;
    return setup;
}

// A trial or step chosen before Continue: the same next control and R and S boxes as during the
// review, worked out on a stepper of the accepted Method that is thrown away; nothing to clear yet.
ReviewOutcome FrmQuovix::choiceBeforeReview(bool trial, int index) const {
    const std::string text = rtbProg.Text().toStdString();
    if (!reviewMethodRefusal(text).empty()) return {};
    ReviewStepper preview;
    preview.setMethodText(text);
    if (!preview.start(reviewSetup())) return {};
    ReviewOutcome outcome = trial ? preview.trialChosen(index) : preview.stepChosen(index);
    outcome.queueF9 = false;
    outcome.redrawState = false;
    return outcome;
}

void FrmQuovix::reviewStart() {
    const ReviewSetup setup = reviewSetup();
    if (isSimulationClass(lngMethodClassGP)) {
        const SimulationRunInput input = simulationInput();
        stepper_.setSimulator([input](ReviewSimulation& run) { return reviewSimulation(run, input); });
    }
    stepper_.setMethodText(rtbProg.Text().toStdString());
    if (!stepper_.start(setup)) return;
    reviewScriptEnds();
    reviewStartLayout();
    const bool mathsClass = lngMethodClassGP >= 1 && lngMethodClassGP <= 3;
    FormHeightSetter(mathsClass);
    if (!mathsClass) {
        Move(0, std::max(0L, (ScreenHeightUseableLUVB() - Height()) / 2));
        showReviewState();
    }
    reviewInputBoxesEnabled();
    FrameButtonsKludgeLFH(*this);
    reviewStartAdviceAndLegend();
    activateWindow();
    Timer2.setInterval(100);
    Timer2.setEnabled(true);
}

// A review ends the recording of a script: the file says it was a review, and
// one that holds nothing the player could replay from the Factory is not kept.
void FrmQuovix::reviewScriptEnds() {
    if (lngScriptModeGP != 1) return;
    ScriptChangeFileNamePQC(1);
    lngScriptModeGP = 0;
    if (!scriptReplayable(ScriptRecordsGP)) ScriptDeleteWrittenFilePQC();
}

// The Method box moves up into the place of the Step 1 answers, which are
// done with, and the F-key legend stands where Continue and Information were.
void FrmQuovix::reviewStartLayout() {
    cmdReset.setEnabled(true);
    cmdPause.setEnabled(false);
    for (ui::Control* hidden :
         {static_cast<ui::Control*>(&Frame6), static_cast<ui::Control*>(&cmdClearRTB),
          static_cast<ui::Control*>(&optSpecificMethod[0]), static_cast<ui::Control*>(&optSpecificMethod[1]),
          static_cast<ui::Control*>(&chkContinue), static_cast<ui::Control*>(&cmdContinue),
          static_cast<ui::Control*>(&cmdPause), static_cast<ui::Control*>(&cmdInformation)})
        hidden->setVisible(false);
    Frame1.setVisible(true);
    rtbButtons.setVisible(true);
    Frame1.setCaption(QString::fromLatin1(kRunReviewStartedCaption));
    rtbProg.setTop(optSpecificMethod[0].Top());
    Frame1.setHeight(rtbProg.Height() + 500);
    FrameButtonsLayout(true);
    rtbButtons.Move(cmdContinue.Left(), cmdReset.Top(),
                    cmdInformation.Left() + cmdInformation.Width() - cmdContinue.Left(), cmdReset.Height());
}

void FrmQuovix::reviewInputBoxesEnabled() {
    const std::int32_t methodClass = lngMethodClassGP;
    if (methodClass == 34) {
        cmbTrial.setEnabled(false);
        cmbStep.setEnabled(false);
        cmbStep.setVisible(true);
        return;
    }
    const ReviewInputBoxes boxes = reviewInputBoxes(methodClass);
    for (int i = 0; i < 2; ++i) {
        const bool enabled = i == 0 ? boxes.r : boxes.s;
        lblRandS[i].setEnabled(enabled);
        txtRandS[i].setEnabled(enabled);
    }
    if (methodClass == 3) cmbTrial.setEnabled(false);
}

// The legend flashes to be found; Expert users get it plain, the others
// yellow and bold, and first a word on the keys.
void FrmQuovix::reviewStartAdviceAndLegend() {
    const bool expert = runAdviceExpert();
    if (!expert) {
        hooks::advice(AdviceRequest{"Continue", "Print", "", kRunReviewStartedAdvice, 0, "WINVWIUN", false});
    }
    TimeDelayLT(250);
    RtbFlashesLRTB(rtbButtons, 255, 100, 5);
    ChangeAllBackgroundColorLRTB(rtbButtons, expert ? kRunWhite : kRunYellow);
    ChangeAllForegroundColorLRTB(rtbButtons, 0, !expert);
    rtbButtons.setSelLength(0);
}

// Object classes show the state of every object beside the run window.
void FrmQuovix::showReviewState() {
    FrmQuovixState& state = frmQuovixState();
    QPointer<FrmQuovix> self(this);
    state.runWindowKeyDown = [self](int& KeyCode, int Shift) {
        if (!self) return;
        self->activateWindow();
        self->Form_KeyDown(KeyCode, Shift);
    };
    state.Show();
    state.FormPosition(*this);
    refreshReviewState();
}

void FrmQuovix::refreshReviewState() {
    FrmQuovixState* state = ui::loadedInstance<FrmQuovixState>();
    if (!state) return;
    ImageUpdater();
    state->GridBuilder(stepper_.trial(), stepper_.step());
    state->setStepTitle(stepper_.step());
}

// F5 in a simulation plays the steps it ran through the step list: at each
// step the state grid and the picture; an F9 handled meanwhile stops it.
void FrmQuovix::GridAndStepUpdater(std::int32_t first, std::int32_t last) {
    for (std::int32_t step = first; step <= last; ++step) {
        hooks::pumpEvents();
        if (stepper_.fKeyState() == kReviewCleared) return;
        hooks::pumpEvents();
        if (step > cmbStep.ListCount()) return;
        if (cmbStep.ListIndex() == step - 1) {
            cmbStep_Click();
        } else {
            cmbStep.setListIndex(step - 1);
        }
        TimeDelayLT(20);
    }
}

void FrmQuovix::ImageUpdater() {
    try {
        FrmQuovixState* state = ui::loadedInstance<FrmQuovixState>();
        const std::int32_t step = stepper_.imageStep();
        const auto& drawStep = reviewDisplayHooks().drawStep;
        if (!state || step < 1 || !drawStep) return;
        const ReviewPicture shown = drawStep(stepper_.trial(), step);
        state->setPicture(shown.picture, shown.foreColour);
    } catch (...) {
        reportCurrentException("ImageUpdater", kRunForm, true);
    }
}

void FrmQuovix::applyReviewOutcome(const ReviewOutcome& outcome) {
    if (outcome.whitenMethodBox) colourMethodBox(0, static_cast<long>(rtbProg.Text().size()), -1);
    for (int line : outcome.whiteTextLines) colourMethodLine(line, -1);
    for (int line : outcome.yellowTextLines) colourMethodLine(line, kRunYellow);
    if (outcome.flashMethodBox) {
        colourMethodBox(0, static_cast<long>(rtbProg.Text().size()), kRunYellow);
        TimeDelayLT(100);
        colourMethodBox(0, static_cast<long>(rtbProg.Text().size()), -1);
    }
    if (outcome.focusShowHide) chkBackgroundInfoShow.setFocus();
    if (outcome.focusMessage) txtMessage.setFocus();
    if (outcome.enableContinue) {
        cmdContinue.setEnabled(true);
        cmdContinue.setBackColor(ui::colourActNext);
    }
    if (outcome.enableStepList) {
        cmbStep.setEnabled(true);
        cmbStep.setBackColor(ui::colourActNext);
    }
    if (outcome.showRandS) {
        blnSuppressEvents = true;
        if (outcome.showR) txtRandS[0].setText(runText(outcome.rText));
        if (outcome.showS) txtRandS[1].setText(runText(outcome.sText));
        blnSuppressEvents = false;
    }
    if (outcome.selectStep > 0 && outcome.selectStep <= cmbStep.ListCount()) {
        blnSuppressEvents = true;
        cmbStep.setListIndex(outcome.selectStep - 1);
        blnSuppressEvents = false;
    }
    if (outcome.stepRan || outcome.whitenMethodBox || !outcome.yellowTextLines.empty()) showReviewDisplay();
    if (outcome.redrawState) refreshReviewState();
    if (outcome.replaySteps > 0) {
        hooks::pumpEvents();
        GridAndStepUpdater(1, outcome.replaySteps);
    }
    if (outcome.queueF9) {
        auto* event = new QKeyEvent(QEvent::KeyPress, Qt::Key_F9, Qt::NoModifier);
        QCoreApplication::postEvent(this, event);
    }
}

void FrmQuovix::colourMethodBox(long start, long length, long colour) {
    blnSuppressEvents = true;
    rtbProg.setSelStart(start);
    rtbProg.setSelLength(length);
    rtbProg.setSelBackColor(colour);
    rtbProg.setSelLength(0);
    blnSuppressEvents = false;
}

// Box positions count each line end as its two characters, CR and LF.
void FrmQuovix::colourMethodLine(int textLine, long colour) {
    const std::vector<std::string> lines = reviewTextLines(rtbProg.Text().toStdString());
    if (textLine < 0 || textLine >= static_cast<int>(lines.size())) return;
    long start = 0;
    for (int i = 0; i < textLine; ++i)
        start += static_cast<long>(lines[static_cast<std::size_t>(i)].size()) + 2;
    colourMethodBox(start, static_cast<long>(lines[static_cast<std::size_t>(textLine)].size()), colour);
}

void FrmQuovix::showReviewDisplay() {
    const ReviewDisplay& display = stepper_.display();
    for (int i = 0; i < 4; ++i) txtValue[i].setText(runText(display.values[static_cast<std::size_t>(i)]));
    txtScore.setText(runText(display.score));
    txtMessage.setText(runText(display.message));
    switch (display.messageColour) {
        case ReviewMessageColour::green:
            txtMessage.setBackColor(ui::colourActNext);
            break;
        case ReviewMessageColour::red:
            txtMessage.setBackColor(0x0000FF);
            break;
        case ReviewMessageColour::window:
            txtMessage.setBackColor(ui::vbWindowBackground);
            break;
    }
    if (!display.methodCaption.empty()) lblMessage.setCaption(runText(display.methodCaption));
    txtCurrentLine.setText(runText(display.currentLine));
    txtTotalLines.setText(runText(display.totalLines));
    txtF7F8Presses.setText(runText(display.f7f8Presses));
    txtTopLines.setText(runText(display.topLines));
}

// --- the buttons

void FrmQuovix::cmdPause_Click() {
    try {
        if (!runner_) return;  // no search left to hold
        blnPaused = !blnPaused;
        if (blnPaused) {
            cmdPause.setCaption(QStringLiteral("Continue"));
            cmdPause.setBackColor(ui::colourActNext);
            dtePauseStart = std::chrono::system_clock::now();
            runner_->pause();
            return;
        }
        cmdPause.setCaption(QStringLiteral("Pause"));
        cmdPause.setBackColor(ui::vbButtonFace);
        dteStartedFP += std::chrono::seconds(runSeconds(dtePauseStart, std::chrono::system_clock::now()));
        runner_->resume();
    } catch (...) {
        reportCurrentException("cmdPause_Click", kRunForm, true);
    }
}

void FrmQuovix::cmdInformation_Click() {
    try {
        if (cmdInformation.Caption() == QStringLiteral("Information")) {
            patternInformationClick(*this);
        } else if (cmdInformation.Caption() == QStringLiteral("Pool Save")) {
            poolSave();
        }
    } catch (...) {
        reportCurrentException("cmdInformation_Click", kRunForm, true);
    }
}

void FrmQuovix::poolSave() {
    FrmMessage& message = frmMessage();
    message.lblTitle.setCaption(QStringLiteral("Saving Pool to Disk"));
    message.lblTask.setCaption(QStringLiteral("Press 'Continue' when ready ..."));
    message.Show();
    FormInCentreOfFormLFH(message, *this);
    FormOnTopLFH(message, true);
    TimeDelayLT(50);
    if (runner_) reports_.SummaryToDisk(kReportPool, runReportContext(runner_->state(), runFilesContext()));
    FormOnTopLFH(message, false);
    message.Hide();
    if (!blnPaused) cmdPause_Click();
}

void FrmQuovix::cmdReset_Click() {
    try {
        if (FormUserResetPG(*this)) {
            TimeDelayLT(50);
            if (QuovixForm* state = QuovixForm::findLoaded(QStringLiteral("frmQuovixState"))) state->Unload();
            stepper_.stop();
            clearRunTimers();
            blnReviewMethodGP = false;
            lngStepNumberFP = 1;
            FormResetLayout();
        }
        FrameButtonsKludgeLFH(*this);
    } catch (...) {
        reportCurrentException("cmdReset_Click", kRunForm, true);
    }
}

void FrmQuovix::clearRunTimers() {
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
}

void FrmQuovix::cmdEnd_Click() {
    try {
        callExitRoutine(this, false);
    } catch (...) {
        reportCurrentException("cmdEnd_Click", kRunForm, true);
    }
}

void FrmQuovix::chkBackgroundInfoShow_Click() {
    try {
        const bool show = chkBackgroundInfoShow.Value() == 1;
        chkBackgroundInfoShow.setCaption(show ? QStringLiteral("Tick to Hide")
                                              : QStringLiteral("Tick to Show"));
        FrameControlDisplayLFH(*this, FrameA, show);
        if (!show) chkBackgroundInfoShow.setVisible(true);
        FrameA.setHeight(show ? lngBackgroundFrameHeight : 700);
        FormHeightSetter(false);
    } catch (...) {
        reportCurrentException("chkBackgroundInfoShow_Click", kRunForm, true);
    }
}

// --- the timers

void FrmQuovix::Timer1_Timer() {
    try {
        // An advice or a question waiting for an answer, in this copy or another, keeps the windows as
        // they are.
        if (QuovixForm* advice = QuovixForm::findLoaded(QStringLiteral("frmAdvice"));
            (advice && advice->isVisible()) || ui::modalBoxShown() || ui::boxOfAnotherCopyWaits())
            return;
        if (blnSkipTimerFP) return;
        lblBackValue[6].setCaption(runText(backValueText(std::to_string(engine::CopiesRunning()))));
        if (blnReviewMethodGP) {
            if (!blnReviewNotTopmost) {
                FormOnTopLFH(*this, false);
                blnReviewNotTopmost = true;
            }
            return;
        }
        std::int32_t position = PositionOfCopyInSequencePQC();
        if (position == 1 && lngCopyOnTop == 1) {
            FormOnTopLFH(*this, true);
            TimeDelayLT(20);
            FormOnTopLFH(*this, false);
        }
        if (lngCopyOnTop == 1 && !blnRefreshFormSequenceFP) return;
        position = PositionOfCopyInSequencePQC();
        lngCopyOnTop = engine::CopyCurrentlyOnTop(position);
        if (position == lngCopyOnTop) {
            FormOnTopLFH(*this, true);
            blnRefreshFormSequenceFP = false;
        } else {
            FormOnTopLFH(*this, false);
        }
    } catch (...) {
        reportCurrentException("Timer1_Timer", kRunForm, true);
    }
}

void FrmQuovix::Timer2_Timer() {
    try {
        if (!blnReviewMethodGP) return;
        const bool active = isActiveWindow();
        lblFocus.setVisible(!active);
        lblTitle.setVisible(active);
    } catch (...) {
        reportCurrentException("Timer2_Timer", kRunForm, true);
    }
}

}  // namespace quovix
