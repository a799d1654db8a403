// The copies without windows: the tiling maths, the position of a copy among
// the live copies, and the offer to start further copies (with the process
// starter's fake, so nothing is started).

#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "copies/QuovixCopiesStarter.h"
#include "engine/CopyTable.h"
#include "platform/FakeServices.h"
#include "platform/PlatformServices.h"
#include "services/prjMainState.h"
#include "support/TestEnvironment.h"

namespace quovix {
namespace {

// --- tiling

struct TilingCase {
    const char* what;
    long W, H, w, h;
    std::int32_t copies, position;
    std::optional<CopyWindowPlace> expected;
};

void PrintTo(const TilingCase& c, std::ostream* os) {
    *os << c.what;
}

class CopiesTiling : public ::testing::TestWithParam<TilingCase> {};

TEST_P(CopiesTiling, PlacesTheWindow) {
    const TilingCase& c = GetParam();
    const std::optional<CopyWindowPlace> place = tiledCopyPlace(c.W, c.H, c.w, c.h, c.copies, c.position);
    ASSERT_EQ(place.has_value(), c.expected.has_value());
    if (place) {
        EXPECT_EQ(place->left, c.expected->left);
        EXPECT_EQ(place->top, c.expected->top);
    }
}

// Screen 15000 by 12000 twips. A window of 3000 by 3000 fits 5 across and 4 down.
INSTANTIATE_TEST_SUITE_P(
    Cases, CopiesTiling,
    ::testing::Values(
        // Four in one row with gaps of a fifth of a window, the row centred vertically.
        TilingCase{"RowOfFourFirst", 15000, 12000, 3000, 3000, 4, 1, CopyWindowPlace{600, 4500}},
        TilingCase{"RowOfFourLast", 15000, 12000, 3000, 3000, 4, 4, CopyWindowPlace{11400, 4500}},
        // Nine: five across, two rows; position 9 is row 2, column 4.
        TilingCase{"NinePosition9", 15000, 12000, 3000, 3000, 9, 9, CopyWindowPlace{9000, 7000}},
        // Half the screen each way and six copies: two rows of three overlapping,
        // stepping half a window, the third ending at the right edge.
        TilingCase{"OverlapThirdOfRow1", 15000, 12000, 7500, 6000, 6, 3, CopyWindowPlace{7500, 0}},
        TilingCase{"OverlapFirstOfRow2", 15000, 12000, 7500, 6000, 6, 4, CopyWindowPlace{0, 6000}},
        // Half wide, two thirds high, three copies: one row stepping right and down,
        // the third ending at the right and bottom edges.
        TilingCase{"SingleRowSecond", 15000, 12000, 7500, 8000, 3, 2, CopyWindowPlace{3750, 2000}},
        TilingCase{"SingleRowThird", 15000, 12000, 7500, 8000, 3, 3, CopyWindowPlace{7500, 4000}},
        // Gaps are rounded, halves to even: across (10 - 6) / 3 gives 1, down (8 - 3) / 2 gives 2.
        TilingCase{"RoundingHalvesToEven", 10, 8, 3, 3, 2, 2, CopyWindowPlace{5, 2}},
        // Places it has none for leave the window where it is.
        TilingCase{"PositionZero", 15000, 12000, 3000, 3000, 4, 0, std::nullopt},
        TilingCase{"PositionBeyondTheCells", 15000, 12000, 3000, 3000, 4, 5, std::nullopt},
        TilingCase{"TallerThanTheScreen", 15000, 12000, 3000, 13000, 3, 1, std::nullopt},
        TilingCase{"WiderThanTheScreen", 15000, 12000, 16000, 3000, 3, 1, std::nullopt}),
    [](const ::testing::TestParamInfo<TilingCase>& info) { return std::string(info.param.what); });

TEST(CopiesTilingFit, CountsTheWindowsThatFitUpToSixtyFour) {
    EXPECT_EQ(copyWindowsThatFit(15000, 3000), 5);
    EXPECT_EQ(copyWindowsThatFit(14999, 3000), 4);
    EXPECT_EQ(copyWindowsThatFit(100, 200), 0);
    EXPECT_EQ(copyWindowsThatFit(15000, 10), 1);  // none up to 64 overruns the screen
}

// --- the copy table around one test

class CopiesWithTable : public ::testing::Test {
protected:
    void SetUp() override {
        tablePath = test::freshFolder("copies") + "/copy table";
        engine::useCopyTableFile(tablePath);
        platform::reset();
        hooks::resetAll();
        resetCopiesState();
        clearRecordedErrors();
        hooks::setQuestionSink([this](const QuestionRequest& request) {
            questions.push_back(request.prompt);
            return answer;
        });
        setCopiesWindowHooks({[this](bool on) { skipTimer.push_back(on); }, [this] { return seqntSimul; }});
    }
    void TearDown() override {
        resetCopiesState();
        hooks::resetAll();
        platform::reset();
        engine::useCopyTableFile("");
        lngCopyNumberGP = 0;
        clearRecordedErrors();
    }

