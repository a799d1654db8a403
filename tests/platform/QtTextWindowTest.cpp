#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <filesystem>

#include "PlatformTestFiles.h"
#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "common/FileStore.h"
#include "forms/prjGeneralNavigation.h"
#include "platform/QtHelpWindow.h"
#include "platform/QtTextViewer.h"
#include "platform/QtTextWindow.h"
#include "platform/QtUserText.h"
#include "support/MountedFolder.h"
#include "support/QtTestSupport.h"
#include "support/TestEnvironment.h"

namespace quovix::platform {
namespace {

namespace fs = std::filesystem;

QtTextWindow* openTextWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<QtTextWindow*>(w); window && window->isVisible()) return window;
    }
    return nullptr;
}

class TextWindow : public ::testing::Test {
protected:
    void SetUp() override {
        hooks::resetAll();
        clearRecordedErrors();
        file = fs::path(test::freshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name())) /
               "Method 1.qthd";
        // Windows-1252 with CR LF, as the program writes its files: "Caf\xE9" is "Café".
        testfiles::writeWhole(file, "Caf\xE9\r\nline 2\r\n");
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<QtTextWindow*>(w)) delete w;
        }
        hooks::resetAll();
    }
    void answerQuestionsWith(int answer) {
        hooks::setQuestionSink([this, answer](const QuestionRequest& r) {
            asked.push_back(r.prompt);
            return answer;
        });
    }

    fs::path file;
    std::vector<std::string> asked;
};

TEST_F(TextWindow, ShowsTheFileInAMonospacedFont) {
    QtTextViewer viewer;
    ASSERT_TRUE(viewer.openTextFile(file.string()));
    QtTextWindow* window = openTextWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->text(), QString::fromUtf8("Caf\u00E9\nline 2\n"));
    EXPECT_TRUE(window->findChild<QPlainTextEdit*>("txtText")->font().fixedPitch());
    EXPECT_TRUE(window->windowTitle().startsWith("Method 1.qthd"));
    EXPECT_FALSE(window->isModified());
}

TEST_F(TextWindow, SaveWritesTheTextBackWithCrLf) {
    QtTextWindow window;
    ASSERT_TRUE(window.load(file));
    window.setText(QString::fromUtf8("Caf\u00E9 au lait\nline 2\n"));
    EXPECT_TRUE(window.isModified());
    window.findChild<QPushButton*>("cmdSave")->click();
    EXPECT_EQ(testfiles::readWhole(file), "Caf\xE9 au lait\r\nline 2\r\n");
    EXPECT_FALSE(window.isModified());
}

// Whatever a file holds, the window shows it and saves it back as it was: a text that begins with U+FEFF
// (the byte-order mark's character, which Qt drops from the start of a text), a non-breaking space (which
// Qt's plain text makes a blank), letters Windows-1252 cannot hold.
TEST_F(TextWindow, AFileSavesBackAsItWasWhateverItHolds) {
    const std::string texts[] = {
        "\xEF\xBB\xBF"
        "first line\r\nsecond\r\n",
        "Caf\xC3\xA9\xC2\xA0"
        "au lait\r\n",
        "\xE6\x97\xA5\xE6\x9C\xAC \xC5\x81\xC3\xB3\x64\xC5\xBA \xF0\x9F\x98\x80\r\n",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        saveTextFileAtomically(file, text);
        QtTextWindow window;
        ASSERT_TRUE(window.load(file));
        // The window shows bare line ends.
        EXPECT_EQ(window.text(), qStringFromUtf8(text).replace("\r\n", "\n")) << "as shown";
        ASSERT_TRUE(window.save());
        EXPECT_EQ(readTextFile(file), text);
    }
}

// A disk that refuses the save: said once, as a serious problem rather than a fatal one, and the window
// keeps the text and stays open when closed with Yes, the file as it was.
TEST_F(TextWindow, ASaveTheDiskRefusesKeepsTheTextInTheWindow) {
    using Kind = test::MountedFolder::Kind;
    for (const Kind kind : {Kind::FullHoldingItsFiles, Kind::ReadOnly}) {
        SCOPED_TRACE(kind == Kind::ReadOnly ? "read-only" : "full");
        clearRecordedErrors();
        answerQuestionsWith(vbYes);
        QtTextWindow window;
        ASSERT_TRUE(window.load(file));
        window.show();
        window.setText("changed\n");
        test::MountedFolder refusing(file.parent_path(), kind);
        if (!refusing.mounted()) GTEST_SKIP() << "this process may not mount";

        EXPECT_FALSE(window.close());
        ASSERT_EQ(recordedErrors().size(), 1u);
        EXPECT_EQ(recordedErrors()[0].source, "113");
        EXPECT_NE(recordedErrors()[0].description.find("'" + file.string() + "'"), std::string::npos)
            << recordedErrors()[0].description;
        EXPECT_EQ(window.text(), "changed\n");
        EXPECT_TRUE(window.isModified());
        EXPECT_EQ(testfiles::readWhole(file), "Caf\xE9\r\nline 2\r\n");
    }
}

