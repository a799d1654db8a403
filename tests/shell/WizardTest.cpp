// The Wizard's own window: how it opens, how its three groups enable each
// other and Continue, its keys and End. Its plan on the real windows is
// walked in WizardWalkTest.

#include <QApplication>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "shell/WizardPlan.h"
#include "shell/frmReception.h"
#include "shell/frmWizard.h"
#include "ui/Colours.h"
#include "ui/KeyCodes.h"

namespace quovix::test {
namespace {

// Replaces the Wizard's pause with a counter, so the tests never wait and can check how many
// pauses were taken.
class WizardTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        setWizardPause([this](int) { ++pauses; });
    }
    void TearDown() override {
        setWizardPause({});
        ShellTest::TearDown();
    }

    // isVisibleTo(&wizard) counts the options that would show with the Wizard, so the count also
    // works when the Wizard has not been shown, as in the to-do test.
    static int visibleActions(FrmWizard& wizard) {
        int shown = 0;
        for (ui::OptionButton* action : wizard.optAction.members()) shown += action->isVisibleTo(&wizard);
        return shown;
    }
    // The classes count as live only if their frame and every class option are enabled. A single
    // disabled option makes the result false.
    static bool classesLive(FrmWizard& wizard) {
        bool live = wizard.Frame4.isEnabled();
        for (ui::OptionButton* option : wizard.optClass.members()) live = live && option->Enabled();
        return live;
    }
    // Each call also asserts that Continue's back colour follows its enabled state: 0x00FF00 when
    // enabled, the button-face colour when not.
    static bool continueLive(FrmWizard& wizard) {
        const bool enabled = wizard.cmdContinue.isEnabled();
        EXPECT_EQ(wizard.cmdContinue.BackColor(), enabled ? 0x00FF00 : ui::vbButtonFace);
        return enabled;
    }

    int pauses = 0;
};

TEST_F(WizardTest, ItOpensOnGoToReceptionWithNoActionAndTheClassesDisabled) {
    FrmWizard& wizard = frmWizard();
    wizard.Show();
    EXPECT_EQ(wizard.Caption(), QString::fromUtf8("QUOVIX\u00AE Wizard"));
    EXPECT_TRUE(wizard.optTodo[kWizardGoToReception].Value());
    EXPECT_EQ(wizard.Frame3.Caption(), "  Press the Continue Button to go to Reception!  ");
    EXPECT_EQ(visibleActions(wizard), 0);
    EXPECT_FALSE(wizard.Frame4.isEnabled());
    for (ui::OptionButton* option : wizard.optClass.members()) EXPECT_FALSE(option->Enabled());
    EXPECT_TRUE(continueLive(wizard));
    EXPECT_EQ(wizard.cmdContinue.Tag(), "1");
    EXPECT_EQ(wizard.cmdEnd.Tag(), "2");
    EXPECT_EQ(wizard.cmdEnd.Caption(), "End QUOVIX");
    EXPECT_LT(wizard.cmdContinue.Left(), wizard.cmdEnd.Left());
    EXPECT_EQ(
        wizard.lblExplanation.Caption(),
        "Please choose an ACTION by ticking a button below. Newcomers should start by Viewing something "
        "only!");
    EXPECT_EQ(wizard.optClass[11].Caption(), "Class 34 Simulation");
}

