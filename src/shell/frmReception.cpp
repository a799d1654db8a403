/*
 * Builds Reception's window and drives the choice of a place. A tick on optMain shows that place's
 * explanation, prepares the place's window with Reception as its caller, and keeps it in
 * frmNextFP. Continue then reads frmNextFP and packs the copy number, walk-back,
 * critical-location, script-mode and advice values into a ReceptionContinueState. From that state,
 * receptionContinueDecision chooses whether the walk back ends and whether the Library's content
 * is vetted first. Every handler but cmdEnd_Click catches any exception and passes it to
 * reportCurrentException with its own name and this window's name.
 */
#include "shell/frmReception.h"

#include <string>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "display/frmStores.h"
#include "factory/frmFactory.h"
#include "factory_run/frmLineLibrary.h"
#include "forms/frmMessage.h"
#include "forms/prjGeneralNavigation.h"
#include "laboratory/frmAirlock.h"
#include "laboratory/frmDarkroom.h"
#include "library/LibraryContentVetting.h"
#include "library/prjLibrary.h"
#include "library_editor/frmLibrary.h"
#include "services/libUtilitiesVB.h"
#include "services/prjMainState.h"
#include "shell/ReceptionRules.h"
#include "shell/ShellWindowLabels.h"
#include "shell/StartupWindowOpeners.h"
#include "shell/frmOffice.h"
#include "trials/frmWorkshop.h"
#include "ui/Colours.h"
#include "ui/KeyCodes.h"
#include "ui/ModalHelper.h"

