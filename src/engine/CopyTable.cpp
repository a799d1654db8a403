/*
 * Keeps a small table shared by every running copy of the program under one user, in a file each
 * process maps, guarded by an flock together with an in-process mutex. Each operation runs through
 * withTable, which locks, copies the record out, checks the header, sanitises each slot, starts
 * from an empty table when no slot's process is alive, applies the operation and, for a writing
 * one, copies the record back. Slots 1..COPIES_MAX hold a holder's pid and start time, a status, a
 * claimed flag and a box-waiting flag. The classic free functions go through one process-wide
 * CopyTable, reopened in a forked child.
 */
#include "engine/CopyTable.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <type_traits>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quovix::engine {

namespace {

// The record moves in and out of the shared map by memcpy, which needs a trivially copyable type.
static_assert(std::is_trivially_copyable_v<CopyTableRecord>);
// Every copy maps exactly this many bytes, and the header's byteSize must equal it for the table
// to be accepted.
static_assert(sizeof(CopyTableRecord) == 1592, "the layout the README describes");

constexpr char kTableMagic[8] = {'Q', 'V', 'X', 'C', 'O', 'P', 'Y', 'T'};
// A header whose magic, version or byteSize differs is replaced by an empty table.
constexpr std::uint32_t kTableVersion = 1;
constexpr std::size_t kTableSize = sizeof(CopyTableRecord);
constexpr std::int32_t kPidLimit = 4194304;  // the kernel's largest process id

// Holds an flock for one call; flock locks the open file, so every process
// (and every forked child) needs its own descriptor.
class TableLock {
public:
    TableLock(int fd, int operation) : fd_(fd) {
        int result;
        // An flock interrupted by a signal is retried, so held_ is false only on a real failure.
        do {
            result = ::flock(fd_, operation);
        } while (result != 0 && errno == EINTR);
        held_ = result == 0;
    }
    ~TableLock() {
        if (held_) ::flock(fd_, LOCK_UN);
    }
    TableLock(const TableLock&) = delete;
    TableLock& operator=(const TableLock&) = delete;
    bool held() const { return held_; }

private:
    int fd_;
    bool held_ = false;
};

// Reads errno when called, so it must follow the failing system call directly.
std::string systemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// Status -1 keeps an empty slot from ever being live, and pid 0 marks it unused.
CopySlotRecord emptySlot() {
    return {-1, 0, 0, 0, 0};
}

CopyTableRecord emptyTable() {
    CopyTableRecord table{};
    std::memcpy(table.magic, kTableMagic, sizeof kTableMagic);
    table.version = kTableVersion;
    table.byteSize = static_cast<std::uint32_t>(kTableSize);
    table.copiesCreated = 0;
    table.scriptListIndex = -1;
    table.copyOnTop = 0;
    for (CopySlotRecord& slot : table.copySlots) slot = emptySlot();
    return table;
}

bool headerValid(const CopyTableRecord& table) {
    return std::memcmp(table.magic, kTableMagic, sizeof kTableMagic) == 0 && table.version == kTableVersion &&
           table.byteSize == kTableSize;
}

bool inRange(std::int32_t value, std::int32_t lo, std::int32_t hi) {
    return value >= lo && value <= hi;
}

// A slot with pid 0 also fails here and is replaced by the identical empty slot.
bool slotValid(const CopySlotRecord& slot) {
    return inRange(slot.pid, 1, kPidLimit) && inRange(slot.status, -1, COPIES_MAX) &&
           (slot.claimed == 0 || slot.claimed == 1) && (slot.boxWaiting == 0 || slot.boxWaiting == 1);
}

// Brings every value into its range: a slot with any value out of range is
// dropped, a count out of range becomes the highest slot in use.
void sanitise(CopyTableRecord& table) {
    table.copySlots[0] = emptySlot();
    std::int32_t highestUsed = 0;
    for (std::int32_t copy = 1; copy <= COPIES_MAX; ++copy) {
        CopySlotRecord& slot = table.copySlots[copy];
        if (!slotValid(slot)) slot = emptySlot();
        if (slot.pid != 0) highestUsed = copy;
    }
    // Example: a stored copiesCreated of 90 with slots 1 to 4 in use becomes 4, so takeCopyNumber
    // next tries 5.
    if (!inRange(table.copiesCreated, 0, COPIES_MAX)) table.copiesCreated = highestUsed;
    if (!inRange(table.scriptListIndex, -1, kScriptListIndexMax)) table.scriptListIndex = -1;
    if (!inRange(table.copyOnTop, 0, COPIES_MAX)) table.copyOnTop = 0;
    table.reserved = 0;
}

ProcessIdentity holderOf(const CopySlotRecord& slot) {
    return {slot.pid, slot.startTime};
}

// Live only while the holder's process, named by pid and start time, is alive, so an ended copy's
// slot becomes reusable without being cleared.
bool slotLive(const CopySlotRecord& slot) {
    return slot.pid != 0 && slot.status >= 0 && processIsAlive(holderOf(slot));
}

// Only a claimed slot is a running copy; a slot written in advance for a copy still starting is
// live but not running.
bool runningCopy(const CopySlotRecord& slot) {
    return slot.claimed == 1 && slotLive(slot);
}

bool heldByAnotherLiveCopy(const CopySlotRecord& slot, const ProcessIdentity& self) {
    return slot.claimed == 1 && slot.pid != 0 && !(holderOf(slot) == self) && processIsAlive(holderOf(slot));
}

bool heldBySelf(const CopySlotRecord& slot, const ProcessIdentity& self) {
    return slot.claimed == 1 && holderOf(slot) == self;
}

bool anotherCopysBoxWaits(const CopyTableRecord& table, const ProcessIdentity& self) {
    for (std::int32_t copy = 1; copy <= COPIES_MAX; ++copy) {
        const CopySlotRecord& slot = table.copySlots[copy];
        if (slot.boxWaiting == 1 && runningCopy(slot) && !(holderOf(slot) == self)) return true;
    }
    return false;
}

void markOwnBoxWaiting(CopyTableRecord& table, const ProcessIdentity& self, bool waiting) {
    for (std::int32_t copy = 1; copy <= COPIES_MAX; ++copy) {
        CopySlotRecord& slot = table.copySlots[copy];
        if (heldBySelf(slot, self)) slot.boxWaiting = waiting ? 1 : 0;
    }
}

bool anyLiveSlot(const CopyTableRecord& table) {
    for (std::int32_t copy = 1; copy <= COPIES_MAX; ++copy)
        if (slotLive(table.copySlots[copy])) return true;
    return false;
}

// The lowest number whose copy has ended or gone and that no live starting
// copy has written in advance; 0 when every number is in use.
std::int32_t lowestEndedCopy(const CopyTableRecord& table) {
    // A slot written in advance by a live starting copy is live, so it is skipped.
    for (std::int32_t copy = 1; copy <= COPIES_MAX; ++copy)
        if (!slotLive(table.copySlots[copy])) return copy;
    return 0;
}

std::int32_t countRunning(const CopyTableRecord& table) {
    std::int32_t running = 0;
    for (std::int32_t copy = 1; copy <= COPIES_MAX; ++copy)
        if (runningCopy(table.copySlots[copy])) ++running;
    return running;
}

// The caller becomes the slot's holder. A status written in advance by a live
// starting copy says who started the caller and is kept.
void claimSlot(CopySlotRecord& slot, const ProcessIdentity& self) {
    // Example: copy 3 writes status 3 into slot 5 and starts a copy; when that copy claims 5 while
    // copy 3 lives, status stays 3, otherwise it becomes 0.
    const bool startedByLiveCopy = slot.claimed == 0 && slot.pid != 0 && slot.status > 0 && slotLive(slot);
    if (!startedByLiveCopy) slot.status = 0;
    slot.pid = self.pid;
    slot.startTime = self.startTime;
    slot.claimed = 1;
    slot.boxWaiting = 0;
}

// Accepts only an absolute path to a directory owned by this user with no group or other
// permission bits.
bool privateFolder(const char* folder) {
    if (folder == nullptr || folder[0] != '/') return false;
    struct stat info {};
    if (::stat(folder, &info) != 0) return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

}  // namespace

CopyTable::CopyTable(std::string path) : path_(std::move(path)) {
    // open reports its own failures through fail or refuse; the catch turns anything it throws
    // into a refusal that leaves the table closed.
    try {
        open();
    } catch (...) {
        refuse("cannot open the copy table " + path_);
    }
}

CopyTable::~CopyTable() {
    close();
}

std::string CopyTable::defaultPath() {
    namespace fs = std::filesystem;
    // The table goes under XDG_RUNTIME_DIR when that folder is private, else in the temporary
    // folder, with the user id in its name so each user has a table of their own.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    fs::path folder;
    if (privateFolder(runtime)) {
        folder = runtime;
    } else {
        std::error_code error;
        folder = fs::temp_directory_path(error);
        if (error) folder = "/tmp";
    }
    return (folder / ("quovix-copies-" + std::to_string(::getuid()))).string();
}

std::string CopyTable::lastError() const {
    std::lock_guard guard(mutex_);
    return lastError_;
}

void CopyTable::fail(std::string text) {
    lastError_ = std::move(text);
}

void CopyTable::open() {
    // No symbolic links: in a shared temporary folder another user could plant one.
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    // A file that cannot be opened leaves fd_ at -1 and map_ null, so every later operation
    // answers its fallback.
    if (fd_ < 0) return fail(systemError("cannot open the copy table " + path_));
    struct stat info {};
    if (::fstat(fd_, &info) != 0) return refuse(systemError("cannot examine " + path_));
    if (!S_ISREG(info.st_mode) || info.st_uid != ::getuid() || (info.st_mode & 077) != 0 ||
        info.st_nlink != 1)
        return refuse("refusing the copy table " + path_ +
                      ": it must be a plain file of this user's that nobody else may read or write");
    if ((info.st_mode & 0600) != 0600) ::fchmod(fd_, 0600);
    const std::string problem = mapUnderLock();
    if (!problem.empty()) refuse(problem);
}

// Sizes and maps the file; a new or broken file gets an empty table. The size
// is taken again under the lock, since another copy may be creating the file.
std::string CopyTable::mapUnderLock() {
    TableLock lock(fd_, LOCK_EX);
    if (!lock.held()) return systemError("cannot lock " + path_);
    struct stat info {};
    if (::fstat(fd_, &info) != 0) return systemError("cannot examine " + path_);
    // A file another copy has just created may still be empty; resizing fills it with zero bytes,
    // whose header fails and is replaced below.
    const bool rightSize = info.st_size == static_cast<off_t>(kTableSize);
    if (!rightSize && ::ftruncate(fd_, static_cast<off_t>(kTableSize)) != 0)
        return systemError("cannot size " + path_);
    // MAP_SHARED makes writes through the map visible to every copy that maps the file.
    void* map = ::mmap(nullptr, kTableSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, 0);
    if (map == MAP_FAILED) return systemError("cannot map " + path_);
    map_ = map;
    CopyTableRecord current;
    std::memcpy(&current, map_, kTableSize);
    if (!rightSize || !headerValid(current)) {
        const CopyTableRecord fresh = emptyTable();
        std::memcpy(map_, &fresh, kTableSize);
    }
    return {};
}

void CopyTable::refuse(std::string text) {
    close();
    fail(std::move(text));
}

void CopyTable::close() {
    // Resets both members, so a second close, as the destructor makes after a refusal, does
    // nothing.
    if (map_ != nullptr) ::munmap(map_, kTableSize);
    map_ = nullptr;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

// Runs one operation on a checked copy of the table under the file lock and,
// for an exclusive operation, writes the result back. The file is only read
// through the map once its size is confirmed, and nothing read from it is
// used unchecked.
template <typename Result, typename Operation>
Result CopyTable::withTable(bool exclusive, Result fallback, Operation operation) {
    // flock locks belong to the open file, which this process's threads share, so mutex_ is what
    // keeps the threads apart.
    std::lock_guard guard(mutex_);
    try {
        if (map_ == nullptr) return fallback;
        TableLock lock(fd_, exclusive ? LOCK_EX : LOCK_SH);
        if (!lock.held()) {
            fail(systemError("cannot lock " + path_));
            return fallback;
        }
        const ProcessLivenessRound round;  // the slots' processes asked together
        struct stat info {};
        if (::fstat(fd_, &info) != 0) {
            fail(systemError("cannot examine " + path_));
            return fallback;
        }
        const bool rightSize = info.st_size == static_cast<off_t>(kTableSize);
        // Under a shared lock a mis-sized file is not resized; it reads as an empty table and
        // nothing is written back.
        if (!rightSize && exclusive && ::ftruncate(fd_, static_cast<off_t>(kTableSize)) != 0) {
            fail(systemError("cannot size " + path_));
            return fallback;
        }
        CopyTableRecord table = emptyTable();
        if (rightSize) std::memcpy(&table, map_, kTableSize);
        if (!headerValid(table)) table = emptyTable();
        sanitise(table);
        // With no live slot every stored value is stale, so once all copies have ended
        // copiesCreated returns to 0 and the next number taken is 1.
        if (!anyLiveSlot(table)) table = emptyTable();
        Result result = operation(table);
        // A writing operation stores the whole sanitised record, so it also keeps what sanitise
        // repaired.
        if (exclusive) std::memcpy(map_, &table, kTableSize);
        lastError_.clear();
        return result;
    } catch (...) {
        fail("the copy table " + path_ + " could not be used");
        return fallback;
    }
}

std::int32_t CopyTable::takeCopyNumber(const ProcessIdentity& self) {
    return withTable(true, std::int32_t{0}, [&](CopyTableRecord& table) {
        // Numbers go upward from the last one given, skipping any held by another live copy.
        // Example: copiesCreated 64 gives 65, past COPIES_MAX, so the lowest ended slot, say 2, is
        // taken and copiesCreated becomes 2.
        std::int32_t number = table.copiesCreated + 1;
        while (number <= COPIES_MAX && heldByAnotherLiveCopy(table.copySlots[number], self)) ++number;
        // Copies that ended gave their numbers back: without them a long day of
        // starting and ending copies would run out of numbers.
        if (number > COPIES_MAX) number = lowestEndedCopy(table);
        // Every slot is live: the caller gets 0 and nothing is claimed.
        if (number == 0) return std::int32_t{0};
        claimSlot(table.copySlots[number], self);
        table.copiesCreated = number;
        return number;
    });
}

void CopyTable::initialise(const ProcessIdentity& self) {
    // Resets only when no copy but the caller is live, keeping just the slots the caller has
    // claimed, with copiesCreated at the highest of them.
    withTable(true, 0, [&](CopyTableRecord& table) {
        for (std::int32_t copy = 1; copy <= COPIES_MAX; ++copy) {
            const CopySlotRecord& slot = table.copySlots[copy];
            if (slotLive(slot) && !(holderOf(slot) == self)) return 0;
        }
        CopyTableRecord fresh = emptyTable();
        for (std::int32_t copy = 1; copy <= COPIES_MAX; ++copy) {
            const CopySlotRecord& slot = table.copySlots[copy];
            if (heldBySelf(slot, self)) {
                fresh.copySlots[copy] = slot;
                fresh.copiesCreated = copy;
            }
        }
        table = fresh;
        return 0;
    });
}

std::int32_t CopyTable::copiesCreated() {
    return withTable(false, std::int32_t{0}, [](CopyTableRecord& table) { return table.copiesCreated; });
}

std::int32_t CopyTable::storeCopiesCreated(std::int32_t count, const ProcessIdentity& self) {
    if (!inRange(count, 0, COPIES_MAX)) return kCopyTableRefused;
    return withTable(true, kCopyTableRefused, [&](CopyTableRecord& table) {
        table.copiesCreated = count;
        // Claims the slot the count names for the caller unless another live copy holds it; a
        // count of 0 claims nothing.
        if (count >= 1 && !heldByAnotherLiveCopy(table.copySlots[count], self))
            claimSlot(table.copySlots[count], self);
        return count;
    });
}

std::int32_t CopyTable::copyStatus(std::int32_t copy) {
    if (!inRange(copy, 1, COPIES_MAX)) return -1;
    return withTable(false, std::int32_t{-1}, [&](CopyTableRecord& table) {
        const CopySlotRecord& slot = table.copySlots[copy];
        return slotLive(slot) ? slot.status : std::int32_t{-1};
    });
}

std::int32_t CopyTable::storeCopyStatus(std::int32_t copy, std::int32_t status,
                                        const ProcessIdentity& writer) {
    if (!inRange(copy, 1, COPIES_MAX) || !inRange(status, -1, COPIES_MAX)) return kCopyTableRefused;
    return withTable(true, kCopyTableRefused, [&](CopyTableRecord& table) {
        CopySlotRecord& slot = table.copySlots[copy];
        if (heldByAnotherLiveCopy(slot, writer)) return kCopyTableRefused;
        if (heldBySelf(slot, writer)) {
            slot.status = status;
        } else {
            // A slot the writer does not hold becomes one written in advance: unclaimed, under the
            // writer's identity and live while the writer runs, so claimSlot keeps a positive
            // status when the started copy claims it.
            slot = {status, writer.pid, writer.startTime, 0, 0};
        }
        return status;
    });
}

std::int32_t CopyTable::copiesRunning(const ProcessIdentity& self) {
    return withTable(false, std::int32_t{1}, [&](CopyTableRecord& table) {
        bool selfCounted = false;
        for (std::int32_t copy = 1; copy <= COPIES_MAX; ++copy) {
            const CopySlotRecord& slot = table.copySlots[copy];
            // The caller is counted even before it has a number: with two other copies running and
            // no slot of its own the answer is 3.
            if (slot.status >= 0 && heldBySelf(slot, self)) selfCounted = true;
        }
        return countRunning(table) + (selfCounted ? 0 : 1);
    });
}

std::int32_t CopyTable::scriptListIndex() {
    return withTable(false, std::int32_t{-1}, [](CopyTableRecord& table) { return table.scriptListIndex; });
}

std::int32_t CopyTable::storeScriptListIndex(std::int32_t index) {
    if (!inRange(index, -1, kScriptListIndexMax)) return kCopyTableRefused;
    return withTable(true, kCopyTableRefused, [&](CopyTableRecord& table) {
        table.scriptListIndex = index;
        return index;
    });
}

std::int32_t CopyTable::copyCurrentlyOnTop(std::int32_t position) {
    // Exclusive because the copy asking at the position on top moves the mark down.
    return withTable(true, std::int32_t{1}, [&](CopyTableRecord& table) {
        const std::int32_t running = std::max(countRunning(table), std::int32_t{1});
        const std::int32_t onTop = std::clamp(table.copyOnTop, std::int32_t{1}, running);
        // Example: mark 3 with three running copies; position 3 gets 3 and leaves 2, the next at 2
        // gets 2 and leaves 1, where it stays. A stored 0 reads as 1.
        table.copyOnTop = (position == onTop && onTop > 1) ? onTop - 1 : onTop;
        return onTop;
    });
}

void CopyTable::setCopyOnTopDefault(std::int32_t running) {
    const std::int32_t start = std::clamp(running, std::int32_t{1}, COPIES_MAX);
    withTable(true, 0, [&](CopyTableRecord& table) {
        table.copyOnTop = start;
        return 0;
    });
}

bool CopyTable::takeBoxTurn(const ProcessIdentity& self) {
    // When the table cannot be used the caller is let through with true.
    return withTable(true, true, [&](CopyTableRecord& table) {
        // Refuses while another running copy's box waits; otherwise the caller's own claimed slots
        // are marked, which then holds the others off.
        if (anotherCopysBoxWaits(table, self)) return false;
        markOwnBoxWaiting(table, self, true);
        return true;
    });
}

void CopyTable::endBoxTurn(const ProcessIdentity& self) {
    withTable(true, 0, [&](CopyTableRecord& table) {
        markOwnBoxWaiting(table, self, false);
        return 0;
    });
}

bool CopyTable::boxOfAnotherCopyWaits(const ProcessIdentity& self) {
    return withTable(false, false, [&](CopyTableRecord& table) { return anotherCopysBoxWaits(table, self); });
}

// ---- the process-wide table behind the classic calls

namespace {

struct ProcessTable {
    std::mutex mutex;
    std::string path;  // empty: the default
    std::unique_ptr<CopyTable> table;
    // The pid that opened table; a different pid means this process is a forked child.
    pid_t openedBy = 0;
};

ProcessTable& processTable() {
    static ProcessTable state;
    return state;
}

// Runs an operation on the process-wide table, opening it on first use and
// again in a forked child, whose inherited descriptor would share the parent's
// locks.
template <typename Operation>
auto onProcessTable(Operation operation) {
    ProcessTable& state = processTable();
    std::lock_guard guard(state.mutex);
    const pid_t self = ProcessIdentity::current().pid;  // known without a system call
    // On first use, or in a child after fork, a fresh CopyTable is made; replacing the old one
    // closes the inherited descriptor and map in this process.
    if (!state.table || state.openedBy != self) {
        state.table = std::make_unique<CopyTable>(state.path.empty() ? CopyTable::defaultPath() : state.path);
        state.openedBy = self;
    }
    return operation(*state.table);
}

}  // namespace

void InitialiseCopyArray() {
    onProcessTable([](CopyTable& table) { table.initialise(); });
}

std::int32_t CopiesCreatedReadWrite(std::int32_t rw, std::int32_t n) {
    return onProcessTable(
        [&](CopyTable& table) { return rw == 1 ? table.storeCopiesCreated(n) : table.copiesCreated(); });
}

std::int32_t CopyStatusReadWrite(std::int32_t rw, std::int32_t copy, std::int32_t value) {
    return onProcessTable([&](CopyTable& table) {
        return rw == 1 ? table.storeCopyStatus(copy, value) : table.copyStatus(copy);
    });
}

std::int32_t CopiesRunning() {
    return onProcessTable([](CopyTable& table) { return table.copiesRunning(); });
}

std::int32_t ScriptListIndexReadWrite(std::int32_t rw, std::int32_t index) {
    return onProcessTable([&](CopyTable& table) {
        return rw == 1 ? table.storeScriptListIndex(index) : table.scriptListIndex();
    });
}

std::int32_t CopyCurrentlyOnTop(std::int32_t position) {
    return onProcessTable([&](CopyTable& table) { return table.copyCurrentlyOnTop(position); });
}

void SetCopyOnTopDefault(std::int32_t running) {
    onProcessTable([&](CopyTable& table) { table.setCopyOnTopDefault(running); });
}

bool TakeBoxTurn() {
    return onProcessTable([](CopyTable& table) { return table.takeBoxTurn(); });
}

void EndBoxTurn() {
    onProcessTable([](CopyTable& table) { table.endBoxTurn(); });
}

bool BoxOfAnotherCopyWaits() {
    return onProcessTable([](CopyTable& table) { return table.boxOfAnotherCopyWaits(); });
}

std::int32_t TakeCopyNumber() {
    return onProcessTable([](CopyTable& table) { return table.takeCopyNumber(); });
}

std::string CopyTableProblem() {
    // The table is opened here if it is not yet, so this also reports a failure to open it.
    return onProcessTable([](CopyTable& table) { return table.lastError(); });
}

void useCopyTableFile(std::string path) {
    ProcessTable& state = processTable();
    std::lock_guard guard(state.mutex);
    state.path = std::move(path);
    // Dropping the table makes the next call open the new path; an empty path returns to
    // defaultPath.
    state.table.reset();
}

}  // namespace quovix::engine
