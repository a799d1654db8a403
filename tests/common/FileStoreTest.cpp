#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/ErrorReport.h"
#include "common/FileStore.h"
#include "common/TextCodec.h"
#include "support/InterruptedAppend.h"
#include "support/MountedFolder.h"
#include "support/TestEnvironment.h"

namespace quovix {
namespace {

namespace fs = std::filesystem;

// Entries that are lines.
bool lineEnds(std::string_view text) {
    return !lastLines(text, 1).empty();
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// The number of the file-store error `action` raises; 0 when it raises none.
template <typename Action>
long errorNumberOf(Action action) {
    try {
        action();
    } catch (const RaisedError& e) {
        return e.number();
    }
    return 0;
}

class FileStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = test::freshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    fs::path folder;
};

TEST_F(FileStoreTest, SaveWritesExactlyTheEncodedTextAndLeavesNoTemporaryFile) {
    const fs::path file = folder / "Method 1.qthd";
    saveTextFileAtomically(file, "old content that is longer\r\n");
    saveTextFileAtomically(file, "caf\xC3\xA9 \xE2\x82\xAC\r\nline 2\r\n");
    EXPECT_EQ(test::fileBytes(file), "caf\xE9 \x80\r\nline 2\r\n");
    EXPECT_EQ(readTextFile(file), "caf\xC3\xA9 \xE2\x82\xAC\r\nline 2\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    saveBytesAtomically(file, std::string("\0\xFF", 2));
    EXPECT_EQ(readFileBytes(file), std::string("\0\xFF", 2));
}

TEST_F(FileStoreTest, ReadingKeepsLineEndsAndAcceptsUtf8Files) {
    writeBytes(folder / "lf.txt", "one\ntwo\n");
    writeBytes(folder / "utf8.txt", "\xEF\xBB\xBFna\xC3\xAFve\r\n");
    EXPECT_EQ(readTextFile(folder / "lf.txt"), "one\ntwo\n");
    EXPECT_EQ(readTextFile(folder / "utf8.txt"), "na\xC3\xAFve\r\n");
}

TEST_F(FileStoreTest, FailuresRaiseTheClassicErrors) {
    EXPECT_EQ(errorNumberOf([&] { readFileBytes(folder / "missing.txt"); }), 53);
    EXPECT_EQ(errorNumberOf([&] { readFileBytes(folder / "no folder" / "missing.txt"); }), 76);
    EXPECT_EQ(errorNumberOf([&] { saveTextFileAtomically(folder / "no folder" / "a.txt", "x"); }), 76);
    EXPECT_EQ(errorNumberOf([&] { listFiles(folder / "no folder"); }), 76);
    EXPECT_EQ(errorNumberOf([&] { readFileBytes(folder); }), 75);

    // A Windows path that skipped the path builder never touches the working folder.
    EXPECT_EQ(errorNumberOf([] { saveTextFileAtomically("C:\\QUOVIX\\Error Log\\x.qtxt", "x"); }), 76);
    EXPECT_EQ(errorNumberOf([] { appendTextLocked("relative.txt", "x", lineEnds); }), 76);
    EXPECT_FALSE(fs::exists("C:\\QUOVIX\\Error Log\\x.qtxt"));
    EXPECT_FALSE(fs::exists("relative.txt"));
}

TEST_F(FileStoreTest, ReadOnlyFileIsNotReplaced) {
    const fs::path file = folder / "locked.qtxt";
    writeBytes(file, "keep");
    fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_TRUE(isReadOnly(file));
    EXPECT_EQ(errorNumberOf([&] { saveTextFileAtomically(file, "lost"); }), 75);
    EXPECT_EQ(test::fileBytes(file), "keep");
}

// A disk that is full or read-only: every kind of write says what the system said and names the file;
// the file that was there stays whole, and nothing new (no empty file, no temporary) is left behind.
TEST_F(FileStoreTest, AFullOrReadOnlyDiskSaysWhyAndKeepsTheOldFileWhole) {
    const struct Case {
        const char* what;
        test::MountedFolder::Kind kind;
        long number;
        const char* systemWords;
    } cases[] = {
        {"full", test::MountedFolder::Kind::Full, 61, "No space left on device"},
        {"read-only", test::MountedFolder::Kind::ReadOnly, 75, "Read-only file system"},
    };
    const std::string big(256 << 10, 'x');  // more than the full disk's whole size
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path disk = folder / c.what;
        fs::create_directories(disk);
        writeBytes(disk / "record.qtxt", "whole\n");  // read-only: there before the mount makes it so
        const auto mount = std::make_unique<test::MountedFolder>(disk, c.kind);
        if (!mount->mounted()) GTEST_SKIP() << "this process may not mount";
        if (c.kind == test::MountedFolder::Kind::Full) {  // the file was there before the disk filled
            mount->clear();
            writeBytes(disk / "record.qtxt", "whole\n");
            mount->fill();
        }
        const std::vector<std::function<void()>> writes = {
            [&] { saveBytesAtomically(disk / "record.qtxt", big); },
            [&] { saveBytesWithoutReplacing(disk / "new.qthd", big); },
            [&] { appendBytesLocked(disk / "record.qtxt", big, lineEnds); },
            [&] { appendBytesLocked(disk / "new.qtxt", big, lineEnds); },
        };
        for (const auto& write : writes) {
            try {
                write();
                ADD_FAILURE() << "the write went through";
            } catch (const RaisedError& error) {
                EXPECT_EQ(error.number(), c.number);
                EXPECT_NE(std::string(error.what()).find(c.systemWords), std::string::npos) << error.what();
                EXPECT_NE(std::string(error.what()).find(disk.string()), std::string::npos) << error.what();
            }
        }
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(disk))
            names.push_back(entry.path().filename().string());
        names.erase(std::remove(names.begin(), names.end(), ".filler"), names.end());
        EXPECT_EQ(names, std::vector<std::string>{"record.qtxt"});
        EXPECT_EQ(test::fileBytes(disk / "record.qtxt"), "whole\n");
    }
}

// Files written so far read as they always did, and an entry appended to one reads back as written without
// changing how the rest of the file reads: "CAFÉ–BAR" (whose 1252 bytes C9 96 are UTF-8), "café" (whose
// 1252 byte E9 is not) and "日本 Łódź 😀" (which 1252 cannot hold) in each order. A file that takes UTF-8 is
// rewritten once as the same text after a byte-order mark. The kind of a file is judged after a torn tail
// is cut: a file whose only 1252 byte stood in the cut tail is a file of ASCII again.
TEST_F(FileStoreTest, FilesWrittenSoFarReadAsBeforeAndTheirAppendsReadBackAsWritten) {
    const std::string cafeBar =
        "CAF\xC3\x89\xE2\x80\x93"
        "BAR \xC3\x9C\xC2\xA3\r\n";  // CAFÉ–BAR Ü£
    const std::string cafe = "caf\xC3\xA9\r\n";
    const std::string beyond = "\xE6\x97\xA5\xE6\x9C\xAC \xC5\x81\xC3\xB3\x64\xC5\xBA \xF0\x9F\x98\x80\r\n";
    const struct Case {
        const char* what;
        std::string bytes;
        std::string reads;
    } cases[] = {
        {"Windows-1252", "Caf\xE9 \x93quoted\x94\r\n", "Caf\xC3\xA9 \xE2\x80\x9Cquoted\xE2\x80\x9D\r\n"},
        {"UTF-8 without a mark", "na\xC3\xAFve\r\n", "na\xC3\xAFve\r\n"},
        {"UTF-8 with a mark", "\xEF\xBB\xBFna\xC3\xAFve\r\n", "na\xC3\xAFve\r\n"},
        {"ASCII", "plain\r\n", "plain\r\n"},
        {"ASCII with a torn 1252 tail", "plain\r\ncaf\xE9", "plain\r\n"},
        {"new", "", ""},
    };
    const std::vector<std::vector<std::string>> orders = {
        {cafeBar, cafe}, {cafe, cafeBar}, {beyond, cafe}, {cafe, beyond}, {cafeBar, beyond}};
    for (const Case& c : cases) {
        for (const std::vector<std::string>& order : orders) {
            SCOPED_TRACE(std::string(c.what) + ": " + order[0] + " then " + order[1]);
            const fs::path file = folder / "report.qtxt";
            fs::remove(file);
            if (!c.bytes.empty()) writeBytes(file, c.bytes);
            const bool torn = !c.bytes.empty() && !c.bytes.ends_with('\n');
            if (!c.bytes.empty() && !torn) {
                EXPECT_EQ(readTextFile(file), c.reads);
            }
            appendTextLockedWithHeader(file, "Header \xC3\x9C\xC2\xA3\r\n", order[0], lineEnds);
            appendTextLocked(file, order[1], lineEnds);
            const std::string header = c.reads.empty() ? "Header \xC3\x9C\xC2\xA3\r\n" : "";
            EXPECT_EQ(readTextFile(file), c.reads + header + order[0] + order[1]);
            const std::string bytes = test::fileBytes(file);
            EXPECT_TRUE(torn || bytes.starts_with(c.bytes) || bytes.starts_with("\xEF\xBB\xBF" + c.reads));
        }
    }
    // A whole file written at once reads back as written too.
    saveTextFileAtomically(folder / "record.qtxt", cafeBar);
    EXPECT_EQ(readTextFile(folder / "record.qtxt"), cafeBar);
    EXPECT_EQ(test::fileBytes(folder / "record.qtxt"), "\xEF\xBB\xBF" + cafeBar);
}

TEST_F(FileStoreTest, AppendsFromSeveralProcessesNeverInterleave) {
    const fs::path log = folder / "Error Log.qtxt";
    constexpr int kWriters = 4;
    constexpr int kRecords = 150;
    const std::string body(200, 'x');
    for (int w = 0; w < kWriters; ++w) {
        if (fork() == 0) {
            for (int r = 0; r < kRecords; ++r)
                appendTextLocked(log, std::to_string(w) + body + "\r\n", lineEnds);
            _exit(0);
        }
    }
    for (int w = 0; w < kWriters; ++w) {
        int status = 0;
        wait(&status);
        EXPECT_EQ(status, 0);
    }
    std::istringstream lines(test::fileBytes(log));
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        ++count;
        ASSERT_EQ(line.size(), body.size() + 2) << "record " << count;
        EXPECT_EQ(line.substr(1), body + "\r");
    }
    EXPECT_EQ(count, kWriters * kRecords);
}

