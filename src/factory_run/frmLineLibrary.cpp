#include "factory_run/frmLineLibrary.h"

#include "common/ErrorReport.h"
#include "forms/libFormHandler.h"
#include "forms/prjGeneralNavigation.h"

namespace quovix {

namespace {
constexpr const char* kLineLibraryForm = "frmLineLibrary";
}

FrmLineLibrary::FrmLineLibrary() : QuovixForm(QStringLiteral("frmLineLibrary")) {
    cmdContinue.onClick = [this] { cmdContinue_Click(); };
    cmdEnd.onClick = [] { patternEndClick(); };

    setWidth(14325);
    setHeight(9795);
    lblTitle.setFontSize(14.25);
    lblTitle.setCaption(QStringLiteral("Welcome to the QUOVIX Line Library"));
    lblTitle.Move(3000, 120, 8000, 375);
    lblExplanation.setWordWrap(true);
    lblExplanation.Move(240, 600, 13815, 1800);
    FrameButtons.Move(240, 8520, 13815, 975);
    cmdContinue.setCaption(QStringLiteral("Continue/Return"));
    cmdContinue.setTag(QStringLiteral("1"));
    cmdEnd.setCaption(QStringLiteral("End QUOVIX"));
    cmdEnd.setTag(QStringLiteral("4"));
}

void FrmLineLibrary::Form_Load() {
    try {
        patternFormLoad(*this);
        FormCentreAbsoluteLFH(*this);
    } catch (...) {
        reportCurrentException("Form_Load", kLineLibraryForm, true);
    }
}

void FrmLineLibrary::Form_Activate() {
    FormCaptionAndKludgeLFH(*this);
}

void FrmLineLibrary::Form_KeyDown(int& KeyCode, int Shift) {
    EscapeKeyOrF1KeyPG(*this, KeyCode, Shift);
}

// Back to the window that opened the Line Library.
void FrmLineLibrary::cmdContinue_Click() {
    try {
        if (TimeTravellerPresentPG(*this)) return;
        Hide();
        if (frmCalledByFP) frmCalledByFP->Show();
    } catch (...) {
        reportCurrentException("cmdContinue_Click", kLineLibraryForm, true);
    }
}

}  // namespace quovix
