/*
 * Checks each Qt-backed service in isolation. The process starter gets an injected start function,
 * the web opener is watched through URL handlers, and the sound player finds a scripted aplay in
 * given folders. Screen size is checked in twips, the clipboard by round trips, and printing
 * writes a PDF into a given folder when no printer is chosen. Fresh per-test folders keep the
 * cases apart.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QUrl>
#include <filesystem>

#include "PlatformTestFiles.h"
#include "platform/PlatformServices.h"
#include "platform/QtClipboard.h"
#include "platform/QtPlatform.h"
#include "platform/QtPrinting.h"
#include "platform/QtProcessStarter.h"
#include "platform/QtScreenInfo.h"
#include "platform/QtSoundPlayer.h"
#include "platform/QtWebOpener.h"
#include "services/SoundResources.h"
#include "services/libUtilitiesVB.h"
#include "support/QtTestSupport.h"
#include "support/TestEnvironment.h"

namespace quovix::platform {
namespace {

namespace fs = std::filesystem;

using testfiles::readWhole;

// Names the fresh folder of the running test.
std::string testName() {
    return ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

TEST(QtProcessStarter, StartsThisExecutableWithTheArgumentsAsTheyStand) {
    QString startedProgram;
    QStringList startedArguments;
    // The injected function records the call instead of starting anything.
    QtProcessStarter starter([&](const QString& program, const QStringList& arguments) {
        startedProgram = program;
        startedArguments = arguments;
        return true;
    });
    // Shell syntax in an argument is passed on unchanged as one list element.
    EXPECT_TRUE(starter.startOwnProgram({"--copy", "2", "Script Demo.qsct", "$(rm -rf ~); `x`"}));
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    EXPECT_EQ(startedProgram.toStdString(), self);
    EXPECT_EQ(starter.ownProgramPath(), self);
    EXPECT_EQ(startedArguments, (QStringList{"--copy", "2", "Script Demo.qsct", "$(rm -rf ~); `x`"}));
}

// QDesktopServices calls the registered slot by name, which needs Q_OBJECT and the moc include at
// the end of the file.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

TEST(QtWebOpener, OpensOnlyWebAddresses) {
    UrlRecorder recorder;
    for (const char* scheme : {"http", "https", "file", "mailto"}) {
        // file and mailto are watched too, so a refused address that was opened anyway would be
        // recorded.
        QDesktopServices::setUrlHandler(scheme, &recorder, "open");
    }
    QtWebOpener web;
    EXPECT_TRUE(web.openWebAddress("https://www.quovix.com/help/help.asp?factory"));
    EXPECT_FALSE(web.openWebAddress("file:///etc/passwd"));
    EXPECT_FALSE(web.openWebAddress("mailto:someone@example.com"));
    EXPECT_FALSE(web.openWebAddress("/usr/bin/xterm"));
    // The handlers are removed before the ASSERT, which can return early, so none outlives the
    // recorder.
    for (const char* scheme : {"http", "https", "file", "mailto"}) QDesktopServices::unsetUrlHandler(scheme);
    ASSERT_EQ(recorder.opened.size(), 1);
    EXPECT_EQ(recorder.opened[0].toString(), "https://www.quovix.com/help/help.asp?factory");
}

TEST(QtSoundPlayer, WithoutAPlayerItIsSilentAndSaysSo) {
    // An empty folder to search means no player is found.
    QtSoundPlayer sound({QString::fromStdString(test::freshFolder(testName()))});
    EXPECT_FALSE(sound.available());
    EXPECT_FALSE(sound.playWave(*customSoundResource(kSuccessSoundResource)));
}

TEST(QtSoundPlayer, HandsTheWaveToThePlayerAsAFile) {
    const fs::path folder = test::freshFolder(testName());
    const fs::path log = folder / "played.log";
    // The script writes its arguments one per line to args and copies its second argument, the
    // wave file, to the log.
    testfiles::writeExecutable(folder / "aplay", "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" +
                                                     (folder / "args").string() + "'\ncp \"$2\" '" +
                                                     log.string() + "'\n");

    QtSoundPlayer sound({QString::fromStdString(folder.string())});
    ASSERT_TRUE(sound.available());
    const std::vector<std::uint8_t>& wave = *customSoundResource(kSuccessSoundResource);
    EXPECT_TRUE(sound.playWave(wave));
    // The player runs detached: wait for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return readWhole(log).size() == wave.size(); }, 5000));
    EXPECT_EQ(readWhole(log), std::string(wave.begin(), wave.end()));
    // The first argument given to the player is -q.
    EXPECT_TRUE(readWhole(folder / "args").starts_with("-q\n"));
}

TEST(QtScreenInfo, UsableScreenInTwipsComesFromTheWorkArea) {
    // The work area's far edges, not just its size, are converted at 15 twips per pixel; for
    // example, y 0 with height 1050 gives 15750.
    installQtServices();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(ScreenHeightUseableLUVB(), (area.y() + area.height()) * 15);
    EXPECT_EQ(ScreenWidthUseableLUVB(), (area.x() + area.width()) * 15);
    EXPECT_GT(ScreenHeightUseableLUVB(), 0);
    // The fakes are restored for later tests.
    reset();
}

TEST(QtClipboard, TextRoundTrip) {
    QtClipboard clipboard;
    // Every character, a U+FEFF that begins the text among them (Qt would drop it from the start of a text).
    for (const char* text : {"&H0123456789ABCDEF\r\nCaf\u00E9", "\uFEFF\u65E5\u672C \U0001F600\u00A0x"}) {
        clipboard.setText(text);
        EXPECT_EQ(clipboard.text(), text);
        // Setting plain text leaves no rich form.
        EXPECT_EQ(clipboard.richText(), "");
    }
}

TEST(QtClipboard, BothFormsOfOneContentAndPlainTextReplacesThem) {
    QtClipboard clipboard;
    clipboard.setRichAndPlainText("<b>101</b>", "101");
    // find is used because the stored rich text may wrap the markup.
    EXPECT_NE(clipboard.richText().find("<b>101</b>"), std::string::npos);
    EXPECT_EQ(clipboard.text(), "101");
    // Plain text replaces both forms, so the rich form is cleared.
    clipboard.setText("plain");
    EXPECT_EQ(clipboard.richText(), "");
}

TEST(QtPrinting, WithoutAPrinterTheJobBecomesAPdfFile) {
    const fs::path folder = test::freshFolder(testName());
    // With no printer, the folder receives the job's PDF.
    QtPrinting printing(folder);
    std::unique_ptr<PrintJob> job = printing.startJob("QUOVIX Advice");
    ASSERT_NE(job, nullptr);
    ASSERT_FALSE(job->outputFile().empty());
    EXPECT_EQ(fs::path(job->outputFile()).parent_path(), folder);

    // Measured in twips: 10 point text is about 1/7 inch high.
    job->setFont("Arial", 10);
    const double height = job->textHeight();
    // 10 points is 200 twips at 20 twips per point, and 1.15 allows for line spacing.
    EXPECT_NEAR(height, 200 * 1.15, 60);
    const double oneX = job->textWidth("x");
    EXPECT_GT(oneX, 0);
    // Ten x's are about ten times one x.
    EXPECT_NEAR(job->textWidth("xxxxxxxxxx"), 10 * oneX, oneX);
    job->setFont("Arial", 20);
    // Doubling the point size about doubles the width.
    EXPECT_NEAR(job->textWidth("x"), 2 * oneX, oneX / 2);

    job->setFont("Arial", 10);
    job->setCurrentX(500);
    job->setCurrentY(300);
    job->printLine("There is an error in Line 0");
    // printLine returns X to 0 and moves Y down by one text height.
    EXPECT_EQ(job->currentX(), 0);
    EXPECT_DOUBLE_EQ(job->currentY(), 300 + height);
    job->drawRectangle(500, 300, 5000, 1000);
    EXPECT_GT(job->paperSizeCode(), 0);
    EXPECT_TRUE(job->endDocument());
    // The finished file starts with the PDF signature.
    EXPECT_TRUE(readWhole(job->outputFile()).starts_with("%PDF"));
}

}  // namespace
}  // namespace quovix::platform

#include "QtServicesTest.moc"
