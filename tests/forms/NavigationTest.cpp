/*
 * Covers keyboard navigation between chained windows and the Reset command. Escape starts a
 * backward walk: it hides the window, shows its caller from frmCalledByFP, links the hidden window
 * in the caller's frmNextFP and sets the global walk flag and start window. Continue then walks
 * forward along frmNextFP, clearing each link, until it reaches the start, where the walk ends. F1
 * opens a help page whose address comes from a setting or the shipped help, falling back to the
 * program's own viewer. Reset builds its question from the advice level and script mode, and the
 * tests replace the question sink, exit routine and navigation hooks with recorders.
 */
#include <QDesktopServices>
#include <QFileInfo>
#include <QTest>
#include <QUrl>

#include "NavigationTestForm.h"
#include "common/DataRoot.h"
#include "platform/FakeServices.h"
#include "platform/QtWebOpener.h"
#include "ui/KeyCodes.h"

namespace quovix::test {
namespace {

// The Factory opened the run window, which opened the Line Library window.
class WalkTest : public NavigationTest {
protected:
    // The chain is factory, then quovix, then lineLibrary, with only lineLibrary shown.
    void SetUp() override {
        NavigationTest::SetUp();
        quovix.frmCalledByFP = &factory;
        lineLibrary.frmCalledByFP = &quovix;
        showOnly(lineLibrary, {&factory, &quovix});
    }

