#pragma once
// The environment service window: never shown, it offers the windows where
// an Environment is chosen (Factory, Airlock, Workshop) the services of
// EnvironmentService on their combo boxes. Its work is all in the core.
//
// That work reads the Library through one hidden Library editor and one
// listing, a kind and a row at a time, and the Library lets window events run
// between its steps. A second choice taken meanwhile (the same row clicked
// again, another Environment, another class) would start a load inside the
// load under way: the inner one finds the ENVIRONMENTS kind already chosen and
// reads the half-filled list as it stands, then leaves the editor on the
// OBJECTS kind, whose list the outer one then reads as the Environments'. So
// while a service runs, the user's clicks and keys reach none of the windows
// but the boxes that wait for an answer (the summary advice among them).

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
