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

}  // namespace
}  // namespace quovix
