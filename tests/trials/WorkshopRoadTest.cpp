// The Workshop walked as a user walks it, from a fresh start through
// Reception: a static trial set made from starting states filled in for the
// user and named; a dynamic set generated from it by four movement rules and
// named; both read by the Factory's Step 5 for the classes that use them; and
// the static set amended on the display and saved as its next version.

#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/DataRoot.h"
#include "common/FileStore.h"
#include "common/libFilehandling.h"
#include "common/libTime.h"
#include "display/TrialSetNaming.h"
#include "display/WorkshopValues.h"
#include "display/frmDisplay.h"
#include "display/frmPropertyAssociations.h"
#include "display/frmPropertyValues.h"
#include "display/frmTrialPlayer.h"
#include "display/frmTrialPlayerSave.h"
#include "display/prjObjectDisplay.h"
#include "engine/Random.h"
#include "factory/frmFactory.h"
#include "factory/frmProcessControl.h"
#include "factory_run/FactoryChoices.h"
#include "factory_run/ReviewDisplay.h"
#include "factory_run/frmQuovix.h"
#include "library/TrialData.h"
#include "library/prjFileHandlingRoutines.h"
#include "services/libUtilitiesVB.h"
#include "shell/ShellRoadSupport.h"
#include "startup/ProgramHooks.h"
#include "support/MountedFolder.h"
#include "trials/ComboChoice.h"
#include "trials/DynamicGeneratorRules.h"
#include "trials/MovementRules.h"
#include "trials/StaticTrialGenerator.h"
#include "trials/TrialRecords.h"
#include "trials/frmDynamicTrialGenerator.h"
#include "trials/frmObjectStartingStates.h"
#include "trials/frmWorkshop.h"

namespace quovix::test {
namespace {

namespace fs = std::filesystem;

constexpr int kRedBall = 1, kBluBall = 2, kGrnBall = 3, kYlwBall = 4, kWhtBall = 5;

// The values of every object and property of trials 1 to 20, steps 1 to 100.
struct TrialSetRead {
    TrialValueArray values;
    std::int32_t trials = 0;
    std::int32_t steps = 0;
};

TrialSetRead readBack(const fs::path& file) {
    resetTrialData();
    TrialSetRead read;
    TrialSetNames names = trialSetNamesOf(CurrentQuosGP);
    TrialSetHeader header;
    std::int32_t counter = 0;
    EXPECT_TRUE(ProcessTrialSetReaderPFHR({}, file, read.trials, read.steps, counter, names, header)) << file;
    read.values = dblTrialValuesGP;
    return read;
}

// The one file of the folder whose name ends so; empty when there is none.
fs::path fileEndingWith(const fs::path& folder, const std::string& end) {
    std::vector<std::string> files;
    FilesInFolderLF(folder, files);
    for (std::size_t i = 1; i < files.size(); ++i) {
        if (files[i].size() > end.size() &&
            files[i].compare(files[i].size() - end.size(), end.size(), end) == 0)
            return folder / files[i];
    }
    return {};
}

void expectSameValues(const TrialValueArray& saved, const TrialValueArray& expected, int trials, int steps) {
    int differences = 0;
    for (int t = 1; t <= trials; ++t) {
        for (int s = 1; s <= steps; ++s) {
            for (int k = 1; k <= 7; ++k) {
                for (int p = 1; p <= 5; ++p) differences += saved(k, p, t, s) != expected(k, p, t, s);
            }
        }
    }
    EXPECT_EQ(differences, 0);
}

class WorkshopRoad : public ShellRoadTest {
protected:
    void SetUp() override {
        ShellRoadTest::SetUp();
        // The installation app/main.cpp makes; errors stay recorded for the
        // test to read, advices are kept by reference, and the last step of a
        // stop comes back to the test.
        installProgramHooks();
        setErrorSink({});
        recordAdvices();
        setFinalExitStep([](int) { throw MainTestStop(); });
        // End All on the player asks through the exit routine, which reads the Office.
        frmOffice();
    }
    void TearDown() override {
        setFinalExitStep({});
        setExitRoutine({});
        setFactoryChoicesProvider({});
        setCopiesWindowHooks({});
        setReviewDisplayHooks({});
        setWorkshopValuesProvider({});
        setAutoTrialsOpener({});
        lngTypeOfFileWriteGP = 0;
        displayColoursGP = {};
        bytDisplayPixelsGP.resize(0, 0);
        ShellRoadTest::TearDown();
    }

