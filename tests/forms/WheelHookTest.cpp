/*
 * Drives the mouse wheel hook on a window with two overlapping grids and a label, sending
 * QWheelEvents to the widget under a point as the desktop would. WheelForm records each call of
 * its MouseWheel handler before passing it to MouseWheelLGH, so a test can tell whether a turn
 * reached the handler and with which keys and screen position. WheelSpy shows whether an event
 * went on to a widget after the hook. The fixture shows the window before each test, then unloads
 * all forms and clears the running-as-program flag afterwards, so hooks and settings do not carry
 * into the next test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <vector>

#include "common/ErrorReport.h"
#include "forms/libWheelHook.h"
#include "services/libUtilitiesVB.h"
#include "support/QtTestSupport.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/QuovixForm.h"

namespace quovix::test {
namespace {

// A Library-like window: two overlapping grids and a label. Each grid moves one
// row per wheel step (2000 twips high, a 240-twip fixed row) and has 100 rows.
class WheelForm : public ui::QuovixForm {
public:
    WheelForm() : QuovixForm(QStringLiteral("frmLibrary")) {
        resize(600, 400);
        Grid1.Move(300, 300, 4500, 2000);
        Grid2.Move(3000, 1500, 4500, 2000);
        lblTitle.Move(300, 4500, 3000, 300);
        // Each grid starts at TopRow 1, so the tests count single steps from there.
        for (ui::FlexGrid* grid : {&Grid1, &Grid2}) grid->grid().setRows(100);
    }

    ui::FlexGrid& Grid1 = add<ui::FlexGrid>(this, "Grid1");
    ui::FlexGrid& Grid2 = add<ui::FlexGrid>(this, "Grid2");
    ui::Label& lblTitle = add<ui::Label>(this, "lblTitle");

    struct Turn {
        int keys, rotation, x, y;
    };
    std::vector<Turn> turns;

    // Records the turn before forwarding, so turns counts every call that reached the handler,
    // even one that scrolled no grid.
    void MouseWheel(int MouseKeys, int Rotation, int Xpos, int Ypos) override {
        turns.push_back({MouseKeys, Rotation, Xpos, Ypos});
        MouseWheelLGH(*this, MouseKeys, Rotation, Xpos, Ypos);
    }
};

// Counts the wheel events that reach a widget.
class WheelSpy : public QObject {
public:
    explicit WheelSpy(QWidget& widget) { widget.installEventFilter(this); }
    int seen = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Wheel) ++seen;
        // Returning false lets every event carry on, so counting never changes what the widget
        // receives.
        return false;
    }
};

class WheelHookTest : public ::testing::Test {
protected:
    void SetUp() override {
        clearRecordedErrors();
        form.move(40, 30);
        form.Show();
        // Lets the shown window settle its geometry before the tests map points with childAt and
        // mapToGlobal.
        QApplication::processEvents();
    }
    void TearDown() override {
        ui::QuovixForm::unloadAll();
        setRunningAsExe(false);
        clearRecordedErrors();
    }

    // Turns the wheel over a point of the window, as the desktop would: the
    // event goes to the widget under the cursor.
    void turnWheel(QPoint inWindow, int rotation, QPoint angle = {}, Qt::KeyboardModifiers modifiers = {},
                   Qt::MouseButtons buttons = {}) {
        // childAt gives the child under the point, so where Grid2 overlaps Grid1 the event goes to
        // Grid2; over no child, the window itself receives it.
        QWidget* target = form.childAt(inWindow);
        if (!target) target = &form;
        const QPointF local = target->mapFrom(&form, inWindow);
        const QPointF global = form.mapToGlobal(inWindow);
        // A null angle becomes a vertical turn of the given rotation, so most tests pass only the
        // rotation.
        if (angle.isNull()) angle = QPoint(0, rotation);
        QWheelEvent event(local, global, QPoint(), angle, buttons, modifiers, Qt::NoScrollPhase, false);
        // sendEvent delivers at once, so checks made straight after a call see its effect.
        QApplication::sendEvent(target, &event);
    }

    QPoint centreOf(const QWidget& widget) const { return widget.geometry().center(); }

    WheelForm form;
};

TEST_F(WheelHookTest, HooksOnlyWhenRunningAsTheBuiltProgram) {
    setRunningAsExe(false);
    hookWheelWhenRunningAsExe(form);
    EXPECT_FALSE(isWheelHooked(form));
    turnWheel(centreOf(form.Grid1), -120);
    EXPECT_TRUE(form.turns.empty());

    setRunningAsExe(true);
    hookWheelWhenRunningAsExe(form);
    EXPECT_TRUE(isWheelHooked(form));
    WheelHookLWH(form);  // hooking again changes nothing
    form.Grid1.grid().setTopRow(1);
    // Exactly one turn is recorded, so hooking twice did not deliver the turn twice.
    turnWheel(centreOf(form.Grid1), -120);
    EXPECT_EQ(form.turns.size(), 1u);
}

TEST_F(WheelHookTest, AWheelTurnOverAGridScrollsItOneStepAndIsUsedUp) {
    WheelHookLWH(form);
    WheelSpy cells(*form.Grid1.viewport());
    const QPoint over = centreOf(form.Grid1) - QPoint(40, 0);
    turnWheel(over, -120);
    EXPECT_EQ(cells.seen, 0) << "used up before the grid saw it";
    EXPECT_EQ(form.Grid1.grid().TopRow(), 2) << "one step, and nothing added by the view's own scrolling";
    // The scroll bar counts from 0, one below TopRow.
    EXPECT_EQ(form.Grid1.verticalScrollBar()->value(), 1);
    // A turn twice the size still moves only one row.
    turnWheel(over, -240);
    EXPECT_EQ(form.Grid1.grid().TopRow(), 3);
    // Three upward steps from row 3 stop at row 1 and go no further.
    turnWheel(over, 120);
    turnWheel(over, 120);
    turnWheel(over, 120);
    EXPECT_EQ(form.Grid1.grid().TopRow(), 1);
    EXPECT_EQ(form.Grid2.grid().TopRow(), 1);
    // A turn that scrolled a grid leaves the caption as it was.
    EXPECT_EQ(form.windowTitle(), ui::patternCaption("frmLibrary"));

    ASSERT_EQ(form.turns.size(), 5u);
    const QPoint global = form.mapToGlobal(over);
    EXPECT_EQ(form.turns[0].rotation, -120);
    // Xpos and Ypos are screen coordinates, not window ones.
    EXPECT_EQ(form.turns[0].x, global.x());
    EXPECT_EQ(form.turns[0].y, global.y());
}

TEST_F(WheelHookTest, WithoutTheHookTheViewScrollsByItself) {
    turnWheel(centreOf(form.Grid1) - QPoint(40, 0), -120);
    EXPECT_TRUE(form.turns.empty());
    EXPECT_GT(form.Grid1.grid().TopRow(), 2) << "the view's own step, followed by the model";
}

TEST_F(WheelHookTest, OnlyTheFirstGridInControlOrderScrolls) {
    WheelHookLWH(form);
    // Grid2 lies over Grid1 here; the cursor is over both.
    const QPoint overBoth = form.Grid2.geometry().topLeft() + QPoint(20, 40);
    // Grid1 comes first in control order, so it takes the turn even though the event lands on
    // Grid2.
    ASSERT_TRUE(form.Grid1.geometry().contains(overBoth));
    turnWheel(overBoth, -120);
    EXPECT_EQ(form.Grid1.grid().TopRow(), 2);
    EXPECT_EQ(form.Grid2.grid().TopRow(), 1);
}

TEST_F(WheelHookTest, AwayFromTheGridsTheCaptionSaysWhichWay) {
    WheelHookLWH(form);
    WheelSpy label(form.lblTitle);
    turnWheel(centreOf(form.lblTitle), 120);
    EXPECT_EQ(label.seen, 1) << "a turn that scrolled no grid goes on as usual";
    EXPECT_EQ(form.windowTitle(), "Form Scroll Up");
    // A point near the window's far corner lies over no control.
    turnWheel(QPoint(590, 390), -120);
    EXPECT_EQ(form.windowTitle(), "Form Scroll Down");
    EXPECT_EQ(form.Grid1.grid().TopRow(), 1);
    EXPECT_EQ(form.turns.size(), 2u);
}

TEST_F(WheelHookTest, AHiddenGridDoesNotScroll) {
    WheelHookLWH(form);
    form.Grid1.setVisible(false);
    turnWheel(centreOf(form.Grid1) - QPoint(40, 0), -120);
    EXPECT_EQ(form.Grid1.grid().TopRow(), 1);
    EXPECT_EQ(form.windowTitle(), "Form Scroll Down");
}

TEST_F(WheelHookTest, ASidewaysTurnPassesByAndTheKeyStateIsForwarded) {
    WheelHookLWH(form);
    // A purely sideways turn has no vertical rotation and never reaches MouseWheel.
    turnWheel(centreOf(form.lblTitle), 0, QPoint(120, 0));
    EXPECT_TRUE(form.turns.empty());
    turnWheel(centreOf(form.lblTitle), 120, {}, Qt::ShiftModifier | Qt::ControlModifier,
              Qt::LeftButton | Qt::MiddleButton);
    ASSERT_EQ(form.turns.size(), 1u);
    // The two modifiers and the two buttons each add one flag to MouseKeys.
    EXPECT_EQ(form.turns[0].keys, 0x01 | 0x04 | 0x08 | 0x10);
}

TEST_F(WheelHookTest, EdgesCountAsOverAndWindowsLeftOfThePrimaryScreenWork) {
    const QPoint topLeft = form.Grid1.mapToGlobal(QPoint(0, 0));
    const int right = topLeft.x() + form.Grid1.width();
    const int bottom = topLeft.y() + form.Grid1.height();
    // right and bottom lie one pixel past the grid's last pixel, yet still count as over it; one
    // pixel further does not.
    EXPECT_TRUE(IsOverLWH(form.Grid1, right, bottom));
    EXPECT_TRUE(IsOverLWH(form.Grid1, topLeft.x(), topLeft.y()));
    EXPECT_FALSE(IsOverLWH(form.Grid1, right + 1, bottom));
    EXPECT_FALSE(IsOverLWH(form.Grid1, topLeft.x() - 1, topLeft.y()));
    // GetFormLWH gives the form for the form itself and nullptr for a control inside it.
    EXPECT_EQ(GetFormLWH(&form), &form);
    EXPECT_EQ(GetFormLWH(&form.Grid1), nullptr);

    WheelHookLWH(form);
    // Negative screen coordinates must still find the grid under the cursor.
    form.move(-700, -500);
    QApplication::processEvents();
    ASSERT_LT(form.Grid1.mapToGlobal(QPoint(0, 0)).x(), 0);
    turnWheel(centreOf(form.Grid1) - QPoint(40, 0), -120);
    EXPECT_EQ(form.Grid1.grid().TopRow(), 2);
}

}  // namespace
}  // namespace quovix::test
