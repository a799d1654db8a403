/*
 * Keeps string settings in a native, user-scope QSettings, with each key under the "Office
 * Settings/" group.
 */
#include "platform/QtSettingsStore.h"

#include "common/CoreHooks.h"

namespace quovix::platform {

namespace {

QString officeKey(const std::string& key) {
    // The key "Width" is stored as "Office Settings/Width", and a key never set reads back as an
    // empty string.
    return "Office Settings/" + QString::fromStdString(key);
}

}  // namespace

QtSettingsStore::QtSettingsStore()
    : settings_(QSettings::NativeFormat, QSettings::UserScope, "QUOVIX", kProgramTitle) {}

std::string QtSettingsStore::value(const std::string& key) {
    return settings_.value(officeKey(key)).toString().toStdString();
}

void QtSettingsStore::setValue(const std::string& key, const std::string& text) {
    settings_.setValue(officeKey(key), QString::fromStdString(text));
}

bool QtSettingsStore::sync() {
    settings_.sync();
    // True only when writing to storage left no error status.
    return settings_.status() == QSettings::NoError;
}

}  // namespace quovix::platform
