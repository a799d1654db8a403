#pragma once
// The Wizard's plan as data: for the user's three choices (what to do, the
// action, and for a new Method its class) the steps that carry the choice
// out on the program's own windows, and the closing message. The Wizard's
// window executes the steps; the captions of its options and the rules that
// enable its Continue and its class frame are here too.

#include <array>
#include <string>
#include <vector>

namespace quovix {

inline constexpr int kWizardTodoCount = 5;
inline constexpr int kWizardActionCount = 7;  // the most actions a to-do offers
inline constexpr int kWizardClassCount = 12;
inline constexpr int kWizardPauseMilliseconds = 999;

// The to-dos (optTodo).
enum WizardTodo : int {
    kWizardView = 0,       // "View something ONLY"
    kWizardMinorChanges,   // "View and POSSIBLY make MINOR changes to something?"
    kWizardMajorChanges,   // "View and POSSIBLY make MAJOR Changes to something?"
    kWizardCreate,         // "Create something NEW"
    kWizardGoToReception,  // "Go to RECEPTION"
};

enum class WizardStepKind {
    // Reception: tick optMain(value), show it with its Continue disabled,
    // pause, enable Continue, then press Continue or Information.
    Reception,
    Pause,
    StoresRunMode,         // tick frmStores.optRunMode(value)
    ProgramConstants,      // frmInformation.cmdProgramConstants_Click
    LibraryKind,           // tick frmLibrary.optMode(value)
    LibraryListClick,      // frmLibrary.Grid1_Click
    LibraryAction,         // tick frmLibrary.optAction(value)
    LibraryNameBox,        // frmLibrary.txtCurrent(2): value 1 "New name Here" on green, 0 empty
    WorkshopRunMode,       // tick frmWorkshop.optRunMode(value)
    FactoryScript,         // tick frmFactory.chkScript
    FactoryGeneralClass,   // tick frmFactory.optMethodType(value)
    FactorySpecificClass,  // tick frmFactory.optClass(value)
    // To-do 4: show Reception, tick its Stores and give its Continue the focus.
    GoToReception,
};

enum class WizardReceptionButton { Continue, Information };

struct WizardStep {
    WizardStepKind kind = WizardStepKind::Pause;
    int value = 0;
    // The Reception step's button.
    WizardReceptionButton button = WizardReceptionButton::Continue;
    // The Reception step to the Workshop or the Factory: the plan goes on
    // only when Reception's vetting found nothing and the workplace is shown.
    bool onlyIfWorkplaceShown = false;

    bool operator==(const WizardStep&) const = default;
};

enum class WizardClosing { None, Short, Long };

struct WizardPlan {
    std::vector<WizardStep> steps;
    WizardClosing closing = WizardClosing::None;
};

// The plan for the ticked to-do, action and class (-1 for an unticked group).
// A choice that Continue cannot be pressed for gives no steps.
WizardPlan wizardPlan(int todo, int action, int classIndex);

// The pauses a plan takes (the Reception step holds one).
int wizardPauses(const WizardPlan& plan);

// A class option of the Factory row: the Factory's general class
// (optMethodType), its specific class (optClass) and the Method class they give.
struct WizardClass {
    const char* caption;
    int general;
    int specific;
    int methodClass;
};
const std::array<WizardClass, kWizardClassCount>& wizardClasses();

std::string wizardTodoCaption(int todo);
// Frame3's caption for the to-do; empty outside 0 to 4.
std::string wizardActionFrameCaption(int todo);
// The captions of the to-do's actions, index 0 first (none for to-do 4).
std::vector<std::string> wizardActionCaptions(int todo);

// Continue may be pressed for "Go to RECEPTION", or for a ticked action of
// another to-do, with a class as well for a new Method in the Factory.
bool wizardContinueEnabled(int todo, int action, int classIndex);
// The class frame is live only for a new Method in the Factory.
bool wizardClassFrameEnabled(int todo, int action);

// The closing message; empty for None.
std::string wizardClosingMessage(WizardClosing closing);

}  // namespace quovix
