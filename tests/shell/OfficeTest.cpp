#include <map>
#include <string>

#include "ShellTestSupport.h"
#include "shell/frmReception.h"

namespace quovix::test {
namespace {

using OfficeTest = ShellTest;

TEST_F(OfficeTest, AnEmptyStoreGivesTheDefaultsWithoutAQuestionAndWritesNothing) {
    FrmOffice& office = frmOffice();
    EXPECT_TRUE(office.optAdvice[0].Value());
    EXPECT_EQ(office.txtOpportunities.Text(), "3");
    EXPECT_EQ(office.lngFileAssocOppsFP, 3);
    EXPECT_EQ(lngCodeLanguageGP, 1);
    EXPECT_TRUE(ui::modalTranscript().empty());
    EXPECT_TRUE(store().empty());
    EXPECT_FALSE(office.blnResetFP);
    EXPECT_TRUE(frmAdvice().optGuide[0].Value()) << "the advice window takes the Office's level";
}

TEST_F(OfficeTest, StoredValuesAreShownAndAKeyThatIsNoNumberGivesEveryDefault) {
    store() = {{"Frame 01", "2"}, {"Frame 06", "1"}};
    FrmOffice& office = frmOffice();
    EXPECT_TRUE(office.optAdvice[2].Value());
    EXPECT_EQ(office.txtOpportunities.Text(), "1");
    EXPECT_TRUE(frmAdvice().optGuide[2].Value());
    EXPECT_EQ(store().size(), 2u) << "reading writes nothing back";
    ui::QuovixForm::unloadAll();

    store() = {{"Frame 01", "2"}, {"Frame 06", "lots"}};
    FrmOffice& reread = frmOffice();
    EXPECT_TRUE(reread.optAdvice[0].Value());
    EXPECT_EQ(reread.txtOpportunities.Text(), "3");
}

TEST_F(OfficeTest, AStoredLevelOfNoOptionLeavesTheStepUnselectedAndItsKeyUnwritten) {
    store() = {{"Frame 01", "7"}, {"Frame 06", "2"}};
    FrmOffice& office = frmOffice();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(office.optAdvice[i].Value()) << i;
    office.SaveOfficeSettings(true);
    EXPECT_EQ(store()["Frame 01"], "7");
    EXPECT_EQ(store()["Frame 06"], "2");
}

TEST_F(OfficeTest, TheChancesToggleGoesToThreeThenZeroAndWarnsWhenAllAreAssociated) {
    store() = {{"Frame 01", "0"}, {"Frame 06", "1"}};
    FrmOffice& office = frmOffice();
    EXPECT_EQ(office.cmdResetRuns.Caption(), "Set to Three");
    office.cmdResetRuns.click();
    EXPECT_EQ(office.lngFileAssocOppsFP, 3);
    EXPECT_EQ(office.txtOpportunities.Text(), "3");
    EXPECT_EQ(office.cmdResetRuns.Caption(), "Set to Zero");
    office.cmdResetRuns.click();
    EXPECT_EQ(office.lngFileAssocOppsFP, 0);
    EXPECT_EQ(office.cmdResetRuns.Caption(), "Set to Three");
    EXPECT_TRUE(ui::modalTranscript().empty());
    EXPECT_EQ(store()["Frame 06"], "1") << "the count reaches the store at the next save";

    office.blnAllExtsQuovixFP = true;
    office.cmdResetRuns.click();
    ASSERT_EQ(ui::modalTranscript().size(), 1u);
    EXPECT_EQ(ui::modalTranscript()[0].text,
              "All possible File Associations have been made so this change will have no effect!");
    EXPECT_EQ(office.lngFileAssocOppsFP, 3) << "it still toggles";
}

TEST_F(OfficeTest, DefaultSettingsAskFirstAndNoChangesNothing) {
    store() = {{"Frame 01", "2"}, {"Frame 06", "0"}};
    FrmOffice& office = frmOffice();
    ui::queueModalAnswer(vbNo);
    office.cmdDefaultSettings.click();
    EXPECT_TRUE(office.optAdvice[2].Value());
    EXPECT_EQ(ui::modalTranscript().back().text,
              "This will RESET the entire Form with Standard Settings.\r\n\r\nProceed?");

    ui::queueModalAnswer(vbYes);
    office.cmdDefaultSettings.click();
    EXPECT_TRUE(office.optAdvice[0].Value());
    EXPECT_EQ(office.lngFileAssocOppsFP, 3);
    EXPECT_TRUE(frmAdvice().optGuide[2].Value()) << "the defaults do not pass the level on";
    EXPECT_EQ(store()["Frame 01"], "2") << "nor do they write the store";
}

TEST_F(OfficeTest, ContinueSavesEveryKeyUnloadsTheOfficeAndShowsReception) {
    FrmOffice& office = frmOffice();
    office.optAdvice[1].setValue(true);
    EXPECT_TRUE(frmAdvice().optGuide[1].Value()) << "a level chosen here is passed on at once";
    office.cmdContinue.click();
    EXPECT_EQ(store()["Frame 01"], "1");
    EXPECT_EQ(store()["Frame 06"], "3");
    EXPECT_EQ(ui::loadedInstance<FrmOffice>(), nullptr);
    EXPECT_TRUE(frmReception().Visible());
}

}  // namespace
}  // namespace quovix::test
