/*
 * Keeps the starting-state rules of the static trial grid apart from any window. A StartOptions
 * store records which of the three option columns is marked for each object and property.
 * startingStateRow turns that store and a CurrentObjectRecord into the texts and marks of one grid
 * row. startingStateCellClick changes the store when an option cell is clicked. The From/To entry
 * goes through rangeEntryAllowed, cellEditorOpening and vetRangeEntry, and storeRangeEnd then
 * writes the accepted number into the record's range arrays.
 */
#include "trials/StartingStates.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "common/libStringHandling.h"
#include "forms/NumericEntry.h"
#include "library/FirstRunLibrary.h"
#include "library/prjLibrary.h"

namespace quovix {

namespace {

// The option columns are stored from 0, so subtracting this maps Fixed, Random 30% and Rand Range
// to 0, 1 and 2.
constexpr int kFirstOptionColumn = kStatesColumnFixed;

std::size_t propertyCount(const CurrentObjectRecord& object) {
    // Entry 0 of the value arrays is not a property, so an empty array and a one-entry array both
    // give 0 properties.
    return object.dblValues.empty() ? 0 : object.dblValues.size() - 1;
}

bool rangeIsSet(const CurrentObjectRecord& object, int i) {
    // A property past the end of blnRangeSet counts as having no range yet, instead of throwing.
    return static_cast<std::size_t>(i) < object.blnRangeSet.size() && object.blnRangeSet[i];
}

// A limit as the grid shows it, read back as the number the user sees.
double shownNumber(double value) {
    // The value goes through its shown text and back, so a range taken from the limits equals what
    // the Lower and Upper cells show. Text that does not read back leaves the value as it was.
    return numberFromText(generalNumberText(value)).value_or(value);
}

// The range starts from the property's limits, as they are shown.
void rangeFromLimits(CurrentObjectRecord& object, int i) {
    object.dblRangeFrom.at(i) = shownNumber(object.dblMinimum.at(i));
    object.dblRangeTo.at(i) = shownNumber(object.dblMaximum.at(i));
    object.blnRangeSet.at(i) = true;
}

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The UTF-8 text of one character code.
std::string characterText(int code) {
    // Uses one byte below 0x80, two below 0x800 and three otherwise. For example, code 233 gives
    // 0xC3 and then 0xA9.
    std::string text;
    const auto c = static_cast<unsigned int>(code);
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
    return text;
}

}  // namespace

const std::array<const char*, kStatesColumns>& startingStatesColumnTitles() {
    static const std::array<const char*, kStatesColumns> titles = {
        "Row",   "ID Number",  "Property SN", "Value", "Lower Limit", "Upper Limit",
        "Fixed", "Random 30%", "Rand Range",  "From",  "To"};
    return titles;
}

// --- the choice store

std::size_t StartOptions::slot(int object, int property, int column) {
    // Only object 0 to 7, property 0 to 32 and a column from Fixed to Rand Range pass; anything
    // else throws before marks_ is indexed.
    if (object < 0 || object > 7 || property < 0 || property > 32 || column < kStatesColumnFixed ||
        column > kStatesColumnRange)
        throw std::out_of_range("start option index");
    // Object varies fastest, then property, then column. Object 2, property 5 and Random 30%
    // (column 7) give 2 + 8 × (5 + 33 × 1) = 306. The largest index, for 7, 32 and Rand Range, is
    // 791, the last of the 792 entries.
    return static_cast<std::size_t>(object) +
           8 * (static_cast<std::size_t>(property) +
                33 * static_cast<std::size_t>(column - kFirstOptionColumn));
}

bool StartOptions::chosen(int object, int property, int column) const {
    return marks_[slot(object, property, column)];
}

void StartOptions::set(int object, int property, int column, bool chosen) {
    marks_[slot(object, property, column)] = chosen;
}

void StartOptions::choose(int object, int property, int column) {
    // All three columns are written, so choosing one clears the other two and the marks stay
    // exclusive.
    for (int c = kStatesColumnFixed; c <= kStatesColumnRange; ++c) set(object, property, c, c == column);
}

void StartOptions::makeAllFixed() {
    for (int k = 1; k <= 7; ++k) {
        for (int i = 1; i <= 32; ++i) set(k, i, kStatesColumnFixed, true);
    }
}

void StartOptions::clear() {
    marks_.fill(false);
}

// --- a row of the grid

StartingStateRow startingStateRow(const CurrentObjectRecord& object, const StartOptions& options, int k,
                                  int i) {
    StartingStateRow row;
    row.texts[kStatesColumnRow] = std::to_string(i);
    row.texts[kStatesColumnID] = object.strPropertyIDs.at(i);
    // Column 2 holds the property's name and column 3 its value. From and To stay empty unless
    // Rand Range is marked.
    row.texts[2] = object.strPropertyNames.at(i);
    row.texts[3] = generalNumberText(object.dblValues.at(i));
    row.texts[kStatesColumnLower] = generalNumberText(object.dblMinimum.at(i));
    row.texts[kStatesColumnUpper] = generalNumberText(object.dblMaximum.at(i));
    for (int c = kStatesColumnFixed; c <= kStatesColumnRange; ++c)
        row.chosen[static_cast<std::size_t>(c - kFirstOptionColumn)] = options.chosen(k, i, c);
    if (options.chosen(k, i, kStatesColumnRange)) {
        row.rangeCells = true;
        // A Rand Range row with no stored range shows the Lower and Upper texts as its From and
        // To, the same numbers a first Rand Range click stores.
        const bool set = rangeIsSet(object, i);
        row.texts[kStatesColumnFrom] =
            set ? generalNumberText(object.dblRangeFrom.at(i)) : row.texts[kStatesColumnLower];
        row.texts[kStatesColumnTo] =
            set ? generalNumberText(object.dblRangeTo.at(i)) : row.texts[kStatesColumnUpper];
    }
    return row;
}

// --- a click on a body cell

StatesCellClick startingStateCellClick(std::optional<int> k, int property, int column, StartOptions& options,
                                       CurrentObjectRecord& object) {
    StatesCellClick click;
    // The checks run in order: no object, then a read-only column, then a From/To cell. Only
    // option columns 6 to 8 reach the store.
    if (!k) {
        click.message = kStatesNoObjectMessage;
        return click;
    }
    if (column < kStatesColumnFixed) {
        click.message = kStatesReadOnlyMessage;
        return click;
    }
    // From and To are changed through the range entry, not by a click. A click there only explains
    // what to do, and only when Rand Range is not marked.
    if (column == kStatesColumnFrom || column == kStatesColumnTo) {
        if (!options.chosen(*k, property, kStatesColumnRange)) click.message = kStatesRangeFirstMessage;
        return click;
    }
    // The check comes before the store changes, so a property past the record's count throws and
    // leaves every mark as it was.
    if (static_cast<std::size_t>(property) > propertyCount(object)) throw std::out_of_range("grid property");
    options.choose(*k, property, column);
    if (column == kStatesColumnRange && !rangeIsSet(object, property)) rangeFromLimits(object, property);
    click.rowChanged = true;
    // After a Rand Range click the To cell becomes current, ready for the range entry; any other
    // option keeps its own column current.
    click.currentColumn = column == kStatesColumnRange ? kStatesColumnTo : column;
    return click;
}

std::int32_t PropertyNumberOverall(const std::vector<std::string>& propertyNames, const std::string& name) {
    // Both sides are lower-cased with std::tolower, so only single-byte letters fold. Entry 0 is
    // skipped and the first match wins.
    const std::string wanted = lowerCase(name);
    for (std::size_t p = 1; p < propertyNames.size(); ++p) {
        if (lowerCase(propertyNames[p]) == wanted) return static_cast<std::int32_t>(p);
    }
    return -1;
}

const std::vector<std::string>& fillInRangeIdentifiers() {
    static const std::vector<std::string> ids = {kFirstRunXAxisPropertyID, kFirstRunYAxisPropertyID};
    return ids;
}

const std::vector<std::string>& fillInRandomIdentifiers() {
    static const std::vector<std::string> ids = {kFirstRunSpeedPropertyID, kFirstRunRadiusPropertyID};
    return ids;
}

// --- the From/To entry

bool rangeEntryAllowed(std::optional<int> k, int property, int column, const StartOptions& options) {
    return k && (column == kStatesColumnFrom || column == kStatesColumnTo) &&
           options.chosen(*k, property, kStatesColumnRange);
}

std::optional<CellEditorOpening> cellEditorOpening(int keyAscii, const std::string& cellText) {
    // Escape is checked first because the control-code range below includes 27.
    if (keyAscii == 27) return std::nullopt;
    if (keyAscii >= 0 && keyAscii <= 32) {
        // The caret goes after the last character, counted by characterCount rather than in bytes.
        return CellEditorOpening{cellText, static_cast<int>(characterCount(cellText))};
    }
    // A typed character replaces the cell's text, written as UTF-8.
    return CellEditorOpening{characterText(keyAscii), 1};
}

RangeEntryVetting vetRangeEntry(const std::string& entry, const std::string& lowerText,
                                const std::string& upperText) {
    RangeEntryVetting vetting;
    const std::optional<double> value = numericTextValue(entry);
    // An entry that does not read as a number is refused before the limits are read.
    if (!value) {
        vetting.message = "The new entry of '" + entry + "' appears to be non-numeric";
        return vetting;
    }
    const std::optional<double> lower = numericTextValue(lowerText);
    const std::optional<double> upper = numericTextValue(upperText);
    // Limits that do not read as numbers refuse every entry. With limits "0" and "10", "10" passes
    // because both ends are included, and "12" is refused.
    if (!lower || !upper || *value < *lower || *value > *upper) {
        vetting.message = "The new entry of '" + entry + "' appears to be OUTSIDE the limits of '" +
                          lowerText + "' to '" + upperText + "'";
        return vetting;
    }
    vetting.value = value;
    return vetting;
}

void storeRangeEnd(CurrentObjectRecord& object, int property, int column, double value) {
    // The range is first set from the limits, so the end not being written holds a limit rather
    // than an unset value.
    if (!rangeIsSet(object, property)) rangeFromLimits(object, property);
    (column == kStatesColumnFrom ? object.dblRangeFrom : object.dblRangeTo).at(property) = value;
}

std::int32_t confirmedTrialCount(std::string& text) {
    // The text is rewritten in place to what the commit makes of it and then read as a whole
    // number. Text that still does not read gives 10.
    text = numericEntryCommitted(text, NumericField{1, 20, "10", false});
    return wholeNumericTextValue(text).value_or(10);
}

}  // namespace quovix
