// A stored static trial set amended on the display as the Workshop's amend
// mode shows it (the player in state 4, the Workshop's values given through
// its provider), saved as its next version; and a new trial set named and
// saved as the generators hand it over.

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "DisplayTestSupport.h"
#include "common/DataRoot.h"
#include "common/libFilehandling.h"
#include "display/TrialSetNaming.h"
#include "display/WorkshopValues.h"
#include "display/frmDisplay.h"
#include "display/frmPropertyValues.h"
#include "display/frmTrialPlayer.h"
#include "display/frmTrialPlayerSave.h"
#include "display/prjObjectDisplay.h"
#include "library/TrialData.h"
#include "library/prjFileHandlingRoutines.h"
#include "startup/ExitRoutine.h"
#include "startup/MainTestSupport.h"

namespace quovix::test {
namespace {

namespace fs = std::filesystem;

constexpr std::int32_t kProtonColours[] = {0x0000FF, 0x00FF00, 0xFF0000};

// Object, property and ID lists start with an empty entry, so that entry o belongs to object o and
// entry p to property p, matching the indices from 1 that dblTrialValuesGP uses.
TrialSetNames protonNames() {
    TrialSetNames names;
    names.strObjectIDs = {"", "300-000-001", "300-000-002", "300-000-003"};
    names.strObjectNames = {"", "Proton1", "Proton2", "Proton3"};
    names.strPropertyIDs = {"", "200-000-001", "200-000-002", "200-000-003", "200-000-004"};
    names.strPropertyNames = {"", "XAxis", "YAxis", "Colour", "Radius"};
    return names;
}

// The display, the player and the saving window on a fresh data root, with
// the Playground's names as the current Environment's and the advices recorded.
class DisplayWindowsTest : public MainTest {
protected:
    // The Office window is opened before the exit routine is hooked up, because the exit routine's
    // question goes through the advice window.
    void SetUp() override {
        MainTest::SetUp();
        platform::fakes().screen.screen = platform::PixelRect{0, 0, kScreenWidth, kScreenHeight};
        // The exit routine asks through the advice window, which reads the Office.
        frmOffice();
        setExitRoutine([](ui::QuovixForm* window, bool restart) { EnderLUVB(window, restart); });
        // Every advice is recorded and answered with 1 without showing anything, so tests can
        // count advices by their calledFrom reference and read their text and type.
        hooks::setAdviceSink([this](const AdviceRequest& request) {
            advices.push_back(request);
            return 1;
        });
        // Object IDs are set before screenPropertiesOneToFour gets the object names, and the
        // property names come after it; the Environment then matches the names that protonNames
        // gives the saver and reader.
        const TrialSetNames names = protonNames();
        CurrentQuosGP.strEnvironmentName = "Playground";
        CurrentQuosGP.strObjectIDs = names.strObjectIDs;
        screenPropertiesOneToFour({"Proton1", "Proton2", "Proton3"});
        CurrentQuosGP.strPropertyIDs = names.strPropertyIDs;
        CurrentQuosGP.strPropertyNames = names.strPropertyNames;
        blnPropertyAssociationsDoneGP = true;
        displayColoursGP = {0x000000, 0xFFFFFF};
    }
    // Clears the globals and hooks that tests change, such as the Workshop provider, the exit
    // routine, the file write kind and the display buffers, so that none of them carries over into
    // the next test.
    void TearDown() override {
        setWorkshopValuesProvider({});
        setExitRoutine({});
        lngTypeOfFileWriteGP = 0;
        displayColoursGP = {};
        bytDisplayPixelsGP.resize(0, 0);
        MainTest::TearDown();
    }

    // Three trials of one step: object o of trial t at (100 o + 10 t, 100 + 20 t),
    // radius 30, red, green and blue.
    static void protonValues() {
        for (int o = 1; o <= 3; ++o) {
            for (int t = 1; t <= 3; ++t) {
                // For example, object 2 of trial 1 stands at (210, 120), which is where the amend
                // tests start their drags; in trial 2 the same object stands at (220, 140).
                dblTrialValuesGP(o, 1, t, 1) = 100 * o + 10 * t;
                dblTrialValuesGP(o, 2, t, 1) = 100 + 20 * t;
                // Indexed by object minus one, so objects 1 to 3 take the three colours in order.
                dblTrialValuesGP(o, 3, t, 1) = kProtonColours[o - 1];
                dblTrialValuesGP(o, 4, t, 1) = 30;
            }
        }
        lngTrialsGP = 3;
        lngStepsGP = 1;
    }

