/*
 * Tests the constants window and the hidden message window that start-up loads. The fixture resets
 * the pseudo constants, empties ProgramConstants and clears recorded errors both before and after
 * each test; it also unloads every form and clears the exit routine. Each test therefore loads
 * fresh windows and begins from an empty table. Loading fills 42 rows laid out in two columns and
 * makes the table. Showing the window rebuilds the table from the p-prefixed globals and the
 * boxes. Return shows the caller again, and End goes through the exit routine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "forms/frmMessage.h"
#include "forms/libFormHandler.h"
#include "library/ProgramConstants.h"
#include "library/prjPublicConstantsPseudo.h"
#include "platform/PlatformServices.h"
#include "startup/frmQuovixConstants.h"
#include "support/QtTestSupport.h"
#include "ui/Fonts.h"
#include "ui/QuovixForm.h"

namespace quovix::test {
namespace {

class ConstantsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        PseudoConstantsSet();
        // Clearing the table first lets the loading test prove that loading alone refills it with
        // 42 entries.
        ProgramConstants.clear();
        clearRecordedErrors();
    }
    void TearDown() override {
        // Unloading here makes the next test's frmQuovixConstants() load a new window instead of
        // reusing one whose boxes this test edited.
        ui::QuovixForm::unloadAll();
        setExitRoutine({});
        PseudoConstantsSet();
        ProgramConstants.clear();
        clearRecordedErrors();
    }
};

// Start-up loads the window hidden: the table exists from then on.
TEST_F(ConstantsWindowTest, LoadingFillsTheFortyTwoRows) {
    FrmQuovixConstants& window = frmQuovixConstants();
    EXPECT_FALSE(window.Visible());
    EXPECT_EQ(window.lblTitle.Caption(), "QUOVIX Constants  - Currently these CANNOT be Changed");
    EXPECT_EQ(window.Frame1.Caption(),
              "  Please note that 'Page' and 'Method' are different ways of describing the same thing  ");
    EXPECT_EQ(window.txtConstantName.Count(), 42);
    EXPECT_EQ(window.txtConstantTitle.Count(), 42);
    EXPECT_EQ(window.txtConstantValue.Count(), 42);
    ASSERT_EQ(ProgramConstants.size(), 42u);

    EXPECT_EQ(window.txtConstantName[0].Text(), " 0   No limit");
    EXPECT_EQ(window.txtConstantValue[0].Text(), "=   No current limit");
    EXPECT_EQ(window.txtConstantName[12].Text(), "12   COPIES_MAX");
    EXPECT_EQ(window.txtConstantValue[12].Text(), "=   64");
    EXPECT_EQ(window.txtConstantTitle[41].Text(), "Maximum Trials ");
    // Rows 8 and 9 read "Not yet set" while the table holds -1 for row 8.
    for (int row : {8, 9}) EXPECT_EQ(window.txtConstantValue[row].Text(), "=   Not yet set") << row;
    // These rows show "N/A" at loading. Rows 6 to 9 and 11 only take real values when the window
    // is shown.
    for (int row : {6, 7, 11, 10, 13, 15, 17, 20, 29, 39}) {
        EXPECT_EQ(window.txtConstantValue[row].Text(), "=   N/A") << row;
    }
    // Row 22 keeps a fixed value of 500 under its name, set by loading alone.
    EXPECT_EQ(ProgramConstants[8].Value, -1);
    EXPECT_EQ(ProgramConstants[22].Name, "LRM_PER_SK_VISIT");
    EXPECT_EQ(ProgramConstants[22].Value, 500);
    EXPECT_TRUE(recordedErrors().empty());
}

// Information shows the window that start-up loaded hidden; a desktop may
// show it without activating it, and it must still carry its caption.
TEST_F(ConstantsWindowTest, TheWindowCarriesItsCaptionFromItsLoading) {
    FrmQuovixConstants& window = frmQuovixConstants();
    EXPECT_EQ(window.Caption(), QString::fromUtf8("QUOVIX\u00AE Quovix Constants"));
    window.Show();
    EXPECT_EQ(window.Caption(), QString::fromUtf8("QUOVIX\u00AE Quovix Constants"));
}

TEST_F(ConstantsWindowTest, RowsFillTheLeftHalfThenTheRight) {
    FrmQuovixConstants& window = frmQuovixConstants();
    // Row 21 sits level with row 0, so each column holds 21 rows.
    EXPECT_EQ(window.txtConstantName[21].Top(), window.txtConstantName[0].Top());
    EXPECT_GT(window.txtConstantName[21].Left(), window.txtConstantValue[0].Left());
    // Row 20 is 20 × 240 below row 0, so rows are spaced 240 apart.
    EXPECT_EQ(window.txtConstantName[20].Top() - window.txtConstantName[0].Top(), 20 * 240);
    EXPECT_LT(window.txtConstantName[0].Left(), window.txtConstantTitle[0].Left());
    EXPECT_LT(window.txtConstantTitle[0].Left(), window.txtConstantValue[0].Left());
    EXPECT_TRUE(window.txtConstantValue[5].Locked());
    // The value boxes sit inside Frame1 and are locked, so they cannot be edited.
    EXPECT_EQ(window.txtConstantValue[5].Container(), &window.Frame1);
}

// Opening the window again rebuilds the table from the boxes and the
// Factory's current choices.
TEST_F(ConstantsWindowTest, ActivationRebuildsTheTable) {
    FrmQuovixConstants& window = frmQuovixConstants();
    // Each global feeds one row when the window is shown: 40 to row 6, 500 to row 7, 10 to row 11,
    // 150 to row 8 and 30000 to row 9.
    pPAGES_SINCE_SCREEN_UPDATE = 40;
    pSYNTHETIC_PAGES_LIMIT = 500;
    pDO_STATS = 10;
    pPOOL_POPULATION = 150;
    pPAGES_SINCE_POOL_ENTRY = 30000;
    // The edited title box is read back into ProgramConstants[5].Title on activation.
    window.txtConstantTitle[5].setText(QStringLiteral("Chapters after a high score"));
    // Before Show the table still holds -1 for row 6, so the values below come from activation,
    // not from setting the globals.
    EXPECT_EQ(ProgramConstants[6].Value, -1);

    window.Show();
    EXPECT_EQ(window.Caption(), QString::fromUtf8("QUOVIX\u00AE Quovix Constants"));
    EXPECT_EQ(window.txtConstantValue[6].Text(), "=   40");
    EXPECT_EQ(window.txtConstantValue[7].Text(), "=   500");
    EXPECT_EQ(window.txtConstantValue[11].Text(), "=   10");
    EXPECT_EQ(window.txtConstantValue[8].Text(), "=   150");
    EXPECT_EQ(window.txtConstantValue[9].Text(), "=   30000");
    EXPECT_EQ(ProgramConstants[9].Value, 30000);
    EXPECT_EQ(ProgramConstants[5].Title, "Chapters after a high score");
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(ConstantsWindowTest, ReturnGoesBackToTheCallerAndEndUsesTheExitRoutine) {
    FrmQuovixConstants& window = frmQuovixConstants();
    FrmMessage& caller = frmMessage();
    // Return shows whichever form frmCalledByFP names, here the message window.
    window.frmCalledByFP = &caller;
    window.Show();
    window.cmdReturn.click();
    EXPECT_FALSE(window.Visible());
    EXPECT_TRUE(caller.Visible());

    std::vector<std::pair<ui::QuovixForm*, bool>> exits;
    setExitRoutine([&exits](ui::QuovixForm* form, bool restart) { exits.emplace_back(form, restart); });
    window.cmdEnd.click();
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0].first, nullptr);
    EXPECT_FALSE(exits[0].second);
    EXPECT_EQ(window.cmdEnd.Caption(), "End QUOVIX");
    EXPECT_EQ(window.cmdReturn.Caption(), "Return");
}

TEST_F(ConstantsWindowTest, TheMessageWindowLoadsHiddenWithItsTwoCaptions) {
    FrmMessage& message = frmMessage();
    EXPECT_TRUE(message.isLoaded());
    EXPECT_FALSE(message.Visible());
    EXPECT_EQ(message.Caption(), " ");
    EXPECT_EQ(message.Width(), 5400);
    EXPECT_EQ(message.Height(), 1920);
    EXPECT_EQ(message.lblTitle.Caption(), "QUOVIX is carrying out various Tasks and Checks ...");
    EXPECT_EQ(message.lblTask.Caption(), "Initial Setup Tasks");
    EXPECT_EQ(message.lblTask.FontSize(), 14.25);
    // Loading the message window leaves exactly one copy of it loaded.
    EXPECT_EQ(FormCopiesLoadedLFH(QStringLiteral("frmMessage")), 1);
}

}  // namespace
}  // namespace quovix::test
