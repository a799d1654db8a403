/*
 * Fills the hooks, providers and openers that lower folders declare with the program's windows and
 * services, and lists which of them are filled. installProgramHooks runs every installer in turn,
 * and installShellWindows can also run alone. The lambdas set here look up their window only when
 * they are called. programHooks only reads each installed flag, so it shows the wiring as it
 * stands at the moment of the call.
 */
#include "startup/ProgramHooks.h"

#include <cstdint>
#include <utility>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "copies/QuovixCopiesStarter.h"
#include "copies/ScriptPlayer.h"
#include "display/WorkshopValues.h"
#include "display/frmDisplay.h"
#include "display/frmPropertyValues.h"
#include "factory/frmFactory.h"
#include "factory/frmProcessControl.h"
#include "factory_run/FactoryChoices.h"
#include "factory_run/ReviewDisplay.h"
#include "factory_run/frmQuovix.h"
#include "forms/libFormHandler.h"
#include "forms/prjGeneralNavigation.h"
#include "language/CurrentEnvironment.h"
#include "shell/StartupWindowOpeners.h"
#include "shell/frmInformation.h"
#include "startup/ExitRoutine.h"
#include "startup/frmAdvice.h"
#include "startup/frmQualityControl.h"
#include "startup/frmQuovixConstants.h"
#include "trials/frmWorkshop.h"
#include "ui/QuovixForm.h"
#include "ui/ToolkitHooks.h"

namespace quovix {

namespace {

// What navigation reads of the Factory run: the class being set up and
// whether a Method is being reviewed.
void installRunStateForNavigation() {
    // Each call reads the Factory run's globals afresh, so navigation sees their current values;
    // the method class is narrowed to int.
    NavigationHooks navigation;
    navigation.methodClass = [] { return static_cast<int>(lngMethodClassGP); };
    navigation.reviewMethodRunning = [] { return blnReviewMethodGP; };
    installNavigationHooks(navigation);
}

// The offer of further copies pauses the run window's timer while it asks,
// and words its question for Process Control's mode.
void installRunWindowForCopies() {
    CopiesWindowHooks copies;
    // loadedInstance finds the run window only when it is loaded, so with none loaded the flag is
    // not set and no window is made.
    copies.setSkipTimer = [](bool skip) {
        if (FrmQuovix* run = ui::loadedInstance<FrmQuovix>()) run->blnSkipTimerFP = skip;
    };
    copies.usualSeqntSimul = []() -> std::int32_t {
        const FrmProcessControl* control = ui::loadedInstance<FrmProcessControl>();
        // With Process Control not loaded, the mode reads as 0.
        return control ? control->lngUsualSeqntSimul_012FP : 0;
    };
    setCopiesWindowHooks(copies);
}

// The review of an object-class Method shows its steps on the display.
void installDisplayForReview() {
    // The picture function and the show function fill the review hooks as one braced list.
    setReviewDisplayHooks({displayReviewPicture, showDisplayForReview});
}

}  // namespace

// Every flag is read at the call, and no entry sets awaitedWindow, so each one keeps nullptr.
std::vector<ProgramHook> programHooks() {
    return {
        {"error sink", errorSinkInstalled()},
        {"advice sink", hooks::adviceSinkInstalled()},
        {"question sink", hooks::questionSinkInstalled()},
        {"event pump", hooks::eventPumpInstalled()},
        {"input hold", hooks::inputHoldInstalled()},
        {"process end", hooks::processEndInstalled()},
        {"advice window state", hooks::adviceWindowStateInstalled()},
        {"exit routine", exitRoutineInstalled()},
        {"navigation: method class, review, script entry of a reset", navigationHooksInstalled()},
        {"Factory's script replayer", scriptReplayerInstalled()},
        {"Factory's choices for the run window", factoryChoicesProviderInstalled()},
        {"run window for the copies' offer", copiesWindowHooksInstalled()},
        {"Information window", informationWindowInstalled()},
        {"start-up windows of the shell", startupWindowOpenersInstalled()},
        {"Process Control's choice for the copies' offer", copiesProcessControlHookInstalled()},
        {"orderly end after Process Control's last run", orderlyEndInstalled()},
        {"display for the review", reviewDisplayHooksInstalled()},
        {"Workshop's values for the display and the trial player", workshopValuesProviderInstalled()},
        {"generator behind the property values' Auto Trials", autoTrialsOpenerInstalled()},
    };
}

void installShellWindows() {
    // Each opener calls its window's accessor only when it is used, so installing here builds no
    // window.
    setInformationWindow([]() -> ui::QuovixForm* { return &frmInformation(); });
    StartupWindowOpeners openers;
    openers.programConstants = []() -> ui::QuovixForm* { return &frmQuovixConstants(); };
    openers.qualityControl = []() -> ui::QuovixForm* { return &frmQualityControl(); };
    setStartupWindowOpeners(std::move(openers));
}

void installProgramHooks() {
    ui::installToolkitHooks();
    installErrorAndExitRoutines();
    installAdviceWindowHooks();
    installScriptPlayer();
    setScriptReplayer(ScriptFileReplay);
    installFactoryChoices();
    installRunStateForNavigation();
    installRunWindowForCopies();
    installShellWindows();
    installDisplayForReview();
    // Process Control's last run ends through the exit steps without their question.
    setOrderlyEnd(ProgramEndWithoutQuestion);
    installWorkshopForDisplay();
}

}  // namespace quovix
