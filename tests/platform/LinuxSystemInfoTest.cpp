#include <gtest/gtest.h>
#include <sched.h>

#include <fstream>
#include <set>
#include <thread>
#include <vector>

#include "platform/LinuxSystemInfo.h"

namespace quovix::platform {
namespace {

TEST(LinuxSystemInfo, ProcessorCountIsTheLogicalProcessors) {
    LinuxSystemInfo info;
    EXPECT_GE(info.processorCount(), 1);
    EXPECT_LE(info.processorCount(), static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
}

// A program started with taskset (or in a container given fewer processors)
// may run on fewer processors than the machine has: those are the ones it counts.
TEST(LinuxSystemInfo, ProcessorCountIsTheProcessorsTheProgramMayRunOn) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    std::vector<int> cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) cpus.push_back(cpu);
    }
    ASSERT_FALSE(cpus.empty());
    for (std::size_t narrowed : {std::size_t{1}, std::size_t{2}}) {
        if (narrowed > cpus.size()) continue;
        SCOPED_TRACE(narrowed);
        int counted = 0;
        // On a thread of its own, so that the test process keeps its mask.
        std::thread([&] {
            cpu_set_t fewer;
            CPU_ZERO(&fewer);
            for (std::size_t i = 0; i < narrowed; ++i) CPU_SET(cpus[i], &fewer);
            if (sched_setaffinity(0, sizeof fewer, &fewer) != 0) return;
            counted = LinuxSystemInfo().processorCount();
        }).join();
        EXPECT_EQ(counted, static_cast<int>(narrowed));
    }
}

// The tick count runs on the boot-time clock, which /proc/uptime also shows.
TEST(LinuxSystemInfo, TickCountIsMillisecondsSinceBoot) {
    LinuxSystemInfo info;
    const std::int64_t first = info.tickCountMs();
    double uptimeSeconds = 0;
    std::ifstream("/proc/uptime") >> uptimeSeconds;
    const std::int64_t second = info.tickCountMs();
    EXPECT_LE(first, second);
    EXPECT_NEAR(static_cast<double>(second), uptimeSeconds * 1000.0, 2000.0);
}

TEST(LinuxSystemInfo, SystemRandomSeedVaries) {
    LinuxSystemInfo info;
    std::set<std::uint32_t> seeds;
    for (int i = 0; i < 8; ++i) {
        const std::optional<std::uint32_t> seed = info.systemRandomSeed();
        ASSERT_TRUE(seed.has_value());
        seeds.insert(*seed);
    }
    EXPECT_GT(seeds.size(), 1u);
}

}  // namespace
}  // namespace quovix::platform
