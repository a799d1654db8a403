#pragma once
// A whole set of Office settings in the fake settings store: a store that
// lacks any key reads as no settings at all.

#include <cstdint>
#include <map>
#include <string>

#include "platform/FakeServices.h"
#include "platform/PlatformServices.h"
#include "shell/OfficeSettings.h"

namespace quovix::test {

// The standard settings with the changes given (position in the key table
// to value).
inline void storeOfficeSettings(const std::map<int, std::int32_t>& changes = {}) {
    OfficeStoredValues values = officeStandardValues();
    for (const auto& [position, value] : changes) values[position] = value;
    for (int i = 0; i < kOfficeStoredSettingCount; ++i) {
        platform::fakes().settings.values[officeStoredSettings()[i].key] = std::to_string(values[i]);
    }
}

}  // namespace quovix::test
