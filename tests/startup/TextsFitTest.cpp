// The texts walk (TextsFitWalk.h) through every window of the program on
// the desktop it is tried on, and its check of what a user reads.

#include "TextsFitWalk.h"

namespace quovix::test {
namespace {

// The Wizard is walked by nested ticks: for each to-do option each action option, and for each
// action each class option, so every combination that shows at once is looked at. tickEach passes
// over options that are missing, hidden or disabled at that moment, so the combinations walked
// depend on what each tick reveals.
TEST_F(TextsFit, TheShellAndThePlacesReception) {
    storeOfficeSettings(0, "0");
    Main();
    look("start");
    FrmWizard& wizard = frmWizard();
    tickEach(wizard.optTodo, "Wizard to-do", [&](int todo) {
        tickEach(wizard.optAction, "Wizard to-do " + std::to_string(todo) + " action",
                 [&](int) { tickEach(wizard.optClass, "Wizard class"); });
    });
    // The Wizard is hidden and Reception shown by hand, so that Reception's place options can be
    // ticked and its Information read without leaving it.
    wizard.Hide();
    FrmReception& reception = frmReception();
    reception.Show();
    tickEach(reception.optMain, "Reception place");
    lookAtInformation(reception);

    // Each of these places is entered from Reception in turn, and the first visible loaded window
    // other than Reception is taken as that place's window. Its Information is read, and it is
    // hidden so that the next place again starts from Reception alone.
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
    // expectWindowsSeen only checks that each named window was looked at some time during the
    // test. Windows seen beyond these are not an error.
    expectWindowsSeen({"frmWizard", "frmReception", "frmInformation", "frmQuovixConstants", "frmOffice",
                       "frmQualityControl", "frmLineLibrary", "frmDarkroom"});
    expectNothingCut();
}

// startAt runs Main, hides the Wizard and continues from Reception to the Library, so the Library
// is shown as the Reception road shows it.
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
        // Only these actions are tried with a row chosen. An action missing from the array, or
        // hidden in this kind, is skipped. A grid of fewer than three rows has no row 2 to click,
        // so it is passed over too.
        for (int action : {0, 1, 3, 4, 6, 10}) {
            if (!library.optAction.exists(action) || !library.optAction[action].isVisible()) continue;
            library.optAction[action].setValue(true);
            GridModel& grid = library.Grid1.grid();
            if (grid.Rows() < 3) continue;
            grid.setRow(2);
            grid.setCol(1);
            // The current cell and the mouse cell are both set to row 2, column 1 before onClick,
            // as a click there would leave them.
            library.Grid1.setMouseCell(2, 1);
            library.Grid1.onClick();
            look(what + " " + std::to_string(action) + " row");
        }
    });
    // The full-screen window's grids take its height: the Objects list of the first layout shows more rows
    // than the five the drawn window shows, each of its grids at least one whole row.
    library.optMode[1].setValue(true);
    // Action 0 of kind 1 with row 2 clicked is the layout that shows Grid3, which the assertion
    // below requires before the rows are counted.
    library.optAction[0].setValue(true);
    library.Grid1.grid().setRow(2);
    library.Grid1.setMouseCell(2, 1);
    library.Grid1.onClick();
    ASSERT_TRUE(library.Grid3.isVisible());
    // The count uses integer division by the first row's height. For example, a viewport 310 high
    // with rows 25 high shows 12 whole rows, and the check passes from 5 rows up.
    const int rowsShown = library.Grid1.viewport()->height() / library.Grid1.rowHeight(0);
    EXPECT_GT(rowsShown, 4) << "rows of " << library.Grid1.grid().Rows() - 1 << " in a frame "
                            << library.Frame1.Height() << " twips high";
    expectWindowsSeen({"frmLibrary"});
    expectNothingCut();
}

// For each run mode, the first Environment and file are chosen only when their lists have rows. An
// empty list leaves the window as the mode left it, and it is still looked at.
TEST_F(TextsFit, TheStoresAndTheWorkshopInEveryMode) {
    startAt(kReceptionStores);
    tickEach(frmStores().optRunMode, "Stores mode", [&](int) {
        FrmStores& stores = frmStores();
        if (stores.cmbEnvironment.ListCount() > 0) stores.cmbEnvironment.setListIndex(0);
        look("Stores Environment");
        if (stores.cmbFile.ListCount() > 0) stores.cmbFile.setListIndex(0);
        look("Stores file");
    });
    // Stores is hidden before the Workshop is entered, so the Workshop is the only place window
    // then showing.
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

// The Laboratory is reached through the Airlock: every type with every class is looked at first.
// Type 0, class 0 and the Playground then make the Airlock ready for Continue.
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
    // Boxes 0 and 1 of both line-number check arrays are set only where they exist in the view
    // left ticked.
    for (int box = 0; box < 2; ++box) {
        if (lab.chkDoLineNumber.exists(box)) lab.chkDoLineNumber[box].setValue(1);
        if (lab.chkLineNumbers.exists(box)) lab.chkLineNumbers[box].setValue(1);
    }
    look("Laboratory line numbers");
    expectWindowsSeen({"frmAirlock", "frmLaboratory"});
    expectNothingCut();
}

