#include "platform/LinuxSystemInfo.h"

#include <sched.h>
#include <sys/random.h>
#include <time.h>
#include <cerrno>
#include <cstddef>
#include <thread>

namespace quovix::platform {

namespace {

// The processors this process may run on (its affinity mask, which taskset,
// cgroups' cpusets and containers narrow); none when the mask cannot be read.
int processorsAllowed() {
    // The mask grows until it holds every processor the kernel knows of.
    for (int size = CPU_SETSIZE; size <= (1 << 20); size *= 2) {
        cpu_set_t* set = CPU_ALLOC(static_cast<std::size_t>(size));
        if (!set) return 0;
        const std::size_t bytes = CPU_ALLOC_SIZE(static_cast<std::size_t>(size));
        CPU_ZERO_S(bytes, set);
        const int got = sched_getaffinity(0, bytes, set);
        const int count = got == 0 ? CPU_COUNT_S(bytes, set) : 0;
        const bool tooSmall = got != 0 && errno == EINVAL;
        CPU_FREE(set);
        if (!tooSmall) return count;
    }
    return 0;
}

}  // namespace

int LinuxSystemInfo::processorCount() {
    if (const int allowed = processorsAllowed(); allowed > 0) return allowed;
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
