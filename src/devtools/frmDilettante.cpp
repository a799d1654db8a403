/*
 * Shows which program the desktop opens files of a typed extension with, using
 * AssociatedExecutableLFE. The window's height is fixed and its width has a lower limit, set both
 * through Qt's size limits and again in Form_Resize after every resize event, which also stretches
 * the answer box to the window's width.
 */
#include "devtools/frmDilettante.h"

#include <QResizeEvent>

#include "forms/libFormHandler.h"
#include "services/libFileExtension.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"

namespace quovix {

namespace {

// Both sizes are in twips; the margin is in pixels and is converted when it is used.
constexpr long kDilettanteHeight = 1935;
constexpr long kDilettanteLeastWidth = 6435;
constexpr int kDilettanteMarginPixels = 4;

}  // namespace

FrmDilettante::FrmDilettante() : QuovixForm(QStringLiteral("frmDilettante")) {
    // The dialog face for the window and each of its controls.
    setFont(ui::windowFont(QStringLiteral("Tahoma"), 9));
    // Each control gets the font on its own as well as the window.
    for (ui::Control* control : controls()) {
        control->setFontName(QStringLiteral("Tahoma"));
        control->setFontSize(9);
    }
    setCaption(QStringLiteral("Query by File Extension"));
    setCloseBox(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);  // sizable
    Label1.setCaption(QStringLiteral("File extension (.txt, etc.)"));
    Label1.Move(120, 150, 2040, 285);
    txtExt.Move(2220, 120, 1200, 315);
    chkIgnoreHKCU.setCaption(QStringLiteral("Ignore per-user"));
    chkIgnoreHKCU.Move(3540, 135, 1560, 285);
    cmdQuery.setCaption(QStringLiteral("Query"));
    cmdQuery.setDefaultButton(true);
    cmdQuery.Move(5160, 90, 1155, 375);
    Label2.setCaption(QStringLiteral("Is associated with:"));
    Label2.Move(120, 630, 2400, 285);
    // Locked, so the answer can be selected but not typed over.
    txtAssociation.setLocked(true);
    txtAssociation.Move(60, 945, 6315, 315);
    // The desktop holds the shape while the edges are dragged; Form_Resize
    // keeps it whatever else resizes the window.
    setMinimumWidth(ui::pixelsFromTwips(kDilettanteLeastWidth));
    setFixedHeight(ui::pixelsFromTwips(kDilettanteHeight));
    // The window starts at its least width.
    setWidth(kDilettanteLeastWidth);

    cmdQuery.onClick = [this] { cmdQuery_Click(); };
    FormCentreAbsoluteLFH(*this);
}

void FrmDilettante::cmdQuery_Click() {
    txtAssociation.setText(QString::fromStdString(
        AssociatedExecutableLFE(txtExt.Text().toStdString(), chkIgnoreHKCU.Value() == 1)));
}

void FrmDilettante::Form_Resize() {
    // While minimized, the window's size would otherwise be forced back.
    if (isMinimized()) return;
    // Setting the size here raises another resize. That second pass finds the size already right
    // and changes nothing, so it does not loop.
    if (Height() != kDilettanteHeight) setHeight(kDilettanteHeight);
    if (Width() < kDilettanteLeastWidth) setWidth(kDilettanteLeastWidth);
    const long margin = ui::twipsFromPixels(kDilettanteMarginPixels);
    // The top stays where it is and the width is the window's width less a margin on each side;
    // the height is not passed, so it stays.
    txtAssociation.Move(static_cast<double>(margin), static_cast<double>(txtAssociation.Top()),
                        static_cast<double>(Width() - 2 * margin));
}

void FrmDilettante::resizeEvent(QResizeEvent* event) {
    // The base handler runs first, so Form_Resize sees the new size.
    QuovixForm::resizeEvent(event);
    Form_Resize();
}

}  // namespace quovix
