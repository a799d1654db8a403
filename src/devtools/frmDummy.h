#pragma once
// An empty copy of the Office window's heading that announces its own
// loading. Escape or the desktop's close request closes it.

#include "ui/Controls.h"
#include "ui/QuovixForm.h"

namespace quovix {

class FrmDummy : public ui::QuovixForm {
public:
    FrmDummy();

    ui::Label& lblTitle = add<ui::Label>(this, "lblTitle");
    ui::Label& lblExplanation = add<ui::Label>(this, "lblExplanation");

    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
};

inline FrmDummy& frmDummy() {
    return ui::formInstance<FrmDummy>();
}

}  // namespace quovix