TEST_F(FileStoreTest, ListingsAreSortedAndTellFilesFromRealFolders) {
    for (const char* name : {"b.qtxt", "a.QTXT", "A.qtxt", "c.qpkt", ".hidden.qtxt"})
        writeBytes(folder / name, "");
    fs::create_directory(folder / "Zeta");
    fs::create_directory(folder / "alpha");
    fs::create_directory(folder / "read only");
    fs::permissions(folder / "read only", fs::perms::owner_write, fs::perm_options::remove);
    fs::create_directory(folder / ".git");
    fs::create_directory_symlink(folder / "alpha", folder / "link to folder");
    fs::create_symlink(folder / "b.qtxt", folder / "link to file.qtxt");

    EXPECT_EQ(listFiles(folder),
              (std::vector<std::string>{"A.qtxt", "a.QTXT", "b.qtxt", "c.qpkt", "link to file.qtxt"}));
    EXPECT_EQ(listFiles(folder, ".qtxt"),
              (std::vector<std::string>{"A.qtxt", "a.QTXT", "b.qtxt", "link to file.qtxt"}));
    EXPECT_EQ(listFolders(folder), (std::vector<std::string>{"alpha", "read only", "Zeta"}));

    EXPECT_TRUE(isDirectory(folder / "read only"));
    EXPECT_FALSE(isDirectory(folder / "b.qtxt"));
    EXPECT_FALSE(isRegularFile(folder / "alpha"));
    EXPECT_FALSE(isDirectory({}));
}

