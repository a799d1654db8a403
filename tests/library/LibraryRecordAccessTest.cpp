/*
 * Exercises the library's record-access functions against the data root that the
 * LibraryRecordAccess fixture sets up. It covers reading a numbered section of a record by area,
 * kind word and identifier, the advice shown when a record is absent, and how identifiers that
 * cannot name a record of the kind are turned away. It also covers full and short names, the
 * search for Objects and Environments that refer to a record, and file deletion. Most fixture
 * tests end by checking recordedErrors() and advice.shown, the logged errors and the advice
 * dialogs. So a call that succeeds is expected to leave both empty, and a failing call must add
 * exactly the entries asserted.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LibraryFixtures.h"
#include "common/DataRoot.h"
#include "common/FileStore.h"
#include "library/prjLibrary.h"

namespace quovix {
namespace {

namespace fs = std::filesystem;

using LibraryRecordAccess = test::LibraryFixtureTest;

TEST_F(LibraryRecordAccess, SectionsOfExistingRecords) {
    // Section 0 is whatever stands before the first separator line, so a well-formed record gives
    // "" here. Section 1 is the header, one CRLF-ended line per field.
    EXPECT_EQ(FileSectionFromID_PL("Library", "METHODS", 0, "600-000-001"), "");
    EXPECT_EQ(
        FileSectionFromID_PL("Library", "METHODS", 1, "600-000-001"),
        "600-000-001\r\nAdd One\r\nAddOne\r\nMaths ONE Parameter\r\n1\r\n2017-02-20@09.12\r\nAdds one\r\n");
    // The whole section is trimmed: only the first line loses its leading blanks.
    EXPECT_EQ(FileSectionFromID_PL("Library", "METHODS", 2, "600-000-001"),
              "1: ax = R\r\n  2: ax = ax + 1\r\n  3: Out ax\r\n");
    // The Factory area is read with the same kind word. Only the first 13 characters are compared:
    // the 11-character identifier plus its CRLF.
    EXPECT_EQ(FileSectionFromID_PL("Factory", "METHODS", 1, "600-001-002").substr(0, 13), "600-001-002\r\n");
    // A section that exists but holds no lines comes back empty with no error and no advice.
    // Compare the next test, where the index lies past the end.
    EXPECT_EQ(FileSectionFromID_PL("Library", "PROPERTIES", 2, "200-000-002"), "");
    EXPECT_TRUE(recordedErrors().empty());
    EXPECT_TRUE(advice.shown.empty());
}

TEST_F(LibraryRecordAccess, ASectionPastTheLastIsReportedAndEmpty) {
    // Index 3 is past the last section of this Property record, so the call records error 9 under
    // its own procedure name and still returns "".
    EXPECT_EQ(FileSectionFromID_PL("Library", "PROPERTIES", 3, "200-000-002"), "");
    ASSERT_EQ(recordedErrors().size(), 1u);
    EXPECT_EQ(recordedErrors()[0].number, 9);
    EXPECT_EQ(recordedErrors()[0].procedure, "FileSectionFromID_PL");
}

// The missing-record advice names the kinds that may refer to the missing one. Objects are
// referred to by Environments, Methods and Properties by an Object or Environment, and
// Environments by nothing, so their referring text is empty.
TEST_F(LibraryRecordAccess, AMissingRecordNamesTheKindsThatMayReferToIt) {
    struct Case {
        const char* kind;
        const char* id;
        const char* referring;
        const char* typeWord;
    };
    for (const Case& c : {Case{"OBJECTS", "300-000-007", "Environment", "Object"},
                          Case{"METHODS", "600-000-099", "Object or Environment", "Method"},
                          Case{"PROPERTIES", "200-000-099", "Object or Environment", "Property"},
                          Case{"ENVIRONMENTS", "100-000-099", "", "Environment"}}) {
        // Cleared for each case so the size check counts only the advice this one call produced.
        advice.shown.clear();
        // A missing record gives the literal text "Not Found", not an empty string.
        EXPECT_EQ(FileSectionFromID_PL("Library", c.kind, 1, c.id), "Not Found");
        ASSERT_EQ(advice.shown.size(), 1u);
        const AdviceRequest& shown = advice.shown[0];
        EXPECT_EQ(shown.calledFrom, "QTCFPJSB");
        EXPECT_EQ(shown.type, 114);
        // The three captions are joined to compare them at once; the third is expected to be
        // empty.
        EXPECT_EQ(shown.caption1 + "|" + shown.caption2 + "|" + shown.caption3, "Continue|Print|");
        // The expected path comes from libraryRecordPath itself, so the message is checked without
        // spelling out the folder and file-name layout.
        const fs::path path = libraryRecordPath("Library", *libraryKind(c.kind), c.id);
        EXPECT_EQ(shown.text,
                  "The file with the following Path is required but cannot be found.\r\n\r\n" +
                      path.string() + "\r\n\r\nThis may well be because an " + c.referring +
                      " (possibly highlighted underneath this message in blue) uses this particular " +
                      c.typeWord +
                      ". You need to rectify this error by removing all reference to the missing file "
                      "in the relevant " +
                      c.referring + " file OR by creating the missing file itself.\r\n\r\n");
    }
}

TEST_F(LibraryRecordAccess, AMissingVirtualRecordHasItsOwnAdvice) {
    // Removing the Virtual Object's file forces the lookup to miss. Unlike an ordinary record, the
    // call then returns "" and shows advice with its own reference.
    fs::remove(root / "Library" / "Objects" / "Object 300-000-000.qtxt");
    EXPECT_EQ(FileSectionFromID_PL("Library", "OBJECTS", 1, "300-000-000"), "");
    ASSERT_EQ(advice.shown.size(), 1u);
    EXPECT_EQ(advice.shown[0].calledFrom, "QKJFCYSD");
    EXPECT_EQ(advice.shown[0].text,
              "For some reason, the Virtual Object 300-000-000.qtxt cannot be found here:\r\n\r\n" +
                  (root / "Library" / "Objects" / "Object 300-000-000.qtxt").string() +
                  "\r\n\r\nQUOVIX cannot operate without the Virtual Object so please find "
                  "and replace it.\r\n");
}

TEST_F(LibraryRecordAccess, IdentifiersThatMayNotNameARecordNeverReachTheDisk) {
    // A real directory named "sub" exists, so any lookup that did reach the disk under that name
    // would find something.
    fs::create_directories(root / "Library" / "Objects" / "sub");
    // Each identifier fails for a different reason: path steps, a slash, a directory name, another
    // kind's prefix, wrong digit grouping, or empty. All of them give "Not Found", the ordinary
    // missing-record advice and an empty path, so no file name is ever built from them.
    for (const char* id :
         {"../../../etc", "300-000-00/", "300/000/005", "sub", "600-000-001", "3000-00-005", ""}) {
        advice.shown.clear();
        EXPECT_EQ(FileSectionFromID_PL("Library", "OBJECTS", 1, id), "Not Found") << id;
        EXPECT_EQ(adviceReferences(), std::vector<std::string>{"QTCFPJSB"}) << id;
        EXPECT_TRUE(libraryRecordPath("Library", *libraryKind("OBJECTS"), id).empty()) << id;
    }
    // Deleting by the directory's name must leave it in place, because "sub" is refused as an
    // identifier before any removal.
    DiskFileDeleterPL("Library", "OBJECTS", "sub");
    EXPECT_TRUE(fs::is_directory(root / "Library" / "Objects" / "sub"));
}

TEST_F(LibraryRecordAccess, FullAndShortNames) {
    EXPECT_EQ(FileDescriptionFromID_PL("Library", "OBJECTS", "300-000-005"), "Red Ball");
    EXPECT_EQ(FileShortNameFromID_PL("Library", "OBJECTS", "300-000-005"), "RedBall");
    EXPECT_EQ(FileShortNameFromID_PL("Factory", "METHODS", "600-001-002"), "FallDown");
    // The short-name search for a missing record returns "" silently, with no error and no advice.
    // The only advice checked below comes from the description lookup.
    EXPECT_EQ(FileShortNameFromID_PL("Library", "OBJECTS", "300-000-009"), "");
    EXPECT_TRUE(recordedErrors().empty());

    EXPECT_EQ(FileDescriptionFromID_PL("Library", "OBJECTS", "300-000-009"), "");
    EXPECT_EQ(adviceReferences(), std::vector<std::string>{"QTCFPJSB"});
    EXPECT_EQ(recordedErrors().size(), 1u);  // "Not Found" has no second line
}

TEST_F(LibraryRecordAccess, TheShortNameSearchTakesTheFirstFileCarryingTheIdentifier) {
    // Writes a second Object file whose header claims the identifier 300-000-005. The search still
    // answers with the short name from Object 300-000-005's own file.
    saveTextFileAtomically(
        root / "Library" / "Objects" / "Object 300-000-006.qtxt",
        test::storedRecordText({{"300-000-005", "Second Ball", "Second", "Toy", "s", "c"}, {}, {}}));
    EXPECT_EQ(FileShortNameFromID_PL("Library", "OBJECTS", "300-000-005"), "RedBall");
}

TEST_F(LibraryRecordAccess, UsageSearchFindsTheObjectsAndEnvironmentsThatReferToARecord) {
    // Starts with stale entries to show the call replaces the vector. The result always starts
    // with an empty element, followed by one "Kind identifier" entry per referring record.
    std::vector<std::string> usage{"stale", "entries"};
    EXPECT_TRUE(FindQuovInObjectOrEnvironmentPL("Library", "METHODS", "600-000-022", usage));
    EXPECT_EQ(usage, (std::vector<std::string>{"", "Environment 100-000-001", "Object 300-000-005"}));
    EXPECT_TRUE(FindQuovInObjectOrEnvironmentPL("Library", "PROPERTIES", "200-000-001", usage));
    EXPECT_EQ(usage, (std::vector<std::string>{"", "Object 300-000-005"}));
    EXPECT_TRUE(FindQuovInObjectOrEnvironmentPL("Library", "OBJECTS", "300-000-005", usage));
    EXPECT_EQ(usage, (std::vector<std::string>{"", "Environment 100-000-001"}));
    // Without a referrer the call returns false and leaves just the leading empty element.
    EXPECT_FALSE(FindQuovInObjectOrEnvironmentPL("Library", "METHODS", "600-000-099", usage));
    EXPECT_EQ(usage, std::vector<std::string>{""});
    // Nothing refers to an Environment, so this search returns false even for an Environment that
    // exists.
    EXPECT_FALSE(FindQuovInObjectOrEnvironmentPL("Library", "ENVIRONMENTS", "100-000-001", usage));
    EXPECT_TRUE(recordedErrors().empty());
    EXPECT_TRUE(advice.shown.empty());
}

TEST_F(LibraryRecordAccess, AMethodUsedOnlyByTheVirtualObjectIsReportedAsUsed) {
    // The Virtual Object is rewritten to list 600-000-001 in its Methods section, in the same
    // "identifier,number" form Objects use. The other referring files are removed, so the true
    // result comes from the Virtual Object alone.
    saveTextFileAtomically(
        root / "Library" / "Objects" / "Object 300-000-000.qtxt",
        test::storedRecordText(
            {{"300-000-000", "Virtual Object", "VrtlObj", "Virtual", "s", "c"}, {}, {"600-000-001,0"}}));
    std::vector<std::string> usage;
    fs::remove(root / "Library" / "Objects" / "Object 300-000-005.qtxt");
    fs::remove(root / "Library" / "Environments" / "Environment 100-000-001.qtxt");
    EXPECT_TRUE(FindQuovInObjectOrEnvironmentPL("Library", "METHODS", "600-000-001", usage));
    EXPECT_EQ(usage, (std::vector<std::string>{"", "Object 300-000-000"}));
}

TEST_F(LibraryRecordAccess, DeletingARecordFile) {
    // Removes the Object's file from the Objects folder, logging nothing.
    DiskFileDeleterPL("Library", "OBJECTS", "300-000-005");
    EXPECT_FALSE(fs::exists(root / "Library" / "Objects" / "Object 300-000-005.qtxt"));
    DiskFileDeleterPL("Library", "OBJECTS", "300-000-005");  // absent: nothing happens
    EXPECT_TRUE(recordedErrors().empty());
    EXPECT_TRUE(advice.shown.empty());
}

TEST(LibraryRecordRows, GridRowFromSplitLeavesOutTheLastElement) {
    // Joins every element but the last with TABs, trimming blanks, and each kept element is
    // followed by a TAB. Here " 300-000-005 " and "Red Ball" give "300-000-005\tRed Ball\t", and
    // the trailing "" is dropped. One element or none gives "".
    EXPECT_EQ(GridRowFromSplitPL({" 300-000-005 ", "Red Ball", ""}), "300-000-005\tRed Ball\t");
    EXPECT_EQ(GridRowFromSplitPL({"only"}), "");
    EXPECT_EQ(GridRowFromSplitPL({}), "");
}

TEST(LibraryRecordIdentifiers, HyphenFormat) {
    // The format must be three groups of three ASCII digits joined by hyphens. Wrong lengths,
    // other separators, letters, a trailing blank, a sign, a non-ASCII byte and the empty string
    // all fail.
    for (const char* good : {"600-000-001", "000-000-000", "999-999-999"})
        EXPECT_TRUE(VetHyphenFormatGoodPL(good));
    for (const char* bad : {"600-000-01", "600-000-0011", "600_000_001", "6000-00-001", "600-0A0-001",
                            "600-000-00 ", "+00-000-001", "", "600-000-0£"}) {
        EXPECT_FALSE(VetHyphenFormatGoodPL(bad)) << bad;
    }
    // isRecordIdentifier also ties the identifier to the kind: 300-000-005 passes as an Object's
    // identifier, while 400-000-000 does not.
    EXPECT_TRUE(isRecordIdentifier(*libraryKind("OBJECTS"), "300-000-005"));
    EXPECT_FALSE(isRecordIdentifier(*libraryKind("OBJECTS"), "400-000-000"));
}

TEST(LibraryKindTexts, TranslatorTable) {
    EXPECT_EQ(QUOVTranslatorPL("OBJECTS", false, true, false), "Object");
    EXPECT_EQ(QUOVTranslatorPL("OBJECTS", true, true, false), "an Object");
    EXPECT_EQ(QUOVTranslatorPL("OBJECTS", true, false, false), "an OBJECT");
    EXPECT_EQ(QUOVTranslatorPL("METHODS", true, false, false), "a METHOD");
    EXPECT_EQ(QUOVTranslatorPL("METHODS", false, false, false), "METHOD");
    EXPECT_EQ(QUOVTranslatorPL("PROPERTIES", true, false, true), "PROPERTIES");
    EXPECT_EQ(QUOVTranslatorPL("PROPERTIES", false, false, true), "PROPERTIES");
    EXPECT_EQ(QUOVTranslatorPL("ENVIRONMENTS", false, true, true), "Environments");
    EXPECT_EQ(QUOVTranslatorPL("ENVIRONMENTS", true, true, false), "an Environment");
    EXPECT_EQ(QUOVTranslatorPL("Methods", true, true, true), "???????");
}

TEST(LibraryKindTexts, MethodCategories) {
    // A class number maps to its category text. Numbers with no entry, such as 0 and 4, give "".
    EXPECT_EQ(MethodCategoryPL(1), "Maths ONE Parameter");
    EXPECT_EQ(MethodCategoryPL(13), "Objects ALL - NONE Specified");
    EXPECT_EQ(MethodCategoryPL(22), "Process - 22");
    EXPECT_EQ(MethodCategoryPL(34), "Simulator");
    EXPECT_EQ(MethodCategoryPL(4), "");
    EXPECT_EQ(MethodCategoryPL(0), "");
}

}  // namespace
}  // namespace quovix
