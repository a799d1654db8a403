// Two real copies on one copy table: while the first copy's advice waits for
// its answer, a second copy (this test program again, as a process of its
// own) comes up, shows its run window and an advice of its own. The first
// copy's advice keeps the focus, the second copy's window shows without taking
// it, and the second copy's advice shows once the first has its answer: both
// are shown, neither over the other.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "MainTestSupport.h"
#include "common/OfficeValues.h"
#include "shell/OfficeStoreSupport.h"

namespace quovix::test {
namespace {

namespace fs = std::filesystem;

// Set for the second copy: the folder the two copies share.
constexpr const char* kSecondCopyFolder = "QUOVIX_TEST_SECOND_COPY";

class RunWindowStandIn : public ui::QuovixForm {
public:
    RunWindowStandIn() : QuovixForm(QStringLiteral("frmQuovix")) { resize(300, 200); }
};

class CopiesBoxTurn : public MainTest {
protected:
    // This copy on the shared table, with the Office and the advice window loaded.
    static FrmAdvice& copyOnTable(const fs::path& shared, std::int32_t number) {
        engine::useCopyTableFile((shared / "copies").string());
        lngCopyNumberGP = engine::TakeCopyNumber();
        EXPECT_EQ(lngCopyNumberGP, number);
        test::storeOfficeSettings({{kOfficeAdvice, 0}});
        frmOffice();
        return frmAdvice();
    }

    static void mark(const fs::path& file, const std::string& text = {}) {
        const fs::path writing = file.string() + ".writing";
        std::ofstream(writing) << text;
        fs::rename(writing, file);
    }
    static std::string read(const fs::path& file) {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(CopiesBoxTurn, TheFirstCopysAdviceKeepsTheFocusAndTheSecondCopysAdviceFollowsIt) {
    const fs::path shared = folder;
    FrmAdvice& advice = copyOnTable(shared, 1);
    QProcess second;
    bool secondShownQuietly = false;
    bool secondAdviceWaited = false;
    bool adviceKeptFocus = false;
    ui::queueModalAction([&](QWidget& window) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kSecondCopyFolder), QString::fromStdString(shared.string()));
        second.setProcessEnvironment(environment);
        second.setProcessChannelMode(QProcess::ForwardedChannels);
        second.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--gtest_filter=CopiesBoxTurn.SecondCopy")});
        // The second copy's run window comes up while this advice waits.
        if (!QTest::qWaitFor([&] { return fs::exists(shared / "run window shown"); }, 30000)) return 0;
        secondShownQuietly = read(shared / "run window shown") == "without the focus";
        // Its advice waits for this one's answer.
        QTest::qWait(600);
        secondAdviceWaited = !fs::exists(shared / "second advice shown");
        adviceKeptFocus = QApplication::activeWindow() == &window && window.isVisible();
        mark(shared / "first advice answered");
        return 1;
    });
    advice.Advice("Continue", "Print", "", "The best Methods found so far will be found here", 0, "FBFDSBDB");

    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(secondShownQuietly) << "the second copy's run window took the focus";
    EXPECT_TRUE(adviceKeptFocus);
    EXPECT_TRUE(secondAdviceWaited) << "the second copy's advice came over the first's";
    ASSERT_TRUE(fs::exists(shared / "second advice shown")) << "the second copy's advice was lost";
    EXPECT_EQ(read(shared / "second advice shown"), "after the first");
    ASSERT_EQ(ui::modalTranscript().size(), 1u);
    EXPECT_EQ(ui::modalTranscript()[0].window, QStringLiteral("frmAdvice"));
    EXPECT_FALSE(engine::BoxOfAnotherCopyWaits());
    EXPECT_TRUE(recordedErrors().empty());
}

// The second copy of the test above; it runs only when that test starts it.
TEST_F(CopiesBoxTurn, SecondCopy) {
    const char* sharedFolder = std::getenv(kSecondCopyFolder);
    if (!sharedFolder) GTEST_SKIP() << "started by the test above as the second copy";
    const fs::path shared = sharedFolder;
    FrmAdvice& advice = copyOnTable(shared, 2);
    ASSERT_TRUE(engine::BoxOfAnotherCopyWaits());

    RunWindowStandIn run;
    run.Show();
    mark(shared / "run window shown",
         run.testAttribute(Qt::WA_ShowWithoutActivating) ? "without the focus" : "with the focus");

    ui::queueModalAction([&](QWidget&) {
        mark(shared / "second advice shown",
             fs::exists(shared / "first advice answered") ? "after the first" : "over the first");
        return 1;
    });
    // Shown whatever the count of copies running, as a forced advice is.
    advice.Advice("Continue", "Print", "", "The second copy's advice", 0, "SECONDCP", true);
    EXPECT_EQ(ui::pendingModalAnswers(), 0u);
    EXPECT_TRUE(recordedErrors().empty());
}

}  // namespace
}  // namespace quovix::test