    ChainForm factory{QStringLiteral("frmFactory")};
    ChainForm quovix{QStringLiteral("frmQuovix")};
    ChainForm lineLibrary{QStringLiteral("frmLineLibrary")};
};

TEST_F(WalkTest, EscapeWalksBackAndContinueWalksForwardAgain) {
    QTest::keyClick(&lineLibrary, Qt::Key_Escape);
    // The walk flag is set, and the start is the window where Escape was first pressed.
    EXPECT_TRUE(blnTimeTravellerGP);
    EXPECT_EQ(frmTimeTravelStartGP, &lineLibrary);
    EXPECT_FALSE(lineLibrary.isVisible());
    EXPECT_TRUE(quovix.isVisible());
    EXPECT_EQ(quovix.frmNextFP, &lineLibrary);

    QTest::keyClick(&quovix, Qt::Key_Escape);
    EXPECT_EQ(frmTimeTravelStartGP, &lineLibrary) << "further Escapes keep the start";
    EXPECT_FALSE(quovix.isVisible());
    EXPECT_TRUE(factory.isVisible());
    EXPECT_EQ(factory.frmNextFP, &quovix);

    // Continue on factory goes forward to quovix and clears factory's link, but the walk goes on
    // because quovix is not the start.
    factory.pressContinue();
    EXPECT_FALSE(factory.isVisible());
    EXPECT_TRUE(quovix.isVisible());
    EXPECT_EQ(factory.frmNextFP, nullptr);
    EXPECT_TRUE(blnTimeTravellerGP);

    // Reaching lineLibrary ends the walk and clears both the flag and the start.
    quovix.pressContinue();
    EXPECT_TRUE(lineLibrary.isVisible());
    EXPECT_FALSE(quovix.isVisible());
    EXPECT_EQ(quovix.frmNextFP, nullptr);
    EXPECT_FALSE(blnTimeTravellerGP) << "back where the walk began";
    EXPECT_EQ(frmTimeTravelStartGP, nullptr);

    // Continues that are part of a walk are not counted as ordinary.
    EXPECT_EQ(factory.ordinaryContinues + quovix.ordinaryContinues, 0);
    quovix.Show();
    quovix.pressContinue();
    EXPECT_EQ(quovix.ordinaryContinues, 1) << "after the walk Continue is ordinary";
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(WalkTest, KeysWithShiftCtrlOrAltAndOtherKeysDoNothing) {
    QTest::keyClick(&lineLibrary, Qt::Key_Escape, Qt::ShiftModifier);
    QTest::keyClick(&lineLibrary, Qt::Key_Escape, Qt::AltModifier);
    QTest::keyClick(&lineLibrary, Qt::Key_F1, Qt::ControlModifier);
    QTest::keyClick(&lineLibrary, Qt::Key_F2);
    EXPECT_FALSE(blnTimeTravellerGP);
    EXPECT_TRUE(lineLibrary.isVisible());
    EXPECT_EQ(quovix.frmNextFP, nullptr);
    // Ctrl with F1 opens no help page.
    EXPECT_TRUE(platform::fakes().web.opened.empty());
}

// Factory has no caller, so Escape there neither hides anything nor starts a walk.
TEST_F(WalkTest, EscapeWithoutACallerStartsNoWalk) {
    factory.Show();
    QTest::keyClick(&factory, Qt::Key_Escape);
    EXPECT_FALSE(blnTimeTravellerGP);
    EXPECT_EQ(frmTimeTravelStartGP, nullptr);
    EXPECT_TRUE(factory.isVisible());
    EXPECT_TRUE(lineLibrary.isVisible()) << "nothing is hidden";
}

TEST_F(WalkTest, ContinueDuringAWalkOnAWindowWithNoNextWindowEndsTheWalk) {
    QTest::keyClick(&lineLibrary, Qt::Key_Escape);
    // A window opened from the run window during the walk is not part of it.
    ChainForm other(QStringLiteral("frmOther"));
    other.frmCalledByFP = &quovix;
    other.Show();
    // With no next window, Continue during the walk runs the ordinary Continue, keeps the window
    // shown and ends the walk.
    other.pressContinue();
    EXPECT_EQ(other.ordinaryContinues, 1);
    EXPECT_TRUE(other.isVisible());
    EXPECT_FALSE(blnTimeTravellerGP);
    EXPECT_EQ(frmTimeTravelStartGP, nullptr);
    EXPECT_TRUE(recordedErrors().empty()) << "no fatal error, no record";
}

TEST_F(WalkTest, AfterACriticalChoiceTheCallerCanOnlyBeLookedAt) {
    struct Case {
        NavigationHooks hooks;
        bool locked;
    };
    // Critical locations being set, or script mode 2 (playing), lock the caller's entry controls
    // after Escape, while mode 1 (recording) does not. In every case FrameButtons, Continue and
    // End come back enabled.
    NavigationHooks critical;
    critical.criticalLocationsSet = [] { return true; };
    NavigationHooks playing;
    playing.scriptMode = [] { return 2; };
    NavigationHooks recording;
    recording.scriptMode = [] { return 1; };
    for (const Case& c : {Case{critical, true}, Case{playing, true}, Case{recording, false}}) {
        // State and hooks are reset for each case so one case's walk or hooks cannot carry into
        // the next.
        resetNavigationState();
        resetNavigationHooks();
        installNavigationHooks(c.hooks);
        quovix.controlNamed("cmdContinue").setEnabled(false);
        quovix.controlNamed("FrameButtons").setEnabled(false);
        quovix.txtEntry.setEnabled(true);
        quovix.chkBox.setEnabled(true);
        lineLibrary.Show();
        QTest::keyClick(&lineLibrary, Qt::Key_Escape);
        EXPECT_EQ(quovix.txtEntry.Enabled(), !c.locked);
        EXPECT_EQ(quovix.chkBox.Enabled(), !c.locked);
        for (const char* name : {"FrameButtons", "cmdContinue", "cmdEnd"}) {
            EXPECT_TRUE(quovix.controlNamed(name).Enabled()) << name;
        }
    }
}

TEST_F(WalkTest, ACallerWithoutContinueIsShownUnchanged) {
    // The false argument builds the viewer without a Continue button, and such a caller is shown
    // with its controls untouched even when critical locations are set.
    ChainForm viewer(QStringLiteral("frmViewer"), false);
    viewer.txtEntry.setEnabled(true);
    lineLibrary.frmCalledByFP = &viewer;
    NavigationHooks critical;
    critical.criticalLocationsSet = [] { return true; };
    installNavigationHooks(critical);
    QTest::keyClick(&lineLibrary, Qt::Key_Escape);
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(viewer.frmNextFP, &lineLibrary);
    EXPECT_TRUE(viewer.txtEntry.Enabled());
}

TEST_F(NavigationTest, ContinueOnTheStoresAlsoShowsTheObjectDisplayWhileATrialPlays) {
    ChainForm reception(QStringLiteral("frmReception"));
    ChainForm stores(QStringLiteral("frmStores"));
    ChainForm player(QStringLiteral("frmTrialPlayer"));
    ChainForm display(QStringLiteral("frmDisplay"));
    stores.frmCalledByFP = &reception;
    showOnly(stores, {&reception, &player, &display});
    // Continue from reception back to the Stores does not show the display.
    QTest::keyClick(&stores, Qt::Key_Escape);
    EXPECT_FALSE(display.isVisible());
    reception.pressContinue();
    EXPECT_TRUE(stores.isVisible());
    EXPECT_FALSE(display.isVisible()) << "only when the Stores or the Workshop is left";

    // The walk began on the trial player, shown from the Stores.
    player.frmCalledByFP = &stores;
    player.Show();
    QTest::keyClick(&player, Qt::Key_Escape);
    // Continue that leaves the Stores for the trial player also shows the display.
    stores.pressContinue();
    EXPECT_TRUE(player.isVisible());
    EXPECT_TRUE(display.isVisible());
}

TEST_F(NavigationTest, ContinueShowsTheRunStateWindowWhileAMethodIsReviewed) {
    ChainForm factory(QStringLiteral("frmFactory"));
    ChainForm quovix(QStringLiteral("frmQuovix"));
    ChainForm state(QStringLiteral("frmQuovixState"));
    quovix.frmCalledByFP = &factory;
    NavigationHooks reviewing;
    // The hooks report method class 21 and a review running, which makes Continue show the
    // run-state window too.
    reviewing.methodClass = [] { return 21; };
    reviewing.reviewMethodRunning = [] { return true; };
    installNavigationHooks(reviewing);
    showOnly(quovix, {&factory, &state});
    QTest::keyClick(&quovix, Qt::Key_Escape);
    EXPECT_FALSE(state.isVisible());
    factory.pressContinue();
    EXPECT_TRUE(quovix.isVisible());
    EXPECT_TRUE(state.isVisible());
}

// --- F1

TEST_F(NavigationTest, F1OpensTheShippedHelpPageForTheWindow) {
    ChainForm lineLibrary(QStringLiteral("frmLineLibrary"));
    lineLibrary.Show();
    // F1 opens the shipped local help page, and the query is the window's name without "frm", in
    // lower case.
    QTest::keyClick(&lineLibrary, Qt::Key_F1);
    const std::vector<std::string>& opened = platform::fakes().web.opened;
    ASSERT_EQ(opened.size(), 1u);
    const QUrl url(QString::fromStdString(opened[0]));
    EXPECT_TRUE(url.isLocalFile()) << opened[0];
    EXPECT_EQ(url.query(), "linelibrary");
    EXPECT_TRUE(url.path().endsWith("/help/index.html")) << opened[0];
    EXPECT_TRUE(QFileInfo(url.toLocalFile()).isFile()) << opened[0];
    EXPECT_FALSE(blnTimeTravellerGP);
}

// A desktop with no program for web pages would take the page and show
// nothing; the program shows its own page in its help window instead.
TEST_F(NavigationTest, WithoutAProgramForWebPagesF1ShowsTheHelpInTheProgramsOwnWindow) {
    ChainForm lineLibrary(QStringLiteral("frmLineLibrary"));
    lineLibrary.Show();
    // The desktop first has no program for web pages, then has one whose open fails. Either way
    // the page appears in the program's help viewer, captioned as the window is.
    for (bool desktopHasOne : {false, true}) {
        platform::fakes().web.showsLocalPages = desktopHasOne;
        platform::fakes().web.result = false;  // and if it has one that fails
        platform::fakes().textViewer.helpPages.clear();
        QTest::keyClick(&lineLibrary, Qt::Key_F1);
        const auto& shown = platform::fakes().textViewer.helpPages;
        ASSERT_EQ(shown.size(), 1u) << desktopHasOne;
        EXPECT_TRUE(QString::fromStdString(shown[0].first).endsWith("/help/index.html")) << shown[0].first;
        EXPECT_TRUE(QFileInfo(QString::fromStdString(shown[0].first)).isFile());
        EXPECT_EQ(shown[0].second, "Line Library") << "as the window's caption names it";
    }
    EXPECT_EQ(platform::fakes().web.opened.size(), 1u) << "only the desktop with a program was asked";
}

TEST_F(NavigationTest, TheHelpAddressComesFromOneSettingInLowerCase) {
    struct Case {
        const char* setting;
        const char* form;
        const char* address;
    };
    for (const Case& c : {
             // Scheme, host and path of a web address are lowered. A trailing folder gets
             // index.html, while a named page such as help.asp is kept. Any old query is replaced
             // by the window's name without "frm".
             Case{"https://www.Example.ORG/Help/Help.asp", "frmFactory",
                  "https://www.example.org/help/help.asp?factory"},
             Case{"http://help.example.org/", "frmQuovix", "http://help.example.org/index.html?quovix"},
             Case{"https://www.example.org/help/?old=1", "frmLineLibrary",
                  "https://www.example.org/help/index.html?linelibrary"},
             // A local path keeps its case: the file system minds it.
             Case{"file:///Opt/Quovix/Help/", "frmFactory", "file:///Opt/Quovix/Help/index.html?factory"},
         }) {
        platform::fakes().settings.values[kHelpAddressSetting] = c.setting;
        EXPECT_EQ(helpPageAddress(QString::fromLatin1(c.form)).toStdString(), c.address) << c.setting;
    }
}

TEST_F(NavigationTest, F1GoesToTheAddressOfTheSetting) {
    platform::fakes().settings.values[kHelpAddressSetting] = "https://www.example.org/help/help.asp";
    ChainForm factory(QStringLiteral("frmFactory"));
    UserPressedF1KeyPG(factory);
    EXPECT_EQ(platform::fakes().web.opened,
              std::vector<std::string>{"https://www.example.org/help/help.asp?factory"});
}

// Receives file addresses through QDesktopServices::setUrlHandler, so no real viewer opens;
// Q_OBJECT is why the moc output is included at the end of the file.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

TEST_F(NavigationTest, TheBrowserOpensTheShippedHelpPageButNoOtherLocalFile) {
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler("file", &recorder, "open");
    platform::QtWebOpener web;
    const QString help = defaultHelpAddress() + "?factory";
    EXPECT_TRUE(web.openWebAddress(help.toStdString()));
    // Other local files, whether they exist or not, are refused with false and never reach the
    // handler.
    EXPECT_FALSE(web.openWebAddress("file:///etc/passwd"));
    EXPECT_FALSE(web.openWebAddress("file:///no/such/page.html"));
    QDesktopServices::unsetUrlHandler("file");
    ASSERT_EQ(recorder.opened.size(), 1);
    EXPECT_EQ(recorder.opened[0].toString(QUrl::FullyEncoded), help);
}

// --- Reset

class ResetTest : public NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        // Every question is recorded and given the current answer instead of a real message box.
        hooks::setQuestionSink([this](const QuestionRequest& request) {
            asked.push_back(request);
            return answer;
        });
        setExitRoutine([this](ui::QuovixForm* form, bool restart) { exits.push_back({form, restart}); });
        NavigationHooks recorder;
        recorder.recordReset = [this](ui::QuovixForm& form) { recorded.push_back(form.Name()); };
        // One copy running lets a reset go ahead.
        recorder.copiesRunning = [] { return 1; };
        installNavigationHooks(recorder);
    }

