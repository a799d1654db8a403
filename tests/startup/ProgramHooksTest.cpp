// The start-up installation puts every hook that a lower folder declares for a
// higher one in place, without showing a window.

#include <gtest/gtest.h>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "copies/QuovixCopiesStarter.h"
#include "display/WorkshopValues.h"
#include "display/frmPropertyValues.h"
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
        setOrderlyEnd({});
        resetNavigationHooks();
        setScriptReplayer({});
        setFactoryChoicesProvider({});
        resetCopiesState();
        setInformationWindow({});
        setStartupWindowOpeners({});
        setReviewDisplayHooks({});
        setWorkshopValuesProvider({});
        setAutoTrialsOpener({});
    }
};

// The program's own table of its hooks: after the start-up installation every
// one is installed, but for those whose window is not built yet; a hook added
// to the table without its installation fails here, and so does one whose
// window has come without taking the note away.
TEST_F(ProgramHooksTest, EveryHookIsInstalledAndNoWindowIsLoaded) {
    installProgramHooks();

    const std::vector<ProgramHook> table = programHooks();
    EXPECT_GE(table.size(), 13u);
    for (const ProgramHook& hook : table) {
        if (hook.awaitedWindow) {
            EXPECT_FALSE(hook.installed) << hook.name << " is installed: " << hook.awaitedWindow
                                         << " has come, so the table's note goes";
        } else {
            EXPECT_TRUE(hook.installed) << hook.name;
        }
    }
    EXPECT_EQ(ui::QuovixForm::loadedForms().size(), 0u);
    // With the advice window not loaded there is no level and no advice shown.
    EXPECT_EQ(hooks::adviceLevel(), -1);
    EXPECT_EQ(hooks::advice({"Continue", "", "", "text", 0, "REF", false}), 0);
}

}  // namespace
}  // namespace quovix
