// The slider and the picture box.
#include <QTest>
#include <fstream>
#include <utility>

#include "TestForm.h"
#include "common/ErrorReport.h"
#include "support/TestEnvironment.h"
#include "ui/Colours.h"

namespace quovix::test {
namespace {

using DrawingControlsTest = UiTest;

// The colour constants keep red in the lowest byte and blue in the highest, so kRed (0x0000FF) is
// expected to paint the pixel that qRgb(255, 0, 0) describes.
constexpr long kRed = 0x0000FF;
constexpr long kGreen = 0x00FF00;
constexpr long kBlack = 0x000000;
const QRgb kRgbRed = qRgb(255, 0, 0);
const QRgb kRgbGreen = qRgb(0, 255, 0);
const QRgb kRgbBlack = qRgb(0, 0, 0);

// A form with one slider running from -10 to 10 and one picture box of 1500 x 1500 twips; at 15
// twips a pixel, twips 150 and 300 land on pixels 10 and 20.
class DrawingForm : public ui::QuovixForm {
public:
    DrawingForm() : QuovixForm(QStringLiteral("frmDrawing")) {
        setWidth(6000);
        setHeight(4500);
        sldSpeed.setMin(-10);
        sldSpeed.setMax(10);
        sldSpeed.setSmallChange(1);
        sldSpeed.setLargeChange(5);
        sldSpeed.Move(120, 120, 3000, 450);
        // Each change appends the slider's new value, so the tests can check which changes ran
        // onChange and in what order.
        sldSpeed.onChange = [this] { changes.push_back(sldSpeed.Value()); };
        picBox.Move(120, 720, 1500, 1500);  // 100 x 100 pixels
    }

    // The controls are created through add on the form while its members are initialised, so the
    // constructor body can already configure them.
    ui::Slider& sldSpeed = add<ui::Slider>(this, "sldSpeed");
    ui::PictureBox& picBox = add<ui::PictureBox>(this, "picBox");
    std::vector<int> changes;
};

// The pixels of a colour inside the rectangle.
int pixelsOf(const QImage& image, QRgb colour, const QRect& area) {
    // Counts only the pixels that match the colour exactly; bounds are inclusive, since
    // QRect::bottom() and right() name the last row and column.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // Points of the area that fall outside the image are skipped, so an area may run past
            // the image's edge.
            if (image.rect().contains(x, y) && image.pixel(x, y) == colour) ++count;
        }
    }
    return count;
}

// From the value 3, Right adds the small change (4), PageUp adds the large change (9) and End goes
// to the maximum (10); each step is a real change and runs onChange once.
TEST_F(DrawingControlsTest, SliderRunsOnChangeForCodeKeysAndEveryValueChange) {
    DrawingForm form;
    form.Show();
    form.sldSpeed.setValue(3);
    form.sldSpeed.setValue(3);  // no change: nothing runs
    form.sldSpeed.setFocus();
    QTest::keyClick(&form.sldSpeed, Qt::Key_Right);
    QTest::keyClick(&form.sldSpeed, Qt::Key_PageUp);
    QTest::keyClick(&form.sldSpeed, Qt::Key_End);
    EXPECT_EQ(form.changes, (std::vector<int>{3, 4, 9, 10}));

    // A value past either end raises error 380 and is not taken: the value stays at 10, the last
    // one set by End.
    EXPECT_EQ(raisedNumber([&] { form.sldSpeed.setValue(11); }), 380);
    EXPECT_EQ(raisedNumber([&] { form.sldSpeed.setValue(-11); }), 380);
    EXPECT_EQ(form.sldSpeed.Value(), 10);

    form.sldSpeed.setTickFrequency(2);
    EXPECT_EQ(form.sldSpeed.TickFrequency(), 2);
    EXPECT_EQ(form.sldSpeed.tickPosition(), QSlider::TicksBelow);
    form.sldSpeed.setOrientation(Qt::Vertical);
    // A vertical slider is drawn inverted so that the minimum sits at the top.
    EXPECT_TRUE(form.sldSpeed.invertedAppearance());  // the minimum at the top
}

