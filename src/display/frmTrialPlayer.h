#pragma once
// The trial player: a small translucent tool window that floats over the
// full-screen display and steers what it shows: the trial and step, Play and
// Stop, tracks, speed, bitmap frames, the Stores' next file, and the saving of
// a static trial set amended in the Workshop as its next version. Its opener
// sets the state (1 static, 2 dynamic, 3 simulation from the Stores; 4 the
// Workshop's amend mode) and calls FormStateSetup.
//
// The drawing is the engine's (TrialPlayerEngine.h); the window gives it the
// display and its own Step box to draw on.

#include <cstdint>

#include "display/TrialPlayerEngine.h"
#include "forms/libFormHandler.h"
#include "ui/Controls.h"
#include "ui/QuovixForm.h"

namespace quovix {

class FrmTrialPlayer : public ui::QuovixForm {
    // First, so that the public values below can name its members.
    TrialPlayerEngine engine_;

public:
    FrmTrialPlayer();

    ui::Slider& sldSpeed = add<ui::Slider>(this, "sldSpeed");
    ui::Label& lblSlow = add<ui::Label>(this, "lblSlow");
    ui::Label& lblFast = add<ui::Label>(this, "lblFast");
    ui::CommandButton& cmdNextFile = add<ui::CommandButton>(this, "cmdNextFile");
    ui::CommandButton& cmdTracks = add<ui::CommandButton>(this, "cmdTracks");
    ui::CommandButton& cmdPlay = add<ui::CommandButton>(this, "cmdPlay");
    ui::CommandButton& cmdDiskSave = add<ui::CommandButton>(this, "cmdDiskSave");
    ui::CommandButton& cmdEnd = add<ui::CommandButton>(this, "cmdEnd");
    ui::CommandButton& cmdRewindToStartTrials = add<ui::CommandButton>(this, "cmdRewindToStartTrials");
    ui::CommandButton& cmdRewindTrials = add<ui::CommandButton>(this, "cmdRewindTrials");
    ui::Label& lblTrial = add<ui::Label>(this, "lblTrial");
    ui::TextBox& txtTrial = add<ui::TextBox>(this, "txtTrial");
    ui::CommandButton& cmdFastForwardTrials = add<ui::CommandButton>(this, "cmdFastForwardTrials");
    ui::CommandButton& cmdFastForwardToEndTrials = add<ui::CommandButton>(this, "cmdFastForwardToEndTrials");
    ui::CommandButton& cmdRewindToStartMoves = add<ui::CommandButton>(this, "cmdRewindToStartMoves");
    ui::CommandButton& cmdRewindMoves = add<ui::CommandButton>(this, "cmdRewindMoves");
    ui::Label& lblStep = add<ui::Label>(this, "lblStep");
    ui::TextBox& txtStep = add<ui::TextBox>(this, "txtStep");
    ui::CommandButton& cmdFastForwardMoves = add<ui::CommandButton>(this, "cmdFastForwardMoves");
    ui::CommandButton& cmdFastForwardToEndMoves = add<ui::CommandButton>(this, "cmdFastForwardToEndMoves");
    // Below the visible area: it takes the "Reading Disk" notice of a freeze.
    ui::Label& lblTitle = add<ui::Label>(this, "lblTitle");

    // --- public values
    // An object was moved, resized or deleted on the display in state 4.
    bool blnChangesMadeFP = false;
    // 1 to 4, set by the opener before FormStateSetup.
    std::int32_t lngFormStateFP = 0;
    bool& blnHideTracksFP = engine_.blnHideTracksFP;
    bool& blnStopPlayingFP = engine_.blnStopPlayingFP;

    void Form_Load() override;
    // Escape goes back to the opener (after asking, in a played trial beyond
    // its first step, and after offering to save amended objects; not when the
    // disk refused that save).
    void Form_KeyDown(int& KeyCode, int Shift) override;

    // Sets the window up for lngFormStateFP, draws the first step and shows it
    // topmost and translucent.
    void FormStateSetup();
    // Steps lngStart to lngEnd of the trial on the display (TrialPlayerEngine).
    void Player(std::int32_t lngTrial, std::int32_t lngStart, std::int32_t lngEnd, bool blnHideSteps,
                bool blnShowLastPositionOnly = false);
    // Clears the display and draws the trial and step of the boxes, with names.
    void ClearPlaceNameDisplayObjects();
    // Offers to save an amended static trial set as its next version. False
    // when the disk refused the save (full, or a folder that cannot be
    // written): the edits stay, and the caller stays with them so that the
    // user can make room and save again.
    bool SaveChangesToDisk();
    // The first call records the starting look; every later one puts it back.
    void FormDisableRestoreToOriginal(bool blnDisabled);

    // The buttons' handlers, as a click runs them.
    void cmdNextFile_Click();
    void cmdTracks_Click();
    void cmdPlay_Click();
    void cmdDiskSave_Click();
    void cmdEnd_Click();
    void cmdRewindToStartTrials_Click();
    void cmdRewindTrials_Click();
    void cmdFastForwardTrials_Click();
    void cmdFastForwardToEndTrials_Click();
    void cmdRewindToStartMoves_Click();
    void cmdRewindMoves_Click();
    void cmdFastForwardMoves_Click();
    void cmdFastForwardToEndMoves_Click();
    void sldSpeed_Click();

    std::int32_t stepDelay() const { return engine_.lngStepDelay; }
    bool playing() const { return engine_.playing(); }

private:
    void moveTo(int move);
    void stepDrawn(int move);
    void rowsPlaced(long buttonRowTop, long trialRowTop, long stepRowTop);
    void trialButtonsEnabled(bool enabled);
    void keepAboveDisplay();
    bool saveNextVersion();

    bool originalTaken_ = false;
    FormSnapshot original_;
    long originalHeight_ = 0;
    FormSnapshot last_;
};

inline FrmTrialPlayer& frmTrialPlayer() {
    return ui::formInstance<FrmTrialPlayer>();
}

}  // namespace quovix
