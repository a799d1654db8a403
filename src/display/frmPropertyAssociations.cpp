#include "display/frmPropertyAssociations.h"

#include "common/ErrorReport.h"
#include "forms/libFormHandler.h"
#include "forms/prjGeneralNavigation.h"

namespace quovix {

namespace {
constexpr const char* kAssociationsForm = "frmPropertyAssociations";
}

FrmPropertyAssociations::FrmPropertyAssociations() : QuovixForm(QStringLiteral("frmPropertyAssociations")) {
    chkDoThisForm.onClick = [this] { chkDoThisForm_Click(); };
    cmdContinue.onClick = [this] { cmdContinue_Click(); };
    cmdEnd.onClick = [] { patternEndClick(); };

    setWidth(9600);
    setHeight(4800);
    lblTitle.setFontSize(14.25);
    lblTitle.setCaption(QStringLiteral("Property Associations"));
    lblTitle.Move(2400, 120, 4800, 375);
    chkDoThisForm.setCaption(QStringLiteral("Please fill in this form for me"));
    chkDoThisForm.Move(240, 720, 4800, 300);
    FrameButtons.Move(240, 3600, 9120, 975);
    cmdContinue.setCaption(QStringLiteral("Continue"));
    cmdContinue.setTag(QStringLiteral("1"));
    cmdContinue.setEnabled(false);
    cmdEnd.setCaption(QStringLiteral("End QUOVIX"));
    cmdEnd.setTag(QStringLiteral("4"));
}

void FrmPropertyAssociations::Form_Load() {
    try {
        patternFormLoad(*this);
        FormCentreAbsoluteLFH(*this);
    } catch (...) {
        reportCurrentException("Form_Load", kAssociationsForm, true);
    }
}

void FrmPropertyAssociations::Form_Activate() {
    FormCaptionAndKludgeLFH(*this);
}

void FrmPropertyAssociations::Form_KeyDown(int& KeyCode, int Shift) {
    EscapeKeyOrF1KeyPG(*this, KeyCode, Shift);
}

// The five screen properties are chosen for the user; Continue may follow.
void FrmPropertyAssociations::chkDoThisForm_Click() {
    try {
        cmdContinue.setEnabled(chkDoThisForm.Value() == 1);
    } catch (...) {
        reportCurrentException("chkDoThisForm_Click", kAssociationsForm, true);
    }
}

void FrmPropertyAssociations::cmdContinue_Click() {
    try {
        if (TimeTravellerPresentPG(*this)) return;
        blnPropertyAssociationsDoneGP = true;
        Hide();
        if (frmCalledByFP) frmCalledByFP->cmdContinue_Click();
    } catch (...) {
        reportCurrentException("cmdContinue_Click", kAssociationsForm, true);
    }
}

}  // namespace quovix