TEST_F(DrawingControlsTest, PictureBoxDrawsInTwipsOrPixelsAndKeepsTheDrawing) {
    DrawingForm form;
    ui::PictureBox& box = form.picBox;
    box.setBackColor(kBlack);
    // Until the scale mode changes, ScaleWidth is in twips: 100 pixels * 15 = 1500.
    EXPECT_EQ(box.ScaleWidth(), 1500);
    EXPECT_EQ(box.Image().size(), QSize(100, 100));
    EXPECT_EQ(box.Image().format(), QImage::Format_RGB32);

    box.PSet(150, 300, kRed);  // twips: pixel (10, 20)
    EXPECT_EQ(box.Image().pixel(10, 20), kRgbRed);
    EXPECT_EQ(box.CurrentX(), 150);

    box.setScaleMode(ui::PictureBox::Scale::Pixels);
    EXPECT_EQ(box.ScaleHeight(), 100);
    // In pixel scale a draw width of 3 centred on x = 50 covers columns 49 to 51, so column 53
    // keeps the black background.
    box.setDrawWidth(3);
    box.Line(50, 10, 50, 90, kGreen);
    EXPECT_EQ(box.Image().pixel(49, 50), kRgbGreen);  // three pixels wide
    EXPECT_EQ(box.Image().pixel(51, 50), kRgbGreen);
    EXPECT_EQ(box.Image().pixel(53, 50), kRgbBlack);
    // After Line the current point is the line's end point (50, 90).
    EXPECT_EQ(box.CurrentY(), 90);
    EXPECT_EQ(raisedNumber([&] { box.setDrawWidth(0); }), 380);

    // A repaint or a larger box keeps what was drawn.
    form.Show();
    // The repaint and the resize to 120 x 110 pixels must not clear the image; the new strip is
    // filled with the back colour, as pixel (115, 105) shows.
    box.repaint();
    box.resize(120, 110);
    EXPECT_EQ(box.Image().size(), QSize(120, 110));
    EXPECT_EQ(box.Image().pixel(10, 20), kRgbRed);
    EXPECT_EQ(box.Image().pixel(115, 105), kRgbBlack);

    // A new back colour, like Cls, wipes the drawing.
    box.setBackColor(kGreen);
    // Every one of the 120 * 110 pixels is the new back colour, and the current point goes back to
    // the origin.
    EXPECT_EQ(pixelsOf(box.Image(), kRgbGreen, box.Image().rect()), 120 * 110);
    EXPECT_EQ(box.CurrentY(), 0);
}

TEST_F(DrawingControlsTest, PrintPutsTheTopOfTheTextAtCurrentYAndMovesToTheNextLine) {
    DrawingForm form;
    ui::PictureBox& box = form.picBox;
    box.setBackColor(kBlack);
    box.setForeColor(kRed);
    box.setFontSize(20);
    box.setCurrentX(150);
    // 450 twips / 15 = pixel row 30, the top edge of the printed text.
    box.setCurrentY(450);  // pixel row 30
    box.Print(QStringLiteral("8"));

    const QImage& image = box.Image();
    // Rows 0 to 29 hold no red, so the text starts at CurrentY rather than having its baseline
    // there.
    EXPECT_EQ(pixelsOf(image, kRgbRed, QRect(0, 0, 100, 30)), 0);  // nothing above the top
    EXPECT_GT(pixelsOf(image, kRgbRed, QRect(10, 30, 30, 30)), 20);
    EXPECT_EQ(box.CurrentX(), 0);
    // Print returns CurrentX to 0 and moves CurrentY down by the line height; the bound checked is
    // 20 pixels (15 * 20 twips), below the real height.
    EXPECT_GT(box.CurrentY(), 450 + 15 * 20);  // a 20-point line is over 26 pixels high
}

