// The review of a pasted Method once Continue has started it: its layout, the
// function keys and clicks passed to the ReviewStepper, and what each of its
// outcomes asks of the window (highlights in the Method box, the boxes of
// values, the step list, the state window of the object classes). The
// stepping itself and its rules live in ReviewStepper; this room touches the
// Method box, the review's boxes, the button legend and the state window.

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <algorithm>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "common/libTime.h"
#include "copies/prjQuovixCopies.h"
#include "factory_run/ReviewDisplay.h"
#include "factory_run/ReviewEntry.h"
#include "factory_run/RunSetupSteps.h"
#include "factory_run/SimulatorScoring.h"
#include "factory_run/frmQuovix.h"
#include "factory_run/frmQuovixParts.h"
#include "factory_run/frmQuovixState.h"
#include "forms/libFormHandler.h"
#include "forms/prjGeneralNavigation.h"
#include "language/CurrentEnvironment.h"
#include "library/TrialData.h"
#include "services/libUtilitiesVB.h"
#include "services/prjMainState.h"
#include "ui/Colours.h"
#include "ui/ModalHelper.h"
#include "ui/libRTBs.h"

namespace quovix {

namespace {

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

}  // namespace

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
    const bool objectState = reviewShowsObjectState(lngMethodClassGP);
    FormHeightSetter(!objectState);
    if (objectState) {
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
    const ReviewTrialChoice trialChoice = reviewTrialChoice(methodClass);
    if (trialChoice == ReviewTrialChoice::simulatorTrial) {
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
    if (trialChoice == ReviewTrialChoice::onlyTrial) cmbTrial.setEnabled(false);
}

// The legend flashes to be found; Expert users get it plain, the others
// yellow and bold, and first a word on the keys.
void FrmQuovix::reviewStartAdviceAndLegend() {
    // The review is half laid out until the legend stands: its keys and buttons wait.
    const ui::UserInputHeld held;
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
        // The outcome is half shown: no key may step the review again meanwhile.
        const ui::UserInputHeld held;
        TimeDelayLT(100);
        colourMethodBox(0, static_cast<long>(rtbProg.Text().size()), -1);
    }
    if (outcome.focusShowHide) chkBackgroundInfoShow.setFocus();
    if (outcome.focusMessage) txtMessage.setFocus();
    if (outcome.enableContinue) {
        offerContinue(true);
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

void FrmQuovix::colourMethodLine(int textLine, long colour) {
    if (const auto span = reviewTextLineSpan(rtbProg.Text().toStdString(), textLine))
        colourMethodBox(span->start, span->length, colour);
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

}  // namespace quovix
