#pragma once
// The texts walk: every window of the program, each opened through its own
// road from a fresh start and walked through the states that change its
// texts, shows the whole text of every label, button, option, check box,
// frame, list and grid header in the fonts the program maps to
// (support/WindowLayoutChecks.h); and every title, caption, box text, advice
// and message box of the road reads as the program's own words
// (support/UserTextChecks.h).
//
// The windows are looked at on a screen of the size a user has, at 96 dots
// per inch, not on the offscreen platform's small square screen: a maximised
// window takes its size from it. Each test program of the walk names its
// screen in a TextsScreen*.cpp of its own, set before the test main makes the
// application object.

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

struct TextsScreen {
    int width = 0;
    int height = 0;
};

// The screen of this test program, and whether the offscreen platform was given it.
extern const TextsScreen kTextsScreen;
extern const bool kTextsScreenSet;

// Gives the offscreen platform a single screen of that size; false on another platform.
inline bool useTextsScreen(TextsScreen size) {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && std::string(platform) != "offscreen") return false;
    const std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
    const std::filesystem::path config =
        std::filesystem::temp_directory_path() / ("quovix-texts-screen-" + name + ".json");
    // Written aside and renamed into place: the tests run as parallel processes, and one must never read
    // the file while another is writing it.
    const std::filesystem::path writing = config.string() + "." + std::to_string(getpid());
    std::ofstream(writing) << R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": )" << size.width
                           << R"(, "height": )" << size.height
                           << R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    std::filesystem::rename(writing, config);
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.string()).c_str(), 1);
    return true;
}

class TextsFit : public ProgramRoadTest {
protected:
    void SetUp() override {
        ProgramRoadTest::SetUp();
        ASSERT_TRUE(kTextsScreenSet);
        const platform::PixelRect screen{0, 0, kTextsScreen.width, kTextsScreen.height};
        platform::fakes().screen.screen = screen;
        platform::fakes().screen.work = screen;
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

}  // namespace quovix::test
