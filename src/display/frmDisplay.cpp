/*
 * Runs the full-screen display. Form_Load fits the form and picDisplay to the screen area and
 * clears the pixel array. Drawing fills bytDisplayPixelsGP, which showPixelArray copies onto the
 * picture, and names are printed on the picture afterwards. Mouse and Delete-key events reach
 * editing_ only while the Workshop allows changes. applyEditing turns each outcome into the
 * player's changes flag, a redraw, a property-panel update and reprinted names. Escape, or a click
 * during a Method review, returns to the state window recorded by showDisplayForReview, or
 * otherwise hands Escape to the trial player.
 */
#include "display/frmDisplay.h"

#include <optional>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "common/libDataTypeConversions.h"
#include "display/PropertyAssociations.h"
#include "display/TrialPlayerRules.h"
#include "display/WorkshopValues.h"
#include "display/frmPropertyValues.h"
#include "display/frmTrialPlayer.h"
#include "display/libBitmapsFormal.h"
#include "display/prjObjectDisplay.h"
#include "factory_run/frmQuovix.h"
#include "factory_run/frmQuovixState.h"
#include "forms/libFormHandler.h"
#include "language/CurrentEnvironment.h"
#include "library/TrialData.h"
#include "platform/PlatformServices.h"
#include "platform/ScreenInfo.h"
#include "ui/Colours.h"
#include "ui/KeyCodes.h"
#include "ui/ModalHelper.h"
#include "ui/Twips.h"

