#pragma once
// Where both trial generators hand a new trial set over to be named and
// saved: the naming window, told the counts for the file name, the kind of
// set (and so its folder) and the window to show once the set is saved.

#include <cstdint>

namespace quovix {

namespace ui {
class QuovixForm;
}

inline constexpr std::int32_t kTrialSetStatic = 1;
inline constexpr std::int32_t kTrialSetDynamic = 2;

void openTrialSetNaming(ui::QuovixForm* returnTo, std::int32_t trials, std::int32_t steps,
                        std::int32_t typeOfFile);

}  // namespace quovix
