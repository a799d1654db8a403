// The whole Wizard plan walked on the real windows: for every row of the
// action table, and for the Factory row once per class, the program is
// started afresh, the Wizard's options are ticked as a user ticks them and
// Continue is pressed; then what the user sees is checked: the window shown
// and its caller, what the steps set on it, the pauses taken and the closing
// message.

#include <QApplication>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ShellRoadSupport.h"
#include "display/frmStores.h"
#include "factory/frmFactory.h"
#include "library_editor/frmLibrary.h"
#include "shell/WizardPlan.h"
#include "shell/frmInformation.h"
#include "shell/frmWizard.h"

namespace quovix::test {
namespace {

// Windows that the Wizard drives in full only once other work has brought
// them into the program: a row that needs one of them is skipped, naming it.
const std::set<std::string> kWindowsStillToCome = {};

// One row of the walk: the Wizard choices to tick, the window and caller expected at the end, the
// closing message, a check of what the steps set, and the window the row depends on, which is
// named when the row is skipped.
struct WalkRow {
    std::string name;
    int todo = 0;
    int action = -1;
    int classIndex = -1;
    std::string window;  // the window the user sees at the end
    std::string caller;  // its caller
    WizardClosing closing = WizardClosing::None;
    // Runs after the walk, while the windows it reads are still loaded.
    std::function<void()> expectSet;  // what the steps set on the windows
    std::string needs;                // a window of kWindowsStillToCome, or empty
};

// Lets googletest print a row by its name instead of its raw bytes when a check fails.
void PrintTo(const WalkRow& row, std::ostream* os) {
    *os << row.name;
}

// Gives a window only if it is both loaded and visible. A loaded but hidden window counts as not
// shown.
QWidget* shownWindowNamed(const std::string& name) {
    ui::QuovixForm* window = ui::QuovixForm::findLoaded(QString::fromStdString(name));
    return window && window->Visible() ? window : nullptr;
}

// The action is both the Wizard's View action and the run-mode option expected on the Stores. The
// walk passes method classes 11, 21 and 34 for actions 0 to 2.
WalkRow storesRow(int action, int methodClass) {
    const char* names[] = {"StaticTrialsInTheStores", "DynamicTrialsInTheStores",
                           "SimulationTrialsInTheStores"};
    return {names[action],
            kWizardView,
            action,
            -1,
            "frmStores",
            "frmReception",
            WizardClosing::Long,
            [action, methodClass] {
                EXPECT_TRUE(frmStores().optRunMode[action].Value());
                EXPECT_EQ(lngMethodClassGP, methodClass);
            },
            "frmStores (the Stores in full)"};
}

// The Workshop's run mode gives the class.
WalkRow workshopRow(const std::string& name, int todo, int action, int methodClass) {
    return {name,
            todo,
            action,
            -1,
            "frmWorkshop",
            "frmReception",
            WizardClosing::Long,
            [methodClass] { EXPECT_EQ(lngMethodClassGP, methodClass); },
            "frmWorkshop (the Workshop)"};
}

// A Library list row ends on the Library with the mode option of the given kind ticked. Its needs
// field is empty, so it is never skipped.
WalkRow libraryListRow(const std::string& name, int todo, int action, int kind) {
    return {name,
            todo,
            action,
            -1,
            "frmLibrary",
            "frmReception",
            WizardClosing::Long,
            [kind] { EXPECT_TRUE(frmLibrary().optMode[kind].Value()); },
            ""};
}

// Creating in the Library must tick the Library's action 3, whose caption starts with "3. CREATE
// and ADD a new". It must also fill the third current-name box with its prompt, on the 0x00FF00
// back colour.
WalkRow libraryCreateRow(const std::string& name, int action, int kind) {
    return {
        name,
        kWizardCreate,
        action,
        -1,
        "frmLibrary",
        "frmReception",
        WizardClosing::Long,
        [kind] {
            FrmLibrary& library = frmLibrary();
            EXPECT_TRUE(library.optMode[kind].Value());
            EXPECT_TRUE(library.optAction[3].Value());
            EXPECT_TRUE(library.optAction[3].Caption().startsWith(QStringLiteral("3. CREATE and ADD a new")));
            EXPECT_EQ(library.txtCurrent[2].Text(), "New name Here");
            EXPECT_EQ(library.txtCurrent[2].BackColor(), 0x00FF00);
        },
        ""};
}

WalkRow plainRow(const std::string& name, int todo, int action, const std::string& window,
                 const std::string& caller, WizardClosing closing) {
    return {name, todo, action, -1, window, caller, closing, [] {}, ""};
}

// The row is named from the class's method class; for example, index 11 gives
// MethodInTheFactoryOfClass34. The check reads the chosen class's general and specific option
// numbers and method class.
WalkRow factoryRow(int classIndex) {
    const WizardClass& chosen = wizardClasses()[static_cast<std::size_t>(classIndex)];
    return {"MethodInTheFactoryOfClass" + std::to_string(chosen.methodClass),
            kWizardCreate,
            2,
            classIndex,
            "frmFactory",
            "frmReception",
            WizardClosing::Long,
            [chosen] {
                FrmFactory& factory = frmFactory();
                EXPECT_EQ(factory.chkScript.Value(), 1);
                EXPECT_EQ(lngScriptModeGP, 1) << "a new script is recorded";
                EXPECT_TRUE(factory.optMethodType[chosen.general].Value());
                EXPECT_TRUE(factory.optClass[chosen.specific].Value());
                EXPECT_EQ(lngMethodClassGP, chosen.methodClass);
            },
            "frmFactory (the Factory set-up in full)"};
}

std::vector<WalkRow> walkRows() {
    using C = WizardClosing;
    // These rows are the action table of WizardPlanTest turned into end windows and checks. One
    // Factory row per class is added after them.
    std::vector<WalkRow> rows = {
        storesRow(0, 11),
        storesRow(1, 21),
        storesRow(2, 34),
        {"SystemConstantsInInformation", kWizardView, 3, -1, "frmQuovixConstants", "frmInformation", C::Short,
         [] {
             // Information sends the user on to the constants window and is hidden itself, yet
             // still names Reception as its caller.
             EXPECT_FALSE(frmInformation().Visible());
             EXPECT_EQ(frmInformation().frmCalledByFP.data(), &frmReception());
         },
         ""},
        plainRow("TheLineLibraryItself", kWizardView, 4, "frmLineLibrary", "frmReception", C::Short),
        plainRow("TheInformationFormItself", kWizardView, 5, "frmInformation", "frmReception", C::Short),
        plainRow("TheErrorLog", kWizardView, 6, "frmQualityControl", "frmReception", C::Short),
        libraryListRow("ViewMethodsAndChangeTheirDescriptions", kWizardMinorChanges, 0, 0),
        plainRow("ChangeSettingsInTheOffice", kWizardMinorChanges, 1, "frmOffice", "frmReception", C::Long),
        workshopRow("AmendStaticTrialsInTheWorkshop", kWizardMajorChanges, 0, 11),
        libraryListRow("ObjectsInTheLibrary", kWizardMajorChanges, 1, 1),
        libraryListRow("PropertiesInTheLibrary", kWizardMajorChanges, 2, 2),
        libraryListRow("EnvironmentsInTheLibrary", kWizardMajorChanges, 3, 3),
        workshopRow("CreateStaticTrialsInTheWorkshop", kWizardCreate, 0, 11),
        workshopRow("CreateDynamicTrialsInTheWorkshop", kWizardCreate, 1, 21),
        libraryCreateRow("CreateAnObjectInTheLibrary", 3, 1),
        libraryCreateRow("CreateAPropertyInTheLibrary", 4, 2),
        libraryCreateRow("CreateAnEnvironmentInTheLibrary", 5, 3),
        {"GoToReception", kWizardGoToReception, -1, -1, "frmReception", "", C::None,
         [] {
             EXPECT_TRUE(frmReception().optMain[0].Value());
             EXPECT_EQ(QApplication::focusWidget(), &frmReception().cmdContinue);
         },
         ""},
    };
    // Each Factory row ticks Create, action 2 and one class, as a user would.
    for (int c = 0; c < kWizardClassCount; ++c) rows.push_back(factoryRow(c));
    return rows;
}

class WizardWalkTest : public ShellRoadTest {
protected:
    void SetUp() override {
        ShellRoadTest::SetUp();
        // Every pause must ask for 999 ms. The hook handles pending events instead of waiting, so
        // work queued by one step runs before the next step.
        setWizardPause([this](int milliseconds) {
            EXPECT_EQ(milliseconds, 999);
            ++pauses;
            QCoreApplication::processEvents();
        });
    }
    void TearDown() override {
        setWizardPause({});
        ShellRoadTest::TearDown();
    }

