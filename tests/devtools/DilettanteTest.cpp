/*
 * Drives the frmDilettante and frmDummy developer windows through their own controls and checks
 * what they show. answerFor types an extension into the association window, sets the ignore-user
 * box and presses Query, then returns what the answer box holds. Most queries run against fake
 * associations, but one test writes real desktop files with writeText under the XDG folders and
 * installs a QtFileAssociations in place of the fakes. The other tests check the association
 * window's size limits and the dummy window's load message and its ways of closing.
 */
#include <QTest>
#include <cstdlib>
#include <fstream>

#include "DevtoolsTestSupport.h"
#include "devtools/DeveloperWindows.h"
#include "devtools/frmDilettante.h"
#include "devtools/frmDummy.h"
#include "platform/FakeFileAssociations.h"
#include "platform/FakeServices.h"
#include "platform/QtFileAssociations.h"

namespace quovix::test {
namespace {

namespace fs = std::filesystem;

using DilettanteTest = DevtoolsTest;

// Missing parent folders are made first, so a path several levels deep under a fresh test folder
// can be written in one call; an existing file is overwritten.
void writeText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Each call reuses the loaded window, so the text and check box left by the previous call are
// overwritten before Query is pressed; ignoreUser maps to the box's value 1 or 0.
QString answerFor(const QString& typed, bool ignoreUser = false) {
    FrmDilettante& window = frmDilettante();
    window.txtExt.setText(typed);
    window.chkIgnoreHKCU.setValue(ignoreUser ? 1 : 0);
    window.cmdQuery.click();
    return window.txtAssociation.Text();
}

TEST_F(DilettanteTest, TheExtensionIsAskedAboutWithOrWithoutItsFullStop) {
    platform::fakes().associations.otherPrograms[".txt"] = "/usr/bin/editor";
    openDeveloperWindow(QStringLiteral("frmDilettante"));
    for (const char* typed : {"txt", ".txt", "  txt  "})
        EXPECT_EQ(answerFor(QString::fromLatin1(typed)), "/usr/bin/editor");
    // Counting queries before the bad inputs shows that an empty, slash-holding or blank extension
    // is answered with an empty string without the association service being asked.
    const int queries = platform::fakes().associations.programQueries;
    for (const char* typed : {"", "a/b", "   "}) EXPECT_EQ(answerFor(QString::fromLatin1(typed)), QString());
    EXPECT_EQ(platform::fakes().associations.programQueries, queries);
    EXPECT_TRUE(frmDilettante().txtAssociation.isReadOnly());
    EXPECT_EQ(frmDilettante().txtExt.font().family(), QStringLiteral("Tahoma"));
}

// The desktop's own files: the system sends ".dvt" files to one program,
// the user's mimeapps.list to another.
TEST_F(DilettanteTest, IgnoringPerUserSettingsChangesTheAnswer) {
    const fs::path system = folderFor("system");
    // The per-user data and config homes come from the environment the test runs in, so the user's
    // own files land where the desktop lookup reads them.
    const fs::path dataHome = std::getenv("XDG_DATA_HOME");
    const fs::path configHome = std::getenv("XDG_CONFIG_HOME");
    writeText(system / "data/mime/globs2", "50:text/x-devtools-test:*.dvt\n");
    writeText(system / "data/applications/system-viewer.desktop",
              "[Desktop Entry]\nType=Application\nName=Viewer\nExec=/usr/bin/system-viewer %f\n");
    writeText(system / "data/applications/mimeinfo.cache",
              "[MIME Cache]\ntext/x-devtools-test=system-viewer.desktop;\n");
    writeText(dataHome / "applications/my-viewer.desktop",
              "[Desktop Entry]\nType=Application\nName=Mine\nExec=/home/me/bin/my-viewer %f\n");
    writeText(configHome / "mimeapps.list",
              "[Default Applications]\ntext/x-devtools-test=my-viewer.desktop;\n");
    // Pointing the system search folders at the test's own copies keeps the host's real
    // associations out of the answer.
    setenv("XDG_DATA_DIRS", (system / "data").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (system / "config").c_str(), 1);
    // The lookup is a local object installed by address, so it has to outlive every query below.
    platform::QtFileAssociations associations;
    platform::install({.associations = &associations});

    openDeveloperWindow(QStringLiteral("frmDilettante"));
    // With the per-user box unchecked, the user's mimeapps.list wins over the system cache, and
    // only the program path is answered, without the %f from its Exec line.
    EXPECT_EQ(answerFor(QStringLiteral(".dvt")), QStringLiteral("/home/me/bin/my-viewer"));
    EXPECT_EQ(answerFor(QStringLiteral(".dvt"), true), QStringLiteral("/usr/bin/system-viewer"));

    // The user files and the overridden variables are removed so that later tests do not pick them
    // up.
    fs::remove(configHome / "mimeapps.list");
    fs::remove(dataHome / "applications/my-viewer.desktop");
    unsetenv("XDG_DATA_DIRS");
    unsetenv("XDG_CONFIG_DIRS");
}

TEST_F(DilettanteTest, TheHeightIsHeldAndTheWidthHasALeast) {
    FrmDilettante& window =
        *static_cast<FrmDilettante*>(openDeveloperWindow(QStringLiteral("frmDilettante")));
    // Height and Width read twips while resize takes pixels: 800 pixels wide reads as 12000 twips,
    // which is 15 twips per pixel, and the height stays at 1935 whatever is asked.
    EXPECT_EQ(window.Height(), 1935);
    EXPECT_EQ(window.Width(), 6435);
    window.resize(800, 300);
    EXPECT_EQ(window.Height(), 1935);
    EXPECT_EQ(window.Width(), 12000);
    const int inner = window.width();
    EXPECT_EQ(window.txtAssociation.x(), 4);
    // The answer box sits 4 pixels in from each side, so it follows the window's inner width after
    // each resize.
    EXPECT_EQ(window.txtAssociation.width(), inner - 8);
    // 200 pixels would be 3000 twips, below the least width, so the width is raised back to 6435.
    window.resize(200, 100);
    EXPECT_EQ(window.Width(), 6435);
    EXPECT_EQ(window.Height(), 1935);
    EXPECT_EQ(window.txtAssociation.width(), window.width() - 8);
}

TEST_F(DilettanteTest, TheDummyAnnouncesItsLoadAndEscapeClosesIt) {
    FrmDummy& dummy = *static_cast<FrmDummy*>(openDeveloperWindow(QStringLiteral("frmDummy")));
    EXPECT_EQ(messages(), std::vector<QString>{QStringLiteral("Here in Form_Load")});
    EXPECT_EQ(dummy.lblTitle.Caption(), QStringLiteral("Welcome to the QUOVIX Office"));
    EXPECT_TRUE(
        dummy.lblExplanation.Caption().contains(QStringLiteral("stored for you in the settings store.")));
    // With no close button on its frame, the dummy is left by Escape or by the desktop's close
    // request.
    EXPECT_FALSE(dummy.windowFlags() & Qt::WindowCloseButtonHint);
    QTest::keyClick(&dummy, Qt::Key_Escape);
    EXPECT_FALSE(dummy.isLoaded());
    // Escape also unloads the form, so the next open below makes a new one.
    EXPECT_EQ(ui::QuovixForm::findLoaded(QStringLiteral("frmDummy")), nullptr);

    // The desktop's close request closes it too.
    FrmDummy& again = *static_cast<FrmDummy*>(openDeveloperWindow(QStringLiteral("frmDummy")));
    EXPECT_TRUE(again.close());
    EXPECT_FALSE(again.isLoaded());
}

}  // namespace
}  // namespace quovix::test
