/*
 * Carries out mouse editing of a trial's disks. press finds the object with ObjectChosen, records
 * its on-screen centre, whole radius and colour, and uses pressNearRim to choose between resizing
 * and moving. move erases the disk, writes the pointer's position or reach into the step-1 trial
 * values, and draws the disk again. release ends the drag, and deleteKey erases the disk the last
 * press picked. The members that press sets are the state the later calls use, and move does
 * nothing until a press has started a drag.
 */
#include "display/DisplayEditing.h"

#include <cmath>
#include <optional>

#include "common/ErrorReport.h"
#include "display/prjObjectDisplay.h"
#include "engine/Geometry.h"
#include "library/TrialData.h"

namespace quovix {

namespace {

constexpr const char* kDisplayForm = "frmDisplay";
constexpr std::int32_t kEditedStep = 1;
// Larger than any real distance, so the first disk that contains the point becomes the best so
// far.
constexpr float kNoDistanceYet = 3e38f;

// Object numbers run from 1 to displayObjectCount().
bool isObject(std::int32_t object) {
    return object >= 1 && object <= displayObjectCount();
}

}  // namespace

std::int32_t ObjectChosen(const DrawingProperties& properties, float x, float y, std::int32_t trial) {
    std::int32_t result = kNoObjectChosen;
    float best = kNoDistanceYet;
    for (std::int32_t i = 1; i <= displayObjectCount(); ++i) {
        const double centreX = dblTrialValuesGP(i, properties.x, trial, kEditedStep);
        const double centreY = dblTrialValuesGP(i, properties.y, trial, kEditedStep);
        const auto radius = static_cast<float>(dblTrialValuesGP(i, properties.radius, trial, kEditedStep));
        const auto d = static_cast<float>(engine::DistanceBetweenTwoPoints(centreX, centreY, x, y));
        // Because radius > d is strict, a point exactly on the rim is not inside. A disk of radius
        // 10 at distance 10 is not picked.
        if (radius > d && d < best) {
            result = i;
            best = d;
        }
    }
    return result;
}

bool pressNearRim(std::int32_t centreX, std::int32_t centreY, double radius, float x, float y) {
    const double d = engine::DistanceBetweenTwoPoints(centreX, centreY, x, y);
    // Example: a radius of 20 gives a band of 2. A press at distance 19 or 21.5 resizes, and one
    // at 17 moves.
    return static_cast<float>(0.1 * radius) > static_cast<float>(std::abs(d - radius));
}

EditingOutcome DisplayEditing::press(float x, float y, std::int32_t trial) {
    // Both flags are cleared first, so a failed press leaves no stale pick for deleteKey to erase.
    resizing_ = false;
    picked_ = false;
    const std::optional<DrawingProperties> properties =
        drawingProperties("picDisplay_MouseDown", kDisplayForm, true);
    // When properties are missing, drawingProperties has already reported it, and the chosen
    // object becomes kNoObjectChosen.
    objectChosen_ = properties ? ObjectChosen(*properties, x, y, trial) : kNoObjectChosen;
    if (!properties || !isObject(objectChosen_)) return {};
    const std::optional<ObjectOnScreen> object =
        objectOnScreen(*properties, objectChosen_, trial, kEditedStep);
    if (!object) return {};
    chosenX_ = object->x;
    chosenY_ = object->y;
    chosenRadius_ = object->wholeRadius;
    chosenColour_ = object->colour;
    picked_ = true;
    // The rim test uses the stored trial radius, not the whole-pixel radius kept for drawing.
    resizing_ = pressNearRim(chosenX_, chosenY_,
                             dblTrialValuesGP(objectChosen_, properties->radius, trial, kEditedStep), x, y);
    dragging_ = true;
    return {};
}

EditingOutcome DisplayEditing::move(float x, float y, std::int32_t trial, const DisplayFrame& frame) {
    if (!dragging_) return {};
    const std::optional<DrawingProperties> properties =
        drawingProperties("picDisplay_MouseMove", kDisplayForm, true);
    if (!properties) return {};
    const std::optional<ObjectOnScreen> object =
        objectOnScreen(*properties, objectChosen_, trial, kEditedStep);
    if (!object) return {};
    // Radius and colour are read again from the trial's current values, so the erase below uses
    // what was last stored.
    chosenRadius_ = object->wholeRadius;
    chosenColour_ = object->colour;
    const bool on = true;
    const bool off = false;
    // With the last flag off, the disk is removed at its old place. The same call below with the
    // flag on draws it at the new place.
    DisplayOrRemoveObjectPOD(frame.width, frame.height, chosenX_, chosenY_, static_cast<float>(chosenRadius_),
                             frame.background, chosenColour_, on, on, off);
    const std::optional<std::int32_t> pointerX = wholePixelValue(x);
    const std::optional<std::int32_t> pointerY = wholePixelValue(y);
    // If wholePixelValue rejects the pointer's position, nothing is stored and the disk is redrawn
    // where it was.
    if (pointerX && pointerY) {
        if (resizing_) {
            const double reach = engine::DistanceBetweenTwoPoints(chosenX_, chosenY_, *pointerX, *pointerY);
            // Example: a centre of (100, 100) and a pointer at (103, 104) give a reach of 5, which
            // becomes the radius. A reach that does not convert keeps the old radius.
            chosenRadius_ = wholePixelValue(reach).value_or(chosenRadius_);
            dblTrialValuesGP(objectChosen_, properties->radius, trial, kEditedStep) = chosenRadius_;
        } else {
            chosenX_ = *pointerX;
            chosenY_ = *pointerY;
            dblTrialValuesGP(objectChosen_, properties->x, trial, kEditedStep) = chosenX_;
            dblTrialValuesGP(objectChosen_, properties->y, trial, kEditedStep) = chosenY_;
        }
    }
    DisplayOrRemoveObjectPOD(frame.width, frame.height, chosenX_, chosenY_, static_cast<float>(chosenRadius_),
                             frame.background, chosenColour_, on, on, on);
    EditingOutcome outcome;
    outcome.showArray = true;
    outcome.changesMade = true;
    return outcome;
}

EditingOutcome DisplayEditing::release() {
    EditingOutcome outcome;
    // Only numbers from 1 to OBJECTS_MAX go to the panel. kNoObjectChosen and 0 leave panelObject
    // at 0.
    if (objectChosen_ >= 1 && objectChosen_ <= engine::OBJECTS_MAX) outcome.panelObject = objectChosen_;
    // A release always ends the drag and asks for the names to be printed, even when no drag was
    // under way.
    dragging_ = false;
    outcome.printNames = true;
    return outcome;
}

EditingOutcome DisplayEditing::deleteKey(const DisplayFrame& frame) const {
    // With no object picked, nothing is erased and the default outcome asks nothing of the window.
    if (!picked_) return {};
    const bool on = true;
    const bool off = false;
    DisplayOrRemoveObjectPOD(frame.width, frame.height, chosenX_, chosenY_, static_cast<float>(chosenRadius_),
                             frame.background, chosenColour_, on, on, off);
    EditingOutcome outcome;
    outcome.showArray = true;
    return outcome;
}

}  // namespace quovix