namespace quovix {

namespace {

// The window name given to every error report from this file.
constexpr const char* kReceptionForm = "frmReception";

// The window of each place; nullptr for a place whose window the program
// does not have yet.
ui::QuovixForm* receptionPlaceWindow(int index) {
    // Index is the place number of the ticked option. A negative number (nothing ticked) or any
    // number outside the cases gives nullptr, and then cmdContinue_Click returns before hiding
    // Reception.
    switch (index) {
        case kReceptionStores:
            return &frmStores();
        case kReceptionWorkshop:
            return &frmWorkshop();
        case kReceptionFactory:
            return &frmFactory();
        case kReceptionQualityControl:
            return qualityControlWindow();
        case kReceptionDarkroom:
            return &frmDarkroom();
        case kReceptionLaboratory:
            return &frmAirlock();
        case kReceptionLibrary:
            return &frmLibrary();
        case kReceptionLineLibrary:
            return &frmLineLibrary();
        case kReceptionOffice:
            return &frmOffice();
        default:
            return nullptr;
    }
}

// The Workshop's display takes the mouse and keys only when the Workshop is
// the place chosen. A Workshop not loaded yet starts without them.
void workshopChangeAllowed(bool allowed) {
    // Allowing goes through frmWorkshop(). Forbidding uses loadedInstance, so clearing the flag
    // never needs a Workshop that is not loaded.
    if (allowed) {
        frmWorkshop().blnChangeAllowedFP = true;
    } else if (FrmWorkshop* workshop = ui::loadedInstance<FrmWorkshop>()) {
        workshop->blnChangeAllowedFP = false;
    }
}

// Sorts a window by its Name into the three targets that receptionContinueDecision tells apart:
// the Library, the Workshop or Factory, and every other window.
ReceptionTarget receptionTargetOf(const ui::QuovixForm& window) {
    const QString name = window.Name();
    if (name == QLatin1String("frmLibrary")) return ReceptionTarget::Library;
    if (name == QLatin1String("frmWorkshop") || name == QLatin1String("frmFactory")) {
        return ReceptionTarget::WorkshopOrFactory;
    }
    return ReceptionTarget::Other;
}

}  // namespace

FrmReception::FrmReception() : QuovixForm(QStringLiteral("frmReception")) {
    setCaption(QStringLiteral(" "));
    setWidth(11550);
    setHeight(8370);
    lblTitle.setFontSize(14.25);
    lblTitle.setCaption(QStringLiteral("Welcome to QUOVIX Reception"));
    lblTitle.Move(3480, 120, 5055, 375);
    designTopFrame();
    designPlacesAndGuidance();
    designButtons();

    // optMain's single handler receives the index of the option clicked, which is the place number
    // that receptionPlaceWindow and Explanation take.
    optMain.onClick([this](int Index) { optMain_Click(Index); });
    cmdContinue.onClick = [this] { cmdContinue_Click(); };
    cmdInformation.onClick = [this] { cmdInformation_Click(); };
    cmdReset.onClick = [this] { cmdReset_Click(); };
    cmdEnd.onClick = [this] { cmdEnd_Click(); };
}

void FrmReception::designTopFrame() {
    FrameTop.Move(240, 480, 11055, 2775);
    designShellWindowLabels(
        {{&lblExplanation,
          "Please choose a place to work by ticking a button below. Newcomers should start in the Stores.",
          300, 300},
         {&lblEscape,
          "By clicking the Escape Button you can normally return to the previous form and be classed as a "
          "Time Traveller. The form may be bypassed or disabled so that you cannot make changes with "
          "unexpected consequences",
          660, 720},
         {&lblRestart,
          "In general, if you wish to make material changes or carry out time consuming operations, please "
          "close down QUOVIX  and start again before you invest too much time and energy. The more you move "
          "around QUOVIX the higher the chances of an error.",
          1440, 720},
         {&lblErrors, kShellErrorsCaption, 2220, 300}},
        10575);
}

void FrmReception::designPlacesAndGuidance() {
    FramePlaces.Move(240, 3360, 2535, 3615);
    // Options stack 360 apart from 240. Index 8 (the Office) sits at 240 + 360 * 8 = 3120, so its
    // 300-high box ends at 3420, inside the 3615-high frame.
    for (int i = 0; i < kReceptionPlaceCount; ++i) {
        ui::OptionButton& place =
            optMain.add(new ui::OptionButton(&FramePlaces, QStringLiteral("optMain"), i));
        place.setFontSize(9.75);
        place.setCaption(QString::fromStdString(receptionPlaceCaption(i)));
        place.Move(120, 240 + 360 * i, 2295, 300);
    }
    FrameGuidance.Move(3000, 3360, 8295, 3615);
    rtbGuidance.setFontName(QStringLiteral("Arial"));
    rtbGuidance.setFontSize(10);
    rtbGuidance.Move(120, 240, 8055, 3255);
    // The box is read-only. It starts with the explanation for no place chosen; Explanation later
    // gives the error log file's path instead.
    rtbGuidance.setLocked(true);
    rtbGuidance.setText(QString::fromStdString(receptionExplanation(kReceptionNoPlace, "")));
}

void FrmReception::designButtons() {
    FrameButtons.Move(240, 7080, 11055, 1050);
    designFrameButtons({{cmdContinue, "Continue", 1},
                        {cmdInformation, "Information", 2},
                        {cmdReset, "Reset", 3},
                        {cmdEnd, "End QUOVIX", 4}});
}

void FrmReception::Form_Load() {
    try {
        patternFormLoad(*this);
        FormCentreAbsoluteLFH(*this);
    } catch (...) {
        reportCurrentException("Form_Load", kReceptionForm, true);
    }
}

void FrmReception::Form_Activate() {
    try {
        FormCaptionAndKludgeLFH(*this);
        cmdReset.setEnabled(true);
    } catch (...) {
        reportCurrentException("Form_Activate", kReceptionForm, true);
    }
}

// Reception is the first window of the walk back: Escape only says so.
void FrmReception::Form_KeyDown(int& KeyCode, int Shift) {
    try {
        // A tick with any Shift, Ctrl or Alt held leaves the key unhandled.
        if (Shift != 0) return;
        if (KeyCode == ui::vbKeyEscape) {
            ui::messageBox(QString::fromStdString(firstWindowEscapeMessage()), vbOKOnly,
                           QString::fromUtf8(kTimeTravellersTitle));
        } else if (KeyCode == ui::vbKeyF1) {
            UserPressedF1KeyPG(*this);
        }
    } catch (...) {
        reportCurrentException("Form_KeyDown", kReceptionForm, true);
    }
}

void FrmReception::resizeEvent(QResizeEvent* event) {
    QuovixForm::resizeEvent(event);
    // Resizes that arrive before the window is loaded reach only the base class, so resize_ acts
    // only on a loaded window.
    if (isLoaded()) Form_Resize();
}

void FrmReception::Form_Resize() {
    FormResize(false);
}

// Form_Resize always passes false, so a window resize moves the controls by what resize_ already
// holds.
void FrmReception::FormResize(bool blnRecord) {
    try {
        resize_.FormResize(*this, blnRecord);
    } catch (...) {
        reportCurrentException("FormResize", kReceptionForm, true);
    }
}

void FrmReception::optMain_Click(int Index) {
    try {
        // The Workshop loses mouse and keys on every tick and gets them back below only when the
        // Workshop itself is the tick.
        workshopChangeAllowed(false);
        // With no option set, Continue is disabled in the plain button colour, and frmNextFP keeps
        // whatever it held before.
        if (OptionButtonNumberSetLFH(*this, FramePlaces) < 0) {
            cmdContinue.setEnabled(false);
            cmdContinue.setBackColor(ui::vbButtonFace);
            return;
        }
        Explanation(Index);
        // A place without a window still becomes frmNextFP, as nullptr.
        ui::QuovixForm* place = receptionPlaceWindow(Index);
        if (place) {
            // Some windows show themselves as they load (the Library, Quality
            // Control); a tick only loads them: Continue shows them.
            if (place->Visible()) place->Hide();
            place->frmCalledByFP = this;
        }
        frmNextFP = place;
        if (Index == kReceptionWorkshop) workshopChangeAllowed(true);
        // This must follow Explanation(Index): it copies the Line Library's own text, just put
        // into the guidance box, into that window's label.
        if (Index == kReceptionLineLibrary) frmLineLibrary().lblExplanation.setCaption(rtbGuidance.Text());
        cmdContinue.setEnabled(true);
        cmdContinue.setBackColor(ui::colourActNext);
    } catch (...) {
        reportCurrentException("optMain_Click", kReceptionForm, true);
    }
}

// Reset stays usable whatever the walk back disabled (activation enables it
// too, but a desktop may activate the window before the walk back locks it).
void FrmReception::walkedBackTo(ui::QuovixForm& from) {
    try {
        cmdReset.setEnabled(true);
        // Without a critical location the guidance text stays as it was, and only Reset is enabled
        // again.
        if (!blnCriticalLocationsSetGP) return;
        rtbGuidance.setText(QString::fromStdString(receptionWalkBackGuidance(from.Name().toStdString())));
        // Read in full colour: the box is read-only, enabled or not.
        FrameGuidance.setEnabled(true);
        rtbGuidance.setEnabled(true);
    } catch (...) {
        reportCurrentException("walkedBackTo", kReceptionForm, true);
    }
}

void FrmReception::Explanation(int Index) {
    rtbGuidance.setText(QString::fromStdString(receptionExplanation(Index, errorLogFile().string())));
}

void FrmReception::cmdContinue_Click() {
    try {
        // A place's window that unloaded itself (the Office's Continue) is loaded afresh.
        if (!frmNextFP || !frmNextFP->isLoaded()) {
            frmNextFP = receptionPlaceWindow(OptionButtonNumberSetLFH(*this, FramePlaces));
        }
        ReceptionContinueState state;
        state.target = frmNextFP ? receptionTargetOf(*frmNextFP) : ReceptionTarget::Other;
        state.copyNumber = lngCopyNumberGP;
        state.timeTraveller = blnTimeTravellerGP;
        state.criticalLocationsSet = blnCriticalLocationsSetGP;
        state.scriptMode = lngScriptModeGP;
        state.adviceLevel = hooks::adviceLevel();
        // The decision is taken even when no window was chosen. So endWalkBack can clear
        // blnTimeTravellerGP before the return on nullptr.
        const ReceptionContinueDecision decision = receptionContinueDecision(state);
        if (decision.endWalkBack) blnTimeTravellerGP = false;
        if (!frmNextFP) return;

        // Reception hides before any other window shows. If vetting fails it stays hidden while
        // the Library's welcome takes over.
        Hide();
        ui::QuovixForm& place = *frmNextFP;
        // When the Library is the target it always opens through showLibraryWelcome, never through
        // place.Show().
        if (state.target == ReceptionTarget::Library) {
            showLibraryWelcome();
        } else if (decision.vet) {
            if (!vetLibraryContent(decision.vettingAdvice)) {
                showLibraryWelcome();
                return;
            }
            // After a clean vetting the Library, which vetLibraryContent made Reception's callee,
            // is hidden again and the chosen place is shown. In this branch place.frmCalledByFP
            // stays as optMain_Click set it.
            frmLibrary().Hide();
            place.Show();
        } else {
            place.frmCalledByFP = this;
            place.Show();
        }
    } catch (...) {
        reportCurrentException("cmdContinue_Click", kReceptionForm, true);
    }
}

void FrmReception::showLibraryWelcome() {
    FrmLibrary& library = frmLibrary();
    library.frmCalledByFP = this;
    library.Show();
    library.LibraryShowState(true);
    LabelCentreLFH(library, library.lblTitle);
}

bool FrmReception::vetLibraryContent(bool withAdvice) {
    FrmLibrary& library = frmLibrary();
    library.frmCalledByFP = this;
    if (withAdvice) {
        hooks::advice(
            {"Continue", "Print", "", receptionVettingAdvice(strAdviceSuffixGP), 103, "KQJWECDXK", false});
    }
    {
        // The inner scope limits tasks to the vetting call, so it ends before the message window
        // is hidden.
        MessageWindowTasks tasks;
        VetQuovsContentPL(library.model());
    }
    frmMessage().Hide();
    // Success is the negation of blnFatalErrorGP as it stands after the vetting. This function
    // never clears that flag, so a true left over from before also gives false.
    return !blnFatalErrorGP;
}

// With a critical location set only a restart resets the program; otherwise
// the Stores are ticked again.
void FrmReception::cmdReset_Click() {
    try {
        // Only a Yes answer exits; No and Cancel return with nothing changed.
        if (blnCriticalLocationsSetGP) {
            if (MBYesNoCancelLUVB(receptionRestartQuestion(), kMessageBoxTitle) == vbYes)
                callExitRoutine(nullptr, true);
            return;
        }
        // Ticks the Stores, the place lblExplanation tells newcomers to start in.
        optMain[kReceptionStores].setValue(true);
    } catch (...) {
        reportCurrentException("cmdReset_Click", kReceptionForm, true);
    }
}

void FrmReception::cmdInformation_Click() {
    try {
        patternInformationClick(*this);
    } catch (...) {
        reportCurrentException("cmdInformation_Click", kReceptionForm, true);
    }
}

void FrmReception::cmdEnd_Click() {
    // This is the only handler here without a try block, so anything patternEndClick throws
    // reaches the caller.
    patternEndClick();
}

void FrmReception::FormDisableRestoreToLast(bool blnDisabled) {
    try {
        // snapshot_ carries what the freeze recorded from a true call to the false call that puts
        // it back.
        FormDisableRestoreToLastLFH(*this, blnDisabled, snapshot_, true);
    } catch (...) {
        reportCurrentException("FormDisableRestoreToLast", kReceptionForm, true);
    }
}

}  // namespace quovix