TEST(FileStoreOrder, NamesCompareWithoutCaseThenByCase) {
    struct Case {
        const char* a;
        const char* b;
        bool aFirst;
    } cases[] = {{"apple", "Banana", true},
                 {"Banana", "apple", false},
                 {"A", "a", true},
                 {"a", "A", false},
                 {"a", "a", false},
                 {"Class 1", "Class 10", true},
                 {"Class 2", "Class 10", false},
                 {"ab", "AB c", true},
                 {"Z_", "za", true}};
    for (const Case& c : cases) EXPECT_EQ(namesInListingOrder(c.a, c.b), c.aFirst) << c.a << " vs " << c.b;
}

TEST_F(FileStoreTest, RenameNeverReplaces) {
    // The usual move, and the one for file systems whose rename cannot refuse to replace.
    using Move = void (*)(const fs::path&, const fs::path&);
    for (const Move move : {Move{renameWithoutReplacing}, Move{renameByLinkWithoutReplacing}}) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        writeBytes(folder / "one", "1");
        writeBytes(folder / "two", "2");
        EXPECT_EQ(errorNumberOf([&] { move(folder / "one", folder / "two"); }), 58);
        EXPECT_EQ(test::fileBytes(folder / "one"), "1");
        EXPECT_EQ(test::fileBytes(folder / "two"), "2");
        EXPECT_EQ(errorNumberOf([&] { move(folder / "gone", folder / "three"); }), 53);
        EXPECT_EQ(errorNumberOf([&] { move(folder / "one", folder / "no folder" / "x"); }), 76);
        move(folder / "one", folder / "three");
        EXPECT_EQ(test::fileBytes(folder / "three"), "1");
        EXPECT_FALSE(fs::exists(folder / "one"));
        fs::create_directory(folder / "sub");
        writeBytes(folder / "sub" / "inside", "i");
        EXPECT_EQ(errorNumberOf([&] { move(folder / "sub", folder / "two"); }), 58);
        move(folder / "sub", folder / "moved");
        EXPECT_EQ(test::fileBytes(folder / "moved" / "inside"), "i");
        EXPECT_FALSE(fs::exists(folder / "sub"));
    }
}

