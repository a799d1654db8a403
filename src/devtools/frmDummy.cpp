/*
 * Sets up the welcome window's title bar, its two centred Arial labels and its sizes, and handles
 * the form's load and key events.
 */
#include "devtools/frmDummy.h"

#include "ui/KeyCodes.h"
#include "ui/ModalHelper.h"

namespace quovix {

FrmDummy::FrmDummy() : QuovixForm(QStringLiteral("frmDummy")) {
    setCaption(QStringLiteral(" "));
    // No control box: a title bar alone.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setClosesOnRequest(true);
    setWidth(9855);
    setHeight(1695);
    lblTitle.setFontName(QStringLiteral("Arial"));
    lblTitle.setFontSize(14.25);
    lblTitle.setCaption(QStringLiteral("Welcome to the QUOVIX Office"));
    lblTitle.Move(2085, 120, 5700, 375);
    lblTitle.setAlignment(Qt::AlignCenter);
    lblExplanation.setFontName(QStringLiteral("Arial"));
    lblExplanation.setFontSize(9.75);
    lblExplanation.setCaption(QStringLiteral(
        "In the Office you can change various QUOVIX settings which are then stored for you in the "
        "settings store. Press 'Default Settings' if in trouble!"));
    lblExplanation.setWordWrap(true);
    lblExplanation.setAlignment(Qt::AlignCenter);
    lblExplanation.Move(240, 600, 9375, 735);
}

void FrmDummy::Form_Load() {
    // The message shows on every load of the form.
    ui::messageBox(QStringLiteral("Here in Form_Load"), ui::vbOKOnly);
}

void FrmDummy::Form_KeyDown(int& KeyCode, int) {
    // Any key other than Escape is left untouched.
    if (KeyCode != ui::vbKeyEscape) return;
    // KeyCode is taken by reference, so setting it to 0 hands the caller a cleared key before the
    // window closes.
    KeyCode = 0;
    close();
}

}  // namespace quovix
