// Texts typed in the Library window, saved from the program's own start, and the program started again on
// the same data root: the start goes on (its check reads the records as they were written) and the Library
// shows them as typed. A comment whose Windows-1252 bytes would read as UTF-8 ("CAFÉ–BAR" is C9 96), and
// comments and names that Windows-1252 cannot hold; what would break a record's line is refused as the
// user's to take out, naming it.

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "common/DataRoot.h"
#include "common/FileStore.h"
#include "factory/frmFactory.h"
#include "library_editor/frmLibrary.h"
#include "shell/ShellRoadSupport.h"

namespace quovix::test {
namespace {

namespace fs = std::filesystem;

constexpr int kObjects = 1;
constexpr int kProperties = 2;
constexpr int kName = 2;              // the Library's column of a record's complete name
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
        listKind(library, kProperties);
        return library;
    }
    static void listKind(FrmLibrary& library, int kind) {
        QTest::mouseClick(&library.optMode[kind], Qt::LeftButton);
        EXPECT_EQ(strLibraryModeGP, kind == kObjects ? "OBJECTS" : "PROPERTIES");
    }
    // The record's row clicked, the box's text typed (or pasted) over and the green button pressed.
    static void typeAndSave(FrmLibrary& library, const std::string& id, int box, const QString& text,
                            bool pasted = false) {
        clickRow(library.Grid1, id);
        ASSERT_TRUE(library.cmdContinue.isEnabled());
        library.txtCurrent[box].selectAll();
        if (pasted) {
            library.txtCurrent[box].setFocus();
            library.txtCurrent[box].insert(text);  // as a paste puts it in, characters no key types among it
        } else {
            typeInto(library.txtCurrent[box], text);
        }
        QTest::mouseClick(&library.cmdContinue, Qt::LeftButton);
    }
    // The cell as the list shows it to the user.
    static std::string cell(FrmLibrary& library, const std::string& id, int col) {
        ui::FlexGrid& grid = library.Grid1;
        const int row = rowOf(grid, id);
        if (row >= grid.grid().Rows()) return "no row " + id;
        return grid.model()->data(grid.model()->index(row - 1, col)).toString().toStdString();
    }
    // The program ended and started again on the same data root: the start goes on and says no problem.
    void startAgain() {
        const std::size_t before = advices.size();
        try {
            restartProgram();
        } catch (const MainTestStop&) {
        }
        EXPECT_FALSE(endedWith.has_value()) << "the start ended";
        EXPECT_EQ(problemsAdvised(before), std::vector<std::string>{});
    }
    // The message boxes shown since `from`.
    static std::vector<std::string> boxesShown(std::size_t from) {
        std::vector<std::string> texts;
        const auto& shown = ui::modalTranscript();
        for (std::size_t i = from; i < shown.size(); ++i) {
            if (shown[i].window == QStringLiteral("MsgBox")) texts.push_back(shown[i].text.toStdString());
        }
        return texts;
    }
    static int rowOf(ui::FlexGrid& grid, const std::string& id) {
        int row = 1;
        while (row < grid.grid().Rows() && grid.grid().TextMatrix(row, 1) != id) ++row;
        return row;
    }
    // Typed as a keyboard types it: one key event for each character, letters beyond ASCII among them and
    // an emoji as its one character (both halves of its UTF-16 pair).
    static void typeInto(QWidget& box, const QString& text) {
        box.setFocus();
        for (const char32_t codePoint : text.toUcs4()) {
            const QString character = QString::fromUcs4(&codePoint, 1);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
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
    typeAndSave(library, "200-000-001", kPropertyComments, typed);
    ASSERT_EQ(problemsAdvised(), std::vector<std::string>{});
    const fs::path record = dataPath({"Library", "Properties", "Property 200-000-001.qtxt"});
    EXPECT_NE(readTextFile(record).find(typed.toStdString() + "\r\n"), std::string::npos);

    startAgain();
    EXPECT_EQ(cell(propertiesInTheLibrary(), "200-000-001", kPropertyComments), typed.toStdString());
}

TEST_F(LibraryTextRoad, CommentsAndNamesWindows1252CannotHoldAreShownAsTypedAfterTheNextStart) {
    const QString comment = QString::fromUtf8("na\u00EFve \u2013 \u65E5\u672C\u8A9E \u2713 \U0001F600");
    const QString propertyName = QString::fromUtf8("\u03A9mega \u0141\u00F3d\u017A e\u0301 \u65E5\u672C");
    const QString objectName = QString::fromUtf8("\u041F\u0440\u0438\u0432\u0435\u0442 Ball \U0001F600");
    const std::size_t boxesBefore = ui::modalTranscript().size();
    FrmLibrary& library = propertiesInTheLibrary();
    typeAndSave(library, "200-000-001", kPropertyComments, comment);
    typeAndSave(library, "200-000-002", kName, propertyName);
    listKind(library, kObjects);
    typeAndSave(library, "300-000-003", kName, objectName);
    ASSERT_EQ(problemsAdvised(), std::vector<std::string>{});
    ASSERT_EQ(boxesShown(boxesBefore), std::vector<std::string>{});

    const std::size_t before = advices.size();
    startAgain();
    FrmLibrary& again = propertiesInTheLibrary();
    EXPECT_EQ(cell(again, "200-000-001", kPropertyComments), comment.toStdString());
    EXPECT_EQ(cell(again, "200-000-002", kName), propertyName.toStdString());
    listKind(again, kObjects);
    EXPECT_EQ(cell(again, "300-000-003", kName), objectName.toStdString());

    // The Library's content check before the Factory passes them too.
    continueFromReception(kReceptionFactory);
    EXPECT_FALSE(blnFatalErrorGP);
    EXPECT_TRUE(frmFactory().Visible());
    EXPECT_EQ(problemsAdvised(before), std::vector<std::string>{});
}

// A comment pasted with a character no record line can hold is refused in a box naming it, the invisible one
// by its code; nothing is saved and the box keeps the comment for the user to mend.
TEST_F(LibraryTextRoad, ACommentPastedWithControlCharactersIsRefusedNamingThem) {
    const QString typed = QString::fromUtf8("na\u00EFve\u0090 one\ttwo");
    FrmLibrary& library = propertiesInTheLibrary();
    const fs::path record = dataPath({"Library", "Properties", "Property 200-000-001.qtxt"});
    const std::string stored = readFileBytes(record);
    const std::size_t from = ui::modalTranscript().size();
    typeAndSave(library, "200-000-001", kPropertyComments, typed, true);

    EXPECT_EQ(problemsAdvised(), std::vector<std::string>{});
    const std::vector<std::string> boxes = boxesShown(from);
    ASSERT_EQ(boxes.size(), 1u) << ::testing::PrintToString(boxes);
    EXPECT_EQ(
        boxes[0].rfind("The Comments 'na\xC3\xAFve<U+0090> one<TAB>two' must NOT contain U+0090 or TAB", 0),
        0u)
        << boxes[0];
    EXPECT_EQ(readFileBytes(record), stored);
    EXPECT_EQ(library.txtCurrent[kPropertyComments].Text(), typed);
    EXPECT_NE(cell(library, "200-000-001", kPropertyComments), typed.toStdString());
}

}  // namespace
}  // namespace quovix::test
