#pragma once
// A fresh data root, copy table and set of fakes for each start of Main, and
// a process end that comes back to the test as an exception.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "common/OfficeValues.h"
#include "display/frmPropertyAssociations.h"
#include "engine/CopyTable.h"
#include "factory/frmFactory.h"
#include "factory_run/SimulatorScoring.h"
#include "factory_run/frmQuovix.h"
#include "forms/libFormHandler.h"
#include "forms/prjGeneralNavigation.h"
#include "library/TrialData.h"
#include "library/prjGeneralClasses.h"
#include "library/prjLibrary.h"
#include "library/prjLibraryLookups.h"
#include "platform/FakeServices.h"
#include "platform/PlatformServices.h"
#include "services/prjMainState.h"
#include "shell/OfficeStoreSupport.h"
#include "shell/frmOffice.h"
#include "shell/frmReception.h"
#include "startup/frmAdvice.h"
#include "support/QtTestSupport.h"
#include "support/TestEnvironment.h"
#include "ui/ModalHelper.h"
#include "ui/QuovixForm.h"
#include "ui/ToolkitHooks.h"

namespace quovix::test {

// What the process end throws instead of ending the test process.
struct MainTestStop : std::runtime_error {
    MainTestStop() : std::runtime_error("main test: process ended") {}
};

class MainTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        folder = freshFolder("main-" + name);
        if (const char* root = std::getenv("QUOVIX_ROOT")) savedRoot = root;
        std::filesystem::create_directories(folder + "/root");
        setenv("QUOVIX_ROOT", (folder + "/root").c_str(), 1);
        engine::useCopyTableFile(folder + "/copies");
        platform::reset();
        hooks::resetAll();
        ui::installToolkitHooks();
        installAdviceWindowHooks();
        ui::clearModalScript();
        clearRecordedErrors();
        resetState();
        hooks::setProcessEnd([this](int code) {
            endedWith = code;
            throw MainTestStop();
        });
    }

    void TearDown() override {
        ui::QuovixForm::unloadAll();
        ui::clearModalScript();
        hooks::resetAll();
        platform::reset();
        resetNavigationHooks();
        resetState();
        engine::useCopyTableFile({});
        clearRecordedErrors();
        if (savedRoot) setenv("QUOVIX_ROOT", savedRoot->c_str(), 1);
    }

    static void resetState() {
        resetStartupState();
        resetTrialData();
        resetLibraryNameLists();
        resetLibrarySharedState();
        resetProblemNames();
        setOfficeResetFlag(false);
        setAdviceResetFlag(false);
        setScriptReplayer({});
        blnReviewMethodGP = false;
        resetScreenProperties();
        resetCurrentEnvironment();
        blnCriticalLocationsSetGP = false;
        lngMethodClassGP = -1;
        resetOfficeValues();
        resetSimulatorSetup();
    }

    std::filesystem::path root() const { return std::filesystem::path(folder) / "root"; }

    // The standard Office settings with this advice level and these chances.
    static void storeOfficeSettings(int level, const std::string& chances) {
        test::storeOfficeSettings({{kOfficeAdvice, level}});
        platform::fakes().settings.values["Frame 06"] = chances;
    }

    // True when the start-up advice was shown.
    static bool startupAdviceShown() {
        FrmAdvice* advice = ui::loadedInstance<FrmAdvice>();
        return advice && advice->txtReference.Text() == QLatin1String("ENVSKEOS");
    }

    // The errors reported, less the process end the test turned into an exception.
    static std::string errorsText() {
        std::string text;
        for (const ErrorInfo& error : recordedErrors()) {
            if (error.description.find(MainTestStop().what()) == std::string::npos) {
                text += error.handlerText() + "\n";
            }
        }
        return text;
    }

    // The Factory opened from Reception with class 1, the first Environment and its first problem
    // chosen: Continue is next.
    static FrmFactory& factoryReadyForClassOne() {
        FrmFactory& factory = frmFactory();
        factory.frmCalledByFP = &frmReception();
        factory.Show();
        factory.optMethodType[0].setValue(true);
        factory.optClass[0].setValue(true);
        factory.cmbEnvironment.setListIndex(0);
        factory.optObjectAndProblem[0].setValue(true);
        factory.cmbProblem.setListIndex(0);
        return factory;
    }

    template <class F>
    static bool shown() {
        F* window = ui::loadedInstance<F>();
        return window && window->Visible();
    }

    std::string folder;
    std::optional<std::string> savedRoot;
    std::optional<int> endedWith;
};

}  // namespace quovix::test
