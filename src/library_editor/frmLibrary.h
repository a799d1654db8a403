#pragma once
// The Library editor window: four grids, the method box, a strip of edit
// boxes, the kind and action options and the button frame, over the headless
// LibraryModel. The model holds the grids and everything the other controls
// show and does all the Library work; the window shows its state, hands every
// click and keystroke to the model's handler of the same name, and owns only
// what a window has: its placement, resizing, keys and the shell's buttons.
//
// Setting a control from code runs the same handler as the user's action
// (frmLibrary().optMode[3].setValue(true) loads the Environments), so other
// windows drive it through its controls as they always did. Code that needs
// the Library without a window uses a LibraryModel of its own.

#include <array>
#include <vector>

#include "forms/ProportionalResize.h"
#include "library_editor/LibraryModel.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/QuovixForm.h"
#include "ui/RichTextBox.h"

class QResizeEvent;

namespace quovix {

// Where the twelve action options stand in Frame4: three columns of four.
struct LibraryActionColumns {
    long width = 0;  // every option's width
    long gap = 0;    // between the columns
    std::array<long, 3> lefts{};
};
LibraryActionColumns libraryActionColumns(long frame4Width);

class FrmLibrary : public ui::QuovixForm, private LibraryModelListener {
public:
    FrmLibrary();
    ~FrmLibrary() override;

    // The editor behind the window.
    LibraryModel& model() { return model_; }
    // Gives the model other modules' services (the advice window's level, a
    // clock); the window keeps the walk along the Escape trail unless given one.
    void installModelServices(LibraryModelServices services = {});

    // --- controls, in the window's control order
    ui::Label& lblTitle = add<ui::Label>(this, "lblTitle");
    ui::PictureBox& Image1 = add<ui::PictureBox>(this, "Image1");
    ui::Frame& Frame1 = add<ui::Frame>(this, "Frame1");
    ui::FlexGrid& Grid1 = add<ui::FlexGrid>(&Frame1, "Grid1");
    ui::FlexGrid& Grid2 = add<ui::FlexGrid>(&Frame1, "Grid2");
    ui::FlexGrid& Grid3 = add<ui::FlexGrid>(&Frame1, "Grid3");
    ui::FlexGrid& Grid4 = add<ui::FlexGrid>(&Frame1, "Grid4");
    ui::RichTextBox& rtbBox = add<ui::RichTextBox>(&Frame1, "rtbBox");
    ui::Label& lblGrid1 = add<ui::Label>(&Frame1, "lblGrid1");
    ui::Label& lblGrid2 = add<ui::Label>(&Frame1, "lblGrid2");
    ui::Label& lblGrid3 = add<ui::Label>(&Frame1, "lblGrid3");
    ui::Label& lblGrid4 = add<ui::Label>(&Frame1, "lblGrid4");
    ui::Label& lblRTB = add<ui::Label>(&Frame1, "lblRTB");
    ui::Frame& Frame2 = add<ui::Frame>(this, "Frame2");
    ui::ControlArray<ui::OptionButton> optMode;
    ui::Frame& Frame3 = add<ui::Frame>(this, "Frame3");
    ui::ControlArray<ui::TextBox> txtCurrent;
    ui::ComboBox& cmbSecondaryObject = add<ui::ComboBox>(&Frame3, "cmbSecondaryObject");
    ui::Frame& Frame4 = add<ui::Frame>(this, "Frame4");
    ui::ControlArray<ui::OptionButton> optAction;
    ui::Frame& FrameButtons = add<ui::Frame>(this, "FrameButtons");
    ui::CommandButton& cmdContinue = add<ui::CommandButton>(&FrameButtons, "cmdContinue");
    ui::CommandButton& cmdInformation = add<ui::CommandButton>(&FrameButtons, "cmdInformation");
    ui::CommandButton& cmdReset = add<ui::CommandButton>(&FrameButtons, "cmdReset");
    ui::CommandButton& cmdEnd = add<ui::CommandButton>(&FrameButtons, "cmdEnd");

    // --- public members other windows call
    void Grid1_Click();
    void Grid1_Clicked(int lngRow, int lngColumn);
    void Grid2_Click();
    void cmdContinue_Click() override;
    // The intro look (welcome picture, kinds on light green) or the working look.
    void LibraryShowState(bool blnIntroState);
    void MouseWheel(int MouseKeys, int Rotation, int Xpos, int Ypos) override;

    // Frame2's tops in the working and in the intro look, taken at load and after every resize.
    long modeFrameTopDesigned() const { return lngModeFrameTopDesigned; }
    long modeFrameTopLow() const { return lngModeFrameTopLow; }

    // --- window events
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControlArrays();
    void designControls();
    void bindHandlers();
    void bindGrids();
    void bindResizeRules();

    // Event handlers of the window's own controls.
    void cmdInformation_Click();
    void cmdReset_Click();
    void cmdEnd_Click();
    void lblTitle_Change();
    void optMode_Click(int Index);
    void optAction_Click(int Index);
    void txtCurrent_Change(int Index);
    void cmbSecondaryObject_Click();
    void refuseEscapeAfterFatalError(int KeyCode, int Shift);

    // Placement and resizing.
    void optActionButtonPositionSetter();
    void Form_Resize();
    void FormResize(bool recordAfresh);
    void placeModeFrame();
    ProportionalResize::Axes scalingAxes(const ui::Control& control) const;

    // LibraryModelListener: the model's state reaches the controls.
    void stateChanged() override;
    void showEditor() override;
    void hideEditor() override;

    void showIntroLook(bool intro);
    void showTitle(const LibraryFormState& state);
    void showLabelsAndPrompt(const LibraryFormState& state);
    void showContinue(const LibraryFormState& state);
    void showOptions(ui::ControlArray<ui::OptionButton>& options, const LibraryOption* states, int count);
    void showEditBoxes(const LibraryFormState& state);
    void showSecondaryObject(const LibraryFormState& state);
    void showLayout(const LibraryFormState& state);
    void showFocus(const LibraryFormState& state);
    ui::FlexGrid& gridControl(int n);

    LibraryModel model_;

    long lngModeFrameTopDesigned = 0;
    long lngModeFrameTopLow = 0;
    // True while the controls are set from the model: their handlers stay quiet.
    bool syncing_ = false;
    // The look LibraryShowState last gave the window's own parts.
    bool shownIntroState_ = true;

    ProportionalResize resize_;
};

inline FrmLibrary& frmLibrary() {
    return ui::formInstance<FrmLibrary>();
}

}  // namespace quovix