TEST_F(FileStoreTest, SavingWithoutReplacingTakesOnlyAFreeNameAndLeavesNoTemporaryFile) {
    const fs::path file = folder / "Method 600-000-001.qthd";
    saveBytesWithoutReplacing(file, std::string("first\r\n\0", 8));
    EXPECT_EQ(test::fileBytes(file), std::string("first\r\n\0", 8));
    EXPECT_EQ(errorNumberOf([&] { saveBytesWithoutReplacing(file, "second"); }), 58);
    EXPECT_EQ(test::fileBytes(file), std::string("first\r\n\0", 8));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    EXPECT_EQ(errorNumberOf([] { saveBytesWithoutReplacing("relative.qthd", "x"); }), 76);
    EXPECT_EQ(errorNumberOf([&] { saveBytesWithoutReplacing(folder / "no folder" / "x", "x"); }), 76);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// The hidden temporaries in the folder written by the process.
std::vector<std::string> temporariesOf(const fs::path& folder, pid_t pid) {
    std::vector<std::string> names;
    const std::string mark = "." + std::to_string(pid) + ".";
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.front() == '.' && name.ends_with(".tmp") && name.find(mark) != std::string::npos)
            names.push_back(name);
    }
    return names;
}

// A copy killed in the middle of a save leaves its temporary behind; the next
// save in that folder removes it, but never the temporary of a live copy.
TEST_F(FileStoreTest, TheNextSaveRemovesTheTemporaryOfACopyKilledWhileSaving) {
    const pid_t live = fork();
    if (live == 0) {
        for (;;) pause();
    }
    const fs::path liveTemporary = folder / ("Method 9.qthd." + std::to_string(live) + ".0.tmp");
    writeBytes(folder / ("." + liveTemporary.filename().string()), "being written");
    for (const bool withoutReplacing : {true, false}) {
        SCOPED_TRACE(withoutReplacing);
        const pid_t saver = fork();
        if (saver == 0) {
            const std::string bytes(4 << 20, 'x');
            for (int n = 0;; ++n) {
                const fs::path file = folder / ("Method " + std::to_string(n % 3) + ".qthd");
                if (withoutReplacing) {
                    fs::remove(file);
                    saveBytesWithoutReplacing(file, bytes);
                } else {
                    saveBytesAtomically(file, bytes);
                }
            }
        }
        std::vector<std::string> left;
        for (long look = 0; look < 10000000 && left.empty(); ++look) left = temporariesOf(folder, saver);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        ASSERT_FALSE(temporariesOf(folder, saver).empty()) << "killed in the middle of a save";

        if (withoutReplacing) {
            saveTextFileAtomically(folder / "Method 1.qthd", "next save\r\n");
        } else {
            saveBytesWithoutReplacing(folder / "Method 7.qthd", "next save\r\n");
        }
        EXPECT_TRUE(temporariesOf(folder, saver).empty());
        EXPECT_EQ(temporariesOf(folder, live).size(), 1u) << "a live copy's temporary stays";
    }
    kill(live, SIGKILL);
    waitpid(live, nullptr, 0);
}