    static fs::path trialFolder(const char* kind) {
        return dataPath({"Factory", "Trials", "Playground", kind});
    }

    static FrmWorkshop& atTheWorkshop() {
        continueFromReception(1);
        FrmWorkshop& workshop = frmWorkshop();
        EXPECT_TRUE(workshop.isVisible());
        EXPECT_EQ(workshop.frmCalledByFP.data(), &frmReception());
        return workshop;
    }

    static void choose(ui::ComboBox& box, const QString& end) { chooseRowEndingWith(box, end); }

    // A number typed into a range cell of the chosen object's grid and
    // committed with Enter.
    static void typedIntoCell(FrmObjectStartingStates& states, int row, int column, const char* number) {
        GridModel& grid = states.MyGrid.grid();
        grid.setRow(row);
        grid.setCol(column);
        states.MyGrid.setFocus();
        QTest::keyClicks(&states.MyGrid, QString(QChar::fromLatin1(number[0])));
        ASSERT_TRUE(states.txtCellEntry.isVisible());
        QTest::keyClicks(&states.txtCellEntry, QString::fromLatin1(number + 1));
        QTest::keyClick(&states.txtCellEntry, Qt::Key_Return);
        EXPECT_FALSE(states.txtCellEntry.isVisible());
        EXPECT_EQ(grid.TextMatrix(row, column), number);
    }

    static void named(const char* name) {
        FrmTrialPlayerSave& naming = frmTrialPlayerSave();
        ASSERT_TRUE(naming.isVisible());
        naming.txtName.setText(QString::fromLatin1(name));
        naming.cmdContinue.click();
    }

    // Mode CREATE static: the form filled in for the user, the RedBall's From
    // typed, 10 trials generated from the seeded engine and named "Road Test".
    // place: the RedBall's X and Y ranges typed too, so that it stands on the screen.
    fs::path staticSetMade(FrmWorkshop& workshop, bool place = false) {
        staticSetGenerated(workshop, place);
        named("Road Test");
        EXPECT_TRUE(workshop.isVisible()) << "the Workshop is shown again";
        return fileEndingWith(trialFolder("Static"), " Road Test Trials 10 Steps 1 V001.qpkt");
    }

    // The same up to the naming window, which waits for a name.
    void staticSetGenerated(FrmWorkshop& workshop, bool place = false) {
        workshop.optRunMode[1].setValue(true);
        choose(workshop.cmbEnvironment, "Playground");
        workshop.cmdContinue.click();
        FrmObjectStartingStates& states = frmObjectStartingStates();
        EXPECT_TRUE(states.isVisible());
        states.optEasySetup[0].setValue(true);
        typedIntoCell(states, kBallX, kStatesColumnFrom, "500");
        EXPECT_EQ(CurrentQuosGP.Objects[kRedBall].dblRangeFrom[kBallX], 500);
        if (place) {
            typedIntoCell(states, kBallX, kStatesColumnTo, "600");
            typedIntoCell(states, kBallY, kStatesColumnFrom, "400");
            typedIntoCell(states, kBallY, kStatesColumnTo, "500");
        }
        staticOptions = states.startOptions();
        staticRecord = CurrentQuosGP;
        engine::Random32BitWordSeed(2026, 12, 15);
        states.cmdContinue.click();
    }

