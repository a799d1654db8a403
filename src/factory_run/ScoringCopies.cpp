/*
 * Reshapes the current Environment's lists into the fixed-size, 1-based arrays the engine reads,
 * padding with 0 and trimming to the engine's limits. It also picks which properties give an
 * object's X and Y: the user's associations first, and the property names otherwise.
 */
#include "factory_run/ScoringCopies.h"

#include <algorithm>

#include "engine/Constants.h"
#include "language/CompilerText.h"
#include "language/CurrentEnvironment.h"
#include "language/ScreenProperties.h"

namespace quovix {

std::vector<std::int32_t> scoringSlotList(const std::vector<std::int32_t>& list) {
    // Always kMethodSlots long: a shorter list is padded with 0 and a longer one is cut.
    std::vector<std::int32_t> slots(static_cast<std::size_t>(kMethodSlots), 0);
    std::copy_n(list.begin(), std::min(list.size(), slots.size()), slots.begin());
    return slots;
}

std::int32_t scoringUpperBound(std::size_t listSize, std::int32_t limit) {
    if (listSize == 0) return limit;
    // A list of 5 with a limit of 10 gives 4.
    return std::min(static_cast<std::int32_t>(listSize) - 1, limit);
}

ScoringEnvProperties scoringEnvProperties(const std::vector<double>& dblEnvPropertyValues) {
    ScoringEnvProperties copy;
    copy.values.assign(static_cast<std::size_t>(engine::ENV_PROPERTIES_MAX) + 1, 0.0);
    const std::size_t count = std::min(dblEnvPropertyValues.size(), copy.values.size());
    std::copy_n(dblEnvPropertyValues.begin(), count, copy.values.begin());
    // Empty input gives an upper bound of -1; values beyond ENV_PROPERTIES_MAX + 1 are cut.
    copy.upperBound = static_cast<std::int32_t>(count) - 1;
    return copy;
}

namespace {

// The number of the first property from 1 whose lower-cased name is `key`, else 0.
std::int32_t scoringPropertyNamed(const std::vector<std::string>& names, const std::string& key) {
    for (std::size_t p = 1; p < names.size() && p <= static_cast<std::size_t>(engine::PROPERTIES_MAX); ++p)
        if (lowerCaseText(names[p]) == key) return static_cast<std::int32_t>(p);
    return 0;
}

}  // namespace

engine::PositionProperties associatedPositionProperties() {
    // Until the associations are done, both are 0; a screen property with no number also becomes
    // 0.
    if (!blnPropertyAssociationsDoneGP) return {};
    return {screenPropertyNumber(dblScreenPropertyXGP).value_or(0),
            screenPropertyNumber(dblScreenPropertyYGP).value_or(0)};
}

engine::PositionProperties scoringPositionProperties(const CurrentQuosRecord& environment,
                                                     engine::PositionProperties associated) {
    const auto inRange = [](std::int32_t p) { return p >= 1 && p <= engine::PROPERTIES_MAX; };
    // Both must lie in 1..PROPERTIES_MAX; if either does not, both are looked up by name.
    if (inRange(associated.x) && inRange(associated.y)) return associated;
    return {scoringPropertyNamed(environment.strPropertyNames, "xaxis"),
            scoringPropertyNamed(environment.strPropertyNames, "yaxis")};
}

}  // namespace quovix
