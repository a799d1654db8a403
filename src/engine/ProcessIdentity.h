#pragma once
// Which process holds a copy-table slot, and whether it still lives. A process
// id alone is not enough: ids are reused, so the process's start time (clock
// ticks after boot) is kept with it.

#include <cstdint>

namespace quovix::engine {

struct ProcessIdentity {
    std::int32_t pid = 0;
    std::uint64_t startTime = 0;  // 0 when the system does not tell

    // The calling process (cached; a forked child gets its own).
    static ProcessIdentity current();
    // The process now running under pid, or pid with start time 0 when the
    // system cannot tell its start time.
    static ProcessIdentity of(std::int32_t pid);

    friend bool operator==(const ProcessIdentity&, const ProcessIdentity&) = default;
};

// True while the process runs, belongs to this user, is not a zombie and, when a
// start time is known, started at that time (so a reused id does not count).
bool processIsAlive(const ProcessIdentity& process);

// While one lives, the processes already found alive are asked all at once when it begins (one system
// call), and answer so until it ends: a caller about to test many processes together (the copy table at
// each check) makes one.
class ProcessLivenessRound {
public:
    ProcessLivenessRound();
    ~ProcessLivenessRound();
    ProcessLivenessRound(const ProcessLivenessRound&) = delete;
    ProcessLivenessRound& operator=(const ProcessLivenessRound&) = delete;
};

}  // namespace quovix::engine
