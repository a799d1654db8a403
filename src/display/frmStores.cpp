/*
 * Leads the user through three steps (mode, Environment, file) to load a stored trial set. It then
 * hands the set to the property associations window or, once the associations are done, to the
 * display and trial player. Each step's handler fades its own frame, emphasises the next and
 * disables the later ones, and Continue lights only after a file has been read. A successful read
 * overwrites the current Environment's object and property lists, the display colours and the
 * global trial and step counts, so later windows see the stored set. When the program was started
 * by a command-line file, no lists are filled from the stores and that file is read instead.
 */
#include "display/frmStores.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "common/libFilehandling.h"
#include "display/StoresModel.h"
#include "display/frmDisplay.h"
#include "display/frmPropertyAssociations.h"
#include "display/frmTrialPlayer.h"
#include "display/prjObjectDisplay.h"
#include "engine/Constants.h"
#include "forms/FormControlRules.h"
#include "forms/FrozenWindow.h"
#include "forms/prjGeneralNavigation.h"
#include "language/CurrentEnvironment.h"
#include "language/ScreenProperties.h"
#include "library/TrialData.h"
#include "library/prjGeneralClasses.h"
#include "services/prjMainState.h"
#include "ui/Colours.h"

namespace quovix {

namespace {

constexpr const char* kStoresForm = "frmStores";
// Foreground colour of the Step 1 frame caption, set once in the constructor.
constexpr long kStepOneCaptionColour = 0x00C000;

// Entry i of each array labels option button i and its class label, so both arrays must keep their
// three entries in the same order; the constructor's loop reads exactly three.
const char* const kModeCaptions[] = {"View Static Trial Starting positions which have been Stored previously",
                                     "View Dynamic Trials which have been Stored previously",
                                     "View Simulations which have been Stored previously"};
const char* const kModeClasses[] = {"11, 12, 13, 14 and 34", "21, 22, 23 and 24", "34"};

// The object and property lists a trial set names itself by stand for the
// Environment's while it is viewed.
void environmentListsFromTrialSet(const TrialSetNames& names) {
    // Replaces the lists outright and recounts the objects from the new names, so anything that
    // reads CurrentQuosGP afterwards sees the trial set's objects and properties.
    CurrentQuosGP.strObjectIDs = names.strObjectIDs;
    CurrentQuosGP.strObjectNames = names.strObjectNames;
    CurrentQuosGP.strPropertyIDs = names.strPropertyIDs;
    CurrentQuosGP.strPropertyNames = names.strPropertyNames;
    lngObjectCountGP = objectCountOf(names.strObjectNames);
}

}  // namespace

FrmStores::FrmStores() : QuovixForm(QStringLiteral("frmStores")) {
    setWidth(9360);
    setHeight(6975);
    lblTitle.setFontSize(14.25);
    lblTitle.setCaption(QStringLiteral("Welcome to the QUOVIX Stores"));
    lblTitle.Move(2520, 120, 4815, 375);
    lblExplanation.setFontSize(9.75);
    lblExplanation.setWordWrap(true);
    lblExplanation.setCaption(QStringLiteral(
        "You cannot create anything here but you can view all of the Static, Dynamic and "
        "Simulation Trials that you and others have created in the past. This IS a good place to "
        "start if you are new to QUOVIX"));
    lblExplanation.Move(240, 600, 8775, 615);
    Frame1.setFontSize(9.75);
    Frame1.setFontBold(true);
    Frame1.setForeColor(kStepOneCaptionColour);
    Frame1.setCaption(QStringLiteral("  Step 1   Please choose the Mode in which to Operate  "));
    Frame1.Move(240, 1440, 8895, 1695);
    for (int i = 0; i < 3; ++i) {
        ui::OptionButton& mode =
            optRunMode.add(new ui::OptionButton(&Frame1, QStringLiteral("optRunMode"), i));
        mode.setFontSize(8.25);
        mode.setFontBold(false);
        mode.setCaption(QString::fromLatin1(kModeCaptions[i]));
        mode.Move(240, 840 + 240 * i, 5415, 210);
        ui::Label& classes = lblClasses.add(new ui::Label(&Frame1, QStringLiteral("lblClasses"), i));
        classes.setFontSize(8.25);
        classes.setFontBold(false);
        classes.setCaption(QString::fromLatin1(kModeClasses[i]));
        classes.Move(6600, 840 + 240 * i, 1815, 255);
    }
    lblHeading.setFontSize(8.25);
    lblHeading.setWordWrap(true);
    lblHeading.setCaption(QStringLiteral("Classes that use these Trials"));
    // Two lines of text, whole.
    lblHeading.Move(6600, 240, 1335, 420);
    Frame2.setFontSize(9.75);
    Frame2.setCaption(QStringLiteral("  Step 2   Please select an ENVIRONMENT"));
    Frame2.Move(240, 3240, 8895, 1095);
    cmbEnvironment.Move(240, 480, 8415, 330);
    cmbEnvironment.setText(QStringLiteral("Please select an Environment"));
    Frame3.setFontSize(9.75);
    Frame3.setCaption(QStringLiteral("  Step 3   Please select a FILE"));
    Frame3.Move(240, 4440, 8895, 1095);
    cmbFile.Move(240, 480, 8415, 330);
    cmbFile.setText(QStringLiteral("Please select a File"));
    // Steps 2 and 3 start disabled with Continue off; each is opened only by the handler of the
    // step before it.
    FrameDisableLFH(*this, Frame2);
    FrameDisableLFH(*this, Frame3);
    FrameButtons.Move(240, 5760, 8895, 1020);
    StandardButtonsSetLFH(cmdContinue, cmdInformation, cmdReset, cmdEnd);
    LongButtonCaptionSetLFH(cmdContinue, "Associations or Continue");
    cmdContinue.setEnabled(false);

    optRunMode.onClick([this](int Index) { optRunMode_Click(Index); });
    cmbEnvironment.onClick = [this] { cmbEnvironment_Click(); };
    cmbFile.onClick = [this] { cmbFile_Click(); };
    cmdContinue.onClick = [this] { cmdContinue_Click(); };
    cmdInformation.onClick = [this] { patternInformationClick(*this); };
    cmdReset.onClick = [this] { cmdReset_Click(); };
    cmdEnd.onClick = [] { patternEndClick(); };
    lblTitle.onClick = [this] { LabelCentreLFH(*this, lblTitle); };
}

void FrmStores::Form_Load() {
    try {
        patternFormLoad(*this);
        // The prompt texts set in the constructor are kept so that later handlers can tell the
        // prompt line from a real choice and can put the prompt back on reset.
        strFilePrompt = cmbFile.Text().toStdString();
        strEnvironmentPrompt = cmbEnvironment.Text().toStdString();
        // Until a file is read, each Environment list holds a single empty entry.
        environmentListsFromTrialSet(TrialSetNames{{""}, {""}, {""}, {""}});
        FormCentreAbsoluteLFH(*this);
    } catch (...) {
        reportCurrentException("Form_Load", kStoresForm, true);
    }
}

void FrmStores::Form_Activate() {
    FormCaptionAndKludgeLFH(*this);
}

void FrmStores::Form_KeyDown(int& KeyCode, int Shift) {
    EscapeKeyOrF1KeyPG(*this, KeyCode, Shift);
}

// --- the three steps

void FrmStores::optRunMode_Click(int Index) {
    try {
        // Reset blanks the option buttons while blnResetting is set, and any click that arrives
        // then is ignored.
        if (blnResetting) return;
        FrameFadeLFH(*this, Frame1);
        FrameEmphasiseLFH(*this, Frame2, kKindComboBox);
        FrameDisableLFH(*this, Frame3);
        cmdContinue.setBackColor(ui::vbButtonFace);
        cmdContinue.setEnabled(false);
        // Started from a command-line file, the frames still move on, but no method class, run
        // mode or list is set.
        if (blnStartedByFileClickGP) return;
        const std::optional<StoresMode> mode = storesMode(Index);
        // An index that storesMode does not recognise leaves the frames moved on and the lists
        // untouched.
        if (!mode) return;
        lngMethodClassGP = mode->methodClass;
        strRunMode = mode->runMode;
        Frame2.setCaption(QString::fromStdString(mode->environmentStepCaption));
        cmbFile.Clear();
        cmbFile.setText(QString::fromStdString(strFilePrompt));
        ComboBoxFillLFH(cmbEnvironment, storesEnvironmentList(*mode, strEnvironmentPrompt));
        cmbEnvironment.setVisible(true);
        if (isVisible()) cmbEnvironment.setFocus();
    } catch (...) {
        reportCurrentException("optRunMode_Click", kStoresForm, true);
    }
}

void FrmStores::cmbEnvironment_Click() {
    try {
        // Ignores clicks during a reset, with no line selected, or on the prompt line itself.
        if (blnResetting || cmbEnvironment.ListIndex() < 0) return;
        if (cmbEnvironment.Text().toStdString() == strEnvironmentPrompt) return;
        // Choosing an Environment clears any earlier associations, so Continue now leads to the
        // associations window first.
        blnCriticalLocationsSetGP = true;
        blnPropertyAssociationsDoneGP = false;
        LongButtonCaptionSetLFH(cmdContinue, "Do Property Associations");
        FrameFadeLFH(*this, Frame2);
        FrameEmphasiseLFH(*this, Frame3, kKindComboBox);
        cmbFile.setVisible(true);
        // With a command-line file there is no folder to list, so the file box is only made
        // visible.
        if (!blnStartedByFileClickGP) {
            strEnvironmentFolder = ComboLineShortNamePG(cmbEnvironment.Text().toStdString());
            ComboBoxContent files;
            files.text = strFilePrompt;
            ComboBoxFilesFromEnvironmentPG(files, strEnvironmentFolder, strRunMode, strFilePrompt);
            ComboBoxFillLFH(cmbFile, files);
        }
        if (isVisible() && cmbFile.isEnabled()) cmbFile.setFocus();
    } catch (...) {
        reportCurrentException("cmbEnvironment_Click", kStoresForm, true);
    }
}

void FrmStores::cmbFile_Click() {
    try {
        if (blnResetting || cmbFile.ListIndex() < 0) return;
        if (cmbFile.Text().toStdString() == strFilePrompt) return;
        const std::filesystem::path path = chosenFilePath();
        // chosenFilePath returns an empty path when there is nothing to read. Both that and a
        // failed read leave Continue off.
        if (path.empty() || !fileRead(path)) {
            // What an earlier file left in memory is not the file chosen now.
            cmdContinue.setEnabled(false);
            cmdContinue.setBackColor(ui::vbButtonFace);
            return;
        }
        FrameDisableLFH(*this, Frame2);
        FrameFadeLFH(*this, Frame3);
        cmdContinue.setEnabled(true);
        cmdContinue.setBackColor(ui::colourActNext);
        if (isVisible()) cmdContinue.setFocus();
    } catch (...) {
        reportCurrentException("cmbFile_Click", kStoresForm, true);
    }
}

// The file of the chosen line, each part of its path checked; or the file
// named on the command line, read only when it is a trial-set file that is
// there. Empty when there is nothing to read.
std::filesystem::path FrmStores::chosenFilePath() {
    if (!blnStartedByFileClickGP)
        return storesFilePath(strEnvironmentFolder, strRunMode, cmbFile.Text().toStdString());
    if (CommandLineFile().empty()) return {};
    const std::filesystem::path path = std::filesystem::absolute(CommandLineFile());
    // Checked before reading, so a missing or unsuitable file gives the advice here instead of
    // reaching the reader.
    if (!commandLineTrialSetUsable(path)) {
        hooks::advice(
            {"Continue", "", "", storesFileGoneText(path.string()), 113, kStoresFileGoneReference, false});
        return {};
    }
    return path;
}

// Reads the file with the window frozen. A file that has gone, or that the
// reader refuses, leaves the counts, the lists and Continue as they were.
bool FrmStores::fileRead(const std::filesystem::path& path) {
    // The out-parameters start empty or zero and are copied into the globals only when the reader
    // reports success.
    TrialSetNames names{{""}, {""}, {""}, {""}};
    TrialSetHeader header;
    std::int32_t lastTrial = 0;
    std::int32_t lastStep = 0;
    std::int32_t trialsRead = 0;
    bool read = false;
    {
        // The freeze lasts only for this block, so the window is live again before any advice
        // appears. The callback rewrites the title with each trial number as that trial is read.
        const FrozenWindow frozen(*this, snapshot_, true);
        read = ProcessTrialSetReaderPFHR(
            [this](std::int32_t trial) {
                lblTitle.setCaption(QString::fromStdString(trialReadingCaption(trial)));
            },
            path, lastTrial, lastStep, trialsRead, names, header);
    }
    if (!read) {
        // Advice is given only for a file that has vanished; a file that exists but is refused
        // fails without a message.
        if (!FileExistsLF(path)) {
            hooks::advice({"Continue", "", "", storesFileGoneText(path.string()), 113,
                           kStoresFileGoneReference, false});
        }
        return false;
    }
    environmentListsFromTrialSet(names);
    displayColoursGP = {header.lngBackgroundColour, header.lngForegroundColour};
    // Only a command-line start sets the player's state from what was read, using trials read and
    // last step. From the stores, cmdContinue_Click sets it from the run mode instead.
    if (blnStartedByFileClickGP)
        frmTrialPlayer().lngFormStateFP = playerStateFromContent(trialsRead, lastStep);
    // The trial count is capped at engine::TRIALS_MAX, while the step count is taken as read.
    lngTrialsGP = std::min(lastTrial, engine::TRIALS_MAX);
    lngStepsGP = lastStep;
    return true;
}

// --- Continue and Reset

void FrmStores::cmdContinue_Click() {
    try {
        if (TimeTravellerPresentPG(*this)) return;
        // Associations done: the display is shown if hidden and the player is set up with this
        // window as its caller. A run mode storesPlayerState does not map gives state 0.
        if (blnPropertyAssociationsDoneGP) {
            FrmDisplay& display = frmDisplay();
            if (!display.isVisible()) display.Show();
            FrmTrialPlayer& player = frmTrialPlayer();
            player.frmCalledByFP = this;
            if (!blnStartedByFileClickGP) player.lngFormStateFP = storesPlayerState(strRunMode).value_or(0);
            player.FormStateSetup();
            return;
        }
        // Associations not done: this window hides and the associations window opens with this
        // window as its caller and its auto-fill box unticked; all three step frames are then
        // disabled.
        Hide();
        FrmPropertyAssociations& associations = frmPropertyAssociations();
        associations.frmCalledByFP = this;
        associations.Show();
        associations.chkDoThisForm.setValue(0);
        if (associations.isVisible()) associations.chkDoThisForm.setFocus();
        for (ui::Frame* frame : {&Frame1, &Frame2, &Frame3}) FrameDisableLFH(*this, *frame);
    } catch (...) {
        reportCurrentException("cmdContinue_Click", kStoresForm, true);
    }
}

void FrmStores::walkedBackFromPlayer() {
    // Reset is re-enabled only if this window is showing.
    if (isVisible()) cmdReset.setEnabled(true);
}

void FrmStores::cmdReset_Click() {
    try {
        // Nothing happens unless the user confirms the reset.
        if (!FormUserResetPG(*this)) return;
        // Set for the whole reset and cleared on every path, a thrown exception included, so the
        // step handlers above never stay muted.
        blnResetting = true;
        FrameEmphasiseLFH(*this, Frame1, kKindOptionButton);
        FrameDisableLFH(*this, Frame2);
        FrameDisableLFH(*this, Frame3);
        cmdContinue.setEnabled(false);
        cmdContinue.setBackColor(ui::vbButtonFace);
        LongButtonCaptionSetLFH(cmdContinue, "Associations or Continue");
        OptionButtonResetToBlankLFH(*this, Frame1);
        cmbEnvironment.setListIndex(-1);
        cmbEnvironment.setText(QString::fromStdString(strEnvironmentPrompt));
        cmbFile.setListIndex(-1);
        cmbFile.setText(QString::fromStdString(strFilePrompt));
        blnPropertyAssociationsDoneGP = false;
        // A walk forward to the player would show a set this Stores no longer holds.
        if (blnTimeTravellerGP) resetNavigationState();
        frmNextFP = nullptr;
        blnResetting = false;
    } catch (...) {
        blnResetting = false;
        reportCurrentException("cmdReset_Click", kStoresForm, true);
    }
}

}  // namespace quovix
