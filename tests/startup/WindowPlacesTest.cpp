// Windows open with their whole frame, title bar included, inside the screen's
// available area, on the roads a user takes with two copies at once: a second
// copy's set-up window, a run window whose copies are not tiled, and two
// copies' Wizards, which must not lie one exactly on the other.

#include <QTest>
#include <string>

#include "MainTestSupport.h"
#include "engine/CopyTable.h"
#include "factory/frmFactory.h"
#include "factory_run/frmQuovix.h"
#include "shell/frmReception.h"
#include "shell/frmWizard.h"
#include "startup/prjMain.h"
#include "ui/WindowPlacement.h"

namespace quovix::test {
namespace {

// A 1600 by 1000 screen with a panel along its bottom.
const platform::PixelRect kScreen{0, 0, 1600, 1000};
const platform::PixelRect kAvailable{0, 0, 1600, 970};
// A small screen, on which two copies' run windows share one column.
const platform::PixelRect kSmallScreen{0, 0, 1024, 768};
const platform::PixelRect kSmallAvailable{0, 0, 1024, 738};

class WindowPlacesTest : public MainTest {
protected:
    void SetUp() override {
        MainTest::SetUp();
        useScreen(kScreen, kAvailable);
    }

    // The window with the frame the platform puts round it.
    static QRect frameOf(const QWidget& window) { return window.frameGeometry(); }

    void useScreen(const platform::PixelRect& screen, const platform::PixelRect& available) {
        platform::fakes().screen.screen = screen;
        platform::fakes().screen.work = available;
        available_ = available;
    }

    void expectFrameInside(const QWidget& window) const {
        const QRect area(available_.left, available_.top, available_.width, available_.height);
        EXPECT_TRUE(area.contains(frameOf(window)))
            << window.objectName().toStdString() << ": frame at " << frameOf(window).x() << ","
            << frameOf(window).y() << " size " << frameOf(window).width() << "x" << frameOf(window).height();
    }

    // A first copy runs: this process holds copy number 1 as well, alive.
    static void aFirstCopyRuns() { ASSERT_EQ(engine::TakeCopyNumber(), 1); }

    // Reception, Factory, class 1, the first Environment and problem, Continue.
    FrmQuovix& runWindowFromTheFactory() {
        factoryReadyForClassOne().cmdContinue_Click();
        EXPECT_TRUE(shown<FrmQuovix>());
        return frmQuovix();
    }

    void startSecondCopy(int autoTile, bool firstCopyTaken = false) {
        if (!firstCopyTaken) aFirstCopyRuns();
        test::storeOfficeSettings({{kOfficeAdvice, 2}, {kOfficeAutoTile, autoTile}});
        platform::fakes().settings.values["Frame 06"] = "0";
        Main();
        ASSERT_EQ(errorsText(), "");
        ASSERT_EQ(lngCopyNumberGP, 2);
    }

    platform::PixelRect available_;
};

TEST_F(WindowPlacesTest, ASecondCopysSetUpWindowOpensInsideTheScreen) {
    useScreen(kSmallScreen, kSmallAvailable);
    startSecondCopy(1);
    FrmQuovix& run = runWindowFromTheFactory();
    expectFrameInside(run);
    // Growing with the steps keeps it inside too.
    run.optSpecificMethod[0].setValue(true);
    run.optLineLibrary[0].setValue(true);
    expectFrameInside(run);
}

TEST_F(WindowPlacesTest, ARunWindowWhoseCopiesAreNotTiledKeepsItsTitleBarOnTheScreen) {
    startSecondCopy(0);
    FrmQuovix& run = runWindowFromTheFactory();
    expectFrameInside(run);
    run.optSpecificMethod[0].setValue(true);
    expectFrameInside(run);
    // Not on the first copy's place: a copy's windows stand a title bar further on.
    const int centredLeft = (kScreen.width - frameOf(run).width() + 1) / 2;
    EXPECT_EQ(frameOf(run).x(), centredLeft + ui::kCopyOffsetPixels);
}

TEST_F(WindowPlacesTest, TwoCopiesWizardsDoNotLieOneOnTheOther) {
    storeOfficeSettings(2, "0");
    Main();
    ASSERT_EQ(errorsText(), "");
    ASSERT_TRUE(shown<FrmWizard>());
    const QRect firstCopys = frameOf(frmWizard());
    expectFrameInside(frmWizard());

    // The second copy's Wizard, in a process of its own as the first copy still runs.
    ui::QuovixForm::unloadAll();
    resetState();
    startSecondCopy(1, true);
    ASSERT_TRUE(shown<FrmWizard>());
    const QRect secondCopys = frameOf(frmWizard());
    expectFrameInside(frmWizard());
    EXPECT_EQ(secondCopys.topLeft(),
              firstCopys.topLeft() + QPoint(ui::kCopyOffsetPixels, ui::kCopyOffsetPixels));
}

}  // namespace
}  // namespace quovix::test
