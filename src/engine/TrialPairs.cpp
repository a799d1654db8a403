#include "engine/TrialPairs.h"

#include <cstdlib>
#include <cstring>

namespace quovix::engine {

bool trialLanesWideAvailable() {
#if QUOVIX_TRIAL_LANES_WIDE
    // Run before any constructor may have asked: the processor's features are read here first.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
#else
    return false;
#endif
}

bool trialLanesWideAtStart(bool available, const char* setting) {
    return available && (setting == nullptr || std::strcmp(setting, "baseline") != 0);
}

namespace detail {
bool trialLanesWideNow = trialLanesWideAtStart(trialLanesWideAvailable(), std::getenv("QUOVIX_TRIAL_LANES"));
}

bool setTrialLanesWide(bool wide) {
    detail::trialLanesWideNow = wide && trialLanesWideAvailable();
    return detail::trialLanesWideNow;
}

}  // namespace quovix::engine
