// Boxes and windows in the order a user meets them, from the program's own
// start-up: every window is named in its title bar from its first show;
// vetting on the way to the Factory shows no Library window; a Reset on a walk
// back asks one question; F1's help opens over the window it explains and
// closes with Escape.

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ProgramRoadSupport.h"
#include "display/frmStores.h"
#include "factory/frmFactory.h"
#include "library_editor/frmLibrary.h"
#include "platform/QtHelpWindow.h"
#include "platform/QtTextViewer.h"
#include "shell/ReceptionRoad.h"
#include "shell/ReceptionRules.h"
#include "shell/WizardPlan.h"
#include "shell/frmReception.h"
#include "shell/frmWizard.h"
#include "startup/prjMain.h"
#include "support/PlatformKeys.h"

namespace quovix::test {
namespace {

// Every show of a program window, with the title it reached the screen with
// (a window is made and mapped before its show is announced to its parent).
class ShowsSeen : public QObject {
public:
    struct Show {
        std::string window;
        QString title;
    };
    ShowsSeen() { QApplication::instance()->installEventFilter(this); }

    std::vector<Show> shows;

    bool shown(const std::string& window) const {
        for (const Show& show : shows) {
            if (show.window == window) return true;
        }
        return false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShowToParent) return false;
        if (auto* form = qobject_cast<ui::QuovixForm*>(watched))
            shows.push_back({form->Name().toStdString(), form->windowTitle()});
        return false;
    }
};

class BoxesInOrder : public ProgramRoadTest {
protected:
    void SetUp() override {
        ProgramRoadTest::SetUp();
        setWizardPause([](int) { QCoreApplication::processEvents(); });
    }
    void TearDown() override {
        setWizardPause({});
        ProgramRoadTest::TearDown();
    }

    // The Wizard's choices ticked and its Continue pressed, as a user does.
    static void walkTheWizard(int todo, int action, int classIndex) {
        FrmWizard& wizard = frmWizard();
        ASSERT_TRUE(wizard.Visible());
        wizard.optTodo[todo].click();
        wizard.optAction[action].click();
        if (classIndex >= 0) wizard.optClass[classIndex].click();
        wizard.cmdContinue.click();
    }

    static int boxesShown() {
        int boxes = 0;
        for (const ui::ModalRecord& record : ui::modalTranscript())
            boxes += record.window == QLatin1String("MsgBox") ? 1 : 0;
        return boxes;
    }

    ShowsSeen seen;
};

TEST_F(BoxesInOrder, EveryWindowIsNamedFromItsFirstShowWhileTheStartUpAdviceHasTheFocus) {
    ui::queueModalAction([](QWidget&) { return 1; });  // the start-up advice, shown over the Wizard
    Main();
    ASSERT_TRUE(startupAdviceShown());
    walkTheWizard(kWizardCreate, 2, 0);  // a class 1 Method in the Factory, by way of Reception
    ASSERT_TRUE(shown<FrmFactory>());
    frmFactory().Hide();
    continueFromReception(kReceptionLibrary);
    ASSERT_TRUE(shown<FrmLibrary>());
    for (const char* window : {"frmWizard", "frmAdvice", "frmReception", "frmFactory", "frmLibrary"})
        EXPECT_TRUE(seen.shown(window)) << window;
    for (const ShowsSeen::Show& show : seen.shows)
        EXPECT_TRUE(show.title.startsWith(QStringLiteral(u"QUOVIX\u00AE ")))
            << show.window << " showed untitled";
    EXPECT_EQ(errorsText(), "");
}

TEST_F(BoxesInOrder, VettingOnTheWayToTheFactoryShowsNoLibraryWindowOnEitherRoad) {
    Main();
    walkTheWizard(kWizardCreate, 2, 0);
    EXPECT_TRUE(shown<FrmFactory>());
    ASSERT_TRUE(ui::loadedInstance<FrmLibrary>()) << "the Library's content was vetted";
    EXPECT_FALSE(seen.shown("frmLibrary")) << "from the Wizard";
    EXPECT_NE(std::find_if(advices.begin(), advices.end(),
                           [](const AdviceRequest& advice) { return advice.calledFrom == "KQJWECDXK"; }),
              advices.end())
        << "the advice says what the vetting does";

    frmFactory().Hide();
    continueFromReception(kReceptionWorkshop);
    EXPECT_FALSE(seen.shown("frmLibrary")) << "from Reception";
    EXPECT_EQ(errorsText(), "");
}

// Counts the presses that reach a control.
class PressesReaching : public QObject {
public:
    explicit PressesReaching(QWidget& control) { control.installEventFilter(this); }
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) ++presses;
        return false;
    }
};

