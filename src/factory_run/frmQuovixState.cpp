/*
 * Runs the review state window. The constructor sends clicks on the hidden button, the picture and
 * its label to one handler, which asks the review display hooks to show the display, and it sets
 * the starting layout in twips. Form_Load centres the title and calls FormResize. FormResize also
 * runs on each new picture and on each resize event once the form is loaded. It keeps the grid's
 * size within bounds, puts the picture under the grid at the picture's own aspect ratio, and pins
 * the click label to the picture's top left corner.
 */
#include "factory_run/frmQuovixState.h"

#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "common/ErrorReport.h"
#include "factory_run/ReviewDisplay.h"
#include "factory_run/ReviewStateGrid.h"
#include "forms/libFormHandler.h"
#include "language/CurrentEnvironment.h"
#include "library/TrialData.h"
#include "services/libUtilitiesVB.h"
#include "ui/KeyCodes.h"
#include "ui/Twips.h"
#include "ui/WindowPlacement.h"

namespace quovix {

namespace {
constexpr const char* kQuovixStateForm = "frmQuovixState";
}

// The button, the picture and the label all lead to cmdDisplay_Click, so clicking the picture
// itself switches to the display.
FrmQuovixState::FrmQuovixState() : QuovixForm(QStringLiteral("frmQuovixState")) {
    cmdDisplay.onClick = [this] { cmdDisplay_Click(); };
    Image1.onClick = [this] { cmdDisplay_Click(); };
    lblClick.onClick = [this] { cmdDisplay_Click(); };

    setWidth(10755);
    setHeight(8670);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    lblTitle.setFontSize(14.25);
    lblTitle.setCaption(QStringLiteral("Values shown are for Step XX"));
    Grid1.Move(120, 720, 10455, 2475);
    Image1.Move(120, 3720, 10335, 4695);
    Image1.setScaledContents(true);
    Image1.setFrameShape(QFrame::Box);
    lblClick.setCaption(QStringLiteral("Left click to see Main Display"));
    lblClick.adjustSize();
    lblClick.setAttribute(Qt::WA_TranslucentBackground);
    cmdDisplay.setCaption(QStringLiteral("Main Display (Hidden)"));
    cmdDisplay.setVisible(false);
}

void FrmQuovixState::Form_Load() {
    try {
        setCaption(QStringLiteral(" ") + QStringLiteral("       MOVE AND RESIZE ME IF YOU WISH!"));
        setKeyPreview(true);
        LabelCentreLFH(*this, lblTitle);
        FormResize();
        // The label sits 100 twips right of and 50 below the picture's corner; FormResize repeats
        // this after it moves the picture.
        lblClick.Move(Image1.Left() + 100, Image1.Top() + 50);
    } catch (...) {
        reportCurrentException("Form_Load", kQuovixStateForm, true);
    }
}

void FrmQuovixState::Form_Activate() {
    FormCaptionAndKludgeLFH(*this);
}

// The review's function keys work on the run window; only Escape is passed on.
void FrmQuovixState::Form_KeyDown(int& KeyCode, int Shift) {
    try {
        // Only Escape without Shift is passed on; every other key, and Escape with Shift, is
        // dropped here, as is everything while the run window has set no handler.
        if (KeyCode != ui::vbKeyEscape || (Shift & ui::vbShiftMask) != 0) return;
        if (!runWindowKeyDown) return;
        // The handler takes the key code by reference, so a local copy is passed, with Shift sent
        // as 0.
        int escape = ui::vbKeyEscape;
        runWindowKeyDown(escape, 0);
    } catch (...) {
        reportCurrentException("Form_KeyDown", kQuovixStateForm, true);
    }
}

void FrmQuovixState::GridBuilder(std::int32_t lngTrial, std::int32_t lngStep) {
    // The grid keeps its redrawing on whatever happens inside.
    reviewStateGridBuild(Grid1.grid(), CurrentQuosGP, dblTrialValuesGP, lngTrial, lngStep);
}

void FrmQuovixState::setStepTitle(std::int32_t lngStep) {
    try {
        lblTitle.setCaption(QString::fromStdString(reviewStateTitle(lngStep)));
        LabelCentreLFH(*this, lblTitle);
    } catch (...) {
        reportCurrentException("lblTitle_Change", kQuovixStateForm, true);
    }
}

// Beside the run window, to the right and bottom edges of the usable area, frames included.
void FrmQuovixState::FormPosition(const ui::QuovixForm& runWindow) {
    // The left edge is the run window's left plus its frame width in pixels, turned into twips.
    // The width is the rest of the usable screen width less this window's side frames, but never
    // below 1500 twips. The top is 0, and the height is the usable screen height less the top and
    // bottom frames.
    const ui::FrameMargins frame = ui::frameMarginsOf(*this);
    const long left = runWindow.Left() + ui::twipsFromPixels(ui::frameWidthOf(runWindow));
    const long width =
        std::max<long>(ScreenWidthUseableLUVB() - left - ui::twipsFromPixels(frame.left + frame.right), 1500);
    const long height = ScreenHeightUseableLUVB() - ui::twipsFromPixels(frame.top + frame.bottom);
    Move(static_cast<double>(left), 0, static_cast<double>(width), static_cast<double>(height));
}

void FrmQuovixState::FormResize() {
    try {
        // The grid height is the window height less 735, used only above 735 and capped at 4635. A
        // window 3000 high gives 2265; one 1400 high leaves the grid as it was.
        const long h = std::lround(static_cast<double>(Height()) - 735);
        if (h > 735) Grid1.setHeight(static_cast<double>(std::min<long>(h, 4635)));
        const long w = std::lround(static_cast<double>(Width()) - 380);
        if (w > 1335 && w < 13150) Grid1.setWidth(static_cast<double>(w));
        Image1.setTop(static_cast<double>(Grid1.Top() + Grid1.Height() + 150));
        // a is the height left under the title, the grid and 1150 twips of margin; with no room or
        // no picture, the picture keeps its size.
        const double a = static_cast<double>(Height() - Grid1.Height() - lblTitle.Height() - 1150);
        if (a <= 0 || picture_.isNull() || picture_.height() == 0) return;
        const double r = static_cast<double>(picture_.width()) / picture_.height();
        // When the room is wider for its height than the picture, the height decides; otherwise
        // the grid width does. Room 10000 wide by 2500 high (ratio 4) with a picture ratio of 2
        // gives 2500 high by 5000 wide.
        if (static_cast<double>(Grid1.Width()) / a > r) {
            Image1.setHeight(a);
            Image1.setWidth(r * a);
        } else {
            Image1.setWidth(static_cast<double>(Grid1.Width()));
            Image1.setHeight(static_cast<double>(Grid1.Width()) / r);
        }
        lblClick.Move(Image1.Left() + 100, Image1.Top() + 50);
    } catch (...) {
        reportCurrentException("FormResize", kQuovixStateForm, true);
    }
}

void FrmQuovixState::setPicture(const QImage& picture, long foreColour) {
    // The image is kept so that each later resize can work out its aspect ratio.
    picture_ = picture;
    Image1.setPixmap(QPixmap::fromImage(picture));
    lblClick.setForeColor(foreColour);
    FormResize();
}

void FrmQuovixState::cmdDisplay_Click() {
    try {
        // Nothing happens when no showDisplay hook is set.
        if (const auto& showDisplay = reviewDisplayHooks().showDisplay) showDisplay(*this);
    } catch (...) {
        reportCurrentException("cmdDisplay_Click", kQuovixStateForm, true);
    }
}

void FrmQuovixState::resizeEvent(QResizeEvent* event) {
    QuovixForm::resizeEvent(event);
    // Resize events that arrive before the form is loaded are ignored.
    if (isLoaded()) FormResize();
}

}  // namespace quovix