    // Mode CREATE dynamic on the static set: the associations filled in for the
    // user, 10 trials of 30 steps moved by four rows, named "Road Test Moves".
    fs::path dynamicSetMade(FrmWorkshop& workshop) {
        ui::queueModalAnswer(vbNo);  // Reset this window, no restart
        workshop.cmdReset.click();
        workshop.optRunMode[2].setValue(true);
        choose(workshop.cmbEnvironment, "Playground");
        choose(workshop.cmbFile, "Road Test Trials 10 Steps 1 V001.qpkt");
        EXPECT_EQ(lngTrialsGP, 10);
        workshop.cmdContinue.click();
        associationsFilledIn();
        FrmDynamicTrialGenerator& generator = frmDynamicTrialGenerator();
        EXPECT_TRUE(generator.isVisible());
        generator.txtTrials.setText(QStringLiteral("10"));
        generator.txtSteps.setText(QStringLiteral("30"));
        generator.chkTrialsAndSteps.setValue(1);
        rowConfirmed(generator, 1, "RedBall", kActionTowards, "BluBall");
        rowConfirmed(generator, 2, "GrnBall", kActionClockwiseOrbit, "RedBall");
        rowConfirmed(generator, 3, "YlwBall", kActionAngle, "270");
        rowConfirmed(generator, 4, "WhtBall", kActionExpand, "2");
        generator.cmdContinue.click();
        named("Road Test Moves");
        return fileEndingWith(trialFolder("Dynamic"), " Road Test Moves Trials 10 Steps 30 V001.qpkt");
    }

    static void associationsFilledIn() {
        FrmPropertyAssociations& associations = frmPropertyAssociations();
        ASSERT_TRUE(associations.isVisible());
        associations.chkDoThisForm.setValue(1);
        // The Playground has no angle of travel: the speed stands in for it.
        associations.cmbPhysicalProperty[4].setListIndex(2);
        associations.cmdContinue.click();
    }

    static void rowConfirmed(FrmDynamicTrialGenerator& generator, int i, const char* object, int action,
                             const char* third) {
        choose(generator.cmbObjectsLive[i], QString::fromLatin1(object));
        generator.cmbAction[i].setListIndex(action);
        if (actionHasDestination(action)) {
            choose(generator.cmbDestinationObject[i], QString::fromLatin1(third));
        } else {
            generator.txtDegrees[i].setText(QString::fromLatin1(third));
        }
        generator.chkDone[i].setValue(1);
    }

    // The Factory set to a class of objects with the Playground, from Reception.
    static FrmFactory& factoryOnThePlayground(int general) {
        continueFromReception(2);
        FrmFactory& factory = frmFactory();
        EXPECT_TRUE(factory.isVisible());
        factory.chkScript.setValue(1);
        factory.optMethodType[general].setValue(true);
        factory.optClass[0].setValue(true);
        choose(factory.cmbEnvironment, "Playground");
        return factory;
    }

    FrmTrialPlayer& redBallDragged(FrmWorkshop& workshop, const fs::path& staticFile);
    static void redBallDraggedTo(int toX, int toY);
    static std::string nextVersionName(const fs::path& staticFile);
    static fs::path nextVersionOf(const fs::path& staticFile);

