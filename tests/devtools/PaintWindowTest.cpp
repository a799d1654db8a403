/*
 * The fixture opens frmPaint before each test, and window() reaches it. One test checks the six
 * labelled sliders' ranges, starting values, steps and orientations, along with the black picture
 * box. The other presses Draw and checks the red curve's pixels, that drawing again gives the same
 * picture, and how the sliders change the pen width.
 */
#include "DevtoolsTestSupport.h"
#include "devtools/DeveloperWindows.h"
#include "devtools/frmPaint.h"

namespace quovix::test {
namespace {

class PaintWindowTest : public DevtoolsTest {
protected:
    void SetUp() override {
        DevtoolsTest::SetUp();
        // Every test starts with the window loaded, so window() can be used without opening it.
        openDeveloperWindow(QStringLiteral("frmPaint"));
    }
    static FrmPaint& window() { return frmPaint(); }
};

TEST_F(PaintWindowTest, TheSlidersAndTheBlackBox) {
    struct Setting {
        const char* label;
        int min, max, value;
        Qt::Orientation orientation;
    };
    const Setting settings[] = {
        {"Thickness", 1, 11, 2, Qt::Horizontal}, {"Orientation", 1, 36, 18, Qt::Horizontal},
        {"Gap", 1, 11, 6, Qt::Horizontal},       {"Density", 0, 10, 5, Qt::Horizontal},
        {"Length", 1, 50, 25, Qt::Horizontal},   {"Pressure", -10, 10, 0, Qt::Vertical}};
    // The loop relies on the label and slider arrays holding the six settings in the order of the
    // table.
    for (int i = 0; i < 6; ++i) {
        const ui::Slider& slider = window().sldSlider[i];
        EXPECT_EQ(window().lblLabel[i].Caption(), QString::fromLatin1(settings[i].label));
        EXPECT_EQ(slider.Min(), settings[i].min);
        EXPECT_EQ(slider.Max(), settings[i].max);
        EXPECT_EQ(slider.Value(), settings[i].value);
        EXPECT_EQ(slider.orientation(), settings[i].orientation);
        EXPECT_EQ(slider.SmallChange(), 1);
        EXPECT_EQ(slider.LargeChange(), 5);
        EXPECT_EQ(slider.TickFrequency(), 1);
    }
    // The box is 9015 x 8775 twips, and before any drawing pixel (300, 300) is black.
    EXPECT_EQ(window().pctBox.Width(), 9015);
    EXPECT_EQ(window().pctBox.Height(), 8775);
    EXPECT_EQ(window().pctBox.Image().pixel(300, 300), qRgb(0, 0, 0));
}

TEST_F(PaintWindowTest, DrawGivesTheSamePictureEachTimeAndTakesItsWidthFromThickness) {
    window().cmdDraw.click();
    const QImage first = window().pctBox.Image();
    // The curve starts at (4508, 0) twips, pixel 300 of the top row, and the
    // red point sits at (0, 100) twips.
    EXPECT_EQ(first.pixel(300, 0), qRgb(255, 0, 0));
    // 100 twips is about 6.67 pixels at 15 twips per pixel, so the red point may land on row 6 or
    // 7, depending on how it is rounded.
    EXPECT_TRUE(first.pixel(0, 6) == qRgb(255, 0, 0) || first.pixel(0, 7) == qRgb(255, 0, 0));
    EXPECT_EQ(first.pixel(300, 300), qRgb(0, 0, 0));
    EXPECT_EQ(window().pctBox.DrawWidth(), 2);

    window().sldSlider[4].setValue(9);  // Length: the width until the next Draw
    EXPECT_EQ(window().pctBox.DrawWidth(), 9);
    window().sldSlider[5].setValue(-3);  // below 1: the width stays usable
    EXPECT_EQ(window().pctBox.DrawWidth(), 1);
    // Draw sets the width back from Thickness, 2, and the picture matches the first one, so slider
    // changes between draws leave the drawing unchanged.
    window().cmdDraw.click();
    EXPECT_EQ(window().pctBox.DrawWidth(), 2);
    EXPECT_EQ(window().pctBox.Image(), first);

    // Only a change of Thickness, slider 0, alters the next drawing.
    window().sldSlider[0].setValue(6);
    window().cmdDraw.click();
    EXPECT_NE(window().pctBox.Image(), first);  // a thicker curve
}

}  // namespace
}  // namespace quovix::test
