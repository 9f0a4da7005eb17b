#include "world/GhostWall.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/core/Register.hpp"
#include "platform/physics/Collider.hpp"

namespace ellor {

PLATFORM_REGISTER(GhostWall, type) {
    type.Field("_kamnepad", &GhostWall::_kamnepad);
}

void GhostWall::OnTriggerEnter(platform::Collider& other) {
    // Crumbled already this step: a second touch in the same step is not heard again.
    if (Object().IsDestroyed()) {
        return;
    }
    const std::string& tag = other.Object().tag;
    if (tag == "PlayerBullet" || tag == "Player") {
        _kamnepad->Play();
    }
    Destroy(Object());
}

} // namespace ellor
