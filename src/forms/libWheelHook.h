#pragma once
// Mouse-wheel forwarding: a hooked window hands every turn of the wheel over
// it to its own MouseWheel member (key state, rotation and cursor position in
// screen pixels), which as a rule passes it on to MouseWheelLGH with itself.
// A turn that scrolled a grid is used up, so that the grid's own scrolling
// does not add to it; every other event goes on as usual. A hook stays on its
// window as long as the window exists.
//
//     void frmLibrary::Form_Load() { hookWheelWhenRunningAsExe(*this); ... }
//     void frmLibrary::MouseWheel(int MouseKeys, int Rotation, int Xpos, int Ypos) {
//         MouseWheelLGH(*this, MouseKeys, Rotation, Xpos, Ypos);
//     }

class QWheelEvent;
class QWidget;

namespace quovix {

namespace ui {
class FlexGrid;
class QuovixForm;
}  // namespace ui

// Hooks the window; hooking it again changes nothing.
void WheelHookLWH(ui::QuovixForm& form);
// The windows hook themselves only when the program runs as its built executable.
void hookWheelWhenRunningAsExe(ui::QuovixForm& form);
bool isWheelHooked(const ui::QuovixForm& form);

// A wheel event over the hooked window: calls its MouseWheel when the cursor
// is over it. True when the event is used up (a grid scrolled, or an error).
bool WindowProcLWH(ui::QuovixForm& form, const QWheelEvent& event);

// The first loaded window that is this widget; nullptr when none is.
ui::QuovixForm* GetFormLWH(const QWidget* window);

// True when the screen point lies in the widget's rectangle, all four edges
// included: left <= x <= left + width and top <= y <= top + height.
bool IsOverLWH(const QWidget& widget, int x, int y);

// Moves the grid's TopRow one wheel step (scrollGridByWheel).
void FlexGridScroll_LWH(ui::FlexGrid& grid, int rotation);

// The window side of MouseWheelLGH: the first visible grid of the window, in
// its control order, under the cursor scrolls; with none, the caption says
// which way the wheel turned.
void MouseWheelLGH(ui::QuovixForm& form, int MouseKeys, int Rotation, int Xpos, int Ypos);

// The key state of a wheel turn as the windows know it: 1 left, 2 right and
// 16 middle button, 4 Shift, 8 Ctrl, 32 and 64 the extra buttons.
int wheelKeyState(const QWheelEvent& event);

}  // namespace quovix
