/*
 * Tests for scoring pages by simulation: a fixture builds a small Environment (seven Method slots,
 * three objects, property X) with start values on trial kSimTrial and a SimulationRunInput of
 * criteria sets, and each test then drives a SimulatorScoring over it. Pages are built from type-7
 * step commands, adjusted to the intelligent object's runnable Methods, scored, and reviewed. The
 * simulated values live in the scorer, not in the program's trial data, until a review or a saved
 * success writes them out. The last tests check how successes save their simulated trial as files
 * under the Environment's Simulation folder, including on a full disk and during a whole search
 * run.
 */
#include "factory_run/SimulatorScoring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "common/FileStore.h"
#include "common/libFilehandling.h"
#include "engine/Words.h"
#include "factory_run/QuovixRunWriters.h"
#include "factory_run/SuccessMethodFile.h"
#include "language/prjStringReturn.h"
#include "library/prjFileHandlingRoutines.h"
#include "support/MountedFolder.h"
#include "support/TestEnvironment.h"

namespace quovix {
namespace {

// Current Methods: 0 the page, then the built-ins and three Methods of class 21/22 and one of class 1.
enum : std::int32_t { kNext = 1, kWaitSlot = 2, kRight = 3, kLeft = 4, kChaseSlot = 5, kSumSlot = 6 };
// The trial whose step-1 values the simulation starts from and, on review or success, writes back
// into.
constexpr std::int32_t kSimTrial = 2;
// Property index of X, the only property the fixture's objects carry.
constexpr std::int32_t kPropX = 1;

// Writes the given values into fields 1, 2, 3 and so on of record `line` of `method`; field 0 is
// left as it was.
void setRecord(int method, int line, std::initializer_list<std::int32_t> fields) {
    int f = 1;
    for (const std::int32_t v : fields) lngMethodInstructionsGP.at(f++, line, method) = v;
}

// R.X + 1 (or - 1) ==> NextStep(R.X).
void moveMethod(int method, std::int32_t opr) {
    setRecord(method, 1, {0, 0, 0, opr, 4, kPropX, 6, 0, 0, 0, 0});
    setRecord(method, 2, {7, 0, 0, 0, 4, kPropX, 0, 0, 0, kNext, 0});
}

// Cells are laid out with set fastest, then row, then column: set 3, row 0, column 8 is cell 3 +
// 4*(0 + 10*8) = 323.
double& criteriaCell(SimulationRunInput& input, int set, int row, int column) {
    return input.setup.dblSimulatorSetupGP[static_cast<std::size_t>(set + 4 * (row + 10 * column))];
}

// One row "object.X rel typed value", connector 3 (DONE/Then, and done in the end-state set).
void criteriaRow(SimulationRunInput& input, int set, int object, int relation, double value) {
    // Element 0 is a placeholder so that cells[c] lines up with column c; only columns 1 to 13 are
    // written.
    const double cells[] = {0, double(object), kPropX, double(relation), 1, 0, 0, value, 3, 1, 0, 0, 0, 1};
    for (int c = 1; c <= 13; ++c) criteriaCell(input, set, 0, c) = cells[c];
}

// Each test starts from the same three-object Environment, two two-line move Methods and a
// five-step set-up whose failure and success rows can never be met.
class SimulatorScoringTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetCurrentEnvironment();
        resetTrialData();
        clearRecordedErrors();
        auto& env = CurrentQuosGP;
        env.strMethodNames = {"", "NextStep", "Wait", "MoveRight", "MoveLeft", "Chase", "Sum"};
        // Slot 0 (class 34) is the page itself; Sum is the only other slot of class 1, which a
        // simulated page may not call.
        env.lngMethodClasses = {34, 1, 21, 21, 21, 22, 1};
        env.lngMethodLines = {0, 0, 0, 2, 2, 0, 0};
        env.dblEnvPropertyValues = {0.0, 9.0};
        env.lngEnvAttachedMethods = {0};
        env.strObjectNames = {"", "Hero", "Villain", "Far"};
        env.Objects.resize(4);
        // Hero names Ghost, which has no Method slot, so every table and adjustment built from
        // this list has to skip it.
        env.Objects[1].strMethodNames = {"", "MoveRight", "Ghost", "Wait"};
        env.Objects[1].lngSecondaryObjects = {0, 0, 0, 0};
        env.Objects[2].strMethodNames = {"", "Ghost", "MoveLeft", "Chase"};
        // Chase on Villain carries secondary object 1, which the object Method table test reads
        // back.
        env.Objects[2].lngSecondaryObjects = {0, 0, 0, 1};
        moveMethod(kRight, 0);
        moveMethod(kLeft, 1);
        // Step 1 of the simulated trial: Hero at X = 10, Villain at X = 50.
        dblTrialValuesGP(1, kPropX, kSimTrial, 1) = 10.0;
        dblTrialValuesGP(2, kPropX, kSimTrial, 1) = 50.0;
        // Hero is the intelligent object, so adjusted pages may only call Hero's runnable Methods.
        input.lngIntelligentObjectFP = 1;
        input.lngSimulatorTrialGP = kSimTrial;
        input.lngObjectCountGP = 3;
        input.seed = 77;
        input.setup.lngNumberOfStepsFP = 5;
        input.setup.dblPointsPerStepFailureFP = 1.0;
        criteriaRow(input, 1, 1, 2, -1000.0);  // X < -1000: never
        criteriaRow(input, 2, 1, 5, 1000.0);   // X >= 1000: never
        criteriaRow(input, 3, 1, 5, 0.0);      // X >= 0: award 0
    }
    // Hooks and globals are reset so that the advice sink and trial values of one test cannot
    // reach the next.
    void TearDown() override {
        hooks::resetAll();
        resetCurrentEnvironment();
        resetTrialData();
    }