    // The Wizard's choices ticked as a user ticks them, then Continue.
    void walk(int todo, int action, int classIndex) {
        FrmWizard& wizard = frmWizard();
        ASSERT_TRUE(wizard.Visible()) << "an ordinary start shows the Wizard";
        ui::clearModalScript();
        // The to-do is ticked before the action and the action before the class, because ticking a
        // to-do unticks the actions and the classes.
        wizard.optTodo[todo].click();
        if (action >= 0) wizard.optAction[action].click();
        if (classIndex >= 0) wizard.optClass[classIndex].click();
        // A disabled Continue would mean an empty plan, so the walk stops there.
        ASSERT_TRUE(wizard.cmdContinue.isEnabled());
        wizard.cmdContinue.click();
        EXPECT_FALSE(wizard.Visible()) << "the Wizard is not shown again";
    }

    // How often each closing message was shown.
    static int closingMessagesShown(WizardClosing closing) {
        const QString text = QString::fromStdString(wizardClosingMessage(closing));
        int shown = 0;
        for (const ui::ModalRecord& record : ui::modalTranscript()) {
            // A record counts only if it came from MsgBox and its text is exactly the message. The
            // bool adds as 0 or 1.
            shown += record.window == QLatin1String("MsgBox") && record.text == text;
        }
        return shown;
    }