// choose adds a failure but does not stop the test when no item ends with the given text, so later
// steps still run and report what they see.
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
    // The background information is hidden and then shown again, so both layouts of the run window
    // are looked at before the run steps are answered.
    run.chkBackgroundInfoShow.setValue(0);
    look("run window background hidden");
    run.chkBackgroundInfoShow.setValue(1);
    // answerRunSteps leaves a new Method set up for class 1, and lookAtARun then starts a run that
    // a 5 ms timer looks at, saves from once, pauses and stops.
    answerRunSteps(run, "class 1");
    lookAtARun(run, "class 1");
    expectWindowsSeen({"frmFactory", "frmQuovix", "frmMessage", "frmInformation", "frmQuovixConstants"});
    expectNothingCut();
}

TEST_F(TextsFit, TheReviewOfAMethod) {
    // The saved success Method's file is read whole and pasted into the cleared Method box, header
    // included, as a user would paste it.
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
    // The trial list is chosen only when it is enabled. started() then shows that Continue began
    // the review stepper.
    if (run.cmbTrial.isEnabled()) run.cmbTrial.setListIndex(0);
    run.cmdContinue.click();
    ASSERT_TRUE(run.reviewStepper().started());
    look("review started");
    expectWindowsSeen({"frmQuovix"});
    expectNothingCut();
}

TEST_F(TextsFit, AStaticClassWithItsPropertyAssociations) {
    // Type 1, class 0, no file named (so the first listed trial set is used), and the object whose
    // entry ends in "04 YlwBall". The property associations follow before the run window.
    objectClassInTheFactory(1, 0, {}, QStringLiteral("04 YlwBall")).cmdContinue.click();
    associationsFilledIn();
    ASSERT_TRUE(shown<FrmQuovix>());
    answerRunSteps(frmQuovix(), "class 11");
    expectWindowsSeen({"frmFactory", "frmPropertyAssociations", "frmQuovix"});
    expectNothingCut();
}

TEST_F(TextsFit, ADynamicClassThroughProcessControl) {
    // The Moves trial set is installed under the test root first, so that it can be named as the
    // trial set of this dynamic class.
    installMovesTrialSet(root());
    objectClassInTheFactory(2, 0, QString::fromLatin1(kMovesTrialSet), QStringLiteral("04 YlwBall"))
        .cmdContinue.click();
    associationsFilledIn();
    FrmProcessControl* control = ui::loadedInstance<FrmProcessControl>();
    ASSERT_TRUE(control && control->isVisible());
    look("Process Control");
    tickEach(control->optProceed, "Process Control proceed");
    // After the proceed options are each ticked, option 1 is left ticked while the method modes
    // are ticked in turn.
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
    // For each criterion, the first row is filled in (object, property, relationship item 3 and
    // its Q1 box), so the row's texts are looked at in every criterion.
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
    // This sink replaces the fixture's recording one. Each request queues a modal action that
    // looks at the advice window while it is shown and answers 1, so these advices are read
    // through look rather than through the advices list.
    hooks::setAdviceSink([this](const AdviceRequest& request) {
        ui::queueModalAction([this, request](QWidget&) {
            look("advice " + request.calledFrom);
            return 1;
        });
        return frmAdvice().adviceFor(request);
    });
    Main();
    ASSERT_TRUE(shown<FrmWizard>());
    // Types 101 and 102 get Print as their second button and no third. Type 111 gets Error Log.
    // Types 112 and 113 get Error Log and End QUOVIX.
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
    // The review option with Continue ticked and the first trial makes Continue open the state
    // window for the object class.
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
    // Run mode 0 with the first Playground file plays that set once the associations are filled
    // in. Fast forward then takes the player to its last trial.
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
    // Mode 1 makes a set through the starting states and names it "Texts". Modes 2 and 0 below
    // open it again by the file name that choose must find listed.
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
    // Mode 2 with that set opens the dynamic generator after the associations. Trials, steps and
    // the first row's object and action are filled in, so each state is looked at.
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
    // The associations are filled in only when that window shows on this road. The trial player
    // must show either way.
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
    // Each case pairs a text with whether it is checked as a window title and how many findings it
    // must give.
    struct Case {
        const char* text;
        bool title;
        std::size_t findings;
    };
    // A window's name inside a sentence gives one finding, as do the joined word in a title, the
    // misspelling and the doubled full stop. The spaced title, the three-dot ellipsis and "eg"
    // give none.
    for (const Case& c :
         {Case{"Background Information in frmQuovix", false, 1}, Case{"QUOVIX\u00AE ProcessControl", true, 1},
          Case{"QUOVIX\u00AE Process Control", true, 0}, Case{"Not appliccable", false, 1},
          Case{"limits for SUBTRACTION.. Trace", false, 1}, Case{"the problem ... and more", false, 0},
          Case{"a Class 1 Method eg 'x'", false, 0}}) {
        // Only the number of findings is compared, not their wording, and the text is printed when
        // the count differs.
        EXPECT_EQ(userTextFindings("here", QString::fromUtf8(c.text), c.title).size(), c.findings) << c.text;
    }
}

}  // namespace
}  // namespace quovix::test
