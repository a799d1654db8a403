/*
 * Runs QtFileAssociations against the XDG data and config folders given by the test environment. A
 * shell script on disk serves as the program, and a per-test tools folder is searched for the
 * desktop refresh tools. SetUp removes earlier associations so each case starts bare. The
 * recording tools append one line per call, so the order and arguments of the refresh calls can be
 * compared exactly.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStandardPaths>
#include <filesystem>

#include "PlatformTestFiles.h"
#include "platform/QtFileAssociations.h"
#include "support/QtTestSupport.h"
#include "support/TestEnvironment.h"

namespace quovix::platform {
namespace {

namespace fs = std::filesystem;

using testfiles::readWhole;
using testfiles::writeExecutable;

class QtFileAssociationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every case starts from a user without associations.
        fs::remove_all(dataHome / "mime");
        fs::remove_all(dataHome / "applications");
        fs::remove(configHome / "mimeapps.list");
        // The test's name makes the tools and program folders distinct for each case.
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        tools = test::freshFolder(name + " tools");
        // The space in "my programs" makes the Exec line need quoting, which is checked in the
        // first test.
        program = fs::path(test::freshFolder(name + " programs")) / "my programs" / "quovix";
        writeExecutable(program, "#!/bin/sh\n");
    }

    // Stand-ins for the desktop's refresh tools that write down how they were called.
    void installRecordingTools() {
        for (const char* name : {"update-mime-database", "update-desktop-database", "xdg-mime"}) {
            // printf repeats its format for each argument, so every word is followed by '|', and
            // echo ends the call's line; for example
            // "xdg-mime|default|quovix.desktop|application/x-quovix-qtxt|".
            writeExecutable(tools / name, "#!/bin/sh\nprintf '%s|' \"$(basename \"$0\")\" \"$@\" >> '" +
                                              (tools / "calls.log").string() + "'\necho >> '" +
                                              (tools / "calls.log").string() + "'\n");
        }
    }

    // The second argument lists the folders searched for the refresh tools.
    QtFileAssociations associations() const {
        return QtFileAssociations(QString::fromStdString(program.string()),
                                  {QString::fromStdString(tools.string())});
    }

    // These are the folders QtFileAssociations writes into, so the tests read their results from
    // the same place.
    const fs::path dataHome = std::getenv("XDG_DATA_HOME");
    const fs::path configHome = std::getenv("XDG_CONFIG_HOME");
    fs::path tools;
    fs::path program;
};

TEST_F(QtFileAssociationsTest, EntriesGoToTheUsersDataFolderWithAQuotedExec) {
    QtFileAssociations a = associations();
    ASSERT_TRUE(a.associate("qpkt"));

    const std::string package = readWhole(dataHome / "mime/packages/quovix.xml");
    EXPECT_NE(package.find("<glob pattern=\"*.qpkt\"/>"), std::string::npos) << package;
    const std::string entry = readWhole(dataHome / "applications/quovix.desktop");
    EXPECT_NE(entry.find("\nExec=\"" + program.string() + "\" %f\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nMimeType=application/x-quovix-qpkt;\n"), std::string::npos) << entry;

    EXPECT_TRUE(a.isAssociatedWithUs(".qpkt"));
    // The extension is normalised before lookup, so blanks and upper case still match.
    EXPECT_TRUE(a.isAssociatedWithUs(" .QPKT"));
    EXPECT_FALSE(a.isAssociatedWithUs(".qsct"));
    // The extension is accepted without its dot, and the written program path comes back
    // unchanged.
    EXPECT_EQ(a.associatedProgram("qpkt", false), program.string());
}

TEST_F(QtFileAssociationsTest, OnlyTheFourDataFileExtensionsAreTaken) {
    QtFileAssociations a = associations();
    // Only the four data-file extensions are taken, and a refused one writes no package.
    EXPECT_FALSE(a.associate(".txt"));
    EXPECT_FALSE(a.associate(""));
    EXPECT_FALSE(fs::exists(dataHome / "mime/packages/quovix.xml"));
}

TEST_F(QtFileAssociationsTest, EachExtensionJoinsTheOthersAndLeavesAlone) {
    QtFileAssociations a = associations();
    // Each call adds to the extensions already written, and dissociating one leaves the other.
    ASSERT_TRUE(a.associate(".qsct"));
    ASSERT_TRUE(a.associate(".qthd"));
    EXPECT_TRUE(a.isAssociatedWithUs(".qsct"));
    EXPECT_TRUE(a.dissociate(".qsct"));
    EXPECT_FALSE(a.isAssociatedWithUs(".qsct"));
    EXPECT_TRUE(a.isAssociatedWithUs(".qthd"));
}

TEST_F(QtFileAssociationsTest, AnExtensionWhoseEntriesFailIsNotReportedAssociated) {
    // A plain file where the applications folder should be makes the desktop entry fail.
    testfiles::writeWhole(dataHome / "applications", "not a folder");
    QtFileAssociations a = associations();
    EXPECT_FALSE(a.associate(".qtxt"));
    EXPECT_FALSE(a.isAssociatedWithUs(".qtxt"));
}

TEST_F(QtFileAssociationsTest, DesktopCachesAreRefreshedWithArgumentLists) {
    installRecordingTools();
    QtFileAssociations a = associations();
    ASSERT_TRUE(a.associate(".qtxt"));
    // The mime database is rebuilt first, then the desktop database, then our entry is made the
    // default. Each folder or name is passed as a separate argument.
    EXPECT_EQ(readWhole(tools / "calls.log"),
              "update-mime-database|" + (dataHome / "mime").string() + "|\n" + "update-desktop-database|" +
                  (dataHome / "applications").string() + "|\n" +
                  "xdg-mime|default|quovix.desktop|application/x-quovix-qtxt|\n");
}

TEST_F(QtFileAssociationsTest, MissingToolsAreHarmless) {
    QtFileAssociations a = associations();  // the tool folder is empty
    // Absent tools do not turn a successful write into a failure.
    EXPECT_TRUE(a.associate(".qthd"));
    EXPECT_TRUE(a.isAssociatedWithUs(".qthd"));
}

// Where shared-mime-info is installed, its compiler accepts our package and the
// desktop then knows the extension's type.
TEST_F(QtFileAssociationsTest, TheMimeDatabaseLearnsOurTypes) {
    if (QStandardPaths::findExecutable("update-mime-database").isEmpty()) {
        GTEST_SKIP() << "update-mime-database is not installed";
    }
    // Without a tool list, the tools come from the PATH; the real compiler then writes our glob
    // into globs2.
    QtFileAssociations a(QString::fromStdString(program.string()));  // tools from the PATH
    ASSERT_TRUE(a.associate(".qsct"));
    EXPECT_NE(readWhole(dataHome / "mime/globs2").find(":application/x-quovix-qsct:*.qsct"),
              std::string::npos);
    EXPECT_EQ(a.associatedProgram(".qsct", false), program.string());
}

TEST_F(QtFileAssociationsTest, ThisProgramIsTheDefault) {
    // An empty program path falls back to QCoreApplication::applicationFilePath().
    QtFileAssociations a(QString(), {QString::fromStdString(tools.string())});
    ASSERT_TRUE(a.associate(".qpkt"));
    EXPECT_EQ(a.associatedProgram(".qpkt", false), QCoreApplication::applicationFilePath().toStdString());
}

}  // namespace
}  // namespace quovix::platform
