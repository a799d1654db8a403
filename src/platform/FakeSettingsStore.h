/*
 * Stores settings in a key-to-text map a test may fill or read directly; syncCount records how
 * often sync() ran.
 */
#pragma once
// Settings kept in memory.

#include <map>
#include <string>

#include "platform/SettingsStore.h"

namespace quovix::platform {

class FakeSettingsStore : public SettingsStore {
public:
    std::string value(const std::string& key) override;
    void setValue(const std::string& key, const std::string& text) override;
    bool sync() override;

    std::map<std::string, std::string> values;
    int syncCount = 0;
};

}  // namespace quovix::platform
