/*
 * Builds the Darkroom window in code: a title, an explanation and a notice of work to come, above
 * the common frame of four buttons, each wired to its handler in the constructor. Loading centres
 * the form through the shared helpers, activation sets its caption, and keys go to the common
 * Escape and F1 handler. Each handler catches any exception and reports it under the form's name,
 * so a failure never leaves the event loop.
 */
#include "laboratory/frmDarkroom.h"

#include <QPointer>

#include "common/ErrorReport.h"
#include "forms/libFormHandler.h"
#include "forms/prjGeneralNavigation.h"

namespace quovix {

namespace {

// Form name given to every error report from this file.
constexpr const char* kDarkroomForm = "frmDarkroom";

}  // namespace

FrmDarkroom::FrmDarkroom() : QuovixForm(QStringLiteral("frmDarkroom")) {
    setCaption(QStringLiteral(" "));
    setWidth(10470);
    setHeight(7080);
    lblTitle.setFontSize(14.25);
    lblTitle.setCaption(QStringLiteral("Welcome to the QUOVIX Darkroom"));
    lblTitle.Move(3360, 240, 5055, 375);
    lblExplanation.setFontSize(9.75);
    lblExplanation.setWordWrap(true);
    lblExplanation.setCaption(QStringLiteral(
        "In the Darkroom you can turn film, video clips or a series of still images into Dynamic Trials in a "
        "real life Environment and hence derive the mathematics (ie Methods) involved in such a process. "
        "This "
        "task we have called 'Film to Trials'"));
    lblExplanation.Move(720, 720, 9015, 735);
    lblAnnouncement.setFontSize(36);
    lblAnnouncement.setFontBold(true);
    lblAnnouncement.setCaption(QStringLiteral("Under construction "));
    lblAnnouncement.Move(1800, 3000, 7095, 1095);
    FrameButtons.Move(360, 5760, 9735, 1095);
    designFrameButtons({{cmdContinue, "Return", 1},
                        {cmdInformation, "Information", 2},
                        {cmdReset, "Reset this Form", 3},
                        {cmdEnd, "End QUOVIX", 4}});
    cmdContinue.onClick = [this] { cmdContinue_Click(); };
    cmdInformation.onClick = [this] { cmdInformation_Click(); };
    cmdReset.onClick = [this] { cmdReset_Click(); };
    cmdEnd.onClick = [] { patternEndClick(); };
}

void FrmDarkroom::Form_Load() {
    try {
        patternFormLoad(*this);
        FormCentreAbsoluteLFH(*this);
    } catch (...) {
        reportCurrentException("Form_Load", kDarkroomForm, true);
    }
}

void FrmDarkroom::Form_Activate() {
    FormCaptionAndKludgeLFH(*this);
}

void FrmDarkroom::Form_KeyDown(int& KeyCode, int Shift) {
    EscapeKeyOrF1KeyPG(*this, KeyCode, Shift);
}

void FrmDarkroom::cmdContinue_Click() {
    try {
        // While an Escape walk is under way the shared helper moves it on and this click does
        // nothing more.
        if (TimeTravellerPresentPG(*this)) return;
        // The caller is read before Unload and held in a QPointer, which turns null if that form
        // is destroyed, so Show below is only called on a form that still exists.
        const QPointer<ui::QuovixForm> caller = frmCalledByFP;
        // When Unload reports false the Darkroom stays and its caller is not shown.
        if (!Unload()) return;
        if (caller) caller->Show();
    } catch (...) {
        reportCurrentException("cmdContinue_Click", kDarkroomForm, true);
    }
}

void FrmDarkroom::cmdInformation_Click() {
    try {
        patternInformationClick(*this);
    } catch (...) {
        reportCurrentException("cmdInformation_Click", kDarkroomForm, true);
    }
}

// Nothing here to reset: whatever the answer, the window stays as it is
// (a restart chosen in the question restarts the program).
void FrmDarkroom::cmdReset_Click() {
    try {
        FormUserResetPG(*this);
    } catch (...) {
        reportCurrentException("cmdReset_Click", kDarkroomForm, true);
    }
}

}  // namespace quovix
