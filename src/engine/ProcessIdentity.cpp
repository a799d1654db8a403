#include "engine/ProcessIdentity.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <mutex>

namespace quovix::engine {

namespace {

struct ProcStat {
    bool known = false;
    char state = '?';
    std::uint64_t startTime = 0;
};

// Fields 3 (state) and 22 (start time) of /proc/<pid>/stat. The command name in
// field 2 may hold blanks and parentheses, so fields are counted after its
// closing parenthesis.
ProcStat readProcStat(std::int32_t pid) {
    ProcStat stat;
    const std::string path = "/proc/" + std::to_string(pid) + "/stat";
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return stat;
    char buffer[1024];
    const ssize_t length = ::read(fd, buffer, sizeof buffer - 1);
    ::close(fd);
    if (length <= 0) return stat;
    const std::string_view text(buffer, static_cast<std::size_t>(length));
    const std::size_t close = text.rfind(')');
    if (close == std::string_view::npos) return stat;
    std::string_view rest = text.substr(close + 1);
    constexpr int kStartTimeIndex = 19;  // field 22, counting field 3 as index 0
    for (int index = 0; index <= kStartTimeIndex; ++index) {
        const std::size_t begin = rest.find_first_not_of(' ');
        if (begin == std::string_view::npos) return stat;
        rest.remove_prefix(begin);
        const std::size_t end = std::min(rest.find(' '), rest.size());
        const std::string_view field = rest.substr(0, end);
        if (index == 0) stat.state = field.front();
        if (index == kStartTimeIndex) {
            const auto result = std::from_chars(field.data(), field.data() + field.size(), stat.startTime);
            stat.known = result.ec == std::errc{};
        }
        rest.remove_prefix(end);
    }
    return stat;
}

// The full test: the signal test (EPERM: another user's process, never one of ours), then /proc for a
// zombie and the start time (so a reused id does not count).
bool processIsAliveByProc(const ProcessIdentity& process) {
    if (::kill(process.pid, 0) != 0) return false;
    const ProcStat stat = readProcStat(process.pid);
    // Without /proc at all, the signal test is all there is.
    if (!stat.known) return ProcessIdentity::current().startTime == 0;
    if (stat.state == 'Z' || stat.state == 'X' || stat.state == 'x') return false;
    return process.startTime == 0 || process.startTime == stat.startTime;
}

// Processes found alive, each with a descriptor that refers to that very process (a pidfd): while it is
// not readable the process has not ended. Asking it is one system call where the full test opens and
// parses /proc; every running copy asks after every other at each check of the copy count.
class LiveProcesses {
public:
    // 1 alive, 0 ended, -1 not known here.
    int alive(const ProcessIdentity& process) {
        std::lock_guard guard(mutex_);
        for (Entry& entry : entries_) {
            if (!entry.used || !(entry.process == process)) continue;
            if (entry.fd < 0) return 0;
            if (!(rounds_ > 0 ? entry.endedAtRound : ended(entry.fd))) return 1;
            ::close(entry.fd);
            entry.fd = -1;
            return 0;
        }
        return -1;
    }
    // Keeps a descriptor of the process the full test found alive, opened before that test: a descriptor
    // not yet readable after it refers to a live process of that id, and only one lives under an id.
    void keep(const ProcessIdentity& process, int fd) {
        std::lock_guard guard(mutex_);
        if (Entry* entry = freeEntry()) {
            *entry = {process, fd, true, false};
            return;
        }
        ::close(fd);
    }
    // A process (with its start time) that has ended never runs again: it is remembered so, as a copy
    // that crashed keeps its slot and is tested at every check.
    void keepEnded(const ProcessIdentity& process) {
        std::lock_guard guard(mutex_);
        if (Entry* entry = freeEntry()) *entry = {process, -1, true, false};
    }
    // A round: every kept process asked at once as it opens, and answered so until it closes.
    void openRound() {
        std::lock_guard guard(mutex_);
        if (rounds_++ > 0) return;
        std::array<pollfd, kEntries> asks{};
        std::array<Entry*, kEntries> asked{};
        nfds_t count = 0;
        for (Entry& entry : entries_) {
            if (!entry.used || entry.fd < 0) continue;
            asks[count] = {entry.fd, POLLIN, 0};
            asked[count++] = &entry;
        }
        const bool answered = count == 0 || ::poll(asks.data(), count, 0) >= 0;
        for (nfds_t i = 0; i < count; ++i) asked[i]->endedAtRound = !answered || asks[i].revents != 0;
    }
    void closeRound() {
        std::lock_guard guard(mutex_);
        --rounds_;
    }
    static bool ended(int fd) {
        pollfd ask{fd, POLLIN, 0};
        return ::poll(&ask, 1, 0) != 0;  // readable once it ends; an error counts as ended
    }

private:
    static constexpr std::size_t kEntries = 128;
    struct Entry {
        ProcessIdentity process;
        int fd = -1;  // -1: the process has ended
        bool used = false;
        bool endedAtRound = false;
    };
    // An unused entry, else one of a process that has ended; none when every entry holds a live one.
    Entry* freeEntry() {
        Entry* ended = nullptr;
        for (Entry& entry : entries_) {
            if (!entry.used) return &entry;
            if (entry.fd < 0 && ended == nullptr) ended = &entry;
        }
        return ended;
    }
    std::mutex mutex_;
    std::array<Entry, kEntries> entries_{};
    int rounds_ = 0;
};

LiveProcesses& liveProcesses() {
    static LiveProcesses live;
    return live;
}

int openProcessDescriptor(std::int32_t pid) {
#ifdef SYS_pidfd_open
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
    return -1;
#endif
}

}  // namespace

// The calling process's identity, worked out once and again in a forked child, which starts with it
// forgotten: asking the system for the process id at every call is a system call each time. Two threads
// that both work it out store the same values.
namespace {
std::atomic<bool> processIdentityForgotten{true};
std::atomic<std::int32_t> processIdentityPid{0};
std::atomic<std::uint64_t> processIdentityStart{0};
}  // namespace

ProcessIdentity ProcessIdentity::current() {
    static const bool forgetInChild =
        ::pthread_atfork(nullptr, nullptr, [] { processIdentityForgotten.store(true); }) == 0;
    if (!forgetInChild) return of(static_cast<std::int32_t>(::getpid()));
    if (processIdentityForgotten.load(std::memory_order_acquire)) {
        const ProcessIdentity self = of(static_cast<std::int32_t>(::getpid()));
        processIdentityPid.store(self.pid, std::memory_order_relaxed);
        processIdentityStart.store(self.startTime, std::memory_order_relaxed);
        processIdentityForgotten.store(false, std::memory_order_release);
        return self;
    }
    return {processIdentityPid.load(std::memory_order_relaxed),
            processIdentityStart.load(std::memory_order_relaxed)};
}

ProcessIdentity ProcessIdentity::of(std::int32_t pid) {
    const ProcStat stat = readProcStat(pid);
    return {pid, stat.known ? stat.startTime : 0};
}

bool processIsAlive(const ProcessIdentity& process) {
    if (process.pid <= 0) return false;
    if (process == ProcessIdentity::current()) return true;
    LiveProcesses& live = liveProcesses();
    if (const int known = live.alive(process); known >= 0) return known == 1;
    // Only a start time tells one process of an id from a later one.
    const int fd = process.startTime != 0 ? openProcessDescriptor(process.pid) : -1;
    const bool alive = processIsAliveByProc(process);
    if (!alive && process.startTime != 0) live.keepEnded(process);
    if (fd < 0) return alive;
    if (alive && !LiveProcesses::ended(fd))
        live.keep(process, fd);
    else
        ::close(fd);
    return alive;
}

ProcessLivenessRound::ProcessLivenessRound() {
    liveProcesses().openRound();
}

ProcessLivenessRound::~ProcessLivenessRound() {
    liveProcesses().closeRound();
}

}  // namespace quovix::engine
