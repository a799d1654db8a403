// The Environment a Method file is reviewed in: where the Method compiles in
// the first-run Library, and the choice among the Environments that fit.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "factory_run/ReviewEnvironment.h"
#include "language/CurrentEnvironment.h"
#include "language/EnvironmentService.h"
#include "language/LanguageEnvFixture.h"

namespace quovix::test {
namespace {

// A class-1 Method that calls the Playground's SquareRoot, as a listing gives it.
const std::string kReviewEnvironmentSquareRoot =
    "Private Function Double(ByVal R As Double) As Double\r\n  'Problem Description: '01    Double'\r\n"
    "\r\n  1:   ax = SquareRoot(R)   ' a comment\r\n  2:   ax = ax + ax\r\n\r\n  Out: Double = ax\r\n"
    "\r\nEnd Function\r\n\r\n";
// One that uses no Environment's names.
const std::string kReviewEnvironmentPlain = "1: ax = R + R\r\n2: ax = ax * ax\r\n";

// Fixture on the language environment that makes class 1 current and lists the Environments
// permitting it. It asserts exactly two, which the tests below expect to be VrtlEnv then
// Playground.
class ReviewEnvironmentTest : public LanguageEnvTest {
protected:
    void SetUp() override {
        LanguageEnvTest::SetUp();
        lngMethodClassGP = 1;
        // These list items go straight to reviewEnvironmentFits. Fits come back in the same order,
        // each carrying its listItem.
        listed = FillEnvironmentComboBox(1);
        ASSERT_EQ(listed.size(), 2u);
    }

    // Reduces fits to their compile flags so a whole result compares in one check.
    static std::vector<bool> compiling(const std::vector<ReviewEnvironmentFit>& fits) {
        std::vector<bool> flags;
        for (const ReviewEnvironmentFit& fit : fits) flags.push_back(fit.compiles);
        return flags;
    }

