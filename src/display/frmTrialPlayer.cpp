/*
 * The trial player window builds its controls once, lays them out for each state through
 * trialPlayerLayout, and sends every drawing request to engine_ through a DisplaySurface made for
 * that one call, which ties the engine to the full-screen display and to the Step box. Trial and
 * step buttons first rewrite the Trial and Step boxes through afterPlayerMove, then redraw from
 * what those boxes hold. Play and single steps run inside a FrozenWindow while End reads Stop, so
 * a click on it only sets the engine's stop flag. Escape and End All both pass through
 * SaveChangesToDisk, which may write the amended set under its next version's name.
 */
#include "display/frmTrialPlayer.h"

#include <QWindow>
#include <filesystem>
#include <string>

#include "common/CoreHooks.h"
#include "common/DataRoot.h"
#include "common/ErrorReport.h"
#include "common/libStringHandling.h"
#include "common/libTime.h"
#include "display/TrialPlayerRules.h"
#include "display/TrialSetNaming.h"
#include "display/WorkshopValues.h"
#include "display/frmDisplay.h"
#include "display/frmStores.h"
#include "display/libBitmapsFormal.h"
#include "display/prjObjectDisplay.h"
#include "factory_run/SuccessMethodFile.h"
#include "factory_run/frmQuovix.h"
#include "forms/FrozenWindow.h"
#include "forms/prjGeneralNavigation.h"
#include "language/CurrentEnvironment.h"
#include "library/TrialData.h"
#include "library/prjFileHandlingRoutines.h"
#include "services/libUtilitiesVB.h"
#include "services/prjMainState.h"
#include "ui/Colours.h"
#include "ui/Fonts.h"
#include "ui/KeyCodes.h"

namespace quovix {

namespace {

// The form name passed with every error this file reports.
constexpr const char* kTrialPlayerForm = "frmTrialPlayer";
// The advice level that adviceLevelExpert tests for; at it the frames prompt and the saved-version
// notice are skipped, and Disk Save gives its shorter text.
constexpr int kPlayerExpertLevel = 2;
// The answer of the frames prompt that cancels frame saving in cmdPlay_Click; its buttons are
// Continue, Print, Abort, in that order.
constexpr int kFramesAbortButton = 3;
// Passed to FormTranslucentLFH at the end of each state setup.
constexpr int kTranslucency = 180;
// What the window's frame adds to the designed heights, which count it.
constexpr long kToolWindowChrome = 345;
// The labels and boxes of a row stand a little below its buttons.
constexpr long kRowLabelOffset = 75;

// The display and the player's Step box, as the engine draws on them.
class DisplaySurface : public TrialPlayerSurface {
public:
    // A surface is built on the stack for each engine call, so the reference never outlives the
    // player; the player is needed only for its Step box.
    explicit DisplaySurface(FrmTrialPlayer& player) : player_(player) {}

