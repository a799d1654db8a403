#include "shell/frmWizard.h"

#include <QCoreApplication>

namespace quovix {

FrmWizard::FrmWizard() : QuovixForm(QStringLiteral("frmWizard")) {
    cmdEnd.onClick = [this] { cmdEnd_Click(); };
}

void FrmWizard::Form_Load() {
    setWidth(9600);
    setHeight(6000);
    FrameButtons.Move(240, 4920, 9120, 840);
    cmdEnd.setTag(QStringLiteral("1"));
    cmdEnd.setCaption(QStringLiteral("End"));
    cmdEnd.Move(3360, 240, 2400, 480);
}

// Until the exit routine exists, End closes the program's event loop; main
// then unloads the windows.
void FrmWizard::cmdEnd_Click() {
    QCoreApplication::quit();
}

}  // namespace quovix