TEST_F(FileStoreTest, OfSeveralProcessesAppendingToANewFileExactlyOneWritesTheHeader) {
    const fs::path report = folder / "Progress.qtxt";
    constexpr int kWriters = 4;
    constexpr int kRecords = 25;
    for (int w = 0; w < kWriters; ++w) {
        if (fork() == 0) {
            for (int r = 0; r < kRecords; ++r)
                appendTextLockedWithHeader(report, "HEADER\r\n", "record " + std::to_string(w) + "\r\n",
                                           lineEnds);
            _exit(0);
        }
    }
    for (int w = 0; w < kWriters; ++w) {
        int status = 0;
        wait(&status);
        EXPECT_EQ(status, 0);
    }
    const std::string text = test::fileBytes(report);
    EXPECT_EQ(text.rfind("HEADER\r\n", 0), 0u);
    EXPECT_EQ(text.find("HEADER", 1), std::string::npos);
    EXPECT_EQ(static_cast<int>(std::count(text.begin(), text.end(), '\n')), kWriters * kRecords + 1);
    // Text is stored as Windows-1252, the header too.
    const fs::path other = folder / "Other.qtxt";
    appendTextLockedWithHeader(other, "caf\xC3\xA9\r\n", "one\r\n", lineEnds);
    appendTextLockedWithHeader(other, "caf\xC3\xA9\r\n", "two\r\n", lineEnds);
    EXPECT_EQ(test::fileBytes(other), "caf\xE9\r\none\r\ntwo\r\n");
}

// Entries of several lines, each ended by its "END" line, as the error log's
// records end with their "Line Number:" line.
bool endLineEnds(std::string_view text) {
    const std::vector<std::string_view> lines = lastLines(text, 1);
    return !lines.empty() && lines[0].starts_with("END ");
}

// Entry n: "ENTRY n", `lines` lines of text, "END n".
std::string framedEntry(int n, int lines) {
    std::string entry = "ENTRY " + std::to_string(n) + "\r\n";
    for (int i = 0; i < lines; ++i)
        entry += " line " + std::to_string(i) + " of entry " + std::to_string(n) + "\r\n";
    return entry + "END " + std::to_string(n) + "\r\n";
}

