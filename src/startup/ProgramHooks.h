#pragma once
// The one place where the program puts its windows and services behind the
// hooks, providers and openers that the lower folders declare for the higher
// ones. app/main.cpp calls it before Main; a test may call it without any
// window being shown, since every hook reaches its window only when used.

#include <vector>

namespace quovix {

void installProgramHooks();

// Every hook, provider and opener that a lower folder declares for a higher
// one, and whether it is installed now. A few wait for a window that is not
// built yet: `awaitedWindow` names it, and that window's installation then
// goes into installProgramHooks.
struct ProgramHook {
    const char* name;
    bool installed;
    const char* awaitedWindow = nullptr;
};
std::vector<ProgramHook> programHooks();

// Within it: the Information window behind every window's Information
// button, and the start-up windows the shell opens (the constants window,
// Quality Control). Window tests install these alone.
void installShellWindows();

}  // namespace quovix
