/*
 * Window-side wrappers that forward each request to EnvironmentService, each keeping a
 * ui::UserInputHeld alive for the whole call.
 */
#include "language/frmProxy.h"

#include "language/CurrentEnvironment.h"
#include "language/EnvironmentService.h"
#include "ui/ModalHelper.h"

namespace quovix {

FrmProxy::FrmProxy() : QuovixForm(QStringLiteral("frmProxy")) {
    setCaption(QStringLiteral(" "));
}

void FrmProxy::Form_Load() {
    ProxyFormLoad();
}

void FrmProxy::FillEnvironmentComboBox(ui::ComboBox& cmbEnvironment) {
    const ui::UserInputHeld held;
    // The text is saved before Clear and put back after it, so what the box showed survives the
    // refill.
    const QString text = cmbEnvironment.Text();
    cmbEnvironment.Clear();
    cmbEnvironment.setText(text);
    cmbEnvironment.setFocus();
    for (const std::string& item : quovix::FillEnvironmentComboBox(lngMethodClassGP)) {
        cmbEnvironment.AddItem(QString::fromStdString(item));
    }
}

// The combo box is not used; only the short name reaches the service.
bool FrmProxy::CurrentQuosCreation(ui::ComboBox&, const std::string& strShortName) {
    const ui::UserInputHeld held;
    return quovix::CurrentQuosCreation(strShortName);
}

bool FrmProxy::FillCurrentMethodArray() {
    const ui::UserInputHeld held;
    return quovix::FillCurrentMethodArray();
}

}  // namespace quovix
