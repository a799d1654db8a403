#pragma once
// The review state window: while the run window reviews a Method of an
// object class, the value of every property of every object at the trial and
// step under review, and under the grid a scaled copy of the display's
// picture of that step. A click on the picture switches to the display.

#include <QImage>
#include <cstdint>
#include <functional>

#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/QuovixForm.h"

namespace quovix {

class FrmQuovixState : public ui::QuovixForm {
public:
    FrmQuovixState();

    ui::Label& lblTitle = add<ui::Label>(this, "lblTitle");
    ui::FlexGrid& Grid1 = add<ui::FlexGrid>(this, "Grid1");
    ui::Label& Image1 = add<ui::Label>(this, "Image1");
    ui::Label& lblClick = add<ui::Label>(this, "lblClick");
    ui::CommandButton& cmdDisplay = add<ui::CommandButton>(this, "cmdDisplay");

    // Escape goes to the run window's key handler; set by the run window.
    std::function<void(int& KeyCode, int Shift)> runWindowKeyDown;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    // Rebuilds the grid for the trial and step from the current Environment
    // and the trial data.
    void GridBuilder(std::int32_t lngTrial, std::int32_t lngStep);
    // "Values shown are for Step " and the step, centred.
    void setStepTitle(std::int32_t lngStep);
    // Beside the run window, filling the usable screen width to its right.
    void FormPosition(const ui::QuovixForm& runWindow);
    // Lays out the grid and the picture inside the window.
    void FormResize();
    // The display's picture of the step and its fore colour for the label.
    void setPicture(const QImage& picture, long foreColour);
    // Switches to the display window (hiding this and the run window).
    void cmdDisplay_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage picture_;
};

inline FrmQuovixState& frmQuovixState() {
    return ui::formInstance<FrmQuovixState>();
}

}  // namespace quovix
