/*
 * Gives every shell-window test a fixture that starts from fresh platform fakes, hooks, scripted
 * message boxes, recorded errors and startup state, then installs the toolkit, Advice and shell
 * window hooks. TearDown unloads every form first. It then clears the hooks, fakes, navigation,
 * exit routine, Information window, startup openers and the shared office and startup values, so
 * no test inherits another test's windows or callbacks.
 */
#pragma once
// A fixture for the shell's windows: fakes, scripted message boxes, and no
// window, hook or shared value left behind.

#include <gtest/gtest.h>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "common/OfficeValues.h"
#include "factory/frmFactory.h"
#include "forms/libFormHandler.h"
#include "forms/prjGeneralNavigation.h"
#include "platform/FakeServices.h"
#include "platform/PlatformServices.h"
#include "services/prjMainState.h"
#include "shell/StartupWindowOpeners.h"
#include "shell/frmOffice.h"
#include "startup/ProgramHooks.h"
#include "startup/frmAdvice.h"
#include "support/QtTestSupport.h"
#include "ui/ModalHelper.h"
#include "ui/QuovixForm.h"
#include "ui/ToolkitHooks.h"

namespace quovix::test {

class ShellTest : public ::testing::Test {
protected:
    // Everything is reset before anything is installed, so each install lands on empty hooks and a
    // fresh fake platform.
    void SetUp() override {
        platform::reset();
        hooks::resetAll();
        ui::installToolkitHooks();
        installAdviceWindowHooks();
        installShellWindows();
        ui::clearModalScript();
        clearRecordedErrors();
        resetStartupState();
    }
    // Forms are unloaded first, while the hooks and fakes are still installed. The shared globals
    // are reset last, so the next SetUp sees none of this test's state.
    void TearDown() override {
        ui::QuovixForm::unloadAll();
        ui::clearModalScript();
        hooks::resetAll();
        platform::reset();
        resetNavigationHooks();
        resetNavigationState();
        setExitRoutine({});
        setInformationWindow({});
        setStartupWindowOpeners({});
        resetStartupState();
        blnCriticalLocationsSetGP = false;
        resetOfficeValues();
        clearRecordedErrors();
    }

    // Gives direct access to the fake settings map, which the shell windows write through the
    // platform services.
    static std::map<std::string, std::string>& store() { return platform::fakes().settings.values; }
};

}  // namespace quovix::test
