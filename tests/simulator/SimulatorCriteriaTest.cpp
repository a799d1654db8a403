/*
 * Tests the simulator set-up's criteria logic without windows. It covers where each set, row and
 * column lands in the shared array, how a grid is exported and how number boxes are read. It also
 * covers when a set counts as complete and which control holds its first gap. It then checks the
 * combo lists, the looks of the three criteria options, the set texts, the steps box, points per
 * step, the set-up key, and which script records make up a set's last entry. blankGrid and
 * typedRow build grid contents, and setRow reads one row back from the array, so export checks
 * compare whole rows at once.
 */
#include "simulator/SimulatorCriteria.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quovix {
namespace {

// The grid of a fresh set: every row blank.
CriteriaGridContents blankGrid() {
    return CriteriaGridContents{};
}

// "Object o's property p rel typed value", then the connector.
CriteriaRowContents typedRow(int object, int property, int relation, const std::string& value, int andOr) {
    // q1 = 1 marks the row as comparing with the typed value rather than with another object's
    // property. The connector is 1 for AND, 2 for OR and 3 for DONE, or Then in the end-state set.
    CriteriaRowContents row;
    row.objectA = object;
    row.propertyA = property;
    row.relationship = relation;
    row.q1 = 1;
    row.value = value;
    row.andOr = andOr;
    return row;
}

// Reads columns 1 to kCriteriaGridColumns. Column 0 is never read, as the export never writes it.
std::vector<double> setRow(const SimulatorCriteriaArray& array, int set, int row) {
    std::vector<double> cells;
    for (int column = 1; column <= kCriteriaGridColumns; ++column)
        cells.push_back(array[simulatorCriteriaIndex(set, row, column)]);
    return cells;
}

// A blank row stores 2 in the q1, q2 and Done columns (4, 9 and 13) and 0 everywhere else.
const std::vector<double> kBlankRow = {0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 2};

TEST(SimulatorCriteriaLayout, ValuesLieWhereTheEngineReadsThem) {
    // The three indices fit 40 × column + 4 × row + set, so the set varies fastest. For example,
    // (2, 3, 5) gives 200 + 12 + 2 = 214. The 4480 bytes are 560 eight-byte values: 4 sets × 10
    // rows × 14 columns.
    EXPECT_EQ(simulatorCriteriaIndex(1, 0, 1), 41u);
    EXPECT_EQ(simulatorCriteriaIndex(2, 3, 5), 214u);
    EXPECT_EQ(simulatorCriteriaIndex(3, 9, 13), 559u);
    EXPECT_EQ(sizeof(SimulatorCriteriaArray), 4480u);
    // The free name and the member are one object, so the engine and the set-up share a single
    // array.
    EXPECT_EQ(&dblSimulatorSetupGP, &SimulatorSetupGP.dblSimulatorSetupGP) << "one array for the program";
}

TEST(SimulatorCriteriaExport, TheRowsOfASetReachTheirCells) {
    SimulatorCriteriaArray array{};
    // Failure: object 2's property 3 "04  > " a typed 10, DONE.
    CriteriaGridContents grid = blankGrid();
    grid[0] = typedRow(2, 3, 4, "10", 3);
    exportCriteriaSet(array, 1, grid);
    // Traced by column: objects and properties 2 and 3, relationship 4, q1 1, no object B, value
    // 10, DONE 3, q2 2 as blank, then the award columns empty and Done 2.
    EXPECT_EQ(setRow(array, 1, 0), (std::vector<double>{2, 3, 4, 1, 0, 0, 10, 3, 2, 0, 0, 0, 2}));
    for (int r = 1; r < kCriteriaGridRows; ++r) EXPECT_EQ(setRow(array, 1, r), kBlankRow) << r;

    // The same row comparing with object 1's property 5: its Value box shows the placeholder.
    grid[0].q1 = 0;
    grid[0].objectB = 1;
    grid[0].propertyB = 5;
    grid[0].value = "Value";
    exportCriteriaSet(array, 1, grid);
    EXPECT_EQ(setRow(array, 1, 0), (std::vector<double>{2, 3, 4, 0, 1, 5, 0, 3, 2, 0, 0, 0, 2}));

    // End state: a group of two conditions joined by AND, its Then row awarding a typed 50, done.
    grid = blankGrid();
    grid[0] = typedRow(1, 1, 1, "3", 1);
    grid[1] = typedRow(1, 2, 1, "4", 3);
    grid[1].q2 = 1;
    grid[1].award = "50";
    grid[1].done = 1;
    exportCriteriaSet(array, 3, grid);
    // The first row's AND connector is stored as 1, which carries the group on to the Then row.
    EXPECT_EQ(array[simulatorCriteriaIndex(3, 0, kColumnAndOr)], 1);
    // The Then row stores q2 1, award 50 and Done 1 in columns 9, 12 and 13.
    EXPECT_EQ(setRow(array, 3, 1), (std::vector<double>{1, 2, 1, 1, 0, 0, 4, 3, 1, 0, 0, 50, 1}));
}

TEST(SimulatorCriteriaExport, NumberBoxesStoreTheirNumberOrNothing) {
    struct Case {
        const char* text;
        double stored;
    };
    // A finished number is stored as read, even with spaces around it or an exponent. The
    // placeholder, an empty box and any half-typed number ("-", "+", "1E", "1E-") are all stored
    // as 0.
    for (const Case& c :
         {Case{"Value", 0}, Case{"", 0}, Case{"0", 0}, Case{"-2.5", -2.5}, Case{" 7 ", 7}, Case{"1E3", 1000},
          Case{"-", 0}, Case{"+", 0}, Case{"1E", 0}, Case{"1E-", 0}, Case{"0.", 0}}) {
        CriteriaRowContents row;
        row.value = c.text;
        row.award = c.text;
        const auto numbers = criteriaRowNumbers(row);
        EXPECT_EQ(numbers[kColumnValue - 1], c.stored) << c.text;
        EXPECT_EQ(numbers[kColumnAward - 1], c.stored) << c.text;
    }
    // criteriaBoxNumber tells "no number" apart from a real 0: "-" and "1E+" give nothing, while
    // "0." gives 0.
    EXPECT_FALSE(criteriaBoxNumber("-"));
    EXPECT_FALSE(criteriaBoxNumber("1E+"));
    EXPECT_FALSE(criteriaBoxNumber("Value"));
    EXPECT_EQ(criteriaBoxNumber("0."), 0.0);
}

// Every other value of the array stays as it was: the other sets, row 9 and column 0.
TEST(SimulatorCriteriaExport, ASetWritesOnlyItsOwnRowsAndColumns) {
    // Filling the array with a sentinel shows which cells the export writes: only set 2's grid
    // rows from column 1 onward.
    constexpr double kSentinel = -7.25;
    SimulatorCriteriaArray array;
    array.fill(kSentinel);
    CriteriaGridContents grid = blankGrid();
    grid[0] = typedRow(3, 1, 5, "12", 3);
    exportCriteriaSet(array, 2, grid);
    for (int set = 0; set < engine::kCriteriaSets; ++set)
        for (int row = 0; row < engine::kCriteriaRows; ++row)
            for (int column = 0; column < engine::kCriteriaColumns; ++column) {
                const bool written = set == 2 && row < kCriteriaGridRows && column >= 1;
                const double value = array[simulatorCriteriaIndex(set, row, column)];
                if (written)
                    EXPECT_NE(value, kSentinel) << set << row << column;
                else
                    EXPECT_EQ(value, kSentinel) << set << row << column;
            }
    exportCriteriaSet(array, 4, grid);  // no such set: nothing written
    // Set 0 writes nothing either, so of sets 0 to 4 only 1, 2 and 3 reach the array.
    exportCriteriaSet(array, 0, grid);
    EXPECT_EQ(array[simulatorCriteriaIndex(0, 0, 1)], kSentinel);
}

TEST(SimulatorCriteriaCompletion, OnlyACompleteOrBlankSetCanBeCompleted) {
    auto thenRow = [](int object, const std::string& award, int done) {
        CriteriaRowContents row = typedRow(object, 1, 5, "0", 3);
        row.q2 = 1;
        row.award = award;
        row.done = done;
        return row;
    };
    struct Case {
        const char* what;
        int option;
        std::vector<CriteriaRowContents> rows;
        int gapRow;  // -1: complete
        const char* control;
    };
    // Relationship 0 means none was chosen.
    CriteriaRowContents noRelation = typedRow(1, 1, 0, "5", 3);
    CriteriaRowContents noChoice = typedRow(1, 1, 2, "5", 3);
    // Leaving q1 at 2, its blank-row value, is the "'?' not chosen" case.
    noChoice.q1 = 2;
    CriteriaRowContents noPropertyB = typedRow(1, 1, 2, "Value", 3);
    noPropertyB.q1 = 0;
    noPropertyB.objectB = 2;
    CriteriaRowContents comparedRow = noPropertyB;
    comparedRow.propertyB = 2;
    CriteriaRowContents propertyAward = thenRow(1, "Value", 1);
    propertyAward.q2 = 0;
    propertyAward.objectC = 3;
    propertyAward.propertyC = 2;
    CriteriaRowContents noPropertyC = propertyAward;
    noPropertyC.propertyC = 0;
    // Rows chain through their connectors: AND and OR go on to the next row, and DONE ends the
    // set. The gap is the first incomplete control, named with its row. In the end-state set each
    // group's Then row needs q2 chosen, with property C when q2 is 0, and a Done value. Done 0
    // goes on to another group; Done 1 ends the set. A blank end-state set is a gap at row 0.
    const Case cases[] = {
        {"blank failure", 0, {}, -1, ""},
        {"blank success", 1, {}, -1, ""},
        {"one row DONE", 0, {typedRow(1, 1, 4, "10", 3)}, -1, ""},
        {"AND then OR then DONE",
         1,
         {typedRow(1, 1, 4, "10", 1), typedRow(2, 1, 4, "10", 2), comparedRow},
         -1,
         ""},
        {"compared without Property B", 0, {noPropertyB}, 0, "cmbPropertyB"},
        {"no relationship", 0, {noRelation}, 0, "cmbRelationship"},
        {"'?' not chosen", 1, {noChoice}, 0, "chkQ1"},
        {"a lone minus", 0, {typedRow(1, 1, 4, "-", 3)}, 0, "txtValue"},
        {"an exponent being typed", 0, {typedRow(1, 1, 4, "1E", 3)}, 0, "txtValue"},
        {"no connector", 0, {typedRow(1, 1, 4, "10", 0)}, 0, "cmbAndOr"},
        {"AND into an empty row", 0, {typedRow(1, 1, 4, "10", 1)}, 1, "cmbObjectA"},
        {"nine rows, no DONE", 0, std::vector<CriteriaRowContents>(9, typedRow(1, 1, 4, "10", 2)), 8,
         "cmbAndOr"},
        {"DONE on row 8", 0,
         [] {
             std::vector<CriteriaRowContents> rows(9, typedRow(1, 1, 4, "10", 1));
             rows[8].andOr = 3;
             return rows;
         }(),
         -1, ""},
        {"blank end state", 2, {}, 0, "cmbObjectA"},
        {"one group, typed award, done", 2, {thenRow(1, "50", 1)}, -1, ""},
        {"property award", 2, {propertyAward}, -1, ""},
        {"award without its property", 2, {noPropertyC}, 0, "cmbPropertyC"},
        {"award not chosen", 2, {typedRow(1, 1, 5, "0", 3)}, 0, "chkQ2"},
        {"award being typed", 2, {thenRow(1, "+", 1)}, 0, "txtAward"},
        {"Done? grey", 2, {thenRow(1, "50", 2)}, 0, "chkDone"},
        {"two groups", 2, {thenRow(1, "50", 0), typedRow(2, 1, 5, "0", 1), thenRow(3, "-5", 1)}, -1, ""},
        {"a group ending on AND", 2, {thenRow(1, "50", 0), typedRow(2, 1, 5, "0", 1)}, 2, "cmbObjectA"},
        {"Done? never ticked", 2, std::vector<CriteriaRowContents>(9, thenRow(1, "5", 0)), 8, "chkDone"},
    };
    for (const Case& c : cases) {
        CriteriaGridContents grid = blankGrid();
        for (std::size_t r = 0; r < c.rows.size(); ++r) grid[r] = c.rows[r];
        const CriteriaGap gap = criteriaSetGap(c.option, grid);
        EXPECT_EQ(gap.row, c.gapRow) << c.what;
        EXPECT_EQ(gap.control, c.control) << c.what;
        // A message is given exactly when there is a gap.
        EXPECT_EQ(gap.message.empty(), c.gapRow < 0) << c.what;
    }
    CriteriaGridContents grid = blankGrid();
    grid[0] = noRelation;
    EXPECT_EQ(criteriaSetGap(0, grid).message,
              "Row 1 of the criteria is not complete: please choose its Relationship.");
}

TEST(SimulatorCriteriaTables, TheComboListsOfTheGrid) {
    // The first, empty name is dropped, and the rest are numbered from 1. The numbers are padded
    // to two digits when there are twelve names.
    EXPECT_EQ(numberedNameItems({"", "RedBall", "BluBall", "GrnBall"}),
              (std::vector<std::string>{"1 RedBall", "2 BluBall", "3 GrnBall"}));
    std::vector<std::string> twelve = {""};
    for (int p = 1; p <= 12; ++p) twelve.push_back("P" + std::to_string(p));
    const std::vector<std::string> items = numberedNameItems(twelve);
    ASSERT_EQ(items.size(), 12u);
    EXPECT_EQ(items[0], "01 P1");
    EXPECT_EQ(items[6], "07 P7") << "the item at list index 6 exports 7";
    EXPECT_EQ(items[11], "12 P12");
    EXPECT_TRUE(numberedNameItems({""}).empty());
    EXPECT_EQ(relationshipItems(),
              (std::vector<std::string>{"01  = ", "02  < ", "03  <=", "04  > ", "05  >=", "06  <>"}));
    EXPECT_EQ(connectorItems(0), (std::vector<std::string>{"01  AND", "02  OR", "03  DONE"}));
    EXPECT_EQ(connectorItems(1), connectorItems(0));
    EXPECT_EQ(connectorItems(2), (std::vector<std::string>{"01  AND", "02  OR", "03  Then"}));
    EXPECT_TRUE(connectorItems(3).empty());
}

TEST(SimulatorCriteriaTables, TheLooksOfTheThreeOptionsForEachCode) {
    using S = CriteriaSelection;
    struct Case {
        int code;
        std::array<CriteriaOptionLook, 3> options;
        S selection;
    };
    // Codes 0 to 2 enable and mark only their own option. Code 9 disables all three and leaves the
    // selection as it was. Code 99 enables all three unmarked and clears the selection, and code
    // -1 disables all three and clears it.
    const CriteriaOptionLook off{false, false}, on{true, false}, next{true, true};
    for (const Case& c :
         {Case{0, {next, off, off}, S::ownOptionPressedOrCleared},
          Case{1, {off, next, off}, S::ownOptionPressedOrCleared},
          Case{2, {off, off, next}, S::ownOptionPressedOrCleared}, Case{9, {off, off, off}, S::unchanged},
          Case{99, {on, on, on}, S::allCleared}, Case{-1, {off, off, off}, S::allCleared}}) {
        const std::optional<CriteriaButtonsLook> look = criteriaButtonsLook(c.code);
        ASSERT_TRUE(look) << c.code;
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(look->options[k].enabled, c.options[k].enabled) << c.code << " option " << k;
            EXPECT_EQ(look->options[k].marked, c.options[k].marked) << c.code << " option " << k;
        }
        EXPECT_EQ(look->selection, c.selection) << c.code;
    }
    // Any other code gives no look at all.
    for (const int other : {3, 8, 100, -2}) EXPECT_FALSE(criteriaButtonsLook(other)) << other;
}