TEST_F(TextWindow, ClosingWithChangesAsksFirst) {
    struct Case {
        int answer;
        bool closes;
        std::string fileAfter;
    };
    const Case cases[] = {
        {vbCancel, false, "Caf\xE9\r\nline 2\r\n"},
        {vbNo, true, "Caf\xE9\r\nline 2\r\n"},
        {vbYes, true, "changed\r\n"},
    };
    for (const Case& c : cases) {
        testfiles::writeWhole(file, "Caf\xE9\r\nline 2\r\n");
        asked.clear();
        answerQuestionsWith(c.answer);
        QtTextWindow window;
        ASSERT_TRUE(window.load(file));
        window.show();
        window.setText("changed\n");
        EXPECT_EQ(window.close(), c.closes) << c.answer;
        EXPECT_EQ(asked, std::vector<std::string>{"Save the changes to Method 1.qthd?"});
        EXPECT_EQ(testfiles::readWhole(file), c.fileAfter) << c.answer;
    }
}

TEST_F(TextWindow, AnUnchangedWindowClosesWithoutAQuestion) {
    answerQuestionsWith(vbCancel);
    QtTextWindow window;
    ASSERT_TRUE(window.load(file));
    window.show();
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(asked.empty());
}

TEST_F(TextWindow, WaitingReturnsWhenTheUserClosesTheWindow) {
    QtTextViewer viewer;
    QTimer::singleShot(0, [] {
        if (QtTextWindow* window = openTextWindow()) window->findChild<QPushButton*>("cmdClose")->click();
    });
    EXPECT_TRUE(viewer.showTextFileAndWait(file.string()));
    QTest::qWait(0);
    EXPECT_EQ(openTextWindow(), nullptr);
}

// A file the window cannot open is no fault of the program's: no window, nothing reported (an error
// report there would be a fatal one, shown while the window that asked may still be open), and the caller
// says it.
TEST_F(TextWindow, AFileThatCannotBeOpenedOpensNoWindowAndEndsNothing) {
    std::vector<AdviceRequest> advices;
    hooks::setAdviceSink([&advices](const AdviceRequest& request) {
        advices.push_back(request);
        return 1;
    });
    fs::create_directories(file.parent_path() / "a folder.qtxt");
    QtTextViewer viewer;
    for (const char* name : {"missing.qtxt", "a folder.qtxt"}) {
        SCOPED_TRACE(name);
        const std::string path = (file.parent_path() / name).string();
        EXPECT_FALSE(viewer.openTextFile(path));
        EXPECT_FALSE(viewer.showTextFileAndWait(path));
        EXPECT_EQ(openTextWindow(), nullptr);
    }
    EXPECT_TRUE(recordedErrors().empty());
    EXPECT_TRUE(advices.empty());
}

// The help window shows the shipped page read-only, named for the window
// whose help was asked for.
TEST(HelpWindow, ShowsTheShippedHelpPageReadOnly) {
    const QUrl help(defaultHelpAddress());
    ASSERT_TRUE(help.isLocalFile());
    QtTextViewer viewer;
    ASSERT_TRUE(viewer.openHelpPage(help.toLocalFile().toStdString(), "Line Library"));
    QtHelpWindow* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<QtHelpWindow*>(w); found && found->isVisible()) window = found;
    }
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("QUOVIX\u00AE Help - Line Library"));
    EXPECT_TRUE(window->text().contains("Moving between windows")) << window->text().toStdString();
    EXPECT_TRUE(window->text().contains("You pressed F1 on the Line Library window."));
    EXPECT_TRUE(window->findChild<QTextBrowser*>("txtHelp")->isReadOnly());
    window->findChild<QPushButton*>("cmdClose")->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(viewer.openHelpPage("/no/such/help.html", ""));
}

}  // namespace
}  // namespace quovix::platform
