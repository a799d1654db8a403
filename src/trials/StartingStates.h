#pragma once
// The starting states of a static trial set without the window: how each
// property of each object gets its value at step 1 (Fixed, Random 30% or
// Rand Range), what a row of the property grid shows, what a click on one of
// its cells does, the choices of the automatic fill-in, and the rules of the
// From/To entry.
//
// A grid row always stands for the property number held in its "Row" cell,
// whatever order a sort has put the rows in; callers pass that number.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "language/CurrentEnvironment.h"

namespace quovix {

// --- the grid's columns
inline constexpr int kStatesColumnRow = 0;
inline constexpr int kStatesColumnID = 1;
inline constexpr int kStatesColumnLower = 4;
inline constexpr int kStatesColumnUpper = 5;
inline constexpr int kStatesColumnFixed = 6;
inline constexpr int kStatesColumnRandom = 7;
inline constexpr int kStatesColumnRange = 8;
inline constexpr int kStatesColumnFrom = 9;
inline constexpr int kStatesColumnTo = 10;
inline constexpr int kStatesColumns = 11;

// The titles of row 0.
const std::array<const char*, kStatesColumns>& startingStatesColumnTitles();

// The back colour of the From and To cells of a Rand Range row.
inline constexpr std::uint32_t kRangeCellColour = 0xC0FFFF;

// --- the messages of the grid
inline constexpr const char* kStatesNoObjectMessage =
    "Please select one of the objects listed down the left hand side";
inline constexpr const char* kStatesReadOnlyMessage =
    "You cannot make changes here! Only the 'From' and 'To' columns can be changed - please make any "
    "other changes you may require in the Library.";
inline constexpr const char* kStatesRangeFirstMessage =
    "Please set the Option Button in the Range Column then DOUBLE Click here to make a change";
inline constexpr const char* kStatesRangeEntryGateMessage =
    "You can ONLY change the Range 'From' and 'To' in Columns 9 and 10 here by setting 'Range' in Column 8. "
    "Changes CAN be made in the Library";

// The choice store: for object 0 to 7, property 0 to 32 and option column 6
// (Fixed), 7 (Random 30%) or 8 (Rand Range), whether it is chosen. Entries 0
// are not used.
class StartOptions {
public:
    bool chosen(int object, int property, int column) const;
    void set(int object, int property, int column, bool chosen);
    // This column alone chosen for the property.
    void choose(int object, int property, int column);
    // Fixed for every object 1 to 7 and property 1 to 32; the other two
    // columns keep what they hold.
    void makeAllFixed();
    // Nothing chosen anywhere.
    void clear();

private:
    static std::size_t slot(int object, int property, int column);
    std::array<bool, 8 * 33 * 3> marks_{};
};

// What row i of the grid shows for property i of object k.
struct StartingStateRow {
    std::array<std::string, kStatesColumns> texts;
    std::array<bool, 3> chosen{};  // the marks of columns 6, 7 and 8
    bool rangeCells = false;       // From and To light yellow
};
StartingStateRow startingStateRow(const CurrentObjectRecord& object, const StartOptions& options, int k,
                                  int i);

// A click on a body cell of the grid: either a message (nothing changed) or
// the choice made, after which the row is shown again and the cell in
// currentColumn made current.
struct StatesCellClick {
    std::string message;
    bool rowChanged = false;
    int currentColumn = -1;
};
// k: the chosen object, none when no object is chosen. A first Rand Range on
// a property stores its limits as its range; a later one keeps the range
// stored.
StatesCellClick startingStateCellClick(std::optional<int> k, int property, int column, StartOptions& options,
                                       CurrentObjectRecord& object);

// The position of the first property short name equal to the name without
// regard to case (blanks count); -1 when none is.
std::int32_t PropertyNumberOverall(const std::vector<std::string>& propertyNames, const std::string& name);

// The automatic fill-in: the properties it gives Rand Range and those it gives
// Random 30%, by the identifiers of the first-run Library.
const std::vector<std::string>& fillInRangeIdentifiers();
const std::vector<std::string>& fillInRandomIdentifiers();

// --- the From/To entry

// Whether the range entry may open on the cell: a From or To cell of a row
// with Rand Range chosen.
bool rangeEntryAllowed(std::optional<int> k, int property, int column, const StartOptions& options);

// What the entry box holds when it opens for a character code: codes 0 to 26
// and 28 to 32 the cell's text with the caret at its end; 27 (Escape) does not
// open it; any other code that one character with the caret after it.
struct CellEditorOpening {
    std::string text;
    int caret = 0;
};
std::optional<CellEditorOpening> cellEditorOpening(int keyAscii, const std::string& cellText);

// The vetting of an entry against the row's limit texts (both included): a
// whole text that reads as a number, else the non-numeric message; inside the
// limits, else the message quoting them. From above To is allowed.
struct RangeEntryVetting {
    std::optional<double> value;  // set when the entry is accepted
    std::string message;          // set when it is refused
};
RangeEntryVetting vetRangeEntry(const std::string& entry, const std::string& lowerText,
                                const std::string& upperText);

// Stores an accepted entry as the From (column 9) or To (column 10) of the
// property's range; the other end is the one stored (a range not yet set
// starts from the property's limits).
void storeRangeEnd(CurrentObjectRecord& object, int property, int column, double value);

// The number of trials once the count is confirmed: a whole number 1 to 20,
// any other text giving 10; text becomes what the box is to show.
std::int32_t confirmedTrialCount(std::string& text);

}  // namespace quovix
