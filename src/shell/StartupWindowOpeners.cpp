/*
 * Keeps one process-wide set of window openers that setStartupWindowOpeners replaces whole; each
 * window accessor calls its opener, or gives nullptr while that opener is empty.
 */
#include "shell/StartupWindowOpeners.h"

#include <utility>

namespace quovix {

namespace {

StartupWindowOpeners& installedOpeners() {
    static StartupWindowOpeners openers;
    return openers;
}

ui::QuovixForm* openedBy(const std::function<ui::QuovixForm*()>& opener) {
    return opener ? opener() : nullptr;
}

}  // namespace

void setStartupWindowOpeners(StartupWindowOpeners openers) {
    installedOpeners() = std::move(openers);
}

bool startupWindowOpenersInstalled() {
    // Installed means both openers are set; one opener alone still counts as not installed.
    return installedOpeners().programConstants && installedOpeners().qualityControl;
}

ui::QuovixForm* programConstantsWindow() {
    return openedBy(installedOpeners().programConstants);
}

ui::QuovixForm* qualityControlWindow() {
    return openedBy(installedOpeners().qualityControl);
}

}  // namespace quovix