    std::vector<std::string> listed;
};

TEST_F(ReviewEnvironmentTest, AMethodCompilesOnlyWhereTheNamesItUsesExistAndNothingIsShown) {
    const std::vector<ReviewEnvironmentFit> fits =
        reviewEnvironmentFits(listed, kReviewEnvironmentSquareRoot, 1);
    ASSERT_EQ(fits.size(), 2u);
    // Fits follow the listed order, so index 0 is VrtlEnv and index 1 is Playground.
    EXPECT_EQ(compiling(fits), (std::vector<bool>{false, true})) << "SquareRoot is the Playground's";
    EXPECT_EQ(fits[0].shortName, "VrtlEnv");
    EXPECT_EQ(fits[1].shortName, "Playground");
    EXPECT_EQ(fits[1].identifier, "100-000-001");
    EXPECT_EQ(fits[1].name, "Playground");
    EXPECT_EQ(fits[0].name, "Virtual Environment");
    EXPECT_EQ(fits[1].listItem, listed[1]);

    // A Method that uses no Environment's names compiles in both, and an unknown name compiles in
    // neither.
    EXPECT_EQ(compiling(reviewEnvironmentFits(listed, kReviewEnvironmentPlain, 1)),
              (std::vector<bool>{true, true}));
    EXPECT_EQ(compiling(reviewEnvironmentFits(listed, "1: ax = nonsense here\r\n", 1)),
              (std::vector<bool>{false, false}));

    // The streamed front() is evaluated only when the check fails, that is, only when the vector
    // is not empty.
    EXPECT_TRUE(advice.shown.empty()) << advice.shown.front().text;
    EXPECT_TRUE(recordedErrors().empty()) << recordedErrors().front().handlerText();
    // Fitting compiles in each Environment yet leaves no Environment current and the class
    // unchanged.
    EXPECT_TRUE(CurrentQuosGP.strEnvironmentID.empty()) << "no Environment was chosen, none is left";
    EXPECT_EQ(lngMethodClassGP, 1);
}

TEST_F(ReviewEnvironmentTest, TheCurrentEnvironmentAndItsCompiledMethodsAreLeftAsTheyWere) {
    // VrtlEnv is made current and its Methods compiled. The record and the whole instruction table
    // are copied so the check afterwards can show that fitting the Method elsewhere restores both.
    ASSERT_TRUE(CurrentQuosCreation("VrtlEnv"));
    ASSERT_TRUE(FillCurrentMethodArray());
    const CurrentQuosRecord before = CurrentQuosGP;
    const std::vector<std::int32_t> compiledBefore(
        lngMethodInstructionsGP.data(), lngMethodInstructionsGP.data() + MethodInstructionTable::kSize);
    // Advice from the setup is cleared so only advice shown during fitting would count.
    advice.shown.clear();

    reviewEnvironmentFits(listed, kReviewEnvironmentSquareRoot, 1);

    EXPECT_EQ(CurrentQuosGP.strEnvironmentID, before.strEnvironmentID);
    EXPECT_EQ(CurrentQuosGP.strMethodIDs, before.strMethodIDs);
    EXPECT_EQ(CurrentQuosGP.lngMethodLines, before.lngMethodLines);
    EXPECT_EQ(strEnvironmentNameGP, "VrtlEnv");
    EXPECT_TRUE(std::equal(compiledBefore.begin(), compiledBefore.end(), lngMethodInstructionsGP.data()));
    EXPECT_TRUE(advice.shown.empty());
}

TEST(ReviewEnvironmentText, TheProblemTitleAndTheEnvironmentsItNames) {
    // The title is the quoted text after "Problem Description:", quotes kept. A Method without
    // that comment gives "".
    EXPECT_EQ(reviewProblemTitle(kReviewEnvironmentSquareRoot), "'01    Double'");
    EXPECT_EQ(reviewProblemTitle(kReviewEnvironmentPlain), "");

    ReviewEnvironmentFit playground;
    playground.shortName = "Playground";
    playground.name = "The Big Playground";
    ReviewEnvironmentFit virtualOne;
    virtualOne.shortName = "VrtlEnv";
    virtualOne.name = "Virtual Environment";
    struct Case {
        const char* title;
        bool playground;
        bool virtualOne;
    };
    // From these cases, a title names an Environment by its short or full name in any letter case,
    // but only as a whole word. "Playgrounds" does not match, "(Playground)" does, and "virtual
    // environment" matches the full name.
    for (const Case& c :
         {Case{"'Moves in the playground'", true, false}, Case{"Object 1 is 03 (Playground)", true, false},
          Case{"'Playgrounds'", false, false}, Case{"'Runs in the virtual environment'", false, true},
          Case{"'01    Double'", false, false}, Case{"", false, false}}) {
        EXPECT_EQ(titleNamesEnvironment(c.title, playground), c.playground) << c.title;
        EXPECT_EQ(titleNamesEnvironment(c.title, virtualOne), c.virtualOne) << c.title;
    }
}

// The choice among Environments whose fit is given, the user's answers scripted.
class ReviewEnvironmentChoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Prompts with only an OK button are kept as messages and answered OK. Every other prompt
        // must be Yes/No/Cancel under the standard title; it is answered from the front of
        // `answers`, or with Cancel once they run out.
        hooks::setQuestionSink([this](const QuestionRequest& request) {
            if (request.buttons == vbOKOnly) {
                messages.push_back(request.prompt);
                return static_cast<int>(vbOK);
            }
            questions.push_back(request.prompt);
            EXPECT_EQ(request.buttons, vbYesNoCancel);
            EXPECT_EQ(request.title, kMessageBoxTitle);
            if (answers.empty()) return static_cast<int>(vbCancel);
            const int answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        });
    }
    void TearDown() override { hooks::resetAll(); }