    // The first element of the list that FilesInFolderLF fills is dropped, and only the entries
    // after it are returned.
    static std::vector<std::string> filesIn(const fs::path& folder) {
        std::vector<std::string> files;
        FilesInFolderLF(folder, files);
        return {files.begin() + 1, files.end()};
    }

    int advicesCalled(const std::string& reference) const {
        int count = 0;
        // Each comparison adds 1 when the reference matches and 0 otherwise.
        for (const AdviceRequest& advice : advices) count += advice.calledFrom == reference;
        return count;
    }

    std::vector<AdviceRequest> advices;
};

// --- amending a static set

class TrialPlayerAmend : public DisplayWindowsTest {
protected:
    // Writes version 1 of a static set into the Playground's Static folder, then reads it back
    // into the globals, so the player works on data exactly as it was loaded from that file.
    void SetUp() override {
        DisplayWindowsTest::SetUp();
        protonValues();
        folder = dataPath({"Factory", "Trials", "Playground", "Static"});
        const std::string saved =
            ProcessTrialSetSaverPFHR(folder, "Protons Trials 3 Steps 1 V001.qpkt", 1, 3, 1, 1, protonNames(),
                                     TrialSetHeader{"", 0, 0xFFFFFF});
        // The saver's reply must begin with "Successfully"; its file name part, with the stamp in
        // front, is what the amend line and the later checks use.
        ASSERT_EQ(saved.rfind("Successfully", 0), 0u) << saved;
        original = fs::path(saved).filename().string();
        // The bytes are kept so the test can show that saving the next version leaves this file as
        // it was.
        originalBytes = fileBytes(folder / original);
        resetTrialData();
        TrialSetNames names = protonNames();
        TrialSetHeader header;
        std::int32_t trials = 0, steps = 0, counter = 0;
        ASSERT_TRUE(ProcessTrialSetReaderPFHR({}, folder / original, trials, steps, counter, names, header));
        lngTrialsGP = trials;
        lngStepsGP = steps;
        amendedLine = "1    " + original;
        // The provider reads amendedLine and amendedFolder() each time it is called, so a test can
        // change either one between saves and the next save sees the change.
        setWorkshopValuesProvider([this] { return WorkshopAmendValues{true, amendedLine, amendedFolder()}; });
    }

    // An empty folderGiven means the set's own folder is used.
    fs::path amendedFolder() const { return folderGiven.empty() ? folder : folderGiven; }

    // The player in state 4 over the display, as the Workshop's amend mode opens them.
    static FrmTrialPlayer& amendMode() {
        frmDisplay().Show();
        FrmTrialPlayer& player = frmTrialPlayer();
        // The state must be set before FormStateSetup, which builds the buttons and the mouse
        // handling for that state.
        player.lngFormStateFP = 4;
        player.FormStateSetup();
        return player;
    }

    // Mouse events on the display at y-up pixel positions.
    static void mouse(QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons held) {
        ui::PictureBox& picture = frmDisplay().picDisplay;
        // Tests give y upward from the bottom; the widget counts down from the top, so y = 120
        // becomes kScreenHeight - 120.
        const QPointF at(x, kScreenHeight - y);
        QMouseEvent event(type, at, picture.mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&picture, &event);
    }
    // A press with the button held, two moves with it still held (the midpoint, then the target),
    // and a release with no buttons left held.
    static void drag(int fromX, int fromY, int toX, int toY, Qt::MouseButton button = Qt::LeftButton) {
        mouse(QEvent::MouseButtonPress, fromX, fromY, button, button);
        mouse(QEvent::MouseMove, (fromX + toX) / 2, (fromY + toY) / 2, Qt::NoButton, button);
        mouse(QEvent::MouseMove, toX, toY, Qt::NoButton, button);
        mouse(QEvent::MouseButtonRelease, toX, toY, button, Qt::NoButton);
    }

    // End All, Yes to saving, No to leaving the program.
    static void endAllSavingAndStaying(FrmTrialPlayer& player) {
        // Both answers are queued before the click, because the modal boxes take them in order:
        // the first for the save question, the second for the exit question.
        ui::queueModalAnswer(vbYes);
        ui::queueModalAnswer(vbNo);
        player.cmdEnd.click();
    }

