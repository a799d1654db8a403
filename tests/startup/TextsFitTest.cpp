// Every window of the program, each opened through its own road from a fresh
// start and walked through the states that change its texts, shows the whole
// text of every label, button, option, check box, frame, list and grid header
// in the fonts the program maps to (support/WindowLayoutChecks.h); and every
// title, caption, box text, advice and message box of the road reads as the
// program's own words (support/UserTextChecks.h).

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "ProgramRoadSupport.h"
#include "copies/QuovixCopiesStarter.h"
#include "copies/ScriptPlayer.h"
#include "copies/prjQuovixCopies.h"
#include "display/frmDisplay.h"
#include "display/frmPropertyAssociations.h"
#include "display/frmPropertyValues.h"
#include "display/frmStores.h"
#include "display/frmTrialPlayer.h"
#include "display/frmTrialPlayerSave.h"
#include "factory/ProcessControlTestSupport.h"
#include "factory/frmFactory.h"
#include "factory/frmProcessControl.h"
#include "factory_run/FactoryChoices.h"
#include "factory_run/PlaygroundSuccessMethod.h"
#include "factory_run/ReviewStepper.h"
#include "factory_run/RunSetupSteps.h"
#include "factory_run/SearchRunner.h"
#include "factory_run/frmLineLibrary.h"
#include "factory_run/frmQuovix.h"
#include "factory_run/frmQuovixState.h"
#include "forms/frmMessage.h"
#include "laboratory/frmAirlock.h"
#include "laboratory/frmDarkroom.h"
#include "laboratory/frmLaboratory.h"
#include "library/StorageTestSupport.h"
#include "library_editor/frmLibrary.h"
#include "shell/ReceptionRoad.h"
#include "shell/ReceptionRules.h"
#include "shell/WizardPlan.h"
#include "shell/frmInformation.h"
#include "shell/frmOffice.h"
#include "shell/frmReception.h"
#include "shell/frmWizard.h"
#include "simulator/frmSimulatorSetup.h"
#include "startup/frmAdvice.h"
#include "startup/frmQualityControl.h"
#include "startup/frmQuovixConstants.h"
#include "startup/prjMain.h"
#include "support/UserTextChecks.h"
#include "support/WindowLayoutChecks.h"
#include "trials/frmDynamicTrialGenerator.h"
#include "trials/frmObjectStartingStates.h"
#include "trials/frmWorkshop.h"
#include "ui/ProgramStyle.h"

namespace quovix::test {
namespace {

// The windows are looked at on the desktop the program is tried on, 1600 by
// 1000 pixels at 96 dots per inch, not on the offscreen platform's small
// square screen: a maximised window takes its size from it. Set before the
// test main makes the application object.
const bool kDesktopScreen = [] {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && std::string(platform) != "offscreen") return false;
    const std::filesystem::path config =
        std::filesystem::temp_directory_path() / "quovix-texts-screen-1600x1000.json";
    // Written aside and renamed into place: the tests run as parallel processes, and one must never read
    // the file while another is writing it.
    const std::filesystem::path writing = config.string() + "." + std::to_string(getpid());
    std::ofstream(writing) << R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1600,)"
                           << R"( "height": 1000, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    std::filesystem::rename(writing, config);
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.string()).c_str(), 1);
    return true;
}();

class TextsFit : public ProgramRoadTest {
protected:
    void SetUp() override {
        ProgramRoadTest::SetUp();
        ASSERT_TRUE(kDesktopScreen);
        platform::fakes().screen.screen = platform::PixelRect{0, 0, 1600, 1000};
        platform::fakes().screen.work = platform::PixelRect{0, 0, 1600, 1000};
        ui::installProgramStyle();
        hooks::setAdviceSink([this](const AdviceRequest& request) {
            advices.push_back(request);
            return 1;
        });
        resetCopiesState();
        resetRunSetupState();
    }
    void TearDown() override {
        expectTextsRead();
        resetCopiesState();
        resetRunSetupState();
        resetScriptState();
        ProgramRoadTest::TearDown();
    }

