#pragma once
// The advice window: the one channel through which the program talks to the
// user in prose (notes, vetting results, every handled error). It shows one
// advice at a time, modally, with up to three buttons whose captions give
// them their meaning, and it holds the user's advice level (Introductory,
// Intermediate, Expert), mirrored in the Office window.
//
// Loading it needs the Office window loaded first. Once loaded it is the
// program's advice sink and holds the advice level and the fatal flag that
// code below it reads through the core hooks (CoreHooks.h).

#include <string>

#include "common/CoreHooks.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/QuovixForm.h"
#include "ui/RichTextBox.h"

namespace quovix {

class FrmOffice;

class FrmAdvice : public ui::QuovixForm {
public:
    FrmAdvice();
    ~FrmAdvice() override;

    ui::RichTextBox& rtbAdvice = add<ui::RichTextBox>(this, "rtbAdvice");
    ui::Frame& Frame1 = add<ui::Frame>(this, "Frame1");
    ui::Label& lblMessage = add<ui::Label>(&Frame1, "lblMessage");
    ui::ControlArray<ui::OptionButton> optGuide;
    ui::TextBox& txtReference = add<ui::TextBox>(&Frame1, "txtReference");
    ui::Frame& FrameButtons = add<ui::Frame>(this, "FrameButtons");
    ui::CommandButton& cmd1 = add<ui::CommandButton>(&FrameButtons, "cmd1");
    ui::CommandButton& cmd2 = add<ui::CommandButton>(&FrameButtons, "cmd2");
    ui::CommandButton& cmd3 = add<ui::CommandButton>(&FrameButtons, "cmd3");

    // Set by a press of "Abort"; never cleared here (the trial player reads
    // and clears it).
    bool blnAbortFP = false;
    // Set by a fatal advice outside a Review Method: the next button press
    // ends the program. Library content vetting clears it before a pass.
    bool blnFatalErrorFP = false;
    // While true, optGuide_Click does nothing (start-up sets it while the
    // Office window applies the stored settings).
    bool blnResetFP = false;

    // Shows the advice and returns once a button has hidden the window. An
    // advice asked for by a button of the one shown (its printout refused)
    // is said in a box over it instead.
    // Returns at once, showing nothing, when two or more copies run and force
    // is false, or when the type is none of 0, 101 to 103 and 111 to 114.
    // An empty caption hides that button.
    void Advice(const std::string& Str1, const std::string& Str2, const std::string& str3,
                const std::string& strAdvice, long lngAdviceType, const std::string& strCalledFrom,
                bool blnForce = false);
    // The same through the core's request; answers the button pressed (1 to
    // 3), 0 when none was.
    int adviceFor(const AdviceRequest& request);

    // 0 Introductory, 1 Intermediate, 2 Expert; -1 when none is chosen.
    int adviceLevel();

    void Form_Load() override;
    void Form_Activate() override;
    // Escape presses the button that leaves the advice without doing anything more.
    void Form_KeyDown(int& KeyCode, int Shift) override;
    // A level chosen, by the user or by code, goes to the Office and from there
    // to the settings store (only what changed is written).
    void optGuide_Click(int Index);
    void cmd1_Click() override;
    void cmd2_Click() override;
    void cmd3_Click() override;

private:
    int adviceOverAdvice(const AdviceRequest& request);
    ui::CommandButton* firstVisibleButton();
    ui::CommandButton* escapeButton();
    void ButtonCaptions(const std::string& caption1, const std::string& caption2,
                        const std::string& caption3);
    void ButtonPressHandler(ui::CommandButton& button);
    void buttonPressed(ui::CommandButton& button, int number);
    void commonEnding();
    // False when the user declined the first question: the advice stays open.
    bool printAdvice();
    void endWithMessage();
    void mirrorOfficeLevel();
    // The chosen level's option in the selected colour, the others plain.
    void showLevelColours();
    FrmOffice& officeKeepingLevel();

    int pressedButton_ = 0;
};

inline FrmAdvice& frmAdvice() {
    return ui::formInstance<FrmAdvice>();
}

// Start-up sets the advice window's blnResetFP before the window may load (it
// needs the Office window loaded first): the flag is kept for the window and
// given to it when it is made, and set on it at once when it is loaded.
void setAdviceResetFlag(bool on);

// The advice level as the advice window shows it (0, 1 or 2), loading the
// window when it is not loaded; -1 when none is chosen.
int adviceLevelChosen();

// Makes the advice window the core's advice sink and the keeper of the advice
// level and the fatal flag (start-up calls it). An advice loads the window
// when it is not loaded yet (quietly: it shows the Office's level and stores
// nothing), so none is ever dropped once the Office is loaded; before that
// nothing is shown. There is no level and no flag until the window is loaded.
// Setting a level loads the window, as the Office's reading does.
void installAdviceWindowHooks();

}  // namespace quovix
