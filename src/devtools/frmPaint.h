#pragma once
// The drawing test: a black picture box, six sliders and a Draw button that
// draws one red curve from the top of the box to its bottom. Only Thickness
// takes part in the drawing; any slider, when moved, sets the line width to
// its own value.

#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/QuovixForm.h"

namespace quovix {

class FrmPaint : public ui::QuovixForm {
public:
    FrmPaint();

    ui::PictureBox& pctBox = add<ui::PictureBox>(this, "pctBox");
    ui::CommandButton& cmdDraw = add<ui::CommandButton>(this, "cmdDraw");
    ui::CommandButton& cmdEnd = add<ui::CommandButton>(this, "cmdEnd");
    ui::ControlArray<ui::Slider> sldSlider;
    ui::ControlArray<ui::Label> lblLabel;

    void Form_Load() override;
    // The line width becomes the slider's value, at least 1.
    void sldSlider_Click(int Index);
    void cmdDraw_Click();
    void cmdEnd_Click();
};

inline FrmPaint& frmPaint() {
    return ui::formInstance<FrmPaint>();
}

}  // namespace quovix
