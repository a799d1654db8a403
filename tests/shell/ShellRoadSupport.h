#pragma once
// The program started as the user starts it: Main on a fresh data root (the
// first-run Library installed, the Wizard shown), every window the shell
// opens installed, and the advices shown recorded by their references.

#include <functional>
#include <string>
#include <vector>

#include "copies/QuovixCopiesStarter.h"
#include "copies/prjQuovixCopies.h"
#include "factory_run/RunSetupSteps.h"
#include "language/CurrentEnvironment.h"
#include "language/EnvironmentService.h"
#include "library/StorageTestSupport.h"
#include "library/prjLibrary.h"
#include "services/libUtilitiesVB.h"
#include "shell/ReceptionRoad.h"
#include "shell/ReceptionRules.h"
#include "shell/StartupWindowOpeners.h"
#include "shell/frmReception.h"
#include "startup/MainTestSupport.h"
#include "startup/ProgramHooks.h"
#include "startup/prjMain.h"

namespace quovix::test {

class ShellRoadTest : public MainTest {
protected:
    void SetUp() override {
        MainTest::SetUp();
        installShellWindows();
        recordAdvices();
        startProgram();
    }
    void TearDown() override {
        setFinalExitStep({});
        setErrorSink({});
        MainTest::TearDown();
        setInformationWindow({});
        setStartupWindowOpeners({});
        resetRunSetupState();
        resetScriptState();
        resetCopiesState();
        resetEnvironmentService();
        resetCurrentEnvironment();
        resetNavigationState();
        blnFatalErrorGP = false;
    }

    // A first start: the file-association offer is declined.
    void startProgram() {
        for (int i = 0; i < 4; ++i) ui::queueModalAnswer(vbNo);
        Main();
        ASSERT_EQ(errorsText(), "");
    }

    // The program ended and started again on the same data root and settings.
    void restartProgram() {
        ui::QuovixForm::unloadAll();
        ui::clearModalScript();
        resetState();
        engine::useCopyTableFile(folder + "/copies-again");
        startProgram();
    }

    // The advice window as start-up installs it, each advice's reference kept.
    void recordAdvices() {
        hooks::setAdviceSink([this](const AdviceRequest& request) {
            adviceReferences.push_back(request.calledFrom);
            return frmAdvice().adviceFor(request);
        });
    }

    // The error logger and the one way the process stops as app/main.cpp installs them, each advice kept
    // whole on its way to the advice window and answered there with its first button (unless the test
    // has an answer waiting), and the last step of a stop recorded in endedWith (then thrown back to the
    // test): an error said fatal ends the program here as it does for the user.
    void runWithTheProgramsLogger() {
        installErrorLogger();
        installStoppingRoutine();
        setFinalExitStep([this](int code) {
            endedWith = code;
            throw MainTestStop();
        });
        hooks::setAdviceSink([this](const AdviceRequest& request) {
            adviceReferences.push_back(request.calledFrom);
            advices.push_back(request);
            if (ui::pendingModalAnswers() == 0) ui::queueModalAnswer(1);
            return frmAdvice().adviceFor(request);
        });
    }

    // The problems advised (type 111 and above) since `from`, each as its type, reference and text.
    std::vector<std::string> problemsAdvised(std::size_t from = 0) const {
        std::vector<std::string> problems;
        for (std::size_t i = from; i < advices.size(); ++i) {
            const AdviceRequest& request = advices[i];
            if (request.type >= 111)
                problems.push_back(std::to_string(request.type) + " " + request.calledFrom + ": " +
                                   request.text);
        }
        return problems;
    }

    // The Office reached from Reception, changed as the user changes it, left by Continue.
    static void changeOffice(const std::function<void(FrmOffice&)>& change) {
        continueFromReception(8);
        FrmOffice* office = ui::loadedInstance<FrmOffice>();
        ASSERT_TRUE(office && office->Visible());
        change(*office);
        office->cmdContinue.click();
        ASSERT_EQ(ui::loadedInstance<FrmOffice>(), nullptr);
    }

    // The program started again on a Library with two Objects of one short
    // name: the content vetting reports it (serious advice) and stops.
    void restartWithFaultyLibrary() {
        writeLibraryFile(
            "Objects", "Object 300-000-097.qtxt",
            storedRecordText({{"300-000-097", "Ghost", "VrtlObj", "Toy", "2017-02-20@09.12", "x"}, {}, {}}));
        restartProgram();
    }

    std::vector<std::string> adviceReferences;
    std::vector<AdviceRequest> advices;  // only while the program's logger runs
};

}  // namespace quovix::test