    // Object and step count are stored one less than given, so call(kRight, 1, 1) holds RHS1 0 and
    // steps 0.
    static engine::Word call(std::int32_t method, std::int32_t object, std::int32_t steps) {
        engine::InstructionRecord r{};
        r[engine::fieldType] = 7;
        r[engine::fieldMethod] = method;
        r[engine::fieldRHS1] = object - 1;
        r[engine::fieldSteps] = steps - 1;
        return engine::InstructionsToCurrency(r);
    }

    // The Environment "Arena" whose simulated trials the successes save.
    static void arenaEnvironment() {
        // IDs and names are set here because saving a trial set needs them.
        CurrentQuosGP.strEnvironmentName = "Arena";
        CurrentQuosGP.strObjectIDs = {"", "300-000-001", "300-000-002", "300-000-003"};
        CurrentQuosGP.strPropertyIDs = {"", "200-000-001"};
        CurrentQuosGP.strPropertyNames = {"", "X"};
    }
    // Returns an empty path when the Arena has no folder named Simulation, which the callers
    // assert against.
    static std::filesystem::path arenaSimulationFolder() {
        for (const std::filesystem::path& folder : environmentTrialFolders("Arena"))
            if (folder.filename() == "Simulation") return folder;
        return {};
    }
    // A page simulated, and a run whose best pool entry scores 12.5.
    static RunState successfulRun(SimulatorScoring& scoring) {
        // Scoring one page first leaves simulated values in the scorer for a later successSaved to
        // write out.
        RunPage page{};
        page[1] = call(kRight, 1, 1);
        EXPECT_TRUE(scoring.scorePage(page, 1, 0.0).ran);
        RunState state;
        state.initialise(RunSettings::forClass(34), 1);
        // The 12.5 reappears in the saved file's name as "Score is 12.5".
        state.dblPoolScores[1] = 12.5;
        return state;
    }

    // Filled by SetUp; tests change it before building a SimulatorScoring, and one test changes it
    // again before building a second scorer.
    SimulationRunInput input;
};

