#pragma once
// Writes the web diary's skeleton pages, weeks 201 to 300, into a folder
// the developer types, then ends the program.

#include "ui/Controls.h"
#include "ui/QuovixForm.h"

namespace quovix {

class FrmBlogGenerator : public ui::QuovixForm {
public:
    FrmBlogGenerator();

    ui::TextBox& txtDay = add<ui::TextBox>(this, "txtDay");
    ui::Label& lblFolder = add<ui::Label>(this, "lblFolder");
    ui::TextBox& txtFolder = add<ui::TextBox>(this, "txtFolder");
    ui::CommandButton& cmdStart = add<ui::CommandButton>(this, "cmdStart");
    ui::CommandButton& cmdEnd = add<ui::CommandButton>(this, "cmdEnd");

    // Writes every week's page, then ends the program. A folder that may not
    // take them is a message; a page the disk refuses (full, read-only) is
    // said once as a save's failure, naming it in the system's words, and
    // the pages after it are not tried. The program then stays open.
    void cmdStart_Click();
    void cmdEnd_Click();
};

inline FrmBlogGenerator& frmBlogGenerator() {
    return ui::formInstance<FrmBlogGenerator>();
}

}  // namespace quovix