    // Every shown window looked at; each text cut short is kept once, with the moment it was first seen.
    void look(const std::string& when) {
        for (ui::QuovixForm* form : ui::QuovixForm::loadedForms()) {
            if (!form->isVisible()) continue;
            windowsSeen_.insert(form->Name().toStdString());
            readTexts(*form, when);
            for (const std::string& text : textsCutShort(*form)) {
                if (seen_.insert(text).second) cut_.push_back(when + ": " + text);
            }
            for (const std::string& grid : gridsShowingNoWholeRow(*form)) {
                if (seen_.insert(grid).second) cut_.push_back(when + ": " + grid);
            }
            // A design text that only says where a text will go is never shown.
            for (const ui::Control* control : form->controls()) {
                const QWidget* widget = control->widget();
                if (!widget || !widget->isVisibleTo(form) ||
                    !control->Caption().contains(QLatin1String("goes here")))
                    continue;
                const std::string placeholder = form->Name().toStdString() + "." +
                                                control->Name().toStdString() + " reads \"" +
                                                control->Caption().toStdString() + "\"";
                if (seen_.insert(placeholder).second) cut_.push_back(when + ": " + placeholder);
            }
        }
    }

    void expectNothingCut() {
        std::string list;
        for (const std::string& text : cut_) list += "  " + text + "\n";
        EXPECT_TRUE(cut_.empty()) << cut_.size() << " texts need more room than they have:\n" << list;
    }

    static void choose(ui::ComboBox& box, const QString& end) {
        for (int row = 0; row < box.ListCount(); ++row) {
            if (box.List(row).endsWith(end)) {
                box.setListIndex(row);
                return;
            }
        }
        ADD_FAILURE() << end.toStdString() << " is not listed in " << box.Name().toStdString();
    }

    // A fresh start, the Wizard passed by for Reception, and the place chosen there.
    void startAt(int place) {
        Main();
        frmWizard().Hide();
        continueFromReception(place);
    }

    // Each shown option of the array ticked in turn, the window looked at after each.
    template <class Each>
    void tickEach(ui::ControlArray<ui::OptionButton>& options, const std::string& what, Each each) {
        for (int i = options.LBound(); i <= options.UBound(); ++i) {
            if (!options.exists(i) || !options[i].isVisible() || !options[i].isEnabled()) continue;
            options[i].setValue(true);
            look(what + " " + std::to_string(i));
            each(i);
        }
    }
    void tickEach(ui::ControlArray<ui::OptionButton>& options, const std::string& what) {
        tickEach(options, what, [](int) {});
    }

    // The Information window and the constants window it opens, from the shown window's Information.
    void lookAtInformation(ui::QuovixForm& from) {
        auto* information = dynamic_cast<ui::CommandButton*>(from.control(QStringLiteral("cmdInformation")));
        if (!information || !information->isEnabled()) return;
        information->click();
        if (!frmInformation().Visible()) return;
        look("Information from " + from.Name().toStdString());
        frmInformation().cmdProgramConstants.click();
        look("constants");
        if (FrmQuovixConstants* constants = ui::loadedInstance<FrmQuovixConstants>())
            constants->cmdReturn.click();
        frmInformation().cmdReturn.click();
    }

    // A fresh start up to the Factory.
    FrmFactory& factoryFromReception() {
        startAt(kReceptionFactory);
        EXPECT_TRUE(shown<FrmFactory>());
        return frmFactory();
    }

    // The Factory's first steps for a class of objects on the Playground: the trial set (the first listed
    // when none is named) and the primary object.
    FrmFactory& objectClassInTheFactory(int type, int specific, const QString& file, const QString& object) {
        FrmFactory& factory = factoryFromReception();
        factory.optMethodType[type].setValue(true);
        factory.optClass[specific].setValue(true);
        choose(factory.cmbEnvironment, QStringLiteral("Playground"));
        if (file.isEmpty()) {
            factory.cmbFile.setListIndex(0);
        } else {
            choose(factory.cmbFile, file);
        }
        if (factory.cmbBox1.isEnabled()) choose(factory.cmbBox1, object);
        if (factory.cmbProblem.isEnabled() && factory.cmbProblem.ListCount() > 0)
            factory.cmbProblem.setListIndex(0);
        look("Factory class " + std::to_string(lngMethodClassGP));
        return factory;
    }

