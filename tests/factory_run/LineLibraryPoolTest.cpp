// The Line Library's reading of Method lines, its copy counts and the pool of
// words a run draws from.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "common/ErrorReport.h"
#include "common/FileStore.h"
#include "engine/Words.h"
#include "factory_run/LineLibraryPool.h"
#include "language/LanguageEnvFixture.h"
#include "language/prjFunctionalAnalysis.h"
#include "support/TestEnvironment.h"

namespace quovix::test {
namespace {

// Builds a Method file's text in the layout lineLibraryRowsFromFile reads. The layout is a
// separator line, the id, the long name, the short name, a category, the class, a stamp and notes.
// Then come a second separator, the code lines and a closing separator, each line ended by CRLF.
std::string methodFile(const std::string& id, const std::string& name, const std::string& methodClass,
                       const std::vector<std::string>& code) {
    std::string text = "----------\r\n" + id + "\r\nLong " + name + "\r\n" + name + "\r\nCategory\r\n" +
                       methodClass + "\r\n2017-02-20@09.12\r\nNotes\r\n----------\r\n";
    for (const std::string& line : code) text += line + "\r\n";
    return text + "----------\r\n";
}

// One Method line, with the code lineLibraryCode should take from it, or nullopt where the line
// gives no Line Library row.
struct CodeCase {
    const char* line;
    std::optional<std::string> code;
};

// The label must be a number: 0 and 33 give nothing, as do Out, x1 and an unlabelled line. Leading
// spaces before the label are allowed, and spaces inside the code (as in "Then  GoTo 2") are kept.
// A trailing comment and the spaces before it are dropped, and a line left empty by that gives
// nothing.
TEST(LineLibraryCodeTest, LinesAndWhatTheyGive) {
    const CodeCase cases[] = {
        {"12: dx = dx + 1", "dx = dx + 1"},
        {"8:  bx = bx + cx    'bx is the relevant angle to use!", "bx = bx + cx"},
        {"12:", std::nullopt},
        {"12:  'a comment alone", std::nullopt},
        {"0: dx = dx + 1", std::nullopt},
        {"33: dx = dx + 1", std::nullopt},
        // The comment goes at its first apostrophe, and the label is what stands before the first colon.
        {"12: dx = dx + 1  'see line 3: above", "dx = dx + 1"},
        {"12: dx = dx + 1  'it's so", "dx = dx + 1"},
        {"  5: If cx < R / ax Then  GoTo 2", "If cx < R / ax Then  GoTo 2"},
        {"Out: SquareRoot = ax", std::nullopt},
        {"ax = 1", std::nullopt},
        {"x1: ax = 1", std::nullopt},
    };
    // The trace names the failing line, since one loop checks every case.
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(lineLibraryCode(c.line), c.code);
    }
}

// The "Out:" line gives no row, so this two-line Method yields one row carrying the file's id,
// short name and class.
TEST(LineLibraryCodeTest, FilesAndTheirRows) {
    std::vector<LineLibraryRow> rows;
    std::string problem;
    ASSERT_TRUE(lineLibraryRowsFromFile(methodFile("600-000-100", "A", "1", {"1: ax = R", "Out: A = ax"}),
                                        rows, problem));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, "600-000-100");
    EXPECT_EQ(rows[0].name, "A");
    EXPECT_EQ(rows[0].methodClass, "1");
    EXPECT_EQ(rows[0].code, "ax = R");

    // A class-31 file is read without fault yet gives no rows, so success and rows are checked
    // apart.
    rows.clear();
    EXPECT_TRUE(lineLibraryRowsFromFile(methodFile("600-000-101", "B", "31", {"1: ax = R"}), rows, problem));
    EXPECT_TRUE(rows.empty());

    // A text with no separator, or with its header cut short before the code, is refused, and the
    // refused texts add no rows.
    EXPECT_FALSE(lineLibraryRowsFromFile("no separator at all", rows, problem));
    EXPECT_FALSE(lineLibraryRowsFromFile("----------\r\n600-000-102\r\nshort\r\n", rows, problem));
    EXPECT_FALSE(lineLibraryRowsFromFile("----------\r\n600-000-103\r\nL\r\nS\r\nC\r\n1\r\n", rows, problem));
    EXPECT_TRUE(rows.empty());
}

