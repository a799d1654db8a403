#pragma once
// Connects the program's own logic to the window toolkit: yes/no questions
// become message boxes (through the modal helper) and the event pump lets Qt
// handle pending events.

namespace quovix::ui {

void installToolkitHooks();

// True on Qt's offscreen platform (the tests): nobody is there to answer a
// modal window, and the platform raises no windows.
bool runsOffscreen();

}  // namespace quovix::ui
