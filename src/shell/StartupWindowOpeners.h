#pragma once
// The start-up windows that the shell opens: the constants window (from the
// Information window) and Quality Control (a place of Reception). They stand
// above the shell, so start-up installs the way to them; until then they are
// not there (nullptr) and the buttons that open them do nothing.

#include <functional>

namespace quovix {

namespace ui {
class QuovixForm;
}

struct StartupWindowOpeners {
    std::function<ui::QuovixForm*()> programConstants;  // frmQuovixConstants
    std::function<ui::QuovixForm*()> qualityControl;    // frmQualityControl
};

void setStartupWindowOpeners(StartupWindowOpeners openers);
bool startupWindowOpenersInstalled();

// The window, loaded when needed; nullptr until start-up has installed it.
ui::QuovixForm* programConstantsWindow();
ui::QuovixForm* qualityControlWindow();

}  // namespace quovix
