#pragma once
// The layout the mark-up and picture-numbering windows share: From and To
// on the first two rows, a short third box below them, then Start and End;
// the ordinary Close box; centred on the screen.

#include <QString>

#include "ui/Controls.h"
#include "ui/QuovixForm.h"

namespace quovix {

struct FromToControls {
    ui::Label& lblFrom;
    ui::TextBox& txtReadFolder;
    ui::Label& lblTo;
    ui::TextBox& txtWriteFolder;
    ui::Label& Label1;
    ui::TextBox& thirdBox;
    ui::CommandButton& cmdStart;
    ui::CommandButton& cmdEnd;
};

// Lays the window out for `height` twips (what lies below the buttons is the
// caller's), with the texts the boxes start with.
void layOutFromToWindow(ui::QuovixForm& window, const FromToControls& controls, double height,
                        const QString& from, const QString& to, const QString& thirdCaption,
                        const QString& thirdText);

// Where the rows end: the caller's own controls go below.
inline constexpr double kFromToRowsHeight = 1920;

}  // namespace quovix