    // Environments E0, E1, ... of which those flagged compile.
    static std::vector<ReviewEnvironmentFit> fitsOf(const std::vector<bool>& compiles) {
        std::vector<ReviewEnvironmentFit> fits;
        for (std::size_t i = 0; i < compiles.size(); ++i) {
            ReviewEnvironmentFit fit;
            fit.shortName = "E" + std::to_string(i);
            fit.identifier = "100-000-00" + std::to_string(i);
            fit.compiles = compiles[i];
            fits.push_back(fit);
        }
        return fits;
    }

    std::vector<int> answers;
    std::vector<std::string> questions;
    std::vector<std::string> messages;
};

TEST_F(ReviewEnvironmentChoiceTest, TheRulesInTheirOrder) {
    struct Case {
        const char* name;
        std::vector<bool> compiles;
        const char* title;
        int chosen;
    };
    const std::vector<bool> all8(8, true);
    // The rules, in order: a single fitting Environment is taken. A title naming a fitting one
    // comes next, and one naming an Environment that does not fit is ignored. When all fit, index
    // 6 is taken if there are at least seven, otherwise index 0. None of these cases asks
    // anything.
    const Case cases[] = {
        {"only one fits", {false, true, false}, "", 1},
        {"the title names one that fits", {true, true, false}, "'Runs in E1'", 1},
        {"a title naming one that does not fit counts for nothing", {false, true}, "'Runs in E0'", 1},
        {"all fit: the seventh", all8, "", 6},
        {"all fit, fewer than seven: the first", {true, true}, "", 0},
        {"the title outweighs the usual choice", all8, "'E3'", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        questions.clear();
        messages.clear();
        EXPECT_EQ(reviewEnvironmentChoice(fitsOf(c.compiles), c.title, 1), c.chosen);
        EXPECT_TRUE(questions.empty());
        EXPECT_TRUE(messages.empty());
    }
}

TEST_F(ReviewEnvironmentChoiceTest, NoneFitsAndTheUserIsTold) {
    // With no fit the result is -1 and one message names the class.
    EXPECT_EQ(reviewEnvironmentChoice(fitsOf({false, false}), "", 2), -1);
    EXPECT_EQ(messages, std::vector<std::string>{
                            "This Method does not compile in any Environment of the Library that permits a "
                            "Class 2 Method, so it cannot be reviewed."});
    messages.clear();
    // An empty list also gives -1 but shows nothing.
    EXPECT_EQ(reviewEnvironmentChoice({}, "", 2), -1);
    EXPECT_TRUE(messages.empty()) << "the caller says that no Environment permits the class";
}

TEST_F(ReviewEnvironmentChoiceTest, WhenSeveralFitTheUserIsAskedOneAfterAnother) {
    // Only E0, E2 and E3 compile, so E1 is never offered. No to E0 and then Yes to E2 returns 2,
    // an index into `fits`.
    const std::vector<ReviewEnvironmentFit> fits = fitsOf({true, false, true, true});
    answers = {vbNo, vbYes};
    EXPECT_EQ(reviewEnvironmentChoice(fits, "", 1), 2);
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0],
              "This Method compiles in more than one Environment that permits a Class 1 Method.\r\n\r\n"
              "Review it in the Environment 'E0' (100-000-000)?\r\n\r\n"
              "Yes: review it in this Environment\r\nNo: offer the next Environment\r\n"
              "Cancel: do not review it");
    EXPECT_NE(questions[1].find("'E2' (100-000-002)"), std::string::npos);

    questions.clear();
    // Cancel ends the offers after the first question, with -1 and no message.
    answers = {vbCancel};
    EXPECT_EQ(reviewEnvironmentChoice(fits, "", 1), -1);
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_TRUE(messages.empty());

    questions.clear();
    // Declining all three fitting Environments returns -1 and then tells the user once.
    answers = {vbNo, vbNo, vbNo};
    EXPECT_EQ(reviewEnvironmentChoice(fits, "", 1), -1);
    EXPECT_EQ(questions.size(), 3u);
    EXPECT_EQ(messages,
              std::vector<std::string>{"No Environment was chosen, so this Method is not reviewed."});
}

}  // namespace
}  // namespace quovix::test
