// Reception's Continue to the Workshop or the Factory on the started program:
// the first copy has the Library's content vetted (with the advice below the
// Expert level), a later copy and a walk back with a critical location go
// straight on, and a vetting error hands over to the Library.

#include <QTest>

#include "ShellRoadSupport.h"
#include "display/frmStores.h"
#include "factory/frmFactory.h"
#include "forms/frmMessage.h"
#include "library_editor/frmLibrary.h"

namespace quovix::test {
namespace {

class ReceptionRoadTest : public ShellRoadTest {
protected:
    // The message window's task before the Continue, so a vetting shows.
    void SetUp() override {
        ShellRoadTest::SetUp();
        frmMessage().lblTask.setCaption(QStringLiteral("none"));
        adviceReferences.clear();
    }

    static bool vetted() {
        return frmMessage().lblTask.Caption() == QLatin1String("Vetting content: ENVIRONMENTS");
    }
};

TEST_F(ReceptionRoadTest, TheFirstCopyVetsBeforeTheFactoryWithTheAdviceBelowExpert) {
    for (int level : {0, 2}) {
        SCOPED_TRACE(level);
        frmAdvice().optGuide[level].setValue(true);
        adviceReferences.clear();
        frmMessage().lblTask.setCaption(QStringLiteral("none"));

        continueFromReception(kReceptionFactory);

        EXPECT_TRUE(vetted());
        EXPECT_EQ(adviceReferences,
                  level == 0 ? std::vector<std::string>{"KQJWECDXK"} : std::vector<std::string>{});
        EXPECT_FALSE(blnFatalErrorGP);
        EXPECT_TRUE(frmFactory().Visible());
        EXPECT_EQ(frmFactory().frmCalledByFP.data(), &frmReception());
        EXPECT_FALSE(frmReception().Visible());
        EXPECT_FALSE(frmLibrary().Visible()) << "the vetting's Library stays hidden";
        EXPECT_FALSE(frmMessage().Visible());
        frmFactory().Hide();
    }
    EXPECT_EQ(errorsText(), "");
}

TEST_F(ReceptionRoadTest, ALaterCopyAndACriticalWalkBackGoStraightToTheFactory) {
    lngCopyNumberGP = 2;
    continueFromReception(kReceptionFactory);
    EXPECT_FALSE(vetted());
    EXPECT_TRUE(adviceReferences.empty());
    EXPECT_TRUE(frmFactory().Visible());
    frmFactory().Hide();

    lngCopyNumberGP = 1;
    blnTimeTravellerGP = true;
    blnCriticalLocationsSetGP = true;
    continueFromReception(kReceptionFactory);
    EXPECT_FALSE(vetted());
    EXPECT_TRUE(blnTimeTravellerGP) << "the walk back goes on";
    EXPECT_TRUE(frmFactory().Visible());
}

// Escape from the Stores after an Environment was chosen there: Reception's
// places are locked, and its guidance says how to go on.
TEST_F(ReceptionRoadTest, AfterACriticalWalkBackTheGuidanceSaysHowToReachAnotherPlace) {
    continueFromReception(kReceptionStores);
    FrmStores& stores = frmStores();
    stores.optRunMode[0].setValue(true);
    stores.cmbEnvironment.setListIndex(0);
    ASSERT_TRUE(blnCriticalLocationsSetGP);
    QTest::keyClick(&stores, Qt::Key_Escape);

    FrmReception& reception = frmReception();
    ASSERT_TRUE(reception.Visible());
    EXPECT_FALSE(reception.optMain[kReceptionWorkshop].isEnabled()) << "the places are locked";
    EXPECT_TRUE(reception.cmdReset.isEnabled());
    const QString guidance = reception.rtbGuidance.Text();
    EXPECT_EQ(guidance.toStdString(), receptionWalkBackGuidance("frmStores"));
    EXPECT_TRUE(guidance.contains(QLatin1String("from 'Stores'")));
    EXPECT_TRUE(guidance.contains(QLatin1String("press Reset")));
    EXPECT_TRUE(reception.rtbGuidance.isEnabled()) << "read in full colour";
    EXPECT_TRUE(reception.rtbGuidance.Locked());

    // Reset asks for the restart; Cancel leaves everything as it was.
    ui::queueModalAnswer(vbCancel);
    reception.cmdReset.click();
    ASSERT_FALSE(messageBoxTexts().empty());
    EXPECT_EQ(messageBoxTexts().back().toStdString(), receptionRestartQuestion());
    EXPECT_TRUE(reception.Visible());

    reception.cmdContinue.click();
    EXPECT_TRUE(stores.Visible()) << "Continue goes forward again";
    EXPECT_EQ(errorsText(), "");
}

TEST_F(ReceptionRoadTest, AVettingErrorShowsTheLibraryInItsWelcomeStateInsteadOfTheFactory) {
    restartWithFaultyLibrary();
    adviceReferences.clear();
    continueFromReception(kReceptionFactory);

    EXPECT_TRUE(blnFatalErrorGP);
    EXPECT_EQ(adviceReferences, (std::vector<std::string>{"KQJWECDXK", "KIEWUSGCKL"}));
    FrmLibrary& library = frmLibrary();
    EXPECT_TRUE(library.Visible());
    EXPECT_EQ(library.frmCalledByFP.data(), &frmReception());
    EXPECT_FALSE(library.Frame4.isVisibleTo(&library)) << "the welcome state";
    EXPECT_TRUE(library.Image1.isVisibleTo(&library));
    EXPECT_FALSE(frmFactory().Visible());
    EXPECT_FALSE(frmReception().Visible());
    EXPECT_FALSE(frmMessage().Visible());
}

}  // namespace
}  // namespace quovix::test
