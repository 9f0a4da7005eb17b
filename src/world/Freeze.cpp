/*
 * Offers two named operations that switch the constraints of a referenced body.
 */
#include "world/Freeze.hpp"

#include "platform/core/Register.hpp"
#include "platform/physics/RigidBody.hpp"

namespace ellor {

PLATFORM_REGISTER(Freeze, type) {
    type.Field("rb", &Freeze::rb)
        .Operation("FreezeAll", &Freeze::FreezeAll)
        .Operation("UnFreeze", &Freeze::UnFreeze);
}

void Freeze::FreezeAll() {
    rb->SetConstraints(platform::BodyConstraints::FreezeAll);
}

void Freeze::UnFreeze() {
    // The result is the same whatever constraints the body had before FreezeAll, as those are not
    // remembered.
    rb->SetConstraints(platform::BodyConstraints::FreezeRotation);
}

} // namespace ellor
