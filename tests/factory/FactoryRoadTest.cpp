// The road of a Factory run, walked from a fresh start through the program's
// own windows: the Wizard, Reception, the Factory's six steps, the property
// associations and the run window, up to a search that saves a Method.

#include <QTimer>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/DataRoot.h"
#include "common/libFilehandling.h"
#include "copies/QuovixCopiesStarter.h"
#include "copies/ScriptPlayer.h"
#include "copies/prjQuovixCopies.h"
#include "display/frmPropertyAssociations.h"
#include "engine/Random.h"
#include "factory/frmFactory.h"
#include "factory_run/FactoryChoices.h"
#include "factory_run/RunSetupSteps.h"
#include "factory_run/frmQuovix.h"
#include "language/ScreenProperties.h"
#include "language/prjStringReturn.h"
#include "shell/frmReception.h"
#include "shell/frmWizard.h"
#include "startup/MainTestSupport.h"
#include "startup/prjMain.h"

namespace quovix::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> files;
    FilesInFolderLF(folder, files);
    return std::vector<std::string>(files.begin() + 1, files.end());
}

class FactoryRoad : public MainTest {
protected:
    void SetUp() override {
        MainTest::SetUp();
        // What the program installs at start-up besides the platform.
        installScriptPlayer();
        setScriptReplayer(ScriptFileReplay);
        installFactoryChoices();
        resetCopiesState();
        resetRunSetupState();
    }
    void TearDown() override {
        setFactoryChoicesProvider({});
        resetCopiesState();
        resetRunSetupState();
        resetScriptState();
        MainTest::TearDown();
    }

    static void choose(ui::ComboBox& box, const QString& end) {
        for (int row = 0; row < box.ListCount(); ++row) {
            if (box.List(row).endsWith(end)) {
                box.setListIndex(row);
                return;
            }
        }
        ADD_FAILURE() << end.toStdString() << " is not listed";
    }

    // From the Wizard through Reception to the Factory, as a user goes.
    static FrmFactory& throughReceptionToTheFactory() {
        EXPECT_TRUE(shown<FrmWizard>());
        frmWizard().cmdContinue.setValue(true);
        FrmReception& reception = frmReception();
        EXPECT_TRUE(reception.isVisible());
        reception.optMain[2].setValue(true);
        reception.cmdContinue.setValue(true);
        EXPECT_TRUE(shown<FrmFactory>());
        return frmFactory();
    }

    static fs::path successFile(const std::string& id) {
        return dataPath({"Factory", "Methods", "Success", "Method " + id + ".qthd"});
    }

    // The road of a class-1 run on the standard problem "Double", recorded as a script.
    FrmQuovix& classOneRoad() {
        FrmFactory& factory = throughReceptionToTheFactory();
        factory.chkScript.setValue(1);
        factory.optMethodType[0].setValue(true);
        factory.optClass[0].setValue(true);
        choose(factory.cmbEnvironment, "Playground");
        factory.optObjectAndProblem[0].setValue(true);
        choose(factory.cmbProblem, "Double");
        EXPECT_EQ(lngTrialsGP, 10) << "the Factory read the problem";
        EXPECT_EQ(dblTrialTargetsGP(0, 0, 10), 178);
        factory.cmdContinue.setValue(true);
        EXPECT_TRUE(shown<FrmQuovix>());
        return frmQuovix();
    }

    static void answerTheRunSteps(FrmQuovix& run, bool lineLibrary, int lines) {
        run.optSpecificMethod[0].setValue(true);
        run.optLineLibrary[lineLibrary ? 1 : 0].setValue(true);
        run.optDecimals[6].setValue(true);
        run.cmbPageLines.setListIndex(lines - 1);
        if (run.cmbMathsTrials.isVisible())
            run.cmbMathsTrials.setListIndex(run.cmbMathsTrials.ListCount() - 1);
    }

    // A run that ends after its first success, within a cap on the pages.
    static void repeatableRun(FrmQuovix& run, std::int32_t& pool) {
        engine::Random32BitWordSeed(2026, 12, 14);
        run.blnStopAfterSuccessFP = true;
        run.adjustSearchSettings = [&pool](SearchSettings& settings) {
            pool = settings.run.pPOOL_POPULATION;
            settings.maxPages = 20000000;
        };
    }
};

TEST_F(FactoryRoad, ClassOneFromAFreshStartFindsAMethod) {
    Main();
    FrmQuovix& run = classOneRoad();
    EXPECT_EQ(run.lblBackValue[0].Caption(), "=   Playground");
    EXPECT_EQ(run.lblBackValue[2].Caption(), "=   '01    Double'");
    EXPECT_EQ(run.lblBackValue[4].Caption(), "=   Standard Problem from Disk File");
    std::int32_t pool = 0;
    repeatableRun(run, pool);
    answerTheRunSteps(run, false, 2);
    run.cmdContinue.setValue(true);

    EXPECT_EQ(pool, 300) << "the Factory's pool";
    EXPECT_EQ(run.lastRunEnd().reason, RunEndReason::successReached) << run.lastRunEnd().text;
    EXPECT_TRUE(fs::exists(successFile("600-001-001")));
    const std::vector<std::string> summaries = filesIn(dataPath({"Factory", "Methods", "Success Summary"}));
    ASSERT_EQ(summaries.size(), 1u);
    EXPECT_NE(FileEntireContentAsStringLF(dataPath({"Factory", "Methods", "Success Summary", summaries[0]})),
              "");
    EXPECT_EQ(errorsText(), "");
}