    // The property associations, shown by the window before, filled in for the user (the angle of travel
    // chosen by hand, as the Playground has none) and left by Continue.
    void associationsFilledIn() {
        FrmPropertyAssociations& associations = frmPropertyAssociations();
        ASSERT_TRUE(associations.isVisible());
        look("property associations");
        associations.chkDoThisForm.setValue(1);
        if (associations.cmbPhysicalProperty[4].ListIndex() < 0)
            associations.cmbPhysicalProperty[4].setListIndex(2);
        look("property associations filled in");
        associations.cmdContinue.click();
    }

    // The run window's steps for a new Method answered; the window looked at after each.
    void answerRunSteps(FrmQuovix& run, const std::string& what) {
        run.optSpecificMethod[0].setValue(true);
        look(what + " step 1");
        if (run.Frame2.isVisible()) run.optLineLibrary[0].setValue(true);
        look(what + " step 2");
        if (run.optDecimals[6].isVisible()) run.optDecimals[6].setValue(true);
        if (run.txtScoreSuccess.isVisible()) run.txtScoreSuccess.setText(QStringLiteral("1000"));
        look(what + " step 3");
        run.cmbPageLines.setListIndex(7);
        look(what + " step 4");
        if (run.cmbMathsTrials.isVisible())
            run.cmbMathsTrials.setListIndex(run.cmbMathsTrials.ListCount() - 1);
        if (run.optSingleStep[1].isVisible()) run.optSingleStep[1].setValue(true);
        look(what + " step 5");
    }

    // A run that is looked at once it is under way, then stopped.
    void lookAtARun(FrmQuovix& run, const std::string& what) {
        run.adjustSearchSettings = [](SearchSettings& settings) { settings.maxPages = 2000000; };
        QTimer watch;
        int looks = 0;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!run.searchRunner()) return;
            look(what + " running");
            if (++looks == 1) {
                // The pool is saved as a user saves it; the message window shows meanwhile.
                run.cmdInformation.click();
                lookAt(frmMessage(), what + " saving the pool");
                run.cmdPause.click();
            }
            run.searchRunner()->stop();
        });
        watch.start(5);
        EXPECT_TRUE(run.cmdContinue.isEnabled()) << what;
        run.cmdContinue.click();
        watch.stop();
        EXPECT_GT(looks, 0) << what << " never ran: " << run.lastRunEnd().text;
        look(what + " run ended");
    }

    // A window that shows only for a moment, looked at as it stands.
    void lookAt(ui::QuovixForm& form, const std::string& when) {
        windowsSeen_.insert(form.Name().toStdString());
        readTexts(form, when);
        for (const std::string& text : textsCutShort(form)) {
            if (seen_.insert(text).second) cut_.push_back(when + ": " + text);
        }
    }

    // The window's title and every shown caption and box text, as a user reads them.
    void readTexts(const ui::QuovixForm& form, const std::string& when) {
        const std::string where = when + ", " + form.Name().toStdString();
        keepFindings(userTextFindings(where + " title", form.windowTitle(), true));
        for (const ui::Control* control : form.controls()) {
            const QWidget* widget = control->widget();
            if (!widget || !widget->isVisibleTo(&form)) continue;
            const std::string name = where + "." + control->Name().toStdString();
            if (control->hasCaption()) keepFindings(userTextFindings(name, control->Caption()));
            if (control->hasText()) keepFindings(userTextFindings(name, control->Text()));
        }
    }
    void keepFindings(const std::vector<std::string>& findings) {
        for (const std::string& finding : findings) unreadable_.insert(finding);
    }
    // The windows' texts looked at, and every advice and message box of the road.
    void expectTextsRead() {
        for (const AdviceRequest& request : advices)
            keepFindings(
                userTextFindings("advice " + request.calledFrom, QString::fromStdString(request.text)));
        for (const ui::ModalRecord& box : ui::modalTranscript()) {
            keepFindings(userTextFindings("box " + box.window.toStdString(), box.text));
            keepFindings(userTextFindings("box " + box.window.toStdString() + " title", box.title, true));
        }
        std::string list;
        for (const std::string& finding : unreadable_) list += "  " + finding + "\n";
        EXPECT_TRUE(unreadable_.empty())
            << unreadable_.size() << " texts do not read as the program's words:\n"
            << list;
    }

    // The windows each test expects its road to show.
    void expectWindowsSeen(const std::set<std::string>& windows) {
        for (const std::string& window : windows)
            EXPECT_EQ(windowsSeen_.count(window), 1u) << window << " never shown";
    }

    std::vector<std::string> cut_;
    std::set<std::string> unreadable_;
    std::set<std::string> seen_;
    std::set<std::string> windowsSeen_;
};

