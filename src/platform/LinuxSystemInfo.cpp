#include "platform/LinuxSystemInfo.h"

#include <sys/random.h>
#include <time.h>
#include <cerrno>
#include <thread>

namespace quovix::platform {

int LinuxSystemInfo::processorCount() {
    const unsigned count = std::thread::hardware_concurrency();
    return count == 0 ? 1 : static_cast<int>(count);
}

std::int64_t LinuxSystemInfo::tickCountMs() {
    // The boot-time clock keeps counting while the machine sleeps, as the
    // classic tick count did.
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

std::optional<std::uint32_t> LinuxSystemInfo::systemRandomSeed() {
    std::uint32_t seed = 0;
    ssize_t got = 0;
    do {
        got = getrandom(&seed, sizeof seed, GRND_NONBLOCK);
    } while (got < 0 && errno == EINTR);
    if (got != static_cast<ssize_t>(sizeof seed)) return std::nullopt;
    return seed;
}

}  // namespace quovix::platform
