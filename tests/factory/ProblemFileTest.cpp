/*
 * Tests the problem-file format. parseProblemFile turns text into trials of label, R, S and
 * answer, or gives a refusal together with no trials at all. readProblemFile does the same
 * starting from a path. commitProblemTrials copies accepted trials into the global trial arrays:
 * input slots 1 and 2, target (0, 0) and the trial count.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/libFilehandling.h"
#include "factory/ProblemFile.h"
#include "library/TrialData.h"
#include "support/TestEnvironment.h"

namespace quovix {
namespace {

// Puts a line end after every row, CRLF unless another is given, so the last row is ended as well.
std::string lines(const std::vector<std::string>& rows, const std::string& end = "\r\n") {
    std::string text;
    for (const std::string& row : rows) text += row + end;
    return text;
}

TEST(ProblemFile, TrialsAreTheLinesUpToTheLastThatHoldsSomethingAtMostTwenty) {
    const std::vector<std::string> three{"1, 2, 0, 4", "2, 3, 0, 9", "3, 4, 0, 16"};
    std::vector<std::string> twentyFive;
    for (int i = 1; i <= 25; ++i) twentyFive.push_back(std::to_string(i) + ",1,1,1");
    struct Case {
        const char* name;
        std::string text;
        std::size_t trials;
    };
    // Covers the line ends the parser must take: CRLF, LF alone, a last line with no end, and
    // blank or whitespace-only lines after the last trial, none of which adds a trial. Twenty-five
    // lines give twenty trials, the most kept.
    for (const Case& c : {Case{"three lines, each ended", lines(three), 3},
                          Case{"and a final empty line", lines(three) + "\r\n", 3},
                          Case{"the last line not ended", "1, 2, 0, 4\r\n2, 3, 0, 9\r\n3, 4, 0, 16", 3},
                          Case{"LF only", lines(three, "\n"), 3},
                          Case{"blank lines and blanks after the last", lines(three) + "   \r\n\r\n  ", 3},
                          Case{"twenty-five lines", lines(twentyFive) + "\r\n", 20}}) {
        SCOPED_TRACE(c.name);
        const ProblemFileRead read = parseProblemFile(c.text);
        EXPECT_TRUE(read.ok()) << read.refusal;
        EXPECT_EQ(read.trials.size(), c.trials);
    }
    // Field 1 is the label, 2 is R, 3 is S and 4 the answer. So trials[1], the line "2, 3, 0, 9",
    // has R 3 and S 0, and trials[2] has answer 16.
    const ProblemFileRead read = parseProblemFile(lines(three));
    ASSERT_EQ(read.trials.size(), 3u);
    EXPECT_EQ(read.trials[1].r, 3);
    EXPECT_EQ(read.trials[1].s, 0);
    EXPECT_EQ(read.trials[2].answer, 16);
}

TEST(ProblemFile, BlanksAnyLabelAZeroAnswerAndAFifthFieldAreAccepted) {
    // Blanks around fields are dropped and the label may be any text. Numbers may carry a sign, a
    // decimal point or an exponent, so 1E3 reads as 1000. Fields after the fourth are ignored.
    const ProblemFileRead read = parseProblemFile("  anything at all ,  -2.5 ,1E3, 0 , ignored, too\r\n");
    ASSERT_TRUE(read.ok()) << read.refusal;
    ASSERT_EQ(read.trials.size(), 1u);
    EXPECT_EQ(read.trials[0].r, -2.5);
    EXPECT_EQ(read.trials[0].s, 1000);
    EXPECT_EQ(read.trials[0].answer, 0);
}

TEST(ProblemFile, AFileThatCannotGiveEveryTrialIsRefusedWhole) {
    struct Case {
        std::string text;
        std::string refusal;
    };
    for (const Case& c :
         {Case{"", "The problem file holds no trial."}, Case{" \r\n\r\n", "The problem file holds no trial."},
          Case{"1, 2, 0, 4\r\n2, 3, 0\r\n",
               "Line 2 of the problem file has 3 fields where four are needed (label, R, S, answer)."},
          Case{"1, 2, 0, 4\r\n\r\n3, 4, 0, 16\r\n",
               "Line 2 of the problem file has 1 field where four are needed (label, R, S, answer)."},
          Case{"1, 1E, 0, 4\r\n", "Line 1 of the problem file: field 2 (R) '1E' is not a number."},
          Case{"1, 2, x, 4\r\n", "Line 1 of the problem file: field 3 (S) 'x' is not a number."},
          Case{"1, 2, 3, 1,5\r\n2, 2, 3, nan\r\n",
               "Line 2 of the problem file: field 4 (answer) 'nan' is not a number."},
          Case{"1, 2, 3, 1 5\r\n", "Line 1 of the problem file: field 4 (answer) '1 5' is not a number."}}) {
        SCOPED_TRACE(c.text);
        const ProblemFileRead read = parseProblemFile(c.text);
        EXPECT_FALSE(read.ok());
        EXPECT_EQ(read.refusal, c.refusal);
        // No partial list survives a refusal, even when the lines before the bad one parsed.
        EXPECT_TRUE(read.trials.empty());
    }
    // freshFolder gives a new folder, so the file named inside it does not exist.
    const ProblemFileRead missing = readProblemFile(test::freshFolder("problem-missing") + "/Gone.qtxt");
    EXPECT_EQ(missing.refusal, "The problem file cannot be found.");
}

TEST(ProblemFile, CommittingWritesOnlyTheInputsTheAnswersAndTheCount) {
    resetTrialData();
    // Sets every slot of trials 0 to 20 to -1, so any slot the commit writes or clears shows up as
    // changed.
    for (int t = 0; t <= 20; ++t) {
        for (int slot = 0; slot <= 5; ++slot) dblTrialInputsGP(slot, t) = -1;
        dblTrialTargetsGP(0, 0, t) = -1;
        dblTrialTargetsGP(1, 0, t) = -1;
    }
    const std::string path = test::freshFolder("problem-commit") + "/Squares.qtxt";
    FileSaveFromStringLF("a, 1, 2, 3\r\nb, 4, 5, 6\r\n", path);
    const ProblemFileRead read = readProblemFile(path);
    ASSERT_TRUE(read.ok()) << read.refusal;
    // The file's first trial goes to trial 1 and its second to trial 2. So trial 2 gets R 4 in
    // input slot 1, S 5 in slot 2 and answer 6 in target (0, 0).
    commitProblemTrials(read.trials);
    EXPECT_EQ(lngTrialsGP, 2);
    EXPECT_EQ(dblTrialInputsGP(1, 2), 4);
    EXPECT_EQ(dblTrialInputsGP(2, 2), 5);
    EXPECT_EQ(dblTrialTargetsGP(0, 0, 2), 6);
    // Trials 0, 3 and 20 lie outside the two committed, and the commit neither writes nor clears
    // them.
    for (int t : {0, 3, 20}) {
        EXPECT_EQ(dblTrialInputsGP(1, t), -1) << t;
        EXPECT_EQ(dblTrialTargetsGP(0, 0, t), -1) << t;
    }
    // Inside a committed trial, input slots other than 1 and 2, and targets other than (0, 0),
    // keep their earlier values.
    for (int slot : {0, 3, 4, 5}) EXPECT_EQ(dblTrialInputsGP(slot, 1), -1) << slot;
    EXPECT_EQ(dblTrialTargetsGP(1, 0, 1), -1);
    resetTrialData();
}

}  // namespace
}  // namespace quovix
