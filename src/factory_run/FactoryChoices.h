#pragma once
// What the Factory chose for a run, as the run window shows it in its
// Background Information: the trial-set file, the objects R and S and whether
// the maths problem is a standard one. The Factory sits above the run window,
// so it provides these through a function installed at start-up; without one
// nothing has been chosen.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "language/CurrentEnvironment.h"

namespace quovix {

// The Factory's text for what does not apply.
inline constexpr const char* kNotApplicable = "Not applicable";

struct FactoryChoices {
    std::string strFileName = kNotApplicable;  // the trial-set file chosen in Step 5
    std::int32_t lngBox1 = 0;                  // the primary (class 34: intelligent) object
    std::int32_t lngBox2 = 0;                  // the secondary object
    bool standardProblem = false;              // a standard maths problem (not the user's own)
};

using FactoryChoicesProvider = std::function<FactoryChoices()>;
void setFactoryChoicesProvider(FactoryChoicesProvider provider);
bool factoryChoicesProviderInstalled();
// The choices now; the defaults when no provider is installed.
FactoryChoices factoryChoices();

// What the Background Information rows show of the set-up.
struct BackgroundSetUp {
    std::int32_t methodClass = 0;
    FactoryChoices choices;
    std::int32_t intelligentObject = 0;  // class 34
    std::string problemDescription;      // strProblemDescriptionGP
    std::string scriptName;              // strScriptNameGP
};

// The value captions ("=   " ...) of rows 0, 1, 2, 4, 5, 7, 8, 9 and 11, from
// the set-up and the Environment's object names; the other rows are nothing.
std::array<std::optional<std::string>, 12> backgroundRowsFromSetUp(const BackgroundSetUp& setUp,
                                                                   const CurrentQuosRecord& environment);

}  // namespace quovix
