#pragma once
// The Airlock, the only way into the Laboratory. In three steps the user
// chooses the general type of Method, the class within it and an existing
// Environment of the Library; that sets the current class and builds the
// current Environment with its compiled Methods, which the Laboratory needs
// to read and write QUOVIX Basic and C. Continue then opens the Laboratory.

#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/QuovixForm.h"

namespace quovix {

class FrmAirlock : public ui::QuovixForm {
public:
    FrmAirlock();

    ui::Label& lblTitle = add<ui::Label>(this, "lblTitle");
    ui::Frame& FrameA = add<ui::Frame>(this, "FrameA");
    ui::Label& lblGudance = add<ui::Label>(&FrameA, "lblGudance");
    ui::Frame& Frame1 = add<ui::Frame>(this, "Frame1");
    ui::ControlArray<ui::OptionButton> optMethodType;  // 0 MATHS .. 3 SIMULATOR
    ui::ControlArray<ui::Label> lblClasses;
    ui::ControlArray<ui::Label> lblType;
    ui::Frame& Frame2 = add<ui::Frame>(this, "Frame2");
    ui::ControlArray<ui::OptionButton> optClass;  // the specific class of the type
    ui::ControlArray<ui::Label> lblClass;
    ui::ControlArray<ui::Label> lblReturn;
    ui::Frame& Frame3 = add<ui::Frame>(this, "Frame3");
    ui::ComboBox& cmbEnvironment = add<ui::ComboBox>(&Frame3, "cmbEnvironment", -1, true);
    ui::Frame& FrameButtons = add<ui::Frame>(this, "FrameButtons");
    ui::CommandButton& cmdContinue = add<ui::CommandButton>(&FrameButtons, "cmdContinue");
    ui::CommandButton& cmdInformation = add<ui::CommandButton>(&FrameButtons, "cmdInformation");
    ui::CommandButton& cmdReset = add<ui::CommandButton>(&FrameButtons, "cmdReset");
    ui::CommandButton& cmdEnd = add<ui::CommandButton>(&FrameButtons, "cmdEnd");

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    // Opens the Laboratory, or walks forward to it after an Escape.
    void cmdContinue_Click() override;

private:
    void buildRows();
    void designControls();
    void bindHandlers();

    void optMethodType_Click(int Index);
    void optClass_Click(int Index);
    void cmbEnvironment_Click();
    void cmdInformation_Click();
    void cmdReset_Click();

    void disableContinue();
    void emptyEnvironmentList();
    void showClassCatalogue(int methodType);
};

inline FrmAirlock& frmAirlock() {
    return ui::formInstance<FrmAirlock>();
}

}  // namespace quovix
