#pragma once
// Reception: the hub of the workplaces. The user ticks a place and presses
// Continue; Reception hides and opens that place's window with itself as the
// window's caller. This first version opens the places whose windows exist
// (Stores, Factory, Darkroom, the Laboratory through its Airlock, Line
// Library, Office); the others are offered but open nothing yet.

#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/QuovixForm.h"

namespace quovix {

class FrmReception : public ui::QuovixForm {
public:
    FrmReception();

    ui::Label& lblTitle = add<ui::Label>(this, "lblTitle");
    ui::Frame& FramePlaces = add<ui::Frame>(this, "FramePlaces");
    // 0 Stores, 1 Workshop, 2 Factory and Simulator, 3 Quality Control,
    // 4 Darkroom, 5 Laboratory via Airlock, 6 Library, 7 Line Library, 8 Office
    ui::ControlArray<ui::OptionButton> optMain;
    ui::Frame& FrameButtons = add<ui::Frame>(this, "FrameButtons");
    ui::CommandButton& cmdContinue = add<ui::CommandButton>(&FrameButtons, "cmdContinue");
    ui::CommandButton& cmdInformation = add<ui::CommandButton>(&FrameButtons, "cmdInformation");
    ui::CommandButton& cmdEnd = add<ui::CommandButton>(&FrameButtons, "cmdEnd");

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    // Hides Reception and shows the window of the place ticked (frmNextFP),
    // with Reception as its caller.
    void cmdContinue_Click() override;
    void cmdInformation_Click();

private:
    void optMain_Click(int Index);
};

inline FrmReception& frmReception() {
    return ui::formInstance<FrmReception>();
}

}  // namespace quovix
