#pragma once
// Key handlers get the key codes and shift states the windows were written
// for (the Windows virtual-key numbers), not Qt's.

#include <QString>
#include <Qt>

namespace quovix::ui {

inline constexpr int vbKeyBack = 8;
inline constexpr int vbKeyTab = 9;
inline constexpr int vbKeyReturn = 13;
inline constexpr int vbKeyEscape = 27;
inline constexpr int vbKeySpace = 32;
inline constexpr int vbKeyF1 = 112;

inline constexpr int vbShiftMask = 1;
inline constexpr int vbCtrlMask = 2;
inline constexpr int vbAltMask = 4;

// The key code of a Qt key; 0 for a key the windows have no code for.
int keyCodeFromQtKey(int qtKey);

int shiftStateFromModifiers(Qt::KeyboardModifiers modifiers);

// The character code a key press types (KeyAscii): the code of its text's
// first character, or 13, 8, 9 and 27 for Enter, Backspace, Tab and Escape;
// 0 for a key that types nothing.
int keyAsciiOf(int qtKey, const QString& text);

}  // namespace quovix::ui
