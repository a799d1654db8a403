/*
 * Checks the list of developer windows: each opens by its name whatever the case and shows its
 * expected caption, unknown names open nothing, and every listed name appears in the usage text.
 * The second test clicks every End button that exists and counts the fixture's exits against the
 * clicks. The third installs the developer tools services, then checks that End leaves its window
 * hidden and that advice is shown as a plain message box.
 */
#include <QTest>

#include "DevtoolsTestSupport.h"
#include "devtools/DeveloperWindows.h"
#include "devtools/frmCommsServer.h"
#include "ui/Controls.h"

namespace quovix::test {
namespace {

using DeveloperWindowsTest = DevtoolsTest;

TEST_F(DeveloperWindowsTest, EachWindowOpensByItsNameWhateverTheCase) {
    // Each pair is a typed name and its expected caption; the mixed case of the names shows that
    // matching ignores case.
    const std::pair<const char*, const char*> windows[] = {{"frmCommsClient", "Client"},
                                                           {"FRMBLOGGENERATOR", "Form1"},
                                                           {"frmmarkdata1", "MarkData1"},
                                                           {"frmMarkData2", "MarkData2"},
                                                           {"frmWatermark", "Watermark"},
                                                           {"frmPaint", "frmPaint"},
                                                           {"frmDilettante", "Query by File Extension"},
                                                           {"frmDummy", "QUOVIX\u00AE Dummy"}};
    for (const auto& [typed, caption] : windows) {
        ui::QuovixForm* window = openDeveloperWindow(QString::fromLatin1(typed));
        ASSERT_NE(window, nullptr) << typed;
        EXPECT_EQ(window->Name().compare(QString::fromLatin1(typed), Qt::CaseInsensitive), 0);
        EXPECT_TRUE(window->isVisible()) << typed;
        EXPECT_EQ(window->Caption(), QString::fromUtf8(caption));  // a blank one takes the pattern
    }
    // The Client opens the Server too.
    ui::QuovixForm* server = ui::QuovixForm::findLoaded(QStringLiteral("frmCommsServer"));
    ASSERT_NE(server, nullptr);
    EXPECT_TRUE(server->isVisible());
    EXPECT_EQ(server->Caption(), QStringLiteral("Server"));

    // A name not in the list gives nullptr rather than a window.
    EXPECT_EQ(openDeveloperWindow(QStringLiteral("frmOffice")), nullptr);
    EXPECT_EQ(developerWindowNames().size(), 8);
    for (const QString& name : developerWindowNames()) EXPECT_TRUE(developerToolsUsage().contains(name));
}

TEST_F(DeveloperWindowsTest, EveryEndTakesTheProgramsWayOut) {
    int ends = 0;
    for (const QString& name : developerWindowNames()) {
        ui::QuovixForm* window = openDeveloperWindow(name);
        auto* end = dynamic_cast<ui::CommandButton*>(window->control(QStringLiteral("cmdEnd")));
        // The association query and the dummy have no End.
        const bool hasEnd = name != QStringLiteral("frmDilettante") && name != QStringLiteral("frmDummy");
        EXPECT_EQ(end != nullptr, hasEnd) << name.toStdString();
        if (end) {
            end->click();
            ++ends;
            EXPECT_EQ(exits, ends) << name.toStdString();
        }
    }
    // The server's End, reached outside the list, takes the same way out, making one exit more
    // than the listed ends.
    frmCommsServer().cmdEnd.click();
    EXPECT_EQ(exits, ends + 1);
    EXPECT_EQ(ends, 6);
}

TEST_F(DeveloperWindowsTest, TheProgramsWayOutHidesItsWindows) {
    installDeveloperToolsServices();
    ui::QuovixForm* paint = openDeveloperWindow(QStringLiteral("frmPaint"));
    // With the services installed, End is expected to hide the window.
    dynamic_cast<ui::CommandButton*>(paint->control(QStringLiteral("cmdEnd")))->click();
    EXPECT_FALSE(paint->isVisible());
    // Advice (from the error logger) comes as a plain message box.
    hooks::advice({"Continue", "Error Log", "Print", "Something went wrong", 113, "Error Logger", false});
    // The message box shows the advice's fourth field, its description text.
    EXPECT_EQ(messages().back(), QStringLiteral("Something went wrong"));
}

}  // namespace
}  // namespace quovix::test