TEST(SimulatorCriteriaTables, TheTextsOfEachSet) {
    const CriteriaSetTexts failure = criteriaSetTexts(0);
    EXPECT_EQ(
        failure.frameCaption,
        " Step 3  Define the Criteria of FAILURE which can end the Simulation prematurely AND award Points "
        "per Step  ");
    EXPECT_TRUE(failure.pointsShown);
    EXPECT_EQ(failure.pointsNote,
              "(this may well be POSITIVE to encourage our hero to survive as long as possible)");
    EXPECT_EQ(
        failure.explanation,
        "If the simulation cannot end prematurely in FAILURE then leave this form blank and move on by "
        "ticking 'All Completed' eg in the case of a soccer match that takes a fixed 90 minutes. If it can "
        "end prematurely then please specify all of the circumstances where this can happen eg in a boxing "
        "match when our hero is knocked out by his opponent. In future versions of QUOVIX you may well be "
        "able to use Methods to determine criteria.");
    const CriteriaSetTexts success = criteriaSetTexts(1);
    EXPECT_EQ(
        success.frameCaption,
        " Step 4  Define the Criteria of SUCCESS which can end the Simulation prematurely AND award Points "
        "per Step  ");
    EXPECT_EQ(success.pointsNote, "(this may well be NEGATIVE to encourage early success)");
    EXPECT_EQ(success.explanation.substr(0, 69),
              "If the simulation cannot end prematurely in SUCCESS then leave this f");
    EXPECT_NE(success.explanation.find("when our hero knocks out his opponent. In future"),
              std::string::npos);
    // Only the end-state set hides the points box and has no points note.
    const CriteriaSetTexts endState = criteriaSetTexts(2);
    EXPECT_EQ(endState.frameCaption, " Step 5  Award Points for State of Objects at the Conclusion ");
    EXPECT_FALSE(endState.pointsShown);
    EXPECT_FALSE(endState.pointsNote);
    EXPECT_EQ(
        endState.explanation,
        "Please award points for the state of Objects at the end of the Simulation (whether premature or "
        "after it has run to the end of the permitted steps). For example in a Cricket match the player who "
        "hits the most sixes may get an extra bonus. In future versions of QUOVIX you may well be able to "
        "use Methods to determine criteria.");
    EXPECT_EQ(
        criteriaCompletionQuestion(),
        "You will NOT be given the opportunity to change these settings unless you \r\npress the 'Reset "
        "this Form' button.\r\n\r\nDo you wish to continue?\r\n");
}