    // The choices and the Environment's ranges the static set was made from.
    StartOptions staticOptions;
    CurrentQuosRecord staticRecord;
};

TEST_F(WorkshopRoad, AStaticSetFromStartingStatesAndADynamicSetFromItAreSavedAsGenerated) {
    FrmWorkshop& workshop = atTheWorkshop();
    const fs::path staticFile = staticSetMade(workshop);
    ASSERT_FALSE(staticFile.empty()) << "saved in the Playground's Static folder";
    const fs::path dynamicFile = dynamicSetMade(workshop);
    ASSERT_FALSE(dynamicFile.empty()) << "saved in the Playground's Dynamic folder";

    const TrialSetRead savedStatic = readBack(staticFile);
    EXPECT_EQ(savedStatic.trials, 10);
    EXPECT_EQ(savedStatic.steps, 1);
    TrialValueArray& expected = dblTrialValuesGP;
    resetTrialData();
    engine::Random32BitWordSeed(2026, 12, 15);
    generateStaticTrials(staticRecord, staticOptions, {1, 2, 3, 4, 5, 6, 7}, 10, expected);
    expectSameValues(savedStatic.values, expected, 10, 1);
    EXPECT_GE(savedStatic.values(kRedBall, kBallX, 3, 1), 500) << "the From typed";

    const TrialSetRead savedDynamic = readBack(dynamicFile);
    EXPECT_EQ(savedDynamic.trials, 10);
    EXPECT_EQ(savedDynamic.steps, 30);
    readBack(staticFile);
    SetupAllTrialsPOD();
    const MovementPlan plan = ballsPlan(10, 30,
                                        {{kRedBall, kActionTowards, kBluBall, 0},
                                         {kGrnBall, kActionClockwiseOrbit, kRedBall, 0},
                                         {kYlwBall, kActionAngle, 0, 270},
                                         {kWhtBall, kActionExpand, 0, 2}});
    generateDynamicTrials(plan, dblTrialValuesGP);
    expectSameValues(savedDynamic.values, dblTrialValuesGP, 10, 30);
    EXPECT_NE(savedDynamic.values(kYlwBall, kBallX, 1, 30), savedDynamic.values(kYlwBall, kBallX, 1, 1));
    EXPECT_EQ(errorsText(), "");
}

// The Playground's colours (ClrBck 5737262, ClrFr 0) go into both sets' files,
// and each save ends with the advice that says where the file went.
TEST_F(WorkshopRoad, TheDynamicSetKeepsTheColoursOfItsEnvironmentAndItsSaveIsConfirmed) {
    FrmWorkshop& workshop = atTheWorkshop();
    const fs::path staticFile = staticSetMade(workshop);
    ASSERT_FALSE(staticFile.empty());
    EXPECT_EQ(adviceReferences.back(), "SLEICSOL") << "the static set's save is confirmed";
    adviceReferences.clear();
    const fs::path dynamicFile = dynamicSetMade(workshop);
    ASSERT_FALSE(dynamicFile.empty());
    EXPECT_NE(std::find(adviceReferences.begin(), adviceReferences.end(), "SLEICSOL"), adviceReferences.end())
        << "the dynamic set's save is confirmed as the static set's is";

    for (const fs::path& file : {staticFile, dynamicFile}) {
        SCOPED_TRACE(file.filename().string());
        const std::string text = readTextFile(file);
        EXPECT_NE(text.find("Background Colour, 5737262\r\n"), std::string::npos);
        EXPECT_NE(text.find("Foreground Colour, 0\r\n"), std::string::npos);
    }
    EXPECT_EQ(errorsText(), "");
}

TEST_F(WorkshopRoad, TheFactoryReadsTheStaticSetForClassElevenAndRunsOnIt) {
    FrmWorkshop& workshop = atTheWorkshop();
    const fs::path staticFile = staticSetMade(workshop);
    dynamicSetMade(workshop);
    const TrialSetRead saved = readBack(staticFile);
    resetTrialData();

    FrmFactory& factory = factoryOnThePlayground(1);
    const QString ours = QString::fromStdString(staticFile.filename().string());
    ASSERT_EQ(factory.cmbFile.ListCount(), 2) << "the shipped set and ours";
    choose(factory.cmbFile, ours);
    EXPECT_EQ(lngTrialsGP, 10);
    EXPECT_EQ(lngStepsGP, 1);
    expectSameValues(dblTrialValuesGP, saved.values, 10, 1);
    choose(factory.cmbBox1, "04 YlwBall");
    factory.cmbProblem.setListIndex(0);
    factory.cmdContinue.click();
    if (frmPropertyAssociations().isVisible()) associationsFilledIn();
    FrmQuovix* run = ui::loadedInstance<FrmQuovix>();
    ASSERT_TRUE(run);
    EXPECT_TRUE(run->isVisible()) << "the run window, for a search on the static set";
}

TEST_F(WorkshopRoad, TheFactoryReadsTheDynamicSetForClassTwentyOneAndOpensProcessControl) {
    FrmWorkshop& workshop = atTheWorkshop();
    staticSetMade(workshop);
    const fs::path dynamicFile = dynamicSetMade(workshop);
    const TrialSetRead saved = readBack(dynamicFile);
    resetTrialData();

    FrmFactory& factory = factoryOnThePlayground(2);
    ASSERT_EQ(factory.cmbFile.ListCount(), 1);
    factory.cmbFile.setListIndex(0);
    EXPECT_EQ(lngTrialsGP, 10);
    EXPECT_EQ(lngStepsGP, 30);
    expectSameValues(dblTrialValuesGP, saved.values, 10, 30);
    choose(factory.cmbBox1, "01 RedBall");
    ASSERT_TRUE(factory.cmdContinue.isEnabled());
    factory.cmdContinue.click();
    if (frmPropertyAssociations().isVisible()) associationsFilledIn();
    FrmProcessControl* control = ui::loadedInstance<FrmProcessControl>();
    ASSERT_TRUE(control);
    EXPECT_TRUE(control->isVisible()) << "Process Control, for a run on the dynamic set";
    EXPECT_EQ(lngTrialsGP, 10);
    EXPECT_EQ(lngStepsGP, 30);
}

// Mode AMEND static on the set made from starting states: the player in
// state 4 over the display, the RedBall of trial 1 dragged to (800, 700).
FrmTrialPlayer& WorkshopRoad::redBallDragged(FrmWorkshop& workshop, const fs::path& staticFile) {
    ui::queueModalAnswer(vbNo);
    workshop.cmdReset.click();
    workshop.optRunMode[0].setValue(true);
    EXPECT_TRUE(workshop.blnChangeAllowedFP);
    choose(workshop.cmbEnvironment, "Playground");
    choose(workshop.cmbFile, QString::fromStdString(staticFile.filename().string()));
    adviceReferences.clear();
    workshop.cmdContinue.click();
    associationsFilledIn();
    EXPECT_EQ(adviceReferences, std::vector<std::string>{"SAILUNVOWINO"}) << "the mouse advice first";
    FrmTrialPlayer& player = frmTrialPlayer();
    EXPECT_TRUE(frmDisplay().isVisible());
    EXPECT_TRUE(player.isVisible());
    EXPECT_EQ(player.lngFormStateFP, 4);
    redBallDraggedTo(800, 700);
    return player;
}

// The RedBall of trial 1 dragged on the display (positions are pixels, y up).
void WorkshopRoad::redBallDraggedTo(int toX, int toY) {
    const int x = static_cast<int>(std::lround(dblTrialValuesGP(kRedBall, kBallX, 1, 1)));
    const int y = static_cast<int>(std::lround(dblTrialValuesGP(kRedBall, kBallY, 1, 1)));
    ui::PictureBox& picture = frmDisplay().picDisplay;
    const int height = frmDisplay().pictureHeight();
    const auto mouse = [&](QEvent::Type type, int atX, int atY, Qt::MouseButtons held) {
        const QPointF at(atX, height - atY);
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, picture.mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&picture, &event);
    };
    mouse(QEvent::MouseButtonPress, x, y, Qt::LeftButton);
    mouse(QEvent::MouseMove, toX, toY, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, toX, toY, Qt::NoButton);
    EXPECT_TRUE(frmTrialPlayer().blnChangesMadeFP);
}

// The name of the set's next version, behind its stamp.
std::string WorkshopRoad::nextVersionName(const fs::path& staticFile) {
    const std::string title = staticFile.filename().string().substr(20);
    return title.substr(0, title.size() - 10) + " V002.qpkt";
}

// The file of the set's next version beside it; empty when there is none.
fs::path WorkshopRoad::nextVersionOf(const fs::path& staticFile) {
    return fileEndingWith(trialFolder("Static"), " " + nextVersionName(staticFile));
}

TEST_F(WorkshopRoad, AnAmendedStaticSetIsSavedAsItsNextVersion) {
    FrmWorkshop& workshop = atTheWorkshop();
    const fs::path staticFile = staticSetMade(workshop, true);
    ASSERT_FALSE(staticFile.empty());
    FrmTrialPlayer& player = redBallDragged(workshop, staticFile);
    ASSERT_TRUE(frmDisplay().isVisible());
    ASSERT_TRUE(player.isVisible());

    ui::queueModalAnswer(vbYes);  // keep the changes
    ui::queueModalAnswer(vbNo);   // but stay in the program
    player.cmdEnd.click();
    const fs::path next = nextVersionOf(staticFile);
    ASSERT_FALSE(next.empty()) << "the next version beside the old";
    const TrialSetRead amended = readBack(next);
    EXPECT_EQ(amended.trials, 10);
    EXPECT_EQ(amended.values(kRedBall, kBallX, 1, 1), 800);
    EXPECT_EQ(amended.values(kRedBall, kBallY, 1, 1), 700);
    EXPECT_TRUE(fs::exists(staticFile)) << "the old version stays";

    // From the property values, Auto Trials goes on to the dynamic trial generator.
    FrmPropertyValues* panel = ui::loadedInstance<FrmPropertyValues>();
    ASSERT_TRUE(panel);
    panel->Show();
    panel->chkAutoTrials.setValue(1);
    panel->cmdAutoTrials.click();
    FrmDynamicTrialGenerator& generator = frmDynamicTrialGenerator();
    EXPECT_TRUE(generator.isVisible());
    EXPECT_EQ(generator.frmCalledByFP.data(), panel);
    EXPECT_FALSE(frmDisplay().isVisible());
}

// --- saving onto a disk that refuses the set

// The program's own error logger and advice window: a trial set the disk
// refuses (full, or read-only) is said once, in the system's words and never
// as a fatal error, and the window that saves it keeps the set for the next try.
class WorkshopRoadOnARefusingDisk : public WorkshopRoad {
protected:
    void SetUp() override {
        WorkshopRoad::SetUp();
        runWithTheProgramsLogger();
        setTrialSetClock([] { return kSavingMoment; });
    }
    void TearDown() override {
        setTrialSetClock({});
        WorkshopRoad::TearDown();
    }

