#pragma once
// The desktop services that core code reaches without knowing Qt. Start-up
// installs the real ones (installQtServices); until then, and after reset(),
// in-memory fakes stand in, so core code and tests run with nothing installed.

namespace quovix::platform {

class Clipboard;
class FileAssociations;
class Printing;
class ProcessStarter;
class ScreenInfo;
class SettingsStore;
class SoundPlayer;
class SystemInfo;
class TextViewer;
class WebOpener;
struct FakeServices;

struct Services {
    SettingsStore* settings = nullptr;
    FileAssociations* associations = nullptr;
    TextViewer* textViewer = nullptr;
    WebOpener* web = nullptr;
    SoundPlayer* sound = nullptr;
    SystemInfo* system = nullptr;
    ScreenInfo* screen = nullptr;
    Clipboard* clipboard = nullptr;
    Printing* printing = nullptr;
    ProcessStarter* processes = nullptr;
};

// The services in use; every member is set.
const Services& services();

// Replaces the services that are set in the argument; the others stay. The
// caller keeps the objects alive while they are installed.
void install(const Services& replacements);

// Back to a fresh set of fakes (tests call this between cases).
void reset();

// The fakes that reset() installed, for tests to script and inspect.
FakeServices& fakes();

}  // namespace quovix::platform
