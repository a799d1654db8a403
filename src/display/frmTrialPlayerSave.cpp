/*
 * Builds the window that names a new trial set and runs its Continue button. The constructor lays
 * out the labels, the name box and three buttons and wires their clicks, while Form_Load,
 * Form_Activate and Form_KeyDown hand the window to shared form helpers. Continue finds the folder
 * from the current Environment and lngTypeOfFileWriteGP, cleans the typed name, hides the window,
 * saves through ProcessTrialSetSaverPFHR and reports the result in an advice box before showing
 * frmCalledByFP again. The counts lngTrialsFP and lngStepsFP go into the file name and are zeroed
 * after any save the disk did not refuse.
 */
#include "display/frmTrialPlayerSave.h"

#include <filesystem>
#include <optional>
#include <string>

#include "common/CoreHooks.h"
#include "common/DataRoot.h"
#include "common/ErrorReport.h"
#include "display/TrialSetNaming.h"
#include "display/prjObjectDisplay.h"
#include "factory_run/SuccessMethodFile.h"
#include "forms/libFormHandler.h"
#include "forms/prjGeneralNavigation.h"
#include "language/CurrentEnvironment.h"
#include "library/TrialData.h"
#include "library/prjFileHandlingRoutines.h"
#include "library/prjLibrary.h"
#include "services/libUtilitiesVB.h"
#include "ui/Colours.h"

