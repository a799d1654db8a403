/*
 * Keeps the process-wide services in one lazily built registry. The registry starts out, and
 * returns on reset, with every service pointing into a fresh set of fakes. install overwrites only
 * the non-null pointers it is given.
 */
#include "platform/PlatformServices.h"

#include <memory>

#include "platform/FakeServices.h"

namespace quovix::platform {

namespace {

struct PlatformRegistry {
    // Declared before current, so the fakes exist by the time current copies their pointers from
    // all().
    std::unique_ptr<FakeServices> fakes = std::make_unique<FakeServices>();
    Services current = fakes->all();
};

PlatformRegistry& platformRegistry() {
    static PlatformRegistry instance;
    return instance;
}

template <typename T>
void replaceWhenSet(T*& current, T* replacement) {
    if (replacement) current = replacement;
}

}  // namespace

const Services& services() {
    return platformRegistry().current;
}

void install(const Services& r) {
    Services& s = platformRegistry().current;
    replaceWhenSet(s.settings, r.settings);
    replaceWhenSet(s.associations, r.associations);
    replaceWhenSet(s.textViewer, r.textViewer);
    replaceWhenSet(s.web, r.web);
    replaceWhenSet(s.sound, r.sound);
    replaceWhenSet(s.system, r.system);
    replaceWhenSet(s.screen, r.screen);
    replaceWhenSet(s.clipboard, r.clipboard);
    replaceWhenSet(s.printing, r.printing);
    replaceWhenSet(s.processes, r.processes);
}

void reset() {
    PlatformRegistry& r = platformRegistry();
    // The old fakes are destroyed here, so current is rebuilt at once, and any installed service
    // is dropped with them.
    r.fakes = std::make_unique<FakeServices>();
    r.current = r.fakes->all();
}

FakeServices& fakes() {
    return *platformRegistry().fakes;
}

}  // namespace quovix::platform