TEST_F(FactoryRoad, StaticClassWithPropertyAssociationsFindsAMethod) {
    Main();
    FrmFactory& factory = throughReceptionToTheFactory();
    factory.chkScript.setValue(1);
    factory.optMethodType[1].setValue(true);
    factory.optClass[0].setValue(true);
    choose(factory.cmbEnvironment, "Playground");
    ASSERT_EQ(factory.cmbFile.ListCount(), 1) << "the first-run static trial set";
    factory.cmbFile.setListIndex(0);
    EXPECT_EQ(lngTrialsGP, 10);
    EXPECT_EQ(lngStepsGP, 1);
    choose(factory.cmbBox1, "04 YlwBall");
    factory.cmbProblem.setListIndex(0);
    ASSERT_EQ(factory.cmdContinue.Caption(), "Do Property Associations");
    factory.cmdContinue.setValue(true);

    FrmPropertyAssociations& associations = frmPropertyAssociations();
    ASSERT_TRUE(associations.isVisible());
    EXPECT_FALSE(factory.isVisible());
    EXPECT_FALSE(factory.Frame4.isEnabled());
    EXPECT_FALSE(factory.Frame6.isEnabled());
    ui::clearModalScript();
    associations.chkDoThisForm.setValue(1);
    EXPECT_EQ(messageBoxTexts(),
              std::vector<QString>{
                  "QUOVIX cannot find a property which is 'Angle'. Please complete this form manually"});
    EXPECT_EQ(associations.cmbPhysicalProperty[4].ListIndex(), -1);
    EXPECT_FALSE(associations.cmdContinue.isEnabled()) << "Continue waits for the angle row";
    associations.cmdContinue_Click();  // as a script would press it
    EXPECT_EQ(messageBoxTexts().back(), "Each checkbox MUST be ticked and each combo box MUST be selected");
    EXPECT_TRUE(associations.isVisible());
    associations.cmbPhysicalProperty[4].setListIndex(2);
    associations.cmdContinue.setValue(true);

    EXPECT_EQ(dblScreenPropertyXGP, 1);
    EXPECT_EQ(dblScreenPropertyYGP, 2);
    EXPECT_EQ(dblScreenPropertyColourGP, 5);
    EXPECT_EQ(dblScreenPropertyRadiusGP, 4);
    ASSERT_TRUE(shown<FrmQuovix>());
    EXPECT_EQ(strProblemDescriptionGP, "'01  Find Object 4's X-coord Squared'");
    for (int t = 1; t <= 10; ++t) {
        EXPECT_EQ(dblTrialInputsGP(1, t), 4) << t;
        const double x = std::nearbyint(dblTrialValuesGP(4, 1, t, 1));
        EXPECT_EQ(dblTrialTargetsGP(0, 0, t), x * x) << t;
    }
    FrmQuovix& run = frmQuovix();
    EXPECT_EQ(run.lblBackValue[7].Caption(), "=   YlwBall (4)");
    std::int32_t pool = 0;
    repeatableRun(run, pool);
    answerTheRunSteps(run, true, 3);
    run.cmdContinue.setValue(true);

    EXPECT_EQ(run.lastRunEnd().reason, RunEndReason::successReached) << run.lastRunEnd().text;
    EXPECT_TRUE(fs::exists(successFile("600-001-001")));
    EXPECT_EQ(errorsText(), "");
}

TEST_F(FactoryRoad, ARecordedScriptReplaysTheRoad) {
    Main();
    FrmQuovix& first = classOneRoad();
    std::int32_t pool = 0;
    repeatableRun(first, pool);
    answerTheRunSteps(first, false, 2);
    first.cmdContinue.setValue(true);
    ASSERT_TRUE(fs::exists(successFile("600-001-001")));
    const std::string script = "Script " + strStartStampGP + " Class 01 '01 Double'.qsct";
    ASSERT_EQ(filesIn(scriptFolderPath()), std::vector<std::string>{script});

    // The program ends and starts again on the same data root.
    engine::CopyStatusReadWrite(1, lngCopyNumberGP, -1);
    ui::QuovixForm::unloadAll();
    resetState();
    resetScriptState();
    resetCopiesState();
    resetRunSetupState();
    setScriptReplayer(ScriptFileReplay);
    Main();
    FrmFactory& factory = throughReceptionToTheFactory();
    // The replayed search runs until the second Method is saved.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [] {
        FrmQuovix* run = ui::loadedInstance<FrmQuovix>();
        if (run && run->searchRunner() && fs::exists(successFile("600-001-002"))) run->searchRunner()->stop();
    });
    watch.start(20);
    engine::Random32BitWordSeed(2026, 12, 14);
    choose(factory.cmbScript, QString::fromStdString(script));
    watch.stop();

    EXPECT_EQ(strScriptNameGP, script);
    EXPECT_TRUE(fs::exists(successFile("600-001-002")));
    ASSERT_TRUE(shown<FrmQuovix>());
    EXPECT_EQ(frmQuovix().lblBackValue[2].Caption(), "=   '01    Double'");
    EXPECT_EQ(frmQuovix().lblBackValue[8].Caption(), QString::fromStdString("=   " + script));
    EXPECT_EQ(errorsText(), "");
}

}  // namespace
}  // namespace quovix::test
