// The script player on a test window: a recorded script replays to the same
// state; refused windows, bad lines and bad values play nothing further.

#include <gtest/gtest.h>

#include <unistd.h>
#include <QTest>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "copies/ScriptPlayer.h"
#include "copies/prjQuovixCopies.h"
#include "engine/CopyTable.h"
#include "engine/ProcessIdentity.h"
#include "factory/frmFactory.h"
#include "forms/prjGeneralNavigation.h"
#include "support/QtTestSupport.h"
#include "support/TestEnvironment.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/QuovixForm.h"

namespace quovix {
namespace {

// A set-up window as a script drives it: every handler reports to the recorder.
class ScriptTestWindow : public ui::QuovixForm {
public:
    // The handlers log what they did and call the recorder, as a real window's handlers do. Load
    // and Show make the window visible, since records of hidden windows play nothing.
    explicit ScriptTestWindow(const QString& name = QStringLiteral("frmSimulatorSetup")) : QuovixForm(name) {
        for (int i = 0; i < 3; ++i)
            optCriteria.add(new ui::OptionButton(this, QStringLiteral("optCriteria"), i));
        optCriteria.onClick([this](int Index) {
            log += "opt" + std::to_string(Index) + " ";
            ScriptRecorderPQC(*this, "optCriteria", Index, "0", "");
        });
        // The rows carry numbers as real combo rows do, so the recorder keeps only "Alpha", "Beta
        // two" or "Gamma".
        for (const char* row : {"01    Alpha", "02    Beta  two", "03    Gamma"}) cmbList.AddItem(row);
        cmbList.onClick = [this] {
            log += "cmb" + std::to_string(cmbList.ListIndex()) + " ";
            // The value is the row index and the text is the row as shown.
            ScriptRecorderPQC(*this, "cmbList", 0, std::to_string(cmbList.ListIndex()),
                              cmbList.List(cmbList.ListIndex()).toStdString());
        };
        chkCompleted.onClick = [this] {
            // replayReset sets the box, which fires this handler; the flag keeps that change out
            // of the log and the recording.
            if (resetting) return;
            log += "chk" + std::to_string(chkCompleted.Value()) + " ";
            ScriptRecorderPQC(*this, "chkCompleted", 0, std::to_string(chkCompleted.Value()), "");
        };
        txtValue.onChange = [this] {
            // Each change records the whole current text, so the last record holds the final text.
            ScriptRecorderPQC(*this, "txtValue", 0, txtValue.Text().toStdString(), "");
        };
        cmdContinue.onClick = [this] { cmdContinue_Click(); };
        cmdEnd.onClick = [this] { log += "end "; };
        cmdReset.onClick = [this] {
            // FormUserResetPG asks through the question sink. With the vbNo answer used below the
            // reset happens in place, and replayReset runs.
            if (FormUserResetPG(*this)) replayReset();
        };
        // Disabled at first: after a play that runs to the end the player leaves it enabled, while
        // plays that stop leave it disabled.
        cmdReset.setEnabled(false);
        Load();
        Show();
    }
    void cmdContinue_Click() override {
        log += "continue ";
        ScriptRecorderPQC(*this, "cmdContinue", 0, "0", "");
    }
    // The box unticked, as the reset in place leaves it.
    void replayReset() override {
        log += "reset ";
        resetting = true;
        chkCompleted.setValue(0);
        resetting = false;
    }

    // The option states, check value, list index and text, then the log, separated by "|", for
    // example "001|1|1|42|opt2 chk1 ...".
    std::string state() const {
        std::string s;
        for (int i = 0; i < 3; ++i) s += optCriteria[i].Value() ? "1" : "0";
        return s + "|" + std::to_string(chkCompleted.Value()) + "|" + std::to_string(cmbList.ListIndex()) +
               "|" + txtValue.Text().toStdString() + "|" + log;
    }

