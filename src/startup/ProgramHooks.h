#pragma once
// The one place where the program puts its windows and services behind the
// hooks, providers and openers that the lower folders declare for the higher
// ones. app/main.cpp calls it before Main; a test may call it without any
// window being shown, since every hook reaches its window only when used.

namespace quovix {

void installProgramHooks();

}  // namespace quovix
