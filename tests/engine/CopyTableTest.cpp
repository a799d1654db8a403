/*
 * Tests the file-backed table through which running copies of the program take numbers, record
 * statuses, count themselves and share a script list index, a turn on top and a box turn. Each
 * test opens a CopyTable on its own file. poke writes raw values straight into that file at record
 * offsets, setting up states the calls alone cannot reach, and the next call must then read them
 * as ended, empty or in range. Liveness goes through ProcessIdentity, a process id paired with its
 * start time. goneProcess and forked children use it to make copies that are dead or alive. The
 * classic free functions are checked on the default file.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/CopyTable.h"
#include "support/TestEnvironment.h"

namespace quovix::engine {
namespace {

namespace fs = std::filesystem;

// A process identity that was never alive: this process's id with another start time.
ProcessIdentity goneProcess(std::uint64_t shift = 1) {
    // The id matches but the start time does not, so processIsAlive reads this identity as ended.
    // shift gives distinct gone identities.
    ProcessIdentity gone = ProcessIdentity::current();
    gone.startTime += shift;
    return gone;
}

// Byte offset in the file of one field of copySlots[copy], for poke; the copy number indexes
// copySlots directly.
std::size_t slotOffset(int copy, std::size_t field) {
    return offsetof(CopyTableRecord, copySlots) + static_cast<std::size_t>(copy) * sizeof(CopySlotRecord) +
           field;
}

template <typename T>
void poke(const std::string& path, std::size_t offset, T value) {
    // Writes at the offset without truncating, so the rest of the file keeps what the table wrote.
    const int fd = ::open(path.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, &value, sizeof value, static_cast<off_t>(offset)),
              static_cast<ssize_t>(sizeof value));
    ::close(fd);
}

class CopyTableTest : public ::testing::Test {
protected:
    // The folder is named after the running test, so no two tests share a table file.
    std::string path =
        test::freshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "/quovix-copies";
};

TEST_F(CopyTableTest, TheFileIsCreatedPrivateAndTheDefaultLivesInTheRuntimeFolder) {
    CopyTable table(path);
    ASSERT_TRUE(table.isOpen()) << table.lastError();
    // Only the owner may read or write the file, and it is exactly one record long.
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::file_size(path), sizeof(CopyTableRecord));
    EXPECT_EQ(CopyTable::defaultPath(),
              std::string(std::getenv("XDG_RUNTIME_DIR")) + "/quovix-copies-" + std::to_string(::getuid()));
}

TEST_F(CopyTableTest, AFileOthersCouldTouchIsRefusedAndEveryCallAnswersHarmlessly) {
    const fs::path folder = fs::path(path).parent_path();
    const std::string shared = (folder / "shared").string();
    { CopyTable{shared}; }
    fs::permissions(shared, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
    const std::string link = (folder / "link").string();
    fs::create_symlink(path, link);
    const std::string directory = (folder / "directory").string();
    fs::create_directory(directory);

    // A group-readable file, a symbolic link and a directory are each refused. Every call then
    // answers with an empty value: no number, no copies, ended status, refusal, this process alone
    // running and no script index.
    for (const std::string& refused : {shared, link, directory}) {
        CopyTable table(refused);
        EXPECT_FALSE(table.isOpen()) << refused;
        EXPECT_FALSE(table.lastError().empty());
        EXPECT_EQ(table.takeCopyNumber(), 0);
        EXPECT_EQ(table.copiesCreated(), 0);
        EXPECT_EQ(table.copyStatus(1), -1);
        EXPECT_EQ(table.storeCopyStatus(1, 0), kCopyTableRefused);
        EXPECT_EQ(table.copiesRunning(), 1);
        EXPECT_EQ(table.scriptListIndex(), -1);
    }
    EXPECT_FALSE(fs::exists(path)) << "the link must not have been followed";

    if (::geteuid() == 0) {  // only root can give a file away
        const std::string foreign = (folder / "foreign").string();
        { CopyTable{foreign}; }
        // Gives the file to another user, and a table on it must also be refused.
        ASSERT_EQ(::chown(foreign.c_str(), 65534, 65534), 0);
        EXPECT_FALSE(CopyTable(foreign).isOpen());
    }
}

TEST_F(CopyTableTest, NumbersFollowTheCountOfCopiesStartedAndStartRunning) {
    CopyTable table(path);
    EXPECT_EQ(table.copiesCreated(), 0);
    for (int expected = 1; expected <= 3; ++expected) {
        EXPECT_EQ(table.takeCopyNumber(), expected);
        EXPECT_EQ(table.copiesCreated(), expected);
        EXPECT_EQ(table.copyStatus(expected), 0);
    }
    EXPECT_EQ(table.copiesRunning(), 3);
    // Ending copy 2 drops the running count to 2. The count of copies created stays 3, so the next
    // number is 4.
    EXPECT_EQ(table.storeCopyStatus(2, -1), -1);
    EXPECT_EQ(table.copyStatus(2), -1);
    EXPECT_EQ(table.copiesRunning(), 2);
    EXPECT_EQ(table.takeCopyNumber(), 4) << "an ended copy's number is not given back";
}

// The older start-up reads the count, initialises and writes count + 1 back, and it must number
// copies the same way takeCopyNumber does. A negative count is refused.
TEST_F(CopyTableTest, TheTwoCallStartUpStillNumbersCountPlusOne) {
    CopyTable table(path);
    const std::int32_t number = table.copiesCreated() + 1;
    ASSERT_EQ(number, 1);
    table.initialise();
    EXPECT_EQ(table.storeCopiesCreated(number), 1);
    EXPECT_EQ(table.copyStatus(number), 0);
    EXPECT_EQ(table.storeCopyStatus(number, 0), 0);
    EXPECT_EQ(table.copiesRunning(), 1);
    EXPECT_EQ(table.copiesCreated() + 1, 2);
    EXPECT_EQ(table.storeCopiesCreated(-1), kCopyTableRefused);
}

TEST_F(CopyTableTest, AStatusWrittenAheadByTheStartingCopyIsKeptByTheCopyThatTakesTheNumber) {
    CopyTable table(path);
    ASSERT_EQ(table.takeCopyNumber(), 1);
    // A status stored for copy 2 before it takes its number is kept but does not make copy 2
    // running. Taking number 2 then keeps that status.
    EXPECT_EQ(table.storeCopyStatus(2, 1), 1);
    EXPECT_EQ(table.copyStatus(2), 1);
    EXPECT_EQ(table.copiesRunning(), 1) << "a copy not yet started is not running";
    EXPECT_EQ(table.takeCopyNumber(), 2);
    EXPECT_EQ(table.copyStatus(2), 1);
    EXPECT_EQ(table.copiesRunning(), 2);

    // Written ahead by a starter that has gone: the new copy counts as started by the user.
    EXPECT_EQ(table.storeCopyStatus(3, 2, goneProcess()), 2);
    // The writer's identity is gone, so its status reads ended until a live process takes number
    // 3.
    EXPECT_EQ(table.copyStatus(3), -1);
    EXPECT_EQ(table.takeCopyNumber(), 3);
    EXPECT_EQ(table.copyStatus(3), 0);
}

TEST_F(CopyTableTest, ACopyWhoseProcessHasGoneReadsEndedAndStopsCounting) {
    CopyTable table(path);
    ASSERT_EQ(table.takeCopyNumber(), 1);
    // The slot is claimed with an identity that never lived, so it reads ended at once and
    // copiesRunning counts only copy 1.
    const std::int32_t gone = table.takeCopyNumber(goneProcess());
    ASSERT_EQ(gone, 2);
    EXPECT_EQ(table.copyStatus(gone), -1);
    EXPECT_EQ(table.copiesRunning(), 1);
    EXPECT_EQ(table.storeCopyStatus(1, 5, goneProcess()), kCopyTableRefused)
        << "a live copy's slot is not another process's to write";
    EXPECT_EQ(table.copyStatus(1), 0);

    // A count put back below a live copy's number never hands that number out again.
    EXPECT_EQ(table.storeCopiesCreated(0), 0);
    // With the count at 0, 1 would come next, but copy 1 is alive, so that number is skipped and 2
    // is given, since its holder is gone.
    EXPECT_EQ(table.takeCopyNumber(goneProcess(2)), 2);
}

TEST_F(CopyTableTest, WithNoLiveCopyTheTableReadsEmptyAndStartsAfresh) {
    CopyTable table(path);
    ASSERT_EQ(table.takeCopyNumber(), 1);
    ASSERT_EQ(table.takeCopyNumber(goneProcess(1)), 2);
    ASSERT_EQ(table.takeCopyNumber(goneProcess(2)), 3);
    EXPECT_EQ(table.storeScriptListIndex(3), 3);
    EXPECT_EQ(table.copiesCreated(), 3);

    // Ending copy 1 leaves no live claimant, so the table resets: the count becomes 0 and there is
    // no script index.
    EXPECT_EQ(table.storeCopyStatus(1, -1), -1);  // the last live copy ends
    EXPECT_EQ(table.copiesCreated(), 0);
    EXPECT_EQ(table.scriptListIndex(), -1);
    // A gone identity claims 1 and holds it for nobody.
    EXPECT_EQ(table.takeCopyNumber(goneProcess(3)), 1);
    EXPECT_EQ(table.takeCopyNumber(), 1) << "the copy before it died without ending";
    EXPECT_EQ(table.takeCopyNumber(), 2);
}

TEST_F(CopyTableTest, InitialisingKeepsTheCallersOwnSlot) {
    CopyTable table(path);
    ASSERT_EQ(table.takeCopyNumber(), 1);
    EXPECT_EQ(table.storeScriptListIndex(6), 6);
    // initialise clears the other slots and the script index but keeps the calling process's slot,
    // so copy 1 stays claimed and counted.
    table.initialise();
    EXPECT_EQ(table.copiesCreated(), 1);
    EXPECT_EQ(table.copyStatus(1), 0);
    EXPECT_EQ(table.scriptListIndex(), -1);
}

TEST_F(CopyTableTest, CopyNumbersBeyondTheLimitAreRefused) {
    CopyTable table(path);
    // Numbers run from 1 to COPIES_MAX. Once all are taken, takeCopyNumber returns 0 and the count
    // stays at the limit.
    for (int expected = 1; expected <= COPIES_MAX; ++expected) ASSERT_EQ(table.takeCopyNumber(), expected);
    EXPECT_EQ(table.takeCopyNumber(), 0);
    EXPECT_EQ(table.copiesCreated(), COPIES_MAX);
    EXPECT_EQ(table.storeCopiesCreated(COPIES_MAX + 1), kCopyTableRefused);
    EXPECT_EQ(table.storeCopyStatus(COPIES_MAX + 1, 0), kCopyTableRefused);
    // Copies 0 and COPIES_MAX + 1 lie outside the slots, and a status above COPIES_MAX or below -1
    // is refused. Reads outside the slots give -1.
    EXPECT_EQ(table.storeCopyStatus(0, 0), kCopyTableRefused);
    EXPECT_EQ(table.storeCopyStatus(1, COPIES_MAX + 1), kCopyTableRefused);
    EXPECT_EQ(table.storeCopyStatus(1, -2), kCopyTableRefused);
    EXPECT_EQ(table.copyStatus(0), -1);
    EXPECT_EQ(table.copyStatus(COPIES_MAX + 1), -1);
    EXPECT_EQ(table.copiesRunning(), COPIES_MAX);
}

TEST_F(CopyTableTest, TheScriptListIndexIsKeptWithinTheListRange) {
    CopyTable table(path);
    ASSERT_EQ(table.takeCopyNumber(), 1);
    EXPECT_EQ(table.scriptListIndex(), -1);
    EXPECT_EQ(table.storeScriptListIndex(5), 5);
    EXPECT_EQ(table.scriptListIndex(), 5);
    // Valid values run from -1, meaning none, to kScriptListIndexMax, and a refused store leaves
    // the old value in place.
    EXPECT_EQ(table.storeScriptListIndex(kScriptListIndexMax + 1), kCopyTableRefused);
    EXPECT_EQ(table.storeScriptListIndex(-2), kCopyTableRefused);
    EXPECT_EQ(table.scriptListIndex(), 5);
    EXPECT_EQ(table.storeScriptListIndex(-1), -1);
}

TEST_F(CopyTableTest, TheTurnOnTopCountsDownToTheFirstCopy) {
    CopyTable table(path);
    // With no copies and no default set, the turn reads 1.
    EXPECT_EQ(table.copyCurrentlyOnTop(1), 1);
    for (int i = 0; i < 3; ++i) ASSERT_GT(table.takeCopyNumber(), 0);
    table.setCopyOnTopDefault(3);
    EXPECT_EQ(table.copyCurrentlyOnTop(1), 3) << "asking out of turn changes nothing";
    // Asking in turn returns the copy on top and passes the turn to the copy below it, never below
    // 1. Asking out of turn returns the current holder unchanged. Trace: 3 answers 3 and hands to
    // 2, so a second call by 3 hears 2; then 2 answers 2 and hands to 1, and 1 stays 1.
    EXPECT_EQ(table.copyCurrentlyOnTop(3), 3);
    EXPECT_EQ(table.copyCurrentlyOnTop(3), 2);
    EXPECT_EQ(table.copyCurrentlyOnTop(2), 2);
    EXPECT_EQ(table.copyCurrentlyOnTop(2), 1);
    EXPECT_EQ(table.copyCurrentlyOnTop(1), 1);
    EXPECT_EQ(table.copyCurrentlyOnTop(1), 1);
    table.setCopyOnTopDefault(40);
    EXPECT_EQ(table.copyCurrentlyOnTop(2), 3) << "a turn beyond the running copies falls back to the last";
}

TEST_F(CopyTableTest, OneCopysBoxWaitsAtATimeAndACopyThatEndedOrDiedHoldsNoTurn) {
    CopyTable table(path);
    const ProcessIdentity self = ProcessIdentity::current();
    // This process's parent is alive, so it stands in for a second live copy.
    const ProcessIdentity other = ProcessIdentity::of(::getppid());  // a live process: the other copy
    EXPECT_TRUE(table.takeBoxTurn(other)) << "a caller without a slot may show a box, marking nothing";
    EXPECT_FALSE(table.boxOfAnotherCopyWaits(self));
    ASSERT_EQ(table.takeCopyNumber(self), 1);
    ASSERT_EQ(table.takeCopyNumber(other), 2);

    EXPECT_TRUE(table.takeBoxTurn(self));
    EXPECT_TRUE(table.takeBoxTurn(self)) << "a copy's second box shares its turn";
    // While copy 1's box waits, only copy 1 may take the turn: copy 2 sees a waiting box and is
    // refused.
    EXPECT_TRUE(table.boxOfAnotherCopyWaits(other));
    EXPECT_FALSE(table.boxOfAnotherCopyWaits(self));
    EXPECT_FALSE(table.takeBoxTurn(other));
    table.endBoxTurn(self);
    EXPECT_FALSE(table.boxOfAnotherCopyWaits(other));
    EXPECT_TRUE(table.takeBoxTurn(other));
    EXPECT_FALSE(table.takeBoxTurn(self));

    // The other copy ends, or its process goes, with its box marked: its mark no longer counts.
    EXPECT_EQ(table.storeCopyStatus(2, -1, other), -1);
    EXPECT_FALSE(table.boxOfAnotherCopyWaits(self));
    const std::int32_t gone = table.takeCopyNumber(goneProcess());
    ASSERT_GT(gone, 0);
    // The gone copy's slot is marked as waiting by hand. Its process is not alive, so the mark is
    // ignored and copy 1 takes the turn.
    poke<std::int32_t>(path, slotOffset(gone, offsetof(CopySlotRecord, boxWaiting)), 1);
    EXPECT_FALSE(table.boxOfAnotherCopyWaits(self));
    EXPECT_TRUE(table.takeBoxTurn(self));
    table.endBoxTurn(self);

    poke<std::int32_t>(path, slotOffset(1, offsetof(CopySlotRecord, boxWaiting)), 7);
    EXPECT_EQ(table.copyStatus(1), -1) << "a box flag out of range drops the slot";
}

TEST_F(CopyTableTest, OutOfRangeValuesInTheFileAreNeverUsed) {
    {
        CopyTable table(path);
        ASSERT_EQ(table.takeCopyNumber(), 1);
        ASSERT_EQ(table.takeCopyNumber(), 2);
        ASSERT_EQ(table.takeCopyNumber(), 3);
    }
    // A count of 1000, a script index of 99999 and a negative copy on top are all past their
    // ranges. Slot 2's status of 99, slot 3's claim of 7 and slot 5's negative pid make those
    // slots invalid.
    poke<std::int32_t>(path, offsetof(CopyTableRecord, copiesCreated), 1000);
    poke<std::int32_t>(path, offsetof(CopyTableRecord, scriptListIndex), 99999);
    poke<std::int32_t>(path, offsetof(CopyTableRecord, copyOnTop), -3);
    poke<std::int32_t>(path, slotOffset(2, offsetof(CopySlotRecord, status)), 99);
    poke<std::int32_t>(path, slotOffset(3, offsetof(CopySlotRecord, claimed)), 7);
    poke<std::int32_t>(path, slotOffset(5, offsetof(CopySlotRecord, pid)), -5);
    poke<std::int32_t>(path, slotOffset(5, offsetof(CopySlotRecord, status)), 0);

    CopyTable table(path);
    EXPECT_EQ(table.copyStatus(2), -1);
    EXPECT_EQ(table.copyStatus(3), -1);
    EXPECT_EQ(table.copyStatus(5), -1);
    EXPECT_EQ(table.copiesCreated(), 1) << "a count out of range becomes the highest slot in use";
    EXPECT_EQ(table.scriptListIndex(), -1);
    EXPECT_EQ(table.copiesRunning(), 1);
    EXPECT_EQ(table.copyCurrentlyOnTop(1), 1);
    // The count was read as 1, so the next number given is 2.
    EXPECT_EQ(table.takeCopyNumber(), 2);
}

TEST_F(CopyTableTest, ABrokenHeaderOrAShortFileReadsEmptyAndIsRepairedByTheNextChange) {
    { CopyTable{path}.takeCopyNumber(); }
    // Overwrites the first byte of the header.
    poke<char>(path, 0, 'X');
    {
        CopyTable table(path);  // opening repairs the header
        EXPECT_EQ(table.copiesCreated(), 0);
        // A header broken while the table is open reads as empty instead of failing, and the next
        // take writes a whole valid record again.
        poke<char>(path, 0, 'X');  // broken while open
        EXPECT_EQ(table.copiesCreated(), 0);
        EXPECT_EQ(table.takeCopyNumber(), 1);
    }
    EXPECT_EQ(CopyTable(path).copiesCreated(), 1);

    CopyTable table(path);
    // The file shrinks to 10 bytes under the open table. It reads empty, and taking a number
    // writes it back at full record size.
    fs::resize_file(path, 10);
    EXPECT_EQ(table.copiesCreated(), 0);
    EXPECT_EQ(table.copyStatus(1), -1);
    EXPECT_EQ(table.takeCopyNumber(), 1);
    EXPECT_EQ(fs::file_size(path), sizeof(CopyTableRecord));
}

// Every value behind the header random; on every other round some slots are
// made to look like live copies of this process, with statuses in and out of range.
CopyTableRecord randomTable(const CopyTableRecord& header, std::mt19937& random, bool withLiveSlots) {
    // The header is kept so the table accepts the file, and every byte from copiesCreated on is
    // random.
    CopyTableRecord table = header;
    auto* bytes = reinterpret_cast<unsigned char*>(&table);
    for (std::size_t at = offsetof(CopyTableRecord, copiesCreated); at < sizeof table; ++at)
        bytes[at] = static_cast<unsigned char>(random());
    if (withLiveSlots) {
        const ProcessIdentity self = ProcessIdentity::current();
        for (CopySlotRecord& slot : table.copySlots) {
            // Roughly one slot in three gets this process's identity and so looks live. Statuses
            // run from -3 to 66 and claims from 0 to 2, both in and out of range.
            if (random() % 3 != 0) continue;
            slot.pid = self.pid;
            slot.startTime = self.startTime;
            slot.status = static_cast<std::int32_t>(random() % 70) - 3;
            slot.claimed = static_cast<std::int32_t>(random() % 3);
        }
    }
    return table;
}

TEST_F(CopyTableTest, RandomBytesBehindAValidHeaderNeverGiveAnAnswerOutOfRange) {
    { CopyTable{path}; }
    CopyTableRecord header{};
    {
        const int fd = ::open(path.c_str(), O_RDONLY);
        ASSERT_EQ(::pread(fd, &header, sizeof header, 0), static_cast<ssize_t>(sizeof header));
        ::close(fd);
    }
    // A fixed seed makes every run see the same 200 tables.
    std::mt19937 random(20260214);
    for (int round = 0; round < 200; ++round) {
        const CopyTableRecord garbage = randomTable(header, random, round % 2 == 0);
        poke(path, 0, garbage);
        CopyTable table(path);
        ASSERT_TRUE(table.isOpen());
        const std::int32_t created = table.copiesCreated();
        EXPECT_TRUE(created >= 0 && created <= COPIES_MAX) << created;
        // Copy numbers 0 and COPIES_MAX + 1 lie outside the slots and must still read -1.
        for (int copy = 0; copy <= COPIES_MAX + 1; ++copy) {
            const std::int32_t status = table.copyStatus(copy);
            EXPECT_TRUE(status >= -1 && status <= COPIES_MAX) << status;
        }
        const std::int32_t running = table.copiesRunning();
        // copiesRunning counts this process as well as the live copies, so it lies between 1 and
        // COPIES_MAX + 1.
        EXPECT_TRUE(running >= 1 && running <= COPIES_MAX + 1) << running;
        const std::int32_t script = table.scriptListIndex();
        EXPECT_TRUE(script >= -1 && script <= kScriptListIndexMax) << script;
        const std::int32_t onTop = table.copyCurrentlyOnTop(1);
        EXPECT_TRUE(onTop >= 1 && onTop <= COPIES_MAX) << onTop;
        const std::int32_t taken = table.takeCopyNumber();
        EXPECT_TRUE(taken >= 0 && taken <= COPIES_MAX) << taken;
    }
}

TEST_F(CopyTableTest, TheClassicCallsWorkOnTheDefaultTable) {
    // An empty path selects the default file.
    useCopyTableFile("");
    fs::remove(CopyTable::defaultPath());  // this process's own runtime folder
    // A first argument of 0 reads and 1 writes, and the written value is returned;
    // ScriptListIndexReadWrite and CopyStatusReadWrite take the same read-or-write flag first.
    EXPECT_EQ(CopiesCreatedReadWrite(0, 0), 0);
    InitialiseCopyArray();
    EXPECT_EQ(CopiesCreatedReadWrite(1, 1), 1);
    EXPECT_EQ(CopyStatusReadWrite(0, 1, 0), 0);
    EXPECT_EQ(CopyStatusReadWrite(1, 1, 0), 0);
    EXPECT_EQ(CopiesRunning(), 1);
    EXPECT_EQ(ScriptListIndexReadWrite(1, 4), 4);
    EXPECT_EQ(ScriptListIndexReadWrite(0, 0), 4);
    SetCopyOnTopDefault(1);
    EXPECT_EQ(CopyCurrentlyOnTop(1), 1);
    EXPECT_TRUE(CopyTableProblem().empty());
    EXPECT_TRUE(fs::exists(CopyTable::defaultPath()));

    EXPECT_EQ(CopyStatusReadWrite(1, 1, -1), -1);  // the exit routine
    EXPECT_EQ(CopyStatusReadWrite(0, 1, 0), -1);
    // Copy 1 was the only live copy, so its end empties the table: the count is 0 and the next
    // number is 1 again.
    EXPECT_EQ(CopiesCreatedReadWrite(0, 0), 0);
    EXPECT_EQ(TakeCopyNumber(), 1);
}

TEST(ProcessIdentity, ALiveProcessIsKnownByItsIdAndStartTime) {
    const ProcessIdentity self = ProcessIdentity::current();
    EXPECT_EQ(self.pid, ::getpid());
    EXPECT_NE(self.startTime, 0u);
    EXPECT_EQ(ProcessIdentity::of(self.pid), self);
    EXPECT_TRUE(processIsAlive(self));
    // An identity with start time 0 and a live id reads alive, while ids 0 and -1 never do.
    EXPECT_TRUE(processIsAlive({self.pid, 0}));
    EXPECT_FALSE(processIsAlive(goneProcess()));
    EXPECT_FALSE(processIsAlive({0, 0}));
    EXPECT_FALSE(processIsAlive({-1, 0}));
}

// A process found alive is asked again through what was kept of it: it still counts while it lives and
// no longer once it has ended (a zombie included), asked alone or in a round; a forked child knows itself.
TEST(ProcessIdentity, AProcessKeptAsAliveStopsCountingWhenItEnds) {
    int toParent[2];
    ASSERT_EQ(::pipe(toParent), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        const ProcessIdentity self = ProcessIdentity::current();
        // The child checks that current() and of(getpid()) give it the same identity, and it
        // reports the answer through the pipe.
        const bool own = self.pid == ::getpid() && self == ProcessIdentity::of(::getpid());
        if (::write(toParent[1], &own, sizeof own) != static_cast<ssize_t>(sizeof own)) ::_exit(1);
        for (;;) ::pause();
    }
    bool childKnewItself = false;
    ASSERT_EQ(::read(toParent[0], &childKnewItself, sizeof childKnewItself),
              static_cast<ssize_t>(sizeof childKnewItself));
    EXPECT_TRUE(childKnewItself);
    // Taken while the child still runs; the later checks ask about this kept identity.
    const ProcessIdentity child = ProcessIdentity::of(pid);
    EXPECT_TRUE(processIsAlive(child));
    EXPECT_TRUE(processIsAlive(child));  // kept
    {
        const ProcessLivenessRound round;
        EXPECT_TRUE(processIsAlive(child));
    }
    ::kill(pid, SIGKILL);
    siginfo_t info{};
    ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT);  // a zombie, not reaped
    {
        const ProcessLivenessRound round;
        // A zombie that has not been reaped already reads ended, inside a round and outside it,
        // and it still reads ended after reaping.
        EXPECT_FALSE(processIsAlive(child));
    }
    EXPECT_FALSE(processIsAlive(child));
    ::waitpid(pid, nullptr, 0);
    EXPECT_FALSE(processIsAlive(child));
    ::close(toParent[0]);
    ::close(toParent[1]);
}

}  // namespace
}  // namespace quovix::engine
