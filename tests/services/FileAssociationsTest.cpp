/*
 * Checks how MakeFileAssociationsLFE asks about the four extensions .qpkt, .qsct, .qtxt and .qthd,
 * how AssociatedExecutableLFE looks up the program for an extension, and how
 * ComboBoxListIndexFinderLFE finds an entry. Every test works against the shared fake
 * associations, whose `ours`, `otherPrograms`, `userPrograms` and `writesFail` it seeds first.
 * Questions go through a sink installed in SetUp. The sink records each request in `asked` and
 * answers from the scripted `answers`. Each test then inspects the prompts, the fake's call
 * counters and the `allOurs` flag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "platform/FakeServices.h"
#include "platform/PlatformServices.h"
#include "services/libFileExtension.h"

namespace quovix::test {
namespace {

// Answers the questions in turn (Cancel once the script runs out) and keeps them.
class FileAssociationsTest : public ::testing::Test {
protected:
    // The platform fakes, the hooks and the error record are all reset before the sink is
    // installed, so each test starts from empty state and its own sink.
    void SetUp() override {
        platform::reset();
        hooks::resetAll();
        clearRecordedErrors();
        hooks::setQuestionSink([this](const QuestionRequest& request) {
            asked.push_back(request);
            // A script that runs short ends in Cancel, which stops any further questions instead
            // of leaving them unanswered.
            if (answers.empty()) return static_cast<int>(vbCancel);
            const int answer = answers.front();
            // Answers are consumed front first; for example, {vbYes, vbNo} answers Yes to the
            // first question and No to the second.
            answers.erase(answers.begin());
            return answer;
        });
    }
    // The hooks and fakes are reset again after the test, since the installed sink captures this
    // fixture.
    void TearDown() override {
        hooks::resetAll();
        platform::reset();
        clearRecordedErrors();
    }

    // `ours` lists the extensions the fake already counts as associated with the program, and each
    // missing one costs a question.
    platform::FakeFileAssociations& associations() { return platform::fakes().associations; }

    std::vector<int> answers;
    std::vector<QuestionRequest> asked;
};

// With all four extensions already ours, no question is asked and the flag is still set.
TEST_F(FileAssociationsTest, AllFourOursAsksNothingAndSetsTheFlag) {
    associations().ours = {".qpkt", ".qsct", ".qtxt", ".qthd"};
    bool allOurs = false;
    MakeFileAssociationsLFE(3, allOurs);
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(allOurs);
}

// A first argument of 0 means no chance is left, so the call neither asks nor writes, even though
// three extensions are missing.
TEST_F(FileAssociationsTest, NoChancesLeftAsksNothingAndWritesNothing) {
    associations().ours = {".qpkt"};
    bool allOurs = false;
    MakeFileAssociationsLFE(0, allOurs);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(associations().associateCalls, 0);
    EXPECT_FALSE(allOurs);
}

// With nothing associated, four questions come in a fixed order, and each header names its place
// among the four, with the last called FINAL.
TEST_F(FileAssociationsTest, FourYesAnswersAssociateEveryExtensionInOrder) {
    answers = {vbYes, vbYes, vbYes, vbYes};
    bool allOurs = false;
    MakeFileAssociationsLFE(3, allOurs);
    ASSERT_EQ(asked.size(), 4u);
    const char* headers[] = {"FIRST Question of FOUR. This concerns the file extension '.qpkt'\r\n\r\n",
                             "SECOND Question of FOUR. This concerns the file extension '.qsct'\r\n\r\n",
                             "THIRD Question of FOUR. This concerns the file extension '.qtxt'\r\n\r\n",
                             "FINAL Question. This concerns the file extension '.qthd'\r\n\r\n"};
    for (int i = 0; i < 4; ++i) {
        // rfind with position 0 returns 0 only when the prompt starts with the header.
        EXPECT_EQ(asked[i].prompt.rfind(headers[i], 0), 0u) << asked[i].prompt;
        EXPECT_EQ(asked[i].title, kMessageBoxTitle);
        EXPECT_EQ(asked[i].buttons, vbYesNoCancel);
    }
    EXPECT_EQ(associations().ours.size(), 4u);
    EXPECT_TRUE(allOurs);
}

// Only three extensions are missing here, so the header counts THREE; Cancel at the first question
// ends the run before any association is written.
TEST_F(FileAssociationsTest, CancelAtTheFirstOfThreeStopsEverything) {
    associations().ours = {".qsct"};
    answers = {vbCancel};
    bool allOurs = false;
    MakeFileAssociationsLFE(3, allOurs);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].prompt.rfind("FIRST Question of THREE. This concerns the file extension '.qpkt'", 0),
              0u);
    EXPECT_EQ(associations().associateCalls, 0);
    EXPECT_FALSE(allOurs);
}

// When exactly one extension is missing, the prompt has no numbered header and no Cancel line, and
// it advises Yes because no other program uses the extension.
TEST_F(FileAssociationsTest, TheOnlyMissingExtensionIsAskedWithoutHeaderOrCancelLine) {
    associations().ours = {".qpkt", ".qsct", ".qthd"};
    answers = {vbYes};
    bool allOurs = false;
    MakeFileAssociationsLFE(1, allOurs);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(
        asked[0].prompt,
        "The file extension '.qtxt' is NOT currently associated with QUOVIX. Would you like to \r\n"
        "make this association so that you can just click on '.qtxt' files and open or run them?\r\n\r\n"
        "This is NOT a critical decision since this file extension is not used by any other application on "
        "your computer (or anywhere, for that matter). \r\n\r\nSo if in doubt click 'Yes'.\r\n\r\n");
    EXPECT_TRUE(allOurs);
}

// .qtxt is opened by another program, so its prompt names that program's path and advises No; two
// extensions are missing, so two questions are asked, and two No answers write nothing.
TEST_F(FileAssociationsTest, AnExtensionAnotherProgramOpensNamesItAndAdvisesNo) {
    associations().ours = {".qpkt", ".qsct"};
    associations().otherPrograms[".qtxt"] = "/usr/bin/gedit";
    answers = {vbNo, vbNo};
    bool allOurs = false;
    MakeFileAssociationsLFE(2, allOurs);
    ASSERT_EQ(asked.size(), 2u);
    const std::string& prompt = asked[0].prompt;
    EXPECT_NE(prompt.find("used by the following \r\napplication: /usr/bin/gedit\r\n\r\n"),
              std::string::npos);
    const std::string ending =
        "So, if in doubt click 'No'.\r\nPressing 'Cancel' will stop ALL these questions and move on\r\n";
    // The ending is compared against the last ending.size() characters of the prompt.
    EXPECT_EQ(prompt.substr(prompt.size() - ending.size()), ending);
    EXPECT_EQ(associations().associateCalls, 0);
    EXPECT_FALSE(allOurs);
}

// An extension counts only when every entry for it was written.
TEST_F(FileAssociationsTest, AFailedWriteIsLoggedAndNeverCountsAsAssociated) {
    // Only .qthd is missing, and with every write failing, the single Yes produces one logged
    // error with source "112".
    associations().ours = {".qpkt", ".qsct", ".qtxt"};
    associations().writesFail = true;
    answers = {vbYes};
    bool allOurs = false;
    MakeFileAssociationsLFE(3, allOurs);
    EXPECT_FALSE(allOurs);
    ASSERT_EQ(recordedErrors().size(), 1u);
    EXPECT_EQ(recordedErrors()[0].source, "112");
    EXPECT_EQ(recordedErrors()[0].procedure, "FileAssociationCreateLFE");
}

// The typed extension is trimmed and given a leading full stop before the lookup, so "qpkt" and "
// .qpkt " both find ".qpkt"; blanks alone give an empty result.
TEST_F(FileAssociationsTest, TheAssociatedProgramIsAskedWithTheFullStopAdded) {
    associations().otherPrograms[".qpkt"] = "/usr/bin/other";
    EXPECT_EQ(AssociatedExecutableLFE("qpkt"), "/usr/bin/other");
    EXPECT_EQ(AssociatedExecutableLFE(" .qpkt "), "/usr/bin/other");
    EXPECT_EQ(AssociatedExecutableLFE("  "), "");
}

// The user's own choice wins unless the second argument is true, and the lookup ignores case and
// surrounding blanks.
TEST_F(FileAssociationsTest, OnlyAPlainExtensionIsAskedAboutAndTheUsersChoiceMayBeLeftOut) {
    associations().otherPrograms[".txt"] = "/usr/bin/system-editor";
    associations().userPrograms[".txt"] = "/home/me/bin/my-editor";
    for (const char* typed : {"txt", ".txt", "  txt  ", "TXT"}) {
        EXPECT_EQ(AssociatedExecutableLFE(typed), "/home/me/bin/my-editor") << typed;
        EXPECT_EQ(AssociatedExecutableLFE(typed, true), "/usr/bin/system-editor") << typed;
    }
    const int queries = associations().programQueries;
    // An empty text, a lone dot, a slash, a doubled dot, an inner blank, a semicolon, or 33
    // characters each give "" without querying the fake; the unchanged programQueries count proves
    // it.
    for (const std::string& typed :
         {std::string(), std::string("."), std::string("a/b"), std::string("..txt"), std::string("t xt"),
          std::string("txt;rm"), std::string(33, 'a')}) {
        EXPECT_EQ(AssociatedExecutableLFE(typed), "") << typed;
    }
    EXPECT_EQ(associations().programQueries, queries);
    // Letters, digits, '+', '-' and '_' count as plain, so this text is queried once and gives ""
    // because no program is known for it.
    EXPECT_EQ(AssociatedExecutableLFE("c++-_0"), "");  // plain: asked, unknown
    EXPECT_EQ(associations().programQueries, queries + 1);
}

// Each entry is matched by its text after the first blank and any run of blanks, case-sensitively,
// and the searched text is trimmed in place; an entry with no blank, such as "x", leaves empty
// text, so all-blank input trims to "" and finds index 1.
TEST_F(FileAssociationsTest, AComboEntryIsFoundByItsTextAfterTheFirstBlank) {
    const std::vector<std::string> entries = {"Script Demo", "x", "2    Other.qsct"};
    struct Case {
        std::string text;
        int index;
        std::string trimmed;
    };
    for (const Case& c : {Case{" Demo ", 0, "Demo"}, Case{"y", -1, "y"}, Case{"Other.qsct", 2, "Other.qsct"},
                          Case{"demo", -1, "demo"}, Case{"  ", 1, ""}}) {
        std::string text = c.text;
        EXPECT_EQ(ComboBoxListIndexFinderLFE(entries, text), c.index) << "'" << c.text << "'";
        EXPECT_EQ(text, c.trimmed);
    }
}

}  // namespace
}  // namespace quovix::test
