#pragma once
// Connects the program's own logic to the window toolkit: yes/no questions
// become message boxes (through the modal helper), the event pump lets Qt
// handle pending events and the input hold keeps the user's clicks and keys
// from the program's windows meanwhile.

class QWidget;

namespace quovix::ui {

void installToolkitHooks();

// True on Qt's offscreen platform (the tests): nobody is there to answer a
// modal window, and the platform raises no windows.
bool runsOffscreen();

// The offscreen platform never activates a window again once it was hidden,
// nor a new box: this activates a shown window as a desktop would (on Qt
// versions that allow it; later ones activate by themselves).
void activateWindowOffscreen(QWidget& window);

}  // namespace quovix::ui