TEST_F(TextsFit, TheShellAndThePlacesReception) {
    storeOfficeSettings(0, "0");
    Main();
    look("start");
    FrmWizard& wizard = frmWizard();
    tickEach(wizard.optTodo, "Wizard to-do", [&](int todo) {
        tickEach(wizard.optAction, "Wizard to-do " + std::to_string(todo) + " action",
                 [&](int) { tickEach(wizard.optClass, "Wizard class"); });
    });
    wizard.Hide();
    FrmReception& reception = frmReception();
    reception.Show();
    tickEach(reception.optMain, "Reception place");
    lookAtInformation(reception);

    for (int place :
         {kReceptionOffice, kReceptionQualityControl, kReceptionLineLibrary, kReceptionDarkroom}) {
        continueFromReception(place);
        look("place " + std::to_string(place));
        for (ui::QuovixForm* form : ui::QuovixForm::loadedForms()) {
            if (form->isVisible() && form != &reception) {
                lookAtInformation(*form);
                form->Hide();
                break;
            }
        }
    }
    expectWindowsSeen({"frmWizard", "frmReception", "frmInformation", "frmQuovixConstants", "frmOffice",
                       "frmQualityControl", "frmLineLibrary", "frmDarkroom"});
    expectNothingCut();
}

TEST_F(TextsFit, TheLibraryInEveryKindActionAndRow) {
    startAt(kReceptionLibrary);
    FrmLibrary& library = frmLibrary();
    ASSERT_TRUE(library.Visible());
    look("Library");
    // Every action's caption shows with its kind; a row chosen for these actions gives every layout of the
    // grids.
    tickEach(library.optMode, "Library kind", [&](int kind) {
        const std::string what = "Library kind " + std::to_string(kind) + " action";
        tickEach(library.optAction, what);
        for (int action : {0, 1, 3, 4, 6, 10}) {
            if (!library.optAction.exists(action) || !library.optAction[action].isVisible()) continue;
            library.optAction[action].setValue(true);
            GridModel& grid = library.Grid1.grid();
            if (grid.Rows() < 3) continue;
            grid.setRow(2);
            grid.setCol(1);
            library.Grid1.setMouseCell(2, 1);
            library.Grid1.onClick();
            look(what + " " + std::to_string(action) + " row");
        }
    });
    // The full-screen window's grids take its height: the Objects list of the first layout shows more rows
    // than the five the drawn window shows, each of its grids at least one whole row.
    library.optMode[1].setValue(true);
    library.optAction[0].setValue(true);
    library.Grid1.grid().setRow(2);
    library.Grid1.setMouseCell(2, 1);
    library.Grid1.onClick();
    ASSERT_TRUE(library.Grid3.isVisible());
    const int rowsShown = library.Grid1.viewport()->height() / library.Grid1.rowHeight(0);
    EXPECT_GT(rowsShown, 4) << "rows of " << library.Grid1.grid().Rows() - 1 << " in a frame "
                            << library.Frame1.Height() << " twips high";
    expectWindowsSeen({"frmLibrary"});
    expectNothingCut();
}

