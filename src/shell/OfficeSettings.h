#pragma once
// The Office's settings in the per-user settings store: nine keys, one for
// each stored control of the Office, each holding a decimal whole number.
//
// A reading is all or nothing. A key that is missing, holds no whole number,
// or holds a value its control cannot take (a slider beyond its scale, an
// option index that names no option) makes the whole reading fail, and the
// Office then takes every default: the store is the user's own file, and a
// value the controls cannot show must never reach them or the page mixer.

#include <array>
#include <cstdint>
#include <optional>

namespace quovix {

namespace platform {
class SettingsStore;
}

enum class OfficeControlKind { OptionGroup, Slider, TextBox };

// One stored control of the Office.
struct OfficeStoredSetting {
    const char* key;  // the key in the "Office Settings" group
    OfficeControlKind kind;
    const char* control;  // the control's name on the Office window
    int controlIndex;     // a slider's index; -1 for the other kinds
    std::int32_t lowest;  // the values the control can take
    std::int32_t highest;
    std::int32_t standard;  // what Default Settings gives it
};

inline constexpr int kOfficeStoredSettingCount = 9;

// The positions of the settings in officeStoredSettings().
enum OfficeSettingPosition : int {
    kOfficeChances = 0,        // "Frame 06": txtOpportunities
    kOfficeAdvice,             // "Frame 01": optAdvice
    kOfficeRandomLines,        // "Frame 07 slider 0"
    kOfficeLinesMutated,       // "Frame 07 slider 1"
    kOfficeMutationsPerLine,   // "Frame 07 slider 2"
    kOfficeBackgroundInfo,     // "Frame 05": optQuovixBackInfo
    kOfficeAutoTile,           // "Frame 04": optAutoTile
    kOfficeInstructionFormat,  // "Frame 02": optInstructionFormat
    kOfficeCodeOutputType,     // "Frame 03": optCodeOutputType
};

// The nine settings in the order in which they are read and written.
const std::array<OfficeStoredSetting, kOfficeStoredSettingCount>& officeStoredSettings();

// One value for each setting, in table order.
using OfficeStoredValues = std::array<std::int32_t, kOfficeStoredSettingCount>;
// What a write takes: an option frame with nothing selected has no value,
// and its key keeps what it held.
using OfficeValuesToStore = std::array<std::optional<std::int32_t>, kOfficeStoredSettingCount>;

// What Default Settings gives each setting, in table order.
OfficeStoredValues officeStandardValues();

// The value stored under the setting's key (a position in the table), when
// it is a whole number its control can take.
std::optional<std::int32_t> readOfficeSetting(platform::SettingsStore& store, int position);

// The stored values, or none when any key fails (see above).
std::optional<OfficeStoredValues> readOfficeStore(platform::SettingsStore& store);

// What a save measures this copy's changes against, key by key, after a
// reading: the values read; the defaults taken when the store holds no key at
// all (a first start, which another copy may be making too); nothing when the
// store holds keys it cannot use, so that the next save writes the whole
// window the user has seen.
OfficeValuesToStore officeValuesTaken(platform::SettingsStore& store,
                                      const std::optional<OfficeStoredValues>& read);

// Writes what this copy changed: each value present that differs from what
// the copy last took (known, see officeValuesTaken) or wrote, and each value
// whose key the store cannot give back; then has the store written to disk,
// and known holds what was written. A key this copy
// left alone keeps what another copy may have stored meanwhile. False when
// the store could not be written.
bool writeOfficeStore(platform::SettingsStore& store, const OfficeValuesToStore& values,
                      OfficeValuesToStore& known);

// The code language (lngCodeLanguageGP) of Step 3's selected option: its
// index + 1 (1 QUOVIX Basic, 2 QUOVIX C, 3 both); 0 with none selected.
std::int32_t codeLanguageOfStep3(int selectedIndex);

}  // namespace quovix
