// The rules of the Workshop and of the dynamic trial generator window.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/ErrorReport.h"
#include "trials/DynamicGeneratorRules.h"
#include "trials/WorkshopRules.h"

namespace quovix::test {
namespace {

// Modes 0 to 2 are the only valid indexes, and anything else gives no mode. Both static modes use
// method class 11 and the dynamic mode uses 21. A change flag of nullopt means the mode leaves the
// existing flag as it was.
TEST(WorkshopRules, EachModeSetsItsClassFolderFlagCaptionAndStepThree) {
    const std::optional<WorkshopMode> amend = workshopMode(0);
    const std::optional<WorkshopMode> createStatic = workshopMode(1);
    const std::optional<WorkshopMode> createDynamic = workshopMode(2);
    ASSERT_TRUE(amend && createStatic && createDynamic);
    EXPECT_EQ(amend->methodClass, 11);
    EXPECT_EQ(createStatic->methodClass, 11);
    EXPECT_EQ(createDynamic->methodClass, 21);
    EXPECT_EQ(amend->trialFolder, "Static");
    EXPECT_EQ(createStatic->trialFolder, "");
    EXPECT_EQ(createDynamic->trialFolder, "Static");
    EXPECT_EQ(amend->changeAllowed, true);
    EXPECT_EQ(createStatic->changeAllowed, false);
    EXPECT_EQ(createDynamic->changeAllowed, std::nullopt) << "left as it was";
    EXPECT_EQ(amend->step2Caption, "  Step 2   Select an Environment with STATIC Starting Positions  ");
    EXPECT_EQ(createStatic->step2Caption,
              "  Step 2   Select an Environment in which to Save the STATIC Trial  ");
    EXPECT_EQ(createDynamic->step2Caption,
              "  Step 2   Select an Environment in which to Save the Dynamic Trial  ");
    EXPECT_TRUE(amend->step3Shown);
    EXPECT_FALSE(createStatic->step3Shown);
    EXPECT_TRUE(createDynamic->step3Shown);
    EXPECT_EQ(amend->fileBoxText, "Please select a FILE of saved STATIC Starting Positions");
    EXPECT_EQ(createDynamic->fileBoxText, std::nullopt);
    // Index 3 is one past the last mode and -1 is below the first, so both must give an empty
    // optional.
    EXPECT_FALSE(workshopMode(3));
    EXPECT_FALSE(workshopMode(-1));
}

// The first WorkshopHeight holds the button frame top and form height taken at load. With step
// three shown, both stay as loaded (5520, 6735). With it hidden, the same inputs 4200 and 1000
// give 4300 and 6050.
TEST(WorkshopRules, HidingStepThreeRaisesTheButtonsAndShortensTheWindow) {
    const WorkshopHeight atLoad{5520, 6735};
    const WorkshopHeight hidden = workshopHeight(false, atLoad, 4200, 1000);
    EXPECT_EQ(hidden.buttonFrameTop, 4300);
    EXPECT_EQ(hidden.formHeight, 6050);
    const WorkshopHeight shown = workshopHeight(true, atLoad, 4200, 1000);
    EXPECT_EQ(shown.buttonFrameTop, 5520);
    EXPECT_EQ(shown.formHeight, 6735);
}

TEST(WorkshopRules, DisplayColoursComeOnlyFromPropertiesNamedExactlySo) {
    clearRecordedErrors();
    const WorkshopDisplayColours colours =
        environmentDisplayColours({"", "West", "clrbck", "ClrBck", "ClrFr"}, {0, 4.7, 99, 2.5, 3.5});
    EXPECT_EQ(colours.background, 2) << "halves to even";
    EXPECT_EQ(colours.foreground, 4);
    // "clrbck" and "CLRFR" differ only in case from the accepted names, so neither colour is
    // found.
    EXPECT_FALSE(environmentDisplayColours({"", "clrbck", "CLRFR"}, {0, 1, 2}).background.has_value());

    // 16777216 is one past the largest colour accepted (16777215), and -1 is below zero. Each
    // refusal is recorded as its own error, which gives two, the first with source "112".
    const WorkshopDisplayColours refused =
        environmentDisplayColours({"", "ClrBck", "ClrFr"}, {0, 16777216, -1});
    EXPECT_FALSE(refused.background.has_value());
    EXPECT_FALSE(refused.foreground.has_value());
    ASSERT_EQ(recordedErrors().size(), 2u);
    EXPECT_EQ(recordedErrors()[0].source, "112");
    EXPECT_EQ(environmentDisplayColours({"", "ClrBck"}, {0, 16777215}).background, 16777215);
    // NaN passes no range test, so it gives no colour either.
    EXPECT_FALSE(environmentDisplayColours({"", "ClrBck"}, {0, std::nan("")}).background.has_value());
    clearRecordedErrors();
}

// Mode 1 always goes to the starting states. Modes 0 and 2 go to the associations form when the
// second argument is false; when it is true, they go straight to the amend display or to the
// generator. An unknown mode goes nowhere.
TEST(WorkshopRules, ContinueGoesThroughTheAssociationsOnlyWhereTheDisplayNeedsThem) {
    EXPECT_EQ(workshopRoute(0, true), WorkshopRoute::amendOnDisplay);
    EXPECT_EQ(workshopRoute(0, false), WorkshopRoute::associations);
    EXPECT_EQ(workshopRoute(1, false), WorkshopRoute::startingStates);
    EXPECT_EQ(workshopRoute(1, true), WorkshopRoute::startingStates);
    EXPECT_EQ(workshopRoute(2, true), WorkshopRoute::dynamicGenerator);
    EXPECT_EQ(workshopRoute(2, false), WorkshopRoute::associations);
    EXPECT_EQ(workshopRoute(-1, true), WorkshopRoute::none);
}

TEST(WorkshopRules, TheMouseAdviceAndTheRefusedFileSayWhatTheUserCanDo) {
    const std::string advice = workshopMouseAdviceText();
    // rfind at position 0 checks for a prefix. The advice uses CRLF line breaks throughout.
    EXPECT_EQ(advice.rfind("You can carry out the following actions with your mouse:\r\n\r\n1. Move", 0), 0u);
    EXPECT_NE(
        advice.find("INWARDS\r\n\r\nAny changes you have made will then be saved when you leave by using the "
                    "Escape Button or pressing 'End QUOVIX'"),
        std::string::npos);
    EXPECT_EQ(workshopUnreadableFileMessage("x.qpkt"),
              "QUOVIX cannot read the trial file 'x.qpkt'. Please choose another file");
}

// Each added row adds 840 to both values. Seven rows give a height of 5160 + 6 × 840 = 10200, and
// the seventh row's top is 2640 + 6 × 840 = 7680.
TEST(DynamicGeneratorRules, TheWindowGrowsOneRowAtATime) {
    EXPECT_EQ(generatorFormHeight(1), 5160);
    EXPECT_EQ(generatorFormHeight(2), 6000);
    EXPECT_EQ(generatorFormHeight(7), 10200);
    EXPECT_EQ(generatorRowTop(1), 2640);
    EXPECT_EQ(generatorRowTop(7), 7680);
}

// Entry 0 of the names list is never offered. Matching against taken names is case-sensitive, so
// "bluball" frees nothing, and the placeholder "Choose an Object" is ignored.
TEST(DynamicGeneratorRules, RowsOfferTheObjectsLeftAndDestinationsOtherThanTheirOwn) {
    const std::vector<std::string> names = {"", "RedBall", "BluBall", "GrnBall"};
    EXPECT_EQ(freeObjects(names, {}), (std::vector<std::string>{"RedBall", "BluBall", "GrnBall"}));
    EXPECT_EQ(freeObjects(names, {"BluBall"}), (std::vector<std::string>{"RedBall", "GrnBall"}));
    EXPECT_EQ(freeObjects(names, {"bluball", "Choose an Object"}),
              (std::vector<std::string>{"RedBall", "BluBall", "GrnBall"}));
    EXPECT_TRUE(freeObjects(names, {"RedBall", "GrnBall", "BluBall"}).empty());
    EXPECT_EQ(destinationObjects(names, "BluBall"), (std::vector<std::string>{"RedBall", "GrnBall"}));
}

// Destination actions need the destination flag set, even when degrees text is present. Number
// actions need non-empty text, and "0" counts as filled. An unknown action is never confirmable.
TEST(DynamicGeneratorRules, ARowCanBeConfirmedOnceItsThirdBoxIsFilled) {
    EXPECT_FALSE(rowConfirmAvailable(kActionTowards, false, "270"));
    EXPECT_TRUE(rowConfirmAvailable(kActionAntiClockwiseOrbit, true, ""));
    EXPECT_TRUE(rowConfirmAvailable(kActionAngle, false, "0"));
    EXPECT_FALSE(rowConfirmAvailable(kActionExpand, true, ""));
    EXPECT_FALSE(rowConfirmAvailable(-1, true, "2"));
    // A second argument of 0 never reveals a row, and neither does a confirmation on row 7.
    EXPECT_TRUE(confirmRevealsRow(1, 1));
    EXPECT_FALSE(confirmRevealsRow(3, 0)) << "no dead row";
    EXPECT_FALSE(confirmRevealsRow(7, 3));
    EXPECT_EQ(actionNumberDefault(kActionAngle), "270");
    EXPECT_EQ(actionNumberDefault(kActionExpand), "2");
    EXPECT_EQ(generatorActionTexts().size(), 8u);
    EXPECT_EQ(generatorActionTexts()[3], "in a clockwise orbit around the");
}

// The static set is named only when its trial count is below the limit of 20.
TEST(DynamicGeneratorRules, StepOneSaysTheLimitsAndNamesTheStaticSetWhenItIsSmaller) {
    EXPECT_EQ(generatorTrialsMessage(20),
              "Please set the Number of Trials at an integer value between 1 and 20");
    EXPECT_EQ(generatorTrialsMessage(10),
              "Please set the Number of Trials at an integer value between 1 and 10. You can, in principle, "
              "have up "
              "to 20 Trials but the Static Trial you have used as a starting point only has 10 Trials.");
    EXPECT_EQ(generatorStepsMessage(),
              "Please set the Number of Steps at an integer value between 1 and 100");
    std::int32_t number = 0;
    // A value is accepted only if it is an integer from 1 to the given limit; it is then written
    // to number. "0" is below the range, "11" is above a limit of 10, and "" and "+" are not
    // numbers.
    EXPECT_TRUE(stepOneNumberAccepted("12", 20, number));
    EXPECT_EQ(number, 12);
    EXPECT_FALSE(stepOneNumberAccepted("0", 20, number));
    EXPECT_FALSE(stepOneNumberAccepted("11", 10, number));
    EXPECT_FALSE(stepOneNumberAccepted("", 10, number));
    EXPECT_FALSE(stepOneNumberAccepted("+", 10, number));
}

}  // namespace
}  // namespace quovix::test
