#pragma once
// The one place where the program puts its windows and services behind the
// hooks, providers and openers that the lower folders declare for the higher
// ones. app/main.cpp calls it before Main; a test may call it without any
// window being shown, since every hook reaches its window only when used.

namespace quovix {

void installProgramHooks();

// Within it: the Information window behind every window's Information
// button, and the start-up windows the shell opens (the constants window,
// Quality Control). Window tests install these alone.
void installShellWindows();

}  // namespace quovix
