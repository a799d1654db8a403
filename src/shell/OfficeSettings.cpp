#include "shell/OfficeSettings.h"

#include <limits>
#include <string>

#include "platform/SettingsStore.h"
#include "services/prjMainState.h"

namespace quovix {

namespace {

constexpr std::int32_t kOfficeAnyWhole = std::numeric_limits<std::int32_t>::max();

}  // namespace

const std::array<OfficeStoredSetting, kOfficeStoredSettingCount>& officeStoredSettings() {
    using Kind = OfficeControlKind;
    static const std::array<OfficeStoredSetting, kOfficeStoredSettingCount> settings = {{
        {"Frame 06", Kind::TextBox, "txtOpportunities", -1, -kOfficeAnyWhole - 1, kOfficeAnyWhole, 3},
        {"Frame 01", Kind::OptionGroup, "optAdvice", -1, 0, 2, 0},
        {"Frame 07 slider 0", Kind::Slider, "sldSetting", 0, 0, 100, 10},
        {"Frame 07 slider 1", Kind::Slider, "sldSetting", 1, 0, 100, 30},
        {"Frame 07 slider 2", Kind::Slider, "sldSetting", 2, 0, 10, 3},
        {"Frame 05", Kind::OptionGroup, "optQuovixBackInfo", -1, 0, 1, 1},
        {"Frame 04", Kind::OptionGroup, "optAutoTile", -1, 0, 1, 1},
        {"Frame 02", Kind::OptionGroup, "optInstructionFormat", -1, 0, 2, 1},
        // The third option ("Written in Both") is hidden but real.
        {"Frame 03", Kind::OptionGroup, "optCodeOutputType", -1, 0, 2, 0},
    }};
    return settings;
}

OfficeStoredValues officeStandardValues() {
    OfficeStoredValues values{};
    for (int i = 0; i < kOfficeStoredSettingCount; ++i) values[i] = officeStoredSettings()[i].standard;
    return values;
}

std::optional<OfficeStoredValues> readOfficeStore(platform::SettingsStore& store) {
    OfficeStoredValues values{};
    const auto& settings = officeStoredSettings();
    for (int i = 0; i < kOfficeStoredSettingCount; ++i) {
        const std::optional<std::int32_t> value = wholeNumberFromText(store.value(settings[i].key));
        if (!value || *value < settings[i].lowest || *value > settings[i].highest) return std::nullopt;
        values[i] = *value;
    }
    return values;
}

bool writeOfficeStore(platform::SettingsStore& store, const OfficeValuesToStore& values) {
    const auto& settings = officeStoredSettings();
    for (int i = 0; i < kOfficeStoredSettingCount; ++i) {
        if (values[i]) store.setValue(settings[i].key, std::to_string(*values[i]));
    }
    return store.sync();
}

std::int32_t codeLanguageOfStep3(int selectedIndex) {
    return selectedIndex < 0 ? 0 : selectedIndex + 1;
}

}  // namespace quovix
