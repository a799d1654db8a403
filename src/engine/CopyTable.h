#pragma once
// The copy table: what the running copies of the program know about each
// other. It lives in a small memory-mapped file of the user's
// ($XDG_RUNTIME_DIR/quovix-copies-<uid>, else the temporary folder), readable
// by that user alone, and is read under a shared lock and changed under an
// exclusive lock on that file.
//
// Each copy number 1 to COPIES_MAX has a slot: the copy's status (0 running,
// n > 0 running and started by copy n, -1 ended), the process that holds
// the slot (id and start time) and whether the copy's box waits. A slot whose
// process has gone reads as ended, so a copy that crashed stops counting. While
// no copy lives the whole table reads as empty, and the next change starts it
// afresh.
//
// Nothing here throws: a table that cannot be opened or locked answers with
// the harmless values named below and says why in lastError().

#include <cstdint>
#include <mutex>
#include <string>

#include "engine/Constants.h"
#include "engine/ProcessIdentity.h"

namespace quovix::engine {

// What a write the table refuses returns.
inline constexpr std::int32_t kCopyTableRefused = -2;
// The largest script-list position kept (a list holds at most 32767 entries).
inline constexpr std::int32_t kScriptListIndexMax = 32767;

// The file's layout, in the machine's own byte order (the file never leaves
// the machine). Every value read from it is range-checked before use.
struct CopySlotRecord {
    std::int32_t status;      // -1 to COPIES_MAX
    std::int32_t pid;         // 0: nobody holds the slot
    std::uint64_t startTime;  // of that process, clock ticks after boot
    std::int32_t claimed;     // 1: the process took this number; 0: written in advance by its starter
    std::int32_t boxWaiting;  // 1: the copy shows a box that waits for the user's answer
};
struct CopyTableRecord {
    char magic[8];
    std::uint32_t version;
    std::uint32_t byteSize;
    std::int32_t copiesCreated;    // 0 to COPIES_MAX
    std::int32_t scriptListIndex;  // -1 to kScriptListIndexMax
    std::int32_t copyOnTop;        // 0 to COPIES_MAX
    std::int32_t reserved;
    CopySlotRecord copySlots[COPIES_MAX + 1];  // slot 0 unused
};

class CopyTable {
public:
    // Opens (creating it, mode 0600) the table file at path. A file that is not
    // a plain file of this user's with no group or other permissions is refused.
    explicit CopyTable(std::string path);
    ~CopyTable();
    CopyTable(const CopyTable&) = delete;
    CopyTable& operator=(const CopyTable&) = delete;

    // $XDG_RUNTIME_DIR/quovix-copies-<uid> when that folder is the user's own
    // and private, else the same name in the temporary folder.
    static std::string defaultPath();

    const std::string& path() const { return path_; }
    bool isOpen() const { return map_ != nullptr; }
    std::string lastError() const;

    // Gives the caller the next copy number (copies started plus 1), records
    // the caller in that slot and stores the new count, all in one locked step.
    // A number still held by another live copy is skipped. Past COPIES_MAX the
    // lowest number whose copy has ended (or whose process has gone) is taken
    // again. A status written in advance by a live starting copy (n > 0) is
    // kept; otherwise the status becomes 0, running. Returns 0 only when every
    // number is held by a live copy.
    std::int32_t takeCopyNumber(const ProcessIdentity& self = ProcessIdentity::current());

    // Empties the table, keeping the caller's own slots, unless another copy
    // lives: then it changes nothing, so a late call never drops live copies.
    void initialise(const ProcessIdentity& self = ProcessIdentity::current());

    // The count of copies started; 0 while no copy lives.
    std::int32_t copiesCreated();
    // Stores the count and, for a count n from 1, records the caller in slot n
    // unless another live copy holds it. Returns the count, or
    // kCopyTableRefused for a count outside 0 to COPIES_MAX.
    std::int32_t storeCopiesCreated(std::int32_t count,
                                    const ProcessIdentity& self = ProcessIdentity::current());

