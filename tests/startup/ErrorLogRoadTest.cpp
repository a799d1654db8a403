// The advice that choosing the Playground gives, reached from the program's own start on a fresh data
// root as a user reaches it (the Workshop's CREATE Dynamic Trials, the Factory's class 1): before any
// error is recorded there is no Error Log, and the advice's "Error Log" button says so, through the real
// advice window and text viewer. The exit question that follows keeps its meaning: No goes on.

#include <filesystem>
#include <string>
#include <vector>

#include "MainTestSupport.h"
#include "ProgramRoadSupport.h"
#include "factory/frmFactory.h"
#include "language/CurrentEnvironment.h"
#include "platform/PlatformServices.h"
#include "platform/QtTextViewer.h"
#include "services/libUtilitiesVB.h"
#include "shell/ReceptionRoad.h"
#include "shell/frmWizard.h"
#include "startup/ExitRoutine.h"
#include "startup/frmQualityControl.h"
#include "startup/prjMain.h"
#include "trials/frmWorkshop.h"

namespace quovix::test {
namespace {

namespace fs = std::filesystem;

class ErrorLogRoad : public ProgramRoadTest {
protected:
    void SetUp() override {
        ProgramRoadTest::SetUp();
        platform::Services replacements;
        replacements.textViewer = &viewer;
        platform::install(replacements);
    }

    // A fresh start, the Wizard left for Reception and its place chosen.
    void startedAndAtReceptionsPlace(int place) {
        Main();
        ASSERT_TRUE(shown<FrmWizard>());
        frmWizard().Hide();
        continueFromReception(place);
    }

    // Chooses the Playground's row of the box, its advice answered by the "Error Log" button, the box
    // that follows with OK and the exit question with No.
    void playgroundChosenAndErrorLogPressed(ui::ComboBox& environments) {
        int playground = -1;
        for (int row = 0; row < environments.ListCount(); ++row) {
            if (environments.List(row).endsWith(QStringLiteral("Playground"))) playground = row;
        }
        ASSERT_GE(playground, 0);
        ui::clearModalScript();
        advices.clear();
        ui::queueModalAction([](QWidget& window) {
            auto& advice = static_cast<FrmAdvice&>(window);
            EXPECT_EQ(advice.cmd2.Caption(), QStringLiteral("Error Log"));
            advice.cmd2.click();
            return 0;
        });
        ui::queueModalAnswer(vbOK);
        ui::queueModalAnswer(vbNo);
        environments.setListIndex(playground);
    }

    void expectSaidAndGoneOn() {
        EXPECT_EQ(ui::pendingModalAnswers(), 0u);
        ASSERT_EQ(advices.size(), 1u);
        EXPECT_EQ(advices[0].calledFrom, "AWILUNWOINC");
        std::vector<QString> boxes;
        for (const ui::ModalRecord& record : ui::modalTranscript()) {
            if (record.window != QLatin1String("frmAdvice")) boxes.push_back(record.text);
        }
        EXPECT_EQ(boxes, (std::vector<QString>{QString::fromStdString(noErrorRecordedYetText(errorLogFile())),
                                               QString::fromStdString(exitWarningText())}));
        EXPECT_FALSE(endedWith) << "the program goes on";
        EXPECT_FALSE(frmAdvice().blnFatalErrorFP);
        EXPECT_FALSE(frmAdvice().Visible());
        EXPECT_EQ(CurrentQuosGP.strEnvironmentName, "Playground") << "the choice stands";
        EXPECT_EQ(errorsText(), "");
        EXPECT_FALSE(fs::exists(errorLogFile()));
    }

    platform::QtTextViewer viewer;
};

TEST_F(ErrorLogRoad, TheWorkshopsPlaygroundAdviceBeforeAnyError) {
    ASSERT_NO_FATAL_FAILURE(startedAndAtReceptionsPlace(1));
    FrmWorkshop& workshop = frmWorkshop();
    ASSERT_TRUE(workshop.Visible());
    workshop.optRunMode[2].setValue(true);  // CREATE Dynamic Trials
    playgroundChosenAndErrorLogPressed(workshop.cmbEnvironment);
    expectSaidAndGoneOn();
    EXPECT_TRUE(workshop.Visible());
    EXPECT_TRUE(workshop.cmbFile.isVisible()) << "Step 3 is next";
}

TEST_F(ErrorLogRoad, TheFactorysEnvironmentAdviceBeforeAnyError) {
    ASSERT_NO_FATAL_FAILURE(startedAndAtReceptionsPlace(2));
    FrmFactory& factory = frmFactory();
    ASSERT_TRUE(factory.Visible());
    factory.optMethodType[0].setValue(true);
    factory.optClass[0].setValue(true);
    playgroundChosenAndErrorLogPressed(factory.cmbEnvironment);
    expectSaidAndGoneOn();
    EXPECT_TRUE(factory.Visible());
}

}  // namespace
}  // namespace quovix::test
