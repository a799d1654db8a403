// The start-up installation puts every hook that a lower folder declares for a
// higher one in place, without showing a window.

#include <gtest/gtest.h>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "copies/QuovixCopiesStarter.h"
#include "factory/frmFactory.h"
#include "factory_run/FactoryChoices.h"
#include "factory_run/ReviewDisplay.h"
#include "forms/libFormHandler.h"
#include "forms/prjGeneralNavigation.h"
#include "services/libUtilitiesVB.h"
#include "shell/StartupWindowOpeners.h"
#include "startup/ProgramHooks.h"
#include "ui/QuovixForm.h"

namespace quovix {
namespace {

class ProgramHooksTest : public ::testing::Test {
protected:
    void TearDown() override {
        setErrorSink({});
        hooks::resetAll();
        setExitRoutine({});
        resetNavigationHooks();
        setScriptReplayer({});
        setFactoryChoicesProvider({});
        resetCopiesState();
        setInformationWindow({});
        setStartupWindowOpeners({});
        setReviewDisplayHooks({});
    }
};

TEST_F(ProgramHooksTest, EveryHookIsInstalledAndNoWindowIsLoaded) {
    installProgramHooks();

    const std::pair<const char*, bool> installed[] = {
        {"error sink", errorSinkInstalled()},
        {"advice sink", hooks::adviceSinkInstalled()},
        {"question sink", hooks::questionSinkInstalled()},
        {"event pump", hooks::eventPumpInstalled()},
        {"process end", hooks::processEndInstalled()},
        {"advice window state", hooks::adviceWindowStateInstalled()},
        {"exit routine", exitRoutineInstalled()},
        {"navigation", navigationHooksInstalled()},
        {"script replayer", scriptReplayerInstalled()},
        {"Factory's choices for the run window", factoryChoicesProviderInstalled()},
        {"copies window", copiesWindowHooksInstalled()},
        {"information window", informationWindowInstalled()},
        {"start-up windows of the shell", startupWindowOpenersInstalled()},
        {"display for the review", reviewDisplayHooksInstalled()},
    };
    for (const auto& [name, isInstalled] : installed) EXPECT_TRUE(isInstalled) << name;
    EXPECT_EQ(ui::QuovixForm::loadedForms().size(), 0u);
    // With the advice window not loaded there is no level and no advice shown.
    EXPECT_EQ(hooks::adviceLevel(), -1);
    EXPECT_EQ(hooks::advice({"Continue", "", "", "text", 0, "REF", false}), 0);
}

}  // namespace
}  // namespace quovix
