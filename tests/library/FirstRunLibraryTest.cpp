/*
 * Tests installFirstRunLibrary, which copies the shipped first-run Library into a data root whose
 * Library holds no record. The fixture points QUOVIX_FIRST_RUN_DIR at the fixture copy beside the
 * test program and gives each test its own data root, named after the test. TearDown unsets the
 * variable, so no later test inherits the lookup. Tests compare the returned count with
 * shippedFileCount, copied bytes with the source files, and two snapshot results to show that a
 * second install changes nothing. The install returns the number of files copied, 0 when records
 * already exist, and -1 when the first-run folder is missing.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "LibraryFixtures.h"
#include "common/FileStore.h"
#include "library/FirstRunLibrary.h"
#include "library/LibraryFormatVetting.h"

namespace quovix {
namespace {

namespace fs = std::filesystem;

// Points the first-run lookup at the repository's first-run Library, copied
// beside the test program.
class FirstRunLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        // The overwrite flag 1 replaces any value left in the environment; one test sets the
        // variable again to point elsewhere.
        setenv("QUOVIX_FIRST_RUN_DIR", test::fixtureBesideTests("first-run").c_str(), 1);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Putting the test name into the root name keeps each test's data root apart from the
        // others.
        root = test::useFreshDataRoot(std::string("FirstRunLibrary.") + info->name());
    }
    void TearDown() override { unsetenv("QUOVIX_FIRST_RUN_DIR"); }

    // Every file under the data root with its bytes and modification time.
    std::map<std::string, std::pair<std::string, fs::file_time_type>> snapshot() const {
        std::map<std::string, std::pair<std::string, fs::file_time_type>> files;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (entry.is_regular_file()) {
                // Holding the modification time as well as the bytes means a file rewritten with
                // the same content still makes two snapshots differ.
                files[fs::relative(entry.path(), root).string()] = {readFileBytes(entry.path()),
                                                                    entry.last_write_time()};
            }
        }
        return files;
    }

    // The files the first-run folder ships (its .gitattributes stays behind).
    static long shippedFileCount() {
        long count = 0;
        for (const auto& entry : fs::recursive_directory_iterator(firstRunFolder())) {
            // .gitattributes is not copied, so it is left out here to match the count the install
            // returns.
            if (entry.is_regular_file() && entry.path().filename() != ".gitattributes") ++count;
        }
        return count;
    }

    fs::path root;
    test::AdviceRecorder advice;
};

TEST_F(FirstRunLibrary, TheLookupFollowsTheEnvironment) {
    EXPECT_EQ(firstRunFolder(), test::fixtureBesideTests("first-run"));
}

TEST_F(FirstRunLibrary, AnEmptyDataRootGetsTheVirtualRecordsAndASecondStartChangesNothing) {
    // An existing but empty Library/Methods folder does not count as a record, so the install
    // still goes ahead.
    fs::create_directories(root / "Library" / "Methods");  // the folder tree may come first
    EXPECT_TRUE(libraryHoldsNoRecords());
    EXPECT_EQ(installFirstRunLibrary(), shippedFileCount());
    for (const char* file :
         {"Library/Methods/Method 600-000-000.qthd", "Library/Objects/Object 300-000-000.qtxt",
          "Library/Properties/Property 200-000-000.qtxt",
          "Library/Environments/Environment 100-000-000.qtxt"}) {
        EXPECT_EQ(readFileBytes(root / file), readFileBytes(firstRunFolder() / file)) << file;
    }
    EXPECT_FALSE(fs::exists(root / ".gitattributes"));
    EXPECT_FALSE(libraryHoldsNoRecords());

    const auto first = snapshot();
    // With records now present, the second call copies nothing and returns 0.
    EXPECT_EQ(installFirstRunLibrary(), 0);
    EXPECT_EQ(snapshot(), first);
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(FirstRunLibrary, TheVirtualRecordsAreWellFormedAndReadable) {
    ASSERT_EQ(installFirstRunLibrary(), shippedFileCount());
    for (const char* kind : {"METHODS", "OBJECTS", "PROPERTIES", "ENVIRONMENTS"}) {
        // An empty findings string means the kind passed the format check.
        EXPECT_EQ(libraryFormatFindings("Library", kind), "") << kind;
    }
    EXPECT_EQ(FileShortNameFromID_PL("Library", "METHODS", "600-000-000"), "VirtualMethod");
    EXPECT_EQ(FileShortNameFromID_PL("Library", "OBJECTS", "300-000-000"), "VrtlObj");
    EXPECT_EQ(FileShortNameFromID_PL("Library", "PROPERTIES", "200-000-000"), "VrtlPrp");
    // at() throws if the record section has fewer than seven lines, so the test fails loudly
    // rather than reading past the end.
    const std::vector<std::string> property =
        recordSectionLines(FileSectionFromID_PL("Library", "PROPERTIES", 1, "200-000-000"));
    std::string message;
    PropertyValuesAcceptablePL(property.at(4), property.at(5), property.at(6), message);
    EXPECT_EQ(message, "");
    EXPECT_TRUE(advice.shown.empty());
}

TEST_F(FirstRunLibrary, ALibraryThatHoldsARecordGetsNothing) {
    fs::create_directories(root / "Library" / "Environments");
    // A single record of any kind stops the whole install; Methods is never made.
    saveTextFileAtomically(root / "Library" / "Environments" / "Environment 100-000-004.qtxt", "mine\r\n");
    EXPECT_EQ(installFirstRunLibrary(), 0);
    EXPECT_FALSE(fs::exists(root / "Library" / "Methods"));
}

TEST_F(FirstRunLibrary, AMissingFirstRunFolderIsReported) {
    // Overrides the value from SetUp with a path under the fresh root that does not exist.
    setenv("QUOVIX_FIRST_RUN_DIR", (root / "nowhere").c_str(), 1);
    EXPECT_EQ(installFirstRunLibrary(), -1);
    ASSERT_EQ(recordedErrors().size(), 1u);
    EXPECT_EQ(recordedErrors()[0].procedure, "installFirstRunLibrary");
    // A failed install leaves no Library folder behind.
    EXPECT_FALSE(fs::exists(root / "Library"));
}

}  // namespace
}  // namespace quovix
