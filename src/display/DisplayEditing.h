#pragma once
// Editing a static trial's objects on the display with the mouse, without the
// window: a press picks the disk under the pointer, a drag moves it (or
// resizes it when the press was near its rim) and stores the new values at
// step 1 of the trial being edited, the release hands the object to the
// property values panel, Delete erases the picked disk from the picture only.
//
// Positions are pixels of the y-up frame (the window turns a pointer's y into
// H − y). The disks are painted into the display's pixel array; the window
// shows the array when an outcome asks.

#include <cstdint>

#include "display/PropertyAssociations.h"

namespace quovix {

// What a press that hits no object leaves as the chosen object.
inline constexpr std::int32_t kNoObjectChosen = 2147483468;

// The object whose step-1 disk in the trial strictly contains the point and
// whose centre is nearest (ties to the lower number; a radius of 0 is never
// picked), among the objects of the set; kNoObjectChosen when none.
std::int32_t ObjectChosen(const DrawingProperties& properties, float x, float y, std::int32_t trial);

// The rim test: a press within a tenth of the radius of the rim, inside or
// outside, resizes; any other press on the disk moves it.
bool pressNearRim(std::int32_t centreX, std::int32_t centreY, double radius, float x, float y);

// The display picture the disks are painted for.
struct DisplayFrame {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t background = 0;
};

// What the window does after an event.
struct EditingOutcome {
    bool showArray = false;        // copy the pixel array onto the picture
    bool changesMade = false;      // the trial player's changes are made
    std::int32_t panelObject = 0;  // 1 to 7: show that object in the property values panel
    bool printNames = false;
};

class DisplayEditing {
public:
    // lngObjectChosenFP: 0 before any press.
    std::int32_t objectChosen() const { return objectChosen_; }
    bool dragging() const { return dragging_; }
    bool resizing() const { return resizing_; }

    // A press at the point, on the trial being edited: picks and, on an
    // object, starts a drag.
    EditingOutcome press(float x, float y, std::int32_t trial);
    // A move during a drag: the disk is taken away and drawn at the pointer
    // (or with the pointer's distance as its radius), its values stored.
    EditingOutcome move(float x, float y, std::int32_t trial, const DisplayFrame& frame);
    // The release ends the drag and opens the panel on the picked object.
    EditingOutcome release();
    // Delete erases the disk picked by the last press from the picture, with
    // the radius and colour it had then; the trial values keep it.
    EditingOutcome deleteKey(const DisplayFrame& frame) const;

private:
    std::int32_t objectChosen_ = 0;
    bool dragging_ = false;
    bool resizing_ = false;
    bool picked_ = false;  // the last press picked an object
    std::int32_t chosenX_ = 0;
    std::int32_t chosenY_ = 0;
    std::int32_t chosenRadius_ = 0;
    std::int32_t chosenColour_ = 0;
};

}  // namespace quovix
