/*
 * Checks Reception's rules as plain functions, with no window shown: the decision Continue takes
 * from a copy's state, the explanation text for each place, the location names and the vetting
 * advice text. Each test feeds values straight into a ReceptionRules function and compares the
 * decision or string it returns.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/ReceptionRules.h"

namespace quovix::test {
namespace {

// In these rows, vet is true only for WorkshopOrFactory on copy 1, and not for a critical walk
// back or a walk back under script mode 2. vettingAdvice also needs level 0 or 1, so Expert (2)
// and no level (-1) get none. endWalkBack is false only in the rows with a critical walk back or a
// nonzero script mode.
TEST(ReceptionRules, ContinueEndsTheWalkBackAndVetsOnlyTheWorkshopAndFactoryOfTheFirstCopy) {
    using T = ReceptionTarget;
    struct Row {
        ReceptionContinueState state;
        bool endWalkBack, vet, advice;
    };
    const Row rows[] = {
        // target, copy, walking back, critical, script, level
        {{T::WorkshopOrFactory, 1, false, false, 0, 0}, true, true, true},
        {{T::WorkshopOrFactory, 1, false, false, 0, 1}, true, true, true},
        {{T::WorkshopOrFactory, 1, false, false, 0, 2}, true, true, false},   // Expert: no advice
        {{T::WorkshopOrFactory, 1, false, false, 0, -1}, true, true, false},  // no level ticked
        {{T::WorkshopOrFactory, 2, false, false, 0, 0}, true, false, false},  // a later copy
        {{T::WorkshopOrFactory, 1, true, true, 0, 0}, false, false, false},   // critical walk back
        {{T::WorkshopOrFactory, 1, true, false, 2, 0}, false, false, false},  // script played
        {{T::WorkshopOrFactory, 1, true, false, 0, 0}, true, true, true},     // the walk back ends first
        {{T::WorkshopOrFactory, 1, false, false, 1, 0}, false, true, true},   // recording: no walk to end
        {{T::Library, 1, false, false, 0, 0}, true, false, false},
        {{T::Other, 1, true, false, 0, 0}, true, false, false},
    };
    for (const Row& row : rows) {
        const ReceptionContinueDecision decision = receptionContinueDecision(row.state);
        // The row's index in the table labels any failure.
        SCOPED_TRACE(&row - rows);
        EXPECT_EQ(decision.endWalkBack, row.endWalkBack);
        EXPECT_EQ(decision.vet, row.vet);
        EXPECT_EQ(decision.vettingAdvice, row.advice);
    }
}

// Each place's text must hold at least one paragraph break and no empty paragraph, which a run of
// three CRLFs would mean.
TEST(ReceptionRules, ExplanationsAreParagraphsEndingWithTheVerdict) {
    const std::string logPath = "/home/user/QUOVIX/Error Log/Error Log.qtxt";
    for (int place = 0; place < kReceptionPlaceCount; ++place) {
        const std::string text = receptionExplanation(place, logPath);
        EXPECT_NE(text.find("\r\n\r\n"), std::string::npos) << place;
        EXPECT_EQ(text.find("\r\n\r\n\r\n"), std::string::npos) << place;
    }
    EXPECT_EQ(receptionExplanation(kReceptionStores, logPath),
              "In the Stores you can view stored Starting Positions ('Static Trials'), stored 'Dynamic "
              "Trials' and also the results of Simulations which have been saved to disk.\r\n\r\n"
              "THIS IS A GOOD PLACE TO START.");
    const std::string qualityControl = receptionExplanation(kReceptionQualityControl, logPath);
    EXPECT_NE(qualityControl.find("file is here:\r\n\r\n" + logPath + "\r\n\r\n"), std::string::npos);
    EXPECT_EQ(qualityControl.find("mail"), std::string::npos) << "no addressee";
    // rfind with start position 0 can match only at the front, so this is a starts-with check.
    EXPECT_EQ(
        receptionExplanation(kReceptionLaboratory, logPath).rfind("In the Laboratory you can dissect", 0),
        0u);
    EXPECT_NE(receptionExplanation(kReceptionFactory, logPath)
                  .find("same facilities. \r\n\r\nIn the Factory you can organise"),
              std::string::npos);
    // Indices outside the nine places, above or below, fall back to the prompt Reception shows
    // before any tick.
    EXPECT_EQ(receptionExplanation(9, logPath), "Click an Option Button to see the explanation");
    EXPECT_EQ(receptionExplanation(-1, logPath), "Click an Option Button to see the explanation");
}

// The names follow their own index order, which differs from Reception's place indices, and both 9
// and -1 give Error.
TEST(ReceptionRules, LocationNamesKeepTheirOwnOrder) {
    const char* names[] = {"Stores",       "Workshop", "Factory", "Dark Room",      "Library",
                           "Line Library", "Airlock",  "Office",  "Quality Control"};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(LocationName(i), names[i]);
    EXPECT_EQ(LocationName(9), "Error");
    EXPECT_EQ(LocationName(-1), "Error");
}

TEST(ReceptionRules, TheVettingAdviceKeepsItsWordsAndEndsWithTheSuffix) {
    const std::string advice = receptionVettingAdvice("SUFFIX");
    EXPECT_NE(advice.find("If any errors are detected you will be given"), std::string::npos);
    EXPECT_NE(advice.find("Indeed you will be forced to correct them"), std::string::npos);
    EXPECT_NE(advice.find("QUOVIX again.\r\n\r\nAny errors detected here"), std::string::npos);
    EXPECT_NE(advice.find("which is at fault.\r\n\r\nSUFFIX"), std::string::npos);
    // The suffix must close the text, with nothing after it.
    EXPECT_EQ(advice.substr(advice.size() - 6), "SUFFIX");
}

}  // namespace
}  // namespace quovix::test