    // The status of copy number copy; -1 for a copy number outside 1 to
    // COPIES_MAX, a slot nobody holds, or one whose process has gone.
    std::int32_t copyStatus(std::int32_t copy);
    // Stores a status (-1 to COPIES_MAX). The holder of a slot changes only its
    // status; a slot that no live copy holds is written in advance for a copy
    // about to start, and the writer is recorded until that copy takes the
    // number. Refused (kCopyTableRefused) for values out of range and for a
    // slot that another live copy holds. Returns the status stored.
    std::int32_t storeCopyStatus(std::int32_t copy, std::int32_t status,
                                 const ProcessIdentity& writer = ProcessIdentity::current());

    // Live copies that took their number with a status of 0 or more, counting
    // the caller once even when it holds no slot; so never below 1.
    std::int32_t copiesRunning(const ProcessIdentity& self = ProcessIdentity::current());

    // The script-list position a copy chose for the copies it starts; -1 none.
    std::int32_t scriptListIndex();
    // Stores it; kCopyTableRefused outside -1 to kScriptListIndexMax.
    std::int32_t storeScriptListIndex(std::int32_t index);

    // Which position among the live copies is to have its window on top. The
    // turn counts down: when the copy at the position on top asks, it is told
    // so and the turn passes to the position below, until position 1, which
    // keeps it. A turn beyond the copies running falls back to the last one.
    std::int32_t copyCurrentlyOnTop(std::int32_t position);
    // Starts the turn at the given position (1 to COPIES_MAX; clamped).
    void setCopyOnTopDefault(std::int32_t running);

    // The turn of the box that waits for the user's answer: one copy's box at
    // a time, so that no copy's box takes the focus from, or covers, another's.
    // Taking it marks the caller's slots and succeeds only when no other live
    // copy's box waits, in one locked step; a caller that holds no slot yet
    // marks nothing and succeeds on the same condition.
    bool takeBoxTurn(const ProcessIdentity& self = ProcessIdentity::current());
    void endBoxTurn(const ProcessIdentity& self = ProcessIdentity::current());
    // Whether another live copy shows a box that waits for its answer.
    bool boxOfAnotherCopyWaits(const ProcessIdentity& self = ProcessIdentity::current());

private:
    template <typename Result, typename Operation>
    Result withTable(bool exclusive, Result fallback, Operation operation);
    void open();
    std::string mapUnderLock();
    void close();
    void fail(std::string text);
    void refuse(std::string text);  // closes the table as well

    std::string path_;
    int fd_ = -1;
    void* map_ = nullptr;
    std::string lastError_;
    mutable std::mutex mutex_;
};

// The classic calls, on the process-wide table at CopyTable::defaultPath().
// rw 1 writes, any other rw reads. A forked child opens the table afresh.
void InitialiseCopyArray();
std::int32_t CopiesCreatedReadWrite(std::int32_t rw, std::int32_t n);
std::int32_t CopyStatusReadWrite(std::int32_t rw, std::int32_t copy, std::int32_t value);
std::int32_t CopiesRunning();
std::int32_t ScriptListIndexReadWrite(std::int32_t rw, std::int32_t index);
std::int32_t CopyCurrentlyOnTop(std::int32_t position);
void SetCopyOnTopDefault(std::int32_t running);
bool TakeBoxTurn();
void EndBoxTurn();
bool BoxOfAnotherCopyWaits();

// Takes this copy's number in one step (see CopyTable::takeCopyNumber); start-up
// uses it instead of reading and storing the count with two calls.
std::int32_t TakeCopyNumber();

// Why the process-wide table last failed; empty when all went well.
std::string CopyTableProblem();

// Points the process-wide table at another file (tests, benchmarks); an empty
// path goes back to the default.
void useCopyTableFile(std::string path);

}  // namespace quovix::engine
