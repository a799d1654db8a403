// The Office window: its steps as the user works them, the defaults, the
// chances toggle, and the ways out (Continue, Escape, Information).

#include <QTest>
#include <map>
#include <string>

#include "OfficeStoreSupport.h"
#include "ShellTestSupport.h"
#include "shell/frmInformation.h"
#include "shell/frmReception.h"
#include "ui/KeyCodes.h"

namespace quovix::test {
namespace {

using OfficeTest = ShellTest;

// The four command buttons must run left to right as Continue, Information, Default Settings, End,
// and the third code-output option stays hidden inside the Office.
TEST_F(OfficeTest, TheLayoutShowsSevenStepsTheSlidersAndTheButtonSlots) {
    FrmOffice& office = frmOffice();
    EXPECT_EQ(office.lblExplanation.Caption(),
              "In the Office you can change various QUOVIX settings which are then stored for you in the "
              "settings store. Press 'Default Settings' if in trouble!");
    EXPECT_EQ(office.Frame07.Caption(), "  Step 7  Mutation Controller  ");
    EXPECT_EQ(office.lblSliderSetting[2].Caption(), "Mutations per Line     3    is suggested        0");
    EXPECT_EQ(office.sldSetting[2].Max(), 10);
    EXPECT_EQ(office.sldSetting[0].LargeChange(), 5);
    EXPECT_TRUE(office.lblRandomLinesValue.FontBold());
    EXPECT_FALSE(office.optCodeOutputType[2].isVisibleTo(&office));
    EXPECT_EQ(office.cmdContinue.BackColor(), 0x00FF00);
    EXPECT_LT(office.cmdContinue.Left(), office.cmdInformation.Left());
    EXPECT_LT(office.cmdInformation.Left(), office.cmdDefaultSettings.Left());
    EXPECT_LT(office.cmdDefaultSettings.Left(), office.cmdEnd.Left());
}

// A slider's public value follows every change, keys included, unless the
// Office is setting itself.
TEST_F(OfficeTest, ASliderMovedByKeysReachesItsValueAtOnce) {
    FrmOffice& office = frmOffice();
    // PageUp is a key press rather than a setValue call, so this shows that a move made from the
    // keyboard reaches lngLinesMutatedFP and its label with no separate commit step.
    QTest::keyClick(&office.sldSetting[1], Qt::Key_PageUp);
    EXPECT_EQ(office.sldSetting[1].Value(), 35);
    EXPECT_EQ(office.lngLinesMutatedFP, 35);
    EXPECT_EQ(office.lblLinesMutatedValue.Caption(), "35");

    // With blnResetFP set, the slider still moves to 40 but the public field keeps its earlier 35.
    office.blnResetFP = true;
    office.sldSetting[1].setValue(40);
    EXPECT_EQ(office.lngLinesMutatedFP, 35);
}

TEST_F(OfficeTest, EscapeWalksBackWithoutWritingTheStoreWhileTheChoicesAreLive) {
    // Storing the Office settings first gives the store a known content, and before holds a copy
    // of it to compare against after Escape.
    storeOfficeSettings();
    const auto before = store();
    FrmReception& reception = frmReception();
    FrmOffice& office = frmOffice();
    // Escape goes back to whichever window frmCalledByFP names, so Reception is made the caller
    // before the Office is shown.
    office.frmCalledByFP = &reception;
    office.Show();
    office.optInstructionFormat[0].click();
    office.sldSetting[0].setValue(25);
    int key = ui::vbKeyEscape;
    office.Form_KeyDown(key, 0);
    EXPECT_FALSE(office.Visible());
    EXPECT_TRUE(reception.Visible());
    // The store is unchanged, yet the fields still hold the choices made before Escape:
    // instruction format 0 and 25 random lines.
    EXPECT_EQ(store(), before);
    EXPECT_EQ(office.lngInstructionFormatFP, 0);
    EXPECT_EQ(office.lngRandomLinesFP, 25);
}

TEST_F(OfficeTest, TheChancesToggleGoesToThreeThenZeroAndWarnsWhenAllAreAssociated) {
    // At 1 chance the button offers Set to Three, as it does again at 0 below; at 3 it offers Set
    // to Zero.
    storeOfficeSettings({{kOfficeChances, 1}});
    FrmOffice& office = frmOffice();
    EXPECT_EQ(office.cmdResetRuns.Caption(), "Set to Three");
    office.cmdResetRuns.click();
    EXPECT_EQ(office.lngFileAssocOppsFP, 3);
    EXPECT_EQ(office.txtOpportunities.Text(), "3");
    EXPECT_EQ(office.cmdResetRuns.Caption(), "Set to Zero");
    office.cmdResetRuns.click();
    EXPECT_EQ(office.lngFileAssocOppsFP, 0);
    EXPECT_EQ(office.cmdResetRuns.Caption(), "Set to Three");
    // No warning box appears while blnAllExtsQuovixFP is false.
    EXPECT_TRUE(ui::modalTranscript().empty());
    EXPECT_EQ(store()["Frame 06"], "1") << "the count reaches the store at the next save";

    // Once every extension counts as associated, a click shows the warning once but still flips
    // the count from 0 to 3.
    office.blnAllExtsQuovixFP = true;
    office.cmdResetRuns.click();
    ASSERT_EQ(ui::modalTranscript().size(), 1u);
    EXPECT_EQ(ui::modalTranscript()[0].text,
              "All possible File Associations have been made so this change will have no effect!");
    EXPECT_EQ(office.lngFileAssocOppsFP, 3) << "it still toggles";
}

TEST_F(OfficeTest, DefaultSettingsAskFirstAndLeaveTheAdviceWindowAndTheStoreAlone) {
    storeOfficeSettings(
        {{kOfficeAdvice, 2}, {kOfficeChances, 0}, {kOfficeRandomLines, 80}, {kOfficeAutoTile, 0}});
    const auto before = store();
    FrmOffice& office = frmOffice();
    // vbNo answers the confirmation, so the click keeps advice level 2 and the 80 random lines
    // read from the store.
    ui::queueModalAnswer(vbNo);
    office.cmdDefaultSettings.click();
    EXPECT_TRUE(office.optAdvice[2].Value());
    EXPECT_EQ(office.lngRandomLinesFP, 80);
    EXPECT_EQ(ui::modalTranscript().back().text,
              "This will RESET the entire Form with Standard Settings.\r\n\r\nProceed?");

    // With vbYes every field takes its default: the Introductory advice level, three chances, 10
    // random lines with its label, and auto-tile on.
    ui::queueModalAnswer(vbYes);
    office.cmdDefaultSettings.click();
    EXPECT_TRUE(office.optAdvice[0].Value());
    EXPECT_EQ(office.lngFileAssocOppsFP, 3);
    EXPECT_EQ(office.lngRandomLinesFP, 10);
    EXPECT_EQ(office.lblRandomLinesValue.Caption(), "10");
    EXPECT_EQ(office.lngAutoTileFP, 1);
    EXPECT_EQ(office.cmdResetRuns.Caption(), "Set to Three");
    EXPECT_TRUE(frmAdvice().optGuide[2].Value()) << "the defaults do not pass the level on";
    EXPECT_EQ(store(), before) << "nor do they write the store";

    // The next Continue stores Introductory, and the next reading brings the advice window there.
    office.cmdContinue.click();
    EXPECT_EQ(store()["Frame 01"], "0");
    frmOffice();
    EXPECT_TRUE(frmAdvice().optGuide[0].Value());
}

// Clicking an advice level both sets the advice window's guide and writes the whole store at once,
// so the slider's 44 set just before is saved with it.
TEST_F(OfficeTest, ALevelChosenHereIsPassedOnAndStoredAtOnce) {
    FrmOffice& office = frmOffice();
    office.sldSetting[0].setValue(44);
    office.optAdvice[1].click();
    EXPECT_TRUE(frmAdvice().optGuide[1].Value());
    EXPECT_EQ(store()["Frame 01"], "1");
    EXPECT_EQ(store()["Frame 07 slider 0"], "44") << "every key, sliders included";
}

TEST_F(OfficeTest, InformationHidesTheOfficeAndTheUnusedDeleteRemovesTheFourAssociations) {
    FrmOffice& office = frmOffice();
    office.Show();
    // Information hides the Office and names it as the caller, so Return brings back the Office
    // and not some other window.
    office.cmdInformation.click();
    EXPECT_FALSE(office.Visible());
    EXPECT_TRUE(frmInformation().Visible());
    EXPECT_EQ(frmInformation().frmCalledByFP.data(), &office);
    frmInformation().cmdReturn.click();
    EXPECT_TRUE(office.Visible());

    auto& associations = platform::fakes().associations;
    // The fake association set holds the program's four extensions plus a foreign one, and
    // deleting must remove exactly the four and keep .txt.
    associations.ours = {".qtxt", ".qpkt", ".qsct", ".qthd", ".txt"};
    office.cmdDeleteFileAssocs_Click();
    EXPECT_EQ(associations.ours, std::set<std::string>{".txt"});
}

}  // namespace
}  // namespace quovix::test
