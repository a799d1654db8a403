// The Method box of a review before Continue: clearing it and showing its
// help again, the Continue? tick that checks and rewrites the pasted Method,
// the trial and step lists with the R and S boxes, and what a trial or step
// chosen there leads to. The rules of a Method's text live in ReviewEntry and
// those of a class's boxes in RunSetupSteps; this room touches Step 1's
// frame, the review's boxes and the background values they report.

#include <QString>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "common/libStringHandling.h"
#include "copies/ScriptPlayer.h"
#include "engine/ClassChecks.h"
#include "factory_run/ProcessControlTargets.h"
#include "factory_run/ReviewEntry.h"
#include "factory_run/RunSetupSteps.h"
#include "factory_run/frmQuovix.h"
#include "factory_run/frmQuovixParts.h"
#include "forms/libFormHandler.h"
#include "language/CurrentEnvironment.h"
#include "library/TrialData.h"
#include "ui/Colours.h"

namespace quovix {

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
    offerContinue(false);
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
    reviewTrialOffered();
}

// The trial of an accepted Method: class 34 reviews the Simulator set-up's and Continue is next, class 3
// its only one, chosen at once; any other class's trial is the user's to pick.
void FrmQuovix::reviewTrialOffered() {
    const ReviewTrialChoice trialChoice = reviewTrialChoice(lngMethodClassGP);
    if (trialChoice == ReviewTrialChoice::simulatorTrial) {
        FrameEmphasiseLFH(*this, Frame8, kRunKindCombo);
        FrameEmphasiseLFH(*this, Frame8, kRunKindLabel);
        FrameEmphasiseLFH(*this, Frame8, kRunKindText);
        FrameFadeLFH(*this, Frame8);
        offerContinue(true);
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
    } else if (cmdContinue.isVisible() && trialChoice == ReviewTrialChoice::onlyTrial) {
        // Its handler runs as the one trial is chosen.
        if (cmbTrial.ListCount() > 0) cmbTrial.setListIndex(0);
        cmbTrial.setEnabled(false);
        offerContinue(true);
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

void FrmQuovix::cmbStepFill() {
    cmbStep.Clear();
    const std::int32_t last = reviewStepsOffered(lngMethodClassGP, lngStepsGP);
    for (std::int32_t step = 1; step <= last; ++step) cmbStep.AddItem(QString::number(step));
    cmbStep.setText(QStringLiteral("Step"));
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
                if (value)
                    lblBackValue[Index == 0 ? 7 : 9].setCaption(
                        runText(randSObjectCaption(*value, CurrentQuosGP.strObjectNames)));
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

}  // namespace quovix
