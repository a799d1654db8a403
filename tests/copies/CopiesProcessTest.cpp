// The copies with real processes and windows: a further copy started through
// the platform's process starter (a small stand-in program, built beside this
// test), and the run window's place among the copies.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "copies/QuovixCopiesLayout.h"
#include "copies/QuovixCopiesStarter.h"
#include "engine/CopyTable.h"
#include "platform/FakeServices.h"
#include "platform/PlatformServices.h"
#include "platform/QtProcessStarter.h"
#include "services/prjMainState.h"
#include "support/QtTestSupport.h"
#include "support/TestEnvironment.h"
#include "ui/QuovixForm.h"
#include "ui/WindowPlacement.h"

namespace quovix {
namespace {

class CopiesProcess : public ::testing::Test {
protected:
    void SetUp() override {
        platform::reset();
        hooks::resetAll();
        resetCopiesState();
        clearRecordedErrors();
    }
    void TearDown() override {
        platform::reset();
        hooks::resetAll();
        resetCopiesState();
        engine::useCopyTableFile("");
        lngCopyNumberGP = 0;
        clearRecordedErrors();
    }
};

// Tells the stand-in copy with that number to end.
void endStandInCopy(std::int32_t copy) {
    std::ofstream(std::filesystem::path(std::getenv("QUOVIX_ROOT")) / ("end copy " + std::to_string(copy)));
}

TEST_F(CopiesProcess, AStartedCopyRunsUnderItsNumberAndLeavesWhenItEnds) {
    // The stand-in shares this process's copy table: the default one, under
    // the XDG_RUNTIME_DIR that the test main made and the child inherits.
    const QString standIn = QCoreApplication::applicationDirPath() + QStringLiteral("/copies_test_child");
    ASSERT_TRUE(QFileInfo(standIn).isExecutable()) << "build the target copies_test_child";
    std::vector<QString> programs;
    platform::QtProcessStarter starter([&](const QString& program, const QStringList& arguments) {
        programs.push_back(program);
        return QProcess::startDetached(standIn, arguments);
    });
    platform::Services replacements;
    replacements.processes = &starter;
    platform::install(replacements);
    platform::fakes().system.processors = 2;
    hooks::setQuestionSink([](const QuestionRequest&) { return vbYes; });
    lngCopyNumberGP = engine::TakeCopyNumber();
    ASSERT_EQ(lngCopyNumberGP, 1);

    GenerateQuovixCopiesPQC();
    ASSERT_EQ(programs.size(), 1u);
    EXPECT_EQ(programs[0], QCoreApplication::applicationFilePath());  // its own program, by absolute path
    EXPECT_TRUE(QDir::isAbsolutePath(programs[0]));
    EXPECT_TRUE(recordedErrors().empty());

    EXPECT_TRUE(QTest::qWaitFor([] { return engine::CopiesRunning() == 2; }, 15000));
    EXPECT_EQ(engine::CopyStatusReadWrite(0, 2, 0), 1);  // started by copy 1
    EXPECT_EQ(PositionOfCopyInSequencePQC(), 1);

    endStandInCopy(2);
    EXPECT_TRUE(QTest::qWaitFor([] { return engine::CopiesRunning() == 1; }, 15000));
    EXPECT_EQ(engine::CopyStatusReadWrite(0, 2, 0), -1);
}

class LayoutForm : public ui::QuovixForm {
public:
    LayoutForm() : QuovixForm(QStringLiteral("frmLayout")) { resize(200, 200); }
};

TEST_F(CopiesProcess, TheWindowIsCentredAloneAndTiledAmongTheCopies) {
    const std::string tablePath = test::freshFolder("layout") + "/copy table";
    engine::useCopyTableFile(tablePath);
    platform::fakes().screen.screen = platform::PixelRect{0, 0, 1000, 800};
    lngCopyNumberGP = 0;
    LayoutForm form;

    MultiCopyLayoutPQC(form, true);  // alone: centred
    EXPECT_EQ(form.pos(), QPoint(400, 300));

    // A copy that still runs (this test's parent process) holds number 1.
    engine::CopyTable table(tablePath);
    ASSERT_EQ(table.takeCopyNumber(engine::ProcessIdentity::of(::getppid())), 1);
    lngCopyNumberGP = engine::TakeCopyNumber();
    ASSERT_EQ(lngCopyNumberGP, 2);
    MultiCopyLayoutPQC(form, true);  // second of two in one row, with equal gaps
    EXPECT_EQ(form.pos(), QPoint(600, 300));

    LayoutForm minimised;
    minimised.move(30, 40);
    minimised.setWindowState(Qt::WindowMinimized);
    MultiCopyLayoutPQC(minimised, true);
    EXPECT_EQ(minimised.pos(), QPoint(30, 40));
    EXPECT_TRUE(recordedErrors().empty());
}

// --- where a copy's run window goes

struct CopyPlaceCase {
    const char* what;
    platform::PixelRect screen;
    platform::PixelRect available;
    int frameWidth, frameHeight;
    std::int32_t copies, position;
    bool tiled;
    std::optional<ui::FramePoint> expected;
};

void PrintTo(const CopyPlaceCase& c, std::ostream* os) {
    *os << c.what;
}

class CopyWindowPlaces : public ::testing::TestWithParam<CopyPlaceCase> {};

TEST_P(CopyWindowPlaces, PlacesTheWholeFrameInsideTheAvailableArea) {
    const CopyPlaceCase& c = GetParam();
    const std::optional<ui::FramePoint> place =
        copyWindowPlace({c.screen, c.available, c.frameWidth, c.frameHeight, c.copies, c.position, c.tiled});
    ASSERT_EQ(place.has_value(), c.expected.has_value());
    if (!place) return;
    EXPECT_EQ(place->left, c.expected->left);
    EXPECT_EQ(place->top, c.expected->top);
    const QRect area(c.available.left, c.available.top, c.available.width, c.available.height);
    if (c.frameWidth <= c.available.width && c.frameHeight <= c.available.height) {
        EXPECT_TRUE(area.contains(QRect(place->left, place->top, c.frameWidth, c.frameHeight)));
    }
    // A frame too big for the area keeps its title bar on it.
    EXPECT_GE(place->top, c.available.top);
    EXPECT_GE(place->left, c.available.left);
}

const platform::PixelRect kWide{0, 0, 1600, 1000};
const platform::PixelRect kWidePanelBelow{0, 0, 1600, 960};
const platform::PixelRect kWidePanelAbove{0, 30, 1600, 970};
const platform::PixelRect kSmall{0, 0, 1024, 768};
const platform::PixelRect kSmallPanelBelow{0, 0, 1024, 728};

INSTANTIATE_TEST_SUITE_P(
    Cases, CopyWindowPlaces,
    ::testing::Values(
        // Alone the window is centred, tiling on or off.
        CopyPlaceCase{"AloneTiled", kWide, kWidePanelBelow, 600, 400, 1, 1, true, ui::FramePoint{500, 300}},
        CopyPlaceCase{"AloneNotTiled", kWide, kWidePanelBelow, 600, 400, 1, 1, false,
                      ui::FramePoint{500, 300}},
        // Not tiled, each further copy a title bar further on, never past the area's edges.
        CopyPlaceCase{"SecondNotTiled", kWide, kWidePanelBelow, 600, 400, 2, 2, false,
                      ui::FramePoint{532, 332}},
        CopyPlaceCase{"EighthNotTiled", kWide, kWidePanelBelow, 600, 400, 8, 8, false,
                      ui::FramePoint{724, 524}},
        CopyPlaceCase{"ThirdNotTiledNearlyFull", kWide, kWidePanelBelow, 1580, 950, 3, 3, false,
                      ui::FramePoint{20, 10}},
        CopyPlaceCase{"SecondNotTiledSmallScreen", kSmall, kSmallPanelBelow, 600, 700, 2, 2, false,
                      ui::FramePoint{244, 28}},
        // Tiled: two side by side with equal gaps.
        CopyPlaceCase{"FirstOfTwoTiled", kWide, kWidePanelBelow, 600, 500, 2, 1, true,
                      ui::FramePoint{133, 250}},
        CopyPlaceCase{"SecondOfTwoTiled", kWide, kWidePanelBelow, 600, 500, 2, 2, true,
                      ui::FramePoint{867, 250}},
        // A window as high as the screen: the copies step right and down, the last one ending at the
        // screen's bottom edge, which the panel covers; it stays above the panel.
        CopyPlaceCase{"SecondSteppedDownAbovePanel", kWide, kWidePanelBelow, 1000, 700, 2, 2, true,
                      ui::FramePoint{600, 260}},
        // A panel along the top: no title bar goes under it.
        CopyPlaceCase{"TallWindowBelowATopPanel", kWide, kWidePanelAbove, 600, 990, 1, 1, true,
                      ui::FramePoint{500, 30}},
        CopyPlaceCase{"TallerThanTheArea", kSmall, kSmallPanelBelow, 600, 900, 1, 1, false,
                      ui::FramePoint{212, 0}},
        // Tiled with no place for it (taller than the screen): it stays where it is.
        CopyPlaceCase{"TiledTallerThanTheScreen", kSmall, kSmallPanelBelow, 600, 900, 3, 2, true,
                      std::nullopt}),
    [](const ::testing::TestParamInfo<CopyPlaceCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace quovix
