// The run window's set-up steps: Step 1 (create a Method or review one), the
// Line Library, the places of accuracy or the typed success score, the lines
// of code, the number of trials or single steps, each answer opening the next
// step and enabling Continue after the last. Every answer goes to the script
// recorder first. The rules of which steps a class answers and what a choice
// gives live in RunSetupSteps; this room touches the steps' frames, the
// background values and the program-wide choices they set.

#include <algorithm>

#include "copies/ScriptPlayer.h"
#include "factory_run/RunSetupSteps.h"
#include "factory_run/frmQuovix.h"
#include "factory_run/frmQuovixParts.h"
#include "forms/libFormHandler.h"
#include "language/CurrentEnvironment.h"
#include "library/TrialData.h"
#include "library/prjPublicConstantsPseudo.h"
#include "ui/Colours.h"

namespace quovix {

namespace {

constexpr const char* kRunStep1ReviewCaption =
    "  Step 1  Press 'Clear Text Box' and then paste the Method into the box below  ";
// Extra height in twips given to Step 1's frame in a review, so that the pasted Method's box fits
// below the options.
constexpr long kRunReviewGrowth = 2500;

}  // namespace

// The entry rules every step handler shares.
bool FrmQuovix::stepEntryRefused(bool choiceMade) const {
    // A handler does nothing while events are suppressed, which happens while the code itself
    // fills controls, or while its group shows no choice.
    return blnSuppressEvents || !choiceMade;
}

// Option 1 reviews a Method and any other index creates one; either way the form height is then
// set for the new layout.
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
    // runStart and cmdContinue_Click read this flag to take the review path instead of a search.
    blnReviewMethodGP = true;
    FrameDisableLFH(*this, Frame8);
    FrameControlDisablerLFH(*this, Frame6, true);
    // After the run frame's controls are disabled, the Method box, its clear button and
    // chkContinue are enabled again, while Pause and the trial and step combos stay off.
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
    showRegisterBoxes(true);
    const std::int32_t methodClass = lngMethodClassGP;
    // A class with no trial label caption leaves the step combo and the register boxes as they
    // were. A class with one shows the step combo only when it chooses a step, and otherwise fixes
    // the step at 1.
    if (const std::optional<std::string> caption = reviewTrialLabelCaption(methodClass)) {
        lblTrial.setCaption(runText(*caption));
        cmbStep.setVisible(reviewChoosesStep(methodClass));
        if (!reviewChoosesStep(methodClass)) lngStepNumberFP = 1;
        if (!reviewShowsRegisters(methodClass)) showRegisterBoxes(false);
    }
    // Classes without parameters have no R or S to type.
    const bool parameters = randSValueKind(methodClass) != RandSValueKind::NoParameters;
    for (int i = 0; i < 2; ++i) txtRandS[i].setEnabled(parameters);
    // A review skips every later step, so Steps 2 to 5 and the run frame are hidden.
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
    // Background values 3 and 12 read N/A in a review; in a run, 3 is set by the Line Library
    // answer and 12 at the run start.
    lblBackValue[3].setCaption(runText(backValueText("N/A")));
    lblBackValue[6].setCaption(runText(backValueText("1")));
    lblBackValue[12].setCaption(runText(backValueText("N/A")));
    lblTitle.setCaption(runText(runTitleReview(methodClass)));
    LabelCentreLFH(*this, lblTitle);
    // The box is cleared only when it is set, so a box that is already clear is left untouched.
    if (chkContinue.Value() != 0) chkContinue.setValue(0);
    sizeMethodBoxForReview();
}

// The registers' boxes and the R and S boxes, each with its label.
void FrmQuovix::showRegisterBoxes(bool shown) {
    for (int i = 0; i < 4; ++i) {
        lblParameter[i].setVisible(shown);
        txtValue[i].setVisible(shown);
    }
    for (int i = 0; i < 2; ++i) {
        lblRandS[i].setVisible(shown);
        txtRandS[i].setVisible(shown);
    }
}

void FrmQuovix::sizeMethodBoxForReview() {
    // The frame grows by kRunReviewGrowth. The Method box runs from 150 twips under the first
    // option to 250 twips above the frame's bottom and is at least 7900 twips wide. The window
    // then ends 1000 twips below the buttons.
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
    // Creating opens Step 2, the Line Library, and disables Steps 3 to 5; the review's controls
    // are hidden again.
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
    // The class sets Step 5: a trials combo as wide as the lines combo, the simulation layout with
    // single steps, or no Step 5 at all.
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
    // Step 1's caption and height and the form's height go back to their create values, undoing a
    // review's growth.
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

// A simulation skips Step 2 and types its success score at Step 3. The placeholder Value is
// written while blnResetting is set, so txtScoreSuccess_Change ignores it. Both single step
// options are shown but disabled here.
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
    Frame3.setCaption(runText(setupStepCaption(3, true)));
    Frame4.setCaption(runText(setupStepCaption(4, true)));
    Frame5.setCaption(runText(setupStepCaption(5, true)));
}

