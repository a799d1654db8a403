/*
 * Tests ProportionalResize on a form holding one frame with a label inside it. The first
 * FormResize call records every control's place and font size. Later calls scale each control from
 * that record by the ratio of the current form size to the recorded one, and leave fonts alone.
 * The tests also cover the cases where the resizer does nothing or records afresh, and the two
 * hooks a form can set: a per-control axes rule and its own placement.
 */
#include "PatternTestForm.h"
#include "forms/ProportionalResize.h"

namespace quovix::test {
namespace {

using ProportionalResizeTest = PatternTest;

struct ResizeForm : BareForm {
    ResizeForm() {
        setWidth(6000);
        setHeight(3000);
        Frame1.Move(300, 600, 3000, 1500);
        lblInside.Move(150, 300, 1200, 240);
        lblInside.setFontSize(12);
    }
    ui::Frame& Frame1 = add<ui::Frame>(this, "Frame1");
    ui::Label& lblInside = add<ui::Label>(&Frame1, "lblInside");
};

// Width goes from 6000 to 12000 (×2) and height from 3000 to 4500 (×1.5). So Frame1 moves from
// left 300 and top 600 to 600 and 900, and grows from 3000×1500 to 6000×2250.
TEST_F(ProportionalResizeTest, ScalesFromTheFirstRecordingAndNeverTheFonts) {
    ResizeForm form;
    ProportionalResize resize;
    resize.FormResize(form, false);  // the first call records the design
    EXPECT_EQ(resize.lngResizeCount, 1);
    EXPECT_EQ(resize.dblFormWidthRecorded, 6000);
    ASSERT_EQ(resize.recordedPlaces().size(), form.controls().size());
    // The second recorded place is lblInside's, with its font size of 12.
    EXPECT_EQ(resize.recordedPlaces()[1].fontSize, 12);

    form.setWidth(12000);
    form.setHeight(4500);
    resize.FormResize(form, false);
    EXPECT_EQ(form.Frame1.Left(), 600);
    EXPECT_EQ(form.Frame1.Width(), 6000);
    EXPECT_EQ(form.Frame1.Top(), 900);
    EXPECT_EQ(form.Frame1.Height(), 2250);
    EXPECT_EQ(form.lblInside.Width(), 2400);
    EXPECT_EQ(form.lblInside.Top(), 450);
    EXPECT_EQ(form.lblInside.FontSize(), 12);

    // Back to the recorded size: the design again, not a product of ratios.
    form.setWidth(6000);
    form.setHeight(3000);
    resize.FormResize(form, false);
    EXPECT_EQ(form.Frame1.Width(), 3000);
    EXPECT_EQ(form.lblInside.Left(), 150);
    EXPECT_EQ(resize.lngResizeCount, 3);
}

// While the window is minimised, FormResize changes nothing and does not count the call. Passing
// true records the layout as it now stands, with form width 12000 and Frame1 width 4050. Halving
// the width then gives 4050 × 0.5 = 2025.
TEST_F(ProportionalResizeTest, NothingWhileMinimisedAndANewBaseOnRequest) {
    ResizeForm form;
    ProportionalResize resize;
    resize.FormResize(form, false);
    form.setWindowState(Qt::WindowMinimized);
    form.setWidth(12000);
    resize.FormResize(form, false);
    EXPECT_EQ(form.Frame1.Width(), 3000);
    EXPECT_EQ(resize.lngResizeCount, 1) << "a minimised window does not even count";

    form.setWindowState(Qt::WindowNoState);
    form.Frame1.setWidth(4050);
    resize.FormResize(form, true);  // the layout shown becomes the base
    EXPECT_EQ(resize.dblFormWidthRecorded, 12000);
    form.setWidth(6000);
    resize.FormResize(form, false);
    EXPECT_EQ(form.Frame1.Width(), 2025);
}

TEST_F(ProportionalResizeTest, AWindowsExceptionsKeepTheirAxesOrTheirOwnPlacement) {
    ResizeForm form;
    ProportionalResize resize;
    // Every control scales across; only controls outside Frame1 also scale down.
    resize.setAxesRule([&form](const ui::Control& control) {
        return ProportionalResize::Axes{true, control.Container() != &form.Frame1};
    });
    int placedByWindow = 0;
    // Own placement runs on both calls, the recording one included, so the count reaches 2.
    // Answering true skips the ordinary scaling, which leaves Frame1's width at 3000. Its left
    // becomes 300 × 2 + 15 = 615.
    resize.setOwnPlacement([&](ui::Control& control, const RecordedControlPlace& was, double across, double) {
        if (&control != &form.Frame1) return false;
        ++placedByWindow;
        control.setLeft(static_cast<double>(scaledTwips(across, was.left)) + 15);
        return true;
    });
    resize.FormResize(form, false);
    form.setWidth(12000);
    form.setHeight(6000);
    resize.FormResize(form, false);
    EXPECT_EQ(placedByWindow, 2);
    EXPECT_EQ(form.Frame1.Left(), 615);
    EXPECT_EQ(form.Frame1.Width(), 3000) << "placed by the window alone";
    EXPECT_EQ(form.lblInside.Width(), 2400);
    // lblInside sits inside Frame1, so it scales only across: its width becomes 1200 × 2, while
    // its top and height keep their recorded values.
    EXPECT_EQ(form.lblInside.Top(), 300) << "inside Frame1 only across";
    EXPECT_EQ(form.lblInside.Height(), 240);
}

}  // namespace
}  // namespace quovix::test
