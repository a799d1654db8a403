#pragma once
// Process Control's set-up without the window: which properties of a dynamic
// trial set change from one step to the next, the rows that offer them (the
// caption, the property number, the First Step the change is learnt from and
// the two values involved), the vetting of the typed First Step and trial,
// the object list and the Background, and the rules Continue applies to the
// rows (which take part, whether their steps agree, the run title's mode and
// the property flags of a run).
//
// The values come from the trial set in memory (dblTrialValuesGP with
// lngTrialsGP and lngStepsGP) and the current Environment (CurrentQuosGP).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quovix {

// One row per property of the Environment at most (its limit is 32).
inline constexpr int kProcessControlRows = 32;
// What the value columns show where no single object is examined (as spelt).
inline constexpr const char* kValueNotApplicable = "Not Applicable";
// What the Background shows for an object the class has none of (as spelt).
inline constexpr const char* kObjectNotApplicable = "Not applicable";

// --- the changing properties

struct ChangingProperty {
    std::int32_t number = 0;
    std::string name;
};

// Scans object firstObject to lastObject, property 1 to the Environment's
// count, trial 1 to lngTrialsGP and step 1 to lngStepsGP - 1, in that
// nesting, and lists each property whose value differs between a step and
// the next (compared exactly) once, by its short name, where it is first met.
std::vector<ChangingProperty> changingProperties(std::int32_t firstObject, std::int32_t lastObject);

// --- the rows

// The objects a listing scans and the name its captions begin with.
struct ScannedObjects {
    std::int32_t first = 0;
    std::int32_t last = 0;
    std::string name;
};

// With the Factory's objects (Proceed): classes 21 and 22 the primary object
// lngPrimaryObjectGP with strPrimaryObjectNameGP; classes 23 and 24 every
// object, named "All". With the object list's choice (Experiment): its
// entry's number (the first two characters) and, for classes 21 and 22, its
// name; "All" for 23 and 24. Nothing when the list's text names no object.
std::optional<ScannedObjects> scannedObjects(std::int32_t methodClass, bool factoryObjects,
                                             const std::string& listText);

struct ProcessControlRow {
    std::string caption;         // object name, "." and property name
    std::int32_t property = -1;  // found again from the caption's property name
    std::int32_t firstStep = 0;  // the step its change is learnt from
};

// One row per changing property of the scanned objects, each with its own
// best step, or with the one step at which all of them change most when
// commonStep is set (the Simultaneous mode).
std::vector<ProcessControlRow> processControlRows(const ScannedObjects& objects, bool commonStep);

// The two value texts of a row in the trial at its First Step and the step
// after, in general number form: the object is the one the list's text
// begins with, the property the one after the caption's first ".". Both are
// "Not Applicable" when the list names no single object (classes 23 and 24
// after Proceed) or the row's property or step is not one of the set.
std::array<std::string, 2> rowValueTexts(const std::string& listText, const std::string& caption,
                                         std::int32_t trial, std::int32_t firstStep);

// --- typed numbers

// The whole number a box holds: a number with no fraction; nothing for any
// other text.
std::optional<std::int32_t> wholeNumberInBox(const std::string& text);
// A First Step names a step with a next one: 1 to lngStepsGP - 1.
bool firstStepAccepted(const std::string& text);
// A trial of the set in memory: 1 to lngTrialsGP.
bool trialAccepted(const std::string& text);

// --- the object list and the Background

// "03" + four blanks + the short name: the entry's first two characters are
// always its object number.
std::string processControlObjectItem(std::int32_t number, const std::string& shortName);

// Sets strEnvironmentIDGP and the primary and secondary objects' names,
// numbers and identifiers from the Factory's object lists (their texts: the
// number, a blank and the short name) as the class asks.
void processControlObjectsSet(std::int32_t methodClass, const std::string& primaryText,
                              const std::string& secondaryText);

// The eight Background texts, each value after one blank: Environment name
// and identifier; primary object name, identifier and number; secondary
// object name, identifier and number. A number below 1 leaves its box empty.
std::array<std::string, 8> processControlBackground();

// --- Continue

// What Continue reads of a row.
struct RowChoice {
    bool ticked = false;
    bool visible = false;
    std::string caption;
    std::string property;   // txtProperty
    std::string firstStep;  // txtStepA
};

// The rows that take part in a sequence: ticked and visible, in index order.
std::vector<int> rowsTakingPart(const std::vector<RowChoice>& rows);

// True when every row that takes part has the First Step of the first of
// them, and that step is not 0.
bool AllStepsTheSame(const std::vector<RowChoice>& rows);

// The text, a blank and the word; a text that ends in a single quote gets
// them inside that quote.
std::string AddToName(const std::string& text, const std::string& word);
// The run title with the mode's word added, unless the title already ends
// with it (a second Continue adds nothing).
std::string runTitleWithMode(const std::string& title, const std::string& word);

// The property flags of a run: elements 0 to propertyCount + 1, 1 at each
// given property number within 1 to propertyCount, 0 elsewhere.
std::vector<std::int32_t> propertyTargetFlags(std::int32_t propertyCount,
                                              const std::vector<std::int32_t>& properties);

}  // namespace quovix
