#pragma once
// The trial player's engine: draws steps of one trial of the trial set in
// memory on the display, every object a filled disk at its X and Y with its
// radius and colour (largest first, so smaller ones stay on top), optional
// track dots at the places the objects had at the earlier steps, and the
// objects' names; paces a play with the speed slider's delay, stops when
// asked and, in frames mode, writes every step a play draws as a bitmap.
//
// It has no thread: Player runs inside the handler that calls it and lets the
// window's events through at every step and before every object, so Stop and
// Escape reach it. It draws against a surface that the window implements over
// the display and its Step box; tests record, the benchmark does nothing.

#include <cstdint>
#include <optional>
#include <string>

#include "display/PropertyAssociations.h"

namespace quovix {

// What the engine draws on.
class TrialPlayerSurface {
public:
    virtual ~TrialPlayerSurface() = default;

    // The display picture's size in pixels.
    virtual std::int32_t pictureWidth() = 0;
    virtual std::int32_t pictureHeight() = 0;
    // Clears the pixel array to the background colour; shown at once when asked.
    virtual void clearArray(bool show) = 0;
    // One filled disk into the pixel array.
    virtual void drawDisk(std::int32_t x, std::int32_t y, float radius, std::int32_t colour) = 0;
    // Copies the pixel array onto the display picture.
    virtual void showArray() = 0;
    virtual void writeStepBox(std::int32_t step) = 0;
    virtual void printNames(std::int32_t trial, std::int32_t step) = 0;
    virtual void printText(std::int32_t across, std::int32_t down, const std::string& text) = 0;
    // Saves what the display picture shows as the frame of that step. False when it could not be
    // saved, which has been said: the play stops there, so that a full disk is said once.
    virtual bool saveFrame(std::int32_t step) = 0;
    // Waits, letting events through.
    virtual void wait(std::int32_t milliseconds) = 0;
    // Lets pending events through once.
    virtual void pump() = 0;
};

// Frames mode: while on, every step that Play draws is saved as a bitmap and
// no delay is waited. "Save pictures" turns it on; only Abort at the frames
// prompt of a later Play turns it off.
extern bool blnSaveBitmapsGP;

// "'Left Click' to Return", printed after a step drawn for a Method review.
inline constexpr const char* kReviewReturnNotice = "'Left Click' to Return";
inline constexpr std::int32_t kReviewReturnNoticeAcross = 14;
inline constexpr std::int32_t kReviewReturnNoticeDown = 10;
inline constexpr float kTrackDotRadius = 3.0f;

// The speed slider: positions 0 to 10, the delay halving from 2560 ms to 5 ms,
// then 0.
inline constexpr int kSpeedPositions = 11;
inline constexpr int kSpeedStartPosition = 7;
std::int32_t stepDelayAtPosition(int position);
struct SpeedLabels {
    std::string slow;
    std::string fast;
};
// "Slow n" / "  Fast" for positions 0 to 5, "Slow" / "Fast n" for 6 to 10.
SpeedLabels speedLabelsAtPosition(int position);

class TrialPlayerEngine {
public:
    // Public values of the player window.
    bool blnStopPlayingFP = false;
    bool blnHideTracksFP = false;
    std::int32_t lngStepDelay = 20;

    // Draws steps start to end of the trial. Hidden steps show only the last
    // one; shown steps each write the Step box, except that "last position
    // only" over several steps shows only the last. A stop request (also one
    // left over from an earlier play) is taken before the next object and ends
    // the call without showing the step. A call that arrives through the events
    // let through while a play runs asks that play to stop and draws nothing.
    // After the last step of a Method review the return notice is printed.
    void Player(TrialPlayerSurface& surface, std::int32_t lngTrial, std::int32_t lngStart,
                std::int32_t lngEnd, bool blnHideSteps, bool blnShowLastPositionOnly, bool reviewingMethod);

    // Clears and shows the display, draws the trial and step the player's boxes
    // name (a box that holds no whole number from 1 reads as 1) and prints the
    // names once more.
    void ClearPlaceNameDisplayObjects(TrialPlayerSurface& surface, const std::string& trialBox,
                                      const std::string& stepBox, bool reviewingMethod);

    bool playing() const { return playing_; }

private:
    void drawStep(TrialPlayerSurface& surface, const std::optional<DrawingProperties>& properties,
                  std::int32_t trial, std::int32_t step, bool& stopped);

    bool playing_ = false;
};

}  // namespace quovix
