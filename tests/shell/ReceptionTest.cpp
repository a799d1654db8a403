// Reception's window: the nine places, what Continue opens, Reset, the keys.
// The content vetting before the Workshop and the Factory is driven on the
// started program (ReceptionRoadTest).

#include <string>

#include "ShellTestSupport.h"
#include "display/frmStores.h"
#include "factory/frmFactory.h"
#include "factory_run/frmLineLibrary.h"
#include "library_editor/frmLibrary.h"
#include "services/libUtilitiesVB.h"
#include "shell/ReceptionRules.h"
#include "shell/frmReception.h"
#include "startup/frmQualityControl.h"
#include "support/PlatformKeys.h"
#include "ui/Colours.h"
#include "ui/KeyCodes.h"

namespace quovix::test {
namespace {

// press calls Form_KeyDown directly, so keys bypass Qt event delivery, and a shift of 1 means
// Shift is held.
class ReceptionTest : public ShellTest {
protected:
    static void press(ui::QuovixForm& form, int key, int shift = 0) { form.Form_KeyDown(key, shift); }
};

// For each place, ticking alone must load its window into frmNextFP with Reception as caller and
// keep it hidden; only Continue hides Reception and shows that window.
TEST_F(ReceptionTest, EachPlaceExplainsItselfAndContinueOpensItsWindowWithReceptionAsCaller) {
    struct Place {
        int index;
        const char* caption;
        const char* window;  // empty: the program has no such window yet
    };
    const Place places[] = {
        {0, "Stores", "frmStores"},
        {1, "Workshop", "frmWorkshop"},
        {2, "Factory and Simulator", "frmFactory"},
        {3, "Quality Control", "frmQualityControl"},
        {4, "Darkroom", "frmDarkroom"},
        {5, "Laboratory via Airlock", "frmAirlock"},
        {6, "Library", "frmLibrary"},
        {7, "Line Library", "frmLineLibrary"},
        {8, "Office", "frmOffice"},
    };
    FrmReception& reception = frmReception();
    // Before any tick, the guidance holds the same prompt that receptionExplanation returns for an
    // index out of range.
    EXPECT_EQ(reception.rtbGuidance.Text(), "Click an Option Button to see the explanation")
        << "its first text";
    for (const Place& place : places) {
        SCOPED_TRACE(place.caption);
        // Reception is shown again on each pass because the previous Continue hid it.
        reception.Show();
        EXPECT_EQ(reception.optMain[place.index].Caption(), place.caption);
        reception.optMain[place.index].setValue(true);
        // The expected text is built with the real error-log path, which the Quality Control
        // explanation embeds.
        EXPECT_EQ(reception.rtbGuidance.Text().toStdString(),
                  receptionExplanation(place.index, errorLogFile().string()));
        EXPECT_TRUE(reception.cmdContinue.isEnabled());
        EXPECT_EQ(reception.cmdContinue.BackColor(), ui::colourActNext);
        // An empty window name expects no next window and skips the Continue step.
        if (*place.window == '\0') {
            EXPECT_EQ(reception.frmNextFP.data(), nullptr);
            continue;
        }
        ui::QuovixForm* window = reception.frmNextFP.data();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->Name(), place.window);
        EXPECT_EQ(window->frmCalledByFP.data(), &reception);
        EXPECT_FALSE(window->Visible()) << "ticking loads the window without showing it";

        reception.cmdContinue.click();
        EXPECT_FALSE(reception.Visible());
        EXPECT_TRUE(window->Visible());
        EXPECT_EQ(window->frmCalledByFP.data(), &reception);
        // Hiding the opened window leaves only Reception for the next place.
        window->Hide();
    }
    // The Library opens in its welcome state.
    EXPECT_FALSE(frmLibrary().Frame4.isVisibleTo(&frmLibrary()));
    EXPECT_TRUE(frmLibrary().Image1.isVisibleTo(&frmLibrary()));
}

// Ticking the Line Library copies Reception's guidance into that window's explanation label
// unchanged, so both of its paragraph breaks survive.
TEST_F(ReceptionTest, TheLineLibraryTakesTheWholeExplanationLineBreaksIncluded) {
    FrmReception& reception = frmReception();
    reception.optMain[kReceptionLineLibrary].setValue(true);
    const QString shown = frmLineLibrary().lblExplanation.Caption();
    EXPECT_EQ(shown, reception.rtbGuidance.Text());
    EXPECT_EQ(shown.count(QStringLiteral("\r\n\r\n")), 2);
}

// cmdContinue_Click is called directly: with nothing ticked, frmNextFP is empty and Reception must
// stay shown.
TEST_F(ReceptionTest, ContinueReopensAWindowThatUnloadedItselfAndDoesNothingBeforeAnyTick) {
    FrmReception& reception = frmReception();
    reception.Show();
    reception.cmdContinue_Click();
    EXPECT_TRUE(reception.Visible()) << "no place was ever ticked";

    reception.optMain[kReceptionOffice].setValue(true);
    reception.cmdContinue.click();
    frmOffice().cmdContinue.click();  // saves, unloads itself and shows Reception
    // The Office's own Continue unloads it, so the next Reception Continue has to load a fresh
    // Office and give it Reception as caller.
    ASSERT_EQ(ui::loadedInstance<FrmOffice>(), nullptr);
    reception.cmdContinue.click();
    ASSERT_NE(ui::loadedInstance<FrmOffice>(), nullptr);
    EXPECT_TRUE(frmOffice().Visible());
    EXPECT_EQ(frmOffice().frmCalledByFP.data(), &reception);
}

// Each row starts a walk back on the Stores. Only script mode 0 without a critical location ends
// it, and the Stores open in every row.
TEST_F(ReceptionTest, ContinueEndsAWalkBackUnlessAScriptRunsOrACriticalLocationIsSet) {
    FrmReception& reception = frmReception();
    reception.optMain[kReceptionStores].setValue(true);
    struct Row {
        int scriptMode;
        bool critical;
        bool walkGoesOn;
    };
    for (const Row row :
         {Row{2, false, true}, Row{1, false, true}, Row{0, true, true}, Row{0, false, false}}) {
        blnTimeTravellerGP = true;
        lngScriptModeGP = row.scriptMode;
        blnCriticalLocationsSetGP = row.critical;
        reception.cmdContinue_Click();
        EXPECT_EQ(blnTimeTravellerGP, row.walkGoesOn) << row.scriptMode << row.critical;
        EXPECT_TRUE(frmStores().Visible());
    }
}

// The exit routine records each restart request so the test can see whether Reset restarted, and
// it must be passed no window.
TEST_F(ReceptionTest, ResetTicksTheStoresOrWithACriticalLocationOffersTheRestart) {
    std::vector<bool> restarts;
    setExitRoutine([&restarts](ui::QuovixForm* window, bool restart) {
        EXPECT_EQ(window, nullptr);
        restarts.push_back(restart);
    });
    FrmReception& reception = frmReception();
    reception.optMain[kReceptionOffice].setValue(true);
    // Without a critical location, Reset asks nothing: it ticks the Stores, which also loads the
    // Stores as the next window.
    reception.cmdReset.click();
    EXPECT_TRUE(reception.optMain[kReceptionStores].Value());
    EXPECT_EQ(reception.frmNextFP.data(), &frmStores());
    EXPECT_TRUE(ui::modalTranscript().empty());

    blnCriticalLocationsSetGP = true;
    reception.optMain[kReceptionOffice].setValue(true);
    // Both No and Cancel leave the Office ticked and request no restart.
    for (int answer : {vbNo, vbCancel}) {
        ui::queueModalAnswer(answer);
        reception.cmdReset.click();
        EXPECT_TRUE(reception.optMain[kReceptionOffice].Value()) << "nothing changes";
    }
    EXPECT_TRUE(restarts.empty());
    ASSERT_EQ(ui::modalTranscript().size(), 2u);
    EXPECT_EQ(ui::modalTranscript()[0].text.toStdString(), receptionRestartQuestion());
    EXPECT_EQ(ui::modalTranscript()[0].title, QString::fromUtf8(kMessageBoxTitle));
    EXPECT_TRUE(ui::modalTranscript()[0].text.endsWith(QStringLiteral("creating a new copy?\r\n")));

    // Only Yes reaches the exit routine, once, and it asks for a restart.
    ui::queueModalAnswer(vbYes);
    reception.cmdReset.click();
    EXPECT_EQ(restarts, std::vector<bool>{true});
}

// Escape on Reception has no earlier window to go back to, so it only shows the box and starts no
// walk back.
TEST_F(ReceptionTest, EscapeOnlySaysThatReceptionIsTheFirstWindowAndF1OpensHelp) {
    FrmReception& reception = frmReception();
    reception.Show();
    press(reception, ui::vbKeyEscape);
    ASSERT_EQ(ui::modalTranscript().size(), 1u);
    EXPECT_EQ(ui::modalTranscript()[0].title, QString::fromUtf8("QUOVIX\u00AE Message to Time Travellers"));
    EXPECT_EQ(
        ui::modalTranscript()[0].text,
        "This is the first form in QUOVIX and you are not \r\nable to go back further in time than this "
        "point.\r\n\r\nThis message will disappear if you press the \r\nEscape Button again\r\n");
    EXPECT_TRUE(reception.Visible());
    EXPECT_FALSE(blnTimeTravellerGP);

    // With a shift of 1 both keys are ignored: no second box appears and no help page opens.
    press(reception, ui::vbKeyEscape, 1);
    press(reception, ui::vbKeyF1, 1);
    EXPECT_EQ(ui::modalTranscript().size(), 1u) << "Shift+Escape does nothing";
    EXPECT_TRUE(platform::fakes().web.opened.empty()) << "Shift+F1 does nothing";
    press(reception, ui::vbKeyF1);
    ASSERT_EQ(platform::fakes().web.opened.size(), 1u);
    // Plain F1 opens exactly one help page, and its address mentions reception.
    EXPECT_NE(platform::fakes().web.opened[0].find("reception"), std::string::npos);
}

// Form_Activate re-enables Reset however it was left and sets the window caption.
TEST_F(ReceptionTest, ActivationGivesResetBackAndTheFreezeComesUndone) {
    FrmReception& reception = frmReception();
    reception.Show();
    reception.cmdReset.setEnabled(false);
    reception.Form_Activate();
    EXPECT_TRUE(reception.cmdReset.isEnabled());
    EXPECT_EQ(reception.Caption(), QString::fromUtf8("QUOVIX\u00AE Reception"));

    // FormDisableRestoreToLast(true) freezes the places and shows the disk-reading title; false
    // restores both.
    reception.FormDisableRestoreToLast(true);
    EXPECT_FALSE(reception.optMain[0].isEnabled());
    EXPECT_EQ(reception.lblTitle.Caption(), "Reading Disk please wait ...");
    reception.FormDisableRestoreToLast(false);
    EXPECT_TRUE(reception.optMain[0].isEnabled());
    EXPECT_EQ(reception.lblTitle.Caption(), "Welcome to QUOVIX Reception");
}

// The first resize (showing the window) records the places; later ones scale
// every control by the window's ratios, never its font.
TEST_F(ReceptionTest, ResizingScalesEveryControlFromTheFirstRecording) {
    // The new size doubles the form: 8055 becomes 16110, and the ninth option's top of 240 + 360 ×
    // 8 = 3120 becomes 6240, while the label keeps its 9.75 font size.
    FrmReception& reception = frmReception();
    reception.Show();
    EXPECT_EQ(reception.rtbGuidance.Width(), 8055) << "the first resize moves nothing";
    EXPECT_EQ(reception.FramePlaces.Left(), 240);
    reception.setWidth(23100);
    reception.setHeight(16740);
    EXPECT_EQ(reception.rtbGuidance.Width(), 16110);
    EXPECT_EQ(reception.FramePlaces.Top(), 6720);
    EXPECT_EQ(reception.optMain[8].Top(), 2 * (240 + 360 * 8));
    EXPECT_EQ(reception.lblExplanation.FontSize(), 9.75);
}

// Reset's Tag is the string 3, and the bottom buttons run Information, Reset, End from the left.
TEST_F(ReceptionTest, TheTopFrameSpeaksInTheProgramsOwnWords) {
    FrmReception& reception = frmReception();
    EXPECT_EQ(
        reception.lblExplanation.Caption(),
        "Please choose a place to work by ticking a button below. Newcomers should start in the Stores.");
    EXPECT_TRUE(reception.lblEscape.Caption().endsWith(QStringLiteral("with unexpected consequences")));
    EXPECT_NE(reception.lblRestart.Caption().indexOf(QStringLiteral("close down QUOVIX  and start")), -1);
    EXPECT_EQ(reception.lblErrors.Caption(),
              "Errors should not occur, but few computer programs of any size are entirely free of them.");
    EXPECT_EQ(reception.cmdReset.Tag(), "3");
    EXPECT_LT(reception.cmdInformation.Left(), reception.cmdReset.Left());
    EXPECT_LT(reception.cmdReset.Left(), reception.cmdEnd.Left());
}

// The box says Escape closes it; whichever key closes it (held long enough to
// repeat), the rest of that key never reaches Reception to open it again.
TEST_F(ReceptionTest, AKeyThatClosesTheTimeTravellersBoxNeverOpensItAgain) {
    FrmReception& reception = frmReception();
    reception.Show();
    for (Qt::Key closing : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space}) {
        ui::clearModalScript();
        reception.optMain[2].setFocus();
        // The queued action runs while the box is open: it holds the closing key on the box,
        // checks that the box has closed, and answers vbOK.
        ui::queueModalAction([&](QWidget& box) {
            test::holdKeyOnBox(box, reception, closing);
            EXPECT_FALSE(box.isVisible()) << closing;
            return static_cast<int>(vbOK);
        });
        // Escape is sent as a key event to the window here, not through press.
        test::platformKeyClick(reception, Qt::Key_Escape);
        // Only one box per pass means the held key's repeats never reopened it, and no queued
        // answer may be left over.
        ASSERT_EQ(ui::modalTranscript().size(), 1u) << closing;
        EXPECT_EQ(ui::modalTranscript()[0].title,
                  QString::fromUtf8("QUOVIX\u00AE Message to Time Travellers"));
        EXPECT_EQ(ui::pendingModalAnswers(), 0u);
    }
}

}  // namespace
}  // namespace quovix::test
