/*
 * Plays one trial: Player walks the steps and drawStep paints each into the surface's pixel array.
 * Objects are painted in the order drawingOrder gives, with drawTrack adding each object's earlier
 * places. After a step is drawn, Player shows it, waits the delay or saves a frame. playing_ (held
 * through PlayingFlag) and blnStopPlayingFP are shared between a running play and any call that
 * reaches it through pumped events. Exceptions are reported rather than let out.
 */
#include "display/TrialPlayerEngine.h"

#include <algorithm>
#include <array>

#include "common/ErrorReport.h"
#include "display/TrialPlayerRules.h"
#include "display/prjObjectDisplay.h"

namespace quovix {

// Defined here for the extern declaration in the header; it starts off.
bool blnSaveBitmapsGP = false;

namespace {

constexpr const char* kTrialPlayerForm = "frmTrialPlayer";

// Indexed by slider position: the start position 7 gives 20 ms, the same as lngStepDelay's
// default.
constexpr std::array<std::int32_t, kSpeedPositions> kStepDelays = {2560, 1280, 640, 320, 160, 80,
                                                                   40,   20,   10,  5,   0};

// Out-of-range slider values are pulled to the ends, −3 to 0 and 15 to 10, so the table is never
// indexed outside its bounds.
int speedPosition(int position) {
    return std::clamp(position, 0, kSpeedPositions - 1);
}

// The objects of one step in drawing order: the largest whole radius first,
// equal radii in object-number order. An object the screen cannot show is
// left out.
struct DrawnObject {
    std::int32_t number = 0;
    ObjectOnScreen place;
};
std::vector<DrawnObject> drawingOrder(const DrawingProperties& properties, std::int32_t trial,
                                      std::int32_t step) {
    std::vector<DrawnObject> objects;
    for (std::int32_t o = 1; o <= displayObjectCount(); ++o) {
        if (const std::optional<ObjectOnScreen> place = objectOnScreen(properties, o, trial, step))
            objects.push_back({o, *place});
    }
    // Sorts by radius, largest first. The stable sort keeps equal radii in the loop's ascending
    // object order: radii 4, 9, 4 for objects 1, 2, 3 draw as 2, 1, 3.
    std::stable_sort(objects.begin(), objects.end(), [](const DrawnObject& a, const DrawnObject& b) {
        return a.place.wholeRadius > b.place.wholeRadius;
    });
    return objects;
}

// The dots of the object's own track at steps 1 to step − 1, in the colour it
// had at the step before this one.
void drawTrack(TrialPlayerSurface& surface, const DrawingProperties& properties, std::int32_t object,
               std::int32_t trial, std::int32_t step) {
    // Step 1 has no earlier steps to mark.
    if (step < 2) return;
    const std::optional<ObjectOnScreen> before = objectOnScreen(properties, object, trial, step - 1);
    // If the object cannot be shown at the previous step, there is no colour for the dots and none
    // are drawn.
    if (!before) return;
    for (std::int32_t i = 1; i < step; ++i) {
        if (const std::optional<ObjectOnScreen> dot = objectOnScreen(properties, object, trial, i))
            surface.drawDisk(dot->x, dot->y, kTrackDotRadius, before->colour);
    }
}

// Clears "playing" however the play ends.
class PlayingFlag {
public:
    // Sets the flag on construction; the destructor clears it on every return and on an exception.
    explicit PlayingFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~PlayingFlag() { flag_ = false; }
    PlayingFlag(const PlayingFlag&) = delete;
    PlayingFlag& operator=(const PlayingFlag&) = delete;

private:
    bool& flag_;
};

}  // namespace

std::int32_t stepDelayAtPosition(int position) {
    // Position 10 gives 0, which Player treats as no wait at all.
    return kStepDelays[static_cast<std::size_t>(speedPosition(position))];
}

SpeedLabels speedLabelsAtPosition(int position) {
    const int p = speedPosition(position);
    // Position 3 gives "Slow 3" and "  Fast"; position 8 gives "Slow" and "Fast 8".
    if (p <= 5) return {"Slow " + std::to_string(p), "  Fast"};
    return {"Slow", "Fast " + std::to_string(p)};
}

void TrialPlayerEngine::Player(TrialPlayerSurface& surface, std::int32_t lngTrial, std::int32_t lngStart,
                               std::int32_t lngEnd, bool blnHideSteps, bool blnShowLastPositionOnly,
                               bool reviewingMethod) {
    try {
        // An empty range returns before the playing check, so it does not stop a running play.
        if (lngEnd < lngStart) return;
        // A call arriving through the events a play lets through only raises the stop flag. The
        // running play takes it at its next check.
        if (playing_) {
            blnStopPlayingFP = true;
            return;
        }
        // Built after the early returns, so those returns leave playing_ as it was.
        const PlayingFlag playing(playing_);
        // Only Play draws a run of shown steps; its steps alone become frames.
        const bool play = !blnHideSteps && !blnShowLastPositionOnly;
        // With no properties the steps still clear, show and pace, but hold no objects.
        const std::optional<DrawingProperties> properties =
            drawingProperties("Player", kTrialPlayerForm, true);
        for (std::int32_t s = lngStart; s <= lngEnd; ++s) {
            bool stopped = false;
            drawStep(surface, properties, lngTrial, s, stopped);
            if (stopped) return;
            // Start 3, end 6 with "last position only" shows step 6 alone. Start 6, end 6 shows it
            // even so. Hidden steps show only the end step.
            const bool shown =
                blnHideSteps ? s == lngEnd : !blnShowLastPositionOnly || lngStart == lngEnd || s == lngEnd;
            if (shown) {
                surface.showArray();
                if (!blnHideSteps) surface.writeStepBox(s);
                surface.printNames(lngTrial, s);
            }
            // Frames are saved only for Play, and a failed save ends the play. Otherwise the delay
            // is waited after every step, shown or not.
            if (blnSaveBitmapsGP && play) {
                if (!surface.saveFrame(s)) return;
            } else if (lngStepDelay > 0) {
                surface.wait(lngStepDelay);
            }
        }
        // Reached only when every step was drawn, since a stop returns earlier.
        if (reviewingMethod)
            surface.printText(kReviewReturnNoticeAcross, kReviewReturnNoticeDown, kReviewReturnNotice);
    } catch (...) {
        reportCurrentException("Player", kTrialPlayerForm, true);
    }
}

// Draws the step into the pixel array; a stop request found before an object
// ends it with stopped set and the request taken.
void TrialPlayerEngine::drawStep(TrialPlayerSurface& surface,
                                 const std::optional<DrawingProperties>& properties, std::int32_t trial,
                                 std::int32_t step, bool& stopped) {
    surface.pump();
    const std::vector<DrawnObject> objects =
        properties ? drawingOrder(*properties, trial, step) : std::vector<DrawnObject>{};
    // The clear belongs to the first object; a step without one still clears.
    const std::size_t rounds = std::max<std::size_t>(objects.size(), 1);
    for (std::size_t k = 0; k < rounds; ++k) {
        surface.pump();
        if (blnStopPlayingFP) {
            // Resetting the flag when it is taken keeps the same request from also stopping the
            // next play.
            blnStopPlayingFP = false;
            stopped = true;
            return;
        }
        // The clear does not show; the step reaches the screen only through showArray in Player.
        if (k == 0) surface.clearArray(false);
        if (k >= objects.size()) continue;
        const DrawnObject& object = objects[k];
        surface.drawDisk(object.place.x, object.place.y, object.place.radius, object.place.colour);
        // The track follows its own disk, so disks drawn later paint over it. Here properties
        // holds a value, since objects is only filled when properties exist.
        if (!blnHideTracksFP) drawTrack(surface, *properties, object.number, trial, step);
    }
}

void TrialPlayerEngine::ClearPlaceNameDisplayObjects(TrialPlayerSurface& surface, const std::string& trialBox,
                                                     const std::string& stepBox, bool reviewingMethod) {
    try {
        // The clear is shown at once, so the display is blank even if the step is then stopped.
        surface.clearArray(true);
        const std::int32_t trial = playerBoxNumber(trialBox);
        const std::int32_t step = playerBoxNumber(stepBox);
        // One step with both flags set is always shown, since start equals end, but its Step box
        // is not written.
        Player(surface, trial, step, step, true, true, reviewingMethod);
        // The names are printed again, including when a stop request ended the step before Player
        // printed them.
        surface.printNames(trial, step);
    } catch (...) {
        reportCurrentException("ClearPlaceNameDisplayObjects", kTrialPlayerForm, true);
    }
}

}  // namespace quovix