// The Library as it first shows on each road, before and after the user's first choice of a kind:
// maximised, and every text whole at that size.
class TextsFitLibraryRoads : public TextsFit {
protected:
    // Whether the Library was maximised each time it reached the screen: a window manager that maps it at
    // another size first may never maximise it.
    class LibraryShows : public QObject {
    public:
        LibraryShows() { QApplication::instance()->installEventFilter(this); }
        std::vector<bool> maximised;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::ShowToParent && watched->objectName() == QLatin1String("frmLibrary"))
                maximised.push_back(static_cast<QWidget*>(watched)->isMaximized());
            return false;
        }
    };

    void lookAtTheLibrarysFirstShow(const std::string& road) {
        FrmLibrary* library = ui::loadedInstance<FrmLibrary>();
        ASSERT_TRUE(library && library->isVisible()) << road;
        EXPECT_EQ(shows.maximised, std::vector<bool>{true}) << road << ": shown once, maximised";
        QCoreApplication::processEvents();  // the size the window system gives it
        EXPECT_TRUE(library->isMaximized()) << road;
        EXPECT_EQ(library->frameGeometry().size(), QSize(1600, 1000)) << road;
        look("Library first shown from " + road);
        tickEach(library->optMode, "Library kind from " + road, [&](int kind) {
            for (const std::string& value : gridValuesCutShort(*library))
                cut_.push_back("Library kind " + std::to_string(kind) + " from " + road + ": " + value);
            tickEach(library->optAction, "Library kind " + std::to_string(kind) + " action from " + road);
        });
        library->Hide();
        library->Show();
        QCoreApplication::processEvents();
        EXPECT_EQ(shows.maximised, (std::vector<bool>{true, true})) << road << ", shown again";
        EXPECT_EQ(library->frameGeometry().size(), QSize(1600, 1000)) << road << ", shown again";
        expectWindowsSeen({"frmLibrary"});
        expectNothingCut();
    }

    LibraryShows shows;
};

TEST_F(TextsFitLibraryRoads, FromReception) {
    startAt(kReceptionLibrary);
    lookAtTheLibrarysFirstShow("Reception");
}

TEST_F(TextsFitLibraryRoads, FromTheWizardByWayOfReceptionAtTheExpertLevel) {
    storeOfficeSettings(2, "0");
    Main();
    FrmWizard& wizard = frmWizard();
    wizard.optTodo[kWizardGoToReception].setValue(true);
    wizard.cmdContinue.click();
    continueFromReception(kReceptionLibrary);
    lookAtTheLibrarysFirstShow("the Wizard");
}

TEST_F(TextsFitLibraryRoads, FromTheWizardsOwnWalkToTheMethods) {
    setWizardPause([](int) {});
    Main();
    FrmWizard& wizard = frmWizard();
    wizard.optTodo[kWizardMinorChanges].setValue(true);
    wizard.optAction[0].setValue(true);  // "View Methods and POSSIBLY change their Descriptions"
    wizard.cmdContinue.click();
    setWizardPause({});
    lookAtTheLibrarysFirstShow("the Wizard's walk");
}

TEST_F(TextsFitLibraryRoads, FromTheFactorysVettingOfAFaultyLibrary) {
    writeLibraryFile(
        "Objects", "Object 300-000-097.qtxt",
        storedRecordText({{"300-000-097", "Ghost", "VrtlObj", "Toy", "2017-02-20@09.12", "x"}, {}, {}}));
    startAt(kReceptionFactory);
    ASSERT_TRUE(blnFatalErrorGP) << "the vetting found the faulty Object";
    lookAtTheLibrarysFirstShow("the Factory's vetting");
}

TEST_F(TextsFit, TheStoresAndTheWorkshopInEveryMode) {
    startAt(kReceptionStores);
    tickEach(frmStores().optRunMode, "Stores mode", [&](int) {
        FrmStores& stores = frmStores();
        if (stores.cmbEnvironment.ListCount() > 0) stores.cmbEnvironment.setListIndex(0);
        look("Stores Environment");
        if (stores.cmbFile.ListCount() > 0) stores.cmbFile.setListIndex(0);
        look("Stores file");
    });
    frmStores().Hide();
    continueFromReception(kReceptionWorkshop);
    tickEach(frmWorkshop().optRunMode, "Workshop mode", [&](int) {
        FrmWorkshop& workshop = frmWorkshop();
        if (workshop.cmbEnvironment.ListCount() > 0) workshop.cmbEnvironment.setListIndex(0);
        look("Workshop Environment");
    });
    expectWindowsSeen({"frmStores", "frmWorkshop"});
    expectNothingCut();
}

