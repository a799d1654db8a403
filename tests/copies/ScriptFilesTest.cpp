// Script records and files: recording, the file layout, reading back, the
// field check and its advice, renaming, and the rules the player applies.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>

#include "common/CoreHooks.h"
#include "common/DataRoot.h"
#include "common/ErrorReport.h"
#include "common/FileStore.h"
#include "common/TextCodec.h"
#include "common/libStringHandling.h"
#include "copies/prjQuovixCopies.h"
#include "support/TestEnvironment.h"
#include "support/UserTexts.h"

namespace quovix {
namespace {

class ScriptFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test gets a folder of its own as QUOVIX_ROOT, overwriting any earlier value, so
        // that no test sees files another one left behind.
        root_ = test::freshFolder("scripts");
        setenv("QUOVIX_ROOT", root_.c_str(), 1);
        resetScriptState();
        resetStartupState();
        // A fixed start stamp makes every file name predictable, as the stamp stands in it:
        // "Script 2026-12-14 10-20-30 .qsct".
        strStartStampGP = "2026-12-14 10-20-30";
        clearRecordedErrors();
        hooks::resetAll();
        // The sink keeps each advice and answers 1, so no dialog waits for a user and the tests
        // can check what would have been shown.
        hooks::setAdviceSink([this](const AdviceRequest& request) {
            advices_.push_back(request);
            return 1;
        });
    }
    // The script and start-up state are globals such as ScriptRecordsGP and lngScriptModeGP;
    // clearing them here keeps one test's records and mode out of the next.
    void TearDown() override {
        hooks::resetAll();
        resetScriptState();
        resetStartupState();
    }

    // Binary mode writes "\r\n" exactly as given. The folder is made first because a reading test
    // may run before anything was recorded.
    void writeScript(const std::string& name, const std::string& content) {
        std::filesystem::create_directories(scriptFolderPath());
        std::ofstream(scriptFolderPath() / name, std::ios::binary) << content;
    }

    std::string root_;
    std::vector<AdviceRequest> advices_;
};

// The fields run form, index, control, value, entry text. The frmAdvice record in the middle makes
// two window changes. The entry keeps a double blank and a comma, to show that both survive as the
// last field.
const std::vector<ScriptRecord> kRecorded = {
    {"frmFactory", 0, "chkScript", "1", ""},
    {"frmFactory", 2, "optMethodType", "0", ""},
    {"frmFactory", 0, "cmbEnvironment", "3", "Ball  in a box, with lid"},
    {"frmAdvice", 0, "cmd1", "0", ""},
    {"frmFactory", 0, "txtValue", "12.5", ""},
    {"frmFactory", 0, "cmdContinue", "0", ""},
};

// The recorder is handed the combo's shown row and keeps only the entry. For example, "003 Ball
// in a box, with lid" is stored as "Ball  in a box, with lid", so the records match kRecorded
// again.
void recordAll() {
    for (const ScriptRecord& r : kRecorded) {
        // Combo reports pass the shown row: a running number, a blank and the entry.
        const std::string shown = r.strText.empty() ? "" : "003 " + r.strText;
        ScriptRecorderPQC(r.strFormName, r.strControlName, r.lngIndex, r.strValue, shown);
    }
}

TEST_F(ScriptFilesTest, RecordedScriptReadsBackAsTheSameRecords) {
    lngScriptModeGP = 1;
    recordAll();
    // In memory a recording holds just what was recorded, with no empty element in front.
    ASSERT_EQ(ScriptRecordsGP, kRecorded);
    const std::string name = scriptFileName();
    // With no title the name is the stamp, a blank and the extension, so a blank stands just
    // before ".qsct".
    EXPECT_EQ(name, "Script 2026-12-14 10-20-30 .qsct");

    // The reader's advice texts name strScriptNameGP, so it is set before reading.
    strScriptNameGP = name;
    ASSERT_TRUE(ScriptReadFromDiskPQC(name));
    // Reading puts an empty record at element 0, so the script's records are numbered from 1,
    // which is one more element than was recorded.
    ASSERT_EQ(ScriptRecordsGP.size(), kRecorded.size() + 1);
    EXPECT_EQ(ScriptRecordsGP[0], ScriptRecord{});
    EXPECT_EQ(std::vector<ScriptRecord>(ScriptRecordsGP.begin() + 1, ScriptRecordsGP.end()), kRecorded);
    // No advice means every written line passed the reader's field check.
    EXPECT_TRUE(advices_.empty());
}

