/*
 * Checks how advice types map to an AdviceKind, with review mode only deciding the fatal case, and
 * how adviceDocument assembles the text. The text is a heading naming the button, the caller's
 * text, a fixed note, and then a closing that depends on the kind. The closing text also depends
 * on whether the error log is offered. Lines are joined with "\r\n", and the tests match exact
 * text, prefixes found with rfind(x, 0), and suffixes taken with substr.
 */
#include <gtest/gtest.h>

#include <string>

#include "services/libUtilitiesVB.h"
#include "startup/AdviceText.h"

namespace quovix::test {
namespace {

// This note follows the caller's text in every kind tested here.
const std::string kAdviceNote = "You can use Copy and Paste to preserve the contents of this Advice.";

// Types 101 to 103 and 111 to 114 are shown, and 0 also counts as Information. Types just outside
// those runs (100, 104, 115) and stray values (5, 120, -1) give NotShown.
TEST(AdviceTextTest, TypesChooseTheKindOfAdvice) {
    struct Case {
        long type;
        bool review;
        AdviceKind kind;
    };
    // The review flag is tested on 103 and 114; only 114 changes, becoming FatalDuringReview.
    const Case cases[] = {
        {0, false, AdviceKind::Information},         {101, false, AdviceKind::Information},
        {102, false, AdviceKind::InformationClosed}, {103, true, AdviceKind::InformationClosed},
        {111, false, AdviceKind::TrivialProblem},    {112, false, AdviceKind::Problem},
        {113, false, AdviceKind::SeriousProblem},    {114, false, AdviceKind::Fatal},
        {114, true, AdviceKind::FatalDuringReview},  {5, false, AdviceKind::NotShown},
        {120, false, AdviceKind::NotShown},          {100, false, AdviceKind::NotShown},
        {104, false, AdviceKind::NotShown},          {115, false, AdviceKind::NotShown},
        {-1, false, AdviceKind::NotShown},
    };
    // Streaming c.type names the failing case, since several cases share a kind.
    for (const Case& c : cases) EXPECT_EQ(adviceKindOf(c.type, c.review), c.kind) << c.type;
}

TEST(AdviceTextTest, InformationReadsHeadingTextAndNote) {
    // Information puts the button name into the heading, then the text, a blank line, the note,
    // and ends with four line breaks.
    EXPECT_EQ(adviceDocument(AdviceKind::Information, "All is well.\r\nTruly.", "Continue"),
              "Everything is FINE! Please press 'Continue' when you are ready.\r\n\r\n"
              "All is well.\r\nTruly.\r\n\r\n" +
                  kAdviceNote + "\r\n\r\n\r\n\r\n");
    // The closed variant adds a closing sentence after the note instead of the extra blank lines.
    EXPECT_EQ(adviceDocument(AdviceKind::InformationClosed, "Saved.", "OK"),
              "Everything is FINE! Please press 'OK' when you are ready.\r\n\r\nSaved.\r\n\r\n" +
                  kAdviceNote + "\r\n\r\nPlease Press 'Continue' when you are ready.\r\n\r\n");
}

TEST(AdviceTextTest, TrailingLineBreaksLeaveOneBlankLineBeforeTheNote) {
    // Three trailing line breaks in the text collapse, so the note still follows after exactly one
    // blank line.
    const std::string text = adviceDocument(AdviceKind::Information, "Text\r\n\r\n\r\n", "Continue");
    EXPECT_NE(text.find("\r\n\r\nText\r\n\r\n" + kAdviceNote), std::string::npos) << text;
}

TEST(AdviceTextTest, ProblemsExplainTheErrorLogAndCloseByTheirKind) {
    const std::string serious = adviceDocument(AdviceKind::SeriousProblem, "Bad thing.", "Continue");
    // rfind with start 0 can only match at position 0, so comparing with 0 is a starts-with check.
    EXPECT_EQ(serious.rfind("THERE IS A SERIOUS PROBLEM\r\n\r\nBad thing.\r\n\r\n" + kAdviceNote +
                                "\r\n\r\nErrors fall into two categories: \r\n\r\n1. User Errors.",
                            0),
              0u)
        << serious;
    // The folder holding the error log, with a trailing slash, is printed on its own line in the
    // text.
    const std::string logFolder = errorLogFile().parent_path().string() + "/";
    EXPECT_NE(serious.find("which is located here: \r\n\r\n" + logFolder +
                           "\r\n\r\nOr secondly by pressing the "
                           "'Error Log' Button Below"),
              std::string::npos)
        << serious;
    EXPECT_NE(serious.find("2. Programming Errors. "), std::string::npos);
    EXPECT_NE(serious.find("These kinds of errors ARE recorded"), std::string::npos);
    const std::string closingB =
        "going to Quality Control. \r\n\r\nIf you are able to correct this error please do so and QUOVIX can "
        "then "
        "attempt to continue but may well fail. You would be well advised to end QUOVIX and start "
        "again\r\n\r\n"
        "Please Press 'Continue' when you are ready\r\n\r\n";
    // Comparing the last closingB.size() characters is an ends-with check on the serious closing.
    EXPECT_EQ(serious.substr(serious.size() - closingB.size()), closingB);

    const std::string trivial = adviceDocument(AdviceKind::TrivialProblem, "x", "Go");
    EXPECT_EQ(trivial.rfind("THERE IS A TRIVIAL PROBLEM\r\n\r\n", 0), 0u);
    // The trivial closing says QUOVIX can continue successfully and uses the caller's button name
    // "Go".
    EXPECT_NE(
        trivial.find(
            "QUOVIX can then continue successfully\r\n\r\nPlease Press 'Go' when you are ready\r\n\r\n"),
        std::string::npos);
    // adviceHeading alone returns the heading without its line breaks.
    EXPECT_EQ(adviceHeading(AdviceKind::Problem, "Go"), "THERE IS A PROBLEM");

    const std::string fatal = adviceDocument(AdviceKind::Fatal, "x", "Continue");
    EXPECT_EQ(fatal.rfind("THERE IS A FATAL PROBLEM\r\n\r\n", 0), 0u);
    const std::string closingC =
        "There is a Fatal Error.\r\n\r\nPlease Press 'Continue' or 'End QUOVIX' when you are ready and "
        "QUOVIX will "
        "then terminate.\r\n\r\n";
    EXPECT_EQ(fatal.substr(fatal.size() - closingC.size()), closingC);

    // Review mode keeps the fatal heading but changes the closing to say QUOVIX will not
    // terminate.
    const std::string review = adviceDocument(AdviceKind::FatalDuringReview, "x", "Continue");
    EXPECT_EQ(review.rfind("THERE IS A FATAL ERROR BUT ...\r\n\r\n", 0), 0u);
    const std::string closingD =
        "There is a Fatal Error but since you are running a 'Review Method', QUOVIX will NOT terminate. "
        "Please do "
        "your best to solve the problem ...\r\n\r\nPlease Press 'Continue' or 'End QUOVIX' when you are "
        "ready.\r\n\r\n";
    EXPECT_EQ(review.substr(review.size() - closingD.size()), closingD);
}

// A problem that offers no Error Log is the user's error, which nothing
// recorded: what to correct, and then only how to go on.
TEST(AdviceTextTest, AUserErrorSaysWhatToCorrectAndStopsThere) {
    const std::string refusal =
        "The trial set 'Broken V001.qpkt' cannot be used. Line 3 of the trial set file: "
        "the line 'x' is not a line a trial set holds.";
    // The fourth argument false leaves out the error-log explanation, so after the note only the
    // correct-and-continue closing follows.
    const std::string text = adviceDocument(AdviceKind::Problem, refusal, "Continue", false);
    EXPECT_EQ(text,
              "THERE IS A PROBLEM\r\n\r\n" + refusal + "\r\n\r\n" + kAdviceNote +
                  "\r\n\r\nIf you are able to correct this error please do so and QUOVIX can then continue "
                  "successfully\r\n\r\nPlease Press 'Continue' when you are ready\r\n\r\n");
    // Neither the words "Error Log" nor the log folder appear anywhere in the text.
    EXPECT_EQ(text.find("Error Log"), std::string::npos);
    EXPECT_EQ(text.find(errorLogFile().parent_path().string()), std::string::npos);
}

}  // namespace
}  // namespace quovix::test
