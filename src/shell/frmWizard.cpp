#include "shell/frmWizard.h"

#include <QCoreApplication>

#include "common/ErrorReport.h"
#include "forms/libFormHandler.h"
#include "shell/frmReception.h"

namespace quovix {

FrmWizard::FrmWizard() : QuovixForm(QStringLiteral("frmWizard")) {
    cmdContinue.onClick = [this] { cmdContinue_Click(); };
    cmdEnd.onClick = [this] { cmdEnd_Click(); };
}

void FrmWizard::Form_Load() {
    setWidth(9600);
    setHeight(6000);
    FrameButtons.Move(240, 4920, 9120, 840);
    cmdContinue.setTag(QStringLiteral("1"));
    cmdContinue.setCaption(QStringLiteral("Continue"));
    cmdContinue.setBackColor(ui::colourActNext);
    cmdEnd.setTag(QStringLiteral("4"));
    cmdEnd.setCaption(QStringLiteral("End"));
    FrameLayoutLFH(*this, FrameButtons);
}

void FrmWizard::cmdContinue_Click() {
    try {
        FrmReception& reception = frmReception();
        reception.frmCalledByFP = this;
        frmNextFP = &reception;
        Hide();
        reception.Show();
    } catch (...) {
        reportCurrentException("cmdContinue_Click", "frmWizard", true);
    }
}

// Until the exit routine exists, End closes the program's event loop; main
// then unloads the windows.
void FrmWizard::cmdEnd_Click() {
    QCoreApplication::quit();
}

}  // namespace quovix