TEST_F(ScriptFilesTest, FileLayoutHasFixedColumnsAndABlankLinePerWindowChange) {
    lngScriptModeGP = 1;
    recordAll();
    const std::string bytes = test::fileBytes(scriptFolderPath() / scriptFileName());
    // Form and control, each with its comma, are padded to 30 characters and the index to 5. The
    // value is padded to 5 only when shorter: "1,   " gets three blanks, while "12.5," is already
    // 5 long and gets none. An empty line stands before each record of a different window.
    const std::string expected =
        "frmFactory,                   chkScript,                    0,   1,   \r\n"
        "frmFactory,                   optMethodType,                2,   0,   \r\n"
        "frmFactory,                   cmbEnvironment,               0,   3,   Ball  in a box, with lid\r\n"
        "\r\n"
        "frmAdvice,                    cmd1,                         0,   0,   \r\n"
        "\r\n"
        "frmFactory,                   txtValue,                     0,   12.5,\r\n"
        "frmFactory,                   cmdContinue,                  0,   0,   \r\n";
    EXPECT_EQ(bytes, expected);
    // Control name, index, value and entry text start at columns 31, 61, 66 and 71.
    const std::string combo = "frmFactory,                   cmbEnvironment,               0,   3,   Ball";
    // find counts from 0, so offsets 30 and 70 are columns 31 and 71.
    EXPECT_EQ(combo.find("cmbEnvironment"), 30u);
    EXPECT_EQ(combo.find("Ball"), 70u);
    EXPECT_TRUE(isSafePathComponent(scriptFileName()));
    // Recording also makes the Interesting and History folders beside the scripts.
    EXPECT_TRUE(std::filesystem::is_directory(scriptFolderPath() / "Interesting"));
    EXPECT_TRUE(std::filesystem::is_directory(scriptFolderPath() / "History"));
}

// A recording copy killed in the middle of appending a record leaves the
// script ending inside it (or after the empty line before it); the next
// record appended cuts the file back to its last whole record first.
TEST_F(ScriptFilesTest, ARecordCutShortIsCutBackByTheNext) {
    lngScriptModeGP = 1;
    recordAll();
    const std::filesystem::path file = scriptFolderPath() / scriptFileName();
    const std::string whole = test::fileBytes(file);
    // "with lid\r\n" is 10 bytes, so thirdEnds is the offset just after the third record's line
    // end.
    const std::size_t thirdEnds = whole.find("with lid\r\n") + 10;
    // Searching back from size-3 skips the last line's own "\r\n", which starts at size-2, so this
    // finds the end of the last-but-one line; +2 steps past it.
    const std::size_t lastButOneEnds = whole.rfind("\r\n", whole.size() - 3) + 2;
    // cmdEnd is on frmFactory, like the record each case keeps last, so the writer puts no empty
    // line before it.
    const std::string cmdEnd = scriptRecordLine({"frmFactory", 0, "cmdEnd", "0", ""}) + "\r\n";
    const struct Case {
        std::size_t cut;
        std::size_t kept;
    } cases[] = {
        {thirdEnds + 2, thirdEnds},   // after the empty line before the fourth record
        {thirdEnds + 1, thirdEnds},   // inside that line's end
        {thirdEnds + 12, thirdEnds},  // inside the fourth record
        {whole.size() - 3, lastButOneEnds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cut);
        std::filesystem::resize_file(file, c.cut);
        ScriptRecorderPQC("frmFactory", "cmdEnd", 0, "0", "");
        EXPECT_EQ(test::fileBytes(file), whole.substr(0, c.kept) + cmdEnd);
        // The whole file is put back so that each case cuts the same bytes; only the file is
        // compared, not the records in memory.
        std::ofstream(file, std::ios::binary) << whole;
    }
}

