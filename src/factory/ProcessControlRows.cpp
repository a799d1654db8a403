/*
 * Works out Process Control's rows from the trial set in memory and the current Environment,
 * without touching any window. scannedObjects picks the objects to scan, either from the globals
 * that processControlObjectsSet writes from the Factory's lists or from an object-list entry.
 * processControlRows then asks changingProperties which properties change between consecutive
 * steps and gives each row a First Step, either its own or one shared step. rowValueTexts, the box
 * vetting and the Continue helpers read the same arrays (dblTrialValuesGP with lngTrialsGP and
 * lngStepsGP). processControlObjectsSet must run before a Factory-object scan or the Background,
 * because both read the globals it sets.
 */
#include "factory/ProcessControlRows.h"

#include <algorithm>
#include <cmath>

#include "common/ErrorReport.h"
#include "common/libStringHandling.h"
#include "factory/FactorySteps.h"
#include "factory/prjProblemSetClasses.h"
#include "language/CurrentEnvironment.h"
#include "language/CurrentNumberLookups.h"
#include "library/TrialData.h"
#include "library/prjLibrary.h"
#include "library/prjLibraryLookups.h"

namespace quovix {

namespace {

constexpr const char* kRowsModule = "ProcessControlRows";
constexpr const char* kRowsAllObjects = "All";

// Gives the highest usable index of a list whose element 0 is unused, kept within 0 to limit. Five
// names give 4; an empty list gives -1, which is clamped to 0, so a loop from 1 runs no times.
std::int32_t rowsUpperBound(std::size_t listSize, std::int32_t limit) {
    return std::clamp(static_cast<std::int32_t>(listSize) - 1, 0, limit);
}

std::int32_t rowsObjectCount() {
    return rowsUpperBound(CurrentQuosGP.strObjectNames.size(), engine::OBJECTS_MAX);
}

std::int32_t rowsPropertyCount() {
    return rowsUpperBound(CurrentQuosGP.strPropertyNames.size(), engine::PROPERTIES_MAX);
}

// Compares each step with the next, exactly, in every trial, and returns true at the first
// difference. Because s stops below steps, s + 1 never passes lngStepsGP. With 0 or 1 steps
// nothing is compared and the result is false. The clamps keep the indices within the engine's
// array limits.
bool rowsPropertyChanges(std::int32_t object, std::int32_t property) {
    const std::int32_t trials = std::clamp(lngTrialsGP, 0, engine::TRIALS_MAX);
    const std::int32_t steps = std::clamp(lngStepsGP, 0, engine::STEPS_MAX);
    for (std::int32_t t = 1; t <= trials; ++t) {
        for (std::int32_t s = 1; s < steps; ++s) {
            if (dblTrialValuesGP(object, property, t, s) != dblTrialValuesGP(object, property, t, s + 1))
                return true;
        }
    }
    return false;
}

// The number an object list entry begins with: its first two characters.
std::optional<std::int32_t> rowsListObject(const std::string& listText) {
    // substr never throws here, but it returns fewer than two characters for a short text, so "3"
    // and "" are refused. "03    Sun" gives 3.
    const std::string digits = listText.substr(0, 2);
    if (digits.size() < 2 || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    // Two digits cannot overflow stoi.
    return std::stoi(digits);
}

// The caption's property name: the text after its first ".".
std::string rowsCaptionProperty(const std::string& caption) {
    // "All.Speed" gives "Speed"; a caption without a "." gives an empty name.
    const std::size_t point = caption.find('.');
    return point == std::string::npos ? std::string() : caption.substr(point + 1);
}

// An object's short name, number and Library identifier, from an object list's text.
struct RowsObject {
    std::string name;
    std::int32_t number = 0;
    std::string id;
};

// The number and identifier are both looked up by the short name in OBJECTS, so an entry's leading
// digits play no part here.
RowsObject rowsObjectFromList(const std::string& text) {
    RowsObject object;
    object.name = objectNameFromItem(text);
    object.number = QuoCurrentNumberFromShortNamePVBS("OBJECTS", object.name);
    object.id = QuoIDFromShortNamePVBS("OBJECTS", object.name);
    return object;
}

// An object the class does not name.
RowsObject rowsObjectNone(const char* name) {
    // Number 0 leaves this object's number box empty in the Background, because rowsNumberBox
    // shows nothing below 1.
    return RowsObject{name, 0, kObjectNotApplicable};
}

std::string rowsNumberBox(std::int32_t number) {
    // 0 or a negative number gives ""; 7 gives " 7".
    return number < 1 ? std::string() : " " + std::to_string(number);
}

std::int32_t rowsStep(const std::string& text) {
    // Any text that is not a whole number counts as step 0, which AllStepsTheSame treats as no
    // step.
    return wholeNumberInBox(text).value_or(0);
}

}  // namespace

// --- the changing properties

std::vector<ChangingProperty> changingProperties(std::int32_t firstObject, std::int32_t lastObject) {
    std::vector<ChangingProperty> listed;
    try {
        // Objects below 1 or above the engine limit are dropped. If first ends up past last,
        // nothing is scanned and the list stays empty.
        const std::int32_t first = std::max(firstObject, 1);
        const std::int32_t last = std::min(lastObject, engine::OBJECTS_MAX);
        const std::int32_t properties = rowsPropertyCount();
        for (std::int32_t o = first; o <= last; ++o) {
            for (std::int32_t p = 1; p <= properties; ++p) {
                if (!rowsPropertyChanges(o, p)) continue;
                const std::string name = PropertyNameFinderPVBS(p);
                // Properties are de-duplicated by name, not by number. The object loop is the
                // outer one, so a property that changes only for a later object is listed after
                // every property of the earlier objects.
                const bool known = std::any_of(listed.begin(), listed.end(),
                                               [&name](const ChangingProperty& c) { return c.name == name; });
                if (!known) listed.push_back({p, name});
            }
        }
    } catch (...) {
        // After an exception, the properties listed so far are still returned.
        reportCurrentException("changingProperties", kRowsModule);
    }
    return listed;
}

// --- the rows

std::optional<ScannedObjects> scannedObjects(std::int32_t methodClass, bool factoryObjects,
                                             const std::string& listText) {
    // Classes 21 and 22 examine a single object; every other class is treated as the all-object
    // case.
    const bool oneObjectClass = methodClass == 21 || methodClass == 22;
    if (factoryObjects) {
        if (oneObjectClass)
            return ScannedObjects{lngPrimaryObjectGP, lngPrimaryObjectGP, strPrimaryObjectNameGP};
        return ScannedObjects{1, rowsObjectCount(), kRowsAllObjects};
    }
    const std::optional<std::int32_t> number = rowsListObject(listText);
    if (!number) return std::nullopt;
    std::string name = kRowsAllObjects;
    // The name is the entry text after its two digits, trimmed: "03    Sun" gives "Sun".
    if (oneObjectClass) name = trimSpaces(listText.substr(2));
    // Even for "All", an entry from the list scans just its one object.
    return ScannedObjects{*number, *number, name};
}

std::vector<ProcessControlRow> processControlRows(const ScannedObjects& objects, bool commonStep) {
    std::vector<ProcessControlRow> rows;
    try {
        const std::vector<ChangingProperty> changing = changingProperties(objects.first, objects.last);
        // propertyList holds a leading 0 ahead of the row properties and is passed whole to
        // FindBestStepOverallToUsePSC.
        std::vector<std::int32_t> propertyList{0};
        for (const ChangingProperty& property : changing) {
            // Rows stop at kProcessControlRows; any further changing properties are left without a
            // row.
            if (static_cast<int>(rows.size()) == kProcessControlRows) break;
            ProcessControlRow row;
            row.caption = objects.name + "." + property.name;
            // The property number is looked up again by the name after the caption's ".", not
            // taken from property.number.
            row.property = QuoCurrentNumberFromShortNamePVBS("PROPERTIES", rowsCaptionProperty(row.caption));
            if (!commonStep) row.firstStep = FindBestStepToUsePSC(objects.first, objects.last, row.property);
            propertyList.push_back(row.property);
            rows.push_back(row);
        }
        if (commonStep) {
            // The shared step can only be found once every row's property is known, so it
            // overwrites all firstStep values after the loop.
            const std::int32_t step = FindBestStepOverallToUsePSC(objects.first, objects.last, propertyList);
            for (ProcessControlRow& row : rows) row.firstStep = step;
        }
    } catch (...) {
        reportCurrentException("processControlRows", kRowsModule);
    }
    return rows;
}

std::array<std::string, 2> rowValueTexts(const std::string& listText, const std::string& caption,
                                         std::int32_t trial, std::int32_t firstStep) {
    const std::array<std::string, 2> notApplicable{kValueNotApplicable, kValueNotApplicable};
    const std::optional<std::int32_t> object = rowsListObject(listText);
    const std::int32_t property =
        QuoCurrentNumberFromShortNamePVBS("PROPERTIES", rowsCaptionProperty(caption));
    // firstStep must stay below STEPS_MAX so that firstStep + 1 is still a valid index. The limits
    // checked are the engine's, not lngTrialsGP or lngStepsGP.
    const bool inSet = object && *object >= 1 && *object <= engine::OBJECTS_MAX && property >= 1 &&
                       property <= engine::PROPERTIES_MAX && trial >= 1 && trial <= engine::TRIALS_MAX &&
                       firstStep >= 1 && firstStep < engine::STEPS_MAX;
    if (!inSet) return notApplicable;
    return {generalNumberText(dblTrialValuesGP(*object, property, trial, firstStep)),
            generalNumberText(dblTrialValuesGP(*object, property, trial, firstStep + 1))};
}

// --- typed numbers

std::optional<std::int32_t> wholeNumberInBox(const std::string& text) {
    // Refuses NaN, infinities, fractions and magnitudes above 1e9, so the cast below always fits
    // in int32. "12.0" gives 12; "12.5" gives nothing.
    const std::optional<double> value = numberFromText(trimSpaces(text));
    if (!value || !std::isfinite(*value) || std::trunc(*value) != *value || std::fabs(*value) > 1e9)
        return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

bool firstStepAccepted(const std::string& text) {
    const std::optional<std::int32_t> step = wholeNumberInBox(text);
    // With lngStepsGP 10, steps 1 to 9 are accepted, so the step after is always one of the set.
    return step && *step >= 1 && *step < std::min(lngStepsGP, engine::STEPS_MAX);
}

bool trialAccepted(const std::string& text) {
    const std::optional<std::int32_t> trial = wholeNumberInBox(text);
    // With lngTrialsGP 5, trials 1 to 5 are accepted; the engine limit caps the upper end.
    return trial && *trial >= 1 && *trial <= std::min(lngTrialsGP, engine::TRIALS_MAX);
}

// --- the object list and the Background

std::string processControlObjectItem(std::int32_t number, const std::string& shortName) {
    // The number is padded on the left with "0" to two characters (3 gives "03"), which
    // rowsListObject reads back.
    return StringPackOnLeftLSH(std::to_string(number), 2, "0") + "    " + shortName;
}

void processControlObjectsSet(std::int32_t methodClass, const std::string& primaryText,
                              const std::string& secondaryText) {
    strEnvironmentIDGP = CurrentQuosGP.strEnvironmentID;
    // Class 23 has no single primary object: it is named "All", with number 0 and the
    // not-applicable identifier.
    const RowsObject primary =
        methodClass == 23 ? rowsObjectNone(kRowsAllObjects) : rowsObjectFromList(primaryText);
    // Only class 22 names a secondary object; every other class gets the not-applicable
    // placeholder.
    const RowsObject secondary =
        methodClass == 22 ? rowsObjectFromList(secondaryText) : rowsObjectNone(kObjectNotApplicable);
    strPrimaryObjectNameGP = primary.name;
    lngPrimaryObjectGP = primary.number;
    strPrimaryObjectIDGP = primary.id;
    strSecondaryObjectNameGP = secondary.name;
    lngSecondaryObjectGP = secondary.number;
    strSecondaryObjectIDGP = secondary.id;
}

std::array<std::string, 8> processControlBackground() {
    return {" " + strEnvironmentNameGP,   " " + strEnvironmentIDGP,           " " + strPrimaryObjectNameGP,
            " " + strPrimaryObjectIDGP,   rowsNumberBox(lngPrimaryObjectGP),  " " + strSecondaryObjectNameGP,
            " " + strSecondaryObjectIDGP, rowsNumberBox(lngSecondaryObjectGP)};
}

// --- Continue

std::vector<int> rowsTakingPart(const std::vector<RowChoice>& rows) {
    std::vector<int> taking;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The returned values are positions in rows, not property numbers.
        if (rows[i].ticked && rows[i].visible) taking.push_back(static_cast<int>(i));
    }
    return taking;
}

bool AllStepsTheSame(const std::vector<RowChoice>& rows) {
    const std::vector<int> taking = rowsTakingPart(rows);
    // With no row taking part the result is false, so Simultaneous needs at least one row.
    if (taking.empty()) return false;
    const std::int32_t reference = rowsStep(rows[static_cast<std::size_t>(taking.front())].firstStep);
    for (int i : taking) {
        if (rowsStep(rows[static_cast<std::size_t>(i)].firstStep) != reference) return false;
    }
    // Steps "3" and "3" give true. Two boxes that are both unreadable agree at 0 but still give
    // false.
    return reference != 0;
}

std::string AddToName(const std::string& text, const std::string& word) {
    // "'Sun Race'" with "Seq" gives "'Sun Race Seq'"; "Sun Race" gives "Sun Race Seq".
    if (!text.empty() && text.back() == '\'') return text.substr(0, text.size() - 1) + " " + word + "'";
    return text + " " + word;
}

std::string runTitleWithMode(const std::string& title, const std::string& word) {
    const std::string added = " " + word;
    const bool quoted = !title.empty() && title.back() == '\'';
    const std::string body = quoted ? title.substr(0, title.size() - 1) : title;
    // The test ignores a trailing quote, so both "Race Seq" and "'Race Seq'" with the word "Seq"
    // are returned unchanged.
    if (body.size() >= added.size() && body.compare(body.size() - added.size(), added.size(), added) == 0)
        return title;
    return AddToName(title, word);
}

std::vector<std::int32_t> propertyTargetFlags(std::int32_t propertyCount,
                                              const std::vector<std::int32_t>& properties) {
    const std::int32_t count = std::clamp(propertyCount, 0, engine::PROPERTIES_MAX);
    // The vector has count + 2 elements (indices 0 to count + 1). Numbers outside 1 to count are
    // ignored, and a duplicate simply sets its flag again. A negative count gives two zero
    // elements.
    std::vector<std::int32_t> flags(static_cast<std::size_t>(count) + 2, 0);
    for (std::int32_t property : properties) {
        if (property >= 1 && property <= count) flags[static_cast<std::size_t>(property)] = 1;
    }
    return flags;
}

}  // namespace quovix
