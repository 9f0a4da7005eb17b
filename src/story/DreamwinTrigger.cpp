/*
 * Reacts to two kinds of collider, told apart by tag: the hero starts a one-time speech and a
 * timed release of shots, while an enemy shot triggers the death animation and ends further hits.
 */
#include "story/DreamwinTrigger.hpp"

#include "platform/animator/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Register.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/PolygonCollider.hpp"

namespace ellor {

PLATFORM_REGISTER(DreamwinTrigger, type) {
    type.Field("_anim", &DreamwinTrigger::_anim)
        .Field("_text", &DreamwinTrigger::_text)
        .Field("_bullet", &DreamwinTrigger::_bullet)
        .Field("_polyg", &DreamwinTrigger::_polyg)
        .Field("_hum", &DreamwinTrigger::_hum)
        .Field("bul", &DreamwinTrigger::bul);
}

void DreamwinTrigger::OnTriggerEnter(platform::Collider& other) {
    const std::string& tag = other.Object().tag;
    // bul is cleared on the first entry, so coming back into the zone neither repeats the speech
    // nor starts a second routine.
    if (tag == "Player" && bul) {
        _text->SetActive(true);
        bul = false;
        // The handler returns without waiting; the routine switches the shots on when it resumes.
        StartRoutine(ReleaseShotsAfter(kShotsDelaySeconds));
    }
    if (tag == "BulletEnemy") {
        _anim->SetTrigger("death");
        _polyg->SetEnabled(false);
        if (_hum) {
            _hum->Stop();
        }
    }
}

platform::Routine DreamwinTrigger::ReleaseShotsAfter(float seconds) {
    co_await platform::Seconds(seconds);
    for (const auto& shot : _bullet) {
        shot->SetActive(true);
    }
}

} // namespace ellor