TEST_F(SimulatorScoringTest, AdjustedLinesCallOnlyTheIntelligentObjectsRunnableMethods) {
    SimulatorScoring scoring(input);
    engine::Xoshiro256 random(5);
    RunPage page{};
    // Every bit of every word is random, so the adjustment must repair arbitrary records, not just
    // stray fields.
    for (int l = 0; l < kRunPageWords; ++l) page[l] = static_cast<engine::Word>(random.next());
    engine::InstructionRecord kept{};
    kept[engine::fieldMethod] = kRight;
    kept[engine::fieldLHS] = 2;
    kept[engine::fieldEPrp] = 9;
    kept[engine::fieldOpr] = 3;
    kept[engine::fieldProp1] = 17;
    kept[engine::fieldRHS2] = 2;
    kept[engine::fieldProp2] = 21;
    kept[engine::fieldGoto] = 11;
    kept[engine::fieldSteps] = 6;
    page[3] = engine::InstructionsToCurrency(kept);
    const RunPage adjusted = scoring.SimulatorAdjustedMethod(page, 8);
    // Word 0 and every line beyond the eight asked for come back zero.
    EXPECT_EQ(adjusted[0], 0);
    for (int l = 9; l < kRunPageWords; ++l) EXPECT_EQ(adjusted[l], 0) << l;
    for (int l = 1; l <= 8; ++l) {
        engine::InstructionRecord r{};
        engine::InstructionsFromCurrency(r, adjusted[l], 34);
        EXPECT_EQ(r[engine::fieldType], 7);
        // RHS1 0 is object 1, Hero, as call() encodes it.
        EXPECT_EQ(r[engine::fieldRHS1], 0);
        // Ghost has no current number and "NextStep" is not the object's: never drawn.
        EXPECT_TRUE(r[engine::fieldMethod] == kRight || r[engine::fieldMethod] == kWaitSlot) << l;
        // Every step command reads back: 1 to 100 steps, objects of the Environment's three.
        EXPECT_LT(r[engine::fieldSteps], engine::STEPS_MAX) << l;
        EXPECT_LT(r[engine::fieldRHS2], 3) << l;
    }
    engine::InstructionRecord r{};
    engine::InstructionsFromCurrency(r, adjusted[3], 34);
    kept[engine::fieldType] = 7;
    EXPECT_EQ(r, kept);

    // In single-step mode every adjusted line is expected to read steps 0, which is one step.
    input.blnSingleStepGP = true;
    SimulatorScoring single(input);
    const RunPage steps = single.SimulatorAdjustedMethod(page, 8);
    for (int l = 1; l <= 8; ++l) {
        engine::InstructionsFromCurrency(r, steps[l], 34);
        EXPECT_EQ(r[engine::fieldSteps], 0);
    }
}

TEST_F(SimulatorScoringTest, ObjectWithoutRunnableMethodsIsRefusedAtSetUp) {
    // An empty string means the object can be simulated; objects 0 and 9 are outside the
    // Environment's three.
    EXPECT_EQ(simulationSetupProblem(1), "");
    CurrentQuosGP.Objects[1].strMethodNames = {"", "Ghost"};
    EXPECT_NE(simulationSetupProblem(1), "");
    EXPECT_NE(simulationSetupProblem(0), "");
    EXPECT_NE(simulationSetupProblem(9), "");
    input.lngIntelligentObjectFP = 1;
    SimulatorScoring scoring(input);
    RunPage page{};
    page[1] = call(kRight, 1, 1);
    const RunPage adjusted = scoring.SimulatorAdjustedMethod(page, 4);
    // A page for an object with no runnable Method comes back all zero, and the refusal is
    // recorded as an error.
    for (const engine::Word w : adjusted) EXPECT_EQ(w, 0);
    EXPECT_FALSE(recordedErrors().empty());
}

