// The starting-states window filled in for the user, from a fresh start
// through Reception and the Workshop, with the program's own logger and
// advice window: a click on Continue, Reset or Information that arrives while
// the fill-in still works through the objects (its pauses let events run) is
// refused, so the window ends filled in and usable and nothing ends the
// program; the same click once the fill-in has finished is taken.

#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "display/frmTrialPlayerSave.h"
#include "shell/ShellRoadSupport.h"
#include "shell/frmInformation.h"
#include "trials/ComboChoice.h"
#include "trials/frmObjectStartingStates.h"
#include "trials/frmWorkshop.h"

namespace quovix::test {
namespace {

class FillInClicksRoad : public ShellRoadTest {
protected:
    void SetUp() override {
        ShellRoadTest::SetUp();
        runWithTheProgramsLogger();
        continueFromReception(1);
        FrmWorkshop& workshop = frmWorkshop();
        ASSERT_TRUE(workshop.isVisible());
        workshop.optRunMode[1].setValue(true);  // CREATE Static Trials
        chooseRowEndingWith(workshop.cmbEnvironment, QStringLiteral("Playground"));
        workshop.cmdContinue.click();
        ASSERT_TRUE(frmObjectStartingStates().isVisible());
        advices.clear();
    }

    // The window as the Workshop's Continue opens it (afresh once it has unloaded).
    static void opened() {
        FrmObjectStartingStates& states = frmObjectStartingStates();
        states.Show();
        states.frmCalledByFP = &frmWorkshop();
    }

    // The user's click on "Please fill this form in for me!", and a second
    // click that arrives while the fill-in pauses after its first object.
    // True when the second click came before the fill-in had finished.
    static bool fillInClickedWithAClickMeanwhile(const std::function<void(FrmObjectStartingStates&)>& click) {
        QPointer<FrmObjectStartingStates> states(&frmObjectStartingStates());
        bool duringTheFill = false;
        QTimer::singleShot(0, [&] {
            if (!states) return;
            duringTheFill = !states->optObject[0].Value();
            click(*states);
        });
        QTest::mouseClick(&states->optEasySetup[0], Qt::LeftButton);
        return duringTheFill;
    }

    // The fill-in as it ends by itself: ten trials, the first object shown, Continue next.
    static void expectFilledInAndUsable() {
        FrmObjectStartingStates* states = ui::loadedInstance<FrmObjectStartingStates>();
        ASSERT_NE(states, nullptr) << "the window is still there";
        EXPECT_TRUE(states->isVisible());
        EXPECT_EQ(states->chkTrials.Value(), 1);
        EXPECT_TRUE(states->optObject[0].Value()) << "it ends on the first object";
        EXPECT_EQ(states->MyGrid.grid().TextMatrix(1, 2), "XAxis");
        EXPECT_TRUE(states->cmdContinue.isEnabled());
    }
};

TEST_F(FillInClicksRoad, AClickWhileTheFillInWorksIsRefusedAndTheWindowStaysUsable) {
    struct Case {
        const char* button;
        std::function<ui::CommandButton&(FrmObjectStartingStates&)> of;
    };
    const Case cases[] = {
        {"Continue", [](FrmObjectStartingStates& s) -> ui::CommandButton& { return s.cmdContinue; }},
        {"Reset", [](FrmObjectStartingStates& s) -> ui::CommandButton& { return s.cmdReset; }},
        {"Information", [](FrmObjectStartingStates& s) -> ui::CommandButton& { return s.cmdInformation; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        opened();
        ui::clearModalScript();
        const bool during = fillInClickedWithAClickMeanwhile([&](FrmObjectStartingStates& window) {
            ui::queueModalAnswer(vbNo);  // were the Reset's question asked: reset this window only
            QTest::mouseClick(&c.of(window), Qt::LeftButton);
        });
        EXPECT_TRUE(during) << "the click came while the fill-in worked";
        expectFilledInAndUsable();
        EXPECT_EQ(ui::pendingModalAnswers(), 1u) << "Reset asked nothing";
        EXPECT_FALSE(ui::loadedInstance<FrmTrialPlayerSave>() && frmTrialPlayerSave().isVisible());
        EXPECT_FALSE(frmInformation().isVisible());
        EXPECT_EQ(problemsAdvised(), std::vector<std::string>{});
        EXPECT_FALSE(endedWith.has_value());
        EXPECT_EQ(errorsText(), "");

        // Once the fill-in has finished, the window is the user's again.
        ui::clearModalScript();
        QTest::mouseClick(&c.of(frmObjectStartingStates()), Qt::LeftButton);
        if (std::string(c.button) == "Continue") {
            EXPECT_TRUE(frmTrialPlayerSave().isVisible()) << "the trials go to be named";
            frmTrialPlayerSave().Unload();
        } else if (std::string(c.button) == "Reset") {
            EXPECT_EQ(ui::modalTranscript().size(), 1u) << "Reset asks first";
            frmObjectStartingStates().Unload();
        } else {
            EXPECT_TRUE(frmInformation().isVisible());
            frmInformation().cmdReturn.click();
            EXPECT_TRUE(frmObjectStartingStates().isVisible()) << "Return comes back";
            frmObjectStartingStates().Unload();
        }
        EXPECT_FALSE(endedWith.has_value());
    }
}

}  // namespace
}  // namespace quovix::test
