#include "world/Die.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/core/Register.hpp"
#include "platform/core/Scene.hpp"
#include "player/PlayerHealth.hpp"

namespace ellor {

namespace {
constexpr float kReturnDelaySeconds = 0.5f;
}

PLATFORM_REGISTER(Die, type) {
    type.Field("damage", &Die::damage)
        .Field("checkPoint", &Die::checkPoint)
        .Field("target", &Die::target)
        .Field("_dieTrap", &Die::_dieTrap)
        .Field("_playerHealth", &Die::_playerHealth);
}

void Die::OnFirstTick() {
    target = GetScene().Find("Ellor");
    _playerHealth = GetScene().FindFirst<PlayerHealth>();
}

void Die::OnCollisionEnter(const platform::Collision& /*hit*/) {
    // At zero hearts the hero is already dead: the hurt is ignored, the return still happens. Below
    // zero nothing happens.
    if (!_playerHealth || _playerHealth->health < 0) {
        return;
    }
    _playerHealth->TakeDamage(damage);
    _dieTrap->Play();
    StartRoutine(ReturnToCheckPointAfter(kReturnDelaySeconds));
}

platform::Routine Die::ReturnToCheckPointAfter(float seconds) {
    co_await platform::Seconds(seconds);
    const platform::Vec3 point = checkPoint->transform.Position();
    target->transform.SetPosition(platform::Vec3(point.x, point.y, 0));
}

} // namespace ellor