TEST_F(TextsFit, TheAirlockAndTheLaboratory) {
    startAt(kReceptionLaboratory);
    FrmAirlock& airlock = frmAirlock();
    ASSERT_TRUE(airlock.Visible());
    look("Airlock");
    tickEach(airlock.optMethodType, "Airlock type",
             [&](int) { tickEach(airlock.optClass, "Airlock class"); });
    airlock.optMethodType[0].setValue(true);
    airlock.optClass[0].setValue(true);
    choose(airlock.cmbEnvironment, QStringLiteral("Playground"));
    look("Airlock ready");
    airlock.cmdContinue.click();
    FrmLaboratory& lab = frmLaboratory();
    ASSERT_TRUE(lab.Visible());
    look("Laboratory");
    tickEach(lab.optCodeType, "Laboratory view");
    for (int box = 0; box < 2; ++box) {
        if (lab.chkDoLineNumber.exists(box)) lab.chkDoLineNumber[box].setValue(1);
        if (lab.chkLineNumbers.exists(box)) lab.chkLineNumbers[box].setValue(1);
    }
    look("Laboratory line numbers");
    expectWindowsSeen({"frmAirlock", "frmLaboratory"});
    expectNothingCut();
}

TEST_F(TextsFit, TheFactoryAndTheRunWindowOfAMathsClass) {
    FrmFactory& factory = factoryFromReception();
    look("Factory");
    tickEach(factory.optMethodType, "Factory type",
             [&](int) { tickEach(factory.optClass, "Factory class"); });
    factory.optMethodType[0].setValue(true);
    factory.optClass[0].setValue(true);
    choose(factory.cmbEnvironment, QStringLiteral("Playground"));
    look("Factory Environment");
    tickEach(factory.optObjectAndProblem, "Factory problems");
    factory.optObjectAndProblem[0].setValue(true);
    choose(factory.cmbProblem, QStringLiteral("Double"));
    look("Factory problem");
    factory.chkScript.setValue(1);
    look("Factory script");
    factory.cmdContinue.click();
    ASSERT_TRUE(shown<FrmQuovix>());
    FrmQuovix& run = frmQuovix();
    look("run window");
    lookAtInformation(run);
    run.chkBackgroundInfoShow.setValue(0);
    look("run window background hidden");
    run.chkBackgroundInfoShow.setValue(1);
    answerRunSteps(run, "class 1");
    lookAtARun(run, "class 1");
    expectWindowsSeen({"frmFactory", "frmQuovix", "frmMessage", "frmInformation", "frmQuovixConstants"});
    expectNothingCut();
}

TEST_F(TextsFit, TheReviewOfAMethod) {
    const std::filesystem::path file = savePlaygroundSuccessMethod().file;
    FrmFactory& factory = factoryFromReception();
    factory.optMethodType[0].setValue(true);
    factory.optClass[0].setValue(true);
    choose(factory.cmbEnvironment, QStringLiteral("Playground"));
    factory.optObjectAndProblem[0].setValue(true);
    factory.cmbProblem.setListIndex(0);
    factory.cmdContinue.click();
    FrmQuovix& run = frmQuovix();
    run.optSpecificMethod[1].setValue(true);
    look("review Method box");
    run.cmdClearRTB.click();
    run.rtbProg.setText(QString::fromStdString(FileEntireContentAsStringLF(file)));
    run.chkContinue.setValue(1);
    look("review ready");
    if (run.cmbTrial.isEnabled()) run.cmbTrial.setListIndex(0);
    run.cmdContinue.click();
    ASSERT_TRUE(run.reviewStepper().started());
    look("review started");
    expectWindowsSeen({"frmQuovix"});
    expectNothingCut();
}

