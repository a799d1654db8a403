/*
 * Checks the order of a trial set's lines as the reader reports them, one call per line. Each
 * Method, Trial, Step and Object call first closes whatever lower level was open, and closing
 * compares it with the set's first object, step or trial, which are kept for the whole set. The
 * open object, step and trial live in object_, step_ and trial_, where a line or trial of 0 means
 * none is open. end closes them all after the last line. Each breach throws TrialSetContentFault,
 * naming the line where the fault shows or, by default, the line being read.
 */
#include "library/TrialSetLayout.h"

#include <bit>
#include <utility>

#include "common/libStringHandling.h"

namespace quovix {

namespace {

// A number as the set writes it: "001" for a trial or step, "01" for an object.
std::string layoutNumber(std::int32_t number, std::size_t width) {
    std::string text = std::to_string(number);
    // A number longer than the width is kept whole: 7 at width 3 gives "007", and 1234 gives
    // "1234".
    if (text.size() < width) text.insert(0, width - text.size(), '0');
    return text;
}

std::string layoutTrial(std::int32_t trial) {
    return "Trial " + layoutNumber(trial, 3);
}

std::string layoutStep(std::int32_t step) {
    return "Step " + layoutNumber(step, 3);
}

std::string layoutObject(std::int32_t object) {
    return "object " + layoutNumber(object, 2);
}

// "1 step", "4 steps".
std::string layoutCount(std::int32_t count, const std::string& noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

std::uint64_t layoutPropertyBit(std::int32_t property) {
    // Each property is one bit of the 64 in a uint64_t, so property numbers are taken as 0 to 63.
    return std::uint64_t{1} << property;
}

}  // namespace

std::string trialSetQuoted(std::string_view text) {
    constexpr std::size_t kQuotedCharactersMost = 80;
    return "'" + printableText(text, kQuotedCharactersMost) + "'";
}

void TrialSetLayout::methodLine(std::size_t line) {
    if (trial_.trial == 0) return;  // the header before the first trial
    endObject(line, false);
    endStep();
    // Clearing trial_ lets the next Trial line start at any number. The first object, step and
    // trial stay kept, so a second copy of the set must count as the first did.
    endTrial();
    trial_ = {};
}

void TrialSetLayout::trialLine(std::size_t line, std::int32_t trial) {
    endObject(line, false);
    endStep();
    if (trial == trial_.trial) return;  // the trial's line again, before its next step
    // The first trial after the start or after a Method line may carry any number; each later one
    // must be the last plus 1, so Trial 006 after Trial 004 names Trial 005 as the one expected.
    if (trial_.trial != 0) {
        endTrial();
        if (trial != trial_.trial + 1) {
            throw TrialSetContentFault(layoutTrial(trial) + " comes where " + layoutTrial(trial_.trial + 1) +
                                       " belongs; the trials of a set follow one another.");
        }
    }
    trial_ = {line, trial, 0, 0};
}

void TrialSetLayout::stepLine(std::size_t line, std::int32_t step) {
    endObject(line, false);
    endStep();
    if (trial_.trial == 0)
        throw TrialSetContentFault("a Step line comes before the Trial line of its trial.");
    // trial_.count survives a repeated Trial line, so the steps keep counting: Step 002 is
    // expected after Step 001 even with the Trial line between them.
    if (step != trial_.count + 1) {
        throw TrialSetContentFault(layoutStep(step) + " comes where " + layoutStep(trial_.count + 1) +
                                   " of " + layoutTrial(trial_.trial) +
                                   " belongs; the steps of a trial follow one another from Step 001.");
    }
    trial_.count = step;
    step_ = {line, trial_.trial, step, 0};
}

void TrialSetLayout::objectLine(std::size_t line, std::int32_t object) {
    endObject(line, false);
    // step_.count starts at 0 for each Step line, so the first object of a step must be 01.
    if (object != step_.count + 1) {
        throw TrialSetContentFault(layoutObject(object) + " comes where " + layoutObject(step_.count + 1) +
                                   " belongs; the objects of a step follow one another from object 01.");
    }
    step_.count = object;
    object_ = {line, object, 0, 0};
}

void TrialSetLayout::propertyLine(std::size_t line, std::int32_t property, std::string_view text) {
    if (object_.line == 0) {
        // One empty line where the object's next property line should stand.
        if (objectEndedEmpty_ && objectEndLine_ + 1 == line) {
            throw TrialSetContentFault(
                "an empty line stands among the property lines of " + layoutObject(step_.count) + ".",
                objectEndLine_);
        }
        throw TrialSetContentFault("the property line " + trialSetQuoted(text) +
                                   " does not stand right under the line of its object or of another "
                                   "property.");
    }
    // lastProperty starts at 0 for each object, so a property numbered 0, or one not above the
    // property before it, is refused.
    if (property <= object_.lastProperty) {
        throw TrialSetContentFault("the property line " + trialSetQuoted(text) + " comes after property " +
                                   std::to_string(object_.lastProperty) + " of " +
                                   layoutObject(object_.object) +
                                   "; an object lists each property once, in rising order.");
    }
    object_.properties |= layoutPropertyBit(property);
    object_.lastProperty = property;
}

void TrialSetLayout::otherLine(std::size_t line, bool empty) {
    endObject(line, empty);
}

void TrialSetLayout::end(std::size_t lines) {
    // lines + 1 stands just past the last line, as the line that ends the last object.
    endObject(lines + 1, false);
    endStep();
    endTrial();
}

// Every object lists the properties of the set's first object. Where they
// differ, the lowest property that one of the two lacks is missing from it,
// at the line where it would stand among the properties it has.
void TrialSetLayout::endObject(std::size_t line, bool empty) {
    if (object_.line == 0) return;
    // Kept so that propertyLine can tell an emptied property line from a stray one.
    objectEndLine_ = line;
    objectEndedEmpty_ = empty;
    const ObjectLines ended = object_;
    object_ = {};
    // The set's first object fixes the properties that every later object must list.
    if (!firstObject_) {
        firstObject_ = ended;
        return;
    }
    const std::uint64_t differing = ended.properties ^ firstObject_->properties;
    if (differing == 0) return;
    const int property = std::countr_zero(differing);
    const ObjectLines& lacking =
        (ended.properties & layoutPropertyBit(property)) != 0 ? *firstObject_ : ended;
    const auto before =
        static_cast<std::size_t>(std::popcount(lacking.properties & (layoutPropertyBit(property) - 1)));
    throw TrialSetContentFault(layoutObject(lacking.object) + " has no line for property " +
                                   std::to_string(property) +
                                   " here; every object of a set lists the same properties.",
                               lacking.line + 1 + before);
}

// Keeps the set's first step or trial; of a later one that counts otherwise
// answers the one of the two that counts fewer, at fault, and the other.
std::optional<std::pair<TrialSetLayout::Counted, TrialSetLayout::Counted>> TrialSetLayout::unevenCounts(
    std::optional<Counted>& first, const Counted& ended) {
    if (!first) {
        first = ended;
        return std::nullopt;
    }
    // Equal counts pass. Otherwise the pair is (fewer, more), whichever of the two came first.
    if (ended.count == first->count) return std::nullopt;
    if (ended.count < first->count) return std::pair{ended, *first};
    return std::pair{*first, ended};
}

void TrialSetLayout::endStep() {
    if (step_.line == 0) return;
    // std::exchange hands over the step and clears step_ before any throw, so no step is left
    // open.
    const auto uneven = unevenCounts(firstStep_, std::exchange(step_, {}));
    if (!uneven) return;
    const auto& [fewer, more] = *uneven;
    // The fault names the line of the step with fewer objects, which may be the set's first step,
    // above the line being read.
    throw TrialSetContentFault(layoutStep(fewer.step) + " of " + layoutTrial(fewer.trial) + " lists " +
                                   layoutCount(fewer.count, "object") + " and " + layoutStep(more.step) +
                                   " of " + layoutTrial(more.trial) + " lists " + std::to_string(more.count) +
                                   "; every step of a set lists the same objects.",
                               fewer.line);
}

void TrialSetLayout::endTrial() {
    if (trial_.trial == 0) return;
    // trial_ is not cleared here; methodLine clears it and trialLine overwrites it.
    const auto uneven = unevenCounts(firstTrial_, trial_);
    if (!uneven) return;
    const auto& [fewer, more] = *uneven;
    throw TrialSetContentFault(layoutTrial(fewer.trial) + " has " + layoutCount(fewer.count, "step") +
                                   " and " + layoutTrial(more.trial) + " has " + std::to_string(more.count) +
                                   "; every trial of a set has the same steps.",
                               fewer.line);
}

}  // namespace quovix