TEST_F(SimulatorScoringTest, ObjectMethodTableSkipsNamesTheTableDoesNotHold) {
    // Slots 7 to 127 are filled with "Filler" so that "Last" lands in slot 128.
    CurrentQuosGP.strMethodNames.resize(129, "Filler");
    CurrentQuosGP.strMethodNames[128] = "Last";
    CurrentQuosGP.Objects[3].strMethodNames = {"", "Last", "MoveLeft"};
    CurrentQuosGP.Objects[3].lngSecondaryObjects = {0, 2, 0};
    std::vector<std::int32_t> table;
    ObjectMethodArrayBuilderPQ(table, 3);
    ASSERT_EQ(table.size(), static_cast<std::size_t>(engine::kObjectMethodTableSize));
    // Villain's first name, Ghost, has no slot, so MoveLeft moves up into position 1 and Chase
    // into position 2.
    EXPECT_EQ(table[engine::objectMethodIndex(2, 1, 1)], kLeft);  // Ghost left out
    EXPECT_EQ(table[engine::objectMethodIndex(2, 1, 2)], kChaseSlot);
    EXPECT_EQ(table[engine::objectMethodIndex(2, 1, 3)], 0);
    // Chase's secondary object, 1 in lngSecondaryObjects, is read back at (2, 2, kChaseSlot).
    EXPECT_EQ(table[engine::objectMethodIndex(2, 2, kChaseSlot)], 1);
    EXPECT_EQ(table[engine::objectMethodIndex(3, 1, 1)], kLeft);  // 128 cannot run: left out
    EXPECT_EQ(table[engine::objectMethodIndex(1, 1, 2)], kWaitSlot);
    // Ghost and slot 128 each add a recorded error, so there are at least two.
    EXPECT_GE(recordedErrors().size(), 2u);
}

TEST_F(SimulatorScoringTest, PagesAreScoredFromTheSameStartWithoutTouchingTheProgramsTrials) {
    // Four scored steps at 2.0 points each give the 8 expected below.
    input.setup.dblPointsPerStepFailureFP = 2.0;
    SimulatorScoring scoring(input);
    RunPage page{};
    page[1] = call(kRight, 1, 1);
    PageScore score = scoring.scorePage(page, 1, 0.0);
    EXPECT_EQ(score.code, engine::kSimulationRanToEnd);
    EXPECT_TRUE(score.ran);
    EXPECT_DOUBLE_EQ(score.score, 4 * 2.0);
    // Four steps of three lines each: 12 lines.
    EXPECT_EQ(score.linesRun, 4 * 3);
    EXPECT_EQ(scoring.stepsRun(), 5);
    EXPECT_EQ(scoring.simulatedValues()(1, kPropX, kSimTrial, 5), 14.0);
    page[1] = call(kLeft, 1, 1);
    scoring.scorePage(page, 1, 0.0);
    // Each page starts again from X = 10, so moving left gives 10 - 4 = 6 rather than continuing
    // from 14.
    EXPECT_EQ(scoring.simulatedValues()(1, kPropX, kSimTrial, 5), 6.0);
    // The program's own trial stays untouched at step 5; only the scorer's copy holds the
    // simulated steps.
    EXPECT_EQ(dblTrialValuesGP(1, kPropX, kSimTrial, 5), 0.0);
    EXPECT_EQ(scoring.callCount(), 2);
    EXPECT_EQ(lngStepsGP, 5);
}

TEST_F(SimulatorScoringTest, StatusesReachTheRunUnchanged) {
    // Hero reaches 11 at step 2 and 12 at step 3, so the failure row is met after two moves: 2
    // steps at 1.0 point = 2.0.
    criteriaRow(input, 1, 1, 4, 11.5);  // failure: X > 11.5
    SimulatorScoring scoring(input);
    RunPage page{};
    page[1] = call(kRight, 1, 1);
    PageScore score = scoring.scorePage(page, 1, 0.0);
    EXPECT_EQ(score.code, engine::kSimulationFailed);
    EXPECT_TRUE(score.ran);  // ended by the failure criteria: offered to the pool on its points
    EXPECT_EQ(score.score, 2.0);
    page[1] = call(kSumSlot, 1, 1);  // class 1: a page may not call it
    score = scoring.scorePage(page, 1, 0.0);
    // The simulator's status code for the refused class-1 call reaches the score as it is, with no
    // points and ran false.
    EXPECT_EQ(score.code, 1.133);
    EXPECT_FALSE(score.ran);
    EXPECT_EQ(score.score, 0.0);
}

