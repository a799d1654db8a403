/*
 * Guides the user through three steps before handing over to another window: a run mode, then an
 * Environment, then a trial file for every mode except creating static trials. Each step's handler
 * enables the next frame, and Continue hides the window and opens the window chosen by
 * workshopRoute. The mode, trial folder, prompts and file names are kept in members. Shared
 * globals (CurrentQuosGP, lngObjectCountGP, lngTrialsGP, lngStepsGP, displayColoursGP) carry the
 * chosen Environment, counts and colours on to that next window. Each handler ignores clicks while
 * a reset runs and passes any exception to reportCurrentException.
 */
#include "trials/frmWorkshop.h"

#include <algorithm>

#include "common/CoreHooks.h"
#include "common/DataRoot.h"
#include "common/ErrorReport.h"
#include "common/libFilehandling.h"
#include "display/WorkshopValues.h"
#include "display/frmDisplay.h"
#include "display/frmPropertyAssociations.h"
#include "display/frmPropertyValues.h"
#include "display/frmTrialPlayer.h"
#include "display/prjObjectDisplay.h"
#include "engine/Constants.h"
#include "forms/FormControlRules.h"
#include "forms/FrozenWindow.h"
#include "forms/prjGeneralNavigation.h"
#include "language/CurrentEnvironment.h"
#include "language/ScreenProperties.h"
#include "language/frmProxy.h"
#include "library/TrialData.h"
#include "library/prjFileHandlingRoutines.h"
#include "library/prjGeneralClasses.h"
#include "platform/QtUserText.h"
#include "trials/frmDynamicTrialGenerator.h"
#include "trials/frmObjectStartingStates.h"
#include "ui/Colours.h"
#include "ui/ModalHelper.h"

