#pragma once
// Installs the real desktop services (the Qt ones and the Linux system facts)
// in place of the fakes. Call once, after the application object exists.

namespace quovix::platform {

void installQtServices();

}  // namespace quovix::platform