TEST_F(ScriptFilesTest, NothingIsRecordedOutsideRecordingMode) {
    // Mode 1 records; mode 2 is the mode the player uses. Neither 0 nor 2 adds a record or creates
    // a file.
    for (int mode : {0, 2}) {
        lngScriptModeGP = mode;
        ScriptRecorderPQC("frmFactory", "cmdContinue", 0, "0", "");
    }
    EXPECT_TRUE(ScriptRecordsGP.empty());
    EXPECT_FALSE(std::filesystem::exists(scriptFolderPath() / scriptFileName()));
}

TEST_F(ScriptFilesTest, RecordingAfterAReadAppendsBehindIt) {
    lngScriptModeGP = 1;
    ScriptRecorderPQC("frmFactory", "chkScript", 0, "1", "");
    // A hand-written line with single blanks and four fields.
    writeScript("old.qsct", "frmQuovix, optSpecificMethod, 1, 0\r\n");
    // The read replaces the list with the empty element and the file's one record, so the
    // chkScript recorded before it is gone from memory.
    ASSERT_TRUE(ScriptReadFromDiskPQC("old.qsct"));
    ScriptRecorderPQC("frmFactory", "cmdContinue", 0, "0", "");
    ASSERT_EQ(ScriptRecordsGP.size(), 3u);
    EXPECT_EQ(ScriptRecordsGP[2].strControlName, "cmdContinue");
}

TEST_F(ScriptFilesTest, HandEditedLayoutsReadAsWritten) {
    // Empty and blank-only lines are skipped, blanks around fields go and a bare "\n" also ends a
    // line. A trailing comma or an absent value reads as empty. The index may be negative, the
    // text keeps its inner double blank, and "Exit" ends the reading.
    writeScript("edited.qsct",
                "\r\n   \r\n"
                "  frmForm ,  cntControl , 2 ,    \r\n"
                "frmForm,cntControl,2,7\n"
                "frmForm,                      cntControl,                   2,   7,\r\n"
                "frmForm,                      cntControl,                   -2,   7, AE  V\r\n"
                "Exit\r\n"
                "this line is never read\r\n");
    ASSERT_TRUE(ScriptReadFromDiskPQC("edited.qsct"));
    const std::vector<ScriptRecord> expected = {{},
                                                {"frmForm", 2, "cntControl", "", ""},
                                                {"frmForm", 2, "cntControl", "7", ""},
                                                {"frmForm", 2, "cntControl", "7", ""},
                                                {"frmForm", -2, "cntControl", "7", "AE  V"}};
    EXPECT_EQ(ScriptRecordsGP, expected);
    EXPECT_TRUE(advices_.empty());

    // "EXIT" in capitals also stops reading; standing first, it leaves only the empty element.
    writeScript("exit.qsct", "EXIT\r\nfrmForm,cntControl,2,7\r\n");
    ASSERT_TRUE(ScriptReadFromDiskPQC("exit.qsct"));
    EXPECT_EQ(ScriptRecordsGP, std::vector<ScriptRecord>(1));
}

