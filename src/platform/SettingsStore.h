#pragma once
// The per-user settings store that keeps the Office settings between runs.

#include <string>

namespace quovix::platform {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The text stored under the key in the "Office Settings" group; a key that
    // does not exist reads as the empty text.
    virtual std::string value(const std::string& key) = 0;
    virtual void setValue(const std::string& key, const std::string& text) = 0;

    // Writes pending changes to disk; false when the store could not be written.
    virtual bool sync() = 0;
};

}  // namespace quovix::platform
