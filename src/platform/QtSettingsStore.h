#pragma once
// The Office settings in QSettings: organisation "QUOVIX", application the
// program's title, group "Office Settings" ($XDG_CONFIG_HOME/QUOVIX/Quovix.conf).

#include <QSettings>

#include "platform/SettingsStore.h"

namespace quovix::platform {

class QtSettingsStore : public SettingsStore {
public:
    QtSettingsStore();

    std::string value(const std::string& key) override;
    void setValue(const std::string& key, const std::string& text) override;
    bool sync() override;

private:
    QSettings settings_;
};

}  // namespace quovix::platform