namespace quovix {

namespace {

constexpr const char* kWorkshopForm = "frmWorkshop";
constexpr long kWorkshopStep1Colour = 0x00C000;
constexpr int kWorkshopExpertLevel = 2;

QString workshopText(const std::string& text) {
    return platform::qStringFromUtf8(text);
}

}  // namespace

void installWorkshopForDisplay() {
    // The provider looks for a loaded Workshop each time it is called; with none loaded it returns
    // a default WorkshopAmendValues, and selectedFileLine is filled only when a file line is
    // actually chosen.
    setWorkshopValuesProvider([] {
        WorkshopAmendValues values;
        const FrmWorkshop* workshop = ui::loadedInstance<FrmWorkshop>();
        if (!workshop) return values;
        values.blnChangeAllowed = workshop->blnChangeAllowedFP;
        if (workshop->cmbFile.ListIndex() >= 0)
            values.selectedFileLine = workshop->cmbFile.Text().toStdString();
        values.strPath = workshop->strPathFP;
        return values;
    });
    setAutoTrialsOpener([](ui::QuovixForm& panel) { frmDynamicTrialGenerator().OpenFrom(panel, false); });
}

FrmWorkshop::FrmWorkshop() : QuovixForm(QStringLiteral("frmWorkshop")) {
    setWidth(9360);
    setHeight(6735);
    lblTitle.setFontSize(14.25);
    lblTitle.setCaption(QString::fromLatin1(kWorkshopTitle));
    lblTitle.Move(2400, 120, 4560, 375);
    lblExplanation.setWordWrap(true);
    lblExplanation.setCaption(QStringLiteral(
        "In the Workshop you can create and amend Static Trials (ie starting positions) and also "
        "create Dynamic Trials. This is NOT a good place to start if you are new to QUOVIX"));
    lblExplanation.Move(240, 600, 8895, 735);

    // Steps stack top to bottom: Step 3 ends at 4200 + 1095 = 5295, just above the button frame
    // placed at 5520.
    const struct {
        ui::Frame* frame;
        long top;
        long height;
        const char* caption;
    } frames[] = {
        {&Frame1, 1200, 1695, "  Step 1   Please choose the Mode in which to Operate  "},
        {&Frame2, 3000, 1095, "  Step 2   Please select an ENVIRONMENT to operate in  "},
        {&Frame3, 4200, 1095, "  Step 3   Please select a FILE"},
    };
    for (const auto& f : frames) {
        f.frame->setCaption(QString::fromLatin1(f.caption));
        f.frame->Move(240, f.top, 8895, f.height);
    }
    const char* modes[] = {"AMEND Static Trials ie starting positions that have been created earlier",
                           "CREATE Static Trials ie starting positions", "CREATE Dynamic Trials"};
    const char* classes[] = {"11, 12, 13, 14 and 34", "11, 12, 13, 14 and 34", "21, 22, 23 and 24"};
    lblHeading.setCaption(QStringLiteral("Classes that use these Trials"));
    lblHeading.Move(6120, 300, 2535, 255);
    // Index i is the Index later given to optRunMode_Click; each row sits 330 units lower, so the
    // third option's top is 600 + 660 = 1260.
    for (int i = 0; i < 3; ++i) {
        ui::OptionButton& mode =
            optRunMode.add(new ui::OptionButton(&Frame1, QStringLiteral("optRunMode"), i));
        mode.setCaption(QString::fromLatin1(modes[i]));
        mode.Move(240, 600 + 330 * i, 5760, 300);
        ui::Label& label = lblClasses.add(new ui::Label(&Frame1, QStringLiteral("lblClasses"), i));
        label.setCaption(QString::fromLatin1(classes[i]));
        label.Move(6120, 630 + 330 * i, 2535, 255);
    }
    // The caption only: the options inside keep their own font.
    Frame1.setForeColor(kWorkshopStep1Colour);
    Frame1.setFontBold(true);
    cmbEnvironment.Move(240, 480, 8415, 315);
    cmbEnvironment.setText(QString::fromLatin1(kWorkshopEnvironmentPrompt));
    cmbFile.Move(240, 480, 8415, 315);
    cmbFile.setText(QString::fromLatin1(kWorkshopFilePrompt));
    // Only Step 1 is usable at first; Steps 2 and 3 wait for a mode and an Environment.
    Frame2.setEnabled(false);
    cmbEnvironment.setEnabled(false);
    Frame3.setEnabled(false);
    cmbFile.setEnabled(false);

    FrameButtons.Move(240, 5520, 8895, 1000);
    designFrameButtons({{cmdContinue, kWorkshopContinueAtLoad, 1},
                        {cmdInformation, "Information", 2},
                        {cmdReset, "Reset this Form", 3},
                        {cmdEnd, "End QUOVIX", 4}});
    LongButtonCaptionSetLFH(cmdContinue, kWorkshopContinueAtLoad);
    // Continue stays off until either a static-creation Environment is accepted or a trial file is
    // read.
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

// --- window events

void FrmWorkshop::Form_Load() {
    try {
        // The prompts are taken from the combo boxes as loaded, so a reset or a refused
        // Environment can put the same text back.
        strFilePrompt = cmbFile.Text();
        strEnvironmentPrompt = cmbEnvironment.Text();
        // The button frame's top and the window height as loaded are what FormHeightSetter later
        // works from.
        heightAtLoad_ = WorkshopHeight{FrameButtons.Top(), Height()};
        // No Environment is chosen here yet: none of an earlier one may linger.
        CurrentQuosGP = CurrentQuosRecord{};
        lngObjectCountGP = 0;
        patternFormLoad(*this);
        FormCentreAbsoluteLFH(*this);
    } catch (...) {
        reportCurrentException("Form_Load", kWorkshopForm, true);
    }
}

void FrmWorkshop::Form_Activate() {
    FormCaptionAndKludgeLFH(*this);
}

void FrmWorkshop::Form_KeyDown(int& KeyCode, int Shift) {
    EscapeKeyOrF1KeyPG(*this, KeyCode, Shift);
}

// --- Step 1: the mode

void FrmWorkshop::optRunMode_Click(int Index) {
    try {
        // Clicks arriving while cmdReset_Click is clearing the form are ignored.
        if (blnResetInProgress) return;
        // An index that workshopMode does not recognise leaves the form and every setting
        // unchanged.
        const std::optional<WorkshopMode> mode = workshopMode(Index);
        if (!mode) return;
        // Step 1 stays enabled: the mode can be changed until an Environment is chosen.
        FrameFadeLFH(*this, Frame1);
        FrameEmphasiseLFH(*this, Frame2, kKindComboBox);
        FrameDisableLFH(*this, Frame3);
        cmdContinue.setBackColor(ui::vbButtonFace);
        cmdContinue.setEnabled(false);
        // The index is kept for the later comparisons with kWorkshopCreateStatic and
        // kWorkshopAmendStatic and for workshopRoute.
        lngRunMode = Index;
        lngMethodClassGP = mode->methodClass;
        strTrialFolder = mode->trialFolder;
        Frame2.setCaption(workshopText(mode->step2Caption));
        Frame3.setVisible(mode->step3Shown);
        // These optional settings change only when the mode supplies them; otherwise the file box
        // text and blnChangeAllowedFP keep their earlier values.
        if (mode->fileBoxText) cmbFile.setText(workshopText(*mode->fileBoxText));
        if (mode->changeAllowed) blnChangeAllowedFP = *mode->changeAllowed;
        // Must come after Frame3's visibility is set, because the new height depends on
        // Frame3.Visible().
        FormHeightSetter();
        // The Environment list is refilled on every mode click, so changing mode starts Step 2
        // afresh.
        frmProxy().FillEnvironmentComboBox(cmbEnvironment);
    } catch (...) {
        reportCurrentException("optRunMode_Click", kWorkshopForm, true);
    }
}

void FrmWorkshop::FormHeightSetter() {
    const WorkshopHeight height =
        workshopHeight(Frame3.Visible(), heightAtLoad_, Frame3.Top(), FrameButtons.Height());
    FrameButtons.setTop(height.buttonFrameTop);
    setHeight(height.formHeight);
}

// --- Step 2: the Environment

void FrmWorkshop::cmbEnvironment_Click() {
    try {
        // A ListIndex below zero means the box shows the prompt or typed text, not a line from the
        // list.
        if (blnResetInProgress || cmbEnvironment.ListIndex() < 0) return;
        const std::string shortName = ComboLineShortNamePG(cmbEnvironment.Text().toStdString());
        if (!frmProxy().CurrentQuosCreation(cmbEnvironment, shortName)) {
            // Refused whole: Step 2 waits for another choice.
            lngObjectCountGP = 0;
            cmbEnvironment.setListIndex(-1);
            cmbEnvironment.setText(strEnvironmentPrompt);
            return;
        }
        // The associations flag is cleared so that workshopRoute treats the newly chosen
        // Environment as not yet associated.
        blnCriticalLocationsSetGP = true;
        blnPropertyAssociationsDoneGP = false;
        lngObjectCountGP = objectCountOf(CurrentQuosGP.strObjectNames);
        FrameDisableLFH(*this, Frame1);
        FrameDisableLFH(*this, Frame2);
        // Creating static trials needs no file, so Continue is enabled at once; the other modes
        // move on to Step 3.
        if (lngRunMode == kWorkshopCreateStatic) {
            FrameFadeLFH(*this, Frame2);
            ContinueButtonEnabledLFH(*this, ui::colourActNext, true, QString::fromLatin1(kWorkshopContinue));
        } else {
            FrameEmphasiseLFH(*this, Frame3, kKindComboBox);
            cmbFile.setVisible(true);
            stepThreeFilesFill();
            LongButtonCaptionSetLFH(cmdContinue, kWorkshopContinueAssociations);
            // Focus is set only while the window is shown.
            if (isVisible()) cmbFile.setFocus();
        }
        // Amending takes the colours of the file it reads.
        if (lngRunMode != kWorkshopAmendStatic)
            displayColoursSet(environmentDisplayColours(CurrentQuosGP.strEnvPropertyNames,
                                                        CurrentQuosGP.dblEnvPropertyValues));
    } catch (...) {
        reportCurrentException("cmbEnvironment_Click", kWorkshopForm, true);
    }
}

// The Environment's static trial files; the list is emptied first, so an
// Environment without them leaves it empty.
void FrmWorkshop::stepThreeFilesFill() {
    ComboBoxContent files;
    files.text = strFilePrompt.toStdString();
    ComboBoxFilesFromEnvironmentPG(files, CurrentQuosGP.strEnvironmentName, strTrialFolder, files.text);
    ComboBoxFillLFH(cmbFile, files);
    // The file names are kept so that chosenFileName can map the chosen combo row back to a name.
    trialFiles_ = files.files;
}

// --- Step 3: the trial file

std::string FrmWorkshop::chosenFileName() const {
    // Any row outside trialFiles_, including -1, gives an empty name, which cmbFile_Click treats
    // as no choice.
    const int row = cmbFile.ListIndex();
    return row >= 0 && static_cast<std::size_t>(row) < trialFiles_.size()
               ? trialFiles_[static_cast<std::size_t>(row)]
               : std::string();
}

void FrmWorkshop::cmbFile_Click() {
    try {
        if (blnResetInProgress || cmbFile.ListIndex() < 0) return;
        const std::string fileName = chosenFileName();
        // A refused or failed read returns before any frame changes, so Step 3 stays as it was.
        if (fileName.empty() || !trialFileRead(fileName)) return;
        FrameDisableLFH(*this, Frame1);
        FrameDisableLFH(*this, Frame2);
        // Step 3 stays usable: another file may be chosen and read.
        FrameFadeLFH(*this, Frame3);
        cmdContinue.setEnabled(true);
        cmdContinue.setBackColor(ui::colourActNext);
        if (isVisible()) cmdContinue.setFocus();
    } catch (...) {
        reportCurrentException("cmbFile_Click", kWorkshopForm, true);
    }
}

// Reads the trial set with the window frozen. False, the counts and Continue
// as they were, when the name is refused, the file is missing, holds no
// trial or cannot be read.
bool FrmWorkshop::trialFileRead(const std::string& fileName) {
    // The folder is Factory/Trials/<Environment>/<trial folder> under the data root; an empty path
    // ends the read.
    const std::filesystem::path folder =
        dataPath({"Factory", "Trials", CurrentQuosGP.strEnvironmentName, strTrialFolder});
    if (folder.empty()) return false;
    // strPathFP is set before the name checks, so the path reported by the display provider
    // follows this folder even when the name is then refused.
    strPathFP = folder;
    const std::string folderText = folder.string() + "/";
    if (!FileNameEndsCorrectlyPFHR(folderText, fileName)) return false;
    if (!FileNameStartsCorrectlyPFHR(folderText, fileName)) return false;
    TrialSetNames names = trialSetNamesOf(CurrentQuosGP);
    TrialSetHeader header;
    std::int32_t trials = 0;
    std::int32_t steps = 0;
    std::int32_t counter = 0;
    bool read = false;
    {
        // The freeze is scoped to this block, so the window is thawed before the title is
        // recentred and before any message box.
        const FrozenWindow frozen(*this, snapshot_, true);
        read = ProcessTrialSetReaderPFHR(
            [this](std::int32_t trial) {
                lblTitle.setCaption(workshopText(trialReadingCaption(trial)));
                LabelCentreLFH(*this, lblTitle);
            },
            folder / fileName, trials, steps, counter, names, header);
    }
    LabelCentreLFH(*this, lblTitle);
    // The reader has already reported a failure on a file that exists; only a missing file gets
    // the message below.
    const bool malformed = !read && FileExistsLF(folder / fileName);
    if (malformed) return false;  // the reader has said what is wrong with it
    if (!read) {
        ui::messageBox(workshopText(workshopUnreadableFileMessage(fileName)));
        return false;
    }
    // The trial count is capped: a file holding more than engine::TRIALS_MAX trials sets
    // lngTrialsGP to TRIALS_MAX. The step count is taken as read.
    lngTrialsGP = std::min(trials, engine::TRIALS_MAX);
    lngStepsGP = steps;
    // Colours come from the file's header and replace any set from the Environment.
    displayColoursSet(WorkshopDisplayColours{header.lngBackgroundColour, header.lngForegroundColour});
    return true;
}

// --- the buttons

void FrmWorkshop::cmdContinue_Click() {
    try {
        if (TimeTravellerPresentPG(*this)) return;
        // The route depends on the mode and on whether associations are done; none leaves the
        // window shown and all steps as they are.
        const WorkshopRoute route = workshopRoute(lngRunMode, blnPropertyAssociationsDoneGP);
        if (route == WorkshopRoute::none) return;
        FrameDisableLFH(*this, Frame1);
        FrameDisableLFH(*this, Frame2);
        FrameDisableLFH(*this, Frame3);
        // The Workshop is hidden before the next window opens.
        Hide();
        switch (route) {
            case WorkshopRoute::amendOnDisplay:
                // Mouse advice is given at every advice level except the expert one.
                if (hooks::adviceLevel() != kWorkshopExpertLevel) {
                    hooks::advice({"Continue", "Print", "", workshopMouseAdviceText(), 0,
                                   kWorkshopMouseAdviceReference, false});
                }
                openDisplayForAmending();
                break;
            case WorkshopRoute::associations:
                openPropertyAssociations();
                break;
            case WorkshopRoute::startingStates:
                openStartingStates();
                break;
            case WorkshopRoute::dynamicGenerator:
                openDynamicGenerator();
                break;
            case WorkshopRoute::none:
                break;
        }
    } catch (...) {
        reportCurrentException("cmdContinue_Click", kWorkshopForm, true);
    }
}

void FrmWorkshop::cmdReset_Click() {
    try {
        // If the user declines the reset, nothing changes.
        if (!FormUserResetPG(*this)) return;
        // The flag keeps the combo and option handlers quiet while the form is cleared; the catch
        // clears it too, so an exception cannot leave it set.
        blnResetInProgress = true;
        FrameEmphasiseLFH(*this, Frame1, kKindOptionButton);
        FrameDisableLFH(*this, Frame2);
        FrameDisableLFH(*this, Frame3);
        Frame3.setVisible(true);
        ContinueButtonEnabledLFH(*this, ui::vbButtonFace, false, QString());
        LongButtonCaptionSetLFH(cmdContinue, kWorkshopContinueAtLoad);
        OptionButtonResetToBlankLFH(*this, Frame1);
        cmbEnvironment.setListIndex(-1);
        cmbEnvironment.setText(strEnvironmentPrompt);
        cmbFile.setListIndex(-1);
        cmbFile.setText(strFilePrompt);
        blnPropertyAssociationsDoneGP = false;
        // -1 matches no mode, so workshopRoute and the mode checks treat the form as having no
        // mode chosen.
        lngRunMode = -1;
        // Step 3 shows again: the buttons and the window as loaded.
        FormHeightSetter();
        blnResetInProgress = false;
    } catch (...) {
        blnResetInProgress = false;
        reportCurrentException("cmdReset_Click", kWorkshopForm, true);
    }
}

// --- the hand-overs

// The display's background and foreground colours.
void FrmWorkshop::displayColoursSet(const WorkshopDisplayColours& colours) {
    // A colour the source leaves unset keeps its current global value.
    if (colours.background) displayColoursGP.background = *colours.background;
    if (colours.foreground) displayColoursGP.foreground = *colours.foreground;
}

// The display and the trial player, set for editing the static set just read.
void FrmWorkshop::openDisplayForAmending() {
    frmDisplay().Show();
    FrmTrialPlayer& player = frmTrialPlayer();
    // The caller and the form state are set before FormStateSetup is called, so it runs with state
    // 4 and this Workshop as caller.
    player.frmCalledByFP = this;
    player.lngFormStateFP = 4;
    player.FormStateSetup();
    player.ClearPlaceNameDisplayObjects();
}

void FrmWorkshop::openPropertyAssociations() {
    FrmPropertyAssociations& associations = frmPropertyAssociations();
    associations.Show();
    // The check box is cleared and the caller recorded after the window is shown.
    associations.chkDoThisForm.setValue(0);
    associations.frmCalledByFP = this;
}

void FrmWorkshop::openStartingStates() {
    FrmObjectStartingStates& states = frmObjectStartingStates();
    states.Show();
    // The caller is recorded after Show, as in openPropertyAssociations.
    states.frmCalledByFP = this;
}

void FrmWorkshop::openDynamicGenerator() {
    frmDynamicTrialGenerator().OpenFrom(*this, true);
}

}  // namespace quovix