    fs::path folder;
    fs::path folderGiven;
    std::string original;
    std::string originalBytes;
    std::string amendedLine;
};

TEST_F(TrialPlayerAmend, ADraggedObjectIsSavedAsTheNextVersionBesideTheOld) {
    FrmTrialPlayer& player = amendMode();
    EXPECT_TRUE(player.cmdDiskSave.isEnabled());
    EXPECT_FALSE(player.cmdNextFile.isEnabled());
    // Before any edit, the pixel under object 2's centre in trial 1 carries object 2's colour.
    EXPECT_EQ(frmDisplay().picDisplay.Image().pixel(210, kScreenHeight - 1 - 120), qRgb(0, 255, 0))
        << "object 2 of trial 1 drawn";

    // Drags object 2 of trial 1 from its centre at (210, 120) to (400, 300); its X and Y change
    // and nothing else does.
    drag(210, 120, 400, 300);
    EXPECT_TRUE(player.blnChangesMadeFP);
    EXPECT_EQ(dblTrialValuesGP(2, 1, 1, 1), 400);
    EXPECT_EQ(dblTrialValuesGP(2, 2, 1, 1), 300);
    FrmPropertyValues* panel = ui::loadedInstance<FrmPropertyValues>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->lblTitle.Caption(), "Selected Object: 2");
    EXPECT_EQ(panel->txtValue[0].Text(), "400");
    EXPECT_EQ(panel->txtValue[1].Text(), "300");
    EXPECT_EQ(panel->txtName[3].Text(), "Radius");
    // The panel shows one row per property, and the set has four properties, so the fifth row
    // stays hidden.
    EXPECT_FALSE(panel->txtValue[4].isVisibleTo(panel)) << "four properties: four rows";

    endAllSavingAndStaying(player);
    EXPECT_FALSE(player.blnChangesMadeFP);
    const std::string next = "Protons Trials 3 Steps 1 V002.qpkt";
    std::string saved;
    // Saved names carry a stamp in front, so the new version is found by how its name ends.
    for (const std::string& file : filesIn(folder))
        if (file.ends_with(next)) saved = file;
    ASSERT_FALSE(saved.empty());
    ASSERT_EQ(advicesCalled("LIERNCER"), 1);
    // The single LIERNCER advice reports the full path of the file that was written.
    EXPECT_NE(advices.back().text.find((folder / saved).string()), std::string::npos) << "the path written";
    EXPECT_EQ(fileBytes(folder / original), originalBytes) << "the old version is untouched";
    EXPECT_TRUE(frmTrialPlayer().isVisible()) << "No to leaving: the program goes on";