    ui::ControlArray<ui::OptionButton> optCriteria;
    // Controls are added by name, the name a record uses to reach them.
    ui::CheckBox& chkCompleted = add<ui::CheckBox>(this, "chkCompleted");
    ui::ComboBox& cmbList = add<ui::ComboBox>(this, "cmbList");
    ui::TextBox& txtValue = add<ui::TextBox>(this, "txtValue");
    ui::Label& lblNote = add<ui::Label>(this, "lblNote");
    ui::CommandButton& cmdContinue = add<ui::CommandButton>(this, "cmdContinue");
    ui::CommandButton& cmdEnd = add<ui::CommandButton>(this, "cmdEnd");
    ui::CommandButton& cmdReset = add<ui::CommandButton>(this, "cmdReset");
    std::string log;
    bool resetting = false;
};

class ScriptPlayerTest : public ::testing::Test {
protected:
    // Like the file tests, with a question sink as well: it keeps each prompt and answers vbOK.
    void SetUp() override {
        setenv("QUOVIX_ROOT", test::freshFolder("player").c_str(), 1);
        resetScriptState();
        resetStartupState();
        resetNavigationState();
        strStartStampGP = "2026-12-14 10-20-30";
        clearRecordedErrors();
        hooks::resetAll();
        hooks::setAdviceSink([this](const AdviceRequest& request) {
            advices_.push_back(request);
            return 1;
        });
        hooks::setQuestionSink([this](const QuestionRequest& request) {
            messages_.push_back(request.prompt);
            return static_cast<int>(vbOK);
        });
    }
    void TearDown() override {
        // The window goes before the hooks and state it records through are reset;
        // setScriptReplayer({}) removes the player that installScriptPlayer put in.
        window_.reset();
        hooks::resetAll();
        resetScriptState();
        resetStartupState();
        setScriptReplayer({});
        resetNavigationHooks();
    }

    ScriptTestWindow& freshWindow() {
        window_.reset();
        window_ = std::make_unique<ScriptTestWindow>();
        return *window_;
    }
    void play(std::vector<ScriptRecord> records) {
        // The empty element goes in front, as the reader puts it, so the records are numbered from
        // 1.
        records.insert(records.begin(), ScriptRecord{});
        ScriptRecordsGP = std::move(records);
        ScriptPlayerPQC(false, "", "", "", -1);
    }

