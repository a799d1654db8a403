/*
 * Hands out pointers to the members, so the Services stay valid only while this FakeServices
 * lives.
 */
#include "platform/FakeServices.h"

namespace quovix::platform {

Services FakeServices::all() {
    return {&settings, &associations, &textViewer, &web,      &sound,
            &system,   &screen,       &clipboard,  &printing, &processes};
}

}  // namespace quovix::platform
