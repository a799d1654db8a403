#pragma once
// A copy killed in the middle of a locked append, at a chosen byte and with no
// timing: a child process whose file-size limit stops its write at that byte
// gets SIGXFSZ on the write that follows, and its handler freezes it there,
// inside the append with the file's lock held, until the test kills it with
// SIGKILL. What the file then holds is what a kill -9 in the middle of the
// write leaves.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "common/FileStore.h"

namespace quovix::test {

struct InterruptedAppend {
    bool frozenInTheAppend = false;   // the child stopped inside its write, not before or after it
    bool lockHeldWhenKilled = false;  // no other process could take the file's lock at that moment
    std::uintmax_t sizeWhenKilled = 0;
    bool killed = false;  // the child died of SIGKILL
};

inline int interruptedAppendSignalPipe = -1;

// Runs `append` in a child whose writes stop once the file reaches
// `stopAtSize` bytes, and kills the child there.
inline InterruptedAppend killInTheMiddleOfAnAppend(const std::filesystem::path& file,
                                                   std::uintmax_t stopAtSize,
                                                   const std::function<void()>& append) {
    InterruptedAppend result;
    int fds[2];
    if (::pipe(fds) != 0) return result;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        interruptedAppendSignalPipe = fds[1];
        struct sigaction action {};
        action.sa_handler = [](int) {
            const char frozen = 1;
            [[maybe_unused]] const ssize_t told = ::write(interruptedAppendSignalPipe, &frozen, 1);
            for (;;) ::pause();
        };
        ::sigaction(SIGXFSZ, &action, nullptr);
        sigset_t signals;
        ::sigemptyset(&signals);
        ::sigaddset(&signals, SIGXFSZ);
        ::sigprocmask(SIG_UNBLOCK, &signals, nullptr);
        const rlimit limit{static_cast<rlim_t>(stopAtSize), static_cast<rlim_t>(stopAtSize)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            append();
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(3);  // the append ended: the limit never stopped it
    }
    ::close(fds[1]);
    if (child < 0) {
        ::close(fds[0]);
        return result;
    }
    char frozen = 0;
    ssize_t got;
    do {
        got = ::read(fds[0], &frozen, 1);
    } while (got < 0 && errno == EINTR);
    ::close(fds[0]);
    result.frozenInTheAppend = got == 1;
    if (result.frozenInTheAppend) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            result.lockHeldWhenKilled = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
            ::close(fd);
        }
    }
    std::error_code ignored;
    result.sizeWhenKilled = std::filesystem::file_size(file, ignored);
    ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    result.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return result;
}

// The lengths at which `text` ends where `entryEnds` says an entry ends,
// tried at every line end, as the locked appends try them.
inline std::vector<std::size_t> entryEndsIn(std::string_view text, EntryEndTest entryEnds) {
    std::vector<std::size_t> ends;
    for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1))
        if (entryEnds(text.substr(0, at + 1))) ends.push_back(at + 1);
    return ends;
}

}  // namespace quovix::test
