// The Library editor window on the offscreen platform, driven as a user
// drives it: mouse clicks on its options, grid rows and buttons, typing into
// its edit boxes, keys and resizing.

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "forms/prjGeneralNavigation.h"
#include "library/StorageTestSupport.h"
#include "library/prjGridVetting.h"
#include "library/prjLibrary.h"
#include "library/prjLibraryLookups.h"
#include "library_editor/LibraryGridLayouts.h"
#include "library_editor/LibraryModelSupport.h"
#include "library_editor/LibraryStateForTests.h"
#include "library_editor/frmLibrary.h"
#include "support/QtTestSupport.h"
#include "ui/Colours.h"
#include "ui/ModalHelper.h"

namespace quovix::test {
namespace {

// A fresh data root holding the small Library beside the test program, the
// name rules and lists built as start-up builds them, advice and questions
// recorded, and the window's model on a fixed clock with no real waits.
class FrmLibraryTest : public ::testing::Test {
protected:
    // The data root is named "ui." plus the running test's name, so each test works on its own
    // copy. The Library is started into it before any hook or model service is installed.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = useFreshDataRoot(std::string("ui.") + info->name());
        startLibraryFrom(libraryEditorFixture(), root);
        // The sink records every question asked. An OK-only question, or any question once the
        // deque is empty, gets vbOK without using up a queued answer. Other questions take answers
        // from the front, so a test queues them in the order the window will ask.
        hooks::setQuestionSink([this](const QuestionRequest& request) {
            questions.push_back(request);
            if (request.buttons == vbOKOnly || answers.empty()) return static_cast<int>(vbOK);
            const int answer = answers.front();
            answers.pop_front();
            return answer;
        });
        LibraryModelServices services;
        // The level is read through this lambda at each call, so a test that changes level between
        // key presses, as the Escape test does, is seen at the next advice.
        services.adviceLevel = [this] { return level; };
        services.delay = [](long) {};
        services.now = [] { return DateTime{2024, 5, 6, 7, 8, 9}; };
        // The services are installed on frmLibrary() without showing it, which is why the first
        // window test can still find the Library hidden.
        frmLibrary().installModelServices(services);
    }

    // Forms are unloaded first, then the modal script and the shared navigation, Library, editor,
    // name-list and grid-vetting state are cleared, so the next SetUp starts with none of this
    // test's leftovers.
    void TearDown() override {
        ui::QuovixForm::unloadAll();
        ui::clearModalScript();
        resetNavigationState();
        resetLibrarySharedState();
        resetLibraryEditorState();
        resetLibraryNameLists();
        resetGridVetting();
    }

    // The Library as every road shows it: loaded, then shown, maximised.
    static FrmLibrary& form() {
        // Processing events after Show lets the maximised size and the layout settle before a test
        // reads any geometry.
        FrmLibrary& library = frmLibrary();
        library.Show();
        QCoreApplication::processEvents();
        return library;
    }

    // A user's click on the option, row or button.
    static void click(QWidget& widget) { QTest::mouseClick(&widget, Qt::LeftButton); }
    // Grid rows count from 1, with row 0 the header, but the view's model has no header row, hence
    // row - 1. Column 2 by default is the one that shows the name. A failing ASSERT here returns
    // only from this helper, not from the test.
    static void clickRow(ui::FlexGrid& grid, int row, int col = 2) {
        const QRect cell = grid.visualRect(grid.model()->index(row - 1, col));
        ASSERT_TRUE(cell.isValid()) << "row " << row;
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }
    // The search starts at row 1 and matches the ID in column 1. It returns 0 when the ID is
    // absent, which callers check with ASSERT_GT before clicking.
    static int rowOf(ui::FlexGrid& grid, const std::string& id) {
        for (int row = 1; row < grid.grid().Rows(); ++row) {
            if (grid.grid().TextMatrix(row, 1) == id) return row;
        }
        return 0;
    }
    // What the grid's view shows in a data cell.
    static QString shownCell(ui::FlexGrid& grid, int row, int col) {
        // Like clickRow, this maps grid row r to view row r - 1, so it reads what the user sees
        // rather than the grid's text matrix.
        return grid.model()->data(grid.model()->index(row - 1, col)).toString();
    }
    static void typeInto(ui::TextBox& box, const QString& text) {
        // Focus, then select all, so the typed text replaces the box's whole content instead of
        // going in at the cursor.
        box.setFocus();
        box.selectAll();
        QTest::keyClicks(&box, text);
    }

