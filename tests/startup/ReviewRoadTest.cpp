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
#include "factory_run/EnginePageScoring.h"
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
    void reviewPastedWhole(bool startedWithTheFile);

    // The Factory as the Method's run had it: class 1 in the Playground, the standard problem.
    static void runWindowAsTheMethodsRunHadIt() {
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
    }

    static fs::path errorLog() { return dataPath({"Error Log", "Error Log.qtxt"}); }

    // A key as the user presses it; an F9 the stepper queued is handled at once.
    static void press(FrmQuovix& run, Qt::Key key) {
        QTest::keyClick(&run, key);
        QCoreApplication::processEvents();
    }

    // The score a run of the Method's page gives on the trials loaded, from
    // the run's own scoring.
    static double runScore(const Page& page) {
        EngineScoringInput input;
        input.methodClass = 1;
        input.trials = lngTrialsGP;
        EnginePageScoring scoring(input);
        const PageScore scored =
            scoring.scorePage(page, static_cast<std::int32_t>(playgroundMethodLines().size()), 0.0);
        EXPECT_TRUE(scored.ran);
        return scored.score;
    }

    static int shownTotalLines(FrmQuovix& run) { return run.txtTotalLines.Text().trimmed().toInt(); }

    // F8 until the Method has run whole, each step a success and each running
    // more lines than the last (its call of SquareRoot runs that Method's
    // lines too); then F5, whose first press after a step clears (as F5 does
    // in every state but ready and cleared) and whose second runs to the end,
    // as many lines as the steps ran. The score is the run's.
    void stepToTheEndAndRun(FrmQuovix& run, const Page& page) {
        ReviewStepper& stepper = run.reviewStepper();
        ASSERT_TRUE(stepper.started());
        const int lines = static_cast<int>(playgroundMethodLines().size());
        std::vector<int> totals;
        for (int presses = 1; presses <= lines + 1; ++presses) {
            SCOPED_TRACE("F8 " + std::to_string(presses));
            press(run, Qt::Key_F8);
            EXPECT_EQ(stepper.fKeyState(), 8);
            EXPECT_EQ(stepper.presses(), presses);
            EXPECT_EQ(stepper.resultCode(), 0.0);
            EXPECT_EQ(run.txtMessage.Text().toStdString(), " Ran SUCCESSFULLY up to the Current Line.");
            EXPECT_EQ(stepper.lineReached(), std::min(presses + 1, lines + 1)) << "the next line to run";
            totals.push_back(shownTotalLines(run));
        }
        EXPECT_GT(totals[0], 1) << "line 1 and the lines of SquareRoot it called";
        EXPECT_EQ(totals[1], totals[0] + 1) << "line 2 calls nothing";
        EXPECT_EQ(totals[2], totals[1]) << "past the end nothing more runs";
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
        EXPECT_EQ(shownTotalLines(run), totals.back());
        EXPECT_EQ(run.lblTotalLines.Caption(), "Total Lines Run");
        const double score = runScore(page);
        EXPECT_GT(score, 0.0);
        EXPECT_NEAR(run.txtScore.Text().trimmed().toDouble(), score, score * 1e-12);
        EXPECT_TRUE(run.lblScore.isEnabled());
        EXPECT_EQ(run.lblBackValue[10].Caption().toStdString(), "=   " + std::to_string(lines))
            << "one line of code for each numbered line";

        EXPECT_EQ(problemAdvices(), std::vector<std::string>{});
        EXPECT_FALSE(blnFatalErrorGP);
        EXPECT_EQ(errorsText(), "");
        EXPECT_FALSE(fs::exists(errorLog())) << FileEntireContentAsStringLF(errorLog());
    }
};

TEST_F(ReviewRoad, AMethodFoundInThePlaygroundGivenOnTheCommandLineIsReviewedThere) {
    const PlaygroundSuccessMethod saved = savePlaygroundSuccessMethod();
    const fs::path file = saved.file;
    ASSERT_EQ(file.filename(), "Method 600-001-001.qthd");
    ui::queueModalAnswer(vbYes);
    setCommandLineFile(file.string());
    Main();

    ASSERT_TRUE(shown<FrmQuovix>());
    EXPECT_EQ(CurrentQuosGP.strEnvironmentName, "Playground");
    FrmFactory& factory = frmFactory();
    EXPECT_TRUE(factory.cmbEnvironment.Text().endsWith(QStringLiteral("Playground")));
    stepToTheEndAndRun(frmQuovix(), saved.page);
}

TEST_F(ReviewRoad, ASuccessMethodFilePastedWholeIntoTheReviewIsReadAsTheMethodItHolds) {
    reviewPastedWhole(false);
}

// A start with a Method file changes nothing in the reviews that follow.
TEST_F(ReviewRoad, AfterAStartWithAMethodFileAMethodPastedIntoANewReviewIsScoredToo) {
    reviewPastedWhole(true);
}

void ReviewRoad::reviewPastedWhole(bool startedWithTheFile) {
    const PlaygroundSuccessMethod saved = savePlaygroundSuccessMethod();
    const fs::path file = saved.file;
    if (startedWithTheFile) {
        ui::queueModalAnswer(vbYes);
        setCommandLineFile(file.string());
        Main();
        ASSERT_TRUE(shown<FrmQuovix>());
        ASSERT_TRUE(frmQuovix().reviewStepper().started());
        // The review window reset on its own (No to the restart), for a Method pasted into it.
        ui::queueModalAnswer(vbNo);
        frmQuovix().cmdReset.click();
        ASSERT_FALSE(frmQuovix().reviewStepper().started());
    } else {
        Main();
        ASSERT_TRUE(shown<FrmWizard>());
        frmWizard().Hide();
        continueFromReception(2);
        runWindowAsTheMethodsRunHadIt();
    }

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
              "=   " + std::to_string(playgroundMethodLines().size()))
        << "the numbered lines";
    ASSERT_TRUE(run.cmbTrial.isEnabled());
    run.cmbTrial.setListIndex(0);
    run.cmdContinue.click();
    stepToTheEndAndRun(run, saved.page);
}

}  // namespace
}  // namespace quovix::test
