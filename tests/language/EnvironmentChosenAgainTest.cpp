// Every window where an Environment is chosen, driven offscreen with the event
// pump running: the user chooses an Environment, chooses it again and another
// while it loads (the load lets window events run between its steps), then
// chooses again once it has loaded. Each choice the window takes loads that
// Environment whole; none ends the program.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "LanguageEnvFixture.h"
#include "SolarEnvironment.h"
#include "common/ErrorReport.h"
#include "factory/frmFactory.h"
#include "forms/prjGeneralNavigation.h"
#include "laboratory/frmAirlock.h"
#include "language/CurrentEnvironment.h"
#include "services/prjMainState.h"
#include "support/QtTestSupport.h"
#include "trials/frmWorkshop.h"
#include "ui/ModalHelper.h"
#include "ui/QuovixForm.h"
#include "ui/ToolkitHooks.h"

namespace quovix::test {
namespace {

// The row of the list that ends with the short name; -1 when none does.
int rowOf(const ui::ComboBox& box, const QString& shortName) {
    for (int row = 0; row < box.ListCount(); ++row) {
        if (box.List(row).endsWith(shortName)) return row;
    }
    return -1;
}

// The user opens the list with F4 and takes the Environment's row with
// Return, the way to a row that is already chosen as well as to another.
// Nothing happens while the window takes no keys.
void userChooses(ui::ComboBox& box, const QString& shortName) {
    const int row = rowOf(box, shortName);
    ASSERT_GE(row, 0) << shortName.toStdString() << " is not listed";
    QTest::keyClick(&box, Qt::Key_F4);
    QAbstractItemView* list = box.view();
    if (!list->isVisible()) return;
    list->setCurrentIndex(list->model()->index(row, 0));
    QTest::keyClick(list, Qt::Key_Return);
}

// An impatient user: each time the program lets window events run, the next
// of the actions is taken.
class ActionsAtThePauses {
public:
    explicit ActionsAtThePauses(std::deque<std::function<void()>> actions) : actions_(std::move(actions)) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (actions_.empty()) return timer_.stop();
            const std::function<void()> action = std::move(actions_.front());
            actions_.pop_front();
            action();
        });
        timer_.start();
    }
    bool allTaken() const { return actions_.empty(); }

private:
    QTimer timer_;
    std::deque<std::function<void()>> actions_;
};

// One window where an Environment is chosen.
struct ChoosingWindow {
    const char* name;
    // Shows the window up to its Environment list (class 11 or 21: the Playground and Solar).
    std::function<ui::ComboBox&()> open;
    // Makes the list choosable again after an Environment has been chosen (nothing when it stays so).
    std::function<void()> again;
    // The window offers its next step.
    std::function<bool()> goesOn;
};

void resetByHand(ui::CommandButton& reset) {
    ui::queueModalAnswer(vbNo);  // the window reset in place, not a restart
    reset.setValue(true);
}

ChoosingWindow workshop(const char* name, int mode) {
    return {name,
            [mode]() -> ui::ComboBox& {
                FrmWorkshop& window = frmWorkshop();
                window.Show();
                window.optRunMode[mode].setValue(true);
                return window.cmbEnvironment;
            },
            [mode] {
                resetByHand(frmWorkshop().cmdReset);
                frmWorkshop().optRunMode[mode].setValue(true);
            },
            [mode] {
                FrmWorkshop& window = frmWorkshop();
                return mode == 1 ? window.cmdContinue.isEnabled() : window.cmbFile.isEnabled();
            }};
}

ChoosingWindow factory() {
    return {"Factory",
            []() -> ui::ComboBox& {
                FrmFactory& window = frmFactory();
                window.Show();
                window.chkScript.setValue(1);
                window.optMethodType[2].setValue(true);
                window.optClass[0].setValue(true);
                return window.cmbEnvironment;
            },
            [] {}, [] { return frmFactory().cmbFile.isEnabled(); }};
}

