/*
 * Lays out the paint test window and wires up its controls. The constructor builds one label and
 * one slider per entry of kPaintSliders. Five of the pairs go in a column and the Pressure pair
 * stands upright beside the picture box. After that it binds the slider and button handlers. Draw
 * sets the background to black, takes the width from the first slider, and joins the consecutive
 * points from paintCurve with red lines.
 */
#include "devtools/frmPaint.h"

#include <algorithm>

#include "devtools/PaintCurve.h"
#include "forms/libFormHandler.h"

namespace quovix {

namespace {

constexpr long kPaintBlack = 0x000000;
constexpr long kPaintRed = 0x0000FF;

// The range and starting value for one slider. The order of kPaintSliders is the index order of
// both control arrays.
struct PaintSliderSetting {
    const char* label;
    int min;
    int max;
    int value;
};

constexpr PaintSliderSetting kPaintSliders[] = {
    {"Thickness", 1, 11, 2}, {"Orientation", 1, 36, 18}, {"Gap", 1, 11, 6},
    {"Density", 0, 10, 5},   {"Length", 1, 50, 25},      {"Pressure", -10, 10, 0},
};
// The index of the Pressure entry in kPaintSliders, the one slider laid out vertically.
constexpr int kPaintPressure = 5;

}  // namespace

FrmPaint::FrmPaint() : QuovixForm(QStringLiteral("frmPaint")) {
    setCaption(QStringLiteral("frmPaint"));
    setCloseBox(true);
    setWidth(13200);
    setHeight(9015);
    pctBox.Move(120, 120, 9015, 8775);
    for (int i = 0; i < 6; ++i) {
        const PaintSliderSetting& setting = kPaintSliders[i];
        ui::Label& label = lblLabel.add(new ui::Label(this, QStringLiteral("lblLabel"), i));
        ui::Slider& slider = sldSlider.add(new ui::Slider(this, QStringLiteral("sldSlider"), i));
        label.setCaption(QString::fromLatin1(setting.label));
        slider.setMin(setting.min);
        slider.setMax(setting.max);
        slider.setValue(setting.value);
        slider.setSmallChange(1);
        slider.setLargeChange(5);
        slider.setTickFrequency(1);
        if (i == kPaintPressure) {
            slider.setOrientation(Qt::Vertical);
            label.Move(9360, 6120, 1200, 285);
            slider.Move(9480, 6420, 600, 2475);
        } else {
            // Each pair takes a band 1200 units high. For example, i = 2 puts the label at 120 +
            // 2400 = 2520 and the slider at 2820.
            label.Move(9360, 120 + 1200 * i, 3600, 285);
            slider.Move(9360, 420 + 1200 * i, 3600, 600);
        }
    }
    cmdDraw.setCaption(QStringLiteral("Draw"));
    cmdDraw.Move(11040, 7920, 1935, 435);
    cmdEnd.setCaption(QStringLiteral("End"));
    cmdEnd.Move(11040, 8460, 1935, 435);

    // Bound once the sliders hold their starting values.
    sldSlider.onChange([this](int Index) { sldSlider_Click(Index); });
    cmdDraw.onClick = [this] { cmdDraw_Click(); };
    cmdEnd.onClick = [this] { cmdEnd_Click(); };
    FormCentreAbsoluteLFH(*this);
}

void FrmPaint::Form_Load() {
    pctBox.setBackColor(kPaintBlack);
}

void FrmPaint::sldSlider_Click(int Index) {
    pctBox.setDrawWidth(std::max(1, sldSlider[Index].Value()));
}

void FrmPaint::cmdDraw_Click() {
    pctBox.setScaleMode(ui::PictureBox::Scale::Twips);
    pctBox.setFontSize(24);
    pctBox.setBackColor(kPaintBlack);
    // Index 0 is Thickness, so its value sets the pen width, kept at 1 or more.
    pctBox.setDrawWidth(std::max(1, sldSlider[0].Value()));
    pctBox.PSet(0, 100, kPaintRed);
    const std::vector<CurvePoint> curve = paintCurve(pctBox.ScaleWidth(), pctBox.ScaleHeight());
    // Starting at 1 joins each point to the one before it, so a curve of fewer than two points
    // draws no line.
    for (std::size_t i = 1; i < curve.size(); ++i) {
        pctBox.Line(curve[i - 1].x, curve[i - 1].y, curve[i].x, curve[i].y, kPaintRed);
    }
}

void FrmPaint::cmdEnd_Click() {
    patternEndClick();
}

}  // namespace quovix
