/*
 * Drives the dynamic trial generator window. Step 1 takes the numbers of trials and steps. After
 * that, rows open one at a time, each naming a moving object, an action, and either an angle or a
 * destination object. Confirming a row reveals the next one while an object is left for it.
 * Continue gathers the confirmed rows into a MovementRequest, plans them with planDynamicTrials,
 * generates into dblTrialValuesGP while the window is frozen, and hands the set to the naming
 * window. blnResetInProgress silences the change and click handlers while the code itself rewrites
 * the controls.
 */
#include "trials/frmDynamicTrialGenerator.h"

#include <algorithm>
#include <vector>

#include "common/ErrorReport.h"
#include "common/libTime.h"
#include "display/prjObjectDisplay.h"
#include "engine/Constants.h"
#include "forms/FrozenWindow.h"
#include "forms/prjGeneralNavigation.h"
#include "language/CurrentEnvironment.h"
#include "language/CurrentNumberLookups.h"
#include "language/ScreenProperties.h"
#include "library/TrialData.h"
#include "platform/QtUserText.h"
#include "trials/DynamicGeneratorRules.h"
#include "trials/MovementRules.h"
#include "trials/TrialSetHandOver.h"
#include "ui/Colours.h"
#include "ui/ModalHelper.h"

namespace quovix {

namespace {

constexpr const char* kGeneratorForm = "frmDynamicTrialGenerator";
constexpr const char* kGeneratorTitle = "Generate Dynamic Trials in the Environment ";
constexpr long kGeneratorConfirmBoxColour = 0x00FF00;
// The window's width: the right edge of the rows' confirm boxes and a margin.
constexpr long kGeneratorWidth = 10680 + 240;
// The pause at the start of each trial, so that the user sees the progress.
constexpr long kGeneratorTrialPause = 100;
// The trials box takes 1 to 20, falling back to 10. Steps take 1 to 100, falling back to 15. Each
// angle takes 0 to 359, falling back to 0. None allows decimals.
const NumericField kGeneratorTrialsField{1, 20, "10", false};
const NumericField kGeneratorStepsField{1, 100, "15", false};
const NumericField kGeneratorDegreesField{0, 359, "0", false};

QString generatorText(const std::string& text) {
    return platform::qStringFromUtf8(text);
}

// What tells one Environment from another here: its identifier and its objects.
std::string generatorEnvironmentKey() {
    std::string key = CurrentQuosGP.strEnvironmentID;
    // The names are joined with newlines, so a change in any object's name or order changes the
    // key and OpenFrom rebuilds the window.
    for (const std::string& name : CurrentQuosGP.strObjectNames) key += "\n" + name;
    return key;
}

int generatorObjectCount() {
    // The count is clamped so loops over the rows never pass the rows built, however many objects
    // the Environment has, and never run on a negative count.
    return std::clamp<int>(lngObjectCountGP, 0, kGeneratorRows);
}

}  // namespace

// Rows are built before the layout is designed, and handlers are bound last, because both later
// steps index into the row arrays.
FrmDynamicTrialGenerator::FrmDynamicTrialGenerator()
    : QuovixForm(QStringLiteral("frmDynamicTrialGenerator")) {
    buildRows();
    designControls();
    bindHandlers();
}

void FrmDynamicTrialGenerator::buildRows() {
    // Each row i spans four frames. Frame1 holds the label and the object and action lists, Frame2
    // the angle box, Frame4 the confirm box, and Frame5 the destination list. The arrays start at
    // 1.
    for (int i = 1; i <= kGeneratorRows; ++i) {
        ui::Frame& row = Frame1.add(new ui::Frame(this, QStringLiteral("Frame1"), i));
        lblMove.add(new ui::Label(&row, QStringLiteral("lblMove"), i));
        cmbObjectsLive.add(new ui::ComboBox(&row, QStringLiteral("cmbObjectsLive"), i));
        cmbAction.add(new ui::ComboBox(&row, QStringLiteral("cmbAction"), i));
        ui::Frame& number = Frame2.add(new ui::Frame(this, QStringLiteral("Frame2"), i));
        txtDegrees.add(new ui::TextBox(&number, QStringLiteral("txtDegrees"), i));
        ui::Frame& confirm = Frame4.add(new ui::Frame(this, QStringLiteral("Frame4"), i));
        chkDone.add(new ui::CheckBox(&confirm, QStringLiteral("chkDone"), i));
        ui::Frame& destination = Frame5.add(new ui::Frame(this, QStringLiteral("Frame5"), i));
        cmbDestinationObject.add(new ui::ComboBox(&destination, QStringLiteral("cmbDestinationObject"), i));
    }
}

void FrmDynamicTrialGenerator::designControls() {
    // This is the designed size; FormLayout later narrows the window and shortens it to one row.
    setWidth(13320);
    setHeight(9840);
    lblTitle.setFontSize(14.25);
    lblTitle.setCaption(QStringLiteral("Generate Dynamic Trials in XXX"));
    lblTitle.Move(240, 120, 10215, 375);
    lblGudance1.setFontSize(9.75);
    lblGudance1.setWordWrap(true);
    lblGudance1.setCaption(QStringLiteral(
        "This form will enable you to create a set of Dynamic Trials based in this Environment. You have "
        "previously "
        "set up the Starting States of all the objects in this Environment and you are now setting up the "
        "Processes that will take place there."));
    lblGudance1.Move(240, 600, 10215, 735);
    lblGudance2.setFontSize(9.75);
    lblGudance2.setWordWrap(true);
    lblGudance2.setCaption(QStringLiteral(
        "All Objects will move at their normal speed and NONE of the Objects will be acting as the "
        "'Intelligent Object' - that only happens in the Simulator"));
    lblGudance2.Move(240, 1440, 10215, 615);
    for (ui::TextBox* progress : {&txtTrialProgress, &txtStepProgress}) {
        progress->setFontSize(14.25);
        progress->setFrame(false);
        progress->setLocked(true);
        progress->setVisible(false);
    }
    txtTrialProgress.setText(QStringLiteral("Trial XXX"));
    txtTrialProgress.Move(8160, 120, 1215, 375);
    txtStepProgress.setText(QStringLiteral("Step XX"));
    txtStepProgress.Move(9480, 120, 1095, 375);

    lblTrials.setCaption(QStringLiteral("Please set the Number of Trials"));
    lblTrials.Move(240, 2280, 2415, 255);
    txtTrials.setText(QStringLiteral("0"));
    txtTrials.Move(2760, 2250, 450, 315);
    lblTrialGuidance.setCaption(QStringLiteral("(10 if unsure)"));
    lblTrialGuidance.Move(3360, 2280, 1095, 255);
    lblSteps.setCaption(QStringLiteral("Select number of Steps"));
    lblSteps.Move(4800, kGeneratorStepsLabelTop, 1695, kGeneratorStepsLabelHeight);
    lblSteps.setEnabled(false);
    txtSteps.setText(QStringLiteral("15"));
    txtSteps.Move(6720, 2220, 450, 315);
    lblStepsGuidance.setCaption(QStringLiteral("(15 if unsure)"));
    lblStepsGuidance.Move(7320, 2280, 2055, 255);
    chkTrialsAndSteps.setCaption(QStringLiteral("Confirmed?"));
    chkTrialsAndSteps.setBackColor(kGeneratorConfirmBoxColour);
    chkTrialsAndSteps.Move(9240, 2280, 1215, 255);

    // The texts set here also serve as each control's prompt. Form_Load reads them back from row
    // 1, and the reset routines restore them.
    for (int i = 1; i <= kGeneratorRows; ++i) {
        const long top = generatorRowTop(i);
        Frame1[i].Move(240, top, 6375, kGeneratorRowHeight);
        lblMove[i].setFontSize(9.75);
        lblMove[i].setCaption(QStringLiteral("Move the"));
        lblMove[i].Move(120, 240, 840, 255);
        cmbObjectsLive[i].setText(QStringLiteral("Choose an Object"));
        cmbObjectsLive[i].Move(960, 240, 2055, 315);
        cmbAction[i].setText(QStringLiteral("Choose Action"));
        cmbAction[i].Move(3120, 240, 3135, 315);
        cmbAction[i].setEnabled(false);
        Frame2[i].Move(6720, top, 2295, kGeneratorRowHeight);
        txtDegrees[i].setText(QStringLiteral("Angle 0 - 359 Degrees"));
        txtDegrees[i].Move(120, 240, 2055, 315);
        Frame4[i].Move(9120, top, 1455, kGeneratorRowHeight);
        chkDone[i].setCaption(QStringLiteral("Confirmed?"));
        chkDone[i].Move(120, 270, 1215, 255);
        chkDone[i].setEnabled(false);
        Frame5[i].Move(10800, top, 2295, kGeneratorRowHeight);
        Frame5[i].setVisible(false);
        cmbDestinationObject[i].setText(QStringLiteral("Choose an Object"));
        cmbDestinationObject[i].Move(120, 240, 2055, 315);
        cmbDestinationObject[i].setVisible(false);
    }
    // This top is where the buttons stand when every row shows; FormLayout records it before
    // moving the buttons up.
    FrameButtons.Move(240, 8640, 10335, kGeneratorButtonFrameHeight);
    StandardButtonsSetLFH(cmdContinue, cmdInformation, cmdReset, cmdEnd);
}

void FrmDynamicTrialGenerator::bindHandlers() {
    txtTrials.onChange = [this] { txtTrials_Change(); };
    txtSteps.onChange = [this] { txtSteps_Change(); };
    chkTrialsAndSteps.onClick = [this] { chkTrialsAndSteps_Click(); };
    cmbObjectsLive.onClick([this](int Index) { cmbObjectsLive_Click(Index); });
    cmbAction.onClick([this](int Index) { cmbAction_Click(Index); });
    cmbDestinationObject.onClick([this](int Index) { cmbDestinationObject_Click(Index); });
    txtDegrees.onChange([this](int Index) { txtDegrees_Change(Index); });
    chkDone.onClick([this](int Index) { chkDone_Click(Index); });
    cmdContinue.onClick = [this] { cmdContinue_Click(); };
    cmdInformation.onClick = [this] { patternInformationClick(*this); };
    cmdReset.onClick = [this] { cmdReset_Click(); };
    cmdEnd.onClick = [] { patternEndClick(); };
    lblTitle.onClick = [this] { LabelCentreLFH(*this, lblTitle); };
}

// --- window events

void FrmDynamicTrialGenerator::Form_Load() {
    try {
        // The prompts are read before setUpForCurrentEnvironment, whose reset routines write them
        // into every row.
        strObjectPrompt = cmbObjectsLive[1].Text();
        strAnglePrompt = txtDegrees[1].Text();
        strActionPrompt = cmbAction[1].Text();
        strDestinationPrompt = cmbDestinationObject[1].Text();
        setUpForCurrentEnvironment();
        patternFormLoad(*this);
        FormCentreAbsoluteLFH(*this);
    } catch (...) {
        reportCurrentException("Form_Load", kGeneratorForm, true);
    }
}

void FrmDynamicTrialGenerator::Form_Activate() {
    FormCaptionAndKludgeLFH(*this);
}

void FrmDynamicTrialGenerator::Form_KeyDown(int& KeyCode, int Shift) {
    // While the trials are generated the keys wait, as every control but End does.
    if (blnGenerating) return;
    EscapeKeyOrF1KeyPG(*this, KeyCode, Shift);
}

// The title, the object and action lists, the rows for the Environment's
// objects, the layout and Step 1 as the window first shows them.
void FrmDynamicTrialGenerator::setUpForCurrentEnvironment() {
    // Set first so the handlers ignore the text and value changes made below; it is cleared only
    // at the end.
    blnResetInProgress = true;
    strSetUpFor = generatorEnvironmentKey();
    lblTitle.setCaption(generatorText(kGeneratorTitle + CurrentQuosGP.strEnvironmentName));
    LabelCentreLFH(*this, lblTitle);
    for (int i = 1; i <= kGeneratorRows; ++i) {
        // The lists are emptied here because SetupObjectsComboBox(0) and the action loop add items
        // without clearing.
        cmbObjectsLive[i].Clear();
        cmbAction[i].Clear();
        cmbDestinationObject[i].Clear();
    }
    ResetComboBox(*this);
    ResetAngleText(*this);
    ResetDone(*this);
    FormLayout();
    SetupObjectsComboBox(0);
    // Only rows that can hold an object get the action texts.
    for (int i = 1; i <= generatorObjectCount(); ++i) {
        for (const std::string& action : generatorActionTexts()) cmbAction[i].AddItem(generatorText(action));
    }
    txtTrials.setText(QStringLiteral("0"));
    txtSteps.setText(QStringLiteral("15"));
    chkTrialsAndSteps.setValue(0);
    chkTrialsAndSteps.setEnabled(true);
    chkTrialsAndSteps.setBackColor(ui::colourActNext);
    // Step 1 starts unticked and no row is confirmed, so Continue stays off.
    lngConfirmedRows = 0;
    continueOff();
    for (ui::TextBox* progress : {&txtTrialProgress, &txtStepProgress}) {
        progress->setBackColor(ui::vbButtonFace);
        progress->setText(QString());
    }
    blnResetInProgress = false;
}

void FrmDynamicTrialGenerator::OpenFrom(ui::QuovixForm& caller, bool openStepOne) {
    try {
        // The trial limit is recomputed on each opening from the current trial count, capped at
        // TRIALS_MAX.
        lngTrialsLimit = std::min(lngTrialsGP, engine::TRIALS_MAX);
        // A loaded window is rebuilt only when the Environment key differs from the one it was set
        // up for. Reopening for the same Environment keeps the rows as they were.
        if (isLoaded() && generatorEnvironmentKey() != strSetUpFor) setUpForCurrentEnvironment();
        Show();
        // Set after Show; it records the window the generator was opened from.
        frmCalledByFP = &caller;
        // Without openStepOne the window is only shown, in whatever state it was left.
        if (!openStepOne) return;
        EnableTrialsAndSteps(true);
        chkTrialsAndSteps.setEnabled(true);
        chkTrialsAndSteps.setFocus();
    } catch (...) {
        reportCurrentException("OpenFrom", kGeneratorForm, true);
    }
}

// --- the public routines

void FrmDynamicTrialGenerator::EnableTrialsAndSteps(bool blnEnabled) {
    for (ui::Control* control : std::vector<ui::Control*>{&lblTrials, &txtTrials, &lblTrialGuidance,
                                                          &lblSteps, &txtSteps, &lblStepsGuidance})
        control->setEnabled(blnEnabled);
}

void FrmDynamicTrialGenerator::FormLayout() {
    // Every row's angle box and destination list are hidden. Each Frame5 is moved onto its Frame2,
    // so the destination list takes the angle box's place.
    for (int i = 1; i <= kGeneratorRows; ++i) {
        txtDegrees[i].setVisible(false);
        cmbDestinationObject[i].setVisible(false);
        Frame5[i].setVisible(false);
        Frame5[i].setLeft(Frame2[i].Left());
    }
    // Every row but the first out of sight, whatever Environment they served.
    for (int j = 2; j <= kGeneratorRows; ++j) {
        for (ui::Frame* frame : {&Frame1[j], &Frame2[j], &Frame4[j]}) {
            frame->setVisible(false);
            FrameControlDisplayAndEnableLFH(*this, *frame, false, false);
        }
    }
    // Row 1 stays in place; stepOneConfirmed later enables its frame and its object list.
    for (ui::Frame* frame : {&Frame1[1], &Frame2[1], &Frame4[1]})
        FrameControlDisplayAndEnableLFH(*this, *frame, false, true);
    // The designed button top is recorded only on the first layout, before the buttons move. The
    // buttons return there once every row is shown.
    if (lngButtonFrameTop == 0) lngButtonFrameTop = FrameButtons.Top();
    // The buttons move up to where row 2 would stand, right below row 1.
    FrameButtons.setTop(Frame1[2].Top());
    setWidth(kGeneratorWidth);
    setHeight(FormHeight(1));
    Frame2[1].setEnabled(true);
    Frame2[1].setVisible(true);
    FrameControlDisplayLFH(*this, Frame2[1], false);
}

long FrmDynamicTrialGenerator::FormHeight(int rows) const {
    return generatorFormHeight(rows);
}

void FrmDynamicTrialGenerator::ResetAngleText(ui::QuovixForm& MyForm) {
    for (ui::Control* control : MyForm.controls()) {
        auto* box = dynamic_cast<ui::TextBox*>(control);
        // Boxes are matched by name across all controls, so every row's angle box gets its prompt
        // back.
        if (box && box->Name() == QLatin1String("txtDegrees")) box->setText(strAnglePrompt);
    }
}

void FrmDynamicTrialGenerator::ResetComboBox(ui::QuovixForm& MyForm) {
    for (ui::Control* control : MyForm.controls()) {
        auto* box = dynamic_cast<ui::ComboBox*>(control);
        if (!box) continue;
        // ListIndex -1 drops any choice before the prompt text is restored.
        box->setListIndex(-1);
        const QString name = box->Name();
        if (name == QLatin1String("cmbObjectsLive")) box->setText(strObjectPrompt);
        if (name == QLatin1String("cmbAction")) box->setText(strActionPrompt);
        if (name == QLatin1String("cmbDestinationObject")) box->setText(strDestinationPrompt);
    }
}

void FrmDynamicTrialGenerator::ResetDone(ui::QuovixForm& MyForm) {
    for (ui::Control* control : MyForm.controls()) {
        auto* box = dynamic_cast<ui::CheckBox*>(control);
        if (!box || box->Name() != QLatin1String("chkDone")) continue;
        // Each confirm box, matched by name across all rows, is unticked and disabled.
        box->setEnabled(false);
        box->setValue(0);
    }
}

std::int32_t FrmDynamicTrialGenerator::ObjectNumber(const std::string& strObjectName) const {
    // Looks the name up among the current Environment's object names through objectNumber.
    return objectNumber(CurrentQuosGP.strObjectNames, strObjectName);
}

// --- Step 1: the numbers of trials and steps

void FrmDynamicTrialGenerator::numberBoxVetted(ui::TextBox& box, const NumericField& field) {
    const QString vetted = TextBoxNumericVetLFH(box, field.lowest, field.highest,
                                                QString::fromStdString(field.fallback), field.decimals);
    // The text is written back only when vetting changed it, so a valid entry is left as typed.
    if (vetted != box.Text()) box.setText(vetted);
}

void FrmDynamicTrialGenerator::txtTrials_Change() {
    try {
        // Ignored while the code itself is resetting the box.
        if (blnResetInProgress) return;
        numberBoxVetted(txtTrials, kGeneratorTrialsField);
        // Any edit withdraws a confirmed Step 1.
        chkTrialsAndSteps.setEnabled(true);
        chkTrialsAndSteps.setValue(0);
    } catch (...) {
        reportCurrentException("txtTrials_Change", kGeneratorForm, true);
    }
}

void FrmDynamicTrialGenerator::txtSteps_Change() {
    try {
        if (blnResetInProgress) return;
        numberBoxVetted(txtSteps, kGeneratorStepsField);
        chkTrialsAndSteps.setEnabled(true);
        chkTrialsAndSteps.setValue(0);
    } catch (...) {
        reportCurrentException("txtSteps_Change", kGeneratorForm, true);
    }
}

void FrmDynamicTrialGenerator::chkTrialsAndSteps_Click() {
    try {
        if (blnResetInProgress) return;
        // Value 1 is a ticked box; any other value withdraws Step 1.
        if (chkTrialsAndSteps.Value() == 1) {
            stepOneConfirmed();
        } else {
            stepOneWithdrawn();
        }
    } catch (...) {
        reportCurrentException("chkTrialsAndSteps_Click", kGeneratorForm, true);
    }
}

void FrmDynamicTrialGenerator::stepOneConfirmed() {
    // Row 1 opens and Step 1 locks before the numbers are checked; a refused number unticks the
    // box.
    Frame1[1].setEnabled(true);
    cmbObjectsLive[1].setEnabled(true);
    EnableTrialsAndSteps(false);
    lblMove[1].setEnabled(true);
    chkTrialsAndSteps.setBackColor(ui::vbButtonFace);
    std::int32_t trials = 0;
    std::int32_t steps = 0;
    // Trials are held to lngTrialsLimit and steps to STEPS_MAX. The globals change only when both
    // numbers are accepted.
    if (!stepOneNumberAccepted(txtTrials.Text().toStdString(), lngTrialsLimit, trials)) {
        ui::messageBox(generatorText(generatorTrialsMessage(lngTrialsLimit)));
        chkTrialsAndSteps.setValue(0);
        return;
    }
    if (!stepOneNumberAccepted(txtSteps.Text().toStdString(), engine::STEPS_MAX, steps)) {
        ui::messageBox(generatorText(generatorStepsMessage()));
        chkTrialsAndSteps.setValue(0);
        return;
    }
    lngStepsGP = steps;
    lngTrialsGP = trials;
    // Focus moves only while the window is visible.
    if (isVisible()) cmbObjectsLive[1].setFocus();
}

void FrmDynamicTrialGenerator::stepOneWithdrawn() {
    EnableTrialsAndSteps(true);
    cmbObjectsLive[1].setEnabled(false);
    lblMove[1].setEnabled(false);
    // Withdrawing Step 1 turns Continue off even when rows are confirmed.
    continueOff();
    chkTrialsAndSteps.setBackColor(ui::colourActNext);
    if (isVisible()) chkTrialsAndSteps.setFocus();
}

// --- the rows

void FrmDynamicTrialGenerator::cmbObjectsLive_Click(int Index) {
    try {
        // A list index below 0 means no item is picked, so the row does not advance.
        if (blnResetInProgress || cmbObjectsLive[Index].ListIndex() < 0) return;
        cmbAction[Index].setEnabled(true);
        if (isVisible()) cmbAction[Index].setFocus();
        // Changing a row's object turns Continue off until a row is confirmed again.
        continueOff();
    } catch (...) {
        reportCurrentException("cmbObjectsLive_Click", kGeneratorForm, true);
    }
}

void FrmDynamicTrialGenerator::cmbAction_Click(int Index) {
    try {
        if (blnResetInProgress || cmbAction[Index].ListIndex() < 0) return;
        const int action = cmbAction[Index].ListIndex();
        ui::ComboBox& destination = cmbDestinationObject[Index];
        destination.setText(strDestinationPrompt);
        // An action with a destination shows Frame5 in place of the angle frame, and the confirm
        // frame waits for a destination to be picked.
        if (actionHasDestination(action)) {
            Frame2[Index].setVisible(false);
            Frame5[Index].setVisible(true);
            FrameControlDisplayAndEnableLFH(*this, Frame5[Index], true, true);
            FrameControlDisplayAndEnableLFH(*this, Frame4[Index], false, true);
            // The list is refilled each time from destinationObjects for the row's object, since
            // the object may have changed.
            destination.Clear();
            for (const std::string& name :
                 destinationObjects(CurrentQuosGP.strObjectNames, cmbObjectsLive[Index].Text().toStdString()))
                destination.AddItem(generatorText(name));
            if (isVisible()) destination.setFocus();
            return;
        }
        Frame2[Index].setVisible(true);
        Frame5[Index].setVisible(false);
        FrameControlDisplayAndEnableLFH(*this, Frame2[Index], true, true);
        // Other actions show the angle box with the default from actionNumberDefault and make the
        // confirm frame available at once.
        txtDegrees[Index].setText(generatorText(actionNumberDefault(action)));
        FrameControlDisplayAndEnableLFH(*this, Frame4[Index], true, true);
        if (isVisible()) txtDegrees[Index].setFocus();
    } catch (...) {
        reportCurrentException("cmbAction_Click", kGeneratorForm, true);
    }
}

void FrmDynamicTrialGenerator::cmbDestinationObject_Click(int Index) {
    try {
        if (blnResetInProgress || cmbDestinationObject[Index].ListIndex() < 0) return;
        FrameControlDisplayAndEnableLFH(*this, Frame4[Index], true, true);
        // Focus goes only to a confirm box that is both shown and enabled.
        if (isVisible() && chkDone[Index].isVisible() && chkDone[Index].isEnabled())
            chkDone[Index].setFocus();
    } catch (...) {
        reportCurrentException("cmbDestinationObject_Click", kGeneratorForm, true);
    }
}

void FrmDynamicTrialGenerator::txtDegrees_Change(int Index) {
    try {
        if (blnResetInProgress) return;
        numberBoxVetted(txtDegrees[Index], kGeneratorDegreesField);
        // The confirm frame is usable only while the angle box holds text.
        FrameControlDisplayAndEnableLFH(*this, Frame4[Index], !txtDegrees[Index].Text().isEmpty(), true);
    } catch (...) {
        reportCurrentException("txtDegrees_Change", kGeneratorForm, true);
    }
}

void FrmDynamicTrialGenerator::chkDone_Click(int Index) {
    try {
        if (blnResetInProgress) return;
        if (chkDone[Index].Value() == 1) {
            rowConfirmed(Index);
        } else {
            rowReopened(Index);
        }
        // After either change the window is recentred, and the next row's object list is refilled
        // from the objects not chosen in rows 1 to Index.
        FormCentreAbsoluteLFH(*this);
        SetupObjectsComboBox(Index);
    } catch (...) {
        reportCurrentException("chkDone_Click", kGeneratorForm, true);
    }
}

void FrmDynamicTrialGenerator::rowConfirmed(int i) {
    // The confirmed count becomes i; these are the rows Continue will send.
    lngConfirmedRows = i;
    for (ui::Frame* frame : {&Frame1[i], &Frame2[i], &Frame5[i]})
        FrameControlDisplayAndEnableLFH(*this, *frame, false, true);
    std::vector<std::string> chosen;
    // Rows 1 to i give the chosen objects by their list texts.
    for (int r = 1; r <= i; ++r) chosen.push_back(cmbObjectsLive[r].Text().toStdString());
    // A row is shown only while an object is left for it.
    const bool reveal = confirmRevealsRow(i, freeObjects(CurrentQuosGP.strObjectNames, chosen).size());
    if (reveal) {
        for (ui::Frame* frame : {&Frame1[i + 1], &Frame2[i + 1], &Frame4[i + 1]}) frame->setVisible(true);
        FrameControlDisplayAndEnableLFH(*this, Frame1[i + 1], true, true);
        // The new row's angle frame stays out of sight until an action is picked, and its action
        // list stays disabled until an object is picked.
        FrameControlDisplayAndEnableLFH(*this, Frame2[i + 1], false, false);
        FrameControlDisplayAndEnableLFH(*this, Frame4[i + 1], false, true);
        cmbAction[i + 1].setEnabled(false);
    }
    // For example, confirming row 3 with objects left shows 4 rows, sizes the window for 4, and
    // puts the buttons at row 5's top. With every row shown, the buttons go back to the recorded
    // top.
    const int shown = reveal ? i + 1 : i;
    setHeight(FormHeight(shown));
    ContinueButtonEnabledLFH(*this, ui::colourActNext, true, QString());
    (i == 1 ? chkTrialsAndSteps : chkDone[i - 1]).setEnabled(false);
    FrameButtons.setTop(shown < kGeneratorRows ? Frame1[shown + 1].Top() : lngButtonFrameTop);
    if (reveal && isVisible()) cmbObjectsLive[i + 1].setFocus();
}

void FrmDynamicTrialGenerator::rowReopened(int i) {
    // Reopening row i drops it from the confirmed count and hides the row revealed after it.
    lngConfirmedRows = i - 1;
    for (ui::Frame* frame : {&Frame1[i], &Frame2[i], &Frame5[i]})
        FrameControlDisplayAndEnableLFH(*this, *frame, true, true);
    if (i < kGeneratorRows) {
        for (ui::Frame* frame : {&Frame1[i + 1], &Frame2[i + 1], &Frame4[i + 1], &Frame5[i + 1]})
            frame->setVisible(false);
        setHeight(FormHeight(i));
        FrameButtons.setTop(Frame1[i + 1].Top());
    } else {
        // The last row has no next row, so the buttons return to the recorded top.
        FrameButtons.setTop(lngButtonFrameTop);
    }
    continueOff();
}

void FrmDynamicTrialGenerator::SetupObjectsComboBox(int n) {
    const std::vector<std::string>& names = CurrentQuosGP.strObjectNames;
    // With n 0, row 1 gets every object name from index 1, added to the list as it stands. This is
    // why setUpForCurrentEnvironment clears the list first.
    if (n == 0) {
        for (std::size_t k = 1; k < names.size(); ++k) cmbObjectsLive[1].AddItem(generatorText(names[k]));
        return;
    }
    // The last row has no next row to fill.
    if (n >= kGeneratorRows) return;
    std::vector<std::string> chosen;
    for (int r = 1; r <= n; ++r) chosen.push_back(cmbObjectsLive[r].Text().toStdString());
    ui::ComboBox& next = cmbObjectsLive[n + 1];
    // Row n+1 is refilled with the objects freeObjects leaves after the choices of rows 1 to n.
    next.Clear();
    for (const std::string& name : freeObjects(names, chosen)) next.AddItem(generatorText(name));
}

// --- the buttons

void FrmDynamicTrialGenerator::continueOff() {
    // Each change that undoes a confirmation calls this, so Continue lights again only through a
    // later row confirmation.
    cmdContinue.setEnabled(false);
    cmdContinue.setBackColor(ui::vbButtonFace);
}

void FrmDynamicTrialGenerator::cmdContinue_Click() {
    try {
        // Nothing happens while TimeTravellerPresentPG returns true.
        if (TimeTravellerPresentPG(*this)) return;
        generationRun();
    } catch (...) {
        // Cleared on failure so that Form_KeyDown does not go on ignoring keys.
        blnGenerating = false;
        reportCurrentException("cmdContinue_Click", kGeneratorForm, true);
    }
}

// Checks the rows, generates the trials with the window locked but for End,
// and hands them over; false, the window as it was, when the rows are refused.
bool FrmDynamicTrialGenerator::generationRun() {
    MovementRequest request;
    // Trials come from lngTrialsGP as Step 1 stored them, while steps are read again from the box.
    request.trials = lngTrialsGP;
    if (!stepOneNumberAccepted(txtSteps.Text().toStdString(), engine::STEPS_MAX, request.steps)) {
        ui::messageBox(generatorText(generatorStepsMessage()));
        return false;
    }
    request.screenX = dblScreenPropertyXGP;
    request.screenY = dblScreenPropertyYGP;
    request.screenRadius = dblScreenPropertyRadiusGP;
    request.speedProperty = QuoCurrentNumberFromShortNamePVBS("PROPERTIES", "Speed");
    request.objectNames = CurrentQuosGP.strObjectNames;
    // Only rows 1 to lngConfirmedRows are sent; a row that is shown but not confirmed is left out.
    for (int r = 1; r <= lngConfirmedRows; ++r) {
        request.rows.push_back({cmbObjectsLive[r].Text().toStdString(), cmbAction[r].ListIndex(),
                                cmbDestinationObject[r].Text().toStdString(),
                                txtDegrees[r].Text().toStdString()});
    }
    // A refused plan shows its message and leaves the window, its rows and Continue as they were.
    const MovementPlanning planning = planDynamicTrials(request, dblTrialValuesGP);
    if (!planning.plan) {
        ui::messageBox(generatorText(planning.message));
        return false;
    }
    // Continue is turned off before generation begins.
    continueOff();
    {
        // The window stays frozen until this block ends, and blnGenerating makes Form_KeyDown
        // ignore keys for the same span.
        const FrozenWindow frozen(*this, snapshot_, false);
        blnGenerating = true;
        // SetupAllTrialsPOD runs before generation writes into dblTrialValuesGP.
        SetupAllTrialsPOD();
        for (ui::TextBox* progress : {&txtTrialProgress, &txtStepProgress})
            progress->setBackColor(ui::colourActNext);
        lblTitle.setVisible(false);
        txtStepProgress.setVisible(true);
        txtTrialProgress.setVisible(true);
        generateDynamicTrials(
            *planning.plan, dblTrialValuesGP,
            [this](std::int32_t trial) {
                txtTrialProgress.setText(QStringLiteral("Trial %1").arg(trial));
                TimeDelayLT(kGeneratorTrialPause);
            },
            [this](std::int32_t step) { txtStepProgress.setText(QStringLiteral("Step %1").arg(step)); });
        blnGenerating = false;
    }
    // Once the frozen block ends, the title comes back and the progress boxes are cleared and
    // hidden.
    lblTitle.setVisible(true);
    for (ui::TextBox* progress : {&txtStepProgress, &txtTrialProgress}) {
        progress->setVisible(false);
        progress->setBackColor(ui::vbButtonFace);
        progress->setText(QString());
    }
    Hide();
    // The counts passed are the plan's, not the boxes'. This window is the one the naming window
    // returns to once the set is saved.
    openTrialSetNaming(this, planning.plan->trials, planning.plan->steps, kTrialSetDynamic);
    return true;
}

void FrmDynamicTrialGenerator::cmdReset_Click() {
    try {
        // Nothing is reset unless FormUserResetPG returns true.
        if (!FormUserResetPG(*this)) return;
        blnResetInProgress = true;
        // Unlike setUpForCurrentEnvironment, this keeps the lists' items and the trial and step
        // texts; it resets only the choices, the prompts and the layout.
        EnableTrialsAndSteps(true);
        ResetComboBox(*this);
        ResetAngleText(*this);
        chkTrialsAndSteps.setEnabled(true);
        chkTrialsAndSteps.setValue(0);
        chkTrialsAndSteps.setBackColor(ui::colourActNext);
        ResetDone(*this);
        FormLayout();
        continueOff();
        blnResetInProgress = false;
    } catch (...) {
        // Cleared on failure too, so the handlers do not stay silenced.
        blnResetInProgress = false;
        reportCurrentException("cmdReset_Click", kGeneratorForm, true);
    }
}

}  // namespace quovix