    // Width and height are asked of the display on each call, so the engine always works with the
    // display's current size.
    std::int32_t pictureWidth() override { return frmDisplay().pictureWidth(); }
    std::int32_t pictureHeight() override { return frmDisplay().pictureHeight(); }
    void clearArray(bool show) override { frmDisplay().EnvironmentClearAndSetColour(show); }
    // Draws with the display's chosen object kind, passing true for each of the three closing
    // flags.
    void drawDisk(std::int32_t x, std::int32_t y, float radius, std::int32_t colour) override {
        FrmDisplay& display = frmDisplay();
        const bool on = true;
        DisplayOrRemoveObjectPOD(display.pictureWidth(), display.pictureHeight(), x, y, radius,
                                 display.lngObjectChosenFP, colour, on, on, on);
    }
    void showArray() override { frmDisplay().showPixelArray(); }
    // Writing the Step box while drawing keeps it in step with the picture, and moveTo and the
    // other handlers read their step from it afterwards.
    void writeStepBox(std::int32_t step) override { player_.txtStep.setText(QString::number(step)); }
    void printNames(std::int32_t trial, std::int32_t step) override {
        frmDisplay().PrintObjectNames(trial, step);
    }
    void printText(std::int32_t across, std::int32_t down, const std::string& text) override {
        FrmDisplay& display = frmDisplay();
        display.PrintOnPictureBox(display.picDisplay, across, down, text);
    }
    // Returns false without writing when dataPath gives an empty path; otherwise the frame is
    // written to Factory/Movies under "Step", the step number packed by StringPackOnLeftLSH with 3
    // and "0", then ".bmp".
    bool saveFrame(std::int32_t step) override {
        const std::filesystem::path movies = dataPath({"Factory", "Movies"});
        if (movies.empty()) return false;
        return PictureBoxToDiskInBMPFormatLBF(
            frmDisplay().picDisplay,
            movies / ("Step" + StringPackOnLeftLSH(std::to_string(step), 3, "0") + ".bmp"));
    }
    void wait(std::int32_t milliseconds) override { TimeDelayLT(milliseconds); }
    // Pumping events during a play is what lets a click on Stop run cmdEnd_Click, which sets the
    // engine's own blnStopPlayingFP.
    void pump() override { hooks::pumpEvents(); }

private:
    FrmTrialPlayer& player_;
};

// Positions and sizes are in the form's own units, the same ones the layout values and
// kToolWindowChrome use.
void placeButton(ui::CommandButton& button, const char* caption, double left, double top, double width,
                 double height) {
    button.setCaption(QString::fromLatin1(caption));
    button.Move(left, top, width, height);
}

// Every arrow button is 975 wide with the same Arial 12 font; only the height differs, 360 for the
// rewinds and 375 for the fast-forwards.
void arrowButton(ui::CommandButton& button, const char* caption, double left, double top, double height) {
    button.setFont(ui::windowFont(QStringLiteral("Arial"), 12, true));
    placeButton(button, caption, left, top, 975, height);
}

// The label goes at 2040 and the box at 2520, between the row's second button (ending at 1935) and
// its third (starting at 3000); the box is locked, centred and frameless, and starts at "1".
void numberBox(ui::Label& label, const char* caption, ui::TextBox& box, double top) {
    label.setFont(ui::windowFont(QStringLiteral("Arial"), 9.75));
    label.setCaption(QString::fromLatin1(caption));
    label.Move(2040, top, 495, 255);
    box.setFont(ui::windowFont(QStringLiteral("Arial"), 9.75, true));
    box.setLocked(true);
    box.setAlignment(Qt::AlignCenter);
    box.setFrame(false);
    box.setText(QStringLiteral("1"));
    box.Move(2520, top, 375, 240);
}

bool adviceLevelExpert() {
    return hooks::adviceLevel() == kPlayerExpertLevel;
}

}  // namespace

// The slider runs over positions 0 to kSpeedPositions - 1, starting at kSpeedStartPosition, the
// position Form_Load turns into the engine's delay, so slider and delay agree until it is moved.
FrmTrialPlayer::FrmTrialPlayer() : QuovixForm(QStringLiteral("frmTrialPlayer")) {
    // A tool window with a title and no buttons, off the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    sldSpeed.setMin(0);
    sldSpeed.setMax(kSpeedPositions - 1);
    sldSpeed.setSmallChange(1);
    sldSpeed.setLargeChange(1);
    sldSpeed.setTickFrequency(1);
    sldSpeed.setValue(kSpeedStartPosition);
    sldSpeed.Move(960, 45, 3015, 375);
    lblSlow.setCaption(QStringLiteral("Slow"));
    lblSlow.Move(120, 120, 615, 255);
    lblFast.setCaption(QStringLiteral("Fast 7"));
    lblFast.Move(4200, 120, 615, 255);
    // Next File starts disabled; FormStateSetup enables it only where the state's layout says so.
    placeButton(cmdNextFile, "Next File", 0, 600, 975, 375);
    cmdNextFile.setEnabled(false);
    placeButton(cmdTracks, "Tracks", 960, 600, 975, 375);
    placeButton(cmdPlay, "Play", 1920, 600, 1095, 375);
    placeButton(cmdDiskSave, "Disk Save", 3000, 600, 975, 375);
    placeButton(cmdEnd, "End All", 3960, 600, 975, 375);
    arrowButton(cmdRewindToStartTrials, "| <", 0, 960, 360);
    arrowButton(cmdRewindTrials, "<", 960, 960, 360);
    // The Trial row's buttons stand at 960, so its label and box go at 960 + kRowLabelOffset =
    // 1035; the Step row does the same from 1320 to 1395.
    numberBox(lblTrial, "Trial", txtTrial, 1035);
    arrowButton(cmdFastForwardTrials, ">", 3000, 960, 375);
    arrowButton(cmdFastForwardToEndTrials, ">|", 3960, 960, 375);
    arrowButton(cmdRewindToStartMoves, "| <", 0, 1320, 360);
    arrowButton(cmdRewindMoves, "<", 960, 1320, 360);
    numberBox(lblStep, "Step", txtStep, 1395);
    arrowButton(cmdFastForwardMoves, ">", 3000, 1320, 375);
    arrowButton(cmdFastForwardToEndMoves, ">|", 3960, 1320, 375);
    lblTitle.setCaption(QStringLiteral("Needed but Invisible!"));
    lblTitle.Move(2520, 1920, 2295, 240);

    // Handlers are wired only after every control is placed and captioned, so none of this setup
    // runs a handler.
    sldSpeed.onChange = [this] { sldSpeed_Click(); };
    cmdNextFile.onClick = [this] { cmdNextFile_Click(); };
    cmdTracks.onClick = [this] { cmdTracks_Click(); };
    cmdPlay.onClick = [this] { cmdPlay_Click(); };
    cmdDiskSave.onClick = [this] { cmdDiskSave_Click(); };
    cmdEnd.onClick = [this] { cmdEnd_Click(); };
    cmdRewindToStartTrials.onClick = [this] { cmdRewindToStartTrials_Click(); };
    cmdRewindTrials.onClick = [this] { cmdRewindTrials_Click(); };
    cmdFastForwardTrials.onClick = [this] { cmdFastForwardTrials_Click(); };
    cmdFastForwardToEndTrials.onClick = [this] { cmdFastForwardToEndTrials_Click(); };
    cmdRewindToStartMoves.onClick = [this] { cmdRewindToStartMoves_Click(); };
    cmdRewindMoves.onClick = [this] { cmdRewindMoves_Click(); };
    cmdFastForwardMoves.onClick = [this] { cmdFastForwardMoves_Click(); };
    cmdFastForwardToEndMoves.onClick = [this] { cmdFastForwardToEndMoves_Click(); };
}

void FrmTrialPlayer::Form_Load() {
    try {
        // Key preview lets Form_KeyDown see Escape whichever control has the focus.
        setKeyPreview(true);
        // The five top-row button widths plus 30: 975 + 975 + 1095 + 975 + 975 + 30 = 5025.
        setWidth(975 + 975 + 1095 + 975 + 975 + 30);
        // Designed heights include the frame, so the chrome is taken off, as FormStateSetup also
        // does.
        setHeight(kPlayerFullHeight - kToolWindowChrome);
        engine_.lngStepDelay = stepDelayAtPosition(kSpeedStartPosition);
        FormCentreAbsoluteLFH(*this);
        setCaption(ui::patternCaption(Name()));
    } catch (...) {
        reportCurrentException("Form_Load", kTrialPlayerForm, true);
    }
}

// --- the states

void FrmTrialPlayer::FormStateSetup() {
    try {
        // Hidden first so that keepAboveDisplay sets the transient parent before the window
        // manager sees the window shown again.
        Hide();
        keepAboveDisplay();
        Show();
        // Puts back the look recorded on the first call, so enables, colours, row tops and height
        // left by an earlier state do not carry into this one.
        FormDisableRestoreToOriginal(false);
        const std::optional<TrialPlayerLayout> layout =
            trialPlayerLayout(lngFormStateFP, blnStartedByFileClickGP);
        // A state with no layout for this start is reported with unknownPlayerStateText before any
        // control is changed.
        if (!layout) raiseError(800, unknownPlayerStateText(lngFormStateFP), "114");
        cmdDiskSave.setEnabled(layout->diskSaveEnabled);
        cmdDiskSave.setCaption(QString::fromStdString(layout->diskSaveCaption));
        cmdNextFile.setEnabled(layout->nextFileEnabled);
        cmdPlay.setEnabled(layout->playEnabled);
        if (layout->playEnabled) cmdPlay.setBackColor(ui::colourActNext);
        cmdTracks.setEnabled(layout->tracksEnabled);
        // The slider and its two labels are shown or hidden together; the slider is also disabled
        // when hidden.
        for (ui::Control* slider : {static_cast<ui::Control*>(&sldSpeed), static_cast<ui::Control*>(&lblSlow),
                                    static_cast<ui::Control*>(&lblFast)})
            slider->setVisible(layout->sliderShown);
        sldSpeed.setEnabled(layout->sliderShown);
        // Only the Disabled case changes the trial buttons; otherwise they keep the look restored
        // above.
        if (layout->trialButtons == PlayerTrialButtons::Disabled) trialButtonsEnabled(false);
        if (layout->nextTrialGreen) cmdFastForwardTrials.setBackColor(ui::colourActNext);
        if (layout->firstStepEnabled) cmdRewindToStartMoves.setEnabled(true);
        // A state with no step row passes -1, which rowsPlaced takes as "leave the step row as it
        // is".
        rowsPlaced(layout->buttonRowTop, layout->trialRowTop, layout->stepRowTop.value_or(-1));
        setHeight(static_cast<double>(layout->windowHeight - kToolWindowChrome));
        // FirstTrial starts at trial 1; otherwise the Trial box is set to the last trial before
        // the step is rewound, because moveTo reads the trial from that box.
        if (layout->then == PlayerStateThen::FirstTrial) {
            cmdRewindToStartTrials_Click();
        } else {
            txtTrial.setText(QString::number(lngTrialsGP));
            cmdRewindToStartMoves_Click();
        }
        Show();
        FormOnTopLFH(*this, true);
        FormTranslucentLFH(*this, kTranslucency);
        // The focus goes to Next Trial or to Play, so Enter runs the button the state expects
        // next.
        if (layout->focus == PlayerStateFocus::NextTrial) {
            cmdFastForwardTrials.setFocus();
        } else {
            cmdPlay.setFocus();
        }
    } catch (...) {
        reportCurrentException("FormStateSetup", kTrialPlayerForm, true);
    }
}

// A window manager may lift a frameless window the size of the screen above
// every other, topmost ones too, while it has the focus; as the display's
// transient the player stays above it. The window manager learns of the
// transient parent when the window is shown, so this is called while hidden.
void FrmTrialPlayer::keepAboveDisplay() {
    // Without a loaded display there is nothing to stay above, and the player is left as it is.
    FrmDisplay* display = ui::loadedInstance<FrmDisplay>();
    if (!display) return;
    // winId creates the native windows, without which windowHandle would give no handle to link.
    winId();
    display->winId();
    windowHandle()->setTransientParent(display->windowHandle());
}

// Each row's buttons take its top and its label and box stand kRowLabelOffset lower; with
// trialRowTop 960, the Trial label and box go to 1035.
void FrmTrialPlayer::rowsPlaced(long buttonRowTop, long trialRowTop, long stepRowTop) {
    for (ui::CommandButton* button : {&cmdNextFile, &cmdTracks, &cmdPlay, &cmdDiskSave, &cmdEnd})
        button->setTop(static_cast<double>(buttonRowTop));
    for (ui::CommandButton* button :
         {&cmdRewindToStartTrials, &cmdRewindTrials, &cmdFastForwardTrials, &cmdFastForwardToEndTrials})
        button->setTop(static_cast<double>(trialRowTop));
    lblTrial.setTop(static_cast<double>(trialRowTop + kRowLabelOffset));
    txtTrial.setTop(static_cast<double>(trialRowTop + kRowLabelOffset));
    if (stepRowTop < 0) return;
    for (ui::CommandButton* button :
         {&cmdRewindToStartMoves, &cmdRewindMoves, &cmdFastForwardMoves, &cmdFastForwardToEndMoves})
        button->setTop(static_cast<double>(stepRowTop));
    lblStep.setTop(static_cast<double>(stepRowTop + kRowLabelOffset));
    txtStep.setTop(static_cast<double>(stepRowTop + kRowLabelOffset));
}

void FrmTrialPlayer::trialButtonsEnabled(bool enabled) {
    for (ui::CommandButton* button :
         {&cmdRewindToStartTrials, &cmdRewindTrials, &cmdFastForwardTrials, &cmdFastForwardToEndTrials})
        button->setEnabled(enabled);
}

// The argument is not used; the height is recorded and put back separately from the snapshot.
void FrmTrialPlayer::FormDisableRestoreToOriginal(bool) {
    try {
        // The first call only records the look and returns, so nothing is restored until a later
        // state.
        if (!originalTaken_) {
            original_ = formLookSnapshot(*this);
            originalHeight_ = Height();
            originalTaken_ = true;
            return;
        }
        formLookRestore(*this, original_);
        setHeight(static_cast<double>(originalHeight_));
    } catch (...) {
        reportCurrentException("FormDisableRestoreToOriginal", kTrialPlayerForm, true);
    }
}

// --- drawing

void FrmTrialPlayer::Player(std::int32_t lngTrial, std::int32_t lngStart, std::int32_t lngEnd,
                            bool blnHideSteps, bool blnShowLastPositionOnly) {
    // blnReviewMethodGP is passed on each call, so the engine draws with its value at the moment
    // of the call.
    DisplaySurface surface(*this);
    engine_.Player(surface, lngTrial, lngStart, lngEnd, blnHideSteps, blnShowLastPositionOnly,
                   blnReviewMethodGP);
}

void FrmTrialPlayer::ClearPlaceNameDisplayObjects() {
    DisplaySurface surface(*this);
    // The boxes are passed as text; the engine works out the trial and step from them.
    engine_.ClearPlaceNameDisplayObjects(surface, txtTrial.Text().toStdString(), txtStep.Text().toStdString(),
                                         blnReviewMethodGP);
}

// --- the trial and step buttons

// The boxes go where the button says.
void FrmTrialPlayer::moveTo(int move) {
    // Both boxes are read with playerBoxNumber and replaced together, because a trial move can
    // also change the step and the other way round; lngTrialsGP and lngStepsGP are the totals
    // passed to afterPlayerMove.
    const TrialAndStep now{playerBoxNumber(txtTrial.Text().toStdString()),
                           playerBoxNumber(txtStep.Text().toStdString())};
    const TrialAndStep next = afterPlayerMove(static_cast<PlayerMove>(move), now, lngTrialsGP, lngStepsGP);
    txtTrial.setText(QString::number(next.trial));
    txtStep.setText(QString::number(next.step));
}

// One step drawn with every control but Stop frozen meanwhile.
void FrmTrialPlayer::stepDrawn(int move) {
    {
        // last_ is the snapshot the freeze works with; it is shared by every freeze of this
        // window.
        const FrozenWindow frozen(*this, last_, true);
        cmdEnd.setCaption(QStringLiteral("Stop"));
        moveTo(move);
        const std::int32_t step = playerBoxNumber(txtStep.Text().toStdString());
        // Start and end are the same step, with steps hidden and only the last position shown, so
        // one position is drawn rather than a run.
        Player(playerBoxNumber(txtTrial.Text().toStdString()), step, step, true, true);
    }
    // Set after the block, once the freeze has ended, so End reads End All again.
    cmdEnd.setCaption(QStringLiteral("End All"));
}

void FrmTrialPlayer::cmdRewindToStartTrials_Click() {
    try {
        // Each jump to a trial or to a trial's first or last step redraws from a cleared display
        // with names, unlike the single-step buttons, which use stepDrawn.
        moveTo(static_cast<int>(PlayerMove::FirstTrial));
        ClearPlaceNameDisplayObjects();
    } catch (...) {
        reportCurrentException("cmdRewindToStartTrials_Click", kTrialPlayerForm, true);
    }
}

void FrmTrialPlayer::cmdRewindTrials_Click() {
    try {
        moveTo(static_cast<int>(PlayerMove::PreviousTrial));
        ClearPlaceNameDisplayObjects();
    } catch (...) {
        reportCurrentException("cmdRewindTrials_Click", kTrialPlayerForm, true);
    }
}

void FrmTrialPlayer::cmdFastForwardTrials_Click() {
    try {
        // The green that a state may give Next Trial goes back to the button face on its first
        // click.
        cmdFastForwardTrials.setBackColor(ui::vbButtonFace);
        moveTo(static_cast<int>(PlayerMove::NextTrial));
        ClearPlaceNameDisplayObjects();
    } catch (...) {
        reportCurrentException("cmdFastForwardTrials_Click", kTrialPlayerForm, true);
    }
}

void FrmTrialPlayer::cmdFastForwardToEndTrials_Click() {
    try {
        moveTo(static_cast<int>(PlayerMove::LastTrial));
        ClearPlaceNameDisplayObjects();
    } catch (...) {
        reportCurrentException("cmdFastForwardToEndTrials_Click", kTrialPlayerForm, true);
    }
}

void FrmTrialPlayer::cmdRewindToStartMoves_Click() {
    try {
        moveTo(static_cast<int>(PlayerMove::FirstStep));
        ClearPlaceNameDisplayObjects();
    } catch (...) {
        reportCurrentException("cmdRewindToStartMoves_Click", kTrialPlayerForm, true);
    }
}

void FrmTrialPlayer::cmdFastForwardToEndMoves_Click() {
    try {
        moveTo(static_cast<int>(PlayerMove::LastStep));
        ClearPlaceNameDisplayObjects();
    } catch (...) {
        reportCurrentException("cmdFastForwardToEndMoves_Click", kTrialPlayerForm, true);
    }
}

void FrmTrialPlayer::cmdRewindMoves_Click() {
    try {
        // Single steps go through stepDrawn, which draws only the new position, without clearing
        // the display and placing the names.
        stepDrawn(static_cast<int>(PlayerMove::PreviousStep));
    } catch (...) {
        reportCurrentException("cmdRewindMoves_Click", kTrialPlayerForm, true);
    }
}

void FrmTrialPlayer::cmdFastForwardMoves_Click() {
    try {
        stepDrawn(static_cast<int>(PlayerMove::NextStep));
    } catch (...) {
        reportCurrentException("cmdFastForwardMoves_Click", kTrialPlayerForm, true);
    }
}

// --- Tracks, Play, frames, speed

void FrmTrialPlayer::cmdTracks_Click() {
    try {
        // The caption says what a click will do: from "Tracks" the tracks are hidden and the
        // caption becomes "No Tracks", and the next click reverses both.
        const bool hide = cmdTracks.Caption() == QLatin1String("Tracks");
        blnHideTracksFP = hide;
        cmdTracks.setCaption(hide ? QStringLiteral("No Tracks") : QStringLiteral("Tracks"));
        const std::int32_t step = playerBoxNumber(txtStep.Text().toStdString());
        // The current step is redrawn at once with the new setting, the flag also being passed as
        // blnHideSteps.
        Player(playerBoxNumber(txtTrial.Text().toStdString()), step, step, hide, true);
    } catch (...) {
        reportCurrentException("cmdTracks_Click", kTrialPlayerForm, true);
    }
}

void FrmTrialPlayer::cmdPlay_Click() {
    try {
        {
            // While it plays only Stop takes a click.
            const FrozenWindow frozen(*this, last_, true);
            cmdEnd.setCaption(QStringLiteral("Stop"));
            // Trial and step are read before any rewind; the play starts at range.first, which
            // playRange works out from this step, lngStepsGP and blnSaveBitmapsGP.
            const std::int32_t trial = playerBoxNumber(txtTrial.Text().toStdString());
            const std::int32_t step = playerBoxNumber(txtStep.Text().toStdString());
            TimeDelayLT(200);
            FrmDisplay& display = frmDisplay();
            // A play needs the display on screen, so a hidden one is shown first.
            if (!display.isVisible()) display.Show();
            const PlayRange range = playRange(step, lngStepsGP, blnSaveBitmapsGP);
            if (range.rewindFirst) cmdRewindToStartMoves_Click();
            if (range.framesPrompt && !adviceLevelExpert()) {
                // The player is hidden while the frames prompt is up and shown again after the
                // answer.
                Hide();
                const int answer = hooks::advice({"Continue", "Print", "Abort",
                                                  framesPromptText(dataPath({"Factory", "Movies"}).string()),
                                                  103, "SJEBSBGK", false});
                Show();
                // Abort turns frame saving off and returns without playing.
                if (answer == kFramesAbortButton) {
                    blnSaveBitmapsGP = false;
                    return;
                }
            }
            // Plays from range.first to the last step, showing every step, with the slider's delay
            // between them.
            Player(trial, range.first, lngStepsGP, false, false);
        }
        cmdEnd.setCaption(QStringLiteral("End All"));
    } catch (...) {
        reportCurrentException("cmdPlay_Click", kTrialPlayerForm, true);
    }
}

void FrmTrialPlayer::cmdDiskSave_Click() {
    try {
        // With the save-pictures caption, Disk Save turns frame saving on and plays, and
        // cmdPlay_Click then asks about the frames; with any other caption it only gives advice.
        if (cmdDiskSave.Caption() == QLatin1String(kSavePicturesCaption)) {
            blnSaveBitmapsGP = true;
            cmdPlay_Click();
            return;
        }
        if (adviceLevelExpert()) {
            hooks::advice({"Continue", "", "", kDiskSaveExpertText, 103, "EUNVTKS", false});
        } else {
            hooks::advice({"Continue", "", "", diskSaveAdviceText(lngTrialsGP), 103, "FCSDBGD", false});
        }
    } catch (...) {
        reportCurrentException("cmdDiskSave_Click", kTrialPlayerForm, true);
    }
}

void FrmTrialPlayer::cmdEnd_Click() {
    try {
        // During a play the caption reads Stop and a click only sets the stop flag; the End All
        // path is not run.
        if (cmdEnd.Caption() == QLatin1String("Stop")) {
            blnStopPlayingFP = true;
            return;
        }
        // When the disk refused the save, the window stays and the edits are kept.
        if (!SaveChangesToDisk()) return;
        callExitRoutine(nullptr, false);
    } catch (...) {
        reportCurrentException("cmdEnd_Click", kTrialPlayerForm, true);
    }
}

void FrmTrialPlayer::sldSpeed_Click() {
    try {
        // The delay, and both captions below, come from the slider's position, so all three change
        // together.
        engine_.lngStepDelay = stepDelayAtPosition(sldSpeed.Value());
        const SpeedLabels labels = speedLabelsAtPosition(sldSpeed.Value());
        lblSlow.setCaption(QString::fromStdString(labels.slow));
        lblFast.setCaption(QString::fromStdString(labels.fast));
    } catch (...) {
        reportCurrentException("sldSpeed_Click", kTrialPlayerForm, true);
    }
}

// --- the Stores' next file

void FrmTrialPlayer::cmdNextFile_Click() {
    try {
        setCaption(QString::fromLatin1(kPlayerReadingCaption));
        int next = 0;
        {
            const FrozenWindow frozen(*this, last_, true);
            // Next File is only for a player opened by the Stores; from any other opener it is
            // reported and nothing changes.
            if (!frmCalledByFP || frmCalledByFP->Name() != QLatin1String("frmStores"))
                raiseError(800, "Next File is only for a trial player opened by the Stores", "114");
            FrmStores& stores = frmStores();
            // nextFileIndex gives the list position from the current position and the count.
            next = nextFileIndex(stores.cmbFile.ListIndex(), stores.cmbFile.ListCount());
            // When the position does not change, the Stores' file step is run directly; otherwise
            // the list is set to the new position.
            if (next == stores.cmbFile.ListIndex()) {
                stores.cmbFile_Click();
            } else {
                stores.cmbFile.setListIndex(next);
            }
            // The Stores' Continue then plays the file just read, or opens the property
            // associations first.
            stores.cmdContinue_Click();
        }
        // The caption is built after the freeze ends, from the list entry at the new position.
        const QString file = frmStores().cmbFile.List(next);
        setCaption(QString::fromStdString(nextFileCaption(next, file.toStdString())));
    } catch (...) {
        reportCurrentException("cmdNextFile_Click", kTrialPlayerForm, true);
    }
}

// --- leaving

void FrmTrialPlayer::Form_KeyDown(int& KeyCode, int Shift) {
    try {
        // Only an unshifted Escape is handled; every other key passes through.
        if (KeyCode != ui::vbKeyEscape || Shift != 0) return;
        // A player started by a file click does not leave on Escape.
        if (blnStartedByFileClickGP) return;
        // States 2 and 3 are played ones: at step 5 of state 3 the reset question is asked, while
        // at step 5 of state 1 the player goes back without asking.
        const bool played = lngFormStateFP == 2 || lngFormStateFP == 3;
        if (played && playerBoxNumber(txtStep.Text().toStdString()) > 1) {
            if (MBYesNoCancelLUVB(kPlayerResetQuestion, kMessageBoxTitle) != vbYes) return;
            // A play still running, shown by End reading Stop, is asked to stop before going back.
            if (cmdEnd.Caption() == QLatin1String("Stop")) cmdEnd_Click();
        }
        if (!SaveChangesToDisk()) return;
        frmDisplay().Hide();
        // The step goes back to the first before leaving, so the player starts there when shown
        // again.
        cmdRewindToStartMoves_Click();
        EscapeKeyOrF1KeyPG(*this, KeyCode, Shift);
        // Only the Stores gets the walk-back look, in which Reset stays usable.
        if (frmCalledByFP && frmCalledByFP->Name() == QLatin1String("frmStores"))
            frmStores().walkedBackFromPlayer();
    } catch (...) {
        reportCurrentException("Form_KeyDown", kTrialPlayerForm, true);
    }
}

bool FrmTrialPlayer::SaveChangesToDisk() {
    try {
        // With no amended objects there is nothing to offer, and the caller goes on.
        if (!blnChangesMadeFP) return true;
        // Answering No drops the flag without writing, so the offer is not made again for the same
        // edits.
        if (MBYesNoLUVB(kPlayerSaveQuestion) != vbYes) {
            blnChangesMadeFP = false;
            return true;
        }
        return saveNextVersion();
    } catch (...) {
        reportCurrentException("SaveChangesToDisk", kTrialPlayerForm, true);
        // A failure while saving is reported and counted as done, so the caller still goes on.
        return true;
    }
}

// The amended set beside the old file under the next version's name; the
// edits and the flag stay whenever nothing could be written. False only when
// the disk refused it, which the save has said.
bool FrmTrialPlayer::saveNextVersion() {
    const WorkshopAmendValues workshop = workshopAmendValues();
    // The next version's name is worked out from the Workshop's selected file line.
    const NextVersion next = nextVersionName(workshop.selectedFileLine);
    // At the last version or with a name that cannot be read, the user is told, nothing is written
    // and true is returned, so the caller goes on while the edits and the flag stay.
    if (next.outcome == NextVersionOutcome::LastVersion) {
        hooks::advice({"Continue", "", "", versionMaxText(), 112, "TPVERSIONMAX", false});
        return true;
    }
    if (next.outcome == NextVersionOutcome::Unreadable) {
        hooks::advice({"Continue", "", "", versionUnreadableText(workshop.selectedFileLine), 112,
                       "TPNAMEUNREAD", false});
        return true;
    }
    // The new name must pass isSafePathComponent and the Workshop folder isStrictlyInsideDataRoot,
    // or raiseError reports it with the folder named.
    if (!isSafePathComponent(next.fileName) || !isStrictlyInsideDataRoot(workshop.strPath))
        raiseError(800, "The amended trial set cannot be saved in '" + workshop.strPath.string() + "'.",
                   "113");
    const FrmDisplay& display = frmDisplay();
    // Trials 1 to lngTrialsGP are written, with a header of the saved method's ID and the
    // display's background and foreground colours.
    const std::string saved = ProcessTrialSetSaverPFHR(
        workshop.strPath, next.fileName, 1, lngTrialsGP, 1, 1, trialSetNamesOf(CurrentQuosGP),
        TrialSetHeader{strSavedMethodIDGP, display.lngBackgroundColourFP, display.lngForegroundColourFP});
    // Only the disk's refusal returns false, which keeps the caller on the player with its edits.
    if (saved == kTrialSetRefusedByDiskAnswer) return false;
    const std::optional<std::filesystem::path> path = savedTrialSetPath(saved);
    // An answer that names no saved file is reported as a failed save, with Print offered.
    if (!path) {
        hooks::advice({"Continue", "Print", "", trialSetFailedText(), 111, "SLSACALWO", false});
        return true;
    }
    if (!adviceLevelExpert())
        hooks::advice({"Continue", "", "", versionSavedText(path->string()), 103, "LIERNCER", false});
    // The flag is dropped only after a save that named its file.
    blnChangesMadeFP = false;
    return true;
}

}  // namespace quovix