TEST_F(TextsFit, AStaticClassWithItsPropertyAssociations) {
    objectClassInTheFactory(1, 0, {}, QStringLiteral("04 YlwBall")).cmdContinue.click();
    associationsFilledIn();
    ASSERT_TRUE(shown<FrmQuovix>());
    answerRunSteps(frmQuovix(), "class 11");
    expectWindowsSeen({"frmFactory", "frmPropertyAssociations", "frmQuovix"});
    expectNothingCut();
}

TEST_F(TextsFit, ADynamicClassThroughProcessControl) {
    installMovesTrialSet(root());
    objectClassInTheFactory(2, 0, QString::fromLatin1(kMovesTrialSet), QStringLiteral("04 YlwBall"))
        .cmdContinue.click();
    associationsFilledIn();
    FrmProcessControl* control = ui::loadedInstance<FrmProcessControl>();
    ASSERT_TRUE(control && control->isVisible());
    look("Process Control");
    tickEach(control->optProceed, "Process Control proceed");
    control->optProceed[1].setValue(true);
    tickEach(control->optMethodMode, "Process Control mode");
    expectWindowsSeen({"frmFactory", "frmProcessControl"});
    expectNothingCut();
}

TEST_F(TextsFit, TheSimulatorSetUp) {
    objectClassInTheFactory(3, 3, {}, QStringLiteral("03 GrnBall")).cmdContinue.click();
    associationsFilledIn();
    ASSERT_TRUE(shown<FrmSimulatorSetup>());
    FrmSimulatorSetup& s = frmSimulatorSetup();
    look("Simulator set-up");
    s.cmbTrials.setListIndex(0);
    s.txtSteps.setText(QStringLiteral("30"));
    look("Simulator trials");
    tickEach(s.optCriteria, "Simulator criteria", [&](int) {
        s.cmbObjectA[0].setListIndex(0);
        s.cmbPropertyA[0].setListIndex(0);
        s.cmbRelationship[0].setListIndex(3);
        s.chkQ1[0].setValue(1);
        look("Simulator row");
    });
    expectWindowsSeen({"frmFactory", "frmSimulatorSetup"});
    expectNothingCut();
}

TEST_F(TextsFit, TheAdviceWindowOfEveryKind) {
    storeOfficeSettings(0, "3");
    hooks::setAdviceSink([this](const AdviceRequest& request) {
        ui::queueModalAction([this, request](QWidget&) {
            look("advice " + request.calledFrom);
            return 1;
        });
        return frmAdvice().adviceFor(request);
    });
    Main();
    ASSERT_TRUE(shown<FrmWizard>());
    for (long type : {101L, 102L, 111L, 112L, 113L}) {
        AdviceRequest request;
        request.caption1 = "Continue";
        request.caption2 = type >= 111 ? "Error Log" : "Print";
        request.caption3 = type >= 112 ? "End QUOVIX" : "";
        request.text = "An advice of type " + std::to_string(type) + ".";
        request.type = type;
        request.calledFrom = "TYPE" + std::to_string(type);
        hooks::advice(request);
    }
    expectWindowsSeen({"frmAdvice", "frmWizard"});
    expectNothingCut();
}

TEST_F(TextsFit, AnObjectClassReviewWithItsStateWindow) {
    objectClassInTheFactory(1, 0, {}, QStringLiteral("04 YlwBall")).cmdContinue.click();
    associationsFilledIn();
    ASSERT_TRUE(shown<FrmQuovix>());
    FrmQuovix& run = frmQuovix();
    run.optSpecificMethod[1].setValue(true);
    run.chkContinue.setValue(1);  // the class's example Method
    run.cmbTrial.setListIndex(0);
    look("object review ready");
    run.cmdContinue.click();
    ASSERT_TRUE(shown<FrmQuovixState>());
    look("object review started");
    expectWindowsSeen({"frmQuovix", "frmQuovixState"});
    expectNothingCut();
}

TEST_F(TextsFit, TheStoresPlayingATrialSet) {
    startAt(kReceptionStores);
    FrmStores& stores = frmStores();
    stores.optRunMode[0].setValue(true);
    choose(stores.cmbEnvironment, QStringLiteral("Playground"));
    stores.cmbFile.setListIndex(0);
    look("Stores file");
    stores.cmdContinue.click();
    associationsFilledIn();
    ASSERT_TRUE(shown<FrmTrialPlayer>());
    look("trial player");
    frmTrialPlayer().cmdFastForwardTrials.click();
    look("trial player last trial");
    expectWindowsSeen({"frmStores", "frmPropertyAssociations", "frmDisplay", "frmTrialPlayer"});
    expectNothingCut();
}

