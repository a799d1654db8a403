/*
 * Keeps the Library editor's window in step with its LibraryModel. The constructor builds the
 * control arrays, binds the four grid controls to the model's grids, places every control at its
 * designed twips, wires each event to the model and fills in the model's services before the first
 * stateChanged. User clicks and typing go one way, into the model. Each state change comes back
 * through stateChanged, which copies LibraryFormState onto the controls while syncing_ is set, so
 * those copies are not sent back to the model. Resizing scales the designed places, then
 * re-derives Frame2's two tops and lets the model refit its columns.
 */
#include "library_editor/frmLibrary.h"

#include <QResizeEvent>
#include <algorithm>
#include <string>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "forms/FormLayout.h"
#include "forms/libFormHandler.h"
#include "forms/libWheelHook.h"
#include "forms/prjGeneralNavigation.h"
#include "library/prjLibrary.h"
#include "platform/QtUserText.h"
#include "ui/KeyCodes.h"
#include "ui/Twips.h"

namespace quovix {

namespace {

// Module name passed with every exception report from this window.
constexpr std::string_view kFrmLibraryModule = "frmLibrary";

// The designed places (twips) of what the window itself arranges.
constexpr std::array<long, 4> kFrmLibraryGridTops{360, 1380, 2400, 3360};
constexpr std::array<long, 4> kFrmLibraryModeLefts{1200, 4080, 6960, 9840};
// Paired by index with the heights below: grid label i is placed at top
// kFrmLibraryGridLabelTops[i] with height kFrmLibraryGridLabelHeights[i].
constexpr std::array<long, 4> kFrmLibraryGridLabelTops{720, 1440, 2400, 3360};
constexpr std::array<long, 4> kFrmLibraryGridLabelHeights{615, 735, 855, 855};
constexpr long kFrmLibraryActionTop = 240;
constexpr long kFrmLibraryActionRowStep = 240;
// Each action option keeps to its own row: a taller option would reach into
// the row below, which is drawn over the foot of its caption.
constexpr long kFrmLibraryActionHeight = kFrmLibraryActionRowStep;
constexpr long kFrmLibraryActionFirstLeft = 200;
// Frame2 sits this far above the button frame in the intro look.
constexpr long kFrmLibraryModeFrameGap = 50;
constexpr long kFrmLibraryCaptionGreen = 0x00C000;  // Frame4's prompt: 0, 192, 0

// Every text the model supplies is UTF-8 in a std::string and becomes a QString here before it
// reaches a control.
QString frmLibraryText(const std::string& text) {
    return platform::qStringFromUtf8(text);
}

// Widens the model's 32-bit colour values to the long that the controls' colour getters and
// setters use, so the two can be compared directly.
long frmLibraryColour(std::uint32_t colour) {
    return static_cast<long>(colour);
}

}  // namespace

// Splits Frame4 into three columns of action options with a fixed first left. For a width of
// 13215: width = 13215/3 − 200 = 4205, gap = (13215 − 3·4205)/4 = 150, lefts = 200, 4555, 8910.
// The designed option width of 4205 in designControls is the same figure.
LibraryActionColumns libraryActionColumns(long frame4Width) {
    LibraryActionColumns columns;
    columns.width = roundToWholeHalfEven(static_cast<double>(frame4Width) / 3.0 - 200.0);
    columns.gap = roundToWholeHalfEven(static_cast<double>(frame4Width - 3 * columns.width) / 4.0);
    columns.lefts[0] = kFrmLibraryActionFirstLeft;
    columns.lefts[1] = columns.lefts[0] + columns.width + columns.gap;
    columns.lefts[2] = columns.lefts[1] + columns.width + columns.gap;
    return columns;
}

// --- construction

FrmLibrary::FrmLibrary() : QuovixForm(QStringLiteral("frmLibrary")) {
    // The arrays must exist before designControls moves their members and bindHandlers attaches
    // their click and change handlers.
    buildControlArrays();
    bindGrids();
    designControls();
    bindHandlers();
    bindResizeRules();
    installModelServices();
    model_.setListener(this);
    // Taken from the model before the first stateChanged, so that call never switches the look;
    // Form_Resize places Frame2 later from this flag.
    shownIntroState_ = model_.state().introState;
    stateChanged();
}

// Cleared first, so nothing the model does while its members are destroyed reaches this
// half-destroyed window.
FrmLibrary::~FrmLibrary() {
    model_.setListener(nullptr);
    // The grids outlive the model (Qt deletes them after the members): they
    // must let go of its grids first.
    for (int n = 1; n <= 4; ++n) gridControl(n).bindModel(nullptr);
}

void FrmLibrary::buildControlArrays() {
    // Each array is zero-based, and every member is parented to its frame, which is what
    // scalingAxes tests.
    for (int i = 0; i < kLibraryKindOptions; ++i) optMode.add(new ui::OptionButton(&Frame2, "optMode", i));
    for (int i = 0; i < kLibraryEditBoxes; ++i) txtCurrent.add(new ui::TextBox(&Frame3, "txtCurrent", i));
    for (int i = 0; i < kLibraryActionOptions; ++i) {
        optAction.add(new ui::OptionButton(&Frame4, "optAction", i));
    }
}

void FrmLibrary::bindResizeRules() {
    resize_.setAxesRule([this](const ui::Control& control) { return scalingAxes(control); });
    // A grid's own model holds its size.
    resize_.setOwnPlacement(
        [](ui::Control& control, const RecordedControlPlace& was, double widthRatio, double) {
            // Only FlexGrid controls are handled here; for any other control the lambda returns
            // false. The height ratio is ignored, so a grid's top and height are never scaled by
            // this rule, only its width (held by its model grid) and its left.
            auto* grid = dynamic_cast<ui::FlexGrid*>(&control);
            if (!grid) return false;
            grid->grid().setWidth(static_cast<int>(scaledTwips(widthRatio, was.width)));
            grid->setLeft(static_cast<double>(scaledTwips(widthRatio, was.left)));
            return true;
        });
}

void FrmLibrary::bindGrids() {
    // Grid n shows model_.grid(n); the destructor undoes this binding.
    for (int n = 1; n <= 4; ++n) gridControl(n).bindModel(&model_.grid(n));
}

void FrmLibrary::designControls() {
    setCaption(QStringLiteral(" "));
    Move(60, 450, 13680, 10665);
    setOpensMaximised(true);

    lblTitle.Move(4320, 120, 8175, 375);
    lblTitle.setFontSize(14.25);
    Image1.Move(240, 600, 13215, 8055);
    Image1.setVisible(false);

    Frame1.Move(240, 480, 13215, 6380);
    Frame1.setCaption(QStringLiteral("  Click ONCE on Column Headings to Sort  "));
    Frame1.setVisible(false);
    // The grids take their sizes from the model's grids.
    for (int n = 1; n <= 4; ++n) {
        ui::FlexGrid& grid = gridControl(n);
        // Only left and top are set; the width and height come from the bound model grid.
        grid.Move(1200, static_cast<double>(kFrmLibraryGridTops[static_cast<std::size_t>(n - 1)]));
    }
    rtbBox.Move(1200, 4320, 11895, 1815);
    rtbBox.setVisible(false);
    // The Library's Methods are shown here, never changed.
    rtbBox.setLocked(true);
    ui::Label* gridLabels[] = {&lblGrid1, &lblGrid2, &lblGrid3, &lblGrid4};
    for (std::size_t i = 0; i < 4; ++i) {
        gridLabels[i]->Move(120, static_cast<double>(kFrmLibraryGridLabelTops[i]), 975,
                            static_cast<double>(kFrmLibraryGridLabelHeights[i]));
        // Only the first grid's label shows at design time; showLayout sets each label's
        // visibility afterwards.
        gridLabels[i]->setVisible(i == 0);
    }
    lblRTB.Move(120, 4800, 975, 735);
    lblRTB.setVisible(false);
    for (ui::Label* label : {&lblGrid1, &lblGrid2, &lblGrid3, &lblGrid4, &lblRTB}) {
        label->setFontSize(9.75);
        label->setFontBold(true);
        // "Objects of ID 300-000-001" needs more than one line at this width.
        label->setWordWrap(true);
    }

    Frame2.Move(240, 6840, 13215, 615);
    for (std::size_t i = 0; i < kFrmLibraryModeLefts.size(); ++i) {
        optMode[static_cast<int>(i)].Move(static_cast<double>(kFrmLibraryModeLefts[i]), 240, 3000, 255);
    }
    // Moved after the loop, so this place wins even when the loop has also placed the dummy
    // option.
    optMode[kLibraryDummyKind].Move(120, 240, 840, 255);

    Frame3.Move(240, 7440, 13215, 700);
    for (ui::TextBox* box : txtCurrent.members()) {
        // Boxes sit 1000 twips apart from left 1200, so box 2 starts at 3200; showEditBoxes later
        // moves them against the columns of their grid.
        box->Move(1200 + 1000.0 * box->Index(), 240, 1000, 315);
        box->setCursor(Qt::IBeamCursor);
    }
    for (int box : {0, 1, 3, 5}) txtCurrent[box].setFontSize(9);
    cmbSecondaryObject.Move(12480, 240, 615, 330);
    cmbSecondaryObject.setVisible(false);

    Frame4.Move(240, 8160, 13215, 1335);
    Frame4.setForeColor(kFrmLibraryCaptionGreen);
    Frame4.setFontBold(true);
    Frame4.setVisible(false);
    // Four options to a column: the row is i % 4, so index 5 gets top 240 + 240·1 = 480. Every
    // option starts at left 200 here, and optActionButtonPositionSetter then spreads the columns.
    for (int i = 0; i < kLibraryDummyAction; ++i) {
        optAction[i].Move(kFrmLibraryActionFirstLeft,
                          static_cast<double>(kFrmLibraryActionTop + kFrmLibraryActionRowStep * (i % 4)),
                          4205, kFrmLibraryActionHeight);
    }
    // The dummy action option is placed apart at the far right of Frame4, outside the columns.
    optAction[kLibraryDummyAction].Move(12720, 240, 480, 330);

    FrameButtons.Move(240, 9480, 13215, 1095);
    // The four shell buttons are tagged 1 to 4 in their order along the button frame.
    cmdContinue.setTag(QStringLiteral("1"));
    cmdContinue.setCaption(QStringLiteral("Continue"));
    cmdInformation.setTag(QStringLiteral("2"));
    cmdInformation.setCaption(QStringLiteral("Information"));
    cmdReset.setTag(QStringLiteral("3"));
    cmdReset.setCaption(QStringLiteral("Reset this Form"));
    cmdEnd.setTag(QStringLiteral("4"));
    cmdEnd.setCaption(QStringLiteral("End QUOVIX"));
}

void FrmLibrary::bindHandlers() {
    // The handlers below send nothing to the model while syncing_ is set, so control changes made
    // by stateChanged never loop back into the model. The guarded handlers test the flag
    // themselves or inside the member they call.
    optMode.onClick([this](int Index) { optMode_Click(Index); });
    optAction.onClick([this](int Index) { optAction_Click(Index); });
    txtCurrent.onChange([this](int Index) { txtCurrent_Change(Index); });
    Grid1.onClick = [this] { Grid1_Click(); };
    Grid2.onClick = [this] { Grid2_Click(); };
    Grid3.onClick = [this] {
        if (!syncing_) model_.Grid3_Click(Grid3.MouseRow(), Grid3.MouseCol());
    };
    Grid4.onClick = [this] {
        if (!syncing_) model_.Grid4_Click(Grid4.MouseRow(), Grid4.MouseCol());
    };
    rtbBox.onClick = [this] {
        if (!syncing_) model_.rtbBox_Click();
    };
    cmbSecondaryObject.onClick = [this] { cmbSecondaryObject_Click(); };
    cmdContinue.onClick = [this] { cmdContinue_Click(); };
    cmdInformation.onClick = [this] { cmdInformation_Click(); };
    cmdReset.onClick = [this] { cmdReset_Click(); };
    cmdEnd.onClick = [this] { cmdEnd_Click(); };
}

// What a caller leaves unset comes from the program's windows: the advice
// window's level and fatal flag, the walk along the Escape trail from this
// window, the mark of a critical choice that a reset then respects, and what
// the grids' texts need as this window draws them.
void FrmLibrary::installModelServices(LibraryModelServices services) {
    // Only empty slots are filled, so any service the caller supplies is kept.
    if (!services.adviceLevel) services.adviceLevel = hooks::adviceLevel;
    if (!services.adviceFatalError) services.adviceFatalError = hooks::adviceFatalError;
    if (!services.clearAdviceFatalError) services.clearAdviceFatalError = hooks::clearAdviceFatalError;
    if (!services.walkForward) services.walkForward = [this] { return TimeTravellerPresentPG(*this); };
    if (!services.markCriticalLocations) {
        services.markCriticalLocations = [] { blnCriticalLocationsSetGP = true; };
    }
    if (!services.columnNeeds) {
        // Asks this window's own grid control how many twips a column needs, truncated to int; the
        // model uses the answer to size its columns.
        services.columnNeeds = [this](int grid, int col, bool values) {
            return static_cast<int>(gridControl(grid).columnTwipsNeeded(col, values));
        };
    }
    model_.setServices(std::move(services));
}

ui::FlexGrid& FrmLibrary::gridControl(int n) {
    // Any number other than 1, 2 or 3, including 0 or 5, gives Grid4.
    switch (n) {
        case 1:
            return Grid1;
        case 2:
            return Grid2;
        case 3:
            return Grid3;
        default:
            return Grid4;
    }
}

// --- window events

void FrmLibrary::Form_Load() {
    try {
        // Order matters: the frames are laid out, the window sees keys before its controls, the
        // model loads, and only then are the action options spread across Frame4's width.
        FrameLayoutLFH(*this, FrameButtons);
        setKeyPreview(true);
        model_.Form_Load();
        optActionButtonPositionSetter();
        // Loaded hidden: vetting works on the model with no window shown. The
        // designed places are the base that every show, maximised, scales.
        if (resize_.lngResizeCount == 0) Form_Resize();
        hookWheelWhenRunningAsExe(*this);
    } catch (...) {
        reportCurrentException("Form_Load", kFrmLibraryModule, true);
    }
}

void FrmLibrary::Form_Activate() {
    FormCaptionAndKludgeLFH(*this);
}

void FrmLibrary::Form_KeyDown(int& KeyCode, int Shift) {
    try {
        // With no fatal error the usual Escape and F1 handling applies; after one, only the
        // refusal below answers.
        if (!blnFatalErrorGP) {
            EscapeKeyOrF1KeyPG(*this, KeyCode, Shift);
            return;
        }
        refuseEscapeAfterFatalError(KeyCode, Shift);
    } catch (...) {
        reportCurrentException("Form_KeyDown", kFrmLibraryModule, true);
    }
}

// After a notified fatal error the user may not walk back to Reception; only
// Escape is answered, and only below the Expert level.
void FrmLibrary::refuseEscapeAfterFatalError(int KeyCode, int Shift) {
    // Only a bare Escape is answered; Shift, Ctrl or Alt, and advice levels other than 0 and 1,
    // get no message at all.
    if (KeyCode != ui::vbKeyEscape || Shift != 0) return;
    const int level = model_.adviceLevel();
    if (level != 0 && level != 1) return;
    std::string text =
        "Please correct the error notified earlier and then end QUOVIX and re-start. It is not now possible "
        "to return to Reception";
    // Level 1 gets the extra explanation of when vetting happens; level 0 gets only the first
    // paragraph.
    if (level == 1) {
        text +=
            "\r\n\r\nComprehensive vetting of Method, Object, Property and Environment files takes place "
            "ONLY when you go from Reception to the Factory or Workshop.\r\n\r\nIf you go straight from "
            "Reception to the Library there is no comprehensive vetting BUT if you examine, say Objects, "
            "then all Objects will be vetted.";
    }
    hooks::advice({"Continue", "Print", "", text, 113, "KCGAWDSJK", false});
}

void FrmLibrary::resizeEvent(QResizeEvent* event) {
    QuovixForm::resizeEvent(event);
    // Before loading nothing is resized here; Form_Load runs the first Form_Resize itself when
    // none has run.
    if (isLoaded()) Form_Resize();
}

void FrmLibrary::MouseWheel(int MouseKeys, int Rotation, int Xpos, int Ypos) {
    MouseWheelLGH(*this, MouseKeys, Rotation, Xpos, Ypos);
}

// --- the shell's buttons

void FrmLibrary::cmdContinue_Click() {
    if (!syncing_) model_.cmdContinue_Click();
}

void FrmLibrary::cmdInformation_Click() {
    patternInformationClick(*this);
}

void FrmLibrary::cmdReset_Click() {
    try {
        // When the user declines the reset, the model and the window are left exactly as they
        // were.
        if (!FormUserResetPG(*this)) return;
        model_.resetToIntro();
        showIntroLook(true);
    } catch (...) {
        reportCurrentException("cmdReset_Click", kFrmLibraryModule, true);
    }
}

void FrmLibrary::cmdEnd_Click() {
    patternEndClick();
}

void FrmLibrary::LibraryShowState(bool blnIntroState) {
    // The model is told first, then the window switches its own parts of the look to match.
    model_.LibraryShowState(blnIntroState);
    showIntroLook(blnIntroState);
}

// The parts of the two looks that only a window has.
void FrmLibrary::showIntroLook(bool intro) {
    // Recorded so that stateChanged and placeModeFrame know which look is on screen.
    shownIntroState_ = intro;
    Frame3.setVisible(!intro);
    Frame4.setVisible(!intro);
    // Both tops come from placeModeFrame, so they follow the last resize.
    Frame2.setTop(static_cast<double>(intro ? lngModeFrameTopLow : lngModeFrameTopDesigned));
    Frame2.setBackColor(frmLibraryColour(intro ? kLibraryIntroGreen : kLibraryButtonFace));
    Image1.setVisible(intro);
}

void FrmLibrary::lblTitle_Change() {
    LabelCentreLFH(*this, lblTitle);
}

// --- the user's clicks and typing, handed to the model

void FrmLibrary::optMode_Click(int Index) {
    if (!syncing_) model_.setOptMode(Index);
}

void FrmLibrary::optAction_Click(int Index) {
    if (!syncing_) model_.setOptAction(Index);
}

void FrmLibrary::txtCurrent_Change(int Index) {
    if (!syncing_) model_.setEditBoxText(Index, txtCurrent[Index].Text().toStdString());
}

void FrmLibrary::cmbSecondaryObject_Click() {
    if (!syncing_) model_.chooseSecondaryObject(cmbSecondaryObject.Text().toStdString());
}

void FrmLibrary::Grid1_Click() {
    if (!syncing_) model_.Grid1_Click(Grid1.MouseRow(), Grid1.MouseCol());
}

void FrmLibrary::Grid1_Clicked(int lngRow, int lngColumn) {
    model_.Grid1_Clicked(lngRow, lngColumn);
}

void FrmLibrary::Grid2_Click() {
    if (!syncing_) model_.Grid2_Click(Grid2.MouseRow(), Grid2.MouseCol());
}

// --- placement and resizing

void FrmLibrary::optActionButtonPositionSetter() {
    try {
        // Column i / 4 holds option i: index 5 goes to lefts[1], 4555 for a 13215-wide frame. Each
        // option keeps the top it was given in designControls.
        const LibraryActionColumns columns = libraryActionColumns(Frame4.Width());
        for (int i = 0; i < kLibraryDummyAction; ++i) {
            ui::OptionButton& option = optAction[i];
            option.Move(static_cast<double>(columns.lefts[static_cast<std::size_t>(i / 4)]),
                        static_cast<double>(option.Top()), static_cast<double>(columns.width));
        }
    } catch (...) {
        reportCurrentException("optActionButtonPositionSetter", kFrmLibraryModule, true);
    }
}

void FrmLibrary::Form_Resize() {
    try {
        // A minimised window keeps everything where the last resize put it.
        if (isMinimized()) return;
        // The scaled Grid1 top and Frame1 height must be known before the model lays out its
        // grids; placeModeFrame comes after the scaling because it reads Frame2's top as the
        // scaling has just left it.
        FormResize(false);
        model_.setFrame1Geometry(static_cast<int>(Grid1.Top()), static_cast<int>(Frame1.Height()));
        placeModeFrame();
        // Each grid keeps the columns it shows; only their widths follow.
        model_.Form_Resize();
    } catch (...) {
        reportCurrentException("Form_Resize", kFrmLibraryModule, true);
    }
}

// Frame2's two places follow the window's size: where the resize has just put
// it (its designed place, scaled) for the working look, and just above the
// button frame for the intro look, where it also waits after loading.
void FrmLibrary::placeModeFrame() {
    lngModeFrameTopDesigned = Frame2.Top();
    // Kept as the screen's whole pixels give it back.
    const long low = FrameButtons.Top() - Frame2.Height() - kFrmLibraryModeFrameGap;
    // Round-tripped through pixels so the stored top equals what Frame2.Top() will later report,
    // and equal tops compare equal.
    lngModeFrameTopLow = ui::twipsFromPixels(ui::pixelsFromTwips(static_cast<double>(low)));
    Frame2.setTop(static_cast<double>(shownIntroState_ ? lngModeFrameTopLow : lngModeFrameTopDesigned));
}

// Inside Frame1 the layout codes place the grids and the method box from top
// to bottom, so a resize only widens them; the edit boxes follow the columns
// of their grid, so a resize only moves them up or down.
ProportionalResize::Axes FrmLibrary::scalingAxes(const ui::Control& control) const {
    // The first flag is false for Frame3's children and the second for Frame1's, matching the two
    // rules in the comment above.
    return {control.Container() != &Frame3, control.Container() != &Frame1};
}

void FrmLibrary::FormResize(bool recordAfresh) {
    try {
        resize_.FormResize(*this, recordAfresh);
    } catch (...) {
        reportCurrentException("FormResize", kFrmLibraryModule, true);
    }
}

// --- the model's state on the controls

void FrmLibrary::stateChanged() {
    const LibraryFormState& state = model_.state();
    // The previous flag is restored rather than cleared, so a nested call does not end an outer
    // sync early; the catch lets the restore run after a fault too.
    const bool wasSyncing = syncing_;
    syncing_ = true;
    try {
        showTitle(state);
        showLabelsAndPrompt(state);
        showContinue(state);
        showOptions(optMode, state.kindOptions.data(), kLibraryKindOptions);
        showOptions(optAction, state.actionOptions.data(), kLibraryActionOptions);
        showLayout(state);
        showEditBoxes(state);
        showSecondaryObject(state);
        // The intro look is redrawn only when the model's flag differs from what is on screen.
        if (state.introState != shownIntroState_) showIntroLook(state.introState);
        // Focus is set last, after every box has its final text, place and visibility.
        showFocus(state);
    } catch (...) {
        reportCurrentException("stateChanged", kFrmLibraryModule, true);
    }
    syncing_ = wasSyncing;
}

void FrmLibrary::showEditor() {
    Show();
}

void FrmLibrary::hideEditor() {
    Hide();
}

void FrmLibrary::showTitle(const LibraryFormState& state) {
    const QString title = frmLibraryText(state.title);
    // Caption and centring are redone only when the title actually changes.
    if (lblTitle.Caption() != title) {
        lblTitle.setCaption(title);
        lblTitle_Change();
    }
    const long back = frmLibraryColour(state.titleBusy ? kLibraryNextStepGreen : kLibraryButtonFace);
    if (lblTitle.BackColor() != back) lblTitle.setBackColor(back);
}

void FrmLibrary::showLabelsAndPrompt(const LibraryFormState& state) {
    ui::Label* gridLabels[] = {&lblGrid1, &lblGrid2, &lblGrid3, &lblGrid4};
    for (std::size_t i = 0; i < 4; ++i) gridLabels[i]->setCaption(frmLibraryText(state.gridLabels[i]));
    lblRTB.setCaption(frmLibraryText(state.methodBoxLabel));
    const QString text = frmLibraryText(state.methodBoxText);
    // The text is written only when it differs from what the box already holds.
    if (rtbBox.Text() != text) rtbBox.setText(text);
    Frame4.setCaption(frmLibraryText(state.prompt));
}

void FrmLibrary::showContinue(const LibraryFormState& state) {
    cmdContinue.setEnabled(state.continueEnabled);
    const long back = frmLibraryColour(state.continueBackColour);
    if (cmdContinue.BackColor() != back) cmdContinue.setBackColor(back);
    cmdContinue.setCaption(frmLibraryText(state.continueCaption));
}

void FrmLibrary::showOptions(ui::ControlArray<ui::OptionButton>& options, const LibraryOption* states,
                             int count) {
    // Clear first, so that a newly selected option never meets a second one.
    for (int i = 0; i < count; ++i) {
        if (!states[i].selected) options[i].setValue(false);
    }
    for (int i = 0; i < count; ++i) {
        const LibraryOption& state = states[i];
        ui::OptionButton& option = options[i];
        if (state.selected) option.setValue(true);
        option.setCaption(frmLibraryText(state.caption));
        option.setVisible(state.visible);
        if (option.BackColor() != frmLibraryColour(state.backColour)) {
            option.setBackColor(frmLibraryColour(state.backColour));
        }
        if (option.ForeColor() != frmLibraryColour(state.foreColour)) {
            option.setForeColor(frmLibraryColour(state.foreColour));
        }
        if (option.FontBold() != state.bold) option.setFontBold(state.bold);
    }
}

void FrmLibrary::showLayout(const LibraryFormState& state) {
    const LibraryFrameLayout& layout = state.layout;
    Frame1.setVisible(state.frame1Visible);
    for (int n = 1; n <= 4; ++n) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        ui::FlexGrid& grid = gridControl(n);
        grid.setTop(static_cast<double>(layout.gridTop[i]));
        grid.setVisible(layout.gridVisible[i]);
    }
    // A negative height from the layout becomes 0 rather than reaching the control.
    rtbBox.Move(static_cast<double>(rtbBox.Left()), static_cast<double>(layout.methodBoxTop),
                static_cast<double>(rtbBox.Width()),
                static_cast<double>(std::max(layout.methodBoxHeight, 0)));
    rtbBox.setVisible(layout.methodBoxVisible);
    ui::Label* labels[] = {&lblGrid1, &lblGrid2, &lblGrid3, &lblGrid4, &lblRTB};
    for (std::size_t i = 0; i < 5; ++i) {
        labels[i]->setTop(static_cast<double>(layout.labelTop[i]));
        labels[i]->setVisible(layout.labelVisible[i]);
    }
}

