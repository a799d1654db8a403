/*
 * Tests the archiving of Library and Factory records. MoveFileToArchivePL copies a record into its
 * area's Archives folder under the lowest free three-digit number. deleteRecordAfterArchiving and
 * saveRecordAfterArchiving make that copy first and go on only when it succeeds or there is
 * nothing to copy. LibraryFixtureTest supplies the data root with sample records, the advice
 * recorder and the message list; the helpers here name the Library archive folder and the sample
 * Object file. Reports are compared word for word, because passing true as the last argument also
 * shows the same text as advice.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "LibraryFixtures.h"
#include "common/FileStore.h"
#include "library/prjLibrary.h"

namespace quovix {
namespace {

namespace fs = std::filesystem;

class LibraryArchive : public test::LibraryFixtureTest {
protected:
    // Library records only; Factory records go under Factory/Archives instead.
    fs::path archives() const { return root / "Library" / "Archives"; }
    fs::path objectFile() const { return root / "Library" / "Objects" / "Object 300-000-005.qtxt"; }
    std::string copyBytes(const std::string& name) const { return readFileBytes(archives() / name); }
};

TEST_F(LibraryArchive, CopiesAreNumberedFromOneFillingGaps) {
    std::string report;
    // With false as the last argument no advice is shown, though the report is still written.
    EXPECT_TRUE(MoveFileToArchivePL("Library", "OBJECTS", "300-000-005", report, false));
    EXPECT_TRUE(fs::exists(archives() / "Object 300-000-005 001.qtxt"));
    // Despite the name, the original record is copied and stays in place.
    EXPECT_TRUE(fs::exists(objectFile()));  // the record stays where it is

    // A copy numbered 3 placed by hand: the next copies take the lowest free numbers, 002 and then
    // 004, skipping 003.
    saveTextFileAtomically(archives() / "Object 300-000-005 003.qtxt", "old\r\n");
    EXPECT_TRUE(MoveFileToArchivePL("Library", "OBJECTS", "300-000-005", report, false));
    EXPECT_TRUE(fs::exists(archives() / "Object 300-000-005 002.qtxt"));
    EXPECT_TRUE(MoveFileToArchivePL("Library", "OBJECTS", "300-000-005", report, false));
    EXPECT_TRUE(fs::exists(archives() / "Object 300-000-005 004.qtxt"));
    // The newest copy carries the record's bytes unchanged.
    EXPECT_EQ(copyBytes("Object 300-000-005 004.qtxt"), readFileBytes(objectFile()));
    EXPECT_TRUE(advice.shown.empty());
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(LibraryArchive, TheReportNamesTheCopyAndItsFolder) {
    // The global suffix is appended after the folder path; a marker value makes its position in
    // the report visible.
    strAdviceSuffixGP = "SUFFIX";
    std::string report;
    EXPECT_TRUE(MoveFileToArchivePL("Library", "OBJECTS", "300-000-005", report, true));
    const std::string expected =
        "The file 'Object 300-000-005.qtxt' with the Short Name of 'RedBall' has been moved "
        "to the LIBRARY archives with the new name 'Object 300-000-005 001.qtxt' and is "
        "located here:\r\n\r\n" +
        archives().string() + "/\r\n\r\nSUFFIX";
    EXPECT_EQ(report, expected);
    ASSERT_EQ(advice.shown.size(), 1u);
    // The advice carries the caller tag and type pinned here, and the report as its text.
    EXPECT_EQ(advice.shown[0].calledFrom, "QXWCKQLZXM");
    EXPECT_EQ(advice.shown[0].type, 103);
    EXPECT_EQ(advice.shown[0].text, expected);
}

TEST_F(LibraryArchive, FactoryMethodsGoToTheFactoryArchives) {
    std::string report;
    // The archived copy keeps the record's own extension, .qthd for Methods.
    EXPECT_TRUE(MoveFileToArchivePL("Factory", "METHODS", "600-001-001", report, false));
    EXPECT_TRUE(fs::exists(root / "Factory" / "Archives" / "Method 600-001-001 001.qthd"));
    EXPECT_NE(report.find("has been moved to the FACTORY archives"), std::string::npos);
}

TEST_F(LibraryArchive, AMissingRecordIsNotCopiedAndMakesNoFolder) {
    // Filled beforehand to show that the report is replaced rather than appended to.
    std::string report = "earlier";
    EXPECT_FALSE(MoveFileToArchivePL("Library", "OBJECTS", "300-000-009", report, false));
    EXPECT_EQ(report,
              "The file 'Object 300-000-009' has NOT been moved to the archives because it cannot be found "
              "in the expected location, which is:\r\n\r\n" +
                  (root / "Library" / "Objects").string() + "/");
    // A missing record makes no archive folder.
    EXPECT_FALSE(fs::exists(archives()));
}

TEST_F(LibraryArchive, ACopyEndsWithExactlyOneLineBreak) {
    // Leading and trailing spaces and extra blank lines are trimmed, so the copy ends with a
    // single CRLF.
    saveTextFileAtomically(objectFile(), "  ----------\r\n300-000-005\r\n----------\r\n\r\n\r\n  ");
    std::string report;
    EXPECT_TRUE(MoveFileToArchivePL("Library", "OBJECTS", "300-000-005", report, false));
    EXPECT_EQ(copyBytes("Object 300-000-005 001.qtxt"), "----------\r\n300-000-005\r\n----------\r\n");
}

TEST_F(LibraryArchive, DeletingArchivesFirst) {
    std::string report;
    EXPECT_TRUE(deleteRecordAfterArchiving("Library", "OBJECTS", "300-000-005", report));
    EXPECT_FALSE(fs::exists(objectFile()));
    EXPECT_TRUE(fs::exists(archives() / "Object 300-000-005 001.qtxt"));
    EXPECT_NE(report.find("has been moved"), std::string::npos);

    // Nothing left to keep: the deletion of an absent record goes ahead.
    EXPECT_TRUE(deleteRecordAfterArchiving("Library", "OBJECTS", "300-000-005", report));
    // Returns true even though the report says nothing was moved.
    EXPECT_NE(report.find("has NOT been moved"), std::string::npos);
}

TEST_F(LibraryArchive, ARecordWhoseCopyCannotBeMadeIsNeitherDeletedNorOverwritten) {
    // A plain file sitting at the archive folder's path makes creating the folder fail.
    saveTextFileAtomically(archives(), "a file where the archive folder should be\r\n");
    const std::string before = readFileBytes(objectFile());

    std::string report;
    EXPECT_FALSE(deleteRecordAfterArchiving("Library", "OBJECTS", "300-000-005", report));
    EXPECT_EQ(readFileBytes(objectFile()), before);
    EXPECT_EQ(report,
              "The file 'Object 300-000-005.qtxt' has NOT been moved to the LIBRARY archives because the "
              "archive folder cannot be made:\r\n\r\n" +
                  archives().string() +
                  "/\r\n\r\nAccordingly the Object '300-000-005' has NOT been deleted: nothing has been "
                  "deleted or changed.");

    const std::optional<LibraryRecordFile> record = readLibraryRecord("Library", "OBJECTS", "300-000-005");
    ASSERT_TRUE(record);
    LibraryRecordFile changed = *record;
    changed.sections[0][1] = "Blue Ball";
    // The same failed copy also blocks a save, and the file keeps its earlier bytes.
    EXPECT_FALSE(saveRecordAfterArchiving("Library", "OBJECTS", "300-000-005", changed, report));
    EXPECT_EQ(readFileBytes(objectFile()), before);
    EXPECT_NE(report.find("has NOT been saved: nothing has been deleted or changed."), std::string::npos);
}

TEST_F(LibraryArchive, AFullArchiveIsSaidAndNothingIsDeleted) {
    fs::create_directories(archives());
    // Fills every number from 001 to 999 so that no free number is left.
    for (int n = 1; n <= 999; ++n) {
        std::string digits = std::to_string(n);
        // Pads with zeros to three digits: 7 becomes 007, 42 becomes 042, and 999 is left as it
        // is.
        digits.insert(0, 3 - digits.size(), '0');
        std::ofstream(archives() / ("Object 300-000-005 " + digits + ".qtxt")) << "copy";
    }
    std::string report;
    EXPECT_FALSE(deleteRecordAfterArchiving("Library", "OBJECTS", "300-000-005", report));
    EXPECT_TRUE(fs::exists(objectFile()));
    // The fixture collects the message text, which names the record and asks for space to be made
    // by hand.
    EXPECT_EQ(messages, std::vector<std::string>{
                            "Archive Full of copies of Object 300-000-005. Please make space manually"});
    EXPECT_NE(report.find("because the archive already holds 999 copies of it"), std::string::npos);
}

TEST_F(LibraryArchive, SavingOverARecordKeepsItsCopyFirst) {
    const std::string before = readFileBytes(objectFile());
    const std::optional<LibraryRecordFile> record = readLibraryRecord("Library", "OBJECTS", "300-000-005");
    ASSERT_TRUE(record);
    LibraryRecordFile changed = *record;
    changed.sections[0][1] = "Blue Ball";
    std::string report;
    EXPECT_TRUE(saveRecordAfterArchiving("Library", "OBJECTS", "300-000-005", changed, report));
    // The copy holds the bytes from before the save, not the new content.
    EXPECT_EQ(copyBytes("Object 300-000-005 001.qtxt"), before);
    // The saved record reads back equal to the changed one.
    EXPECT_EQ(readLibraryRecord("Library", "OBJECTS", "300-000-005"), changed);

    // A new record has nothing to keep.
    changed.sections[0][0] = "300-000-006";
    // No file exists for 300-000-006, so the save goes ahead with an empty report and makes no
    // archive copy.
    EXPECT_TRUE(saveRecordAfterArchiving("Library", "OBJECTS", "300-000-006", changed, report));
    EXPECT_EQ(report, "");
    EXPECT_FALSE(fs::exists(archives() / "Object 300-000-006 001.qtxt"));
}

}  // namespace
}  // namespace quovix
