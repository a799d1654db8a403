/*
 * Tests the checks for class lists, single classes and identifiers, the problem-name table,
 * combo-box filling, the parsing of script and environment lines, and the discovery of trial files
 * on disk. Each test starts and ends with the recorded-error log cleared, and TearDown also resets
 * the shared problem-name table. Advice dialogs land in the fixture's recorder rather than being
 * shown, so tests compare their text, type and captions. The derived fixture gives every test its
 * own data root, named after the test, and builds Trials folders beneath it before calling the
 * combo and file routines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/ErrorReport.h"
#include "library/StorageTestSupport.h"
#include "library/prjGeneralClasses.h"

namespace quovix::test {
namespace {

namespace fs = std::filesystem;

// Tail of the refusal text when the list holds anything but commas, spaces and digits; the tests
// prefix it with "The Classes string '" and the list as typed.
const std::string kGeneralCharactersMessage =
    "' is an unacceptable entry. It must ONLY contain commas, spaces and integer values.";
// Tail used when every character is allowed but a number is not a permitted class, e.g. the 5 in
// "1, 5".
const std::string kGeneralClassesMessage =
    "' is an unacceptable entry. It must ONLY contain the Classes 1, 2, 3, 11, 12, 13, 14, 21, 22, 23, 24 "
    "and 34 "
    "separated by commas and spaces.";

class GeneralClassesTest : public ::testing::Test {
protected:
    void SetUp() override { clearRecordedErrors(); }
    // The problem-name table is shared state that ProblemNamesPG and one test write into, so it is
    // reset or a "kept" cell would leak into later tests.
    void TearDown() override {
        resetProblemNames();
        clearRecordedErrors();
    }

    // Joins each logged error as "procedure source", so one comparison checks both which routine
    // logged and its source number, e.g. "ComboBoxProblemFillerPG 113".
    std::vector<std::string> errorProcedures() const {
        std::vector<std::string> names;
        for (const ErrorInfo& info : recordedErrors()) names.push_back(info.procedure + " " + info.source);
        return names;
    }

    // Tests read what the code under test asked to show from advice.shown and clear it between
    // cases.
    AdviceRecorder advice;
};

TEST_F(GeneralClassesTest, ClassListsAreVettedAsNumbers) {
    struct Case {
        std::string list;
        bool accepted;
        std::string message;  // the tail after the list, empty when accepted
    };
    // Lists are read as numbers, so "01" counts as class 1 and spacing around commas is free,
    // while blanks between digits without a comma are refused as bad characters.
    const Case cases[] = {
        {"1, 11, 34", true, ""},
        {"01,2 ,  24", true, ""},  // numbers: 01 is 1
        {"1, 5", false, kGeneralClassesMessage},
        {"1, 34, 4", false, kGeneralClassesMessage},
        {"1; 2", false, kGeneralCharactersMessage},
        {"", false, kGeneralCharactersMessage},
        {"1, x", false, kGeneralCharactersMessage},
        // A forgotten comma is not read as 12 or 11.
        {"1 2", false, kGeneralCharactersMessage},
        {"3, 1 1", false, kGeneralCharactersMessage},
    };
    for (const Case& c : cases) {
        // Cleared per case so the size check counts only this case's advice.
        advice.shown.clear();
        EXPECT_EQ(ClassesPermittedPG(c.list), c.accepted) << c.list;
        if (c.accepted) {
            EXPECT_TRUE(advice.shown.empty()) << c.list;
            continue;
        }
        // ASSERT rather than EXPECT so shown[0] is never read when no advice was raised.
        ASSERT_EQ(advice.shown.size(), 1u) << c.list;
        const AdviceRequest& shown = advice.shown[0];
        EXPECT_EQ(shown.text, "The Classes string '" + c.list + c.message) << c.list;
        EXPECT_EQ(shown.type, 113);
        EXPECT_EQ(shown.calledFrom, "DIFDJNDJN");
        EXPECT_EQ(shown.caption1, "Continue");
        EXPECT_EQ(shown.caption2, "Print");
        EXPECT_EQ(shown.caption3, "");
        EXPECT_FALSE(shown.force);
    }
    // Refused lists are reported only through advice; nothing reaches the error log.
    EXPECT_TRUE(recordedErrors().empty());
}

// Unlike the list check, one class is trimmed in place and compared as text: "01" is refused here,
// and 34, allowed in lists, is not a single class.
TEST_F(GeneralClassesTest, SingleClassIsTrimmedAndComparedAsText) {
    std::string accepted = " 12 ";
    EXPECT_TRUE(ClassPermittedPG(accepted));
    EXPECT_EQ(accepted, "12");
    EXPECT_TRUE(advice.shown.empty());

    for (std::string refused : {"34", "1, 2", "01", ""}) {
        // Copied first because ClassPermittedPG trims its argument in place, while the message
        // must quote the value as typed.
        const std::string asTyped = refused;
        advice.shown.clear();
        EXPECT_FALSE(ClassPermittedPG(refused)) << asTyped;
        ASSERT_EQ(advice.shown.size(), 1u) << asTyped;
        EXPECT_EQ(advice.shown[0].text,
                  "The Class '" + asTyped +
                      "' is an unacceptable entry. It MUST be ONE of the following Integer "
                      "Values: 1, 2, 3, 11, 12, 13, 14, 21, 22, 23 or 24");
        EXPECT_EQ(advice.shown[0].type, 113);
        EXPECT_EQ(advice.shown[0].calledFrom, "KFGVFBFH");
    }
}

// The first digit must equal the kind, and the whole value must be three-digit groups joined by
// hyphens, with no surrounding blanks, other separators or letters.
TEST_F(GeneralClassesTest, IdentifierMatchesTheKindAndTheWholePattern) {
    EXPECT_TRUE(IDCheckPG("300-000-001", "3"));
    EXPECT_TRUE(IDCheckPG("219-123-999", "2"));
    for (const char* wrong : {"3000-000-001", "300-0000-001", "300-000-0010", " 300-000-001", "300-000-001 ",
                              "30-000-001", "300_000-001", "30a-000-001", ""}) {
        EXPECT_FALSE(IDCheckPG(wrong, "3")) << wrong;
    }
    EXPECT_FALSE(IDCheckPG("300-000-001", "2"));
}

TEST_F(GeneralClassesTest, ProblemComboListsAColumnsNamesAndKeepsItsText) {
    // The filler reads the table ProblemNamesPG fills, so that call must come first.
    ProblemNamesPG();
    ComboBoxContent combo{"Please select a Problem", {"old line"}, {}};
    // Column 4 holds five names; the old item is replaced, the caption kept, and each item is its
    // two-digit number followed by the name.
    ComboBoxProblemFillerPG(combo, 4);
    EXPECT_EQ(combo.text, "Please select a Problem");
    ASSERT_EQ(combo.items.size(), 5u);
    EXPECT_EQ(combo.items[0], "01  Find PO's Rank times SO's Rank (just a test)");
    EXPECT_EQ(combo.items[3], "04  Find SQUARE ROOT of PO's x-coord times SO's  x-coord (just a test)");
    EXPECT_EQ(combo.items[4], "05  Find Angle Subtended by PO and the SO in Degrees");

    // Column 0 empties the list without logging, while column 21 logs one error from the filler.
    ComboBoxProblemFillerPG(combo, 0);
    EXPECT_TRUE(combo.items.empty());
    EXPECT_EQ(combo.text, "Please select a Problem");
    EXPECT_TRUE(recordedErrors().empty());

    ComboBoxProblemFillerPG(combo, 21);
    EXPECT_EQ(errorProcedures(), std::vector<std::string>{"ComboBoxProblemFillerPG 113"});
}

TEST_F(GeneralClassesTest, ProblemNamesFillOnlyTheirCells) {
    // A cell set beforehand survives, showing ProblemNamesPG writes only its own 19 cells and
    // leaves row 0 of every column empty.
    strProblemNamesGP[12][7] = "kept";
    ProblemNamesPG();
    int named = 0;
    for (const auto& column : strProblemNamesGP) {
        EXPECT_TRUE(column[0].empty());
        for (const std::string& name : column) named += name.empty() ? 0 : 1;
    }
    EXPECT_EQ(named, 19 + 1);
    EXPECT_EQ(strProblemNamesGP[12][7], "kept");
    EXPECT_EQ(strProblemNamesGP[3][1], " Find Object 4's X-coord Squared");
    EXPECT_EQ(strProblemNamesGP[10][1], " MAN moves at 15fps at 45^ to the HUT");
}

TEST_F(GeneralClassesTest, ScriptLineGivesItsFileNameAndThenItsTitle) {
    const std::string fileName = "Script 2024-01-31 14.05.09 My first script.qsct";
    std::string line = "03    " + fileName;
    // The returned name is the text after the first blank, trimmed, while the line itself is left
    // holding that remainder untrimmed.
    EXPECT_EQ(ComboRemoveLhsDigitsPG(line), fileName);
    EXPECT_EQ(line, "   " + fileName);  // what follows the first blank, untrimmed
    // The short name is what follows the date and time, with the extension dropped.
    EXPECT_EQ(FileShortNameFromRecordPG(fileName), "My first script");

    std::string noBlank = "03Script";
    // With no blank the routine returns empty, leaves the line unchanged and logs one error.
    EXPECT_EQ(ComboRemoveLhsDigitsPG(noBlank), "");
    EXPECT_EQ(noBlank, "03Script");
    EXPECT_EQ(errorProcedures(), std::vector<std::string>{"ComboRemoveLhsDigitsPG 113"});

    // An empty title between the time and the extension throws rather than returning an empty
    // name.
    EXPECT_THROW(FileShortNameFromRecordPG("Script 2024-01-31 14.05.09 .qs"), std::invalid_argument);
}

TEST_F(GeneralClassesTest, EnvironmentShortNameIsTheLastWordOfTheLine) {
    // A trailing blank yields an empty last word without logging, while an empty line logs error
    // number 9.
    EXPECT_EQ(ComboLineShortNamePG("03 The Long Name of the Garden GARDEN"), "GARDEN");
    EXPECT_EQ(ComboLineShortNamePG("GARDEN"), "GARDEN");
    EXPECT_EQ(ComboLineShortNamePG("03 GARDEN "), "");
    EXPECT_TRUE(recordedErrors().empty());
    EXPECT_EQ(ComboLineShortNamePG(""), "");
    ASSERT_EQ(recordedErrors().size(), 1u);
    EXPECT_EQ(recordedErrors()[0].number, 9);
}

class TrialFilesComboTest : public GeneralClassesTest {
protected:
    void SetUp() override {
        GeneralClassesTest::SetUp();
        // A fresh root per test keeps the files one test creates out of every other test.
        useFreshDataRoot(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    static fs::path environmentFolder(const std::string& environment) {
        return dataRoot() / "Factory" / "Trials" / environment;
    }

    // Creates count empty files with two-digit numbers, e.g. i = 3 gives "Trial 03.qpkt"; each
    // temporary ofstream creates its file and closes at once.
    static void makeTrialFiles(const std::string& environment, const std::string& type, int count) {
        const fs::path folder = environmentFolder(environment) / type;
        fs::create_directories(folder);
        for (int i = 1; i <= count; ++i) {
            std::ofstream(folder / ("Trial " + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".qpkt"));
        }
    }
};

TEST_F(TrialFilesComboTest, FilesAreNumberedToTheWidthOfTheirCount) {
    makeTrialFiles("GARDEN", "Static", 12);
    makeTrialFiles("POND", "Dynamic", 9);
    fs::create_directories(environmentFolder("POND") / "Static");

    ComboBoxContent combo{"old", {"old line"}, {}};
    // Item numbers are padded to the width of the file count: 12 files give "01" to "12", 9 files
    // give "1" to "9", each followed by four spaces and the file name.
    ComboBoxFilesFromEnvironmentPG(combo, "GARDEN", "Static", "Please select a STATIC File");
    EXPECT_EQ(combo.text, "Please select a STATIC File");
    ASSERT_EQ(combo.items.size(), 12u);
    EXPECT_EQ(combo.items.front(), "01    Trial 01.qpkt");
    EXPECT_EQ(combo.items.back(), "12    Trial 12.qpkt");

    ComboBoxFilesFromEnvironmentPG(combo, "POND", "Dynamic", "Pick");
    ASSERT_EQ(combo.items.size(), 9u);
    EXPECT_EQ(combo.items.front(), "1    Trial 01.qpkt");
    EXPECT_EQ(combo.items.back(), "9    Trial 09.qpkt");

    std::vector<std::string> files;
    // A type folder that exists but holds no files still succeeds, returning one empty entry.
    EXPECT_TRUE(TrialsFoundPG("Static", "POND", files));
    EXPECT_EQ(files, std::vector<std::string>{""});  // the folder is there, with no files
    EXPECT_TRUE(advice.shown.empty());
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(TrialFilesComboTest, AnEnvironmentWithoutSubFoldersIsAdvisedAndTheComboKept) {
    fs::create_directories(environmentFolder("EMPTY"));
    ComboBoxContent combo{"old", {"old line"}, {}};
    // With no type folders the combo keeps its caption and items, advice with type 112 quotes the
    // folder with a trailing slash, and the filler logs one error.
    ComboBoxFilesFromEnvironmentPG(combo, "EMPTY", "Static", "Pick");
    EXPECT_EQ(combo.text, "old");
    EXPECT_EQ(combo.items, std::vector<std::string>{"old line"});

    ASSERT_EQ(advice.shown.size(), 1u);
    EXPECT_EQ(advice.shown[0].type, 112);
    EXPECT_EQ(advice.shown[0].calledFrom, "LICLWICNU");
    EXPECT_EQ(advice.shown[0].caption2, "Error Log");
    EXPECT_EQ(advice.shown[0].text,
              "Error in Routine TrialsFoundPG in Module prjGeneral. The folder \r\n\r\n" +
                  environmentFolder("EMPTY").string() +
                  "/\r\n\r\ndoes not contain any files. This error has NOT been recorded.\r\n");
    EXPECT_EQ(errorProcedures(), std::vector<std::string>{"ComboBoxFilesFromEnvironmentPG 113"});
    EXPECT_EQ(recordedErrors()[0].description,
              "Cannot find the correct files in the Static Folder to fill the Combo Box");
}

TEST_F(TrialFilesComboTest, AMissingTypeFolderIsLoggedTwice) {
    makeTrialFiles("GARDEN", "Static", 2);
    ComboBoxContent combo{"old", {}, {}};
    // A missing type folder is logged first by TrialsFoundPG and then by the filler, with no
    // advice shown.
    ComboBoxFilesFromEnvironmentPG(combo, "GARDEN", "Simulation", "Pick");
    EXPECT_EQ(combo.text, "old");
    EXPECT_TRUE(advice.shown.empty());
    EXPECT_EQ(errorProcedures(),
              (std::vector<std::string>{"TrialsFoundPG 112", "ComboBoxFilesFromEnvironmentPG 113"}));
    EXPECT_EQ(recordedErrors()[0].description,
              "The Path '" + environmentFolder("GARDEN").string() + "/Simulation' cannot be found");

    // Names that would leave the trial folder never reach the disk.
    std::vector<std::string> files;
    // ".." as either the type or the environment is refused before any disk access, leaving the
    // output untouched.
    EXPECT_FALSE(TrialsFoundPG("Static", "..", files));
    EXPECT_FALSE(TrialsFoundPG("..", "GARDEN", files));
    EXPECT_TRUE(files.empty());
}

}  // namespace
}  // namespace quovix::test
