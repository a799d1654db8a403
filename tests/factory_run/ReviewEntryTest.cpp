// The Method box of a review before Continue: rewriting a pasted Method, the
// refusals, the count of real code lines and the help text.

#include <gtest/gtest.h>

#include <string>

#include "common/libStringHandling.h"
#include "factory_run/ReviewEntry.h"
#include "factory_run/ReviewStepper.h"
#include "language/prjGeneral.h"

namespace quovix::test {
namespace {

// Expected refusal for a Method with no numbered code line, including one that holds only a header
// and an Out line.
constexpr const char* kNoMethod = "Please input a Method to be run!";

// A Method of `count` lines numbered from `first`, after a header unless told otherwise.
std::string numberedMethod(int count, int first = 1, bool header = true) {
    // With `header` false there is no header line, so the first numbered line stands first in the
    // text.
    std::string text = header ? "Private Function Many(ByVal R As Double) As Double\r\n" : "";
    // Each line ends in CRLF; for example count 3 with first 1 gives the labels "1:", "2:" and
    // "3:".
    for (int i = 0; i < count; ++i) text += std::to_string(first + i) + ": ax = ax + 1\r\n";
    return text;
}

TEST(ReviewEntry, TheRewritingDropsCommentsBlanksAndEmptyLines) {
    // The input has a leading empty line, runs of blanks, trailing comments after an apostrophe, a
    // comment-only line, a blank-only line and a last line with no CRLF. The expected text keeps
    // only code lines, each trimmed, with single blanks and a closing CRLF.
    std::string text =
        "\r\n  Private   Function  F(ByVal R As Double) As Double ' the header\r\n"
        "\r\n   \r\n1:   ax  =  R   ' take R\r\n' only a comment\r\n2: ax = ax * ax\r\nOut: ax";
    RtbLineEditor(text);
    EXPECT_EQ(text,
              "Private Function F(ByVal R As Double) As Double\r\n1: ax = R\r\n2: ax = ax * ax\r\n"
              "Out: ax\r\n");

    // When every line is a comment the result is the empty string, not a lone CRLF.
    std::string onlyComments = "' one\r\n   ' two\r\n";
    RtbLineEditor(onlyComments);
    EXPECT_EQ(onlyComments, "");
}

TEST(ReviewEntry, TheSetupRefusesEmptyMethodsAndMoreThan32NumberedLines) {
    struct Case {
        std::string text;
        std::string message;
    };
    // Thirty-two numbered lines pass with or without a header. The setup counts any all-digit
    // label towards the limit, so "40" makes 33, while LinesOfCodeInReview counts only labels 1 to
    // 32.
    const Case cases[] = {
        {"   \r\n  \r\n", kNoMethod},
        {"' nothing but a comment\r\n", kNoMethod},
        {"Private Function F() As Double\r\nOut: ax\r\n", kNoMethod},
        {numberedMethod(33), "Only 32 lines of code are permitted. You have entered 33 lines!"},
        {numberedMethod(32), ""},
        {numberedMethod(32, 1, false), ""},
        // "40" is all digits: it counts towards the limit.
        {numberedMethod(32) + "40: ax = 1\r\n",
         "Only 32 lines of code are permitted. You have entered 33 lines!"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        std::string message;
        ReviewMethodSetup(text, message);
        EXPECT_EQ(message, c.message) << c.text;
    }
}

TEST(ReviewEntry, ARefusedMethodKeepsItsRewrittenText) {
    // A comment line and an empty line are put in front. After the refusal the text equals the
    // plain Method, so the rewrite happens and stays even though the count refuses it.
    std::string text = numberedMethod(33);
    text.insert(0, "  ' leading comment\r\n\r\n");
    std::string message;
    ReviewMethodSetup(text, message);
    EXPECT_FALSE(message.empty());
    EXPECT_EQ(text, numberedMethod(33));
}

TEST(ReviewEntry, RealCodeLinesAreThoseNumbered1To32AndOutAfterTheHeader) {
    EXPECT_EQ(LinesOfCodeInReview(""), "0");
    EXPECT_EQ(LinesOfCodeInReview(numberedMethod(3)), "3");
    // The first line is always skipped as the header, even when it is numbered, so only "2:"
    // counts.
    EXPECT_EQ(LinesOfCodeInReview("1: ax = R\r\n2: bx = R\r\n"), "1") << "the first line is the header";
    // Trace: "H" is the skipped header, " 1 " counts once trimmed, "40" and "0" fall outside 1 to
    // 32, "OUT" counts, and "End Function" has no label. That gives 2.
    EXPECT_EQ(LinesOfCodeInReview("H\r\n 1 : ax = R\r\n40: bx = R\r\n0: cx = 1\r\nOUT: ax\r\nEnd Function"),
              "2");
}

TEST(ReviewEntry, TheHelpTextReducesToTheClassExample) {
    const std::string help = rtbMessage(1);
    EXPECT_EQ(help.rfind("' Please paste a Class 1 Method here in Quovix Basic format eg:\r\n\r\n", 0), 0u);
    EXPECT_NE(
        help.find("' F4: Run to Cursor     F9: Clear \r\n' F5: Run to End     \r\n"
                  "' F7: Step Backwards at Top Level\r\n' F8: Step Forwards at Top Level  \r\n' As you"),
        std::string::npos);
    EXPECT_EQ(help.substr(help.size() - 14), "program ... \r\n");

    // For each class the help text, once rewritten, equals the rewritten example. Its help lines
    // are all comments that the rewrite drops. The example must then pass the setup and name a
    // function.
    for (int methodClass : {1, 3, 34}) {
        std::string example = ReviewMethodAsStringPG(methodClass);
        std::string text = rtbMessage(methodClass);
        RtbLineEditor(text);
        RtbLineEditor(example);
        EXPECT_EQ(text, example) << methodClass;
        std::string message;
        ReviewMethodSetup(text, message);
        EXPECT_EQ(message, "") << methodClass;
        EXPECT_FALSE(FindReviewFunctionName(text).empty()) << methodClass;
    }
}

}  // namespace
}  // namespace quovix::test
