#pragma once
// The program as app/main.cpp installs it, on a fresh data root, for tests
// that walk a road from its own start-up: the last step of a stop comes back
// to the test, and every advice is seen on its way to the advice window.

#include <string>
#include <vector>

#include "MainTestSupport.h"
#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "forms/libFormHandler.h"
#include "forms/prjGeneralNavigation.h"
#include "language/CurrentEnvironment.h"
#include "language/EnvironmentService.h"
#include "library/TrialData.h"
#include "services/libUtilitiesVB.h"
#include "startup/ProgramHooks.h"
#include "startup/frmAdvice.h"

namespace quovix::test {

class ProgramRoadTest : public MainTest {
protected:
    void SetUp() override {
        MainTest::SetUp();
        installProgramHooks();
        setFinalExitStep([](int) { throw MainTestStop(); });
        storeOfficeSettings(1, "0");
        // As the installed sink does, after a look.
        hooks::setAdviceSink([this](const AdviceRequest& request) {
            advices.push_back(request);
            FrmAdvice* window = ui::loadedInstance<FrmAdvice>();
            return window ? window->adviceFor(request) : 0;
        });
    }
    void TearDown() override {
        setFinalExitStep({});
        setErrorSink({});
        setExitRoutine({});
        resetNavigationState();
        resetTrialData();
        resetEnvironmentService();
        resetCurrentEnvironment();
        MainTest::TearDown();
    }

    // The advices that reported a problem, each as its reference and text.
    std::vector<std::string> problemAdvices() const {
        std::vector<std::string> problems;
        for (const AdviceRequest& request : advices) {
            if (request.type >= 111) problems.push_back(request.calledFrom + ": " + request.text);
        }
        return problems;
    }

    std::vector<AdviceRequest> advices;
};

}  // namespace quovix::test
