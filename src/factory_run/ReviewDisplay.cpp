/*
 * Keeps one process-wide set of review display hooks, which setReviewDisplayHooks replaces whole
 * and the review reads.
 */
#include "factory_run/ReviewDisplay.h"

#include <utility>

namespace quovix {

namespace {

ReviewDisplayHooks& installedReviewDisplay() {
    // Built on first use, so it exists even before start-up installs any hook.
    static ReviewDisplayHooks hooks;
    return hooks;
}

}  // namespace

void setReviewDisplayHooks(ReviewDisplayHooks hooks) {
    installedReviewDisplay() = std::move(hooks);
}

bool reviewDisplayHooksInstalled() {
    const ReviewDisplayHooks& hooks = installedReviewDisplay();
    // Both hooks must be set; one alone counts as not installed.
    return hooks.drawStep && hooks.showDisplay;
}

const ReviewDisplayHooks& reviewDisplayHooks() {
    return installedReviewDisplay();
}

}  // namespace quovix