// A black label over a black ball: the outline in the colour that stands out
// against the text makes it read; a plain print there leaves nothing to see.
TEST_F(DrawingControlsTest, AnOutlinedTextReadsOnADrawingOfItsOwnColour) {
    // Black text on a black background leaves all 100 * 100 pixels black, so nothing can be seen.
    DrawingForm form;
    ui::PictureBox& box = form.picBox;
    box.setScaleMode(ui::PictureBox::Scale::Pixels);
    box.setBackColor(kBlack);
    box.setForeColor(kBlack);
    box.setFontSize(20);
    box.setCurrentX(10);
    box.setCurrentY(30);
    box.Print(QStringLiteral("8"));
    EXPECT_EQ(pixelsOf(box.Image(), kRgbBlack, box.Image().rect()), 100 * 100);

    box.setCurrentX(10);
    box.setCurrentY(30);
    // The outline is drawn in contrastingColour(kBlack), which is white by the Colours test, so
    // light pixels show up around the glyph.
    box.PrintOutlined(QStringLiteral("8"), ui::contrastingColour(kBlack));
    // A pixel counts as light when its grey value is above 127, halfway on the 0 to 255 scale.
    const auto lightPixels = [&](const QRect& area) {
        int light = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) light += qGray(box.Image().pixel(x, y)) > 127;
        }
        return light;
    };
    // The outline lies in the 40 x 40 square around the text's top-left corner (10, 30); no light
    // pixels appear above row 25 or in the right half.
    EXPECT_GT(lightPixels(QRect(0, 25, 40, 40)), 20);
    EXPECT_EQ(lightPixels(QRect(0, 0, 100, 25)), 0) << "only around the text";
    EXPECT_EQ(lightPixels(QRect(50, 0, 50, 100)), 0) << "only around the text";
}

// Each pair gives a colour, with red in its lowest byte, and the outline expected for it: black
// for light colours such as yellow and green, white for dark ones such as navy and red.
TEST(Colours, TheContrastingColourIsBlackOrWhiteByLightness) {
    const std::pair<long, long> cases[] = {
        {0x000000, 0xFFFFFF}, {0xFFFFFF, 0x000000}, {0x00FFFF, 0x000000},  // yellow
        {0x800000, 0xFFFFFF},                                              // navy
        {0x00FF00, 0x000000}, {0x0000FF, 0xFFFFFF},                        // green, red
    };
    for (const auto& [colour, outline] : cases) EXPECT_EQ(ui::contrastingColour(colour), outline) << colour;
}

// With AutoSize the loaded 40 x 30 picture sets the box's size in pixels, and Cls brings the
// picture back rather than a plain back colour.
TEST_F(DrawingControlsTest, PictureSizesAnAutoSizedBoxAndStaysUnderTheDrawings) {
    DrawingForm form;
    ui::PictureBox& box = form.picBox;
    box.setAutoSize(true);
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::green);
    const std::string folder = freshFolder("picture-box");
    ASSERT_TRUE(picture.save(QString::fromStdString(folder + "/green.png")));
    std::ofstream(folder + "/notes.txt") << "not a picture";

    // Twips (150, 150) are pixel (10, 10); the red point sits on top of the picture, and Cls
    // leaves only the picture's green.
    ASSERT_TRUE(box.LoadPicture(QString::fromStdString(folder + "/green.png")));
    EXPECT_EQ(box.size(), QSize(40, 30));
    box.PSet(150, 150, kRed);
    EXPECT_EQ(box.Image().pixel(10, 10), kRgbRed);
    box.Cls();
    EXPECT_EQ(pixelsOf(box.Image(), kRgbGreen, box.Image().rect()), 40 * 30);

    box.PSet(150, 150, kRed);
    // A file that is not an image makes LoadPicture return false and leaves both the drawing and
    // the picture in place.
    EXPECT_FALSE(box.LoadPicture(QString::fromStdString(folder + "/notes.txt")));
    EXPECT_EQ(box.Image().pixel(10, 10), kRgbRed);  // unchanged
    // keepImageAsPicture makes the current image, red point included, the picture that Cls
    // restores.
    box.keepImageAsPicture();
    box.Cls();
    EXPECT_EQ(box.Image().pixel(10, 10), kRgbRed);  // now part of the picture
}

}  // namespace
}  // namespace quovix::test
