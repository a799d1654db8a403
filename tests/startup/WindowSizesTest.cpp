// The run window keeps the size its layout rules give it, whatever size a
// window manager answers its first show with, on the roads a new user takes:
// a Method file opened from the desktop (first and second copy) and the
// Factory's Continue.

#include <QTest>
#include <filesystem>
#include <string>

#include "MainTestSupport.h"
#include "engine/CopyTable.h"
#include "factory/frmFactory.h"
#include "factory_run/frmQuovix.h"
#include "shell/frmReception.h"
#include "startup/prjMain.h"
#include "support/WindowLayoutChecks.h"

namespace quovix::test {
namespace {

// Sizes a window manager has been seen to give: the run window's design
// height, and a review window cut off below its Method box.
const QSize kDesignSize(587, 624);
const QSize kCutOffSize(587, 394);

class WindowSizesTest : public MainTest {
protected:
    void reviewFirstRunMethod() {
        storeOfficeSettings(2, "0");
        ui::queueModalAnswer(vbYes);
        setCommandLineFile((root() / "Library" / "Methods" / "Method 600-000-014.qthd").string());
        Main();
        ASSERT_EQ(errorsText(), "");
        ASSERT_TRUE(shown<FrmQuovix>());
        ASSERT_TRUE(frmQuovix().reviewStepper().started());
    }

    // The height the layout gives: the button frame's foot and a margin.
    static void expectLaidOutAgain(FrmQuovix& run) {
        const long laidOut = run.FrameButtons.Top() + run.FrameButtons.Height() + 650;
        EXPECT_TRUE(QTest::qWaitFor([&] { return std::labs(run.Height() - laidOut) <= 15; }, 2000))
            << run.Height() << " twips high, not " << laidOut;
        expectControlsLaidOut(run);
    }
};

TEST_F(WindowSizesTest, AReviewWindowLaysItselfOutAgainAfterTheWindowManagerResizesIt) {
    const WindowManagerResize windowManager(QStringLiteral("frmQuovix"), kCutOffSize);
    reviewFirstRunMethod();
    ASSERT_TRUE(windowManager.resized());
    FrmQuovix& run = frmQuovix();
    expectLaidOutAgain(run);
    // The legend stands where Continue and Information were, beside Reset.
    EXPECT_TRUE(run.rtbButtons.isVisible());
    EXPECT_FALSE(run.cmdInformation.isVisible());
    EXPECT_EQ(run.rtbButtons.Top(), run.cmdReset.Top());
    EXPECT_EQ(run.rtbButtons.Height(), run.cmdReset.Height());
}

TEST_F(WindowSizesTest, ASecondCopysReviewWindowLaysItselfOutAgainToo) {
    ASSERT_EQ(engine::TakeCopyNumber(), 1) << "a first copy runs";
    const WindowManagerResize windowManager(QStringLiteral("frmQuovix"), kCutOffSize);
    reviewFirstRunMethod();
    EXPECT_EQ(lngCopyNumberGP, 2);
    ASSERT_TRUE(windowManager.resized());
    expectLaidOutAgain(frmQuovix());
}

TEST_F(WindowSizesTest, TheRunWindowOpenedFromTheFactoryHasItsSetUpHeight) {
    storeOfficeSettings(2, "0");
    Main();
    ASSERT_EQ(errorsText(), "");
    FrmFactory& factory = factoryReadyForClassOne();

    const WindowManagerResize windowManager(QStringLiteral("frmQuovix"), kDesignSize);
    factory.cmdContinue_Click();
    ASSERT_TRUE(shown<FrmQuovix>());
    ASSERT_TRUE(windowManager.resized());
    FrmQuovix& run = frmQuovix();
    expectLaidOutAgain(run);
    EXPECT_FALSE(run.Frame8.isVisible()) << "the set-up layout: Background Information, Step 1, buttons";

    // Answering Step 1 keeps the layout's height too.
    run.optSpecificMethod[0].setValue(true);
    expectLaidOutAgain(run);
}

}  // namespace
}  // namespace quovix::test
