/*
 * Unknown keys read as empty text, and sync only counts its calls and always succeeds.
 */
#include "platform/FakeSettingsStore.h"

namespace quovix::platform {

std::string FakeSettingsStore::value(const std::string& key) {
    const auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
}

void FakeSettingsStore::setValue(const std::string& key, const std::string& text) {
    // Overwrites any earlier value for the key.
    values[key] = text;
}

bool FakeSettingsStore::sync() {
    ++syncCount;
    return true;
}

}  // namespace quovix::platform
