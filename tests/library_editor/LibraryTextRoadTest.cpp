// A comment typed in the Library window whose Windows-1252 bytes would read as UTF-8 ("CAFÉ–BAR" is C9 96),
// saved from the program's own start, and the program started again on the same data root: the start
// goes on (its check reads the record as it was written) and the Library shows the comment as typed.

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "common/DataRoot.h"
#include "common/FileStore.h"
#include "library_editor/frmLibrary.h"
#include "shell/ShellRoadSupport.h"

namespace quovix::test {
namespace {

namespace fs = std::filesystem;

constexpr int kProperties = 2;
constexpr int kPropertyComments = 9;  // the Library's column of a Property's comment

class LibraryTextRoad : public ShellRoadTest {
protected:
    void SetUp() override {
        ShellRoadTest::SetUp();
        runWithTheProgramsLogger();
    }

    // The Library opened from Reception with its Properties listed.
    static FrmLibrary& propertiesInTheLibrary() {
        continueFromReception(kReceptionLibrary);
        FrmLibrary& library = frmLibrary();
        EXPECT_TRUE(library.isVisible());
        QTest::mouseClick(&library.optMode[kProperties], Qt::LeftButton);
        EXPECT_EQ(strLibraryModeGP, "PROPERTIES");
        return library;
    }
    static int rowOf(ui::FlexGrid& grid, const std::string& id) {
        int row = 1;
        while (row < grid.grid().Rows() && grid.grid().TextMatrix(row, 1) != id) ++row;
        return row;
    }
    // Typed as a keyboard types it: one key event for each character, letters beyond ASCII among them.
    static void typeInto(QWidget& box, const QString& text) {
        box.setFocus();
        for (const QChar character : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
            QApplication::sendEvent(&box, &press);
            QApplication::sendEvent(&box, &release);
        }
    }
    static void clickRow(ui::FlexGrid& grid, const std::string& id) {
        const QRect cell = grid.visualRect(grid.model()->index(rowOf(grid, id) - 1, 2));
        ASSERT_TRUE(cell.isValid()) << id;
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }
};

TEST_F(LibraryTextRoad, ACommentSavedAsCafeBarIsShownAfterTheNextStart) {
    const QString typed = QString::fromUtf8(
        "CAF\xC3\x89\xE2\x80\x93"
        "BAR");  // CAFÉ–BAR
    FrmLibrary& library = propertiesInTheLibrary();
    clickRow(library.Grid1, "200-000-001");
    ASSERT_TRUE(library.cmdContinue.isEnabled());
    library.txtCurrent[kPropertyComments].selectAll();
    typeInto(library.txtCurrent[kPropertyComments], typed);
    QTest::mouseClick(&library.cmdContinue, Qt::LeftButton);
    ASSERT_EQ(problemsAdvised(), std::vector<std::string>{});
    const fs::path record = dataPath({"Library", "Properties", "Property 200-000-001.qtxt"});
    EXPECT_NE(readTextFile(record).find(typed.toStdString() + "\r\n"), std::string::npos);

    const std::size_t before = advices.size();
    try {
        restartProgram();
    } catch (const MainTestStop&) {
    }
    EXPECT_FALSE(endedWith.has_value()) << "the start ended";
    EXPECT_EQ(problemsAdvised(before), std::vector<std::string>{});

    FrmLibrary& again = propertiesInTheLibrary();
    ui::FlexGrid& grid = again.Grid1;
    const int row = rowOf(grid, "200-000-001");
    ASSERT_LT(row, grid.grid().Rows());
    EXPECT_EQ(grid.grid().TextMatrix(row, kPropertyComments), typed.toStdString());
}

}  // namespace
}  // namespace quovix::test
