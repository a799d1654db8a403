/*
 * Checks the data folder tree that FolderCheckerPFHR builds under a data root, and the trial
 * folders made for each environment. Each test points the data root at a new folder with
 * test::useFreshDataRoot and then calls the code under test. It then compares what is on disk with
 * expected relative paths, using treeFoldersBelow for folder names and treeSnapshot for paths with
 * modification times. The recorded-error list is shared across calls, so it is cleared before any
 * run whose errors are then checked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "common/DataRoot.h"
#include "common/ErrorReport.h"
#include "library/StorageTestSupport.h"
#include "library/prjFileHandlingRoutines.h"

namespace quovix {
namespace {

namespace fs = std::filesystem;

// Every folder below the root, as paths relative to it.
std::set<std::string> treeFoldersBelow(const fs::path& root) {
    // A set keeps the result sorted, so the comparison does not depend on the order the directory
    // iterator visits entries in.
    std::set<std::string> folders;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // Paths are made relative so the result does not depend on where the fresh root lives;
        // plain files are skipped and the root itself is never listed.
        if (entry.is_directory()) folders.insert(fs::relative(entry.path(), root).string());
    }
    return folders;
}

// Every entry below the root with its modification time.
std::map<std::string, fs::file_time_type> treeSnapshot(const fs::path& root) {
    std::map<std::string, fs::file_time_type> entries;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // Files and folders are both recorded, so equal snapshots mean nothing was added, removed
        // or rewritten; full path strings are fine as keys because both snapshots come from the
        // same root.
        entries[entry.path().string()] = entry.last_write_time();
    }
    return entries;
}

// Only the id and the short name vary; the short name is what becomes the environment's folder
// name under Factory/Trials in the tests below.
std::string treeEnvironmentRecord(const std::string& id, const std::string& shortName) {
    return test::storedRecordText(
        {{id, "An Environment", shortName, "Test", "1, 2, 3", "2017-02-20@09.12", ""}, {}, {}, {}});
}

TEST(DataFolderTree, IsMadeWholeOnAnEmptyRootAndASecondRunChangesNothing) {
    const fs::path root = test::useFreshDataRoot("folder-tree");
    clearRecordedErrors();

    FolderCheckerPFHR();

    const std::vector<fs::path> tree = dataFolderTree();
    // The list's first entry is the root itself, so 67 folders are expected below it.
    ASSERT_EQ(tree.size(), 68u);
    EXPECT_EQ(tree.front(), root);
    std::set<std::string> expected;
    // Starts at 1 because treeFoldersBelow never reports the root.
    for (std::size_t i = 1; i < tree.size(); ++i) expected.insert(fs::relative(tree[i], root).string());
    // Two parents come into being only as levels of their first child.
    expected.insert("Factory/Movies/Interesting");
    expected.insert("Factory/Scripts/Interesting");
    EXPECT_EQ(treeFoldersBelow(root), expected);
    // The expected set is built from dataFolderTree itself, so these spot checks pin names that
    // the list must hold whatever it returns.
    EXPECT_TRUE(expected.count("Factory/Methods/Success Summary/Used in Library"));
    EXPECT_TRUE(expected.count("Factory/Movies/History/Folder 10"));
    EXPECT_TRUE(expected.count("Factory/Scripts/Interesting/Class 34"));
    EXPECT_TRUE(expected.count("Library/Problems User/Class 3"));
    EXPECT_TRUE(expected.count("Tools"));

    // Taken after the first run: a second run must neither create nor touch any entry, and must
    // record no error.
    const auto before = treeSnapshot(root);
    FolderCheckerPFHR();
    EXPECT_EQ(treeSnapshot(root), before);
    EXPECT_TRUE(recordedErrors().empty());
}

TEST(DataFolderTree, MakesAgainAFolderDeletedSinceTheLastStart) {
    const fs::path root = test::useFreshDataRoot("folder-tree-again");
    FolderCheckerPFHR();
    // fs::remove deletes only an empty folder and throws otherwise, so History has to be a leaf of
    // the tree made by the first run.
    fs::remove(root / "Factory/Methods/Success/History");
    // Removing and remaking History changes the time of Success, not of Methods; an unchanged time
    // here shows the second run did not remake the levels that already existed.
    const auto parent = fs::last_write_time(root / "Factory/Methods");

    FolderCheckerPFHR();

    EXPECT_TRUE(fs::is_directory(root / "Factory/Methods/Success/History"));
    EXPECT_EQ(fs::last_write_time(root / "Factory/Methods"), parent);
}

TEST(EnvironmentTrialFolders, AreNineForEveryEnvironment) {
    const fs::path root = test::useFreshDataRoot("environment-folders");
    // Three kinds, each with itself plus Interesting and History, give 3 × 3 = 9 leaf folders; the
    // three parents are added to the expected set by hand.
    EXPECT_TRUE(makeEnvironmentTrialFolders("Arena"));
    std::set<std::string> expected;
    for (const char* kind : {"Static", "Dynamic", "Simulation"}) {
        // The empty suffix stands for the kind folder itself.
        for (const std::string sub : {"", "/Interesting", "/History"}) {
            expected.insert("Factory/Trials/Arena/" + std::string(kind) + sub);
        }
    }
    expected.insert("Factory");
    expected.insert("Factory/Trials");
    expected.insert("Factory/Trials/Arena");
    EXPECT_EQ(treeFoldersBelow(root), expected);
    EXPECT_EQ(environmentTrialFolders("Arena").size(), 9u);
}

TEST(EnvironmentTrialFolders, AreRefusedForAShortNameThatCannotNameAFolder) {
    const fs::path root = test::useFreshDataRoot("environment-folders-refused");
    // Each name is empty, is a dot name, or holds a slash or backslash; each must be refused with
    // exactly one recorded error and must list no folders.
    for (const std::string name : {"", ".", "..", "a/b", "..\\x"}) {
        clearRecordedErrors();
        EXPECT_FALSE(makeEnvironmentTrialFolders(name)) << name;
        ASSERT_EQ(recordedErrors().size(), 1u) << name;
        EXPECT_EQ(recordedErrors()[0].source, "112");
        EXPECT_TRUE(environmentTrialFolders(name).empty());
    }
    // The root stays empty across all five refusals, so no refused name made even part of a path.
    EXPECT_TRUE(fs::is_empty(root));
}

TEST(EnvironmentTrialFolders, AreMadeAtStartForEveryEnvironmentThatCanHaveThem) {
    const fs::path root = test::useFreshDataRoot("environment-folders-start");
    test::writeLibraryFile("Environments", "Environment 100-000-000.qtxt",
                           treeEnvironmentRecord("100-000-000", "Void"));
    // The short name '..' is the one record here that cannot name a folder; the other two must
    // still get their folders.
    test::writeLibraryFile("Environments", "Environment 100-000-001.qtxt",
                           treeEnvironmentRecord("100-000-001", ".."));
    test::writeLibraryFile("Environments", "Environment 100-000-002.qtxt",
                           treeEnvironmentRecord("100-000-002", "Pool"));
    // A trial folder for an environment that has no record; the startup check is expected to leave
    // it in place.
    fs::create_directories(root / "Factory/Trials/Gone/Static");
    clearRecordedErrors();

    CheckEnvironmentFoldersPL();

    for (const char* name : {"Void", "Pool"}) {
        for (const fs::path& folder : environmentTrialFolders(name)) EXPECT_TRUE(fs::is_directory(folder));
    }
    EXPECT_TRUE(fs::is_directory(root / "Factory/Trials/Gone/Static"));  // left alone
    // Guards against '..' climbing out of Trials and making the kind folders one level up.
    EXPECT_FALSE(fs::exists(root / "Factory/Static"));
    // Only the '..' record yields an error, and its description quotes the refused name.
    ASSERT_EQ(recordedErrors().size(), 1u);
    EXPECT_EQ(recordedErrors()[0].source, "112");
    EXPECT_NE(recordedErrors()[0].description.find("'..'"), std::string::npos);
}

}  // namespace
}  // namespace quovix
