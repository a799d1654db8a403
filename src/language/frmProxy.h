#pragma once
// The environment service window: never shown, it offers the windows where
// an Environment is chosen (Factory, Airlock, Workshop) the services of
// EnvironmentService on their combo boxes. Its work is all in the core.

#include <string>

#include "ui/Controls.h"
#include "ui/QuovixForm.h"

namespace quovix {

class FrmProxy : public ui::QuovixForm {
public:
    FrmProxy();

    void Form_Load() override;

    // Lists the Environments that offer the current class in the caller's
    // combo box; the box keeps its text and takes the focus.
    void FillEnvironmentComboBox(ui::ComboBox& cmbEnvironment);
    // Builds the current Environment; false (none chosen) when it is refused.
    bool CurrentQuosCreation(ui::ComboBox& cmbEnvironment, const std::string& strShortName);
    // Compiles the current Methods; false when any could not be compiled.
    bool FillCurrentMethodArray();
};

inline FrmProxy& frmProxy() {
    return ui::formInstance<FrmProxy>();
}

}  // namespace quovix
