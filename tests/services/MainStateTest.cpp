/*
 * Checks the startup helpers of prjMainState. They classify a file given on the command line by
 * its ending, word the question offered for each kind, and read a Method file for review. They
 * also parse the stored count of association chances, build the engine seeds, and give two fixed
 * advice texts. Each test gets a fresh folder named after itself, so saved Method files are never
 * shared. TearDown clears the platform fakes, the error record and the startup state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/ErrorReport.h"
#include "common/libFilehandling.h"
#include "platform/FakeServices.h"
#include "platform/PlatformServices.h"
#include "services/prjMainState.h"
#include "support/TestEnvironment.h"

namespace quovix::test {
namespace {

class MainStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::reset();
        clearRecordedErrors();
        // The folder name carries the current test's name, so each test writes into its own
        // folder.
        folder = freshFolder(std::string("state-") +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override {
        platform::reset();
        clearRecordedErrors();
        resetStartupState();
    }

    // A Method file as the run saves it: line 5 holds the class, the program
    // lines run from line 9 to the closing separator.
    std::string methodFile(const std::string& name, const std::string& classText, bool closed = true) {
        std::string text = "----------\r\n600-000-007\r\nSquare Root\r\nSqrt\r\n----------\r\n" + classText +
                           "\r\nMaths ONE Parameter\r\n2017-02-20@09.12\r\n----------\r\n"
                           "01 ax = R\r\n02 ax = ax * ax\r\n";
        // With closed false the final separator is left out, to show what a truncated file loses.
        if (closed) text += "----------\r\n";
        const std::string path = folder + "/" + name;
        // The last two characters, one CRLF, are cut before saving, so the file ends without a
        // final line break.
        FileSaveFromStringLF(text.substr(0, text.size() - 2), path);
        return path;
    }

    std::string folder;
};

// The ending is the last five characters compared without case, so "qsct" and ".qsc" are too short
// to match and give None, as does an empty path.
TEST_F(MainStateTest, TheKindOfAFileIsItsLowerCasedFiveCharacterEnding) {
    struct Case {
        std::string path;
        CommandLineKind kind;
    };
    for (const Case& c :
         {Case{"/home/u/Trial 1.qpkt", CommandLineKind::TrialSet},
          Case{"/home/u/Demo.QSCT", CommandLineKind::Script},
          Case{"/home/u/Error Log.qtxt", CommandLineKind::Text},
          Case{"/home/u/Method 600-000-007.QtHd", CommandLineKind::Method},
          Case{"qsct", CommandLineKind::None}, Case{".qsc", CommandLineKind::None},
          Case{"/home/u/notes.txt", CommandLineKind::None}, Case{"", CommandLineKind::None}}) {
        EXPECT_EQ(commandLineKind(commandLineEnding(c.path)), c.kind) << c.path;
    }
    // A text shorter than five characters is returned whole as its own ending.
    EXPECT_EQ(commandLineEnding("abc"), "abc");
    // The file name is the part after the last '/', or the whole text when there is none.
    EXPECT_EQ(commandLineFileName("/home/u/Script Demo.qsct"), "Script Demo.qsct");
    EXPECT_EQ(commandLineFileName("Demo.qsct"), "Demo.qsct");
}

// Only the Method question is checked in full; Trial and Script are checked by their first line,
// and Text gets no question at all.
TEST_F(MainStateTest, TheQuestionForAMethodFileOffersAReviewTheFileOrNeither) {
    EXPECT_EQ(commandLineQuestion(CommandLineKind::Method),
              "Run this Method as a Review    - press 'Yes'\r\n\r\n"
              "Open this file as text          - press 'No'\r\n\r\n"
              "If you choose the 'No' option, QUOVIX shows the \r\n"
              "file in its own text window, in a Monospaced Font\r\n"
              "so that the layout keeps its columns; you can\r\n"
              "change it there and Save it.\r\n\r\n"
              "Let's do something else instead - press 'Cancel'\r\n");
    EXPECT_EQ(commandLineQuestion(CommandLineKind::TrialSet)
                  .rfind("Please run this QUOVIX Trial    - press 'Yes'", 0),
              0u);
    EXPECT_EQ(commandLineQuestion(CommandLineKind::Script)
                  .rfind("Please run this QUOVIX Script   - press 'Yes'", 0),
              0u);
    EXPECT_EQ(commandLineQuestion(CommandLineKind::Text), "");
}

TEST_F(MainStateTest, AMethodFileGivesItsClassAndTheLinesBeforeTheClosingSeparator) {
    // The class " 2 " is read as 2 once its blanks are ignored, and the program text keeps its
    // CRLFs.
    const MethodFileForReview method = readMethodFileForReview(methodFile("m.qthd", " 2 "), "m.qthd");
    EXPECT_EQ(method.methodClass, 2);
    EXPECT_EQ(method.methodText, "01 ax = R\r\n02 ax = ax * ax\r\n");
    EXPECT_EQ(method.programLines, 2);
}

// The last two lines are never read: a file without its closing separator
// loses its last program line.
TEST_F(MainStateTest, AMethodFileWithoutItsLastLinesLosesItsLastProgramLine) {
    const MethodFileForReview method = readMethodFileForReview(methodFile("m.qthd", "1", false), "m.qthd");
    EXPECT_EQ(method.methodText, "01 ax = R\r\n");
}

// The class must be numeric and a Method class: "two" and "1E" fail with source 114, and "0" fails
// with source 113, each with a message naming the method and the bad text.
TEST_F(MainStateTest, AMethodFileThatCannotBeReviewedRaisesAClearError) {
    struct Case {
        std::string classText;
        std::string description;
        std::string source;
    };
    for (const Case& c :
         {Case{"two", "Error in prjMain RunReviewMethod: Class of 'Sqrt' is non-numeric, namely 'two'",
               "114"},
          Case{"1E", "Error in prjMain RunReviewMethod: Class of 'Sqrt' is non-numeric, namely '1E'", "114"},
          Case{"0", "Error in prjMain RunReviewMethod: Class of 'Sqrt' is not a Method class, namely '0'",
               "113"}}) {
        try {
            readMethodFileForReview(methodFile("Sqrt.qthd", c.classText), "Sqrt.qthd");
            // This line is reached only if the read did not throw.
            ADD_FAILURE() << c.classText;
        } catch (const RaisedError& error) {
            EXPECT_EQ(error.what(), c.description);
            EXPECT_EQ(error.source(), c.source);
        }
    }
    // A file that stops after its first two lines, and a file that does not exist, both raise a
    // RaisedError instead of giving a partial result.
    FileSaveFromStringLF("----------\r\n600-000-007", folder + "/short.qthd");
    EXPECT_THROW(readMethodFileForReview(folder + "/short.qthd", "short.qthd"), RaisedError);
    EXPECT_THROW(readMethodFileForReview(folder + "/missing.qthd", "missing.qthd"), RaisedError);
}

// Only a non-negative whole number that fits in 32 bits, with blanks allowed around it, is taken.
// A negative, a word, an empty text or an overflowing text reads as 0 and logs one error with
// source 112.
TEST_F(MainStateTest, AStoredChancesValueThatIsNoCountReadsAsZeroAndIsLogged) {
    struct Case {
        std::string text;
        std::int32_t chances;
        bool logged;
    };
    for (const Case& c : {Case{"3", 3, false}, Case{" 0 ", 0, false}, Case{"-2", 0, true},
                          Case{"three", 0, true}, Case{"", 0, true}, Case{"99999999999", 0, true}}) {
        // The record is cleared for each case, so the size check counts only that case's log.
        clearRecordedErrors();
        EXPECT_EQ(fileAssociationChancesFromText(c.text), c.chances) << c.text;
        ASSERT_EQ(recordedErrors().size(), c.logged ? 1u : 0u) << c.text;
        if (c.logged) {
            EXPECT_EQ(recordedErrors()[0].source, "112");
        }
    }
}

TEST_F(MainStateTest, SeedsComeFromTheClockTheSystemSourceAndTheTickCount) {
    // The tick count 0x1'0000'0005 keeps only its low 32 bits, so c becomes 5.
    platform::fakes().system.ticks = 0x1'0000'0005;
    platform::fakes().system.seed = 0x12345678u;
    EngineSeeds seeds = engineSeedsNow();
    // Seed a comes from the clock; it is a multiple of 100 and lies between 0 and 8640000.
    EXPECT_EQ(seeds.a % 100, 0);
    EXPECT_GE(seeds.a, 0);
    EXPECT_LE(seeds.a, 8640000);
    EXPECT_EQ(seeds.b, 0x12345678);
    EXPECT_EQ(seeds.c, 5) << "the tick count wraps at 32 bits";

    // With the system source removed, b is drawn instead and must not be 0.
    platform::fakes().system.seed.reset();
    seeds = engineSeedsNow();
    EXPECT_NE(seeds.b, 0) << "a missing system source is replaced by a draw";
}

TEST_F(MainStateTest, TheStartupAdviceSaysWhereTheLevelAndTheChancesAreSet) {
    EXPECT_EQ(
        startupAdviceText(),
        "If in the future this advice form no longer appears and you wish to see it again, just go to Step 1 "
        "of the Office (you may need to re-start QUOVIX in order to get there) and set the advice level to "
        "one of the non expert levels.\r\n\r\nSimilarly, if you wish to make File Associations in the "
        "future, please go to Step 6 of the Office, via Reception and give yourself three more chances by "
        "pressing the button!\r\n\r\n");
    // The refusal text puts the class number into its first line.
    EXPECT_EQ(
        methodClassRefusal(11),
        "You CANNOT run a Class 11 Method by clicking the file \r\nas an appropriate Environment cannot be "
        "determined\r\n\r\nQUOVIX will now terminate.\r\n");
}

}  // namespace
}  // namespace quovix::test
