/*
 * Tests that run the program's start, Main, on the fresh data root, copy table and fakes that
 * MainTest sets up for each test, then check what the start leaves behind: the folders, the
 * windows shown or only loaded, the start-up globals, the advices and questions, and the copy
 * number. Answers to the modal boxes must be queued before Main runs, because the modal script
 * answers each box in the order it opens. The Office advice level and file-association chances are
 * stored in the fake settings beforehand, and they decide which boxes appear. A fatal start ends
 * through a process-end hook that throws MainTestStop, which the fatal cases catch.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "MainTestSupport.h"
#include "common/DataRoot.h"
#include "common/libFilehandling.h"
#include "engine/CopyTable.h"
#include "factory/frmFactory.h"
#include "factory_run/frmLineLibrary.h"
#include "forms/frmMessage.h"
#include "library/FirstRunLibrary.h"
#include "library/prjFileHandlingRoutines.h"
#include "library/prjPublicConstantsPseudo.h"
#include "services/libUtilitiesVB.h"
#include "shell/frmReception.h"
#include "shell/frmWizard.h"
#include "startup/frmQuovixConstants.h"
#include "startup/prjMain.h"
#include "support/MountedFolder.h"
#include "support/PlatformKeys.h"

namespace quovix::test {
namespace {

namespace fs = std::filesystem;

using MainStartTest = MainTest;

TEST_F(MainStartTest, AFirstStartOnAnEmptyDataRootMakesTheTreeAndShowsTheWizard) {
    ui::queueModalAnswer(vbNo);  // the four file-association questions
    ui::queueModalAnswer(vbNo);
    ui::queueModalAnswer(vbNo);
    ui::queueModalAnswer(vbNo);

    // No Office settings are stored here, so this is a first start, with every Office default.
    Main();

    EXPECT_EQ(errorsText(), "");
    for (const fs::path& folder : dataFolderTree()) EXPECT_TRUE(fs::is_directory(folder)) << folder;
    EXPECT_TRUE(fs::is_regular_file(root() / "Library" / "Environments" / "Environment 100-000-000.qtxt"));
    EXPECT_TRUE(fs::is_directory(root() / "Factory" / "Trials" / "VrtlEnv" / "Simulation" / "History"))
        << "the first copy makes the trial folders of every environment";

    EXPECT_TRUE(shown<FrmWizard>());
    EXPECT_TRUE(startupAdviceShown());
    EXPECT_EQ(messageBoxTexts().size(), 4u) << "the chances on a first start are 3";
    // A first start gives three chances, and this start uses one, which leaves 2 in both the
    // Office field and its text box.
    EXPECT_EQ(frmOffice().lngFileAssocOppsFP, 2);
    EXPECT_EQ(frmOffice().txtOpportunities.Text(), "2");

    EXPECT_EQ(lngCopyNumberGP, 1);
    // The first argument 0 reads a copy's status. A copy started by hand reads 0, and a copy
    // marked by a starter reads that starter's number (1 in
    // ACopyStartedByAnotherReplaysItsStartersScriptInTheFactory).
    EXPECT_EQ(engine::CopyStatusReadWrite(0, 1, 0), 0);
    EXPECT_EQ(lngScriptModeGP, 0);
    EXPECT_FALSE(blnStartedByFileClickGP);
    EXPECT_EQ(lngStepsGP, 100);
    EXPECT_EQ(lngTrialsGP, 20);
    EXPECT_EQ(pPOOL_POPULATION, -1);
    EXPECT_EQ(strProgramPathGP, platform::fakes().processes.programPath);
    EXPECT_EQ(strStartStampGP.size(), 19u);
    EXPECT_FALSE(strStartDateGP.empty());
    EXPECT_GT(strLibraryEnvironmentIDsGP.size(), 1u) << "the name lists are built";

    // Loaded and hidden: the message window (first copy), the Line Library and the constants.
    for (const char* name : {"frmMessage", "frmLineLibrary", "frmQuovixConstants", "frmOffice"}) {
        // Each window is looked up by its name among the loaded windows, so a window that was
        // never loaded gives nullptr and fails the ASSERT.
        ui::QuovixForm* window = ui::QuovixForm::findLoaded(QString::fromLatin1(name));
        ASSERT_NE(window, nullptr) << name;
        EXPECT_FALSE(window->Visible()) << name;
    }
    EXPECT_EQ(frmMessage().lblTask.Caption(), "Vetting formats: METHODS") << "the checks showed their tasks";
    // A first start goes to the Wizard, so Reception is never loaded.
    EXPECT_EQ(ui::loadedInstance<FrmReception>(), nullptr);
    EXPECT_FALSE(endedWith.has_value());
}

// The advice over the Wizard on a first start closes with the keys that close every other box,
// delivered as the desktop delivers them: to the window, which hands them to its focus widget.
struct AdviceKey {
    const char* name;
    Qt::Key key;
};

void PrintTo(const AdviceKey& key, std::ostream* os) {
    *os << key.name;
}

class StartupAdviceKeys : public MainTest, public ::testing::WithParamInterface<AdviceKey> {};

TEST_P(StartupAdviceKeys, CloseTheStartupAdvice) {
    // Level 0 shows the start-up advice, and "0" chances means no file-association question. The
    // advice is then the only modal box, which is why the action casts the window without
    // checking.
    storeOfficeSettings(0, "0");
    QString textBefore;
    QString textAfter;
    bool closed = false;
    // The action sees the advice while it is open. It sends the key through the platform path,
    // then records whether the text changed and whether the window closed. The 0 it returns is the
    // modal result.
    ui::queueModalAction([&](QWidget& window) {
        auto& advice = static_cast<FrmAdvice&>(window);
        textBefore = advice.rtbAdvice.Text();
        test::platformKeyClick(advice, GetParam().key);
        textAfter = advice.rtbAdvice.Text();
        closed = !advice.isVisible();
        return 0;
    });

    Main();

    EXPECT_EQ(errorsText(), "");
    ASSERT_TRUE(startupAdviceShown());
    EXPECT_TRUE(closed) << "the key closed the advice";
    EXPECT_EQ(textAfter, textBefore) << "nothing was typed into the advice";
    EXPECT_TRUE(shown<FrmWizard>());
    EXPECT_FALSE(endedWith.has_value());
}

// The third argument names each case after its key, so the cases run as
// CloseTheStartupAdvice/Return, /Space and /Escape.
INSTANTIATE_TEST_SUITE_P(Keys, StartupAdviceKeys,
                         ::testing::Values(AdviceKey{"Return", Qt::Key_Return},
                                           AdviceKey{"Space", Qt::Key_Space},
                                           AdviceKey{"Escape", Qt::Key_Escape}),
                         [](const ::testing::TestParamInfo<AdviceKey>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(MainStartTest, AtTheExpertLevelNoAdviceIsShownAndNoChancesMeanNoQuestions) {
    // Level 2 with "0" chances: neither the advice nor any question may open, so no modal answers
    // are queued.
    storeOfficeSettings(2, "0");
    Main();
    EXPECT_EQ(errorsText(), "");
    EXPECT_TRUE(shown<FrmWizard>());
    EXPECT_FALSE(startupAdviceShown());
    EXPECT_TRUE(messageBoxTexts().empty());
    EXPECT_EQ(frmOffice().lngFileAssocOppsFP, 0) << "never below 0";
    EXPECT_EQ(frmOffice().txtOpportunities.Text(), "0");
}

// Every advice shown until the queue runs dry, by its text; each is closed with its first button.
std::vector<std::string> advicesShownDuring(const std::function<void()>& work, int expected) {
    // expected + 2 actions are queued, so a box beyond the expected ones is still answered and
    // recorded, and the caller's size check catches it. For example, expected 1 queues 3 actions.
    // A window that is not an advice gets 0 and is not recorded.
    std::vector<std::string> texts;
    for (int i = 0; i < expected + 2; ++i) {
        ui::queueModalAction([&texts](QWidget& window) {
            auto* advice = dynamic_cast<FrmAdvice*>(&window);
            if (!advice) return 0;
            texts.push_back(advice->rtbAdvice.Text().toStdString());
            advice->cmd1.click();
            return 0;
        });
    }
    work();
    // Removes the actions no box used, so they cannot answer boxes in a later step or in TearDown.
    ui::clearModalScript();
    return texts;
}

// A Success Method is the product of a run, not a record the program needs: one that a hand (or an older
// program) left malformed is refused on its own, named and moved aside, and the program starts; all that
// one start refuses are said in one advice.
TEST_F(MainStartTest, MalformedSuccessMethodsAreNamedAndMovedAsideAndTheProgramStarts) {
    // Level 2 keeps the start-up advice away, so the refusal is the only advice expected.
    storeOfficeSettings(2, "0");
    const fs::path success = root() / "Factory" / "Methods" / "Success";
    fs::create_directories(success);
    // The name pair an earlier program wrote for runs titled "2024", and one cut short by hand.
    const std::string named = "Method 600-001-002.qthd";
    // Written in binary mode, so the \r\n line ends reach the file unchanged.
    std::ofstream(success / named, std::ios::binary)
        << ("----------\r\n600-001-002\r\n2024\r\nFoundMethod    \r\nMaths ONE Parameter\r\n1\r\n"
            "2026-12-15@06.00.00\r\nGenerated by QUOVIX at 6.00 am on Tuesday 15th December 2026\r\n"
            "----------\r\n  ax = R\r\n----------\r\n");
    const std::string cut = "Method 600-001-003.qthd";
    // Only the separator and the ID: a record stopped after its second line.
    std::ofstream(success / cut, std::ios::binary) << "----------\r\n600-001-003\r\n";

    // Main is expected to return normally here, so no MainTestStop is caught.
    const std::vector<std::string> advices = advicesShownDuring([] { Main(); }, 1);

    EXPECT_FALSE(endedWith.has_value());
    EXPECT_TRUE(shown<FrmWizard>());
    ASSERT_EQ(advices.size(), 1u) << "one advice for all the files refused";
    EXPECT_NE(advices[0].find("Error W6: The Short Name of the file, namely 'FoundMethod'"),
              std::string::npos);
    EXPECT_NE(advices[0].find("Error W3"), std::string::npos) << advices[0];
    for (const std::string& name : {named, cut}) {
        // Refused files go to a Refused folder under Success, and the advice must name both the
        // file and its new path.
        const std::string moved = (success / "Refused" / name).string();
        EXPECT_NE(advices[0].find("'" + name + "'"), std::string::npos) << advices[0];
        EXPECT_NE(advices[0].find(moved), std::string::npos) << advices[0];
        EXPECT_FALSE(fs::exists(success / name));
        EXPECT_TRUE(fs::is_regular_file(moved));
    }
    EXPECT_EQ(errorsText(), "");
}

// A data folder that cannot be written is said once, in the system's words, and the user can still look
// around; nothing the start-up tried to write is said again one by one.
TEST_F(MainStartTest, AReadOnlyDataFolderIsSaidOnceAndTheProgramStarts) {
    storeOfficeSettings(2, "0");
    // The mount makes the whole data root read-only for the life of this object, which ends with
    // the test.
    const MountedFolder readOnly(root(), MountedFolder::Kind::ReadOnly);
    if (!readOnly.mounted()) GTEST_SKIP() << "this process may not mount";

    const std::vector<std::string> advices = advicesShownDuring([] { Main(); }, 1);

    EXPECT_FALSE(endedWith.has_value());
    EXPECT_TRUE(shown<FrmWizard>());
    // On a count mismatch, the last advice text is printed to show what came extra.
    ASSERT_EQ(advices.size(), 1u) << (advices.empty() ? "" : advices.back());
    EXPECT_NE(advices[0].find("QUOVIX cannot write to its data folder:\r\n\r\n" + root().string()),
              std::string::npos)
        << advices[0];
    EXPECT_NE(advices[0].find("Read-only file system"), std::string::npos) << advices[0];
    EXPECT_NE(advices[0].find("The system says: Read-only file system\r\n"), std::string::npos)
        << "the system's words, not the name of a file the check tried: " << advices[0];
}

// A first start (no settings stored) shows every advice the start asks for, as a start with settings
// does: the advice window does not wait for a stored level to be loaded. Each case is said through the
// program's own advice window, and a fatal one ends the start.
struct FirstStartCase {
    const char* name;
    const char* reference;  // of the advice that must be shown
    const char* phrase;     // that its text holds
    bool ends;
    // Makes the case on the data root before the start; a mount it needs is kept until the end.
    std::function<std::unique_ptr<MountedFolder>(const fs::path& root)> prepare;
};

void PrintTo(const FirstStartCase& c, std::ostream* os) {
    *os << c.name;
}

// Base for the start cases with no stored settings. Besides the base's process end, the final exit
// step also records the exit code and throws MainTestStop, so a fatal advice ends Main inside the
// test.
class FirstStartAdvice : public MainTest, public ::testing::WithParamInterface<FirstStartCase> {
protected:
    void SetUp() override {
        MainTest::SetUp();
        setFinalExitStep([this](int code) {
            endedWith = code;
            throw MainTestStop();
        });
    }
    void TearDown() override {
        // Cleared so the throwing step does not outlive this test.
        setFinalExitStep({});
        MainTest::TearDown();
    }
};

TEST_P(FirstStartAdvice, IsShownWithoutStoredSettings) {
    const FirstStartCase& c = GetParam();
    // MainTest::SetUp resets the fakes, and this test stores nothing, so the settings are empty.
    ASSERT_TRUE(platform::fakes().settings.values.empty()) << "no settings stored";
    // Runs before Main. The returned mount is held until the test ends, and it is null for cases
    // that need no mount.
    const std::unique_ptr<MountedFolder> mount = c.prepare(root());
    if (mount && !mount->mounted()) GTEST_SKIP() << "this process may not mount";

    // Every box answered as a user would close it: an advice by its first button, a question by No.
    std::vector<std::pair<std::string, std::string>> shownAdvices;  // reference, text
    // Sixteen actions, more than any case opens. Advices are closed by their first button and
    // recorded with their reference, and any other box, a question, is answered No.
    for (int i = 0; i < 16; ++i) {
        ui::queueModalAction([&shownAdvices](QWidget& window) {
            auto* advice = dynamic_cast<FrmAdvice*>(&window);
            if (!advice) return static_cast<int>(vbNo);
            shownAdvices.emplace_back(advice->txtReference.Text().toStdString(),
                                      advice->rtbAdvice.Text().toStdString());
            advice->cmd1.click();
            return 0;
        });
    }
    // Fatal cases end through MainTestStop, which is caught so the checks below still run.
    try {
        Main();
    } catch (const MainTestStop&) {
    }
    ui::clearModalScript();

    // The first advice whose reference matches the case is the one checked for the phrase.
    const auto found = std::find_if(shownAdvices.begin(), shownAdvices.end(),
                                    [&c](const auto& advice) { return advice.first == c.reference; });
    ASSERT_NE(found, shownAdvices.end()) << "no advice " << c.reference << " among " << shownAdvices.size();
    EXPECT_NE(found->second.find(c.phrase), std::string::npos) << found->second;
    // A fatal case must have ended with code 0, and the others must not have ended at all.
    EXPECT_EQ(endedWith, c.ends ? std::optional<int>(0) : std::nullopt);
}

// The first-run Library as a first start installs it, with one record edited by hand.
void firstRunLibraryWithLine(const fs::path& root, const std::string& record, int line,
                             const std::string& text) {
    // The ASSERT inside a void helper only returns from the helper. The failure is still recorded,
    // and the test goes on to Main.
    ASSERT_GT(installFirstRunLibrary(), 0);
    const fs::path file = root / "Library" / "Methods" / record;
    std::vector<std::string> lines;
    std::ifstream in(file, std::ios::binary);
    // getline splits at '\n' only, so each line keeps its '\r'.
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    in.close();
    ASSERT_LT(static_cast<std::size_t>(line), lines.size() + 1);
    // The "\r" added back keeps the edited line's CRLF end, since the lines are joined with "\n"
    // when written.
    lines[static_cast<std::size_t>(line - 1)] = text + "\r";
    std::ofstream out(file, std::ios::binary);
    for (const std::string& l : lines) out << l << "\n";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstStartAdvice,
    ::testing::Values(FirstStartCase{"ReadOnlyDataFolder", "DTRTWRTBL", "Read-only file system", false,
                                     [](const fs::path& root) {
                                         return std::make_unique<MountedFolder>(
                                             root, MountedFolder::Kind::ReadOnly);
                                     }},
                      FirstStartCase{"RefusedSuccessMethod", "QEYHCBSJK", "Method 600-001-003.qthd", false,
                                     [](const fs::path& root) {
                                         const fs::path success = root / "Factory" / "Methods" / "Success";
                                         fs::create_directories(success);
                                         std::ofstream(success / "Method 600-001-003.qthd", std::ios::binary)
                                             << "----------\r\n600-001-003\r\n";
                                         return std::unique_ptr<MountedFolder>();
                                     }},
                      FirstStartCase{"MalformedLibraryRecord", "QEYHCBSJK", "Method 600-000-005.qthd", true,
                                     [](const fs::path& root) {
                                         firstRunLibraryWithLine(root, "Method 600-000-005.qthd", 3, "");
                                         return std::unique_ptr<MountedFolder>();
                                     }},
                      FirstStartCase{"CopyNumberRefused", "CPYNMBRXQ", "QUOVIX cannot start another copy",
                                     true,
                                     [](const fs::path&) {
                                         // Takes every copy number from 1 to COPIES_MAX before
                                         // Main, so the start finds none left and ends at its
                                         // copy-number advice.
                                         for (int copy = 1; copy <= engine::COPIES_MAX; ++copy)
                                             engine::TakeCopyNumber();
                                         return std::unique_ptr<MountedFolder>();
                                     }}),
    [](const ::testing::TestParamInfo<FirstStartCase>& info) { return std::string(info.param.name); });

TEST_F(MainStartTest, TheIntermediateLevelShowsTheAdviceAndTheStoredChancesDropByOne) {
    // Level 1 with one stored chance: the advice is shown and one question is asked.
    storeOfficeSettings(1, "1");
    // Cancel on the first question stops the remaining ones.
    ui::queueModalAnswer(vbCancel);
    Main();
    EXPECT_TRUE(startupAdviceShown());
    EXPECT_EQ(messageBoxTexts().size(), 1u) << "Cancel stops the questions";
    EXPECT_EQ(frmOffice().txtOpportunities.Text(), "0");
    // Saving writes the dropped count back, so "Frame 06" goes from the stored "1" to "0".
    frmOffice().SaveOfficeSettings(true);
    EXPECT_EQ(platform::fakes().settings.values["Frame 06"], "0");
}

// A stored count below 0 is a value out of range: the Office takes every
// default, three chances among them, as for any other such value; no problem.
TEST_F(MainStartTest, ANegativeStoredChancesCountGivesEveryDefault) {
    // "-3" is out of range, so every Office default is taken: the Introductory level and three
    // chances. Those chances give the four questions answered No here, and leave 2.
    storeOfficeSettings(2, "-3");
    for (int i = 0; i < 4; ++i) ui::queueModalAnswer(vbNo);
    Main();
    EXPECT_EQ(errorsText(), "");
    EXPECT_EQ(frmOffice().lngFileAssocOppsFP, 2) << "three chances, one used";
    EXPECT_EQ(messageBoxTexts().size(), 4u);
    EXPECT_TRUE(startupAdviceShown()) << "the Introductory level";
    EXPECT_TRUE(shown<FrmWizard>());
}

TEST_F(MainStartTest, ASecondCopyStartedByHandTakesNumberTwoAndSkipsTheFirstCopyChecks) {
    storeOfficeSettings(0, "0");
    // Copy 1 is already taken before Main, so this start must take 2.
    ASSERT_EQ(engine::TakeCopyNumber(), 1) << "a first copy runs";
    Main();
    EXPECT_EQ(errorsText(), "");
    EXPECT_EQ(lngCopyNumberGP, 2);
    EXPECT_EQ(engine::CopyStatusReadWrite(0, 2, 0), 0);
    // The message window is loaded only for the first-copy checks, so no copy of it exists.
    EXPECT_EQ(FormCopiesLoadedLFH(QStringLiteral("frmMessage")), 0) << "no first-copy checks";
    EXPECT_FALSE(fs::exists(root() / "Factory" / "Trials" / "VrtlEnv")) << "no trial folders made";
    EXPECT_TRUE(fs::is_directory(root() / "Factory" / "Scripts")) << "every copy makes the fixed tree";
    EXPECT_TRUE(shown<FrmWizard>());
}

TEST_F(MainStartTest, ACopyStartedByAnotherReplaysItsStartersScriptInTheFactory) {
    storeOfficeSettings(0, "0");
    ASSERT_EQ(engine::TakeCopyNumber(), 1);
    // Writes status 1, the starter's number, for copy 2. Main then takes 2 and reads itself as
    // started by copy 1.
    ASSERT_EQ(engine::CopyStatusReadWrite(1, 2, 1), 1) << "the starter marks copy 2 as its own";
    FileSaveFromStringLF("x", dataPath({"Factory", "Scripts", "Script 2017-02-20@09.12.43 Alpha.qsct"}));
    FileSaveFromStringLF("x", dataPath({"Factory", "Scripts", "Script 2017-02-21@10.00.00 Beta.qsct"}));
    // Stores script position 1 for the started copy. With the two scripts saved above, that is the
    // Beta script, as the replayed list shows.
    ASSERT_EQ(engine::ScriptListIndexReadWrite(1, 1), 1);
    std::vector<std::string> replayed;
    // Replaces replaying with recording the script name, so no script is run.
    setScriptReplayer([&replayed](const std::string& name) { replayed.push_back(name); });

    Main();

    EXPECT_EQ(errorsText(), "");
    EXPECT_EQ(lngCopyNumberGP, 2);
    EXPECT_EQ(engine::CopyStatusReadWrite(0, 2, 0), 1) << "the starter's number is kept";
    EXPECT_EQ(lngScriptModeGP, 2);
    EXPECT_TRUE(shown<FrmFactory>());
    EXPECT_FALSE(shown<FrmReception>());
    EXPECT_EQ(ui::loadedInstance<FrmWizard>(), nullptr);
    EXPECT_FALSE(startupAdviceShown());
    EXPECT_EQ(frmFactory().cmbScript.ListIndex(), 1);
    EXPECT_EQ(replayed, std::vector<std::string>{"Script 2017-02-21@10.00.00 Beta.qsct"});
    // Reading (0, 0) gives back the stored 1, so the started copy did not overwrite the position
    // with its own choice.
    EXPECT_EQ(engine::ScriptListIndexReadWrite(0, 0), 1) << "a started copy does not publish its choice";
    EXPECT_TRUE(frmFactory().Frame2.isEnabled());
    // The Factory's caller is Reception even though Reception is not shown, so Escape from the
    // Factory has a window to go back to.
    EXPECT_EQ(frmFactory().frmCalledByFP.data(), &frmReception());
    EXPECT_EQ(ui::loadedInstance<FrmMessage>(), nullptr) << "a started copy goes on without a vetting";
}

TEST_F(MainStartTest, AStoredScriptPositionOutsideTheListSelectsNothing) {
    storeOfficeSettings(0, "0");
    ASSERT_EQ(engine::TakeCopyNumber(), 1);
    ASSERT_EQ(engine::CopyStatusReadWrite(1, 2, 1), 1);
    // Position 5 while no script file exists in Scripts, so the stored position lies outside the
    // list.
    ASSERT_EQ(engine::ScriptListIndexReadWrite(1, 5), 5);
    Main();
    EXPECT_EQ(errorsText(), "");
    EXPECT_TRUE(shown<FrmFactory>());
    EXPECT_EQ(frmFactory().cmbScript.ListIndex(), -1);
}

}  // namespace
}  // namespace quovix::test