    // Another copy in the table: one that still runs (this test's parent
    // process) or one that has ended (a process that is gone).
    std::int32_t otherCopy(bool live) {
        engine::CopyTable table(tablePath);
        const engine::ProcessIdentity self = engine::ProcessIdentity::current();
        const engine::ProcessIdentity gone{self.pid, self.startTime + 1};
        return table.takeCopyNumber(live ? engine::ProcessIdentity::of(::getppid()) : gone);
    }
    void takeOwnNumber() { lngCopyNumberGP = engine::TakeCopyNumber(); }

    std::string tablePath;
    std::vector<std::string> questions;
    std::vector<bool> skipTimer;
    int answer = vbNo;
    std::int32_t seqntSimul = 0;
};

TEST_F(CopiesWithTable, PositionCountsTheLiveCopiesUpToThisOne) {
    EXPECT_EQ(otherCopy(true), 1);
    EXPECT_EQ(otherCopy(false), 2);
    takeOwnNumber();
    ASSERT_EQ(lngCopyNumberGP, 3);
    EXPECT_EQ(PositionOfCopyInSequencePQC(), 2);

    // Once marked ended, a copy gets the count of live copies below it.
    engine::CopyStatusReadWrite(1, lngCopyNumberGP, -1);
    EXPECT_EQ(PositionOfCopyInSequencePQC(), 1);
}

// --- the offer

TEST_F(CopiesWithTable, NoOfferOnOneCoreOrWithTwoCopiesRunning) {
    takeOwnNumber();
    platform::fakes().system.processors = 1;
    GenerateQuovixCopiesPQC();
    EXPECT_TRUE(questions.empty());

    platform::fakes().system.processors = 4;
    otherCopy(true);
    GenerateQuovixCopiesPQC();
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(copiesOfferState(), 0);
}

TEST_F(CopiesWithTable, TheQuestionNamesTheCopiesAndAnsweringNoEndsTheOffer) {
    takeOwnNumber();
    platform::fakes().system.processors = 4;
    GenerateQuovixCopiesPQC();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(
        questions[0],
        "You have a Processor with 4 cores. \r\n\r\nIt would be efficient to run a total of \r\n4 copies of "
        "QUOVIX.\r\n\r\nWould you like to run 4 copies of QUOVIX?\r\n\r\nIf you would like to run fewer, "
        "then "
        "just kill \r\nsome of the copies!\r\n\r\nWhat follows may look messy but please be \r\npatient and "
        "do "
        "not interfere!\r\n");
    EXPECT_EQ(copiesOfferState(), 1);
    EXPECT_EQ(skipTimer, (std::vector<bool>{true, false}));
    EXPECT_TRUE(platform::fakes().processes.started.empty());

    // The offer is made once in the life of the process.
    GenerateQuovixCopiesPQC();
    EXPECT_EQ(questions.size(), 1u);
}

TEST_F(CopiesWithTable, TheQuestionsWording) {
    EXPECT_EQ(copiesOfferQuestion(2, 2, 2).find("kill"), std::string::npos);
    EXPECT_EQ(copiesOfferQuestion(3, 3, 1),
              "You have a Processor with 3 cores and it would \r\nbe efficient to run a total of 3 copies of "
              "QUOVIX.\r\n\r\nHaving said that, you are carrying out sequential \r\nprocessing of more than "
              "one Sub "
              "Method and you \r\nmay find that running multiple copies of QUOVIX \r\nis confusing in these "
              "circumstance.\r\n\r\nWould you like to run 3 copies of QUOVIX?\r\n");
    // More cores than the copy table holds: the offer is for as many as it holds.
    EXPECT_EQ(copiesOfferTotal(100), engine::COPIES_MAX);
    takeOwnNumber();
    platform::fakes().system.processors = 100;
    GenerateQuovixCopiesPQC();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].find("Processor with 100 cores"), std::string::npos);
    EXPECT_NE(questions[0].find("Would you like to run 64 copies"), std::string::npos);
}

