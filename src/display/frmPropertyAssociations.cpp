/*
 * Builds and runs the form that pairs the screen properties named in kRowCaptions with properties
 * of the current Environment. Each row has a check box that enables its list; the lists are filled
 * from associationListsFor and rebuilt when the form is shown for another Environment. Continue
 * turns green when the rows are complete. Pressing it checks completeness again, stores the chosen
 * property numbers in row order, hides the form, sets blnPropertyAssociationsDoneGP and re-runs
 * the caller's Continue. blnResetting mutes the click handlers while the code itself changes the
 * controls.
 */
#include "display/frmPropertyAssociations.h"

#include <QShowEvent>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "copies/ScriptPlayer.h"
#include "forms/FormControlRules.h"
#include "forms/libFormHandler.h"
#include "forms/prjGeneralNavigation.h"
#include "language/CurrentEnvironment.h"
#include "ui/Colours.h"
#include "ui/Fonts.h"

namespace quovix {

namespace {

constexpr const char* kAssociationsForm = "frmPropertyAssociations";
constexpr const char* kListPrompt = "Select Property by clicking the down arrow";
constexpr const char* kIncompleteMessage = "Each checkbox MUST be ticked and each combo box MUST be selected";
constexpr long kFillBoxGreen = 0x00FF00;
constexpr long kRed = 0x0000FF;

const char* const kRowCaptions[kAssociationRows] = {"Screen X co-ordinate", "Screen Y co-ordinate",
                                                    "Screen Object Colour", "Screen Object Radius",
                                                    "Screen Object Angle of Travel"};
// Tops in twips, 360 apart; each row's check box and list share the same top.
constexpr long kRowTops[kAssociationRows] = {5880, 6240, 6600, 6960, 7320};

}  // namespace

FrmPropertyAssociations::FrmPropertyAssociations() : QuovixForm(QStringLiteral("frmPropertyAssociations")) {
    setWidth(9600);
    setHeight(8970);
    lblTitle.setFontSize(14.25);
    lblTitle.setCaption(
        QStringLiteral("Associate Environmental and Object Properties with Screen Properties"));
    lblTitle.Move(360, 240, 8880, 375);
    const struct {
        ui::Label* label;
        long top;
        long height;
        const char* text;
    } guidance[] = {
        {&lblGudance1, 720, 780,
         "On the Screen we will be using a number of ways of displaying visually the various Properties of "
         "the "
         "Environment and Objects you have chosen to use. Primarily, we will be using colour, position (ie x "
         "and y "
         "co-ordinates) and size (currently radius of a circle)"},
        {&lblGudance2, 1560, 1260,
         "Normally, you would associate the colour of an Object on the computer screen with its ACTUAL "
         "colour but "
         "that does not have to be the case. For instance, the colour of an Object on the screen could "
         "represent its "
         "temperature and the screen background colour could represent the current atmospheric pressure, if "
         "you "
         "wish. Similarly, the radius of an Object could represent the realistic range of its gravitational "
         "field. "},
        {&Label1, 2880, 1020,
         "Please note that you are NOT selecting actual Property values (eg the specific colour) but the "
         "general "
         "correspondence between screen properties and physical properties. If you are unsure, please just "
         "tick the "
         "'Please fill in this form for me automatically' box! This box MAY NOT work if you have made "
         "changes to "
         "the Properties in the library"},
        {&Label2, 3960, 1320,
         "This is because Environments, Objects and their Properties are of your own design, and Methods are "
         "bred by "
         "QUOVIX itself. Where a design departs from everyday reality (as it is fully entitled to do), this "
         "form may "
         "not be able to fill itself in, and you will need to choose the properties by hand."},
    };
    // Every guidance label gets the same left edge, width, font size and word wrap; only its top
    // and height differ.
    for (const auto& g : guidance) {
        g.label->setFontSize(9.75);
        g.label->setWordWrap(true);
        g.label->setCaption(QString::fromLatin1(g.text));
        g.label->Move(240, g.top, 9120, g.height);
    }
    chkDoThisForm.setCaption(QStringLiteral("Please fill in this form for me"));
    chkDoThisForm.setBackColor(kFillBoxGreen);
    chkDoThisForm.Move(240, 5400, 4200, 300);
    for (int row = 0; row < kAssociationRows; ++row) {
        // The check boxes and lists are control arrays indexed from 0, and that index is the Index
        // passed to their click handlers.
        ui::CheckBox& box =
            chkScreenProperty.add(new ui::CheckBox(this, QStringLiteral("chkScreenProperty"), row));
        box.setCaption(QString::fromLatin1(kRowCaptions[row]));
        box.Move(240, kRowTops[row], 2760, 300);
        ui::ComboBox& list =
            cmbPhysicalProperty.add(new ui::ComboBox(this, QStringLiteral("cmbPhysicalProperty"), row));
        list.setFont(ui::fixedPitchFont(8.25));
        list.Move(3120, kRowTops[row], 6135, 315);
        list.setText(QString::fromLatin1(kListPrompt));
        // Lists start disabled; a row's list is enabled only when its box is ticked.
        list.setEnabled(false);
    }
    FrameButtons.Move(240, 7800, 9120, 855);
    StandardButtonsSetLFH(cmdContinue, cmdInformation, cmdReset, cmdEnd);

    chkScreenProperty.onClick([this](int Index) { chkScreenProperty_Click(Index); });
    cmbPhysicalProperty.onClick([this](int Index) { cmbPhysicalProperty_Click(Index); });
    chkDoThisForm.onClick = [this] { chkDoThisForm_Click(); };
    cmdContinue.onClick = [this] { cmdContinue_Click(); };
    cmdInformation.onClick = [this] { patternInformationClick(*this); };
    cmdReset.onClick = [this] { cmdReset_Click(); };
    cmdEnd.onClick = [] { patternEndClick(); };
    lblTitle.onClick = [this] { LabelCentreLFH(*this, lblTitle); };
}

void FrmPropertyAssociations::Form_Load() {
    try {
        // The first lists are built here; showEvent rebuilds them only once the form is loaded.
        listsBuildForCurrentEnvironment();
        blnRecordClicks = true;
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

// Shown for another Environment than the lists were built for: built again, rows cleared.
void FrmPropertyAssociations::showEvent(QShowEvent* event) {
    QuovixForm::showEvent(event);
    try {
        // lists_.environmentKey records the Environment the lists were built for, so showing the
        // form again for the same Environment keeps the rows as they are.
        if (isLoaded() && associationEnvironmentKey(CurrentQuosGP) != lists_.environmentKey) {
            listsBuildForCurrentEnvironment();
        }
    } catch (...) {
        reportCurrentException("Form_Show", kAssociationsForm, true);
    }
}

void FrmPropertyAssociations::listsBuildForCurrentEnvironment() {
    // The previous value is saved and restored, so a build started while a reset is running leaves
    // blnResetting set for the rest of that reset.
    const bool resetting = blnResetting;
    blnResetting = true;
    lists_ = associationListsFor(CurrentQuosGP);
    for (int row = 0; row < kAssociationRows; ++row) {
        ui::ComboBox& list = cmbPhysicalProperty[row];
        list.Clear();
        for (const AssociationItem& item : lists_.items) list.AddItem(QString::fromStdString(item.text));
        list.setText(QString::fromLatin1(kListPrompt));
        // Each rebuilt list shows the prompt with nothing chosen, and is enabled according to its
        // box's current tick (Value 1).
        list.setEnabled(chkScreenProperty[row].Value() == 1);
    }
    blnResetting = resetting;
    // As designed: pressing it before the rows are complete says what is missing.
    cmdContinue.setEnabled(true);
    cmdContinue.setBackColor(ui::vbButtonFace);
}

void FrmPropertyAssociations::chkScreenProperty_Click(int Index) {
    try {
        if (blnResetting) return;
        const int value = chkScreenProperty[Index].Value();
        ScriptRecorderPQC(*this, "chkScreenProperty", Index, value == 1 ? "1" : "0", "");
        cmbPhysicalProperty[Index].setEnabled(value == 1);
        // Box clicks require every box ticked as well as every list chosen before Continue turns
        // green.
        continueRule(true);
    } catch (...) {
        reportCurrentException("chkScreenProperty_Click", kAssociationsForm, true);
    }
}

void FrmPropertyAssociations::cmbPhysicalProperty_Click(int Index) {
    try {
        if (blnResetting) return;
        ui::ComboBox& list = cmbPhysicalProperty[Index];
        if (blnRecordClicks) {
            ScriptRecorderPQC(*this, "cmbPhysicalProperty", Index, std::to_string(list.ListIndex()),
                              list.Text().toStdString());
        }
        // List clicks check only the lists, but cmdContinue_Click still checks the ticks before it
        // goes on.
        continueRule(false);
    } catch (...) {
        reportCurrentException("cmbPhysicalProperty_Click", kAssociationsForm, true);
    }
}

void FrmPropertyAssociations::chkDoThisForm_Click() {
    try {
        if (blnResetting) return;
        // Turned off so that cmbPhysicalProperty_Click records no list clicks during the fill;
        // automaticFill records each chosen row itself.
        blnRecordClicks = false;
        chkDoThisForm.setBackColor(ui::vbButtonFace);
        QFont font = chkDoThisForm.font();
        font.setUnderline(false);
        chkDoThisForm.setFont(font);
        // Ticking fills the rows; unticking clears every box and list.
        if (chkDoThisForm.Value() == 1) {
            automaticFill();
        } else {
            rowsCleared();
        }
        blnRecordClicks = true;
    } catch (...) {
        // Restored on failure too, so later list clicks are recorded again.
        blnRecordClicks = true;
        reportCurrentException("chkDoThisForm_Click", kAssociationsForm, true);
    }
}

// Ticks every row, then chooses each row's property by its name in row order;
// the first row without one is left for the user and ends the search.
void FrmPropertyAssociations::automaticFill() {
    for (int row = 0; row < kAssociationRows; ++row) chkScreenProperty[row].setValue(1);
    for (int row = 0; row < kAssociationRows; ++row) {
        ui::ComboBox& list = cmbPhysicalProperty[row];
        // When no item suits a row, that row shows the prompt, the user is told, and the rows
        // after it are left untouched.
        const std::optional<std::size_t> found = firstPassingItem(row, lists_.items);
        if (!found) {
            list.setListIndex(-1);
            list.setText(QString::fromLatin1(kListPrompt));
            hooks::message(associationNotFoundMessage(row));
            return;
        }
        list.setListIndex(static_cast<int>(*found));
        ScriptRecorderPQC(*this, "cmbPhysicalProperty", row, std::to_string(*found),
                          list.Text().toStdString());
    }
}

void FrmPropertyAssociations::rowsCleared() {
    for (int row = 0; row < kAssociationRows; ++row) chkScreenProperty[row].setValue(0);
    for (int row = 0; row < kAssociationRows; ++row) {
        // ListIndex -1 means nothing is chosen, and everyListChosen reads it as unchosen.
        cmbPhysicalProperty[row].setListIndex(-1);
        cmbPhysicalProperty[row].setText(QString::fromLatin1(kListPrompt));
    }
}

void FrmPropertyAssociations::cmdContinue_Click() {
    try {
        if (TimeTravellerPresentPG(*this)) return;
        // The press is recorded before the completeness check, so a refused press is recorded as
        // well.
        ScriptRecorderPQC(*this, "cmdContinue", 0, "0", "");
        if (!everyBoxTicked() || !everyListChosen()) {
            hooks::message(kIncompleteMessage);
            return;
        }
        std::array<std::int32_t, kAssociationRows> numbers{};
        for (int row = 0; row < kAssociationRows; ++row) {
            // The lists hold lists_.items in the same order, so a list's index picks its item
            // directly; everyListChosen has already checked every index is in range.
            numbers[static_cast<std::size_t>(row)] =
                lists_.items[static_cast<std::size_t>(cmbPhysicalProperty[row].ListIndex())].propertyNumber;
        }
        storeScreenProperties(numbers);
        Hide();
        // Set after the form is hidden; the display's Form_Load reports an error while this flag
        // is still false.
        blnPropertyAssociationsDoneGP = true;
        if (!frmCalledByFP) return;
        // The caller's Continue caption is set to "Continue" before its click handler is run
        // again.
        if (ui::Control* callerContinue = frmCalledByFP->control(QStringLiteral("cmdContinue")))
            callerContinue->setCaption(QStringLiteral("Continue"));
        frmCalledByFP->cmdContinue_Click();
    } catch (...) {
        reportCurrentException("cmdContinue_Click", kAssociationsForm, true);
    }
}

void FrmPropertyAssociations::cmdReset_Click() {
    try {
        // When FormUserResetPG gives false, nothing is asked and nothing is reset.
        if (!FormUserResetPG(*this)) return;
        if (hooks::question({"Do you really want to reset this entire Form?", "", vbYesNo}) != vbYes) return;
        resetInPlace();
    } catch (...) {
        reportCurrentException("cmdReset_Click", kAssociationsForm, true);
    }
}

// A replayed reset skips both FormUserResetPG and the question.
void FrmPropertyAssociations::replayReset() {
    resetInPlace();
}

void FrmPropertyAssociations::resetInPlace() {
    try {
        blnResetting = true;
        for (int row = 0; row < kAssociationRows; ++row) {
            cmbPhysicalProperty[row].setListIndex(-1);
            cmbPhysicalProperty[row].setText(QString::fromLatin1(kListPrompt));
        }
        // Runs while blnResetting is set, so any box clicks it raises do nothing in
        // chkScreenProperty_Click.
        CheckBoxesResetToBlankLFH(*this, true, nullptr);
        // The fill box is shown red and underlined again, undoing the underline its click removed.
        chkDoThisForm.setForeColor(kRed);
        QFont font = chkDoThisForm.font();
        font.setUnderline(true);
        chkDoThisForm.setFont(font);
        // Only Continue's colour is reset; whether it is enabled stays as it was.
        cmdContinue.setBackColor(ui::vbButtonFace);
        blnResetting = false;
    } catch (...) {
        // Cleared on failure too, so the click handlers do not stay muted.
        blnResetting = false;
        reportCurrentException("resetInPlace", kAssociationsForm, true);
    }
}

// Continue is green when the rows are complete: every list chosen and, when
// asked, every box ticked.
void FrmPropertyAssociations::continueRule(bool boxesToo) {
    const bool complete = everyListChosen() && (!boxesToo || everyBoxTicked());
    cmdContinue.setEnabled(complete);
    cmdContinue.setBackColor(complete ? ui::colourActNext : ui::vbButtonFace);
}

bool FrmPropertyAssociations::everyListChosen() const {
    for (int row = 0; row < kAssociationRows; ++row) {
        const int chosen = cmbPhysicalProperty[row].ListIndex();
        // An index outside lists_.items counts as unchosen, just as -1 does.
        if (chosen < 0 || static_cast<std::size_t>(chosen) >= lists_.items.size()) return false;
    }
    return true;
}

bool FrmPropertyAssociations::everyBoxTicked() const {
    for (int row = 0; row < kAssociationRows; ++row) {
        // Only Value 1 counts as ticked; any other value fails the check.
        if (chkScreenProperty[row].Value() != 1) return false;
    }
    return true;
}

}  // namespace quovix
