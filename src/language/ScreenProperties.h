#pragma once
// Which property of the current Environment the screen shows as an object's
// X and Y co-ordinates, its colour, its radius and its angle of travel. The
// property associations window sets the five numbers; the display, the trial
// player, the trial generators, the static problem sets and the run read
// them. Each number is a property number of the current Environment (1 to
// 32), 0 until the first associations are made.

#include <cstdint>
#include <optional>

namespace quovix {

extern double dblScreenPropertyXGP;
extern double dblScreenPropertyYGP;
extern double dblScreenPropertyColourGP;
extern double dblScreenPropertyRadiusGP;
extern double dblScreenPropertyAngleGP;

// True once the five numbers have been set for the Environment in use; the
// associations window sets it, choosing another Environment or a Reset
// clears it.
extern bool blnPropertyAssociationsDoneGP;

// The property number a screen-property value names, used as a whole number;
// nothing when it names no property (0 before the associations, or outside 1
// to 32).
std::optional<std::int32_t> screenPropertyNumber(double screenProperty);

// Every number 0 and the flag clear (tests; a fresh start).
void resetScreenProperties();

}  // namespace quovix
