// The Library reached from the program's own start, with its logger and advice
// window, clicked by an impatient user: a kind chosen, and another kind, an
// action, Reset or Information clicked while the Library still reads and
// checks the first kind (its list is read in steps and its pauses let events
// run). Those clicks are refused, the first kind ends loaded and usable, no
// advice says anything is wrong and nothing ends the program; the same
// clicks once the Library has finished are taken. And the content check on the
// way to a workplace, which works at the Expert level: the user's level is the
// one read and stored after it, however it ended.

#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "library_editor/frmLibrary.h"
#include "platform/FakeServices.h"
#include "shell/ShellRoadSupport.h"
#include "shell/frmInformation.h"
#include "startup/frmQuovixConstants.h"

namespace quovix::test {
namespace {

class LibraryBusyRoad : public ShellRoadTest {
protected:
    void SetUp() override {
        ShellRoadTest::SetUp();
        runWithTheProgramsLogger();
        continueFromReception(kReceptionLibrary);
        ASSERT_TRUE(frmLibrary().isVisible());
        advices.clear();
    }

    // Every identifier of Grid1's rows starts so.
    static bool grid1Lists(const std::string& idStart) {
        const GridModel& grid = frmLibrary().Grid1.grid();
        if (grid.Rows() < 2) return false;
        for (int row = 1; row < grid.Rows(); ++row) {
            if (!grid.TextMatrix(row, 1).starts_with(idStart)) return false;
        }
        return true;
    }

    void expectNothingWrong() const {
        EXPECT_EQ(problemsAdvised(), std::vector<std::string>{});
        EXPECT_FALSE(endedWith.has_value());
        EXPECT_EQ(errorsText(), "");
    }

    // The kind clicked by the user, and the clicks given arriving one by one
    // while the Library works on it. The number of them that came before the
    // Library had finished.
    static int kindClickedWithClicksMeanwhile(int kind, const std::vector<std::function<void()>>& clicks) {
        FrmLibrary& library = frmLibrary();
        bool working = true;
        int during = 0;
        std::size_t next = 0;
        std::function<void()> clickNext = [&] {
            if (next == clicks.size()) return;
            if (working) ++during;
            clicks[next++]();
            QTimer::singleShot(0, clickNext);
        };
        QTimer::singleShot(0, clickNext);
        QTest::mouseClick(&library.optMode[kind], Qt::LeftButton);
        working = false;
        // Whatever is still queued arrives with the Library at rest.
        while (next < clicks.size()) QCoreApplication::processEvents();
        return during;
    }
};

TEST_F(LibraryBusyRoad, ClicksWhileAKindLoadsAreRefusedAndTheKindEndsLoaded) {
    FrmLibrary& library = frmLibrary();
    const auto click = [](QWidget& widget) {
        return [&widget] { QTest::mouseClick(&widget, Qt::LeftButton); };
    };
    const int during = kindClickedWithClicksMeanwhile(
        2, {click(library.optMode[3]), click(library.optAction[2]),
            [&] {
                ui::queueModalAnswer(vbNo);  // were the Reset's question asked: reset this window only
                QTest::mouseClick(&library.cmdReset, Qt::LeftButton);
            },
            click(library.cmdInformation), click(library.optMode[1])});
    EXPECT_EQ(during, 5) << "every click came while the Library worked";

    EXPECT_TRUE(library.isVisible());
    EXPECT_FALSE(frmInformation().isVisible());
    EXPECT_EQ(ui::pendingModalAnswers(), 1u) << "Reset asked nothing";
    EXPECT_EQ(strLibraryModeGP, "PROPERTIES");
    EXPECT_TRUE(library.optMode[2].Value());
    EXPECT_TRUE(library.optAction[1].Value()) << "AMEND, as a kind always starts";
    EXPECT_EQ(library.lblTitle.Caption(), "Carry out Operations on Library PROPERTIES");
    EXPECT_TRUE(grid1Lists("200-"));
    expectNothingWrong();
    ui::clearModalScript();

    // At rest, the same clicks are the user's.
    QTest::mouseClick(&library.optMode[3], Qt::LeftButton);
    EXPECT_EQ(strLibraryModeGP, "ENVIRONMENTS");
    EXPECT_TRUE(grid1Lists("100-"));
    QTest::mouseClick(&library.optAction[2], Qt::LeftButton);
    EXPECT_TRUE(library.optAction[2].Value());
    expectNothingWrong();
}

// Reset, Information, QUOVIX Constants and Return between a kind and an
// action, each clicked while the Library still works on what came before.
TEST_F(LibraryBusyRoad, ResetAndInformationBetweenAKindAndAnActionLeaveTheLibraryWhole) {
    FrmLibrary& library = frmLibrary();
    const auto click = [](QWidget& widget) {
        return [&widget] { QTest::mouseClick(&widget, Qt::LeftButton); };
    };
    kindClickedWithClicksMeanwhile(1, {click(library.cmdInformation)});
    ASSERT_TRUE(library.isVisible());

    QTest::mouseClick(&library.cmdInformation, Qt::LeftButton);
    FrmInformation& information = frmInformation();
    ASSERT_TRUE(information.isVisible());
    QTest::mouseClick(&information.cmdProgramConstants, Qt::LeftButton);
    FrmQuovixConstants& constants = frmQuovixConstants();
    ASSERT_TRUE(constants.isVisible());
    QTest::mouseClick(&constants.cmdReturn, Qt::LeftButton);
    ASSERT_TRUE(information.isVisible());
    QTest::mouseClick(&information.cmdReturn, Qt::LeftButton);
    ASSERT_TRUE(library.isVisible());
    EXPECT_TRUE(grid1Lists("300-"));

    ui::queueModalAnswer(vbNo);  // reset this window only
    QTest::mouseClick(&library.cmdReset, Qt::LeftButton);
    EXPECT_EQ(library.lblTitle.Caption(), kLibraryResetTitle);
    kindClickedWithClicksMeanwhile(3, {click(library.cmdReset), click(library.optAction[10])});
    EXPECT_EQ(strLibraryModeGP, "ENVIRONMENTS");
    EXPECT_TRUE(grid1Lists("100-"));
    QTest::mouseClick(&library.optAction[10], Qt::LeftButton);
    EXPECT_TRUE(library.optAction[10].Value());
    EXPECT_TRUE(library.isVisible());
    expectNothingWrong();
}

class LibraryCheckRoad : public ShellRoadTest {
protected:
    void SetUp() override {
        ShellRoadTest::SetUp();
        changeOffice([](FrmOffice& office) { office.optAdvice[1].setValue(true); });  // Intermediate
        ASSERT_EQ(levelStored(), "1");
    }

