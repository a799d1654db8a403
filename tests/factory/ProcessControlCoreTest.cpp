// Process Control without its window: the scan for changing properties and
// the rows it gives, the vetting of typed steps and trials, the targets of a
// chosen step, the rules Continue applies to the rows, and the sequence of
// runs driven through a host that records what it is asked to do.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/ErrorReport.h"
#include "factory/ProcessControlRows.h"
#include "factory/ProcessControlSequence.h"
#include "factory_run/ProcessControlTargets.h"
#include "language/CurrentEnvironment.h"
#include "library/TrialData.h"

namespace quovix {
namespace {

// The fixture's property numbers, in the order of strPropertyNames.
constexpr std::int32_t kXAxis = 1;
constexpr std::int32_t kYAxis = 2;
constexpr std::int32_t kSpeedProperty = 3;
// Preset into targets and inputs so that a slot left alone keeps a value SolutionsSetter would not
// write.
constexpr double kUntouched = -777;

// Sun, Earth and Moon with XAxis, YAxis and Speed over two trials of four steps.
class ProcessControlFixture : public ::testing::Test {
protected:
    void SetUp() override {
        resetTrialData();
        resetCurrentEnvironment();
        clearRecordedErrors();
        // Element 0 of each list is empty, so object and property numbers start at 1.
        CurrentQuosGP.strObjectNames = {"", "Sun", "Earth", "Moon"};
        CurrentQuosGP.strPropertyNames = {"", "XAxis", "YAxis", "Speed"};
        lngTrialsGP = 2;
        lngStepsGP = 4;
        for (int o = 1; o <= 3; ++o)
            for (int p = 1; p <= 3; ++p)
                for (int t = 1; t <= 2; ++t)
                    for (int s = 1; s <= 4; ++s) dblTrialValuesGP(o, p, t, s) = 1000.0 * o + 100.0 * p + t;
    }
    void TearDown() override {
        resetTrialData();
        resetCurrentEnvironment();
        clearRecordedErrors();
    }
    // From step s on, the value is raised by `by` (so it changes between s - 1 and s).
    static void changeFrom(int o, int p, int t, int s, double by) {
        // Every later step is raised too, so the property changes once, between s − 1 and s, and
        // never changes back.
        for (int step = s; step <= 4; ++step) dblTrialValuesGP(o, p, t, step) += by;
    }
};

// The Sun changes its YAxis in trial 2 (step 3 to 4); the Earth its XAxis in
// trial 1 (1 to 2) and in both trials (2 to 3) and its YAxis in trial 1 (1 to
// 2); the Moon stands still. Speed never changes.
class ProcessControlRows : public ProcessControlFixture {
protected:
    void SetUp() override {
        ProcessControlFixture::SetUp();
        changeFrom(1, kYAxis, 2, 4, 5);
        changeFrom(2, kXAxis, 1, 2, 0.5);
        // Earth's XAxis in trial 1 changes twice, between steps 1 and 2 and between 2 and 3. From
        // step 3 on it stands 1.5 above its base.
        changeFrom(2, kXAxis, 1, 3, 1);
        changeFrom(2, kXAxis, 2, 3, 1);
        changeFrom(2, kYAxis, 1, 2, -3);
    }
    // Turns each row into comparable text of caption, property number and first step, such as
    // "All.YAxis p2 s1".
    static std::vector<std::string> captions(const std::vector<ProcessControlRow>& rows) {
        std::vector<std::string> texts;
        for (const ProcessControlRow& row : rows)
            texts.push_back(row.caption + " p" + std::to_string(row.property) + " s" +
                            std::to_string(row.firstStep));
        return texts;
    }
};

TEST_F(ProcessControlRows, EachChangingPropertyIsListedOnceWhereItsFirstObjectChangesIt) {
    // The objects' name as plain text: GCC 12 at -O2 takes a std::string inside
    // this table's nested braces for one that may be destroyed uninitialised.
    struct Case {
        const char* what;
        std::int32_t first, last;
        const char* name;
        bool common;
        std::vector<std::string> rows;
    };
    // Worked for all objects: YAxis changes once between steps 1 and 2 (Earth, trial 1) and once
    // between 3 and 4 (Sun, trial 2), so step 1 wins. XAxis changes once between 1 and 2 and twice
    // between 2 and 3, so step 2. With one common step, steps 1 and 2 each count two changes over
    // both properties, and step 1 wins.
    const Case cases[] = {
        // The Sun's YAxis comes first although the Earth changes it too; each row has its own best step,
        // the earliest of equal counts.
        {"all objects", 1, 3, "All", false, {"All.YAxis p2 s1", "All.XAxis p1 s2"}},
        // Step 1 and step 2 each see two changes of the two properties: the earlier wins.
        {"all objects, one common step", 1, 3, "All", true, {"All.YAxis p2 s1", "All.XAxis p1 s1"}},
        {"the Earth alone, in property order",
         2,
         2,
         "Earth",
         false,
         {"Earth.XAxis p1 s2", "Earth.YAxis p2 s1"}},
        {"the Sun alone", 1, 1, "Sun", false, {"Sun.YAxis p2 s3"}},
        {"the Moon stands still", 3, 3, "Moon", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // For the Earth alone the rows follow property order, XAxis then YAxis. For all objects
        // they follow the first object that changes each property.
        EXPECT_EQ(captions(processControlRows(ScannedObjects{c.first, c.last, c.name}, c.common)), c.rows);
    }
}

TEST_F(ProcessControlRows, ASetOfOneStepOrWithoutChangeListsNothing) {
    lngStepsGP = 1;
    // One step leaves no pair to compare, so even changing values list nothing.
    EXPECT_TRUE(processControlRows({1, 3, "All"}, false).empty());
    resetTrialData();
    lngTrialsGP = 2;
    lngStepsGP = 4;
    // After resetTrialData only the counts are set again, so none of the fixture's changes remain
    // to be found.
    EXPECT_TRUE(changingProperties(1, 3).empty());
}

TEST_F(ProcessControlRows, TheObjectsScannedComeFromTheFactoryOrFromTheListByClass) {
    lngPrimaryObjectGP = 2;
    strPrimaryObjectNameGP = "Earth";
    CurrentQuosGP.strObjectNames = {"", "Sun", "Earth", "Moon"};
    struct Case {
        std::int32_t methodClass;
        bool factory;
        const char* list;
        std::optional<ScannedObjects> expected;
    };
    // Compares two optional scans field by field; two empty ones count as the same.
    const auto same = [](const std::optional<ScannedObjects>& a, const std::optional<ScannedObjects>& b) {
        if (!a || !b) return a.has_value() == b.has_value();
        return a->first == b->first && a->last == b->last && a->name == b->name;
    };
    const Case cases[] = {
        {21, true, "", ScannedObjects{2, 2, "Earth"}},
        {22, true, "", ScannedObjects{2, 2, "Earth"}},
        {23, true, "", ScannedObjects{1, 3, "All"}},
        {24, true, "", ScannedObjects{1, 3, "All"}},
        {21, false, "03    Moon", ScannedObjects{3, 3, "Moon"}},
        {24, false, "03    Moon", ScannedObjects{3, 3, "All"}},
        {23, false, "ALL Changing Objects Selected", std::nullopt},
        {21, false, "Please select an Object of Interest", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.methodClass) + " " + c.list);
        // From the Factory, classes 21 and 22 scan the primary object alone, and 23 and 24 scan
        // all three. From the list, the item's number picks the object, though class 24 names it
        // "All". The all-objects item and the prompt give no scan.
        EXPECT_TRUE(same(scannedObjects(c.methodClass, c.factory, c.list), c.expected));
    }
    // An item is the object number in two digits, four blanks and the name: the text
    // scannedObjects and rowValueTexts read back.
    EXPECT_EQ(processControlObjectItem(3, "Moon"), "03    Moon");
}

TEST_F(ProcessControlRows, TheValuesAreThoseOfTheListedObjectAtTheStepAndTheNext) {
    // The numbers after the caption are trial then step. Trial 1 gives 2101 at step 1 and 2101.5
    // at step 2; trial 2 gives 2102 at step 2 and 2103 at step 3. Whole values print without
    // decimals.
    EXPECT_EQ(rowValueTexts("02    Earth", "Earth.XAxis", 1, 1),
              (std::array<std::string, 2>{"2101", "2101.5"}));
    EXPECT_EQ(rowValueTexts("02    Earth", "Earth.XAxis", 2, 2),
              (std::array<std::string, 2>{"2102", "2103"}));
    const std::array<std::string, 2> notApplicable{"Not Applicable", "Not Applicable"};
    // The all-objects item, a property the Environment lacks, or a step with no next step gives
    // "Not Applicable" in both places.
    EXPECT_EQ(rowValueTexts("ALL Changing Objects Selected", "All.XAxis", 1, 1), notApplicable);
    EXPECT_EQ(rowValueTexts("02    Earth", "Earth.Colour", 1, 1), notApplicable) << "no such property";
    EXPECT_EQ(rowValueTexts("02    Earth", "Earth.XAxis", 1, 100), notApplicable) << "no step after 100";
}

TEST_F(ProcessControlRows, AFirstStepNeedsANextStepAndATrialMustBeOfTheSet) {
    struct Case {
        const char* text;
        bool step;
        bool trial;
    };
    // Four steps and two trials in memory.
    const Case cases[] = {{"1", true, true},    {"2", true, true},     {"3", true, false},
                          {"4", false, false},  {"0", false, false},   {"101", false, false},
                          {"21", false, false}, {"2.5", false, false}, {"2.0", true, true},
                          {" 2 ", true, true},  {"x", false, false},   {"", false, false},
                          {"-1", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "'");
        EXPECT_EQ(firstStepAccepted(c.text), c.step);
        EXPECT_EQ(trialAccepted(c.text), c.trial);
    }
}

TEST(ProcessControlRules, ContinueTakesTheTickedVisibleRowsAndComparesTheirStepsWithTheFirst) {
    const auto row = [](bool ticked, bool visible, const char* step) {
        // Each row differs only in tick, visibility and step text; the other two texts are the
        // same in every case.
        return RowChoice{ticked, visible, "All.XAxis", "1", step};
    };
    struct Case {
        const char* what;
        std::vector<RowChoice> rows;
        std::vector<int> taking;
        bool same;
    };
    const Case cases[] = {
        {"all alike", {row(true, true, "3"), row(true, true, "3")}, {0, 1}, true},
        {"one differs", {row(true, true, "3"), row(true, true, "4")}, {0, 1}, false},
        {"an unticked first row does not count",
         {row(false, true, "1"), row(true, true, "4"), row(true, true, "4")},
         {1, 2},
         true},
        {"a hidden ticked row does not count", {row(true, true, "2"), row(true, false, "5")}, {0}, true},
        {"no row takes part", {row(false, true, "2"), row(true, false, "2")}, {}, false},
        {"a step of 0", {row(true, true, "0"), row(true, true, "0")}, {0, 1}, false},
        {"an empty step counts as 0", {row(true, true, ""), row(true, true, "2")}, {0, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only rows both ticked and visible take part, by index. Their steps are compared with the
        // first such row. The answer is false when none takes part or when that first step is 0,
        // as empty text is.
        EXPECT_EQ(rowsTakingPart(c.rows), c.taking);
        EXPECT_EQ(AllStepsTheSame(c.rows), c.same);
    }
}

TEST(ProcessControlRules, TheModeGoesIntoTheRunTitleOnceAndInsideItsClosingQuote) {
    struct Case {
        std::string title;
        std::string word;
        std::string added;
    };
    const Case cases[] = {
        {"'Primary Object is 03 (Moon)'", "Sequential", "'Primary Object is 03 (Moon) Sequential'"},
        {"ALL objects and Object 1 is 03 (Moon)", "Simultaneous",
         "ALL objects and Object 1 is 03 (Moon) Simultaneous"},
        {"'No Primary Object (Class 23)'", "Simultaneous", "'No Primary Object (Class 23) Simultaneous'"},
        {"", "Sequential", " Sequential"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The word goes after a blank, and before a closing single quote when the title ends with
        // one. An empty title gives just a blank and the word.
        EXPECT_EQ(AddToName(c.title, c.word), c.added);
        EXPECT_EQ(runTitleWithMode(c.title, c.word), c.added);
        // Feeding the result back is what a second Continue does, and the title must not grow.
        EXPECT_EQ(runTitleWithMode(c.added, c.word), c.added) << "a second Continue adds nothing";
    }
    // A different word already at the end is kept, and the new one is added after it.
    EXPECT_EQ(runTitleWithMode("'Moon Sequential'", "Simultaneous"), "'Moon Sequential Simultaneous'");
}

TEST(ProcessControlRules, APropertyFlagsArrayRunsToOneBeyondTheProperties) {
    // The result has properties + 2 entries, indexed 0 to properties + 1, with 1 at each chosen
    // property from 1 to the count. For three properties and {2} that gives {0, 0, 1, 0, 0}.
    EXPECT_EQ(propertyTargetFlags(3, {2}), (std::vector<std::int32_t>{0, 0, 1, 0, 0}));
    EXPECT_EQ(propertyTargetFlags(3, {1, 3}), (std::vector<std::int32_t>{0, 1, 0, 1, 0}));
    // 0, numbers past the count and negatives set no flag.
    EXPECT_EQ(propertyTargetFlags(2, {0, 5, -1}), (std::vector<std::int32_t>{0, 0, 0, 0}))
        << "no such property";
}

// --- the targets of a chosen step

class ProcessControlTargets : public ProcessControlFixture {
protected:
    void SetUp() override {
        ProcessControlFixture::SetUp();
        // Every value tells its object, property, trial and step.
        for (int o = 1; o <= 3; ++o)
            for (int p = 1; p <= 3; ++p)
                for (int t = 1; t <= 2; ++t)
                    for (int s = 1; s <= 4; ++s)
                        dblTrialValuesGP(o, p, t, s) = 1000.0 * o + 100.0 * p + 10.0 * t + s;
        for (int o = 0; o <= 7; ++o)
            for (int p = 0; p <= 3; ++p)
                for (int t = 0; t <= 3; ++t) dblTrialTargetsGP(o, p, t) = kUntouched;
        for (int slot = 0; slot <= 5; ++slot)
            for (int t = 0; t <= 3; ++t) dblTrialInputsGP(slot, t) = kUntouched;
        lngPrimaryObjectGP = 2;
        // Primary is the Earth and secondary the Moon.
        lngSecondaryObjectGP = 3;
    }
};

TEST_F(ProcessControlTargets, EachClassLearnsFromTheChosenStepToTheNext) {
    struct Case {
        std::int32_t methodClass;
        double r;
        double s;
        // The step whose value each object's targets take (0: untouched; -1: zeroed).
        std::array<int, 8> stepOf;
    };
    const int s = 2;
    // With s = 2, classes 21 and 22 give only the Earth targets, taken from step 3. Class 23 gives
    // objects 1 to 3 step-3 targets and zeroes objects 4 to 7. Slot 1 takes the primary except in
    // class 23, and slot 2 takes the secondary only in class 22.
    const Case cases[] = {
        {21, 2, 0, {0, 0, s + 1, 0, 0, 0, 0, 0}},
        {22, 2, 3, {0, 0, s + 1, 0, 0, 0, 0, 0}},
        {23, 0, 0, {0, s + 1, s + 1, s + 1, -1, -1, -1, -1}},
        // The primary object is to stay where it is at the chosen step.
        {24, 2, 0, {0, s + 1, s, s + 1, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.methodClass);
        // Runs SetUp again so each class starts from the sentinels, not from the writes of the
        // class before.
        SetUp();
        lngMethodClassGP = c.methodClass;
        SolutionsSetter(s);
        for (int t = 1; t <= 2; ++t) {
            EXPECT_EQ(dblTrialInputsGP(1, t), c.r);
            EXPECT_EQ(dblTrialInputsGP(2, t), c.s);
            for (int o = 0; o <= 7; ++o) {
                for (int p = 1; p <= 3; ++p) {
                    const int step = c.stepOf[static_cast<std::size_t>(o)];
                    // Worked example: class 21, trial 1, Earth's XAxis is 1000·2 + 100·1 + 10·1 +
                    // 3 = 2113.
                    const double expected = step == 0    ? kUntouched
                                            : step == -1 ? 0.0
                                                         : 1000.0 * o + 100.0 * p + 10.0 * t + step;
                    EXPECT_EQ(dblTrialTargetsGP(o, p, t), expected) << "object " << o << " property " << p;
                }
            }
        }
        // Trial 3 and property 0 are outside what SolutionsSetter fills.
        EXPECT_EQ(dblTrialTargetsGP(2, 1, 3), kUntouched) << "a trial beyond the set";
        EXPECT_EQ(dblTrialTargetsGP(2, 0, 1), kUntouched) << "property 0";
        EXPECT_TRUE(recordedErrors().empty());
    }
}

TEST_F(ProcessControlTargets, AStepWithoutANextStepOrAnObjectOutsideTheEnvironmentWritesNothing) {
    struct Case {
        const char* what;
        std::int32_t methodClass;
        std::int32_t step;
        std::int32_t primary;
        bool reported;
    };
    // Step 0 and the last step have no next step, and step 100 lies beyond the set. A primary of
    // −1 or 4 falls outside Sun to Moon. Each of these writes nothing and records one error, while
    // the static class 11 writes nothing and records nothing.
    const Case cases[] = {
        {"step 0", 21, 0, 2, true},
        {"the last step", 23, 4, 2, true},
        {"step 100", 24, 100, 2, true},
        {"no primary object", 21, 1, -1, true},
        {"a primary object beyond the Environment", 24, 1, 4, true},
        {"a static class", 11, 1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        lngMethodClassGP = c.methodClass;
        lngPrimaryObjectGP = c.primary;
        SolutionsSetter(c.step);
        EXPECT_EQ(dblTrialInputsGP(1, 1), kUntouched);
        EXPECT_EQ(dblTrialTargetsGP(1, 1, 1), kUntouched);
        EXPECT_EQ(dblTrialTargetsGP(2, 1, 1), kUntouched);
        EXPECT_EQ(recordedErrors().size(), c.reported ? 1u : 0u);
        // Cleared so that the next case counts only its own reports.
        clearRecordedErrors();
    }
}

// --- the sequence

// Writes down each call; a test may make a call do more, as a window would.
class RecordingHost : public ProcessControlHost {
public:
    // Every host call in the order it came, as the text describe builds; the tests compare the
    // whole list.
    std::vector<std::string> calls;
    // Runs inside replayRunSetup, between "replay" and "replayed", so that a run can end while the
    // sequence is still starting it.
    std::function<void()> duringReplay;

    void prepareRun(const SequenceRun& run, SequenceMode mode) override {
        calls.push_back("prepare " + describe(run, mode));
    }
    void openRunWindow(const SequenceRun& run, SequenceMode mode, std::uint64_t runId) override {
        calls.push_back("open " + describe(run, mode) + " #" + std::to_string(runId));
    }
    void replayRunSetup(SequenceMode) override {
        calls.push_back("replay");
        if (duringReplay) duringReplay();
        calls.push_back("replayed");
    }
    void closeRunWindow() override { calls.push_back("close"); }
    void abandonAdvice(const SequenceRun& run) override { calls.push_back("abandon " + run.caption); }
    void closingAdvice() override { calls.push_back("closing advice"); }
    void endProgram() override { calls.push_back("end"); }

private:
    // A sequential run "Earth.XAxis" with property 1 at step 2 reads "seq Earth.XAxis p1 s2". An
    // empty caption leaves two blanks after "sim".
    static std::string describe(const SequenceRun& run, SequenceMode mode) {
        std::string text = mode == SequenceMode::sequential ? "seq " : "sim ";
        text += run.caption + " p";
        for (std::int32_t p : run.properties) text += std::to_string(p);
        return text + " s" + std::to_string(run.step);
    }
};

class ProcessControlSequenceTest : public ::testing::Test {
protected:
    RecordingHost host;
    // The sequence is built from host, so host is declared first and is constructed before it.
    ProcessControlSequence sequence{host};

    static std::vector<SequenceRun> threeRows() {
        return {
            {"Earth.XAxis", {kXAxis}, 2}, {"Earth.YAxis", {kYAxis}, 1}, {"Earth.Speed", {kSpeedProperty}, 3}};
    }
    // Ends the open run with success, using its own id so that the sequence accepts the end.
    void succeed() { sequence.runEnded(sequence.currentRunId(), RunEndReason::successReached); }
};

TEST_F(ProcessControlSequenceTest, SequentialRunsEachRowInOrderWithItsOwnPropertyAndStepThenEnds) {
    sequence.start(SequenceMode::sequential, threeRows());
    succeed();
    succeed();
    EXPECT_EQ(sequence.state(), SequenceState::waiting);
    succeed();
    // Each row goes prepare, open with the next id from 1, replay, replayed, and close. Closing
    // advice and end come after the last row.
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"prepare seq Earth.XAxis p1 s2", "open seq Earth.XAxis p1 s2 #1",
                                        "replay", "replayed", "close", "prepare seq Earth.YAxis p2 s1",
                                        "open seq Earth.YAxis p2 s1 #2", "replay", "replayed", "close",
                                        "prepare seq Earth.Speed p3 s3", "open seq Earth.Speed p3 s3 #3",
                                        "replay", "replayed", "close", "closing advice", "end"}));
    EXPECT_EQ(sequence.state(), SequenceState::ended);
    succeed();
    sequence.reset();
    // After the end, neither a success nor a reset adds a call, so the list stays at 17.
    EXPECT_EQ(host.calls.size(), 17u) << "an ended sequence takes no more input";
}

TEST_F(ProcessControlSequenceTest, NoRowTakingPartGoesStraightToTheEnd) {
    for (SequenceMode mode : {SequenceMode::sequential, SequenceMode::simultaneous}) {
        RecordingHost fresh;
        ProcessControlSequence empty(fresh);
        empty.start(mode, {});
        // With no row, nothing is prepared or opened, in either mode.
        EXPECT_EQ(fresh.calls, (std::vector<std::string>{"closing advice", "end"}));
        EXPECT_EQ(empty.state(), SequenceState::ended);
    }
}

TEST_F(ProcessControlSequenceTest, SimultaneousRunsOnceGoesOnAfterSuccessesAndEndsAtTheLimitWithoutClosing) {
    sequence.start(SequenceMode::simultaneous, {{"", {kXAxis, kYAxis}, 2}});
    sequence.reviewStarted();
    EXPECT_EQ(sequence.state(), SequenceState::waiting) << "a review changes nothing";
    // A page-limit end finishes the one simultaneous run with closing advice and end, and no close
    // call.
    sequence.runEnded(sequence.currentRunId(), RunEndReason::pageLimit);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"prepare sim  p12 s2", "open sim  p12 s2 #1", "replay",
                                                    "replayed", "closing advice", "end"}));
}

TEST_F(ProcessControlSequenceTest, AReviewAbandonsASequentialSequenceAndTheProgramGoesOn) {
    sequence.start(SequenceMode::sequential, threeRows());
    succeed();
    host.calls.clear();
    sequence.reviewStarted();
    // The first run has succeeded, so the row being abandoned is the second, Earth.YAxis.
    EXPECT_EQ(host.calls, std::vector<std::string>{"abandon Earth.YAxis"});
    EXPECT_EQ(sequence.state(), SequenceState::abandoned);
    succeed();
    sequence.reviewStarted();
    // Once abandoned, neither a success nor a second review reaches the host.
    EXPECT_EQ(host.calls.size(), 1u) << "nothing closes, nothing ends";
}

TEST_F(ProcessControlSequenceTest, ARunEndedOnAFaultKeepsItsRowAndAStopOrAnOldRunChangesNothing) {
    sequence.start(SequenceMode::sequential, threeRows());
    host.calls.clear();
    for (RunEndReason reason :
         {RunEndReason::notStarted, RunEndReason::failed, RunEndReason::zeroTarget, RunEndReason::stopped}) {
        sequence.runEnded(sequence.currentRunId(), reason);
    }
    // An id that is not the open run's is ignored, like the non-success ends above.
    sequence.runEnded(sequence.currentRunId() + 7, RunEndReason::successReached);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(sequence.state(), SequenceState::waiting);
    // The same run stays open: its id still matches, so the next success is taken and moves on to
    // row 1.
    EXPECT_EQ(sequence.currentRunIndex(), 0u);
    // Set up again on the same window and started, the row's run succeeds and the sequence goes on.
    succeed();
    EXPECT_EQ(sequence.currentRunIndex(), 1u);
}

TEST_F(ProcessControlSequenceTest, AnEndThatArrivesDuringATransitionIsHandledAfterIt) {
    // The replay presses the run window's Continue: the search runs and ends inside it.
    host.duringReplay = [this] {
        succeed();
        host.calls.push_back("run ended");
    };
    sequence.start(SequenceMode::sequential, {{"Earth.XAxis", {kXAxis}, 2}, {"Earth.YAxis", {kYAxis}, 1}});
    // The end comes inside the replay, yet the close and the next prepare follow "replayed". So
    // the end is acted on after the transition, not in the middle of it.
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{
                  "prepare seq Earth.XAxis p1 s2", "open seq Earth.XAxis p1 s2 #1", "replay", "run ended",
                  "replayed", "close", "prepare seq Earth.YAxis p2 s1", "open seq Earth.YAxis p2 s1 #2",
                  "replay", "run ended", "replayed", "close", "closing advice", "end"}));
    EXPECT_EQ(sequence.state(), SequenceState::ended);
}

TEST_F(ProcessControlSequenceTest, ResetClosesTheOpenRunWindowAndAStartBeginsAfresh) {
    sequence.start(SequenceMode::sequential, threeRows());
    // Kept so that an end can later be sent for the run reset closes.
    const std::uint64_t first = sequence.currentRunId();
    sequence.reset();
    EXPECT_EQ(host.calls.back(), "close");
    EXPECT_EQ(sequence.state(), SequenceState::idle);
    EXPECT_FALSE(sequence.active());
    host.calls.clear();
    sequence.runEnded(first, RunEndReason::successReached);
    sequence.reset();
    // A stale run id and a reset in the idle state both reach nothing.
    EXPECT_TRUE(host.calls.empty()) << "the closed window's end and a second reset change nothing";
    sequence.start(SequenceMode::simultaneous, {{"", {kXAxis}, 1}});
    // The new start begins from its own first row, in the mode now given.
    EXPECT_EQ(host.calls.front(), "prepare sim  p1 s1");
}

}  // namespace
}  // namespace quovix
