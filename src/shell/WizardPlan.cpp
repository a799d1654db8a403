/*
 * Builds the Wizard's step list from a table of actions for each to-do. wizardPlan first applies
 * the same rule that enables Continue, so every table and class index it reads afterwards is in
 * range, and to-do 4 gives a single GoToReception step. Otherwise the plan starts with a Reception
 * step taken from the action's row. wizardStepsAfterReception then adds the steps for that to-do
 * and action, and the row supplies the closing message. The caption functions and enabling rules
 * read the same table, so the options the window lists and the plans it can run match index for
 * index.
 */
#include "shell/WizardPlan.h"

#include <algorithm>

#include "shell/ReceptionRules.h"

namespace quovix {

namespace {

using Kind = WizardStepKind;

constexpr int kWizardLibraryCreateAction = 3;  // the Library's "3. CREATE and ADD ..."

// One action of a to-do: the caption the window lists, the Reception place the plan ticks first,
// the Reception button pressed there, and the closing message shown at the end.
struct WizardActionRow {
    const char* caption;
    int place;  // Reception's place
    WizardReceptionButton button;
    WizardClosing closing;
};

// The action table: the Reception step's place and button and the closing
// message of each to-do's actions; what follows the Reception step is in
// wizardStepsAfterReception.
const std::vector<WizardActionRow>& wizardActionRows(int todo) {
    using B = WizardReceptionButton;
    using C = WizardClosing;
    // Indexed by to-do, and within each vector by action index. The fifth to-do, Go to RECEPTION,
    // has an empty list; its Continue is enabled without an action.
    static const std::vector<WizardActionRow> rows[kWizardTodoCount] = {
        {{"Static Trials in the Stores", kReceptionStores, B::Continue, C::Long},
         {"Dynamic Trials in the Stores", kReceptionStores, B::Continue, C::Long},
         {"Simulation Trials in the Stores", kReceptionStores, B::Continue, C::Long},
         {"System Constants in Information", kReceptionStores, B::Information, C::Short},
         {"The Line Library Itself", kReceptionLineLibrary, B::Continue, C::Short},
         {"The Information Form Itself", kReceptionStores, B::Information, C::Short},
         {"The Error Log", kReceptionQualityControl, B::Continue, C::Short}},
        {{"View Methods and POSSIBLY change their Descriptions", kReceptionLibrary, B::Continue, C::Long},
         {"POSSIBLY change some settings in the Office", kReceptionOffice, B::Continue, C::Long}},
        {{"Static Trials in the Workshop", kReceptionWorkshop, B::Continue, C::Long},
         {"Objects in the Library", kReceptionLibrary, B::Continue, C::Long},
         {"Properties in the Library", kReceptionLibrary, B::Continue, C::Long},
         {"Environments in the Library", kReceptionLibrary, B::Continue, C::Long}},
        {{"Static Trials in the Workshop", kReceptionWorkshop, B::Continue, C::Long},
         {"Dynamic Trials in the Workshop", kReceptionWorkshop, B::Continue, C::Long},
         {"Methods in the Factory/Simulator", kReceptionFactory, B::Continue, C::Long},
         {"Objects in the Library", kReceptionLibrary, B::Continue, C::Long},
         {"Properties in the Library", kReceptionLibrary, B::Continue, C::Long},
         {"Environments in the Library", kReceptionLibrary, B::Continue, C::Long}},
        {},
    };
    // Any to-do outside 0 to 4 reads this empty list, so it has no captions and its Continue stays
    // disabled.
    static const std::vector<WizardActionRow> none;
    return todo >= 0 && todo < kWizardTodoCount ? rows[todo] : none;
}

// A step with the given kind and value; the rest keep their defaults: Continue as button and no
// workplace condition.
WizardStep step(Kind kind, int value = 0) {
    WizardStep made;
    made.kind = kind;
    made.value = value;
    return made;
}

void append(std::vector<WizardStep>& steps, std::initializer_list<WizardStep> more) {
    steps.insert(steps.end(), more);
}

// Pause, the Library's kind, then so many presses of its list, each after a pause.
void libraryListSteps(std::vector<WizardStep>& steps, int kind, int clicks) {
    append(steps, {step(Kind::Pause), step(Kind::LibraryKind, kind)});
    // For example libraryListSteps(steps, 0, 3) adds eight steps: Pause, LibraryKind 0, then three
    // Pause and LibraryListClick pairs.
    for (int i = 0; i < clicks; ++i) append(steps, {step(Kind::Pause), step(Kind::LibraryListClick)});
}

// Pause, the Library's kind, pause, its create action, and the name box
// flashed: "New name Here" on green, empty, and again.
void libraryCreateSteps(std::vector<WizardStep>& steps, int kind) {
    // Nine steps in all, four of them pauses, which wizardPauses counts.
    append(steps, {step(Kind::Pause), step(Kind::LibraryKind, kind), step(Kind::Pause),
                   step(Kind::LibraryAction, kWizardLibraryCreateAction), step(Kind::LibraryNameBox, 1),
                   step(Kind::Pause), step(Kind::LibraryNameBox, 0), step(Kind::Pause),
                   step(Kind::LibraryNameBox, 1)});
}

// Appends the steps that follow the Reception step, chosen by to-do and action; for any pair the
// switch does not name, the Reception step ends the plan.
void wizardStepsAfterReception(std::vector<WizardStep>& steps, int todo, int action, int classIndex) {
    switch (todo * 10 + action) {
        // Viewing one of the three kinds of trial in the Stores: the Stores run mode is the action
        // index itself.
        case 0:
        case 1:
        case 2:
            append(steps, {step(Kind::Pause), step(Kind::StoresRunMode, action)});
            break;
        // System Constants: the Reception step presses Information, then the constants button is
        // pressed from there.
        case 3:
            append(steps, {step(Kind::Pause), step(Kind::ProgramConstants)});
            break;
        // Minor changes to Methods: Library kind 0, then three list presses.
        case 10:
            libraryListSteps(steps, 0, 3);
            break;
        case 20:
            append(steps, {step(Kind::Pause), step(Kind::WorkshopRunMode, 0)});
            break;
        // Objects under major changes take Library kind 1 with four presses; Properties and
        // Environments below use their action index as the kind, with three.
        case 21:
            libraryListSteps(steps, 1, 4);
            break;
        case 22:
        case 23:
            libraryListSteps(steps, action, 3);
            break;
        // Static and dynamic trials for something new use Workshop run modes 1 and 2, one above
        // the action; viewing static trials in case 20 uses mode 0.
        case 30:
        case 31:
            append(steps, {step(Kind::Pause), step(Kind::WorkshopRunMode, action + 1)});
            break;
        case 32: {
            // wizardContinueEnabled has already checked classIndex against kWizardClassCount. For
            // example index 3, "Class 11", ticks general class 1 and specific class 0.
            const WizardClass& chosen = wizardClasses()[static_cast<std::size_t>(classIndex)];
            append(steps, {step(Kind::Pause), step(Kind::FactoryScript), step(Kind::Pause),
                           step(Kind::FactoryGeneralClass, chosen.general), step(Kind::Pause),
                           step(Kind::FactorySpecificClass, chosen.specific)});
            break;
        }
        // New Objects, Properties and Environments (actions 3 to 5) open Library kinds 1 to 3, two
        // below the action.
        case 33:
        case 34:
        case 35:
            libraryCreateSteps(steps, action - 2);
            break;
        // Pairs not listed, such as to-do 0 actions 4 to 6 or to-do 1 action 1, end with the
        // Reception step.
        default:
            break;
    }
}

}  // namespace

WizardPlan wizardPlan(int todo, int action, int classIndex) {
    WizardPlan plan;
    // A choice that Continue would refuse gives an empty plan with closing None; passing this
    // check also keeps the row and class lookups below in range.
    if (!wizardContinueEnabled(todo, action, classIndex)) return plan;
    // Go to RECEPTION is answered before the table lookup, because its action list is empty and
    // any action index would be out of range.
    if (todo == kWizardGoToReception) {
        plan.steps.push_back(step(Kind::GoToReception));
        return plan;
    }
    const WizardActionRow& row = wizardActionRows(todo)[static_cast<std::size_t>(action)];
    WizardStep reception = step(Kind::Reception, row.place);
    reception.button = row.button;
    // Only the Workshop and Factory places carry the condition; every other Reception step lets
    // the plan go on.
    reception.onlyIfWorkplaceShown = row.place == kReceptionWorkshop || row.place == kReceptionFactory;
    plan.steps.push_back(reception);
    wizardStepsAfterReception(plan.steps, todo, action, classIndex);
    plan.closing = row.closing;
    return plan;
}

int wizardPauses(const WizardPlan& plan) {
    // A Reception step counts as one pause because it pauses before enabling Continue. For example
    // to-do 0 action 0 gives Reception, Pause, StoresRunMode: two pauses.
    return static_cast<int>(std::count_if(plan.steps.begin(), plan.steps.end(), [](const WizardStep& s) {
        return s.kind == Kind::Pause || s.kind == Kind::Reception;
    }));
}

const std::array<WizardClass, kWizardClassCount>& wizardClasses() {
    // In every row the Method class is ten times the general class plus the specific plus one,
    // e.g. general 2, specific 3 gives 24.
    static const std::array<WizardClass, kWizardClassCount> classes = {{
        {"Class 1", 0, 0, 1},
        {"Class 2", 0, 1, 2},
        {"Class 3", 0, 2, 3},
        {"Class 11", 1, 0, 11},
        {"Class 12", 1, 1, 12},
        {"Class 13", 1, 2, 13},
        {"Class 14", 1, 3, 14},
        {"Class 21", 2, 0, 21},
        {"Class 22", 2, 1, 22},
        {"Class 23", 2, 2, 23},
        {"Class 24", 2, 3, 24},
        {"Class 34 Simulation", 3, 3, 34},
    }};
    return classes;
}

std::string wizardTodoCaption(int todo) {
    static const char* const captions[kWizardTodoCount] = {
        "View something ONLY", "View and POSSIBLY make MINOR changes to something?",
        "View and POSSIBLY make MAJOR Changes to something?", "Create something NEW", "Go to RECEPTION"};
    // A to-do outside 0 to 4 gives an empty caption instead of reading past the array.
    return todo >= 0 && todo < kWizardTodoCount ? captions[todo] : "";
}

std::string wizardActionFrameCaption(int todo) {
    static const char* const captions[kWizardTodoCount] = {
        "  What would you like to View ONLY?  ", "  Possible Action ",
        "  View and POSSIBLY make MAJOR Changes  ", "  What would you like to CREATE?  ",
        "  Press the Continue Button to go to Reception!  "};
    return todo >= 0 && todo < kWizardTodoCount ? captions[todo] : "";
}

std::vector<std::string> wizardActionCaptions(int todo) {
    std::vector<std::string> captions;
    // Captions come from the same rows the plan reads, so option i on the window is action i of
    // wizardPlan.
    for (const WizardActionRow& row : wizardActionRows(todo)) captions.emplace_back(row.caption);
    return captions;
}

bool wizardClassFrameEnabled(int todo, int action) {
    // Only action 2 of Create, Methods in the Factory/Simulator, needs a class.
    return todo == kWizardCreate && action == 2;
}

bool wizardContinueEnabled(int todo, int action, int classIndex) {
    // An unticked action (-1) fails the range check below, except for Go to RECEPTION, which needs
    // none.
    if (todo == kWizardGoToReception) return true;
    const int actions = static_cast<int>(wizardActionRows(todo).size());
    if (action < 0 || action >= actions) return false;
    // Other rows ignore classIndex, even when it is -1.
    if (wizardClassFrameEnabled(todo, action)) return classIndex >= 0 && classIndex < kWizardClassCount;
    return true;
}

std::string wizardClosingMessage(WizardClosing closing) {
    const std::string escape = "Use the Escape button to see how you got here.";
    switch (closing) {
        case WizardClosing::Short:
            return escape;
        case WizardClosing::Long:
            // Long puts the lead sentence before the escape hint, with CR LF pairs giving a blank
            // line before and after the hint.
            return "This is as far as the Wizard can take you! \r\n\r\n" + escape + "\r\n\r\n";
        default:
            return {};
    }
}

}  // namespace quovix
