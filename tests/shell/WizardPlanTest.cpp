/*
 * Checks the Wizard's plan builder on its own, with no windows. For each to-do, action and class
 * it compares the steps of the plan with an expected table and counts its pauses. It also checks
 * the captions, the rules that enable Continue and the class frame, and the closing messages.
 * written() turns a plan into short text, one token per step with the closing after a bar, so each
 * expected plan fits on one line of a table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/WizardPlan.h"

namespace quovix::test {
namespace {

// A plan written out step by step: "R0" Reception place 0 with Continue,
// "R0i" with Information, "R2!" going on only once the workplace is shown,
// "p" a pause, then the driven controls; the closing message last.
std::string written(const WizardPlan& plan) {
    std::string text;
    // Tokens are joined by single spaces, with none before the first token.
    for (const WizardStep& step : plan.steps) {
        if (!text.empty()) text += ' ';
        const std::string value = std::to_string(step.value);
        switch (step.kind) {
            case WizardStepKind::Reception:
                // A Reception step writes its place number. It adds "i" when Information is
                // pressed instead of Continue, and "!" when the step waits for the workplace to be
                // shown. For example, place 2 with Continue that waits gives "R2!".
                text += "R" + value + (step.button == WizardReceptionButton::Information ? "i" : "") +
                        (step.onlyIfWorkplaceShown ? "!" : "");
                break;
            case WizardStepKind::Pause:
                text += "p";
                break;
            case WizardStepKind::StoresRunMode:
                text += "stores" + value;
                break;
            case WizardStepKind::ProgramConstants:
                text += "constants";
                break;
            case WizardStepKind::LibraryKind:
                text += "kind" + value;
                break;
            case WizardStepKind::LibraryListClick:
                text += "click";
                break;
            case WizardStepKind::LibraryAction:
                text += "action" + value;
                break;
            case WizardStepKind::LibraryNameBox:
                // The name-box step writes "name" for a value of 1 and "blank" for any other
                // value.
                text += value == "1" ? "name" : "blank";
                break;
            case WizardStepKind::WorkshopRunMode:
                text += "workshop" + value;
                break;
            case WizardStepKind::FactoryScript:
                text += "script";
                break;
            case WizardStepKind::FactoryGeneralClass:
                text += "general" + value;
                break;
            case WizardStepKind::FactorySpecificClass:
                text += "specific" + value;
                break;
            case WizardStepKind::GoToReception:
                text += "reception";
                break;
        }
    }
    // The closing is chosen by its integer value: 0 adds nothing, 1 adds " | short" and 2 adds " |
    // long".
    const char* closings[] = {"", " | short", " | long"};
    return text + closings[static_cast<int>(plan.closing)];
}

// Each row gives a to-do and an action with no class chosen. Both to-do 4 rows give only
// "reception", so Go to Reception ignores any action ticked.
TEST(WizardPlan, EveryActionOfEveryToDoFollowsTheActionTable) {
    struct Row {
        int todo, action;
        const char* plan;
    };
    const Row rows[] = {
        {0, 0, "R0 p stores0 | long"},
        {0, 1, "R0 p stores1 | long"},
        {0, 2, "R0 p stores2 | long"},
        {0, 3, "R0i p constants | short"},
        {0, 4, "R7 | short"},
        {0, 5, "R0i | short"},
        {0, 6, "R3 | short"},
        {1, 0, "R6 p kind0 p click p click p click | long"},
        {1, 1, "R8 | long"},
        {2, 0, "R1! p workshop0 | long"},
        {2, 1, "R6 p kind1 p click p click p click p click | long"},
        {2, 2, "R6 p kind2 p click p click p click | long"},
        {2, 3, "R6 p kind3 p click p click p click | long"},
        {3, 0, "R1! p workshop1 | long"},
        {3, 1, "R1! p workshop2 | long"},
        {3, 3, "R6 p kind1 p action3 name p blank p name | long"},
        {3, 4, "R6 p kind2 p action3 name p blank p name | long"},
        {3, 5, "R6 p kind3 p action3 name p blank p name | long"},
        {4, -1, "reception"},
        {4, 3, "reception"},
    };
    for (const Row& row : rows) {
        const WizardPlan plan = wizardPlan(row.todo, row.action, -1);
        EXPECT_EQ(written(plan), row.plan) << row.todo << "/" << row.action;
    }
    // Here the pause count is one more than the written "p" tokens when the plan begins at
    // Reception. To-do 2 action 1 writes five and counts 6, to-do 0 action 4 writes none and
    // counts 1, and the plain Reception plan counts 0.
    EXPECT_EQ(wizardPauses(wizardPlan(2, 1, -1)), 6);
    EXPECT_EQ(wizardPauses(wizardPlan(0, 4, -1)), 1);
    EXPECT_EQ(wizardPauses(wizardPlan(4, -1, -1)), 0);
}

TEST(WizardPlan, TheFactoryRowTicksTheScriptThenTheGeneralAndSpecificClassOfEachOfTheTwelve) {
    // The three tables fit methodClass = 10 × general + specific + 1. Index 7 (general 2, specific
    // 0) gives 21, and index 11 (general 3, specific 3) gives 34.
    const int general[] = {0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3};
    const int specific[] = {0, 1, 2, 0, 1, 2, 3, 0, 1, 2, 3, 3};
    const int methodClass[] = {1, 2, 3, 11, 12, 13, 14, 21, 22, 23, 24, 34};
    for (int c = 0; c < kWizardClassCount; ++c) {
        const WizardClass& wizardClass = wizardClasses()[static_cast<std::size_t>(c)];
        EXPECT_EQ(wizardClass.general, general[c]);
        EXPECT_EQ(wizardClass.specific, specific[c]);
        EXPECT_EQ(wizardClass.methodClass, methodClass[c]);
        EXPECT_EQ(std::string(wizardClass.caption),
                  c == 11 ? "Class 34 Simulation" : "Class " + std::to_string(methodClass[c]));
        // Every class gives the same Factory plan: Reception place 2 waiting for the workplace,
        // then the script tick, the general class and the specific class, each after a pause.
        EXPECT_EQ(written(wizardPlan(3, 2, c)), "R2! p script p general" + std::to_string(general[c]) +
                                                    " p specific" + std::to_string(specific[c]) + " | long");
    }
    EXPECT_TRUE(wizardPlan(3, 2, -1).steps.empty()) << "no class, no plan";
}

// The captions are compared in order and exactly, including the leading and trailing spaces of the
// frame captions. Go to Reception has no actions.
TEST(WizardPlan, EachToDoCaptionsItsActionFrameAndActions) {
    const std::vector<std::vector<std::string>> actions = {
        {"Static Trials in the Stores", "Dynamic Trials in the Stores", "Simulation Trials in the Stores",
         "System Constants in Information", "The Line Library Itself", "The Information Form Itself",
         "The Error Log"},
        {"View Methods and POSSIBLY change their Descriptions",
         "POSSIBLY change some settings in the Office"},
        {"Static Trials in the Workshop", "Objects in the Library", "Properties in the Library",
         "Environments in the Library"},
        {"Static Trials in the Workshop", "Dynamic Trials in the Workshop",
         "Methods in the Factory/Simulator", "Objects in the Library", "Properties in the Library",
         "Environments in the Library"},
        {},
    };
    const char* frames[] = {"  What would you like to View ONLY?  ", "  Possible Action ",
                            "  View and POSSIBLY make MAJOR Changes  ", "  What would you like to CREATE?  ",
                            "  Press the Continue Button to go to Reception!  "};
    const char* todos[] = {"View something ONLY", "View and POSSIBLY make MINOR changes to something?",
                           "View and POSSIBLY make MAJOR Changes to something?", "Create something NEW",
                           "Go to RECEPTION"};
    for (int todo = 0; todo < kWizardTodoCount; ++todo) {
        EXPECT_EQ(wizardActionCaptions(todo), actions[static_cast<std::size_t>(todo)]);
        EXPECT_EQ(wizardActionFrameCaption(todo), frames[todo]);
        EXPECT_EQ(wizardTodoCaption(todo), todos[todo]);
    }
}

TEST(WizardPlan, ContinueAndTheClassFrameAreEnabledByTheRules) {
    struct Row {
        int todo, action, classIndex;
        bool continueEnabled, classFrame;
    };
    // The rows cover an action past the end of a to-do's list (7 for View, 2 for Minor changes), a
    // Create Method with no class or with class 12, which is past the last index 11, and a class
    // given with action 1, which is ignored.
    const Row rows[] = {
        {4, -1, -1, true, false},   {0, -1, -1, false, false}, {0, 6, -1, true, false},
        {0, 7, -1, false, false},   {1, 1, -1, true, false},   {1, 2, -1, false, false},
        {3, 2, -1, false, true},    {3, 2, 0, true, true},     {3, 2, 11, true, true},
        {3, 2, 12, false, true},    {3, 1, 5, true, false},    {2, 2, -1, true, false},
        {-1, -1, -1, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.todo) + "/" + std::to_string(row.action) + "/" +
                     std::to_string(row.classIndex));
        EXPECT_EQ(wizardContinueEnabled(row.todo, row.action, row.classIndex), row.continueEnabled);
        EXPECT_EQ(wizardClassFrameEnabled(row.todo, row.action), row.classFrame);
        // Continue is enabled exactly when the plan has steps, so the same table checks both.
        EXPECT_EQ(wizardPlan(row.todo, row.action, row.classIndex).steps.empty(), !row.continueEnabled);
    }
}

TEST(WizardPlan, TheClosingMessagesPointToTheEscapeKey) {
    EXPECT_EQ(wizardClosingMessage(WizardClosing::Short), "Use the Escape button to see how you got here.");
    // Only the Long message carries the "as far as the Wizard can take you" line and trailing CR
    // LF pairs. None gives empty text.
    EXPECT_EQ(wizardClosingMessage(WizardClosing::Long),
              "This is as far as the Wizard can take you! \r\n\r\nUse the Escape button to see how you got "
              "here.\r\n\r\n");
    EXPECT_EQ(wizardClosingMessage(WizardClosing::None), "");
}

}  // namespace
}  // namespace quovix::test
