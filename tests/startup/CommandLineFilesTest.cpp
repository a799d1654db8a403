/*
 * Tests what start-up does when the command line names a file. Each test writes the file into the
 * fixture folder's Downloads, queues the answer for the modal question, runs Main through
 * startWith, and then checks the windows shown, the globals set, the fake text viewer's record and
 * how the program ended. A text file opens in the text window with no question. A trial set,
 * script or Method file gets a question: Yes plays, replays or reviews it, No opens the text
 * window, and Cancel ends the program. Tests that call Main more than once reset the forms, the
 * modal script, the platform fakes and the state before each run.
 */
#include <QAbstractButton>
#include <QMessageBox>
#include <filesystem>
#include <string>
#include <vector>

#include "MainTestSupport.h"
#include "common/DataRoot.h"
#include "common/libFilehandling.h"
#include "display/frmDisplay.h"
#include "display/frmStores.h"
#include "display/frmTrialPlayer.h"
#include "engine/CopyTable.h"
#include "factory/frmFactory.h"
#include "factory_run/frmQuovix.h"
#include "forms/frmMessage.h"
#include "language/CurrentEnvironment.h"
#include "library/FirstRunLibrary.h"
#include "library/prjFileHandlingRoutines.h"
#include "shell/frmReception.h"
#include "shell/frmWizard.h"
#include "startup/prjMain.h"

namespace quovix::test {
namespace {

namespace fs = std::filesystem;

// Fixture helpers build the command-line files and check how far start-up got before it stopped.
class CommandLineFilesTest : public MainTest {
protected:
    // Writes the text under the fixture folder's Downloads and returns that path, so the path can
    // be handed straight to startWith.
    std::string outsideFile(const std::string& name, const std::string& text = "text") {
        const std::string path = folder + "/Downloads/" + name;
        FileSaveFromStringLF(text, path);
        return path;
    }

    // A trial set saved as a run would save it (two trials of three steps
    // unless asked otherwise), whose properties the property associations
    // find by their names.
    std::string trialSetFile(std::int32_t trials = 2, std::int32_t steps = 3) {
        // Each list holds an empty entry at index 0, and the names follow from index 1. That puts
        // XAxis at index 1 and Radius at index 4, the values the Stores test later expects in
        // dblScreenPropertyXGP and dblScreenPropertyRadiusGP.
        TrialSetNames names;
        names.strObjectIDs = {"", "300-000-005"};
        names.strObjectNames = {"", "Ball"};
        names.strPropertyIDs = {"",           "200-000-001", "200-000-002", "200-000-008", "200-000-007",
                                "200-000-009"};
        names.strPropertyNames = {"", "XAxis", "YAxis", "Colour", "Radius", "Angle"};
        const fs::path saving = root() / "Saving";
        // The steps count is passed twice. The saver's reply must begin with "Successfully Saved",
        // which the rfind at position 0 checks.
        const std::string saved = ProcessTrialSetSaverPFHR(saving, "Orbit V001.qpkt", 1, trials, steps, steps,
                                                           names, TrialSetHeader{"600-000-001", 16777215, 0});
        EXPECT_EQ(saved.rfind("Successfully Saved", 0), 0u) << saved;
        std::vector<std::string> files;
        // The listing's entry at index 1 is the saved file, and at() throws if the listing holds
        // fewer than two entries. The review-script test below also drops a listing's first entry.
        FilesInFolderLF(saving, files);
        const std::string path = outsideFile("Orbit.qpkt");
        fs::copy_file(saving / files.at(1), path, fs::copy_options::overwrite_existing);
        // Only the copy in Downloads is left, so start-up can reach the set only through the
        // command line.
        fs::remove_all(saving);
        return path;
    }

    // A Method file of the class with two program lines, which compile in
    // every Environment of the first-run Library that permits class 1 or 2.
    std::string methodFile(const std::string& classText) {
        // The sections are split by dashed lines with CRLF endings. The class text goes into the
        // header just before the "Maths ONE Parameter" line, so the same body can be tried as
        // class 2, 3, 11 or "two".
        return outsideFile("Method 600-000-007.qthd",
                           "----------\r\n600-000-007\r\nSquare Root\r\nSqrt\r\n----------\r\n" + classText +
                               "\r\nMaths ONE Parameter\r\n2017-02-20@09.12\r\n----------\r\n"
                               "  1: ax = R + R\r\n  2: ax = ax * ax\r\n----------");
    }

