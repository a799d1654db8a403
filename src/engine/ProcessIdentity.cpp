#include "engine/ProcessIdentity.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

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

}  // namespace

ProcessIdentity ProcessIdentity::current() {
    thread_local ProcessIdentity cached;
    const auto pid = static_cast<std::int32_t>(::getpid());
    if (cached.pid != pid) cached = of(pid);
    return cached;
}

ProcessIdentity ProcessIdentity::of(std::int32_t pid) {
    const ProcStat stat = readProcStat(pid);
    return {pid, stat.known ? stat.startTime : 0};
}

bool processIsAlive(const ProcessIdentity& process) {
    if (process.pid <= 0) return false;
    if (process == ProcessIdentity::current()) return true;
    // EPERM means another user's process: never one of ours.
    if (::kill(process.pid, 0) != 0) return false;
    const ProcStat stat = readProcStat(process.pid);
    // Without /proc at all, the signal test is all there is.
    if (!stat.known) return ProcessIdentity::current().startTime == 0;
    if (stat.state == 'Z' || stat.state == 'X' || stat.state == 'x') return false;
    return process.startTime == 0 || process.startTime == stat.startTime;
}

}  // namespace quovix::engine