    // installNavigationHooks keeps hooks its argument leaves unset, so recordReset and
    // copiesRunning from SetUp stay in force here.
    void setLevelAndMode(int level, int mode) {
        NavigationHooks state;
        state.adviceLevel = [level] { return level; };
        state.scriptMode = [mode] { return mode; };
        state.adviceSuffix = [] { return std::string("SUFFIX"); };
        installNavigationHooks(state);
    }

    // Every Reset question ends with these lines; at level 2 they are the whole question.
    static constexpr const char* kPressLines =
        "Press 'Yes' for Auto-Restart     Recommended\r\n\r\n"
        "Press 'No'  for Auto-Reset       NOT Recommended\r\n\r\n"
        "Press 'Cancel' to Cancel         This will give you time to think\r\n\r\n";

    ChainForm workshop{QStringLiteral("frmWorkshop")};
    int answer = vbCancel;
    std::vector<QuestionRequest> asked;
    std::vector<std::pair<ui::QuovixForm*, bool>> exits;
    std::vector<QString> recorded;
};

TEST_F(ResetTest, AnExpertIsAskedOnlyThePressLinesAndNoResets) {
    setLevelAndMode(2, 1);
    answer = vbNo;
    // At level 2 with mode 1, No gives an auto-reset: the window resets once, the reset is
    // recorded and no exit is made.
    workshop.cmdReset_Click();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].prompt, kPressLines);
    EXPECT_EQ(asked[0].title, kMessageBoxTitle);
    EXPECT_EQ(asked[0].buttons, vbYesNoCancel);
    EXPECT_EQ(workshop.resets, 1);
    EXPECT_EQ(recorded, std::vector<QString>{"frmWorkshop"});
    EXPECT_TRUE(exits.empty());
}

