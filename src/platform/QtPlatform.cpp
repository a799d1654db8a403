/*
 * Builds one instance of each Qt-backed service and the Linux system-info object, and hands their
 * addresses to install.
 */
#include "platform/QtPlatform.h"

#include "platform/LinuxSystemInfo.h"
#include "platform/PlatformServices.h"
#include "platform/QtClipboard.h"
#include "platform/QtFileAssociations.h"
#include "platform/QtPrinting.h"
#include "platform/QtProcessStarter.h"
#include "platform/QtScreenInfo.h"
#include "platform/QtSettingsStore.h"
#include "platform/QtSoundPlayer.h"
#include "platform/QtTextViewer.h"
#include "platform/QtWebOpener.h"

namespace quovix::platform {

namespace {

struct QtServices {
    QtSettingsStore settings;
    QtFileAssociations associations;
    QtTextViewer textViewer;
    QtWebOpener web;
    QtSoundPlayer sound;
    LinuxSystemInfo system;
    QtScreenInfo screen;
    QtClipboard clipboard;
    QtPrinting printing;
    QtProcessStarter processes;
};

}  // namespace

void installQtServices() {
    // A function-local static is built on the first call and kept until the program ends, so the
    // pointers given to install stay valid. A second call installs the same objects again.
    static QtServices real;
    install({&real.settings, &real.associations, &real.textViewer, &real.web, &real.sound, &real.system,
             &real.screen, &real.clipboard, &real.printing, &real.processes});
}

}  // namespace quovix::platform
