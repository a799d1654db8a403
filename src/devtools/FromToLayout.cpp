/*
 * Sets the window's size and Close box, places the eight controls passed by reference on fixed
 * twip rows, fills in the starting texts, then centres the window. Any window that holds the same
 * eight controls can share this one layout.
 */
#include "devtools/FromToLayout.h"

#include "forms/libFormHandler.h"

namespace quovix {

void layOutFromToWindow(ui::QuovixForm& window, const FromToControls& controls, double height,
                        const QString& from, const QString& to, const QString& thirdCaption,
                        const QString& thirdText) {
    window.setCloseBox(true);
    window.setWidth(6600);
    window.setHeight(height);
    controls.lblFrom.setCaption(QStringLiteral("From"));
    // Rows start 420 twips apart (120, 540, 960), and each label sits 30 twips below the top of
    // its box.
    controls.lblFrom.Move(120, 150, 600, 285);
    controls.txtReadFolder.setText(from);
    controls.txtReadFolder.Move(780, 120, 5700, 315);
    controls.lblTo.setCaption(QStringLiteral("To"));
    controls.lblTo.Move(120, 570, 600, 285);
    controls.txtWriteFolder.setText(to);
    controls.txtWriteFolder.Move(780, 540, 5700, 315);
    controls.Label1.setCaption(thirdCaption);
    controls.Label1.Move(120, 990, 600, 285);
    controls.thirdBox.setText(thirdText);
    controls.thirdBox.Move(780, 960, 1200, 315);
    controls.cmdStart.setCaption(QStringLiteral("Start"));
    // The buttons end at 1815 twips, under kFromToRowsHeight (1920), where the caller's own
    // controls may begin.
    controls.cmdStart.Move(3540, 1440, 1395, 375);
    controls.cmdEnd.setCaption(QStringLiteral("End"));
    controls.cmdEnd.Move(5085, 1440, 1395, 375);
    FormCentreAbsoluteLFH(window);
}

}  // namespace quovix
