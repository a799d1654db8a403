#pragma once
// Shows which program the desktop opens files of a typed extension with,
// optionally leaving the user's own settings out.

#include "ui/Controls.h"
#include "ui/QuovixForm.h"

class QResizeEvent;

namespace quovix {

class FrmDilettante : public ui::QuovixForm {
public:
    FrmDilettante();

    ui::Label& Label1 = add<ui::Label>(this, "Label1");
    ui::TextBox& txtExt = add<ui::TextBox>(this, "txtExt");
    ui::CheckBox& chkIgnoreHKCU = add<ui::CheckBox>(this, "chkIgnoreHKCU");
    ui::CommandButton& cmdQuery = add<ui::CommandButton>(this, "cmdQuery");
    ui::Label& Label2 = add<ui::Label>(this, "Label2");
    ui::TextBox& txtAssociation = add<ui::TextBox>(this, "txtAssociation");

    void cmdQuery_Click();
    // The height is fixed and the width has a least; the answer box runs
    // along the foot, 4 pixels in from either side.
    void Form_Resize();

protected:
    void resizeEvent(QResizeEvent* event) override;
};

inline FrmDilettante& frmDilettante() {
    return ui::formInstance<FrmDilettante>();
}

}  // namespace quovix
