// The Laboratory's road from the program's own windows: Reception, the
// Airlock, the Laboratory, with the program's start-up and its installations.

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "LaboratoryTestSupport.h"
#include "LaboratoryWindowSupport.h"
#include "common/FileStore.h"
#include "common/TextCodec.h"
#include "common/libFilehandling.h"
#include "common/libStringHandling.h"
#include "factory/frmFactory.h"
#include "factory_run/EnginePageScoring.h"
#include "factory_run/PlaygroundSuccessMethod.h"
#include "factory_run/QuovixRunWriters.h"
#include "factory_run/SearchRunner.h"
#include "factory_run/SearchTestSupport.h"
#include "factory_run/SuccessMethodFile.h"
#include "laboratory/LaboratoryLines.h"
#include "laboratory/LaboratoryReader.h"
#include "laboratory/LaboratoryViews.h"
#include "laboratory/frmAirlock.h"
#include "laboratory/frmLaboratory.h"
#include "language/EnvironmentService.h"
#include "library/TrialData.h"
#include "platform/FakeServices.h"
#include "services/libUtilitiesVB.h"
#include "shell/ReceptionRoad.h"
#include "shell/frmReception.h"
#include "shell/frmWizard.h"
#include "startup/MainTestSupport.h"
#include "startup/ProgramHooks.h"
#include "startup/ProgramRoadSupport.h"
#include "startup/prjMain.h"
#include "ui/KeyCodes.h"

namespace quovix::test {
namespace {

namespace fs = std::filesystem;

// Fixture for the whole-program road: each test starts the program with Main and walks its
// windows. The helpers are static, so they carry nothing between tests.
class LaboratoryRoad : public ProgramRoadTest {
protected:
    // The listing's lines from "Private Function" to "End Function", as a
    // user copies them out of a Success Method file.
    static std::string listingOf(const fs::path& file) {
        // The file is read as raw bytes and converted from Windows-1252 to UTF-8 before the
        // phrases are searched for, so the cut is made in the same text the box will receive.
        const std::string text = utf8FromWindows1252(fileBytes(file));
        const std::size_t from = text.find("Private Function");
        const std::size_t end = text.find("End Function");
        EXPECT_NE(from, std::string::npos);
        EXPECT_NE(end, std::string::npos);
        // The cut runs from the first "Private Function" to the end of the first "End Function".
        // With from at 10 and end at 50 it keeps 50 + 12 - 10 = 52 characters, then adds CRLF so
        // the last line ends like the others.
        return text.substr(from, end + std::string("End Function").size() - from) + "\r\n";
    }

