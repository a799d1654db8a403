/*
 * Returns whatever the public fields hold. Ticks stay fixed until a test changes them, and
 * clearing seed makes systemRandomSeed() report no seed.
 */
#pragma once
// System facts as a test sets them.

#include <cstdint>
#include <optional>

#include "platform/SystemInfo.h"

namespace quovix::platform {

class FakeSystemInfo : public SystemInfo {
public:
    int processorCount() override { return processors; }
    std::int64_t tickCountMs() override { return ticks; }
    std::optional<std::uint32_t> systemRandomSeed() override { return seed; }

    int processors = 4;
    std::int64_t ticks = 1000;
    std::optional<std::uint32_t> seed = 0x5EED5EEDu;
};

}  // namespace quovix::platform