// Before any set-up the values are the program's start values: three blank sets, which the simulator reads
// as no criteria at all, so a Method can still be reviewed; only a search would find nothing to score.
TEST_F(SimulatorScoringTest, WithNothingSetUpASimulationRunsWithNoCriteria) {
    // A default set-up has no step points and no criteria rows, so simulatorSetupCanScore refuses
    // it; it still runs.
    input.setup = SimulatorSetupValues{};
    EXPECT_FALSE(simulatorSetupCanScore(input.setup));
    input.setup.lngNumberOfStepsFP = 5;
    SimulatorScoring scoring(input);
    RunPage page{};
    page[1] = call(kRight, 1, 1);
    const PageScore score = scoring.scorePage(page, 1, 0.0);
    EXPECT_EQ(score.code, engine::kSimulationRanToEnd);
    EXPECT_EQ(score.score, 0.0);
    EXPECT_EQ(scoring.simulatedValues()(1, kPropX, kSimTrial, 5), 14.0);
    // A step award on its own, even a negative one, is enough for the set-up to score, and so is a
    // single end-state row.
    input.setup.dblPointsPerStepSuccessFP = -1.0;
    EXPECT_TRUE(simulatorSetupCanScore(input.setup));
    input.setup = SimulatorSetupValues{};
    criteriaRow(input, 3, 1, 5, 0.0);
    EXPECT_TRUE(simulatorSetupCanScore(input.setup));
}

TEST_F(SimulatorScoringTest, EachRunOrReviewStartSendsTheParametersAgain) {
    SimulatorScoring scoring(input);
    RunPage page{};
    page[1] = call(kRight, 1, 1);
    scoring.scorePage(page, 1, 0.0);
    // Once startRunOrReview has been called, a direct Simulator call runs again and counts as the
    // second call.
    scoring.startRunOrReview();
    std::int32_t lines = 0;
    double score = 0.0;
    EXPECT_EQ(scoring.Simulator(lines, score, 0.0), engine::kSimulationRanToEnd);
    EXPECT_EQ(scoring.callCount(), 2);
    EXPECT_EQ(scoring.stepsRun(), 5);
}

TEST_F(SimulatorScoringTest, ReviewSimulationWritesTheTrialAndNeverFailsAsSuccess) {
    ReviewSimulation broken;
    // A default-constructed review has no tables to run from and answers kSimulatorCallFailed.
    EXPECT_EQ(reviewSimulation(broken, input), kSimulatorCallFailed);

    std::vector<std::int32_t> table(MethodInstructionTable::kSize, 0);
    std::copy_n(lngMethodInstructionsGP.data(), table.size(), table.begin());
    table[MethodInstructionTable::index(engine::fieldType, 1, 0)] = 7;
    table[MethodInstructionTable::index(engine::fieldMethod, 1, 0)] = kRight;
    std::vector<std::int32_t> lines(kMethodSlots, 0);
    std::vector<std::int32_t> classes(kMethodSlots, 0);
    std::copy(CurrentQuosGP.lngMethodLines.begin(), CurrentQuosGP.lngMethodLines.end(), lines.begin());
    std::copy(CurrentQuosGP.lngMethodClasses.begin(), CurrentQuosGP.lngMethodClasses.end(), classes.begin());
    // lines[0] = 1 gives the page its single line.
    lines[0] = 1;
    // The Method names are built first, since the review reads them from the engine.
    engine::BuildMethodNameArray(CurrentQuosGP.strMethodNames);
    ReviewSimulation run{table.data(), lines.data(), classes.data(), kSimTrial};
    EXPECT_EQ(reviewSimulation(run, input), engine::kSimulationRanToEnd);
    EXPECT_EQ(run.stepsRun, 5);
    // Unlike scorePage, a review writes the simulated steps into the program's trial, keeping step
    // 1 as the start.
    EXPECT_EQ(dblTrialValuesGP(1, kPropX, kSimTrial, 5), 14.0);
    EXPECT_EQ(dblTrialValuesGP(1, kPropX, kSimTrial, 1), 10.0);
}