TEST_F(ScriptFilesTest, BadLineGivesTheAdviceAndStopsReading) {
    // The good lines wrap each bad line, so the test also shows that reading stops at the bad one:
    // the list then holds the empty element and the first good line.
    const std::string good = "frmFactory, chkScript, 0, 1\r\n";
    const struct {
        const char* line;
        const char* shown;
    } cases[] = {
        {"frmFactory, chkScript, 0", "frmFactory, chkScript, 0"},
        {",frmFactory, chkScript, 0, 1", ",frmFactory, chkScript, 0, 1"},
        {"frmFactory, chkScript, 0,, AE", "frmFactory, chkScript, 0,, AE"},
        {"frmFactory,, 0, 1", "frmFactory,, 0, 1"},
        {"frmFactory, chkScript,,", "frmFactory, chkScript,,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        advices_.clear();
        strScriptNameGP = "bad.qsct";
        writeScript("bad.qsct", good + "\r\n  " + c.line + "  \r\n" + good);
        EXPECT_FALSE(ScriptReadFromDiskPQC("bad.qsct"));
        ASSERT_EQ(ScriptRecordsGP.size(), 2u);
        ASSERT_EQ(advices_.size(), 1u);
        // The advice offers Continue and Print and no third button.
        EXPECT_EQ(advices_[0].type, 114);
        EXPECT_EQ(advices_[0].calledFrom, "CRSPRAK");
        EXPECT_EQ(advices_[0].caption1, "Continue");
        EXPECT_EQ(advices_[0].caption2, "Print");
        EXPECT_EQ(advices_[0].caption3, "");
        // The line an editor shows it on: the empty line before it counts.
        EXPECT_EQ(advices_[0].text, scriptLineAdviceText(c.shown, 3));
    }
}

TEST_F(ScriptFilesTest, LineAdviceNamesTheScriptItsLineAndTheFormatsALineMayTake) {
    strScriptNameGP = "bad.qsct";
    // The advice names the scripts folder under dataRoot(), followed by a "/" and the file name.
    const std::string folder = (dataRoot() / "Factory" / "Scripts").string() + "/";
    const std::string text = scriptLineAdviceText("frmFactory, chkScript, 0", 7);
    const std::string expected =
        "You are currently playing the following script:\r\n\r\n" + folder +
        "bad.qsct\r\n\r\nLine 7 of this Script reads as follows:\r\n\r\nfrmFactory, chkScript, 0\r\n\r\n"
        "Please note that all of the lines in a script MUST be in one of the following formats:\r\n\r\n"
        "frmForm,                      cntControl,                   2,    \r\n"
        "frmForm,                      cntControl,                   2,   7\r\n"
        "frmForm,                      cntControl,                   2,   7,\r\n"
        "frmForm,                      cntControl,                   2,   7, AE  V\r\n\r\n"
        "So, please make a backup copy of this script and then open it by just clicking on it in your file "
        "manager (QUOVIX then offers to open it as text), and change entries as necessary. Spaces in "
        "a script are NOT critical EXCEPT within a particular value. So, in the example above, if you change "
        "'AE  V' to 'AE V' this would cause a failure!\r\n\r\n"
        "If clicking on the script does not work, please open the script in a plain text editor (word "
        "processors may cause problems with formatting or special characters). \r\n\r\n"
        "Please correct this error right NOW to avoid future confusion!";
    EXPECT_EQ(text, expected);
}

TEST_F(ScriptFilesTest, ReaderRefusesNamesOutsideTheFolderAndMissingFiles) {
    ScriptRecordsGP = {ScriptRecord{}, ScriptRecord{"frmFactory", 0, "cmdContinue", "0", ""}};
    const auto before = ScriptRecordsGP;
    // A missing file, a name leading out of the folder, an empty name and ".." are each refused
    // without touching the records already in memory.
    for (const char* name : {"missing.qsct", "../escape.qsct", "", ".."}) {
        EXPECT_FALSE(ScriptReadFromDiskPQC(name)) << name;
        EXPECT_EQ(ScriptRecordsGP, before) << name;
    }
    // An index that is not a number is reported through the error record, and the read fails.
    writeScript("index.qsct", "frmFactory, chkScript, x, 1\r\n");
    EXPECT_FALSE(ScriptReadFromDiskPQC("index.qsct"));
    EXPECT_FALSE(recordedErrors().empty());
}

TEST_F(ScriptFilesTest, RenameTouchesOnlyThisCopysFile) {
    lngScriptModeGP = 1;
    ScriptRecorderPQC("frmFactory", "chkScript", 0, "1", "");
    // A newer file of another copy or of the user stays as it is.
    writeScript("Script 2026-12-14 10-21-00 .qsct", "frmFactory, chkScript, 0, 1\r\n");

    // Runs of blanks become one blank, and "/" and "\\" each become "-": "Class 21   Ball/in\\a
    // box" gives "Class 21 Ball-in-a box".
    strScriptTitleGP = "Class 21   Ball/in\\a box";
    ScriptChangeFileNamePQC(0);
    const std::string titled = "Script 2026-12-14 10-20-30 Class 21 Ball-in-a box.qsct";
    EXPECT_TRUE(std::filesystem::exists(scriptFolderPath() / titled));
    EXPECT_TRUE(std::filesystem::exists(scriptFolderPath() / "Script 2026-12-14 10-21-00 .qsct"));
    EXPECT_FALSE(std::filesystem::exists(scriptFolderPath() / "Script 2026-12-14 10-20-30 .qsct"));

    ScriptRecorderPQC("frmFactory", "cmdContinue", 0, "0", "");
    // Records made after the rename go to the renamed file.
    EXPECT_EQ(scriptFileName(), titled);

    // Mode 2 puts "Sequential" after the class number and also rewrites strScriptTitleGP to match.
    ScriptChangeFileNamePQC(2);
    const std::string marked = "Script 2026-12-14 10-20-30 Class 21 Sequential Ball-in-a box.qsct";
    EXPECT_TRUE(std::filesystem::exists(scriptFolderPath() / marked));
    EXPECT_EQ(strScriptTitleGP, "Class 21 Sequential Ball-in-a box");
    ScriptRecorderPQC("frmQuovix", "cmdEnd", 0, "0", "");
    const std::string bytes = test::fileBytes(scriptFolderPath() / marked);
    // The renamed file holds the record made before either rename as well as the one made after,
    // so a rename moves the file and does not start a new one.
    EXPECT_NE(bytes.find("chkScript"), std::string::npos);
    EXPECT_NE(bytes.find("cmdEnd"), std::string::npos);
}

// A second script of the same title recorded in the same run of the program: its file's name is taken by
// the first, so its records go on behind the first script's, as every record after the rename does.
TEST_F(ScriptFilesTest, ASecondScriptOfTheSameTitleGoesOnBehindTheFirst) {
    lngScriptModeGP = 1;
    const std::string titled = "Script 2026-12-14 10-20-30 Class 01 Double.qsct";
    // Both rounds use the same run stamp and title, so both arrive at the same file name.
    for (const char* window : {"frmFactory", "frmAdvice"}) {
        strScriptTitleGP.clear();
        scriptRecordingStarts();
        ScriptRecorderPQC(window, "chkScript", 0, "1", "");
        strScriptTitleGP = "Class 01 Double";
        ScriptChangeFileNamePQC(0);
        ScriptRecorderPQC(window, "cmdContinue", 0, "0", "");
    }
    EXPECT_EQ(recordedErrors().size(), 0u);
    // Only the two folders and one script file are left; the second script did not make a file of
    // its own.
    EXPECT_EQ(test::folderEntries(scriptFolderPath()),
              (std::vector<std::string>{"History", "Interesting", titled}));
    ASSERT_TRUE(ScriptReadFromDiskPQC(titled));
    // There are five elements: the empty one plus two records per script, so element 3 opens the
    // second script.
    ASSERT_EQ(ScriptRecordsGP.size(), 5u);
    EXPECT_EQ(ScriptRecordsGP[3].strFormName, "frmAdvice");
    EXPECT_EQ(ScriptRecordsGP[4].strControlName, "cmdContinue");
}

// Texts from a user's alphabet (日本, Łódź, emoji, combining accents, CAFÉ–BAR ...) in a combo's entry, a
// text box's value and the run title go through the writer, both renames and a second script of the same
// title appended behind the first, and read back as written from the one file listed under that title.
TEST_F(ScriptFilesTest, UserTextsReadBackAsWrittenThroughRenamesAndAppends) {
    // A fixed seed makes every round repeat exactly when a failure is run again.
    std::mt19937 random(54);
    for (int round = 0; round < 40; ++round) {
        // Each round starts from no folder and no records.
        std::filesystem::remove_all(scriptFolderPath());
        resetScriptState();
        lngScriptModeGP = 1;
        const std::string title = "Class 01 '01 " + test::randomUserText(random, 12) + "'";
        std::vector<ScriptRecord> expected;
        for (int script = 0; script < 2; ++script) {
            const std::string entry = test::randomUserText(random, 12);
            const std::string value = test::randomUserText(random, 12, ",");
            strScriptTitleGP.clear();
            scriptRecordingStarts();
            ScriptRecorderPQC("frmFactory", "chkScript", 0, "1", "");
            // A combo row is a number, blanks and the entry; only the entry is kept, trimmed, as
            // expected below.
            ScriptRecorderPQC("frmFactory", "cmbProblem", 0, "0", "1    " + entry);
            strScriptTitleGP = title;
            ScriptChangeFileNamePQC(0);
            ScriptRecorderPQC("frmQuovix", "txtScore", 0, value, "");
            expected.push_back({"frmFactory", 0, "chkScript", "1", ""});
            expected.push_back({"frmFactory", 0, "cmbProblem", "0", trimSpaces(entry)});
            // The reader trims blanks around each field, so the value comes back trimmed.
            expected.push_back({"frmQuovix", 0, "txtScore", trimSpaces(value), ""});
        }
        ScriptChangeFileNamePQC(2);
        const std::string name = scriptFileBeingRecorded();
        SCOPED_TRACE(name);
        // A single file is listed even after two scripts and two renames.
        EXPECT_EQ(listFiles(scriptFolderPath()), std::vector<std::string>{name});
        EXPECT_TRUE(isValidUtf8(name));
        EXPECT_TRUE(isSafePathComponent(name));
        // substr(9) drops "Class 01 ", because the rename puts its marker after the class number.
        EXPECT_NE(name.find(scriptTitleForFileName(title.substr(9))), std::string::npos);
        ASSERT_TRUE(ScriptReadFromDiskPQC(name));
        EXPECT_EQ(std::vector<ScriptRecord>(ScriptRecordsGP.begin() + 1, ScriptRecordsGP.end()), expected);
        EXPECT_TRUE(advices_.empty());
        EXPECT_TRUE(recordedErrors().empty());
    }
}

// A title stands in a file name with every character of its alphabet; what no name should hold goes.
TEST_F(ScriptFilesTest, ATitleKeepsItsCharactersInTheFileName) {
    const struct {
        const char* title;
        const char* name;
    } cases[] = {
        {"Class 01 '01 日本 Sales'", "Class 01 '01 日本 Sales'"},
        {"CAFÉ–BAR  Ωmega 😀 👍🏽 e\u0301\uFEFF", "CAFÉ–BAR Ωmega 😀 👍🏽 e\u0301\uFEFF"},
        {"a\tb\u0085c\u2028d/e\\f\x7F", "a-b-c-d-e-f-"},
        {"bad \xFF byte", "bad - byte"},
    };
    for (const auto& c : cases) EXPECT_EQ(scriptTitleForFileName(c.title), c.name) << c.title;

    const struct {
        const char* name;
        bool stamped;
    } names[] = {
        {"Script 2026-12-14 10-20-30 Class 01 '01 日本 Sales'.qsct", true},
        {"Script 2026-12-14 10-20-30 .qsct", true},
        {"日本 Sales.qsct", false},
        // Long enough, but 27 bytes end inside a character.
        {"日本日本日本日本日本日本 Sales.qsct", false},
    };
    for (const auto& n : names) EXPECT_EQ(scriptFileNameHasStamp(n.name), n.stamped) << n.name;
}

// A file system takes 255 bytes in a name, which a title of some 70 characters of CJK or emoji passes: the
// name is cut between characters, before its extension, and the script is written, renamed and read.
TEST_F(ScriptFilesTest, ATitleTooLongForAFileNameIsCutBetweenCharacters) {
    // The pieces take 6, 8 and 3 bytes: two CJK characters, an emoji with its skin-tone modifier,
    // and an e with a combining accent.
    for (const std::string piece : {"日本", "👍🏽", "e\u0301"}) {
        SCOPED_TRACE(piece);
        std::filesystem::remove_all(scriptFolderPath());
        resetScriptState();
        lngScriptModeGP = 1;
        ScriptRecorderPQC("frmFactory", "chkScript", 0, "1", "");
        std::string title = "Class 01 '01 ";
        while (title.size() < 300) title += piece;
        strScriptTitleGP = title;
        ScriptChangeFileNamePQC(0);
        ScriptRecorderPQC("frmFactory", "cmdContinue", 0, "0", "");
        // Mode 1 adds "REVIEW", so the name grows again after it was cut and must be cut once
        // more.
        ScriptChangeFileNamePQC(1);
        const std::string name = scriptFileBeingRecorded();
        EXPECT_LE(name.size(), 255u);
        // A cut between characters loses fewer bytes than the longest UTF-8 character, which is 4,
        // so 252 is the lowest length allowed.
        EXPECT_GE(name.size(), 252u) << "no more than a character's bytes less";
        EXPECT_TRUE(isValidUtf8(name));
        // REVIEW goes in after the class number, and at least one whole piece survives the cut.
        EXPECT_TRUE(name.starts_with("Script 2026-12-14 10-20-30 Class 01 REVIEW '01 " + piece));
        EXPECT_TRUE(name.ends_with(".qsct"));
        EXPECT_EQ(listFiles(scriptFolderPath()), std::vector<std::string>{name});
        ASSERT_TRUE(ScriptReadFromDiskPQC(name));
        // The empty element plus the records from before and after the renames.
        EXPECT_EQ(ScriptRecordsGP.size(), 3u);
        EXPECT_TRUE(recordedErrors().empty());
        EXPECT_TRUE(advices_.empty());
    }
}

TEST_F(ScriptFilesTest, RenameMarkersStandBetweenSingleBlanks) {
    const std::string old = "Script 2026-12-14 10-20-30 Class 07 Find the sum.qsct";
    const struct {
        int mode;
        const char* name;
    } cases[] = {
        {1, "Script 2026-12-14 10-20-30 Class 07 REVIEW Find the sum.qsct"},
        {3, "Script 2026-12-14 10-20-30 Class 07 REVIEW Sequential Find the sum.qsct"},
        {4, "Script 2026-12-14 10-20-30 Class 07 Simultaneous Find the sum.qsct"},
        {5, "Script 2026-12-14 10-20-30 Class 07 REVIEW Simultaneous Find the sum.qsct"},
    };
    for (const auto& c : cases) EXPECT_EQ(renamedScriptFileName(old, c.mode, ""), c.name) << c.mode;
    // A name too short for a class number keeps its extension whole.
    EXPECT_EQ(renamedScriptFileName("Script 2026-12-14 10-20-30 .qsct", 1, ""),
              "Script 2026-12-14 10-20-30 REVIEW .qsct");
}

TEST_F(ScriptFilesTest, ComboEntryTextIsTheRowLessItsNumber) {
    // The leading number and its blanks go, trailing blanks are trimmed and the inner double blank
    // stays. A row with no blank, or an empty row, gives no entry.
    EXPECT_EQ(comboEntryText("0012    Ball  in a box  "), "Ball  in a box");
    EXPECT_EQ(comboEntryText("Nothing"), "");
    EXPECT_EQ(comboEntryText(""), "");
}

TEST_F(ScriptFilesTest, ComboConsistencyNamesTheRowWhereTheEntryStands) {
    const std::vector<std::string> rows = {"1 Alpha", "2 Beta", "3 Gamma", "4 Beta"};
    const struct {
        const char* value;
        const char* text;
        bool consistent;
        std::optional<int> found;
    } cases[] = {
        {"1", "Beta", true, {}}, {"0", "Beta", false, 3},    {"2", "Delta", false, {}},
        {"9", "", true, {}},     {" 2 ", "Gamma", true, {}},
    };
    for (const auto& c : cases) {
        const ComboConsistency result =
            comboScriptConsistency({"frmFactory", 0, "cmbX", c.value, c.text}, rows);
        EXPECT_EQ(result.consistent, c.consistent) << c.value << " " << c.text;
        EXPECT_EQ(result.foundRow, c.found) << c.value << " " << c.text;
    }
}

TEST_F(ScriptFilesTest, ComboMismatchAdviceGivesTheExactChange) {
    strScriptNameGP = "s.qsct";
    const ScriptRecord record{"frmFactory", 0, "cmbProblem", "0", "Beta"};
    const std::string found = comboMismatchAdviceText(4, record, 3);
    EXPECT_NE(
        found.find("In line 4, this Script refers to a combo box entry which is as follows\r\n\r\n\"Beta\""),
        std::string::npos);
    EXPECT_NE(found.find("In fact, this entry actually appears to be in row 3 of the combo box"),
              std::string::npos);
    // The advice names the value that will make the record agree: "0" becomes "3".
    EXPECT_NE(found.find("and change \"0\" to \"3\" in the fourth column of line 4 and save it. "),
              std::string::npos);
    const std::string missing = comboMismatchAdviceText(4, record, std::nullopt);
    EXPECT_NE(missing.find("In fact, this entry CANNOT be found anywhere in the combo box. "),
              std::string::npos);
    // The double blank is part of the expected text.
    EXPECT_NE(missing.find("and change  entries as necessary."), std::string::npos);
}

TEST_F(ScriptFilesTest, ValuesFromAScriptAreRangeChecked) {
    EXPECT_EQ(scriptCheckValue("2"), 2);
    EXPECT_EQ(scriptComboRow("3", 4), 3);
    // Only whole numbers in range pass. "3", "-1", "1.5", "" and "x" each raise a RaisedError.
    for (const char* bad : {"3", "-1", "1.5", "", "x"})
        EXPECT_THROW(scriptCheckValue(bad), RaisedError) << bad;
    // With 4 rows, row "4" is out of range, and "1e1" is not taken as 10.
    for (const char* bad : {"4", "-1", "1e1", ""}) EXPECT_THROW(scriptComboRow(bad, 4), RaisedError) << bad;
    EXPECT_TRUE(isScriptWindowAllowed("frmPropertyAssociations"));
    // The window check is exact: frmStores, another case and a trailing blank are all refused.
    for (const char* bad : {"frmStores", "FRMFACTORY", "frmFactory ", ""})
        EXPECT_FALSE(isScriptWindowAllowed(bad));
    EXPECT_EQ(scriptButtonOperation("cmd2"), "cmd2_Click");
    // Only some buttons map to a click operation; cmdReset, cmdEnd, cmd4 and Form_Load map to
    // none.
    for (const char* none : {"cmdReset", "cmdEnd", "cmd4", "Form_Load"})
        EXPECT_EQ(scriptButtonOperation(none), "");
}

TEST_F(ScriptFilesTest, PartialPlayRunsFromTheStartRecordToBeforeTheEnd) {
    const auto play = [](std::int32_t startIndex, const std::vector<ScriptRecord>& script) {
        // The partial window starts at the record whose form, control and index match and stops
        // before the end control's record.
        ScriptPlayWindow window(true, "frmQuovix", "optSpecificMethod", "cmdEnd", startIndex);
        std::string played;
        for (const ScriptRecord& r : script)
            if (window.plays(r, r.strFormName, r.strControlName)) played += r.strControlName + " ";
        return played;
    };
    const std::vector<ScriptRecord> script = {{"frmQuovix", 0, "optA", "0", ""},
                                              {"frmQuovix", 1, "optSpecificMethod", "0", ""},
                                              {"frmSimulatorSetup", 0, "chkB", "1", ""},
                                              {"frmQuovix", 0, "cmdEnd", "0", ""},
                                              {"frmQuovix", 0, "cmdContinue", "0", ""}};
    EXPECT_EQ(play(1, script), "optSpecificMethod chkB ");
    // With start index 0 no record matches, because optSpecificMethod was recorded with index 1,
    // so nothing plays.
    EXPECT_EQ(play(0, script), "");
    // A script that ends before its end record plays to the last record.
    EXPECT_EQ(play(1, {script.begin(), script.begin() + 3}), "optSpecificMethod chkB ");
    // A whole play accepts every record.
    ScriptPlayWindow whole(false, "", "", "", -1);
    EXPECT_TRUE(whole.plays(script[0], "frmQuovix", "optA"));
}

}  // namespace
}  // namespace quovix
