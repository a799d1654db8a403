// Step 2 of the Simulator Setup: the failure, success and end-state criteria
// sets offered in their order, the grid filled for the set chosen, the
// connectors that lead a set from row to row and close it, the points per
// step, and the completion that exports a set into the criteria array. The
// rules of a set (its gap, its texts, its export) live in SimulatorCriteria;
// this room touches Step 2's options, Step 3's frame and its points boxes.

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "copies/ScriptPlayer.h"
#include "engine/CopyTable.h"
#include "forms/libFormHandler.h"
#include "forms/prjGeneralNavigation.h"
#include "language/CurrentEnvironment.h"
#include "services/libUtilitiesVB.h"
#include "services/prjMainState.h"
#include "simulator/frmSimulatorSetup.h"
#include "simulator/frmSimulatorSetupParts.h"
#include "ui/Colours.h"

namespace quovix {

namespace {

constexpr int kSetupAdviceExpert = 2;

bool setupAdviceExpert() {
    return hooks::adviceLevel() == kSetupAdviceExpert;
}

}  // namespace

void FrmSimulatorSetup::CriteriaButtonsSet(int lngButton, bool blnButtonPressed) {
    try {
        const std::optional<CriteriaButtonsLook> look = criteriaButtonsLook(lngButton);
        if (!look) return;
        for (int k = 0; k < 3; ++k) {
            const CriteriaOptionLook& option = look->options[static_cast<std::size_t>(k)];
            optCriteria[k].setEnabled(option.enabled);
            markNext(optCriteria[k], option.marked);
        }
        if (look->selection == CriteriaSelection::ownOptionPressedOrCleared) {
            optCriteria[lngButton].setValue(blnButtonPressed);
        } else if (look->selection == CriteriaSelection::allCleared) {
            for (int k = 0; k < 3; ++k) optCriteria[k].setValue(false);
        }
    } catch (...) {
        reportCurrentException("CriteriaButtonsSet", kSetupForm, true);
    }
}

void FrmSimulatorSetup::optCriteria_Click(int Index) {
    try {
        if (blnResetInProgress || blnDisplaying) return;
        recordChoice("optCriteria", Index, "0", "");
        FrameDisableFadeEmphasiseLFH(*this, Frame1, Frame2, Frame3, 0);
        FrameHideRowsAfterIndexLFH(*this, Frame3, false, 0);
        for (ui::Control* control : std::initializer_list<ui::Control*>{
                 &chkCompleted, &lblPoints1, &txtPointsPerStep, &lblPoints2, &cmdContinue})
            control->setEnabled(false);
        // The award part follows the set chosen before this one.
        Frame3Reset(-1, nullptr);
        Frame3ComboBoxFiller(Index);
        markNext(chkCompleted, false);
        markNext(cmdContinue, false);
        lngCriteriaSetChosen = OptionButtonNumberSetLFH(*this, Frame2);
        const CriteriaSetTexts texts = criteriaSetTexts(lngCriteriaSetChosen);
        Frame3.setCaption(setupText(texts.frameCaption));
        for (ui::Control* control :
             std::initializer_list<ui::Control*>{&lblPoints1, &lblPoints2, &txtPointsPerStep})
            control->setVisible(texts.pointsShown);
        if (texts.pointsNote) lblPoints2.setCaption(setupText(*texts.pointsNote));
        if (texts.pointsShown) txtPointsPerStep.setText(QString());
        lblExplanation2.setCaption(setupText(texts.explanation));
        if (blnTimeTravellerGP) {
            CriteriaDisplay();
            FrameControlDisablerLFH(*this, Frame3, false);
            cmdContinue.setEnabled(true);
            markNext(cmdContinue, true);
            return;
        }
        lblExplanation2.setEnabled(true);
        lblIf[0].setEnabled(true);
        lblBracket1[0].setEnabled(true);
        cmbObjectA[0].setEnabled(true);
        cmbObjectA[0].setFocus();
        // A failure or success set may stay blank: it can be completed while row 0 has no Object.
        if (lngCriteriaSetChosen != kCriteriaOptionEndState) {
            chkCompleted.setEnabled(true);
            markNext(chkCompleted, true);
        }
    } catch (...) {
        reportCurrentException("optCriteria_Click", kSetupForm, true);
    }
}

void FrmSimulatorSetup::Frame3ComboBoxFiller(int option) {
    try {
        std::vector<std::string> objects = numberedNameItems(CurrentQuosGP.strObjectNames);
        std::vector<std::string> properties = numberedNameItems(CurrentQuosGP.strPropertyNames);
        for (ui::Control* control : controls()) {
            auto* box = dynamic_cast<ui::ComboBox*>(control);
            if (!box || !FrameControlExistsLFH(*this, Frame3, *box)) continue;
            const QString name = box->Name();
            if (name.startsWith(QLatin1String("cmbObject")))
                fillSetupList(*box, kSetupObjectPrompt, objects);
            else if (name.startsWith(QLatin1String("cmbProperty")))
                fillSetupList(*box, kSetupPropertyPrompt, properties);
            else if (name == QLatin1String("cmbRelationship"))
                fillSetupList(*box, kSetupRelationshipPrompt, relationshipItems());
            else if (name == QLatin1String("cmbAndOr"))
                fillSetupList(*box, kSetupAndOrPrompt, connectorItems(option));
        }
    } catch (...) {
        reportCurrentException("Frame3ComboBoxFiller", kSetupForm, true);
    }
}

void FrmSimulatorSetup::cmbAndOr_Click(int Index) {
    try {
        ui::ComboBox& connector = cmbAndOr[Index];
        if (blnResetInProgress || connector.Text() == kSetupAndOrPrompt || !Frame3.Enabled()) return;
        recordChoice("cmbAndOr", Index, scriptListIndex(connector), "");
        continueOff();
        FrameDisableOneLineIfValidLFH(*this, Frame3, Index - 1);
        FrameDisableOneLineIfValidLFH(*this, Frame3, Index + 1);
        const int chosen = setupListNumber(connector);
        if (chosen == 0) return;
        // The last row has no row below: AND and OR lead nowhere, DONE and Then still close the set.
        if (Index == kCriteriaGridRows - 1 && chosen != kConnectorDone) return;
        if (lngCriteriaSetChosen == kCriteriaOptionEndState)
            connectorEndState(Index, chosen);
        else
            connectorFailureOrSuccess(Index, chosen);
    } catch (...) {
        reportCurrentException("cmbAndOr_Click", kSetupForm, true);
    }
}

// AND keeps the next condition inside the bracket, OR opens a new "If (" on the next row, DONE closes the
// set and asks for the points per step.
void FrmSimulatorSetup::connectorFailureOrSuccess(int i, int connector) {
    const bool lastRow = i == kCriteriaGridRows - 1;
    if (connector == kConnectorDone) {
        FrameHideRowsAfterIndexLFH(*this, Frame3, false, i);
        lblBracket2[i].setVisible(true);
        lblBracket2[i].setEnabled(true);
        lblPoints1.setEnabled(true);
        lblPoints2.setEnabled(true);
        txtPointsPerStep.setEnabled(true);
        markNext(txtPointsPerStep, true);
        txtPointsPerStep.setFocus();
        return;
    }
    if (lastRow) return;
    FrameHideRowsAfterIndexLFH(*this, Frame3, true, i);
    FrameHideRightOfControlLFH(*this, Frame3, cmbAndOr[i], false);
    chkCompleted.setVisible(true);
    chkCompleted.setEnabled(false);
    markNext(chkCompleted, false);
    chkCompleted.setValue(0);
    const bool orConnector = connector == kConnectorOr;
    lblBracket2[i].setVisible(orConnector);
    lblIf[i + 1].setVisible(orConnector);
    lblBracket1[i + 1].setVisible(orConnector);
    if (orConnector) {
        lblIf[i + 1].setEnabled(true);
        lblBracket1[i + 1].setEnabled(true);
    }
    cmbObjectA[i + 1].setEnabled(true);
    cmbObjectA[i + 1].setFocus();
    lblPoints1.setEnabled(false);
    lblPoints2.setEnabled(false);
    markNext(txtPointsPerStep, false);
    FrameHideRowsAfterIndexLFH(*this, Frame3, false, i + 1);
}

// In the end-state set AND and OR link the conditions of a group; Then ends the group with its award.
void FrmSimulatorSetup::connectorEndState(int i, int connector) {
    const bool lastRow = i == kCriteriaGridRows - 1;
    if (connector == kConnectorDone) {
        FrameHideRowsAfterIndexLFH(*this, Frame3, false, i);
        lblBracket2[i].setVisible(true);
        if (!lastRow) {
            lblIf[i + 1].setVisible(true);
            lblBracket1[i + 1].setVisible(true);
            lblIf[i + 1].setEnabled(false);
            lblBracket1[i + 1].setEnabled(false);
        }
        Frame3Reset(i, &cmbAndOr[i]);
        FrameHideRightOfControlOneLineLFH(*this, Frame3, cmbAndOr[i], true, i);
        FrameDisableOneLineRightOfLFH(*this, Frame3, lblAward[i], i);
        lblAward[i].setEnabled(true);
        chkQ2[i].setEnabled(true);
        markNext(chkQ2[i], true);
        return;
    }
    FrameHideRightOfControlOneLineLFH(*this, Frame3, cmbAndOr[i], false, i);
    FrameHideRowsAfterIndexLFH(*this, Frame3, true, i);
    FrameHideRowsAfterIndexLFH(*this, Frame3, false, i + 1);
    const bool orConnector = connector == kConnectorOr;
    for (ui::Label* label : {&lblIf[i + 1], &lblBracket2[i], &lblBracket1[i + 1]}) {
        label->setVisible(orConnector);
        if (orConnector) label->setEnabled(true);
    }
    cmbObjectA[i + 1].setEnabled(true);
    cmbObjectA[i + 1].setFocus();
}

void FrmSimulatorSetup::txtPointsPerStep_Change() {
    try {
        const QString text = txtPointsPerStep.Text();
        if (blnResetInProgress || text == kSetupValuePrompt) return;
        if (text.isEmpty() && !txtPointsPerStep.Enabled()) return;
        recordChoice("txtPointsPerStep", 0, text.toStdString(), "");
        if (text.isEmpty()) {
            chkCompleted.setEnabled(false);
            markNext(chkCompleted, false);
            markNext(txtPointsPerStep, true);
            txtPointsPerStep.setFocus();
            return;
        }
        const QString vetted =
            TextBoxNumericVetLFH(txtPointsPerStep, -kSetupNumberLimit, kSetupNumberLimit, "1", true);
        if (vetted != txtPointsPerStep.Text()) txtPointsPerStep.setText(vetted);
        txtPointsPerStep.setCursorPosition(static_cast<int>(txtPointsPerStep.Text().size()));
        txtPointsPerStep.setBackColor(ui::vbButtonFace);
        if (txtPointsPerStep.Enabled()) txtPointsPerStep.setFocus();
        chkCompleted.setEnabled(true);
        markNext(chkCompleted, true);
    } catch (...) {
        reportCurrentException("txtPointsPerStep_Change", kSetupForm, true);
    }
}

void FrmSimulatorSetup::chkCompleted_Click() {
    try {
        if (blnResetInProgress || !chkCompleted.Enabled() || chkCompleted.Value() != 1 || !Frame3.Enabled() ||
            blnTimeTravellerGP)
            return;
        const int option = OptionButtonNumberSetLFH(*this, Frame2);
        // A set that is not complete never reaches the engine.
        const CriteriaGap gap = criteriaSetGap(option, gridContents());
        if (!gap.message.empty()) {
            hooks::message(gap.message);
            chkCompleted.setValue(0);
            if (ui::Control* lacking = control(setupText(gap.control), gap.row); lacking && lacking->widget())
                lacking->widget()->setFocus();
            return;
        }
        if (pointsPerStepRefused()) return;
        if (!setupAdviceExpert() && engine::CopiesRunning() <= 1 && lngScriptModeGP != 2 &&
            MBYesNoCancelLUVB(criteriaCompletionQuestion(), kMessageBoxTitle) != vbYes)
            return;
        // Recorded once it goes ahead, so the replay of a set ends where the set was completed.
        recordChoice("chkCompleted", 0, "1", "");
        setCompleted(option);
    } catch (...) {
        reportCurrentException("chkCompleted_Click", kSetupForm, true);
    }
}

// A failure or success set in use needs its points per step as a finished number: the box is emptied and
// asked for again.
bool FrmSimulatorSetup::pointsPerStepRefused() {
    const int option = OptionButtonNumberSetLFH(*this, Frame2);
    if (criteriaPointsPerStep(option, gridContents(), txtPointsPerStep.Text().toStdString())) return false;
    continueOff();
    chkCompleted.setValue(0);
    markNext(txtPointsPerStep, true);
    txtPointsPerStep.setText(QString());
    txtPointsPerStep.setFocus();
    return true;
}

// Exports the set, keeps its points per step and moves on to the next set, or offers Continue.
void FrmSimulatorSetup::setCompleted(int option) {
    lngCriteriaSetDone = option;
    SimulatorArray(option + 1, false);
    if (option != kCriteriaOptionEndState) {
        const double points =
            criteriaPointsPerStep(option, gridContents(), txtPointsPerStep.Text().toStdString())
                .value_or(0.0);
        if (option == kCriteriaOptionFailure)
            dblPointsPerStepFailureFP = points;
        else
            dblPointsPerStepSuccessFP = points;
    }
    FrameControlDisablerLFH(*this, Frame3, false);
    markNext(chkCompleted, false);
    if (option == kCriteriaOptionEndState) {
        CriteriaButtonsSet(9, false);
        cmdContinue.setEnabled(true);
        markNext(cmdContinue, true);
        cmdContinue.setFocus();
        return;
    }
    CriteriaButtonsSet(option + 1, true);
    chkCompleted.setValue(0);
}

void FrmSimulatorSetup::SimulatorArray(int lngArrayNumber, bool blnSetControls) {
    try {
        // The criteria are never read back into the grid.
        if (blnSetControls) return;
        exportCriteriaSet(dblSimulatorSetupGP, lngArrayNumber, gridContents());
    } catch (...) {
        reportCurrentException("SimulatorArray", kSetupForm, true);
    }
}

CriteriaGridContents FrmSimulatorSetup::gridContents() const {
    CriteriaGridContents grid;
    for (int i = 0; i < kCriteriaGridRows; ++i) {
        CriteriaRowContents& row = grid[static_cast<std::size_t>(i)];
        row.objectA = setupListNumber(cmbObjectA[i]);
        row.propertyA = setupListNumber(cmbPropertyA[i]);
        row.relationship = setupListNumber(cmbRelationship[i]);
        row.q1 = chkQ1[i].Value();
        row.objectB = setupListNumber(cmbObjectB[i]);
        row.propertyB = setupListNumber(cmbPropertyB[i]);
        row.value = txtValue[i].Text().toStdString();
        row.andOr = setupListNumber(cmbAndOr[i]);
        row.q2 = chkQ2[i].Value();
        row.objectC = setupListNumber(cmbObjectC[i]);
        row.propertyC = setupListNumber(cmbPropertyC[i]);
        row.award = txtAward[i].Text().toStdString();
        row.done = chkDone[i].Value();
    }
    return grid;
}

}  // namespace quovix
