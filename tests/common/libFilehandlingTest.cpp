/*
 * Exercises the file helpers against a real file system: saving and reading text, checks for
 * existence, lists of files and folders, finding the latest file, renaming, creating and deleting
 * folders, counting the files in a tree and filling a combo box. Each test works in its own folder
 * under the data root, named after the test and wiped in SetUp, so runs do not see each other's
 * files. Tests that make files or folders read-only rely on TearDown to give write permission
 * back, because otherwise the next SetUp could not remove them. Results are checked both on disk
 * and by the number of errors recorded.
 */
#include <gtest/gtest.h>
#include <utime.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/DataRoot.h"
#include "common/ErrorReport.h"
#include "common/libFilehandling.h"
#include "support/TestEnvironment.h"

namespace quovix {
namespace {

namespace fs = std::filesystem;

// Missing parent folders are made first, so a caller can name a file several levels deep; the
// default content gives an empty file.
void makeFile(const fs::path& file, const std::string& bytes = "") {
    fs::create_directories(file.parent_path());
    // The temporary stream is destroyed at the end of the statement, which closes and flushes the
    // file before the test reads it.
    std::ofstream(file, std::ios::binary) << bytes;
}

// Removes every write bit and leaves the read and execute bits as they were; on a folder this
// stops entries being added or removed inside it.
void makeReadOnly(const fs::path& path) {
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

// A local time as the system clock counts it.
std::time_t localMoment(int year, int month, int day, int hour, int minute, int second) {
    // tm counts years from 1900 and months from 0, and tm_isdst of -1 lets mktime decide whether
    // summer time applies on that date.
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

void setModified(const fs::path& file, std::time_t moment) {
    // Access and modification times are both set to the same moment, and ASSERT stops the helper
    // if utime fails.
    const utimbuf times{moment, moment};
    ASSERT_EQ(utime(file.c_str(), &times), 0);
}

// Each test works in its own folder inside the data root.
class LibFilehandling : public ::testing::Test {
protected:
    void SetUp() override {
        clearRecordedErrors();
        // The folder takes the running test's name, so each test works apart from the others and
        // its files can be inspected after a failure.
        folder = dataPath({"cases", ::testing::UnitTest::GetInstance()->current_test_info()->name()});
        // Anything left by an earlier run is removed before the folder is made again.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        // Put write permission back so the next run can clear the folder.
        std::error_code ignored;
        // The error_code overloads keep a missing folder or a permission failure from throwing out
        // of TearDown.
        for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
            fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add, ignored);
        }
    }
    size_t errorCount() const { return recordedErrors().size(); }

    fs::path folder;
};

TEST_F(LibFilehandling, SaveMakesTheFoldersAndWritesTheTextWithOneCrLf) {
    const fs::path file = folder / "one" / "two" / "saved.qtxt";
    // One CR LF is appended to the text, and the missing folders one and two are created on the
    // way.
    FileSaveFromStringLF("abc", file);
    EXPECT_EQ(test::fileBytes(file), "abc\r\n");
    // Saving again replaces the content. The UTF-8 é and € are written as the single bytes E9 and
    // 80, and reading turns them back into UTF-8, with the CR LF kept.
    FileSaveFromStringLF("caf\xC3\xA9 \xE2\x82\xAC", file);
    EXPECT_EQ(test::fileBytes(file), "caf\xE9 \x80\r\n");
    EXPECT_EQ(FileEntireContentAsStringLF(file), "caf\xC3\xA9 \xE2\x82\xAC\r\n");
    // Only the saved file is in its folder, so no temporary or backup file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
    EXPECT_EQ(errorCount(), 0u);
}

TEST_F(LibFilehandling, ReadingMissingAndEmptyFilesGivesEmptyTextSilently) {
    makeFile(folder / "empty.qtxt");
    // A missing file, an empty file and a folder each read as empty text, with no error recorded.
    EXPECT_EQ(FileEntireContentAsStringLF(folder / "missing.qtxt"), "");
    EXPECT_EQ(FileEntireContentAsStringLF(folder / "empty.qtxt"), "");
    EXPECT_EQ(FileEntireContentAsStringLF(folder), "");
    EXPECT_EQ(errorCount(), 0u);
}

TEST_F(LibFilehandling, ExistenceTests) {
    makeFile(folder / "file.qtxt");
    // Spaces around the path are trimmed before the check.
    EXPECT_TRUE(FileExistsLF(" " + (folder / "file.qtxt").string() + "  "));
    // Each check accepts only its own kind: FileExistsLF is false for a folder, and FolderExistsLF
    // is false for a file.
    EXPECT_FALSE(FileExistsLF(folder));
    EXPECT_FALSE(FileExistsLF(folder / "missing"));
    EXPECT_TRUE(FolderExistsLF(folder));
    EXPECT_FALSE(FolderExistsLF(folder / "file.qtxt"));
    EXPECT_FALSE(FolderExistsLF(folder / "missing"));
    EXPECT_EQ(errorCount(), 0u);

    // A Windows path that skipped the path builder is an error, not a quiet "no".
    EXPECT_FALSE(FileExistsLF("C:\\QUOVIX\\Error Log\\Error Log.qtxt"));
    ASSERT_EQ(errorCount(), 1u);
    EXPECT_EQ(recordedErrors()[0].number, 76);
    EXPECT_EQ(recordedErrors()[0].procedure, "FileExistsLF");
}

TEST_F(LibFilehandling, NameListsOfFilesAndFolders) {
    makeFile(folder / "b.qtxt");
    makeFile(folder / "A.qtxt");
    fs::create_directory(folder / "plain");
    fs::create_directory(folder / "read only");
    makeReadOnly(folder / "read only");

    // The list starts with stale entries to show that it is replaced, not appended to.
    std::vector<std::string> files{"stale", "entries"};
    FilesInFolderLF(folder, files);
    // Slot 0 is an empty entry and the names start at 1, sorted; the two folders are left out of
    // the file list.
    EXPECT_EQ(files, (std::vector<std::string>{"", "A.qtxt", "b.qtxt"}));
    EXPECT_EQ(FilesInFolderNumberLF(folder), 2);

    std::vector<std::string> folders{""};
    FolderFinderLF(folder, folders);
    // Folder names use the same layout, and the read-only folder is listed too.
    EXPECT_EQ(folders, (std::vector<std::string>{"", "plain", "read only"}));
    FolderFinderLF(folder / "plain", folders);  // no sub-folders: the list stays as passed
    EXPECT_EQ(folders.size(), 3u);
    std::vector<std::string> fresh;
    // A fresh empty list still gets its slot 0, so callers can index names from 1.
    FolderFinderLF(folder / "plain", fresh);
    EXPECT_EQ(fresh, std::vector<std::string>{""});

    // A missing folder resets the list to the single empty slot and counts 0, with no error.
    FilesInFolderLF(folder / "missing", files);
    EXPECT_EQ(files, std::vector<std::string>{""});
    EXPECT_EQ(FilesInFolderNumberLF(folder / "missing"), 0);
    EXPECT_EQ(errorCount(), 0u);
}

TEST_F(LibFilehandling, LatestFileIgnoresFilesDatedUpToTwelfthFebruary1985) {
    // An empty folder gives no name.
    EXPECT_EQ(FileLatestFindLF(folder), "");
    makeFile(folder / "ancient.qtxt");
    makeFile(folder / "cut-off.qtxt");
    setModified(folder / "ancient.qtxt", localMoment(1980, 6, 1, 12, 0, 0));
    // The cut-off file sits exactly at midnight and is still ignored, so the limit is inclusive;
    // one second later is accepted.
    setModified(folder / "cut-off.qtxt", localMoment(1985, 2, 12, 0, 0, 0));
    EXPECT_EQ(FileLatestFindLF(folder), "");

    makeFile(folder / "just after.qtxt");
    setModified(folder / "just after.qtxt", localMoment(1985, 2, 12, 0, 0, 1));
    EXPECT_EQ(FileLatestFindLF(folder), "just after.qtxt");

    const std::time_t recent = localMoment(2017, 2, 20, 9, 12, 43);
    // The files are created in reverse order, so the winner of a tie depends on the order in which
    // they are listed, not on the order in which they were made.
    for (const char* name : {"c.qtxt", "B.qtxt", "a.qtxt"}) {
        makeFile(folder / name);
        setModified(folder / name, recent);
    }
    EXPECT_EQ(FileLatestFindLF(folder), "a.qtxt");  // equal times: the first listed wins
    // A folder made now is newer than every file but is never the answer.
    fs::create_directory(folder / "newer folder");
    EXPECT_EQ(FileLatestFindLF(folder), "a.qtxt");
    EXPECT_EQ(FileLatestFindLF(folder / "missing"), "");
    EXPECT_EQ(errorCount(), 0u);
}

TEST_F(LibFilehandling, RenamesMoveButNeverReplace) {
    makeFile(folder / "old.qtxt", "old");
    makeFile(folder / "taken.qtxt", "taken");
    fs::create_directory(folder / "other");
    // Renaming onto an existing file fails and leaves both files as they were.
    EXPECT_FALSE(FileRenameLF(folder / "old.qtxt", folder / "taken.qtxt"));
    EXPECT_EQ(test::fileBytes(folder / "old.qtxt"), "old");
    EXPECT_EQ(test::fileBytes(folder / "taken.qtxt"), "taken");
    EXPECT_FALSE(FileRenameLF(folder / "missing.qtxt", folder / "x.qtxt"));
    // Each of the two failed renames records one error.
    EXPECT_EQ(errorCount(), 2u);

    // A rename may move the file into another folder.
    EXPECT_TRUE(FileRenameLF(folder / "old.qtxt", folder / "other" / "new.qtxt"));
    EXPECT_EQ(test::fileBytes(folder / "other" / "new.qtxt"), "old");

    fs::create_directory(folder / "empty");
    // Renaming onto an existing folder fails, even when that folder is empty.
    EXPECT_FALSE(FolderRenameLF(folder / "other", folder / "empty"));
    EXPECT_TRUE(FolderRenameLF(folder / "other", folder / "moved"));
    EXPECT_EQ(test::fileBytes(folder / "moved" / "new.qtxt"), "old");
    // A file passed to the folder rename is refused, which makes four errors in all.
    EXPECT_FALSE(FolderRenameLF(folder / "taken.qtxt", folder / "x"));
    EXPECT_EQ(errorCount(), 4u);
}

TEST_F(LibFilehandling, FolderCreationMakesTheMissingLevelsOnly) {
    const fs::path deep = folder / "one" / "two" / "three";
    fs::create_directory(folder / "one");
    makeFile(folder / "one" / "keep.qtxt", "kept");
    // Only two and three are missing; one already exists and holds a file.
    FolderCreateLF(deep);
    EXPECT_TRUE(fs::is_directory(deep));
    // A second call on an existing folder records nothing and leaves the contents of one alone.
    FolderCreateLF(deep);
    EXPECT_EQ(test::fileBytes(folder / "one" / "keep.qtxt"), "kept");
    EXPECT_EQ(errorCount(), 0u);

    // A folder cannot be made below a file, and the attempt records one error.
    FolderCreateLF(folder / "one" / "keep.qtxt" / "below a file");
    EXPECT_EQ(errorCount(), 1u);
}

TEST_F(LibFilehandling, FilesOfAWholeTreeAreCounted) {
    fs::create_directories(folder / "a" / "b" / "c");
    fs::create_directories(folder / "x" / "y");
    // Empty folders count nothing, however deep they go.
    EXPECT_EQ(FolderAndSubFolderSearchLF(folder), 0);
    // makeFile creates the folder d as well, and the file five levels down is found.
    makeFile(folder / "a" / "b" / "c" / "d" / "deep.qtxt");
    EXPECT_EQ(FolderAndSubFolderSearchLF(folder), 1);
    makeFile(folder / "top.qtxt");
    makeFile(folder / "x" / "one.qtxt");
    makeFile(folder / "x" / "y" / "two.qtxt");
    fs::create_directory_symlink(folder / "x", folder / "a" / "loop");  // a link is not walked into
    // top, deep, one and two make four; walking through the link would have counted one and two
    // again.
    EXPECT_EQ(FolderAndSubFolderSearchLF(folder), 4);
    EXPECT_EQ(FolderAndSubFolderSearchLF(folder / "missing"), 0);
    EXPECT_EQ(errorCount(), 0u);
}

TEST_F(LibFilehandling, ProblemFilesFillAComboBox) {
    // Ten problem files plus ab and Square Root make twelve entries.
    for (int i = 1; i <= 10; ++i) makeFile(folder / ("Problem " + std::to_string(i) + ".qtxt"));
    makeFile(folder / "ab");
    makeFile(folder / "Square Root.qtxt");
    // The box starts with old text and an old item to show that both are replaced.
    ComboBoxContent box{"old text", {"old item"}, {}};
    FilesToComboBoxLF(folder, box, "Choose a Problem");
    EXPECT_EQ(box.text, "Choose a Problem");
    ASSERT_EQ(box.items.size(), 12u);
    EXPECT_EQ(box.items[0], "01    ab");  // too short to lose an extension: shown whole
    // Each item is a number padded to the width of the count (two digits for twelve), four spaces
    // and the name without its extension, and names sort as text, so Problem 10 comes before
    // Problem 2.
    EXPECT_EQ(box.items[1], "02    Problem 1");
    EXPECT_EQ(box.items[2], "03    Problem 10");
    EXPECT_EQ(box.items[11], "12    Square Root");
    EXPECT_EQ(errorCount(), 0u);

    const fs::path few = folder / "few";
    makeFile(few / "caf\xC3\xA9.qtxt");
    FilesToComboBoxLF(few, box, "Pick");
    // With one file the number is a single digit, and the UTF-8 name is kept whole.
    EXPECT_EQ(box.items, std::vector<std::string>{"1    caf\xC3\xA9"});
}

TEST_F(LibFilehandling, DeletingFiles) {
    makeFile(folder / "gone.qtxt");
    FileDeleterLF(folder / "gone.qtxt");
    EXPECT_FALSE(fs::exists(folder / "gone.qtxt"));
    // Deleting a file that does not exist records nothing.
    FileDeleterLF(folder / "never there.qtxt");
    EXPECT_EQ(errorCount(), 0u);

    makeFile(folder / "locked.qtxt");
    makeReadOnly(folder / "locked.qtxt");
    // On POSIX a file's own write bit does not stop its removal, so the file surviving shows that
    // the deleter honours read-only.
    FileDeleterLF(folder / "locked.qtxt");
    EXPECT_TRUE(fs::exists(folder / "locked.qtxt"));
    EXPECT_EQ(errorCount(), 1u);
}

TEST_F(LibFilehandling, DeletingFoldersHonoursReadOnlyAndForce) {
    const fs::path tree = folder / "tree";
    makeFile(tree / "a" / "b" / "file.qtxt");
    makeFile(tree / "locked" / "file.qtxt");
    makeReadOnly(tree / "locked" / "file.qtxt");

    // Without force, one read-only file anywhere in the tree refuses the whole delete and records
    // one error.
    FolderDeleteLF(tree, false);
    EXPECT_TRUE(fs::exists(tree / "a" / "b" / "file.qtxt"));  // nothing is lost
    EXPECT_EQ(errorCount(), 1u);

    // With force, the read-only file goes too, along with the whole tree.
    FolderDeleteLF(tree, true);
    EXPECT_FALSE(fs::exists(tree));
    FolderDeleteLF(tree, false);  // missing: no error
    EXPECT_EQ(errorCount(), 1u);
}

TEST_F(LibFilehandling, FoldersOutsideTheDataRootAreNeverDeleted) {
    // freshFolder gives a folder outside the data root, and the link made inside the test folder
    // points at it.
    const fs::path outside = test::freshFolder("not ours");
    makeFile(fs::path(outside) / "precious.txt", "keep");
    fs::create_directory_symlink(outside, folder / "link out");

    // Each path reaches outside the test folder: the outside folder, the data root itself, a climb
    // two levels up to the data root again, a link, and a .. taken after following that link.
    const fs::path refused[] = {outside, dataRoot(), folder / ".." / "..", folder / "link out",
                                folder / "link out" / ".."};
    for (const fs::path& path : refused) {
        SCOPED_TRACE(path.string());
        // The record is cleared for each path, so every refusal is counted on its own.
        clearRecordedErrors();
        FolderDeleteLF(path, true);
        ASSERT_EQ(errorCount(), 1u);
        EXPECT_EQ(recordedErrors()[0].number, 800);
        EXPECT_EQ(recordedErrors()[0].procedure, "FolderDeleteLF");
    }
    // The outside file and the test folder itself are both still there.
    EXPECT_EQ(test::fileBytes(fs::path(outside) / "precious.txt"), "keep");
    EXPECT_TRUE(fs::is_directory(folder));
}

}  // namespace
}  // namespace quovix
