/*
 * Tests the program constants. PseudoConstantsSet resets the values the Factory fills in, and a
 * 42-row table of names, titles and values is formatted into screen texts.
 * ConstantTransferAndChecksPQ compares the engine's constant array with the library's own limits.
 * The fixture runs PseudoConstantsSet and clears the error log both before and after each test, so
 * values set by one test cannot leak into the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ErrorReport.h"
#include "library/ProgramConstants.h"
#include "library/prjLibrary.h"
#include "library/prjPublicConstantsPseudo.h"

namespace quovix::test {
namespace {

class ProgramConstantsTest : public ::testing::Test {
protected:
    void SetUp() override {
        PseudoConstantsSet();
        clearRecordedErrors();
    }
    void TearDown() override {
        PseudoConstantsSet();
        clearRecordedErrors();
    }

    static std::string valueText(int row) {
        // Passes the row's stored Value, yet rows 6 to 9 and 11 show the current pseudo constants
        // instead, as the tests below show. at() throws for a row outside 0 to 41.
        return programConstantValueText(row, programConstantRows().at(static_cast<std::size_t>(row)).Value);
    }
};

TEST_F(ProgramConstantsTest, PseudoConstantsResetToMinusOneAndTextsToEmpty) {
    pPAGES_SINCE_POOL_ENTRY = 30000;
    pPOOL_POPULATION = 150;
    pDO_STATS = 10;
    pPAGES_SINCE_SCREEN_UPDATE = 40;
    pSYNTHETIC_PAGES_LIMIT = 500;
    dblSuccessScoreGP = 0.5;
    strAdviceSuffixGP = "suffix";
    strProgramPathGP = "/usr/bin/quovix";

    // Every pseudo constant is reset to -1, the score included, and the text globals to "".
    PseudoConstantsSet();

    for (std::int32_t value : {pPAGES_SINCE_POOL_ENTRY, pPOOL_POPULATION, pDO_STATS,
                               pPAGES_SINCE_SCREEN_UPDATE, pSYNTHETIC_PAGES_LIMIT}) {
        EXPECT_EQ(value, -1);
    }
    EXPECT_EQ(dblSuccessScoreGP, -1.0);
    EXPECT_EQ(strAdviceSuffixGP, "");
    EXPECT_EQ(strProgramPathGP, "");
}

TEST_F(ProgramConstantsTest, TableHasFortyTwoRowsWithTheirDesignTitles) {
    const std::vector<ProgramConstantRow> rows = programConstantRows();
    ASSERT_EQ(rows.size(), 42u);
    EXPECT_EQ(rows[0].Name, "No limit");
    EXPECT_EQ(rows[1].Name, "BOOKS_MAX");
    EXPECT_EQ(rows[1].Value, 10000000);
    EXPECT_EQ(rows[23].Title, "Maximum Code Lines Run in a Set of Trials");
    EXPECT_EQ(rows[27].Title, "Maximum number of  Environment Properties 'Live'");
    EXPECT_EQ(rows[41].Title, "Maximum Trials ");
    EXPECT_EQ(rows[41].Name, "TRIALS_MAX");
    // These rows are unused slots with a placeholder title and the name "N/A".
    for (int unused : {10, 13, 15, 17, 20, 29, 39}) {
        EXPECT_EQ(rows[static_cast<std::size_t>(unused)].Title, "Not currently in use") << unused;
        EXPECT_EQ(rows[static_cast<std::size_t>(unused)].Name, "N/A") << unused;
    }
}

TEST_F(ProgramConstantsTest, ValueTextsBeforeAnyFactoryChoice) {
    // While the pseudo constants are still -1, rows 8 and 9 read "Not yet set", and rows 6, 7 and
    // 11 read "N/A" like the unused rows. Row 0 never shows a number.
    EXPECT_EQ(valueText(0), "=   No current limit");
    EXPECT_EQ(valueText(8), "=   Not yet set");
    EXPECT_EQ(valueText(9), "=   Not yet set");
    for (int row : {6, 7, 11, 10, 13, 15, 17, 20, 29, 39}) EXPECT_EQ(valueText(row), "=   N/A") << row;
    EXPECT_EQ(valueText(1), "=   10000000");
    EXPECT_EQ(valueText(21), "=   1000000");
    EXPECT_EQ(valueText(30), "=   14474460");
    EXPECT_EQ(valueText(41), "=   20");
}

TEST_F(ProgramConstantsTest, ValueTextsFollowTheFactorysChoices) {
    // Class 34 with the Simulator chosen at step 2.
    pPAGES_SINCE_SCREEN_UPDATE = 40;
    pSYNTHETIC_PAGES_LIMIT = 500;
    pDO_STATS = 10;
    pPOOL_POPULATION = 150;
    pPAGES_SINCE_POOL_ENTRY = 30000;
    // Each of these rows shows its pseudo constant: row 6 shows 40, row 7 shows 500, row 11 shows
    // 10, row 8 shows 150 and row 9 shows 30000.
    EXPECT_EQ(valueText(6), "=   40");
    EXPECT_EQ(valueText(7), "=   500");
    EXPECT_EQ(valueText(11), "=   10");
    EXPECT_EQ(valueText(8), "=   150");
    EXPECT_EQ(valueText(9), "=   30000");
    EXPECT_EQ(valueText(0), "=   No current limit");
}

TEST_F(ProgramConstantsTest, NameTextsAlignTheRowNumbers) {
    // The row number is right-aligned in two characters, followed by three blanks and the name.
    EXPECT_EQ(programConstantNameText(0, "No limit"), " 0   No limit");
    EXPECT_EQ(programConstantNameText(9, "pPAGES_SINCE_POOL_ENTRY"), " 9   pPAGES_SINCE_POOL_ENTRY");
    EXPECT_EQ(programConstantNameText(10, "N/A"), "10   N/A");
    EXPECT_EQ(programConstantNameText(41, "TRIALS_MAX"), "41   TRIALS_MAX");
}

TEST_F(ProgramConstantsTest, TheEnginesOwnLimitsPassTheCheck) {
    // Without a filler the engine's own transfer is used, and all compared elements match.
    ConstantTransferAndChecksPQ();
    EXPECT_TRUE(recordedErrors().empty());
}

// Only the first element that differs is reported, as a fatal error.
TEST_F(ProgramConstantsTest, OnlyTheFirstMismatchIsReported) {
    // The filler replaces the transfer: it runs the real one, then spoils elements 2 and 21. Only
    // element 2, the first compared, appears in the single error.
    ConstantTransferAndChecksPQ([](engine::ConstantArray& constants) {
        engine::ConstantTransfer(constants);
        constants[2] = 99;
        constants[21] = 32;
    });
    ASSERT_EQ(recordedErrors().size(), 1u);
    const ErrorInfo& error = recordedErrors()[0];
    EXPECT_EQ(error.number, 800);
    EXPECT_EQ(error.source, "114");
    // The description has the form "lngConstants(i) = found and NAME = expected".
    EXPECT_EQ(error.description, "ConstantTransferAndChecksPQ:   lngConstants(2) = 99 and STEPS_MAX = 100");
    EXPECT_EQ(error.procedure, "ConstantTransferAndChecksPQ");
    EXPECT_EQ(error.module, "prjPublicConstantsPseudo");
}

TEST_F(ProgramConstantsTest, EveryComparedElementIsNamedInItsReport) {
    struct Case {
        std::size_t element;
        std::string expected;
    };
    // Each compared element paired with the constant it must equal; zeroing one gives exactly one
    // error naming it.
    const Case cases[] = {
        {1, "lngConstants(1) = 0 and OBJECTS_MAX = 7"},
        {5, "lngConstants(5) = 0 and PROPERTIES_MAX = 32"},
        {10, "lngConstants(10) = 0 and TRIALS_MAX = 20"},
        {14, "lngConstants(14) = 0 and LRM_PER_SIMULATION = 1000000"},
        {18, "lngConstants(18) = 0 and ENV_PROPERTIES_MAX = 32"},
        {21, "lngConstants(21) = 0 and COPIES_MAX = 64"},
    };
    for (const Case& c : cases) {
        clearRecordedErrors();
        ConstantTransferAndChecksPQ([&c](engine::ConstantArray& constants) {
            engine::ConstantTransfer(constants);
            constants[c.element] = 0;
        });
        ASSERT_EQ(recordedErrors().size(), 1u) << c.element;
        EXPECT_EQ(recordedErrors()[0].description, "ConstantTransferAndChecksPQ:   " + c.expected);
    }
    // Elements that are not compared may hold anything.
    clearRecordedErrors();
    ConstantTransferAndChecksPQ([](engine::ConstantArray& constants) {
        engine::ConstantTransfer(constants);
        // Elements 0, 6 and 32 are changed here and no error follows.
        constants[0] = constants[6] = constants[32] = -5;
    });
    EXPECT_TRUE(recordedErrors().empty());
}

}  // namespace
}  // namespace quovix::test