// Copies count rows whose code text is identical, whatever their class or Method. So "ax = ax + 1"
// in classes 1 and 21 counts 2 for each. A capital letter or a doubled space makes a different
// text (count 1). The same line three times in one Method counts 3 for each.
TEST(LineLibraryCodeTest, CopiesCountIdenticalTextsAcrossClasses) {
    std::vector<LineLibraryRow> rows = {
        {"1", "A", "600-000-100", "ax = ax + 1", 1}, {"21", "B", "600-000-101", "ax = ax + 1", 1},
        {"1", "A", "600-000-100", "AX = ax + 1", 1}, {"1", "A", "600-000-100", "ax = ax  + 1", 1},
        {"2", "C", "600-000-102", "bx = 2", 1},      {"2", "C", "600-000-102", "bx = 2", 1},
        {"2", "C", "600-000-102", "bx = 2", 1},
    };
    lineLibraryMarkDuplicates(rows);
    const std::int32_t expected[] = {2, 2, 1, 1, 3, 3, 3};
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].copies, expected[i]) << i;
}

// -1 gives sixteen F digits after &H, so a negative word is shown as its full 64-bit pattern.
TEST(LineLibraryCodeTest, WordHexTextHasSixteenDigits) {
    EXPECT_EQ(lineLibraryWordHex(-1), "&HFFFFFFFFFFFFFFFF");
}

class LineLibraryLoadTest : public LanguageEnvTest {};

// Of three files the middle one has no Method layout. The load skips it, names it in the skipped
// list and records one error under GridLoader. It still loads the two rows of each good file, four
// in all.
TEST_F(LineLibraryLoadTest, AMalformedFileIsSkippedAndLoggedAndTheRestLoad) {
    const std::filesystem::path folder = freshFolder("line-library-methods");
    saveTextFileAtomically(folder / "Method 600-000-200.qthd",
                           methodFile("600-000-200", "First", "21", {"1: ax = 1", "2: bx = 2"}));
    saveTextFileAtomically(folder / "Method 600-000-201.qthd", "garbage without the layout");
    saveTextFileAtomically(folder / "Method 600-000-202.qthd",
                           methodFile("600-000-202", "Third", "1", {"1: ax = 1", "2: cx = 3"}));
    clearRecordedErrors();
    std::vector<std::string> skipped;
    const std::vector<LineLibraryRow> rows = lineLibraryLoad(folder, &skipped);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(skipped, std::vector<std::string>{"Method 600-000-201.qthd"});
    ASSERT_EQ(recordedErrors().size(), 1u);
    EXPECT_EQ(recordedErrors()[0].procedure, "GridLoader");
    // Ordered by class; "ax = 1" stands in both Methods.
    EXPECT_EQ(rows[0].methodClass, "1");
    EXPECT_EQ(rows[3].methodClass, "21");
    EXPECT_EQ(rows[0].copies, 2);
    EXPECT_EQ(rows[1].copies, 1);
}

TEST_F(LineLibraryLoadTest, ThePoolHoldsTheExactWordsOfTheClassLines) {
    lngMethodClassGP = 11;
    ASSERT_TRUE(CurrentQuosCreation("Playground"));
    const std::vector<LineLibraryRow> rows = lineLibraryLoad(lineLibraryMethodsFolder(), nullptr);
    ASSERT_FALSE(rows.empty());
    std::size_t classRows = 0;
    for (const LineLibraryRow& row : rows) classRows += lineLibraryRowOfClass(row, 11);
    ASSERT_GT(classRows, 0u);

    const std::vector<std::int64_t> pool = lineLibraryPool(rows, 11, 6);
    ASSERT_EQ(pool.size(), classRows);
    std::size_t k = 0;
    for (const LineLibraryRow& row : rows) {
        if (!lineLibraryRowOfClass(row, 11)) continue;
        std::vector<std::string> text(7, row.code);
        text[0].clear();
        bool errorFlag = false;
        std::string report;
        const InstructionTable table =
            QuovixBasicToInstructionsKernelPVBS(text, kVirtualMethodID, errorFlag, report, 11);
        EXPECT_EQ(pool[k++], engine::InstructionsToCurrency(table[1])) << row.code;
    }

    // A class without lines gives an empty pool, which the run reports.
    EXPECT_TRUE(lineLibraryPool(rows, 30, 6).empty());
}

}  // namespace
}  // namespace quovix::test