    static void expectClosing(WizardClosing closing) {
        // Both messages are counted each time, so a row must show its own closing exactly once and
        // the other one never. None expects neither.
        for (WizardClosing message : {WizardClosing::Short, WizardClosing::Long}) {
            EXPECT_EQ(closingMessagesShown(message), message == closing ? 1 : 0);
        }
    }

    int pauses = 0;
};

class WizardWalkRowTest : public WizardWalkTest, public ::testing::WithParamInterface<WalkRow> {};

TEST_P(WizardWalkRowTest, ThePlanIsCarriedOutOnTheRealWindows) {
    const WalkRow& row = GetParam();
    // kWindowsStillToCome is empty, so every row runs. A row would be skipped only if its needs
    // field matched a name in the set.
    if (kWindowsStillToCome.count(row.needs)) GTEST_SKIP() << "needs " << row.needs;

    walk(row.todo, row.action, row.classIndex);

    QWidget* shown = shownWindowNamed(row.window);
    ASSERT_NE(shown, nullptr) << row.window << " is shown";
    auto* window = static_cast<ui::QuovixForm*>(shown);
    const ui::QuovixForm* caller = window->frmCalledByFP.data();
    // A window with no caller compares as an empty name, which the GoToReception row expects.
    EXPECT_EQ(caller ? caller->Name().toStdString() : std::string(), row.caller);
    // Reception must be hidden unless it is the end window itself, so every plan that goes further
    // leaves Reception behind.
    EXPECT_EQ(frmReception().Visible(), row.window == "frmReception");
    row.expectSet();
    // The hook's count must equal the pause count of the same plan, so every listed pause is taken
    // and no others.
    EXPECT_EQ(pauses, wizardPauses(wizardPlan(row.todo, row.action, row.classIndex)));
    expectClosing(row.closing);
    EXPECT_EQ(errorsText(), "");
}

// Each instance is named after its row, so a failure names the Wizard choice that broke.
INSTANTIATE_TEST_SUITE_P(EveryRow, WizardWalkRowTest, ::testing::ValuesIn(walkRows()),
                         [](const ::testing::TestParamInfo<WalkRow>& info) { return info.param.name; });

TEST_F(WizardWalkTest, AtTheExpertLevelTheStepsAreTheSameAndNoClosingMessageIsShown) {
    // The expert guide level is set before the walk. The steps and the six pauses stay the same,
    // but no closing message is shown.
    frmAdvice().optGuide[2].setValue(true);
    walk(kWizardMajorChanges, 1, -1);
    EXPECT_TRUE(frmLibrary().Visible());
    EXPECT_TRUE(frmLibrary().optMode[1].Value());
    EXPECT_EQ(pauses, 6);
    expectClosing(WizardClosing::None);
}

TEST_F(WizardWalkTest, AVettingErrorStopsTheFactoryRowAfterReceptionsContinue) {
    restartWithFaultyLibrary();
    // The restart may itself pass through pauses, so the counter is zeroed and only the walk's own
    // pauses are counted.
    pauses = 0;
    walk(kWizardCreate, 2, 0);
    EXPECT_TRUE(blnFatalErrorGP);
    EXPECT_TRUE(frmLibrary().Visible()) << "the Library takes over";
    EXPECT_FALSE(frmFactory().Visible());
    EXPECT_EQ(frmFactory().chkScript.Value(), 0) << "the script box stays unticked";
    EXPECT_NE(lngScriptModeGP, 1);
    // Only the pause before Reception's Continue is taken. The vetting error stops the script,
    // class and closing steps that follow.
    EXPECT_EQ(pauses, 1) << "the steps after Reception's Continue are not taken";
    expectClosing(WizardClosing::None);
}

}  // namespace
}  // namespace quovix::test
