#pragma once
// The full-screen display: a frameless window over the whole screen holding
// one picture, picDisplay, on which the trial player draws the objects of a
// trial (through the pixel array), prints their names and its notices. While
// the Workshop amends a static trial set, the objects are edited on it with
// the mouse. Escape goes back to whichever window the display serves: the
// review state window, or the trial player.
//
// Everything here counts in logical pixels: the picture is the screen's size
// in pixels, object positions are pixels from the bottom left corner.

#include <cstdint>
#include <string>

#include "display/DisplayEditing.h"
#include "display/prjObjectDisplay.h"
#include "factory_run/ReviewDisplay.h"
#include "ui/Controls.h"
#include "ui/QuovixForm.h"

namespace quovix {

class FrmDisplay : public ui::QuovixForm {
public:
    FrmDisplay();

    ui::PictureBox& picDisplay = add<ui::PictureBox>(this, "picDisplay");

    // The object the last press picked (1 to 7), kNoObjectChosen when it hit
    // none, 0 before any press.
    std::int32_t lngObjectChosenFP = 0;
    // Colour numbers (red in the lowest byte): the clear's colour and the
    // text's (displayColoursGP).
    std::int32_t& lngBackgroundColourFP = displayColoursGP.background;
    std::int32_t& lngForegroundColourFP = displayColoursGP.foreground;

    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    // Clears the pixel array to the background colour (re-sizing it to the
    // picture when their sizes differ); shows it when asked.
    void EnvironmentClearAndSetColour(bool blnUpdateDisplay);
    // Copies the pixel array onto the picture.
    void showPixelArray();
    // Every object's name and number 15 pixels right of and above its centre,
    // in the trial and step.
    void PrintObjectNames(std::int32_t lngTrial, std::int32_t lngStep);
    // One text, its top left corner at the print position, in the foreground colour.
    void PrintOnPictureBox(ui::PictureBox& picBox, std::int32_t lngX, std::int32_t lngY,
                           const std::string& strText);

    std::int32_t pictureWidth() const;
    std::int32_t pictureHeight() const;

private:
    void picDisplay_MouseDown(int Button, double X, double Y);
    void picDisplay_MouseMove(int Button, double X, double Y);
    void picDisplay_MouseUp();
    void picDisplay_KeyDown(int& KeyCode, int Shift);
    void picDisplay_Click();
    void escapeFromDisplay();
    void applyEditing(const EditingOutcome& outcome);
    DisplayFrame frame() const;

    DisplayEditing editing_;
};

inline FrmDisplay& frmDisplay() {
    return ui::formInstance<FrmDisplay>();
}

// For the review of an object-class Method (ReviewDisplay.h): the trial's
// step drawn by the trial player with tracks off, as the display's picture
// and fore colour; and the switch from the review state window to the
// display, which makes that window the display's caller.
ReviewPicture displayReviewPicture(std::int32_t trial, std::int32_t step);
void showDisplayForReview(ui::QuovixForm& stateWindow);

}  // namespace quovix