TEST(FileStoreLines, LastLinesAreTakenFromTheEndWithoutTheirLineEnds) {
    using Lines = std::vector<std::string_view>;
    EXPECT_EQ(lastLines("a\r\nb\r\n\r\nc\r\n", 3), (Lines{"b", "", "c"}));
    EXPECT_EQ(lastLines("a\nb\n", 5), (Lines{"a", "b"}));
    EXPECT_EQ(lastLines("\r\n", 2), (Lines{""}));
    EXPECT_EQ(lastLines("a\r\nb", 2), Lines{}) << "no line end at the end";
    EXPECT_EQ(lastLines("", 1), Lines{});
    EXPECT_EQ(lastLines("a\r\n", 0), Lines{});
}

// A copy killed (kill -9) in the middle of a large locked append leaves the
// file ending inside its entry; the next append, from another process, cuts
// that back to the last whole entry before it writes, and nothing else is
// lost. The kill lands at chosen bytes of the entry: at a 64 KiB boundary,
// inside a line, just after a line end inside the entry, at its first byte
// and one byte short of its end; and inside the header of a new file.
TEST_F(FileStoreTest, AnAppendKilledInTheMiddleLeavesOnlyWholeEntriesForTheNext) {
    const std::string header = "HEADER\r\n";
    const std::string first = framedEntry(1, 3);
    const std::string large = framedEntry(2, 16000);  // about 370 KB, like a Pool Save
    const std::string next = framedEntry(3, 2);
    ASSERT_GT(large.size(), 360000u);
    const std::size_t insideALine = large.find("line 7 of") + 3;
    const std::size_t afterALineEnd = large.find("\r\n", 100000) + 2;
    const struct Case {
        const char* where;
        bool firstAppend;   // the killed append is the file's first, with the header
        std::size_t cutAt;  // bytes of the killed append written
    } cases[] = {
        {"at 64 KiB", false, 65536},
        {"inside a line", false, insideALine},
        {"after a line end inside the entry", false, afterALineEnd},
        {"at the first byte", false, 1},
        {"one byte short of the end", false, large.size() - 1},
        {"inside the header of a new file", true, 3},
        {"inside the first entry of a new file", true, header.size() + 65536},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const fs::path file = folder / "Report.qtxt";
        fs::remove(file);
        if (!c.firstAppend) appendTextLockedWithHeader(file, header, first, endLineEnds);
        const std::string before = test::fileBytes(file);

        const test::InterruptedAppend killed = test::killInTheMiddleOfAnAppend(
            file, before.size() + c.cutAt,
            [&] { appendTextLockedWithHeader(file, header, large, endLineEnds); });
        ASSERT_TRUE(killed.frozenInTheAppend);
        EXPECT_TRUE(killed.lockHeldWhenKilled) << "killed inside the locked append";
        EXPECT_TRUE(killed.killed);
        ASSERT_EQ(killed.sizeWhenKilled, before.size() + c.cutAt);

        appendTextLockedWithHeader(file, header, next, endLineEnds);
        EXPECT_EQ(test::fileBytes(file), before.empty() ? header + next : before + next);
    }
}

