#pragma once
// The Wizard, the first window of an ordinary start. Reception is organised
// by place; the Wizard by intention: the user says what to do, picks an
// action and, for a new Method, its class. Continue hides the Wizard for the
// rest of the run and carries the choice out on the real windows as a user
// would (WizardPlan.h): it ticks their options, presses their buttons and
// pauses between the steps, so the user sees the way to the place and can
// walk it back with Escape. No window records the Wizard as its caller.

#include <functional>

#include "shell/WizardPlan.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/QuovixForm.h"

namespace quovix {

class FrmWizard : public ui::QuovixForm {
public:
    FrmWizard();

    // --- controls, in the window's control order
    ui::Label& lblTitle = add<ui::Label>(this, "lblTitle");
    ui::Frame& Frame1 = add<ui::Frame>(this, "Frame1");
    ui::Label& lblIntroduction = add<ui::Label>(&Frame1, "lblIntroduction");
    ui::Label& lblExplanation = add<ui::Label>(&Frame1, "lblExplanation");
    ui::Label& lblEscape = add<ui::Label>(&Frame1, "lblEscape");
    ui::Label& lblRestart = add<ui::Label>(&Frame1, "lblRestart");
    ui::Label& lblErrors = add<ui::Label>(&Frame1, "lblErrors");
    ui::Frame& Frame2 = add<ui::Frame>(this, "Frame2");
    ui::ControlArray<ui::OptionButton> optTodo;
    ui::Frame& Frame3 = add<ui::Frame>(this, "Frame3");
    ui::ControlArray<ui::OptionButton> optAction;
    ui::Frame& Frame4 = add<ui::Frame>(this, "Frame4");
    ui::ControlArray<ui::OptionButton> optClass;
    ui::Frame& FrameButtons = add<ui::Frame>(this, "FrameButtons");
    ui::CommandButton& cmdContinue = add<ui::CommandButton>(&FrameButtons, "cmdContinue");
    ui::CommandButton& cmdEnd = add<ui::CommandButton>(&FrameButtons, "cmdEnd");

    // "Go to RECEPTION" ticked, the class frame disabled.
    void Form_Load() override;
    void Form_Activate() override;
    // F1 opens help; Escape says the walk back cannot go further; nothing
    // with Shift, Ctrl or Alt held.
    void Form_KeyDown(int& KeyCode, int Shift) override;

    // Hides the Wizard and carries out the ticked choice, then the closing
    // message (none at the Expert level).
    void cmdContinue_Click() override;
    // The closing message; the short one with true.
    void Message(bool blnShort);

private:
    void designIntroduction();
    void designChoices();
    void designButtons();

    void optTodo_Click(int Index);
    void optAction_Click(int Index);
    void optClass_Click(int Index);
    void cmdEnd_Click();

    // The class options unticked and, unless the choice needs a class, disabled.
    void classFrameFollowsChoice();
    // Continue enabled and green exactly when the choice can be carried out.
    void continueFollowsChoice();
    int chosenTodo();
    int chosenAction();
    int chosenClass();

    // False when the plan stopped early (the workplace was not reached).
    bool carryOut(const WizardPlan& plan);
};

inline FrmWizard& frmWizard() {
    return ui::formInstance<FrmWizard>();
}

// The Wizard's pause between two steps (999 ms while events are handled);
// tests replace it. An empty pause restores the program's own.
using WizardPause = std::function<void(int milliseconds)>;
void setWizardPause(WizardPause pause);

}  // namespace quovix
