/*
 * Translates Qt's key numbers, modifier flags and typed text into the Windows-style key codes,
 * shift masks and KeyAscii values that handlers expect: letters, digits and function keys by
 * range, other named keys by table.
 */
#include "ui/KeyCodes.h"

namespace quovix::ui {

namespace {

struct KeyPair {
    int qt;
    int code;
};

// keyCodeFromQtKey scans this table in order. Backtab and Enter map to the same codes as Tab and
// Return, so Shift+Tab and keypad Enter read as those keys.
constexpr KeyPair namedKeys[] = {
    {Qt::Key_Backspace, vbKeyBack},
    {Qt::Key_Tab, vbKeyTab},
    {Qt::Key_Backtab, vbKeyTab},
    {Qt::Key_Return, vbKeyReturn},
    {Qt::Key_Enter, vbKeyReturn},
    {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, vbKeyEscape},
    {Qt::Key_Space, vbKeySpace},
    {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},
    {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},
    {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},
};

}  // namespace

int keyCodeFromQtKey(int qtKey) {
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;  // the same numbers, 65 to 90
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return qtKey;  // 48 to 57
    // Function keys are contiguous in both numberings: F3 is Key_F1 + 2, which gives vbKeyF1 + 2 =
    // 114.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return vbKeyF1 + (qtKey - Qt::Key_F1);
    for (const KeyPair& pair : namedKeys) {
        if (pair.qt == qtKey) return pair.code;
    }
    // Any key that falls outside the ranges and has no table row gets 0.
    return 0;
}

int shiftStateFromModifiers(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= vbShiftMask;
    if (modifiers & Qt::ControlModifier) shift |= vbCtrlMask;
    if (modifiers & Qt::AltModifier) shift |= vbAltMask;
    return shift;
}

int keyAsciiOf(int qtKey, const QString& text) {
    // The typed text takes precedence, so Shift+A gives 'A' (65) and a lowercase a gives 97,
    // although both have the same key code.
    if (!text.isEmpty()) return text.at(0).unicode();
    switch (qtKey) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return vbKeyReturn;
        case Qt::Key_Backspace:
            return vbKeyBack;
        case Qt::Key_Tab:
            return vbKeyTab;
        case Qt::Key_Escape:
            return vbKeyEscape;
        default:
            return 0;
    }
}

}  // namespace quovix::ui
