#pragma once
// Dreamwin, Ellor's companion: when the hero first reaches its zone it speaks (its dialogue box
// shows), and 6 s later the enemy shots waiting for it are released. An enemy shot that reaches
// Dreamwin's own outline strikes it down ("death") and the outline switches off, so no further shot
// hits it. The zone's box meets the hero only and the outline enemy shots only, both on this object.
// Its hover hum (a looping sound heard from where it floats) falls silent when it is struck down.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Routine.hpp"

#include <vector>

namespace platform {
class Animator;
class AudioSource;
class PolygonCollider;
} // namespace platform

namespace ellor {

class DreamwinTrigger final : public platform::Component {
public:
    static constexpr float kShotsDelaySeconds = 6.0f;

    platform::Ref<platform::Animator> _anim;                   // Dreamwin's animator
    platform::Ref<platform::SceneObject> _text;                // Dreamwin's speech
    std::vector<platform::Ref<platform::SceneObject>> _bullet; // the enemy shots to release
    platform::Ref<platform::PolygonCollider> _polyg;           // Dreamwin's outline
    platform::Ref<platform::AudioSource> _hum;                 // its hover hum; optional
    bool bul = true;                                           // the hero has not come yet

private:
    void OnTriggerEnter(platform::Collider& other) override;

    platform::Routine ReleaseShotsAfter(float seconds);
};

} // namespace ellor
