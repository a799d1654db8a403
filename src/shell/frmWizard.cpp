/*
 * Builds the Wizard window and, on Continue, carries out the user's choice by working the
 * program's real windows step by step. Three frames of option buttons depend on each other: a
 * to-do fills and reveals the action buttons, the to-do and action decide whether the class frame
 * is live, and all three decide whether Continue is enabled. Continue hides the Wizard, asks
 * wizardPlan for a list of steps and runs them in order through carryOutStep, pausing where the
 * plan says. A Reception step whose workplace was not reached ends the run early and suppresses
 * the closing message.
 */
#include "shell/frmWizard.h"

#include <string>
#include <utility>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "common/libTime.h"
#include "display/frmStores.h"
#include "factory/frmFactory.h"
#include "forms/libFormHandler.h"
#include "forms/prjGeneralNavigation.h"
#include "library/prjLibrary.h"
#include "library_editor/frmLibrary.h"
#include "services/prjMainState.h"
#include "shell/ReceptionRules.h"
#include "shell/ShellWindowLabels.h"
#include "shell/frmInformation.h"
#include "shell/frmReception.h"
#include "trials/frmWorkshop.h"
#include "ui/Colours.h"
#include "ui/KeyCodes.h"
#include "ui/ModalHelper.h"

namespace quovix {

namespace {

constexpr const char* kWizardForm = "frmWizard";
constexpr long kWizardGreen = 0x00FF00;
constexpr int kWizardExpertLevel = 2;
constexpr const char* kWizardNewName = "New name Here";

// A function-local static, so the pause exists before any caller needs it and is shared by
// setWizardPause and pauseBetweenSteps.
WizardPause& wizardPause() {
    static WizardPause pause;
    return pause;
}

// An empty std::function tests false, so the program's own delay is used until a pause is
// installed, and again after an empty one is set.
void pauseBetweenSteps() {
    if (wizardPause()) {
        wizardPause()(kWizardPauseMilliseconds);
    } else {
        TimeDelayLT(kWizardPauseMilliseconds);
    }
}

// --- the steps, each on the real window as a user would work it

// Reception shown with the place ticked; its Continue is pressed (or
// Information) after a pause. False when the step must stop the plan: the
// workplace it leads to was not reached (a vetting error hands over to the
// Library instead).
bool receptionStep(const WizardStep& step) {
    // Selects the step's place, then keeps Continue disabled while the pause runs, so the user
    // cannot press it before the Wizard does.
    FrmReception& reception = frmReception();
    reception.optMain[step.value].setValue(true);
    reception.cmdContinue.setEnabled(false);
    reception.Show();
    // Disabled a second time after Show, so whatever showing the window does to the button, it
    // stays off through the pause.
    reception.cmdContinue.setEnabled(false);
    pauseBetweenSteps();
    reception.cmdContinue.setEnabled(true);
    if (step.button == WizardReceptionButton::Information) {
        reception.cmdInformation_Click();
        return true;
    }
    reception.cmdContinue_Click();
    // Steps that don't ask about the workplace always let the plan go on, even if pressing
    // Continue led nowhere.
    if (!step.onlyIfWorkplaceShown) return true;
    const ui::QuovixForm* workplace = reception.frmNextFP.data();
    // The plan goes on only when no fatal error was raised and the window Reception moved to
    // exists and is visible.
    return !blnFatalErrorGP && workplace && workplace->Visible();
}

// Leaves Reception showing with the Stores place ticked and the focus on Continue, but does not
// press it.
void goToReception() {
    FrmReception& reception = frmReception();
    reception.Show();
    reception.optMain[kReceptionStores].setValue(true);
    reception.cmdContinue.setFocus();
}

// The new record's name box: a changed text runs the Library's own handler
// (which resets the colour) before the colour is set here.
void libraryNameBox(bool named) {
    ui::TextBox& box = frmLibrary().txtCurrent[2];
    // Setting the text comes first because a changed text runs the Library's handler, which would
    // undo a colour set before it.
    box.setText(named ? QString::fromLatin1(kWizardNewName) : QString());
    box.setBackColor(named ? kWizardGreen : ui::vbWindowBackground);
}

// The Workshop's run mode, ticked as the user ticks it.
void workshopRunMode(int mode) {
    frmWorkshop().optRunMode[mode].setValue(true);
}

// Only a Reception step can return false; every other kind, and any kind this switch does not
// list, lets the plan go on.
bool carryOutStep(const WizardStep& step) {
    switch (step.kind) {
        case WizardStepKind::Reception:
            return receptionStep(step);
        case WizardStepKind::Pause:
            pauseBetweenSteps();
            break;
        case WizardStepKind::StoresRunMode:
            frmStores().optRunMode[step.value].setValue(true);
            break;
        case WizardStepKind::ProgramConstants:
            frmInformation().cmdProgramConstants_Click();
            break;
        case WizardStepKind::LibraryKind:
            frmLibrary().optMode[step.value].setValue(true);
            break;
        case WizardStepKind::LibraryListClick:
            frmLibrary().Grid1_Click();
            break;
        case WizardStepKind::LibraryAction:
            frmLibrary().optAction[step.value].setValue(true);
            break;
        case WizardStepKind::LibraryNameBox:
            libraryNameBox(step.value == 1);
            break;
        case WizardStepKind::WorkshopRunMode:
            workshopRunMode(step.value);
            break;
        case WizardStepKind::FactoryScript:
            frmFactory().chkScript.setValue(1);
            break;
        case WizardStepKind::FactoryGeneralClass:
            frmFactory().optMethodType[step.value].setValue(true);
            break;
        case WizardStepKind::FactorySpecificClass:
            frmFactory().optClass[step.value].setValue(true);
            break;
        case WizardStepKind::GoToReception:
            goToReception();
            break;
    }
    return true;
}

}  // namespace

// Moved in, so the stored pause replaces the old one outright; an empty pause brings back the
// default delay.
void setWizardPause(WizardPause pause) {
    wizardPause() = std::move(pause);
}

FrmWizard::FrmWizard() : QuovixForm(QStringLiteral("frmWizard")) {
    setCaption(QStringLiteral(" "));
    setWidth(9390);
    setHeight(10050);
    lblTitle.setFontSize(14.25);
    lblTitle.setCaption(QStringLiteral("Welcome to the QUOVIX Wizard "));
    lblTitle.Move(2640, 240, 4455, 375);
    designIntroduction();
    designChoices();
    designButtons();

    // The handlers are wired after all three design steps, so no click handler runs while the
    // option buttons are still being created.
    optTodo.onClick([this](int Index) { optTodo_Click(Index); });
    optAction.onClick([this](int Index) { optAction_Click(Index); });
    optClass.onClick([this](int Index) { optClass_Click(Index); });
    cmdContinue.onClick = [this] { cmdContinue_Click(); };
    cmdEnd.onClick = [this] { cmdEnd_Click(); };
}

void FrmWizard::designIntroduction() {
    Frame1.Move(240, 720, 8895, 3975);
    designShellWindowLabels(
        {{&lblIntroduction,
          "Please note that this Wizard is oriented towards ACTIONS whereas Reception is oriented towards "
          "LOCATIONS. You may find the Wizard easier to use, but a visit to Reception shows you how QUOVIX "
          "is "
          "laid out.",
          300, 780},
         {&lblExplanation,
          "Please choose an ACTION by ticking a button below. Newcomers should start by Viewing something "
          "only!",
          1140, 540},
         {&lblEscape,
          "By clicking the Escape Button you can normally return to the previous form and be classed as a "
          "Time "
          "Traveller. A form you return to may then be passed over or disabled, so that nothing you change "
          "there can have consequences you did not expect.",
          1740, 780},
         {&lblRestart,
          "In general, if you wish to make material changes or carry out time consuming operations, close "
          "QUOVIX and start it again before you put much time into them: the more you move around QUOVIX, "
          "the "
          "higher the chance of an error.",
          2580, 780},
         {&lblErrors, kShellErrorsCaption, 3420, 420}},
        8415);
}

void FrmWizard::designChoices() {
    Frame2.Move(240, 4800, 5175, 1695);
    Frame2.setCaption(QStringLiteral("  What would you like to do"));
    for (int i = 0; i < kWizardTodoCount; ++i) {
        // Each to-do button sits 240 below the previous one: button 0 at top 240, button 2 at top
        // 720.
        ui::OptionButton& todo = optTodo.add(new ui::OptionButton(&Frame2, QStringLiteral("optTodo"), i));
        todo.setCaption(QString::fromStdString(wizardTodoCaption(i)));
        todo.Move(240, 240 + 240 * i, 4815, 240);
    }
    Frame3.Move(240, 6600, 5175, 2175);
    // The action buttons get no caption here; optTodo_Click captions them for the chosen to-do.
    for (int i = 0; i < kWizardActionCount; ++i) {
        optAction.add(new ui::OptionButton(&Frame3, QStringLiteral("optAction"), i))
            .Move(240, 240 + 240 * i, 4815, 240);
    }
    Frame4.Move(5520, 4800, 3615, 3975);
    Frame4.setCaption(QStringLiteral("  CREATE one of the following Methods ONLY  "));
    for (int i = 0; i < kWizardClassCount; ++i) {
        ui::OptionButton& option = optClass.add(new ui::OptionButton(&Frame4, QStringLiteral("optClass"), i));
        option.setCaption(QString::fromLatin1(wizardClasses()[static_cast<std::size_t>(i)].caption));
        option.Move(240, 240 + 240 * i, 3135, 240);
    }
}

void FrmWizard::designButtons() {
    FrameButtons.Move(240, 8880, 8895, 930);
    designFrameButtons({{cmdContinue, "Continue", 1}, {cmdEnd, "End QUOVIX", 2}});
}

// Ticking "Go to RECEPTION" first gives classFrameFollowsChoice a to-do to judge, so the class
// frame starts in the state that choice needs.
void FrmWizard::Form_Load() {
    try {
        patternFormLoad(*this);
        optTodo[kWizardGoToReception].setValue(true);
        classFrameFollowsChoice();
        FormCentreAbsoluteLFH(*this);
    } catch (...) {
        reportCurrentException("Form_Load", kWizardForm, true);
    }
}

void FrmWizard::Form_Activate() {
    try {
        FormCaptionAndKludgeLFH(*this);
    } catch (...) {
        reportCurrentException("Form_Activate", kWizardForm, true);
    }
}

void FrmWizard::Form_KeyDown(int& KeyCode, int Shift) {
    try {
        // Any Shift, Ctrl or Alt state other than none ignores the key entirely.
        if (Shift != 0) return;
        if (KeyCode == ui::vbKeyF1) {
            UserPressedF1KeyPG(*this);
        } else if (KeyCode == ui::vbKeyEscape) {
            ui::messageBox(QString::fromStdString(firstWindowEscapeMessage()), vbOKOnly,
                           QString::fromUtf8(kTimeTravellersTitle));
        }
    } catch (...) {
        reportCurrentException("Form_KeyDown", kWizardForm, true);
    }
}

// The choices are read back from the frames' option buttons each time rather than kept in fields,
// so they cannot drift from what the window shows.
int FrmWizard::chosenTodo() {
    return OptionButtonNumberSetLFH(*this, Frame2);
}

int FrmWizard::chosenAction() {
    return OptionButtonNumberSetLFH(*this, Frame3);
}

int FrmWizard::chosenClass() {
    return OptionButtonNumberSetLFH(*this, Frame4);
}

void FrmWizard::classFrameFollowsChoice() {
    // When the frame is not live its buttons are disabled and unticked, so chosenClass cannot
    // report a class left over from an earlier choice.
    const bool live = wizardClassFrameEnabled(chosenTodo(), chosenAction());
    Frame4.setEnabled(live);
    OptionButtonEnableLFH(*this, Frame4, live, 0, kWizardClassCount - 1);
    if (!live) OptionButtonResetToBlankLFH(*this, Frame4);
}

void FrmWizard::continueFollowsChoice() {
    // Called after every change to any of the three frames; the button's colour follows its
    // enabled state so the user sees when Continue can be pressed.
    const bool enabled = wizardContinueEnabled(chosenTodo(), chosenAction(), chosenClass());
    cmdContinue.setEnabled(enabled);
    cmdContinue.setBackColor(enabled ? kWizardGreen : ui::vbButtonFace);
}

// A new to-do: its actions shown and captioned, none ticked, no class.
void FrmWizard::optTodo_Click(int Index) {
    try {
        // All action buttons are unticked and hidden before the new set is shown, so buttons
        // beyond the new count stay hidden with no stale tick. With three captions, buttons 0 to 2
        // are revealed and captioned; with none, all stay hidden.
        OptionButtonResetToBlankLFH(*this, Frame3);
        OptionButtonRevealLFH(*this, Frame3, false, 0, kWizardActionCount - 1);
        // Runs after the actions are cleared, so the class frame is judged with no action ticked.
        classFrameFollowsChoice();
        Frame3.setCaption(QString::fromStdString(wizardActionFrameCaption(Index)));
        const std::vector<std::string> actions = wizardActionCaptions(Index);
        const int shown = static_cast<int>(actions.size());
        if (shown > 0) OptionButtonRevealLFH(*this, Frame3, true, 0, shown - 1);
        for (int i = 0; i < shown; ++i) optAction[i].setCaption(QString::fromStdString(actions[i]));
        continueFollowsChoice();
    } catch (...) {
        reportCurrentException("optTodo_Click", kWizardForm, true);
    }
}

void FrmWizard::optAction_Click(int /*Index*/) {
    try {
        // A new action drops any class ticked for the previous one before the class frame is
        // judged again.
        OptionButtonResetToBlankLFH(*this, Frame4);
        classFrameFollowsChoice();
        continueFollowsChoice();
    } catch (...) {
        reportCurrentException("optAction_Click", kWizardForm, true);
    }
}

void FrmWizard::optClass_Click(int /*Index*/) {
    try {
        continueFollowsChoice();
    } catch (...) {
        reportCurrentException("optClass_Click", kWizardForm, true);
    }
}

void FrmWizard::cmdContinue_Click() {
    try {
        // Outside script mode, the time-traveller flag is cleared unless the critical locations
        // have been set.
        if (lngScriptModeGP == 0 && !blnCriticalLocationsSetGP) blnTimeTravellerGP = false;
        // Hidden before the plan runs, so the windows the plan shows come up in its place.
        Hide();
        // The windows the Wizard works take the user's input once its last box is answered.
        const ui::UserInputHeld held;
        const WizardPlan plan = wizardPlan(chosenTodo(), chosenAction(), chosenClass());
        // A plan that stopped early shows no closing message; one with closing None shows none
        // either.
        if (!carryOut(plan)) return;
        if (plan.closing != WizardClosing::None) Message(plan.closing == WizardClosing::Short);
    } catch (...) {
        reportCurrentException("cmdContinue_Click", kWizardForm, true);
    }
}

// Steps run strictly in plan order, since later steps act on windows that earlier steps opened.
bool FrmWizard::carryOut(const WizardPlan& plan) {
    for (const WizardStep& step : plan.steps) {
        if (!carryOutStep(step)) return false;
    }
    return true;
}

void FrmWizard::Message(bool blnShort) {
    try {
        // At the Expert advice level no closing message is shown.
        if (hooks::adviceLevel() == kWizardExpertLevel) return;
        ui::messageBox(QString::fromStdString(
                           wizardClosingMessage(blnShort ? WizardClosing::Short : WizardClosing::Long)),
                       vbOKOnly);
    } catch (...) {
        reportCurrentException("Message", kWizardForm, true);
    }
}

// The program's normal way out; it reports its own errors.
void FrmWizard::cmdEnd_Click() {
    patternEndClick();
}

}  // namespace quovix