namespace quovix {

namespace {

constexpr const char* kTrialPlayerSaveForm = "frmTrialPlayerSave";
constexpr long kContinueGreen = 0x00FF00;

// Every text label shares the left edge 240 and width 6735 with txtName and FrameButtons, so only
// the top and the height differ from one label to the next.
void wrappedLabel(ui::Label& label, const QString& caption, double top, double height) {
    label.setWordWrap(true);
    label.setCaption(caption);
    label.Move(240, top, 6735, height);
}

// The display's colours go into the file's header. They are kept whether or
// not the display was ever opened: the Workshop takes them from the
// Environment, or from the static set a dynamic set is made from.
TrialSetHeader newTrialSetHeader() {
    // Read at each save, so the colours set most recently by a trial set read or by the Workshop
    // are the ones written.
    return TrialSetHeader{strSavedMethodIDGP, displayColoursGP.background, displayColoursGP.foreground};
}

}  // namespace

FrmTrialPlayerSave::FrmTrialPlayerSave() : QuovixForm(QStringLiteral("frmTrialPlayerSave")) {
    setWidth(7230);
    setHeight(5550);
    lblTitle.setFontSize(14.25);
    lblTitle.setCaption(QStringLiteral("Name the File to be Saved"));
    lblTitle.Move(1200, 120, 3615, 375);
    wrappedLabel(
        Label1,
        QStringLiteral("Fill in the box below with a brief, descriptive name eg  \"Protons Mutually "
                       "Repelling\" (but without the quotes). Only the digits 0 - 9, the letters A - Z "
                       "and a - z and spaces are allowed. The length is limited to 100 characters. All "
                       "other characters, including double spaces,  will be stripped out."),
        600, 975);
    wrappedLabel(
        Label2,
        QStringLiteral("If you click on the Continue button without putting a name in the box it will "
                       "name the file automatically. You can subsequently re-name it by replacing  "
                       "'Temporary Name' with something more appropriate. If you mess with the rest of "
                       "the name, unpredictable things may well happen. "),
        1560, 855);
    wrappedLabel(
        Label3,
        QStringLiteral("The Date, number of Trials, number of Steps, Version number 'V001' and a file "
                       "extension of '.qpkt' will be added AUTOMATICALLY  (and must be left as they are) "
                       "so the final file name will look something like this:"),
        2520, 615);
    // An example only; the real name is built by newTrialSetFileName when Continue is pressed.
    wrappedLabel(Label4, QStringLiteral("2025-06-01@12.00.00 Temporary Name Trials 10 Steps 100 V001.qpkt"),
                 3240, 255);
    txtName.setFontSize(9.75);
    txtName.Move(240, 3720, 6735, 405);
    FrameButtons.Move(240, 4320, 6735, 975);
    designFrameButtons(
        {{cmdContinue, "Continue", 1}, {cmdInformation, "Information", 2}, {cmdEnd, "End QUOVIX", 3}});
    cmdContinue.setBackColor(kContinueGreen);

    cmdContinue.onClick = [this] { cmdContinue_Click(); };
    cmdInformation.onClick = [this] { patternInformationClick(*this); };
    cmdEnd.onClick = [] { patternEndClick(); };
}

void FrmTrialPlayerSave::Form_Load() {
    try {
        patternFormLoad(*this);
        FormCentreAbsoluteLFH(*this);
    } catch (...) {
        reportCurrentException("Form_Load", kTrialPlayerSaveForm, true);
    }
}

void FrmTrialPlayerSave::Form_Activate() {
    FormCaptionAndKludgeLFH(*this);
}

void FrmTrialPlayerSave::Form_KeyDown(int& KeyCode, int Shift) {
    EscapeKeyOrF1KeyPG(*this, KeyCode, Shift);
}

void FrmTrialPlayerSave::cmdContinue_Click() {
    try {
        // Stops the click before any folder or name work when TimeTravellerPresentPG says so.
        if (TimeTravellerPresentPG(*this)) return;
        const std::optional<std::string> kind = trialSetKindFolder(lngTypeOfFileWriteGP);
        // The error is raised before *kind is used on the next lines.
        if (!kind) raiseError(800, kTrialSetKindUnset, "114");
        const std::string environment = CurrentQuosGP.strEnvironmentName;
        const std::filesystem::path folder = dataPath({"Factory", "Trials", environment, *kind});
        // An empty path ends the click with the window still shown and the typed name untouched.
        if (folder.empty()) return;
        const CleanedTrialSetName cleaned = cleanedTrialSetName(txtName.Text().toStdString());
        // The box shows the cleaned name, so the user sees what will be saved.
        if (cleaned.shown) txtName.setText(QString::fromStdString(cleaned.name));
        // Any answer but Yes ends the click with the window open and the cleaned name in the box,
        // ready to edit.
        if (cleaned.ask && MBYesNoCancelLUVB(kTrialSetNameQuestion, kMessageBoxTitle) != vbYes) return;
        Hide();
        // Both the counts set by the opener and the global counts are passed.
        const std::string fileName =
            newTrialSetFileName(cleaned.name, lngTrialsFP, lngStepsFP, lngTrialsGP, lngStepsGP);
        const std::string answer =
            ProcessTrialSetSaverPFHR(folder, fileName, 1, lngTrialsGP, lngStepsGP, lngStepsGP,
                                     trialSetNamesOf(CurrentQuosGP), newTrialSetHeader());
        if (answer == kTrialSetRefusedByDiskAnswer) {
            // Said once by the save; the window stays with the name and the counts, so that the user can
            // make room (or make the folder writable) and press Continue again.
            Show();
            return;
        }
        // Zeroed only past the refused-by-disk return, so a retry after making room still has the
        // opener's counts.
        lngTrialsFP = 0;
        lngStepsFP = 0;
        // No path from the answer means the save failed, and the failure advice is shown instead
        // of the file's place.
        const std::optional<std::filesystem::path> saved = savedTrialSetPath(answer);
        if (!saved) {
            hooks::advice({"Continue", "Print", "", trialSetFailedText(), 111, "SLSACALWO", false});
        } else {
            // Appending an empty element gives the folder a trailing separator: a saved path of
            // /data/Trials/a.qpkt is shown as /data/Trials/ and a.qpkt.
            hooks::advice({"Continue", "Print", "",
                           trialSetSavedText(environment, (saved->parent_path() / "").string(),
                                             saved->filename().string(), strAdviceSuffixGP),
                           102, "SLEICSOL", false});
        }
        // Cleared so that the next opening starts with an empty box.
        txtName.setText(QString());
        Hide();
        // With no opener recorded, no window is shown after the save.
        if (frmCalledByFP) frmCalledByFP->Show();
    } catch (...) {
        reportCurrentException("cmdContinue_Click", kTrialPlayerSaveForm, true);
    }
}

}  // namespace quovix