    std::vector<std::string> adviceReferences() const {
        std::vector<std::string> references;
        // These are the calledFrom references of the shown advice, in the order the advice was
        // shown.
        for (const AdviceRequest& request : advice.shown) references.push_back(request.calledFrom);
        return references;
    }

    std::filesystem::path root;
    AdviceRecorder advice;  // its end resets every hook
    std::vector<QuestionRequest> questions;
    std::deque<int> answers;  // answers to questions; OK when none is left
    int level = 2;            // Expert: no explanations
};

TEST(LibraryActionColumnsTest, ThreeColumnsOfFourFillTheFrame) {
    // The lefts step by width plus gap: 200, 200 + 4205 + 150 = 4555, then 4555 + 4355 = 8910.
    // 13215 is also the button frame's recorded width in the resize test.
    const LibraryActionColumns designed = libraryActionColumns(13215);
    EXPECT_EQ(designed.width, 4205);
    EXPECT_EQ(designed.gap, 150);
    EXPECT_EQ(designed.lefts, (std::array<long, 3>{200, 4555, 8910}));
    // 10000 / 3 - 200 = 3133.33 -> 3133; (10000 - 9399) / 4 = 150.25 -> 150.
    const LibraryActionColumns narrow = libraryActionColumns(10000);
    EXPECT_EQ(narrow.width, 3133);
    // With width 3133 and gap 150: 200, 200 + 3283 = 3483, then 3483 + 3283 = 6766.
    EXPECT_EQ(narrow.lefts, (std::array<long, 3>{200, 3483, 6766}));
}

TEST_F(FrmLibraryTest, LoadingShowsNothingAndAShowIsTheDesignedWindowMaximised) {
    // Only loading the form here, not showing it.
    EXPECT_FALSE(frmLibrary().Visible()) << "the content vetting works on a Library no one sees";
    FrmLibrary& library = form();
    EXPECT_TRUE(library.Visible());
    EXPECT_TRUE(library.isMaximized());
    EXPECT_EQ(library.Caption(), QString::fromUtf8("QUOVIX\u00AE Library"));
    EXPECT_EQ(library.lblTitle.Caption(), kLibraryWelcomeTitle);
    EXPECT_FALSE(library.Frame1.Visible());
    EXPECT_FALSE(library.Frame4.Visible());

    // The captions must match exactly, including the leading space before PROPERTIES.
    const char* kinds[] = {"METHODS (600 --> )", "OBJECTS (300 --> )", " PROPERTIES (200 --> )",
                           "ENVIRONMENTS (100 --> )"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(library.optMode[i].Caption(), kinds[i]) << i;
        EXPECT_TRUE(library.optMode[i].Visible()) << i;
        EXPECT_FALSE(library.optMode[i].Value()) << i;
    }
    // The dummy kind option exists but stays hidden, and the dummy action keeps its caption.
    EXPECT_FALSE(library.optMode[kLibraryDummyKind].Visible());
    EXPECT_EQ(library.optAction[kLibraryDummyAction].Caption(), "THIS IS A NEEDED DUMMY");

    const std::pair<ui::CommandButton*, const char*> buttons[] = {{&library.cmdContinue, "Continue"},
                                                                  {&library.cmdInformation, "Information"},
                                                                  {&library.cmdReset, "Reset this Form"},
                                                                  {&library.cmdEnd, "End QUOVIX"}};
    for (const auto& [button, caption] : buttons) {
        EXPECT_EQ(button->Caption(), caption);
        EXPECT_EQ(button->Container(), &library.FrameButtons);
    }
    // Frame2 waits just above the button frame, where the intro look puts it.
    EXPECT_EQ(library.Frame2.Top(), library.modeFrameTopLow());
    EXPECT_NEAR(library.Frame2.Top() + library.Frame2.Height(), library.FrameButtons.Top() - 50, 15);
    // The two tops must differ, or the intro and working looks could not be told apart by Frame2's
    // position.
    EXPECT_NE(library.modeFrameTopDesigned(), library.modeFrameTopLow());
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(FrmLibraryTest, IntroAndWorkingLooks) {
    FrmLibrary& library = form();
    // Asks for the intro look explicitly: image shown, working frames hidden, Continue disabled,
    // kinds in the intro green.
    library.LibraryShowState(true);
    EXPECT_TRUE(library.Image1.Visible());
    for (ui::Frame* frame : {&library.Frame1, &library.Frame3, &library.Frame4}) {
        EXPECT_FALSE(frame->Visible()) << frame->Name().toStdString();
    }
    EXPECT_FALSE(library.cmdContinue.isEnabled());
    EXPECT_EQ(library.optMode[0].BackColor(), static_cast<long>(kLibraryIntroGreen));
    EXPECT_EQ(library.Frame2.Top(), library.modeFrameTopLow());

    // Clicking a kind switches to the working look. Frame2 moves back to its designed top, and
    // only the chosen kind takes the selected colour.
    click(library.optMode[2]);
    EXPECT_FALSE(library.Image1.Visible());
    for (ui::Frame* frame : {&library.Frame1, &library.Frame3, &library.Frame4}) {
        EXPECT_TRUE(frame->Visible()) << frame->Name().toStdString();
    }
    EXPECT_EQ(library.Frame2.Top(), library.modeFrameTopDesigned());
    EXPECT_EQ(library.lblTitle.Caption(), "Carry out Operations on Library PROPERTIES");
    EXPECT_EQ(library.optMode[2].BackColor(), ui::colourSelected);
    EXPECT_EQ(library.optMode[0].BackColor(), ui::vbButtonFace);
    // The kind's four actions, AMEND chosen, no record yet.
    for (int i = 0; i <= kLibraryDummyAction; ++i) EXPECT_EQ(library.optAction[i].Visible(), i < 4) << i;
    EXPECT_TRUE(library.optAction[1].Value());
    EXPECT_EQ(library.Frame4.Caption(), "  Please select a PROPERTY to AMEND from the Library above  ");
    // Five rows: the header row and four data rows.
    EXPECT_EQ(library.Grid1.grid().Rows(), 5);
    EXPECT_TRUE(recordedErrors().empty());
}

// The whole edit: the kind, the record, the new name and comment, Continue.
TEST_F(FrmLibraryTest, AmendsAnObjectThroughTheWindow) {
    FrmLibrary& library = form();
    library.LibraryShowState(true);
    // The file is read before the edit so the archived copy can be compared with it byte for byte.
    const std::string before = fileBytes(root / "Library" / "Objects" / "Object 300-000-005.qtxt");
    ASSERT_FALSE(before.empty());

    click(library.optMode[1]);
    ASSERT_EQ(strLibraryModeGP, "OBJECTS");
    const int row = rowOf(library.Grid1, "300-000-005");
    ASSERT_GT(row, 0);
    // Selecting the record fills the edit boxes, enables Continue in the act-next colour, and
    // shows the Object's properties in Grid2.
    clickRow(library.Grid1, row);

    EXPECT_EQ(library.Frame4.Caption(),
              "  Please change the Text Boxes above and then PRESS the GREEN Button below to AMEND the "
              "Description of 'Red Ball' in the Library  ");
    EXPECT_TRUE(library.cmdContinue.isEnabled());
    EXPECT_EQ(library.cmdContinue.BackColor(), ui::colourActNext);
    EXPECT_EQ(library.txtCurrent[1].Text(), "300-000-005");
    EXPECT_EQ(library.txtCurrent[2].Text(), "Red Ball");
    // The ID box is locked, so an amend cannot change the record's ID.
    EXPECT_TRUE(library.txtCurrent[1].Locked());
    // The Object's properties and methods are shown under it.
    EXPECT_TRUE(library.Grid2.isVisibleTo(&library));
    EXPECT_EQ(library.lblGrid2.Caption(), "Properties of ID 300-000-005");

    typeInto(library.txtCurrent[2], QStringLiteral("Green Ball"));
    // The short name is filled in by the window from the typed name. The test pins only its length
    // and expects it stored trimmed.
    const QString shortName = library.txtCurrent[3].Text();
    EXPECT_EQ(shortName.size(), 7) << shortName.toStdString();
    typeInto(library.txtCurrent[6], QStringLiteral("A shiny ball"));
    click(library.cmdContinue);

    const std::string saved = fileBytes(root / "Library" / "Objects" / "Object 300-000-005.qtxt");
    // The stored fields in order are ID, name, short name, "Toy", the stamp from the fixed clock,
    // and the comment, followed by the property and method lists, which the amend leaves
    // unchanged.
    EXPECT_EQ(saved, storedRecordText({{"300-000-005", "Green Ball", shortName.trimmed().toStdString(), "Toy",
                                        "2024-05-06@07.08", "A shiny ball"},
                                       {"200-000-001,12.5", "200-000-002,3"},
                                       {"600-000-001,0", "600-000-022,2"}}));
    // The old record went to the archive first.
    std::vector<std::string> archived;
    // The whole archive tree is walked, so the test holds whatever folders the archive uses. It
    // expects exactly one file, equal to the record as it was before.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Library" / "Archives")) {
        if (entry.is_regular_file()) archived.push_back(fileBytes(entry.path()));
    }
    EXPECT_EQ(archived, std::vector<std::string>{before});
    const auto references = adviceReferences();
    EXPECT_NE(std::find(references.begin(), references.end(), "JDHSDJHD"), references.end());
    // The list shows the new name.
    const int amended = rowOf(library.Grid1, "300-000-005");
    EXPECT_EQ(shownCell(library.Grid1, amended, 2), "Green Ball");
    EXPECT_TRUE(recordedErrors().empty());
}

// The combo box stands in for the seventh edit box while a class-22 Method
// waits for its secondary object; the choice is saved at once.
TEST_F(FrmLibraryTest, ChoosesASecondaryObjectInTheComboBox) {
    FrmLibrary& library = form();
    click(library.optMode[1]);
    click(library.optAction[5]);
    clickRow(library.Grid1, rowOf(library.Grid1, "300-000-005"));
    ASSERT_TRUE(library.Grid2.isVisibleTo(&library));
    EXPECT_FALSE(library.cmbSecondaryObject.isVisibleTo(&library));

    // Column 6 is the one the combo box replaces, so the combo's left is expected at Grid2's left
    // plus txtCurrent[6]'s offset from txtCurrent[0].
    clickRow(library.Grid2, rowOf(library.Grid2, "600-000-022"), 6);
    ui::ComboBox& combo = library.cmbSecondaryObject;
    ASSERT_TRUE(combo.isVisibleTo(&library));
    EXPECT_FALSE(library.txtCurrent[6].isVisibleTo(&library));
    EXPECT_EQ(combo.Text(), "Choose 2nd Object");
    EXPECT_EQ(combo.ListCount(), 7);
    EXPECT_EQ(combo.BackColor(), ui::colourActNext);
    EXPECT_NEAR(combo.Left(),
                library.Grid2.Left() + library.txtCurrent[6].Left() - library.txtCurrent[0].Left(), 15);

    combo.setFocus();
    QTest::keyClicks(&combo, QStringLiteral("3"));
    EXPECT_EQ(
        fileBytes(root / "Library" / "Objects" / "Object 300-000-005.qtxt"),
        storedRecordText({{"300-000-005", "Red Ball", "RedBall", "Toy", "2017-02-20@09.12", "the comment"},
                          {"200-000-001,12.5", "200-000-002,3"},
                          {"600-000-001,0", "600-000-022,3"}}));
    // Once the choice is made, the act-next colour goes back to the window background.
    EXPECT_EQ(combo.BackColor(), ui::vbWindowBackground);
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(FrmLibraryTest, ResetReturnsToTheIntroLook) {
    FrmLibrary& library = form();
    click(library.optMode[1]);
    clickRow(library.Grid1, rowOf(library.Grid1, "300-000-005"));
    ASSERT_TRUE(library.cmdContinue.isEnabled());

    // Answering Cancel leaves the form as it was: the kind stays chosen and its frame stays shown.
    answers = {vbCancel};
    click(library.cmdReset);
    EXPECT_TRUE(library.optMode[1].Value());
    EXPECT_TRUE(library.Frame1.Visible());

    // Answering No carries the reset through to the intro look.
    answers = {vbNo};
    click(library.cmdReset);
    EXPECT_EQ(library.lblTitle.Caption(), kLibraryResetTitle);
    EXPECT_FALSE(library.cmdContinue.isEnabled());
    EXPECT_EQ(library.cmdContinue.BackColor(), ui::vbButtonFace);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(library.optMode[i].Value()) << i;
        EXPECT_EQ(library.optMode[i].BackColor(), static_cast<long>(kLibraryIntroGreen)) << i;
    }
    EXPECT_TRUE(library.Image1.Visible());
    EXPECT_FALSE(library.Frame1.Visible());
    // The reset clears every kind option but leaves strLibraryModeGP as it was.
    EXPECT_EQ(strLibraryModeGP, "OBJECTS");
    // A kind chosen again loads afresh.
    click(library.optMode[1]);
    EXPECT_TRUE(library.Frame1.Visible());
    EXPECT_EQ(library.lblTitle.Caption(), "Carry out Operations on Library OBJECTS");
}

// After a notified fatal error Escape is refused, with words by advice level.
TEST_F(FrmLibraryTest, EscapeIsRefusedAfterAFatalError) {
    const std::string refusal =
        "Please correct the error notified earlier and then end QUOVIX and re-start. It is not now possible "
        "to "
        "return to Reception";
    const std::string more =
        "\r\n\r\nComprehensive vetting of Method, Object, Property and Environment files takes place ONLY "
        "when "
        "you go from Reception to the Factory or Workshop.\r\n\r\nIf you go straight from Reception to the "
        "Library there is no comprehensive vetting BUT if you examine, say Objects, then all Objects will be "
        "vetted.";
    struct Case {
        int level;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::string text;  // empty: nothing is shown
    };
    // Level 0 shows the short refusal, level 1 adds the longer text, and level 2 shows nothing.
    // Shift+Escape and F1 show nothing at any level.
    const Case cases[] = {
        {0, Qt::Key_Escape, Qt::NoModifier, refusal}, {1, Qt::Key_Escape, Qt::NoModifier, refusal + more},
        {2, Qt::Key_Escape, Qt::NoModifier, ""},      {0, Qt::Key_Escape, Qt::ShiftModifier, ""},
        {1, Qt::Key_F1, Qt::NoModifier, ""},
    };
    FrmLibrary& library = form();
    // The global flag is set directly, as a notified fatal error would leave it.
    blnFatalErrorGP = true;
    for (const Case& test : cases) {
        // Advice is cleared before each case so each count covers only that key press.
        advice.shown.clear();
        level = test.level;
        QTest::keyClick(&library, test.key, test.modifiers);
        if (test.text.empty()) {
            EXPECT_TRUE(advice.shown.empty()) << test.level << " " << test.key;
            continue;
        }
        ASSERT_EQ(advice.shown.size(), 1u) << test.level;
        EXPECT_EQ(advice.shown[0].text, test.text);
        EXPECT_EQ(advice.shown[0].type, 113);
        EXPECT_EQ(advice.shown[0].calledFrom, "KCGAWDSJK");
        // The refusal leaves the window open.
        EXPECT_TRUE(library.Visible());
    }
}

// A resize scales the window's controls from the geometry first recorded, and
// every grid keeps the columns it shows, only wider.
TEST_F(FrmLibraryTest, ResizeScalesControlsAndKeepsEachGridsColumns) {
    FrmLibrary& library = form();
    click(library.optMode[1]);
    clickRow(library.Grid1, rowOf(library.Grid1, "300-000-005"));
    ASSERT_EQ(library.Grid2.grid().Cols(), 8);  // the Object's properties
    ASSERT_EQ(library.Grid3.grid().Cols(), 9);  // the Object's methods

    // Leaving the maximised state first lets the width and height set next become the window's own
    // size.
    library.showNormal();
    library.setWidth(2 * 13680);
    library.setHeight(1.5 * 10665);
    // The new size arrives through events, so the test waits for the width before checking it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return library.Width() == 2 * 13680; }));
    ASSERT_EQ(library.Width(), 2 * 13680);

    // Widths and lefts scale by 2, heights and tops by 1.5, from the recorded geometry. For
    // example, the button frame's 9480 top becomes 14220.
    EXPECT_NEAR(library.FrameButtons.Width(), 2 * 13215, 15);
    EXPECT_NEAR(library.FrameButtons.Left(), 2 * 240, 15);
    EXPECT_NEAR(library.FrameButtons.Height(), 1.5 * 1095, 15);
    EXPECT_NEAR(library.FrameButtons.Top(), 1.5 * 9480, 15);
    EXPECT_NEAR(library.Grid1.Left(), 2 * 1200, 15);
    // Frame2 keeps to the working look at its new designed place.
    EXPECT_NEAR(library.Frame2.Top(), 1.5 * 6840, 15);
    EXPECT_EQ(library.modeFrameTopDesigned(), library.Frame2.Top());
    EXPECT_NEAR(library.modeFrameTopLow(), library.FrameButtons.Top() - library.Frame2.Height() - 50, 15);
    // Grid1's inner width scales exactly, 2 × 11895 = 23790, not just within 15.
    EXPECT_EQ(library.Grid1.grid().Width(), 2 * 11895);

    EXPECT_EQ(library.Grid2.grid().Cols(), 8);
    EXPECT_EQ(library.Grid3.grid().Cols(), 9);
    EXPECT_EQ(library.Grid2.grid().TextMatrix(0, 5), "ACTUAL Value");
    GridModel& grid1 = library.Grid1.grid();
    // Each column at least its share of the new width; the last takes what the others leave.
    int columns = 0;
    for (int c = 0; c < grid1.Cols(); ++c) columns += grid1.ColWidth(c);
    EXPECT_EQ(grid1.ColWidth(2), libraryColumnWidth(grid1.Width(), 12));
    // The columns sum to the width less 300: 23790 - 300 = 23490, with the last column taking
    // whatever the others leave.
    EXPECT_EQ(columns, grid1.Width() - 300);
    // The edit boxes stand under Grid1's columns again.
    EXPECT_NEAR(library.txtCurrent[2].Left(), library.Grid1.Left() + grid1.ColWidth(0) + grid1.ColWidth(1),
                15);

    // Back to the recorded size: the recorded geometry again.
    library.setWidth(13680);
    library.setHeight(10665);
    EXPECT_TRUE(QTest::qWaitFor([&] { return library.Width() == 13680; }));
    // At the recorded size the values are expected exactly, not within 15, because the recorded
    // geometry itself comes back.
    EXPECT_EQ(library.FrameButtons.Width(), 13215);
    EXPECT_EQ(library.FrameButtons.Top(), 9480);
    EXPECT_TRUE(recordedErrors().empty());
}

}  // namespace
}  // namespace quovix::test
