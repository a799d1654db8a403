/*
 * Holds one provider in a function-local static, created on first use. workshopAmendValues calls
 * that provider when one is set, and otherwise returns the defaults, under which no change is
 * allowed.
 */
#include "display/WorkshopValues.h"

#include <utility>

namespace quovix {

namespace {

WorkshopValuesProvider& workshopProvider() {
    static WorkshopValuesProvider provider;
    return provider;
}

}  // namespace

void setWorkshopValuesProvider(WorkshopValuesProvider provider) {
    workshopProvider() = std::move(provider);
}

bool workshopValuesProviderInstalled() {
    return static_cast<bool>(workshopProvider());
}

WorkshopAmendValues workshopAmendValues() {
    const WorkshopValuesProvider& provider = workshopProvider();
    return provider ? provider() : WorkshopAmendValues{};
}

}  // namespace quovix