// A marked file of UTF-8 cut inside a character by a copy killed in its append: every earlier entry reads
// as written, and the next append cuts the torn tail.
TEST_F(FileStoreTest, AnAppendKilledInsideACharacterChangesNothingOfHowTheRestReads) {
    const fs::path file = folder / "Error Log.qtxt";
    const std::string earlier =
        "ENTRY 1\r\nCAF\xC3\x89\xE2\x80\x93"
        "BAR \xE6\x97\xA5\xE6\x9C\xAC\r\nEND 1\r\n";
    const std::string torn = "ENTRY 2\r\nCAF\xC3\x89\r\nEND 2\r\n";
    for (const std::size_t cut : {std::size_t{1}, std::size_t{2}}) {  // into É, or into the byte-order mark
        SCOPED_TRACE(cut);
        fs::remove(file);
        std::size_t stopAt = 0;
        if (cut == 1) {
            appendTextLocked(file, earlier, endLineEnds);
            ASSERT_TRUE(test::fileBytes(file).starts_with("\xEF\xBB\xBF"));
            stopAt = test::fileBytes(file).size() + torn.find("\xC3") + 1;
        } else {
            stopAt = 2;
        }
        const std::string before = test::fileBytes(file);
        const test::InterruptedAppend killed =
            test::killInTheMiddleOfAnAppend(file, stopAt, [&] { appendTextLocked(file, torn, endLineEnds); });
        ASSERT_TRUE(killed.frozenInTheAppend);
        ASSERT_TRUE(killed.killed);
        ASSERT_EQ(killed.sizeWhenKilled, stopAt);
        EXPECT_TRUE(readTextFile(file).starts_with(cut == 1 ? earlier : "")) << test::fileBytes(file);

        appendTextLocked(file, framedEntry(3, 1), endLineEnds);
        EXPECT_EQ(readTextFile(file), (cut == 1 ? earlier : "") + framedEntry(3, 1));
    }
}

// A file of 1252 that takes an entry 1252 cannot hold is rewritten in UTF-8 under its lock. A copy killed
// in the middle of that rewrite leaves the old file whole and under its name; the next append writes the
// rewrite through.
TEST_F(FileStoreTest, ACopyKilledWhileRewritingAFileInUtf8LeavesTheOldFileWhole) {
    const fs::path file = folder / "Progress.qtxt";
    std::string old;
    for (int n = 1; n <= 2000; ++n) old += "Caf\xE9 " + std::to_string(n) + "\r\n";  // about 24 KB of 1252
    writeBytes(file, old);
    const std::string entry = "\xE6\x97\xA5\xE6\x9C\xAC Sales\r\n";
    const test::InterruptedAppend killed =
        test::killInTheMiddleOfAnAppend(file, 10000, [&] { appendTextLocked(file, entry, lineEnds); });
    ASSERT_TRUE(killed.frozenInTheAppend);
    EXPECT_TRUE(killed.lockHeldWhenKilled);
    ASSERT_TRUE(killed.killed);
    EXPECT_EQ(test::fileBytes(file), old);

    appendTextLocked(file, entry, lineEnds);
    EXPECT_EQ(readTextFile(file), utf8FromWindows1252(old) + entry);
    EXPECT_EQ(test::fileBytes(file), "\xEF\xBB\xBF" + utf8FromWindows1252(old) + entry);
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"Progress.qtxt"}) << "no temporary is left";
}

// Several copies appending at once to a file of 1252, with entries 1252 holds and entries it cannot: one of
// them rewrites the file, and no entry is lost, doubled or torn, whichever copy waited on the old file.
TEST_F(FileStoreTest, CopiesAppendingToAFileOf1252WhileOneRewritesItLoseNothing) {
    const fs::path log = folder / "Error Log.qtxt";
    constexpr int kWriters = 4;
    constexpr int kRecords = 60;
    // Writer 0 holds to 1252 only; the others pass beyond it from their tenth entry.
    const auto entry = [](int w, int r) {
        return std::to_string(w) + " " + std::to_string(r) + " " +
               (w == 0 || r < 10 ? "caf\xC3\xA9" : "\xC5\x81\xC3\xB3\x64\xC5\xBA \xF0\x9F\x98\x80") + "\r\n";
    };
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        writeBytes(log, "Caf\xE9 first\r\n");
        for (int w = 0; w < kWriters; ++w) {
            if (fork() == 0) {
                for (int r = 0; r < kRecords; ++r) appendTextLocked(log, entry(w, r), lineEnds);
                _exit(0);
            }
        }
        for (int w = 0; w < kWriters; ++w) {
            int status = 0;
            wait(&status);
            EXPECT_EQ(status, 0);
        }
        const std::string text = readTextFile(log);
        ASSERT_TRUE(text.starts_with("Caf\xC3\xA9 first\r\n"));
        for (int w = 0; w < kWriters; ++w) {
            std::size_t at = 0;
            for (int r = 0; r < kRecords; ++r) {
                const std::string line = entry(w, r);
                const std::size_t found = text.find("\n" + line, at);
                ASSERT_NE(found, std::string::npos) << line;
                EXPECT_EQ(text.find("\n" + line, found + 1), std::string::npos) << line;
                at = found + 1;
            }
        }
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + kWriters * kRecords);
        fs::remove(log);
    }
}

