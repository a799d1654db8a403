/*
 * Checks the Laboratory's text views of engine words and pages against results worked out by hand.
 * wordViewLine renders one word in one view; pageViewText joins a page's first lines in a view,
 * each ending in CRLF; codeViewWidth gives the padded width of the Basic and C views. The code
 * views need a class-1 Environment, so their tests use a fixture that chooses it, while the number
 * views need none. Most tests also check recordedErrors, to show which cases report an error and
 * how often.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "LaboratoryTestSupport.h"
#include "common/ErrorReport.h"
#include "common/RichTextModel.h"
#include "laboratory/LaboratoryLines.h"
#include "laboratory/LaboratoryViews.h"
#include "language/EnvironmentService.h"
#include "language/LanguageEnvFixture.h"
#include "language/prjStringReturn.h"

namespace quovix {
namespace {

using engine::Word;

// One word and the line expected for it in each listed view; a word need not list every view.
struct WordViews {
    Word word;
    std::vector<std::pair<int, const char*>> lines;
};

// Worked by hand from the field layout.
const std::vector<WordViews>& handWorkedWords() {
    // The currency view is the word divided by 10000 with up to four decimals, so 10000 reads "1",
    // 15000 "1.5" and 1 "0.0001". The field views show eleven fields 3, 2, 5, 2, 3, 5, 3, 5, 4, 7
    // and 7 bits wide. View 6 joins them with two spaces (46 + 20 = 66 characters), and view 7
    // gives each field's value in a six-wide column (11 × 6 = 66), so the all-ones -1 reads 7, 3,
    // 31 and so on up to 127.
    static const std::vector<WordViews> words{
        {0,
         {{0, "0"},
          {1, "&H0000000000000000"},
          {2, "0000000000000000000000000000000000000000000000000000000000000000"},
          {5, "0000000000000000000000000000000000000000000000000000000000000000"},
          {6, "000  00  00000  00  000  00000  000  00000  0000  0000000  0000000"},
          {7, "0     0     0     0     0     0     0     0     0     0     0     "}}},
        {-1,
         {{0, "-0.0001"},
          {1, "&HFFFFFFFFFFFFFFFF"},
          {2, "1111111111111111111111111111111111111111111111111111111111111111"},
          {5, "1110110011111001100111111110011111111001111001111111000011111110"},
          {6, "111  11  11111  11  111  11111  111  11111  1111  1111111  1111111"},
          {7, "7     3     31    3     7     31    7     31    15    127   127   "}}},
        {10000,
         {{0, "1"},
          {1, "&H0000000000002710"},
          {2, "0000000000000000000000000000000000000000000000000010011100010000"},
          {5, "0000000000000000000000000000000000000000000000000010000000010000"},
          {6, "000  00  00000  00  000  00000  000  00000  0000  0000010  0001000"},
          {7, "0     0     0     0     0     0     0     0     0     2     8     "}}},
        {15000,
         {{0, "1.5"},
          {1, "&H0000000000003A98"},
          {7, "0     0     0     0     0     0     0     0     0     3     76    "}}},
        {1,
         {{0, "0.0001"},
          {1, "&H0000000000000001"},
          {5, "0000000000000000000000000000000000000000000000000000000000000000"}}},
        {std::numeric_limits<Word>::min(),
         {{0, "-922337203685477.5808"},
          {1, "&H8000000000000000"},
          {7, "4     0     0     0     0     0     0     0     0     0     0     "}}},
        {std::numeric_limits<Word>::max(),
         {{0, "922337203685477.5807"},
          {1, "&H7FFFFFFFFFFFFFFF"},
          {5, "0110110011111001100111111110011111111001111001111111000011111110"},
          {7, "3     3     31    3     7     31    7     31    15    127   127   "}}},
        {static_cast<Word>(0xB33333251FD4EFD8ULL),
         {{0, "-553402328256735.236"},
          {2, "1011001100110011001100110010010100011111110101001110111111011000"},
          {5, "1010000000110001000100110010010100011001110001001110000011011000"},
          {6, "101  00  00110  10  100  11001  101  00011  1110  1001110  1101100"},
          {7, "5     0     6     2     4     25    5     3     14    78    108   "}}},
    };
    return words;
}

TEST(LaboratoryViews, EachWordReadsInEveryViewAsWorkedByHand) {
    for (const WordViews& word : handWorkedWords()) {
        for (const auto& [view, line] : word.lines) {
            EXPECT_EQ(wordViewLine(word.word, view), line) << word.word << " view " << view;
        }
        // Both field views are 66 characters long for every word, negative ones included.
        EXPECT_EQ(wordViewLine(word.word, kViewBinaryInstructions).size(), 66u);
        EXPECT_EQ(wordViewLine(word.word, kViewDecimalInstructions).size(), 66u);
    }
    EXPECT_TRUE(recordedErrors().empty());
}

TEST(LaboratoryViews, APagesBoxTextIsItsLinesEachEndedAndNothingForNoLines) {
    // pageViewText takes the page, the number of lines to show, the view and the listing language;
    // 0 lines gives the empty string.
    const Page page = test::laboratoryExamplePage();
    EXPECT_EQ(pageViewText(page, 3, kViewCurrency, 1), test::kLabCurrencyText);
    EXPECT_EQ(pageViewText(page, 3, kViewHex, 1), test::kLabHexText);
    EXPECT_EQ(pageViewText(page, 3, kViewBinary, 1), test::kLabBinaryText);
    EXPECT_EQ(pageViewText(page, 3, kViewUnusedAreas, 1), test::kLabBinaryText) << "no spare bits set";
    EXPECT_EQ(pageViewText(page, 3, kViewBinaryInstructions, 1), test::kLabBinaryFieldsText);
    EXPECT_EQ(pageViewText(page, 3, kViewDecimalInstructions, 1), test::kLabDecimalFieldsText);
    EXPECT_EQ(pageViewText(page, 0, kViewHex, 1), "");
    // The caption depends on its first argument: 0 puts the zero in quotes and 1 leaves it bare.
    EXPECT_EQ(viewCaption(0, kViewUnusedAreas), "Unused areas to '0'");
    EXPECT_EQ(viewCaption(1, kViewUnusedAreas), "Unused areas to 0");
}

class LaboratoryCodeViews : public test::LanguageEnvTest {
protected:
    void SetUp() override {
        LanguageEnvTest::SetUp();
        ASSERT_TRUE(test::chooseClassOneEnvironment());
        // The Environment is chosen before errors are cleared, so anything it records is not
        // counted against the test.
        clearRecordedErrors();
    }
};

// The fill width is measured in the Office's listing language, the lines are
// written in the view's.
TEST_F(LaboratoryCodeViews, BasicAndCLinesArePaddedToTwelveMoreThanTheLongestListingLine) {
    const Page page = test::laboratoryExamplePage();
    // Listing 1 measures lines in Basic and listing 2 in C, where each line is one ";" longer.
    for (std::int32_t listing : {1, 2}) {
        std::size_t longest = 0;
        for (int n = 1; n <= 3; ++n)
            longest = std::max(longest, ProgCodeStringLengthPSR(page[n], 3, listing));
        for (int view : {kViewQuovixBasic, kViewQuovixC}) {
            const std::vector<std::string> lines = boxTextLines(pageViewText(page, 3, view, listing));
            ASSERT_EQ(lines.size(), 3u);
            for (int n = 1; n <= 3; ++n) {
                // Codec 2 writes C and 1 writes Basic, and each line is padded to longest + 12.
                // Under listing 1 the longest of the three is the 26-character jump line, so every
                // line is 38 wide.
                const std::string code = IntegerToVbOrCppPSR(page[n], 3, view == kViewQuovixC ? 2 : 1, "");
                EXPECT_EQ(lines[n - 1], code + std::string(longest + 12 - code.size(), ' '))
                    << "listing " << listing << " view " << view;
            }
        }
    }
    // Without the jump line the C lines are longer by their ";", and so is the Basic view.
    EXPECT_EQ(codeViewWidth(page, 2, 1), 11u + 12u);
    EXPECT_EQ(codeViewWidth(page, 2, 2), 12u + 12u);
    EXPECT_EQ(boxTextLines(pageViewText(page, 2, kViewQuovixBasic, 2))[0],
              "ax = R + R" + std::string(14, ' '));
    EXPECT_EQ(IntegerToVbOrCppPSR(page[1], 3, 1, ""), "ax = R + R");
    EXPECT_TRUE(recordedErrors().empty());
}

// Class 34 cannot call every Method of the table: each such call line is
// written as a placeholder, and the view says so once.
TEST_F(LaboratoryCodeViews, AViewOfUndecodableCallsReportsOnceAndStillShowsEveryLine) {
    // The class is set before the page is viewed, since call lines are decoded for the class in
    // force.
    lngMethodClassGP = 34;
    engine::InstructionRecord call{};
    call[engine::fieldType] = 7;
    call[engine::fieldMethod] = 120;  // an empty entry of the table
    Page page{};
    // Four identical call lines, each turned into a page word by InstructionsToCurrency.
    for (int n = 1; n <= 4; ++n) page[n] = engine::InstructionsToCurrency(call);
    const std::string text = pageViewText(page, 4, kViewQuovixBasic, 1);
    EXPECT_EQ(boxTextLines(text).size(), 4u);
    // The undecodable call is still written, as the placeholder Method120(~).
    EXPECT_NE(text.find("Method120(~)"), std::string::npos) << text;
    ASSERT_EQ(recordedErrors().size(), 1u);
    EXPECT_NE(recordedErrors()[0].source, "114");
}

}  // namespace
}  // namespace quovix
