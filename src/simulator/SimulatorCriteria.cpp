/*
 * Holds the window-free rules of the Simulator set-up: checking a criteria grid, exporting it into
 * the engine's criteria array, building combo lists, option looks and texts, and parsing the Steps
 * and points boxes. A grid is a fixed array of rows whose combos hold list index + 1 and whose
 * number boxes hold raw text. criteriaBoxNumber turns that text into a finished number.
 * criteriaSetGap walks the rows in order and returns the first gap it finds, and exportCriteriaSet
 * writes every row's thirteen numbers into the array. lastEntryOfCriteriaSet recovers one set's
 * latest entry from the recorded script for replay.
 */
#include "simulator/SimulatorCriteria.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "common/libStringHandling.h"

namespace quovix {

namespace {

constexpr const char* kCriteriaPlaceholderValue = "Value";

// Rows are numbered from 1 for the user: row 0 is "Row 1".
std::string criteriaRowName(int row) {
    return "Row " + std::to_string(row + 1);
}

CriteriaGap criteriaRowLacks(int row, const std::string& what, const char* control) {
    return {criteriaRowName(row) + " of the criteria is not complete: " + what + ".", row, control};
}

// The condition part of a row (Object A to the right-hand side), the part every set shares.
std::optional<CriteriaGap> criteriaConditionGap(int r, const CriteriaRowContents& row) {
    if (row.objectA == 0) return criteriaRowLacks(r, "please choose its Object", "cmbObjectA");
    if (row.propertyA == 0) return criteriaRowLacks(r, "please choose its Property", "cmbPropertyA");
    if (row.relationship == 0)
        return criteriaRowLacks(r, "please choose its Relationship", "cmbRelationship");
    if (row.q1 == 1) {
        if (!criteriaBoxNumber(row.value))
            return criteriaRowLacks(r, "please type a number in its Value box", "txtValue");
    } else if (row.q1 == 0) {
        if (row.objectB == 0)
            return criteriaRowLacks(r, "please choose the Object it is compared with", "cmbObjectB");
        if (row.propertyB == 0)
            return criteriaRowLacks(r, "please choose the Property it is compared with", "cmbPropertyB");
    } else {
        return criteriaRowLacks(r, "please say with its '?' box what it is compared with", "chkQ1");
    }
    if (row.andOr == 0) return criteriaRowLacks(r, "please choose its And/Or", "cmbAndOr");
    return std::nullopt;
}

// The award of an end-state group's Then row.
std::optional<CriteriaGap> criteriaAwardGap(int r, const CriteriaRowContents& row) {
    if (row.q2 == 1) {
        if (!criteriaBoxNumber(row.award))
            return criteriaRowLacks(r, "please type the number of points it awards", "txtAward");
    } else if (row.q2 == 0) {
        if (row.objectC == 0)
            return criteriaRowLacks(r, "please choose the Object of its award", "cmbObjectC");
        if (row.propertyC == 0)
            return criteriaRowLacks(r, "please choose the Property of its award", "cmbPropertyC");
    } else {
        return criteriaRowLacks(r, "please say with its award's '?' box what it awards", "chkQ2");
    }
    if (row.done == 2)
        return criteriaRowLacks(r, "please tick its 'Done?' box, or untick it to add a further condition",
                                "chkDone");
    return std::nullopt;
}

// Points at the last grid row; the focus goes to Done? in the end-state set and to the And/Or
// combo otherwise.
CriteriaGap criteriaEndlessGap(int option) {
    const std::string end = option == kCriteriaOptionEndState ? "a ticked 'Done?' box" : "DONE";
    return {"The criteria must end with " + end + " by " + criteriaRowName(kCriteriaGridRows - 1) + ".",
            kCriteriaGridRows - 1, option == kCriteriaOptionEndState ? "chkDone" : "cmbAndOr"};
}

// Left-pads with zeros: 5 at width 2 gives "05"; a number already as wide as the width is left
// unchanged.
std::string criteriaPadded(std::size_t number, std::size_t width) {
    std::string digits = std::to_string(number);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

// Pieces of the explanations, joined without separators.
constexpr const char* kCriteriaEarlyEndPieces =
    "form blank and move on by ticking 'All Completed' eg in the case of "
    "a soccer match that takes "
    "a fixed 90 minutes. If it can end prematurely then please specify all "
    "of the circumstances where this can happen eg in a boxing match when ";
constexpr const char* kCriteriaClosingSentence =
    "In future versions of QUOVIX you may well be able to use Methods to determine "
    "criteria.";

}  // namespace

// Surrounding spaces are ignored, and the placeholder "Value" counts as empty. Infinite or NaN
// results are rejected, so only finite numbers reach the array.
std::optional<double> criteriaBoxNumber(const std::string& text) {
    const std::string trimmed = trimSpaces(text);
    if (trimmed.empty() || trimmed == kCriteriaPlaceholderValue) return std::nullopt;
    const std::optional<double> number = numberFromText(trimmed);
    if (!number || !std::isfinite(*number)) return std::nullopt;
    return number;
}

std::array<double, kCriteriaGridColumns> criteriaRowNumbers(const CriteriaRowContents& row) {
    // An unused or unfinished box exports as 0 rather than failing the row.
    auto box = [](const std::string& text) { return criteriaBoxNumber(text).value_or(0.0); };
    return {static_cast<double>(row.objectA),
            static_cast<double>(row.propertyA),
            static_cast<double>(row.relationship),
            static_cast<double>(row.q1),
            static_cast<double>(row.objectB),
            static_cast<double>(row.propertyB),
            box(row.value),
            static_cast<double>(row.andOr),
            static_cast<double>(row.q2),
            static_cast<double>(row.objectC),
            static_cast<double>(row.propertyC),
            box(row.award),
            static_cast<double>(row.done)};
}

void exportCriteriaSet(SimulatorCriteriaArray& array, int set, const CriteriaGridContents& grid) {
    // The set bounds come from the engine, so an option number (0 to 2) passed here by mistake
    // writes nothing unless it falls inside that range.
    if (set < engine::kCriteriaFailure || set > engine::kCriteriaEndState) return;
    for (int r = 0; r < kCriteriaGridRows; ++r) {
        const auto numbers = criteriaRowNumbers(grid[static_cast<std::size_t>(r)]);
        // Columns run from 1 while the row's numbers start at 0, so column 1 takes numbers[0].
        for (int column = 1; column <= kCriteriaGridColumns; ++column)
            array[simulatorCriteriaIndex(set, r, column)] = numbers[static_cast<std::size_t>(column - 1)];
    }
}

bool criteriaSetBlank(const CriteriaGridContents& grid) {
    // Only row 0's Object A decides; later rows are not looked at.
    return grid[0].objectA == 0;
}

CriteriaGap criteriaSetGap(int option, const CriteriaGridContents& grid) {
    const bool endState = option == kCriteriaOptionEndState;
    // A blank failure or success set is complete and returns an empty gap; a blank end-state set
    // must have at least one group.
    if (criteriaSetBlank(grid)) {
        if (!endState) return {};
        return {"Please give at least one condition and its award before this set is completed.", 0,
                "cmbObjectA"};
    }
    for (int r = 0; r < kCriteriaGridRows; ++r) {
        const CriteriaRowContents& row = grid[static_cast<std::size_t>(r)];
        if (std::optional<CriteriaGap> gap = criteriaConditionGap(r, row)) return *gap;
        // AND and OR rows pass on to the next row. In a failure or success set, the first DONE row
        // completes the set and the rows after it are not checked. Example: row 0 AND, row 1 DONE
        // is complete.
        if (row.andOr != kConnectorDone) continue;
        if (!endState) return {};
        if (std::optional<CriteriaGap> gap = criteriaAwardGap(r, row)) return *gap;
        // A Then row whose Done? is 0 starts another group on the next row; only a ticked Done?
        // ends the end-state set.
        if (row.done == 1) return {};
    }
    return criteriaEndlessGap(option);
}

std::vector<std::string> numberedNameItems(const std::vector<std::string>& names) {
    std::vector<std::string> items;
    // Entry 0 is skipped, so fewer than two names give no items. Three names: last is 2, width 1,
    // giving "1 b" and "2 c".
    if (names.size() < 2) return items;
    const std::size_t last = names.size() - 1;
    const std::size_t width = std::to_string(last).size();
    for (std::size_t n = 1; n <= last; ++n) items.push_back(criteriaPadded(n, width) + " " + names[n]);
    return items;
}

const std::vector<std::string>& relationshipItems() {
    static const std::vector<std::string> items = {
        "01  = ", "02  < ", "03  <=", "04  > ", "05  >=", "06  <>"};
    return items;
}

std::vector<std::string> connectorItems(int option) {
    if (option == kCriteriaOptionFailure || option == kCriteriaOptionSuccess)
        return {"01  AND", "02  OR", "03  DONE"};
    if (option == kCriteriaOptionEndState) return {"01  AND", "02  OR", "03  Then"};
    return {};
}

// 0 to 2 enable and mark only their own option; 9 leaves all three disabled and unmarked and
// changes no selection; 99 enables all, marks none and clears the selection; -1 disables all and
// clears the selection.
std::optional<CriteriaButtonsLook> criteriaButtonsLook(int code) {
    CriteriaButtonsLook look;
    switch (code) {
        case 0:
        case 1:
        case 2:
            look.options[static_cast<std::size_t>(code)] = {true, true};
            look.selection = CriteriaSelection::ownOptionPressedOrCleared;
            return look;
        case 9:
            return look;
        case 99:
            look.options.fill({true, false});
            look.selection = CriteriaSelection::allCleared;
            return look;
        case -1:
            look.selection = CriteriaSelection::allCleared;
            return look;
        default:
            return std::nullopt;
    }
}

CriteriaSetTexts criteriaSetTexts(int option) {
    CriteriaSetTexts texts;
    switch (option) {
        case kCriteriaOptionFailure:
            texts.frameCaption =
                " Step 3  Define the Criteria of FAILURE which can end the Simulation prematurely AND award "
                "Points per Step  ";
            texts.pointsShown = true;
            texts.pointsNote =
                "(this may well be POSITIVE to encourage our hero to survive as long as possible)";
            texts.explanation =
                std::string("If the simulation cannot end prematurely in FAILURE then leave this ") +
                kCriteriaEarlyEndPieces + "our hero is knocked out by his opponent. " +
                kCriteriaClosingSentence;
            break;
        case kCriteriaOptionSuccess:
            texts.frameCaption =
                " Step 4  Define the Criteria of SUCCESS which can end the Simulation prematurely AND award "
                "Points per Step  ";
            texts.pointsShown = true;
            texts.pointsNote = "(this may well be NEGATIVE to encourage early success)";
            texts.explanation =
                std::string("If the simulation cannot end prematurely in SUCCESS then leave this ") +
                kCriteriaEarlyEndPieces + "our hero knocks out his opponent. " + kCriteriaClosingSentence;
            break;
        // The end state, and any other option, shows no points box and leaves the note's caption
        // as it is.
        default:
            texts.frameCaption = " Step 5  Award Points for State of Objects at the Conclusion ";
            texts.explanation =
                std::string(
                    "Please award points for the state of Objects at the end of the Simulation "
                    "(whether premature or after it has run to the end of the permitted steps). "
                    "For example in a Cricket match the player who hits the most sixes may get "
                    "an extra bonus. ") +
                kCriteriaClosingSentence;
            break;
    }
    return texts;
}

std::string criteriaCompletionQuestion() {
    // Lines are split with CR LF.
    return "You will NOT be given the opportunity to change these settings unless you \r\n"
           "press the 'Reset this Form' button.\r\n\r\n"
           "Do you wish to continue?\r\n";
}

std::string simulatorExplanation(const std::string& environmentName) {
    return "In this mode, the simulator is actually being used to derive a Method eg "
           "'Optimal Strategy to avoid being eaten in the environment " +
           environmentName + "'.";
}

std::optional<std::int32_t> simulationStepsFromText(const std::string& text) {
    const std::string trimmed = trimSpaces(text);
    std::string_view rest = trimmed;
    // Only one leading "+" is dropped; a sign anywhere else, or any non-digit, gives nothing.
    if (!rest.empty() && rest.front() == '+') rest.remove_prefix(1);
    if (rest.empty()) return std::nullopt;
    std::int32_t steps = 0;
    for (const char c : rest) {
        if (c < '0' || c > '9') return std::nullopt;
        // Beyond the largest number of steps the digits need not be counted.
        steps = std::min(steps * 10 + (c - '0'), engine::STEPS_MAX + 1);
    }
    if (steps < 1 || steps > engine::STEPS_MAX) return std::nullopt;
    return steps;
}

std::optional<double> criteriaPointsPerStep(int option, const CriteriaGridContents& grid,
                                            const std::string& pointsText) {
    // Checked before the box, so a blank set or the end-state set earns 0 even while its points
    // box holds no number.
    if (option == kCriteriaOptionEndState || criteriaSetBlank(grid)) return 0.0;
    return criteriaBoxNumber(pointsText);
}

std::string criteriaSetUpKey(const std::string& environmentId, const std::string& fileName,
                             std::int32_t trials) {
    // Newlines separate the parts, so ("ab", "c") and ("a", "bc") give different keys as long as
    // no part itself contains a newline.
    return environmentId + "\n" + fileName + "\n" + std::to_string(trials);
}

std::vector<ScriptRecord> lastEntryOfCriteriaSet(const std::vector<ScriptRecord>& records, int option) {
    std::size_t start = records.size();
    // Scans backwards for the latest record that chose this option; if there is none, start stays
    // at the end and the entry is empty.
    for (std::size_t i = records.size(); i-- > 0;) {
        if (records[i].strControlName == "optCriteria" && records[i].lngIndex == option) {
            start = i;
            break;
        }
    }
    std::vector<ScriptRecord> entry;
    for (std::size_t i = start; i < records.size(); ++i) {
        const ScriptRecord& record = records[i];
        // The starting record itself is always kept; collection stops at a completion or at the
        // next option chosen, whichever comes first.
        if (record.strControlName == "chkCompleted" || (i > start && record.strControlName == "optCriteria"))
            break;
        entry.push_back(record);
    }
    return entry;
}

}  // namespace quovix