TEST_F(CopiesWithTable, AnUnknownProcessControlChoiceIsAnInternalError) {
    takeOwnNumber();
    seqntSimul = 3;
    GenerateQuovixCopiesPQC();
    EXPECT_TRUE(questions.empty());
    ASSERT_EQ(recordedErrors().size(), 1u);
    EXPECT_EQ(recordedErrors()[0].number, 800);
    EXPECT_EQ(recordedErrors()[0].description, " in GenerateQuovixCopiesPQC");
    EXPECT_EQ(recordedErrors()[0].procedure, "GenerateQuovixCopiesPQC");
    EXPECT_EQ(copiesOfferState(), 0);
}

// Copies 2 and 3 ran and ended, so the table has given out three numbers: the
// copies started now take 4 and 5, and their statuses are written there.
TEST_F(CopiesWithTable, YesStartsTheMissingCopiesUnderTheNumbersTheyWillTake) {
    takeOwnNumber();
    ASSERT_EQ(lngCopyNumberGP, 1);
    otherCopy(false);
    otherCopy(false);
    platform::fakes().system.processors = 3;
    answer = vbYes;
    GenerateQuovixCopiesPQC();

    EXPECT_EQ(platform::fakes().processes.started, (std::vector<std::vector<std::string>>{{}, {}}));
    EXPECT_EQ(copiesOfferState(), 3);
    EXPECT_EQ(engine::CopyStatusReadWrite(0, 1, 0), 0);
    EXPECT_EQ(engine::CopyStatusReadWrite(0, 2, 0), -1);
    EXPECT_EQ(engine::CopyStatusReadWrite(0, 3, 0), -1);
    EXPECT_EQ(engine::CopyStatusReadWrite(0, 4, 0), 1);
    EXPECT_EQ(engine::CopyStatusReadWrite(0, 5, 0), 1);
    EXPECT_EQ(skipTimer, (std::vector<bool>{true, false}));
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(CopiesWithTable, AProgramThatCannotStartEndsTheStartingWithoutAGhostCopy) {
    takeOwnNumber();
    platform::fakes().system.processors = 3;
    platform::fakes().processes.result = false;
    answer = vbYes;
    GenerateQuovixCopiesPQC();

    EXPECT_EQ(platform::fakes().processes.started.size(), 1u);
    EXPECT_EQ(engine::CopyStatusReadWrite(0, 2, 0), -1);
    ASSERT_EQ(recordedErrors().size(), 1u);
    EXPECT_EQ(recordedErrors()[0].procedure, "GenerateQuovixCopiesPQC");
    EXPECT_EQ(skipTimer, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace quovix