    // Every save of these tests is stamped with one moment, so that the file a refusal names can be
    // known beforehand: the set's name behind the moment's stamp, numbered past the names taken.
    static constexpr std::time_t kSavingMoment = 1700000000;
    static fs::path fileTheSaveMakes(const fs::path& folder, const std::string& nameRest) {
        const DateTime moment = DateTime::fromTimeT(kSavingMoment);
        const std::string stamp = DateAsYearMonthDayTimeLT(moment, moment, true);
        fs::path file = folder / (stamp + " " + nameRest);
        for (int n = 2; fs::exists(file); ++n)
            file = folder / (stamp + " (" + std::to_string(n) + ") " + nameRest);
        return file;
    }

    // The one problem advised since `from`: serious, not fatal, naming the file and the cause.
    void expectSaidOnce(std::size_t from, const std::string& file, const char* systemWords) {
        const std::vector<std::string> problems = problemsAdvised(from);
        ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
        EXPECT_TRUE(problems[0].starts_with("113 Error Logger: ")) << problems[0];
        EXPECT_NE(problems[0].find("'" + file + "' (" + systemWords + ")"), std::string::npos) << problems[0];
        EXPECT_FALSE(endedWith.has_value()) << "the program goes on";
    }

    struct Refusal {
        test::MountedFolder::Kind kind;
        const char* systemWords;
    };
    static constexpr Refusal kRefusals[] = {
        {test::MountedFolder::Kind::FullHoldingItsFiles, "No space left on device"},
        {test::MountedFolder::Kind::ReadOnly, "Read-only file system"},
    };
    // Room made again: the filler gone, or the folder writable.
    static void roomMade(test::MountedFolder& refusing, const Refusal& refusal) {
        if (refusal.kind == test::MountedFolder::Kind::ReadOnly) {
            refusing.unmount();
        } else {
            refusing.clear();
        }
    }
};

TEST_F(WorkshopRoadOnARefusingDisk, ANewSetKeepsItsNameInTheNamingWindowUntilItIsSaved) {
    FrmWorkshop& workshop = atTheWorkshop();
    for (const Refusal& refusal : kRefusals) {
        SCOPED_TRACE(refusal.systemWords);
        ui::queueModalAnswer(vbNo);  // Reset this window, no restart
        workshop.cmdReset.click();
        staticSetGenerated(workshop);
        test::MountedFolder refusing(trialFolder("Static"), refusal.kind);
        if (!refusing.mounted()) GTEST_SKIP() << "this process may not mount";
        const std::vector<std::string> held = namesBesideTheFiller(trialFolder("Static"));
        const std::size_t from = advices.size();
        const fs::path file =
            fileTheSaveMakes(trialFolder("Static"), "Road Test Trials 10 Steps 1 V001.qpkt");

        named("Road Test");
        expectSaidOnce(from, file.string(), refusal.systemWords);
        FrmTrialPlayerSave& naming = frmTrialPlayerSave();
        EXPECT_TRUE(naming.isVisible());
        EXPECT_FALSE(workshop.isVisible());
        EXPECT_EQ(naming.txtName.Text(), "Road Test");
        EXPECT_EQ(namesBesideTheFiller(trialFolder("Static")), held) << "nothing written, no temporary left";

        roomMade(refusing, refusal);
        naming.cmdContinue.click();
        EXPECT_EQ(problemsAdvised(from).size(), 1u);
        EXPECT_TRUE(workshop.isVisible());
        EXPECT_TRUE(fs::exists(file)) << "the name and counts kept for the save, which makes the file named";
    }
}

TEST_F(WorkshopRoadOnARefusingDisk, AnAmendedSetStaysOnTheDisplayUntilItIsSaved) {
    FrmWorkshop& workshop = atTheWorkshop();
    const fs::path staticFile = staticSetMade(workshop, true);
    ASSERT_FALSE(staticFile.empty());
    const std::string before = fileBytes(staticFile);
    FrmTrialPlayer& player = redBallDragged(workshop, staticFile);
    // End All on a full disk, then Escape on a read-only one: each saves first, and neither leaves the
    // edits behind.
    struct Case {
        Refusal refusal;
        std::function<void()> leave;
        bool asksToEnd;
        int x;
    };
    const Case cases[] = {
        {kRefusals[0], [&player] { player.cmdEnd.click(); }, true, 800},
        {kRefusals[1], [&player] { QTest::keyClick(&player, Qt::Key_Escape); }, false, 600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal.systemWords);
        if (c.x != 800) redBallDraggedTo(c.x, 700);
        test::MountedFolder refusing(trialFolder("Static"), c.refusal.kind);
        if (!refusing.mounted()) GTEST_SKIP() << "this process may not mount";
        const std::vector<std::string> held = namesBesideTheFiller(trialFolder("Static"));
        const std::size_t from = advices.size();
        const fs::path file = fileTheSaveMakes(trialFolder("Static"), nextVersionName(staticFile));

        ui::queueModalAnswer(vbYes);  // keep the changes
        c.leave();
        expectSaidOnce(from, file.string(), c.refusal.systemWords);
        EXPECT_EQ(ui::pendingModalAnswers(), 0u);
        EXPECT_TRUE(player.isVisible());
        EXPECT_TRUE(frmDisplay().isVisible());
        EXPECT_TRUE(player.blnChangesMadeFP) << "the edits are kept";
        EXPECT_EQ(fileBytes(staticFile), before);
        EXPECT_EQ(namesBesideTheFiller(trialFolder("Static")), held) << "nothing written, no temporary left";

        roomMade(refusing, c.refusal);
        ui::queueModalAnswer(vbYes);                  // keep the changes
        if (c.asksToEnd) ui::queueModalAnswer(vbNo);  // but stay in the program
        c.leave();
        EXPECT_EQ(problemsAdvised(from).size(), 1u);
        ASSERT_TRUE(fs::exists(file)) << "saved once there is room, as the file named";
        EXPECT_EQ(readBack(file).values(kRedBall, kBallX, 1, 1), c.x);
        EXPECT_FALSE(player.blnChangesMadeFP);
    }
    EXPECT_FALSE(frmDisplay().isVisible()) << "Escape went back once the set was saved";
}

}  // namespace
}  // namespace quovix::test
