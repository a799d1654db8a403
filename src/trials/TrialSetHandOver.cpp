#include "trials/TrialSetHandOver.h"

#include "ui/QuovixForm.h"

namespace quovix {

void openTrialSetNaming(ui::QuovixForm* returnTo, [[maybe_unused]] std::int32_t trials,
                        [[maybe_unused]] std::int32_t steps, [[maybe_unused]] std::int32_t typeOfFile) {
    if (returnTo) returnTo->Show();
}

}  // namespace quovix
