#pragma once
// Small pieces the Library editor's model shares between its files: the
// placeholder row of an emptied list, the duplicate search that ignores
// letter case, the blocks of the kind-vetting report, the explanations of
// the actions and the fatal state that the editor's checks raise.

#include <string>
#include <vector>

#include "common/GridModel.h"

namespace quovix {

inline constexpr const char* kLibraryCrLf = "\r\n";

// True when the grid's only data row is the placeholder an emptied list (or
// a load that added nothing) leaves: its identifier reads "0".
bool gridHoldsOnlyPlaceholder(const GridModel& grid);
// The data rows that hold an entry: none for a lone placeholder.
int gridEntryRows(const GridModel& grid);

// As GridColumnEntryFoundLGH, but a cell matches when it equals the text
// ignoring letter case (both trimmed): "Ball" and "ball" are one name.
int gridColumnEntryFoundIgnoringCase(GridModel& grid, int col, std::string& text, std::string& message);

// Every data row whose column `col` holds the text, ignoring case and
// surrounding blanks; their row indexes in order.
std::vector<int> gridRowsHoldingName(const GridModel& grid, int col, const std::string& text);

// One block of the kind-vetting report: "In Row r with ID 'id'", the message.
std::string kindVettingBlock(int row, const std::string& id, const std::string& message);

// The explanation an action gives (kind option 0 to 3, action 0 to 11) below
// the Expert level; empty for the pairs that explain nothing.
std::string libraryActionExplanation(int kindOption, int action);

// The fatal state. A check of the Library that finds a fault raises
// blnFatalErrorGP; the class-22 check raises it with its own flag, and
// clears both when the Object passes again, unless another check had raised
// blnFatalErrorGP meanwhile.
void raiseLibraryFatalError();
void raiseClass22FatalError();
void clearClass22FatalError();
// Clears the class-22 flag and what it remembers (tests).
void resetLibraryEditorState();

}  // namespace quovix
