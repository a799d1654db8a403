/*
 * Keeps the Office's nine stored settings in one fixed table and reads, checks and writes them
 * through the settings store. Every read goes through readOfficeSetting, which accepts only a
 * whole number within that key's range; readOfficeStore takes all nine or none, officeValuesTaken
 * turns that reading into the baseline a save compares against, and writeOfficeStore writes only
 * the keys that differ from it.
 */
#include "shell/OfficeSettings.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/SettingsStore.h"
#include "services/prjMainState.h"

namespace quovix {

namespace {

// The chances' highest value, so any whole number from 0 up that fits in 32 bits is accepted.
constexpr std::int32_t kOfficeAnyWhole = std::numeric_limits<std::int32_t>::max();

}  // namespace

const std::array<OfficeStoredSetting, kOfficeStoredSettingCount>& officeStoredSettings() {
    using Kind = OfficeControlKind;
    static const std::array<OfficeStoredSetting, kOfficeStoredSettingCount> settings = {{
        // A count of chances below 0 means nothing: it is refused like any value out of range.
        {"Frame 06", Kind::TextBox, "txtOpportunities", -1, 0, kOfficeAnyWhole, 3},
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

std::optional<std::int32_t> readOfficeSetting(platform::SettingsStore& store, int position) {
    // position indexes the table directly, so it must lie within 0 to 8.
    const OfficeStoredSetting& setting = officeStoredSettings()[position];
    const std::optional<std::int32_t> value = wholeNumberFromText(store.value(setting.key));
    // Text that is no number and a number outside lowest..highest both give none, e.g. "11" under
    // "Frame 07 slider 2", whose highest is 10.
    if (!value || *value < setting.lowest || *value > setting.highest) return std::nullopt;
    return value;
}

std::optional<OfficeStoredValues> readOfficeStore(platform::SettingsStore& store) {
    OfficeStoredValues values{};
    for (int i = 0; i < kOfficeStoredSettingCount; ++i) {
        const std::optional<std::int32_t> value = readOfficeSetting(store, i);
        // The first failing key ends the reading; the keys after it are not read.
        if (!value) return std::nullopt;
        values[i] = *value;
    }
    return values;
}

OfficeValuesToStore officeValuesTaken(platform::SettingsStore& store,
                                      const std::optional<OfficeStoredValues>& read) {
    OfficeValuesToStore taken;
    bool storeEmpty = true;
    // The store counts as empty only when each of the nine keys gives back empty text; then the
    // defaults become the baseline.
    for (const OfficeStoredSetting& setting : officeStoredSettings())
        storeEmpty = storeEmpty && store.value(setting.key).empty();
    // Keys exist but cannot be used: every entry stays empty, so the next write finds each present
    // value different and rewrites the whole window.
    if (!read && !storeEmpty) return taken;
    const OfficeStoredValues values = read ? *read : officeStandardValues();
    std::copy(values.begin(), values.end(), taken.begin());
    return taken;
}

bool writeOfficeStore(platform::SettingsStore& store, const OfficeValuesToStore& values,
                      OfficeValuesToStore& known) {
    const auto& settings = officeStoredSettings();
    OfficeValuesToStore written = known;
    for (int i = 0; i < kOfficeStoredSettingCount; ++i) {
        if (!values[i]) continue;
        // An unchanged value is still written when its key no longer reads back as a value its
        // control can take.
        if (values[i] == known[i] && readOfficeSetting(store, i)) continue;
        store.setValue(settings[i].key, std::to_string(*values[i]));
        written[i] = values[i];
    }
    // On a failed sync known keeps its old values, so the next save tries the same keys again.
    if (!store.sync()) return false;
    known = written;
    return true;
}

std::int32_t codeLanguageOfStep3(int selectedIndex) {
    // -1 (nothing selected) gives 0; index 2 gives 3.
    return selectedIndex < 0 ? 0 : selectedIndex + 1;
}

}  // namespace quovix
