#include "shell/frmReception.h"

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "display/frmStores.h"
#include "factory/frmFactory.h"
#include "factory_run/frmLineLibrary.h"
#include "forms/libFormHandler.h"
#include "forms/prjGeneralNavigation.h"
#include "laboratory/frmAirlock.h"
#include "laboratory/frmDarkroom.h"
#include "services/prjMainState.h"
#include "shell/frmOffice.h"
#include "ui/Colours.h"
#include "ui/KeyCodes.h"
#include "ui/ModalHelper.h"

namespace quovix {

namespace {

constexpr const char* kReceptionForm = "frmReception";

// The window of each place; nullptr for the places not built yet.
ui::QuovixForm* receptionPlaceWindow(int index) {
    switch (index) {
        case 0:
            return &frmStores();
        case 2:
            return &frmFactory();
        case 4:
            return &frmDarkroom();
        case 5:
            return &frmAirlock();
        case 7:
            return &frmLineLibrary();
        case 8:
            return &frmOffice();
        default:
            return nullptr;
    }
}

}  // namespace

FrmReception::FrmReception() : QuovixForm(QStringLiteral("frmReception")) {
    const char* places[] = {"Stores",          "Workshop",     "Factory and Simulator",
                            "Quality Control", "Darkroom",     "Laboratory via Airlock",
                            "Library",         "Line Library", "Office"};
    for (int i = 0; i < 9; ++i) {
        ui::OptionButton& place =
            optMain.add(new ui::OptionButton(&FramePlaces, QStringLiteral("optMain"), i));
        place.setFontSize(9.75);
        place.setCaption(QString::fromLatin1(places[i]));
        place.Move(120, 240 + 360 * i, 2295, 300);
    }
    optMain.onClick([this](int Index) { optMain_Click(Index); });
    cmdContinue.onClick = [this] { cmdContinue_Click(); };
    cmdInformation.onClick = [this] { cmdInformation_Click(); };
    cmdEnd.onClick = [] { patternEndClick(); };

    setCaption(QStringLiteral(" "));
    setWidth(11550);
    setHeight(8370);
    lblTitle.setFontSize(14.25);
    lblTitle.setCaption(QStringLiteral("Welcome to QUOVIX Reception"));
    lblTitle.Move(3480, 120, 5055, 375);
    FramePlaces.Move(240, 3360, 2535, 3615);
    FrameButtons.Move(240, 7080, 11055, 1050);
    cmdContinue.setCaption(QStringLiteral("Continue"));
    cmdContinue.setTag(QStringLiteral("1"));
    cmdInformation.setCaption(QStringLiteral("Information"));
    cmdInformation.setTag(QStringLiteral("2"));
    cmdEnd.setCaption(QStringLiteral("End QUOVIX"));
    cmdEnd.setTag(QStringLiteral("4"));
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
    FormCaptionAndKludgeLFH(*this);
}

// Reception is the first window of the walk back: Escape only says so.
void FrmReception::Form_KeyDown(int& KeyCode, int Shift) {
    if (Shift != 0) return;
    if (KeyCode == ui::vbKeyEscape) {
        ui::messageBox(QStringLiteral("This is the first form in QUOVIX and you are not \r\n"
                                      "able to go back further in time than this point.\r\n\r\n"
                                      "This message will disappear if you press the \r\n"
                                      "Escape Button again\r\n"),
                       vbOKOnly, QStringLiteral("QUOVIX: Message to Time Travellers"));
    } else {
        EscapeKeyOrF1KeyPG(*this, KeyCode, Shift);
    }
}

void FrmReception::optMain_Click(int Index) {
    try {
        if (OptionButtonNumberSetLFH(*this, FramePlaces) < 0) {
            cmdContinue.setEnabled(false);
            cmdContinue.setBackColor(ui::vbButtonFace);
            return;
        }
        ui::QuovixForm* place = receptionPlaceWindow(Index);
        if (place) place->frmCalledByFP = this;
        frmNextFP = place;
        cmdContinue.setEnabled(true);
        cmdContinue.setBackColor(ui::colourActNext);
    } catch (...) {
        reportCurrentException("optMain_Click", kReceptionForm, true);
    }
}

// Before the Workshop or the Factory the first copy has the Library's
// content vetted; that vetting belongs to the Library editor and joins here
// when the editor exists.
void FrmReception::cmdContinue_Click() {
    try {
        if (lngScriptModeGP == 0 && !blnCriticalLocationsSetGP) blnTimeTravellerGP = false;
        // A place's window that unloaded itself (the Office's Continue, the Darkroom's
        // Return) is loaded afresh.
        if (!frmNextFP || !frmNextFP->isLoaded()) {
            frmNextFP = receptionPlaceWindow(OptionButtonNumberSetLFH(*this, FramePlaces));
        }
        if (!frmNextFP) return;
        Hide();
        frmNextFP->frmCalledByFP = this;
        frmNextFP->Show();
    } catch (...) {
        reportCurrentException("cmdContinue_Click", kReceptionForm, true);
    }
}

void FrmReception::cmdInformation_Click() {
    patternInformationClick(*this);
}

}  // namespace quovix