TEST_F(ResetTest, YesRestartsThroughTheExitRoutineAndCancelDoesNothing) {
    setLevelAndMode(2, 0);
    answer = vbYes;
    // Yes calls the exit routine with no window and restart true. The call returns false because
    // the routine came back.
    EXPECT_FALSE(FormUserResetPG(workshop)) << "the exit routine came back: the user declined";
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0], std::make_pair(static_cast<ui::QuovixForm*>(nullptr), true));

    answer = vbCancel;
    EXPECT_FALSE(FormUserResetPG(workshop));
    EXPECT_EQ(exits.size(), 1u);
    EXPECT_TRUE(recorded.empty());
}

// Level 0 asks the long introduction. Level 1 asks the restart note and the press lines. Level 1
// while recording (mode 1) puts a note on the script folder and the advice suffix in front of
// those.
TEST_F(ResetTest, TheQuestionGrowsWithTheAdviceLevel) {
    setLevelAndMode(0, 0);
    FormUserResetPG(workshop);
    setLevelAndMode(1, 0);
    FormUserResetPG(workshop);
    setLevelAndMode(1, 1);
    FormUserResetPG(workshop);
    ASSERT_EQ(asked.size(), 3u);

    const std::string& introductory = asked[0].prompt;
    EXPECT_EQ(introductory.rfind(
                  "Please note that you can return to the PREVIOUS Form by pressing the \r\n'Escape'", 0),
              0u);
    EXPECT_NE(introductory.find("precise, we have found it very difficult.\r\n\r\nPress 'Yes'"),
              std::string::npos);

    const std::string restartNote =
        "'Auto Re-start' will close down QUOVIX and then start it up \r\nagain.\r\n\r\n";
    EXPECT_EQ(asked[1].prompt, restartNote + kPressLines);

    // dataPath joined with an empty name gives the Scripts folder with a trailing separator.
    const std::string scripts = (dataPath({"Factory", "Scripts"}) / "").string();
    EXPECT_EQ(asked[2].prompt,
              "Bear in mind that resetting a Form can make the Script you are recording very "
              "confusing to follow. The Script file will be found in:\r\n\r\n" +
                  scripts + "\r\n\r\nSUFFIX\r\n\r\n" + restartNote + kPressLines);
}

TEST_F(ResetTest, IsRefusedWhileAScriptPlaysAndSilentlyWhileCopiesRun) {
    // While a script plays (mode 2) the reset is refused with an OK-only message.
    setLevelAndMode(2, 2);
    answer = vbNo;
    EXPECT_FALSE(FormUserResetPG(workshop));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].buttons, vbOKOnly);
    EXPECT_EQ(asked[0].prompt,
              "You cannot reset QUOVIX while playing a Script\r\n\r\nPlease close down and start again");

    setLevelAndMode(2, 0);
    // With two copies running, the reset is declined silently: nothing is asked and nothing is
    // recorded.
    NavigationHooks twoCopies;
    twoCopies.copiesRunning = [] { return 2; };
    installNavigationHooks(twoCopies);
    EXPECT_FALSE(FormUserResetPG(workshop));
    EXPECT_EQ(asked.size(), 1u) << "nothing asked";
    EXPECT_TRUE(recorded.empty());
}

}  // namespace
}  // namespace quovix::test

#include "NavigationTest.moc"
