// A Success Method found in the Playground, reviewed from the program's own
// start-up: given on the command line, and pasted whole into the review's
// Method box. Keys go through the application as a user's do, and an F9 the
// stepper queues is handled before the next key.

#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "MainTestSupport.h"
#include "ProgramRoadSupport.h"
#include "common/DataRoot.h"
#include "common/libFilehandling.h"
#include "factory/frmFactory.h"
#include "factory_run/PlaygroundSuccessMethod.h"
#include "factory_run/frmQuovix.h"
#include "language/CurrentEnvironment.h"
#include "library/MethodRecordText.h"
#include "shell/ReceptionRoad.h"
#include "shell/frmReception.h"
#include "shell/frmWizard.h"
#include "startup/prjMain.h"

namespace quovix::test {
namespace {

namespace fs = std::filesystem;

class ReviewRoad : public ProgramRoadTest {
protected:
    static fs::path errorLog() { return dataPath({"Error Log", "Error Log.qtxt"}); }

    // A key as the user presses it; an F9 the stepper queued is handled at once.
    static void press(FrmQuovix& run, Qt::Key key) {
        QTest::keyClick(&run, key);
        QCoreApplication::processEvents();
    }

    // F8 until the Method has run whole, each step a success; then F5, whose
    // first press after a step clears (as F5 does in every state but ready and
    // cleared) and whose second runs to the end.
    void stepToTheEndAndRun(FrmQuovix& run) {
        ReviewStepper& stepper = run.reviewStepper();
        ASSERT_TRUE(stepper.started());
        const int lines = static_cast<int>(playgroundMethodLines().size());
        for (int presses = 1; presses <= lines + 1; ++presses) {
            SCOPED_TRACE("F8 " + std::to_string(presses));
            press(run, Qt::Key_F8);
            EXPECT_EQ(stepper.fKeyState(), 8);
            EXPECT_EQ(stepper.presses(), presses);
            EXPECT_EQ(stepper.resultCode(), 0.0);
            EXPECT_EQ(run.txtMessage.Text().toStdString(), " Ran SUCCESSFULLY up to the Current Line.");
            EXPECT_EQ(stepper.lineReached(), std::min(presses + 1, lines + 1)) << "the next line to run";
        }
        const double r = stepper.reviewInput(1, stepper.trial());
        EXPECT_NEAR(stepper.registers()[0], playgroundMethodValue(r), 1e-9) << "R = " << r;

        press(run, Qt::Key_F5);
        EXPECT_EQ(stepper.fKeyState(), kReviewCleared);
        EXPECT_TRUE(run.txtMessage.Text().isEmpty());
        press(run, Qt::Key_F5);
        EXPECT_EQ(stepper.fKeyState(), 5);
        EXPECT_EQ(stepper.resultCode(), 0.0);
        EXPECT_EQ(run.txtMessage.Text().toStdString(), " Ran SUCCESSFULLY up to the Current Line.");
        EXPECT_EQ(stepper.lineReached(), lines + 1) << "the Out line";
        EXPECT_NEAR(stepper.registers()[0], playgroundMethodValue(r), 1e-9);
        EXPECT_NEAR(run.txtValue[0].Text().trimmed().toDouble(), playgroundMethodValue(r), 1e-6);

        EXPECT_EQ(problemAdvices(), std::vector<std::string>{});
        EXPECT_FALSE(blnFatalErrorGP);
        EXPECT_EQ(errorsText(), "");
        EXPECT_FALSE(fs::exists(errorLog())) << FileEntireContentAsStringLF(errorLog());
    }
};

TEST_F(ReviewRoad, AMethodFoundInThePlaygroundGivenOnTheCommandLineIsReviewedThere) {
    const fs::path file = savePlaygroundSuccessMethod().file;
    ASSERT_EQ(file.filename(), "Method 600-001-001.qthd");
    ui::queueModalAnswer(vbYes);
    setCommandLineFile(file.string());
    Main();

    ASSERT_TRUE(shown<FrmQuovix>());
    EXPECT_EQ(CurrentQuosGP.strEnvironmentName, "Playground");
    FrmFactory& factory = frmFactory();
    EXPECT_TRUE(factory.cmbEnvironment.Text().endsWith(QStringLiteral("Playground")));
    stepToTheEndAndRun(frmQuovix());
    EXPECT_EQ(frmQuovix().txtScore.Text().trimmed(), "Not Computable");
}

TEST_F(ReviewRoad, ASuccessMethodFilePastedWholeIntoTheReviewIsReadAsTheMethodItHolds) {
    const fs::path file = savePlaygroundSuccessMethod().file;
    Main();
    ASSERT_TRUE(shown<FrmWizard>());
    frmWizard().Hide();
    continueFromReception(2);

    // The Factory as the Method's run had it: class 1 in the Playground, the standard problem.
    FrmFactory& factory = frmFactory();
    ASSERT_TRUE(factory.Visible());
    factory.optMethodType[0].setValue(true);
    factory.optClass[0].setValue(true);
    int playground = -1;
    for (int row = 0; row < factory.cmbEnvironment.ListCount(); ++row) {
        if (factory.cmbEnvironment.List(row).endsWith(QStringLiteral("Playground"))) playground = row;
    }
    ASSERT_GE(playground, 0);
    factory.cmbEnvironment.setListIndex(playground);
    factory.optObjectAndProblem[0].setValue(true);
    factory.cmbProblem.setListIndex(0);
    factory.cmdContinue.click();

    ASSERT_TRUE(shown<FrmQuovix>());
    FrmQuovix& run = frmQuovix();
    run.optSpecificMethod[1].setValue(true);
    run.cmdClearRTB.click();
    const std::string whole = FileEntireContentAsStringLF(file);
    run.rtbProg.setText(QString::fromStdString(whole));
    run.chkContinue.setValue(1);
    const std::optional<MethodRecordText> held = methodRecordFromText(whole);
    ASSERT_TRUE(held);
    EXPECT_EQ(run.rtbProg.Text().toStdString().find("600-001-001"), std::string::npos)
        << "the header is no code";
    EXPECT_EQ(run.lblBackValue[10].Caption().toStdString(),
              "=   " + std::to_string(playgroundMethodLines().size() + 1))
        << "the numbered lines and Out";
    ASSERT_TRUE(run.cmbTrial.isEnabled());
    run.cmbTrial.setListIndex(0);
    run.cmdContinue.click();
    stepToTheEndAndRun(run);
}

}  // namespace
}  // namespace quovix::test