    // The set is read back from disk, so the checks below test what was saved and not what is
    // still held in memory.
    resetTrialData();
    TrialSetNames names;
    TrialSetHeader header;
    std::int32_t trials = 0, steps = 0, counter = 0;
    ASSERT_TRUE(ProcessTrialSetReaderPFHR({}, folder / saved, trials, steps, counter, names, header));
    EXPECT_EQ(trials, 3);
    EXPECT_EQ(dblTrialValuesGP(2, 1, 1, 1), 400);
    EXPECT_EQ(dblTrialValuesGP(2, 2, 1, 1), 300);
    // Trial 2 of object 2 keeps X = 100·2 + 10·2 = 220.
    EXPECT_EQ(dblTrialValuesGP(2, 1, 2, 1), 220) << "the other trials as they were";
    EXPECT_EQ(errorsText(), "");
}

// The player floats on top of the display; the exit question that its End All raises floats
// above it and has the focus, and the player is kept on top after a No.
TEST_F(TrialPlayerAmend, TheExitQuestionOfEndAllIsAboveThePlayer) {
    FrmTrialPlayer& player = amendMode();
    ASSERT_TRUE(player.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QString asked;
    bool above = false;
    bool active = false;
    // The queued action looks at the exit question while it is showing, notes its text, whether it
    // stays on top and whether it has the focus, then answers No.
    ui::queueModalAction([&](QWidget& box) {
        asked = static_cast<QMessageBox&>(box).text();
        above = box.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        active = QApplication::activeWindow() == &box;
        return static_cast<int>(vbNo);
    });
    player.cmdEnd.click();
    EXPECT_TRUE(asked.contains(QStringLiteral("TOTALLY EXIT"))) << asked.toStdString();
    EXPECT_TRUE(above);
    EXPECT_TRUE(active);
    // No to the exit question means the exit routine never runs.
    EXPECT_FALSE(endedWith.has_value());
    EXPECT_TRUE(player.isVisible());
    EXPECT_TRUE(player.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(TrialPlayerAmend, VersionNineNinetyEightIsTheLastAndAFailingWriteSaysSo) {
    FrmTrialPlayer& player = amendMode();
    // The right button is answered with a note, then drags as the left one does.
    drag(120, 120, 150, 150, Qt::RightButton);
    ASSERT_EQ(messageBoxTexts().size(), 1u);
    EXPECT_EQ(messageBoxTexts()[0], "Try LEFT button!");
    // The right-button drag still moves object 1 to x = 150 once the note has been answered.
    EXPECT_EQ(dblTrialValuesGP(1, 1, 1, 1), 150);
    // Removes the answer left over from the note before the save's answers are queued.
    ui::clearModalScript();
    // With the amended line at version 998 the save stops with TPVERSIONMAX; no file is written
    // and the edits stay unsaved.
    amendedLine = "1    2025-06-01@12.00.00 Protons Trials 3 Steps 1 V998.qpkt";
    endAllSavingAndStaying(player);
    EXPECT_EQ(advicesCalled("TPVERSIONMAX"), 1);
    EXPECT_TRUE(player.blnChangesMadeFP) << "the edits are kept";
    EXPECT_EQ(filesIn(folder).size(), 1u);

    amendedLine = "1    " + original;
    // A plain file is written at this path, so the amend folder points at something that is not a
    // folder and the write fails with SLSACALWO, type 111.
    folderGiven = root() / "Not a folder";
    FileSaveFromStringLF("x", folderGiven);
    endAllSavingAndStaying(player);
    EXPECT_EQ(advicesCalled("SLSACALWO"), 1);
    EXPECT_EQ(advices.back().type, 111);
    EXPECT_TRUE(player.blnChangesMadeFP);
    EXPECT_EQ(filesIn(folder).size(), 1u);
}

TEST_F(TrialPlayerAmend, ThePanelStoresItsValuesOnlyWhenEveryOneIsANumber) {
    amendMode();
    // Moves object 2 to (250, 160), which opens the panel for that object.
    drag(210, 120, 250, 160);
    FrmPropertyValues& panel = frmPropertyValues();
    EXPECT_FALSE(panel.cmdAction.isEnabled()) << "not before its box is ticked";
    // Ticking the box is what enables the store button.
    panel.chkAction.setValue(1);
    ASSERT_TRUE(panel.cmdAction.isEnabled());
    EXPECT_EQ(frmTrialPlayer().frmCalledByFP.data(), &panel);
    panel.txtValue[0].setText(QStringLiteral("300"));
    // One value that is not a number blocks the whole store; X stays at the dragged 250 even
    // though 300 was typed.
    panel.txtValue[3].setText(QStringLiteral("big"));
    panel.cmdAction.click();
    ASSERT_EQ(advicesCalled("PVNOTANUMBER"), 1);
    EXPECT_EQ(advices.back().text,
              "The value of property 4 (Radius) is not a number, so nothing has been stored.");
    EXPECT_EQ(dblTrialValuesGP(2, 1, 1, 1), 250) << "nothing stored";

    panel.txtValue[3].setText(QStringLiteral("45.5"));
    panel.cmdAction.click();
    EXPECT_EQ(dblTrialValuesGP(2, 1, 1, 1), 300);
    EXPECT_EQ(dblTrialValuesGP(2, 4, 1, 1), 45.5);
    // After storing, the display is left empty; (300, 160) shows the background colour until the
    // player draws again.
    EXPECT_EQ(frmDisplay().picDisplay.Image().pixel(300, kScreenHeight - 1 - 160), qRgb(0, 0, 0))
        << "the display stands empty until the player draws again";
}

TEST_F(TrialPlayerAmend, WithoutTheWorkshopsLeaveTheMouseChangesNothing) {
    // With no provider the Workshop gives no amend values, so drags are ignored and no panel is
    // loaded.
    setWorkshopValuesProvider({});
    FrmTrialPlayer& player = amendMode();
    drag(210, 120, 400, 300);
    EXPECT_EQ(dblTrialValuesGP(2, 1, 1, 1), 210);
    EXPECT_FALSE(player.blnChangesMadeFP);
    EXPECT_EQ(ui::loadedInstance<FrmPropertyValues>(), nullptr);
}

// --- naming a new set

class TrialPlayerSave : public DisplayWindowsTest {};

TEST_F(TrialPlayerSave, TypedNamesBecomeFileNamesAfterTheRightQuestions) {
    protonValues();
    // Kind 1 writes into the Static folder that the checks look in.
    lngTypeOfFileWriteGP = 1;
    ui::QuovixForm caller(QStringLiteral("frmCaller"));
    const fs::path folder = dataPath({"Factory", "Trials", "Playground", "Static"});
    // typed is the name entered; asked says whether a question about the cleaned name is expected;
    // saved is the file name after its 20-character stamp.
    struct Case {
        std::string typed;
        bool asked;
        std::string saved;  // behind the stamp
    };
    const std::string kept(101, 'a');
    // Worked cases: a double blank becomes one, "?" is removed, 101 characters are cut to 100, a
    // name with nothing usable left becomes "Temporary Name", and an empty name gives "Temporary
    // Name" without any question.
    for (const Case& c : {Case{"Protons", false, "Protons Trials 3 Steps 1 V001.qpkt"},
                          Case{"Two  Blanks", true, "Two Blanks Trials 3 Steps 1 V001.qpkt"},
                          Case{"Removed?", true, "Removed Trials 3 Steps 1 V001.qpkt"},
                          Case{kept, true, std::string(100, 'a') + " Trials 3 Steps 1 V001.qpkt"},
                          Case{"?*!", true, "Temporary Name Trials 3 Steps 1 V001.qpkt"},
                          Case{"", false, "Temporary Name Trials 3 Steps 1 V001.qpkt"}}) {
        SCOPED_TRACE(c.typed);
        // Emptying the folder on each pass leaves exactly one file to check, the one this case
        // wrote.
        FolderDeleteLF(folder, true);
        ui::clearModalScript();
        advices.clear();
        FrmTrialPlayerSave& naming = frmTrialPlayerSave();
        naming.frmCalledByFP = &caller;
        naming.lngTrialsFP = 3;
        naming.lngStepsFP = 1;
        naming.Show();
        naming.txtName.setText(QString::fromStdString(c.typed));
        if (c.asked) ui::queueModalAnswer(vbYes);
        naming.cmdContinue.click();

        EXPECT_EQ(messageBoxTexts().size(), c.asked ? 1u : 0u);
        const std::vector<std::string> files = filesIn(folder);
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files[0].substr(20), c.saved);
        ASSERT_EQ(advices.size(), 1u);
        EXPECT_EQ(advices[0].calledFrom, "SLEICSOL");
        // The SLEICSOL advice names the file with its stamp, followed by a carriage return and
        // line feed.
        EXPECT_NE(advices[0].text.find("Name:        " + files[0] + "\r\n"), std::string::npos);
        EXPECT_NE(advices[0].text.find("Path:        " + (folder / "").string()), std::string::npos);
        // After saving, the naming window hides, the caller comes back, and the name and trial
        // count are reset for the next use.
        EXPECT_FALSE(naming.isVisible());
        EXPECT_TRUE(caller.isVisible());
        EXPECT_EQ(naming.txtName.Text(), "");
        EXPECT_EQ(naming.lngTrialsFP, 0);
        // The caller is hidden so that the next case can show that the save makes it visible
        // again.
        caller.Hide();
    }
    EXPECT_EQ(errorsText(), "");
}

TEST_F(TrialPlayerSave, NoKeepsTheCleanedNameForEditingAndTheKindMustBeSet) {
    protonValues();
    lngTypeOfFileWriteGP = 2;
    FrmTrialPlayerSave& naming = frmTrialPlayerSave();
    naming.Show();
    naming.txtName.setText(QStringLiteral("Fast  Protons!"));
    // No to the cleaned name keeps the window open with that name in the box, and nothing is
    // written to the Dynamic folder that kind 2 uses.
    ui::queueModalAnswer(vbNo);
    naming.cmdContinue.click();
    EXPECT_TRUE(naming.isVisible());
    EXPECT_EQ(naming.txtName.Text(), "Fast Protons");
    EXPECT_FALSE(fs::exists(dataPath({"Factory", "Trials", "Playground", "Dynamic"})));

    // Kind 0 is not a valid kind, so Continue records error 114 instead of saving.
    lngTypeOfFileWriteGP = 0;
    naming.cmdContinue.click();
    ASSERT_EQ(recordedErrors().size(), 1u);
    EXPECT_EQ(recordedErrors()[0].description, "lngTypeOfFileWriteGP needs setting properly!");
    EXPECT_EQ(recordedErrors()[0].source, "114");
}

}  // namespace
}  // namespace quovix::test
