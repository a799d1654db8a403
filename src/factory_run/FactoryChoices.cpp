/*
 * Keeps the Factory's choices provider in one static and builds the Background Information
 * captions from a set-up and the Environment. setFactoryChoicesProvider replaces the provider, and
 * factoryChoices calls it or falls back to the defaults when the slot is empty.
 * backgroundRowsFromSetUp fills only the rows the run window shows: a row that depends on the
 * class reads "Not applicable" when the class does not use it, and an object row names the object
 * from the Environment's list.
 */
#include "factory_run/FactoryChoices.h"

#include <utility>

#include "factory_run/RunSetupSteps.h"

namespace quovix {

namespace {

// A function-local static is built on first use, so installing a provider works whatever order the
// files' statics are initialised in.
FactoryChoicesProvider& factoryChoicesProvider() {
    static FactoryChoicesProvider provider;
    return provider;
}

// "=   Moon (3)"; an object outside the Environment shows as "(no such object)".
std::string backgroundObjectText(std::int32_t number, const CurrentQuosRecord& environment) {
    // Object names start at index 1: number 0, a negative number or one at or past the list's size
    // counts as unknown, e.g. with five names (0 to 4) object 4 is known and 5 is not.
    const bool known = number >= 1 && static_cast<std::size_t>(number) < environment.strObjectNames.size();
    return randSObjectText(number,
                           known ? &environment.strObjectNames[static_cast<std::size_t>(number)] : nullptr);
}

// The classes whose primary object (lngBox1) fills row 7; every other class shows "Not applicable"
// there.
bool classNamesPrimaryObject(std::int32_t methodClass) {
    switch (methodClass) {
        case 11:
        case 12:
        case 14:
        case 21:
        case 22:
        case 24:
            return true;
        default:
            return false;
    }
}

}  // namespace

void setFactoryChoicesProvider(FactoryChoicesProvider provider) {
    factoryChoicesProvider() = std::move(provider);
}

bool factoryChoicesProviderInstalled() {
    return static_cast<bool>(factoryChoicesProvider());
}

FactoryChoices factoryChoices() {
    return factoryChoicesProvider() ? factoryChoicesProvider()() : FactoryChoices{};
}

std::array<std::optional<std::string>, 12> backgroundRowsFromSetUp(const BackgroundSetUp& setUp,
                                                                   const CurrentQuosRecord& environment) {
    const std::int32_t c = setUp.methodClass;
    const std::string notApplicable = backValueText(kNotApplicable);
    // Rows 3, 6 and 10 are never assigned and stay empty optionals.
    std::array<std::optional<std::string>, 12> rows;
    rows[0] = backValueText(environment.strEnvironmentName);
    rows[1] = backValueText(setUp.choices.strFileName);
    rows[2] = backValueText(setUp.problemDescription);
    // Only classes 1 to 3 say whether the problem is a standard one or the user's own.
    if (c >= 1 && c <= 3) {
        rows[4] = backValueText(setUp.choices.standardProblem ? "Standard Problem from Disk File"
                                                              : "Problem Stored by User on Disk File");
    } else {
        rows[4] = notApplicable;
    }
    rows[5] = c == 34 ? backgroundObjectText(setUp.intelligentObject, environment) : notApplicable;
    rows[7] =
        classNamesPrimaryObject(c) ? backgroundObjectText(setUp.choices.lngBox1, environment) : notApplicable;
    rows[8] = backValueText(setUp.scriptName);
    // Only classes 12 and 22 name a secondary object.
    rows[9] = c == 12 || c == 22 ? backgroundObjectText(setUp.choices.lngBox2, environment) : notApplicable;
    rows[11] = notApplicable;
    return rows;
}

}  // namespace quovix