void FrmQuovix::optLineLibrary_Click(int Index) {
    try {
        if (stepEntryRefused(optLineLibrary[0].Value() || optLineLibrary[1].Value())) return;
        ScriptRecorderPQC(*this, "optLineLibrary", Index, "0", "");
        // Index 0 shows No, index 1 shows Yes, and any other index shows N/A.
        const char* answer = Index == 0 ? "No" : Index == 1 ? "Yes" : "N/A";
        lblBackValue[3].setCaption(runText(backValueText(answer)));
        FrameDisableLFH(*this, Frame1);
        FrameFadeLFH(*this, Frame2);
        // For a simulation, Step 3 is the score box, emptied and focused; other classes answer
        // Step 3 with the places options.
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
        // The steps move on from Step 3 to Step 4 before the places are looked up, so an option
        // that has no SuccessPlaces still advances but leaves the success score unchanged.
        if (stepEntryRefused(OptionButtonNumberSetLFH(*this, Frame3) >= 0)) return;
        ScriptRecorderPQC(*this, "optDecimals", Index, "0", "");
        FrameDisableFadeEmphasiseLFH(*this, Frame2, Frame3, Frame4, kRunKindCombo);
        const std::optional<SuccessPlaces> places =
            successPlacesForOption(OptionButtonNumberSetLFH(*this, Frame3));
        if (!places) return;
        // The places give the success score that the run checks against and the text for live row
        // 21; vetTypedSuccessScore fills the same two from a typed score.
        dblSuccessScoreGP = places->score;
        lblLiveValue[21].setCaption(runText(backValueText(places->text)));
    } catch (...) {
        reportCurrentException("optDecimals_Click", kRunForm, true);
    }
}

void FrmQuovix::cmbPageLines_Click() {
    try {
        // A class with a trials step opens Step 5 listing the trials 1 to lngTrialsGP, which is
        // empty when lngTrialsGP is 0. The list is filled with events suppressed so that the fill
        // does not rerun the handlers. A class with single steps opens those options, and any
        // other class can Continue at once.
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
        // Events are turned back on here so that an error during the fill cannot leave every later
        // handler refusing to run.
        blnSuppressEvents = false;
        reportCurrentException("cmbPageLines_Click", kRunForm, true);
    }
}

// Every class reaches this state after its last step: the run frame's controls, Continue and Pause
// are all enabled.
void FrmQuovix::enableContinueForRun() {
    FrameControlDisablerLFH(*this, Frame6, true);
    Frame6.setEnabled(true);
    offerContinue(true);
    cmdPause.setEnabled(true);
}

void FrmQuovix::cmbMathsTrials_Click() {
    try {
        if (stepEntryRefused(!cmbMathsTrials.Text().isEmpty() && cmbMathsTrials.ListIndex() != -1)) return;
        ScriptRecorderPQC(*this, "cmbMathsTrials", 0, std::to_string(cmbMathsTrials.ListIndex()), "");
        FrameFadeLFH(*this, Frame5);
        enableContinueForRun();
        // Row 10 is written again from the lines combo, not from the trial chosen.
        lblBackValue[10].setCaption(runText(backValueText(cmbPageLines.Text().toStdString())));
    } catch (...) {
        reportCurrentException("cmbMathsTrials_Click", kRunForm, true);
    }
}

void FrmQuovix::optSingleStep_Click(int Index) {
    try {
        if (stepEntryRefused(optSingleStep[0].Value() || optSingleStep[1].Value())) return;
        ScriptRecorderPQC(*this, "optSingleStep", Index, "0", "");
        // Option 1 means single steps. Either option only offers Continue, without enabling the
        // run frame or Pause as enableContinueForRun does.
        blnSingleStepGP = optSingleStep[1].Value();
        offerContinue(true);
    } catch (...) {
        reportCurrentException("optSingleStep_Click", kRunForm, true);
    }
}

void FrmQuovix::txtScoreSuccess_Change() {
    try {
        // A change made by the code itself, the Value placeholder, an empty box or a change while
        // Step 3 is disabled is not an answer.
        if (blnResetting || blnSuppressEvents) return;
        const QString text = txtScoreSuccess.Text();
        if (text == QStringLiteral("Value") || text.isEmpty() || !Frame3.isEnabled()) return;
        ScriptRecorderPQC(*this, "txtScoreSuccess", 0, text.toStdString(), "");
        // Any typed text opens Step 4; whether it is a number above 0 is checked only at Continue,
        // by vetTypedSuccessScore.
        FrameDisableFadeEmphasiseLFH(*this, Frame1, Frame3, Frame4, kRunKindCombo);
    } catch (...) {
        reportCurrentException("txtScoreSuccess_Change", kRunForm, true);
    }
}

}  // namespace quovix
