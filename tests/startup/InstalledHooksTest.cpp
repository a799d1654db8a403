// What the program's own start-up installation gives the walk between
// windows, on the roads a user takes: a critical choice keeps a window
// reached by Escape from being changed, and the forward walk brings back the
// state window of an object-class review.

#include <QTest>
#include <string>

#include "display/frmPropertyAssociations.h"
#include "factory/FactoryRoadSupport.h"
#include "factory/frmFactory.h"
#include "factory_run/FactoryChoices.h"
#include "factory_run/frmQuovix.h"
#include "factory_run/frmQuovixState.h"
#include "shell/frmReception.h"
#include "shell/frmWizard.h"
#include "startup/ProgramHooks.h"
#include "startup/prjMain.h"
#include "support/PlatformKeys.h"

namespace quovix::test {
namespace {

class InstalledHooks : public FactoryRoadTest {
protected:
    void SetUp() override {
        FactoryRoadTest::SetUp();
        installProgramHooks();
        // The program's process end would end the test.
        hooks::setProcessEnd([this](int code) {
            endedWith = code;
            throw MainTestStop();
        });
        storeOfficeSettings(2, "0");
        Main();
    }
    void TearDown() override {
        setErrorSink({});
        setScriptReplayer({});
        FactoryRoadTest::TearDown();
    }
};

TEST_F(InstalledHooks, AfterACriticalChoiceEscapeShowsACallerThatOnlyGoesOnOrEnds) {
    FrmFactory& factory = throughReceptionToTheFactory();
    EXPECT_FALSE(blnCriticalLocationsSetGP);
    factory.optMethodType[0].setValue(true);
    ASSERT_TRUE(blnCriticalLocationsSetGP) << "choosing the type of Method is a critical choice";

    platformKeyClick(factory, Qt::Key_Escape);

    FrmReception& reception = frmReception();
    ASSERT_TRUE(reception.isVisible());
    EXPECT_FALSE(factory.isVisible());
    // Reception keeps Reset (its restart question) and its guidance, which
    // is read-only and says how to go on.
    for (ui::Control* control : reception.controls()) {
        const QString name = control->Name();
        const bool usable = name == "FrameButtons" || name == "cmdContinue" || name == "cmdEnd" ||
                            name == "cmdReset" || name == "FrameGuidance" || name == "rtbGuidance";
        EXPECT_EQ(control->Enabled(), usable) << name.toStdString();
    }
    EXPECT_TRUE(reception.rtbGuidance.Locked());
    reception.cmdContinue.setValue(true);
    EXPECT_TRUE(factory.isVisible()) << "Continue walks forward again";
}

TEST_F(InstalledHooks, TheWalkForwardBringsBackTheStateWindowOfAnObjectClassReview) {
    FrmFactory& factory = throughReceptionToTheFactory();
    factory.optMethodType[1].setValue(true);
    factory.optClass[0].setValue(true);
    choose(factory.cmbEnvironment, "Playground");
    factory.cmbFile.setListIndex(0);
    choose(factory.cmbBox1, "04 YlwBall");
    factory.cmbProblem.setListIndex(0);
    factory.cmdContinue.setValue(true);
    FrmPropertyAssociations& associations = frmPropertyAssociations();
    ASSERT_TRUE(associations.isVisible());
    associations.chkDoThisForm.setValue(1);
    associations.cmbPhysicalProperty[4].setListIndex(2);
    associations.cmdContinue.setValue(true);
    ASSERT_TRUE(shown<FrmQuovix>());

    FrmQuovix& run = frmQuovix();
    run.optSpecificMethod[1].setValue(true);
    run.chkContinue.setValue(1);  // the class's example Method, offered from the help text
    run.cmbTrial.setListIndex(0);
    run.cmdContinue.setValue(true);
    ASSERT_TRUE(run.reviewStepper().started());
    ASSERT_TRUE(shown<FrmQuovixState>());

    platformKeyClick(run, Qt::Key_Escape);
    ui::QuovixForm* caller = run.frmCalledByFP;
    ASSERT_NE(caller, nullptr);
    EXPECT_TRUE(caller->isVisible());
    EXPECT_FALSE(run.isVisible());
    EXPECT_FALSE(frmQuovixState().isVisible());

    caller->cmdContinue_Click();
    EXPECT_TRUE(run.isVisible());
    EXPECT_TRUE(frmQuovixState().isVisible()) << "the run-state window comes back with the review";
    EXPECT_FALSE(caller->isVisible());
}

}  // namespace
}  // namespace quovix::test