TEST_F(SimulatorScoringTest, TheEnvironmentsPropertyCountBoundsTheCriteria) {
    // Column 2 of a row is its property; property 2 exists only once the Environment names two
    // properties.
    criteriaCell(input, 1, 0, 2) = 2;  // the failure row reads property 2
    RunPage page{};
    page[1] = call(kRight, 1, 1);
    CurrentQuosGP.strPropertyNames = {"", "X"};
    EXPECT_FALSE(SimulatorScoring(input).scorePage(page, 1, 0.0).ran);
    CurrentQuosGP.strPropertyNames = {"", "X", "Y"};
    EXPECT_EQ(SimulatorScoring(input).scorePage(page, 1, 0.0).code, engine::kSimulationRanToEnd);
}

// A success saves the simulated trial, under the Environment's Simulation folder, named after the run.
TEST_F(SimulatorScoringTest, ASuccessSavesTheSimulatedTrialAsATrialSet) {
    arenaEnvironment();
    // The slash in the description comes out as an underscore in the saved file's name.
    strProblemDescriptionGP = "Run/away";
    strSavedMethodIDGP = "600-001-004";
    SimulatorScoring scoring(input);
    const RunState state = successfulRun(scoring);
    scoring.successSaved(state, SuccessWrite{true, "600-001-004", ""});

    const std::filesystem::path simulation = arenaSimulationFolder();
    ASSERT_FALSE(simulation.empty());
    std::vector<std::string> files;
    FilesInFolderLF(simulation, files);
    // FilesInFolderLF fills from element 1, so one saved file gives a size of 2.
    ASSERT_EQ(files.size(), 2u);  // element 0 unused
    EXPECT_NE(files[1].find(" from 'Run_away' Score is 12.5.qpkt"), std::string::npos) << files[1];
    const std::string text = test::fileBytes(simulation / files[1]);
    EXPECT_NE(text.find("From Method ID,    600-001-004\r\n"), std::string::npos);
    // The program's trial now shows the simulated steps; step 1 is the start.
    EXPECT_EQ(dblTrialValuesGP(1, kPropX, kSimTrial, 1), 10.0);
    EXPECT_EQ(dblTrialValuesGP(1, kPropX, kSimTrial, 5), 14.0);
    // These two globals are restored by hand; the shown TearDown does not reset them.
    strProblemDescriptionGP.clear();
    strSavedMethodIDGP = std::string(kNoSavedMethodId);
}

// A full disk refuses the simulated trial of every success of a run: the user is told once, as a serious
// problem that ends nothing, and no file is left behind.
TEST_F(SimulatorScoringTest, ADiskThatRefusesTheTrialSetsIsSaidOnceARun) {
    ::setenv("QUOVIX_ROOT", test::freshFolder("simulation on a full disk").c_str(), 1);
    // The root is a fresh folder, so the Simulation folder starts empty before the full mount.
    arenaEnvironment();
    strProblemDescriptionGP = "Full";
    const std::filesystem::path simulation = arenaSimulationFolder();
    ASSERT_FALSE(simulation.empty());
    const test::MountedFolder full(simulation, test::MountedFolder::Kind::Full);
    // The test is skipped, not failed, where the process cannot mount the full folder.
    if (!full.mounted()) GTEST_SKIP() << "this process may not mount";
    SimulatorScoring scoring(input);
    const RunState state = successfulRun(scoring);
    // Ghost's missing slots record errors during set-up; clearing them leaves only the save errors
    // to count.
    clearRecordedErrors();  // the set-up's own, of Methods the table lacks

    for (const char* method : {"600-001-004", "600-001-005", "600-001-006"}) {
        strSavedMethodIDGP = method;
        scoring.successSaved(state, SuccessWrite{true, method, ""});
    }

    // Three refused saves give one recorded error, source "113", carrying the system's no-space
    // text.
    ASSERT_EQ(recordedErrors().size(), 1u);
    EXPECT_EQ(recordedErrors()[0].source, "113");
    EXPECT_NE(recordedErrors()[0].description.find("No space left on device"), std::string::npos)
        << recordedErrors()[0].description;
    // Refused saves leave nothing in the folder beside its filler.
    EXPECT_EQ(test::namesBesideTheFiller(simulation), std::vector<std::string>{});
    strProblemDescriptionGP.clear();
    strSavedMethodIDGP = std::string(kNoSavedMethodId);
}

