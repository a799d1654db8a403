// The Simulator Setup window: its events and the Factory's call that opens it
// for a class-34 run, Step 1 (the trial and the number of steps), Continue to
// the run window, Reset back to Step 1, and the look that marks the control
// to use next. The other rooms: building (frmSimulatorSetupBuild), Step 2's
// criteria sets in their order (frmSimulatorSetupSets) and Step 3's grid of
// conditions (frmSimulatorSetupGrid). The rules live in SimulatorCriteria;
// this room touches Step 1's controls, the buttons and the program-wide
// trial, steps and objects of the set-up.

#include "simulator/frmSimulatorSetup.h"

#include <QResizeEvent>

#include "common/ErrorReport.h"
#include "copies/ScriptPlayer.h"
#include "factory_run/FactoryChoices.h"
#include "factory_run/frmQuovix.h"
#include "forms/libFormHandler.h"
#include "forms/prjGeneralNavigation.h"
#include "language/CurrentEnvironment.h"
#include "library/TrialData.h"
#include "services/libUtilitiesVB.h"
#include "simulator/frmSimulatorSetupParts.h"
#include "ui/Colours.h"

namespace quovix {

namespace {

constexpr double kSetupStepsLowest = 1;
constexpr double kSetupStepsHighest = 100;

}  // namespace

void FrmSimulatorSetup::Form_Load() {
    try {
        lblTitle.setCaption(QStringLiteral("Set up the Simulator to find a Class 34 Method"));
        lblExplanation.setCaption(setupText(simulatorExplanation(CurrentQuosGP.strEnvironmentName)));
        patternFormLoad(*this);
        FrameDisableLFH(*this, Frame2);
        FrameDisableLFH(*this, Frame3);
        Frame1Reset();
        strCriteriaKey = setUpKey();
        FormCentreAbsoluteLFH(*this);
    } catch (...) {
        reportCurrentException("Form_Load", kSetupForm, true);
    }
}

void FrmSimulatorSetup::Form_Activate() {
    FormCaptionAndKludgeLFH(*this);
}

void FrmSimulatorSetup::Form_KeyDown(int& KeyCode, int Shift) {
    EscapeKeyOrF1KeyPG(*this, KeyCode, Shift);
}

void FrmSimulatorSetup::walkedBackTo(ui::QuovixForm& from) {
    try {
        if (from.Name() != QLatin1String("frmQuovix")) return;
        FrameControlDisablerLFH(*this, Frame2, true);
        CriteriaButtonsSet(99, false);
    } catch (...) {
        reportCurrentException("walkedBackTo", kSetupForm, true);
    }
}

void FrmSimulatorSetup::resizeEvent(QResizeEvent* event) {
    QuovixForm::resizeEvent(event);
    if (isLoaded()) FormResize();
}

// Every control follows the window's width and height; fonts keep their sizes.
void FrmSimulatorSetup::FormResize() {
    try {
        resize_.FormResize(*this, false);
    } catch (...) {
        reportCurrentException("FormResize", kSetupForm, true);
    }
}

void FrmSimulatorSetup::SimulatorBeginSetUp() {
    try {
        strEnvironmentIDGP = CurrentQuosGP.strEnvironmentID;
        strPrimaryObjectNameGP = kNotApplicable;
        strPrimaryObjectIDGP = kNotApplicable;
        lngPrimaryObjectGP = 0;
        strSecondaryObjectNameGP = kNotApplicable;
        strSecondaryObjectIDGP = kNotApplicable;
        lngSecondaryObjectGP = 0;
        lblExplanation.setCaption(setupText(simulatorExplanation(CurrentQuosGP.strEnvironmentName)));
        // Criteria numbered for another Environment's objects, or a trial of another set, must not reach
        // the engine: the set-up starts again.
        const std::string key = setUpKey();
        if (key != strCriteriaKey) {
            strCriteriaKey = key;
            backToStepOne(true);
        }
        // Opened afresh from the Factory, the window can always be reset.
        cmdReset.setEnabled(true);
        cmdInformation.setEnabled(true);
    } catch (...) {
        reportCurrentException("SimulatorBeginSetUp", kSetupForm, true);
    }
}

std::string FrmSimulatorSetup::setUpKey() const {
    return criteriaSetUpKey(CurrentQuosGP.strEnvironmentID, factoryChoices().strFileName, lngTrialsGP);
}

void FrmSimulatorSetup::Frame1Reset() {
    try {
        Frame1.setEnabled(true);
        std::vector<std::string> trials;
        for (std::int32_t t = 1; t <= lngTrialsGP; ++t) trials.push_back(std::to_string(t));
        fillSetupList(cmbTrials, kSetupTrialPrompt, trials);
        txtSteps.setText(kSetupStepsPrompt);
    } catch (...) {
        reportCurrentException("Frame1Reset", kSetupForm, true);
    }
}

void FrmSimulatorSetup::cmbTrials_Click() {
    try {
        if (blnResetInProgress) return;
        recordChoice("cmbTrials", 0, scriptListIndex(cmbTrials), "");
        if (cmbTrials.ListIndex() < 0 || cmbTrials.Text() == kSetupTrialPrompt) return;
        lngSimulatorTrialGP = cmbTrials.ListIndex() + 1;
        lngCurrentTrialGP = lngSimulatorTrialGP;
        lblSteps.setEnabled(true);
        txtSteps.setEnabled(true);
        txtSteps.setText(QString());
        txtSteps.setFocus();
    } catch (...) {
        reportCurrentException("cmbTrials_Click", kSetupForm, true);
    }
}

void FrmSimulatorSetup::txtSteps_Change() {
    try {
        if (blnResetInProgress) return;
        if (txtSteps.Text() == kSetupStepsPrompt) return;
        if (!txtSteps.Text().isEmpty()) {
            recordChoice("txtSteps", 0, txtSteps.Text().toStdString(), "");
            continueOff();
            const QString vetted =
                TextBoxNumericVetLFH(txtSteps, kSetupStepsLowest, kSetupStepsHighest, "99", false);
            if (vetted != txtSteps.Text()) txtSteps.setText(vetted);
        }
        // Only a whole number from 1 to 100 is a number of steps; an entry on its way to one closes Step 2.
        const std::optional<std::int32_t> steps = simulationStepsFromText(txtSteps.Text().toStdString());
        if (!steps) {
            continueOff();
            CriteriaButtonsSet(-1, false);
            return;
        }
        lngNumberOfStepsFP = *steps;
        lngStepsGP = *steps;
        FrameFadeLFH(*this, Frame1);
        FrameEmphasiseLFH(*this, Frame2, kSetupKindOption);
        CriteriaButtonsSet(0, false);
        optCriteria[1].setEnabled(false);
        optCriteria[2].setEnabled(false);
    } catch (...) {
        reportCurrentException("txtSteps_Change", kSetupForm, true);
    }
}

void FrmSimulatorSetup::cmdContinue_Click() {
    try {
        if (TimeTravellerPresentPG(*this)) return;
        recordChoice("cmdContinue", 0, "0", "");
        FrameDisableLFH(*this, Frame1);
        FrameDisableLFH(*this, Frame3);
        cmdReset.setEnabled(false);
        cmdInformation.setEnabled(false);
        FrmQuovix& run = frmQuovix();
        run.lngMethodClassFP = lngMethodClassGP;
        run.frmCalledByFP = this;
        Hide();
        run.Show();
    } catch (...) {
        reportCurrentException("cmdContinue_Click", kSetupForm, true);
    }
}

void FrmSimulatorSetup::replayReset() {
    try {
        backToStepOne(false);
    } catch (...) {
        blnResetInProgress = false;
        reportCurrentException("replayReset", kSetupForm, true);
    }
}

void FrmSimulatorSetup::cmdReset_Click() {
    try {
        if (!FormUserResetPG(*this)) return;
        backToStepOne(false);
    } catch (...) {
        blnResetInProgress = false;
        reportCurrentException("cmdReset_Click", kSetupForm, true);
    }
}

// Step 1 again, Steps 2 and 3 closed and blank; the criteria array, the points per step and the number of
// steps stay until the sets are completed again.
void FrmSimulatorSetup::backToStepOne(bool refillTrials) {
    blnResetInProgress = true;
    lngCriteriaSetDone = -1;
    blnTimeTravellerGP = false;
    FrameEmphasiseLFH(*this, Frame1, kSetupKindCombo);
    FrameDisableLFH(*this, Frame2);
    FrameDisableLFH(*this, Frame3);
    lblTrials.setEnabled(true);
    cmbTrials.setEnabled(true);
    if (refillTrials) Frame1Reset();
    cmbTrials.setText(kSetupTrialPrompt);
    txtSteps.setText(kSetupStepsPrompt);
    OptionButtonResetToBlankLFH(*this, Frame2);
    CriteriaButtonsSet(-1, false);
    FrameControlDisablerLFH(*this, Frame2, false);
    CheckBoxesResetToBlankLFH(*this, true, &Frame3);
    Frame3ResetText();
    FrameControlDisplayAndEnableLFH(*this, Frame3, false, true);
    continueOff();
    blnResetInProgress = false;
}

// Green (bold for check boxes and options) marks the control to use next; otherwise its plain look.
void FrmSimulatorSetup::markNext(ui::Control& control, bool next) {
    const bool boxKind = control.isKind(kSetupKindCombo) || dynamic_cast<ui::TextBox*>(&control) != nullptr;
    control.setBackColor(next ? ui::colourActNext : (boxKind ? ui::vbWindowBackground : ui::vbButtonFace));
    if (dynamic_cast<ui::CheckBox*>(&control) || dynamic_cast<ui::OptionButton*>(&control))
        control.setFontBold(next);
}

void FrmSimulatorSetup::continueOff() {
    cmdContinue.setEnabled(false);
    cmdContinue.setBackColor(ui::vbButtonFace);
}

}  // namespace quovix
