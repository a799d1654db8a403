/*
 * Tests drive the property associations window the way the Factory does: it is shown first and
 * then given its caller, here an OpenerForm that counts its Continue clicks. Ticking chkDoThisForm
 * fills every row by matching property names, and a message is raised for a property it cannot
 * find. Continue refuses until every row is ticked and chosen. Once complete, it stores each row's
 * property number in the global screen-property values, sets the done flag, hides the window and
 * runs the caller's Continue. Each test starts from the Playground, and TearDown resets the shared
 * global and script state.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <string>
#include <vector>

#include "copies/prjQuovixCopies.h"
#include "display/frmPropertyAssociations.h"
#include "display/frmStores.h"
#include "forms/prjGeneralNavigation.h"
#include "language/CurrentEnvironment.h"
#include "language/LanguageEnvFixture.h"
#include "language/SolarEnvironment.h"
#include "services/prjMainState.h"
#include "support/QtTestSupport.h"
#include "ui/Colours.h"
#include "ui/ModalHelper.h"
#include "ui/QuovixForm.h"
#include "ui/ToolkitHooks.h"

namespace quovix::test {
namespace {

// A window that opens the associations as the Factory does and counts how
// often its Continue runs.
class OpenerForm : public ui::QuovixForm {
public:
    // The name is fixed so that the opener can be told apart from the window under test.
    OpenerForm() : QuovixForm(QStringLiteral("frmOpener")) {}
    ui::CommandButton& cmdContinue = add<ui::CommandButton>(this, "cmdContinue");
    void cmdContinue_Click() override { ++continues; }
    int continues = 0;
};

class AssociationsWindowTest : public LanguageEnvTest {
protected:
    void SetUp() override {
        LanguageEnvTest::SetUp();
        addSolarToTheLibrary(root);
        ui::installToolkitHooks();
        ui::clearModalScript();
        resetScriptState();
        resetScreenProperties();
        lngScriptModeGP = 1;
        strStartStampGP = "2026-12-14@11.40.00";
        ASSERT_TRUE(CurrentQuosCreation("Playground"));
        // This is a raw new held in a QPointer. The QPointer becomes null if unloadAll destroys
        // the form, so the delete in TearDown is then a no-op.
        opener = new OpenerForm();
        opener->cmdContinue.setCaption(QStringLiteral("Do Property Associations"));
    }
    void TearDown() override {
        // Forms are unloaded before the opener is deleted, so nothing still refers to it.
        ui::QuovixForm::unloadAll();
        delete opener.data();
        ui::clearModalScript();
        resetScriptState();
        resetScreenProperties();
        resetNavigationState();
        resetStartupState();
        LanguageEnvTest::TearDown();
    }

    // Opened as the Factory opens it: shown, then given its caller.
    FrmPropertyAssociations& openedByTheFactory() {
        // The same window comes back on every call, so a reference kept from an earlier opening
        // stays valid.
        FrmPropertyAssociations& window = frmPropertyAssociations();
        window.Show();
        // The caller is set after Show, matching the Factory's order.
        window.frmCalledByFP = opener.data();
        return window;
    }

    // Turns each recorded control action into "name(index)=value text", for example
    // "cmbPhysicalProperty(0)=0 XAxis    200-000-001". Records without a control name are skipped,
    // and the text part is dropped when empty.
    static std::vector<std::string> records() {
        std::vector<std::string> lines;
        for (const ScriptRecord& record : ScriptRecordsGP) {
            if (record.strControlName.empty()) continue;
            lines.push_back(record.strControlName + "(" + std::to_string(record.lngIndex) +
                            ")=" + record.strValue + (record.strText.empty() ? "" : " " + record.strText));
        }
        return lines;
    }

    QPointer<OpenerForm> opener;
};

TEST_F(AssociationsWindowTest, ThePlaygroundFillsInWhole) {
    FrmPropertyAssociations& window = openedByTheFactory();
    // The Playground lists six properties, one more than the five screen rows.
    ASSERT_EQ(window.cmbPhysicalProperty[0].ListCount(), 6);
    window.chkDoThisForm.setValue(1);
    EXPECT_TRUE(messageBoxTexts().empty());
    const int expected[] = {0, 1, 4, 3, 5};
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(window.cmbPhysicalProperty[row].ListIndex(), expected[row]) << row;
    // This BackColor marks a complete form, as opposed to vbButtonFace for an incomplete one.
    EXPECT_EQ(window.cmdContinue.BackColor(), 1109504);
    window.cmdContinue.setValue(true);
    // The angle row's list index 5 is stored as property number 6.
    EXPECT_EQ(dblScreenPropertyAngleGP, 6);
    EXPECT_EQ(opener->continues, 1);
}

TEST_F(AssociationsWindowTest, TheFormFillsItselfInFromTheNamesAndLeavesTheAngleToTheUser) {
    // The Playground without its angle property.
    CurrentQuosGP.strPropertyNames.resize(6);
    CurrentQuosGP.strPropertyIDs.resize(6);
    FrmPropertyAssociations& window = openedByTheFactory();
    EXPECT_EQ(window.Width(), 9600);
    EXPECT_EQ(window.lblTitle.Caption(),
              "Associate Environmental and Object Properties with Screen Properties");
    ASSERT_EQ(window.cmbPhysicalProperty[0].ListCount(), 5);
    // Each item is a two-digit number, the padded name and the ID. A fixed-pitch font keeps these
    // columns aligned.
    EXPECT_EQ(window.cmbPhysicalProperty[0].List(0), "01  XAxis    200-000-001");
    EXPECT_EQ(window.cmbPhysicalProperty[4].List(4), "05  Colour   200-000-008");
    EXPECT_EQ(window.cmbPhysicalProperty[2].Text(), "Select Property by clicking the down arrow");
    EXPECT_TRUE(window.cmbPhysicalProperty[2].font().fixedPitch() ||
                window.cmbPhysicalProperty[2].font().styleHint() == QFont::Monospace);
    // Rows stay disabled until the fill or a tick enables them.
    EXPECT_FALSE(window.cmbPhysicalProperty[0].isEnabled());
    EXPECT_FALSE(window.cmbPhysicalProperty[0].isEditable()) << "a choice is always one of the items";

    window.chkDoThisForm.setValue(1);

    EXPECT_EQ(messageBoxTexts(),
              std::vector<QString>{"QUOVIX cannot find a property which is 'Angle'. Please complete "
                                   "this form manually"});
    // The fill ticks every row but leaves the angle row unchosen at -1.
    const int expected[] = {0, 1, 4, 3, -1};
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(window.chkScreenProperty[row].Value(), 1) << row;
        EXPECT_EQ(window.cmbPhysicalProperty[row].ListIndex(), expected[row]) << row;
    }
    EXPECT_EQ(window.cmbPhysicalProperty[4].Text(), "Select Property by clicking the down arrow");
    EXPECT_EQ(window.cmdContinue.BackColor(), ui::vbButtonFace) << "the angle row still needs a choice";
    // The four list choices are recorded, and the unchosen angle row is not.
    EXPECT_EQ(records(), (std::vector<std::string>{"chkScreenProperty(0)=1", "chkScreenProperty(1)=1",
                                                   "chkScreenProperty(2)=1", "chkScreenProperty(3)=1",
                                                   "chkScreenProperty(4)=1",
                                                   "cmbPhysicalProperty(0)=0 XAxis    200-000-001",
                                                   "cmbPhysicalProperty(1)=1 YAxis    200-000-002",
                                                   "cmbPhysicalProperty(2)=4 Colour   200-000-008",
                                                   "cmbPhysicalProperty(3)=3 Radius   200-000-007"}))
        << "the list choices of the fill itself are recorded once each";
}

TEST_F(AssociationsWindowTest, ContinueRefusesAnIncompleteFormThenStoresTheNumbersAndResumesTheCaller) {
    FrmPropertyAssociations& window = openedByTheFactory();
    window.cmdContinue.setValue(true);
    EXPECT_EQ(messageBoxTexts(),
              std::vector<QString>{"Each checkbox MUST be ticked and each combo box MUST be selected"});
    EXPECT_FALSE(blnPropertyAssociationsDoneGP);
    EXPECT_EQ(dblScreenPropertyXGP, 0);

    window.chkDoThisForm.setValue(1);
    // With index 2 chosen for the angle, every row now has a choice.
    window.cmbPhysicalProperty[4].setListIndex(2);  // Speed stands for the angle
    EXPECT_EQ(window.cmdContinue.BackColor(), 1109504);
    window.chkScreenProperty[3].setValue(0);
    EXPECT_EQ(window.cmbPhysicalProperty[3].ListIndex(), 3) << "an unticked row keeps its item";
    // Clears the earlier message so that only the second refusal is checked.
    ui::clearModalScript();
    // Calling the handler directly refuses just as pressing the button does.
    window.cmdContinue_Click();
    EXPECT_EQ(messageBoxTexts(),
              std::vector<QString>{"Each checkbox MUST be ticked and each combo box MUST be selected"});
    EXPECT_EQ(opener->continues, 0);

    window.chkScreenProperty[3].setValue(1);
    window.cmdContinue.setValue(true);
    // The stored numbers are the list indices plus one here: X 0 to 1, Colour 4 to 5, Angle 2 to
    // 3.
    EXPECT_EQ(dblScreenPropertyXGP, 1);
    EXPECT_EQ(dblScreenPropertyYGP, 2);
    EXPECT_EQ(dblScreenPropertyColourGP, 5);
    EXPECT_EQ(dblScreenPropertyRadiusGP, 4);
    EXPECT_EQ(dblScreenPropertyAngleGP, 3);
    EXPECT_TRUE(blnPropertyAssociationsDoneGP);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(opener->continues, 1);
    // The caller's button loses its "Do Property Associations" caption.
    EXPECT_EQ(opener->cmdContinue.Caption(), "Continue");
    EXPECT_EQ(records().back(), "cmdContinue(0)=0");
}

// "200-00-001" is left out of the list, so only Mass and Heat appear. Item 0 then stands for
// property 2 and item 1 for property 3, and rows alternate between the two.
TEST_F(AssociationsWindowTest, TheNumbersStoredAreThoseOfTheProperties) {
    CurrentQuosGP = CurrentQuosRecord{};
    CurrentQuosGP.strEnvironmentID = "100-000-009";
    CurrentQuosGP.strPropertyIDs = {"", "200-00-001", "200-000-002", "200-000-003"};
    CurrentQuosGP.strPropertyNames = {"", "Broken", "Mass", "Heat"};
    FrmPropertyAssociations& window = openedByTheFactory();
    ASSERT_EQ(window.cmbPhysicalProperty[0].ListCount(), 2);
    for (int row = 0; row < 5; ++row) {
        window.chkScreenProperty[row].setValue(1);
        window.cmbPhysicalProperty[row].setListIndex(row % 2);
    }
    window.cmdContinue.setValue(true);
    EXPECT_EQ(dblScreenPropertyXGP, 2) << "the first item stands for property 2";
    EXPECT_EQ(dblScreenPropertyYGP, 3);
}

TEST_F(AssociationsWindowTest, ReopeningFromTheStoresClearsTheRowsButFromTheFactoryKeepsThem) {
    FrmPropertyAssociations& window = openedByTheFactory();
    window.chkDoThisForm.setValue(1);
    window.Hide();
    // Reopened from the Factory in the same environment, the earlier fill and tick are kept.
    openedByTheFactory();
    EXPECT_EQ(window.cmbPhysicalProperty[0].ListIndex(), 0);
    EXPECT_EQ(window.chkDoThisForm.Value(), 1);

    blnPropertyAssociationsDoneGP = false;
    FrmStores& stores = frmStores();
    // The Stores' Continue reopens the window with itself as caller, and the rows come back
    // cleared.
    stores.cmdContinue_Click();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.frmCalledByFP.data(), &stores);
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(window.chkScreenProperty[row].Value(), 0) << row;
        EXPECT_EQ(window.cmbPhysicalProperty[row].ListIndex(), -1) << row;
    }
}

TEST_F(AssociationsWindowTest, ShownForAnotherEnvironmentTheListsAreBuiltAgainAndTheRowsCleared) {
    FrmPropertyAssociations& window = openedByTheFactory();
    window.chkDoThisForm.setValue(1);
    window.Hide();
    // Switching to the Solar environment rebuilds the lists with two items and clears every row,
    // even when reopened from the Factory.
    ASSERT_TRUE(CurrentQuosCreation(kSolarShortName));
    openedByTheFactory();
    ASSERT_EQ(window.cmbPhysicalProperty[0].ListCount(), 2);
    EXPECT_EQ(window.cmbPhysicalProperty[1].List(1), "02  YAxis    200-000-002");
    for (int row = 0; row < 5; ++row) EXPECT_EQ(window.cmbPhysicalProperty[row].ListIndex(), -1) << row;
}

TEST_F(AssociationsWindowTest, ResetAsksFirstAndThenClearsEveryRow) {
    FrmPropertyAssociations& window = openedByTheFactory();
    window.chkDoThisForm.setValue(1);
    ui::clearModalScript();
    // Reset asks two questions. The first decides between this window and the program; the second
    // confirms.
    ui::queueModalAnswer(vbNo);  // reset this window, not the program
    ui::queueModalAnswer(vbNo);  // ... and then not after all
    window.cmdReset.setValue(true);
    // Declining the confirmation leaves every row as it was.
    EXPECT_EQ(window.cmbPhysicalProperty[0].ListIndex(), 0);
    EXPECT_EQ(messageBoxTexts().back(), "Do you really want to reset this entire Form?");

    ui::queueModalAnswer(vbNo);
    ui::queueModalAnswer(vbYes);
    window.cmdReset.setValue(true);
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(window.cmbPhysicalProperty[row].ListIndex(), -1) << row;
        EXPECT_EQ(window.chkScreenProperty[row].Value(), 0) << row;
    }
    EXPECT_EQ(window.chkDoThisForm.Value(), 0);
    // After a reset the fill box is marked with this colour and an underline.
    EXPECT_EQ(window.chkDoThisForm.ForeColor(), 0x0000FF);
    EXPECT_TRUE(window.chkDoThisForm.font().underline());
    EXPECT_EQ(window.cmdContinue.BackColor(), ui::vbButtonFace);
    window.chkDoThisForm.setValue(1);
    EXPECT_FALSE(window.chkDoThisForm.font().underline()) << "a click on the fill box takes the mark away";
}

}  // namespace
}  // namespace quovix::test