// Row `row` of a set: "object.X relation typed value" followed by `connector` (1 AND, 2 OR, 3 DONE or
// Then); a Then row of the end-state set awards `award` and, when `last`, ends the set.
void criteriaLine(SimulationRunInput& input, int set, int row, int object, int relation, double value,
                  int connector, double award = 0, bool last = true) {
    // Same layout as criteriaRow, with the connector in column 8, the award in column 12 and the
    // last flag in column 13.
    const double cells[] = {
        0, double(object), kPropX,          double(relation), 1, 0, 0, value, double(connector), 1, 0,
        0, award,          last ? 1.0 : 0.0};
    for (int c = 1; c <= 13; ++c) criteriaCell(input, set, row, c) = cells[c];
}

// A set-up that makes nearly every page a success, as the Simulator set-up's window accepts it: 99
// steps, a success set of four rows (never met) earning 1 point a step, an end-state group of two rows,
// success score 1. Every success saves its simulated trial, all under one name but for the stamp: each
// keeps its own file, readable, with no advice, and the run ends at its page limit.
TEST_F(SimulatorScoringTest, SuccessesFasterThanSecondsEachKeepTheirTrialSet) {
    ::setenv("QUOVIX_ROOT", test::freshFolder("successes faster than seconds").c_str(), 1);
    // The same IDs as arenaEnvironment, set inline.
    CurrentQuosGP.strEnvironmentName = "Arena";
    CurrentQuosGP.strObjectIDs = {"", "300-000-001", "300-000-002", "300-000-003"};
    CurrentQuosGP.strPropertyIDs = {"", "200-000-001"};
    CurrentQuosGP.strPropertyNames = {"", "X"};
    strProblemDescriptionGP = "Storm";
    // Every Method an object names is in the table.
    CurrentQuosGP.Objects[1].strMethodNames = {"", "MoveRight", "Wait"};
    CurrentQuosGP.Objects[2].strMethodNames = {"", "MoveLeft", "Chase"};
    CurrentQuosGP.Objects[2].lngSecondaryObjects = {0, 0, 1};
    input.setup = SimulatorSetupValues{};
    input.setup.lngNumberOfStepsFP = 99;
    input.setup.dblPointsPerStepSuccessFP = 1.0;
    constexpr int kSuccess = 2, kEndState = 3;
    constexpr int kLess = 2, kGreaterEqual = 5, kAnd = 1, kOr = 2, kDone = 3;
    // Hero starts at 10 and moves one X a step at most over 98 moves, so its rows at 1000 and
    // -1000 are never met.
    criteriaLine(input, kSuccess, 0, 1, kGreaterEqual, 1000.0, kAnd);
    criteriaLine(input, kSuccess, 1, 2, kGreaterEqual, 1000.0, kOr);
    criteriaLine(input, kSuccess, 2, 1, kLess, -1000.0, kAnd);
    criteriaLine(input, kSuccess, 3, 2, kLess, -1000.0, kDone);
    // Both end-state rows hold at any X of at least -1000, and the second awards 5 when the set
    // ends.
    criteriaLine(input, kEndState, 0, 1, kGreaterEqual, -1000.0, kAnd);
    criteriaLine(input, kEndState, 1, 2, kGreaterEqual, -1000.0, kDone, 5.0);
    ASSERT_TRUE(simulatorSetupCanScore(input.setup));
    std::vector<AdviceRequest> advices;
    // Any advice the run asks for is kept and answered 1; the test expects none.
    hooks::setAdviceSink([&advices](const AdviceRequest& request) {
        advices.push_back(request);
        return 1;
    });

    constexpr std::int64_t kPages = 240;
    SearchSettings settings;
    settings.methodClass = 34;
    settings.pageLines = 4;
    settings.trials = 1;
    settings.successScore = 1;
    settings.runTitle = "Storm";
    settings.seed = 34;
    settings.run = RunSettings::forClass(34);
    // The run should end on this page limit, with a successful page at nearly every page.
    settings.maxPages = kPages;
    settings.onNotice = [](const std::string&) {};
    RunReports reports;
    RunFilesContext files;
    files.methodClass = 34;
    files.runTitle = "Storm";
    files.startStamp = "2026-12-14@11.40.00";
    settings.writers = quovixRunWriters(reports, files);
    SearchRunner* running = nullptr;
    settings.onSuccess = [&running](const SuccessFound& found) {
        // A guard, so that a run past its page limit still stops; running is set below, before
        // run() starts.
        if (found.successCount > 2 * kPages) running->stop();  // the limit was passed by
    };
    SimulatorScoring scoring(input);
    SearchRunner runner(settings, scoring);
    // The lambda captured running by reference, so it now sees the runner.
    running = &runner;
    EXPECT_EQ(runner.run().reason, RunEndReason::pageLimit);
    EXPECT_EQ(runner.pagesMade(), kPages);
    EXPECT_GE(runner.successCount(), kPages - 5) << "nearly every page a success";

    const auto folders = environmentTrialFolders("Arena");
    const auto simulation = std::find_if(folders.begin(), folders.end(),
                                         [](const auto& f) { return f.filename() == "Simulation"; });
    ASSERT_NE(simulation, folders.end());
    // One .qpkt file for each success, even though every name differs only in its stamp and score.
    const std::vector<std::string> sets = listFiles(*simulation, ".qpkt");
    EXPECT_EQ(sets.size(), static_cast<std::size_t>(runner.successCount()));
    const auto onDisk = std::count_if(std::filesystem::directory_iterator(*simulation), {},
                                      [](const auto& entry) { return entry.is_regular_file(); });
    // Counting every regular file shows that no partial or temporary file was left beside the
    // sets.
    EXPECT_EQ(onDisk, static_cast<std::ptrdiff_t>(sets.size())) << "no temporaries left";
    std::set<std::string> methods;
    for (const std::string& name : sets) {
        SCOPED_TRACE(name);
        EXPECT_NE(name.find(" from 'Storm' Score is "), std::string::npos);
        EXPECT_TRUE(FileNameStartsCorrectlyPFHR(simulation->string(), name));
        std::int32_t trials = 0, steps = 0, counter = 0;
        TrialSetNames names;
        TrialSetHeader header;
        // Each saved set must read back through the trial-set reader, holding kSimTrial trials of
        // 99 steps.
        ASSERT_TRUE(ProcessTrialSetReaderPFHR({}, *simulation / name, trials, steps, counter, names, header));
        EXPECT_EQ(trials, kSimTrial);
        EXPECT_EQ(steps, 99);
        const std::string text = test::fileBytes(*simulation / name);
        const std::size_t method = text.find("From Method ID,    ");
        ASSERT_NE(method, std::string::npos);
        // Keeps the whole "From Method ID" line up to its CRLF; one distinct line per set means
        // each names its own Method.
        methods.insert(text.substr(method, text.find("\r\n", method) - method));
    }
    EXPECT_EQ(methods.size(), sets.size()) << "each set names its own Success Method";
    // advices.front() is streamed only when the check fails, which means advices is not empty.
    EXPECT_TRUE(advices.empty()) << advices.front().text;
    for (const ErrorInfo& error : recordedErrors()) ADD_FAILURE() << error.handlerText();
    strProblemDescriptionGP.clear();
    strSavedMethodIDGP = std::string(kNoSavedMethodId);
}

}  // namespace
}  // namespace quovix