    // The level the advice window shows and the store holds.
    static int levelShown() { return frmAdvice().adviceLevel(); }
    static std::string levelStored() { return platform::fakes().settings.values["Frame 01"]; }

    // The level the store holds as the program ends on the road (nothing runs
    // for the user after that), with the Virtual Object, which every check
    // loads at the Expert level, naming a Property that is not there.
    std::optional<std::string> levelStoredAsTheProgramEnds(const std::function<void()>& road) {
        writeLibraryFile("Objects", "Object 300-000-000.qtxt",
                         storedRecordText({{"300-000-000", "Virtual Object", "VrtlObj", "Virtual",
                                            "2017-02-20@09.12", "Every new Object starts as a copy of this"},
                                           {"200-000-050,1"},
                                           {}}));
        runWithTheProgramsLogger();
        std::optional<std::string> stored;
        setFinalExitStep([&](int code) {
            if (!stored) stored = levelStored();
            endedWith = code;
            throw MainTestStop();
        });
        road();
        return stored;
    }
};

TEST_F(LibraryCheckRoad, TheUsersAdviceLevelStandsAfterACheckStoppedPartWay) {
    restartWithFaultyLibrary();  // a serious fault: the check stops and the Library shows it
    continueFromReception(kReceptionWorkshop);
    ASSERT_TRUE(blnFatalErrorGP) << "the check stopped at the fault";
    EXPECT_EQ(hooks::adviceLevel(), 1);
    EXPECT_EQ(levelShown(), 1);
    EXPECT_EQ(levelStored(), "1");
}

TEST_F(LibraryCheckRoad, TheUsersAdviceLevelIsStoredWhenTheContentCheckEndsTheProgram) {
    const std::optional<std::string> stored =
        levelStoredAsTheProgramEnds([] { continueFromReception(kReceptionWorkshop); });
    ASSERT_TRUE(stored.has_value()) << "the fatal advice ended the program";
    EXPECT_EQ(*stored, "1") << "the check's Expert never reached the settings";
}

TEST_F(LibraryCheckRoad, TheUsersAdviceLevelIsStoredWhenAKindsFirstPassEndsTheProgram) {
    const std::optional<std::string> stored = levelStoredAsTheProgramEnds([] {
        continueFromReception(kReceptionLibrary);
        QTest::mouseClick(&frmLibrary().optMode[1], Qt::LeftButton);
    });
    ASSERT_TRUE(stored.has_value()) << "the fatal advice ended the program";
    EXPECT_EQ(*stored, "1") << "the first pass's Expert never reached the settings";
}

}  // namespace
}  // namespace quovix::test