namespace quovix {

namespace {

constexpr const char* kDisplayForm = "frmDisplay";
constexpr int kDeleteKey = 46;
// The names stand 15 pixels right of and above each object's centre.
constexpr double kNameOffset = 15;

// With no screen service, or no area from it, the display falls back to 1024 by 768 pixels at the
// origin.
platform::PixelRect displayScreenArea() {
    if (platform::ScreenInfo* screen = platform::services().screen) {
        if (const std::optional<platform::PixelRect> area = screen->screenArea()) return *area;
    }
    return platform::PixelRect{0, 0, 1024, 768};
}

bool changesAllowed() {
    return workshopAmendValues().blnChangeAllowed;
}

std::int32_t trialBeingEdited() {
    // The trial comes from the player's Trial box, so a box that does not hold a whole number from
    // 1 edits trial 1.
    return playerBoxNumber(frmTrialPlayer().txtTrial.Text().toStdString());
}

}  // namespace

FrmDisplay::FrmDisplay() : QuovixForm(QStringLiteral("frmDisplay")) {
    // A plain surface over the whole screen: no frame, no title.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    picDisplay.setScaleMode(ui::PictureBox::Scale::Pixels);
    picDisplay.setFocusPolicy(Qt::StrongFocus);
    picDisplay.onMouseDown = [this](int Button, int, double X, double Y) {
        picDisplay_MouseDown(Button, X, Y);
    };
    picDisplay.onMouseMove = [this](int Button, int, double X, double Y) {
        picDisplay_MouseMove(Button, X, Y);
    };
    picDisplay.onMouseUp = [this](int, int, double, double) { picDisplay_MouseUp(); };
    picDisplay.onKeyDown = [this](int& KeyCode, int Shift) { picDisplay_KeyDown(KeyCode, Shift); };
    picDisplay.onClick = [this] { picDisplay_Click(); };
}

void FrmDisplay::Form_Load() {
    try {
        setKeyPreview(true);
        const platform::PixelRect screen = displayScreenArea();
        // The screen area is in pixels and Move takes twips, so each value is multiplied by
        // ui::TwipsPerPixel. The picture then starts at the form's own corner, with the same size.
        Move(screen.left * ui::TwipsPerPixel, screen.top * ui::TwipsPerPixel,
             screen.width * ui::TwipsPerPixel, screen.height * ui::TwipsPerPixel);
        picDisplay.Move(0, 0, screen.width * ui::TwipsPerPixel, screen.height * ui::TwipsPerPixel);
        EnvironmentClearAndSetColour(true);
        if (!blnPropertyAssociationsDoneGP) {
            // Raised inside the try, so this error is reported through reportCurrentException and
            // goes no further than this handler.
            raiseError(800,
                       "The property associations are not made: the window that opens frmDisplay must have "
                       "frmPropertyAssociations completed first.",
                       "114");
        }
    } catch (...) {
        reportCurrentException("Form_Load", kDisplayForm, true);
    }
}

std::int32_t FrmDisplay::pictureWidth() const {
    return picDisplay.width();
}

std::int32_t FrmDisplay::pictureHeight() const {
    return picDisplay.height();
}

DisplayFrame FrmDisplay::frame() const {
    return DisplayFrame{pictureWidth(), pictureHeight(), lngBackgroundColourFP};
}

// --- the picture

void FrmDisplay::EnvironmentClearAndSetColour(bool blnUpdateDisplay) {
    try {
        std::int16_t red = 0;
        std::int16_t green = 0;
        std::int16_t blue = 0;
        // Splits the background colour number into its red, green and blue channels for the fill.
        RGBFromLongLDTC(lngBackgroundColourFP, red, green, blue);
        std::int32_t width = pictureWidth();
        std::int32_t height = pictureHeight();
        // Every pixel is painted below, so the picture's own pixels need only
        // be read when the array has to take a new size.
        if (bytDisplayPixelsGP.width() != width || bytDisplayPixelsGP.height() != height)
            PictureBoxToByteArrayIn3DFormatViaDibLBF(picDisplay, bytDisplayPixelsGP, width, height);
        bytDisplayPixelsGP.fill(width, height, red, green, blue);
        if (blnUpdateDisplay) showPixelArray();
    } catch (...) {
        reportCurrentException("EnvironmentClearAndSetColour", kDisplayForm, true);
    }
}

void FrmDisplay::showPixelArray() {
    ByteArrayIn3DFormatToPictureBoxViaDibLBF(bytDisplayPixelsGP, picDisplay);
}

void FrmDisplay::PrintObjectNames(std::int32_t lngTrial, std::int32_t lngStep) {
    try {
        const std::optional<DrawingProperties> properties =
            drawingProperties("PrintObjectNames", kDisplayForm, true);
        if (!properties) return;
        const double height = pictureHeight();
        for (std::int32_t i = 1; i <= displayObjectCount(); ++i) {
            const double x = dblTrialValuesGP(i, properties->x, lngTrial, lngStep);
            const double y = dblTrialValuesGP(i, properties->y, lngTrial, lngStep);
            const std::optional<std::int32_t> across = wholePixelValue(x + kNameOffset);
            // Object y counts up from the bottom while picture rows count down from the top, so y
            // is flipped. For example, with height 768, y 100 and the offset 15, down is 768 - 100
            // - 15 = 653.
            const std::optional<std::int32_t> down = wholePixelValue(height - y - kNameOffset);
            // An object whose position gives no whole pixel value is skipped rather than printed.
            if (!across || !down) continue;
            PrintOnPictureBox(
                picDisplay, *across, *down,
                CurrentQuosGP.strObjectNames[static_cast<std::size_t>(i)] + " (" + std::to_string(i) + ")");
        }
    } catch (...) {
        reportCurrentException("PrintObjectNames", kDisplayForm, true);
    }
}

void FrmDisplay::PrintOnPictureBox(ui::PictureBox& picBox, std::int32_t lngX, std::int32_t lngY,
                                   const std::string& strText) {
    try {
        picBox.setCurrentX(lngX);
        picBox.setCurrentY(lngY);
        picBox.setForeColor(lngForegroundColourFP);
        // An object's name is written over the object, whatever its colour.
        picBox.PrintOutlined(QString::fromStdString(strText), ui::contrastingColour(lngForegroundColourFP));
    } catch (...) {
        reportCurrentException("PrintOnPictureBox", kDisplayForm, true);
    }
}

// --- editing the objects with the mouse

void FrmDisplay::picDisplay_MouseDown(int Button, double X, double Y) {
    try {
        if (!changesAllowed()) return;
        if (Button != ui::vbLeftButton) ui::messageBox(QStringLiteral("Try LEFT button!"));
        // Flips the press to bottom-up coordinates, as object positions count them. For example, Y
        // 68 on a 768-high picture becomes 700.
        const double up = pictureHeight() - Y;
        hooks::pumpEvents();
        applyEditing(editing_.press(static_cast<float>(X), static_cast<float>(up), trialBeingEdited()));
        // Copied after each press, so the field follows whatever editing_ picked last.
        lngObjectChosenFP = editing_.objectChosen();
    } catch (...) {
        reportCurrentException("picDisplay_MouseDown", kDisplayForm, true);
    }
}

void FrmDisplay::picDisplay_MouseMove(int Button, double X, double Y) {
    try {
        // Moves matter only while a drag started by a press is in progress.
        if (!changesAllowed() || !editing_.dragging()) return;
        // A move with no button held ends the drag as a release would (the
        // release may have gone to a message box).
        if (Button == 0) {
            picDisplay_MouseUp();
            return;
        }
        const double up = pictureHeight() - Y;
        // The trial is read before events are pumped, so the move uses the trial shown when it
        // arrived.
        const std::int32_t trial = trialBeingEdited();
        hooks::pumpEvents();
        applyEditing(editing_.move(static_cast<float>(X), static_cast<float>(up), trial, frame()));
    } catch (...) {
        reportCurrentException("picDisplay_MouseMove", kDisplayForm, true);
    }
}

void FrmDisplay::picDisplay_MouseUp() {
    try {
        if (!changesAllowed()) return;
        applyEditing(editing_.release());
    } catch (...) {
        reportCurrentException("picDisplay_MouseUp", kDisplayForm, true);
    }
}

void FrmDisplay::picDisplay_KeyDown(int& KeyCode, int) {
    try {
        // Only the Delete key (code 46) edits, and only while changes are allowed.
        if (KeyCode != kDeleteKey || !changesAllowed()) return;
        applyEditing(editing_.deleteKey(frame()));
    } catch (...) {
        reportCurrentException("picDisplay_KeyDown", kDisplayForm, true);
    }
}

void FrmDisplay::applyEditing(const EditingOutcome& outcome) {
    // The player's flag is only ever set here, never cleared.
    if (outcome.changesMade) frmTrialPlayer().blnChangesMadeFP = true;
    if (outcome.showArray) showPixelArray();
    // A panel object below 1 means no object, so the property panel is left alone.
    if (outcome.panelObject >= 1) frmPropertyValues().ValueChangeOnForm(outcome.panelObject);
    if (outcome.printNames) {
        FrmTrialPlayer& player = frmTrialPlayer();
        // Names are printed after showPixelArray, because copying the array replaces the picture
        // and would wipe names printed earlier. They are printed for the trial and step in the
        // player's boxes.
        PrintObjectNames(playerBoxNumber(player.txtTrial.Text().toStdString()),
                         playerBoxNumber(player.txtStep.Text().toStdString()));
    }
}

// --- leaving

void FrmDisplay::Form_KeyDown(int& KeyCode, int Shift) {
    try {
        // Only Escape with no Shift, Ctrl or Alt leaves.
        if (KeyCode != ui::vbKeyEscape || Shift != 0) return;
        escapeFromDisplay();
    } catch (...) {
        reportCurrentException("Form_KeyDown", kDisplayForm, true);
    }
}

// A click returns like Escape while a Method is reviewed.
void FrmDisplay::picDisplay_Click() {
    try {
        if (blnReviewMethodGP) escapeFromDisplay();
    } catch (...) {
        reportCurrentException("picDisplay_Click", kDisplayForm, true);
    }
}

// Back to the review state window and the run window when the state window
// showed the display; otherwise the trial player leaves in its own way.
void FrmDisplay::escapeFromDisplay() {
    if (frmCalledByFP && frmCalledByFP->Name() == QLatin1String("frmQuovixState")) {
        ui::QuovixForm* state = frmCalledByFP;
        // The caller is cleared before the windows change, so the next Escape goes to the trial
        // player instead.
        frmCalledByFP = nullptr;
        Hide();
        state->Show();
        if (FrmQuovix* run = ui::loadedInstance<FrmQuovix>()) run->Show();
        return;
    }
    FrmTrialPlayer& player = frmTrialPlayer();
    player.activateWindow();
    int escape = ui::vbKeyEscape;
    // Escape is passed to the player's own key handler with no shift, so the player leaves in its
    // usual way.
    player.Form_KeyDown(escape, 0);
}

// --- the review

ReviewPicture displayReviewPicture(std::int32_t trial, std::int32_t step) {
    FrmDisplay& display = frmDisplay();
    FrmTrialPlayer& player = frmTrialPlayer();
    // Tracks are hidden before Player draws the single step. The picture is read only after Player
    // returns.
    player.blnHideTracksFP = true;
    player.Player(trial, step, step, true, true);
    return ReviewPicture{display.picDisplay.Image(), display.lngForegroundColourFP};
}

void showDisplayForReview(ui::QuovixForm& stateWindow) {
    stateWindow.Hide();
    if (FrmQuovix* run = ui::loadedInstance<FrmQuovix>()) run->Hide();
    FrmDisplay& display = frmDisplay();
    // Recording the state window as caller is what lets escapeFromDisplay return to it.
    display.frmCalledByFP = &stateWindow;
    display.Show();
    // Focus goes to the picture so that its key and click handlers receive the user's input.
    display.picDisplay.setFocus();
}

}  // namespace quovix
