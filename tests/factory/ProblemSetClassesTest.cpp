/*
 * Tests ProblemSetForClass, which sets the inputs and targets of static method classes 11 to 14
 * from object positions held in dblTrialValuesGP. It also tests the helpers that find the step
 * with the most changes in a set of several steps. Each test places objects, then runs a class
 * with a ProblemSetChoice of problem, primary R, secondary S, X and Y property numbers and object
 * count. It then reads input slots 1 and 2, the object numbers, and target (0, 0), the answer. A
 * refusal must leave every input and target as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "factory/prjProblemSetClasses.h"
#include "library/TrialData.h"

namespace quovix {
namespace {

// Property numbers given to every choice below as the screen X and Y associations.
constexpr std::int32_t kX = 1;
constexpr std::int32_t kY = 2;
// A value none of these problems produces, so any write over it can be seen.
constexpr double kSentinel = -777;

class ProblemSets : public ::testing::Test {
protected:
    void SetUp() override {
        resetTrialData();
        // Two trials of one step is the default; tests that need more set the counts themselves.
        lngTrialsGP = 2;
        lngStepsGP = 1;
    }
    void TearDown() override { resetTrialData(); }

    static void place(std::int32_t object, std::int32_t trial, double x, double y) {
        dblTrialValuesGP(object, kX, trial, 1) = x;
        dblTrialValuesGP(object, kY, trial, 1) = y;
    }
    // R defaults to object 1, S to object 2, and the Environment to three objects.
    static ProblemSetChoice choice(std::int32_t problem, std::int32_t r = 1, std::int32_t s = 2,
                                   std::int32_t objects = 3) {
        return ProblemSetChoice{problem, r, s, kX, kY, objects};
    }
    static ProblemSetResult run(std::int32_t methodClass, const ProblemSetChoice& chosen) {
        return ProblemSetForClass(methodClass, dblTrialInputsGP, dblTrialTargetsGP, chosen);
    }
    static double target(std::int32_t trial) { return dblTrialTargetsGP(0, 0, trial); }
    // Every input and target of the trials in use, and one past them, holds the sentinel.
    static void fillWithSentinels() {
        // Trial 3 is one past the default two, so a write beyond lngTrialsGP would show. Target
        // (2, 3) stands for a target slot other than (0, 0).
        for (int t = 1; t <= 3; ++t) {
            for (int slot = 0; slot <= 5; ++slot) dblTrialInputsGP(slot, t) = kSentinel;
            dblTrialTargetsGP(0, 0, t) = kSentinel;
            dblTrialTargetsGP(2, 3, t) = kSentinel;
        }
    }
};

TEST_F(ProblemSets, ClassElevenWorksEachCaseOutFromTheAssociatedXAndY) {
    place(1, 1, 2.5, 9);
    place(1, 2, 3.5, 16.4);
    struct Case {
        std::int32_t problem;
        double first;
        double second;
    };
    // Worked from trial 1 at (2.5, 9) and trial 2 at (3.5, 16.4). Problem 1 squares rounded X: 2
    // and 4 give 4 and 16. Problem 2 is the distance from the origin, using unrounded values.
    // Problem 3 is the root of rounded Y: 9 and 16 give 3 and 4. Problem 4 is the root of rounded
    // X: 2 and 4 give √2 and 2.
    for (const Case& c : {Case{1, 4, 16},  // the halves go to the even neighbour
                          Case{2, std::sqrt(2.5 * 2.5 + 81), std::sqrt(3.5 * 3.5 + 16.4 * 16.4)},
                          Case{3, 3, 4}, Case{4, std::sqrt(2.0), 2}}) {
        SCOPED_TRACE(c.problem);
        ASSERT_TRUE(run(11, choice(c.problem, 1)).done);
        EXPECT_DOUBLE_EQ(target(1), c.first);
        EXPECT_DOUBLE_EQ(target(2), c.second);
        // Class 11 names only the primary object, in input slot 1.
        EXPECT_EQ(dblTrialInputsGP(1, 1), 1);
        EXPECT_EQ(dblTrialInputsGP(1, 2), 1);
    }
}

TEST_F(ProblemSets, ClassTwelveUsesPropertyElevenForItsFirstTwoProblemsWhateverTheAssociations) {
    place(1, 1, 0, 0);
    place(3, 1, 3, 4);
    // Property 11 holds 2 for R and 8 for S. Problems 1 and 2 are worked from it, giving 16 and 4,
    // while the X and Y association points elsewhere.
    dblTrialValuesGP(1, 11, 1, 1) = 2;
    dblTrialValuesGP(3, 11, 1, 1) = 8;
    lngTrialsGP = 1;
    struct Case {
        std::int32_t problem;
        double expected;
    };
    for (const Case& c :
         {Case{1, 16}, Case{2, 4}, Case{3, 5}, Case{4, 0}, Case{5, engine::AngleAbsolute(0, 0, 3, 4)}}) {
        SCOPED_TRACE(c.problem);
        ASSERT_TRUE(run(12, choice(c.problem, 1, 3)).done);
        EXPECT_DOUBLE_EQ(target(1), c.expected);
        EXPECT_EQ(dblTrialInputsGP(1, 1), 1);
        // Class 12 names both objects: R in slot 1 and S, here 3, in slot 2.
        EXPECT_EQ(dblTrialInputsGP(2, 1), 3);
    }
}

TEST_F(ProblemSets, ClassThirteenAndFourteenGiveTheLowerObjectNumberOnATie) {
    lngTrialsGP = 1;
    place(1, 1, 5, 0);
    place(2, 1, 1, 10);
    place(3, 1, 1, -10);
    ASSERT_TRUE(run(13, choice(1)).done);
    // The Sun's X is 5, and objects 2 and 3 both have X 1, so the tie goes to 2.
    EXPECT_EQ(target(1), 2) << "objects 2 and 3 share the smallest X";
    EXPECT_EQ(dblTrialInputsGP(1, 1), 0) << "class 13 names no object";

    place(1, 1, 0, 0);
    place(2, 1, 3, 4);
    place(3, 1, -4, 3);
    ASSERT_TRUE(run(14, choice(2, 1)).done);
    // From R = 1 at (0, 0), object 2 at (3, 4) and object 3 at (-4, 3) both lie 5 away, and the
    // lower number is given.
    EXPECT_EQ(target(1), 2) << "objects 2 and 3 are both 5 from R";
    ASSERT_TRUE(run(14, choice(2, 2)).done);
    EXPECT_EQ(target(1), 3) << "R itself is never the answer";
    // One object in the Environment: R has no other object to compare, and the answer is 0.
    ASSERT_TRUE(run(14, choice(2, 1, 0, 1)).done);
    EXPECT_EQ(target(1), 0) << "R is the only object";
    ASSERT_TRUE(run(13, choice(1, 1, 0, 0)).done);
    EXPECT_EQ(target(1), 0) << "an Environment without objects";
}

TEST_F(ProblemSets, NothingChosenWritesOnlyTheObjectNumbersAndClassFourteenRefuses) {
    place(1, 1, 7, 7);
    for (std::int32_t methodClass : {11, 12, 13}) {
        fillWithSentinels();
        ASSERT_TRUE(run(methodClass, choice(0, 1, 2)).done) << methodClass;
        EXPECT_EQ(target(1), 0);
        // With problem 0, class 11 writes R alone, class 12 writes R and S, and class 13 writes
        // neither. Every sentinel in these slots becomes 0.
        EXPECT_EQ(dblTrialInputsGP(1, 1), methodClass == 13 ? 0 : 1);
        EXPECT_EQ(dblTrialInputsGP(2, 1), methodClass == 12 ? 2 : 0);
    }
    fillWithSentinels();
    const ProblemSetResult refused = run(14, choice(0));
    EXPECT_FALSE(refused.done);
    EXPECT_EQ(refused.refusal, "Not done yet!");
    EXPECT_EQ(target(1), kSentinel);
}

TEST_F(ProblemSets, TwentyTrialsAllGetTheirObjectNumbersAndTargetsAndTheStaleOnesAreCleared) {
    lngTrialsGP = 20;
    fillWithSentinels();
    // Object 4 sits at X = t in trial t, so class 11 problem 1 gives t² in each of the twenty
    // trials.
    for (int t = 1; t <= 20; ++t) place(4, t, t, 0);
    ASSERT_TRUE(run(11, choice(1, 4)).done);
    for (int t = 1; t <= 20; ++t) {
        EXPECT_EQ(dblTrialInputsGP(1, t), 4) << t;
        EXPECT_EQ(target(t), t * t) << t;
        // Slot 0 and target (2, 3) held sentinels and come back 0: a written trial has its unused
        // slots cleared.
        EXPECT_EQ(dblTrialInputsGP(0, t), 0) << "slots not written are cleared, not left stale";
        EXPECT_EQ(dblTrialTargetsGP(2, 3, t), 0);
    }
}

TEST_F(ProblemSets, ProblemsWithoutARuleAndImpossibleTargetsAreRefusedAndWriteNothing) {
    lngTrialsGP = 3;
    place(1, 1, 4, 4);
    // Trial 2 holds the negative values: X −4 and Y −9 for object 1, and X 4 for object 2.
    place(1, 2, -4, -9);  // rounded X and Y negative in trial 2
    place(2, 2, 4, 0);
    struct Case {
        std::int32_t methodClass;
        ProblemSetChoice chosen;
        std::string refusal;
        std::int32_t trial;
    };
    const std::string root = "Trial 2: the square root of ";
    const std::string rootEnd = " cannot be taken, so this problem cannot be set for this trial set.";
    // A refusal names the trial it failed on, or 0 when the failure is not tied to a trial. Class
    // 13 problems 2 to 4 and class 14 problems 1 and 3 have no rule. Roots of −9, −4 and −4 × 4
    // fail in trial 2. Object numbers outside 1 to 3 fail before any trial, and so does X property
    // 0. Class 10 has no static set at all.
    for (const Case& c :
         {Case{13, choice(2), "Case 2 not yet set up!", 0}, Case{13, choice(3), "Case 3 not yet set up!", 0},
          Case{13, choice(4), "Case 4 not yet set up!", 0},
          Case{14, choice(1), "The method is NOT yet written - see Library!", 0},
          Case{14, choice(3), "Not done yet!", 0}, Case{11, choice(3), root + "-9" + rootEnd, 2},
          Case{11, choice(4), root + "-4" + rootEnd, 2}, Case{12, choice(4, 1, 2), root + "-16" + rootEnd, 2},
          Case{11, choice(1, 0),
               "The Primary Object number 0 is not the number of an object, so this problem "
               "cannot be set.",
               0},
          Case{12, choice(1, 1, 9),
               "The Secondary Object number 9 is not the number of an object, so this "
               "problem cannot be set.",
               0},
          Case{11, ProblemSetChoice{1, 1, 0, 0, kY, 3},
               "No property is associated with the screen X co-ordinate "
               "(0), so this problem cannot be set.",
               0},
          Case{10, choice(1), "Class 10 has no static problem set.", 0}}) {
        SCOPED_TRACE(c.refusal);
        fillWithSentinels();
        const ProblemSetResult result = run(c.methodClass, c.chosen);
        EXPECT_FALSE(result.done);
        EXPECT_EQ(result.refusal, c.refusal);
        EXPECT_EQ(result.trial, c.trial);
        // Trial 1 could be worked in the root cases, yet it keeps its sentinel: no trial is
        // written once any trial fails.
        for (int t = 1; t <= 3; ++t) {
            EXPECT_EQ(target(t), kSentinel) << "trial " << t;
            EXPECT_EQ(dblTrialInputsGP(1, t), kSentinel) << "trial " << t;
        }
    }
    // Class 13 problem 1 and class 14 problem 2 run in the tie test above, and each gives empty
    // text here. So does class 11 problem 7, which no test here runs.
    EXPECT_EQ(problemSetRuleMissing(13, 1), "");
    EXPECT_EQ(problemSetRuleMissing(14, 2), "");
    EXPECT_EQ(problemSetRuleMissing(11, 7), "");
}

TEST_F(ProblemSets, TheBestStepIsTheEarliestWithTheMostChanges) {
    constexpr std::int32_t kSpeed = 3;
    lngTrialsGP = 2;
    lngStepsGP = 10;
    for (int t = 1; t <= 2; ++t) {
        // Object 1's Speed changes between steps 3 and 4 in both trials, and object 2's between 7
        // and 8 in both. That is two changes at each pair, and the lower step of the earlier pair
        // is returned.
        for (int s = 4; s <= 10; ++s) dblTrialValuesGP(1, kSpeed, t, s) = 1;
        for (int s = 8; s <= 10; ++s) dblTrialValuesGP(2, kSpeed, t, s) = 2;
    }
    EXPECT_EQ(FindBestStepToUsePSC(1, 2, kSpeed), 3) << "two changes at 3-4 and two at 7-8";
    EXPECT_EQ(FindBestStepToUsePSC(2, 2, kSpeed), 7);
    EXPECT_EQ(FindBestStepToUsePSC(1, 2, kX), 0) << "a property that never changes";
    // Object 3's X is 5 only at step 8 of trial 1, so it changes between steps 7 and 8 and again
    // between 8 and 9.
    dblTrialValuesGP(3, kX, 1, 8) = 5;
    // Counted over Speed and X for objects 1 to 3: two changes at 3–4, three at 7–8 and one at
    // 8–9, so step 7.
    EXPECT_EQ(FindBestStepOverallToUsePSC(1, 3, {0, kSpeed, kX}), 7) << "three changes at 7-8 over both";
    lngStepsGP = 1;
    // With one step there is no pair of steps to compare, and 0 is returned.
    EXPECT_EQ(FindBestStepToUsePSC(1, 2, kSpeed), 0) << "a trial set of one step";
}

}  // namespace
}  // namespace quovix