TEST(SimulatorCriteriaSteps, OnlyAWholeNumberFromOneToAHundredIsANumberOfSteps) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> steps;
    };
    // Whole numbers from 1 to 100 are accepted, with an optional leading plus, leading zeros or
    // surrounding spaces. Zero, 101, decimals, a sign alone or after the digits, negatives, words
    // and an eleven-digit number give nothing.
    for (const Case& c :
         {Case{"25", 25}, Case{"1", 1}, Case{"100", 100}, Case{"+7", 7}, Case{"05", 5}, Case{" 30 ", 30},
          Case{"", std::nullopt}, Case{"0", std::nullopt}, Case{"+", std::nullopt}, Case{"-", std::nullopt},
          Case{"0+", std::nullopt}, Case{"0-", std::nullopt}, Case{"101", std::nullopt},
          Case{"5.5", std::nullopt}, Case{"-3", std::nullopt}, Case{"abc", std::nullopt},
          Case{"Steps", std::nullopt}, Case{"00000007", 7}, Case{"99999999999", std::nullopt}}) {
        EXPECT_EQ(simulationStepsFromText(c.text), c.steps) << c.text;
    }
}

TEST(SimulatorCriteriaPoints, ACompletedSetEarnsItsTypedPointsAndABlankSetNone) {
    CriteriaGridContents used = blankGrid();
    used[0] = typedRow(1, 2, 1, "5", kConnectorDone);
    struct Case {
        int option;
        bool blank;
        const char* text;
        std::optional<double> points;
    };
    // A set with rows gives the number in its points box, or nothing until the box holds a
    // finished number. A blank failure or success set gives 0 whatever the box holds, and the
    // end-state set gives 0.
    for (const Case& c :
         {Case{kCriteriaOptionFailure, false, "-2.5", -2.5}, Case{kCriteriaOptionSuccess, false, "3", 3.0},
          // The set waits for a finished number.
          Case{kCriteriaOptionFailure, false, "", std::nullopt},
          Case{kCriteriaOptionSuccess, false, "1E", std::nullopt},
          Case{kCriteriaOptionSuccess, false, "Value", std::nullopt},
          // A blank set ends no simulation, whatever its box holds.
          Case{kCriteriaOptionFailure, true, "7", 0.0}, Case{kCriteriaOptionSuccess, true, "", 0.0},
          Case{kCriteriaOptionEndState, false, "", 0.0}}) {
        EXPECT_EQ(criteriaPointsPerStep(c.option, c.blank ? blankGrid() : used, c.text), c.points)
            << c.option << " '" << c.text << "'";
    }
}