// View shows seven actions, and Continue stays off until one is ticked. Create unticks the
// actions, and Create action 2 needs a class before Continue comes on. Minor changes disables and
// unticks the classes and shows two actions with none ticked.
TEST_F(WizardTest, AToDoShowsItsActionsAndAnActionOrAClassEnablesContinue) {
    FrmWizard& wizard = frmWizard();
    wizard.optTodo[kWizardView].click();
    EXPECT_EQ(wizard.Frame3.Caption(), "  What would you like to View ONLY?  ");
    EXPECT_EQ(visibleActions(wizard), 7);
    EXPECT_EQ(wizard.optAction[6].Caption(), "The Error Log");
    EXPECT_FALSE(continueLive(wizard));
    wizard.optAction[6].click();
    EXPECT_TRUE(continueLive(wizard));

    wizard.optTodo[kWizardCreate].click();
    EXPECT_EQ(visibleActions(wizard), 6);
    EXPECT_FALSE(wizard.optAction[6].Value()) << "the actions are unticked";
    wizard.optAction[2].click();
    EXPECT_FALSE(continueLive(wizard)) << "a new Method needs its class";
    EXPECT_TRUE(classesLive(wizard));
    wizard.optClass[11].click();
    EXPECT_TRUE(continueLive(wizard));

    wizard.optTodo[kWizardMinorChanges].click();
    EXPECT_FALSE(classesLive(wizard));
    EXPECT_FALSE(wizard.optClass[11].Value());
    EXPECT_EQ(visibleActions(wizard), 2);
    EXPECT_FALSE(continueLive(wizard));
}

// Going to Reception takes no pause and shows no closing message, unlike every plan that has
// actions.
TEST_F(WizardTest, ContinueOnGoToReceptionShowsReceptionWithTheStoresAtOnce) {
    FrmWizard& wizard = frmWizard();
    wizard.Show();
    wizard.cmdContinue.click();
    FrmReception& reception = frmReception();
    EXPECT_FALSE(wizard.Visible());
    EXPECT_TRUE(reception.Visible());
    EXPECT_TRUE(reception.optMain[0].Value());
    EXPECT_EQ(QApplication::focusWidget(), &reception.cmdContinue);
    EXPECT_EQ(pauses, 0);
    EXPECT_TRUE(ui::modalTranscript().empty()) << "no closing message";
}

TEST_F(WizardTest, EscapeShowsTheTimeTravellersBoxAndEndLeavesThroughTheExitRoutine) {
    FrmWizard& wizard = frmWizard();
    wizard.Show();
    // With shift set to 1, neither Escape nor F1 has any effect.
    for (int key : {ui::vbKeyEscape, ui::vbKeyF1}) {
        int pressed = key;
        wizard.Form_KeyDown(pressed, 1);
    }
    EXPECT_TRUE(ui::modalTranscript().empty()) << "Shift+Escape does nothing";
    EXPECT_TRUE(platform::fakes().web.opened.empty()) << "Shift+F1 does nothing";

    // An unshifted Escape shows exactly one message box and leaves the Wizard up, since it is the
    // first window and there is no window to go back to.
    int key = ui::vbKeyEscape;
    wizard.Form_KeyDown(key, 0);
    ASSERT_EQ(ui::modalTranscript().size(), 1u);
    EXPECT_EQ(ui::modalTranscript()[0].title, QString::fromUtf8("QUOVIX\u00AE Message to Time Travellers"));
    EXPECT_TRUE(ui::modalTranscript()[0].text.startsWith(
        QStringLiteral("This is the first form in QUOVIX and you are not \r\nable to go back")));
    EXPECT_TRUE(wizard.Visible());
    // F1 opens one web page whose address contains "wizard".
    key = ui::vbKeyF1;
    wizard.Form_KeyDown(key, 0);
    ASSERT_EQ(platform::fakes().web.opened.size(), 1u);
    EXPECT_NE(platform::fakes().web.opened[0].find("wizard"), std::string::npos);

    std::vector<std::pair<ui::QuovixForm*, bool>> exits;
    // The fake exit routine records each call instead of ending the process.
    setExitRoutine([&exits](ui::QuovixForm* window, bool restart) { exits.emplace_back(window, restart); });
    wizard.cmdEnd.click();
    ASSERT_EQ(exits.size(), 1u);
    // End leaves without naming a window and without asking for a restart.
    EXPECT_EQ(exits[0].first, nullptr);
    EXPECT_FALSE(exits[0].second);
}

}  // namespace
}  // namespace quovix::test
