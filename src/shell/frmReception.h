#pragma once
// Reception: the hub of the workplaces. The user ticks one of nine places,
// reads its explanation and presses Continue; Reception hides and opens that
// place's window with itself as the window's caller. Before the Workshop and
// the Factory the first copy has the Library's content vetted (outside a walk
// back); on an error the Library takes over instead. Reception is the first
// window of the walk back: Escape on it only says so.

#include "forms/ProportionalResize.h"
#include "forms/libFormHandler.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/QuovixForm.h"
#include "ui/RichTextBox.h"

class QResizeEvent;

namespace quovix {

class FrmReception : public ui::QuovixForm {
public:
    FrmReception();

    // --- controls, in the window's control order
    ui::Label& lblTitle = add<ui::Label>(this, "lblTitle");
    ui::Frame& FrameTop = add<ui::Frame>(this, "FrameTop");
    ui::Label& lblExplanation = add<ui::Label>(&FrameTop, "lblExplanation");
    ui::Label& lblEscape = add<ui::Label>(&FrameTop, "lblEscape");
    ui::Label& lblRestart = add<ui::Label>(&FrameTop, "lblRestart");
    ui::Label& lblErrors = add<ui::Label>(&FrameTop, "lblErrors");
    ui::Frame& FramePlaces = add<ui::Frame>(this, "FramePlaces");
    // 0 Stores, 1 Workshop, 2 Factory and Simulator, 3 Quality Control,
    // 4 Darkroom, 5 Laboratory via Airlock, 6 Library, 7 Line Library, 8 Office
    ui::ControlArray<ui::OptionButton> optMain;
    ui::Frame& FrameGuidance = add<ui::Frame>(this, "FrameGuidance");
    ui::RichTextBox& rtbGuidance = add<ui::RichTextBox>(&FrameGuidance, "rtbGuidance");
    ui::Frame& FrameButtons = add<ui::Frame>(this, "FrameButtons");
    ui::CommandButton& cmdContinue = add<ui::CommandButton>(&FrameButtons, "cmdContinue");
    ui::CommandButton& cmdInformation = add<ui::CommandButton>(&FrameButtons, "cmdInformation");
    ui::CommandButton& cmdReset = add<ui::CommandButton>(&FrameButtons, "cmdReset");
    ui::CommandButton& cmdEnd = add<ui::CommandButton>(&FrameButtons, "cmdEnd");

    void Form_Load() override;
    // Reset is usable again whatever a walk back disabled.
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    // Hides Reception and opens the window of the place ticked (frmNextFP),
    // vetting the Library first where the rules ask for it. A window that has
    // unloaded itself is opened afresh; with no place ever ticked nothing
    // happens.
    void cmdContinue_Click() override;
    void cmdInformation_Click();
    // Freezes the window with the wait note in its title (true) or puts back
    // what the freeze recorded (false).
    void FormDisableRestoreToLast(bool blnDisabled);

    // Walked back to from a place after a critical choice: the guidance says
    // how to go on, as the places are locked.
    void walkedBackTo(ui::QuovixForm& from) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void designTopFrame();
    void designPlacesAndGuidance();
    void designButtons();

    void optMain_Click(int Index);
    void cmdReset_Click();
    void cmdEnd_Click();
    void Explanation(int Index);
    // Every control keeps its share of the window; the first resize records
    // the places and moves nothing.
    void Form_Resize();
    void FormResize(bool blnRecord);

    // The Library shown in its welcome state with Reception as its caller.
    void showLibraryWelcome();
    // Vets the Library's content behind the message window (with the advice
    // first when asked); true when nothing was found.
    bool vetLibraryContent(bool withAdvice);

    FormSnapshot snapshot_;
    ProportionalResize resize_;
};

inline FrmReception& frmReception() {
    return ui::formInstance<FrmReception>();
}

}  // namespace quovix