    std::unique_ptr<ScriptTestWindow> window_;
    std::vector<AdviceRequest> advices_;
    std::vector<std::string> messages_;
};

TEST_F(ScriptPlayerTest, ReplayedScriptLeavesTheWindowAsTheUserDid) {
    lngScriptModeGP = 1;
    ScriptTestWindow& user = freshWindow();
    QTest::mouseClick(&user.optCriteria[2], Qt::LeftButton);
    user.chkCompleted.click();
    user.cmbList.setListIndex(1);
    QTest::keyClicks(&user.txtValue, "42");
    // cmdEnd's handler does not record, so "end" is missing from the replay's log.
    user.cmdEnd.click();  // not a button a script presses
    user.cmdContinue.click();
    const std::string expected = user.state();
    ASSERT_EQ(expected, "001|1|1|42|opt2 chk1 cmb1 end continue ");
    // The name is taken while still recording, before the mode changes.
    const std::string name = scriptFileName();

    lngScriptModeGP = 2;
    installScriptPlayer();
    ScriptTestWindow& replayed = freshWindow();
    // As the Factory does when the script is chosen from its list.
    ScriptFileReplay(name);
    EXPECT_EQ(replayed.state(), "001|1|1|42|opt2 chk1 cmb1 continue ");
    // A play that finished enables the reset button.
    EXPECT_TRUE(replayed.cmdReset.isEnabled());
    EXPECT_TRUE(advices_.empty());
    EXPECT_TRUE(recordedErrors().empty());
}

// A reset the user made while recording is replayed where it was made; the
// reset of a window no script drives is not recorded, so it stops no play.
TEST_F(ScriptPlayerTest, AResetIsReplayedWhereTheUserMadeIt) {
    installScriptPlayer();
    hooks::setQuestionSink([](const QuestionRequest&) { return static_cast<int>(vbNo); });  // reset in place
    lngScriptModeGP = 1;
    ScriptTestWindow& user = freshWindow();
    user.cmdReset.setEnabled(true);
    // A window of the refused name frmStores: its reset is not recorded.
    ScriptTestWindow stores(QStringLiteral("frmStores"));
    user.chkCompleted.click();
    user.cmbList.setListIndex(2);
    user.cmdReset.click();
    stores.cmdReset.setEnabled(true);
    stores.cmdReset.click();
    user.cmbList.setListIndex(1);
    user.cmdContinue.click();
    const std::string expected = user.state();
    // After the reset the box is unticked, and the list is left at row 1 by the later choice.
    ASSERT_EQ(expected, "000|0|1||chk1 cmb2 reset cmb1 continue ");
    // A recording keeps its first record in element 0; none is of frmStores.
    ASSERT_EQ(ScriptRecordsGP.size(), 5u);
    // A reset is recorded with the window's name in the control field.
    EXPECT_EQ(ScriptRecordsGP[2].strControlName, "frmSimulatorSetup");

    lngScriptModeGP = 2;
    // The window is hidden so that only the fresh window of its name is shown during the replay.
    stores.Hide();
    ScriptTestWindow& replayed = freshWindow();
    ScriptFileReplay(scriptFileName());
    EXPECT_EQ(replayed.state(), expected);
    EXPECT_TRUE(advices_.empty());
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(ScriptPlayerTest, ScriptWithABadLinePlaysNothing) {
    lngScriptModeGP = 1;
    ScriptTestWindow& user = freshWindow();
    user.chkCompleted.click();
    user.cmdContinue.click();
    const std::filesystem::path file = scriptFolderPath() / scriptFileName();
    {
        std::ofstream out(file, std::ios::app | std::ios::binary);
        // Two fields only: the third line, since all records are of one window and no empty lines
        // stand between them.
        out << "frmSimulatorSetup, cmdContinue\r\n";
    }
    lngScriptModeGP = 2;
    ScriptTestWindow& replayed = freshWindow();
    ScriptFileReplay(scriptFileName());
    // The bad line is found while reading, so nothing of the script is played.
    EXPECT_EQ(replayed.state(), "000|0|-1||");
    ASSERT_EQ(advices_.size(), 1u);
    EXPECT_EQ(advices_[0].calledFrom, "CRSPRAK");
    EXPECT_EQ(advices_[0].text, scriptLineAdviceText("frmSimulatorSetup, cmdContinue", 3));
}

TEST_F(ScriptPlayerTest, RefusedWindowStopsThePlayAtItsRecord) {
    ScriptTestWindow& window = freshWindow();
    ScriptTestWindow stores(QStringLiteral("frmStores"));
    play({{"frmSimulatorSetup", 1, "optCriteria", "0", ""},
          {"frmStores", 0, "chkCompleted", "1", ""},
          {"frmSimulatorSetup", 0, "chkCompleted", "1", ""}});
    // The option record before the refused one played; neither the refused record nor the one
    // after it did.
    EXPECT_EQ(window.state(), "010|0|-1||opt1 ");
    EXPECT_EQ(stores.state(), "000|0|-1||");
    ASSERT_EQ(advices_.size(), 1u);
    EXPECT_EQ(advices_[0].type, 113);
    EXPECT_EQ(advices_[0].calledFrom, "TVNTVB");
    EXPECT_EQ(
        advices_[0].text,
        "The form 'frmStores' referred to in the Script is NOT permitted. Please correct and try again!");
    // The play stopped, so the reset button stays disabled.
    EXPECT_FALSE(window.cmdReset.isEnabled());
}

TEST_F(ScriptPlayerTest, RecordsForHiddenWindowsOtherControlsAndOtherButtonsDoNothing) {
    ScriptTestWindow& window = freshWindow();
    ScriptTestWindow hidden(QStringLiteral("frmQuovix"));
    hidden.Hide();
    window.txtValue.setEnabled(false);
    // The records name a hidden window, a label, an unknown control, a disabled text box, the end
    // and reset buttons, and an array index with no member. Each is passed over without advice and
    // the play goes on.
    play({{"frmQuovix", 0, "chkCompleted", "1", ""},
          {"frmSimulatorSetup", 0, "lblNote", "x", ""},
          {"frmSimulatorSetup", 0, "noSuchControl", "1", ""},
          {"frmSimulatorSetup", 0, "txtValue", "9", ""},
          {"frmSimulatorSetup", 0, "cmdEnd", "0", ""},
          {"frmSimulatorSetup", 0, "cmdReset", "0", ""},
          {"frmSimulatorSetup", 7, "optCriteria", "0", ""},
          {"frmSimulatorSetup", 5, "chkCompleted", "1", ""}});
    EXPECT_EQ(hidden.state(), "000|0|-1||");
    // A single control ignores the record's index; an array member must carry it.
    EXPECT_EQ(window.state(), "000|1|-1||chk1 ");
    EXPECT_TRUE(advices_.empty());
}

TEST_F(ScriptPlayerTest, ValuesTheControlCannotTakeEndThePlay) {
    const struct {
        const char* control;
        const char* value;
    } cases[] = {{"chkCompleted", "3"}, {"chkCompleted", "x"}, {"cmbList", "3"}, {"cmbList", "-1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control + std::string(" ") + c.value);
        clearRecordedErrors();
        ScriptTestWindow& window = freshWindow();
        play({{"frmSimulatorSetup", 0, c.control, c.value, ""},
              {"frmSimulatorSetup", 0, "cmdContinue", "0", ""}});
        // The bad value ends the play, so cmdContinue never runs; the error is recorded under the
        // player.
        EXPECT_EQ(window.state(), "000|0|-1||");
        ASSERT_EQ(recordedErrors().size(), 1u);
        EXPECT_EQ(recordedErrors()[0].procedure, "ScriptPlayerPQC");
        EXPECT_FALSE(window.cmdReset.isEnabled());
    }
}

// A list that really changed since the recording (a row put in above the recorded one): the advice names
// the record's line as an editor shows it, the empty lines the writer puts between windows counted, not
// its number among the records.
TEST_F(ScriptPlayerTest, ComboRecordThatDisagreesWithTheListNamesItsLineInTheFile) {
    lngScriptModeGP = 1;
    {
        ScriptTestWindow& user = freshWindow();
        ScriptTestWindow advice(QStringLiteral("frmAdvice"));
        user.optCriteria[1].setValue(true);  // line 1
        advice.cmdContinue.click();          // line 3
        user.cmbList.setListIndex(2);        // line 5: "Gamma" in row 2
        user.cmdContinue.click();
    }
    const std::string name = scriptFileName();

    lngScriptModeGP = 2;
    ScriptTestWindow& replayed = freshWindow();
    // A row put in at the top moves Gamma from row 2 to row 3.
    replayed.cmbList.AddItem(QStringLiteral("00    Delta"), 0);
    ScriptFileReplay(name);
    ASSERT_EQ(ScriptRecordsGP.size(), 5u);
    ASSERT_EQ(ScriptRecordsGP[3].strControlName, "cmbList") << "the third record";
    ASSERT_EQ(advices_.size(), 1u);
    EXPECT_EQ(advices_[0].type, 114);
    EXPECT_EQ(advices_[0].calledFrom, "LRDSEN");
    EXPECT_EQ(advices_[0].text, comboMismatchAdviceText(5, ScriptRecordsGP[3], 3));
    EXPECT_NE(advices_[0].text.find("and change \"2\" to \"3\" in the fourth column of line 5 and save it."),
              std::string::npos);
    // With one copy the fatal advice ends the program; the recorded row is chosen meanwhile.
    EXPECT_EQ(replayed.state(), "010|0|2||opt1 cmb2 continue ");
}

// With two copies running nobody sees the advice: the mismatch is logged and
// the play stops in this copy, and the end marker shows nothing.
TEST_F(ScriptPlayerTest, SeveralCopiesLogAComboMismatchAndStop) {
    const std::string table = test::freshFolder("copy-table") + "/copies";
    // A copy table in its own folder: the parent process takes a number, then this one, so two
    // copies count as running.
    engine::useCopyTableFile(table);
    engine::CopyTable(table).takeCopyNumber(
        engine::ProcessIdentity::of(static_cast<std::int32_t>(getppid())));
    engine::TakeCopyNumber();
    ASSERT_EQ(engine::CopiesRunning(), 2);

    ScriptTestWindow& window = freshWindow();
    // The end marker stands first but shows nothing. The combo record names Gamma on row 0, Alpha,
    // so the play stops there and the check record never plays.
    play({{"frmSimulatorSetup", 0, "EnderLUVB", "0", ""},
          {"frmSimulatorSetup", 0, "cmbList", "0", "Gamma"},
          {"frmSimulatorSetup", 0, "chkCompleted", "1", ""}});
    // The table is dropped before the checks, so that an ASSERT failing below cannot leave it in
    // use for later tests.
    engine::useCopyTableFile("");
    EXPECT_TRUE(advices_.empty());
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(window.state(), "000|0|-1||");
    ASSERT_EQ(recordedErrors().size(), 1u);
    EXPECT_EQ(recordedErrors()[0].procedure, "ComboScriptConsistencyReportPQC");
    EXPECT_FALSE(window.cmdReset.isEnabled());
}

TEST_F(ScriptPlayerTest, EndMarkerShowsTheEndMessageInAWholePlayOnly) {
    freshWindow();
    // In a whole play the end marker asks the end question through the question sink.
    play({{"frmSimulatorSetup", 0, "EnderLUVB", "0", ""}});
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0], scriptEndMessageText());
    // A partial play that starts on the marker passes it without a message.
    ScriptPlayerPQC(true, "frmSimulatorSetup", "EnderLUVB", "cmdEnd", 0);
    EXPECT_EQ(messages_.size(), 1u);
}

TEST_F(ScriptPlayerTest, PartialPlayRedoesOneCriteriaSet) {
    ScriptTestWindow& window = freshWindow();
    ScriptRecordsGP = {{},
                       {"frmSimulatorSetup", 0, "optCriteria", "0", ""},
                       {"frmSimulatorSetup", 0, "txtValue", "5", ""},
                       {"frmSimulatorSetup", 1, "optCriteria", "0", ""},
                       {"frmSimulatorSetup", 0, "txtValue", "7", ""},
                       {"frmSimulatorSetup", 0, "chkCompleted", "1", ""},
                       {"frmSimulatorSetup", 0, "txtValue", "8", ""}};
    // The play starts at the option with index 1 and stops before chkCompleted, so only opt1 and
    // the value 7 play; the set with index 0 and the value 8 do not.
    ScriptPlayerPQC(true, "frmSimulatorSetup", "optCriteria", "chkCompleted", 1);
    EXPECT_EQ(window.state(), "010|0|-1|7|opt1 ");
}

TEST_F(ScriptPlayerTest, NothingIsRecordedWhileWalkingBack) {
    lngScriptModeGP = 1;
    ScriptTestWindow& window = freshWindow();
    // While blnTimeTravellerGP is set, clicks record nothing.
    blnTimeTravellerGP = true;
    window.cmdContinue.click();
    EXPECT_TRUE(ScriptRecordsGP.empty());
    blnTimeTravellerGP = false;
    installScriptPlayer();
    window.cmdContinue.click();
    // A recording has no empty element in front, so the click is element 0.
    ASSERT_EQ(ScriptRecordsGP.size(), 1u);
    EXPECT_EQ(ScriptRecordsGP[0], (ScriptRecord{"frmSimulatorSetup", 0, "cmdContinue", "0", ""}));
}

}  // namespace
}  // namespace quovix
