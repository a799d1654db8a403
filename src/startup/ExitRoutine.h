#pragma once
// The exit routine on the program's own windows, and the start-up call that
// puts the error logger, the stopping routine and the exit routine in the
// places that wait for them. The steps themselves are in libUtilitiesVB.h.

namespace quovix {

namespace ui {
class QuovixForm;
}

// The program's normal way out. window is the calling window: only the run
// window passes itself (it is taken off the always-on-top level before the
// question); every other caller passes nullptr. A restart asks nothing more:
// its caller has asked. Returns only when the user declines, a restart fails,
// or after a reported error.
void EnderLUVB(ui::QuovixForm* window, bool restart);
// The program's orderly end after work that is done (start-up makes it the
// forms' orderly end): the exit routine's steps without its question.
void ProgramEndWithoutQuestion();

// Start-up calls this first of all: handled errors go to the error logger,
// the process-end hook to the stopping routine, every window's End (and the
// Reset's restart) to EnderLUVB.
void installErrorAndExitRoutines();

}  // namespace quovix
