/*
 * Checks the name lists that QuovsListAssemblerPL builds from the Library folders, and the lookups
 * that read them. SetUp writes a small Library of each kind into a fresh data root and builds
 * every list once. rebuildLibraryNameLists then refreshes one kind after a test changes its
 * folder, and TearDown clears the lists so no test sees another's. Each list keeps an empty entry
 * at index 0, so the first record sits at index 1, and the number lookups return that index.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/DataRoot.h"
#include "common/ErrorReport.h"
#include "library/StorageTestSupport.h"
#include "library/prjLibraryLookups.h"

namespace quovix {
namespace {

namespace fs = std::filesystem;

// A Method record of two sections whose comment field is empty.
std::string lookupsMethodRecord(const std::string& id, const std::string& shortName) {
    return test::storedRecordText(
        {{id, "A Method", shortName, "Maths", "1", "2017-02-20@09.12", ""}, {"1: ax = ax + 1"}});
}

std::string lookupsObjectRecord(const std::string& id, const std::string& shortName) {
    return test::storedRecordText({{id, "An Object", shortName, "Toy", "2017-02-20@09.12", ""}, {}, {}});
}

// A Property has a single section, and its header carries nine fields.
std::string lookupsPropertyRecord(const std::string& id, const std::string& shortName) {
    return test::storedRecordText(
        {{id, "A Property", shortName, "Size", "1", "0", "10", "2017-02-20@09.12", ""}});
}

std::string lookupsEnvironmentRecord(const std::string& id, const std::string& shortName) {
    return test::storedRecordText(
        {{id, "An Environment", shortName, "Play", "1", "2017-02-20@09.12", ""}, {}, {}, {}});
}

class LibraryLookups : public ::testing::Test {
protected:
    void SetUp() override {
        test::useFreshDataRoot(::testing::UnitTest::GetInstance()->current_test_info()->name());
        for (const char* folder : {"Methods", "Objects", "Properties", "Environments"}) {
            fs::create_directories(dataPath({"Library", folder}));
        }
        test::writeLibraryFile("Methods", "Method 600-000-000.qthd",
                               lookupsMethodRecord("600-000-000", "VirtualMethod"));
        test::writeLibraryFile("Methods", "Method 600-000-001.qthd",
                               lookupsMethodRecord("600-000-001", "Constant"));
        test::writeLibraryFile("Objects", "Object 300-000-000.qtxt",
                               lookupsObjectRecord("300-000-000", "VrtlObj"));
        test::writeLibraryFile("Objects", "Object 300-000-005.qtxt",
                               lookupsObjectRecord("300-000-005", "RedBall"));
        // Listed under the identifier its first line holds.
        test::writeLibraryFile("Objects", "Object 300-000-007.qtxt",
                               lookupsObjectRecord("300-000-008", "Cube"));
        test::writeLibraryFile("Properties", "Property 200-000-000.qtxt",
                               lookupsPropertyRecord("200-000-000", "VrtlPrp"));
        // The name is padded with blanks, and 200-000-002 below is named 'SPEED', so two
        // Properties share the trimmed, lower-case name 'speed'.
        test::writeLibraryFile("Properties", "Property 200-000-001.qtxt",
                               lookupsPropertyRecord("200-000-001", " Speed "));
        test::writeLibraryFile("Properties", "Property 200-000-002.qtxt",
                               lookupsPropertyRecord("200-000-002", "SPEED"));
        test::writeLibraryFile("Environments", "Environment 100-000-000.qtxt",
                               lookupsEnvironmentRecord("100-000-000", "VrtlEnv"));
        test::writeLibraryFile("Environments", "Environment 100-000-003.qtxt",
                               lookupsEnvironmentRecord("100-000-003", "Arena"));
        // Errors recorded before the lists are built are cleared, so tests see only what building
        // and lookups record.
        clearRecordedErrors();
        QuovsListAssemblerPL();
    }
    void TearDown() override { resetLibraryNameLists(); }

    test::AdviceRecorder advice;
};

TEST_F(LibraryLookups, ListEveryKindInFileNameOrderInLowerCase) {
    // Names are trimmed and lowered, and identifiers come from each file's first line, hence
    // 300-000-008 for the file named 300-000-007.
    EXPECT_EQ(strLibraryMethodIDsGP, (std::vector<std::string>{"", "600-000-000", "600-000-001"}));
    EXPECT_EQ(strLibraryMethodNamesGP, (std::vector<std::string>{"", "virtualmethod", "constant"}));
    EXPECT_EQ(strLibraryObjectIDsGP,
              (std::vector<std::string>{"", "300-000-000", "300-000-005", "300-000-008"}));
    EXPECT_EQ(strLibraryPropertyNamesGP, (std::vector<std::string>{"", "vrtlprp", "speed", "speed"}));
    EXPECT_EQ(strLibraryEnvironmentNamesGP, (std::vector<std::string>{"", "vrtlenv", "arena"}));
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(LibraryLookups, IgnoreLetterCaseAndBlanks) {
    // Lookups trim and lower the name given, so '  REDBALL ' matches 'redball'. The kind must be
    // given in capitals: 'Objects' finds nothing.
    EXPECT_EQ(QuoIDFromShortNamePVBS("OBJECTS", "  REDBALL "), "300-000-005");
    EXPECT_EQ(QuoIDFromShortNamePVBS("PROPERTIES", "Speed"), "200-000-001");  // the first of two wins
    EXPECT_EQ(QuoIDFromShortNamePVBS("ENVIRONMENTS", "arena"), "100-000-003");
    EXPECT_EQ(QuoIDFromShortNamePVBS("OBJECTS", "Nothing"), "NotFound");
    EXPECT_EQ(QuoIDFromShortNamePVBS("Objects", "RedBall"), "NotFound");

    // 'sPEED' matches index 2, the first of the two 'speed' entries; 'CONSTANT' is likewise index
    // 2 of Methods, after the empty entry and VirtualMethod.
    EXPECT_EQ(QuoLibraryNumberFromShortNamePVBS("PROPERTIES", "sPEED"), 2);
    EXPECT_EQ(QuoLibraryNumberFromShortNamePVBS("METHODS", "CONSTANT"), 2);
    EXPECT_EQ(QuoLibraryNumberFromShortNamePVBS("METHODS", "Nothing"), -1);
    EXPECT_EQ(QuoLibraryNumberFromShortNamePVBS("ENVIRONMENTS", "Arena"), -1);

    // The identifier given is trimmed too, and the short name comes back in lower case.
    EXPECT_EQ(QuoShortNameFromID_PVBS("OBJECTS", " 300-000-005 "), "redball");
    EXPECT_EQ(QuoShortNameFromID_PVBS("OBJECTS", "300-000-008"), "cube");
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(LibraryLookups, ReportAShortNameNotFoundByIdentifier) {
    // Each of these three pairs returns an empty name and records exactly one error with the same
    // description and source.
    for (const auto& [kind, id] : std::vector<std::pair<std::string, std::string>>{
             {"OBJECTS", "300-000-007"}, {"ENVIRONMENTS", "100-000-003"}, {"METHODS", ""}}) {
        clearRecordedErrors();
        EXPECT_EQ(QuoShortNameFromID_PVBS(kind, id), "") << kind << " " << id;
        ASSERT_EQ(recordedErrors().size(), 1u);
        EXPECT_EQ(recordedErrors()[0].description, " in QuoShortNameFromID_PVBS");
        EXPECT_EQ(recordedErrors()[0].source, "114");
    }
}

TEST_F(LibraryLookups, SeeTheLibraryAsThisCopyLastChangedIt) {
    test::writeLibraryFile("Methods", "Method 600-000-002.qthd",
                           lookupsMethodRecord("600-000-002", "Wobble"));
    // A file written after the lists were built stays unseen until its kind is rebuilt; after
    // that, Wobble is index 3.
    EXPECT_EQ(QuoLibraryNumberFromShortNamePVBS("METHODS", "Wobble"), -1);
    rebuildLibraryNameLists("METHODS");
    EXPECT_EQ(QuoLibraryNumberFromShortNamePVBS("METHODS", "Wobble"), 3);

    fs::remove(dataPath({"Library", "Objects", "Object 300-000-005.qtxt"}));
    rebuildLibraryNameLists("OBJECTS");
    EXPECT_EQ(QuoIDFromShortNamePVBS("OBJECTS", "RedBall"), "NotFound");
    EXPECT_EQ(QuoIDFromShortNamePVBS("OBJECTS", "Cube"), "300-000-008");
    EXPECT_EQ(strLibraryMethodIDsGP.size(), 4u);  // other kinds untouched
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(LibraryLookups, ReportABadFileAndListTheRest) {
    // Three files that yield no record are each reported by QuovFinderPL while the others are
    // still listed. They are a name with an extra part, a stray text file and a record short of
    // lines.
    test::writeLibraryFile("Properties", "Property 200-000-001 002.qtxt",
                           lookupsPropertyRecord("200-000-001", "Old"));
    test::writeLibraryFile("Properties", "notes.txt", "not a record");
    test::writeLibraryFile("Properties", "Property 200-000-003.qtxt",
                           test::storedRecordText({{"200-000-003", "Short of lines"}}));
    test::writeLibraryFile("Properties", "Property 200-000-004.qtxt",
                           lookupsPropertyRecord("200-000-004", "Mass"));
    clearRecordedErrors();

    rebuildLibraryNameLists("PROPERTIES");

    // Only the files that yield a record are listed, after the empty first entry; 200-000-003 is
    // left out.
    EXPECT_EQ(strLibraryPropertyIDsGP,
              (std::vector<std::string>{"", "200-000-000", "200-000-001", "200-000-002", "200-000-004"}));
    EXPECT_EQ(QuoIDFromShortNamePVBS("PROPERTIES", "mass"), "200-000-004");
    ASSERT_EQ(recordedErrors().size(), 3u);
    for (const ErrorInfo& error : recordedErrors()) {
        EXPECT_EQ(error.procedure, "QuovFinderPL");
        EXPECT_EQ(error.source, "112");
    }
    // In listing order: letter case aside, "n" comes before "P".
    EXPECT_NE(recordedErrors()[0].description.find("'notes.txt'"), std::string::npos);
    EXPECT_NE(recordedErrors()[1].description.find("'Property 200-000-001 002.qtxt'"), std::string::npos);
    EXPECT_NE(recordedErrors()[2].description.find("'Property 200-000-003.qtxt'"), std::string::npos);
}

TEST_F(LibraryLookups, MissAnyNameOfAnEmptyKind) {
    // Emptying the folder leaves both lists with only their empty entry, and an empty name does
    // not match that entry.
    for (const auto& entry : fs::directory_iterator(dataPath({"Library", "Environments"})))
        fs::remove(entry.path());
    rebuildLibraryNameLists("ENVIRONMENTS");
    EXPECT_EQ(strLibraryEnvironmentIDsGP, std::vector<std::string>{""});
    EXPECT_EQ(strLibraryEnvironmentNamesGP, std::vector<std::string>{""});
    EXPECT_EQ(QuoIDFromShortNamePVBS("ENVIRONMENTS", ""), "NotFound");
}

}  // namespace
}  // namespace quovix
