/*
 * Drives the workshop window through its steps (a run mode, then an environment, then for some
 * modes a stored file) and checks where Continue leads, what shared globals hold afterwards, and
 * how the window's frames, captions and height change. The fixture helpers show the window and
 * take it to step three for a given mode. Several tests read the shipped static set from the
 * static folder and rewrite it to make a changed or broken file. Results are read from the
 * recorded advice requests, message box texts and recorded errors.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/libFilehandling.h"
#include "display/frmDisplay.h"
#include "display/frmPropertyAssociations.h"
#include "display/frmTrialPlayer.h"
#include "display/prjObjectDisplay.h"
#include "forms/prjGeneralNavigation.h"
#include "language/ScreenProperties.h"
#include "shell/frmReception.h"
#include "trials/TrialWindowsFixture.h"
#include "trials/frmDynamicTrialGenerator.h"
#include "trials/frmObjectStartingStates.h"
#include "trials/frmWorkshop.h"
#include "ui/Colours.h"

namespace quovix::test {
namespace {

namespace fs = std::filesystem;

// The one static set the Playground lists. Tests read it, rewrite it or delete it in the static
// folder.
constexpr const char* kShippedSet = "2017-02-20@09.12.00 Playground Start V001.qpkt";

class WorkshopWindow : public TrialWindowsTest {
protected:
    // The window writes displayColoursGP and some tests seed it, so it is emptied here to keep one
    // test's colours out of the next.
    void TearDown() override {
        displayColoursGP = {};
        TrialWindowsTest::TearDown();
    }

    // Shows the window before returning it, so visibility checks and control handlers see it as
    // the user would.
    FrmWorkshop& opened() {
        FrmWorkshop& workshop = frmWorkshop();
        workshop.Show();
        return workshop;
    }

    // Mode, then the Playground.
    FrmWorkshop& atStepThree(int mode) {
        FrmWorkshop& workshop = opened();
        // Setting an option from code runs its click handler, so this acts as the user's choice of
        // mode. Mode 0 amends a static set, 1 creates static trials and 2 creates dynamic ones.
        workshop.optRunMode[mode].setValue(true);
        choose(workshop.cmbEnvironment, "Playground");
        return workshop;
    }

    // Keeps the order in which advice was shown, so a test can compare the whole sequence of
    // calledFrom references.
    std::vector<std::string> adviceReferences() const {
        std::vector<std::string> references;
        for (const AdviceRequest& request : advice.shown) references.push_back(request.calledFrom);
        return references;
    }
};

TEST_F(WorkshopWindow, EachModeSetsTheClassTheStepsAndTheWindowsHeight) {
    FrmWorkshop& workshop = opened();
    EXPECT_EQ(workshop.Caption(), QStringLiteral(u"QUOVIX\u00AE Workshop"));
    // The tolerance of 15 twips is one pixel, since the geometry is snapped to whole pixels.
    EXPECT_NEAR(workshop.Height(), 6735, 15);
    EXPECT_EQ(workshop.cmdContinue.Caption(), "Associations\r\nor Continue") << "on two lines, to fit";
    EXPECT_FALSE(workshop.Frame2.isEnabled());

    // Creating static trials needs no file, so Frame3 is hidden. The window shrinks from 6735 to
    // 6050 and the buttons rise to 4300.
    workshop.optRunMode[1].setValue(true);  // as the Wizard sets it
    EXPECT_EQ(lngMethodClassGP, 11);
    EXPECT_FALSE(workshop.blnChangeAllowedFP);
    EXPECT_EQ(workshop.Frame2.Caption(),
              "  Step 2   Select an Environment in which to Save the STATIC Trial  ");
    EXPECT_FALSE(workshop.Frame3.Visible());
    // The places snap to whole pixels.
    EXPECT_NEAR(workshop.FrameButtons.Top(), 4300, 15);
    EXPECT_NEAR(workshop.Height(), 6050, 15);
    EXPECT_TRUE(workshop.Frame2.isEnabled());
    EXPECT_TRUE(workshop.Frame1.isEnabled()) << "the mode can still change";
    EXPECT_EQ(workshop.Frame2.ForeColor(), ui::colourStepCaption);
    // The fixture's root holds only the Playground environment.
    ASSERT_EQ(workshop.cmbEnvironment.ListCount(), 1);
    EXPECT_TRUE(workshop.cmbEnvironment.List(0).endsWith("Playground"));

    // Going back to amending shows Frame3 again, with the height and button position it had on
    // loading.
    workshop.optRunMode[0].setValue(true);
    EXPECT_TRUE(workshop.blnChangeAllowedFP);
    EXPECT_TRUE(workshop.Frame3.Visible());
    EXPECT_NEAR(workshop.Height(), 6735, 15);
    EXPECT_NEAR(workshop.FrameButtons.Top(), 5520, 15);
    EXPECT_EQ(workshop.cmbFile.Text(), "Please select a FILE of saved STATIC Starting Positions");

    // Mode 2 is chosen straight after mode 0, so the flag is still true from that mode.
    workshop.optRunMode[2].setValue(true);
    EXPECT_EQ(lngMethodClassGP, 21);
    EXPECT_TRUE(workshop.blnChangeAllowedFP) << "creating dynamic trials leaves the flag alone";
    EXPECT_EQ(workshop.Frame2.Caption(),
              "  Step 2   Select an Environment in which to Save the Dynamic Trial  ");
}

TEST_F(WorkshopWindow, CreatingStaticTrialsGoesStraightToTheStartingStates) {
    // Choosing the Playground loads it (7 objects, critical locations set) and locks steps 1 and
    // 2, so the mode can no longer change.
    FrmWorkshop& workshop = atStepThree(1);
    EXPECT_EQ(CurrentQuosGP.strEnvironmentName, "Playground");
    EXPECT_EQ(lngObjectCountGP, 7);
    EXPECT_TRUE(blnCriticalLocationsSetGP);
    EXPECT_FALSE(workshop.Frame1.isEnabled());
    EXPECT_FALSE(workshop.Frame2.isEnabled());
    EXPECT_EQ(workshop.cmdContinue.Caption(), "Continue");
    EXPECT_EQ(workshop.cmdContinue.BackColor(), ui::colourActNext);
    // Setting a command button's value to true presses it once.
    workshop.cmdContinue.setValue(true);
    FrmObjectStartingStates* states = ui::loadedInstance<FrmObjectStartingStates>();
    ASSERT_TRUE(states);
    EXPECT_TRUE(states->isVisible());
    EXPECT_EQ(states->frmCalledByFP, &workshop);
    EXPECT_FALSE(workshop.isVisible());
    EXPECT_FALSE(blnPropertyAssociationsDoneGP) << "not needed for starting states";
}

TEST_F(WorkshopWindow, AStoredSetIsReadAndTheAssociationsComeFirstThenTheWorkGoesOnWithoutASecondPress) {
    // In mode 0 Continue stays disabled until a file has been read successfully.
    FrmWorkshop& workshop = atStepThree(0);
    EXPECT_EQ(workshop.cmdContinue.Caption(), "Do Property\r\nAssociations");
    EXPECT_FALSE(workshop.cmdContinue.isEnabled());
    // Each row is a number, four spaces, then the file name.
    ASSERT_EQ(listed(workshop.cmbFile), std::vector<std::string>{std::string("1    ") + kShippedSet});
    // A value different from the file's 10 proves the read overwrote it.
    lngTrialsGP = 20;
    workshop.cmbFile.setListIndex(0);
    EXPECT_EQ(lngTrialsGP, 10);
    EXPECT_EQ(lngStepsGP, 1);
    EXPECT_EQ(dblTrialValuesGP(2, 1, 1, 1), 477) << "BluBall's X in trial 1";
    EXPECT_EQ(workshop.strPathFP, staticFolder());
    EXPECT_EQ(workshop.chosenFileName(), kShippedSet);
    EXPECT_EQ(workshop.lblTitle.Caption(), "Welcome to the QUOVIX Workshop")
        << "the title back after the reading";
    EXPECT_TRUE(workshop.cmdContinue.isEnabled());
    EXPECT_TRUE(workshop.Frame3.isEnabled()) << "another file may be chosen";

    // The first press opens the property associations with this window as the caller, not the
    // display.
    workshop.cmdContinue.setValue(true);
    FrmPropertyAssociations& associations = frmPropertyAssociations();
    EXPECT_TRUE(associations.isVisible());
    EXPECT_EQ(associations.frmCalledByFP, &workshop);
    EXPECT_EQ(associations.chkDoThisForm.Value(), 0);
    // Cleared so that only the advice caused by finishing the associations is counted.
    advice.shown.clear();
    // Finishing the associations carries on to the display and the player by itself. Continue is
    // not pressed a second time.
    associationsMadeForThePlayground();
    EXPECT_TRUE(blnPropertyAssociationsDoneGP);
    EXPECT_EQ(adviceReferences(), std::vector<std::string>{"SAILUNVOWINO"})
        << "the mouse advice, then the display";
    EXPECT_EQ(advice.shown[0].caption1, "Continue");
    EXPECT_EQ(advice.shown[0].caption2, "Print");
    EXPECT_EQ(advice.shown[0].type, 0);
    EXPECT_TRUE(frmDisplay().isVisible());
    FrmTrialPlayer& player = frmTrialPlayer();
    EXPECT_TRUE(player.isVisible());
    EXPECT_EQ(player.lngFormStateFP, 4);
    EXPECT_EQ(player.frmCalledByFP, &workshop);
    EXPECT_FALSE(workshop.isVisible());
}

TEST_F(WorkshopWindow, TheDisplayTakesItsColoursFromTheEnvironmentOrWhenAmendingFromTheFile) {
    // Values no environment or file holds, so each check shows whether the window wrote the
    // colours.
    displayColoursGP = {1, 2};
    FrmWorkshop& creating = atStepThree(1);
    EXPECT_EQ(displayColoursGP.background, 5737262) << "the Playground's ClrBck";
    EXPECT_EQ(displayColoursGP.foreground, 0);
    // vbNo answers the reset's question, so the window resets and does not restart. The window is
    // then opened again in another mode.
    ui::queueModalAnswer(vbNo);
    creating.cmdReset.setValue(true);

    // Amending: the file's header, not the Environment's properties.
    std::string text = FileEntireContentAsStringLF(staticFolder() / kShippedSet);
    // The 26 characters are exactly "Background Colour, 5737262", so only the number changes. If
    // the header text were missing, find would return npos and replace would throw.
    text.replace(text.find("Background Colour, 5737262"), 26, "Background Colour, 255");
    fs::remove(staticFolder() / kShippedSet);
    // Binary mode writes the text back byte for byte, without any line-end translation.
    std::ofstream(staticFolder() / kShippedSet, std::ios::binary) << text;
    displayColoursGP = {1, 2};
    FrmWorkshop& amending = atStepThree(0);
    // In amend mode, choosing the environment does not touch the colours. They come only from the
    // file chosen next.
    EXPECT_EQ(displayColoursGP.background, 1);
    amending.cmbFile.setListIndex(0);
    // 255 comes from the edited header and not from the Playground's 5737262.
    EXPECT_EQ(displayColoursGP.background, 255);
    EXPECT_EQ(displayColoursGP.foreground, 0);
}

TEST_F(WorkshopWindow, TheExpertAmendsWithoutTheMouseAdvice) {
    // The advice-window state hook now returns 2, and the other hooks are left empty.
    hooks::setAdviceWindowState({[] { return 2; }, {}, {}, {}});
    blnPropertyAssociationsDoneGP = true;
    FrmWorkshop& workshop = atStepThree(0);
    workshop.cmbFile.setListIndex(0);
    // Set again after the file is read, so Continue finds the associations done whatever the read
    // did to the flag.
    blnPropertyAssociationsDoneGP = true;
    advice.shown.clear();
    workshop.cmdContinue.setValue(true);
    EXPECT_TRUE(adviceReferences().empty());
}

TEST_F(WorkshopWindow, CreatingDynamicTrialsOpensTheGeneratorOnTheStaticSet) {
    FrmWorkshop& workshop = atStepThree(2);
    // Dynamic trials start from a static set, so a file is read first, just as in mode 0.
    workshop.cmbFile.setListIndex(0);
    workshop.cmdContinue.setValue(true);
    associationsMadeForThePlayground();
    FrmDynamicTrialGenerator* generator = ui::loadedInstance<FrmDynamicTrialGenerator>();
    ASSERT_TRUE(generator);
    EXPECT_TRUE(generator->isVisible());
    EXPECT_EQ(generator->frmCalledByFP, &workshop);
    EXPECT_TRUE(generator->txtTrials.isEnabled());
    EXPECT_TRUE(generator->chkTrialsAndSteps.isEnabled());
    // Either no advice was shown, or the last advice was not the player's display advice: the
    // generator opens instead of the player.
    EXPECT_TRUE(advice.shown.empty() || adviceReferences().back() != "SAILUNVOWINO");
}

TEST_F(WorkshopWindow, AMalformedOrMissingFileIsRefusedWithTheWindowAsItWas) {
    // A copy of the shipped set with one line no trial set has.
    std::string text = FileEntireContentAsStringLF(staticFolder() / kShippedSet);
    // Changes only the 9 characters "Step  001", giving a line the reader does not accept.
    text.replace(text.find("Step  001"), 9, "Stop  001");
    const std::string malformed = "2017-02-21@09.12.00 Broken V001.qpkt";
    std::ofstream(staticFolder() / malformed, std::ios::binary) << text;

    FrmWorkshop& workshop = atStepThree(0);
    // The broken copy is listed second, after the shipped set.
    ASSERT_EQ(workshop.cmbFile.ListCount(), 2);
    // Values the file would not set, used to show that a refused read leaves the globals as they
    // were.
    lngTrialsGP = 17;
    lngStepsGP = 42;
    // Cleared so the check below sees only what this read records.
    clearRecordedErrors();
    advice.shown.clear();
    workshop.cmbFile.setListIndex(1);
    EXPECT_EQ(workshop.chosenFileName(), malformed);
    EXPECT_TRUE(recordedErrors().empty()) << "a user's file is no program error";
    ASSERT_EQ(advice.shown.size(), 1u) << "the reader refuses it, naming the file and the line";
    EXPECT_EQ(advice.shown[0].type, 112);
    // rfind with position 0 matches only at the start, so this checks a prefix. The line number
    // that follows is left unchecked.
    EXPECT_EQ(advice.shown[0].text.rfind("The trial set '" + malformed + "' cannot be used. Line ", 0), 0u)
        << advice.shown[0].text;
    EXPECT_NE(advice.shown[0].text.find(" of the trial set file: the line 'Stop  001' is not a line a trial "
                                        "set holds."),
              std::string::npos)
        << advice.shown[0].text;
    EXPECT_EQ(lngTrialsGP, 17);
    EXPECT_EQ(lngStepsGP, 42);
    EXPECT_FALSE(workshop.cmdContinue.isEnabled());
    EXPECT_EQ(workshop.lblTitle.Caption(), "Welcome to the QUOVIX Workshop");
    EXPECT_TRUE(workshop.Frame3.isEnabled());
    EXPECT_TRUE(workshop.cmbFile.isEnabled()) << "restored, not left frozen";
    EXPECT_TRUE(workshop.cmdReset.isEnabled());

    // The file is deleted while its row is still listed, so choosing it now fails at opening
    // rather than in parsing, and a message box reports it.
    fs::remove(staticFolder() / kShippedSet);  // deleted after it was listed
    // Drops any scripted modal answers, so none is used up by the message box.
    ui::clearModalScript();
    workshop.cmbFile.setListIndex(0);
    EXPECT_EQ(messageBoxTexts(),
              std::vector<QString>{
                  QStringLiteral("QUOVIX cannot read the trial file '2017-02-20@09.12.00 Playground Start "
                                 "V001.qpkt'. Please choose another file")});
    EXPECT_EQ(lngTrialsGP, 17);
    EXPECT_FALSE(workshop.cmdContinue.isEnabled());
    EXPECT_TRUE(workshop.cmbFile.isEnabled());
}

TEST_F(WorkshopWindow, AnEnvironmentWithoutStaticTrialsListsNoFile) {
    // The static folder is removed, but the sibling Dynamic folder is created so that the
    // environment's own folder still exists.
    fs::remove_all(staticFolder());
    fs::create_directories(staticFolder().parent_path() / "Dynamic");
    FrmWorkshop& workshop = atStepThree(0);
    EXPECT_EQ(workshop.cmbFile.ListCount(), 0);
    EXPECT_EQ(workshop.cmbFile.Text(), "Please select a File");
}

TEST_F(WorkshopWindow, ARefusedEnvironmentLeavesStepTwoWaiting) {
    // Adds a second environment that the window refuses when it is chosen. The shared state is
    // then reset and the list rebuilt so the window offers it.
    writeCrowdedEnvironment(root);
    resetLibrarySharedState();
    QuovsListAssemblerPL();
    FrmWorkshop& workshop = opened();
    workshop.optRunMode[1].setValue(true);
    choose(workshop.cmbEnvironment, "Crowded");
    // A refused choice goes back to no row and the prompt, and both steps stay open so another
    // environment can be chosen.
    EXPECT_EQ(workshop.cmbEnvironment.ListIndex(), -1);
    EXPECT_EQ(workshop.cmbEnvironment.Text(), "Please select an Environment");
    EXPECT_TRUE(workshop.Frame2.isEnabled());
    EXPECT_TRUE(workshop.Frame1.isEnabled());
    EXPECT_FALSE(workshop.cmdContinue.isEnabled());
    EXPECT_FALSE(blnCriticalLocationsSetGP);
}

TEST_F(WorkshopWindow, ResetPutsTheStepsBackAsLoaded) {
    FrmWorkshop& workshop = atStepThree(1);
    blnPropertyAssociationsDoneGP = true;
    // The value is checked directly after the reset, without re-selecting any option.
    ui::queueModalAnswer(vbNo);  // the reset of this window, not a restart
    workshop.cmdReset.setValue(true);
    // The reset clears the mode and the environment without running their handlers, so the
    // Playground stays loaded.
    EXPECT_EQ(workshop.optRunMode[1].Value(), false);
    EXPECT_TRUE(workshop.Frame1.isEnabled());
    EXPECT_FALSE(workshop.Frame2.isEnabled());
    EXPECT_TRUE(workshop.Frame3.Visible());
    EXPECT_NEAR(workshop.Height(), 6735, 15);
    EXPECT_EQ(workshop.cmbEnvironment.ListIndex(), -1);
    EXPECT_EQ(workshop.cmbEnvironment.Text(), "Please select an Environment");
    EXPECT_EQ(workshop.cmbFile.Text(), "Please select a File");
    EXPECT_EQ(workshop.cmdContinue.Caption(), "Associations\r\nor Continue") << "on two lines, to fit";
    EXPECT_FALSE(workshop.cmdContinue.isEnabled());
    EXPECT_FALSE(blnPropertyAssociationsDoneGP);
    EXPECT_EQ(CurrentQuosGP.strEnvironmentName, "Playground") << "the handlers stayed silent";
}

TEST_F(WorkshopWindow, ReceptionOpensItAndOnlyItsTickAllowsChangesOnTheDisplay) {
    FrmReception& reception = frmReception();
    reception.Show();
    // Option 1 sets the workshop's change flag and option 2 clears it. Option 1 is chosen again
    // before Continue, so the workshop opens allowing changes.
    reception.optMain[1].setValue(true);
    EXPECT_TRUE(frmWorkshop().blnChangeAllowedFP);
    reception.optMain[2].setValue(true);
    EXPECT_FALSE(frmWorkshop().blnChangeAllowedFP);
    reception.optMain[1].setValue(true);
    reception.cmdContinue.setValue(true);
    EXPECT_TRUE(frmWorkshop().isVisible());
    EXPECT_EQ(frmWorkshop().frmCalledByFP, &reception);
}

}  // namespace
}  // namespace quovix::test
