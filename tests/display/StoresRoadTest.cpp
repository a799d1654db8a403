// The Stores walked as a user walks it, from a fresh start through Reception:
// the mode, the Environment, a file, the property associations filled in for
// the user, then the full-screen display and the trial player. Static sets
// are looked through trial by trial, dynamic ones played, their frames saved
// as bitmaps, and Next File moves on through the Environment's sets.

#include <QImage>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <string>
#include <vector>

#include "DisplayTestSupport.h"
#include "common/DataRoot.h"
#include "common/libFilehandling.h"
#include "display/TrialPlayerEngine.h"
#include "display/frmDisplay.h"
#include "display/frmPropertyAssociations.h"
#include "display/frmStores.h"
#include "display/frmTrialPlayer.h"
#include "display/prjObjectDisplay.h"
#include "library/TrialData.h"
#include "library/prjFileHandlingRoutines.h"
#include "shell/ShellRoadSupport.h"
#include "support/MountedFolder.h"

namespace quovix::test {
namespace {

namespace fs = std::filesystem;

constexpr std::int32_t kBackground = 0x202020;
constexpr std::int32_t kObjects = 7;
constexpr std::int32_t kColours[kObjects] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF,
                                             0xFF00FF, 0xFFFF00, 0x808080};

QRgb rgbOf(std::int32_t colour) {
    return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// Object o of trial t at step s (the second dynamic set lies 5 pixels right).
std::int32_t objectX(int o, int t, int s, int shift = 0) {
    return 40 + 75 * o + 10 * t + 3 * s + shift;
}
std::int32_t objectY(int o, int t, int s) {
    return 80 + 40 * o + 5 * t + 2 * s;
}

class StoresRoad : public ShellRoadTest {
protected:
    void SetUp() override {
        ShellRoadTest::SetUp();
        platform::fakes().screen.screen = platform::PixelRect{0, 0, kScreenWidth, kScreenHeight};
        hooks::setAdviceSink([this](const AdviceRequest& request) {
            advices.push_back(request);
            adviceReferences.push_back(request.calledFrom);
            if (adviceAnswers.empty()) return 1;
            const int answer = adviceAnswers.front();
            adviceAnswers.erase(adviceAnswers.begin());
            return answer;
        });
        staticSet = writeSet("Static", "Dots Trials 3 Steps 1 V001.qpkt", 3, 1, 0);
        dynamicSets = {writeSet("Dynamic", "Dots Moves Trials 2 Steps 5 V001.qpkt", 2, 5, 0),
                       writeSet("Dynamic", "Dots Return Trials 2 Steps 5 V001.qpkt", 2, 5, 5)};
        resetTrialData();
    }
    void TearDown() override {
        blnSaveBitmapsGP = false;
        displayColoursGP = {};
        bytDisplayPixelsGP.resize(0, 0);
        ShellRoadTest::TearDown();
    }

    // A set of seven objects in the Playground's folder for the mode; its
    // properties are the ones the associations find by their names.
    static std::string writeSet(const std::string& mode, const std::string& name, int trials, int steps,
                                int shift) {
        TrialSetNames names;
        names.strObjectIDs = {""};
        names.strObjectNames = {""};
        for (int o = 1; o <= kObjects; ++o) {
            names.strObjectIDs.push_back("300-000-00" + std::to_string(o));
            names.strObjectNames.push_back("Dot" + std::to_string(o));
        }
        names.strPropertyIDs = {"",           "200-000-001", "200-000-002", "200-000-003", "200-000-004",
                                "200-000-005"};
        names.strPropertyNames = {"", "XAxis", "YAxis", "Colour", "Radius", "Angle"};
        for (int o = 1; o <= kObjects; ++o) {
            for (int t = 1; t <= trials; ++t) {
                for (int s = 1; s <= steps; ++s) {
                    dblTrialValuesGP(o, 1, t, s) = objectX(o, t, s, shift);
                    dblTrialValuesGP(o, 2, t, s) = objectY(o, t, s);
                    dblTrialValuesGP(o, 3, t, s) = kColours[o - 1];
                    dblTrialValuesGP(o, 4, t, s) = 12;
                    dblTrialValuesGP(o, 5, t, s) = 0;
                }
            }
        }
        const std::string saved = ProcessTrialSetSaverPFHR(
            dataPath({"Factory", "Trials", "Playground", mode}), name, 1, trials, steps, steps, names,
            TrialSetHeader{"600-000-001", kBackground, 0xFFFFFF});
        EXPECT_EQ(saved.rfind("Successfully", 0), 0u) << saved;
        return fs::path(saved).filename().string();
    }

    static void choose(ui::ComboBox& box, const std::string& end) {
        for (int row = 0; row < box.ListCount(); ++row) {
            if (box.List(row).toStdString().ends_with(end)) {
                box.setListIndex(row);
                return;
            }
        }
        ADD_FAILURE() << end << " is not listed";
    }

    // The mode, the Playground, the file, Continue, the associations filled in
    // for the user, Continue: the display and the player come up.
    static void playFromTheStores(int mode, const std::string& file) {
        FrmStores& stores = frmStores();
        ASSERT_TRUE(stores.isVisible());
        stores.optRunMode[mode].setValue(true);
        EXPECT_EQ(stores.cmbEnvironment.List(0), "1    Playground");
        choose(stores.cmbEnvironment, "Playground");
        choose(stores.cmbFile, file);
        ASSERT_TRUE(stores.cmdContinue.isEnabled());
        stores.cmdContinue.click();
        FrmPropertyAssociations& associations = frmPropertyAssociations();
        ASSERT_TRUE(associations.isVisible());
        associations.chkDoThisForm.setValue(1);
        associations.cmdContinue.click();
        EXPECT_FALSE(associations.isVisible());
    }

    // Each object's colour at its centre, the background where none stands.
    static void expectObjectsAt(int trial, int step, int shift = 0) {
        const QImage& picture = frmDisplay().picDisplay.Image();
        ASSERT_EQ(picture.size(), QSize(kScreenWidth, kScreenHeight));
        for (int o = 1; o <= kObjects; ++o) {
            const int x = objectX(o, trial, step, shift);
            const int y = kScreenHeight - 1 - objectY(o, trial, step);
            EXPECT_EQ(picture.pixel(x, y), rgbOf(kColours[o - 1]))
                << "object " << o << " at " << x << ", " << y;
        }
        EXPECT_EQ(picture.pixel(5, kScreenHeight - 5), rgbOf(kBackground));
    }

    std::string staticSet;
    std::vector<std::string> dynamicSets;
    std::vector<AdviceRequest> advices;
    std::vector<int> adviceAnswers;
};

TEST_F(StoresRoad, StaticSetsAreLookedThroughAndDynamicOnesPlayed) {
    continueFromReception(0);
    playFromTheStores(0, staticSet);
    FrmDisplay& display = frmDisplay();
    FrmTrialPlayer& player = frmTrialPlayer();
    ASSERT_TRUE(display.isVisible());
    ASSERT_TRUE(player.isVisible());
    EXPECT_EQ(display.geometry(), QRect(0, 0, kScreenWidth, kScreenHeight));
    EXPECT_EQ(player.lngFormStateFP, 1);
    EXPECT_FALSE(player.cmdPlay.isEnabled());
    EXPECT_TRUE(player.cmdNextFile.isEnabled());
    EXPECT_EQ(player.txtTrial.Text(), "1");
    EXPECT_EQ(lngTrialsGP, 3);
    EXPECT_EQ(lngStepsGP, 1);
    expectObjectsAt(1, 1);
    player.cmdFastForwardTrials.click();
    EXPECT_EQ(player.txtTrial.Text(), "2");
    expectObjectsAt(2, 1);

    // Escape back to the Stores, which starts again from Reset.
    QTest::keyClick(&player, Qt::Key_Escape);
    FrmStores& stores = frmStores();
    EXPECT_TRUE(stores.isVisible());
    EXPECT_FALSE(display.isVisible());
    EXPECT_FALSE(player.isVisible());
    ui::queueModalAnswer(vbNo);  // No: reset this window only
    stores.cmdReset.click();
    EXPECT_TRUE(stores.optRunMode[1].isEnabled());
    EXPECT_EQ(stores.cmdContinue.Caption().simplified(), "Associations or Continue");

    playFromTheStores(1, dynamicSets[0]);
    ASSERT_TRUE(player.isVisible());
    EXPECT_EQ(player.lngFormStateFP, 2);
    EXPECT_TRUE(player.cmdPlay.isEnabled());
    EXPECT_EQ(player.cmdDiskSave.Caption(), "Save pictures");
    expectObjectsAt(1, 1);
    player.sldSpeed.setValue(10);
    EXPECT_EQ(player.stepDelay(), 0);
    EXPECT_EQ(player.lblFast.Caption(), "Fast 10");
    player.cmdPlay.click();
    EXPECT_EQ(player.txtStep.Text(), "5");
    EXPECT_EQ(player.cmdEnd.Caption(), "End All");
    expectObjectsAt(1, 5);

    // Next File: the second set, then round to the first again.
    player.cmdNextFile.click();
    EXPECT_EQ(stores.cmbFile.ListIndex(), 1);
    EXPECT_EQ(player.Caption(), "2:  Trials 2 Steps 5 V001.qpkt");
    expectObjectsAt(1, 1, 5);
    player.cmdNextFile.click();
    EXPECT_EQ(stores.cmbFile.ListIndex(), 0);
    EXPECT_EQ(player.Caption(), "1:  Trials 2 Steps 5 V001.qpkt");
    EXPECT_EQ(player.lngFormStateFP, 2);
    expectObjectsAt(1, 1);
    EXPECT_EQ(errorsText(), "");
}

// While a set plays, its windows take only Stop: Escape on the display or on
// the player, which would walk back from under the play, is refused.
TEST_F(StoresRoad, WhileASetPlaysOnlyStopTakesTheUsersInput) {
    continueFromReception(0);
    playFromTheStores(1, dynamicSets[0]);
    FrmTrialPlayer& player = frmTrialPlayer();
    ASSERT_TRUE(player.isVisible());
    bool stopShown = false;
    QTimer::singleShot(0, [&] {
        QTest::keyClick(&frmDisplay(), Qt::Key_Escape);
        QTest::keyClick(&player, Qt::Key_Escape);
        stopShown = player.cmdEnd.Caption() == "Stop";
        QTest::mouseClick(&player.cmdEnd, Qt::LeftButton);
    });
    player.cmdPlay.click();
    EXPECT_TRUE(stopShown) << "the keys and the click came while it played";
    EXPECT_TRUE(player.isVisible());
    EXPECT_TRUE(frmDisplay().isVisible());
    EXPECT_EQ(player.txtStep.Text(), "1") << "Stop ended the play at its first step";
    EXPECT_EQ(player.cmdEnd.Caption(), "End All");
    EXPECT_TRUE(player.cmdPlay.isEnabled());
    EXPECT_EQ(errorsText(), "");
}

TEST_F(StoresRoad, AFileGoneOrMalformedIsReportedAndContinueStaysOff) {
    // An Environment without sets of the mode is not listed for it.
    makeEnvironmentTrialFolders("Empty");
    FileSaveFromStringLF("not a trial set", dataPath({"Factory", "Trials", "Playground", "Static",
                                                      "2025-06-01@12.00.00 Broken V001.qpkt"}));
    continueFromReception(0);
    FrmStores& stores = frmStores();
    stores.optRunMode[1].setValue(true);
    EXPECT_EQ(stores.cmbEnvironment.ListCount(), 1);
    stores.optRunMode[0].setValue(true);
    choose(stores.cmbEnvironment, "Playground");
    advices.clear();
    choose(stores.cmbFile, "Broken V001.qpkt");
    EXPECT_FALSE(stores.cmdContinue.isEnabled());
    EXPECT_TRUE(recordedErrors().empty()) << "a user's file is no program error";
    ASSERT_EQ(advices.size(), 1u);
    EXPECT_EQ(advices.back().type, 112) << "the reader's refusal is not fatal";
    EXPECT_EQ(advices.back().text,
              "The trial set '2025-06-01@12.00.00 Broken V001.qpkt' cannot be used. Line 1 of the trial set "
              "file: the line 'not a trial set' is not a line a trial set holds.");

    choose(stores.cmbFile, staticSet);
    EXPECT_TRUE(stores.cmdContinue.isEnabled());
    fs::remove(dataPath({"Factory", "Trials", "Playground", "Static", staticSet}));
    stores.cmbFile.setListIndex(-1);
    choose(stores.cmbFile, staticSet);
    EXPECT_FALSE(stores.cmdContinue.isEnabled()) << "the set read before is not the one chosen";
    ASSERT_FALSE(advices.empty());
    EXPECT_EQ(advices.back().calledFrom, "STFILEGONE");
    EXPECT_EQ(advices.back().type, 113);
    EXPECT_TRUE(stores.isVisible());
    EXPECT_EQ(errorsText(), "");
}

// The first-run data: static sets of the Playground only.
using StoresOnFirstRunData = ShellRoadTest;

TEST_F(StoresOnFirstRunData, AModeWithNoSetsSaysThereIsNoneYetAndWhatMakesThem) {
    continueFromReception(0);
    FrmStores& stores = frmStores();
    const std::pair<int, const char*> modes[] = {
        {1, "There are no Dynamic Trials yet: the Workshop makes them"},
        {2, "There are no saved Simulations yet: a Class 34 run in the Factory saves them"},
    };
    for (const auto& [mode, text] : modes) {
        SCOPED_TRACE(text);
        stores.optRunMode[mode].setValue(true);
        EXPECT_EQ(stores.cmbEnvironment.ListCount(), 0);
        EXPECT_EQ(stores.cmbEnvironment.Text(), text);
        EXPECT_FALSE(stores.cmdContinue.isEnabled());
    }
    stores.optRunMode[0].setValue(true);
    EXPECT_EQ(stores.cmbEnvironment.ListCount(), 1);
    EXPECT_EQ(stores.cmbEnvironment.Text(), "Please select an Environment");
    EXPECT_EQ(errorsText(), "");
}

class TrialPlayerFrames : public StoresRoad {};

TEST_F(TrialPlayerFrames, SaveBmpsWritesEveryStepOfThePlayAndNothingElse) {
    continueFromReception(0);
    playFromTheStores(1, dynamicSets[0]);
    FrmTrialPlayer& player = frmTrialPlayer();
    player.sldSpeed.setValue(10);
    player.cmdDiskSave.click();

    ASSERT_EQ(advices.size(), 1u);
    EXPECT_EQ(advices[0].calledFrom, "SJEBSBGK");
    const fs::path movies = dataPath({"Factory", "Movies"});
    EXPECT_NE(advices[0].text.find(movies.string()), std::string::npos) << "the real Movies folder";
    EXPECT_EQ(player.txtStep.Text(), "5");
    std::vector<std::string> files;
    FilesInFolderLF(movies, files);
    EXPECT_EQ(files, (std::vector<std::string>{"", "Step001.bmp", "Step002.bmp", "Step003.bmp", "Step004.bmp",
                                               "Step005.bmp"}));
    for (int step = 1; step <= 5; ++step) {
        const QImage frame(
            QString::fromStdString((movies / ("Step00" + std::to_string(step) + ".bmp")).string()));
        ASSERT_EQ(frame.size(), QSize(kScreenWidth, kScreenHeight)) << step;
        for (int o = 1; o <= kObjects; ++o) {
            EXPECT_EQ(frame.pixel(objectX(o, 1, step), kScreenHeight - 1 - objectY(o, 1, step)),
                      rgbOf(kColours[o - 1]))
                << "step " << step << " object " << o;
        }
    }

    // Stepping afterwards writes no frame.
    for (int step = 1; step <= 5; ++step) fs::remove(movies / ("Step00" + std::to_string(step) + ".bmp"));
    player.cmdRewindToStartMoves.click();
    player.cmdFastForwardMoves.click();
    EXPECT_EQ(player.txtStep.Text(), "2");
    player.cmdTracks.click();
    EXPECT_EQ(FilesInFolderNumberLF(movies), 0);

    // Frames mode lasts until Abort at a later prompt, which plays nothing.
    adviceAnswers = {3};
    player.cmdPlay.click();
    EXPECT_EQ(advices.back().calledFrom, "SJEBSBGK");
    EXPECT_FALSE(blnSaveBitmapsGP);
    EXPECT_EQ(player.txtStep.Text(), "2");
    EXPECT_EQ(FilesInFolderNumberLF(movies), 0);
    EXPECT_EQ(player.cmdEnd.Caption(), "End All");
    EXPECT_TRUE(player.cmdPlay.isEnabled());
    EXPECT_EQ(errorsText(), "");
}

// Save pictures onto a disk that refuses the frames (full, read-only, or a Movies folder that a
// read-only Factory cannot make): the refusal is said once, naming the first frame (or the folder) in
// the system's words, never as a fatal problem; the play stops there and leaves no frame, no part of
// one and no temporary; the player stays usable, and once there is room the same Play saves them all.
TEST_F(TrialPlayerFrames, SavePicturesOnADiskThatRefusesThemIsSaidOnceAndThePlayerGoesOn) {
    continueFromReception(0);
    playFromTheStores(1, dynamicSets[0]);
    runWithTheProgramsLogger();
    FrmTrialPlayer& player = frmTrialPlayer();
    player.sldSpeed.setValue(10);
    const fs::path factory = dataPath({"Factory"});
    const fs::path movies = factory / "Movies";
    struct Refusal {
        const char* name;
        MountedFolder::Kind kind;
        bool moviesToBeMade;
        const char* systemWords;
    };
    const Refusal refusals[] = {
        {"full", MountedFolder::Kind::Full, false, "No space left on device"},
        {"read-only", MountedFolder::Kind::ReadOnly, false, "Read-only file system"},
        {"Movies to be made on a read-only Factory", MountedFolder::Kind::ReadOnly, true,
         "Read-only file system"},
    };
    bool first = true;
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        if (refusal.moviesToBeMade) fs::remove_all(movies);
        MountedFolder refusing(refusal.moviesToBeMade ? factory : movies, refusal.kind);
        if (!refusing.mounted()) GTEST_SKIP() << "this process may not mount";
        const std::size_t from = ShellRoadTest::advices.size();  // the advices the program's logger keeps
        const std::vector<std::string> held =                    // its History and Interesting
            refusal.moviesToBeMade ? std::vector<std::string>{} : namesBesideTheFiller(movies);

        // Save pictures, then Play again while frames mode lasts; each answers the frames prompt.
        (first ? player.cmdDiskSave : player.cmdPlay).click();
        first = false;
        const std::vector<std::string> problems = problemsAdvised(from);
        ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
        EXPECT_TRUE(problems[0].starts_with("113 Error Logger: ")) << problems[0];
        const fs::path named = refusal.moviesToBeMade ? movies : movies / "Step001.bmp";
        EXPECT_NE(problems[0].find("'" + named.string() + "' (" + refusal.systemWords + ")"),
                  std::string::npos)
            << problems[0];
        EXPECT_FALSE(endedWith.has_value()) << "the program goes on";
        if (!refusal.moviesToBeMade) {
            EXPECT_EQ(namesBesideTheFiller(movies), held) << "no frame, no part of one, no temporary";
        }
        EXPECT_FALSE(fs::exists(movies / "Step002.bmp")) << "the play stopped at the refused frame";
        EXPECT_EQ(player.txtStep.Text(), "1");
        EXPECT_TRUE(player.isVisible());
        EXPECT_TRUE(player.cmdPlay.isEnabled());
        EXPECT_EQ(player.cmdEnd.Caption(), "End All");
        EXPECT_TRUE(blnSaveBitmapsGP) << "frames mode stays for the next Play";
    }

    const std::size_t from = ShellRoadTest::advices.size();
    player.cmdPlay.click();
    EXPECT_TRUE(problemsAdvised(from).empty());
    EXPECT_EQ(FilesInFolderNumberLF(movies), 5) << "every frame saved once there is room";
}

}  // namespace
}  // namespace quovix::test
