/*
 * Shows the naming window and passes it the kind of set through lngTypeOfFileWriteGP, an empty
 * name box, the trial and step counts, and the window to return to.
 */
#include "trials/TrialSetHandOver.h"

#include "display/TrialSetNaming.h"
#include "display/frmTrialPlayerSave.h"
#include "ui/QuovixForm.h"

namespace quovix {

void openTrialSetNaming(ui::QuovixForm* returnTo, std::int32_t trials, std::int32_t steps,
                        std::int32_t typeOfFile) {
    FrmTrialPlayerSave& naming = frmTrialPlayerSave();
    naming.Show();
    lngTypeOfFileWriteGP = typeOfFile;
    naming.txtName.setText(QString());
    naming.lngTrialsFP = trials;
    naming.lngStepsFP = steps;
    naming.frmCalledByFP = returnTo;
}

}  // namespace quovix