TEST_F(BoxesInOrder, TheWizardsLastBoxComesBeforeTheFactoryTakesAClick) {
    hooks::setAdviceSink([](const AdviceRequest&) { return 1; });  // only the Wizard's box is shown
    Main();
    ui::clearModalScript();  // the start-up advice
    // The user clicks the Factory's script box while the Wizard still works the Factory.
    FrmFactory& factory = frmFactory();
    PressesReaching reaching(factory.chkScript);
    int clicks = 0;
    setWizardPause([&](int) {
        QCoreApplication::processEvents();
        if (!factory.Visible()) return;
        QTest::mouseClick(&factory.chkScript, Qt::LeftButton);
        ++clicks;
    });
    int clicksBeforeTheBox = -1;
    ui::queueModalAction([&](QWidget&) {
        clicksBeforeTheBox = clicks;
        return vbOK;
    });
    walkTheWizard(kWizardCreate, 2, 0);

    ASSERT_TRUE(shown<FrmFactory>());
    ASSERT_EQ(ui::modalTranscript().size(), 1u);
    EXPECT_EQ(ui::modalTranscript()[0].text.toStdString(), wizardClosingMessage(WizardClosing::Long));
    EXPECT_EQ(clicksBeforeTheBox, 3) << "the box came after the Wizard's steps on the Factory";
    EXPECT_EQ(reaching.presses, 0) << "the Factory took a click before the box was answered";
    EXPECT_EQ(factory.chkScript.Value(), 1) << "as the Wizard ticked it";
    QTest::mouseClick(&factory.chkScript, Qt::LeftButton);
    EXPECT_EQ(reaching.presses, 1) << "once the box is answered the Factory is the user's";
}

TEST_F(BoxesInOrder, ResetOnAWalkBackAsksOneQuestionAndYesRestarts) {
    Main();
    frmWizard().Hide();
    continueFromReception(kReceptionStores);
    FrmStores& stores = frmStores();
    ASSERT_TRUE(stores.Visible());
    stores.optRunMode[0].setValue(true);
    stores.cmbEnvironment.setListIndex(0);  // a critical location
    ASSERT_TRUE(blnCriticalLocationsSetGP);
    platformKeyClick(stores, Qt::Key_Escape);
    FrmReception& reception = frmReception();
    ASSERT_TRUE(reception.Visible()) << "walked back";
    ui::clearModalScript();

    std::optional<int> stoppedWith;
    setFinalExitStep([&](int code) {
        stoppedWith = code;
        throw MainTestStop();
    });
    ui::queueModalAnswer(vbYes);
    ui::queueModalAnswer(vbNo);  // the exit question, were it asked again
    try {
        reception.cmdReset.click();
    } catch (const MainTestStop&) {
    }
    ASSERT_EQ(boxesShown(), 1);
    EXPECT_EQ(ui::modalTranscript()[0].text.toStdString(), receptionRestartQuestion());
    EXPECT_EQ(platform::fakes().processes.started.size(), 1u) << "a new copy started";
    EXPECT_EQ(stoppedWith, 0) << "this copy ended";
}

class HelpStandIn : public ui::QuovixForm {
public:
    HelpStandIn() : QuovixForm(QStringLiteral("frmFactory")) {}
    void Form_KeyDown(int& KeyCode, int Shift) override { EscapeKeyOrF1KeyPG(*this, KeyCode, Shift); }
};

TEST_F(BoxesInOrder, HelpOpensCentredOverItsWindowAndClosesWithEscape) {
    platform::QtTextViewer viewer;
    platform::Services replacements;
    replacements.textViewer = &viewer;
    platform::install(replacements);
    platform::fakes().web.showsLocalPages = false;  // a desktop with no program for web pages

    // A window away from the screen's centre, with room around it for the help.
    HelpStandIn window;
    window.resize(200, 120);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    window.move(screen.center() + QPoint(10, 10) - QPoint(100, 60));
    window.Show();
    QTest::qWait(0);
    const QPoint centre = window.frameGeometry().center();

    platformKeyClick(window, Qt::Key_F1);
    platform::QtHelpWindow* help = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<platform::QtHelpWindow*>(top); found && found->isVisible())
            help = found;
    }
    ASSERT_NE(help, nullptr);
    // Within the frame's own margins, which the window has only once it shows.
    EXPECT_LE((help->frameGeometry().center() - centre).manhattanLength(), 10)
        << "help at " << help->x() << ", " << help->y();
    platformKeyClick(*help, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
}

}  // namespace
}  // namespace quovix::test
