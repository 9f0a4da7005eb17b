/*
 * Lowers a new coin's gravity for a moment, so that it hops before it falls.
 */
#include "enemies/CoinEnemy.hpp"

#include "platform/core/Register.hpp"
#include "platform/physics/RigidBody.hpp"

namespace ellor {

namespace {
constexpr float kKickSeconds = 0.1f;
} // namespace

PLATFORM_REGISTER(CoinEnemy, type) {
    (void)type; // nothing is set per object
}

void CoinEnemy::OnFirstTick() {
    rb = GetComponent<platform::RigidBody>();
    rb->SetGravityScale(rb->GravityScale() - addGrav);
    StartRoutine(FallAfter(kKickSeconds));
}

platform::Routine CoinEnemy::FallAfter(float seconds) {
    co_await platform::Seconds(seconds);
    // This is a fixed value, not the template's own scale: a template scale of 3 becomes -4 for
    // the kick and ends at 2.
    rb->SetGravityScale(normalGrav);
}

} // namespace ellor