void FrmLibrary::showEditBoxes(const LibraryFormState& state) {
    // Edit boxes are placed against the grid the state names: with that grid's left at 1200 and
    // box.left 500, the box starts at 1700.
    const long gridLeft = gridControl(state.editBoxGrid).Left();
    for (int i = 0; i < kLibraryEditBoxes; ++i) {
        const LibraryEditBox& box = state.editBoxes[static_cast<std::size_t>(i)];
        ui::TextBox& text = txtCurrent[i];
        const QString value = frmLibraryText(box.text);
        if (text.Text() != value) text.setText(value);
        text.Move(static_cast<double>(gridLeft + box.left), static_cast<double>(text.Top()),
                  static_cast<double>(box.width));
        text.setLocked(box.locked);
        text.setEnabled(box.enabled);
        if (text.BackColor() != frmLibraryColour(box.backColour))
            text.setBackColor(frmLibraryColour(box.backColour));
        text.setVisible(box.visible);
    }
}

void FrmLibrary::showSecondaryObject(const LibraryFormState& state) {
    const LibrarySecondaryObjectBox& box = state.secondaryObject;
    // The list is rebuilt only when its count or any item, compared in order, differs from the
    // model's.
    bool sameItems = cmbSecondaryObject.ListCount() == static_cast<int>(box.items.size());
    for (int row = 0; sameItems && row < cmbSecondaryObject.ListCount(); ++row) {
        sameItems = cmbSecondaryObject.List(row) == frmLibraryText(box.items[static_cast<std::size_t>(row)]);
    }
    if (!sameItems) {
        cmbSecondaryObject.Clear();
        for (const std::string& item : box.items) cmbSecondaryObject.AddItem(frmLibraryText(item));
    }
    const QString text = frmLibraryText(box.text);
    if (cmbSecondaryObject.Text() != text) cmbSecondaryObject.setText(text);
    cmbSecondaryObject.Move(static_cast<double>(gridControl(state.editBoxGrid).Left() + box.left),
                            static_cast<double>(cmbSecondaryObject.Top()), static_cast<double>(box.width));
    if (cmbSecondaryObject.BackColor() != frmLibraryColour(box.backColour)) {
        cmbSecondaryObject.setBackColor(frmLibraryColour(box.backColour));
    }
    cmbSecondaryObject.setVisible(box.visible);
}

void FrmLibrary::showFocus(const LibraryFormState& state) {
    // A focusBox outside 0 to kLibraryEditBoxes−1 means no request; after the box takes focus the
    // model is told through focusTaken.
    if (state.focusBox < 0 || state.focusBox >= kLibraryEditBoxes) return;
    txtCurrent[state.focusBox].setFocus();
    model_.focusTaken();
}

}  // namespace quovix