TEST_F(TextsFit, TheWorkshopMakingAStaticAndADynamicSet) {
    startAt(kReceptionWorkshop);
    FrmWorkshop& workshop = frmWorkshop();
    workshop.optRunMode[1].setValue(true);
    choose(workshop.cmbEnvironment, QStringLiteral("Playground"));
    look("Workshop");
    workshop.cmdContinue.click();
    FrmObjectStartingStates& states = frmObjectStartingStates();
    ASSERT_TRUE(states.isVisible());
    look("starting states");
    tickEach(states.optEasySetup, "starting states set-up");
    states.optEasySetup[0].setValue(true);
    states.cmdContinue.click();
    FrmTrialPlayerSave& naming = frmTrialPlayerSave();
    ASSERT_TRUE(naming.isVisible());
    look("naming");
    naming.txtName.setText(QStringLiteral("Texts"));
    naming.cmdContinue.click();
    ASSERT_TRUE(workshop.isVisible());

    ui::queueModalAnswer(vbNo);  // reset this window only
    workshop.cmdReset.click();
    workshop.optRunMode[2].setValue(true);
    choose(workshop.cmbEnvironment, QStringLiteral("Playground"));
    choose(workshop.cmbFile, QStringLiteral("Texts Trials 10 Steps 1 V001.qpkt"));
    workshop.cmdContinue.click();
    associationsFilledIn();
    FrmDynamicTrialGenerator& generator = frmDynamicTrialGenerator();
    ASSERT_TRUE(generator.isVisible());
    look("dynamic generator");
    generator.txtTrials.setText(QStringLiteral("10"));
    generator.txtSteps.setText(QStringLiteral("30"));
    generator.chkTrialsAndSteps.setValue(1);
    look("dynamic generator rows");
    generator.cmbObjectsLive[1].setListIndex(0);
    generator.cmbAction[1].setListIndex(0);
    look("dynamic generator first row");

    // Amending the static set: the display, the player and the property values of an object.
    ui::queueModalAnswer(vbNo);
    workshop.cmdReset.click();
    workshop.optRunMode[0].setValue(true);
    choose(workshop.cmbEnvironment, QStringLiteral("Playground"));
    choose(workshop.cmbFile, QStringLiteral("Texts Trials 10 Steps 1 V001.qpkt"));
    workshop.cmdContinue.click();
    if (frmPropertyAssociations().isVisible()) associationsFilledIn();
    ASSERT_TRUE(shown<FrmTrialPlayer>());
    look("amending");
    frmPropertyValues().ValueChangeOnForm(1);  // as a click on the first object opens it
    look("property values");
    expectWindowsSeen({"frmWorkshop", "frmObjectStartingStates", "frmTrialPlayerSave",
                       "frmDynamicTrialGenerator", "frmTrialPlayer", "frmDisplay", "frmPropertyValues"});
    expectNothingCut();
}

// The walk's check of what a user reads, on texts of each kind it must find and of the kinds it must pass.
TEST(UserTexts, TheCheckFindsInternalNamesOneWordTitlesAndTypos) {
    struct Case {
        const char* text;
        bool title;
        std::size_t findings;
    };
    for (const Case& c :
         {Case{"Background Information in frmQuovix", false, 1}, Case{"QUOVIX\u00AE ProcessControl", true, 1},
          Case{"QUOVIX\u00AE Process Control", true, 0}, Case{"Not appliccable", false, 1},
          Case{"limits for SUBTRACTION.. Trace", false, 1}, Case{"the problem ... and more", false, 0},
          Case{"a Class 1 Method eg 'x'", false, 0}}) {
        EXPECT_EQ(userTextFindings("here", QString::fromUtf8(c.text), c.title).size(), c.findings) << c.text;
    }
}

}  // namespace
}  // namespace quovix::test
