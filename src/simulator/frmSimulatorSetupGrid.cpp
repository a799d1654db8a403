// Step 3 of the Simulator Setup: the grid of nine rows of conditions. Each
// row's handlers (objects, properties, relationship, the "?" boxes, the typed
// numbers, Done?) open the next control of the row and blank what lies right
// of it; the blank grid; and the replay of a set's last entry, read-only, when
// the user walks back. The controls are the grid's only store; the sets'
// sequence is Step 2's room. This room touches Step 3's controls and the
// window's record of the user's choices.

#include "common/ErrorReport.h"
#include "copies/ScriptPlayer.h"
#include "copies/prjQuovixCopies.h"
#include "forms/libFormHandler.h"
#include "forms/prjGeneralNavigation.h"
#include "simulator/frmSimulatorSetup.h"
#include "simulator/frmSimulatorSetupParts.h"
#include "ui/Colours.h"

namespace quovix {

namespace {

// The award part of a row: shown only while the end-state set is entered.
bool setupAwardPart(const QString& name) {
    static const QString names[] = {"lblAward", "chkQ2",     "cmbObjectC", "cmbPropertyC",
                                    "txtAward", "lblPoints", "chkDone"};
    for (const QString& award : names)
        if (name == award) return true;
    return false;
}

}  // namespace

void FrmSimulatorSetup::Frame3ResetText() {
    try {
        for (ui::Control* control : controls()) {
            if (!FrameControlExistsLFH(*this, Frame3, *control)) continue;
            const QString name = control->Name();
            if (auto* box = dynamic_cast<ui::ComboBox*>(control))
                box->setText(setupGridPlaceholder(name));
            else if (name == QLatin1String("txtValue") || name == QLatin1String("txtAward"))
                control->setText(kSetupValuePrompt);
        }
    } catch (...) {
        reportCurrentException("Frame3ResetText", kSetupForm, true);
    }
}

// Returns row lngIndex (every row for -1) to its blank state; with a start control only the controls of the
// row right of it. Step 3's frame is disabled meanwhile, so the grid ignores what the reset sets.
void FrmSimulatorSetup::Frame3Reset(int lngIndex, const ui::Control* ctlStart) {
    try {
        Frame3.setEnabled(false);
        const bool awardShown = lngCriteriaSetChosen == kCriteriaOptionEndState;
        for (ui::Control* control : controls()) {
            if (!FrameControlExistsLFH(*this, Frame3, *control) || !control->isArrayMember()) continue;
            if (lngIndex >= 0 && control->Index() != lngIndex) continue;
            if (ctlStart && control->Left() <= ctlStart->Left()) continue;
            const QString name = control->Name();
            if (auto* box = dynamic_cast<ui::CheckBox*>(control)) {
                box->setBackColor(ui::vbButtonFace);
                box->setEnabled(true);
                box->setValue(2);
                box->setFontBold(false);
                if (name == QLatin1String("chkDone")) box->setCaption(QStringLiteral("Done?"));
            } else if (auto* combo = dynamic_cast<ui::ComboBox*>(control)) {
                combo->setBackColor(ui::vbWindowBackground);
                // The award's Object and Property keep their choice; the award's "?" box decides on them.
                if (name != QLatin1String("cmbObjectC") && name != QLatin1String("cmbPropertyC")) {
                    combo->setEnabled(true);
                    combo->setText(setupGridPlaceholder(name));
                }
            } else if (auto* text = dynamic_cast<ui::TextBox*>(control)) {
                text->setBackColor(ui::vbWindowBackground);
                text->setEnabled(true);
                text->setText(kSetupValuePrompt);
            } else {
                control->setEnabled(true);
            }
            Frame3ControlHider(*control, awardShown);
        }
        Frame3.setEnabled(true);
    } catch (...) {
        Frame3.setEnabled(true);
        reportCurrentException("Frame3Reset", kSetupForm, true);
    }
}

void FrmSimulatorSetup::Frame3ControlHider(ui::Control& control, bool show) {
    if (setupAwardPart(control.Name())) control.setVisible(show);
}

// Plays the last entry of the chosen set again through the grid's own handlers; once, never re-entered.
void FrmSimulatorSetup::CriteriaDisplay() {
    if (blnDisplaying) return;
    try {
        blnDisplaying = true;
        ScriptRecordsPlayPQC(lastEntryOfCriteriaSet(criteriaRecords_, lngCriteriaSetChosen));
        blnDisplaying = false;
    } catch (...) {
        blnDisplaying = false;
        reportCurrentException("CriteriaDisplay", kSetupForm, true);
    }
}

void FrmSimulatorSetup::recordChoice(const std::string& control, int index, const std::string& value,
                                     const std::string& item) {
    ScriptRecorderPQC(*this, control, index, value, item);
    // Walking back, the window only shows what was chosen.
    if (blnTimeTravellerGP) return;
    criteriaRecords_.push_back(
        ScriptRecord{Name().toStdString(), index, control, value, comboEntryText(item)});
}

// The grid ignores what the program sets while the window or a row resets.
bool FrmSimulatorSetup::gridEventIgnored() const {
    return blnResetInProgress || !Frame3.Enabled();
}

bool FrmSimulatorSetup::comboEventIgnored(const ui::ComboBox& box) const {
    return gridEventIgnored() || box.ListIndex() < 0 || box.Text() == setupGridPlaceholder(box.Name());
}

// What every handled event of a row does first: record, Continue off, the rows above and below locked.
void FrmSimulatorSetup::rowEventOpened(const std::string& control, int i, const std::string& value,
                                       const std::string& item) {
    recordChoice(control, i, value, item);
    continueOff();
    FrameDisableOneLineIfValidLFH(*this, Frame3, i - 1);
    FrameDisableOneLineIfValidLFH(*this, Frame3, i + 1);
}

// A choice in one combo of a row: everything right of it blank, the next combo open and focused.
void FrmSimulatorSetup::comboChosen(const char* control, ui::ControlArray<ui::ComboBox>& boxes, int i,
                                    ui::ControlArray<ui::ComboBox>& next) {
    rowEventOpened(control, i, scriptListIndex(boxes[i]), boxes[i].Text().toStdString());
    Frame3Reset(i, &boxes[i]);
    next[i].setEnabled(true);
    next[i].setFocus();
    FrameDisableOneLineRightOfLFH(*this, Frame3, next[i], i);
}

void FrmSimulatorSetup::cmbObjectA_Click(int Index) {
    try {
        if (comboEventIgnored(cmbObjectA[Index])) return;
        // A row in use: the set is no longer blank, so it waits for its DONE or Done? again.
        chkCompleted.setEnabled(false);
        comboChosen("cmbObjectA", cmbObjectA, Index, cmbPropertyA);
    } catch (...) {
        reportCurrentException("cmbObjectA_Click", kSetupForm, true);
    }
}

void FrmSimulatorSetup::cmbPropertyA_Click(int Index) {
    try {
        if (comboEventIgnored(cmbPropertyA[Index])) return;
        comboChosen("cmbPropertyA", cmbPropertyA, Index, cmbRelationship);
    } catch (...) {
        reportCurrentException("cmbPropertyA_Click", kSetupForm, true);
    }
}

void FrmSimulatorSetup::cmbRelationship_Click(int Index) {
    try {
        if (comboEventIgnored(cmbRelationship[Index])) return;
        rowEventOpened("cmbRelationship", Index, scriptListIndex(cmbRelationship[Index]), "");
        Frame3Reset(Index, &cmbRelationship[Index]);
        chkQ1[Index].setEnabled(true);
        markNext(chkQ1[Index], true);
        chkQ1[Index].setFocus();
        FrameDisableOneLineRightOfLFH(*this, Frame3, chkQ1[Index], Index);
    } catch (...) {
        reportCurrentException("cmbRelationship_Click", kSetupForm, true);
    }
}

void FrmSimulatorSetup::cmbObjectB_Click(int Index) {
    try {
        if (comboEventIgnored(cmbObjectB[Index])) return;
        comboChosen("cmbObjectB", cmbObjectB, Index, cmbPropertyB);
    } catch (...) {
        reportCurrentException("cmbObjectB_Click", kSetupForm, true);
    }
}

// Property B completes the condition: the connector comes next, neither green nor focused.
void FrmSimulatorSetup::cmbPropertyB_Click(int Index) {
    try {
        if (comboEventIgnored(cmbPropertyB[Index])) return;
        rowEventOpened("cmbPropertyB", Index, scriptListIndex(cmbPropertyB[Index]),
                       cmbPropertyB[Index].Text().toStdString());
        markNext(chkQ1[Index], false);
        Frame3Reset(Index, &cmbPropertyB[Index]);
        txtValue[Index].setEnabled(false);
        FrameDisableOneLineRightOfLFH(*this, Frame3, cmbAndOr[Index], Index);
    } catch (...) {
        reportCurrentException("cmbPropertyB_Click", kSetupForm, true);
    }
}

void FrmSimulatorSetup::cmbObjectC_Click(int Index) {
    try {
        if (comboEventIgnored(cmbObjectC[Index])) return;
        comboChosen("cmbObjectC", cmbObjectC, Index, cmbPropertyC);
    } catch (...) {
        reportCurrentException("cmbObjectC_Click", kSetupForm, true);
    }
}

// Property C completes the award: Done? comes next.
void FrmSimulatorSetup::cmbPropertyC_Click(int Index) {
    try {
        if (comboEventIgnored(cmbPropertyC[Index])) return;
        rowEventOpened("cmbPropertyC", Index, scriptListIndex(cmbPropertyC[Index]),
                       cmbPropertyC[Index].Text().toStdString());
        chkDone[Index].setEnabled(true);
        markNext(chkDone[Index], true);
    } catch (...) {
        reportCurrentException("cmbPropertyC_Click", kSetupForm, true);
    }
}

void FrmSimulatorSetup::chkQ1_Click(int Index) {
    try {
        if (gridEventIgnored() || chkQ1[Index].Value() == 2) return;
        questionBoxClicked(chkQ1, Index, cmbObjectB, cmbPropertyB, txtValue);
        lblBracket2[Index].setVisible(false);
    } catch (...) {
        reportCurrentException("chkQ1_Click", kSetupForm, true);
    }
}

void FrmSimulatorSetup::chkQ2_Click(int Index) {
    try {
        if (gridEventIgnored() || chkQ2[Index].Value() == 2) return;
        questionBoxClicked(chkQ2, Index, cmbObjectC, cmbPropertyC, txtAward);
    } catch (...) {
        reportCurrentException("chkQ2_Click", kSetupForm, true);
    }
}

// A "?" box: unticked, the other side is an object's property; ticked, a typed number.
void FrmSimulatorSetup::questionBoxClicked(ui::ControlArray<ui::CheckBox>& question, int i,
                                           ui::ControlArray<ui::ComboBox>& object,
                                           ui::ControlArray<ui::ComboBox>& property,
                                           ui::ControlArray<ui::TextBox>& number) {
    const int value = question[i].Value();
    rowEventOpened(question[i].Name().toStdString(), i, std::to_string(value), "");
    Frame3Reset(i, &question[i]);
    if (value == 0) {
        object[i].setEnabled(true);
        property[i].setEnabled(false);
        number[i].setText(kSetupValuePrompt);
        number[i].setEnabled(false);
        number[i].setBackColor(ui::vbWindowBackground);
        FrameDisableOneLineRightOfLFH(*this, Frame3, property[i], i);
        object[i].setFocus();
        return;
    }
    object[i].setEnabled(false);
    property[i].setEnabled(false);
    FrameDisableOneLineRightOfLFH(*this, Frame3, number[i], i);
    number[i].setEnabled(true);
    number[i].setText(QString());
    markNext(number[i], true);
    number[i].setFocus();
}

void FrmSimulatorSetup::txtValue_Change(int Index) {
    try {
        if (gridEventIgnored() || txtValue[Index].Text() == kSetupValuePrompt) return;
        numberBoxChanged(txtValue, Index, false);
    } catch (...) {
        reportCurrentException("txtValue_Change", kSetupForm, true);
    }
}

void FrmSimulatorSetup::txtAward_Change(int Index) {
    try {
        ui::TextBox& box = txtAward[Index];
        if (gridEventIgnored() || box.Text() == kSetupValuePrompt) return;
        if (box.Text().isEmpty() && !box.Enabled()) return;
        numberBoxChanged(txtAward, Index, true);
    } catch (...) {
        reportCurrentException("txtAward_Change", kSetupForm, true);
    }
}

// A number typed in the Value or Award box: vetted, and the connector or Done? opened once it holds one.
void FrmSimulatorSetup::numberBoxChanged(ui::ControlArray<ui::TextBox>& boxes, int i, bool award) {
    ui::TextBox& box = boxes[i];
    rowEventOpened(award ? "txtAward" : "txtValue", i, box.Text().toStdString(), "");
    ui::CheckBox& question = award ? chkQ2[i] : chkQ1[i];
    markNext(question, false);
    const QString vetted = TextBoxNumericVetLFH(box, -kSetupNumberLimit, kSetupNumberLimit, "1", true);
    if (vetted != box.Text()) box.setText(vetted);
    box.setCursorPosition(static_cast<int>(box.Text().size()));
    Frame3Reset(i, &box);
    ui::Label& nextLabel = award ? lblPoints[i] : lblBracket2[i];
    FrameDisableOneLineRightOfLFH(*this, Frame3, nextLabel, i);
    if (!award) lblBracket2[i].setVisible(false);
    const bool filled = !box.Text().isEmpty();
    box.setBackColor(filled ? ui::vbWindowBackground : ui::colourActNext);
    if (award) {
        lblPoints[i].setEnabled(filled);
        chkDone[i].setEnabled(filled);
        markNext(chkDone[i], filled);
    } else {
        cmbAndOr[i].setEnabled(filled);
    }
    if (box.Enabled()) box.setFocus();
}

void FrmSimulatorSetup::chkDone_Click(int Index) {
    try {
        ui::CheckBox& done = chkDone[Index];
        if (gridEventIgnored() || done.Value() == 2) return;
        rowEventOpened("chkDone", Index, std::to_string(done.Value()), "");
        done.setBackColor(ui::vbButtonFace);
        const bool lastGroup = done.Value() == 1;
        done.setCaption(lastGroup ? QStringLiteral("Done") : QStringLiteral("Done?"));
        done.setFontBold(lastGroup);
        if (lastGroup) {
            FrameFadeLFH(*this, Frame3);
            chkCompleted.setEnabled(true);
            markNext(chkCompleted, true);
            chkCompleted.setValue(0);
            FrameHideRowsAfterIndexLFH(*this, Frame3, false, Index);
            return;
        }
        FrameHideRowsAfterIndexLFH(*this, Frame3, true, Index);
        FrameHideRowsAfterIndexLFH(*this, Frame3, false, Index + 1);
        if (Index < kCriteriaGridRows - 1) {
            lblIf[Index + 1].setEnabled(true);
            lblBracket1[Index + 1].setEnabled(true);
            cmbObjectA[Index + 1].setEnabled(true);
            cmbObjectA[Index + 1].setFocus();
        }
        chkCompleted.setEnabled(false);
        markNext(chkCompleted, false);
        chkCompleted.setValue(0);
    } catch (...) {
        reportCurrentException("chkDone_Click", kSetupForm, true);
    }
}

}  // namespace quovix