TEST(SimulatorCriteriaKey, AChangeOfEnvironmentFileOrTrialsIsAnotherSetUp) {
    // The key changes with the environment, the file name or the number of trials. The last check
    // shows that "Cricket1" with 0 trials differs from "Cricket" with 10.
    const std::string key = criteriaSetUpKey("ENV1", "Cricket", 10);
    EXPECT_EQ(key, criteriaSetUpKey("ENV1", "Cricket", 10));
    EXPECT_NE(key, criteriaSetUpKey("ENV2", "Cricket", 10));
    EXPECT_NE(key, criteriaSetUpKey("ENV1", "Tennis", 10));
    EXPECT_NE(key, criteriaSetUpKey("ENV1", "Cricket", 11));
    // The parts never run into each other.
    EXPECT_NE(criteriaSetUpKey("ENV1", "Cricket1", 0), criteriaSetUpKey("ENV1", "Cricket", 10));
}

TEST(SimulatorCriteriaReplay, ASetsLastEntryRunsFromItsOptionUpToItsCompletion) {
    const auto record = [](const char* control, int index, const char* value) {
        return ScriptRecord{"frmSimulatorSetup", index, control, value, ""};
    };
    // The records run from the last optCriteria for the set up to, but not including, the next
    // chkCompleted or optCriteria. A set never chosen gives nothing.
    const std::vector<ScriptRecord> records = {
        record("txtSteps", 0, "20"),
        record("optCriteria", 0, "0"),
        record("cmbObjectA", 0, "1"),
        record("chkCompleted", 0, "1"),
        record("optCriteria", 1, "0"),
        record("cmbObjectA", 0, "2"),
        // The failure set chosen again and completed afresh: its last entry.
        record("optCriteria", 0, "0"),
        record("cmbObjectA", 0, "3"),
        record("cmbAndOr", 0, "0"),
        record("chkCompleted", 0, "1"),
        record("optCriteria", 2, "0"),
        record("cmbObjectA", 0, "4"),
    };
    // The failure set's first entry is replaced by its second. That entry stops before its
    // chkCompleted.
    EXPECT_EQ(lastEntryOfCriteriaSet(records, 0),
              (std::vector<ScriptRecord>{record("optCriteria", 0, "0"), record("cmbObjectA", 0, "3"),
                                         record("cmbAndOr", 0, "0")}));
    // An entry left for another option ends where that option was chosen; one still open runs to the end.
    EXPECT_EQ(lastEntryOfCriteriaSet(records, 1),
              (std::vector<ScriptRecord>{record("optCriteria", 1, "0"), record("cmbObjectA", 0, "2")}));
    EXPECT_EQ(lastEntryOfCriteriaSet(records, 2),
              (std::vector<ScriptRecord>{record("optCriteria", 2, "0"), record("cmbObjectA", 0, "4")}));
    // The first four records never choose the success set, so there is no entry.
    EXPECT_TRUE(lastEntryOfCriteriaSet({records.begin(), records.begin() + 4}, 1).empty());
}

}  // namespace
}  // namespace quovix
