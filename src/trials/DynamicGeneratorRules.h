#pragma once
// The dynamic trial generator window's rules without the window: its height
// for a number of rows, the objects each row may choose, when a row can be
// confirmed and when confirming it reveals the next, and the messages of
// Step 1.

#include <cstdint>
#include <string>
#include <vector>

namespace quovix {

inline constexpr int kGeneratorRows = 7;

// The eight actions, by list index.
inline constexpr int kActionTowards = 0;
inline constexpr int kActionAway = 1;
inline constexpr int kActionClockwiseTangent = 2;
inline constexpr int kActionClockwiseOrbit = 3;
inline constexpr int kActionAntiClockwiseTangent = 4;
inline constexpr int kActionAntiClockwiseOrbit = 5;
inline constexpr int kActionAngle = 6;
inline constexpr int kActionExpand = 7;
inline constexpr int kActionCount = 8;
const std::vector<std::string>& generatorActionTexts();

// True for the actions whose third box names a destination object (0 to 5).
bool actionHasDestination(int action);
// The text an action choice puts into the row's number box ("270" or "2").
std::string actionNumberDefault(int action);

// The design geometry, twips.
inline constexpr long kGeneratorRowTop = 2640;
inline constexpr long kGeneratorRowPitch = 840;
inline constexpr long kGeneratorRowHeight = 735;
inline constexpr long kGeneratorButtonFrameHeight = 975;
inline constexpr long kGeneratorStepsLabelTop = 2280;
inline constexpr long kGeneratorStepsLabelHeight = 255;

// The top of row i's frames (i from 1).
long generatorRowTop(int row);
// The window's height showing Step 1 and that many rows with the buttons
// under them: 4320 + 840 n with the design layout.
long generatorFormHeight(int rows);

// The objects row n + 1 may choose: those no row 1 to n names (whole text,
// letter case counting), in object order. names holds the objects at 1 to N.
std::vector<std::string> freeObjects(const std::vector<std::string>& names,
                                     const std::vector<std::string>& chosenByRows);
// The destinations a row may choose: every object but the row's own.
std::vector<std::string> destinationObjects(const std::vector<std::string>& names, const std::string& mover);

// Whether a row's Confirmed box is available: a destination chosen (actions 0
// to 5), or the number box not empty (6 and 7).
bool rowConfirmAvailable(int action, bool destinationChosen, const std::string& numberText);

// Whether confirming row i shows row i + 1: not after row 7, and not when
// no object is left for it.
bool confirmRevealsRow(int row, std::size_t objectsLeft);

// The Step 1 messages: the trials limit is the static set's number of trials.
std::string generatorTrialsMessage(std::int32_t limit);
std::string generatorStepsMessage();

// The whole number a confirmed box holds, when it holds one from 1 to highest.
bool stepOneNumberAccepted(std::string text, std::int32_t highest, std::int32_t& number);

}  // namespace quovix
