/*
 * Starts a one-second routine on the first tick that then freezes the body.
 */
#include "player/StopBullet.hpp"

#include "platform/core/Register.hpp"
#include "platform/physics/RigidBody.hpp"

namespace ellor {

// Nothing reads this constant; initialising it is what registers the type.
[[maybe_unused]] const bool stopBulletRegistered = platform::RegisterType<StopBullet>("StopBullet", nullptr);

void StopBullet::OnFirstTick() {
    // Fetched before the routine starts, because the routine uses it after its wait.
    rb = GetComponent<platform::RigidBody>();
    StartRoutine(FreezeAfterASecond());
}

platform::Routine StopBullet::FreezeAfterASecond() {
    co_await platform::Seconds(1);
    rb->SetConstraints(platform::BodyConstraints::FreezeAll);
}

} // namespace ellor