    // The command-line file must be set before Main, because Main reads it during start-up.
    void startWith(const std::string& commandLine) {
        setCommandLineFile(commandLine);
        Main();
    }

    // Start-up stopped before the copy table and the folder tree.
    void expectStoppedAtTheCommandLine() {
        // Copy number 0 and no copies created mean start-up ended before it took a place on the
        // copy table.
        EXPECT_EQ(lngCopyNumberGP, 0);
        EXPECT_EQ(engine::CopiesCreatedReadWrite(0, 0), 0);
        EXPECT_FALSE(fs::exists(root() / "Factory"));
        EXPECT_EQ(ui::loadedInstance<FrmWizard>(), nullptr);
    }
};

// The upper-case .QTXT extension is still taken as a text file. No question is asked, and
// blnStartedByFileClickGP stays false.
TEST_F(CommandLineFilesTest, ATextFileOpensInTheTextWindowWithNoQuestionThenTheProgramEnds) {
    const std::string path = outsideFile("Error Log.QTXT");
    startWith(path);
    ASSERT_EQ(platform::fakes().textViewer.opened.size(), 1u);
    EXPECT_EQ(platform::fakes().textViewer.opened[0].path, path);
    // The viewer's "waited" flag shows start-up blocked on the viewer, and endedWith being 0 shows
    // it then ended the program.
    EXPECT_TRUE(platform::fakes().textViewer.opened[0].waited) << "the program ends only when it is closed";
    EXPECT_EQ(endedWith, 0);
    EXPECT_TRUE(messageBoxTexts().empty());
    EXPECT_FALSE(blnStartedByFileClickGP);
    expectStoppedAtTheCommandLine();
    EXPECT_EQ(errorsText(), "");
}

// Three kinds times two answers make six starts. Everything a start touches is reset at the top of
// each pass, so one pass's windows or fakes cannot satisfy the next pass's checks.
TEST_F(CommandLineFilesTest, NoOpensTheTextWindowAndCancelEndsAtOnceForEveryOtherKind) {
    struct Case {
        const char* name;
        CommandLineKind kind;
    };
    for (const Case& c : {Case{"Trial V001.qpkt", CommandLineKind::TrialSet},
                          Case{"Script Demo.qsct", CommandLineKind::Script},
                          Case{"Method 600-000-007.qthd", CommandLineKind::Method}}) {
        for (int answer : {vbNo, vbCancel}) {
            SCOPED_TRACE(std::string(c.name) + (answer == vbNo ? " No" : " Cancel"));
            ui::QuovixForm::unloadAll();
            ui::clearModalScript();
            platform::reset();
            resetState();
            endedWith.reset();
            const std::string path = outsideFile(c.name);
            // The answer is queued before Main runs, so it is waiting when the question's box
            // appears.
            ui::queueModalAnswer(answer);
            startWith(path);
            ASSERT_EQ(messageBoxTexts().size(), 1u);
            EXPECT_EQ(messageBoxTexts()[0].toStdString(), commandLineQuestion(c.kind));
            EXPECT_EQ(ui::modalTranscript().back().title, QString::fromUtf8(kMessageBoxTitle));
            // Unlike a text file, each of these kinds sets the started-by-file-click flag,
            // whatever the answer.
            EXPECT_TRUE(blnStartedByFileClickGP);
            EXPECT_EQ(endedWith, 0);
            // Only No opens the text window. Cancel ends at once with the same code, 0, and opens
            // nothing.
            EXPECT_EQ(platform::fakes().textViewer.opened.size(), answer == vbNo ? 1u : 0u);
            expectStoppedAtTheCommandLine();
        }
    }
    EXPECT_EQ(errorsText(), "");
}

TEST_F(CommandLineFilesTest, YesToATrialSetPlaysItInTheStoresAndStopsStartUp) {
    struct Case {
        std::int32_t trials;
        std::int32_t steps;
        std::int32_t state;
    };
    // One trial is a simulation, one step a static set, anything else dynamic.
    for (const Case& c : {Case{1, 3, 3}, Case{2, 1, 1}, Case{2, 3, 2}}) {
        SCOPED_TRACE(std::to_string(c.trials) + " trials of " + std::to_string(c.steps) + " steps");
        ui::QuovixForm::unloadAll();
        ui::clearModalScript();
        resetState();
        const std::string path = trialSetFile(c.trials, c.steps);
        ui::queueModalAnswer(vbYes);
        startWith(path);
        EXPECT_EQ(errorsText(), "");
        FrmStores& stores = frmStores();
        EXPECT_FALSE(stores.isVisible()) << "the Stores is driven, never shown";
        EXPECT_TRUE(stores.optRunMode[0].Value());
        // The list holds one entry, and the file box shows "***.qpkt" rather than the file's own
        // name.
        EXPECT_EQ(stores.cmbEnvironment.ListCount(), 1) << "a file's environment list holds only ***";
        EXPECT_EQ(stores.cmbFile.Text(), "***.qpkt");
        EXPECT_TRUE(blnPropertyAssociationsDoneGP);
        // The one box is the Yes question itself, so no property-association question followed it.
        EXPECT_EQ(messageBoxTexts().size(), 1u) << "the automatic fill found every row";
        // These are the indexes of XAxis (1) and Radius (4) in the names the saver was given.
        EXPECT_EQ(dblScreenPropertyXGP, 1);
        EXPECT_EQ(dblScreenPropertyRadiusGP, 4);
        EXPECT_EQ(lngTrialsGP, c.trials);
        EXPECT_EQ(lngStepsGP, c.steps);
        ASSERT_TRUE(shown<FrmDisplay>());
        ASSERT_TRUE(shown<FrmTrialPlayer>());
        FrmTrialPlayer& player = frmTrialPlayer();
        EXPECT_EQ(player.lngFormStateFP, c.state);
        // The file came from the command line, so there is no next file and the button stays
        // disabled.
        EXPECT_FALSE(player.cmdNextFile.isEnabled()) << "a file from the command line has no next file";
        // Only state 3 expects the trial count. Its only case has one trial, so every case expects
        // "1".
        EXPECT_EQ(player.txtTrial.Text(), c.state == 3 ? QString::number(c.trials) : QStringLiteral("1"));
        // No ended code means the player is left running instead of the program ending.
        EXPECT_FALSE(endedWith.has_value());
        expectStoppedAtTheCommandLine();
    }
}

TEST_F(CommandLineFilesTest, ATrialSetThatCannotBeReadIsReportedAndTheProgramEnds) {
    std::vector<AdviceRequest> advices;
    // The sink records each advice request and answers 1, so no advice window waits for input. It
    // is installed again after the second half's reset, before that start.
    const auto recordAdvice = [&advices] {
        hooks::setAdviceSink([&advices](const AdviceRequest& request) {
            advices.push_back(request);
            return 1;
        });
    };
    // A malformed file: the reader's refusal, the user's error, not logged.
    recordAdvice();
    ui::queueModalAnswer(vbYes);
    startWith(
        outsideFile("Broken V001.qpkt", "\r\nFrom Method ID,    600-000-001\r\nnot a trial-set line\r\n"));
    EXPECT_EQ(endedWith, 0);
    // The reader's refusal shows as advice type 112 rather than as a logged error.
    EXPECT_EQ(errorsText(), "");
    ASSERT_FALSE(advices.empty());
    EXPECT_EQ(advices[0].type, 112);
    EXPECT_EQ(
        advices[0].text,
        "The trial set 'Broken V001.qpkt' cannot be used. Line 3 of the trial set file: the line 'not a "
        "trial-set line' is not a line a trial set holds.");
    EXPECT_FALSE(shown<FrmDisplay>());
    EXPECT_EQ(ui::loadedInstance<FrmTrialPlayer>(), nullptr);

    // A file that is not there: the Stores says so.
    ui::QuovixForm::unloadAll();
    resetState();
    clearRecordedErrors();
    endedWith.reset();
    advices.clear();
    recordAdvice();
    const std::string missing = folder + "/Downloads/Gone V001.qpkt";
    ui::queueModalAnswer(vbYes);
    startWith(missing);
    EXPECT_EQ(endedWith, 0);
    EXPECT_EQ(errorsText(), "");
    ASSERT_EQ(advices.size(), 1u);
    // A missing file takes a different branch: advice 113 from STFILEGONE, whose text quotes the
    // full path.
    EXPECT_EQ(advices[0].calledFrom, "STFILEGONE");
    EXPECT_EQ(advices[0].type, 113);
    EXPECT_NE(advices[0].text.find(missing), std::string::npos);
    EXPECT_FALSE(shown<FrmDisplay>());
}

TEST_F(CommandLineFilesTest, YesToAScriptReplaysTheFactorysScriptOfThatName) {
    // The Office setting stored as "3" is the value later expected in lngFileAssocOppsFP, which
    // shows a data-file start leaves it alone.
    storeOfficeSettings(0, "3");
    const std::string name = "Script 2017-02-20@09.12.43 Demo.QSCT";
    // A second script is stored beside the one named, and the named one is expected at list index
    // 1. The match therefore has to find the name rather than take the first row.
    FileSaveFromStringLF("x", dataPath({"Factory", "Scripts", "Script 2017-01-01@00.00.00 Another.qsct"}));
    FileSaveFromStringLF("x", dataPath({"Factory", "Scripts", name}));
    std::vector<std::string> replayed;
    setScriptReplayer([&replayed](const std::string& script) { replayed.push_back(script); });
    ui::queueModalAnswer(vbYes);

    startWith(outsideFile(name));

    EXPECT_EQ(errorsText(), "");
    EXPECT_TRUE(blnStartedByFileClickGP);
    EXPECT_EQ(messageBoxTexts().size(), 1u) << "no file-association offer after a data file";
    // Unlike the trial-set and text routes, a script start takes copy number 1 and goes on into
    // the Factory.
    EXPECT_EQ(lngCopyNumberGP, 1);
    EXPECT_TRUE(shown<FrmFactory>());
    EXPECT_FALSE(shown<FrmReception>());
    EXPECT_EQ(ui::loadedInstance<FrmWizard>(), nullptr);
    EXPECT_EQ(frmFactory().cmbScript.ListIndex(), 1);
    EXPECT_EQ(replayed, std::vector<std::string>{name});
    EXPECT_EQ(lngScriptModeGP, 2);
    // The script index is written to the copy table too, so copies started later replay the same
    // script.
    EXPECT_EQ(engine::ScriptListIndexReadWrite(0, 0), 1) << "copies started later replay it too";
    EXPECT_EQ(frmOffice().lngFileAssocOppsFP, 3) << "a start with a data file keeps the chances";
    EXPECT_TRUE(startupAdviceShown());
    EXPECT_EQ(frmMessage().lblTask.Caption(), "Vetting content: ENVIRONMENTS")
        << "the first copy vets the Library before the Factory";
}

// A name the Factory's Scripts folder lacks still opens the Factory, with no script selected and
// nothing replayed.
TEST_F(CommandLineFilesTest, AScriptTheFactoryDoesNotHoldSelectsNothing) {
    std::vector<std::string> replayed;
    setScriptReplayer([&replayed](const std::string& script) { replayed.push_back(script); });
    ui::queueModalAnswer(vbYes);
    startWith(outsideFile("Script 2017-02-20@09.12.43 Elsewhere.qsct"));
    EXPECT_EQ(errorsText(), "");
    EXPECT_TRUE(shown<FrmFactory>());
    EXPECT_EQ(frmFactory().cmbScript.ListIndex(), -1);
    EXPECT_TRUE(replayed.empty());
}

TEST_F(CommandLineFilesTest, YesToAMethodOfClassTwoReviewsItOnTheRunWindow) {
    // The problem file sits in the Class 2 folder, so the Factory's problem list has a first row
    // to select.
    FileSaveFromStringLF("1, 2, 3", dataPath({"Library", "Problems Standard", "Class 2", "Squares.qtxt"}));
    const std::string path = methodFile("2");
    ui::queueModalAnswer(vbYes);
    startWith(path);

    EXPECT_EQ(errorsText(), "");
    FrmFactory& factory = frmFactory();
    EXPECT_EQ(factory.chkScript.Value(), 1);
    EXPECT_TRUE(factory.optMethodType[0].Value());
    // The class option at index 1 stands for class 2, matching lngMethodClassGP.
    EXPECT_TRUE(factory.optClass[1].Value());
    EXPECT_EQ(lngMethodClassGP, 2);
    EXPECT_EQ(factory.cmbEnvironment.ListIndex(), 0)
        << "fewer than seven Environments permit class 2: the first";
    EXPECT_EQ(CurrentQuosGP.strEnvironmentID, "100-000-000") << "and it is built";
    EXPECT_EQ(factory.cmbProblem.ListIndex(), 0);

    ASSERT_TRUE(shown<FrmQuovix>());
    FrmQuovix& run = frmQuovix();
    // The run window records the Factory as its caller.
    EXPECT_EQ(run.frmCalledByFP.data(), &factory);
    EXPECT_TRUE(run.optSpecificMethod[1].Value());
    // The numbered lines arrive without their leading spaces, each ending in CRLF.
    EXPECT_EQ(run.rtbProg.Text(), "1: ax = R + R\r\n2: ax = ax * ax\r\n");
    EXPECT_EQ(run.chkContinue.Value(), 1);
    EXPECT_EQ(run.cmbTrial.ListIndex(), 0);
    EXPECT_TRUE(run.lblScore.isEnabled()) << "the review's steps show the score";
    EXPECT_TRUE(blnReviewMethodGP);
}

// The review of a Method file records its set-up as a script, as the Factory
// does: the script takes the run's title with the review marker, and nothing
// after the review's start goes into it; no untitled script is left behind.
TEST_F(CommandLineFilesTest, AReviewedMethodFileLeavesOneTitledReviewScript) {
    FileSaveFromStringLF("1, 2, 3", dataPath({"Library", "Problems Standard", "Class 2", "Squares.qtxt"}));
    ui::queueModalAnswer(vbYes);
    startWith(methodFile("2"));
    ASSERT_EQ(errorsText(), "");
    // The review must have started before its script is looked for.
    ASSERT_TRUE(frmQuovix().reviewStepper().started());
    // Script mode drops back to 0 once the review starts, so later actions stay out of the script.
    EXPECT_EQ(lngScriptModeGP, 0);
    std::vector<std::string> scripts;
    FilesInFolderLF(root() / "Factory" / "Scripts", scripts);
    // Drops the listing's first entry, as trialSetFile skips it, leaving only the script files.
    scripts.erase(scripts.begin());
    ASSERT_EQ(scripts.size(), 1u);
    // Class 2 appears as the two digits "02" in the script's name.
    const std::string start = "Script " + strStartStampGP + " Class 02 REVIEW ";
    EXPECT_EQ(scripts[0].rfind(start, 0), 0u) << scripts[0];
    EXPECT_TRUE(scripts[0].ends_with(".qsct")) << scripts[0];
    // ".qsct" is 5 characters, so a name longer than the prefix plus 5 holds at least one
    // character of the problem's title.
    EXPECT_GT(scripts[0].size(), start.size() + 5) << "the problem's title follows the marker";
    const std::string recorded = FileEntireContentAsStringLF(root() / "Factory" / "Scripts" / scripts[0]);
    // The recording holds the Factory's set-up and none of the advice that came after the review
    // started.
    EXPECT_NE(recorded.find("frmFactory"), std::string::npos);
    EXPECT_EQ(recorded.find("frmAdvice"), std::string::npos) << recorded;
}

// Reviewed anywhere, every key would show only the compiler's fatal report.
TEST_F(CommandLineFilesTest, AMethodThatCompilesInNoEnvironmentIsNotReviewedAndTheUserIsTold) {
    FileSaveFromStringLF("1, 2, 3", dataPath({"Library", "Problems Standard", "Class 1", "Halves.qtxt"}));
    ui::queueModalAnswer(vbYes);
    // The only program line calls NoSuchMethod, so it fails to compile in every Environment that
    // permits class 1.
    startWith(outsideFile("Method 600-001-001.qthd",
                          "----------\r\n600-001-001\r\nHalf\r\nHalf\r\nMaths ONE Parameter\r\n1\r\n"
                          "2017-02-20@09.12\r\nGenerated\r\n----------\r\n  1: ax = NoSuchMethod(R)\r\n"
                          "----------\r\n"));
    EXPECT_EQ(errorsText(), "");
    // The first box is the Yes question. The second is the refusal, which names the class.
    ASSERT_EQ(messageBoxTexts().size(), 2u);
    EXPECT_EQ(messageBoxTexts()[1],
              "This Method does not compile in any Environment of the Library that permits a Class 1 Method, "
              "so it cannot be reviewed.");
    EXPECT_TRUE(shown<FrmFactory>()) << "the Factory waits for the user";
    EXPECT_EQ(ui::loadedInstance<FrmQuovix>(), nullptr);
    EXPECT_FALSE(blnReviewMethodGP);
    EXPECT_FALSE(endedWith.has_value());
}

// The review cannot tell the Environment of a class above 3 from the file, so
// the question offers only what works: the file as text, or the program.
TEST_F(CommandLineFilesTest, AMethodAboveClassThreeIsOfferedAsTextOrTheProgramNeverAsAReview) {
    for (int answer : {vbYes, vbNo}) {
        SCOPED_TRACE(answer == vbYes ? "Yes" : "No");
        ui::QuovixForm::unloadAll();
        ui::clearModalScript();
        platform::reset();
        resetState();
        endedWith.reset();
        QStringList buttons;
        // Collects each button's text with its '&' marker removed, then gives the answer, so the
        // test can check which buttons were offered.
        ui::queueModalAction([&buttons, answer](QWidget& box) {
            if (auto* message = qobject_cast<QMessageBox*>(&box)) {
                for (QAbstractButton* button : message->buttons()) buttons << button->text().remove('&');
            }
            return answer;
        });
        startWith(methodFile("11"));

        ASSERT_FALSE(messageBoxTexts().empty());
        const std::string question = messageBoxTexts()[0].toStdString();
        EXPECT_EQ(question, unreviewableMethodQuestion(11));
        // The question has no Review line, and its first line, up to the first CRLF, holds no ".
        // ", so it gives its reason in one sentence.
        EXPECT_EQ(question.find("Review    - press"), std::string::npos);
        EXPECT_EQ(question.substr(0, question.find("\r\n")).find(". "), std::string::npos)
            << "why, in one sentence";
        buttons.sort();
        EXPECT_EQ(buttons, (QStringList{"No", "Yes"}));
        EXPECT_EQ(ui::loadedInstance<FrmQuovix>(), nullptr);
        // This question, unlike the reviewable kinds, leaves the started-by-file-click flag false.
        EXPECT_FALSE(blnStartedByFileClickGP);
        if (answer == vbYes) {
            ASSERT_EQ(platform::fakes().textViewer.opened.size(), 1u);
            EXPECT_EQ(endedWith, 0);
            expectStoppedAtTheCommandLine();
        } else {
            EXPECT_TRUE(platform::fakes().textViewer.opened.empty());
            EXPECT_FALSE(endedWith.has_value());
            EXPECT_TRUE(shown<FrmWizard>()) << "the program goes on as on an ordinary start";
            EXPECT_EQ(messageBoxTexts().size(), 1u) << "nothing more is asked of the file";
        }
        EXPECT_EQ(errorsText(), "");
    }
}

TEST_F(CommandLineFilesTest, AMethodWithANonNumericClassIsLoggedAndNotReviewed) {
    ui::queueModalAnswer(vbYes);
    // "two" reaches the class check and cannot be read as a number.
    startWith(methodFile("two"));
    ASSERT_EQ(recordedErrors().size(), 1u) << errorsText();
    EXPECT_EQ(recordedErrors()[0].description,
              "Error in prjMain RunReviewMethod: Class of 'Method 600-000-007' is non-numeric, namely 'two'");
    // The error is logged with source "114" under RunReviewMethod, and the Factory stays open.
    EXPECT_EQ(recordedErrors()[0].source, "114");
    EXPECT_EQ(recordedErrors()[0].procedure, "RunReviewMethod");
    EXPECT_TRUE(shown<FrmFactory>()) << "the Factory waits for the user";
    EXPECT_EQ(ui::loadedInstance<FrmQuovix>(), nullptr);
    EXPECT_FALSE(endedWith.has_value());
}

TEST_F(CommandLineFilesTest, AMethodNoEnvironmentPermitsIsNotReviewedAndTheUserIsTold) {
    FileSaveFromStringLF("1, 2, 3", dataPath({"Library", "Problems Standard", "Class 3", "Cubes.qtxt"}));
    // Installs the first-run Library and then narrows it. Environment 100-000-001 is removed, and
    // 100-000-000's "1, 2, 3" (7 characters) becomes "1, 2", so no Environment permits class 3.
    installFirstRunLibrary();
    // The only environment permits classes 1 and 2 alone (the example one goes).
    fs::remove(root() / "Library" / "Environments" / "Environment 100-000-001.qtxt");
    const fs::path environment = root() / "Library" / "Environments" / "Environment 100-000-000.qtxt";
    std::string text = FileEntireContentAsStringLF(environment);
    text.replace(text.find("1, 2, 3"), 7, "1, 2");
    // The edited text is saved with its last two characters dropped.
    FileSaveFromStringLF(text.substr(0, text.size() - 2), environment);
    ui::queueModalAnswer(vbYes);
    startWith(methodFile("3"));
    EXPECT_EQ(errorsText(), "");
    ASSERT_EQ(messageBoxTexts().size(), 2u);
    EXPECT_EQ(messageBoxTexts()[1],
              "No Environment of the Library permits a Class 3 Method, so this Method cannot be reviewed.");
    EXPECT_EQ(ui::loadedInstance<FrmQuovix>(), nullptr);
    EXPECT_FALSE(blnReviewMethodGP);
}

}  // namespace
}  // namespace quovix::test
