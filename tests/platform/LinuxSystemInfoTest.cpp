#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <thread>

#include "platform/LinuxSystemInfo.h"

namespace quovix::platform {
namespace {

TEST(LinuxSystemInfo, ProcessorCountIsTheLogicalProcessors) {
    LinuxSystemInfo info;
    EXPECT_EQ(info.processorCount(), static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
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