ChoosingWindow airlock() {
    return {"Airlock",
            []() -> ui::ComboBox& {
                FrmAirlock& window = frmAirlock();
                window.Show();
                window.optMethodType[2].setValue(true);
                window.optClass[0].setValue(true);
                return window.cmbEnvironment;
            },
            [] {}, [] { return frmAirlock().cmdContinue.isEnabled(); }};
}

class EnvironmentChosenAgain : public LanguageEnvTest {
protected:
    void SetUp() override {
        LanguageEnvTest::SetUp();
        addSolarWithTrialFolders(root);
        ui::installToolkitHooks();
        ui::clearModalScript();
        lngScriptModeGP = 0;
    }
    void TearDown() override {
        ui::QuovixForm::unloadAll();
        QApplication::processEvents();
        ui::clearModalScript();
        resetNavigationHooks();
        resetNavigationState();
        resetStartupState();
        blnCriticalLocationsSetGP = false;
        LanguageEnvTest::TearDown();
    }

    // The Environment loaded whole: its short name and its objects.
    static std::vector<std::string> loaded() {
        std::vector<std::string> names{CurrentQuosGP.strEnvironmentName};
        for (std::size_t i = 1; i < CurrentQuosGP.strObjectNames.size(); ++i)
            names.push_back(CurrentQuosGP.strObjectNames[i]);
        return names;
    }

    // The summary advices shown since the last look, and no advice or error of a fault.
    int summariesSinceLastLook() {
        int summaries = 0;
        for (const AdviceRequest& request : advice.shown) {
            EXPECT_LT(request.type, 113) << request.calledFrom << ": " << request.text;
            if (request.calledFrom == "AWILUNWOINC") ++summaries;
        }
        for (const ErrorInfo& error : recordedErrors())
            ADD_FAILURE() << error.number << " " << error.description;
        advice.shown.clear();
        clearRecordedErrors();
        return summaries;
    }
};

const std::vector<std::string> kPlayground{"Playground", "RedBall", "BluBall", "GrnBall",
                                           "YlwBall",    "WhtBall", "BlkBall", "OrgBall"};
const std::vector<std::string> kSolar{"Solar", "Sun", "Earth", "Moon"};

TEST_F(EnvironmentChosenAgain, EachWindowLoadsEachChoiceItTakesWhole) {
    for (const ChoosingWindow& window :
         {workshop("Workshop AMEND Static Trials", 0), workshop("Workshop CREATE Static Trials", 1),
          workshop("Workshop CREATE Dynamic Trials", 2), factory(), airlock()}) {
        SCOPED_TRACE(window.name);
        ui::ComboBox& box = window.open();
        ASSERT_GE(rowOf(box, "Solar"), 0);
        advice.shown.clear();

        // The same row and another while the first choice loads: the window takes neither.
        ActionsAtThePauses impatient(
            {[&box] { userChooses(box, "Playground"); }, [&box] { userChooses(box, "Solar"); }});
        userChooses(box, "Playground");
        EXPECT_TRUE(impatient.allTaken()) << "the clicks came while the Environment loaded";
        EXPECT_EQ(loaded(), kPlayground);
        EXPECT_EQ(summariesSinceLastLook(), 1);
        EXPECT_TRUE(box.Text().endsWith("Playground"));
        EXPECT_TRUE(window.goesOn());

        // Chosen again once loaded, the same and then another: each is loaded as the first was.
        window.again();
        userChooses(box, "Playground");
        EXPECT_EQ(loaded(), kPlayground);
        EXPECT_EQ(summariesSinceLastLook(), 1);
        EXPECT_TRUE(window.goesOn());
        window.again();
        userChooses(box, "Solar");
        EXPECT_EQ(loaded(), kSolar);
        EXPECT_EQ(summariesSinceLastLook(), 1);
        EXPECT_TRUE(box.Text().endsWith("Solar"));
        EXPECT_TRUE(window.goesOn());

        ui::QuovixForm::unloadAll();
        resetCurrentEnvironment();
    }
}

}  // namespace
}  // namespace quovix::test
