#pragma once
// System facts read straight from Linux.

#include "platform/SystemInfo.h"

namespace quovix::platform {

class LinuxSystemInfo : public SystemInfo {
public:
    int processorCount() override;
    std::int64_t tickCountMs() override;
    std::optional<std::uint32_t> systemRandomSeed() override;
};

}  // namespace quovix::platform