// A file whose name takes nearly all the 255 bytes a name may hold, in characters of three bytes: it is
// saved whole, and a file of 1252 under such a name is rewritten for an entry 1252 cannot hold, each through
// a temporary whose name is cut between characters to fit.
TEST_F(FileStoreTest, ANameNearTheLongestAFileSystemTakesIsSavedAndRewritten) {
    std::string name;
    while (name.size() + 3 + 5 <= kFileNameMostBytes) name += "\xE6\x97\xA5";  // 日
    name += ".qtxt";
    ASSERT_LE(name.size(), kFileNameMostBytes);
    ASSERT_GT(name.size(), kFileNameMostBytes - 8);
    const fs::path file = folder / name;
    saveTextFileAtomically(file, "Caf\xC3\xA9\r\n");
    EXPECT_EQ(test::fileBytes(file), "Caf\xE9\r\n");
    appendTextLocked(file, "\xC5\x81\xC3\xB3\x64\xC5\xBA\r\n", lineEnds);
    EXPECT_EQ(readTextFile(file), "Caf\xC3\xA9\r\n\xC5\x81\xC3\xB3\x64\xC5\xBA\r\n");
    const fs::path temporary = temporaryBeside(file);
    EXPECT_LE(temporary.filename().string().size(), kFileNameMostBytes);
    EXPECT_TRUE(isValidUtf8(temporary.filename().string()));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// A copy whose failed first append removes the file it made, while another copy has the file open and
// waits for its lock: the waiting copy's entry goes into the file under the name, made anew, not into the
// one removed.
TEST_F(FileStoreTest, AnAppendWaitingForAFileRemovedMeanwhileWritesUnderTheName) {
    const fs::path file = folder / "Progress.qtxt";
    writeBytes(file, "");
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    const pid_t waiter = fork();
    if (waiter == 0) {
        char shot = 0;
        (void)::read(go[0], &shot, 1);
        _exit(errorNumberOf([&] { appendTextLocked(file, "entry\r\n", lineEnds); }) == 0 ? 0 : 1);
    }
    // The lock taken after the fork, so that the waiting copy holds the file only by its own opening.
    const int holder = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    ASSERT_EQ(::write(go[1], "1", 1), 1);
    ::close(go[0]);
    ::close(go[1]);
    // Until the waiting copy holds the file open.
    const auto holdsTheFile = [&] {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(waiter) + "/fd", error))
            if (fs::read_symlink(entry.path(), error) == file) return true;
        return false;
    };
    for (long look = 0; look < 10000000 && !holdsTheFile(); ++look) {
    }
    ASSERT_TRUE(holdsTheFile());
    ::unlink(file.c_str());
    ::close(holder);  // lets go of the lock
    int status = -1;
    waitpid(waiter, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(test::fileBytes(file), "entry\r\n");
}

// A write that fails (here: the file may grow no further) takes back what it
// wrote of its entry at once, and the caller hears of it.
TEST_F(FileStoreTest, AFailedAppendLeavesNothingOfItsEntry) {
    const fs::path file = folder / "Error Log.qtxt";
    appendTextLocked(file, framedEntry(1, 2), endLineEnds);
    const std::string before = test::fileBytes(file);
    const pid_t child = fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{before.size() + 1000, before.size() + 1000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        _exit(errorNumberOf([&] { appendTextLocked(file, framedEntry(2, 500), endLineEnds); }) == 75 ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the append failed with 75";
    EXPECT_EQ(test::fileBytes(file), before);
}

}  // namespace
}  // namespace quovix