    static std::string fileBytes(const fs::path& file) {
        // Binary mode keeps every CR of the file's CRLF line ends, which the listing and the box
        // lines rely on.
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // Pastes the text into the box through the clipboard and presses Blue.
    static void pasteAndLock(FrmLaboratory& lab, int box, const std::string& text) {
        // The text goes through the fake clipboard rather than straight into the box, so the Paste
        // button's own reading of the clipboard runs before Blue locks the box.
        platform::fakes().clipboard.setText(text);
        lab.cmdPasteFromClipboard[box].click();
        lab.cmdChanges[box].click();
    }

    // The code of a listing's numbered lines: after "NN:", before the comment.
    static std::vector<std::string> listingCodeLines(const std::string& listing) {
        std::vector<std::string> code;
        for (const std::string& each : boxTextLines(listing)) {
            const std::string line = trimSpaces(each);
            const std::size_t colon = line.find(':');
            // A line such as "01: ax = R + R" has its colon at index 2 and starts with a digit, so
            // it is kept. A header line that starts with a letter is skipped, and so is any line
            // whose colon comes after index 3. line[0] is only read once a colon has been found,
            // so an empty trimmed line never reaches it.
            if (colon == std::string::npos || colon > 3 || !std::isdigit(static_cast<unsigned char>(line[0])))
                continue;
            code.push_back(trimSpaces(SplitLeftLSH(line.substr(colon + 1), "'")));
        }
        return code;
    }
};

// Walks a user's route through the program: the start-up Wizard, Reception's option 5, the
// Airlock's class-1 Playground choice, then the Laboratory. There a saved listing and a Method
// found by search are each read into a box and shown, and Escape goes back to the Airlock and
// forward again without losing the box.
TEST_F(LaboratoryRoad, FromReceptionThroughTheAirlockASuccessMethodReadsInEveryView) {
    Main();
    ASSERT_TRUE(shown<FrmWizard>());
    // The Wizard leads to Reception once it offers the places (the shell's own work).
    frmWizard().Hide();
    FrmReception& reception = frmReception();
    reception.Show();

    // Option 5 is the Laboratory route, as its caption shows; Continue then loads the Airlock.
    reception.optMain[5].setValue(true);
    EXPECT_EQ(reception.optMain[5].Caption(), "Laboratory via Airlock");
    reception.cmdContinue.click();
    FrmAirlock* airlockShown = ui::loadedInstance<FrmAirlock>();
    ASSERT_NE(airlockShown, nullptr);
    FrmAirlock& airlock = *airlockShown;
    EXPECT_TRUE(airlock.Visible());
    // The Airlock records Reception as the window that called it.
    EXPECT_EQ(airlock.frmCalledByFP.data(), &reception);
    airlock.optMethodType[0].setValue(true);
    EXPECT_EQ(airlock.lblClass[0].Caption(), "Class 1");
    airlock.optClass[0].setValue(true);
    pickEnvironment(airlock, QStringLiteral("Playground"));
    // Continue is checked as enabled only after the method type, the class and the Environment
    // have all been chosen.
    ASSERT_TRUE(airlock.cmdContinue.isEnabled());
    airlock.cmdContinue.click();

    FrmLaboratory* labShown = ui::loadedInstance<FrmLaboratory>();
    ASSERT_NE(labShown, nullptr);
    FrmLaboratory& lab = *labShown;
    EXPECT_TRUE(lab.Visible());
    EXPECT_TRUE(lab.isMaximized());
    const std::string guidance = lab.rtbProg[0].Text().toStdString();
    // rfind at position 0 checks that the guidance starts with the phrase.
    EXPECT_EQ(guidance.rfind("'When you are ready press the blue button", 0), 0u);
    EXPECT_NE(guidance.find("'01    Square Root'"), std::string::npos) << "the class-1 example";

    // The page of three lines saved as a search saves it, its listing pasted into box 0.
    SuccessMethodInput input;
    // The hand-worked three-line page is saved as a class-1 Method in "success", with its history
    // under "success/History". Its listing is then pasted into box 0 and locked.
    input.page = laboratoryExamplePage();
    input.lines = 3;
    input.methodClass = 1;
    input.methodName = "Laboratory";
    const SuccessMethodResult saved = SaveFactoryMethodToFolder(input, fs::path(folder) / "success",
                                                                fs::path(folder) / "success" / "History");
    ASSERT_TRUE(saved.written());
    pasteAndLock(lab, 0, listingOf(saved.path));
    EXPECT_EQ(lab.cmdChanges[0].Caption(), "Pink Button");
    // optCodeType[3] is box 0's Basic view. Box 1's views are numbered from 8, so its Basic view
    // is 11.
    EXPECT_TRUE(lab.optCodeType[3].Value()) << "read as QUOVIX Basic";
    EXPECT_TRUE(PagesIdentical(lab.boxPage(0), laboratoryExamplePage()));

    // Every Basic and C line is padded to one width: the longest listing line, "If bx < ax - 1
    // Then GoTo 1" at 26 characters, plus 12 gives 38. So "ax = R + R" takes 10 + 16 + 12
    // characters and "ax = R + R;" takes 11 + 15 + 12.
    const std::string pad(12, ' ');
    const std::vector<std::pair<int, std::string>> views{
        {0, kLabCurrencyText},
        {1, kLabHexText},
        {2, kLabBinaryText},
        {3, "ax = R + R" + std::string(16, ' ') + pad + "\r\nbx = ax * 2" + std::string(15, ' ') + pad +
                "\r\nIf bx < ax - 1 Then GoTo 1" + pad + "\r\n"},
        {4, "ax = R + R;" + std::string(15, ' ') + pad + "\r\nbx = ax * 2;" + std::string(14, ' ') + pad +
                "\r\nif(bx < ax - 1)goto line1;" + pad + "\r\n"},
        {5, kLabBinaryText},
        {6, kLabBinaryFieldsText},
        {7, kLabDecimalFieldsText},
    };
    // Views are chosen in order 0 to 7 on box 0; view 5 expects the same text as view 2.
    for (const auto& [view, text] : views) {
        lab.optCodeType[view].setValue(true);
        EXPECT_EQ(lab.rtbProg[0].Text().toStdString(), text) << "view " << view;
    }

    // A Method the seeded headless search found, read from its file into box 1.
    ASSERT_TRUE(chooseClassOneEnvironment());
    // The Double problem is loaded from the data root. The load returns 10, the same count the
    // class-1 search is then given.
    ASSERT_EQ(loadMathsProblem(standardProblem(root(), "Double")), 10);
    strProblemDescriptionGP = "Double";
    SearchSettings settings = classOneSearch("Double", 10, 20261214);
    // Stopping at the first success, with a ceiling of two million pages, makes successReached the
    // expected end reason. The writers then put the found Method's file in successMethodFolder.
    settings.stopAfterFirstSuccess = true;
    settings.maxPages = 2000000;
    RunReports reports;
    settings.writers = quovixRunWriters(reports, classOneFiles("Double"));
    EnginePageScoring scoring({1, 10, 1, {}});
    SearchRunner runner(settings, scoring);
    ASSERT_EQ(runner.run().reason, RunEndReason::successReached);
    // The first success is expected under this file name.
    const fs::path found = successMethodFolder() / "Method 600-001-001.qthd";
    ASSERT_TRUE(fs::exists(found));
    const std::string listing = listingOf(found);
    pasteAndLock(lab, 1, listing);
    EXPECT_EQ(lab.cmdChanges[1].Caption(), "Pink Button");
    EXPECT_TRUE(lab.optCodeType[11].Value()) << "read as QUOVIX Basic";
    // Turning the Basic option off and on again redraws box 1 in that view, replacing the lines as
    // they were read at the lock.
    lab.optCodeType[11].setValue(false);
    lab.optCodeType[11].setValue(true);
    // Lines are trimmed because the view pads each one to the common width, while the listing's
    // code is not padded.
    std::vector<std::string> shownLines;
    for (const std::string& line : boxTextLines(lab.rtbProg[1].Text().toStdString())) {
        shownLines.push_back(trimSpaces(line));
    }
    EXPECT_EQ(shownLines, listingCodeLines(listing)) << listing;

    // Escape walks back to the Airlock, frozen but for its buttons; Continue walks forward again.
    const QString box0 = lab.rtbProg[0].Text();
    // Form_KeyDown takes the key code by reference, so it is passed through a local.
    int key = ui::vbKeyEscape;
    lab.Form_KeyDown(key, 0);
    EXPECT_TRUE(airlock.Visible());
    EXPECT_FALSE(lab.Visible());
    // Back in the Airlock the earlier choices and Reset are disabled; only the button frame,
    // Continue and End respond.
    EXPECT_FALSE(airlock.optMethodType[1].isEnabled());
    EXPECT_FALSE(airlock.cmbEnvironment.isEnabled());
    EXPECT_TRUE(airlock.FrameButtons.isEnabled());
    EXPECT_TRUE(airlock.cmdContinue.isEnabled());
    EXPECT_TRUE(airlock.cmdEnd.isEnabled());
    EXPECT_FALSE(airlock.cmdReset.isEnabled());
    airlock.cmdContinue.click();
    EXPECT_TRUE(lab.Visible());
    // Continue shows the same loaded Laboratory instance rather than a new one.
    EXPECT_EQ(ui::loadedInstance<FrmLaboratory>(), &lab);
    EXPECT_EQ(lab.rtbProg[0].Text(), box0);
    EXPECT_FALSE(blnTimeTravellerGP);

    EXPECT_FALSE(fs::exists(root() / "Error Log" / "Error Log.qtxt")) << "nothing was logged";
}

// A Success Method found in the Playground, its whole file pasted into a box:
// the header between the dashed lines is no code, the listing is read.
TEST_F(LaboratoryRoad, ASuccessMethodFilePastedWholeReadsAsTheMethodItHolds) {
    // The Playground Method is saved before Main, so its file exists when the Laboratory opens.
    const PlaygroundSuccessMethod saved = savePlaygroundSuccessMethod();
    Main();
    frmWizard().Hide();
    // Takes Reception's option 5, the Laboratory via Airlock, in one step.
    continueFromReception(5);
    FrmAirlock& airlock = frmAirlock();
    airlock.optMethodType[0].setValue(true);
    airlock.optClass[0].setValue(true);
    pickEnvironment(airlock, QStringLiteral("Playground"));
    airlock.cmdContinue.click();
    FrmLaboratory* labShown = ui::loadedInstance<FrmLaboratory>();
    ASSERT_NE(labShown, nullptr);
    FrmLaboratory& lab = *labShown;

    // The whole file, header included, goes to the clipboard with the line ends
    // FileEntireContentAsStringLF gives it.
    pasteAndLock(lab, 0, FileEntireContentAsStringLF(saved.file));
    // Any message box shown during the paste or the lock is reported as a failure, with its text.
    for (const QString& message : messageBoxTexts()) ADD_FAILURE() << message.toStdString();
    EXPECT_EQ(lab.cmdChanges[0].Caption(), "Pink Button");
    EXPECT_TRUE(lab.optCodeType[3].Value()) << "read as QUOVIX Basic";
    EXPECT_TRUE(PagesIdentical(lab.boxPage(0), saved.page));
    const std::string shown = lab.rtbProg[0].Text().toStdString();
    EXPECT_NE(shown.find("SquareRoot(R)"), std::string::npos) << shown;
    // The Method's number from the header must not appear, which shows the header lines were left
    // out of the code.
    EXPECT_EQ(shown.find("600-001-001"), std::string::npos) << shown;
    // No problem advice may have been given for the pasted file.
    EXPECT_EQ(problemAdvices(), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(root() / "Error Log" / "Error Log.qtxt")) << "nothing was logged";
}

}  // namespace
}  // namespace quovix::test
