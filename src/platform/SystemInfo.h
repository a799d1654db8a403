#pragma once
// Facts the operating system reports.

#include <cstdint>
#include <optional>

namespace quovix::platform {

class SystemInfo {
public:
    virtual ~SystemInfo() = default;

    // Logical processors this process may run on; at least 1.
    virtual int processorCount() = 0;

    // Milliseconds since the system started, suspended time included.
    virtual std::int64_t tickCountMs() = 0;

    // 32 bits from the system's random source; none when it cannot be had.
    // The value seeds random numbers only and must never be written anywhere.
    virtual std::optional<std::uint32_t> systemRandomSeed() = 0;
};

}  // namespace quovix::platform
