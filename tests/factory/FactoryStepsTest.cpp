/*
 * Checks the Factory's step logic as plain functions, with no windows opened. The functions cover
 * the per-class layouts of steps 2, 3, 5 and 6, the pool and pace settings of a run, the order in
 * which each class opens its next steps, the numbered object items, the script advice texts and
 * the run and script titles. Each test walks a table of cases under SCOPED_TRACE, so a failure
 * names the class or value it came from. The only shared state touched is the recorded-error list,
 * which the title test clears before and after it checks that one error is recorded.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/ErrorReport.h"
#include "factory/FactoryRunTitle.h"
#include "factory/FactorySteps.h"

namespace quovix {
namespace {

// Each general class sets the row range of step 3, the label of its first row, the step 5 file
// box, the trial type and the class used in step 6; all four classes pass 30000 pages since pool
// entry, and the simulator halves the pool to 150.
TEST(FactorySteps, StepTwoRewritesStepsThreeFiveAndSixForEachGeneralClass) {
    struct Case {
        int general;
        int firstRow;
        int lastRow;
        const char* classLabel;  // of the first row shown
        bool fileBox;
        const char* fileText;
        const char* trialType;
        std::int32_t step6Class;
        std::int32_t pool;
    };
    for (const Case& c :
         {Case{kGeneralMaths, 0, 2, "Class 1", false, "", "None", 1, 300},
          Case{kGeneralStatic, 0, 3, "Class 11", true, "Please select a STATIC File", "Static",
               kStep6OptionsHiddenOnly, 300},
          Case{kGeneralDynamic, 0, 3, "Class 21", true, "Please select a DYNAMIC File", "Dynamic", 22, 300},
          Case{kGeneralSimulator, 3, 3, "Class 34", true, "", "Static", 34, 150}}) {
        SCOPED_TRACE(c.general);
        const GeneralClassLayout layout = generalClassLayout(c.general, "Playground");
        EXPECT_EQ(layout.firstRow, c.firstRow);
        EXPECT_EQ(layout.lastRow, c.lastRow);
        // classLabels is indexed by the first row shown, so the simulator's label is read from row
        // 3.
        EXPECT_EQ(layout.classLabels[static_cast<std::size_t>(c.firstRow)], c.classLabel);
        EXPECT_EQ(layout.fileBoxShown, c.fileBox);
        EXPECT_EQ(layout.fileBoxText, c.fileText);
        EXPECT_EQ(layout.trialType, c.trialType);
        EXPECT_EQ(layout.step6Class, c.step6Class);
        EXPECT_EQ(poolRunSettings(c.general).poolPopulation, c.pool);
        EXPECT_EQ(poolRunSettings(c.general).pagesSincePoolEntry, 30000);
    }
    EXPECT_EQ(generalClassLayout(kGeneralSimulator, "Playground").frame5Caption,
              "  Step 5  Please select the Source of the STATIC Trials set in Playground  ");
    // With no Environment name the caption keeps its surrounding spaces, leaving a gap where the
    // name would go.
    EXPECT_EQ(generalClassLayout(kGeneralSimulator, "").frame5Caption,
              "  Step 5  Please select the Source of the STATIC Trials set in   ")
        << "no Environment built yet";
    EXPECT_EQ(generalClassLayout(kGeneralSimulator, "").frame3Caption,
              " Step 3   Please select the MODE under which you wish to run the SIMULATOR  ");
    EXPECT_EQ(generalClassLayout(kGeneralMaths, "").classCaptions[1],
              "Find a Maths Method with TWO Input Parameters ");
    // Class 34 updates its statistics and screen far more often than the other classes checked,
    // and has a far lower synthetic page limit.
    EXPECT_EQ(paceRunSettings(34).doStats, 10);
    EXPECT_EQ(paceRunSettings(34).pagesSinceScreenUpdate, 40);
    EXPECT_EQ(paceRunSettings(34).syntheticPagesLimit, 500);
    for (std::int32_t methodClass : {1, 11, 13, 22}) {
        EXPECT_EQ(paceRunSettings(methodClass).doStats, 1000);
        EXPECT_EQ(paceRunSettings(methodClass).pagesSinceScreenUpdate, 20000);
        EXPECT_EQ(paceRunSettings(methodClass).syntheticPagesLimit, 50000);
    }
}

// Each method class sets the state of step 6's problem, primary and secondary boxes; the problem
// row matters only while the problem box is greyed, so it is checked only then.
TEST(FactorySteps, StepSixIsLaidOutByClass) {
    using S = Step6State;
    struct Case {
        std::int32_t methodClass;
        S problem;
        int problemRow;
        S primary;
        S secondary;
        bool options;
    };
    for (const Case& c : {Case{1, S::greyed, 1, S::hidden, S::hidden, true},
                          Case{11, S::greyed, 2, S::greyed, S::hidden, false},
                          Case{12, S::greyed, 3, S::greyed, S::greyed, false},
                          Case{13, S::greyed, 1, S::hidden, S::hidden, false},
                          Case{21, S::unchanged, 1, S::greyed, S::hidden, false},
                          Case{22, S::hidden, 1, S::greyed, S::greyed, false},
                          Case{23, S::unchanged, 1, S::hidden, S::hidden, false},
                          Case{34, S::hidden, 1, S::greyed, S::hidden, false}}) {
        SCOPED_TRACE(c.methodClass);
        const auto layout = step6Layout(c.methodClass);
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->problem.state, c.problem);
        if (c.problem == S::greyed) {
            EXPECT_EQ(layout->problem.row, c.problemRow);
        }
        EXPECT_EQ(layout->primary.state, c.primary);
        EXPECT_EQ(layout->secondary.state, c.secondary);
        EXPECT_EQ(layout->mathsOptions, c.options);
    }
    EXPECT_EQ(step6Layout(34)->primary.text, "Please select the INTELLIGENT Object R");
    EXPECT_EQ(step6Layout(12)->caption,
              "  Step 6  Please select the Primary Object, Secondary Object and a Suitable "
              "Problem for which you require a Method  ");
    // An unknown class or a negative one gives an empty result instead of a layout.
    EXPECT_FALSE(step6Layout(30));
    EXPECT_FALSE(step6Layout(-1));
}

// Each class says whether choosing a file opens step 6 and fills the primary list, and what opens
// after the primary and secondary choices; the problem-set column is 0 for classes 21 to 34 and 3
// to 6 for classes 11 to 14.
TEST(FactorySteps, EachClassOpensItsNextStepsInItsOwnOrder) {
    struct Case {
        std::int32_t methodClass;
        bool fileOpensStep6;
        bool fillsPrimary;
        FlowNext afterPrimary;
        FlowNext afterSecondary;
        long problemSet;
    };
    using F = FlowNext;
    for (const Case& c : {Case{11, true, true, F::problemList, F::nothing, 3},
                          Case{12, true, true, F::secondaryList, F::problemList, 4},
                          Case{13, true, false, F::nothing, F::nothing, 5},
                          Case{14, true, true, F::problemList, F::nothing, 6},
                          Case{21, true, true, F::continueReady, F::nothing, 0},
                          Case{22, true, true, F::secondaryList, F::continueReady, 0},
                          Case{23, false, false, F::nothing, F::nothing, 0},
                          Case{34, true, true, F::continueReady, F::nothing, 0}}) {
        SCOPED_TRACE(c.methodClass);
        const auto flow = classFlow(c.methodClass);
        ASSERT_TRUE(flow);
        // None of the listed classes offers maths problems; class 2, checked below, does.
        EXPECT_FALSE(flow->mathsProblems);
        EXPECT_EQ(flow->fileOpensStep6, c.fileOpensStep6);
        EXPECT_EQ(flow->fileFillsPrimary, c.fillsPrimary);
        EXPECT_EQ(flow->afterPrimary, c.afterPrimary);
        EXPECT_EQ(flow->afterSecondary, c.afterSecondary);
        EXPECT_EQ(problemSetColumn(c.methodClass), c.problemSet);
    }
    EXPECT_TRUE(classFlow(2)->mathsProblems);
    EXPECT_TRUE(classFlow(13)->fileFillsProblems);
    EXPECT_TRUE(classFlow(34)->intelligentObject);
    EXPECT_TRUE(classFlow(14)->primaryLocksStep5);
    EXPECT_FALSE(classFlow(12)->primaryLocksStep5);
    // Class 30 has no flow, so the result is empty.
    EXPECT_FALSE(classFlow(30));
}

TEST(FactorySteps, ObjectItemsCarryTheirNumbers) {
    // Items are the object number padded to two digits and the name; parsing reverses this, and
    // names may contain spaces.
    EXPECT_EQ(objectListItem(3, "Moon"), "03 Moon");
    EXPECT_EQ(objectNumberFromItem("03 Moon"), 3);
    EXPECT_EQ(objectNameFromItem("03 Moon"), "Moon");
    EXPECT_EQ(objectNameFromItem("07 Orange Ball"), "Orange Ball");
    // Prompts, empty text and a negative number all give an empty object number.
    for (const char* prompt :
         {"Please Select the PRIMARY Object", "Please select the SECONDARY Object S", "", "-1 x"})
        EXPECT_FALSE(objectNumberFromItem(prompt)) << prompt;
    EXPECT_EQ(trialFilePrompt("Static"), "Please select a STATIC File");
    EXPECT_EQ(newScriptShortAdvice(),
              "All of the Key Depressions from here onwards will be stored in a Script \r\n");
    // The folder and suffix are placed in the long advice; only its fixed start and end are
    // checked, leaving the middle free.
    const std::string advice = newScriptLongAdvice("/data/Factory/Scripts", "SUFFIX");
    EXPECT_EQ(
        advice.rfind("All of the Key Depressions from here onwards will be stored in a Script file located "
                     "here:\r\n\r\n/data/Factory/Scripts\r\n\r\nSUFFIX\r\n\r\nBear in mind",
                     0),
        0u);
    const std::string end = "'Clean' run. Unwanted Scripts can be deleted.\r\n";
    EXPECT_EQ(advice.substr(advice.size() - end.size()), end);
}

TEST(FactoryRunTitle, TitlesFollowTheClass) {
    clearRecordedErrors();
    // The same three boxes, a problem, a primary object and a secondary object, feed every class
    // in the table.
    const RunTitleBoxes boxes{"01  Find Object 4's X-coord Squared", "03 Moon", "01 Sun"};
    struct Case {
        std::int32_t methodClass;
        bool recording;
        std::string title;
    };
    // Class 34 shows "Simulator" while recording and the saved title otherwise; the other classes
    // build their titles from the boxes.
    for (const Case& c : {Case{11, true, "'01  Find Object 4's X-coord Squared'"},
                          Case{21, true, "'Primary Object is 03 (Moon)'"},
                          Case{22, false, "Object 1 is 03 (Moon) and Object 2 is 01 (Sun)"},
                          Case{23, false, "'No Primary Object (Class 23)'"},
                          Case{24, false, "ALL objects and Object 1 is 03 (Moon)"},
                          Case{34, true, "Simulator"}, Case{34, false, "'Saved Title'"}}) {
        SCOPED_TRACE(c.methodClass);
        EXPECT_EQ(factoryRunTitle(c.methodClass, boxes, c.recording, "'Saved Title'"), c.title);
    }
    // For classes 1 and 2 the problem text is quoted exactly as it stands, number and spacing
    // included.
    EXPECT_EQ(factoryRunTitle(1, {"1    Double", "", ""}, false, ""), "'01    Double'");
    EXPECT_EQ(factoryRunTitle(2, {"100    Sum", "", ""}, false, ""), "'100    Sum'");
    EXPECT_TRUE(recordedErrors().empty());
    // The script title puts the class, padded to two digits, in front of the run title.
    EXPECT_EQ(factoryScriptTitle(1, "'01    Double'"), "Class 01 '01    Double'");
    EXPECT_EQ(factoryScriptTitle(21, "'Primary Object is 03 (Moon)'"),
              "Class 21 'Primary Object is 03 (Moon)'");

    // A class-11 problem text that does not start with a number gives no title and records exactly
    // one error, whose source is "113".
    EXPECT_FALSE(factoryRunTitle(11, {"Find Something", "", ""}, false, ""));
    ASSERT_EQ(recordedErrors().size(), 1u);
    EXPECT_EQ(recordedErrors()[0].source, "113");
    clearRecordedErrors();
}

}  // namespace
}  // namespace quovix
