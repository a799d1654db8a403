#pragma once
// The Simulator set-up without its window: the criteria array and the export
// of a grid of criteria into it, the check a set passes before it is
// completed, the points per step a completed set earns, the lists of the
// grid's combo boxes, the looks of the three criteria options, the texts of
// each criteria set, the rule of the Steps box, what the criteria are entered
// for, and the last entry of a set among the user's recorded choices.
//
// The three criteria sets are numbered by the window's options 0 failure,
// 1 success and 2 end state; in the array they are sets 1, 2 and 3.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "copies/prjQuovixCopies.h"
#include "engine/Simulator.h"
#include "factory_run/SimulatorScoring.h"

namespace quovix {

// The criteria array the run hands to the engine, at one address for the program's life: all 0 at the
// start and never cleared, each set overwritten when it is completed (resetSimulatorSetup for tests).
inline SimulatorCriteriaArray& dblSimulatorSetupGP = SimulatorSetupGP.dblSimulatorSetupGP;

inline constexpr int kCriteriaOptionFailure = 0;
inline constexpr int kCriteriaOptionSuccess = 1;
inline constexpr int kCriteriaOptionEndState = 2;
inline constexpr int kCriteriaGridRows = engine::SIMULATOR_SETUP_ROWS;     // rows 0..8
inline constexpr int kCriteriaGridColumns = engine::SIMULATOR_SETUP_COLS;  // columns 1..13

// The place of value (set, row, column) in the array.
constexpr std::size_t simulatorCriteriaIndex(int set, int row, int column) {
    return static_cast<std::size_t>(set + engine::kCriteriaSets * (row + engine::kCriteriaRows * column));
}

// The columns of a row, in the order of its controls.
enum CriteriaColumn : int {
    kColumnObjectA = 1,
    kColumnPropertyA,
    kColumnRelationship,
    kColumnQ1,  // 0 object B's property B, 1 the typed value, 2 not chosen
    kColumnObjectB,
    kColumnPropertyB,
    kColumnValue,
    kColumnAndOr,  // 1 AND, 2 OR, 3 DONE (failure and success) or Then (end state)
    kColumnQ2,     // 0 object C's property C, 1 the typed award, 2 not chosen
    kColumnObjectC,
    kColumnPropertyC,
    kColumnAward,
    kColumnDone,  // 1 the set ends here, 0 another group follows, 2 not chosen
};
inline constexpr int kConnectorAnd = 1;
inline constexpr int kConnectorOr = 2;
inline constexpr int kConnectorDone = 3;  // DONE, or Then in the end-state set

// One row as its controls hold it: a combo as its list index + 1 (0 for none), a check box as its value,
// a number box as its text.
struct CriteriaRowContents {
    int objectA = 0;
    int propertyA = 0;
    int relationship = 0;
    int q1 = 2;
    int objectB = 0;
    int propertyB = 0;
    std::string value = "Value";
    int andOr = 0;
    int q2 = 2;
    int objectC = 0;
    int propertyC = 0;
    std::string award = "Value";
    int done = 2;
};
using CriteriaGridContents = std::array<CriteriaRowContents, kCriteriaGridRows>;

// The number a Value, Award or points box denotes when its text is a finished number; nothing for "",
// "Value" and a number still being typed ("-", "+", "0.", "1E", "1E-" ...).
std::optional<double> criteriaBoxNumber(const std::string& text);

// The row's thirteen numbers, column 1 first: an unused or unfinished number box gives 0.
std::array<double, kCriteriaGridColumns> criteriaRowNumbers(const CriteriaRowContents& row);

// Writes rows 0..8, columns 1..13 of the set (1 to 3) from the grid, every row whatever the set uses;
// nothing else of the array changes. A set outside 1 to 3 writes nothing.
void exportCriteriaSet(SimulatorCriteriaArray& array, int set, const CriteriaGridContents& grid);

// Whether the set entered in the grid can be completed. A failure or success set is either blank (row 0
// without Object A) or has every row up to its DONE row complete; an end-state set has at least one
// group, each complete up to its Then row and award, and ends with a ticked Done? box. Complete: an empty
// message. Otherwise the message names the row and what it lacks, and the control to go to.
struct CriteriaGap {
    std::string message;
    int row = -1;
    std::string control;  // the grid's control array to put the focus on
};
CriteriaGap criteriaSetGap(int option, const CriteriaGridContents& grid);

// Whether the set's row 0 names no Object A: a blank set, which the engine reads as never holding.
bool criteriaSetBlank(const CriteriaGridContents& grid);

// The points per step a completed failure or success set earns: 0 for a blank set, which ends no
// simulation; else the number its points box holds, and nothing while the box holds no finished number
// (the set waits for one). The end-state set earns none: 0.
std::optional<double> criteriaPointsPerStep(int option, const CriteriaGridContents& grid,
                                            const std::string& pointsText);

// --- the lists of the grid's combo boxes

// One item per name from entry 1: its number padded with "0" to the digits of the last number, a blank
// and the name ("1 RedBall"; "01 XAxis" with twelve names).
std::vector<std::string> numberedNameItems(const std::vector<std::string>& names);
const std::vector<std::string>& relationshipItems();
// The connectors of the set: DONE for failure and success, Then for the end state, none for any other.
std::vector<std::string> connectorItems(int option);

// --- the three options of Step 2

struct CriteriaOptionLook {
    bool enabled = false;
    bool marked = false;  // green and bold: the option to choose next
};
enum class CriteriaSelection {
    unchanged,
    ownOptionPressedOrCleared,  // the code's option selected when pressed, else cleared
    allCleared,
};
struct CriteriaButtonsLook {
    std::array<CriteriaOptionLook, 3> options{};
    CriteriaSelection selection = CriteriaSelection::unchanged;
};
// The look for a code of CriteriaButtonsSet (0, 1, 2, 9, 99, -1); nothing for any other code.
std::optional<CriteriaButtonsLook> criteriaButtonsLook(int code);

// --- the texts of a criteria set

struct CriteriaSetTexts {
    std::string frameCaption;
    bool pointsShown = false;
    std::optional<std::string> pointsNote;  // nothing: the note keeps its caption
    std::string explanation;
};
CriteriaSetTexts criteriaSetTexts(int option);

// The question before a set is completed.
std::string criteriaCompletionQuestion();

// The window's explanation for the current Environment.
std::string simulatorExplanation(const std::string& environmentName);

// --- Step 1

// The number of steps a Steps box's text gives: a whole number from 1 to 100 (a leading "+" allowed);
// nothing for any other text, an unfinished "", "0", "+", "-", "0+" or "0-" included.
std::optional<std::int32_t> simulationStepsFromText(const std::string& text);

// What the criteria are entered for: the Environment, the Factory's file and its number of trials. Criteria
// numbered for another Environment's objects, or a trial of another set, must not reach the engine, so a
// change of key starts the set-up again.
std::string criteriaSetUpKey(const std::string& environmentId, const std::string& fileName,
                             std::int32_t trials);

// --- the replay of a set

// The last entry of the set among the user's recorded choices: from the last record that chose its option
// up to, not including, its completion (or the next option chosen); nothing when it was never chosen.
std::vector<ScriptRecord> lastEntryOfCriteriaSet(const std::vector<ScriptRecord>& records, int option);

}  // namespace quovix
